#pragma once
// The map editor's rules for painting cells (the access code that unlocks it: EditCode.h).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/MapGrid.h"

namespace game {

// The brush: the tile painting writes and whether painted cells are passable.
struct Brush {
    std::int32_t sheet = 0;
    std::int32_t col = 0;
    std::int32_t row = 0;
    bool passable = true;
};

// What a press on the view does in the editor: the brush paints every cell the pointer passes,
// fill paints the connected area the pressed cell belongs to, the rectangle paints every cell
// between the press and the release. Select makes the selection from a rectangle (or moves it,
// pressed inside it), SameTile from every cell of the pressed cell's tile and passability, and
// Stamp places the region the brush holds. Each is an EditorTool (EditorTool.h).
enum class Tool { Brush, Fill, Rectangle, Select, SameTile, Stamp };
inline constexpr int kTools = 6;

// The cells of the straight line from a to b, both ends included, in order (Bresenham's line): what
// a drag from a to b paints, however far apart the pointer's reports of it were.
std::vector<GridPoint> CellsOnLine(GridPoint a, GridPoint b);

// The area a fill paints: `start` and every cell reached from it through the four neighbours
// (never diagonally) that looks and walks like it (the same tile, the same passability). Each cell
// once; none when `start` lies off the map.
std::vector<GridPoint> CellsToFill(const MapGrid& grid, GridPoint start);

// The cells of the rectangle with corners a and b (in any order, either one perhaps off the map),
// as far as it lies on the map, column by column.
std::vector<GridPoint> CellsInRectangle(GridPoint a, GridPoint b);

// One cell a stroke changed: what it held before the stroke and what the stroke left there.
struct CellChange {
    std::int32_t x = 0, y = 0;
    MapCell before{}, after{};
};

// The terrain and passability a cell is to take (its object stays its own).
struct CellPaint {
    GridPoint cell;
    MapCell paint{};
};

// What one press-drag-release on the view did to the map, however many cells it painted: each
// cell it changed once, so undoing and redoing the stroke is one step. A cell the stroke painted
// back to what it held before is no change at all.
class Stroke {
public:
    // Paints cell (column, row) with the brush (see PaintCell) and notes the change.
    bool paint(MapGrid& grid, int column, int row, const Brush& brush);
    // Puts the terrain and the passability of `paint` on cell (column, row), its object staying,
    // and notes the change as paint does: how painting kept elsewhere comes back.
    bool put(MapGrid& grid, int column, int row, const MapCell& paint);
    // Paints `cells`, each on the map, none twice and none this stroke painted before (a fill's or
    // a rectangle's), noting only real changes: no bookkeeping per cell beyond that.
    void paintDistinct(MapGrid& grid, std::span<const GridPoint> cells, const Brush& brush);
    // Puts each paint on its cell (on the map, none twice and none this stroke changed before),
    // noting only real changes, as paintDistinct does.
    void putDistinct(MapGrid& grid, std::span<const CellPaint> cells);
    // Ends the stroke: drops the cells that hold what they held before. Returns whether any
    // cell changed.
    bool finish();

    const std::vector<CellChange>& changes() const { return changes_; }
    void undo(MapGrid& grid) const;  // every changed cell back to its "before"
    void redo(MapGrid& grid) const;  // every changed cell to its "after"

private:
    std::vector<CellChange> changes_;
    std::unordered_map<std::int32_t, std::size_t> indexOfCell_;  // while painting only
};

// Paints cell (column, row) with the brush: tile from the low 8 bits of sheet, column and row,
// blocked 0 when passable else 1; the cell's object stays. A cell off the map is ignored.
// Returns whether a cell was painted.
bool PaintCell(MapGrid& grid, int column, int row, const Brush& brush);

// Whether two cells hold the same paint: the tile and the passability value, not the object.
bool SamePaint(const MapCell& a, const MapCell& b);

}  // namespace game
