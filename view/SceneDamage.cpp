/*
 * Collects changed rectangles clipped to the scene and condenses them on request. The point test
 * reads the raw list, so it is exact, while regions() rebuilds a block grid from that list on each
 * call and may cover unchanged pixels between changes.
 */
#include "view/SceneDamage.h"

#include <algorithm>

namespace view {

SceneDamage::SceneDamage(QSize scene) : scene_(scene) {}

void SceneDamage::add(const QRect& area) {
    // Kept as they come: a composition adds a few dozen, and only a refresh asks for regions.
    const QRect inside = area.intersected(QRect(QPoint(0, 0), scene_));
    // Dropping empty results lets empty() simply test the list.
    if (!inside.isEmpty()) added_.push_back(inside);
}

void SceneDamage::addAll() {
    // The whole scene covers everything added before, so one rectangle replaces the list.
    added_.assign(1, QRect(QPoint(0, 0), scene_));
    if (added_.front().isEmpty()) added_.clear();
}

bool SceneDamage::empty() const { return added_.empty(); }

bool SceneDamage::holds(QPoint p) const {
    return std::any_of(added_.begin(), added_.end(), [&](const QRect& area) { return area.contains(p); });
}

std::vector<QRect> SceneDamage::regions() const {
    // Rounded up so a partial block at the edge counts: width 100 gives 4 columns.
    const int columns = (scene_.width() + kBlock - 1) / kBlock, rows = (scene_.height() + kBlock - 1) / kBlock;
    std::vector<QRect> blocks(std::size_t(columns) * std::size_t(rows));
    const auto block = [&](int bx, int by) -> QRect& { return blocks[std::size_t(by) * std::size_t(columns) + std::size_t(bx)]; };
    // Clipping in add() keeps these indices inside the grid. An area spanning x 30 to 70 is split
    // into 30-31, 32-63 and 64-70.
    for (const QRect& area : added_)
        for (int by = area.top() / kBlock; by <= area.bottom() / kBlock; ++by)
            for (int bx = area.left() / kBlock; bx <= area.right() / kBlock; ++bx)
                block(bx, by) |= area.intersected(QRect(bx * kBlock, by * kBlock, kBlock, kBlock));

    struct Run {
        int first, last, bottomRow;  // block columns, and the last block row joined
        QRect bounds;
    };
    std::vector<Run> runs;
    for (int by = 0; by < rows; ++by)
        for (int bx = 0; bx < columns;) {
            if (block(bx, by).isEmpty()) {
                ++bx;
                continue;
            }
            Run run{bx, bx, by, QRect()};
            for (; bx < columns && !block(bx, by).isEmpty(); ++bx) {
                run.last = bx;
                run.bounds |= block(bx, by);
            }
            // Only identical column spans join; uniting different spans could overlap a
            // neighbouring run.
            const auto above = std::find_if(runs.begin(), runs.end(), [&](const Run& r) {
                return r.bottomRow == by - 1 && r.first == run.first && r.last == run.last;
            });
            if (above != runs.end()) {
                above->bounds |= run.bounds;
                // Moving the bottom down lets the next row join too; an unmatched row ends the
                // run.
                above->bottomRow = by;
            } else {
                runs.push_back(run);
            }
        }
    std::vector<QRect> regions;
    for (const Run& run : runs) regions.push_back(run.bounds);
    return regions;
}

}  // namespace view
