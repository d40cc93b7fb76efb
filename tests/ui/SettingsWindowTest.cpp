// The settings window through real events: with the keyboard alone and with a pad alone, a binding
// changed, a swap asked about, a key the game keeps refused, the dead zone moved; every change in
// force at once and kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

#include "game/World.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/support/VirtualPad.h"
#include "ui/Language.h"
#include "app/Session.h"
#include "ui/SettingsWindow.h"

using namespace ui;
using testsupport::VirtualPad;
using uitest::GameForms;
using uitest::Main;

namespace {

// English for the texts these tests read; the suite's own language afterwards.
struct InEnglish {
    InEnglish() { SetLanguage(Language::English); }
    ~InEnglish() { SetLanguage(Language::TraditionalChinese); }
};

void StartPlaying(GameForms& game) {
    game.logIn();
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().window()));
}

void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(target->windowHandle(), key, modifiers);
}

QKeyCombination Combo(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return QKeyCombination(modifiers, key); }

// Ctrl+Comma in the game's window: the settings window, once it has the keyboard; null when not.
SettingsWindow* OpenSettings(GameForms& game) {
    Key(&Main(), Qt::Key_Comma, Qt::ControlModifier);
    SettingsWindow* settings = game.session.settingsWindow();
    return settings && QTest::qWaitForWindowActive(settings) ? settings : nullptr;
}

}  // namespace

TEST(SettingsWindow, KeyboardAloneChangesAKeySwapsOnlyWhenAgreedAndClosesWithEscape) {
    const InEnglish english;
    GameForms game;
    ASSERT_NO_FATAL_FAILURE(StartPlaying(game));
    Key(&Main(), Qt::Key_Comma, Qt::ControlModifier);
    SettingsWindow* settings = game.session.settingsWindow();
    ASSERT_TRUE(settings && settings->isVisible()) << "Ctrl+Comma opens the settings";
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    QTableWidget* table = settings->controls().bindings;

    for (int tab = 0; tab < 3; ++tab) Key(settings, Qt::Key_Tab);  // language, scale, full screen
    ASSERT_EQ(QApplication::focusWidget(), table);
    Key(settings, Qt::Key_Down);  // walk up, its key
    ASSERT_EQ(table->currentRow(), int(ui::Action::WalkUp));
    Key(settings, Qt::Key_Return);
    EXPECT_TRUE(settings->capturing());
    EXPECT_EQ(table->item(int(ui::Action::WalkUp), 0)->text().toStdString(), "Press a key…");
    Key(settings, Qt::Key_W);
    EXPECT_FALSE(settings->capturing());
    EXPECT_EQ(game.session.bindings().actionOfKey(Combo(Qt::Key_W)), ui::Action::WalkUp);
    EXPECT_EQ(table->item(int(ui::Action::WalkUp), 0)->text().toStdString(), "W");
    EXPECT_EQ(Bindings::load(), game.session.bindings()) << "kept for the next start";

    // In force at once: W walks up.
    const game::Character& player = game.world().characters[game::kPlayer];
    const int startY = player.cellY;
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().window()));
    Key(&Main(), Qt::Key_W);
    for (int i = 0; i < 12; ++i) game.frame(100);
    EXPECT_EQ(player.cellY, startY - 1);

    // Left is walking left's: a question, and no swap unless agreed.
    settings->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    table->setFocus();
    Key(settings, Qt::Key_Return);
    Key(settings, Qt::Key_Left);
    ASSERT_EQ(game.messages.questions.size(), 1u);
    EXPECT_EQ(game.messages.questions[0], "Left is already bound to “Walk left”. Swap the two?");
    EXPECT_EQ(game.session.bindings().actionOfKey(Combo(Qt::Key_Left)), ui::Action::WalkLeft) << "kept as it was";
    game.messages.answers = {0};  // swap
    Key(settings, Qt::Key_Return);
    Key(settings, Qt::Key_Left);
    EXPECT_EQ(game.session.bindings().actionOfKey(Combo(Qt::Key_Left)), ui::Action::WalkUp);
    EXPECT_EQ(game.session.bindings().actionOfKey(Combo(Qt::Key_W)), ui::Action::WalkLeft);

    // A key the game keeps: refused with the reason.
    Key(settings, Qt::Key_Return);
    Key(settings, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(game.messages.texts.empty());
    EXPECT_EQ(game.messages.texts.back(), "The game keeps Ctrl+S for itself: choose another.");

    // Restore defaults, then Escape closes the window.
    settings->controls().restoreDefaults->setFocus();
    Key(settings, Qt::Key_Space);
    EXPECT_EQ(game.session.bindings(), Bindings::defaults());
    EXPECT_EQ(Bindings::load(), Bindings::defaults());
    Key(settings, Qt::Key_Escape);
    EXPECT_FALSE(settings->isVisible());
}

