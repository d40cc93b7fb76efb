#pragma once
// The editor's palette: which terrain tile a point on it picks, and the selection frame over it.
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <cstdint>

namespace ui {

// The palette cell under a palette point: 1-based column and row of 16-pixel cells, dividing with
// truncation toward zero (a point above or left of the palette gives 0 or less).
struct PaletteCell {
    std::int32_t col = 0;
    std::int32_t row = 0;
};
PaletteCell PaletteCellAt(int x, int y);

// Where the selection frame goes when the pointer moves to palette point (x, y): the 16 x 16
// cell under it, in the window's coordinates.
QRect SelectionFrameAt(const QPoint& paletteTopLeft, int x, int y);

// The palette's selection frame: a dashed outline with no fill that takes the mouse over its
// whole rectangle, so the palette under it sees no moves while the pointer stays inside.
class SelectionFrame : public QWidget {
    Q_OBJECT
public:
    explicit SelectionFrame(QWidget* parent);

signals:
    void released(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ui
