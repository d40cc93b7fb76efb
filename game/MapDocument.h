#pragma once
// The map as a document: the grid it edits, the brush, the stroke being painted, the undo history,
// the map file and the file as it stood on disk when last read or saved. It decides what a save,
// a change by another program and leaving need, and returns that as values: the windows only ask
// the questions it names and hand back the answers. Runs without a window.
#include <QObject>
#include <QUndoStack>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "game/EditorTool.h"
#include "game/MapEditing.h"
#include "game/MapGrid.h"
#include "game/SavedPaint.h"
#include "game/Selection.h"
#include "game/Terrain.h"
#include "platform/RegularFile.h"

namespace game {

// A question a save must have agreed to before it replaces the map file.
enum class SaveQuestion {
    ReplaceUnreadMap,       // the file could not be read at start-up: the map shown did not come from it
    ReplaceOutsideChange,   // another program changed the file since the game read or saved it
};

// What a change of the map file by another program led to.
enum class OutsideChange {
    None,          // no change, or one the player has already kept their edits over
    Reloaded,      // the map had no unsaved edits: it was read again
    NotReloaded,   // the map had no unsaved edits, but the changed file cannot be read now
    NeedsAnswer,   // the map has unsaved edits: read it again (reload) or keep them (keepEdits)
};
struct OutsideChangeCheck {
    OutsideChange change = OutsideChange::None;
    platform::FileOutcome read;  // of Reloaded and NotReloaded
};

class TerrainPainter;

class MapDocument : public QObject {
    Q_OBJECT
public:
    // Strokes kept for undo. A stroke stores only the cells it changed (32 bytes each): one across
    // the whole 16 x 12 view is about 6 KB.
    static constexpr int kUndoLimit = 500;

    // The document of `grid`, which outlives it, for the map file at mapPath.
    MapDocument(MapGrid& grid, std::string mapPath);
    ~MapDocument() override;

    const MapGrid& grid() const { return grid_; }
    const std::string& mapPath() const { return mapPath_; }

    // Reads the map file into the grid (once; later calls do nothing). A missing file leaves the
    // grid blank; one that is there but cannot be read is remembered (saveQuestions).
    void read();
    bool readDone() const { return readDone_; }
    // How reading the map file went.
    const platform::FileOutcome& mapRead() const { return mapRead_; }

    // --- Editing ---
    // Painting, undo and redo act only while the editor is unlocked (the play session says when).
    void setUnlocked(bool unlocked);
    bool unlocked() const { return unlocked_; }
    const Brush& brush() const { return brush_; }
    void setBrushTile(int col, int row);  // 1-based sheet cell; any value, painting keeps its low bits
    void togglePassable();
    // Takes the tile and the passability of `cell` into the brush; paints nothing. Acts while
    // unlocked and no stroke is being painted; a cell off the map, or none, changes nothing.
    void pick(std::optional<GridPoint> cell);
    Tool tool() const { return tool_; }
    // Another tool; a stroke being painted ends first, with the tool it began with.
    void setTool(Tool tool);
    // Whether the tools paint terrain (the terrain brush, T): the brush, the rectangle and the fill
    // then lay the brush tile's terrain (brushTerrain) and join the cells around it (TerrainPainter),
    // each stroke one step of the undo history. A brush tile of no terrain paints nothing then.
    // A stroke being painted ends first.
    void setPaintsTerrain(bool on);
    bool paintsTerrain() const { return paintsTerrain_; }
    // The terrain the brush tile paints: a plain tile its own, an edge set's tile that set's inner
    // terrain; none for a tile of no terrain (a tree, a wall).
    std::optional<Terrain> brushTerrain() const;
    // The cells a press at `cell` would change while painting terrain (the brush's cells and the
    // joins round them, a fill's area and its rim, a rectangle's first cell); none otherwise.
    std::vector<GridPoint> cellsAPressChanges(std::optional<GridPoint> cell);
    // The rectangle being dragged (the rectangle tool between its press and release): the cell
    // pressed and the cell under the pointer now, either perhaps off the map.
    std::optional<std::pair<GridPoint, GridPoint>> draggedRectangle() const;
    // A stroke: a press, moves and a release on the view, painting with the brush as the tool
    // says. The brush paints the cell under the pointer and every cell on the straight line from
    // the point before, so a quick drag leaves no gap (cells off the map are skipped); no cell
    // (the pointer off the map's square) paints nothing and starts the line afresh. Fill paints the
    // pressed cell's area at the press (CellsToFill). The rectangle paints at the release, from the
    // cell pressed to the last cell the pointer was over (CellsInRectangle); a press off the map's
    // square takes the first cell the pointer reaches. Begin and continue paint only while
    // unlocked; a begin inside a stroke ends that one first. A stroke that changed cells becomes
    // one step of the undo history when it ends, whatever its size.
    // The press goes to the tool in use (EditorTool.h), with the modifier keys held.
    void beginStroke(std::optional<GridPoint> cell, ToolModifiers modifiers = {});
    void continueStroke(std::optional<GridPoint> cell);
    void endStroke();
    bool isPainting() const { return painting_; }
    // The pointer the tool in use shows over the map.
    ToolCursor toolCursor() const { return tools_[std::size_t(tool_)]->cursor(); }
    // The selected cells: painting keeps inside them while there are any.
    const Selection& selection() const { return selection_; }

