// A pad in the game's windows, with SDL's virtual pads: walking as the arrow keys do (a held
// direction as a held key), the login dialog chosen and confirmed, a question answered and
// cancelled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

#include <functional>
#include <vector>

#include "game/World.h"
#include "platform/GamePads.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/support/VirtualPad.h"
#include "ui/LoginDialog.h"
#include "ui/MainWindow.h"
#include "ui/PadControl.h"

using testsupport::VirtualPad;
using uitest::GameForms;
using uitest::Login;
using uitest::LoginUi;
using uitest::Loop;
using uitest::Main;

namespace {

// Where the player is after each frame of three seconds, from where they began (the game places
// them anew at each login), with `step` called every 10 ms of game time (the first call at the
// start), a frame every 90 ms. Only the test clock runs: no timer fires.
std::vector<QPoint> PlayerCells(GameForms& game, const std::function<void(int t)>& step) {
    const game::Character& player = game.world().characters[game::kPlayer];
    const QPoint start(player.cellX, player.cellY);
    std::vector<QPoint> cells;
    for (int t = 0; t <= 3000; t += 10) {
        step(t);
        if (t % 90 == 0) {
            Loop().frame();
            cells.push_back(QPoint(player.cellX, player.cellY) - start);
        }
        game.clock.advance(10);
    }
    return cells;
}

void SendKey(QEvent::Type type, bool autoRepeat) {
    QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &Main(), &event);
}

void StartPlaying(GameForms& game) {
    game.logIn();
    game.session.setClock(game.clock.source());  // the test clock alone
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().window()));
}

}  // namespace

TEST(PadPlay, AHeldDirectionWalksCellAfterCellAsAHeldKeyDoes) {
    std::vector<QPoint> byKey, byPad;
    {
        GameForms game;
        ASSERT_NO_FATAL_FAILURE(StartPlaying(game));
        if (!game.session.pads().available()) GTEST_SKIP() << "SDL's game controllers cannot be started here";
        const int interval = 1000 / QGuiApplication::styleHints()->keyboardAutoRepeatRate();
        // As the window system sends a held key: the press, and after the delay a repeat every
        // interval, each as a release and a press marked as repeats; the release when let go.
        byKey = PlayerCells(game, [&](int t) {
            if (t == 0) SendKey(QEvent::KeyPress, false);
            const int sinceDelay = t - int(ui::PadControl::kRepeatDelayMs);
            if (t < 2500 && sinceDelay >= 0 && sinceDelay % interval < 10) {
                SendKey(QEvent::KeyRelease, true);
                SendKey(QEvent::KeyPress, true);
            }
            if (t == 2500) SendKey(QEvent::KeyRelease, false);
        });
    }
    {
        GameForms game;
        ASSERT_NO_FATAL_FAILURE(StartPlaying(game));
        VirtualPad pad;
        byPad = PlayerCells(game, [&](int t) {
            if (t == 0) pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
            if (t == 2500) pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
            game.session.pads().poll();
        });
    }
    EXPECT_EQ(byPad, byKey);
    ASSERT_FALSE(byKey.empty());
    EXPECT_GE(byKey.back().x() - byKey.front().x(), 4) << "walked cell after cell";
    EXPECT_EQ(byKey.back(), byKey[byKey.size() - 2]) << "and stopped when let go";
}

// Pulled out while walking: the walk stops as if the key were let go.
TEST(PadPlay, APadPulledOutWhileWalkingLeavesNoKeyHeld) {
    GameForms game;
    ASSERT_NO_FATAL_FAILURE(StartPlaying(game));
    if (!game.session.pads().available()) GTEST_SKIP() << "SDL's game controllers cannot be started here";
    VirtualPad pad;
    const std::vector<QPoint> cells = PlayerCells(game, [&](int t) {
        if (t == 0) pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
        if (t == 1500) pad.unplug();
        game.session.pads().poll();
    });
    EXPECT_GT(cells[16].y(), cells[0].y()) << "walking down while the pad was in";
    EXPECT_EQ(cells.back(), cells[cells.size() * 3 / 4]) << "and not after it was pulled out";
    EXPECT_EQ(game.session.pads().held().count(), 0u);
}

