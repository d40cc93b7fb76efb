#include "ui/Session.h"

#include "ui/AboutBox.h"
#include "ui/LoginDialog.h"
#include "ui/MainWindow.h"
#include "ui/Startup.h"

namespace ui {

Session::Session() = default;

Session::~Session() { destroyWindows(); }

void Session::destroyWindows() {
    aboutBox_.reset();
    mainWindow_.reset();
    loginDialog_.reset();
}

bool Session::Create() {
    try {
        loginDialog_ = std::make_unique<LoginDialog>();
        mainWindow_ = std::make_unique<MainWindow>();
        aboutBox_ = std::make_unique<AboutBox>();
    } catch (...) {
        ShowCurrentException();
        destroyWindows();
        return false;
    }
    connect(loginDialog_.get(), &LoginDialog::loggedIn, mainWindow_.get(), &MainWindow::startGame);
    // The login dialog stays the application's main window while hidden: closing it ends the game.
    connect(loginDialog_.get(), &LoginDialog::closed, this, [] { EndApplication(); });
    connect(mainWindow_.get(), &MainWindow::leaveRequested, loginDialog_.get(), &QWidget::close);
    connect(mainWindow_.get(), &MainWindow::aboutRequested, this, &Session::showAboutBox);
    return true;
}

void Session::Start() {
    loginDialog_->show();
    loginDialog_->activateWindow();
}

void Session::showAboutBox() {
    aboutBox_->show();
    aboutBox_->raise();
    aboutBox_->activateWindow();
}

}  // namespace ui
