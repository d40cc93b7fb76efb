// The player's keys and pad buttons: the defaults, rebinding with swaps and refusals, kept in the
// settings file across starts, and what happens to entries that cannot be read.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSettings>

#include <algorithm>
#include <set>
#include <string>

#include "platform/Settings.h"
#include "tests/support/TestSupport.h"
#include "ui/Bindings.h"
#include "ui/Language.h"

using namespace ui;
using platform::PadButton;

namespace {

// QKeyCombination takes its modifiers before its key. Here the key comes first and the modifiers
// may be left out, so a plain key in the tables below is written Key(Qt::Key_A).
QKeyCombination Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return QKeyCombination(modifiers, key); }

// Two lookups in a row: the key gives an action, and the action may give a game key. The result is
// empty when the key is bound to nothing, and also when its action belongs to the window and has
// no game key.
std::optional<game::GameKey> GameKeyOfPress(const Bindings& bindings, QKeyCombination key) {
    const std::optional<Action> action = bindings.actionOfKey(key);
    return action ? GameKeyOfAction(*action) : std::nullopt;
}

}  // namespace

TEST(Bindings, TheDefaultsAreTheKeysTheGameAlwaysHad) {
    const Bindings b = Bindings::defaults();
    // Rows that expect no action matter as much as the others: they pin that modifiers count.
    // Ctrl+Y is redo while Ctrl+Shift+Y is nothing, and Left walks while Shift+Left is nothing.
    // The rows for one action with different modifiers stand for the several ways a keyboard can
    // report the same chord, such as plus with Shift or from the keypad.
    const struct {
        QKeyCombination key;
        std::optional<Action> action;
    } cases[] = {
        {Key(Qt::Key_Left), Action::WalkLeft},
        {Key(Qt::Key_Up), Action::WalkUp},
        {Key(Qt::Key_Right), Action::WalkRight},
        {Key(Qt::Key_Down), Action::WalkDown},
        {Key(Qt::Key_Space), Action::PutCoin},
        {Key(Qt::Key_F11), Action::FullScreen},
        {Key(Qt::Key_Return, Qt::AltModifier), Action::FullScreen},
        {Key(Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier), Action::FullScreen},
        {Key(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier), Action::Larger},
        {Key(Qt::Key_Equal, Qt::ControlModifier), Action::Larger},
        {Key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier), Action::Larger},
        {Key(Qt::Key_Minus, Qt::ControlModifier), Action::Smaller},
        {Key(Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier), Action::Smaller},
        {Key(Qt::Key_0, Qt::ControlModifier), Action::ActualSize},
        {Key(Qt::Key_ParenRight, Qt::ControlModifier | Qt::ShiftModifier), Action::ActualSize},
        {Key(Qt::Key_Escape), Action::LeaveFullScreen},
        {Key(Qt::Key_Z, Qt::ControlModifier), Action::Undo},
        {Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier), Action::Redo},
        {Key(Qt::Key_Y, Qt::ControlModifier), Action::Redo},
        {Key(Qt::Key_S, Qt::ControlModifier), Action::SaveMap},
        {Key(Qt::Key_Comma, Qt::ControlModifier), Action::OpenSettings},
        {Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier), std::nullopt},
        {Key(Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier), std::nullopt},
        {Key(Qt::Key_Return), Action::OpenChat},
        {Key(Qt::Key_A), std::nullopt},
        // The editor's tools and its keyboard painting.
        {Key(Qt::Key_B), Action::BrushTool},
        {Key(Qt::Key_F), Action::FillTool},
        {Key(Qt::Key_P), Action::RectangleTool},
        {Key(Qt::Key_M), Action::ToggleBlockedMarks},
        {Key(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier), Action::GoToCell},
        {Key(Qt::Key_G, Qt::ControlModifier), std::nullopt},
        {Key(Qt::Key_Insert), Action::PaintHere},
        {Key(Qt::Key_Return, Qt::ControlModifier), Action::PaintHere},
        {Key(Qt::Key_I), Action::PickHere},
        {Key(Qt::Key_Left, Qt::ControlModifier), Action::PaletteLeft},
        {Key(Qt::Key_Down, Qt::ControlModifier), Action::PaletteDown},
        {Key(Qt::Key_Left, Qt::ShiftModifier), std::nullopt},
        {Key(Qt::Key_0), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        EXPECT_EQ(b.actionOfKey(c.key), c.action);
    }
    // Space passes both lookups, through PutCoin to the game key. F11 passes only the first: it
    // has an action, so the empty result comes from the second step.
    EXPECT_EQ(GameKeyOfPress(b, Key(Qt::Key_Space)), game::GameKey::Space);
    EXPECT_EQ(GameKeyOfPress(b, Key(Qt::Key_F11)), std::nullopt) << "a window's action, not a game key";
    EXPECT_EQ(b.actionOfPadButton(PadButton::South), Action::PutCoin);
    EXPECT_EQ(b.actionOfPadButton(PadButton::Left), Action::WalkLeft);
    EXPECT_EQ(b.actionOfPadButton(PadButton::Start), Action::OpenSettings);
}

