/*
 * Builds the main window together with the world it shows, then routes mouse, keys and timers into
 * the game's free functions. The order of construction matters: the controls, the panel, the world
 * that draws into the panel's bitmap, then sheets, characters and map. The chat text does double
 * duty: Enter sends it, and IsEditMode compares it with the edit code whenever a handler asks. In
 * edit mode, a palette click chooses the brush and dragging over the panel paints with it. The
 * exit controls all go through CloseLoginDialog.
 */
#include "ui/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "game/MapFile.h"
#include "game/MyOnlineRPG.h"
#include "game/RoutePlanner.h"
#include "platform/Big5.h"
#include "platform/Messages.h"
#include "ui/Chat.h"
#include "ui/FormControls.h"
#include "ui/Startup.h"
#include "ui/Unit2.h"
#include "ui/Unit5.h"
#include "view/MyOpenGLPanel.h"
#include "view/Picking.h"

TForm1* Form1 = nullptr;
std::int32_t chosenKind = 0;

namespace {

const QColor kSkyBlue(0xA6, 0xCA, 0xF0);
constexpr int kPaletteWidth = 281;
constexpr int kPaletteHeight = 274;
// Lies between the two outer widths the window can have, 581 and 988, so Image3Click can tell them
// apart.
constexpr int kWidthThreshold = 590;  // outer widths from here on count as wide
const QRect kShape1Start(775, 8, 41, 33);

QPushButton* SpeedButton(QWidget* parent, const char* caption, const QRect& geometry, bool flat = false) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
    button->setFlat(flat);
    return button;
}

ui::MouseLabel* StatusLabel(QWidget* parent, const char* text, const QRect& geometry) {
    auto* label = new ui::MouseLabel(parent);
    label->setText(QString::fromUtf8(text));
    label->setFont(ui::FormFont("新細明體", 13));
    label->setGeometry(geometry);
    // Comes after the text and font, since the fitted width depends on both.
    ui::FitWidthToText(*label);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

// Ends the application the way every exit control does: by closing the login dialog.
void CloseLoginDialog() {
    // With no login dialog to close, the application is ended directly.
    if (Form2)
        Form2->close();
    else
        ui::EndApplication();
}

}  // namespace

// --- ChatEdit ---

ChatEdit::ChatEdit(TForm1& form, QWidget* parent) : QLineEdit(parent), form_(form) {
    setValidator(new ui::Big5LengthValidator(kChatMaxBytes, this));
}

void ChatEdit::keyPressEvent(QKeyEvent* event) {
    // Enter is consumed here and never reaches QLineEdit, so the edit emits no returnPressed for
    // it.
    if (ui::VirtualKeyOf(*event) == 13) {
        event->accept();
        form_.Edit1KeyDown(13);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ChatEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();  // typing replaces the text last sent
}

// --- ChatButton ---

ChatButton::ChatButton(TForm1& form, const QString& caption, QWidget* parent) : QPushButton(caption, parent), form_(form) {
    setFocusPolicy(Qt::NoFocus);
}

// The base class is not called, so the button never goes down and emits no clicked signal; the
// chat box opens on the press itself.
void ChatButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    form_.SpeedButton8MouseDown(event->button());
}

void ChatButton::mouseReleaseEvent(QMouseEvent* event) {
    // The release of the press that opened the chat box; the form places it (see eventFilter).
    event->accept();
}

// --- SelectionFrame ---

