// The action table at work: a key or pad button the player bound reaches its action in the game's
// window and in full screen, and the game's own actions keep their keys.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>

#include "game/WalkQueue.h"
#include "game/World.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/support/VirtualPad.h"
#include "app/Session.h"
#include "ui/SettingsWindow.h"

using namespace ui;
using testsupport::VirtualPad;
using uitest::GameForms;
using uitest::Main;

namespace {

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers, GameForms& game) {
    QTest::keyClick(Main().window()->windowHandle(), key, modifiers);
    game.run(100);  // the window's actions are queued behind the key
}

// Binds a key (or, with `pad`, presses that pad button) to an action's second column through the
// settings window, as a player does.
void BindThroughSettings(GameForms& game, Action action, int column, const std::function<void()>& answer) {
    Press(Qt::Key_Comma, Qt::ControlModifier, game);
    SettingsWindow* settings = game.session.settingsWindow();
    ASSERT_TRUE(settings && QTest::qWaitForWindowActive(settings));
    QTableWidget* table = settings->controls().bindings;
    table->setFocus();
    table->setCurrentCell(int(action), column);
    QTest::keyClick(settings->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(settings->capturing());
    answer();
    ASSERT_FALSE(settings->capturing());
    settings->close();
    Main().window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().window()));
}

}  // namespace

TEST(ActionDispatch, ABoundKeyAndButtonReachTheirActionInTheWindowAndInFullScreen) {
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().window()));
    if (!game.session.pads().available()) GTEST_SKIP() << "SDL's game controllers cannot be started here";
    VirtualPad pad;
    game.session.pads().poll();
    const auto padPress = [&](SDL_GameControllerButton button) {
        pad.button(button, true);
        game.session.pads().poll();
        pad.button(button, false);
        game.session.pads().poll();
        game.run(100);
    };

    ASSERT_NO_FATAL_FAILURE(BindThroughSettings(game, Action::Larger, 1, [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L);
    }));
    ASSERT_NO_FATAL_FAILURE(BindThroughSettings(game, Action::Larger, 2, [&] { padPress(SDL_CONTROLLER_BUTTON_Y); }));
    EXPECT_EQ(game.session.bindings().actionOfKey(QKeyCombination(Qt::Key_L)), Action::Larger);

    Press(Qt::Key_L, Qt::NoModifier, game);
    EXPECT_EQ(game.session.display().scale, 2) << "the bound key, in the window";
    Press(Qt::Key_0, Qt::ControlModifier, game);
    ASSERT_EQ(game.session.display().scale, 1);
    padPress(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(game.session.display().scale, 2) << "the bound button, in the window";
    Press(Qt::Key_Escape, Qt::NoModifier, game);
    EXPECT_FALSE(game.session.display().fullScreen) << "leaving full screen acts in full screen only";

    Press(Qt::Key_F11, Qt::NoModifier, game);
    ASSERT_TRUE(game.session.display().fullScreen);
    Press(Qt::Key_Minus, Qt::ControlModifier, game);
    ASSERT_FALSE(game.session.display().fillScreen);
    Press(Qt::Key_L, Qt::NoModifier, game);
    EXPECT_TRUE(game.session.display().fillScreen) << "the bound key, in full screen: larger fills the screen";
    Press(Qt::Key_Minus, Qt::ControlModifier, game);
    padPress(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_TRUE(game.session.display().fillScreen) << "the bound button, in full screen";
    Press(Qt::Key_Escape, Qt::NoModifier, game);
    EXPECT_FALSE(game.session.display().fullScreen) << "a fixed action's key";
    padPress(SDL_CONTROLLER_BUTTON_START);
    SettingsWindow* settings = game.session.settingsWindow();
    EXPECT_TRUE(settings && settings->isVisible()) << "a fixed action's pad button";
}

// Enter, the chat row's key, opens the chat box from the keyboard alone; there Enter sends the
// line and closes the box, and Escape closes it keeping the text.
TEST(ActionDispatch, EnterOpensTheChatBoxWhereEnterSendsAndEscapeCloses) {
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().window()));
    const auto& ui = uitest::MainUi();
    EXPECT_EQ(RowOf(Action::OpenChat).keys[0], QKeyCombination(Qt::Key_Return));
    EXPECT_FALSE(RowOf(Action::OpenChat).rebindable);
    Bindings bindings = game.session.bindings();
    EXPECT_EQ(bindings.bindKey(Action::Larger, 0, QKeyCombination(Qt::Key_Return)).outcome, BindOutcome::Reserved)
        << "no other action takes Enter";

    Press(Qt::Key_Return, Qt::NoModifier, game);
    ASSERT_TRUE(ui.chatBox->isVisible());
    EXPECT_TRUE(ui.chatBox->hasFocus());
    QTest::keyClicks(ui.chatBox, QStringLiteral("hi"));
    const std::size_t lines = game.world().chatLog.size();
    Press(Qt::Key_Return, Qt::NoModifier, game);
    EXPECT_FALSE(ui.chatBox->isVisible()) << "sent, and closed";
    EXPECT_EQ(game.world().chatLog.size(), lines + 1);

    Press(Qt::Key_Return, Qt::NoModifier, game);
    ASSERT_TRUE(ui.chatBox->isVisible()) << "opened again";
    QTest::keyClicks(ui.chatBox, QStringLiteral("later"));
    Press(Qt::Key_Escape, Qt::NoModifier, game);
    EXPECT_FALSE(ui.chatBox->isVisible());
    EXPECT_EQ(ui.chatBox->text(), QStringLiteral("later")) << "the text kept";
    EXPECT_EQ(game.world().chatLog.size(), lines + 1) << "nothing sent";
}

