// The game's window at x1, x1.5, x2 and x3, full screen and at any size: every frame pixel a block,
// the pointer still painting the cell under it, the keys a player would try, the windows over the
// game at its scale, and the choice kept for the next start. The windows are the same throughout:
// a scale changes only how they are shown.
#include <QComboBox>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "UiTestSupport.h"
#include "game/EditCode.h"
#include "game/MapEditing.h"
#include "game/World.h"
#include "platform/DisplayServer.h"
#include "platform/Settings.h"
#include "ui/FormControls.h"
#include "ui/FormScale.h"
#include "ui/SettingsWindow.h"
#include "ui/WindowScale.h"
#include "view/ViewPanel.h"

using namespace uitest;
using ui::DisplayChoice;

namespace {

// Frame pixels the view shows other than as blocks of its own colour: each view pixel shows the
// frame pixel under its centre (where a block ends, at a scale that is no whole number, the
// scaler's rounding may show the next one a pixel early or late; a blurred pixel is none of them).
int BlurredFramePixels() {
    const QImage& frame = MainUi().viewPanel->shownFrame();
    const QImage view = MainUi().viewPanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = MainUi().viewPanel->frameScale();
    if (frame.isNull() || view.size() != MainUi().viewPanel->size()) return -1;
    const int slack = scale == std::floor(scale) ? 0 : 1;
    int blurred = 0;
    for (int y = 0; y < view.height(); y += 5)
        for (int x = 0; x < view.width(); ++x) {
            const int fx = int((x + 0.5) / scale), fy = int((y + 0.5) / scale);
            bool some = false;
            for (int dy = -slack; dy <= slack; ++dy)
                for (int dx = -slack; dx <= slack; ++dx)
                    some = some || view.pixel(x, y) == frame.pixel(std::clamp(fx + dx, 0, 511), std::clamp(fy + dy, 0, 511));
            blurred += !some;
        }
    return blurred;
}

// Waits until the window shows the game at `scale`, exposed, and its view can draw (under load the
// window system takes longer than any fixed wait). Then two frames, so the view holds one.
void SettleAt(qreal scale, GameForms& game) {
    EXPECT_TRUE(game.runUntil(
        [scale] {
            return Main().shownScale() == scale && Main().windowHandle() && Main().windowHandle()->isExposed() &&
                   MainUi().viewPanel->isGLReady() && MainUi().viewPanel->isSeen();
        },
        10000))
        << "the game never showed at x" << scale;
    game.frame();
    game.frame();
}

// The view's point that shows the middle of view cell (c, r), at the size the view is shown.
QPoint ViewPointOfCell(int c, int r) {
    const qreal scale = MainUi().viewPanel->frameScale();
    return ((QPointF(PanelPointOfViewCell(c, r)) + QPointF(0.5, 0.5)) * scale).toPoint();
}

// Presses at three places of the view paint the cells under the pointer.
void ExpectPaintingUnderThePointer(GameForms& game) {
    Loop().wanderTimer().stop();
    Loop().frameTimer().stop();
    game.frame();
    game.frame();
    const QString chatText = MainUi().chatBox->text();
    MainUi().chatBox->setText(QString::fromStdString(game::EditCode()));
    const game::World& world = game.world();
    for (int palette : {3, 7, 5}) {
        game.game().document().setBrushTile(palette, 2);
        const QPoint cell(palette + 1, palette);
        uitest::ClickAt(*MainUi().viewPanel, ViewPointOfCell(cell.x(), cell.y()));
        const game::MapCell& painted = world.grid.at(world.viewX + cell.x(), world.viewY + cell.y());
        EXPECT_EQ(painted.tileCol, palette) << cell.x() << "," << cell.y();
    }
    MainUi().chatBox->setText(chatText);
}

void SendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, GameForms& game) {
    QTest::keyClick(Main().focusWidget() ? Main().focusWidget() : &Main(), key, modifiers);
    game.run(50);
}

