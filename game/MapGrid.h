#pragma once
#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/MapCell.h"

namespace game {

// A cell of the map by its column and row; it may lie off the map.
struct GridPoint {
    int x = 0, y = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// The map's 400 x 400 cells, addressed (x, y) as the map file and the editor address them: x the
// column, y the row. 1.9 MB on the heap, so a grid is cheap to hold anywhere. A new grid holds
// kDefaultCell everywhere.
//
// Every write goes through edit (or, for the whole map, editColumns), which notes what changed: whoever shows the
// grid asks what changed since it last looked instead of looking at every cell again.
class MapGrid {
public:
    using Column = std::array<MapCell, kMapHeight>;
    // A point in the grid's history of writes.
    using Revision = std::uint64_t;
    // Cells noted one by one since the last wholesale change; past this many, it is all of them.
    static constexpr std::size_t kChangesNoted = 4096;

    MapGrid() : columns_(kMapWidth, filled(kDefaultCell)) {}

    // Cell (x, y), which must lie on the map (IsOnMap).
    const MapCell& at(int x, int y) const {
        assert(IsOnMap(x, y));
        return columns_[std::size_t(x)][std::size_t(y)];
    }
    // The one way to write a cell: (x, y), on the map, counts as changed.
    MapCell& edit(int x, int y) {
        assert(IsOnMap(x, y));
        ++revision_;
        if (changed_.size() == kChangesNoted) changedAll(revision_);
        else changed_.push_back({x, y});
        return columns_[std::size_t(x)][std::size_t(y)];
    }
    // The columns for a write of the whole map at once (cell (x, y) is [x][y]), as a map file's
    // reading makes: the whole map counts as changed, and no cell is noted on its own.
    std::span<Column> editColumns() {
        changedAll(++revision_);
        return columns_;
    }
    // Every cell holds `cell`.
    void fill(const MapCell& cell) { std::ranges::fill(editColumns(), filled(cell)); }
    // Calls change(cell) on every cell, column by column.
    template <class Change>
    void editEvery(Change change) {
        for (Column& column : editColumns())
            for (MapCell& cell : column) change(cell);
    }

    Revision revision() const { return revision_; }
    // The cells written since `since` (a revision read earlier), in the order written, a cell
    // perhaps more than once; none when so much changed that every cell counts as changed.
    std::optional<std::span<const GridPoint>> changesSince(Revision since) const {
        if (since < changesFrom_ || since > revision_) return std::nullopt;  // (the latter: another grid's)
        return std::span<const GridPoint>(changed_).subspan(std::size_t(since - changesFrom_));
    }

    // The columns as one block, for hot loops that should not look the block up at every cell:
    // cell (x, y) is columns()[x][y].
    const Column* columns() const { return columns_.data(); }

    // Every cell, column by column.
    const MapCell* begin() const { return columns_.front().data(); }
    const MapCell* end() const { return begin() + std::size_t(kMapWidth) * kMapHeight; }

    // The same cells; what changed when does not count.
    friend bool operator==(const MapGrid& a, const MapGrid& b) { return a.columns_ == b.columns_; }

private:
    static Column filled(const MapCell& cell) {
        Column column;
        column.fill(cell);
        return column;
    }
    void changedAll(Revision at) {
        changed_.clear();
        changesFrom_ = at;
    }
    std::vector<Column> columns_;
    Revision revision_ = 0;
    Revision changesFrom_ = 0;        // changed_ holds the writes after this revision
    std::vector<GridPoint> changed_;
};

}  // namespace game