// One row for every action: its name in both languages, its keys, whether it may be rebound. The
// keys no other action may take are exactly the fixed rows' (and Enter alone, the dialogs').
TEST(ActionTable, EveryActionHasARowNamedInBothLanguages) {
    // A set's insert reports false for a value it already holds, so two actions with the same name
    // in one language fail the test at the second of them.
    std::set<QString> english, chinese;
    for (Action action : kAllActions) {
        const ActionRow& row = RowOf(action);
        SCOPED_TRACE(row.settingsName);
        // Catches a row found under the wrong action, which would otherwise give that action
        // another's name, keys and rebindable flag.
        EXPECT_EQ(row.action, action);
        // The first slot must be filled. Later slots may hold None, which is why the loop over the
        // keys below skips it.
        EXPECT_NE(row.keys[0], action_keys::None) << "every action has a key";
        // ActionName answers in the language set last, so each name has to be read before the
        // language is switched again.
        SetLanguage(Language::English);
        const QString inEnglish = ActionName(action);
        SetLanguage(Language::TraditionalChinese);
        const QString inChinese = ActionName(action);
        // A stamp's row names its stamp.
        const std::optional<int> stamp = KeptStampOf(action) ? KeptStampOf(action) : TakenStampOf(action);
        // Stamps count from 0 in the code and from 1 in the name: stamp 0 puts 1 into the
        // placeholder of the row's name. The row holds the English text, so other actions' names
        // must equal it unchanged.
        EXPECT_EQ(inEnglish, stamp ? QString::fromLatin1(row.name).arg(*stamp + 1) : QString::fromLatin1(row.name));
        EXPECT_NE(inChinese, inEnglish) << "translated";
        EXPECT_TRUE(english.insert(inEnglish).second && chinese.insert(inChinese).second) << "each name its own";
        for (QKeyCombination key : row.keys) {
            if (key != action_keys::None) {
                // Reserved and rebindable must be exact opposites for each key in the table.
                // Ctrl+S belongs to a fixed row, so no other action may take it; Left belongs to a
                // row the player may change, so it has to stay available for swaps.
                EXPECT_EQ(IsReservedKey(key), !row.rebindable) << QKeySequence(key).toString().toStdString();
            }
        }
        // A pad button is optional in a row, unlike the first key. Where there is one, the same
        // rule holds as for keys.
        if (row.pad) {
            EXPECT_EQ(IsReservedPadButton(*row.pad), !row.rebindable);
        }
    }
    EXPECT_TRUE(IsReservedKey(Key(Qt::Key_Return)));
    // The loop above reaches only buttons that some row names, so this one is asked for directly.
    EXPECT_TRUE(IsReservedPadButton(PadButton::Guide)) << "the system's";
    // Ctrl+S is reserved, but the reservation covers the exact combination: with Shift added it is
    // another key.
    EXPECT_FALSE(IsReservedKey(Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier))) << "no action's: free to bind";
}

