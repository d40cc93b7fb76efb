#pragma once
// The character, object and digit sheets, the form pictures and the contact sheet.
#include <string>
#include <utility>
#include <vector>

#include "game/Geometry.h"
#include "tools/artwork/PixelArt.h"

namespace art {

constexpr int kSpriteWidth = game::kSpriteCellWidth, kSpriteHeight = game::kSpriteCellHeight;
// Short for the sheets' drawing code.
constexpr int W = kSpriteWidth, H = kSpriteHeight;
constexpr int kCharaColumns = 12, kCharaRows = 8;
constexpr int kObjectColumns = 3, kObjectRows = 6;
constexpr int kDigitWidth = game::kDigitCellWidth, kDigitHeight = game::kDigitCellHeight;

// Paints the 12 x 8 character sheet: kind k walks in its block, rows up, right, down, left,
// columns left step, standing, right step. Unused cells hold only the key colour.
Canvas BuildCharacterSheet();
// One frame of kind k (0..3), direction d (0..3), frame f (0..2), keyed, 24 x 32.
Canvas CharacterFrame(int kind, int direction, int frame);

// Object sheet, three frames per row: row 1 a spinning coin (the collectible), row 5 a
// flickering torch; rows 2, 3, 4 and 6 hold a gem, a heart, a campfire and a flag.
Canvas BuildObjectSheet();

// Digits 0..9 side by side in 39 x 40 cells.
Canvas BuildNumberSheet();

// Every picture of the forms, by file name under images/.
std::vector<std::pair<std::string, Canvas>> BuildFormPictures();

// The sheets at 3x, the form pictures, the top-left 48 x 36 cells of the map at 1x, the
// first screen as the game draws it, and the whole world with one tile's mean colour per cell.
struct MapCellView {
    int col, row;  // terrain tile
};
Canvas BuildContactSheet(const Canvas& terrain, const Canvas& characters, const Canvas& objects,
                         const Canvas& digits, const std::vector<std::pair<std::string, Canvas>>& pictures,
                         const std::vector<MapCellView>& world400x400);

}  // namespace art
