// Scale and full screen as a player meets them, on a screen of a given size with a window manager
// (tests/ui/own_screen.sh): real X input (xdotool), after every path a player takes on the way,
// with a real question open, and full screen filling the screen. These tests run only there.
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "UiTestSupport.h"
#include "game/EditCode.h"
#include "game/MapEditing.h"
#include "game/World.h"
#include "platform/Big5.h"
#include "platform/DisplayScale.h"
#include "ui/FormControls.h"
#include "ui/FullScreenStage.h"
#include "ui/Language.h"
#include "ui/WindowScale.h"
#include "view/ViewPanel.h"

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

// A point of a widget on the screen, in the screen's own pixels.
QPoint ScreenPoint(QWidget& widget, QPointF pos) {
    const QPointF global = widget.mapToGlobal(pos);
    return QPoint(int(global.x() * platform::DisplayScale()), int(global.y() * platform::DisplayScale()));
}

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
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().window()));
    game.run(200);
}

// The game's window on the screen, in the screen's pixels.
QSize ShownSize() { return (QSizeF(Main().window()->size()) * Main().devicePixelRatio()).toSize(); }

void UnlockEditor(GameForms& game) {
    MainUi().chatBox->setText(QString::fromStdString(platform::Big5ToUtf8(game::EditCode())));
    game.run(20);
}

void OpenEditor(GameForms& game) {
    UnlockEditor(game);
    ClickOnScreen(*MainUi().logo, QPointF(25, 25), game);
    ASSERT_TRUE(Main().editorShown());
}

// What the window shows that a rebuild must keep.
struct Shown {
    bool modified = false, wide = false, chatOpen = false;
    QString chatText;
    game::Brush brush;
    QRect selectionFrame;
    float tilt = 0;
    int undoSteps = 0;
};
Shown WhatIsShown(GameForms& game) {
    return {Main().window()->isWindowModified(), Main().width() == ui::MainWindow::kWideClientWidth,
            MainUi().chatBox->isVisible(),       MainUi().chatBox->text(),
            game.game().document().brush(),                 MainUi().selectionFrame->geometry(),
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
             EXPECT_TRUE(QTest::qWaitForWindowActive(Main().window()));
         }},
        {"a message answered",
         [](GameForms& game) {
             RealBoxes boxes(game.messages);
             RealBoxes::answerWith("Return");
             ClickOnScreen(*MainUi().logo, QPointF(25, 25), game);  // locked: the designer's message
             EXPECT_TRUE(QTest::qWaitForWindowActive(Main().window()));
         }},
        {"a question answered", [](GameForms& game) {
             OpenEditor(game);
             game.game().document().beginStroke(game::GridPoint{3, 3});
             game.game().document().endStroke();
             RealBoxes boxes(game.messages);
             RealBoxes::answerWith("Escape");  // stay
             ClickOnScreen(*MainUi().leaveButton, QPointF(20, 20), game);
             EXPECT_TRUE(Main().isVisible()) << "the player stayed";
             EXPECT_TRUE(QTest::qWaitForWindowActive(Main().window()));
         }},
        {"the editor open with a brush picked", [](GameForms& game) {
             OpenEditor(game);
             ClickOnScreen(*MainUi().palette, QPointF(40, 40), game);
             ClickOnScreen(*MainUi().passableButton, QPointF(20, 10), game);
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
        const QSize design = Main().size();

        Keys({"ctrl+plus"}, game);
        if (stroke) Xdo({"mouseup", "1"});
        game.runUntil([&] { return platform::DisplayScale() == offered[1] && Main().isVisible(); }, 5000);
        game.run(100);
        EXPECT_EQ(game.session.display().scale, offered[1]);
        EXPECT_EQ(platform::DisplayScale(), offered[1]) << "the windows made at the new scale";
        EXPECT_LE(std::abs(ShownSize().width() - design.width() * offered[1]), 1);
        EXPECT_LE(std::abs(ShownSize().height() - design.height() * offered[1]), 1);
        EXPECT_FALSE(game.game().document().isPainting()) << "a stroke in progress ended with the view that held it";
        const Shown before = WhatIsShown(game);
        EXPECT_EQ(before.modified, game.game().document().isModified());
        if (stroke) {
            EXPECT_TRUE(before.modified) << "the stroke was kept";
        }

        Keys({"ctrl+minus"}, game);
        game.runUntil([] { return platform::DisplayScale() == 1 && Main().isVisible(); }, 5000);
        EXPECT_EQ(platform::DisplayScale(), 1);
        EXPECT_EQ(ShownSize(), design);
        ExpectShownAsBefore(before, game);

        if (MainUi().chatBox->isVisible()) Keys({"Escape"}, game);  // Escape closes the box before it leaves
        const Shown beforeFullScreen = WhatIsShown(game);
        Keys({"F11"}, game, 600);
        ASSERT_TRUE(game.session.display().fullScreen);
        ASSERT_NE(game.session.fullScreenStage(), nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(game.session.fullScreenStage(), 5000));
        const int made = game.session.rebuilds();
        game.run(500);
        EXPECT_EQ(game.session.rebuilds(), made) << "full screen settles: its window is not made anew again";
        EXPECT_EQ(platform::DisplayScale(), ui::FullScreenScale(ui::ScreenPixels(), Main().size(), true));
        ExpectShownAsBefore(beforeFullScreen, game);

        Keys({"Escape"}, game, 600);
        game.runUntil([&] { return !game.session.display().fullScreen && Main().isVisible(); }, 5000);
        EXPECT_TRUE(QTest::qWaitForWindowActive(Main().window(), 5000));
        EXPECT_FALSE(game.session.display().fullScreen) << "Escape leaves full screen";
        EXPECT_EQ(game.session.fullScreenStage(), nullptr);
        EXPECT_EQ(platform::DisplayScale(), 1);
        ExpectShownAsBefore(beforeFullScreen, game);
        Keys({"F11"}, game, 600);
        EXPECT_TRUE(QTest::qWaitForWindowActive(Main().window(), 5000));
        Keys({"F11"}, game, 600);
        game.runUntil([&] { return !game.session.display().fullScreen; }, 5000);
        EXPECT_FALSE(game.session.display().fullScreen) << "F11 leaves it too";
        EXPECT_TRUE(game.messages.texts.empty()) << game.messages.texts.front();
    }
}

