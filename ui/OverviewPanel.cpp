/*
 * Draws the whole map scaled to the panel, with the selected cells and the view's outline over it,
 * and turns left presses and drags into chosen cells. While the panel is shown, a timer drives
 * refresh, which asks for a repaint only when something differs from what was last drawn. Painting
 * records the origin and selection revision it drew, and refresh compares against them.
 */
#include "ui/OverviewPanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "game/World.h"

namespace ui {

OverviewPanel::OverviewPanel(const game::World& world, std::function<game::GridPoint()> viewOrigin, QWidget* parent)
    : QWidget(parent), world_(world), viewOrigin_(std::move(viewOrigin)) {
    setCursor(Qt::CrossCursor);
    timer_.setInterval(kRefreshMs);
    connect(&timer_, &QTimer::timeout, this, &OverviewPanel::refresh);
}

void OverviewPanel::refresh() {
    const bool painted = picture_.update(world_);
    const game::GridPoint origin = viewOrigin_();
    const std::optional<std::uint32_t> selection =
        selection_ && !selection_->empty() ? std::optional(selection_->revision()) : std::nullopt;
    if (painted || !(origin == shownOrigin_) || selection != pictured_) update();
}

game::GridPoint OverviewPanel::cellAt(QPoint point) const {
    // A drag can leave the panel, so the result is clamped to the map; a panel without width or
    // height gives cell 0.
    const int x = width() > 0 ? point.x() * game::kMapWidth / width() : 0;
    const int y = height() > 0 ? point.y() * game::kMapHeight / height() : 0;
    return {std::clamp(x, 0, game::kMapWidth - 1), std::clamp(y, 0, game::kMapHeight - 1)};
}

QRect OverviewPanel::viewOutline() const {
    const game::GridPoint origin = viewOrigin_();
    const auto at = [&](int cellX, int cellY) {
        return QPoint(cellX * width() / game::kMapWidth, cellY * height() / game::kMapHeight);
    };
    // QRect counts both corners as inside: corners at x 10 and 30 make a width of 21, trimmed here
    // to 20.
    return QRect(at(origin.x, origin.y), at(origin.x + game::kViewColumns, origin.y + game::kViewRows)).adjusted(0, 0, -1, -1);
}

void OverviewPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Every cell a block of pixels, as every picture of the game is enlarged.
    painter.drawImage(rect(), picture_.image());
    if (selection_ && !selection_->empty()) {
        if (pictured_ != selection_->revision()) {
            selectionPicture_ = QImage(game::kMapWidth, game::kMapHeight, QImage::Format_ARGB32);
            selectionPicture_.fill(Qt::transparent);
            const game::CellRect box = selection_->bounds();
            for (int y = box.top; y <= box.bottom; ++y) {
                auto* line = reinterpret_cast<QRgb*>(selectionPicture_.scanLine(y));
                // By x + y modulo 4: 0 is black, 2 is white, 1 and 3 stay clear.
                for (int x = box.left; x <= box.right; ++x)
                    if (selection_->contains(x, y) && (x + y) % 2 == 0)
                        line[x] = (x + y) % 4 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            }
            pictured_ = selection_->revision();
        }
        painter.drawImage(rect(), selectionPicture_);
    } else {
        // Matches the empty value refresh computes without a selection; otherwise every tick would
        // ask for another repaint.
        pictured_.reset();
    }
    shownOrigin_ = viewOrigin_();
    const QRect outline = viewOutline();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(outline.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(outline);
}

void OverviewPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit cellChosen(cellAt(event->position().toPoint()));
}

void OverviewPanel::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no button of its own, so the held buttons are tested.
    if (event->buttons() & Qt::LeftButton) emit cellChosen(cellAt(event->position().toPoint()));
}

void OverviewPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Catches up on changes made while hidden, without waiting for the first tick.
    refresh();
    timer_.start();
}

void OverviewPanel::hideEvent(QHideEvent* event) {
    timer_.stop();
    QWidget::hideEvent(event);
}

}  // namespace ui
