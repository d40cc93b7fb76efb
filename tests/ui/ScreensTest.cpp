// Scale and full screen as a player meets them, on a screen of a given size with a window manager
// (tests/ui/own_screen.sh): real X input (xdotool), after every path a player takes on the way,
// with a real question open, and full screen filling the screen. These tests run only there.
#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "UiTestSupport.h"
#include "game/EditCode.h"
#include "game/MapEditing.h"
#include "game/World.h"
#include "ui/FormControls.h"
#include "ui/FormScale.h"
#include "ui/GoToCellDialog.h"
#include "ui/Language.h"
#include "ui/Messages.h"
#include "ui/SettingsWindow.h"
#include "ui/WindowScale.h"
#include "view/ViewPanel.h"
#include "words/Words.h"

using namespace uitest;

namespace {

bool OnOwnScreen() { return qEnvironmentVariableIsSet("BRAMBLE_OWN_SCREEN"); }
#define REQUIRE_OWN_SCREEN() \
    if (!OnOwnScreen()) GTEST_SKIP() << "runs on a screen of its own: tests/ui/own_screen.sh"

// Real input through the X server, as a player's keyboard and mouse make it. The program waits for
// xdotool, so everything it sends arrives in one batch.
void Xdo(const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << arguments.join(' ').toStdString();
}

void Keys(const QStringList& keys, GameForms& game, int settle = 300) {
    Xdo(QStringList{"key", "--delay", "40"} + keys);
    game.run(settle);
}

// A point of a control on the screen; `pos` in the control's design units, at any scale.
QPoint ScreenPoint(QWidget& widget, QPointF pos) { return widget.mapToGlobal(pos * ui::FormScaleOf(&widget)).toPoint(); }

void ClickOnScreen(QWidget& widget, QPointF pos, GameForms& game) {
    const QPoint p = ScreenPoint(widget, pos);
    Xdo({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
    game.run(150);
}

// Logs in at x1 as a player does: a click into the nickname box, typing, Enter. The login dialog
// then hides under the pointer, and Qt makes its hidden desktop widget.
void LogInByHand(GameForms& game) {
    game.session.setScale(1);
    Login().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Login()));
    LoginUi().nicknameBox->clear();
    ClickOnScreen(*LoginUi().nicknameBox, QPointF(20, 8), game);
    Keys({"M", "i", "l", "a", "Return"}, game, 0);
    ASSERT_TRUE(game.runUntil([] { return Main().isVisible() && MainUi().viewPanel->isGLReady(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    game.run(200);
}

void UnlockEditor(GameForms& game) {
    MainUi().chatBox->setText(QString::fromStdString(game::EditCode()));
    game.run(20);
}

void OpenEditor(GameForms& game) {
    UnlockEditor(game);
    ClickOnScreen(*MainUi().logo, QPointF(25, 25), game);
    ASSERT_TRUE(Main().editorShown());
}

// The view on the screen against its frame: each screen pixel shows the frame pixel under its
// centre, and blocks of neighbouring frame pixels differ by one screen pixel at most.
void ExpectSharpOnScreen(GameForms& game) {
    Loop().frameTimer().stop();
    Loop().wanderTimer().stop();
    game.frame();
    game.frame();
    game.run(200);
    const QImage& frame = MainUi().viewPanel->shownFrame();
    ASSERT_FALSE(frame.isNull());
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const QPointF origin = MainUi().viewPanel->mapToGlobal(QPointF(0, 0));
    const qreal across = MainUi().viewPanel->frameScale(), down = across;
    const QRect panelOnScreen = QRect(MainUi().viewPanel->mapToGlobal(QPoint(0, 0)), MainUi().viewPanel->size()) &
                                QRect(MainUi().form->mapToGlobal(QPoint(0, 0)), MainUi().form->size()) & shot.rect();
    int differing = 0, compared = 0;
    std::vector<int> blockWidths(512, 0);
    for (int y = panelOnScreen.top() + 2; y < panelOnScreen.bottom() - 2; y += 7) {
        for (int x = panelOnScreen.left() + 2; x < panelOnScreen.right() - 2; ++x) {
            const int fx = int(std::floor((x + 0.5 - origin.x()) / across));
            const int fy = int(std::floor((y + 0.5 - origin.y()) / down));
            if (fx < 0 || fy < 0 || fx >= 512 || fy >= 512) continue;
            ++compared;
            // Where a block ends, the scaler's rounding may show the next frame pixel a screen
            // pixel early or late; a blurred pixel is none of them.
            const QRgb shown = shot.pixel(x, y) & 0xFFFFFF;
            bool some = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    some = some || shown == (frame.pixel(std::clamp(fx + dx, 0, 511), std::clamp(fy + dy, 0, 511)) & 0xFFFFFF);
            differing += !some;
            if (y == panelOnScreen.top() + 2) ++blockWidths[std::size_t(fx)];
        }
    }
    ASSERT_GT(compared, 10000);
    EXPECT_EQ(differing, 0) << "no blur: each screen pixel one frame pixel's colour";
    for (std::size_t k = 11; k + 11 < 512 && blockWidths[k + 1] > 0; ++k)
        EXPECT_LE(std::abs(blockWidths[k] - blockWidths[k + 1]), 1) << "block " << k;
}

// Real clicks on the view paint the cells under the pointer.
void ExpectClicksPaintUnderThePointer(GameForms& game) {
    UnlockEditor(game);
    for (int palette : {3, 7}) {
        game.game().document().setBrushTile(palette, 2);
        const QPoint cell(palette + 1, palette);
        ClickOnScreen(*MainUi().viewPanel, PanelPointOfViewCell(cell.x(), cell.y()), game);
        const game::World& world = game.world();
        EXPECT_EQ(world.grid.at(world.viewX + cell.x(), world.viewY + cell.y()).tileCol, palette)
            << cell.x() << "," << cell.y();
    }
}

// What the window shows, which no change of scale or full screen may change.
struct Shown {
    bool modified = false, wide = false, chatOpen = false;
    QString chatText;
    game::Brush brush;
    QRect selectionFrame;
    float tilt = 0;
    int undoSteps = 0;
};
Shown WhatIsShown(GameForms& game) {
    return {Main().isWindowModified(),       Main().editorShown(),
            MainUi().chatBox->isVisible(),   MainUi().chatBox->text(),
            game.game().document().brush(),
            Main().editor() ? ui::DesignGeometry(*EditorUi().selectionFrame) : QRect(),
            MainUi().viewPanel->tiltAngle(),     game.game().document().undoStack().count()};
}
void ExpectShownAsBefore(const Shown& before, GameForms& game) {
    const Shown now = WhatIsShown(game);
    EXPECT_EQ(now.modified, before.modified) << "the unsaved mark";
    EXPECT_EQ(now.wide, before.wide) << "the editor";
    EXPECT_EQ(now.chatOpen, before.chatOpen);
    EXPECT_EQ(now.chatText, before.chatText);
    EXPECT_EQ(now.brush.col, before.brush.col);
    EXPECT_EQ(now.brush.passable, before.brush.passable);
    EXPECT_EQ(now.selectionFrame, before.selectionFrame);
    EXPECT_EQ(now.tilt, before.tilt);
    EXPECT_EQ(now.undoSteps, before.undoSteps);
}

// Lets a real message box or question open, and answers it with a key after `ms`.
class RealBoxes {
public:
    explicit RealBoxes(MessageRecorder& recorder) : recorder_(recorder) {
        ui::SetMessageSink({});
        ui::SetQuestionSink({});
    }
    ~RealBoxes() { recorder_.install(); }
    static void answerWith(const QString& key, int ms = 400) {
        QTimer::singleShot(ms, [key] { QProcess::execute(QStringLiteral("xdotool"), {"key", key}); });
    }

private:
    MessageRecorder& recorder_;
};

}  // namespace

// After each path a player takes on the way, Ctrl+Plus, Ctrl+Minus, F11 and Escape still do what
// they say, the full screen settles, and the window shows what it showed.
TEST(Screens, EveryPathLeavesScaleAndFullScreenWorking) {
    REQUIRE_OWN_SCREEN();
    const struct {
        const char* name;
        std::function<void(GameForms&)> path;
    } paths[] = {
        {"logged in by hand", [](GameForms&) {}},
        {"chat opened, typed and closed",
         [](GameForms& game) {
             ClickOnScreen(*MainUi().chatButton, QPointF(100, 12), game);
             Keys({"h", "i", "Escape"}, game);
         }},
        {"chat line sent", [](GameForms& game) {
             ClickOnScreen(*MainUi().chatButton, QPointF(100, 12), game);
             Keys({"h", "e", "y", "Return"}, game);
         }},
        {"chat box left open with its text", [](GameForms& game) {
             ClickOnScreen(*MainUi().chatButton, QPointF(100, 12), game);
             Keys({"o", "k"}, game);
         }},
        {"a tool tip shown",
         [](GameForms& game) {
             const QPoint p = ScreenPoint(*MainUi().exitSign, QPointF(20, 10));
             Xdo({"mousemove", QString::number(p.x()), QString::number(p.y())});
             EXPECT_TRUE(game.runUntil([] { return QToolTip::isVisible(); }, 3000)) << "no tool tip came";
         }},
        {"the language switched",
         [](GameForms& game) {
             ui::SetLanguage(ui::Language::TraditionalChinese);
             game.run(50);
             ui::SetLanguage(ui::Language::English);
             game.run(50);
         }},
        {"the about box opened and closed",
         [](GameForms& game) {
             ClickOnScreen(*MainUi().aboutButton, QPointF(20, 20), game);
             ASSERT_TRUE(game.runUntil([] { return About().isVisible(); }, 3000));
             Keys({"Escape"}, game);
             EXPECT_TRUE(QTest::qWaitForWindowActive(&Main()));
         }},
        {"a message answered",
         [](GameForms& game) {
             RealBoxes boxes(game.messages);
             RealBoxes::answerWith("Return");
             ClickOnScreen(*MainUi().logo, QPointF(25, 25), game);  // locked: the designer's message
             EXPECT_TRUE(QTest::qWaitForWindowActive(&Main()));
         }},
        {"a question answered", [](GameForms& game) {
             OpenEditor(game);
             game.game().document().beginStroke(game::GridPoint{3, 3});
             game.game().document().endStroke();
             RealBoxes boxes(game.messages);
             RealBoxes::answerWith("Escape");  // stay
             ClickOnScreen(*MainUi().leaveButton, QPointF(20, 20), game);
             EXPECT_TRUE(Main().isVisible()) << "the player stayed";
             EXPECT_TRUE(QTest::qWaitForWindowActive(&Main()));
         }},
        {"the editor open with a brush picked", [](GameForms& game) {
             OpenEditor(game);
             ClickOnScreen(*EditorUi().palette, QPointF(40, 40), game);
             ClickOnScreen(*EditorUi().passableButton, QPointF(20, 10), game);
         }},
        {"a stroke in progress", [](GameForms& game) {
             OpenEditor(game);
             const QPoint from = ScreenPoint(*MainUi().viewPanel, PanelPointOfViewCell(2, 2));
             const QPoint to = ScreenPoint(*MainUi().viewPanel, PanelPointOfViewCell(5, 2));
             Xdo({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"});
             Xdo({"mousemove", QString::number(to.x()), QString::number(to.y())});
             game.run(100);
             EXPECT_TRUE(game.game().document().isPainting());
         }},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        GameForms game;
        LogInByHand(game);
        if (HasFatalFailure()) return;
        path.path(game);
        if (HasFatalFailure()) return;
        const bool stroke = game.game().document().isPainting();
        const std::vector<qreal> offered = game.session.windowScales();
        ASSERT_GE(offered.size(), 2u) << "the screen holds no scale above x1";
        const QSize design = Main().designSize();
        const Identities same = IdentitiesNow();

        // With the editor open the window is wider: it takes the largest scale up to the one
        // chosen at which it fits the screen, frame and all.
        const QSize frame = Main().frameGeometry().size() - Main().size();
        qreal fits = 1;
        for (const qreal scale : ui::WindowScales(ui::AvailableScreenSize(), design, frame))
            if (scale <= offered[1]) fits = scale;
        Keys({"ctrl+plus"}, game);
        game.runUntil([&] { return Main().shownScale() == fits; }, 5000);
        game.run(100);
        EXPECT_EQ(game.session.display().scale, offered[1]);
        EXPECT_EQ(Main().shownScale(), fits);
        EXPECT_EQ(Main().size(), ui::ScaledSize(design, fits)) << "the window sized for the scale";
        EXPECT_EQ(game.game().document().isPainting(), stroke) << "a stroke in progress goes on";
        if (stroke) {
            Xdo({"mouseup", "1"});
            game.run(100);
            EXPECT_TRUE(game.game().document().isModified()) << "the stroke was kept";
        }
        const Shown before = WhatIsShown(game);
        EXPECT_EQ(before.modified, game.game().document().isModified());

        Keys({"ctrl+minus"}, game);
        game.runUntil([] { return Main().shownScale() == 1; }, 5000);
        EXPECT_EQ(Main().shownScale(), 1);
        EXPECT_EQ(Main().size(), design);
        ExpectShownAsBefore(before, game);

        if (MainUi().chatBox->isVisible()) Keys({"Escape"}, game);  // Escape closes the box before it leaves
        const Shown beforeFullScreen = WhatIsShown(game);
        Keys({"F11"}, game, 600);
        ASSERT_TRUE(game.session.display().fullScreen);
        EXPECT_TRUE(game.runUntil([] { return Main().isFullScreen() && Main().size() == ui::ScreenSize(); }, 5000));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Main(), 5000));
        game.run(300);
        EXPECT_EQ(Main().shownScale(), ui::FullScreenScale(ui::ScreenSize(), Main().designSize(), true));
        ExpectShownAsBefore(beforeFullScreen, game);

        Keys({"Escape"}, game, 600);
        game.runUntil([&] { return !Main().isFullScreen() && Main().size() == design; }, 5000);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Main(), 5000));
        EXPECT_FALSE(game.session.display().fullScreen) << "Escape leaves full screen";
        EXPECT_TRUE(game.runUntil([] { return Main().frameGeometry().top() >= 0; }, 3000)) << "its title bar on the screen";
        EXPECT_EQ(Main().shownScale(), 1);
        ExpectShownAsBefore(beforeFullScreen, game);
        Keys({"F11"}, game, 600);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Main(), 5000));
        Keys({"F11"}, game, 600);
        game.runUntil([&] { return !game.session.display().fullScreen; }, 5000);
        EXPECT_FALSE(game.session.display().fullScreen) << "F11 leaves it too";
        EXPECT_TRUE(IdentitiesNow() == same) << "the same windows all along";
        EXPECT_TRUE(game.messages.texts.empty()) << game.messages.texts.front();
    }
}