// A window key that arrives in one batch with a key that opens a question or a message (the game
// busy for a moment) waits for the answer: the question's window is not made anew from under it.
TEST(Screens, AWindowCommandWaitsUntilTheOpenQuestionIsAnswered) {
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
        EXPECT_EQ(platform::DisplayScale(), larger) << "the window command followed the answer";
        EXPECT_EQ(game.game().document().isModified(), !c.savedAfter) << "the painting is kept, saved or not";
        EXPECT_EQ(Main().window()->isWindowModified(), !c.savedAfter);
        EXPECT_EQ(Main().width(), ui::MainWindow::kWideClientWidth);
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
    const QSize screen = ui::ScreenPixels();
    Keys({"F11"}, game, 800);
    ASSERT_TRUE(game.session.display().fullScreen);
    ASSERT_TRUE(game.session.display().fillScreen) << "filling is the first choice";
    for (const bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "editor open" : "editor closed");
        if (editor) {
            ClickOnScreen(*MainUi().logo, QPointF(25, 25), game);
            game.run(800);
        }
        const qreal scale = platform::DisplayScale();
        EXPECT_EQ(scale, ui::FullScreenScale(screen, Main().size(), true));
        EXPECT_NE(scale, std::floor(scale)) << "these screens take no whole-number fill";
        const QSizeF picture = QSizeF(Main().size()) * scale;
        EXPECT_LE(picture.width(), screen.width());
        EXPECT_LE(picture.height(), screen.height());
        EXPECT_TRUE(picture.width() > screen.width() - 6 || picture.height() > screen.height() - 6) << "fills the screen";

        // The shown view against the frame: each screen pixel shows the frame pixel under its centre.
        Loop().frameTimer().stop();
        Loop().wanderTimer().stop();
        game.frame();
        game.frame();
        game.run(200);
        const QImage& frame = MainUi().viewPanel->shownFrame();
        ASSERT_FALSE(frame.isNull());
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        const QPointF origin = MainUi().viewPanel->mapToGlobal(QPointF(0, 0));  // design units
        const QRect panelOnScreen = QRectF(origin * scale, QSizeF(512, 488 - 140) * scale).toAlignedRect() & shot.rect();
        int differing = 0, compared = 0;
        std::vector<int> blockWidths(512, 0);
        for (int y = panelOnScreen.top() + 2; y < panelOnScreen.bottom() - 2; y += 7) {
            for (int x = panelOnScreen.left() + 2; x < panelOnScreen.right() - 2; ++x) {
                const int fx = int(std::floor((x + 0.5) / scale - origin.x()));
                const int fy = int(std::floor((y + 0.5) / scale - origin.y()));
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

        // A real click paints the cell under the pointer.
        for (int palette : {3, 7}) {
            game.game().document().setBrushTile(palette, 2);
            const QPoint cell(palette + 1, palette);
            ClickOnScreen(*MainUi().viewPanel, PanelPointOfViewCell(cell.x(), cell.y()), game);
            const game::World& world = game.world();
            EXPECT_EQ(world.grid.at(world.viewX + cell.x(), world.viewY + cell.y()).tileCol, palette)
                << cell.x() << "," << cell.y();
        }
    }
    // Smaller goes back to whole-number scales, and the choice is kept.
    Keys({"ctrl+minus"}, game, 800);
    EXPECT_FALSE(game.session.display().fillScreen);
    EXPECT_EQ(platform::DisplayScale(), ui::FullScreenScale(screen, Main().size(), false));
    EXPECT_FALSE(ui::StartDisplay(std::nullopt).fillScreen);
    Keys({"ctrl+plus"}, game, 800);
    EXPECT_TRUE(ui::StartDisplay(std::nullopt).fillScreen);
    Keys({"Escape"}, game, 600);
    EXPECT_FALSE(game.session.display().fullScreen);
}

// Where no whole number above 1 fits, x1.5 is offered: Ctrl+Plus takes it, and it is kept.
TEST(Screens, AWindowTakesOneAndAHalfWhereTwoDoesNotFit) {
    REQUIRE_OWN_SCREEN();
    if (ui::LargestScale(ui::AvailableScreenPixels(), kPlay) >= 2) GTEST_SKIP() << "this screen holds x2";
    GameForms game;
    LogInByHand(game);
    if (HasFatalFailure()) return;
    Keys({"ctrl+plus"}, game);
    EXPECT_EQ(game.session.display().scale, 1.5);
    EXPECT_EQ(platform::DisplayScale(), 1.5);
    EXPECT_EQ(ui::StartDisplay(std::nullopt).scale, 1.5);
    const QRect frame = Main().window()->frameGeometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), ui::AvailableScreenPixels() / 1.5).contains(frame)) << "on the screen, frame and all";
    Keys({"ctrl+plus"}, game);
    EXPECT_EQ(game.session.display().scale, 1.5) << "no more than the screen holds";
    Keys({"ctrl+0"}, game);
    EXPECT_EQ(game.session.display().scale, 1);
}

