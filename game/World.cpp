#include "game/World.h"

#include <string>

#include "platform/GameFolders.h"

namespace game {

namespace {
// Slot 0 of a sheet family: "<family>_0.bmp" in the images folder.
platform::FileOutcome LoadSheet(SpriteSheet& sheet, const char* family, int width, int height) {
    sheet.cellWidth = width;
    sheet.cellHeight = height;
    return sheet.bitmap.Load(platform::ImagePath(std::string(family) + "_0.bmp"));
}
}  // namespace

platform::FileOutcome LoadSpriteSheets(World& world) {
    const struct {
        SpriteSheet& sheet;
        const char* family;
        int width, height;
    } sheets[] = {{world.terrainSheets[0], "Map", kTerrainCellSize, kTerrainCellSize},
                  {world.objectSheets[0], "Object", kSpriteCellWidth, kSpriteCellHeight},
                  {world.characterSheets[0], "Chara", kSpriteCellWidth, kSpriteCellHeight},
                  {world.numberSheets[0], "number", kDigitCellWidth, kDigitCellHeight}};
    for (const auto& s : sheets)
        if (platform::FileOutcome loaded = LoadSheet(s.sheet, s.family, s.width, s.height); !loaded.ok())
            return loaded;
    return {};
}

void PlaceStartObjects(World& world) {
    for (int kind = 0; kind < 2; ++kind) {
        for (const StartObject& o : kStartObjects)
            if (o.objectId == kind) world.grid.at(o.x, o.y).objectId = std::int16_t(o.objectId);
        SetupObjectKind(world, kind);
    }
}

}  // namespace game