    // --- Regions ---
    // These act while unlocked and no stroke is being painted; each that changes cells is one
    // step of the undo history.
    void selectAll();
    void selectNone();
    void selectRectangle(GridPoint a, GridPoint b, SelectionMode mode);
    // The brush on every selected cell, connected or not (find and replace, after SameTile).
    void fillSelection();
    // The selected cells become the default ground (grass, passable: a new world's cells).
    void clearSelectedCells();
    // The selected cells as a region (empty when none is selected).
    Region copySelection() const { return CopyRegion(grid_, selection_); }
    // Copies the selection into the brush (and returns it); cut leaves the default ground as well.
    Region copyToBrush();
    Region cutToBrush();
    // The brush holds a region: the Stamp tool places it. A tile picked from the palette or the
    // map (setBrushTile, pick) makes the brush a tile again.
    void setRegionBrush(Region region);
    const std::optional<Region>& regionBrush() const { return regionBrush_; }
    // The cell under the pointer (none: off the map's square), where a region would be placed.
    void pointAt(std::optional<GridPoint> cell);
    // The region the brush holds and where a press would place it, while the Stamp tool is in
    // use and the pointer is over the map: what the view shows as the paste's preview.
    struct Floating {
        const Region* region;
        GridPoint at;
        std::uint32_t revision;  // counts every region the brush took
    };
    std::optional<Floating> floating() const;
    // A right drag captures the rectangle it covers into the brush; a right press alone picks
    // (pick). Returns whether a region was captured.
    void beginCapture(std::optional<GridPoint> cell);
    void continueCapture(std::optional<GridPoint> cell);
    bool endCapture();
    bool isCapturing() const { return captureStart_.has_value(); }
    // Places the brush's region with its top-left cell at `cell` (the keyboard's placing).
    void placeRegionAt(GridPoint cell);
    // Stamps 1 to 9 (slot 0 to 8): keep the selected region, or with nothing selected the brush
    // (its region, or its tile as one cell); take one back as the brush.
    void keepStamp(int slot);
    bool takeStamp(int slot);
    const Stamps& stamps() const { return stamps_; }
    void setStamps(Stamps stamps) { stamps_ = std::move(stamps); }
    // Undo and redo act while unlocked and no stroke is being painted.
    void undo();
    void redo();
    const QUndoStack& undoStack() const { return undoStack_; }

    // --- Saving ---
    // The map holds painting that is not saved (counted from the last save or from start-up;
    // undoing back to the saved map counts as saved).
    bool isModified() const { return !undoStack_.isClean(); }
    // The map as the file on disk holds it (last read, saved or read again), as what differs from
    // the grid, and that file's stamp (not present when there was none): what unsaved painting is
    // counted from.
    const SavedPaint& savedPaint() const;
    const platform::FileStamp& savedStamp() const { return onDisk_; }
    // Puts painting kept from an earlier run on the map as one step of the undo history, unsaved:
    // each cell's terrain and passability; the objects stay. Cells off the map are skipped.
    void restorePainting(const std::vector<CellChange>& cells);
    // What a save must be agreed to first, in the order to ask; none: it may go on.
    std::vector<SaveQuestion> saveQuestions();
    // Writes the grid to the map file (see WriteMapFile); a save that succeeds makes the map
    // unmodified.
    platform::FileOutcome save();