SelectionFrame::SelectionFrame(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {}

void SelectionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(kSkyBlue, 3, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A 3-pixel pen centred on a rectangle 1.5 pixels inside keeps the whole outline visible.
    painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

// Accepting stops the press from travelling on to the form. The choice is made on the release.
void SelectionFrame::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SelectionFrame::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The position is relative to the frame; Shape1MouseUp turns it into a palette position.
    const QPoint p = event->position().toPoint();
    form_.Shape1MouseUp(event->button(), p.x(), p.y());
}

// --- TForm1 ---

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window) {
    // 1. The window and its controls.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8("MyBrambleProject - [單機版]"));
    setWindowIcon(QIcon(ui::LoadFormPicture("images/window_icon.bmp", true)));
    setFont(ui::FormFont("Tahoma", 11));
    QPalette background = palette();
    background.setColor(QPalette::Window, kSkyBlue);
    setPalette(background);
    setAutoFillBackground(true);
    // The controls are laid out at the full width; the last step narrows the window without moving
    // them.
    setFixedSize(kWideClientWidth, kClientHeight);
    move(0, 0);
    setFocusPolicy(Qt::ClickFocus);
    BuildPlayArea();
    BuildEditor();

    // 2. Picking: scene pixels per map cell.
    pickCellWidth = 24;
    pickCellHeight = 24;

    // 3. The view panel, set up at once: its OpenGL context needs no shown window.
    panel = new MyOpenGLPanel(this);
    panel->setGeometry(5, 140, 512, 512);
    panel->renderCallback = &RenderScene;
    panel->SetupGL();

    // 4. The panel's mouse goes to the editor's handlers.
    panel->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { GLPanel_MouseDown(b, x, y); };
    panel->onMouseMove = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { GLPanel_MouseMove(x, y); };
    panel->onMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { GLPanel_MouseUp(b, x, y); };

    // 5. Key preview: every key of the window reaches the player's keys first.
    keyPreview_ = new ui::KeyPreviewFilter(
        this, [this](QKeyEvent& e) { GLPanel_KeyDown(ui::VirtualKeyOf(e)); },
        [this](QKeyEvent& e) { GLPanel_KeyUp(ui::VirtualKeyOf(e)); });

    // 6. The world draws into the panel's scene bitmap.
    world = std::make_unique<MyOnlineRPG>(panel->GetSceneBitmap());
    world->viewX = 0;
    world->viewY = 0;
    // Equal to the picking cell size set in step 2. Change both together, or the cells drawn and
    // the cells picked no longer match.
    world->tileWidth = 24;
    world->tileHeight = 24;

    // 7. The sheets; the palette shows the terrain sheet as soon as it is loaded.
    LoadSpriteSheets(*world, [this] { DrawPalette(); });

    // 8. The player's first set-up, 9. the brush's sheet and the player kept inside the map.
    SetupPlayerAtStart(*world);
    brushSheet = 0;
    world->characters[kPlayer].clampToMap = 1;

    // 10. The wanderers, 11. painting passable cells.
    SpawnWanderers(*world);
    // Agrees with the caption SpeedButton6 was built with; from here on SpeedButton6Click changes
    // flag and caption together.
    paintPassable = true;

    // 12. The map, 13. the start objects and their kinds.
    ReadMapFile(*world);
    PlaceStartObjects(*world);

    // 14. Narrow: the editor is cut off.
    ui::SetClientWidth(*this, kNarrowClientWidth);
}

TForm1::~TForm1() {
    // Clears the global only if it points at this window, so destroying a second window leaves the
    // first one reachable.
    if (Form1 == this) Form1 = nullptr;
    // The timers are children of the window and outlive this body and the members. Stopped first,
    // they cannot tick into a deleted panel or world.
    Timer1->stop();
    Timer2->stop();
    delete keyPreview_;
    keyPreview_ = nullptr;
    delete panel;  // before the world, which draws into the panel's bitmap
    panel = nullptr;
}

