// The game's window at x1, x2 and x3 and full screen: every frame pixel a square block, the pointer
// still painting the cell under it, the keys a player would try, and the choice kept for the next
// start. The game goes on while its windows are made anew at another scale.
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <QTest>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "UiTestSupport.h"
#include "game/EditCode.h"
#include "game/MapEditing.h"
#include "game/World.h"
#include "platform/Big5.h"
#include "platform/DisplayScale.h"
#include "platform/Settings.h"
#include "ui/FormControls.h"
#include "ui/FullScreenStage.h"
#include "ui/WindowScale.h"
#include "view/ViewPanel.h"

using namespace uitest;
using ui::DisplayChoice;

namespace {

// The view shows every frame pixel as a block of scale x scale equal screen pixels.
int BlurredFramePixels(int scale) {
    const QImage& frame = MainUi().viewPanel->shownFrame();
    const QImage view = MainUi().viewPanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (frame.isNull() || view.size() != QSize(512, 512) * scale) return -1;
    int blurred = 0;
    for (int y = 0; y < 512; y += 5)
        for (int x = 0; x < 512; x += 5)
            for (int j = 0; j < scale; ++j)
                for (int i = 0; i < scale; ++i) blurred += view.pixel(scale * x + i, scale * y + j) != frame.pixel(x, y);
    return blurred;
}

// Waits until the windows made anew at `scale` are on screen and their view can draw: a new
// window is shown when the window system says so, which under load takes longer than any fixed
// wait. Then two frames, so the view holds one drawn at that scale.
void SettleAt(qreal scale, GameForms& game) {
    EXPECT_TRUE(game.runUntil(
        [scale] {
            return Main().devicePixelRatio() == scale && Main().window()->windowHandle() &&
                   Main().window()->windowHandle()->isExposed() &&
                   MainUi().viewPanel->isGLReady() && MainUi().viewPanel->isSeen();
        },
        10000))
        << "the windows at x" << scale << " never came on screen";
    game.frame();
    game.frame();
}

// Presses at three places of the view paint the cells under the pointer.
void ExpectPaintingUnderThePointer(GameForms& game) {
    Loop().wanderTimer().stop();
    Loop().frameTimer().stop();
    game.frame();
    game.frame();
    const QString chatText = MainUi().chatBox->text();
    MainUi().chatBox->setText(QString::fromStdString(platform::Big5ToUtf8(game::EditCode())));
    const game::World& world = game.world();
    for (int palette : {3, 7, 5}) {
        game.game().document().setBrushTile(palette, 2);
        const QPoint cell(palette + 1, palette);
        uitest::ClickAt(*MainUi().viewPanel, PanelPointOfViewCell(cell.x(), cell.y()));
        const game::MapCell& painted = world.grid.at(world.viewX + cell.x(), world.viewY + cell.y());
        EXPECT_EQ(painted.tileCol, palette) << cell.x() << "," << cell.y();
    }
    MainUi().chatBox->setText(chatText);
}

void SendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, GameForms& game) {
    QTest::keyClick(Main().focusWidget() ? Main().focusWidget() : &Main(), key, modifiers);
    game.run(50);  // the windows are made anew after the key
}

}  // namespace

// --- The choice ---

