/*
 * Works out which cells a drag, a fill or a rectangle covers, and writes paint on them with a
 * record for undo. The free functions list the points; a Stroke then writes them through PutPaint,
 * which leaves each cell's object alone. paint and put merge repeated visits to a cell through
 * indexOfCell_, while the Distinct variants skip that index and rely on the caller for fresh cells
 * on the map. finish belongs after the last paint, since it empties the index.
 */
#include "game/MapEditing.h"

#include <algorithm>
#include <cstdlib>


namespace game {

std::vector<GridPoint> CellsOnLine(GridPoint a, GridPoint b) {
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    std::vector<GridPoint> cells;
    cells.reserve(std::size_t(std::max(dx, -dy)) + 1);
    // dy is zero or negative, so error weighs both axes at once. From (0,0) to (3,1) it starts at
    // 2: x steps alone, then x and y together, then x alone, giving (0,0), (1,0), (2,1), (3,1).
    for (int error = dx + dy;;) {
        cells.push_back(a);
        if (a == b) return cells;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            a.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            a.y += sy;
        }
    }
}

std::vector<GridPoint> CellsToFill(const MapGrid& grid, GridPoint start) {
    if (!IsOnMap(start.x, start.y)) return {};
    // Has to follow the map check above, because columns() is indexed without one.
    const MapCell first = grid.columns()[start.x][std::size_t(start.y)];
    // A cell that looks and walks like the first.
    return ConnectedArea(grid, start, [&](const MapCell& c) {
        return c.tileSheet == first.tileSheet && c.tileCol == first.tileCol && c.tileRow == first.tileRow &&
               IsBlocked(c) == IsBlocked(first);
    });
}

std::vector<GridPoint> CellsInRectangle(GridPoint a, GridPoint b) {
    const int left = std::max(0, std::min(a.x, b.x)), right = std::min(kMapWidth - 1, std::max(a.x, b.x));
    const int top = std::max(0, std::min(a.y, b.y)), bottom = std::min(kMapHeight - 1, std::max(a.y, b.y));
    std::vector<GridPoint> cells;
    // A rectangle wholly off the map comes out inverted: x from -5 to -2 gives left 0 and right
    // -2, and the size below would wrap to a huge number.
    if (left > right || top > bottom) return cells;
    cells.reserve(std::size_t(right - left + 1) * std::size_t(bottom - top + 1));
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y) cells.push_back({x, y});
    return cells;
}

namespace {
// A cell's object is not the stroke's: it stays as it is now. Returns the cell as painted.
const MapCell& PutPaint(MapGrid& grid, int x, int y, const MapCell& paint) {
    MapCell& cell = grid.edit(x, y);
    const std::int16_t object = cell.objectId;
    cell = paint;
    cell.objectId = object;
    return cell;
}

// The terrain and the passability the brush writes (the object is the cell's own).
MapCell PaintOf(const Brush& brush) {
    // The -1 only fills the object's place: PutPaint replaces it with the cell's own.
    return {std::uint8_t(brush.sheet), std::uint8_t(brush.col), std::uint8_t(brush.row), -1, brush.passable ? 0 : 1};
}

}  // namespace

bool SamePaint(const MapCell& a, const MapCell& b) {
    return a.tileSheet == b.tileSheet && a.tileCol == b.tileCol && a.tileRow == b.tileRow && a.blocked == b.blocked;
}

bool PaintCell(MapGrid& grid, int column, int row, const Brush& brush) {
    if (!IsOnMap(column, row)) return false;
    PutPaint(grid, column, row, PaintOf(brush));
    return true;
}

bool Stroke::paint(MapGrid& grid, int column, int row, const Brush& brush) {
    return put(grid, column, row, PaintOf(brush));
}

bool Stroke::put(MapGrid& grid, int column, int row, const MapCell& paint) {
    if (!IsOnMap(column, row)) return false;
    const MapCell before = grid.at(column, row);
    const MapCell& after = PutPaint(grid, column, row, paint);
    // One number per cell on the map: with 400 rows, (2,5) becomes 805.
    const std::int32_t key = column * kMapHeight + row;
    // A second visit finds the first entry, so before keeps what the cell held ahead of the stroke
    // and only after moves on.
    const auto [at, added] = indexOfCell_.try_emplace(key, changes_.size());
    if (added) changes_.push_back({column, row, before, {}});
    changes_[at->second].after = after;
    return true;
}

void Stroke::paintDistinct(MapGrid& grid, std::span<const GridPoint> cells, const Brush& brush) {
    const MapCell paint = PaintOf(brush);
    std::size_t noted = changes_.size();
    changes_.resize(noted + cells.size());  // written in place: a push per cell costs a third more
    for (const GridPoint& p : cells) {
        const MapCell before = grid.at(p.x, p.y);
        if (SamePaint(paint, before)) continue;  // a write that changes nothing is no change to show or undo
        changes_[noted++] = {p.x, p.y, before, PutPaint(grid, p.x, p.y, paint)};
    }
    // Drops the slots of skipped cells: 10 cells, 4 of them already painted so, add 6 entries.
    changes_.resize(noted);
}

void Stroke::putDistinct(MapGrid& grid, std::span<const CellPaint> cells) {
    std::size_t noted = changes_.size();
    changes_.resize(noted + cells.size());
    for (const CellPaint& c : cells) {
        const MapCell before = grid.at(c.cell.x, c.cell.y);
        if (SamePaint(c.paint, before)) continue;
        changes_[noted++] = {c.cell.x, c.cell.y, before, PutPaint(grid, c.cell.x, c.cell.y, c.paint)};
    }
    changes_.resize(noted);
}

bool Stroke::finish() {
    std::erase_if(changes_, [](const CellChange& c) { return SamePaint(c.before, c.after); });
    changes_.shrink_to_fit();
    // The erase above may have shifted entries, so the stored positions no longer hold.
    indexOfCell_ = {};
    return !changes_.empty();
}

void Stroke::undo(MapGrid& grid) const {
    // Backwards, so that if a cell had two entries its oldest before would be written last.
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) PutPaint(grid, it->x, it->y, it->before);
}

void Stroke::redo(MapGrid& grid) const {
    for (const CellChange& c : changes_) PutPaint(grid, c.x, c.y, c.after);
}

}  // namespace game
