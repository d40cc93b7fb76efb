#pragma once
#include <cstdint>

#include "platform/Bitmap.h"

namespace game {

// One sprite sheet: a picture cut into equal cells, addressed by 1-based column and row.
struct SpriteSheet {
    platform::Bitmap bitmap;  // empty until loaded
    std::int32_t cellWidth = 0;
    std::int32_t cellHeight = 0;
};

// Copies cell (col, row) of the sheet into target, which takes the sheet's cell size.
// Pixels of the cell that lie outside the sheet's picture (an unloaded sheet, a column
// or row out of range) read as platform::kMissingPixelColor; nothing outside is read.
void CutSheetCell(const SpriteSheet& sheet, int col, int row, platform::Bitmap& target);

}  // namespace game
