#pragma once
#include <array>
#include <string>
#include <string_view>

#include "game/MapGrid.h"
#include "platform/RegularFile.h"

namespace game {

// Fills the grid from the map file at path (the reader is tolerant: see ParseMapText). Only a
// regular file is read, so nothing at the path can make this wait. Unless the outcome is Done
// the grid is unchanged: Missing, NotAFile (a named pipe, device or socket), Directory or
// Unreadable. `stamp`, when given, is the stamp of the very bytes read (MapStamp's kind).
platform::FileOutcome ReadMapFile(MapGrid& grid, const std::string& path, platform::FileStamp* stamp = nullptr);

// Writes the whole grid to path as WriteRegularFile writes: whole or not at all. `stamp`, when
// given, is the stamp of the file written (MapStamp's kind).
platform::FileOutcome WriteMapFile(const MapGrid& grid, const std::string& path, platform::FileStamp* stamp = nullptr);

// The map file at path as the reader sees it: its size and time, and a hash of the bytes the
// reader can look at (however large the file).
platform::FileStamp MapStamp(const std::string& path);

// The reader's whole logic on the file's bytes: up to 400 lines of comma-separated
// groups "sheet,col,row,blocked". Lines end in LF or CR LF; an unterminated last line
// is dropped; a line stops at 16383 characters (and no further line is read) or at a
// zero byte; empty tokens are skipped; a partial last group and groups past the 400th
// are ignored. Tokens read like atol, with numbers wrapping modulo 2^32.
void ParseMapText(MapGrid& grid, std::string_view text);

// How a map file's text reads: which rows the reader took, and what each held.
struct MapTextShape {
    struct Row {
        int groups = 0;             // whole groups on the line, also those past the 400th
        bool partialGroup = false;  // the line ends in a group of fewer than four numbers
        bool cut = false;           // longer than the line limit: cut there, and the reading ended
    };
    int rowsRead = 0;                   // lines read, at most 400; the rows below keep their cells
    bool unterminatedLastLine = false;  // the text ends inside a line, which is not read
    std::array<Row, kMapHeight> rows{};
};

// ParseMapText, noting the text's shape on the way.
MapTextShape ScanMapText(MapGrid& grid, std::string_view text);

// The exact bytes WriteMapFile writes.
std::string FormatMapText(const MapGrid& grid);

// How many bytes of a file the reader can ever look at.
constexpr std::size_t kMapLineLimit = 16383;
constexpr std::size_t kMapReadLimit = kMapHeight * (kMapLineLimit + 2) + 1;

}  // namespace game
