#pragma once
// A region of the map lifted out of it: the cells of a rectangle (tile and passability, never the
// objects), each present or not (a selection need not be a rectangle). What the editor copies,
// pastes, moves and keeps as a stamp; as text it is the map file's own cell format, a line a row
// of "sheet,col,row,blocked" groups, so it goes through the desktop's clipboard between two games.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/MapGrid.h"
#include "game/Selection.h"

namespace game {

struct Region {
    int width = 0, height = 0;
    std::vector<MapCell> cells;          // column by column, width * height
    std::vector<std::uint8_t> present;   // the same, 1 where the region has the cell

    bool empty() const { return width <= 0 || height <= 0; }
    std::int32_t count() const;
    const MapCell& at(int x, int y) const { return cells[std::size_t(x) * std::size_t(height) + std::size_t(y)]; }
    bool has(int x, int y) const { return present[std::size_t(x) * std::size_t(height) + std::size_t(y)] != 0; }
    bool operator==(const Region&) const = default;
};

// The selected cells of the grid, in the rectangle around them (empty when none is selected).
Region CopyRegion(const MapGrid& grid, const Selection& selection);
// The rectangle of cells from a to b (either perhaps off the map: only its part on the map).
Region CopyRectangle(const MapGrid& grid, GridPoint a, GridPoint b);

// The region as the map file writes cells: a line a row, every cell of its rectangle (a cell the
// region lacks is written as it was copied, so text always carries a whole rectangle).
std::string RegionText(const Region& region);

// Why a text is not a region.
enum class RegionTextProblem {
    None,
    Empty,          // no cells
    TooLarge,       // more than the world's rows or columns, or bytes than such a region takes
    NotNumbers,     // something other than digits, commas and line ends
    PartialGroup,   // a line's numbers are not whole groups of four
    RaggedRows,     // rows of different lengths
    OutOfRange,     // a sheet, column or row past 255, or a passability past 32 bits
};
struct RegionRead {
    std::optional<Region> region;
    RegionTextProblem problem = RegionTextProblem::None;
};
// Reads the text back whole, or not at all: nothing of a text that is not a region is taken.
RegionRead ParseRegionText(std::string_view text);
// The most bytes a region's text can take (the whole world): a reader reads no more.
constexpr std::size_t kRegionTextLimit = std::size_t(kMapWidth) * kMapHeight * 24 + kMapHeight * 2;

// --- Stamps: regions kept under the keys 1 to 9 for later runs ---
inline constexpr int kStampSlots = 9;
using Stamps = std::array<std::optional<Region>, kStampSlots>;

// The stamps file: a first line "tinybramble-stamps 1", then for each kept stamp a line
// "stamp N WIDTH HEIGHT" and its region's text, then "end".
std::string StampsText(const Stamps& stamps);
// The stamps of a file's text, or none when it is not such a file (it is then set aside).
std::optional<Stamps> ParseStampsText(std::string_view text);
inline constexpr std::string_view kStampsHeader = "tinybramble-stamps 1\n";
constexpr std::size_t DecimalDigits(std::size_t n) { return n < 10 ? 1 : 1 + DecimalDigits(n / 10); }
// The most bytes one stamp takes in the file: its line "stamp N WIDTH HEIGHT", the whole world's
// cells at their longest (24 bytes a cell with its comma or LF), and a mask line a row.
constexpr std::size_t kStampTextLimit =
    std::string_view("stamp   \n").size() + DecimalDigits(kStampSlots) + DecimalDigits(kMapWidth) +
    DecimalDigits(kMapHeight) + std::size_t(kMapWidth) * kMapHeight * 24 + (std::size_t(kMapWidth) + 1) * kMapHeight;
// The most bytes the stamps file takes (nine whole-world stamps): what is written is read back.
constexpr std::size_t kStampsTextLimit =
    kStampsHeader.size() + std::size_t(kStampSlots) * kStampTextLimit + std::string_view("end\n").size();

}  // namespace game

namespace game {
class Stroke;

// Puts the region's cells with its top-left cell at `topLeft` (those off the map are dropped),
// their tile and passability, the objects staying. Notes each change in the stroke.
void PlaceRegion(MapGrid& grid, Stroke& stroke, const Region& region, GridPoint topLeft);
// Moves the selected cells by (dx, dy), their tile and passability together, and the selection
// with them; the cells left behind become the default ground (a new world's). With `copy`, the
// cells stay where they were as well.
void MoveSelectedCells(MapGrid& grid, Stroke& stroke, Selection& selection, int dx, int dy, bool copy);

}  // namespace game