TEST(SettingsWindow, APadAloneOpensItChangesAButtonAndTheDeadZoneAndClosesIt) {
    const InEnglish english;
    GameForms game;
    ASSERT_NO_FATAL_FAILURE(StartPlaying(game));
    if (!game.session.pads().available()) GTEST_SKIP() << "SDL's game controllers cannot be started here";
    VirtualPad pad;
    platform::GamePads& pads = game.session.pads();
    const auto press = [&](SDL_GameControllerButton button) {
        pad.button(button, true);
        pads.poll();
        pad.button(button, false);
        pads.poll();
    };

    press(SDL_CONTROLLER_BUTTON_START);
    SettingsWindow* settings = game.session.settingsWindow();
    ASSERT_TRUE(settings && settings->isVisible()) << "start opens the settings";
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    EXPECT_NE(settings->controls().padLive->text().indexOf("connected: 1"), -1) << settings->controls().padLive->text().toStdString();

    QTableWidget* table = settings->controls().bindings;
    for (int i = 0; i < 3; ++i) press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // language, scale, full screen
    ASSERT_EQ(QApplication::focusWidget(), table);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // walk up
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // its pad button
    ASSERT_EQ(table->currentRow(), int(ui::Action::WalkUp));
    ASSERT_EQ(table->currentColumn(), 2);
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(settings->capturing());
    press(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_FALSE(settings->capturing());
    EXPECT_EQ(game.session.bindings().padButton(ui::Action::WalkUp), platform::PadButton::North);
    EXPECT_EQ(table->item(int(ui::Action::WalkUp), 2)->text().toStdString(), "Y / Triangle");
    EXPECT_EQ(Bindings::load(), game.session.bindings());

    // Down past the table's last row to the dead zone; right widens it.
    for (int i = int(ui::Action::WalkUp); i < kActions; ++i) press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(QApplication::focusWidget(), settings->controls().deadZone);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_DOUBLE_EQ(pads.deadZone(), 0.40);
    EXPECT_DOUBLE_EQ(SettingsWindow::keptDeadZone(), 0.40);

    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(settings->isVisible()) << "east closes it";
}

// A binding waiting for a pad button never keeps the keyboard: with no pad to press there is
// nothing to wait for; with one, Escape leaves the wait and Tab moves on, and the window opens
// again without waiting.
TEST(SettingsWindow, APadButtonWaitNeverTrapsTheKeyboard) {
    const InEnglish english;
    GameForms game;
    ASSERT_NO_FATAL_FAILURE(StartPlaying(game));
    const auto openOnWalkUpsButton = [&] {
        SettingsWindow* settings = OpenSettings(game);
        EXPECT_TRUE(settings) << "Ctrl+Comma opens the settings";
        if (!settings) return settings;
        QTableWidget* table = settings->controls().bindings;
        table->setFocus();
        table->setCurrentCell(int(ui::Action::WalkUp), 2);
        return settings;
    };

    SettingsWindow* settings = openOnWalkUpsButton();
    ASSERT_TRUE(settings);
    ASSERT_EQ(game.session.pads().connected(), 0);
    Key(settings, Qt::Key_Return);
    EXPECT_FALSE(settings->capturing()) << "no pad: nothing to wait for";
    ASSERT_FALSE(game.messages.texts.empty());
    EXPECT_EQ(game.messages.texts.back(), "Connect a game controller to choose its button.");
    Key(settings, Qt::Key_Escape);
    EXPECT_FALSE(settings->isVisible()) << "Escape still closes the window";

    if (!game.session.pads().available()) GTEST_SKIP() << "SDL's game controllers cannot be started here";
    VirtualPad pad;
    game.session.pads().poll();
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().window()));
    settings = openOnWalkUpsButton();
    ASSERT_TRUE(settings);
    QTableWidget* table = settings->controls().bindings;
    const Bindings before = game.session.bindings();
    Key(settings, Qt::Key_Return);
    ASSERT_TRUE(settings->capturing());
    Key(settings, Qt::Key_A);
    EXPECT_TRUE(settings->capturing()) << "a letter binds no pad button";
    Key(settings, Qt::Key_Escape);
    EXPECT_FALSE(settings->capturing());
    EXPECT_TRUE(settings->isVisible()) << "Escape leaves the wait first";
    EXPECT_EQ(table->item(int(ui::Action::WalkUp), 2)->text().toStdString(), "Up");
    Key(settings, Qt::Key_Return);
    ASSERT_TRUE(settings->capturing());
    Key(settings, Qt::Key_Tab);
    EXPECT_FALSE(settings->capturing());
    EXPECT_NE(QApplication::focusWidget(), table) << "Tab moved on";
    table->setFocus();
    Key(settings, Qt::Key_Return);
    ASSERT_TRUE(settings->capturing());
    settings->close();
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().window()));
    settings = openOnWalkUpsButton();
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->capturing()) << "opened again, it waits for nothing";
    EXPECT_EQ(game.session.bindings(), before);
}

