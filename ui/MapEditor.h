#pragma once
// The map editor's rules as plain functions of the world: the access code, the palette and painting.
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <string>
#include <string_view>

struct MyOnlineRPG;

// The environment variable that sets the editor's access code, and the code without it.
inline constexpr const char* kEditCodeVariable = "TINYBRAMBLE_EDIT_CODE";
inline constexpr const char* kDefaultEditCode = "mapforge";

// The access code as Big5 bytes, from the environment variable when it holds a code that can be
// typed (not empty, every character representable in Big5), else the default. Read once.
const std::string& EditCode();
// The same rule on a given value (for the start-up read and for tests); null means "not set".
std::string EditCodeFrom(const char* utf8Setting);

// Edit mode holds while the chat box's text equals the code, byte for byte.
inline bool IsEditCode(std::string_view big5Text, std::string_view big5Code) { return big5Text == big5Code; }

// The palette cell under a palette point: 1-based column and row of 16-pixel cells, dividing with
// truncation toward zero (a point above or left of the palette gives 0 or less).
struct PaletteCell {
    std::int32_t col = 0;
    std::int32_t row = 0;
};
PaletteCell PaletteCellAt(int x, int y);

// Where the selection frame goes when the pointer moves to palette point (x, y): the 16 x 16
// cell under it, in the form's coordinates.
QRect SelectionFrameAt(const QPoint& paletteTopLeft, int x, int y);

// The brush: the tile painting writes and whether painted cells are passable.
struct Brush {
    std::int32_t sheet = 0;
    std::int32_t col = 0;
    std::int32_t row = 0;
    bool passable = true;
};

// Paints cell (column, row) with the brush: tile from the low 8 bits of sheet, column and row,
// blocked 0 when passable else 1; the cell's object stays. A cell off the map is ignored.
// Returns whether a cell was painted.
bool PaintCell(MyOnlineRPG& world, int column, int row, const Brush& brush);