// The window of its own at `size`, as a window manager may give it.
void GiveSize(QSize size, GameForms& game) {
    Main().resize(size);
    game.run(50);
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

// A window over the game takes the game's scale where the room holds it with its frame, else the
// largest window scale below that does, else x1; it goes centred over the game, wholly in the room.
TEST(WindowScale, AWindowOverTheGameTakesTheLargestScaleTheScreenHolds) {
    // A window of 600 x 700 at x1 whose size grows with the scale (as a layout's does, not exactly).
    const auto settings = [](qreal scale) { return QSize(int(600 * scale), int(700 * scale + 20 * (scale - 1))); };
    const struct {
        const char* name;
        qreal gameScale;
        QSize room;
        qreal expected;
    } cases[] = {
        {"the room holds it at the game's scale", 2, {1920, 1600}, 2},
        {"x2 too tall: x1.5", 2, {1920, 1100}, 1.5},
        {"x1.5 too tall: x1", 1.5, {1366, 768}, 1},
        {"not even x1 fits: x1 (it scrolls)", 2, {800, 600}, 1},
        {"full screen's fill scale where it fits", 2.2109, {1920, 1800}, 2.2109},
        {"full screen's fill scale, too large: the window scale below", 2.2109, {1920, 1550}, 2},
        {"x4 on a large screen, x3 fits", 4, {3840, 2200}, 3},
        {"x1 stays x1", 1, {640, 480}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<qreal> asked;
        const qreal scale = ui::FittingScale(c.gameScale, c.room, {16, 36}, [&](qreal at) {
            asked.push_back(at);
            return settings(at);
        });
        EXPECT_EQ(scale, c.expected);
        EXPECT_TRUE(std::is_sorted(asked.rbegin(), asked.rend())) << "the largest first";
        if (scale > 1) {
            const QSize taken = settings(scale) + QSize(16, 36);
            EXPECT_TRUE(taken.width() <= c.room.width() && taken.height() <= c.room.height());
        }
    }

    const QRect room(0, 24, 1366, 744);  // a panel above
    const struct {
        const char* name;
        QSize size;
        QRect over;
        QRect expected;
    } places[] = {
        {"centred over the game", {200, 100}, {300, 200, 400, 300}, {400, 300, 200, 100}},
        {"the game near the bottom: moved up", {300, 400}, {100, 500, 400, 268}, {150, 368, 300, 400}},
        {"the game off the left edge: moved right", {300, 200}, {-400, 100, 400, 300}, {0, 150, 300, 200}},
        {"no game shown: centred on the room", {366, 144}, {}, {500, 324, 366, 144}},
        {"larger than the room: its top-left corner in it", {1500, 900}, {0, 0, 575, 488}, {0, 24, 1500, 900}},
    };
    for (const auto& c : places) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::PlacedOver(c.size, c.over, room), c.expected);
        if (c.size.width() <= room.width() && c.size.height() <= room.height()) {
            EXPECT_TRUE(room.contains(ui::PlacedOver(c.size, c.over, room)));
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
    const qreal largest = ui::LargestScale(ui::AvailableScreenSize(), kPlay);
    EXPECT_EQ(ui::StartDisplay(std::nullopt).scale, std::min(largest, ui::FirstStartScale(ui::AvailableScreenSize(), 1.0)));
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
                  std::min(largest, ui::FirstStartScale(ui::AvailableScreenSize(), 1.0))) << edited;
    }
}

// --- In the window ---