// A window key that arrives in one batch with a key that opens a question or a message (the game
// busy for a moment): both happen, the question stays open until answered, the scale is taken.
TEST(Screens, AWindowKeyBesideAQuestionChangesTheScaleAndTheQuestionStays) {
    REQUIRE_OWN_SCREEN();
    const struct {
        const char* name;
        QStringList keys;
        QString answer;
        bool savedAfter;
    } cases[] = {
        {"a save's message", {"ctrl+plus", "ctrl+s"}, "Return", true},
        {"the leave question, staying", {"ctrl+plus", "alt+F4"}, "Escape", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameForms game;
        LogInByHand(game);
        if (HasFatalFailure()) return;
        OpenEditor(game);
        game.game().document().beginStroke(game::GridPoint{4, 4});
        game.game().document().endStroke();
        ASSERT_TRUE(game.game().document().isModified());
        const qreal larger = game.session.windowScales()[1];
        {
            RealBoxes boxes(game.messages);
            RealBoxes::answerWith(c.answer, 800);
            Keys(c.keys, game, 1500);
        }
        EXPECT_TRUE(Main().isVisible()) << "the game goes on";
        EXPECT_EQ(game.session.display().scale, larger) << "the window key took effect";
        EXPECT_TRUE(QRect(QPoint(0, 0), ui::AvailableScreenSize()).contains(Main().frameGeometry()))
            << "the editor's wide window at the largest scale that fits the screen";
        EXPECT_EQ(game.game().document().isModified(), !c.savedAfter) << "the painting is kept, saved or not";
        EXPECT_EQ(Main().isWindowModified(), !c.savedAfter);
        EXPECT_TRUE(Main().editorShown());
        EXPECT_EQ(game.applicationEnds, 0);
    }
}

// Full screen filled, the editor open and closed: the picture as large as the screen holds, every
// frame pixel a block within one screen pixel of its neighbours', and a click paints the cell under
// the pointer.
TEST(Screens, FullScreenFillsTheScreenSharpAndPaintsUnderThePointer) {
    REQUIRE_OWN_SCREEN();
    GameForms game;
    LogInByHand(game);
    if (HasFatalFailure()) return;
    UnlockEditor(game);
    const QSize screen = ui::ScreenSize();
    Keys({"F11"}, game, 800);
    ASSERT_TRUE(game.session.display().fullScreen);
    ASSERT_TRUE(game.session.display().fillScreen) << "filling is the first choice";
    for (const bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "editor open" : "editor closed");
        if (editor) {
            ClickOnScreen(*MainUi().logo, QPointF(25, 25), game);
            game.run(800);
        }
        const qreal scale = Main().shownScale();
        EXPECT_EQ(Main().size(), screen);
        EXPECT_EQ(scale, ui::FullScreenScale(screen, Main().designSize(), true));
        EXPECT_NE(scale, std::floor(scale)) << "these screens take no whole-number fill";
        const QSizeF picture = QSizeF(MainUi().form->size());
        EXPECT_LE(picture.width(), screen.width());
        EXPECT_LE(picture.height(), screen.height());
        EXPECT_TRUE(picture.width() > screen.width() - 6 || picture.height() > screen.height() - 6) << "fills the screen";

        ExpectSharpOnScreen(game);
        ExpectClicksPaintUnderThePointer(game);
    }
    // Smaller goes back to whole-number scales, and the choice is kept.
    Keys({"ctrl+minus"}, game, 800);
    EXPECT_FALSE(game.session.display().fillScreen);
    EXPECT_EQ(Main().shownScale(), ui::FullScreenScale(screen, Main().designSize(), false));
    EXPECT_FALSE(ui::StartDisplay(std::nullopt).fillScreen);
    Keys({"ctrl+plus"}, game, 800);
    EXPECT_TRUE(ui::StartDisplay(std::nullopt).fillScreen);
    Keys({"Escape"}, game, 600);
    EXPECT_FALSE(game.session.display().fullScreen);
}

