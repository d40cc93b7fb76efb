#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Character.h"
#include "game/MapCell.h"
#include "game/MapObject.h"
#include "game/SpriteSheet.h"
#include "platform/Bitmap.h"

// The one record of the whole game state. It holds a 1.9 MB grid inline: create it
// with new (or make_unique), never on the stack.
struct MyOnlineRPG {
    MapCell grid[kMapWidth][kMapHeight];  // [x][y]
    platform::Bitmap* sceneBitmap;        // 512 x 512, owned by the view panel
    std::int32_t tileWidth = 24;
    std::int32_t tileHeight = 24;
    std::int32_t viewX = 0;
    std::int32_t viewY = 0;
    myImageArrayLoader mapSheets[16];
    myImageArrayLoader charaSheets[16];
    myImageArrayLoader objectSheets[16];
    myImageArrayLoader numberSheets[8];
    std::vector<std::string> chatLog;  // Big5 lines
    std::unique_ptr<platform::Bitmap> spriteBitmap;  // scratch: every sprite is cut into it
    MyCharacter characters[kCharacterSlots];
    MyObject objects[kObjectKinds];

    explicit MyOnlineRPG(platform::Bitmap* scene);
    ~MyOnlineRPG();
    MyOnlineRPG(const MyOnlineRPG&) = delete;
    MyOnlineRPG& operator=(const MyOnlineRPG&) = delete;
};

// Loads slot 0 of the four sheet families from images/; afterTerrain runs right after
// the terrain sheet has loaded (the editor paints its palette then). Throws
// platform::Exception naming the file that cannot be read.
void LoadSpriteSheets(MyOnlineRPG& world, const std::function<void()>& afterTerrain = {});

// The six objects put on the grid at every start, with the set-up of their two kinds.
void PlaceStartObjects(MyOnlineRPG& world);

struct StartObject {
    int x, y, objectId;
};
inline constexpr StartObject kStartObjects[6] = {{8, 8, 0}, {2, 6, 0}, {5, 5, 0}, {10, 8, 1}, {12, 2, 1}, {5, 4, 1}};
