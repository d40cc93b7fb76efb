#include "game/World.h"

#include <cstdio>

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
void LoadSheet(SpriteSheet& sheet, const char* pattern, int width, int height) {
    char path[64];
    std::snprintf(path, sizeof path, pattern, 0);
    sheet.bitmap.LoadFromFile(path);
    sheet.cellWidth = width;
    sheet.cellHeight = height;
}
}  // namespace

void LoadSpriteSheets(World& world, const std::function<void()>& afterTerrain) {
    LoadSheet(world.terrainSheets[0], "images/Map_%d.bmp", kTerrainCellSize, kTerrainCellSize);
    if (afterTerrain) afterTerrain();
    LoadSheet(world.objectSheets[0], "images/Object_%d.bmp", kSpriteCellWidth, kSpriteCellHeight);
    LoadSheet(world.characterSheets[0], "images/Chara_%d.bmp", kSpriteCellWidth, kSpriteCellHeight);
    LoadSheet(world.numberSheets[0], "images/number_%d.bmp", kDigitCellWidth, kDigitCellHeight);
}

void PlaceStartObjects(World& world) {
    for (int kind = 0; kind < 2; ++kind) {
        for (const StartObject& o : kStartObjects)
            if (o.objectId == kind) world.grid[o.x][o.y].objectId = std::int16_t(o.objectId);
        SetupObjectKind(world, kind);
    }
}

}  // namespace game
