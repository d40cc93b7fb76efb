#pragma once
#include <array>
#include <cassert>
#include <cstddef>
#include <vector>

#include "game/MapCell.h"

namespace game {

// The map's 400 x 400 cells, addressed (x, y) as the map file and the editor address them: x the
// column, y the row. 1.9 MB on the heap, so a grid is cheap to hold anywhere. A new grid holds
// kDefaultCell everywhere.
class MapGrid {
public:
    using Column = std::array<MapCell, kMapHeight>;

    MapGrid() : columns_(kMapWidth, Filled(kDefaultCell)) {}

    // Cell (x, y), which must lie on the map (IsOnMap).
    MapCell& at(int x, int y) {
        assert(IsOnMap(x, y));
        return columns_[std::size_t(x)][std::size_t(y)];
    }
    const MapCell& at(int x, int y) const {
        assert(IsOnMap(x, y));
        return columns_[std::size_t(x)][std::size_t(y)];
    }

    void fill(const MapCell& cell) { columns_.assign(columns_.size(), Filled(cell)); }

    // The columns as one block, for hot loops that should not look the block up at every cell:
    // cell (x, y) is columns()[x][y].
    const Column* columns() const { return columns_.data(); }

    // Every cell, column by column.
    MapCell* begin() { return columns_.front().data(); }
    MapCell* end() { return begin() + std::size_t(kMapWidth) * kMapHeight; }
    const MapCell* begin() const { return columns_.front().data(); }
    const MapCell* end() const { return begin() + std::size_t(kMapWidth) * kMapHeight; }

    friend bool operator==(const MapGrid&, const MapGrid&) = default;

private:
    static Column Filled(const MapCell& cell) {
        Column column;
        column.fill(cell);
        return column;
    }
    std::vector<Column> columns_;
};

}  // namespace game
