#pragma once
// The editor's palette: which terrain tile a point on it picks, and where the selection frame goes.
#include <QPoint>
#include <QRect>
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

}  // namespace ui
