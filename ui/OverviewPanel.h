#pragma once
// The editor's overview of the whole world: a pixel or more a cell, the part the view shows
// outlined. A press (or a drag) on it chooses the cell under the pointer. It follows the map as it
// is painted while it is shown.
#include <QTimer>
#include <QWidget>
#include <QImage>
#include <functional>
#include <optional>

#include "game/MapGrid.h"
#include "game/Selection.h"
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
    // The editor's selection (which outlives the panel), shown over the picture.
    void showSelection(const game::Selection* selection) { selection_ = selection; }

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
    const game::Selection* selection_ = nullptr;
    // The selected cells as a picture a pixel a cell: every other pixel black or white by turns
    // (the map shows between), clear elsewhere, so it shows on any colour; made again when the
    // selection changes.
    QImage selectionPicture_;
    std::optional<std::uint32_t> pictured_;  // the selection revision it shows
};

}  // namespace ui