TEST(WindowScale, TheScalesOfferedAreThoseTheScreenHolds) {
    const struct {
        QSize available;
        std::vector<qreal> offered;
        qreal firstStart;
    } cases[] = {
        {{800, 600}, {1}, 1},
        {{1024, 740}, {1}, 1},
        {{1366, 768}, {1, 1.5}, 1},  // a laptop: x1.5 where no whole number above 1 fits
        {{1366, 740}, {1}, 1},       // ... but not with a panel taking its height
        {{1280, 1000}, {1, 1.5}, 1},
        {{1280, 1024}, {1, 2}, 2},
        {{1920, 1053}, {1, 2}, 2},
        {{2560, 1400}, {1, 2}, 2},
        {{2560, 1600}, {1, 2, 3}, 2},
        {{3840, 2100}, {1, 2, 3, 4}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available.width() << "x" << c.available.height());
        EXPECT_EQ(ui::WindowScales(c.available, kPlay), c.offered);
        EXPECT_EQ(ui::LargestScale(c.available, kPlay), c.offered.back());
        EXPECT_EQ(ui::FirstStartScale(c.available, 1.0), c.firstStart);
        EXPECT_EQ(ui::FirstStartScale(c.available, 2.0), 1) << "a desktop that scales already is left alone";
    }
    EXPECT_EQ(ui::WindowScales({1366, 768}, kPlay, {8, 60}), std::vector<qreal>{1}) << "a frame the window manager says";

    const std::vector<qreal> laptop{1, 1.5}, large{1, 2, 3};
    EXPECT_EQ(ui::NextScale(1, +1, laptop), 1.5);
    EXPECT_EQ(ui::NextScale(1.5, +1, laptop), 1.5) << "no more than the screen holds";
    EXPECT_EQ(ui::NextScale(1.5, -1, laptop), 1);
    EXPECT_EQ(ui::NextScale(1, -1, laptop), 1) << "never below x1";
    EXPECT_EQ(ui::NextScale(1.5, +1, large), 2) << "a choice from a smaller screen";
    EXPECT_EQ(ui::NextScale(4, -1, large), 3);

    // Full screen: the largest whole number, or the largest size (in 256ths) that fits.
    const struct {
        QSize screen, content;
        qreal sharp, fill;
    } screens[] = {
        {{1280, 1024}, kPlay, 2, 2.0976}, {{1280, 1024}, kWide, 1, 1.3008}, {{1920, 1080}, kPlay, 2, 2.2109},
        {{1920, 1080}, kWide, 1, 1.9531}, {{1366, 768}, kPlay, 1, 1.5703}, {{1366, 768}, kWide, 1, 1.3906},
        {{3840, 2160}, kWide, 3, 3.9102}, {{5000, 4000}, kPlay, 4, 8.1953}, {{400, 300}, kPlay, 1, 1},
    };
    for (const auto& c : screens) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height() << " " << c.content.width());
        EXPECT_EQ(ui::FullScreenScale(c.screen, c.content, false), c.sharp);
        const qreal fill = ui::FullScreenScale(c.screen, c.content, true);
        EXPECT_NEAR(fill, c.fill, 0.0001);
        EXPECT_EQ(fill * 256, std::floor(fill * 256)) << "a whole number of 256ths";
        if (fill > 1) {
            EXPECT_LE(fill * c.content.width(), c.screen.width());
            EXPECT_LE(fill * c.content.height(), c.screen.height());
            EXPECT_TRUE(fill * c.content.width() > c.screen.width() - 5 || fill * c.content.height() > c.screen.height() - 5)
                << "fills one way";
        }
    }
}

TEST(WindowScale, ScalesAreNamedAsTheCommandLineAndTheSettingsFileSayThem) {
    const struct {
        const char* text;
        std::optional<qreal> scale;
    } cases[] = {{"1", 1}, {"1.5", 1.5}, {" 2 ", 2}, {"3", 3}, {"4", 4}, {"2.0", 2},
                 {"0", {}}, {"5", {}}, {"1.25", {}}, {"-2", {}}, {"two", {}}, {"", {}}, {"nan", {}}, {"inf", {}}};
    for (const auto& c : cases) EXPECT_EQ(ui::WindowScaleNamed(QString::fromLatin1(c.text)), c.scale) << c.text;
}

