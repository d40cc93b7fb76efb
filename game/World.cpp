#include "game/World.h"

#include <string>

#include "platform/GameFolders.h"

namespace game {

World::World(platform::Bitmap* scene) {
    // Sheets, chat log, characters and objects are built by their declarations; then:
    spriteBitmap = std::make_unique<platform::Bitmap>();
    sceneBitmap = scene;
    for (auto& column : grid)
        for (auto& cell : column) cell = kDefaultCell;
}

World::~World() {
    // The scratch bitmap goes first; the members then go objects, characters, chat log, sheets.
    spriteBitmap.reset();
}

namespace {
// Slot 0 of a sheet family: "<family>_0.bmp" in the images folder.
void LoadSheet(SpriteSheet& sheet, const char* family, int width, int height) {
    sheet.bitmap.LoadFromFile(platform::ImagePath(std::string(family) + "_0.bmp"));
    sheet.cellWidth = width;
    sheet.cellHeight = height;
}
}  // namespace

void LoadSpriteSheets(World& world, const std::function<void()>& afterTerrain) {
    LoadSheet(world.terrainSheets[0], "Map", kTerrainCellSize, kTerrainCellSize);
    if (afterTerrain) afterTerrain();
    LoadSheet(world.objectSheets[0], "Object", kSpriteCellWidth, kSpriteCellHeight);
    LoadSheet(world.characterSheets[0], "Chara", kSpriteCellWidth, kSpriteCellHeight);
    LoadSheet(world.numberSheets[0], "number", kDigitCellWidth, kDigitCellHeight);
}

void PlaceStartObjects(World& world) {
    for (int kind = 0; kind < 2; ++kind) {
        for (const StartObject& o : kStartObjects)
            if (o.objectId == kind) world.grid[o.x][o.y].objectId = std::int16_t(o.objectId);
        SetupObjectKind(world, kind);
    }
}

}  // namespace game
