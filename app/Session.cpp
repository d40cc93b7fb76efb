#include "app/Session.h"

#include <QEvent>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/Game.h"
#include "platform/DisplayServer.h"
#include "platform/Settings.h"
#include "ui/AboutBox.h"
#include "ui/FormScale.h"
#include "ui/LoginDialog.h"
#include "ui/MainWindow.h"
#include "ui/Messages.h"
#include "app/RecoveryKeeper.h"
#include "ui/SettingsWindow.h"
#include "ui/WindowScale.h"
#include "app/Startup.h"
#include "app/Telling.h"
#include "words/Words.h"

namespace app {

namespace {

// On Wayland a program can neither set nor read where its windows are: the compositor places a
// window over the one it is transient for. Elsewhere the game places its windows itself.
void KeepOver(QWidget& window, QWidget& game) {
    if (!platform::OnWayland()) return;
    window.winId();  // its native window, to be told what it is over
    window.windowHandle()->setTransientParent(game.windowHandle());
}

}  // namespace

namespace {

// The session playing now. When its display server goes, Qt ends the program at once (exit, from
// inside its event processing): no destructor runs, so what must be kept is kept at the exit.
Session* g_playing = nullptr;

void KeepAtExit() {
    // Only from the game's own thread: an exit from another would race the game it keeps.
    if (g_playing && QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        g_playing->keepEverything(false);
}

}  // namespace

Session::Session() {
    // The one place a settings write that failed is told: in a box while the game plays, on the
    // terminal once its end began (nobody may be there to click a box).
    platform::SetSettingsNotKeptTeller([this](const platform::FileOutcome& failed) {
        const QString told = words::SettingsNotKept(failed);
        if (ending_)
            TellTheTerminal(told);
        else
            ui::ShowError(told);
    });
    pads_.setDeadZone(ui::SettingsWindow::keptDeadZone());
    static const bool registered = std::atexit(&KeepAtExit) == 0;
    (void)registered;
    g_playing = this;
}

Session::~Session() {
    keepEverything();  // the game's end, however it came
    if (g_playing == this) g_playing = nullptr;
    destroyWindows();
    platform::SetSettingsNotKeptTeller(nullptr);
}

void Session::keepEverything(bool finishStroke) {
    ending_ = true;
    if (progress_) progress_->keepNow();
    if (recovery_) recovery_->keepNow(finishStroke);
    if (stamps_) stamps_->finish();
}

void Session::destroyWindows() {
    ui::SetMessageParent(nullptr);
    aboutBox_.reset();
    settingsWindow_.reset();
    mainWindow_.reset();
    loginDialog_.reset();
}

bool Session::create(const std::string& mapPath, ui::DisplayChoice display) {
    display_ = display;
    // The pictures are read while the login dialog is made (its fonts take the longest).
    game_ = std::make_unique<game::Game>(mapPath);
    loop_ = std::make_unique<GameLoop>(game_->play());
    loop_->setClock(clock_);
    progress_ = std::make_unique<ProgressKeeper>(*game_);
    game_->beginReadingSheets();
    createLoginDialog();
    if (const platform::FileOutcome started = game_->startWithoutMap(); !started.ok()) {
        ui::ShowError(words::SheetFailure(started));
        destroyWindows();
        progress_.reset();
        game_.reset();
        return false;
    }
    // Messages open over the login dialog, and over the game's window once it plays.
    ui::SetMessageParent(loginDialog_.get());
    return true;
}

void Session::finishStart() {
    if (!game_ || game_->document().readDone()) return;
    startFinishing_ = true;
    pads_.start();
    game_->readMap();
    if (const QString problem = words::MapReadProblem(game_->document().mapRead()); !problem.isEmpty())
        ui::ShowError(problem);
    recovery_ = std::make_unique<RecoveryKeeper>(game_->document());
    recovery_->start();
    stamps_ = std::make_unique<StampKeeper>(game_->document(), StampKeeper::defaultPath());
    stamps_->start();
    if (!mainWindow_) createMainWindow();
    mainWindow_->prepareView();
}

void Session::startPlaying(const std::string& nickname, int kind) {
    finishStart();  // the map is read before the game starts
    // A nickname played before on this world continues where it was left.
    const int playedKind = progress_->logIn(nickname, kind, loginDialog_->startsAfresh());
    mainWindow_->setDisplay(display_);
    mainWindow_->startGame(nickname, playedKind);
    progress_->play();
    // After each frame (connected after the loop's own), what it wrote on the map is followed.
    connect(&loop_->frameTimer(), &QTimer::timeout, progress_.get(), &ProgressKeeper::follow, Qt::UniqueConnection);
    loop_->showIn(mainWindow_->controls().viewPanel);
    loop_->setMarks([window = QPointer<ui::MainWindow>(mainWindow_.get())] {
        return window ? window->sceneMarks() : view::SceneMarks{};
    });
    loop_->start();
    ui::SetMessageParent(mainWindow_.get());
}

void Session::createLoginDialog() {
    loginDialog_ = std::make_unique<ui::LoginDialog>();
    loginDialog_->setScale(display_.scale);
    loginDialog_->setKeptCharacter([this](const std::string& nickname) { return progress_->keptCharacter(nickname); });
    connect(loginDialog_.get(), &ui::LoginDialog::loggedIn, this, &Session::startPlaying);
    // The login dialog stays the application's main window while hidden: closing it ends the game.
    connect(loginDialog_.get(), &ui::LoginDialog::closed, this, [this] {
        ending_ = true;
        EndApplication();
    });
    loginDialog_->installEventFilter(this);
}

void Session::createMainWindow() {
    mainWindow_ = std::make_unique<ui::MainWindow>(*game_, bindings_);
    connect(mainWindow_.get(), &ui::MainWindow::leaveRequested, this, &Session::leave);
    connect(mainWindow_.get(), &ui::MainWindow::aboutRequested, this, &Session::showAboutBox);
    connect(mainWindow_.get(), &ui::MainWindow::settingsRequested, this, &Session::showSettings);
    connect(mainWindow_.get(), &ui::MainWindow::windowCommand, this, &Session::windowCommand);
    connect(mainWindow_.get(), &ui::MainWindow::scaleShown, this, &Session::followScale);
}

std::vector<qreal> Session::windowScales() const {
    return mainWindow_ ? mainWindow_->windowScales()
                       : ui::WindowScales(ui::AvailableScreenSize(), {ui::MainWindow::kNarrowClientWidth, ui::MainWindow::kClientHeight});
}

qreal Session::shownScale() const {
    return mainWindow_ && mainWindow_->isVisible() ? mainWindow_->shownScale() : display_.scale;
}

void Session::followScale(qreal scale) {
    // Tool tips are the application's: they take the scale of the one window that has them.
    ui::ScaleToolTips(scale);
    // The windows over the game follow it, each staying wholly on the screen.
    if (aboutBox_) {
        aboutBox_->setScale(scale);
        ui::KeepOnScreen(*aboutBox_);
    }
    if (settingsWindow_) {
        settingsWindow_->setScale(scale);
        ui::KeepOnScreen(*settingsWindow_);
    }
}

void Session::setScale(qreal scale) {
    const std::vector<qreal> offered = windowScales();
    scale = std::clamp(scale, offered.front(), offered.back());
    if (scale == display_.scale && (display_.fullScreen || !mainWindow_ || mainWindow_->shownScale() == scale)) return;
    display_.scale = scale;
    ui::RememberDisplay(display_);
    showDisplay();
}

void Session::setFullScreen(bool fullScreen) {
    if (fullScreen == display_.fullScreen) return;
    display_.fullScreen = fullScreen;
    ui::RememberDisplay(display_);
    showDisplay();
}

void Session::setFillScreen(bool fill) {
    if (fill == display_.fillScreen) return;
    display_.fillScreen = fill;
    ui::RememberDisplay(display_);
    showDisplay();
}

void Session::showDisplay() {
    if (mainWindow_) mainWindow_->setDisplay(display_);
    if (settingsWindow_) settingsWindow_->showDisplay(settingsShown());
}

ui::SettingsShown Session::settingsShown() const { return {windowScales(), display_.scale, display_.fullScreen}; }

void Session::windowCommand(ui::MainWindow::WindowCommand command) {
    using Command = ui::MainWindow::WindowCommand;
    // Full screen, larger fills the screen and smaller or x1 goes back to whole-number scales.
    if (display_.fullScreen && (command == Command::ScaleUp || command == Command::ScaleDown || command == Command::ScaleReset))
        return setFillScreen(command == Command::ScaleUp);
    // From the scale shown: the player may have sized the window since choosing one.
    const qreal shown = mainWindow_ ? mainWindow_->shownScale() : display_.scale;
    switch (command) {
        case Command::ScaleUp: setScale(ui::NextScale(shown, +1, windowScales())); break;
        case Command::ScaleDown: setScale(ui::NextScale(shown, -1, windowScales())); break;
        case Command::ScaleReset: setScale(1); break;
        case Command::ToggleFullScreen: setFullScreen(!display_.fullScreen); break;
        case Command::LeaveFullScreen: setFullScreen(false); break;
    }
}

void Session::setClock(platform::Clock clock) {
    clock_ = std::move(clock);
    padControl_.setClock(clock_);
    if (loop_) loop_->setClock(clock_);
}

void Session::start() {
    loginDialog_->show();
    loginDialog_->activateWindow();
}

bool Session::eventFilter(QObject* watched, QEvent* event) {
    // What the login dialog does not need waits until the player sees it.
    if (watched == loginDialog_.get() && event->type() == QEvent::Paint && !startFinishing_) {
        startFinishing_ = true;
        QTimer::singleShot(0, this, &Session::finishStart);
    }
    if (watched == loginDialog_.get() && event->type() == QEvent::Close && !leaving_ && mainWindow_ &&
        !agreeToLeave()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool Session::agreeToLeave() {
    if (!mainWindow_->confirmLeave()) return false;
    if (game_->document().isModified() && recovery_) recovery_->throwAway();  // the player chose to discard it
    return true;
}

void Session::endOnSignal() {
    keepEverything();
    leaving_ = true;
    // Whatever box is open answers its escape (none of them loses anything), and every event
    // loop ends, a box's own first.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) dialog->reject();
    QCoreApplication::exit(0);
}

void Session::leave() {
    if (!agreeToLeave()) return;
    leaving_ = true;
    ending_ = true;
    progress_->keepNow();
    mainWindow_->hide();
    if (!loginDialog_->close()) leaving_ = ending_ = false;
}

ui::AboutBox* Session::aboutBox() {
    if (!aboutBox_ && mainWindow_) {
        aboutBox_ = std::make_unique<ui::AboutBox>();
        aboutBox_->setScale(shownScale());
    }
    return aboutBox_.get();
}

void Session::showAboutBox() {
    ui::AboutBox* box = aboutBox();
    // Centred over the game's window, where the player is looking.
    KeepOver(*box, *mainWindow_);
    if (!box->isVisible()) ui::PlaceOnScreen(*box, mainWindow_.get());
    box->show();
    box->raise();
    box->activateWindow();
}

ui::SettingsWindow* Session::settingsWindow() {
    if (!settingsWindow_ && mainWindow_) {
        settingsWindow_ = std::make_unique<ui::SettingsWindow>(bindings_, pads_, settingsShown());
        settingsWindow_->setScale(shownScale());
        connect(settingsWindow_.get(), &ui::SettingsWindow::scaleChosen, this, &Session::setScale);
        connect(settingsWindow_.get(), &ui::SettingsWindow::fullScreenChosen, this, &Session::setFullScreen);
    }
    return settingsWindow_.get();
}

void Session::showSettings() {
    ui::SettingsWindow* window = settingsWindow();
    if (!window) return;
    KeepOver(*window, *mainWindow_);
    // Over the game's window where the player looks, and wholly on its screen.
    if (!window->isVisible()) ui::PlaceOnScreen(*window, mainWindow_.get());
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace app
