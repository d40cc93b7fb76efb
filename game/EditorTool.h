#pragma once
// The editor's tools, as Tiled has them: each tool a class of its own behind one small interface
// (a press, moves, a release, what it shows meanwhile, its pointer), so the view dispatches one
// way and adding a tool touches the tool's own file and the list of tools (MakeEditorTool). A tool
// works through a ToolContext the map document hands it for the press it is in: what it paints
// there becomes one step of the undo history when the press ends.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "game/MapEditing.h"
#include "game/MapGrid.h"
#include "game/Region.h"
#include "game/Selection.h"

namespace game {

// The modifier keys held at a press: Shift adds to a selection, Ctrl takes away from it.
struct ToolModifiers {
    bool shift = false;
    bool ctrl = false;
};

// The pointer a tool shows over the map.
enum class ToolCursor { Paint, Fill, Cross };

// What a tool shows on the view while a press lasts.
struct ToolPreview {
    // A rectangle outlined from its pressed corner to the cell under the pointer (either perhaps
    // off the map).
    std::optional<std::pair<GridPoint, GridPoint>> rectangle;
};

// What a tool may do during a press: read the map and the selection, paint with the brush (its
// tile, or its terrain while the document paints terrain) and put cells into the press's stroke.
// Painting keeps inside the selection while it holds any cell.
class ToolContext {
public:
    // Paints cells with the brush: `distinct` when none is repeated nor painted before in the press.
    using Painter = std::function<void(std::span<const GridPoint> cells, bool distinct)>;
    ToolContext(MapGrid& grid, Selection& selection, Stroke& stroke, bool laysTerrain, Painter painter)
        : grid_(grid), selection_(selection), stroke_(stroke), laysTerrain_(laysTerrain), painter_(std::move(painter)) {}

    const MapGrid& grid() const { return grid_; }
    const Selection& selection() const { return selection_; }
    Selection& editSelection() { return selection_; }
    // Whether the brush lays terrain in this press (the fill then takes a terrain's area).
    bool laysTerrain() const { return laysTerrain_; }
    // Whether painting may write the cell: on the map, and in the selection if there is one.
    bool mayPaint(int x, int y) const { return IsOnMap(x, y) && (selection_.empty() || selection_.contains(x, y)); }

    // The brush on cells (a line, perhaps off the map or repeating cells), where it may paint.
    void paint(std::span<const GridPoint> cells) { painter_(cells, false); }
    // The brush on `cells`, each on the map and none twice in this press, where it may paint.
    void paintDistinct(std::span<const GridPoint> cells) { painter_(cells, true); }
    // The terrain and passability of `paint` on the cell, selected or not (the object stays): how
    // a region is placed or moved.
    void put(GridPoint cell, const MapCell& paint) { stroke_.put(grid_, cell.x, cell.y, paint); }
    // The region the brush holds (pasted, captured or a stamp); none while it holds a tile.
    const Region* regionBrush() const { return regionBrush_; }
    void setRegionBrush(const Region* region) { regionBrush_ = region; }
    // Places a region with its top-left cell at `topLeft` (PlaceRegion).
    void placeRegion(const Region& region, GridPoint topLeft) { PlaceRegion(grid_, stroke_, region, topLeft); }
    // Moves or copies the selected cells and the selection (MoveSelectedCells).
    void moveSelection(int dx, int dy, bool copy) { MoveSelectedCells(grid_, stroke_, selection_, dx, dy, copy); }

private:
    MapGrid& grid_;
    Selection& selection_;
    Stroke& stroke_;
    bool laysTerrain_;
    Painter painter_;
    const Region* regionBrush_ = nullptr;
};

class EditorTool {
public:
    virtual ~EditorTool() = default;
    // A press on `cell` (none: off the map's square), a move of the pointer while pressed, and the
    // release. A press always ends with a release (or, the editor locked meanwhile, an abandon).
    virtual void press(ToolContext& context, std::optional<GridPoint> cell, ToolModifiers modifiers) = 0;
    virtual void move(ToolContext& context, std::optional<GridPoint> cell) = 0;
    virtual void release(ToolContext& context) = 0;
    virtual void abandon() {}
    virtual ToolPreview preview() const { return {}; }
    virtual ToolCursor cursor() const = 0;
};

// The tool behind each entry of Tool.
std::unique_ptr<EditorTool> MakeEditorTool(Tool tool);
// The region tools' (RegionTools.cpp): Select, SameTile and Stamp.
std::unique_ptr<EditorTool> MakeRegionTool(Tool tool);

}  // namespace game
