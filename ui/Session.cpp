#include "ui/Session.h"

#include <QEvent>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "game/Game.h"
#include "platform/DisplayScale.h"
#include "platform/DisplayServer.h"
#include "ui/AboutBox.h"
#include "ui/FullScreenStage.h"
#include "ui/LoginDialog.h"
#include "ui/MainWindow.h"
#include "ui/Messages.h"
#include "ui/SettingsWindow.h"
#include "ui/Startup.h"
#include "words/Words.h"

namespace ui {

namespace {

// On Wayland a program can neither set nor read where its windows are: the compositor places a
// window over the one it is transient for. Elsewhere the game places its windows itself.
void KeepOver(QWidget& window, QWidget& game) {
    if (!platform::OnWayland()) return;
    window.winId();  // its native window, to be told what it is over
    window.windowHandle()->setTransientParent(game.window()->windowHandle());
}

}  // namespace

Session::Session() {
    pads_.setDeadZone(SettingsWindow::keptDeadZone());
    rebuildSoon_.setSingleShot(true);
    connect(&rebuildSoon_, &QTimer::timeout, this, &Session::rebuildWindows);
}

Session::~Session() { destroyWindows(); }

void Session::destroyWindows() {
    SetMessageParent(nullptr);
    aboutBox_.reset();
    settingsWindow_.reset();
    mainWindow_.reset();  // before its stage, which would delete it too
    stage_.reset();
    loginDialog_.reset();
}

bool Session::create(const std::string& mapPath, DisplayChoice display) {
    display_ = display;
    platform::SetDisplayScale(display_.scale);
    // The pictures are read while the login dialog is made (its fonts take the longest).
    game_ = std::make_unique<game::Game>(mapPath);
    loop_ = std::make_unique<GameLoop>(game_->play());
    loop_->setClock(clock_);
    game_->beginReadingSheets();
    createLoginDialog();
    if (const platform::FileOutcome started = game_->startWithoutMap(); !started.ok()) {
        ShowError(words::SheetFailure(started));
        destroyWindows();
        game_.reset();
        return false;
    }
    // Messages open over the login dialog, and over the game's window once it plays.
    SetMessageParent(loginDialog_.get());
    return true;
}

void Session::finishStart() {
    if (!game_ || game_->document().readDone()) return;
    startFinishing_ = true;
    pads_.start();
    game_->readMap();
    if (const QString problem = words::MapReadProblem(game_->document().mapRead()); !problem.isEmpty())
        ShowError(problem);
    // In a window of its own: full screen comes with the game.
    if (!mainWindow_) createMainWindow(false);
    mainWindow_->prepareView();
}

void Session::startPlaying(const std::string& big5Nickname, int kind) {
    finishStart();  // the map is read before the game starts
    mainWindow_->startGame(big5Nickname, kind);
    loop_->showIn(mainWindow_->controls().viewPanel);
    loop_->start();
    SetMessageParent(mainWindow_.get());
    if (display_.fullScreen) rebuildSoon_.start(0);
}

void Session::createLoginDialog() {
    loginDialog_ = std::make_unique<LoginDialog>();
    connect(loginDialog_.get(), &LoginDialog::loggedIn, this, &Session::startPlaying);
    // The login dialog stays the application's main window while hidden: closing it ends the game.
    connect(loginDialog_.get(), &LoginDialog::closed, this, [] { EndApplication(); });
    loginDialog_->installEventFilter(this);
}

void Session::createMainWindow(bool fullScreen) {
    if (fullScreen) {
        stage_ = std::make_unique<FullScreenStage>();
        mainWindow_ = std::make_unique<MainWindow>(*game_, windowState_, bindings_, stage_.get());
        stage_->setContent(mainWindow_.get());
        connect(stage_.get(), &FullScreenStage::closeRequested, this, &Session::leave);
        // The editor opened or closed: the scale that fits changes with the game's window.
        connect(stage_.get(), &FullScreenStage::contentResized, this, &Session::refitFullScreen);
        connect(stage_.get(), &FullScreenStage::sizeGiven, this, &Session::fullScreenSizeGiven);
    } else {
        mainWindow_ = std::make_unique<MainWindow>(*game_, windowState_, bindings_);
    }
    connect(mainWindow_.get(), &MainWindow::leaveRequested, this, &Session::leave);
    connect(mainWindow_.get(), &MainWindow::aboutRequested, this, &Session::showAboutBox);
    connect(mainWindow_.get(), &MainWindow::settingsRequested, this, &Session::showSettings);
    // Queued: the windows are made anew, and the one whose key asked must not go from under it.
    connect(mainWindow_.get(), &MainWindow::windowCommand, this, &Session::windowCommand, Qt::QueuedConnection);
}

qreal Session::fullScreenScale() const {
    const bool wide = mainWindow_ && mainWindow_->editorShown();
    return FullScreenScale(fullScreenGiven_.isValid() ? fullScreenGiven_ : ScreenPixels(),
                           {wide ? MainWindow::kWideClientWidth : MainWindow::kNarrowClientWidth, MainWindow::kClientHeight},
                           display_.fillScreen);
}

void Session::refitFullScreen() {
    const qreal fitting = fullScreenScale();
    if (fitting != platform::DisplayScale() && fitting != refusedScale_) rebuildSoon_.start(0);
}

void Session::fullScreenSizeGiven(QSize size) {
    if (!mainWindow_ || (size.width() >= mainWindow_->width() && size.height() >= mainWindow_->height())) return;
    fullScreenGiven_ = (QSizeF(size) * stage_->devicePixelRatio()).toSize();
    refitFullScreen();
}

std::vector<qreal> Session::windowScales() const {
    // The window manager's frame, once the game's window has one.
    QSize frame = kFrameAllowance;
    if (mainWindow_ && mainWindow_->isWindow() && mainWindow_->isVisible() &&
        mainWindow_->frameGeometry().size() != mainWindow_->size())
        frame = (QSizeF(mainWindow_->frameGeometry().size() - mainWindow_->size()) * platform::DisplayScale()).toSize();
    return WindowScales(AvailableScreenPixels(), {MainWindow::kNarrowClientWidth, MainWindow::kClientHeight}, frame);
}

void Session::rebuildWindows() {
    if (!mainWindow_ || leaving_) return;
    // A question's window must outlive its question; the rebuild follows the answer.
    if (MessageOpen()) return WhenNoMessageOpen(this, [this] { rebuildWindows(); });
    // The view that holds the pointer goes: a stroke in progress ends here, one step of the history.
    game_->document().endStroke();
    const bool playing = mainWindow_->isVisible();
    const QPoint position = mainWindow_->isWindow() ? mainWindow_->pos() : QPoint();
    const qreal wanted = display_.fullScreen ? fullScreenScale() : display_.scale;
    const bool settingsOpen = settingsWindow_ && settingsWindow_->isVisible();
    destroyWindows();
    const bool scaled = platform::SetDisplayScale(wanted);
    ++rebuilds_;
    refusedScale_ = scaled ? 0 : wanted;
    if (!scaled && !display_.fullScreen) {
        display_.scale = platform::DisplayScale();
        RememberDisplay(display_);
    }
    createLoginDialog();
    createMainWindow(display_.fullScreen);
    if (mainWindow_->isWindow()) mainWindow_->move(position);
    SetMessageParent(playing ? static_cast<QWidget*>(mainWindow_.get()) : loginDialog_.get());
    if (playing) {
        if (stage_) {
            // The whole screen, also where no window manager would make it so.
            if (const QScreen* screen = QGuiApplication::primaryScreen()) stage_->setGeometry(screen->geometry());
            stage_->showFullScreen();
        }
        mainWindow_->resumeGame();
        loop_->showIn(mainWindow_->controls().viewPanel);
    }
    if (settingsOpen) showSettings();
    if (!scaled) ShowMessage(words::DisplayNotChanged());
}

void Session::setScale(qreal scale) {
    const std::vector<qreal> offered = windowScales();
    scale = std::clamp(scale, offered.front(), offered.back());
    if (scale == display_.scale) return;
    display_.scale = scale;
    RememberDisplay(display_);
    if (!display_.fullScreen) rebuildWindows();
}

void Session::setFullScreen(bool fullScreen) {
    if (fullScreen == display_.fullScreen) return;
    display_.fullScreen = fullScreen;
    fullScreenGiven_ = QSize();  // the whole screen is asked for again
    RememberDisplay(display_);
    rebuildWindows();
}

void Session::setFillScreen(bool fill) {
    if (fill == display_.fillScreen) return;
    display_.fillScreen = fill;
    RememberDisplay(display_);
    if (display_.fullScreen) rebuildWindows();
}

void Session::windowCommand(MainWindow::WindowCommand command) {
    // Queued behind a key that opened a question, a command would run inside the question's own
    // event loop and make its window anew from under it: it waits for the answer.
    WhenNoMessageOpen(this, [this, command] { applyWindowCommand(command); });
}

void Session::applyWindowCommand(MainWindow::WindowCommand command) {
    using Command = MainWindow::WindowCommand;
    // Full screen, larger fills the screen and smaller or x1 goes back to whole-number scales.
    if (display_.fullScreen && (command == Command::ScaleUp || command == Command::ScaleDown || command == Command::ScaleReset))
        return setFillScreen(command == Command::ScaleUp);
    switch (command) {
        case Command::ScaleUp: setScale(NextScale(display_.scale, +1, windowScales())); break;
        case Command::ScaleDown: setScale(NextScale(display_.scale, -1, windowScales())); break;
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
        !mainWindow_->confirmLeave()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void Session::leave() {
    if (!mainWindow_->confirmLeave()) return;
    leaving_ = true;
    mainWindow_->window()->hide();
    if (!loginDialog_->close()) leaving_ = false;
}

AboutBox* Session::aboutBox() {
    if (!aboutBox_ && mainWindow_) aboutBox_ = std::make_unique<AboutBox>();
    return aboutBox_.get();
}

void Session::showAboutBox() {
    AboutBox* box = aboutBox();
    // Centred over the game's window, where the player is looking.
    KeepOver(*box, *mainWindow_);
    if (!box->isVisible()) box->move(mainWindow_->frameGeometry().center() - box->rect().center());
    box->show();
    box->raise();
    box->activateWindow();
}

SettingsWindow* Session::settingsWindow() {
    if (!settingsWindow_ && mainWindow_) {
        settingsWindow_ = std::make_unique<SettingsWindow>(bindings_, pads_,
                                                           SettingsShown{windowScales(), display_.scale, display_.fullScreen});
        // Queued: the change makes the windows anew, the settings window among them.
        connect(settingsWindow_.get(), &SettingsWindow::scaleChosen, this, &Session::setScale, Qt::QueuedConnection);
        connect(settingsWindow_.get(), &SettingsWindow::fullScreenChosen, this, &Session::setFullScreen, Qt::QueuedConnection);
    }
    return settingsWindow_.get();
}

void Session::showSettings() {
    SettingsWindow* window = settingsWindow();
    if (!window) return;
    KeepOver(*window, *mainWindow_);
    if (!window->isVisible()) {
        // Over the game's window where the player looks, and wholly on its screen.
        window->adjustSize();
        QRect placed(QPoint(), window->frameGeometry().size());
        placed.moveCenter(mainWindow_->window()->frameGeometry().center());
        if (const QScreen* screen = mainWindow_->window()->screen()) {
            const QRect room = screen->availableGeometry();
            placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width())));
            placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - placed.height())));
        }
        window->move(placed.topLeft());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace ui