TEST(ActionTable, TheGamesOwnActionsCannotBeRebound) {
    // All the attempts in the table run on this one object, in the order written, while the table
    // is being built. That works only because each must be refused without changing anything,
    // which the comparison with the defaults at the end checks for all of them together.
    Bindings b = Bindings::defaults();
    // Two different refusals: Fixed when the action to be changed is the game's own, Reserved when
    // the action may be changed but the wanted key or button belongs to the game. Agreeing to a
    // swap, the last argument true, does not lift the second.
    const struct {
        const char* what;
        BindResult result;
        BindOutcome outcome;
    } cases[] = {
        {"a fixed action's key", b.bindKey(Action::Undo, 0, Key(Qt::Key_U)), BindOutcome::Fixed},
        {"a fixed action's second key", b.bindKey(Action::Redo, 2, Key(Qt::Key_R)), BindOutcome::Fixed},
        {"a fixed action's pad button", b.bindPadButton(Action::OpenSettings, PadButton::North), BindOutcome::Fixed},
        {"a fixed action's key for another", b.bindKey(Action::WalkLeft, 0, Key(Qt::Key_Z, Qt::ControlModifier), true),
         BindOutcome::Reserved},
        {"a fixed action's button for another", b.bindPadButton(Action::Larger, PadButton::Start, true), BindOutcome::Reserved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result.outcome, c.outcome);
    }
    EXPECT_EQ(b, Bindings::defaults());
}

TEST(Bindings, RebindingSwapsOnlyWhenAskedAndNeverLeavesAnActionWithoutAKey) {
    // The slot decides what a swap can give back. Taking Right into walking left's slot 0
    // displaces Left, which goes to walking right. Slot 1 is empty, so taking Space there would
    // give PutCoin nothing in return and leave it without a key; F11 can be taken that way because
    // full screen still has Alt+Enter.
    const struct {
        const char* what;
        Action action;
        std::size_t slot;
        QKeyCombination key;
        bool swap;
        BindOutcome outcome;
        std::optional<Action> other;
        // Afterwards: the action of these keys.
        std::vector<std::pair<QKeyCombination, std::optional<Action>>> then;
    } cases[] = {
        {"a free key", Action::WalkLeft, 0, Key(Qt::Key_A), false, BindOutcome::Bound, std::nullopt,
         {{Key(Qt::Key_A), Action::WalkLeft}, {Key(Qt::Key_Left), std::nullopt}}},
        {"a free key as a second one", Action::WalkLeft, 1, Key(Qt::Key_A), false, BindOutcome::Bound, std::nullopt,
         {{Key(Qt::Key_A), Action::WalkLeft}, {Key(Qt::Key_Left), Action::WalkLeft}}},
        {"its own key", Action::WalkUp, 0, Key(Qt::Key_Up), false, BindOutcome::Unchanged, std::nullopt,
         {{Key(Qt::Key_Up), Action::WalkUp}}},
        {"another's key, not yet agreed", Action::WalkLeft, 0, Key(Qt::Key_Right), false, BindOutcome::AskToSwap,
         Action::WalkRight, {{Key(Qt::Key_Right), Action::WalkRight}, {Key(Qt::Key_Left), Action::WalkLeft}}},
        {"another's key, swapped", Action::WalkLeft, 0, Key(Qt::Key_Right), true, BindOutcome::Bound, Action::WalkRight,
         {{Key(Qt::Key_Right), Action::WalkLeft}, {Key(Qt::Key_Left), Action::WalkRight}}},
        {"another's only key as an added one would orphan it", Action::WalkLeft, 1, Key(Qt::Key_Space), true,
         BindOutcome::WouldOrphan, Action::PutCoin, {{Key(Qt::Key_Space), Action::PutCoin}}},
        {"one of another's two keys as an added one", Action::WalkLeft, 1, Key(Qt::Key_F11), true, BindOutcome::Bound,
         Action::FullScreen,
         {{Key(Qt::Key_F11), Action::WalkLeft}, {Key(Qt::Key_Return, Qt::AltModifier), Action::FullScreen}}},
        {"a key the game keeps", Action::WalkLeft, 0, Key(Qt::Key_S, Qt::ControlModifier), true, BindOutcome::Reserved,
         std::nullopt, {{Key(Qt::Key_Left), Action::WalkLeft}}},
        {"Escape", Action::FullScreen, 0, Key(Qt::Key_Escape), true, BindOutcome::Reserved, std::nullopt,
         {{Key(Qt::Key_F11), Action::FullScreen}}},
        {"Ctrl and the keypad's +, as Ctrl+=", Action::Smaller, 0, Key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier),
         false, BindOutcome::AskToSwap, Action::Larger, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from fresh defaults, so no row depends on what an earlier one bound.
        Bindings b = Bindings::defaults();
        const BindResult result = b.bindKey(c.action, c.slot, c.key, c.swap);
        EXPECT_EQ(result.outcome, c.outcome);
        // The other action is named when the key is held by one the player may rebind, whether the
        // outcome is a question, a completed swap or a refusal to orphan it. A reserved key names
        // none.
        EXPECT_EQ(result.otherAction, c.other);
        for (const auto& [key, action] : c.then)
            EXPECT_EQ(b.actionOfKey(key), action) << QKeySequence(key).toString().toStdString();
        // Checked for every action, not just the two involved, and after refusals as well as
        // successful bindings.
        for (Action a : kAllActions) EXPECT_FALSE(b.keys(a).empty()) << ActionKey(a).toStdString();
    }
}

