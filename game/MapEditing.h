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

// `start` and every cell reached from it through the four neighbours whose cell `alike` holds,
// each once; none when `start` lies off the map or is not alike. Runs along a column, as the grid
// lies in memory: each run is taken whole, and the runs it touches in the columns either side are
// sown. The fills of tiles and of terrains share it.
template <class Alike>
std::vector<GridPoint> ConnectedArea(const MapGrid& grid, GridPoint start, Alike alike) {
    std::vector<GridPoint> area;
    if (!IsOnMap(start.x, start.y)) return area;
    const MapGrid::Column* columns = grid.columns();
    std::vector<std::uint8_t> reached(std::size_t(kMapWidth) * kMapHeight, 0);
    area.reserve(reached.size());  // address space only: pages are taken as the area grows
    const auto open = [&](int x, int y) {
        return !reached[std::size_t(x) * kMapHeight + std::size_t(y)] && alike(columns[x][std::size_t(y)]);
    };
    std::vector<GridPoint> seeds{start};
    while (!seeds.empty()) {
        const auto [x, y] = seeds.back();
        seeds.pop_back();
        if (!open(x, y)) continue;
        int top = y, bottom = y;
        while (top > 0 && open(x, top - 1)) --top;
        while (bottom + 1 < kMapHeight && open(x, bottom + 1)) ++bottom;
        for (int row = top; row <= bottom; ++row) {
            reached[std::size_t(x) * kMapHeight + std::size_t(row)] = 1;
            area.push_back({x, row});
        }
        for (const int side : {x - 1, x + 1}) {
            if (side < 0 || side >= kMapWidth) continue;
            bool before = false;  // whether the cell above in that column was open
            for (int row = top; row <= bottom; ++row) {
                const bool now = open(side, row);
                if (now && !before) seeds.push_back({side, row});
                before = now;
            }
        }
    }
    return area;
}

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