// The editor open at a scale where the wide window is wider than the screen (the window manager
// cuts it to the screen): full screen and back keep the editor.
TEST(Screens, TheEditorStaysOpenThroughAWindowWiderThanTheScreen) {
    REQUIRE_OWN_SCREEN();
    GameForms game;
    LogInByHand(game);
    if (HasFatalFailure()) return;
    Keys({"ctrl+plus"}, game);
    game.runUntil([] { return platform::DisplayScale() > 1 && Main().isVisible(); }, 5000);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().window()));
    OpenEditor(game);
    if (HasFatalFailure()) return;
    ASSERT_GT(ui::MainWindow::kWideClientWidth * platform::DisplayScale(), ui::ScreenPixels().width())
        << "the wide window fits this screen";
    EXPECT_TRUE(Main().editorShown());
    Keys({"F11"}, game, 800);
    ASSERT_TRUE(game.session.display().fullScreen);
    EXPECT_TRUE(Main().editorShown());
    EXPECT_EQ(Main().width(), ui::MainWindow::kWideClientWidth);
    EXPECT_EQ(platform::DisplayScale(), ui::FullScreenScale(ui::ScreenPixels(), Main().size(), true));
    Keys({"Escape"}, game, 800);
    game.runUntil([&] { return !game.session.display().fullScreen && Main().isVisible(); }, 5000);
    EXPECT_TRUE(Main().editorShown());
}
