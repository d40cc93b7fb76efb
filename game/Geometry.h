#pragma once
// The game's sizes, defined once: the map, the view, the sheets' cells and where each
// character kind sits on the character sheet. The composer, the picking, the editor and
// the artwork tools all read them from here.

namespace game {

constexpr int kMapWidth = 400;
constexpr int kMapHeight = 400;

// The view shows 16 x 12 cells of the map, each drawn over kTilePixels x kTilePixels scene
// pixels; a walk slides a character across one such cell.
constexpr int kViewColumns = 16;
constexpr int kViewRows = 12;
constexpr int kTilePixels = 24;

// Cells of the sheets, in pixels.
constexpr int kTerrainCellSize = 16;  // the terrain sheet, and the editor's palette
constexpr int kSpriteCellWidth = 24;  // characters and objects
constexpr int kSpriteCellHeight = 32;
constexpr int kDigitCellWidth = 39;
constexpr int kDigitCellHeight = 40;

// Each character kind walks in a block of 3 x 4 cells of the character sheet: columns are
// the step frames, rows the directions up, right, down, left. First cell of each block.
struct KindBlock {
    int col, row;  // 1-based
};
constexpr int kCharacterKinds = 4;
inline constexpr KindBlock kKindBlocks[kCharacterKinds] = {{1, 1}, {4, 5}, {10, 1}, {7, 1}};
constexpr int kWalkFrames = 3;

}  // namespace game
