#include "game/SpriteSheet.h"

namespace game {

void CutSheetCell(const SpriteSheet& sheet, int col, int row, platform::Bitmap& target) {
    target.setSize(sheet.cellWidth, sheet.cellHeight);
    // 64-bit corner, so a huge column cannot overflow into the sheet.
    const long long left = (static_cast<long long>(col) - 1) * sheet.cellWidth;
    const long long top = (static_cast<long long>(row) - 1) * sheet.cellHeight;
    const auto clampToInt = [](long long v) { return int(v < -(1LL << 30) ? -(1LL << 30) : v > (1LL << 30) ? (1LL << 30) : v); };
    target.copyFrom(0, 0, sheet.cellWidth, sheet.cellHeight, sheet.bitmap, clampToInt(left), clampToInt(top));
}

}  // namespace game
