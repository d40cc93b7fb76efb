#pragma once
// The default world: a 400 x 400 map of meadows, forests, rivers and lakes, roads between
// a few villages and a walled town, with the start area kept open.
#include "game/MapFile.h"

namespace art {

// Fills every cell of the grid (tile and blocked; object ids stay as they are).
void BuildWorldMap(game::MapGrid& grid);

// The area where characters start (columns 0..11, rows 1..12); it is all passable.
constexpr int kSpawnLeft = 0, kSpawnTop = 1, kSpawnRight = 11, kSpawnBottom = 12;

}  // namespace art