// Where no whole number above 1 fits, x1.5 is offered: Ctrl+Plus takes it, and it is kept.
TEST(Screens, AWindowTakesOneAndAHalfWhereTwoDoesNotFit) {
    REQUIRE_OWN_SCREEN();
    if (ui::LargestScale(ui::AvailableScreenSize(), kPlay) >= 2) GTEST_SKIP() << "this screen holds x2";
    GameForms game;
    LogInByHand(game);
    if (HasFatalFailure()) return;
    Keys({"ctrl+plus"}, game);
    EXPECT_EQ(game.session.display().scale, 1.5);
    EXPECT_EQ(Main().shownScale(), 1.5);
    EXPECT_EQ(ui::StartDisplay(std::nullopt).scale, 1.5);
    const QRect frame = Main().frameGeometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), ui::AvailableScreenSize()).contains(frame)) << "on the screen, frame and all";
    Keys({"ctrl+plus"}, game);
    EXPECT_EQ(game.session.display().scale, 1.5) << "no more than the screen holds";
    Keys({"ctrl+0"}, game);
    EXPECT_EQ(game.session.display().scale, 1);
}

// The editor opened at a scale where the wide window would be wider than the screen: the window
// takes the largest scale at which it fits, frame and all, and goes back to the chosen one when the
// editor closes; full screen and back keep the editor.
TEST(Screens, TheEditorOpensInAWindowThatFitsTheScreen) {
    REQUIRE_OWN_SCREEN();
    GameForms game;
    LogInByHand(game);
    if (HasFatalFailure()) return;
    Keys({"ctrl+plus"}, game);
    game.runUntil([] { return Main().shownScale() > 1; }, 5000);
    const qreal chosen = Main().shownScale();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    ASSERT_GT(ui::MainWindow::kWideClientWidth * chosen, ui::AvailableScreenSize().width())
        << "the wide window fits this screen";
    OpenEditor(game);
    if (HasFatalFailure()) return;
    game.run(300);
    EXPECT_TRUE(Main().editorShown());
    EXPECT_LT(Main().shownScale(), chosen);
    EXPECT_TRUE(QRect(QPoint(0, 0), ui::AvailableScreenSize()).contains(Main().frameGeometry()))
        << "on the screen, title bar and all";
    // The overview, clicked open and closed: the game keeps the scale the editor took.
    const qreal withEditor = Main().shownScale();
    for (const bool shown : {true, false}) {
        ClickOnScreen(*EditorUi().overviewButton, QPointF(40, 14), game);
        game.run(300);
        EXPECT_EQ(EditorUi().overview->isVisible(), shown);
        EXPECT_EQ(Main().shownScale(), withEditor) << (shown ? "the overview opened" : "the overview closed");
        EXPECT_EQ(EditorUi().overview->width(), std::lround(400 * withEditor));
        EXPECT_TRUE(QRect(QPoint(0, 0), ui::AvailableScreenSize()).contains(Main().frameGeometry()));
    }
    Keys({"F11"}, game, 800);
    ASSERT_TRUE(game.session.display().fullScreen);
    EXPECT_TRUE(Main().editorShown());
    EXPECT_EQ(Main().shownScale(), ui::FullScreenScale(ui::ScreenSize(), Main().designSize(), true));
    Keys({"Escape"}, game, 800);
    game.runUntil([&] { return !Main().isFullScreen(); }, 5000);
    EXPECT_TRUE(Main().editorShown());
    ClickOnScreen(*MainUi().logo, QPointF(25, 25), game);
    game.run(300);
    EXPECT_FALSE(Main().editorShown());
    EXPECT_EQ(Main().shownScale(), chosen) << "the chosen scale again";
}