TEST(WindowScale, TheCommandLineWinsThenTheKeptChoiceThenTheFirstStartsDefault) {
    const testsupport::TempConfigDir config;
    const qreal largest = ui::LargestScale(ui::AvailableScreenPixels(), kPlay);
    EXPECT_EQ(ui::StartDisplay(std::nullopt).scale, std::min(largest, ui::FirstStartScale(ui::AvailableScreenPixels(), 1.0)));
    EXPECT_FALSE(ui::StartDisplay(std::nullopt).fullScreen);
    EXPECT_TRUE(ui::StartDisplay(std::nullopt).fillScreen) << "full screen fills it unless the player chose otherwise";
    ui::RememberDisplay({1, true, false});
    EXPECT_EQ(ui::StartDisplay(std::nullopt).scale, 1);
    EXPECT_TRUE(ui::StartDisplay(std::nullopt).fullScreen);
    EXPECT_FALSE(ui::StartDisplay(std::nullopt).fillScreen);
    EXPECT_EQ(ui::StartDisplay(4).scale, largest) << "never more than the screen holds";
    ui::RememberDisplay({1.5, false});
    EXPECT_EQ(ui::StartDisplay(std::nullopt).scale, largest >= 1.5 ? 1.5 : 1) << "kept where it fits, whatever else would";
    for (const char* edited : {"9", "2.5", "-1", "x2"}) {  // a settings file edited by hand
        platform::WriteSetting(QStringLiteral("scale"), QString::fromLatin1(edited));
        EXPECT_EQ(ui::StartDisplay(std::nullopt).scale,
                  std::min(largest, ui::FirstStartScale(ui::AvailableScreenPixels(), 1.0))) << edited;
    }
}

// --- In the window ---

// At x1, x2 and x3: the window is its design times the scale on the screen, every view pixel a
// block, the pointer paints the cell under it, and the game went on through each change.
TEST(WindowScale, EachScaleIsSharpAndPaintsUnderThePointer) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    const qreal largest = ui::LargestScale(ui::AvailableScreenPixels(), kPlay);
    OpenChatBox(Main());
    TypeText(*MainUi().chatBox, QStringLiteral("kept"));
    const game::Character& player = game.world().characters[game::kPlayer];
    const QPoint playerAt(player.cellX, player.cellY);
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        if (scale > largest) GTEST_SKIP() << "the display holds x" << largest << " at most (./test.sh uses 2560 x 1600)";
        game.session.setScale(scale);
        SettleAt(scale, game);
        EXPECT_EQ(platform::DisplayScale(), scale);
        EXPECT_EQ(Main().devicePixelRatio(), scale);
        EXPECT_EQ(Main().size(), kPlay) << "in its own units, the design's";
        EXPECT_EQ(Main().grab().size(), kPlay * scale);
        EXPECT_EQ(MainUi().chatBox->text(), QStringLiteral("kept")) << "the window made anew keeps the chat box";
        EXPECT_EQ(QPoint(player.cellX, player.cellY), playerAt) << "the world is the one played, not made anew";
        const std::uint32_t passBefore = game.game().play().actors().lastActorTick;
        game.frame();
        EXPECT_GT(game.game().play().actors().lastActorTick, passBefore) << "the game went on in the new window";
        EXPECT_EQ(BlurredFramePixels(scale), 0);
        ExpectPaintingUnderThePointer(game);
    }
}

TEST(WindowScale, CtrlPlusMinusAndZeroChangeTheScaleAndItIsKept) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    const qreal largest = ui::LargestScale(ui::AvailableScreenPixels(), kPlay);
    if (largest < 2) GTEST_SKIP() << "the display holds x1 only";
    SendKey(Qt::Key_Plus, Qt::ControlModifier, game);
    EXPECT_EQ(game.session.display().scale, 2);
    EXPECT_EQ(Main().devicePixelRatio(), 2);
    EXPECT_EQ(ui::StartDisplay(std::nullopt).scale, 2) << "kept for the next start";
    for (int press = 0; press < 6; ++press) SendKey(Qt::Key_Equal, Qt::ControlModifier, game);  // the + key, unshifted
    EXPECT_EQ(game.session.display().scale, largest) << "no more than the screen holds";
    SendKey(Qt::Key_Minus, Qt::ControlModifier, game);
    EXPECT_EQ(game.session.display().scale, largest - 1);
    SendKey(Qt::Key_0, Qt::ControlModifier, game);
    EXPECT_EQ(game.session.display().scale, 1);
    EXPECT_EQ(Main().devicePixelRatio(), 1);
    SendKey(Qt::Key_Minus, Qt::ControlModifier, game);
    EXPECT_EQ(game.session.display().scale, 1) << "never below x1";
    EXPECT_EQ(ui::StartDisplay(std::nullopt).scale, 1);
}

// --- Full screen ---

