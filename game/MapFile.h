#pragma once
#include <string>
#include <string_view>

#include "game/MapCell.h"

namespace game {

struct World;

using MapGrid = MapCell[kMapWidth][kMapHeight];

inline const std::string kMapFilePath = "map/mapdata.map";

// Fills the world's grid from the map file; a missing file leaves it as it is. Silent.
void ReadMapFile(World& world, const std::string& path = kMapFilePath);

// The outcome of a save: whether the file was written, and why not.
struct SaveResult {
    bool saved = false;
    std::string error;  // empty when saved
};

// Writes the whole grid, atomically: the old file stays intact unless every byte of the
// new one reached the disk.
SaveResult WriteMapFile(const World& world, const std::string& path = kMapFilePath);

// The reader's whole logic on the file's bytes: up to 400 lines of comma-separated
// groups "sheet,col,row,blocked". Lines end in LF or CR LF; an unterminated last line
// is dropped; a line stops at 16383 characters (and no further line is read) or at a
// zero byte; empty tokens are skipped; a partial last group and groups past the 400th
// are ignored. Tokens read like atol, with numbers wrapping modulo 2^32.
void ParseMapText(MapGrid& grid, std::string_view text);

// The exact bytes WriteMapFile writes.
std::string FormatMapText(const MapGrid& grid);

// How many bytes of a file the reader can ever look at.
constexpr std::size_t kMapLineLimit = 16383;
constexpr std::size_t kMapReadLimit = kMapHeight * (kMapLineLimit + 2) + 1;

}  // namespace game
