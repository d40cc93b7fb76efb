#include "game/MapEditing.h"

#include <algorithm>
#include <cstdlib>


namespace game {

std::vector<GridPoint> CellsOnLine(GridPoint a, GridPoint b) {
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    std::vector<GridPoint> cells;
    cells.reserve(std::size_t(std::max(dx, -dy)) + 1);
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

bool PaintCell(MapGrid& grid, int column, int row, const Brush& brush) {
    if (!IsOnMap(column, row)) return false;
    MapCell& cell = grid.edit(column, row);
    cell.tileSheet = std::uint8_t(brush.sheet);
    cell.tileCol = std::uint8_t(brush.col);
    cell.tileRow = std::uint8_t(brush.row);
    cell.blocked = brush.passable ? 0 : 1;
    return true;
}

namespace {
// What painting writes: the tile and the passability, not the object.
bool SamePaint(const MapCell& a, const MapCell& b) {
    return a.tileSheet == b.tileSheet && a.tileCol == b.tileCol && a.tileRow == b.tileRow && a.blocked == b.blocked;
}
}  // namespace

bool Stroke::paint(MapGrid& grid, int column, int row, const Brush& brush) {
    if (!IsOnMap(column, row)) return false;
    const MapCell before = grid.at(column, row);
    PaintCell(grid, column, row, brush);
    const std::int32_t key = column * kMapHeight + row;
    const auto [at, added] = indexOfCell_.try_emplace(key, changes_.size());
    if (added) changes_.push_back({column, row, before, {}});
    changes_[at->second].after = grid.at(column, row);
    return true;
}

bool Stroke::finish() {
    std::erase_if(changes_, [](const CellChange& c) { return SamePaint(c.before, c.after); });
    changes_.shrink_to_fit();
    indexOfCell_ = {};
    return !changes_.empty();
}

namespace {
// A cell's object is not the stroke's: it stays as it is now.
void PutPaint(MapGrid& grid, int x, int y, const MapCell& paint) {
    MapCell& cell = grid.edit(x, y);
    const std::int16_t object = cell.objectId;
    cell = paint;
    cell.objectId = object;
}
}  // namespace

void Stroke::undo(MapGrid& grid) const {
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) PutPaint(grid, it->x, it->y, it->before);
}

void Stroke::redo(MapGrid& grid) const {
    for (const CellChange& c : changes_) PutPaint(grid, c.x, c.y, c.after);
}

}  // namespace game