TEST(Bindings, PadButtonsSwapWhenAskedAndLeaveStartToTheSettings) {
    // The steps build on each other, so their order counts: the coin must hold the left stick
    // before walking left can ask for it.
    Bindings b = Bindings::defaults();
    // An action has a single pad button, so binding a new one releases the old: south ends up with
    // no action.
    EXPECT_EQ(b.bindPadButton(Action::PutCoin, PadButton::LeftStick).outcome, BindOutcome::Bound);
    EXPECT_EQ(b.actionOfPadButton(PadButton::South), std::nullopt) << "south is free now: it still answers dialogs";
    EXPECT_EQ(b.bindPadButton(Action::WalkLeft, PadButton::LeftStick).outcome, BindOutcome::AskToSwap);
    EXPECT_EQ(b.bindPadButton(Action::WalkLeft, PadButton::LeftStick, true).outcome, BindOutcome::Bound);
    EXPECT_EQ(b.padButton(Action::PutCoin), PadButton::Left) << "the coin took walking left's old button";
    EXPECT_EQ(b.bindPadButton(Action::Larger, PadButton::Start, true).outcome, BindOutcome::Reserved);
    EXPECT_EQ(b.bindPadButton(Action::Larger, PadButton::Guide, true).outcome, BindOutcome::Reserved);
}

