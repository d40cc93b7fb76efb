#pragma once
// The map file's text, both ways: what the reader takes from the bytes and the bytes a save
// writes. Plain C++, apart from files, so the fuzzer builds it alone.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/MapGrid.h"

namespace game {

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
