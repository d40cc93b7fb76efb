#include "game/MapFile.h"

namespace game {

platform::FileOutcome ReadMapFile(MapGrid& grid, const std::string& path) {
    // Only the first kMapReadLimit bytes can matter, however large the file.
    const platform::FileContents file = platform::ReadRegularFile(path, kMapReadLimit);
    if (file.outcome.ok()) ParseMapText(grid, file.bytes);
    return file.outcome;
}

platform::FileOutcome WriteMapFile(const MapGrid& grid, const std::string& path) {
    return platform::WriteRegularFile(path, FormatMapText(grid));
}

}  // namespace game
