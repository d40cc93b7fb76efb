#pragma once
// The map file on disk: read, written whole or not at all, and stamped. Its text is MapText.h's.
#include <string>

#include "game/MapGrid.h"
#include "game/MapText.h"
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

}  // namespace game
