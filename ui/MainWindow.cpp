#include "ui/MainWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <ctime>
#include <functional>
#include <utility>

#include "game/Chat.h"
#include "game/Game.h"
#include "game/World.h"
#include "platform/DisplayServer.h"
#include "platform/GameFolders.h"
#include "ui/Accessibility.h"
#include "ui/EditorPanel.h"
#include "ui/FormControls.h"
#include "ui/FormScale.h"
#include "ui/GameKeysFirst.h"
#include "ui/GoToCellDialog.h"
#include "ui/Messages.h"
#include "words/Words.h"
#include "view/Picking.h"
#include "view/SceneComposer.h"
#include "view/ViewPanel.h"

namespace ui {

namespace {

// The game's key a key or pad button is, when its action is a walk or the coin.
std::optional<game::GameKey> GameKeyOf(std::optional<Action> action) {
    return action ? GameKeyOfAction(*action) : std::nullopt;
}

MouseLabel* StatusLabel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* label = Named(new MouseLabel(parent), name);
    label->setFont(PixelFont("新細明體", 13));
    label->setGeometry(geometry);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

}  // namespace

// --- MainWindow ---

MainWindow::MainWindow(game::Game& game, const Bindings& bindings)
    : QWidget(nullptr, Qt::Window), game_(game), bindings_(bindings) {
    // 1. The window, black around its form, and the form with its controls.
    setWindowIcon(QIcon(LoadFormPicture(platform::ImagePath("window_icon.bmp"), true)));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setMinimumSize(kNarrowClientWidth, kClientHeight);
    setFocusPolicy(Qt::ClickFocus);
    SetAccessibleRole(*this, QAccessible::Window);  // the game's frame, for a screen reader
    c_.form = Named(new QWidget(this), "form");
    c_.form->setFont(PixelFont("Tahoma", 11));
    QPalette background = c_.form->palette();
    background.setColor(QPalette::Window, kSkyBlue);
    c_.form->setPalette(background);
    c_.form->setAutoFillBackground(true);
    c_.form->resize(kNarrowClientWidth, kClientHeight);
    buildPlayArea();
    buildHiddenButtons();

    // 2. The view panel; its OpenGL context comes with prepareView.
    c_.viewPanel = Named(new view::ViewPanel(c_.form), "viewPanel");
    c_.viewPanel->setGeometry(5, 140, 512, 512);
    c_.viewPanel->setRenderCallback(&view::RenderScene);
    SetAccessibleRole(*c_.viewPanel, QAccessible::Canvas);
    setTabOrder();
    setUpCommands();

    // 3. The panel's mouse goes to the editor.
    connect(c_.viewPanel, &view::ViewPanel::mousePressed, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { viewPressed(b, m, x, y); });
    connect(c_.viewPanel, &view::ViewPanel::mouseMoved, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { viewMoved(x, y); });
    connect(c_.viewPanel, &view::ViewPanel::mouseReleased, this, [this] {
        document().endStroke();
        document().endCapture();
    });
    c_.viewPanel->setMouseTracking(true);  // a region in the brush follows the pointer
    c_.viewPanel->installEventFilter(this);  // the terrain brush's cursor forgets a pointer that left

    // 4. Key preview: every key of the window reaches the player's keys first.
    gameKeysFirst_ = new GameKeysFirst(
        this,
        [this](QKeyEvent& e) { keyPressed(e.keyCombination()); },
        [this](QKeyEvent& e) {
            play().keyReleased(GameKeyOf(actionOfKey(e.keyCombination())).value_or(game::GameKey::Other));
        });

    // 5. What the document says: the title marks unsaved edits.
    connect(&document(), &game::MapDocument::modifiedChanged, this,
            [this](bool modified) { setWindowModified(modified); });
    retranslate();
    setWindowModified(document().isModified());
    c_.chatBox->setText(QString::fromStdString(play().chatEntry()));

    // 6. At x1 until it is shown as the display says.
    ScaleForm(*c_.form, 1);
    resize(c_.form->size());
    move(0, 0);
}

game::MapDocument& MainWindow::document() const { return game_.document(); }
game::PlaySession& MainWindow::play() const { return game_.play(); }

MainWindow::~MainWindow() {
    delete gameKeysFirst_;
    gameKeysFirst_ = nullptr;
}

void MainWindow::buildPlayArea() {
    c_.logo = Named(new MouseLabel(c_.form), "logo");
    c_.logo->setGeometry(1, 0, 50, 49);
    const QPixmap logo = LoadFormPicture(platform::ImagePath("logo.bmp"), true);
    // Nearest neighbour, like every sprite: smoothing would blur the pixel art and its clear edge.
    if (!logo.isNull()) c_.logo->setPixmap(logo.scaled(50, 49, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    connect(c_.logo, &MouseLabel::clicked, this, &MainWindow::toggleEditor);
    c_.logo->makePressable();
    SetAccessibleRole(*c_.logo, QAccessible::Button);
    connect(c_.logo, &MouseLabel::activated, this, &MainWindow::toggleEditor);
    connect(&play(), &game::PlaySession::editorUnlockedChanged, this, &MainWindow::nameLogo);

    c_.serverTimeLabel = StatusLabel(c_.form, "serverTimeLabel", QRect(57, 8, 65, 13));
    c_.serverTime = StatusLabel(c_.form, "serverTime", QRect(169, 8, 40, 13));
    c_.playersOnlineLabel = StatusLabel(c_.form, "playersOnlineLabel", QRect(57, 27, 78, 13));
    c_.playersOnline = StatusLabel(c_.form, "playersOnline", QRect(169, 27, 40, 13));

    c_.exitSign = Named(new MouseLabel(c_.form), "exitSign");
    const QPixmap exitPicture = LoadFormPicture(platform::ImagePath("exit.bmp"), true);
    c_.exitSign->setPixmap(exitPicture);
    c_.exitSign->setGeometry(384, 8, exitPicture.isNull() ? 57 : exitPicture.width(),
                             exitPicture.isNull() ? 31 : exitPicture.height());
    connect(c_.exitSign, &MouseLabel::doubleClicked, this, &MainWindow::leaveRequested);
    c_.exitSign->makePressable();
    SetAccessibleRole(*c_.exitSign, QAccessible::Button);
    connect(c_.exitSign, &MouseLabel::activated, this, &MainWindow::leaveRequested);

    c_.coins = Named(new MouseLabel(c_.form), "coins");
    connect(&play(), &game::PlaySession::collectedChanged, this, &MainWindow::showCoins);

    c_.toolBar = Named(new FormToolBar(c_.form), "toolBar");
    c_.toolBar->setGeometry(1, 55, 496, 42);
    SetAccessibleRole(*c_.toolBar, QAccessible::ToolBar);
    const QPixmap icons = LoadFormPicture(platform::ImagePath("toolbar_icons.bmp"), true);
    auto toolButton = [&](const char* name, int icon, int left) {
        auto* button = Named(new QToolButton(c_.toolBar), name);
        button->setIcon(QIcon(IconFromStrip(icons, icon)));
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::TabFocus);
        button->setGeometry(left, 0, 55, 36);
        return button;
    };
    c_.leaveButton = toolButton("leaveButton", 4, 0);
    c_.aboutButton = toolButton("aboutButton", 5, 55);
    c_.settingsButton = toolButton("settingsButton", 6, 110);
    connect(c_.leaveButton, &QToolButton::clicked, this, &MainWindow::leaveRequested);
    connect(c_.aboutButton, &QToolButton::clicked, this, &MainWindow::aboutRequested);
    connect(c_.settingsButton, &QToolButton::clicked, this, &MainWindow::settingsRequested);

    c_.chatButton = Named(new ChatButton(QString(), c_.form), "chatButton");
    c_.chatButton->setGeometry(34, 102, 337, 25);
    connect(c_.chatButton, &ChatButton::pressedWith, this, &MainWindow::openChat);
    connect(c_.chatButton, &ChatButton::clicked, this, &MainWindow::openChatBox);  // Space, or a reader's press

    c_.chatBox = Named(new ChatBox(c_.form), "chatBox");
    c_.chatBox->setGeometry(50, 103, 305, 24);
    c_.chatBox->setFrame(false);
    c_.chatBox->setFont(PixelFont("新細明體", 16));
    c_.chatBox->hide();
    connect(c_.chatBox, &ChatBox::enterPressed, this, &MainWindow::sendChatLine);
    connect(c_.chatBox, &ChatBox::escapePressed, this, &MainWindow::closeChatBox);
    // The game keeps what the box holds: it is the line a send sends and the editor's key.
    connect(c_.chatBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { play().setChatEntry(text.toStdString()); });

}

void MainWindow::buildHiddenButtons() {
    // The design's buttons no player sees, kept for their handlers.
    c_.tiltButton = Named(new QPushButton(c_.form), "tiltButton");
    c_.tiltButton->setGeometry(879, 312, 97, 57);
    c_.routeButton = Named(new QPushButton(c_.form), "routeButton");
    c_.routeButton->setGeometry(686, 119, 97, 25);
    c_.routeButton->setFlat(true);
    c_.walkDownButton = Named(new QPushButton(c_.form), "walkDownButton");
    c_.walkDownButton->setGeometry(911, 150, 33, 41);
    connect(c_.tiltButton, &QPushButton::clicked, this, [this] { view::TiltView(*c_.viewPanel); });
    connect(c_.routeButton, &QPushButton::clicked, &play(), &game::PlaySession::routePlayerToMarker);
    connect(c_.walkDownButton, &QPushButton::clicked, &play(), &game::PlaySession::walkPlayerDown);
    for (QWidget* hidden : {static_cast<QWidget*>(c_.tiltButton), static_cast<QWidget*>(c_.routeButton),
                            static_cast<QWidget*>(c_.walkDownButton)})
        hidden->hide();
}

void MainWindow::fitFormToEditor() {
    if (editor_) editor_->showControls(editorShown_);
    const int width = editorShown_ ? kWideClientWidth : kNarrowClientWidth;
    SetDesignSize(*c_.form, {width, kClientHeight});
    // The window follows the form where it can; full screen or maximised, the scale does.
    if (isVisible()) applyDisplay();
}

void MainWindow::setTabOrder() {
    // As they stand: the top row left to right, the chat, the editor's buttons once it is made.
    QList<QWidget*> order = {c_.logo,           c_.exitSign,   c_.leaveButton, c_.aboutButton,
                             c_.settingsButton, c_.chatButton, c_.chatBox};
    if (editor_) order += editor_->tabOrder();
    for (qsizetype i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void MainWindow::showChatLog() {
    // The lines drawn over the scene, as they stand there.
    QStringList lines;
    const std::vector<std::string>& log = game_.world().chatLog;
    for (std::size_t i = 0; i < log.size() && i < std::size_t(game::kChatLinesShown); ++i)
        lines << QString::fromStdString(log[i]);
    SetAccessibleText(*c_.viewPanel, lines.join(QLatin1Char('\n')));
}

void MainWindow::retranslate() {
    // [*] is where Qt shows the modified marker while the map has unsaved edits.
    setWindowTitle(tr("Tiny Bramble RPG[*]"));
    c_.serverTimeLabel->setText(tr("Server time"));
    c_.serverTime->setText(tr("No data"));
    c_.playersOnlineLabel->setText(tr("Players online"));
    c_.playersOnline->setText(tr("No data"));
    for (MouseLabel* label : {c_.serverTimeLabel, c_.serverTime, c_.playersOnlineLabel, c_.playersOnline})
        FitWidthToText(*label);
    c_.exitSign->setToolTip(tr("Double-click to leave the game"));
    c_.exitSign->setAccessibleName(tr("Exit: leave the game"));
    nameLogo(document().unlocked());
    c_.chatBox->setAccessibleName(tr("Chat message"));
    c_.viewPanel->setAccessibleName(tr("Game view"));
    c_.toolBar->setAccessibleName(tr("Tools"));
    showCoins(play().coins());  // its name and tool tip in the language in force
    c_.leaveButton->setText(tr("Quit"));
    c_.aboutButton->setText(tr("About"));
    c_.settingsButton->setText(tr("Settings"));
    c_.settingsButton->setToolTip(tr("Settings (Ctrl+,)"));
    c_.chatButton->setText(tr("Type a chat message here..."));
    c_.tiltButton->setText(tr("Tilt view"));
    c_.routeButton->setText(tr("Previous Page"));
    c_.walkDownButton->setText(tr("Button2"));
    // The interface's part of a chat line; the name and the text are the player's.
    play().setChatLinePattern(tr("%1 says: %2").toStdString());
    if (editor_) editor_->retranslate();
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) checkOutsideChange();
    return handled;
}

void MainWindow::checkOutsideChange() {
    if (checkingOutsideChange_) return;
    checkingOutsideChange_ = true;
    const game::OutsideChangeCheck check = document().checkOutsideChange();
    const std::string& path = document().mapPath();
    switch (check.change) {
        case game::OutsideChange::None: break;
        case game::OutsideChange::Reloaded: ShowMessage(words::MapReloaded(path)); break;
        case game::OutsideChange::NotReloaded:
            if (const QString problem = words::MapReadProblem(check.read); !problem.isEmpty()) ShowError(problem);
            break;
        case game::OutsideChange::NeedsAnswer: {
            enum { kReload, kKeep };
            if (AskQuestion(words::ReloadOverEditsQuestion(path), {words::ReloadAnswer(), words::KeepEditsAnswer()}, kKeep,
                            kKeep) != kReload) {
                document().keepEdits();
            } else if (const platform::FileOutcome read = document().reload(); !read.ok()) {
                // It changed again, and cannot be read now. (The player who chose needs no word of success.)
                if (const QString problem = words::MapReadProblem(read); !problem.isEmpty()) ShowError(problem);
            }
            break;
        }
    }
    checkingOutsideChange_ = false;
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

view::SceneMarks MainWindow::sceneMarks() const {
    if (!editorShown_ || !document().unlocked()) return {};
    return editor_->sceneMarks();
}

game::GridPoint MainWindow::playerCell() const {
    const game::Character& player = game_.world().characters[game::kPlayer];
    return {player.cellX, player.cellY};
}

void MainWindow::goToCell() {
    if (!document().unlocked()) return;
    if (const auto cell = AskForCell(playerCell(), shownScale(), this)) play().putPlayerAt(*cell);
}

void MainWindow::nameLogo(bool unlocked) {
    // What a click on it does: the credit while the editor is locked, the editor once unlocked.
    c_.logo->setAccessibleName(unlocked ? tr("Map editor") : tr("Credits"));
}

void MainWindow::showCoins(std::int32_t coins) {
    const game::SpriteSheet& sheet = game_.world().numberSheets[0];
    const int w = sheet.cellWidth > 0 ? sheet.cellWidth : 39, h = sheet.cellHeight > 0 ? sheet.cellHeight : 40;
    const std::string figures = std::to_string(std::max(0, coins));
    QImage picture(w * int(figures.size()), h, QImage::Format_RGB32);
    platform::Bitmap cell;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        game::CutSheetCell(sheet, figures[i] - '0' + 1, 1, cell);
        QPainter(&picture).drawImage(w * int(i), 0, cell.image());
    }
    // The sheet's bottom-left colour is its background, as in every form picture.
    const QPixmap shown = sheet.bitmap.empty()
                              ? QPixmap::fromImage(picture)
                              : WithoutKeyColour(picture, sheet.bitmap.image().pixel(0, sheet.bitmap.height() - 1));
    SetDesignGeometry(*c_.coins, QRect(378 - picture.width(), 5, picture.width(), h));
    SetDesignPixmap(*c_.coins, shown);
    // Said in words, in each language's plural forms.
    c_.coins->setAccessibleName(tr("%n coin(s)", nullptr, coins));
    c_.coins->setToolTip(tr("%n coin(s) picked up", nullptr, coins));
}

void MainWindow::startGame(const std::string& nickname, int kind) {
    play().login(nickname, kind);
    showCoins(play().coins());
    prepareView();
    applyDisplay();
    activateWindow();  // showing a window brings it to the front and gives it the keys
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::prepareView() { c_.viewPanel->setupGL(); }

// --- How the window is shown ---

void MainWindow::setDisplay(const DisplayChoice& display) {
    display_ = display;
    if (isVisible()) applyDisplay();
}

QSize MainWindow::designSize() const { return DesignSize(*c_.form); }

qreal MainWindow::shownScale() const { return FormScaleOf(c_.form); }

QSize MainWindow::frameAllowance() const {
    const QSize frame = frameGeometry().size() - size();
    return isVisible() && !fullScreenShown_ && frame != QSize(0, 0) ? frame : kFrameAllowance;
}

std::vector<qreal> MainWindow::windowScales() const {
    return WindowScales(AvailableScreenSize(), {kNarrowClientWidth, kClientHeight}, frameAllowance());
}

void MainWindow::applyDisplay() {
    if (display_.fullScreen) {
        if (!fullScreenShown_) normalPosition_ = pos();
        fullScreenShown_ = true;
        sizeAfterFullScreen_.reset();
        showFullScreen();
        // The whole screen, also where the window system does not make it so (an X server without
        // a window manager, a compositor that leaves it to the program). An X window manager does
        // it itself, and would take a size set here as leaving full screen.
        if (!platform::XWindowManagerRuns() && screen()) setGeometry(screen()->geometry());
    } else {
        const bool leftFullScreen = fullScreenShown_;
        if (fullScreenShown_) {
            fullScreenShown_ = false;
            showNormal();
            // Where the game took the whole screen itself, it goes back itself. (A window manager
            // puts it back, and a move here would race its answer.)
            if (!platform::XWindowManagerRuns() && !platform::OnWayland()) move(normalPosition_);
            // Openbox puts the window back by its inside, its title bar above the screen: where it
            // did, the window goes where it was, once the window manager has answered.
            if (platform::XWindowManagerRuns())
                QTimer::singleShot(300, this, [this] {
                    if (!fullScreenShown_ && screen() && frameGeometry().top() < screen()->availableGeometry().top())
                        move(normalPosition_);
                });
        }
        // The size the scale asks for, never more than the screen holds; a maximised window
        // keeps the size it was given.
        if (!isMaximized()) {
            const QSize wanted =
                ScaledSize(designSize(), ScaleUpTo(display_.scale, AvailableScreenSize(), designSize(), frameAllowance()));
            // A window system may answer the end of full screen later, with the size before it.
            sizeAfterFullScreen_ = leftFullScreen ? std::optional(wanted) : std::nullopt;
            if (leftFullScreen) QTimer::singleShot(1000, this, [this] { sizeAfterFullScreen_.reset(); });
            resize(wanted);
        }
        show();
    }
    refit();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (sizeAfterFullScreen_ && size() != *sizeAfterFullScreen_ && !fullScreenShown_)
        resize(*std::exchange(sizeAfterFullScreen_, std::nullopt));
    refit();
}

void MainWindow::refit() {
    // Asked for, not as the window system says: without a window manager it says nothing.
    const qreal scale = fullScreenShown_ ? FullScreenScale(size(), designSize(), display_.fillScreen)
                                       : LargestScale(size(), designSize(), QSize(0, 0));
    if (scale != shownScale()) {
        ScaleForm(*c_.form, scale);
        SetWindowScale(*this, scale);
        c_.viewPanel->setFrameScale(scale);
        for (MouseLabel* label : {c_.serverTimeLabel, c_.serverTime, c_.playersOnlineLabel, c_.playersOnline})
            FitWidthToText(*label);
        emit scaleShown(scale);
    }
    c_.form->move(std::max(0, (width() - c_.form->width()) / 2), std::max(0, (height() - c_.form->height()) / 2));
}

// --- Chat ---

void MainWindow::openChat(Qt::MouseButton button) {
    chatButtonPress_ = button;
    openChatBox();
}

void MainWindow::openChatBox() {
    c_.chatBox->show();
    c_.chatButton->hide();
    c_.chatBox->setFocus(Qt::OtherFocusReason);
    // Getting the focus selects the text; an inactive window gets its focus-in only later.
    c_.chatBox->selectAll();
}

void MainWindow::sendChatLine() {
    closeChatBox();
    if (play().sendChatLine()) showChatLog();
}

void MainWindow::closeChatBox() {
    c_.chatBox->hide();
    c_.chatButton->show();
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Only releases over the window's own background arrive here: every control keeps its own.
    event->accept();
    closeChatBox();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!windowFilterInstalled_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        windowFilterInstalled_ = true;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The chat button hides itself when pressed, and Qt then drops the release. A left press holds
    // the mouse for the button, so its release does nothing; the release of another button goes to
    // whatever lies under the pointer, the window's background included.
    if (watched == windowHandle() && event->type() == QEvent::MouseButtonRelease &&
        chatButtonPress_ != Qt::NoButton) {
        auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() != chatButtonPress_) return false;
        const Qt::MouseButton pressed = chatButtonPress_;
        chatButtonPress_ = Qt::NoButton;
        if (pressed == Qt::LeftButton) return false;
        const QPointF local = release->position();
        QWidget* under = childAt(local.toPoint());
        QWidget* target = under ? under : this;
        QMouseEvent routed(QEvent::MouseButtonRelease, target->mapFrom(this, local),
                           release->scenePosition(), release->globalPosition(), release->button(), release->buttons(),
                           release->modifiers(), release->pointingDevice());
        QApplication::sendEvent(target, &routed);
        return true;
    }
    if (watched == c_.viewPanel && event->type() == QEvent::Leave && editor_) editor_->pointerOver(std::nullopt);
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box leaves the whole game, as the other exit controls do: the session hides the
    // window once leaving may go on.
    event->ignore();
    emit leaveRequested();
}

// --- Map editor ---

void MainWindow::toggleEditor() {
    if (!document().unlocked()) {
        ShowMessage(tr("Designed by Quillon, Vestry University"));
        return;
    }
    showEditor(!editorShown_);
}

void MainWindow::showEditor(bool shown) {
    if (shown && !editor_) {
        editor_ = new EditorPanel(game_, bindings_, *c_.form);
        connect(editor_, &EditorPanel::saveRequested, this, &MainWindow::saveMap);
        connect(editor_, &EditorPanel::goToRequested, this, &MainWindow::goToCell);
        setTabOrder();
    }
    editorShown_ = shown;
    fitFormToEditor();
}

bool MainWindow::saveMap() {
    // Each question's default keeps the file: a reflexive Enter loses nothing.
    enum { kOverwrite, kCancel };
    for (const game::SaveQuestion question : document().saveQuestions()) {
        const QString text = question == game::SaveQuestion::ReplaceUnreadMap
                                 ? words::OverwriteUnreadMapQuestion(document().mapPath())
                                 : words::ReplaceOutsideChangeQuestion(document().mapPath());
        if (AskQuestion(text, {words::OverwriteAnswer(), words::CancelAnswer()}, kCancel, kCancel) != kOverwrite) {
            ShowMessage(words::MapNotSaved());
            return false;
        }
    }
    const platform::FileOutcome saved = document().save();
    ShowMessage(words::SaveReport(saved));
    return saved.ok();
}

std::optional<game::GridPoint> MainWindow::cellAt(int x, int y) {
    return view::ScreenToCell(*c_.viewPanel, game_.world(), x, y);
}

std::optional<Action> MainWindow::actionOfKey(QKeyCombination key) const {
    if (const std::optional<Action> action = bindings_.actionOfKey(key)) return action;
    // Shift and a walk walks as well (in the open editor it selects along the walk).
    if (!(key.keyboardModifiers() & Qt::ShiftModifier)) return std::nullopt;
    const std::optional<Action> walk =
        bindings_.actionOfKey(QKeyCombination(key.keyboardModifiers() & ~Qt::ShiftModifier, key.key()));
    return walk && RowOf(*walk).actsOn == ActsOn::Player && *walk != Action::PutCoin ? walk : std::nullopt;
}

void MainWindow::keyPressed(QKeyCombination key) {
    const std::optional<Action> action = actionOfKey(key);
    if (editor_ && action && RowOf(*action).actsOn == ActsOn::Player && *action != Action::PutCoin) {
        if ((key.keyboardModifiers() & Qt::ShiftModifier) && mayAct(ActsOn::OpenEditor))
            editor_->selectAlongTheWalk();
        else
            editor_->stopSelectingAlongTheWalk();
    }
    pressed(action, false);
}

void MainWindow::viewPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
    if (!document().unlocked()) return;
    if (button == Qt::LeftButton)
        document().beginStroke(cellAt(x, y), {bool(modifiers & Qt::ShiftModifier), bool(modifiers & Qt::ControlModifier)});
    if (button == Qt::RightButton) {
        const std::optional<game::GridPoint> cell = cellAt(x, y);
        document().pick(cell);  // never inside a stroke: the document says
        document().beginCapture(cell);  // a drag from here captures the rectangle it covers
    }
    if (c_.chatBox->isVisible()) closeChatBox();
}

void MainWindow::viewMoved(int x, int y) {
    // Picking a cell reads back from OpenGL: only when painting, capturing or placing a region, or
    // for the terrain brush's cursor.
    if (document().isPainting()) {
        document().continueStroke(cellAt(x, y));
    } else if (document().isCapturing()) {
        document().continueCapture(cellAt(x, y));
    } else if (document().tool() == game::Tool::Stamp && document().regionBrush() && editorShown_) {
        document().pointAt(cellAt(x, y));
    } else if (editor_ && editorShown_ && document().paintsTerrain()) {
        editor_->pointerOver(cellAt(x, y));
    }
}

void MainWindow::pressed(std::optional<Action> action, bool repeatedPad) {
    const std::optional<game::GameKey> gameKey = GameKeyOf(action);
    play().keyPressed(gameKey.value_or(game::GameKey::Other));
    if (action && !gameKey && !repeatedPad) perform(*action);
}

bool MainWindow::mayAct(ActsOn where) const {
    const bool chatHasKeys = QApplication::focusWidget() == c_.chatBox;
    switch (where) {
        case ActsOn::Player: return false;  // the player's keys: the game takes them as keys
        case ActsOn::Window: return true;
        case ActsOn::Game: return !chatHasKeys;
        case ActsOn::Editor: return !chatHasKeys && document().unlocked();
        case ActsOn::OpenEditor: return !chatHasKeys && document().unlocked() && editorShown_;
    }
    return false;
}

void MainWindow::perform(Action action) {
    const std::function<void()>& command = commands_[std::size_t(action)];
    if (command && mayAct(RowOf(action).actsOn)) command();
}

void MainWindow::setUpCommands() {
    const auto on = [this](Action action, std::function<void()> command) {
        commands_[std::size_t(action)] = std::move(command);
    };
    const auto window = [this](WindowCommand command) { return [this, command] { emit windowCommand(command); }; };
    on(Action::FullScreen, window(WindowCommand::ToggleFullScreen));
    on(Action::Larger, window(WindowCommand::ScaleUp));
    on(Action::Smaller, window(WindowCommand::ScaleDown));
    on(Action::ActualSize, window(WindowCommand::ScaleReset));
    on(Action::LeaveFullScreen, [this] {
        // In the open editor Escape first selects nothing, as in Tiled.
        if (editor_ && mayAct(ActsOn::OpenEditor) && editor_->dropSelection()) return;
        if (display_.fullScreen) emit windowCommand(WindowCommand::LeaveFullScreen);
    });
    on(Action::OpenSettings, [this] { emit settingsRequested(); });
    on(Action::PutCoinAhead, [this] { play().putCoinAhead(); });
    on(Action::OpenChat, [this] {
        // Enter on a focused button presses it; a pressable picture takes its Enter itself.
        if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            button && button->window() == this) {
            button->click();
        } else if (!qobject_cast<MouseLabel*>(QApplication::focusWidget())) {
            openChatBox();
        }
    });
    on(Action::Undo, [this] { document().undo(); });
    on(Action::Redo, [this] { document().redo(); });
    // A stroke is saved whole or not at all.
    on(Action::SaveMap, [this] {
        if (!document().isPainting()) saveMap();
    });
    on(Action::GoToCell, [this] {
        if (!document().isPainting()) goToCell();
    });
    // The open editor's: it is made by then.
    for (const ActionRow& row : kActionTable)
        if (row.actsOn == ActsOn::OpenEditor) on(row.action, [this, action = row.action] { editor_->perform(action); });
}

bool MainWindow::confirmLeave() {
    if (!document().isModified()) return true;
    enum { kSave, kDiscard, kStay };
    const int answer =
        AskQuestion(words::LeaveWithEditsQuestion(), {words::SaveAnswer(), words::DiscardAnswer(), words::CancelAnswer()},
                    kSave, kStay);
    if (answer == kSave) return saveMap();
    return answer == kDiscard;
}

void MainWindow::padPressed(platform::PadButton button, bool repeated) {
    if (const std::optional<Action> action = bindings_.actionOfPadButton(button)) pressed(action, repeated);
}

void MainWindow::padReleased(platform::PadButton button) {
    if (const auto key = GameKeyOf(bindings_.actionOfPadButton(button))) play().keyReleased(*key);
}

}  // namespace ui
