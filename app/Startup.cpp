/*
 * Starts the application, runs the session until its message loop ends, and turns escaped
 * exceptions into error boxes. RunApplication builds the session and enters the loop; meanwhile
 * GameApplication's notify sends each event through DispatchShowingExceptions. EndApplication
 * quits the loop unless a handler has been set to take its place.
 */
#include "app/Startup.h"

#include <exception>

#include "platform/EndSignals.h"
#include "platform/Fonts.h"
#include "ui/Messages.h"
#include "app/Session.h"

namespace app {

namespace {
std::function<void()>& EndHandler() {
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void ShowCurrentException() {
    try {
        // Rethrowing recovers the type of the exception being handled; with none being handled,
        // this would end the program through std::terminate.
        throw;
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ui::ShowError({});
    }
}

void ConfigureApplication(QApplication& app) {
    QApplication::setApplicationName("Tiny Bramble RPG");
    // The desktop finds the game's menu entry and icon by this name.
    QGuiApplication::setDesktopFileName("org.tinybramble.TinyBramble");
    platform::InstallFontSubstitutions();
    // The login dialog stays the main window while hidden: only closing it ends the application.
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

int RunApplication(QApplication& app, const std::string& mapPath, const ui::DisplayChoice& display) {
    // Set again here because app may be a plain QApplication that never went through
    // ConfigureApplication.
    app.setQuitOnLastWindowClosed(false);
    try {
        Session session;
        // Declared after session, so it is destroyed first and no signal is delivered to a session
        // already going down.
        const platform::EndSignals endSignals;
        QObject::connect(&endSignals, &platform::EndSignals::received, &session, &Session::endOnSignal);
        if (session.create(mapPath, display)) {
            session.start();
            app.exec();
        }
    } catch (...) {
        ShowCurrentException();
    }
    return 0;
}

}  // namespace app
