#include "ui/Session.h"

#include <QEvent>

#include "game/Game.h"
#include "ui/AboutBox.h"
#include "ui/LoginDialog.h"
#include "ui/MainWindow.h"
#include "ui/Messages.h"
#include "ui/Startup.h"
#include "ui/Words.h"

namespace ui {

Session::Session() = default;

Session::~Session() { destroyWindows(); }

void Session::destroyWindows() {
    SetMessageParent(nullptr);
    aboutBox_.reset();
    mainWindow_.reset();
    game_.reset();
    loginDialog_.reset();
}

bool Session::Create(const std::string& mapPath) {
    loginDialog_ = std::make_unique<LoginDialog>();
    game_ = std::make_unique<game::Game>();
    if (const platform::FileOutcome started = game_->start(mapPath); !started.ok()) {
        ShowError(SheetFailure(started));
        destroyWindows();
        return false;
    }
    if (const QString problem = MapReadProblem(game_->mapRead()); !problem.isEmpty()) ShowError(problem);
    mainWindow_ = std::make_unique<MainWindow>(*game_);
    aboutBox_ = std::make_unique<AboutBox>();
    connect(loginDialog_.get(), &LoginDialog::loggedIn, mainWindow_.get(), &MainWindow::startGame);
    // Messages open over the login dialog, and over the game's window once it plays.
    SetMessageParent(loginDialog_.get());
    connect(loginDialog_.get(), &LoginDialog::loggedIn, this, [this] { SetMessageParent(mainWindow_.get()); });
    // The login dialog stays the application's main window while hidden: closing it ends the game.
    connect(loginDialog_.get(), &LoginDialog::closed, this, [] { EndApplication(); });
    connect(mainWindow_.get(), &MainWindow::leaveRequested, this, &Session::leave);
    connect(mainWindow_.get(), &MainWindow::aboutRequested, this, &Session::showAboutBox);
    loginDialog_->installEventFilter(this);
    return true;
}

void Session::Start() {
    loginDialog_->show();
    loginDialog_->activateWindow();
}

bool Session::eventFilter(QObject* watched, QEvent* event) {
    if (watched == loginDialog_.get() && event->type() == QEvent::Close && !leaving_ && mainWindow_ &&
        !mainWindow_->confirmLeave()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void Session::leave() {
    if (!mainWindow_->confirmLeave()) return;
    leaving_ = true;
    mainWindow_->hide();
    if (!loginDialog_->close()) leaving_ = false;
}

void Session::showAboutBox() {
    // Centred over the game's window, where the player is looking.
    if (!aboutBox_->isVisible())
        aboutBox_->move(mainWindow_->frameGeometry().center() - aboutBox_->rect().center());
    aboutBox_->show();
    aboutBox_->raise();
    aboutBox_->activateWindow();
}

}  // namespace ui