void TForm1::BuildPlayArea() {
    Image3 = new ui::MouseLabel(this);
    Image3->setGeometry(1, 0, 50, 49);
    const QPixmap logo = ui::LoadFormPicture("images/logo.bmp", true);
    // A picture that failed to load leaves the label empty but still clickable, so the editor can
    // be toggled without it.
    if (!logo.isNull()) Image3->setPixmap(logo.scaled(50, 49, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    connect(Image3, &ui::MouseLabel::clicked, this, [this] { Image3Click(); });

    Label2 = StatusLabel(this, "伺服器時間", QRect(57, 8, 65, 13));
    Label3 = StatusLabel(this, "No Data", QRect(169, 8, 40, 13));
    Label4 = StatusLabel(this, "目前線上人數", QRect(57, 27, 78, 13));
    Label5 = StatusLabel(this, "No Data", QRect(169, 27, 40, 13));

    Image4 = new ui::MouseLabel(this);
    const QPixmap exitPicture = ui::LoadFormPicture("images/exit.bmp", true);
    Image4->setPixmap(exitPicture);
    // The label takes the picture's own size, or 57 by 31 when there is none, so that the exit
    // keeps an area to double-click.
    Image4->setGeometry(384, 8, exitPicture.isNull() ? 57 : exitPicture.width(),
                        exitPicture.isNull() ? 31 : exitPicture.height());
    Image4->setToolTip(QString::fromUtf8("滑鼠按兩下"));
    connect(Image4, &ui::MouseLabel::doubleClicked, this, [this] { Image4DblClick(); });

    ToolBar1 = new ui::FormToolBar(this);
    ToolBar1->setGeometry(1, 55, 496, 42);
    const QPixmap icons = ui::LoadFormPicture("images/toolbar_icons.bmp", true);  // ImageList1
    // Each button is 55 wide, so a left edge at a multiple of 55 puts them side by side without a
    // gap.
    auto toolButton = [&](const char* caption, int icon, int left) {
        auto* button = new QToolButton(ToolBar1);
        button->setText(QString::fromUtf8(caption));
        button->setIcon(QIcon(ui::IconFromStrip(icons, icon)));
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(left, 0, 55, 36);
        return button;
    };
    ToolButton5 = toolButton("離開遊戲", 4, 0);
    ToolButton6 = toolButton("關於作者", 5, 55);
    connect(ToolButton5, &QToolButton::clicked, this, [this] { ToolButton5Click(); });
    connect(ToolButton6, &QToolButton::clicked, this, [this] { ToolButton6Click(); });

    SpeedButton8 = new ChatButton(*this, QString::fromUtf8("請在此輸入聊天訊息..."), this);
    SpeedButton8->setGeometry(34, 102, 337, 25);

    // Lies inside the chat button's rectangle (x 50 to 355 within 34 to 371), as the two take
    // turns: one is shown while the other is hidden.
    Edit1 = new ChatEdit(*this, this);
    Edit1->setGeometry(50, 103, 305, 24);
    Edit1->setFrame(false);
    Edit1->setFont(ui::FormFont("新細明體", 16));
    Edit1->hide();

    // Both timers are only configured here; neither runs until it is started from outside this
    // class.
    Timer1 = new QTimer(this);
    Timer1->setInterval(800);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(kFrameTimerInterval);
    Timer2->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5% early: the characters would skip frames
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
}

void TForm1::BuildEditor() {
    Label6 = new ui::MouseLabel(this);
    Label6->setText(QString::fromUtf8("地圖編輯模式"));
    Label6->setGeometry(607, 28, 234, 21);
    Label6->setFont(ui::FormFont("新細明體", 21, true));
    QPalette blue = Label6->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    blue.setColor(QPalette::WindowText, Qt::white);
    Label6->setPalette(blue);
    Label6->setAutoFillBackground(true);

    Image1 = new ui::MouseLabel(this);
    Image1->setGeometry(847, 33, 16, 16);

    Image2 = new ui::MouseLabel(this);
    Image2->setGeometry(605, 55, kPaletteWidth, kPaletteHeight);
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without tracking, moves would arrive only while a button is held, and the frame would not
    // follow a hovering pointer.
    Image2->setMouseTracking(true);
    connect(Image2, &ui::MouseLabel::mouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint p) { Image2MouseMove(p.x(), p.y()); });
    connect(Image2, &ui::MouseLabel::mousePressed, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint p) { Image2MouseDown(b, p.x(), p.y()); });

    Shape1 = new SelectionFrame(*this, this);
    Shape1->setGeometry(kShape1Start);
    Shape1->raise();  // drawn over the palette

    SpeedButton6 = SpeedButton(this, "可通過", QRect(654, 361, 83, 33));
    SpeedButton7 = SpeedButton(this, "繪在最上層", QRect(743, 360, 83, 33));
    SpeedButton1 = SpeedButton(this, "儲存地圖", QRect(654, 412, 97, 32));
    connect(SpeedButton6, &QPushButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });

    // Present with their handlers, and hidden for the whole run.
    SpeedButton2 = SpeedButton(this, "視角傾斜", QRect(879, 312, 97, 57));
    SpeedButton3 = SpeedButton(this, "Previous Page", QRect(686, 119, 97, 25), true);
    SpeedButton4 = SpeedButton(this, "Next Page", QRect(789, 119, 97, 25), true);
    SpeedButton5 = SpeedButton(this, "插入NPC...", QRect(879, 412, 98, 43));
    Button2 = new QPushButton(QStringLiteral("Button2"), this);
    Button2->setGeometry(911, 150, 33, 41);
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    for (QWidget* hidden : {static_cast<QWidget*>(SpeedButton2), static_cast<QWidget*>(SpeedButton3),
                            static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(SpeedButton5),
                            static_cast<QWidget*>(Button2)})
        hidden->hide();
}

