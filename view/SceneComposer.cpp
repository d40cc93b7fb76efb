#include "view/SceneComposer.h"

#include "game/ActorPass.h"
#include "game/World.h"

namespace view {

using game::World;

namespace {

constexpr int kChatLinesShown = 8;
constexpr int kChatLeft = 230;
constexpr int kChatTop = 10;
constexpr int kChatFontSize = 11;

// What one composition draws with.
struct Drawing {
    const World& world;
    game::ObjectKinds& objects;
    platform::Bitmap& scene;
    platform::Bitmap& sprite;
    TileCache& tiles;
};

// Draws object kind objectId on map cell (x, y) of the view from (viewX, viewY), and advances
// the kind's frame when its frameParity equals parity (then flips frameParity), so a kind
// advances at most once per composition however many cells show it.
void DrawMapObject(const Drawing& d, int objectId, int x, int y, int viewX, int viewY, bool parity) {
    if (objectId < 0 || objectId >= game::kObjectKinds) return;
    game::ObjectKind& object = d.objects[std::size_t(objectId)];
    if (object.active == 0 || object.visible != 1) return;
    if (object.animIndex < 0 || object.animIndex >= int(std::size(object.anims))) return;
    game::Animation& anim = object.anims[object.animIndex];
    const bool playing = anim.playing == 1;
    game::CutAnimationFrame(anim, playing ? anim.curFrame : anim.restFrame, d.sprite);
    d.scene.Draw((x - viewX) * d.world.tileWidth, (y - viewY + 1) * d.world.tileHeight - d.sprite.Height(), d.sprite);
    if (playing && object.frameParity == std::uint8_t(parity)) {
        game::AdvanceFrame(anim);
        object.frameParity = !object.frameParity;
    }
}

void DrawTerrainAndObjects(const Drawing& d, int viewX, int viewY, bool parity) {
    const World& world = d.world;
    platform::Bitmap& scene = d.scene;
    platform::Bitmap& sprite = d.sprite;
    const int tw = world.tileWidth, th = world.tileHeight;
    for (int y = viewY; y < viewY + game::kViewRows && y < game::kMapHeight; ++y) {
        for (int x = viewX; x < viewX + game::kViewColumns && x < game::kMapWidth; ++x) {
            const game::MapCell& cell = world.grid.at(x, y);
            const platform::Rect dest{(x - viewX) * tw, (y - viewY) * th, (x - viewX + 1) * tw, (y - viewY + 1) * th};
            if (cell.tileSheet < std::size(world.terrainSheets)) {
                const platform::Bitmap& tile = d.tiles.Tile(world, cell.tileSheet, cell.tileCol, cell.tileRow);
                scene.CopyFrom(dest.left, dest.top, tw, th, tile, 0, 0);
            } else {
                // A sheet the world does not have: the same fill as a tile outside its sheet.
                scene.CopyRect(dest, sprite, platform::Rect{});
            }
            if (cell.objectId != -1) DrawMapObject(d, cell.objectId, x, y, viewX, viewY, parity);
        }
    }
}

// Yellow outline, blue text. The canvas keeps these settings afterwards, as a canvas does: the
// chat lines drawn later in the frame take the clear brush and the last colour.
void DrawNameLabel(platform::Bitmap& scene, const World& world, const game::ShownCharacter& c, int viewX, int viewY,
                   int frameHeight) {
    const int X = (c.cellX - viewX) * world.tileWidth - 5;
    const int Y = (c.cellY - viewY + 1) * world.tileHeight - frameHeight - 18;
    scene.canvas.brushStyle = platform::BrushStyle::None;
    scene.canvas.fontColor = platform::kYellow;
    scene.DrawText(X + 1, Y, c.name);
    scene.DrawText(X, Y + 1, c.name);
    scene.DrawText(X - 1, Y, c.name);
    scene.DrawText(X, Y - 1, c.name);
    scene.canvas.fontColor = platform::kBlue;
    scene.DrawText(X, Y, c.name);
}

void DrawCharacters(const Drawing& d, const game::ActorPass& actors) {
    const World& world = d.world;
    platform::Bitmap& scene = d.scene;
    platform::Bitmap& sprite = d.sprite;
    const int viewX = actors.viewX, viewY = actors.viewY;
    for (const game::ShownCharacter& c : actors.shown) {
        game::CutFrame(c.frame, sprite);
        const bool inView = c.cellX >= viewX && c.cellY >= viewY && c.cellX - viewX < game::kViewColumns &&
                            c.cellY - viewY < game::kViewRows;
        if (inView)
            scene.Draw((c.cellX - viewX) * world.tileWidth + c.offsetX,
                       (c.cellY - viewY + 1) * world.tileHeight - sprite.Height() + c.offsetY, sprite);
        // Labels of characters just outside the view are drawn too, clipped at the scene's edge.
        if (!c.name.empty()) DrawNameLabel(scene, world, c, viewX, viewY, sprite.Height());
    }
}

}  // namespace

const platform::Bitmap& TileCache::Tile(const World& world, std::uint8_t sheet, std::uint8_t col, std::uint8_t row) {
    const game::SpriteSheet& source = world.terrainSheets[sheet];
    const SheetKey key{source.bitmap.Image().cacheKey(), source.cellWidth, source.cellHeight, world.tileWidth,
                       world.tileHeight};
    if (tiles_.size() >= kMaxTiles) tiles_.clear();
    if (!(sheets_[sheet] == key)) {
        std::erase_if(tiles_, [&](const auto& entry) { return entry.first >> 16 == sheet; });
        sheets_[sheet] = key;
    }
    const auto [found, added] = tiles_.try_emplace(std::uint32_t(sheet) << 16 | std::uint32_t(col) << 8 | row);
    platform::Bitmap& tile = found->second;
    if (added) {
        // Exactly what cutting the cell and stretching it onto the scene gives.
        game::CutSheetCell(source, col, row, cut_);
        tile.SetSize(world.tileWidth, world.tileHeight);
        tile.CopyRect(platform::Rect{0, 0, world.tileWidth, world.tileHeight}, cut_,
                      platform::Rect{0, 0, cut_.Width(), cut_.Height()});
    }
    return tile;
}

void ComposeScene(const World& world, game::ObjectKinds& objects, const game::ActorPass& actors,
                  SceneComposer& composer, platform::Bitmap& scene) {
    const Drawing d{world, objects, scene, composer.sprite, composer.tiles};
    composer.sceneParity = !composer.sceneParity;
    // Nothing is filled with it: it gives chat text an opaque white background until a label
    // turns the brush clear.
    scene.canvas.brushStyle = platform::BrushStyle::Solid;
    scene.canvas.brushColor = platform::kWhite;

    DrawTerrainAndObjects(d, actors.viewX, actors.viewY, composer.sceneParity);
    if (!actors.ran) return;
    // Labels take the canvas's font size as it stands: the default 8 points in the very first
    // composition, the chat lines' 11 points ever after.
    DrawCharacters(d, actors);

    scene.canvas.fontSize = kChatFontSize;
    for (int i = 0; i < kChatLinesShown && i < int(world.chatLog.size()); ++i) {
        const std::string& line = world.chatLog[std::size_t(i)];
        scene.DrawText(kChatLeft, kChatTop + i * scene.LineHeight(), line);
    }
}

}  // namespace view
