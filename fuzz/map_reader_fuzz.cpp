// Feeds arbitrary bytes to the map reader: no crash, no out-of-bounds access, no object ids.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/MapFile.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    struct Holder {
        MapGrid cells;
    };
    static MapGrid& grid = (new Holder())->cells;  // 1.9 MB: not on the stack
    // Only the rows the input has lines for can change: reset and check just those.
    const int rows = std::min<int>(kMapHeight, int(std::count(data, data + size, '\n')) + 1);
    for (auto& column : grid)
        for (int y = 0; y < rows; ++y) column[y] = kDefaultCell;
    ParseMapText(grid, std::string_view(reinterpret_cast<const char*>(data), size));
    // A file can only change the terrain and passability, never an object id.
    for (auto& column : grid)
        for (int y = 0; y < rows; ++y)
            if (column[y].objectId != -1) std::abort();
    return 0;
}
