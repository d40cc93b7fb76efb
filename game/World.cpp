/*
 * Loads the four starting sprite sheets and places the starting objects. Sheets are first read
 * into a free-standing SheetsRead, then moved into slot 0 of each family, so the reading itself
 * never touches the World. Objects go onto the grid one kind at a time.
 */
#include "game/World.h"

#include <string>

#include "platform/GameFolders.h"

namespace game {

namespace {
// Slot 0 of a sheet family: "<family>_0.bmp" in the images folder.
platform::FileOutcome LoadSheet(SpriteSheet& sheet, const char* family, int width, int height) {
    sheet.cellWidth = width;
    sheet.cellHeight = height;
    return sheet.bitmap.load(platform::ImagePath(std::string(family) + "_0.bmp"));
}
}  // namespace

SheetsRead ReadSpriteSheets() {
    SheetsRead read;
    const struct {
        SpriteSheet& sheet;
        const char* family;
        int width, height;
    } sheets[] = {{read.terrain, "Map", kTerrainCellSize, kTerrainCellSize},
                  {read.object, "Object", kSpriteCellWidth, kSpriteCellHeight},
                  {read.character, "Chara", kSpriteCellWidth, kSpriteCellHeight},
                  {read.number, "number", kDigitCellWidth, kDigitCellHeight}};
    for (const auto& s : sheets) {
        read.outcome = LoadSheet(s.sheet, s.family, s.width, s.height);
        // A failure leaves the later sheets default-made, and PutSpriteSheets still moves them in,
        // replacing whatever slot 0 held.
        if (!read.outcome.ok()) break;
    }
    return read;
}

platform::FileOutcome PutSpriteSheets(World& world, SheetsRead&& read) {
    world.terrainSheets[0] = std::move(read.terrain);
    world.objectSheets[0] = std::move(read.object);
    world.characterSheets[0] = std::move(read.character);
    world.numberSheets[0] = std::move(read.number);
    return std::move(read.outcome);
}

platform::FileOutcome LoadSpriteSheets(World& world) { return PutSpriteSheets(world, ReadSpriteSheets()); }

void PlaceStartObjects(World& world) {
    for (int kind = 0; kind < 2; ++kind) {
        // Kind 0 fills (8,8), (2,6) and (5,5) before its set-up runs; kind 1 then fills its three
        // cells.
        for (const StartObject& o : kStartObjects)
            if (o.objectId == kind) world.grid.edit(o.x, o.y).objectId = std::int16_t(o.objectId);
        SetupObjectKind(world, kind);
    }
}

}  // namespace game