// "Put a coin" in one press, beside the design's chord: C, or the pad's west button, puts a coin on
// the cell the player faces; a C typed into the chat box stays text. The row is the player's to
// rebind, and the chord still works.
TEST(ActionDispatch, ACoinInOnePressBesideTheChord) {
    GameForms game;
    game.logIn();
    if (HasFatalFailure()) return;
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().window()));
    uitest::Loop().wanderTimer().stop();
    EXPECT_TRUE(RowOf(Action::PutCoinAhead).rebindable);
    EXPECT_EQ(RowOf(Action::PutCoinAhead).pad, platform::PadButton::West);
    game::World& world = game.world();
    game::Character& player = world.characters[game::kPlayer];
    const auto ahead = [&] {
        const int d = player.facing;
        return &world.grid.at(player.cellX + game::kWalkOffsets[d].dx, player.cellY + game::kWalkOffsets[d].dy);
    };
    player.facing = game::kRight;
    world.grid.edit(player.cellX + 1, player.cellY).objectId = -1;
    Press(Qt::Key_C, Qt::NoModifier, game);
    EXPECT_EQ(ahead()->objectId, game::kCollectible) << "one press";

    world.grid.edit(player.cellX + 1, player.cellY).objectId = -1;
    uitest::OpenChatBox(Main());
    QTest::keyClick(uitest::MainUi().chatBox, Qt::Key_C);
    EXPECT_EQ(uitest::MainUi().chatBox->text().right(1), QStringLiteral("c")) << "text in the chat box";
    EXPECT_EQ(ahead()->objectId, -1) << "and no coin";

    if (!game.session.pads().available()) return;
    Press(Qt::Key_Escape, Qt::NoModifier, game);
    VirtualPad pad;
    game.session.pads().poll();
    pad.button(SDL_CONTROLLER_BUTTON_X, true);
    game.session.pads().poll();
    pad.button(SDL_CONTROLLER_BUTTON_X, false);
    game.session.pads().poll();
    game.run(100);
    EXPECT_EQ(ahead()->objectId, game::kCollectible) << "the pad's west button";
}
