#include "ui/Palette.h"

#include "game/Geometry.h"

namespace ui {

namespace {
constexpr int kCell = game::kTerrainCellSize;
}

PaletteCell PaletteCellAt(int x, int y) { return {x / kCell + 1, y / kCell + 1}; }

QRect SelectionFrameAt(const QPoint& paletteTopLeft, int x, int y) {
    return QRect(paletteTopLeft.x() + x - x % kCell, paletteTopLeft.y() + y - y % kCell, kCell, kCell);
}

}  // namespace ui
