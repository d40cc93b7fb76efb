#pragma once
// The game as a document: one object owns the world and everything that changes it — the route
// planner, the player's keys, the wanderers, the actor pass, the editor's brush, stroke and undo
// history, and the map file it came from. Input arrives as calls; it says what changed. The
// windows are its views and controllers; everything here runs without them.
#include <QObject>
#include <QUndoStack>
#include <cstdint>
#include <ctime>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/ActorPass.h"
#include "game/MapEditing.h"
#include "game/PlayerKeys.h"
#include "game/Wanderers.h"
#include "game/World.h"
#include "platform/RegularFile.h"

namespace game {

class RoutePlanner;
struct World;

class Game : public QObject {
    Q_OBJECT
public:
    // Strokes kept for undo. A stroke stores only the cells it changed (32 bytes each): one across
    // the whole 16 x 12 view is about 6 KB.
    static constexpr int kUndoLimit = 500;

    // An empty world with the default map; nothing is loaded or set up until start. big5EditCode:
    // the access code that unlocks the editor.
    explicit Game(std::string big5EditCode = EditCode());
    ~Game() override;

    // Start-up, in the design's order: the four sprite sheets, the player's first set-up, the
    // wanderers (they draw from rand()), the map file at mapPath and the six start objects. Returns
    // the first sheet that cannot be loaded (nothing after it is done, and the game cannot be
    // played), else Done. How the map file read is mapRead().
    platform::FileOutcome start(const std::string& mapPath);
    // The same in two halves, so that a window can show between them: startWithoutMap up to the
    // wanderers, then readMap (once; later calls do nothing).
    platform::FileOutcome startWithoutMap(const std::string& mapPath);
    void readMap();
    // Begins reading the sprite sheets on a thread of their own, so that a window can be made
    // meanwhile; the thread touches nothing shared, and startWithoutMap takes what it read.
    void beginReadingSheets();
    bool mapReadDone() const { return mapReadDone_; }

    // The player logged in: names the player (Big5 bytes, accepted by CheckNickname) and sets it up
    // as `kind` (0..3).
    void login(std::string_view big5Nickname, int kind);

    const World& world() const { return *world_; }
    // For drawing (objects animate as they are drawn) and for setting up a world in tests.
    World& world() { return *world_; }

    // --- Time ---
    // The actor pass at tick `now` (see RunActorPass); what it noted is what the frame draws.
    const ActorPass& advanceActors(std::uint32_t now);
    const ActorPass& actors() const { return actors_; }
    // The wander timer's tick; `now` is the calendar time the generator is reseeded with.
    void wanderTick(std::time_t now);
    const WanderState& wanderState() const { return wanderState_; }

    // --- The player ---
    void keyPressed(GameKey key);
    void keyReleased(GameKey key);
    const PlayerKeyState& playerKeys() const { return playerKeys_; }
    void routePlayerToMarker();
    void walkPlayerDown();

    // --- Chat ---
    // What the chat box holds (Big5 bytes): it is the line a send sends, and it unlocks the editor
    // while it equals the access code, byte for byte.
    void setChatEntry(std::string big5Text);
    const std::string& chatEntry() const { return chatEntry_; }
    // Appends the player's line for the chat entry to the chat log, unless the entry is the access
    // code. Returns whether a line was appended.
    bool sendChatLine();
    // How a line is laid out (Big5 bytes; %1 the name, %2 the text): the interface's words, in the
    // player's language. Until it is set, "%1: %2".
    void setChatLinePattern(std::string big5Pattern);

    // --- The editor ---
    bool editorUnlocked() const;
    const Brush& brush() const { return brush_; }
    void setBrushTile(int col, int row);  // 1-based sheet cell; any value, painting keeps its low bits
    void togglePassable();
    // A stroke: a press, moves and a release on the view, painting with the brush the cell under
    // the pointer and every cell on the straight line from the point before, so a quick drag
    // leaves no gap (cells off the map are skipped). No cell (the pointer off the map's square)
    // paints nothing and starts the line afresh. Begin and continue paint only while the editor
    // is unlocked; a begin inside a stroke ends that one first. A stroke that changed cells becomes
    // one step of the undo history when it ends.
    void beginStroke(std::optional<GridPoint> cell);
    void continueStroke(std::optional<GridPoint> cell);
    void endStroke();
    bool isPainting() const { return painting_; }
    // Undo and redo act while the editor is unlocked and no stroke is being painted.
    void undo();
    void redo();
    QUndoStack& undoStack() { return undoStack_; }
    const QUndoStack& undoStack() const { return undoStack_; }

    // --- The map file ---
    const std::string& mapPath() const { return mapPath_; }
    // How reading the map file at start-up went.
    const platform::FileOutcome& mapRead() const { return mapRead_; }
    // The map holds painting that is not saved (counted from the last save or from start-up;
    // undoing back to the saved map counts as saved).
    bool isModified() const { return !undoStack_.isClean(); }
    // A file stood at the map's path at start-up but could not be read, and nothing has been saved
    // over it since: the world did not come from it, so a save must be agreed to first.
    bool saveReplacesUnreadMap() const { return mapUnread_; }
    // Writes the world's map to its file (see WriteMapFile); a save that succeeds makes the map
    // unmodified.
    platform::FileOutcome save();

    // --- The map file changed by another program ---
    // The map file now holds other bytes than the game last read or saved (another program, such
    // as the map tool, wrote it). Looks at the file's size and time first, at its bytes only when
    // those changed. A file that is gone or cannot be read is no such change: a save makes it anew.
    bool mapChangedOnDisk();
    // The change on disk is one the player has already chosen to keep their edits over. Reads the
    // file's bytes only when its size or time differ from that change's.
    bool diskChangeSeen();
    void keepEditsOverDiskChange();
    // Reads the map file again: every cell's terrain and passability from it, the objects as they
    // are. The undo history starts afresh and the map is unmodified. Nothing changes unless Done.
    platform::FileOutcome reloadMap();

signals:
    void modifiedChanged(bool modified);
    void brushChanged();

private:
    void finishStroke();

    std::string editCode_;
    std::unique_ptr<World> world_;
    std::unique_ptr<RoutePlanner> routePlanner_;
    std::future<SheetsRead> sheetsRead_;  // see beginReadingSheets
    ActorPass actors_;
    WanderState wanderState_;
    PlayerKeyState playerKeys_;
    std::string chatEntry_;
    std::string chatLinePattern_ = "%1: %2";
    Brush brush_;
    Stroke stroke_;  // the stroke being painted
    std::optional<GridPoint> strokeEnd_;  // where its line goes on from
    bool painting_ = false;
    QUndoStack undoStack_;
    std::string mapPath_;
    bool mapReadDone_ = false;
    platform::FileStamp mapOnDisk_;   // as the game last read or saved it
    platform::FileStamp mapDismissed_;  // a change on disk the player kept their edits over
    platform::FileOutcome mapRead_{platform::FileStatus::Missing, {}, 0, {}};
    bool mapUnread_ = false;
};

}  // namespace game