// Hold south (the Space key) and press a direction: a coin on the cell the player faces.
TEST(PadPlay, SouthIsTheSpaceKey) {
    GameForms game;
    ASSERT_NO_FATAL_FAILURE(StartPlaying(game));
    if (!game.session.pads().available()) GTEST_SKIP() << "SDL's game controllers cannot be started here";
    VirtualPad pad;
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    game.session.pads().poll();
    EXPECT_TRUE(game.game().play().playerKeys().spaceHeld);
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    game.session.pads().poll();
    EXPECT_FALSE(game.game().play().playerKeys().spaceHeld);
}

// West puts a coin on the faced cell in one press: no button held with another.
TEST(PadPlay, WestPutsACoinInOnePress) {
    GameForms game;
    ASSERT_NO_FATAL_FAILURE(StartPlaying(game));
    if (!game.session.pads().available()) GTEST_SKIP() << "SDL's game controllers cannot be started here";
    game::World& world = game.world();
    game::Character& player = world.characters[game::kPlayer];
    player.facing = game::kRight;
    game::MapCell& ahead = world.grid.edit(player.cellX + 1, player.cellY);
    ahead.objectId = -1;
    VirtualPad pad;
    pad.button(SDL_CONTROLLER_BUTTON_X, true);
    game.session.pads().poll();
    pad.button(SDL_CONTROLLER_BUTTON_X, false);
    game.session.pads().poll();
    EXPECT_EQ(world.grid.at(player.cellX + 1, player.cellY).objectId, game::kCollectible);
    EXPECT_FALSE(game.game().play().playerKeys().spaceHeld);
}

// A first start with the pad alone: no nickname typed, the one offered taken.
TEST(PadPlay, TheLoginDialogChoosesTheCharacterAndLogsIn) {
    GameForms game;
    if (!game.session.pads().available()) GTEST_SKIP() << "SDL's game controllers cannot be started here";
    Login().show();
    Login().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Login()));
    EXPECT_TRUE(LoginUi().nicknameBox->text().isEmpty());
    EXPECT_EQ(LoginUi().nicknameBox->placeholderText(), QString::fromUtf8("玩家")) << "a nickname offered";
    VirtualPad pad;
    const struct {
        SDL_GameControllerButton button;
        int chosen;
    } steps[] = {{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 2},
                 {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1}, {SDL_CONTROLLER_BUTTON_DPAD_UP, 0},
                 {SDL_CONTROLLER_BUTTON_DPAD_UP, 3}};
    for (const auto& step : steps) {
        pad.button(step.button, true);
        game.session.pads().poll();
        pad.button(step.button, false);
        game.session.pads().poll();
        EXPECT_TRUE(LoginUi().kindChoices[step.chosen]->isChecked()) << step.chosen;
    }
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    game.session.pads().poll();
    EXPECT_EQ(game.loggedInKind, 3);
    EXPECT_EQ(std::string(game.world().characters[game::kPlayer].name), std::string("玩家"));
}

// Any other dialog: south gives the default answer, east cancels as Escape does.
TEST(PadPlay, SouthGivesAQuestionsDefaultAnswerAndEastCancels) {
    platform::GamePads pads;
    if (!pads.available()) GTEST_SKIP() << "SDL's game controllers cannot be started here";
    ui::PadControl control(pads, [] { return 0u; });
    VirtualPad pad;
    for (const auto& [button, answer] : {std::pair{SDL_CONTROLLER_BUTTON_A, 0}, std::pair{SDL_CONTROLLER_BUTTON_B, 2}}) {
        QMessageBox box(QMessageBox::Question, "Tiny Bramble RPG", "Keep your edits?");
        QPushButton* answers[] = {box.addButton("Keep", QMessageBox::AcceptRole),
                                  box.addButton("Replace", QMessageBox::AcceptRole),
                                  box.addButton("Cancel", QMessageBox::RejectRole)};
        box.setDefaultButton(answers[0]);
        box.setEscapeButton(answers[2]);
        box.open();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        pad.button(button, true);
        pads.poll();
        pad.button(button, false);
        pads.poll();
        QTest::qWait(10);
        EXPECT_EQ(box.clickedButton(), answers[answer]);
        EXPECT_FALSE(box.isVisible());
    }
}