// At x1, x1.5, x2 and x3: the window is its design times the scale, every view pixel a block, the
// pointer paints the cell under it, and the game went on through each change in the same windows.
TEST(WindowScale, EachScaleIsSharpAndPaintsUnderThePointer) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    const qreal largest = ui::LargestScale(ui::AvailableScreenSize(), kPlay);
    // The editor made and closed again: its controls follow the scale while hidden.
    OpenEditor(Main());
    emit MainUi().logo->activated();
    ASSERT_FALSE(Main().editorShown());
    OpenChatBox(Main());
    TypeText(*MainUi().chatBox, QStringLiteral("kept"));
    const Identities same = IdentitiesNow();
    const game::Character& player = game.world().characters[game::kPlayer];
    const QPoint playerAt(player.cellX, player.cellY);
    for (const qreal scale : {1.0, 2.0, 1.5, 3.0}) {
        SCOPED_TRACE(scale);
        if (!MainUi().chatBox->isVisible()) OpenChatBox(Main());  // painting closed it
        if (scale > largest) GTEST_SKIP() << "the display holds x" << largest << " at most (./test.sh uses 2560 x 1600)";
        if (scale == 1.5) {
            GiveSize(ui::ScaledSize(kPlay, 1.5) + QSize(9, 5), game);  // x1.5 is offered where x2 does not fit
        } else {
            game.session.setScale(scale);
        }
        SettleAt(scale, game);
        EXPECT_EQ(MainUi().form->size(), ui::ScaledSize(kPlay, scale));
        EXPECT_EQ(Main().designSize(), kPlay) << "the design stays";
        if (scale != 1.5) {
            EXPECT_EQ(Main().size(), ui::ScaledSize(kPlay, scale)) << "the window sized for the scale";
        }
        EXPECT_EQ(MainUi().chatBox->font().pixelSize(), std::lround(16 * scale)) << "text at the scale";
        {
            // The palette's picture at the scale, every pixel a block: its top-left cell is 16 x 16
            // design pixels of one colour, the design picture's own.
            const QImage shown = EditorUi().palette->grab().toImage();
            const int cell = int(16 * scale);
            EXPECT_EQ(shown.size(), ui::ScaledRect(QRect(605, 55, 281, 274), scale).size());
            EXPECT_EQ(shown.pixel(cell - 2, cell - 2), shown.pixel(1, 1)) << "pictures at the scale";
            EXPECT_EQ(shown.pixel(1, 1), EditorUi().palette->pixmap().toImage().pixel(0, 0));
        }
        EXPECT_EQ(MainUi().chatBox->text(), QStringLiteral("kept")) << "the chat box keeps its text";
        EXPECT_TRUE(MainUi().chatBox->hasFocus()) << "and the keyboard";
        EXPECT_EQ(QPoint(player.cellX, player.cellY), playerAt) << "the world is the one played";
        const std::uint32_t passBefore = game.game().play().actors().lastActorTick;
        game.frame();
        EXPECT_GT(game.game().play().actors().lastActorTick, passBefore) << "the game went on";
        EXPECT_EQ(BlurredFramePixels(), 0);
        ExpectPaintingUnderThePointer(game);
        EXPECT_TRUE(IdentitiesNow() == same) << "the same windows";
    }
}

TEST(WindowScale, CtrlPlusMinusAndZeroChangeTheScaleAndItIsKept) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    const qreal largest = ui::LargestScale(ui::AvailableScreenSize(), kPlay);
    if (largest < 2) GTEST_SKIP() << "the display holds x1 only";
    SendKey(Qt::Key_Plus, Qt::ControlModifier, game);
    EXPECT_EQ(game.session.display().scale, 2);
    EXPECT_EQ(Main().shownScale(), 2);
    EXPECT_EQ(ui::StartDisplay(std::nullopt).scale, 2) << "kept for the next start";
    for (int press = 0; press < 6; ++press) SendKey(Qt::Key_Equal, Qt::ControlModifier, game);  // the + key, unshifted
    EXPECT_EQ(game.session.display().scale, largest) << "no more than the screen holds";
    SendKey(Qt::Key_Minus, Qt::ControlModifier, game);
    EXPECT_EQ(game.session.display().scale, largest - 1);
    SendKey(Qt::Key_0, Qt::ControlModifier, game);
    EXPECT_EQ(game.session.display().scale, 1);
    EXPECT_EQ(Main().shownScale(), 1);
    SendKey(Qt::Key_Minus, Qt::ControlModifier, game);
    EXPECT_EQ(game.session.display().scale, 1) << "never below x1";
    EXPECT_EQ(ui::StartDisplay(std::nullopt).scale, 1);

    // x1.5 kept from a smaller screen stays x1.5 where it fits, beside larger scales.
    game.session.setScale(1.5);
    game.run(50);
    EXPECT_EQ(Main().size(), ui::ScaledSize(kPlay, 1.5));
    EXPECT_EQ(Main().shownScale(), 1.5);
    SendKey(Qt::Key_0, Qt::ControlModifier, game);

    // Larger and smaller go from the scale shown, after the player sized the window.
    GiveSize(ui::ScaledSize(kPlay, 2) + QSize(20, 20), game);
    EXPECT_EQ(Main().shownScale(), 2);
    SendKey(Qt::Key_Minus, Qt::ControlModifier, game);
    EXPECT_EQ(Main().shownScale(), 1);
    EXPECT_EQ(Main().size(), kPlay);
}