// Called back while the sheets load, so Image2 and the world must exist before LoadSpriteSheets
// runs.
void TForm1::DrawPalette() {
    // The palette's picture has the control's size and shows the sheet's top-left part once.
    platform::Bitmap palette(kPaletteWidth, kPaletteHeight, platform::clWhite);
    const platform::Bitmap& sheet = world->mapSheets[0].bitmap;
    // The copied area is the smaller of control and sheet in each direction: a sheet 200 pixels
    // wide leaves the 81 columns on its right white, and a larger sheet is cut off.
    palette.CopyFrom(0, 0, std::min(kPaletteWidth, sheet.Width()), std::min(kPaletteHeight, sheet.Height()), sheet, 0, 0);
    Image2->setPixmap(QPixmap::fromImage(palette.Image()));
}

// Draws the chosen cell at its own size on a white 16 by 16 square. What exceeds the square is
// clipped, not scaled, and an empty cell leaves it white.
void TForm1::ShowPreview() {
    platform::Bitmap cell;
    CutSheetCell(world->mapSheets[brushSheet], brushCol, brushRow, cell);
    QImage preview(16, 16, QImage::Format_RGB32);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    if (!cell.Empty()) painter.drawImage(0, 0, cell.Image());
    // The painter must let go of the image before the image is converted to a pixmap.
    painter.end();
    Image1->setPixmap(QPixmap::fromImage(preview));
    // Paints at once instead of waiting for the next pass of the event loop.
    Image1->repaint();
}

std::string TForm1::ChatText() const { return platform::ToBig5(Edit1->text()); }

// Worked out from the text on each call and stored nowhere, so editing the chat text enters or
// leaves edit mode at once. Closing the chat box keeps the text, and with it the mode.
bool TForm1::IsEditMode() const { return IsEditCode(ChatText(), EditCode()); }

// --- Chat ---

void TForm1::SpeedButton8MouseDown(Qt::MouseButton button) {
    // Kept for eventFilter, which has to place the release of this same press.
    chatButtonPress_ = button;
    // Shown before setFocus, because a hidden widget cannot take the focus.
    Edit1->show();
    SpeedButton8->hide();
    Edit1->setFocus(Qt::OtherFocusReason);
    // Getting the focus selects the text; an inactive window gets its focus-in only later.
    Edit1->selectAll();
}

void TForm1::Edit1KeyDown(int key) {
    // The box is closed before the line is sent. That is harmless to the text, since CloseChatBox
    // only hides the edit and ChatText can still read it.
    if (key != 13) return;
    CloseChatBox();
    SendChatLine(*world, ChatText(), EditCode());
}

void TForm1::CloseChatBox() {
    Edit1->hide();
    SpeedButton8->show();
    setFocus(Qt::OtherFocusReason);
}

