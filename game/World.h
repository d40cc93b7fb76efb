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
    std::vector<std::string> chatLog;  // UTF-8 lines
    Character characters[kCharacterSlots];
    ObjectKinds objects;

    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
};

// Slot 0 of the four sheet families as read from the images folder, terrain first; `outcome`
// names the first sheet that could not be loaded (nothing after it is read).
struct SheetsRead {
    platform::FileOutcome outcome;
    SpriteSheet terrain, object, character, number;
};
SheetsRead ReadSpriteSheets();
// Puts what was read into slot 0 of the world's sheet families, also when the reading failed
// part-way, and returns how the reading went.
platform::FileOutcome PutSpriteSheets(World& world, SheetsRead&& read);
// Both: reads the sheets into the world and returns how the reading went.
platform::FileOutcome LoadSpriteSheets(World& world);

// The six objects put on the grid at every start, with the set-up of their two kinds.
void PlaceStartObjects(World& world);

struct StartObject {
    int x, y, objectId;
};
inline constexpr StartObject kStartObjects[6] = {{8, 8, 0}, {2, 6, 0}, {5, 5, 0}, {10, 8, 1}, {12, 2, 1}, {5, 4, 1}};

}  // namespace game