// A scale the settings file cannot keep (a folder stands at its path) is told once, in words
// naming the file and why, and the game plays at it; told again only after a write succeeded in
// between; once the game's end began, never in a box.
TEST(WindowScale, AScaleThatCannotBeKeptIsToldOnceAndPlayedAt) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    if (ui::LargestScale(ui::AvailableScreenSize(), kPlay) < 2) GTEST_SKIP() << "the display holds x1 only";
    const std::filesystem::path settings = platform::SettingsFilePath().toStdString();
    const auto toldNow = [&] { return game.messages.texts.size(); };
    const std::size_t before = toldNow();
    const auto refuse = [&] {  // a folder where the settings file goes: it cannot be written
        std::filesystem::remove(settings);
        std::filesystem::create_directory(settings);
    };

    refuse();
    game.session.setScale(2);
    game.run(50);
    ASSERT_EQ(toldNow(), before + 1) << "told once";
    const QString told = QString::fromStdString(game.messages.texts.back());
    EXPECT_TRUE(told.contains(QString::fromStdString(settings.string()))) << told.toStdString();
    EXPECT_TRUE(told.contains(QCoreApplication::translate("Words", "a folder stands there"))) << "and why: "
                                                                                               << told.toStdString();
    EXPECT_EQ(Main().shownScale(), 2) << "the game plays at the choice";
    game.session.setScale(1);
    game.run(50);
    EXPECT_EQ(toldNow(), before + 1) << "not told again";
    EXPECT_EQ(Main().shownScale(), 1);

    std::filesystem::remove(settings);  // kept again
    game.session.setScale(2);
    game.run(50);
    EXPECT_EQ(toldNow(), before + 1);
    EXPECT_EQ(ui::StartDisplay(std::nullopt).scale, 2);
    refuse();
    game.session.setScale(1);
    game.run(50);
    EXPECT_EQ(toldNow(), before + 2) << "told again after a write succeeded";

    std::filesystem::remove(settings);
    game.session.setScale(2);
    refuse();
    game.session.keepEverything();  // the end begins
    game.session.setScale(1);
    game.run(50);
    EXPECT_EQ(toldNow(), before + 2) << "no box at the game's end";
    std::filesystem::remove(settings);
}

// A window of any size shows the game at the largest scale that fits it, centred on black: the
// player dragging its edge, maximising it, a tiling window manager.
TEST(WindowScale, AWindowOfAnySizeShowsTheLargestScaleThatFitsCentredOnBlack) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    const struct {
        QSize size;
        qreal shown;
    } cases[] = {
        {kPlay, 1},
        {kPlay + QSize(100, 300), 1},
        {ui::ScaledSize(kPlay, 1.5), 1.5},
        {ui::ScaledSize(kPlay, 2) - QSize(1, 0), 1.5},
        {ui::ScaledSize(kPlay, 2), 2},
        {ui::ScaledSize(kPlay, 2) + QSize(400, 9), 2},
        {QSize(kPlay.width() * 3, kPlay.height() * 2 + 100), 2},
        {ui::ScaledSize(kPlay, 3), 3},
    };
    const QSize screen = ui::ScreenSize();
    for (const auto& c : cases) {
        if (c.size.width() > screen.width() || c.size.height() > screen.height()) continue;
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        GiveSize(c.size, game);
        ASSERT_EQ(Main().size(), c.size);
        EXPECT_EQ(Main().shownScale(), c.shown);
        EXPECT_EQ(MainUi().form->size(), ui::ScaledSize(kPlay, c.shown));
        EXPECT_LE(std::abs(MainUi().form->geometry().center().x() - Main().rect().center().x()), 1) << "centred";
        EXPECT_LE(std::abs(MainUi().form->geometry().center().y() - Main().rect().center().y()), 1);
        if (MainUi().form->x() > 0) {
            EXPECT_EQ(Main().grab().toImage().pixel(0, c.size.height() / 2) & 0xFFFFFF, 0u) << "black";
        }
    }
    GiveSize(ui::ScaledSize(kPlay, 2) + QSize(33, 21), game);
    SettleAt(2, game);
    EXPECT_EQ(BlurredFramePixels(), 0);
    ExpectPaintingUnderThePointer(game);
}