void TForm1::FormMouseUp(Qt::MouseButton) { CloseChatBox(); }

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    // Only releases over the window's own background arrive here: every control keeps its own.
    event->accept();
    // Any button's release on the background closes the chat box, whether or not it was open.
    FormMouseUp(event->button());
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The native window handle may not exist before the first show, so the filter cannot be
    // installed in the constructor. The flag keeps later shows from installing it again.
    if (!windowFilterInstalled_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        windowFilterInstalled_ = true;
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The chat button hides itself when pressed, and Qt then drops the release. A left press holds
    // the mouse for the button, so its release does nothing; the release of another button goes to
    // whatever lies under the pointer, the window's background included.
    if (watched == windowHandle() && event->type() == QEvent::MouseButtonRelease && chatButtonPress_ != Qt::NoButton) {
        auto* release = static_cast<QMouseEvent*>(event);
        // Another button's release takes its normal way, and the chat button's press stays
        // pending.
        if (release->button() != chatButtonPress_) return false;
        const Qt::MouseButton pressed = chatButtonPress_;
        // Cleared before routing, so one press accounts for one release and the event sent below
        // cannot be routed again.
        chatButtonPress_ = Qt::NoButton;
        if (pressed == Qt::LeftButton) return false;
        const QPoint windowPos = release->position().toPoint();
        // The chat button is hidden by now, so the point finds what lies there instead. After a
        // right press, a release at (100, 110) reaches Edit1 and the box stays open; at (40, 110),
        // left of Edit1, there is no child, so the form gets it and closes the box.
        QWidget* under = childAt(windowPos);
        QWidget* target = under ? under : this;
        // Position is mapped into the target's coordinates, while scene and global positions stay
        // as they were. The event can live on the stack because sendEvent delivers it before
        // returning.
        QMouseEvent routed(QEvent::MouseButtonRelease, target->mapFrom(this, release->position()),
                           release->scenePosition(), release->globalPosition(), release->button(), release->buttons(),
                           release->modifiers(), release->pointingDevice());
        QApplication::sendEvent(target, &routed);
        // Stops the original release, which has just been delivered in its routed form.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- Exits and about ---

void TForm1::ToolButton5Click() { CloseLoginDialog(); }

void TForm1::Image4DblClick() { CloseLoginDialog(); }

void TForm1::closeEvent(QCloseEvent* event) {
    // FormClose: the window itself only hides; closing the login dialog ends the application.
    event->accept();
    CloseLoginDialog();
}

void TForm1::ToolButton6Click() {
    // Without an about window the click does nothing.
    if (!Form5) return;
    Form5->show();
    Form5->raise();
    Form5->activateWindow();
}

// --- Keys and timers ---

void TForm1::GLPanel_KeyDown(int key) { PlayerKeyDown(*world, playerKeys, key); }

void TForm1::GLPanel_KeyUp(int key) { PlayerKeyUp(playerKeys, key); }

void TForm1::Timer1Timer() { WanderTick(*world, wanderState); }

// The leading :: names the free function; the plain name would find this member instead.
void TForm1::Timer2Timer() { ::Timer2Timer(frameLoop, *world, sceneComposer, *panel); }

// --- Map editor ---

void TForm1::Image3Click() {
    // Outside edit mode the logo only shows the credits.
    if (!IsEditMode()) {
        platform::ShowMessage("Vestry大學 Quillon 設計");
        return;
    }
    // Toggles on the present outer width: 581 is below 590 and widens the client area to 982, 988
    // is not and narrows it to 575.
    ui::SetClientWidth(*this, ui::OuterWidth(*this) >= kWidthThreshold ? kNarrowClientWidth : kWideClientWidth);
}

// Moves the frame to the cell under the pointer. The frame then covers that cell and takes the
// click, which comes back through Shape1MouseUp.
void TForm1::Image2MouseMove(int x, int y) { Shape1->setGeometry(SelectionFrameAt(Image2->pos(), x, y)); }

// The button is ignored, so any of them chooses the brush. The cell is stored before ShowPreview,
// which reads it from the brush fields.
void TForm1::Image2MouseDown(Qt::MouseButton, int x, int y) {
    const PaletteCell cell = PaletteCellAt(x, y);
    brushCol = cell.col;
    brushRow = cell.row;
    ShowPreview();
}

// Both widgets share the form as parent, so adding the frame's corner and subtracting the
// palette's converts the point. With the frame at (629, 79) and the palette at (605, 55), a
// release at (5, 5) becomes (29, 29).
void TForm1::Shape1MouseUp(Qt::MouseButton button, int x, int y) {
    Image2MouseDown(button, x + Shape1->x() - Image2->x(), y + Shape1->y() - Image2->y());
}

// Sets what the next painted cells get; cells already painted keep their value.
void TForm1::SpeedButton6Click() {
    paintPassable = !paintPassable;
    SpeedButton6->setText(QString::fromUtf8(paintPassable ? "可通過" : "無法通過"));
}

void TForm1::SpeedButton1Click() { WriteMapFile(*world); }

void TForm1::SpeedButton2Click() { ::SpeedButton2Click(*panel); }

void TForm1::SpeedButton3Click() { RoutePlayerToMarker(*world); }

void TForm1::Button2Click() { WalkPlayerDown(*world); }

void TForm1::GLPanel_MouseDown(Qt::MouseButton button, int x, int y) {
    if (!IsEditMode()) return;
    // The press paints its own cell, so a click without a move still changes one; the flag then
    // lets moves continue the stroke. Other buttons paint nothing.
    if (button == Qt::LeftButton) {
        const CellPoint cell = ScreenToCell(*panel, *world, x, y);
        PaintCell(*world, cell.column, cell.row, Brush{brushSheet, brushCol, brushRow, paintPassable});
        painting = true;
    }
    // In edit mode any press on the panel closes an open chat box. The access code stays in the
    // hidden edit, so the stroke goes on in edit mode.
    if (Edit1->isVisible()) CloseChatBox();
}

void TForm1::GLPanel_MouseMove(int x, int y) {
    // Tested first, so plain hovering skips converting and comparing the chat text. The mode is
    // tested again because the text can change during a stroke.
    if (!painting) return;
    if (!IsEditMode()) return;
    const CellPoint cell = ScreenToCell(*panel, *world, x, y);
    PaintCell(*world, cell.column, cell.row, Brush{brushSheet, brushCol, brushRow, paintPassable});
}

// The release of any button ends the stroke, in edit mode or not, so the flag cannot outlast a
// change of mode.
void TForm1::GLPanel_MouseUp(Qt::MouseButton, int, int) { painting = false; }
