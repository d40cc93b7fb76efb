#pragma once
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
    MapGrid() : cells_(std::size_t(kMapWidth) * kMapHeight, kDefaultCell) {}

    // Cell (x, y), which must lie on the map (IsOnMap).
    MapCell& at(int x, int y) { return cells_[Index(x, y)]; }
    const MapCell& at(int x, int y) const { return cells_[Index(x, y)]; }

    void fill(const MapCell& cell) { cells_.assign(cells_.size(), cell); }

    // Every cell, in no order that callers may rely on.
    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

    friend bool operator==(const MapGrid&, const MapGrid&) = default;

private:
    static std::size_t Index(int x, int y) {
        assert(IsOnMap(x, y));
        return std::size_t(x) * kMapHeight + std::size_t(y);
    }
    std::vector<MapCell> cells_;
};

}  // namespace game
