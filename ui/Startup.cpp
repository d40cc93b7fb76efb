/*
 * Builds the application's three windows, runs the message loop and tears the windows down again.
 * RunApplication calls CreateForms, shows the login dialog and enters the loop, where notify
 * passes events through DispatchShowingExceptions, so an exception is shown and the loop goes on.
 * The windows are shared through Form1, Form2 and Form5, and EndApplication leaves the loop unless
 * a handler has been set to replace that.
 */
#include "ui/Startup.h"

#include <exception>

#include "platform/Exception.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit5.h"

namespace ui {

namespace {
std::function<void()>& EndHandler() {
    static std::function<void()> handler;
    return handler;
}

// Shows the exception being handled as start-up and the message loop do.
void ShowCurrentException() {
    // Rethrowing recovers the exception's type. With no exception being handled, the bare throw
    // terminates the program, so call this only from a catch block.
    try {
        throw;
    } catch (const platform::Exception& e) {
        platform::ShowException(e.what());
    } catch (...) {
        platform::ShowException("");
    }
}
}  // namespace

void ConfigureApplication(QApplication& app) {
    QApplication::setApplicationName("Tiny Bramble RPG");
    platform::InstallFontSubstitutions();
    // The login dialog stays the main form while hidden: only closing it ends the application.
    app.setQuitOnLastWindowClosed(false);
}

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    ConfigureApplication(*this);
}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    return DispatchShowingExceptions([&] { return QApplication::notify(receiver, event); });
}

bool DispatchShowingExceptions(const std::function<bool()>& step) {
    try {
        return step();
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

void EndApplication() {
    if (EndHandler())
        EndHandler()();
    else
        QCoreApplication::quit();
}

void SetEndApplicationHandler(std::function<void()> handler) { EndHandler() = std::move(handler); }

bool CreateForms() {
    try {
        // A constructor that throws leaves its pointer unassigned, so DestroyForms deletes just
        // the forms already built.
        Form2 = new TForm2;
        Form1 = new TForm1;
        Form5 = new TForm5;
        return true;
    } catch (...) {
        ShowCurrentException();
        DestroyForms();
        return false;
    }
}

void DestroyForms() {
    delete Form5;
    delete Form1;
    delete Form2;
    // Cleared pointers let this run twice, as it does when CreateForms fails inside
    // RunApplication.
    Form5 = nullptr;
    Form1 = nullptr;
    Form2 = nullptr;
}

int RunApplication(QApplication& app) {
    app.setQuitOnLastWindowClosed(false);
    try {
        if (CreateForms()) {
            Form2->show();
            Form2->activateWindow();
            app.exec();
        }
    } catch (...) {
        ShowCurrentException();
    }
    DestroyForms();
    return 0;
}

}  // namespace ui