// One change the player makes is one write of the settings file: "Restore defaults" with the
// dead zone, and a drag of the dead zone's slider, which the stick feels all along.
TEST(SettingsWindow, EachChangeWritesTheSettingsOnce) {
    const InEnglish english;
    GameForms game;
    ASSERT_NO_FATAL_FAILURE(StartPlaying(game));
    SettingsWindow* settings = OpenSettings(game);
    ASSERT_TRUE(settings);
    QSlider* slider = settings->controls().deadZone;

    int writes = platform::SettingsFileWrites();
    slider->setSliderDown(true);  // as a press on the handle does
    for (int value = 40; value <= 70; value += 5) {
        slider->setValue(value);
        EXPECT_DOUBLE_EQ(game.session.pads().deadZone(), value / 100.0) << "felt at once";
    }
    EXPECT_EQ(platform::SettingsFileWrites(), writes) << "nothing written while dragging";
    slider->setSliderDown(false);  // the release
    EXPECT_EQ(platform::SettingsFileWrites(), writes + 1);
    EXPECT_DOUBLE_EQ(SettingsWindow::keptDeadZone(), 0.70);

    QTableWidget* table = settings->controls().bindings;
    table->setFocus();
    for (ui::Action action : {ui::Action::WalkLeft, ui::Action::WalkUp, ui::Action::Larger}) {
        table->setCurrentCell(int(action), 1);  // a second key
        Key(settings, Qt::Key_Return);
        Key(settings, Qt::Key(Qt::Key_A + int(action)));
    }
    ASSERT_EQ(game.session.bindings().actionOfKey(Combo(Qt::Key_A)), ui::Action::WalkLeft);
    writes = platform::SettingsFileWrites();
    settings->controls().restoreDefaults->click();
    EXPECT_EQ(platform::SettingsFileWrites(), writes + 1);
    EXPECT_EQ(Bindings::load(), Bindings::defaults());
    EXPECT_DOUBLE_EQ(SettingsWindow::keptDeadZone(), platform::StickDirections().deadZone);
    EXPECT_DOUBLE_EQ(game.session.pads().deadZone(), platform::StickDirections().deadZone);
    settings->controls().restoreDefaults->click();
    EXPECT_EQ(platform::SettingsFileWrites(), writes + 1) << "nothing to change, nothing written";
}
