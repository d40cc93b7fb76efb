#pragma once
// Every key and pad action the game knows, one row each: its name (English, translated for the
// player), its default keys and pad button, whether the player may rebind it, where it acts, and
// the game key it is (the walks and the coin). The windows look a key or a button up through the player's
// Bindings, which start from these rows, and do what its action says; the settings window lists
// the rows; the keys of the fixed rows are the keys no other action may take.
#include <QKeyCombination>
#include <QtGlobal>
#include <QString>

#include <array>
#include <optional>

#include "game/PlayerKeys.h"
#include "platform/GamePads.h"

namespace ui {

enum class Action {
    // The player's to rebind.
    WalkLeft, WalkUp, WalkRight, WalkDown, PutCoin, PutCoinAhead, FullScreen, Larger, Smaller, ActualSize,
    // The game's own.
    LeaveFullScreen, Undo, Redo, SaveMap, OpenSettings, OpenChat,
    BrushTool, FillTool, RectangleTool, ToggleBlockedMarks, GoToCell,
    PaintHere, PickHere, PaletteLeft, PaletteUp, PaletteRight, PaletteDown,
    TerrainTool,
    SelectTool, SameTileTool, SelectAll, SelectNone, CopyRegion, CutRegion, PasteRegion, DeleteRegion,
    KeepStamp1, KeepStamp2, KeepStamp3, KeepStamp4, KeepStamp5, KeepStamp6, KeepStamp7, KeepStamp8, KeepStamp9,
    TakeStamp1, TakeStamp2, TakeStamp3, TakeStamp4, TakeStamp5, TakeStamp6, TakeStamp7, TakeStamp8, TakeStamp9,
};
inline constexpr int kActions = 54;

// The stamp an action keeps or takes back (0 for stamp 1), if it is one of those.
constexpr std::optional<int> KeptStampOf(Action action) {
    const int i = int(action) - int(Action::KeepStamp1);
    return i >= 0 && i < 9 ? std::optional(i) : std::nullopt;
}
constexpr std::optional<int> TakenStampOf(Action action) {
    const int i = int(action) - int(Action::TakeStamp1);
    return i >= 0 && i < 9 ? std::optional(i) : std::nullopt;
}

// Where an action acts, which says when it may: the player's walks and coin always (they are the
// game's keys); the window's at any time; the game's while the chat box does not have the keys
// (letters typed there stay text); the editor's while it is unlocked as well; the open editor's
// while it is also shown.
enum class ActsOn { Player, Window, Game, Editor, OpenEditor };

struct ActionRow {
    Action action;
    const char* settingsName;  // in the settings file: bindings/keys/<name>, bindings/pad/<name>
    const char* name;          // for the player, through ActionName
    std::array<QKeyCombination, 2> keys;  // the defaults; an empty combination is no key
    std::optional<platform::PadButton> pad;
    bool rebindable;
    ActsOn actsOn;
    std::optional<game::GameKey> gameKey = std::nullopt;  // the game key it is, for the walks and the coin
};

namespace action_keys {
constexpr QKeyCombination None{};
constexpr QKeyCombination Ctrl(Qt::Key key) { return QKeyCombination(Qt::ControlModifier, key); }
}  // namespace action_keys

// The rows, in the order of Action. (Ctrl+= is the key of +, which keyboards reach with Shift.)
inline constexpr std::array<ActionRow, kActions> kActionTable = [] {
    using namespace action_keys;
    using game::GameKey;
    using platform::PadButton;
    using enum Action;
    return std::array<ActionRow, kActions>{{
        // The player's: the walks and the coin are the game's own keys too.
        {WalkLeft, "walkLeft", QT_TRANSLATE_NOOP("Actions", "Walk left"), {Qt::Key_Left, None},
         PadButton::Left, true, ActsOn::Player, GameKey::Left},
        {WalkUp, "walkUp", QT_TRANSLATE_NOOP("Actions", "Walk up"), {Qt::Key_Up, None},
         PadButton::Up, true, ActsOn::Player, GameKey::Up},
        {WalkRight, "walkRight", QT_TRANSLATE_NOOP("Actions", "Walk right"), {Qt::Key_Right, None},
         PadButton::Right, true, ActsOn::Player, GameKey::Right},
        {WalkDown, "walkDown", QT_TRANSLATE_NOOP("Actions", "Walk down"), {Qt::Key_Down, None},
         PadButton::Down, true, ActsOn::Player, GameKey::Down},
        {PutCoin, "putCoin", QT_TRANSLATE_NOOP("Actions", "Put a coin (hold, then a direction)"), {Qt::Key_Space, None},
         PadButton::South, true, ActsOn::Player, GameKey::Space},
        // The same coin in one press, for a player who cannot hold two keys or buttons at once.
        {PutCoinAhead, "putCoinAhead", QT_TRANSLATE_NOOP("Actions", "Put a coin (one press)"), {Qt::Key_C, None},
         PadButton::West, true, ActsOn::Game},
        {FullScreen, "fullScreen", QT_TRANSLATE_NOOP("Actions", "Full screen"),
         {Qt::Key_F11, QKeyCombination(Qt::AltModifier, Qt::Key_Return)}, PadButton::Back, true, ActsOn::Window},
        {Larger, "larger", QT_TRANSLATE_NOOP("Actions", "Larger"), {Ctrl(Qt::Key_Equal), None},
         PadButton::RightShoulder, true, ActsOn::Window},
        {Smaller, "smaller", QT_TRANSLATE_NOOP("Actions", "Smaller"), {Ctrl(Qt::Key_Minus), None},
         PadButton::LeftShoulder, true, ActsOn::Window},
        {ActualSize, "actualSize", QT_TRANSLATE_NOOP("Actions", "Actual size (x1)"), {Ctrl(Qt::Key_0), None},
         PadButton::RightStick, true, ActsOn::Window},
        // The game's own.
        {LeaveFullScreen, "leaveFullScreen", QT_TRANSLATE_NOOP("Actions", "Leave full screen"), {Qt::Key_Escape, None},
         std::nullopt, false, ActsOn::Game},
        {Undo, "undo", QT_TRANSLATE_NOOP("Actions", "Undo (editor)"), {Ctrl(Qt::Key_Z), None}, std::nullopt, false, ActsOn::Editor},
        {Redo, "redo", QT_TRANSLATE_NOOP("Actions", "Redo (editor)"),
         {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z), Ctrl(Qt::Key_Y)}, std::nullopt, false, ActsOn::Editor},
        {SaveMap, "saveMap", QT_TRANSLATE_NOOP("Actions", "Save the map (editor)"), {Ctrl(Qt::Key_S), None},
         std::nullopt, false, ActsOn::Editor},
        {OpenSettings, "openSettings", QT_TRANSLATE_NOOP("Actions", "Settings"), {Ctrl(Qt::Key_Comma), None},
         PadButton::Start, false, ActsOn::Window},
        // Enter opens the chat box where it does not have the keys (there it sends the line).
        {OpenChat, "openChat", QT_TRANSLATE_NOOP("Actions", "Chat"), {Qt::Key_Return, None}, std::nullopt, false, ActsOn::Game},
        // The editor's tools, on Tiled's keys, so map makers bring their habits.
        {BrushTool, "brushTool", QT_TRANSLATE_NOOP("Actions", "Brush tool (editor)"), {Qt::Key_B, None}, std::nullopt, false, ActsOn::OpenEditor},
        {FillTool, "fillTool", QT_TRANSLATE_NOOP("Actions", "Fill tool (editor)"), {Qt::Key_F, None}, std::nullopt, false, ActsOn::OpenEditor},
        {RectangleTool, "rectangleTool", QT_TRANSLATE_NOOP("Actions", "Rectangle tool (editor)"), {Qt::Key_P, None},
         std::nullopt, false, ActsOn::OpenEditor},
        {ToggleBlockedMarks, "toggleBlockedMarks", QT_TRANSLATE_NOOP("Actions", "Show or hide blocked cells (editor)"),
         {Qt::Key_M, None}, std::nullopt, false, ActsOn::OpenEditor},
        {GoToCell, "goToCell", QT_TRANSLATE_NOOP("Actions", "Go to a cell (editor)"),
         {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_G), None}, std::nullopt, false, ActsOn::Editor},
        // The editor by keyboard alone: the player's cell is where the tool acts, and the palette's
        // choice moves a tile at a time.
        {PaintHere, "paintHere", QT_TRANSLATE_NOOP("Actions", "Paint where the player stands (editor)"),
         {Qt::Key_Insert, Ctrl(Qt::Key_Return)}, std::nullopt, false, ActsOn::OpenEditor},
        {PickHere, "pickHere", QT_TRANSLATE_NOOP("Actions", "Pick the tile where the player stands (editor)"),
         {Qt::Key_I, None}, std::nullopt, false, ActsOn::OpenEditor},
        {PaletteLeft, "paletteLeft", QT_TRANSLATE_NOOP("Actions", "Palette: the tile to the left (editor)"),
         {Ctrl(Qt::Key_Left), None}, std::nullopt, false, ActsOn::OpenEditor},
        {PaletteUp, "paletteUp", QT_TRANSLATE_NOOP("Actions", "Palette: the tile above (editor)"), {Ctrl(Qt::Key_Up), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {PaletteRight, "paletteRight", QT_TRANSLATE_NOOP("Actions", "Palette: the tile to the right (editor)"),
         {Ctrl(Qt::Key_Right), None}, std::nullopt, false, ActsOn::OpenEditor},
        {PaletteDown, "paletteDown", QT_TRANSLATE_NOOP("Actions", "Palette: the tile below (editor)"),
         {Ctrl(Qt::Key_Down), None}, std::nullopt, false, ActsOn::OpenEditor},
        // The terrain brush (Tiled's key): the brush, the fill and the rectangle lay the brush tile's
        // terrain and join the cells round it, until the plain brush is chosen again.
        {TerrainTool, "terrainTool", QT_TRANSLATE_NOOP("Actions", "Terrain brush (editor)"), {Qt::Key_T, None},
         std::nullopt, false, ActsOn::OpenEditor},
        // Regions, on Tiled's keys (Escape selects nothing too, before it leaves full screen).
        {SelectTool, "selectTool", QT_TRANSLATE_NOOP("Actions", "Select tool (editor)"), {Qt::Key_R, None},
         std::nullopt, false, ActsOn::OpenEditor},
        {SameTileTool, "sameTileTool", QT_TRANSLATE_NOOP("Actions", "Select same tile (editor)"), {Qt::Key_S, None},
         std::nullopt, false, ActsOn::OpenEditor},
        {SelectAll, "selectAll", QT_TRANSLATE_NOOP("Actions", "Select all (editor)"), {Ctrl(Qt::Key_A), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {SelectNone, "selectNone", QT_TRANSLATE_NOOP("Actions", "Select nothing (editor)"),
         {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_A), None}, std::nullopt, false,
         ActsOn::OpenEditor},
        {CopyRegion, "copyRegion", QT_TRANSLATE_NOOP("Actions", "Copy (editor)"), {Ctrl(Qt::Key_C), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {CutRegion, "cutRegion", QT_TRANSLATE_NOOP("Actions", "Cut (editor)"), {Ctrl(Qt::Key_X), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {PasteRegion, "pasteRegion", QT_TRANSLATE_NOOP("Actions", "Paste (editor)"), {Ctrl(Qt::Key_V), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {DeleteRegion, "deleteRegion", QT_TRANSLATE_NOOP("Actions", "Delete the selected cells (editor)"),
         {Qt::Key_Delete, None}, std::nullopt, false, ActsOn::OpenEditor},
        // Tiled's quick stamps: Ctrl and a digit keeps, the digit takes back.
        {KeepStamp1, "keepStamp1", QT_TRANSLATE_NOOP("Actions", "Keep stamp %1 (editor)"), {Ctrl(Qt::Key_1), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {KeepStamp2, "keepStamp2", QT_TRANSLATE_NOOP("Actions", "Keep stamp %1 (editor)"), {Ctrl(Qt::Key_2), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {KeepStamp3, "keepStamp3", QT_TRANSLATE_NOOP("Actions", "Keep stamp %1 (editor)"), {Ctrl(Qt::Key_3), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {KeepStamp4, "keepStamp4", QT_TRANSLATE_NOOP("Actions", "Keep stamp %1 (editor)"), {Ctrl(Qt::Key_4), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {KeepStamp5, "keepStamp5", QT_TRANSLATE_NOOP("Actions", "Keep stamp %1 (editor)"), {Ctrl(Qt::Key_5), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {KeepStamp6, "keepStamp6", QT_TRANSLATE_NOOP("Actions", "Keep stamp %1 (editor)"), {Ctrl(Qt::Key_6), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {KeepStamp7, "keepStamp7", QT_TRANSLATE_NOOP("Actions", "Keep stamp %1 (editor)"), {Ctrl(Qt::Key_7), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {KeepStamp8, "keepStamp8", QT_TRANSLATE_NOOP("Actions", "Keep stamp %1 (editor)"), {Ctrl(Qt::Key_8), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {KeepStamp9, "keepStamp9", QT_TRANSLATE_NOOP("Actions", "Keep stamp %1 (editor)"), {Ctrl(Qt::Key_9), None},
         std::nullopt, false, ActsOn::OpenEditor},
        {TakeStamp1, "takeStamp1", QT_TRANSLATE_NOOP("Actions", "Take stamp %1 (editor)"), {Qt::Key_1, None},
         std::nullopt, false, ActsOn::OpenEditor},
        {TakeStamp2, "takeStamp2", QT_TRANSLATE_NOOP("Actions", "Take stamp %1 (editor)"), {Qt::Key_2, None},
         std::nullopt, false, ActsOn::OpenEditor},
        {TakeStamp3, "takeStamp3", QT_TRANSLATE_NOOP("Actions", "Take stamp %1 (editor)"), {Qt::Key_3, None},
         std::nullopt, false, ActsOn::OpenEditor},
        {TakeStamp4, "takeStamp4", QT_TRANSLATE_NOOP("Actions", "Take stamp %1 (editor)"), {Qt::Key_4, None},
         std::nullopt, false, ActsOn::OpenEditor},
        {TakeStamp5, "takeStamp5", QT_TRANSLATE_NOOP("Actions", "Take stamp %1 (editor)"), {Qt::Key_5, None},
         std::nullopt, false, ActsOn::OpenEditor},
        {TakeStamp6, "takeStamp6", QT_TRANSLATE_NOOP("Actions", "Take stamp %1 (editor)"), {Qt::Key_6, None},
         std::nullopt, false, ActsOn::OpenEditor},
        {TakeStamp7, "takeStamp7", QT_TRANSLATE_NOOP("Actions", "Take stamp %1 (editor)"), {Qt::Key_7, None},
         std::nullopt, false, ActsOn::OpenEditor},
        {TakeStamp8, "takeStamp8", QT_TRANSLATE_NOOP("Actions", "Take stamp %1 (editor)"), {Qt::Key_8, None},
         std::nullopt, false, ActsOn::OpenEditor},
        {TakeStamp9, "takeStamp9", QT_TRANSLATE_NOOP("Actions", "Take stamp %1 (editor)"), {Qt::Key_9, None},
         std::nullopt, false, ActsOn::OpenEditor},
    }};
}();

constexpr bool ActionTableInOrder() {
    for (int i = 0; i < kActions; ++i)
        if (kActionTable[std::size_t(i)].action != Action(i)) return false;
    return true;
}
static_assert(ActionTableInOrder(), "every action has its row, in the order of Action");

constexpr bool PlayerRowsAreTheGameKeys() {
    for (const ActionRow& row : kActionTable)
        if ((row.actsOn == ActsOn::Player) != row.gameKey.has_value()) return false;
    return true;
}
static_assert(PlayerRowsAreTheGameKeys(), "the player's rows are the game's keys, and only they");

inline constexpr std::array<Action, kActions> kAllActions = [] {
    std::array<Action, kActions> all{};
    for (int i = 0; i < kActions; ++i) all[std::size_t(i)] = Action(i);
    return all;
}();

inline const ActionRow& RowOf(Action action) { return kActionTable[std::size_t(action)]; }

// The action's name in the settings file ("walkLeft", ...).
QString ActionKey(Action action);
// The action's name in the player's language.
QString ActionName(Action action);

}  // namespace ui
