/*
 * Maps keys and pad buttons to actions and back, starting from the rows of kActionTable. Pressed
 * keys pass through BoundKey before they are compared or stored, so different ways of typing one
 * key match one binding. bindKey and bindPadButton change the map while keeping each key or button
 * with a single action; load rebuilds it from the settings over the defaults, and changesFrom
 * yields the entries to write back. Keys and buttons of rows that cannot be rebound are reserved
 * and refused to the others.
 */
#include "ui/Bindings.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

#include <algorithm>
#include <cstdio>

#include "platform/Settings.h"

namespace ui {

using platform::PadButton;

namespace {

// The settings file's entries: bindings/version, bindings/keys/<action>, bindings/pad/<action>.
constexpr int kBindingsVersion = 1;
const QString kVersionKey = QStringLiteral("bindings/version");

// Indexed by PadButton's value when saving, and a position here is cast back to PadButton when
// loading, so the order must follow that enum. The strings are what settings files hold: changing
// one makes saved entries unreadable.
const char* const kPadButtonNames[platform::kPadButtons] = {
    "south", "east", "west", "north", "back", "guide", "start", "leftstick",
    "rightstick", "leftshoulder", "rightshoulder", "up", "down", "left", "right"};


void Warn(const QString& what) { std::fprintf(stderr, "tinybramble: %s\n", qPrintable(what)); }

}  // namespace

QString ActionKey(Action action) { return QString::fromLatin1(RowOf(action).settingsName); }

// The translation context must match the "Actions" given to QT_TRANSLATE_NOOP in the table. Stamp
// numbers count from 0 inside and from 1 for the player: KeepStamp3 gives 2, shown as "Keep stamp
// 3 (editor)".
QString ActionName(Action action) {
    const QString name = QCoreApplication::translate("Actions", RowOf(action).name);
    const std::optional<int> stamp = KeptStampOf(action) ? KeptStampOf(action) : TakenStampOf(action);
    return stamp ? name.arg(*stamp + 1) : name;
}

std::optional<game::GameKey> GameKeyOfAction(Action action) { return RowOf(action).gameKey; }

// Reduces a key press to the one form bindings are stored in. Ctrl+Shift+Plus becomes Ctrl+Equal,
// the default of Larger, and Alt with the keypad's Enter becomes Alt+Return, one of FullScreen's.
// Applying it twice changes nothing more, so callers may pass a key already reduced.
QKeyCombination BoundKey(QKeyCombination pressed) {
    Qt::Key key = pressed.key();
    Qt::KeyboardModifiers modifiers = pressed.keyboardModifiers() & ~Qt::KeypadModifier;
    const auto same = [&](Qt::Key shifted, Qt::Key plain) {
        if (key != shifted) return;
        key = plain;
        modifiers &= ~Qt::ShiftModifier;
    };
    same(Qt::Key_Plus, Qt::Key_Equal);
    same(Qt::Key_Underscore, Qt::Key_Minus);
    same(Qt::Key_ParenRight, Qt::Key_0);
    if (key == Qt::Key_Enter) key = Qt::Key_Return;
    // Shift with + = and the like is the keyboard's, not the player's: + is Ctrl++ with or without it.
    if (key == Qt::Key_Equal || key == Qt::Key_Minus || key == Qt::Key_0) modifiers &= ~Qt::ShiftModifier;
    return QKeyCombination(modifiers, key);
}

// The whole combination counts, modifiers included: Ctrl+C is reserved for copying, while plain C
// belongs to a rebindable row and is free to move.
bool IsReservedKey(QKeyCombination pressed) {
    const QKeyCombination key = BoundKey(pressed);
    return std::ranges::any_of(kActionTable, [&](const ActionRow& row) {
        return !row.rebindable && std::ranges::find(row.keys, key) != row.keys.end();
    });
}

bool IsReservedPadButton(PadButton button) {
    // Guide is refused by name because no row of the table holds it.
    return button == PadButton::Guide ||
           std::ranges::any_of(kActionTable,
                               [&](const ActionRow& row) { return !row.rebindable && row.pad == button; });
}

Bindings Bindings::defaults() {
    Bindings b;
    for (const ActionRow& row : kActionTable) {
        // Empty slots are dropped, so a list's length is the number of real keys: one for
        // WalkLeft, two for FullScreen. bindKey relies on that length.
        for (QKeyCombination key : row.keys)
            if (key != action_keys::None) b.keys_[std::size_t(row.action)].push_back(key);
        b.pad_[std::size_t(row.action)] = row.pad;
    }
    return b;
}

// Fixed actions are searched too. Should two actions hold one key, the earlier in Action's order
// wins.
std::optional<Action> Bindings::actionOfKey(QKeyCombination pressed) const {
    const QKeyCombination key = BoundKey(pressed);
    for (Action action : kAllActions)
        if (std::ranges::find(keys(action), key) != keys(action).end()) return action;
    return std::nullopt;
}

std::optional<Action> Bindings::actionOfPadButton(PadButton button) const {
    for (Action action : kAllActions)
        if (padButton(action) == button) return action;
    return std::nullopt;
}

// All refusals come before the first write, so any outcome but Bound leaves the bindings
// untouched. Say PutCoinAhead (C) is given Left, which WalkLeft owns: at slot 0 with swap,
// WalkLeft receives C in exchange. At slot 1 there is no old key to give, and WalkLeft would be
// left with none, so the answer is WouldOrphan.
BindResult Bindings::bindKey(Action action, std::size_t slot, QKeyCombination pressed, bool swap) {
    const QKeyCombination key = BoundKey(pressed);
    if (!RowOf(action).rebindable) return {BindOutcome::Fixed, std::nullopt};
    if (IsReservedKey(key)) return {BindOutcome::Reserved, std::nullopt};
    std::vector<QKeyCombination>& mine = keys_[std::size_t(action)];
    // A slot past the end means "add a key": it is clamped to the size, which the code below takes
    // as an append.
    slot = std::min(slot, mine.size());
    const std::optional<Action> owner = actionOfKey(key);
    if (owner == action) return {BindOutcome::Unchanged, std::nullopt};
    if (owner) {
        std::vector<QKeyCombination>& theirs = keys_[std::size_t(*owner)];
        const bool giveBack = slot < mine.size();  // my old key goes to them in its place
        if (!giveBack && theirs.size() == 1) return {BindOutcome::WouldOrphan, owner};
        // Without swap the owner is only reported, so the caller can ask the player and call again
        // with swap set.
        if (!swap) return {BindOutcome::AskToSwap, owner};
        const auto at = std::ranges::find(theirs, key);
        if (giveBack)
            *at = mine[slot];
        else
            theirs.erase(at);
    }
    if (slot < mine.size())
        mine[slot] = key;
    else
        mine.push_back(key);
    return {BindOutcome::Bound, owner};
}

BindResult Bindings::bindPadButton(Action action, PadButton button, bool swap) {
    if (!RowOf(action).rebindable) return {BindOutcome::Fixed, std::nullopt};
    if (IsReservedPadButton(button)) return {BindOutcome::Reserved, std::nullopt};
    const std::optional<Action> owner = actionOfPadButton(button);
    if (owner == action) return {BindOutcome::Unchanged, std::nullopt};
    if (owner) {
        if (!swap) return {BindOutcome::AskToSwap, owner};
        // The owner takes this action's old button, or none if it had none. Unlike keys, an action
        // may go without a pad button, so there is no WouldOrphan here.
        pad_[std::size_t(*owner)] = pad_[std::size_t(action)];
    }
    pad_[std::size_t(action)] = button;
    return {BindOutcome::Bound, owner};
}

// Each entry is judged alone: one that cannot be read costs only that action's keys or button,
// which keep the default. The version is checked first, and without it no other entry is looked
// at.
Bindings Bindings::load() {
    Bindings b = defaults();
    const QVariant version = platform::ReadSetting(kVersionKey);
    if (!version.isValid()) return b;  // nothing chosen yet
    if (version.toString() != QString::number(kBindingsVersion)) {
        Warn(QStringLiteral("the key bindings in %1 are of another version (%2): the default keys are used")
                 .arg(platform::SettingsFilePath(), version.toString()));
        return b;
    }
    const Bindings defaults = b;
    for (Action action : kAllActions) {
        if (!RowOf(action).rebindable) continue;  // the game's own: never read from the file
        const QVariant keys = platform::ReadSetting("bindings/keys/" + ActionKey(action));
        if (keys.isValid()) {
            std::vector<QKeyCombination> read;
            const QStringList texts = keys.toStringList();
            // An empty list is refused, so the file cannot leave an action without a key.
            bool ok = !texts.isEmpty();
            for (const QString& text : texts) {
                const QKeySequence sequence = QKeySequence::fromString(text.trimmed(), QKeySequence::PortableText);
                // One press only: a sequence such as "Ctrl+K, Ctrl+D" has a count of 2 and is
                // refused. A single bad text rejects the action's whole list.
                if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown || IsReservedKey(sequence[0])) {
                    ok = false;
                    break;
                }
                read.push_back(BoundKey(sequence[0]));
            }
            if (ok) {
                b.keys_[std::size_t(action)] = read;
            } else {
                Warn(QStringLiteral("the keys for %1 in the settings cannot be read (\"%2\"): the default is used")
                         .arg(ActionKey(action), texts.join(QLatin1Char(' ')).left(80)));
            }
        }
        const QVariant pad = platform::ReadSetting("bindings/pad/" + ActionKey(action));
        if (pad.isValid()) {
            const QString name = pad.toString();
            const auto found = std::ranges::find_if(kPadButtonNames, [&](const char* n) { return name == QLatin1String(n); });
            const PadButton button = PadButton(found - std::begin(kPadButtonNames));
            // An empty name is a choice, not an error: changesFrom writes it for an action with no
            // button.
            if (name.isEmpty()) {
                b.pad_[std::size_t(action)] = std::nullopt;
            } else if (found != std::end(kPadButtonNames) && !IsReservedPadButton(button)) {
                b.pad_[std::size_t(action)] = button;
            } else {
                Warn(QStringLiteral("the pad button for %1 in the settings cannot be read (\"%2\"): the default is used")
                         .arg(ActionKey(action), name.left(80)));
            }
        }
    }
    // Two actions on one key or button (a file edited by hand): the defaults for those actions. A
    // default may be a third action's key as the file has it, so this goes on until no two share
    // one. It ends: the defaults share nothing, and each round puts at least one more action back.
    for (bool reset = true; reset;) {
        reset = false;
        for (Action a : kAllActions)
            for (Action other : kAllActions) {
                // Looks at each pair once. Fixed actions never clash here, since their keys and
                // buttons were refused while reading.
                if (other <= a) continue;
                const auto& ka = b.keys(a);
                const bool sharedKey = std::ranges::any_of(b.keys(other), [&](QKeyCombination k) {
                    return std::ranges::find(ka, k) != ka.end();
                });
                // Two actions that both lack a button do not count as sharing one.
                const bool sharedPad = b.padButton(a) && b.padButton(a) == b.padButton(other);
                if (!sharedKey && !sharedPad) continue;
                Warn(QStringLiteral("%1 and %2 share a key or button in the settings: both have their defaults")
                         .arg(ActionKey(a), ActionKey(other)));
                for (Action back : {a, other}) {
                    b.keys_[std::size_t(back)] = defaults.keys(back);
                    b.pad_[std::size_t(back)] = defaults.padButton(back);
                }
                reset = true;
            }
    }
    return b;
}

// Only actions that differ from `before` are listed, each with its full key list rather than the
// single key that changed.
platform::SettingsChanges Bindings::changesFrom(const Bindings& before) const {
    platform::SettingsChanges changes;
    for (Action action : kAllActions) {
        if (keys(action) != before.keys(action)) {
            QStringList texts;
            for (QKeyCombination key : keys(action)) texts << QKeySequence(key).toString(QKeySequence::PortableText);
            changes.emplace_back("bindings/keys/" + ActionKey(action), texts);
        }
        if (const std::optional<PadButton> pad = padButton(action); pad != before.padButton(action))
            changes.emplace_back("bindings/pad/" + ActionKey(action),
                                 pad ? QString::fromLatin1(kPadButtonNames[int(*pad)]) : QString());
    }
    // The version goes along with any change, since load ignores the other entries without it.
    if (!changes.empty()) changes.emplace_back(kVersionKey, kBindingsVersion);
    return changes;
}

}  // namespace ui