// --- Full screen ---

TEST(WindowScale, FullScreenShowsTheGameCentredAtTheLargestScaleThatFits) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    const Identities same = IdentitiesNow();
    const QSize screen = ui::ScreenSize();
    game.session.setFillScreen(false);  // whole-number scales, as the player may choose
    SendKey(Qt::Key_F11, Qt::NoModifier, game);
    ASSERT_TRUE(game.session.display().fullScreen);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    game.runUntil([&] { return Main().size() == screen; }, 5000);
    EXPECT_EQ(Main().geometry(), QRect(QPoint(0, 0), screen)) << "the game's own window over the whole screen";
    const int scale = int(ui::FullScreenScale(screen, kPlay, false));
    EXPECT_EQ(Main().shownScale(), scale);
    EXPECT_LE((MainUi().form->geometry().center() - Main().rect().center()).manhattanLength(), 2) << "the game in its middle";
    const QImage shown = Main().grab().toImage();
    EXPECT_EQ(shown.pixel(2, 2) & 0xFFFFFF, 0u) << "on black";
    SettleAt(scale, game);
    EXPECT_EQ(BlurredFramePixels(), 0);
    ExpectPaintingUnderThePointer(game);
    EXPECT_TRUE(ui::StartDisplay(std::nullopt).fullScreen) << "kept for the next start";

    // The editor makes the game wider: the scale follows what fits.
    MainUi().chatBox->setText(QString::fromStdString(game::EditCode()));
    uitest::ClickAt(*MainUi().logo, QPoint(25, 25));
    game.run(100);
    EXPECT_EQ(Main().designSize(), kWide);
    EXPECT_EQ(Main().shownScale(), ui::FullScreenScale(screen, kWide, false));

    // Filled: the largest size in 256ths; every pixel still one frame pixel's colour.
    game.session.setFillScreen(true);
    const qreal fill = ui::FullScreenScale(screen, kWide, true);
    SettleAt(fill, game);
    EXPECT_EQ(BlurredFramePixels(), 0);
    ExpectPaintingUnderThePointer(game);

    // Escape closes an open chat box first, then leaves full screen; Alt+Enter toggles it too.
    OpenChatBox(Main());
    SendKey(Qt::Key_Escape, Qt::NoModifier, game);
    EXPECT_TRUE(game.session.display().fullScreen);
    EXPECT_FALSE(MainUi().chatBox->isVisible());
    SendKey(Qt::Key_Escape, Qt::NoModifier, game);
    EXPECT_FALSE(game.session.display().fullScreen);
    EXPECT_TRUE(game.runUntil([&] { return Main().size() == ui::ScaledSize(kWide, game.session.display().scale); }, 5000))
        << "a window of its own again, sized for the scale";
    EXPECT_EQ(Main().shownScale(), game.session.display().scale);
    EXPECT_TRUE(Main().editorShown()) << "the editor stays open";
    SendKey(Qt::Key_Return, Qt::AltModifier, game);
    EXPECT_TRUE(game.session.display().fullScreen);
    SendKey(Qt::Key_Return, Qt::AltModifier, game);
    EXPECT_FALSE(game.session.display().fullScreen);
    EXPECT_FALSE(ui::StartDisplay(std::nullopt).fullScreen);
    EXPECT_TRUE(IdentitiesNow() == same) << "the same window went full screen and back";
}

