/*
 * Joins the map text conversion to the platform's file reads and writes, with stamps that use the
 * reader's byte limit.
 */
#include "game/MapFile.h"

namespace game {

platform::FileOutcome ReadMapFile(MapGrid& grid, const std::string& path, platform::FileStamp* stamp) {
    // Only the first kMapReadLimit bytes can matter, however large the file.
    const platform::FileContents file = platform::ReadRegularFile(path, kMapReadLimit, stamp != nullptr);
    // Parsing only after a successful read keeps the grid and its revision untouched on failure.
    if (file.outcome.ok()) ParseMapText(grid, file.bytes);
    if (stamp) *stamp = file.outcome.ok() ? file.stamp : platform::FileStamp{};
    return file.outcome;
}

platform::FileOutcome WriteMapFile(const MapGrid& grid, const std::string& path, platform::FileStamp* stamp) {
    const std::string text = FormatMapText(grid);
    platform::FileOutcome written = platform::WriteRegularFile(path, text, stamp);
    // Hashes the prefix within the limit MapStamp passes, so both describe the same bytes.
    if (stamp && written.ok()) stamp->hash = platform::HashOf(std::string_view(text).substr(0, kMapReadLimit));
    return written;
}

platform::FileStamp MapStamp(const std::string& path) { return platform::StampOf(path, kMapReadLimit); }

}  // namespace game