// The window sized by the window manager to sizes between and beyond the scales, and once by the
// player's own drag (Alt and the right button, openbox's resize): the game shows at the largest
// scale that fits, centred on black, sharp, and a click paints the cell under the pointer. The
// windows are the same all along.
TEST(Screens, AWindowOfAnySizeShowsTheGameSharpAndPaintsUnderThePointer) {
    REQUIRE_OWN_SCREEN();
    GameForms game;
    LogInByHand(game);
    if (HasFatalFailure()) return;
    const Identities same = IdentitiesNow();
    const QSize room = ui::AvailableScreenSize() - QSize(40, 60);
    const QSize sizes[] = {kPlay + QSize(100, 60), kPlay * 1.5 + QSize(7, 3), kPlay * 2 - QSize(1, 1), kPlay * 2 + QSize(31, 17),
                           room};
    for (const QSize size : sizes) {
        if (size.width() > room.width() || size.height() > room.height()) continue;
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        Xdo({"windowsize", QString::number(Main().winId()), QString::number(size.width()), QString::number(size.height())});
        ASSERT_TRUE(game.runUntil([&] { return Main().size() == size; }, 5000)) << "the window manager gave another size";
        game.run(200);
        const qreal expected = ui::LargestScale(size, kPlay, QSize(0, 0));
        EXPECT_EQ(Main().shownScale(), expected);
        EXPECT_LE(std::abs((MainUi().form->geometry().center() - Main().rect().center()).x()), 1) << "centred";
        const QImage shown = Main().grab().toImage();
        if (MainUi().form->x() > 1) {
            EXPECT_EQ(shown.pixel(0, size.height() / 2) & 0xFFFFFF, 0u) << "on black";
        }
        ExpectSharpOnScreen(game);
        ExpectClicksPaintUnderThePointer(game);
    }

    // The player's own drag, from the window's bottom-right corner outwards.
    Xdo({"windowsize", QString::number(Main().winId()), QString::number(kPlay.width() + 20), QString::number(kPlay.height() + 20)});
    ASSERT_TRUE(game.runUntil([&] { return Main().width() == kPlay.width() + 20; }, 5000));
    const QPoint corner = Main().mapToGlobal(QPoint(Main().width() - 6, Main().height() - 6));
    const QPoint to = corner + QPoint(kPlay.width(), kPlay.height());
    if (QRect(QPoint(0, 0), ui::AvailableScreenSize()).contains(to + QPoint(10, 10))) {
        Xdo({"mousemove", QString::number(corner.x()), QString::number(corner.y()), "keydown", "alt", "mousedown", "3"});
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = corner + (to - corner) * step / 4;
            Xdo({"mousemove", QString::number(at.x()), QString::number(at.y())});
            game.run(50);
        }
        Xdo({"mouseup", "3", "keyup", "alt"});
        EXPECT_TRUE(game.runUntil([] { return Main().shownScale() == 2; }, 5000)) << "dragged to twice the size";
        ExpectSharpOnScreen(game);
    }
    EXPECT_TRUE(IdentitiesNow() == same) << "the same windows all along";
}

