#pragma once
// The editor's overview of the whole world: a pixel or more a cell, the part the view shows
// outlined. A press (or a drag) on it chooses the cell under the pointer. It follows the map as it
// is painted while it is shown.
#include <QTimer>
#include <QWidget>
#include <functional>

#include "game/MapGrid.h"
#include "view/OverviewPicture.h"

namespace game {
struct World;
}

namespace ui {

class OverviewPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 100;

    // `world` outlives it; `viewOrigin` says where the view's top-left cell is now.
    OverviewPanel(const game::World& world, std::function<game::GridPoint()> viewOrigin, QWidget* parent);

    // Brings the picture up to date now (the timer does it while the panel is shown).
    void refresh();
    const view::OverviewPicture& picture() const { return picture_; }
    // The cell under a point of the panel.
    game::GridPoint cellAt(QPoint point) const;

signals:
    void cellChosen(game::GridPoint cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QRect viewOutline() const;  // in the panel's pixels

    const game::World& world_;
    std::function<game::GridPoint()> viewOrigin_;
    view::OverviewPicture picture_;
    game::GridPoint shownOrigin_{-1, -1};
    QTimer timer_;
};

}  // namespace ui