TEST(Bindings, AreKeptAcrossStartsAndRestoredToTheDefaults) {
    // Comes before the first load, which has to find no saved entries.
    testsupport::TempConfigDir config;
    EXPECT_EQ(Bindings::load(), Bindings::defaults()) << "a first start";
    Bindings b = Bindings::defaults();
    // The changes differ in kind: a key replaced, a second key with a modifier, a key that is
    // itself punctuation, a swap that touches two actions, and a pad button.
    b.bindKey(Action::WalkLeft, 0, Key(Qt::Key_A));
    b.bindKey(Action::WalkRight, 1, Key(Qt::Key_D, Qt::ShiftModifier));
    // Qt's text for key sequences puts commas between chords, so a comma as the key itself is a
    // demanding case for writing and reading back. It is looked up by name after the load.
    b.bindKey(Action::PutCoin, 0, Key(Qt::Key_Comma));
    b.bindKey(Action::FullScreen, 0, Key(Qt::Key_Right), true);
    b.bindPadButton(Action::Larger, PadButton::North);
    platform::WriteSettings(b.changesFrom(Bindings::defaults()));
    const Bindings read = Bindings::load();  // the next start
    EXPECT_EQ(read, b);
    EXPECT_EQ(read.actionOfKey(Key(Qt::Key_Comma)), Action::PutCoin);
    // The same difference taken the other way round. It has to name each action that b had
    // changed, since an entry left out would keep its old value in the file and come back at the
    // next load.
    platform::WriteSettings(Bindings::defaults().changesFrom(b));  // "Restore defaults"
    EXPECT_EQ(Bindings::load(), Bindings::defaults());
}

// A change keeps only the actions it changed: another copy of the game, running on the same
// settings, keeps what it chose meanwhile, and an unchanged binding writes nothing.
TEST(Bindings, AChangeWritesOnlyWhatItChanged) {
    testsupport::TempConfigDir config;
    const Bindings first = Bindings::load();  // both copies start with the defaults
    Bindings second = first;
    second.bindKey(Action::WalkUp, 1, Key(Qt::Key_W));
    platform::WriteSettings(second.changesFrom(first));

    // Starts from the old state on purpose, without loading again, so here walking up still has
    // only its default keys. Writing all of these bindings would erase the W just saved.
    Bindings mine = first;  // the first copy never saw the second's choice
    mine.bindKey(Action::WalkLeft, 1, Key(Qt::Key_A));
    const platform::SettingsChanges changes = mine.changesFrom(first);
    ASSERT_EQ(changes.size(), 2u) << "walkLeft's keys and the version";
    EXPECT_EQ(changes[0].first, "bindings/keys/walkLeft");
    EXPECT_EQ(platform::WriteSettings(changes), platform::SettingsWrite::Written);
    const Bindings read = Bindings::load();
    EXPECT_EQ(read.actionOfKey(Key(Qt::Key_W)), Action::WalkUp) << "the other copy's choice stays";
    EXPECT_EQ(read.actionOfKey(Key(Qt::Key_A)), Action::WalkLeft);
    // With no difference, not even the version entry is produced.
    EXPECT_TRUE(mine.changesFrom(mine).empty());
}