// Every window over the game lies wholly on the screen's available area, in each language, with
// the game at x1, at the largest scale the screen holds and full screen: the settings window (its
// Close and Restore defaults within reach, Close clicked as a player clicks it), the about box, a
// question, a message and the editor's go-to dialog. The settings window stays open while the
// game grows, and stays on the screen.
TEST(Screens, EveryWindowOverTheGameLiesOnTheScreen) {
    REQUIRE_OWN_SCREEN();
    for (const ui::Language language : {ui::Language::English, ui::Language::TraditionalChinese}) {
        SCOPED_TRACE(ui::LanguageCode(language).toStdString());
        GameForms game;
        ui::SetLanguage(language);
        LogInByHand(game);
        if (HasFatalFailure()) return;
        const QRect room = ui::AvailableArea(&Main());
        const auto onScreen = [&](const QWidget& window) {
            const QRect frame = window.frameGeometry();
            EXPECT_TRUE(room.contains(frame)) << window.objectName().toStdString() << " at " << frame.x() << ","
                                              << frame.y() << " " << frame.width() << "x" << frame.height();
        };
        // A modal box: looked at once its loop runs, then answered with Escape.
        const auto checkModal = [&](const std::function<void()>& open) {
            bool looked = false;
            QTimer::singleShot(900, [&] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box) return;
                looked = true;
                onScreen(*box);
                EXPECT_LE(ui::FormScaleOf(box), Main().shownScale());
                QTest::keyClick(box, Qt::Key_Escape);
            });
            RealBoxes boxes(game.messages);
            open();
            EXPECT_TRUE(looked) << "the box opened";
        };

        Keys({"ctrl+comma"}, game, 800);  // the settings, opened at x1 and kept open
        ui::SettingsWindow* settings = game.session.settingsWindow();
        ASSERT_TRUE(settings && settings->isVisible());
        const qreal largest = game.session.windowScales().back();
        const std::function<void()> displays[] = {
            [&] {},
            [&] { game.session.setScale(largest); },
            [&] { game.session.setFullScreen(true); },
        };
        for (const auto& display : displays) {
            display();
            game.run(800);
            SCOPED_TRACE(testing::Message() << "the game at x" << Main().shownScale());
            ASSERT_TRUE(settings->isVisible());
            onScreen(*settings);
            EXPECT_LE(settings->shownScale(), Main().shownScale());
            for (QPushButton* button : {settings->controls().restoreDefaults, settings->controls().closeButton}) {
                button->setFocus();  // scrolled into view where the window scrolls
                const QRect onWindow(button->mapTo(settings, QPoint()), button->size());
                EXPECT_TRUE(settings->rect().contains(onWindow)) << button->text().toStdString();
            }
        }
        game.session.setFullScreen(false);
        game.run(800);
        game.session.showSettings();  // brought to the front, as its key does
        ASSERT_TRUE(QTest::qWaitForWindowActive(settings, 3000));
        ClickOnScreen(*settings->controls().closeButton, QPointF(10, 8), game);
        EXPECT_TRUE(game.runUntil([&] { return !settings->isVisible(); }, 3000)) << "Close, clicked on the screen";

        for (const auto& display : displays) {
            display();
            game.run(600);
            SCOPED_TRACE(testing::Message() << "the game at x" << Main().shownScale());
            ClickOnScreen(*MainUi().aboutButton, QPointF(20, 20), game);
            ASSERT_TRUE(game.runUntil([] { return About().isVisible(); }, 3000));
            game.run(300);
            onScreen(About());
            QTest::keyClick(&About(), Qt::Key_Escape);
            game.run(200);
            checkModal([] { ui::AskQuestion(words::StartAfreshQuestion(), {words::StartAfreshAnswer(), words::CancelAnswer()}, 1, 1); });
            checkModal([] {
                std::string longPath(120, 'p');
                longPath += "/mapdata.progress";
                ui::ShowMessage(words::ProgressHeldElsewhere(longPath));
            });
            checkModal([] { ui::AskForCell({3, 4}, Main().shownScale(), &Main()); });
            if (game.session.display().fullScreen) game.session.setFullScreen(false);
            game.run(600);
        }
        ui::SetLanguage(ui::Language::TraditionalChinese);
    }
}