// The screen in its own pixels at any scale: Qt's scaled units are rounded, and multiplied back
// they missed a pixel, so two fill scales each found the other the one that fits (a full screen
// made anew without end, black, on a 1600 x 1200 screen).
TEST(WindowScale, TheScreenIsMeasuredInItsOwnPixelsAtEveryScale) {
    UI_REQUIRE_DISPLAY();
    const QSize screen = ui::ScreenPixels();
    const QSize available = ui::AvailableScreenPixels();
    for (const qreal scale : {2.453125, 2.457031, 1.5, 3.0}) {
        SCOPED_TRACE(scale);
        ASSERT_TRUE(platform::SetDisplayScale(scale));
        EXPECT_EQ(ui::ScreenPixels(), screen);
        EXPECT_EQ(ui::AvailableScreenPixels(), available);
    }
    ASSERT_TRUE(platform::SetDisplayScale(1));
}

TEST(WindowScale, FullScreenShowsTheGameCentredAtTheLargestScaleThatFits) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    const QSize screen = ui::ScreenPixels();
    game.session.setFillScreen(false);  // whole-number scales, as the player may choose
    SendKey(Qt::Key_F11, Qt::NoModifier, game);
    ASSERT_TRUE(game.session.display().fullScreen);
    ui::FullScreenStage* stage = game.session.fullScreenStage();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(stage));
    game.run(100);
    const int scale = int(ui::FullScreenScale(screen, kPlay, false));
    EXPECT_EQ(Main().devicePixelRatio(), scale);
    const QSize covered = stage->size() * scale;  // the screen's size need not divide by the scale
    EXPECT_LE(screen.width() - covered.width(), scale - 1) << "the whole screen";
    EXPECT_LE(screen.height() - covered.height(), scale - 1);
    EXPECT_LE((Main().geometry().center() - stage->rect().center()).manhattanLength(), 2) << "the game in its middle";
    const QImage shown = stage->grab().toImage();
    EXPECT_EQ(shown.pixel(2, 2) & 0xFFFFFF, 0u) << "on black";
    SettleAt(scale, game);
    EXPECT_EQ(BlurredFramePixels(scale), 0);
    ExpectPaintingUnderThePointer(game);
    EXPECT_TRUE(ui::StartDisplay(std::nullopt).fullScreen) << "kept for the next start";

    // The editor makes the window wider: the scale follows what fits.
    MainUi().chatBox->setText(QString::fromStdString(platform::Big5ToUtf8(game::EditCode())));
    uitest::ClickAt(*MainUi().logo, QPoint(25, 25));
    game.run(100);
    EXPECT_EQ(Main().width(), ui::MainWindow::kWideClientWidth);
    EXPECT_EQ(Main().devicePixelRatio(), ui::FullScreenScale(screen, kWide, false));

    // Escape closes an open chat box first, then leaves full screen; Alt+Enter toggles it too.
    OpenChatBox(Main());
    SendKey(Qt::Key_Escape, Qt::NoModifier, game);
    EXPECT_TRUE(game.session.display().fullScreen);
    EXPECT_FALSE(MainUi().chatBox->isVisible());
    SendKey(Qt::Key_Escape, Qt::NoModifier, game);
    EXPECT_FALSE(game.session.display().fullScreen);
    EXPECT_EQ(game.session.fullScreenStage(), nullptr);
    EXPECT_TRUE(Main().isWindow());
    EXPECT_EQ(Main().devicePixelRatio(), game.session.display().scale);
    EXPECT_EQ(Main().width(), ui::MainWindow::kWideClientWidth) << "the editor stays open";
    SendKey(Qt::Key_Return, Qt::AltModifier, game);
    EXPECT_TRUE(game.session.display().fullScreen);
    SendKey(Qt::Key_Return, Qt::AltModifier, game);
    EXPECT_FALSE(game.session.display().fullScreen);
    EXPECT_FALSE(ui::StartDisplay(std::nullopt).fullScreen);
}

