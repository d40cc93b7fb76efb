#pragma once
// The player's own keys and pad buttons for the game's actions (the rows of ui/Actions.h). Every
// action keeps at least one key (the keyboard always plays); a pad button is optional. The fixed
// rows keep their keys and buttons. A key or button already bound to
// another action is swapped with it only when the player agrees; a binding that would leave an
// action without any key is refused. Kept in the settings file; an entry that cannot be read falls
// back to its default and says so once on the terminal.
#include <QKeyCombination>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "game/PlayerKeys.h"
#include "platform/GamePads.h"
#include "platform/Settings.h"
#include "ui/Actions.h"

namespace ui {

// The game's key an action is, for the walking and the coin; nullopt for the window's actions.
std::optional<game::GameKey> GameKeyOfAction(Action action);

// A key as it is bound: its key and modifiers, the keypad's mark dropped, and a key that keyboards
// reach with or without Shift (+ and =, - and _, 0 and ")", Enter and Return) taken as one.
QKeyCombination BoundKey(QKeyCombination pressed);

// What a wish to bind a key or button came to.
enum class BindOutcome {
    Bound,           // it is the action's now
    Unchanged,       // it was the action's already
    AskToSwap,       // it is another action's (otherAction): ask, then bind with swap = true
    WouldOrphan,     // the other action would be left without any key: refused
    Reserved,        // a fixed action's key (Escape, Ctrl+S, ...) or Enter alone: refused
    Fixed,           // the action is one of the game's own, which keeps its keys: refused
};
struct BindResult {
    BindOutcome outcome;
    std::optional<Action> otherAction;
};

class Bindings {
public:
    static Bindings defaults();

    const std::vector<QKeyCombination>& keys(Action action) const { return keys_[std::size_t(action)]; }
    std::optional<platform::PadButton> padButton(Action action) const { return pad_[std::size_t(action)]; }

    // The action a key or a pad button is bound to, if any.
    std::optional<Action> actionOfKey(QKeyCombination pressed) const;
    std::optional<Action> actionOfPadButton(platform::PadButton button) const;

    // Binds `key` as the action's key number `slot` (0 the first; a slot past its keys adds one).
    // A key of another action is swapped (that action takes the slot's old key) only with `swap`;
    // without a key to give it back, the other action must keep another one.
    BindResult bindKey(Action action, std::size_t slot, QKeyCombination key, bool swap = false);
    // Binds a pad button, swapping with another action's only with `swap`.
    BindResult bindPadButton(Action action, platform::PadButton button, bool swap = false);

    // Reads the bindings kept in the settings file; what cannot be read is its default, each such
    // entry said once on the terminal.
    static Bindings load();
    // What the settings file must change to keep these bindings where it kept `before`: only the
    // actions whose keys or button differ, so another copy's choices for the rest stay.
    platform::SettingsChanges changesFrom(const Bindings& before) const;

    bool operator==(const Bindings&) const = default;

private:
    std::array<std::vector<QKeyCombination>, kActions> keys_;
    std::array<std::optional<platform::PadButton>, kActions> pad_;
};

// The keys no rebindable action may take: the fixed actions' keys, and Enter alone (the chat
// box's and the dialogs').
bool IsReservedKey(QKeyCombination key);

// Pad buttons no rebindable action may take: the fixed actions' (start opens the settings window),
// and guide, the system's. (South and east answer and cancel in dialogs whatever they do in the
// game's window.)
bool IsReservedPadButton(platform::PadButton button);

}  // namespace ui
