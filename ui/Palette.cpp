#include "ui/Palette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "game/Geometry.h"
#include "ui/FormControls.h"
#include "ui/FormScale.h"

namespace ui {

namespace {
constexpr int kCell = game::kTerrainCellSize;
}

PaletteCell PaletteCellAt(int x, int y) { return {x / kCell + 1, y / kCell + 1}; }

QRect SelectionFrameAt(const QPoint& paletteTopLeft, int x, int y) {
    return QRect(paletteTopLeft.x() + x - x % kCell, paletteTopLeft.y() + y - y % kCell, kCell, kCell);
}

SelectionFrame::SelectionFrame(QWidget* parent) : QWidget(parent) {}

void SelectionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn in the design's units: the outline grows with the form's scale.
    const qreal scale = FormScaleOf(this);
    painter.scale(scale, scale);
    QPen pen(kSkyBlue, 3, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A 3-pixel pen centred on a rectangle 1.5 pixels inside keeps the whole outline visible.
    painter.drawRect(QRectF(QPointF(), QSizeF(size()) / scale).adjusted(1.5, 1.5, -1.5, -1.5));
}

void SelectionFrame::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SelectionFrame::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit released(event->button(), ToDesign(*this, event->position()));
}

}  // namespace ui
