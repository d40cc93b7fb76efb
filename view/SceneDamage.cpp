#include "view/SceneDamage.h"

#include <algorithm>

namespace view {

SceneDamage::SceneDamage(QSize scene)
    : scene_(scene),
      columns_((scene.width() + kBlock - 1) / kBlock),
      rows_((scene.height() + kBlock - 1) / kBlock),
      blocks_(std::size_t(columns_) * std::size_t(rows_)) {}

void SceneDamage::Add(const QRect& area) {
    const QRect inside = area.intersected(QRect(QPoint(0, 0), scene_));
    if (inside.isEmpty()) return;
    for (int by = inside.top() / kBlock; by <= inside.bottom() / kBlock; ++by)
        for (int bx = inside.left() / kBlock; bx <= inside.right() / kBlock; ++bx)
            blocks_[std::size_t(by) * std::size_t(columns_) + std::size_t(bx)] |=
                inside.intersected(QRect(bx * kBlock, by * kBlock, kBlock, kBlock));
}

void SceneDamage::AddAll() { Add(QRect(QPoint(0, 0), scene_)); }

bool SceneDamage::Empty() const {
    return std::all_of(blocks_.begin(), blocks_.end(), [](const QRect& block) { return block.isEmpty(); });
}

bool SceneDamage::Holds(QPoint p) const {
    if (!QRect(QPoint(0, 0), scene_).contains(p)) return false;
    return blocks_[std::size_t(p.y() / kBlock) * std::size_t(columns_) + std::size_t(p.x() / kBlock)].contains(p);
}

std::vector<QRect> SceneDamage::Regions() const {
    struct Run {
        int first, last, bottomRow;  // block columns, and the last block row joined
        QRect bounds;
    };
    std::vector<Run> runs;
    const auto block = [&](int bx, int by) -> const QRect& { return blocks_[std::size_t(by) * std::size_t(columns_) + std::size_t(bx)]; };
    for (int by = 0; by < rows_; ++by)
        for (int bx = 0; bx < columns_;) {
            if (block(bx, by).isEmpty()) {
                ++bx;
                continue;
            }
            Run run{bx, bx, by, QRect()};
            for (; bx < columns_ && !block(bx, by).isEmpty(); ++bx) {
                run.last = bx;
                run.bounds |= block(bx, by);
            }
            const auto above = std::find_if(runs.begin(), runs.end(), [&](const Run& r) {
                return r.bottomRow == by - 1 && r.first == run.first && r.last == run.last;
            });
            if (above != runs.end()) {
                above->bounds |= run.bounds;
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
