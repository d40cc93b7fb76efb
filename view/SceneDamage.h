#pragma once
// Where a scene changed: the rectangles added, gathered into regions by blocks of kBlock x kBlock
// pixels (within each block, the bounds of what was added there). A few sprites far apart are a
// few small regions, not one large one, and however much is added the regions stay few.
#include <QRect>
#include <QSize>
#include <vector>

namespace view {

class SceneDamage {
public:
    static constexpr int kBlock = 32;

    explicit SceneDamage(QSize scene);

    // `area`, as far as it lies in the scene.
    void add(const QRect& area);
    void addAll();
    bool empty() const;
    // Whether scene pixel `p` lies in what was added.
    bool holds(QPoint p) const;
    // Rectangles that do not overlap and hold all that was added, within the scene: for each run of
    // changed blocks along a block row, joined with the run below it when that spans the same
    // blocks, the bounds of what was added to them.
    std::vector<QRect> regions() const;

private:
    QSize scene_;
    std::vector<QRect> added_;  // each within the scene, none empty
};

}  // namespace view