// A compositor may give full screen less than the screen, whatever the program asks (a panel kept,
// a tiling compositor's tile). The game then shows at the scale that fits what it was given, and
// takes the whole screen again the next time.
TEST(WindowScale, FullScreenGivenLessThanTheScreenTakesTheScaleThatFitsIt) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    game.session.setFillScreen(false);
    SendKey(Qt::Key_F11, Qt::NoModifier, game);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    EXPECT_TRUE(game.runUntil([] { return Main().size() == ui::ScreenSize(); }, 5000)) << "the whole screen";
    const int whole = int(ui::FullScreenScale(ui::ScreenSize(), kPlay, false));
    if (whole < 2) GTEST_SKIP() << "the screen holds x1 only";
    ASSERT_EQ(Main().shownScale(), whole);

    // Here the test gives the size, as an X window manager would; a Wayland compositor sizes a full
    // screen window itself, and gives it back whatever the program sets.
    if (platform::OnWayland()) GTEST_SKIP() << "a Wayland compositor sizes full screen itself";
    const QSize room = kPlay * (whole - 1) + QSize(10, 10);
    Main().setGeometry(QRect(QPoint(0, 0), room));
    game.run(100);
    EXPECT_EQ(Main().shownScale(), whole - 1);
    EXPECT_TRUE(game.session.display().fullScreen);
    EXPECT_LE((MainUi().form->geometry().center() - Main().rect().center()).manhattanLength(), 2) << "in the middle";
    EXPECT_TRUE(game.messages.texts.empty()) << game.messages.texts.front();

    SendKey(Qt::Key_Escape, Qt::NoModifier, game);
    SendKey(Qt::Key_F11, Qt::NoModifier, game);
    game.runUntil([] { return Main().size() == ui::ScreenSize(); }, 5000);
    EXPECT_EQ(Main().shownScale(), whole) << "the whole screen asked for again";
}

// --- What is open stays open, at the game's scale ---

// Across every change (scales, full screen and back, fill, the editor, a size), the windows are
// the same ones, the settings window, the about box and the chat box stay open, a stroke goes on,
// and the windows over the game come at its scale.
TEST(WindowScale, WhatIsOpenStaysOpenInTheSameWindowsAtTheGamesScale) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    if (ui::LargestScale(ui::AvailableScreenSize(), kPlay) < 2) GTEST_SKIP() << "the display holds x1 only";
    const Identities same = IdentitiesNow();
    game.session.showSettings();
    ui::SettingsWindow* settings = game.session.settingsWindow();
    ASSERT_NE(settings, nullptr);
    const QWidget* settingsWindow = settings;
    const QSize settingsAtOne = settings->size();
    OpenChatBox(Main());
    TypeText(*MainUi().chatBox, QStringLiteral("still here"));
    MainUi().chatBox->setText(QString::fromStdString(game::EditCode()));
    uitest::ClickAt(*MainUi().logo, QPoint(25, 25));
    ASSERT_TRUE(Main().editorShown());
    game.game().document().beginStroke(game::GridPoint{2, 2});

    const std::function<void()> changes[] = {
        [&] { game.session.setScale(2); },
        [&] { game.session.setFullScreen(true); },
        [&] { game.session.setFillScreen(false); },
        [&] { game.session.setFillScreen(true); },
        [&] { game.session.setFullScreen(false); },
        [&] { GiveSize(Main().size() + QSize(50, 70), game); },
        [&] { game.session.setScale(1); },
    };
    for (const auto& change : changes) {
        change();
        game.run(50);
        EXPECT_TRUE(IdentitiesNow() == same);
        EXPECT_EQ(game.session.settingsWindow(), settingsWindow);
        EXPECT_TRUE(settings->isVisible()) << "the settings window stays open";
        EXPECT_TRUE(MainUi().chatBox->isVisible()) << "the chat box stays open";
        EXPECT_TRUE(game.game().document().isPainting()) << "the stroke goes on";
        // At the game's scale where the screen holds it (x1 and x2 here), else at a smaller one.
        const qreal settingsScale = ui::FormScaleOf(settings);
        if (Main().shownScale() <= 2)
            EXPECT_EQ(settingsScale, Main().shownScale()) << "the settings window at the game's scale";
        else
            EXPECT_TRUE(settingsScale >= 2 && settingsScale <= Main().shownScale()) << settingsScale;
        EXPECT_TRUE(ui::AvailableArea(settings).contains(settings->frameGeometry())) << "wholly on the screen";
        EXPECT_TRUE(Main().editorShown());
    }
    game.game().document().endStroke();
    EXPECT_EQ(settings->size(), settingsAtOne) << "back at x1, its size at x1";

    // The about box and the tool tips come at the game's scale.
    game.session.setScale(2);
    game.run(50);
    ASSERT_EQ(Main().shownScale(), 2);
    const QFont tipAtTwo = QToolTip::font();
    uitest::ClickAt(*MainUi().aboutButton, QPoint(20, 20));
    ASSERT_TRUE(game.runUntil([] { return About().isVisible(); }, 3000));
    EXPECT_EQ(ui::FormScaleOf(&About()), 2);
    EXPECT_EQ(AboutUi().okButton->size(), QSize(242, 82));
    game.session.setScale(1);
    game.run(50);
    EXPECT_EQ(AboutUi().okButton->size(), QSize(121, 41)) << "follows while open";
    EXPECT_NE(QToolTip::font(), tipAtTwo);
}