// A scale the display cannot take now (here a stray window of the program's is alive, so Qt's
// factor cannot change) is reported in words, not kept, and not tried again by itself; full screen
// settles and Escape leaves it.
// A compositor may give full screen less than the screen, whatever the program asks (a panel kept,
// a tiling compositor's tile). The game then takes the scale that fits what it was given, settles
// there, and asks for the whole screen again the next time.
TEST(WindowScale, FullScreenGivenLessThanTheScreenTakesTheScaleThatFitsIt) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    game.session.setFillScreen(false);
    SendKey(Qt::Key_F11, Qt::NoModifier, game);
    ASSERT_NE(game.session.fullScreenStage(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game.session.fullScreenStage()));
    game.run(100);
    const int whole = int(ui::FullScreenScale(ui::ScreenPixels(), kPlay, false));
    if (whole < 2) GTEST_SKIP() << "the screen holds x1 only";
    ASSERT_EQ(platform::DisplayScale(), whole);

    // Room for one scale less and a little more, as the window system's resize says it.
    const QSize room = kPlay * (whole - 1) + QSize(10, 10);
    auto give = [&game](QSize screenPixels) {
        ui::FullScreenStage* stage = game.session.fullScreenStage();
        const QSize size = (QSizeF(screenPixels) / stage->devicePixelRatio()).toSize();
        QResizeEvent given(size, stage->size());
        QApplication::sendEvent(stage, &given);
        game.run(100);
    };
    const int made = game.session.rebuilds();
    give(room);
    EXPECT_EQ(game.session.rebuilds(), made + 1);
    EXPECT_EQ(platform::DisplayScale(), whole - 1);
    EXPECT_TRUE(game.session.display().fullScreen);
    ASSERT_NE(game.session.fullScreenStage(), nullptr);
    EXPECT_TRUE(Main().isVisible());
    EXPECT_LE((Main().geometry().center() - game.session.fullScreenStage()->rect().center()).manhattanLength(), 2)
        << "the game in the middle";

    give(room);
    give(ui::ScreenPixels());
    EXPECT_EQ(game.session.rebuilds(), made + 1) << "settled: the game fits what it was given";
    EXPECT_EQ(platform::DisplayScale(), whole - 1);
    EXPECT_TRUE(game.messages.texts.empty()) << game.messages.texts.front();

    SendKey(Qt::Key_Escape, Qt::NoModifier, game);
    SendKey(Qt::Key_F11, Qt::NoModifier, game);
    game.run(100);
    EXPECT_EQ(platform::DisplayScale(), whole) << "the whole screen asked for again";
}

TEST(WindowScale, AScaleTheDisplayRefusesIsReportedNotKeptAndNotRetried) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    if (ui::LargestScale(ui::AvailableScreenPixels(), kPlay) < 2) GTEST_SKIP() << "the display holds x1 only";
    auto stray = std::make_unique<QWidget>();
    stray->winId();  // a window of its own
    SendKey(Qt::Key_Plus, Qt::ControlModifier, game);
    EXPECT_EQ(platform::DisplayScale(), 1);
    EXPECT_EQ(game.session.display().scale, 1) << "not remembered as if it had happened";
    EXPECT_EQ(ui::StartDisplay(std::nullopt).scale, 1) << "nor kept for the next start";
    ASSERT_EQ(game.messages.texts.size(), 1u);
    EXPECT_EQ(game.messages.texts[0], "遊戲視窗現在無法改變大小，將維持原狀。");
    EXPECT_TRUE(Main().isVisible()) << "the game goes on in its window";

    SendKey(Qt::Key_F11, Qt::NoModifier, game);
    ASSERT_TRUE(game.session.display().fullScreen);
    const int made = game.session.rebuilds();
    game.run(500);
    EXPECT_EQ(game.session.rebuilds(), made) << "not made anew again and again";
    EXPECT_EQ(game.messages.texts.size(), 2u) << "said once";
    SendKey(Qt::Key_Escape, Qt::NoModifier, game);
    EXPECT_FALSE(game.session.display().fullScreen);
    EXPECT_TRUE(Main().isWindow());

    stray.reset();
    SendKey(Qt::Key_Plus, Qt::ControlModifier, game);
    EXPECT_EQ(platform::DisplayScale(), 2) << "once the stray window is gone";
}