    // --- The map file changed by another program ---
    // Looks at the file's size and time first, at its bytes only when those changed. A file that is
    // gone or cannot be read is no such change: a save makes it anew. Without unsaved edits the
    // file is read again at once.
    OutsideChangeCheck checkOutsideChange();
    // The answers to NeedsAnswer. Reads the map file again: every cell's terrain and passability
    // from it, the objects as they are; the undo history starts afresh and the map is unmodified.
    // Nothing changes unless Done.
    platform::FileOutcome reload();
    // Or keeps the edits, and hears no more of this change (a later one is news again).
    void keepEdits();

signals:
    void modifiedChanged(bool modified);
    void brushChanged();
    void toolChanged(game::Tool tool);
    void paintsTerrainChanged(bool on);
    void selectionChanged();
    void stampsChanged();

private:
    // The file now holds other bytes than the game last read or saved.
    bool changedOutside();
    // The change on disk is the one the player kept their edits over.
    bool changeKept();
    void finishStroke();
    void keepSaved();  // the grid as it is now is what the file holds
    void noteStroke() const;  // the cells the stroke being painted reached since the last note, as saved

    MapGrid& grid_;
    std::string mapPath_;
    bool readDone_ = false;
    platform::FileOutcome mapRead_{platform::FileStatus::Missing, {}, 0, {}};
    bool mapUnread_ = false;  // a file stood at the path but could not be read, and nothing was saved over it
    platform::FileStamp onDisk_;      // the file as the game last read or saved it
    platform::FileStamp keptOver_;    // a change on disk the player kept their edits over
    bool unlocked_ = false;
    Brush brush_;
    Tool tool_ = Tool::Brush;
    Tool strokeTool_ = Tool::Brush;  // the tool of the stroke being painted
    std::vector<std::unique_ptr<EditorTool>> tools_;  // by Tool
    Selection selection_;
    std::uint32_t selectionShown_ = 0;  // the selection's revision last told
    std::optional<Region> regionBrush_;
    std::optional<Selection> selectionAtPress_;
    std::uint32_t regionBrushRevision_ = 0;  // a select press's, for a move's undo
    Stamps stamps_;
    std::optional<GridPoint> pointer_;
    std::optional<GridPoint> captureStart_, captureEnd_;
    bool paintsTerrain_ = false;
    bool strokePaintsTerrain_ = false;
    std::optional<Terrain> strokeTerrain_;  // the terrain the stroke being painted lays, if any
    std::unique_ptr<TerrainPainter> terrainPainter_;  // made at the first terrain stroke
    TerrainPainter& terrainPainter();
    // Lays the stroke's terrain on cells: `distinct` when the stroke changed none of them before.
    void paintTerrain(std::span<const GridPoint> cells, bool distinct);
    // The stroke's brush on cells, inside the selection (ToolContext::Painter).
    void paintCells(std::span<const GridPoint> cells, bool distinct);
    // A tile of no terrain, while painting terrain, lays none: the press does nothing.
    bool strokeLaysNothing() const { return strokePaintsTerrain_ && !strokeTerrain_; }
    EditorTool& strokeTool() const { return *tools_[std::size_t(strokeTool_)]; }
    ToolContext context();
    // Says selectionChanged when the selection moved on since last told.
    void tellSelection();
    // The brush holds a tile again (the Stamp tool gives way to the brush).
    void dropRegionBrush();
    bool mayEdit() const { return unlocked_ && !painting_; }
    // A stroke made at once (a command, not a press) becomes one step of the undo history.
    void commit(Stroke stroke);
    mutable SavedPaint saved_;  // the stroke being painted noted as late as it is asked for
    Stroke stroke_;  // the stroke being painted
    mutable std::size_t strokeNoted_ = 0;  // its changes noted in saved_
    bool painting_ = false;
    QUndoStack undoStack_;
};

}  // namespace game