// Shared keys or buttons in a file edited by hand, where putting one pair back to its defaults
// makes a default shared with a third action: it goes on until every action has keys of its own.
TEST(Bindings, ChainsOfSharedBindingsEndWithEveryActionItsOwn) {
    // In the first case, putting the two actions on X back to their defaults gives Up to walking
    // up, but walking left holds Up by then, so it has to go back to Left too. The longer chain
    // needs one more round: Right returns to walking right, which pushes walking up back to Up,
    // and that pushes walking left back to Left.
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> entries;
    } cases[] = {
        {"keys", {{"bindings/keys/walkLeft", "Up"}, {"bindings/keys/walkUp", "X"}, {"bindings/keys/walkRight", "X"}}},
        {"a longer chain of keys",
         {{"bindings/keys/walkLeft", "Up"}, {"bindings/keys/walkUp", "Right"}, {"bindings/keys/walkRight", "X"},
          {"bindings/keys/walkDown", "X"}}},
        {"pad buttons", {{"bindings/pad/walkLeft", "up"}, {"bindings/pad/walkUp", "west"}, {"bindings/pad/walkRight", "west"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempConfigDir config;
        // Without the expected version the whole file would be passed over for the defaults, and
        // the chains would never be tried.
        platform::SettingsChanges entries{{"bindings/version", 1}};
        for (const auto& [key, value] : c.entries) entries.emplace_back(key, value);
        platform::WriteSettings(entries);
        testing::internal::CaptureStderr();
        const Bindings read = Bindings::load();
        testing::internal::GetCapturedStderr();
        for (Action a : kAllActions) {
            EXPECT_FALSE(read.keys(a).empty()) << ActionKey(a).toStdString();
            // Goes from action to key and back. A lookup gives one action for a key, so if two
            // actions still shared one, the check would fail for at least one of them.
            for (QKeyCombination key : read.keys(a))
                EXPECT_EQ(read.actionOfKey(key), a) << ActionKey(a).toStdString() << " shares " << QKeySequence(key).toString().toStdString();
            if (const auto button = read.padButton(a)) {
                EXPECT_EQ(read.actionOfPadButton(*button), a) << ActionKey(a).toStdString() << " shares its pad button";
            }
        }
        const Bindings defaults = Bindings::defaults();
        EXPECT_EQ(read.actionOfKey(defaults.keys(Action::WalkUp)[0]), Action::WalkUp) << "Up walks up";
        EXPECT_EQ(read.actionOfPadButton(*defaults.padButton(Action::WalkUp)), Action::WalkUp);
    }
}

TEST(Bindings, EntriesThatCannotBeReadFallBackToTheirDefaults) {
    // A bad entry costs one message, so the garbage case, with an unreadable key and an unreadable
    // button, expects 2. A file of another version costs one message as a whole, and its W is not
    // used although it is a valid key.
    const struct {
        const char* what;
        std::vector<std::pair<const char*, QVariant>> entries;
        Bindings expected;
        int lines = 1;  // one for each entry that cannot be read
    } cases[] = {
        {"a key name that does not exist", {{"bindings/version", 1}, {"bindings/keys/walkLeft", "Ctrl+Wobble"}},
         Bindings::defaults()},
        {"garbage", {{"bindings/version", 1}, {"bindings/keys/walkUp", QByteArray("\xff\xfe\x01", 3)}, {"bindings/pad/walkUp", "elbow"}},
         Bindings::defaults(), 2},
        {"no key at all", {{"bindings/version", 1}, {"bindings/keys/putCoin", ""}}, Bindings::defaults()},
        {"a key the game keeps", {{"bindings/version", 1}, {"bindings/keys/smaller", "Ctrl+S"}}, Bindings::defaults()},
        {"two actions on one key", {{"bindings/version", 1}, {"bindings/keys/walkUp", "Left"}}, Bindings::defaults()},
        {"a file of another version", {{"bindings/version", 7}, {"bindings/keys/walkUp", "W"}}, Bindings::defaults()},
        {"the pad's start button", {{"bindings/version", 1}, {"bindings/pad/larger", "start"}}, Bindings::defaults()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempConfigDir config;
        for (const auto& [key, value] : c.entries) platform::WriteSetting(key, value);
        // The capture begins after the entries are written and ends right after the load, so the
        // lines counted are those the load prints.
        testing::internal::CaptureStderr();
        const Bindings read = Bindings::load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(read, c.expected);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), c.lines) << said;
        EXPECT_TRUE(said.starts_with("tinybramble: ")) << said;
    }
    // Only the entry that cannot be read falls back: the others are the player's.
    testsupport::TempConfigDir config;
    // One bad entry beside a good one. Walking left's name cannot be read, so it keeps Left, while
    // D still reaches walking right; falling back for the whole file would lose D.
    platform::WriteSetting("bindings/version", 1);
    platform::WriteSetting("bindings/keys/walkLeft", "Nonsense+Key");
    platform::WriteSetting("bindings/keys/walkRight", "D");
    testing::internal::CaptureStderr();
    const Bindings read = Bindings::load();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(read.actionOfKey(Key(Qt::Key_D)), Action::WalkRight);
    EXPECT_EQ(read.actionOfKey(Key(Qt::Key_Left)), Action::WalkLeft);
}
