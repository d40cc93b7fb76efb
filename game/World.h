#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/Character.h"
#include "game/MapGrid.h"
#include "game/ObjectKind.h"
#include "game/SpriteSheet.h"
#include "platform/RegularFile.h"

namespace game {

// The one record of the whole game state: the map, the sheets, the characters, the object kinds,
// the chat log and where the view stands. Large (its characters and sheets): hold it on the heap.
struct World {
    MapGrid grid;
    std::int32_t tileWidth = kTilePixels;  // scene pixels per cell
    std::int32_t tileHeight = kTilePixels;
    std::int32_t viewX = 0;
    std::int32_t viewY = 0;
    SpriteSheet terrainSheets[16];
    SpriteSheet characterSheets[16];
    SpriteSheet objectSheets[16];
    SpriteSheet numberSheets[8];  // loaded at start, never drawn: the game shows no numbers yet
    std::vector<std::string> chatLog;  // Big5 lines
    Character characters[kCharacterSlots];
    ObjectKinds objects;

    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
};

// Loads slot 0 of the four sheet families from the images folder, terrain first. Stops at the
// first sheet that cannot be loaded and returns its outcome, which names the file.
platform::FileOutcome LoadSpriteSheets(World& world);

// The six objects put on the grid at every start, with the set-up of their two kinds.
void PlaceStartObjects(World& world);

struct StartObject {
    int x, y, objectId;
};
inline constexpr StartObject kStartObjects[6] = {{8, 8, 0}, {2, 6, 0}, {5, 5, 0}, {10, 8, 1}, {12, 2, 1}, {5, 4, 1}};

}  // namespace game