// At x2, a Chinese commit from an input method lands in the chat box, the input method is told
// where the cursor is at that size, and the line is sent.
TEST(WindowScale, AnInputMethodCommitsIntoTheChatBoxAtTwice) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    if (ui::LargestScale(ui::AvailableScreenSize(), kPlay) < 2) GTEST_SKIP() << "the display holds x1 only";
    game.session.setScale(2);
    SettleAt(2, game);
    OpenChatBox(Main());
    ASSERT_TRUE(MainUi().chatBox->hasFocus());
    QInputMethodEvent preedit(QStringLiteral("ㄋㄧˇ"), {});
    QApplication::sendEvent(MainUi().chatBox, &preedit);
    const QRect cursor = MainUi().chatBox->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_TRUE(MainUi().chatBox->rect().contains(cursor)) << "the candidate window opens at the box";
    EXPECT_GE(cursor.height(), 24) << "a cursor of the scaled text's height";
    TypeText(*MainUi().chatBox, QStringLiteral("你好"));
    EXPECT_EQ(MainUi().chatBox->text(), QStringLiteral("你好"));
    EXPECT_EQ(game.game().play().chatEntry(), std::string("你好")) << "the game holds the line";
    QTest::keyClick(MainUi().chatBox, Qt::Key_Return);
    EXPECT_FALSE(MainUi().chatBox->isVisible()) << "sent";
}

// At x2, a combo box's list and a real question open at the game's scale; choosing and answering
// leave the game at x2.
TEST(WindowScale, AComboBoxListAndAQuestionOpenAndAnswerAtTwice) {
    UI_REQUIRE_DISPLAY();
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    if (ui::LargestScale(ui::AvailableScreenSize(), kPlay) < 2) GTEST_SKIP() << "the display holds x1 only";
    game.session.setScale(2);
    SettleAt(2, game);
    game.session.showSettings();
    QComboBox* language = game.session.settingsWindow()->controls().language;
    language->showPopup();
    ASSERT_TRUE(game.runUntil([&] { return language->view()->isVisible(); }, 3000));
    const int rowHeight = language->view()->visualRect(language->model()->index(0, 0)).height();
    EXPECT_GE(rowHeight, 2 * QFontMetrics(QApplication::font()).height() - 2) << "the list at the game's scale";
    QTest::keyClick(language->view(), Qt::Key_Escape);
    game.run(50);
    EXPECT_FALSE(language->view()->isVisible());

    game.messages.texts.clear();
    ui::SetQuestionSink({});
    int boxPointSize = 0;  // in hundredths
    QTimer::singleShot(200, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        boxPointSize = int(std::lround(box->font().pointSizeF() * 100));
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const int answer = ui::AskQuestion(QStringLiteral("Stay?"), {QStringLiteral("Yes"), QStringLiteral("No")}, 0, 1);
    game.messages.install();
    EXPECT_EQ(answer, 1) << "closed: the escape answer";
    EXPECT_NEAR(boxPointSize, 200 * QApplication::font().pointSizeF(), 2) << "the question at the game's scale";
    EXPECT_EQ(Main().shownScale(), 2) << "the game stays at x2";
    EXPECT_EQ(game.session.display().scale, 2);
}
