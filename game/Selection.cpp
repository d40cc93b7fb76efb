/*
 * Holds a set of map cells as one byte a cell, with a running count and a rectangle around them
 * that is worked out late. Single cells change through set(), which moves the count by the new
 * flag less the old, so a cell added twice counts once. moveBy and apply reset bounds_ once they
 * change cells, clear and selectAll store the rectangle they know, and bounds() scans the flags
 * only after a reset.
 */
#include "game/Selection.h"

#include <algorithm>

namespace game {

// Corners both off one side of the map leave it empty: x of -5 and -2 give left 0, right -2.
CellRect CellRect::between(GridPoint a, GridPoint b) {
    return {std::max(0, std::min(a.x, b.x)), std::max(0, std::min(a.y, b.y)), std::min(kMapWidth - 1, std::max(a.x, b.x)),
            std::min(kMapHeight - 1, std::max(a.y, b.y))};
}

Selection::Selection() : cells_(std::size_t(kMapWidth) * kMapHeight, 0) {}

void Selection::clear() {
    std::ranges::fill(cells_, 0);
    count_ = 0;
    bounds_ = CellRect{};
    ++revision_;
}

void Selection::selectAll() {
    std::ranges::fill(cells_, 1);
    count_ = kMapWidth * kMapHeight;
    bounds_ = CellRect{0, 0, kMapWidth - 1, kMapHeight - 1};
    ++revision_;
}

void Selection::moveBy(int dx, int dy) {
    if (empty() || (dx == 0 && dy == 0)) return;
    // Copied out first, since clear wipes the flags the move reads.
    const std::vector<GridPoint> cells = SelectedCells(*this);
    clear();
    for (const GridPoint& p : cells)
        if (IsOnMap(p.x + dx, p.y + dy)) set(std::size_t(p.x + dx) * kMapHeight + std::size_t(p.y + dy), true);
    // clear stored an empty rectangle, which the cells set since have outdated.
    bounds_.reset();
}

void Selection::apply(const CellRect& wanted, SelectionMode mode) {
    if (mode == SelectionMode::Replace) clear();
    const CellRect rect = CellRect::between({wanted.left, wanted.top}, {wanted.right, wanted.bottom});
    // `wanted` is tested as well because between sorts its corners: the empty rectangle 0, 0, -1,
    // -1 would come out as the one cell (0, 0).
    if (wanted.empty() || rect.empty()) return;
    bounds_.reset();
    ++revision_;
    const bool on = mode != SelectionMode::Subtract;
    for (int x = rect.left; x <= rect.right; ++x)
        for (int y = rect.top; y <= rect.bottom; ++y) set(std::size_t(x) * kMapHeight + std::size_t(y), on);
}

std::vector<GridPoint> SelectedCells(const Selection& selection) {
    std::vector<GridPoint> cells;
    cells.reserve(std::size_t(selection.count()));
    const CellRect box = selection.bounds();
    for (int x = box.left; x <= box.right; ++x)
        for (int y = box.top; y <= box.bottom; ++y)
            if (selection.contains(x, y)) cells.push_back({x, y});
    return cells;
}

CellRect Selection::bounds() const {
    if (bounds_) return *bounds_;
    CellRect found{kMapWidth, kMapHeight, -1, -1};
    if (count_ > 0) {
        std::size_t index = 0;
        for (int x = 0; x < kMapWidth; ++x) {
            const std::uint8_t* column = cells_.data() + index;
            index += kMapHeight;
            const auto first = std::find(column, column + kMapHeight, std::uint8_t(1));
            if (first == column + kMapHeight) continue;
            // The scan upwards needs no limit, as a set flag was found in this column.
            const std::uint8_t* last = column + kMapHeight - 1;
            while (*last == 0) --last;
            found.left = std::min(found.left, x);
            found.right = x;
            found.top = std::min(found.top, int(first - column));
            found.bottom = std::max(found.bottom, int(last - column));
        }
    }
    bounds_ = count_ > 0 ? found : CellRect{};
    return *bounds_;
}

}  // namespace game
