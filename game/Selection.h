#pragma once
// The editor's selection: any set of cells of the world, one flag a cell, with its count and the
// rectangle around it kept as it changes. The tools make it (a rectangle, every cell of a tile,
// the whole world), add to it and take from it; painting keeps inside it while it holds any cell.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/MapGrid.h"

namespace game {

// A rectangle of cells, corners included; left <= right and top <= bottom.
struct CellRect {
    int left = 0, top = 0, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool empty() const { return left > right || top > bottom; }
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool operator==(const CellRect&) const = default;
    // The rectangle with corners a and b (in any order), as far as it lies on the map.
    static CellRect between(GridPoint a, GridPoint b);
};

// How a new part joins the selection: in its place, added (Shift) or taken away (Ctrl).
enum class SelectionMode { Replace, Add, Subtract };

class Selection {
public:
    Selection();

    bool empty() const { return count_ == 0; }
    std::int32_t count() const { return count_; }
    bool contains(int x, int y) const {
        return IsOnMap(x, y) && cells_[std::size_t(x) * kMapHeight + std::size_t(y)] != 0;
    }
    // The smallest rectangle around every selected cell (empty when none is).
    CellRect bounds() const;
    // Whether it is exactly its bounds: every cell of the rectangle, and no other.
    bool isRectangle() const { return !empty() && bounds().width() * bounds().height() == count_; }

    void clear();
    void selectAll();
    // The cells of `rect` (clipped to the map), joined as `mode` says.
    void apply(const CellRect& rect, SelectionMode mode);
    // Every cell for which `take(x, y)` holds, joined as `mode` says; one pass over the world.
    template <class Take>
    void applyWhere(Take take, SelectionMode mode);

    // Counts every change: whoever shows the selection redraws it when this moved on.
    std::uint32_t revision() const { return revision_; }
    // The cells of `other` in place of these (a change: the revision moves on).
    void replaceWith(const Selection& other) {
        cells_ = other.cells_;
        count_ = other.count_;
        bounds_ = other.bounds_;
        ++revision_;
    }
    // The same cells, moved by (dx, dy); those that leave the map are dropped.
    void moveBy(int dx, int dy);

    bool operator==(const Selection& other) const { return count_ == other.count_ && cells_ == other.cells_; }

private:
    void set(std::size_t index, bool on) {
        count_ += std::int32_t(on) - std::int32_t(cells_[index]);
        cells_[index] = std::uint8_t(on);
    }
    std::vector<std::uint8_t> cells_;  // column by column, as the grid lies
    std::int32_t count_ = 0;
    mutable std::optional<CellRect> bounds_;
    std::uint32_t revision_ = 0;  // worked out when first asked for after a change
};

// The selected cells, column by column.
std::vector<GridPoint> SelectedCells(const Selection& selection);

template <class Take>
void Selection::applyWhere(Take take, SelectionMode mode) {
    if (mode == SelectionMode::Replace) clear();
    bounds_.reset();
    ++revision_;
    const bool on = mode != SelectionMode::Subtract;
    std::size_t index = 0;
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y, ++index)
            if (take(x, y)) set(index, on);
}

}  // namespace game
