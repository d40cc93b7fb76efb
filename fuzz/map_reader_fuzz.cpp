// Feeds arbitrary bytes to the map reader: no crash, no out-of-bounds access, no object ids.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/MapText.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MapGrid& grid = *new MapGrid;  // kept between inputs: making one costs more than a small input
    // Only the rows the input has lines for can change: reset and check just those.
    const int rows = std::min<int>(kMapHeight, int(std::count(data, data + size, '\n')) + 1);
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < rows; ++y) grid.edit(x, y) = kDefaultCell;
    ParseMapText(grid, std::string_view(reinterpret_cast<const char*>(data), size));
    // A file can only change the terrain and passability, never an object id.
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < rows; ++y)
            if (grid.at(x, y).objectId != -1) std::abort();
    return 0;
}
