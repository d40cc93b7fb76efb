#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Character.h"
#include "game/MapCell.h"
#include "game/ObjectKind.h"
#include "game/SpriteSheet.h"
#include "platform/Bitmap.h"

namespace game {

// The one record of the whole game state. It holds a 1.9 MB grid inline: create it
// with new (or make_unique), never on the stack.
struct World {
    MapCell grid[kMapWidth][kMapHeight];  // [x][y]
    platform::Bitmap* sceneBitmap;        // 512 x 512, owned by the view panel
    std::int32_t tileWidth = kTilePixels;  // scene pixels per cell
    std::int32_t tileHeight = kTilePixels;
    std::int32_t viewX = 0;
    std::int32_t viewY = 0;
    SpriteSheet terrainSheets[16];
    SpriteSheet characterSheets[16];
    SpriteSheet objectSheets[16];
    SpriteSheet numberSheets[8];  // loaded at start, never drawn: the game shows no numbers yet
    std::vector<std::string> chatLog;  // Big5 lines
    std::unique_ptr<platform::Bitmap> spriteBitmap;  // scratch: every sprite is cut into it
    Character characters[kCharacterSlots];
    ObjectKind objects[kObjectKinds];

    explicit World(platform::Bitmap* scene);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
};

// Loads slot 0 of the four sheet families from the images folder; afterTerrain runs right after
// the terrain sheet has loaded (the editor paints its palette then). Throws
// platform::Exception naming the file that cannot be read.
void LoadSpriteSheets(World& world, const std::function<void()>& afterTerrain = {});

// The six objects put on the grid at every start, with the set-up of their two kinds.
void PlaceStartObjects(World& world);

struct StartObject {
    int x, y, objectId;
};
inline constexpr StartObject kStartObjects[6] = {{8, 8, 0}, {2, 6, 0}, {5, 5, 0}, {10, 8, 1}, {12, 2, 1}, {5, 4, 1}};

}  // namespace game
