#include "view/SceneComposer.h"

#include "game/ActorPass.h"
#include "game/Chat.h"
#include "game/World.h"

namespace view {

using game::World;

namespace {

constexpr int kChatLeft = 230;
constexpr int kChatTop = 10;
constexpr int kChatFontSize = 11;

// What one composition draws with, and what it notes of what it drew.
struct Drawing {
    const World& world;
    const game::ActorPass& actors;
    platform::Bitmap& scene;
    platform::Bitmap& sprite;
    TileCache& tiles;
    SceneComposer::Drawn& drawn;
};

// Notes a thing drawn over the terrain, in the storage of an earlier composition where there is
// one (its texts' too): a composition allocates nothing for what it notes.
void NoteOverlay(SceneComposer::Drawn& drawn, const DrawnSprite& sprite, std::string_view text = {},
                 const platform::CanvasState& canvas = {}) {
    if (drawn.overlayCount == drawn.overlays.size()) drawn.overlays.emplace_back();
    DrawnThing& thing = drawn.overlays[drawn.overlayCount++];
    thing.sprite = sprite;
    thing.text.assign(text);
    thing.canvas = canvas;
}

DrawnSprite SpriteOf(const game::SheetCell& frame, const QRect& bounds) {
    return {bounds, frame.sheet, frame.sheet ? frame.sheet->bitmap.image().cacheKey() : 0, frame.col, frame.row};
}

// Draws object kind objectId on map cell (x, y) of the view as the actor pass noted it: the older
// frame on the kind's first cell, the newer on the others.
DrawnSprite DrawMapObject(const Drawing& d, int objectId, int x, int y, std::array<bool, game::kObjectKinds>& drawnKind) {
    if (objectId < 0 || objectId >= game::kObjectKinds) return {};
    const game::ShownObject& object = d.actors.objects[std::size_t(objectId)];
    if (!object.shown) return {};
    const game::SheetCell& frame = drawnKind[std::size_t(objectId)] ? object.later : object.first;
    drawnKind[std::size_t(objectId)] = true;
    game::CutFrame(frame, d.sprite);
    const int left = (x - d.actors.viewX) * d.world.tileWidth;
    const int top = (y - d.actors.viewY + 1) * d.world.tileHeight - d.sprite.height();
    d.scene.draw(left, top, d.sprite);
    return SpriteOf(frame, QRect(left, top, d.sprite.width(), d.sprite.height()));
}

// Diagonal stripes, three pixels in eight, darkened to a quarter and reddened: a blocked cell
// stands out by its pattern whatever its colours, and its tile still shows through.
void DrawBlockedMark(platform::Bitmap& scene, const platform::Rect& cell) {
    QImage& image = scene.image();
    const int left = std::max(0, cell.left), right = std::min(cell.right, image.width());
    const int bottom = std::min(cell.bottom, image.height());
    for (int y = std::max(0, cell.top); y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The first striped pixel of the row, then three of every eight.
        for (int start = left + ((8 - (left + y) % 8) % 8) - 8; start < right; start += 8)
            for (int x = std::max(left, start); x < std::min(right, start + 3); ++x)
                line[x] = 0xFF000000u | (((line[x] >> 2) & 0x3F3F3Fu) + 0x780000u);
    }
}

// The rectangle being dragged, a two-pixel outline in black and white on its outer cells.
void DrawRectangleMark(const Drawing& d, const QRect& cells) {
    const QRect shown((cells.left() - d.actors.viewX) * d.world.tileWidth, (cells.top() - d.actors.viewY) * d.world.tileHeight,
                      cells.width() * d.world.tileWidth, cells.height() * d.world.tileHeight);
    const QRect bounds = shown & QRect(0, 0, d.scene.width(), d.scene.height());
    if (bounds.isEmpty()) return;
    QImage& image = d.scene.image();
    const auto put = [&](int x, int y, QRgb colour) {
        if (bounds.contains(x, y)) reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
    };
    for (int x = shown.left(); x <= shown.right(); ++x) {
        put(x, shown.top(), qRgb(0, 0, 0)), put(x, shown.top() + 1, qRgb(255, 255, 255));
        put(x, shown.bottom(), qRgb(0, 0, 0)), put(x, shown.bottom() - 1, qRgb(255, 255, 255));
    }
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        put(shown.left(), y, qRgb(0, 0, 0)), put(shown.left() + 1, y, qRgb(255, 255, 255));
        put(shown.right(), y, qRgb(0, 0, 0)), put(shown.right() - 1, y, qRgb(255, 255, 255));
    }
    NoteOverlay(d.drawn, {bounds});
}

// The cells a terrain press would change: a dotted outline, black and white by turns, inside each
// cell in view.
void DrawPressCellMarks(const Drawing& d, const std::vector<QPoint>& cells) {
    const int tw = d.world.tileWidth, th = d.world.tileHeight;
    const QRect scene(0, 0, d.scene.width(), d.scene.height());
    QImage& image = d.scene.image();
    QRect marked;
    for (const QPoint& cell : cells) {
        const QRect shown((cell.x() - d.actors.viewX) * tw, (cell.y() - d.actors.viewY) * th, tw, th);
        if (!scene.contains(shown)) continue;
        const auto put = [&](int x, int y) {
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        };
        for (int x = shown.left(); x <= shown.right(); ++x) put(x, shown.top()), put(x, shown.bottom());
        for (int y = shown.top(); y <= shown.bottom(); ++y) put(shown.left(), y), put(shown.right(), y);
        marked |= shown;
    }
    if (!marked.isEmpty()) NoteOverlay(d.drawn, {marked});
}

// The selection's outline: on each selected cell's side that borders an unselected one, a
// two-pixel line of black and white dashes, seen on any ground by its pattern, not by a colour.
void DrawSelectionMark(const Drawing& d, const game::Selection& selection) {
    QImage& image = d.scene.image();
    const int tw = d.world.tileWidth, th = d.world.tileHeight;
    const int viewX = d.actors.viewX, viewY = d.actors.viewY;
    const auto dash = [](int along) { return (along / 4) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0); };
    const auto put = [&](int x, int y, QRgb colour) {
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
    };
    for (int y = viewY; y < viewY + game::kViewRows && y < game::kMapHeight; ++y) {
        for (int x = viewX; x < viewX + game::kViewColumns && x < game::kMapWidth; ++x) {
            if (!selection.contains(x, y)) continue;
            const int left = (x - viewX) * tw, top = (y - viewY) * th, right = left + tw - 1, bottom = top + th - 1;
            if (!selection.contains(x, y - 1))
                for (int i = left; i <= right; ++i) put(i, top, dash(i)), put(i, top + 1, dash(i + 4));
            if (!selection.contains(x, y + 1))
                for (int i = left; i <= right; ++i) put(i, bottom, dash(i)), put(i, bottom - 1, dash(i + 4));
            if (!selection.contains(x - 1, y))
                for (int i = top; i <= bottom; ++i) put(left, i, dash(i)), put(left + 1, i, dash(i + 4));
            if (!selection.contains(x + 1, y))
                for (int i = top; i <= bottom; ++i) put(right, i, dash(i)), put(right - 1, i, dash(i + 4));
        }
    }
}

// A region about to be placed, its tiles over the map where a press would put them.
void DrawFloatingRegion(const Drawing& d, const game::Region& region, game::GridPoint at) {
    const World& world = d.world;
    const int tw = world.tileWidth, th = world.tileHeight;
    for (int x = 0; x < region.width; ++x)
        for (int y = 0; y < region.height; ++y) {
            const int cellX = at.x + x - d.actors.viewX, cellY = at.y + y - d.actors.viewY;
            if (!region.has(x, y) || cellX < 0 || cellY < 0 || cellX >= game::kViewColumns || cellY >= game::kViewRows ||
                !game::IsOnMap(at.x + x, at.y + y))
                continue;
            const game::MapCell& cell = region.at(x, y);
            if (cell.tileSheet >= std::size(world.terrainSheets)) continue;
            d.scene.copyFrom(cellX * tw, cellY * th, tw, th, d.tiles.tile(world, cell.tileSheet, cell.tileCol, cell.tileRow), 0, 0);
        }
}

void DrawTerrainAndObjects(const Drawing& d) {
    const World& world = d.world;
    platform::Bitmap& scene = d.scene;
    const int viewX = d.actors.viewX, viewY = d.actors.viewY;
    const int tw = world.tileWidth, th = world.tileHeight;
    std::array<bool, game::kObjectKinds> drawnKind{};
    for (int y = viewY; y < viewY + game::kViewRows && y < game::kMapHeight; ++y) {
        for (int x = viewX; x < viewX + game::kViewColumns && x < game::kMapWidth; ++x) {
            const game::MapCell& cell = world.grid.at(x, y);
            const platform::Rect dest{(x - viewX) * tw, (y - viewY) * th, (x - viewX + 1) * tw, (y - viewY + 1) * th};
            if (cell.tileSheet < std::size(world.terrainSheets)) {
                const platform::Bitmap& tile = d.tiles.tile(world, cell.tileSheet, cell.tileCol, cell.tileRow);
                scene.copyFrom(dest.left, dest.top, tw, th, tile, 0, 0);
            } else {
                // A sheet the world does not have: the same fill as a tile outside its sheet.
                scene.copyRect(dest, d.sprite, platform::Rect{});
            }
            if (d.drawn.blockedMarks && game::IsBlocked(cell)) DrawBlockedMark(scene, dest);
            d.drawn.objects.push_back(cell.objectId == -1 ? DrawnSprite{} : DrawMapObject(d, cell.objectId, x, y, drawnKind));
        }
    }
    // Past the map's right and bottom edges the view shows nothing, not what was drawn there before.
    const int columns = std::max(0, game::kMapWidth - viewX), rows = std::max(0, game::kMapHeight - viewY);
    if (columns < game::kViewColumns)
        scene.copyRect({columns * tw, 0, game::kViewColumns * tw, game::kViewRows * th}, d.sprite, platform::Rect{});
    if (rows < game::kViewRows)
        scene.copyRect({0, rows * th, game::kViewColumns * tw, game::kViewRows * th}, d.sprite, platform::Rect{});
}

// Yellow outline, blue text. The canvas keeps these settings afterwards, as a canvas does: the
// chat lines drawn later in the frame take the clear brush and the last colour.
void DrawNameLabel(const Drawing& d, const game::ShownCharacter& c, int frameHeight) {
    platform::Bitmap& scene = d.scene;
    const World& world = d.world;
    const int viewX = d.actors.viewX, viewY = d.actors.viewY;
    const int X = (c.cellX - viewX) * world.tileWidth - 5;
    const int Y = (c.cellY - viewY + 1) * world.tileHeight - frameHeight - 18;
    scene.canvas.brushStyle = platform::BrushStyle::None;
    scene.canvas.fontColor = platform::kYellow;
    QRect bounds = scene.drawText(X + 1, Y, c.name);
    bounds |= scene.drawText(X, Y + 1, c.name);
    bounds |= scene.drawText(X - 1, Y, c.name);
    bounds |= scene.drawText(X, Y - 1, c.name);
    scene.canvas.fontColor = platform::kBlue;
    bounds |= scene.drawText(X, Y, c.name);
    NoteOverlay(d.drawn, {bounds}, c.name, scene.canvas);
}

void DrawCharacters(const Drawing& d) {
    const World& world = d.world;
    platform::Bitmap& scene = d.scene;
    platform::Bitmap& sprite = d.sprite;
    const int viewX = d.actors.viewX, viewY = d.actors.viewY;
    for (const game::ShownCharacter& c : d.actors.shown) {
        game::CutFrame(c.frame, sprite);
        const bool inView = c.cellX >= viewX && c.cellY >= viewY && c.cellX - viewX < game::kViewColumns &&
                            c.cellY - viewY < game::kViewRows;
        if (inView) {
            const int left = (c.cellX - viewX) * world.tileWidth + c.offsetX;
            const int top = (c.cellY - viewY + 1) * world.tileHeight - sprite.height() + c.offsetY;
            scene.draw(left, top, sprite);
            NoteOverlay(d.drawn, SpriteOf(c.frame, QRect(left, top, sprite.width(), sprite.height())));
        }
        // Labels of characters just outside the view are drawn too, clipped at the scene's edge.
        if (!c.name.empty()) DrawNameLabel(d, c, sprite.height());
    }
}

void DrawChatLines(const Drawing& d) {
    platform::Bitmap& scene = d.scene;
    scene.canvas.fontSize = kChatFontSize;
    for (int i = 0; i < game::kChatLinesShown && i < int(d.world.chatLog.size()); ++i) {
        const std::string& line = d.world.chatLog[std::size_t(i)];
        const QRect bounds = scene.drawText(kChatLeft, kChatTop + i * scene.lineHeight(), line);
        NoteOverlay(d.drawn, {bounds}, line, scene.canvas);
    }
}

const QRect& BoundsOf(const DrawnSprite& sprite) { return sprite.bounds; }
const QRect& BoundsOf(const DrawnThing& thing) { return thing.sprite.bounds; }

// Where this composition's drawing differs from the last one's. Each pixel shows what was drawn
// over it, in order: on the view, over the terrain (or the nothing past the map's edge) drawn
// anew; beyond the view, over what earlier compositions left there. Drawing only puts pixels, never
// mixes them, so where the same things were drawn in the same order as last time, a pixel is as
// it was, on the view and beyond it alike.
void AddChanges(const World& world, const SceneComposer::Drawn& was, const SceneComposer::Drawn& now,
                SceneDamage& damage) {
    const auto compare = [&](const auto& a, const auto& b) {
        for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            if (i < a.size() && i < b.size() && a[i] == b[i]) continue;
            if (i < a.size()) damage.add(BoundsOf(a[i]));
            if (i < b.size()) damage.add(BoundsOf(b[i]));
        }
    };
    compare(was.objects, now.objects);
    compare(was.overlays, now.overlays);
    // The map's cells written since: their tiles.
    const auto written = world.grid.changesSince(was.mapRevision);
    if (!written) return damage.addAll();
    for (const game::GridPoint& p : *written) {
        const int column = p.x - now.viewX, row = p.y - now.viewY;
        if (column >= 0 && column < game::kViewColumns && row >= 0 && row < game::kViewRows)
            damage.add(QRect(column * now.tileWidth, row * now.tileHeight, now.tileWidth, now.tileHeight));
    }
}

}  // namespace

TileCache::SheetKey TileCache::keyOf(const World& world, std::uint8_t sheet) {
    const game::SpriteSheet& source = world.terrainSheets[sheet];
    return {source.bitmap.image().cacheKey(), source.cellWidth, source.cellHeight, world.tileWidth, world.tileHeight};
}

const platform::Bitmap& TileCache::tile(const World& world, std::uint8_t sheet, std::uint8_t col, std::uint8_t row) {
    const game::SpriteSheet& source = world.terrainSheets[sheet];
    const SheetKey key = keyOf(world, sheet);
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
        tile.setSize(world.tileWidth, world.tileHeight);
        tile.copyRect(platform::Rect{0, 0, world.tileWidth, world.tileHeight}, cut_,
                      platform::Rect{0, 0, cut_.width(), cut_.height()});
    }
    return tile;
}

SceneDamage ComposeScene(const World& world, const game::ActorPass& actors, SceneComposer& composer,
                         platform::Bitmap& scene) {
    SceneComposer::Drawn& now = composer.drawing;
    now.objects.clear();
    now.overlayCount = 0;
    now.viewX = actors.viewX;
    now.viewY = actors.viewY;
    now.tileWidth = world.tileWidth;
    now.tileHeight = world.tileHeight;
    now.blockedMarks = composer.marks.blockedCells;
    now.selection = composer.marks.selection ? std::optional(composer.marks.selectionRevision) : std::nullopt;
    now.floating = composer.marks.floating ? std::optional(std::array<int, 3>{composer.marks.floatingAt.x,
                                                                               composer.marks.floatingAt.y,
                                                                               int(composer.marks.floatingRevision)})
                                           : std::nullopt;
    for (std::size_t sheet = 0; sheet < now.terrain.size(); ++sheet) now.terrain[sheet] = TileCache::keyOf(world, std::uint8_t(sheet));
    now.mapRevision = world.grid.revision();
    const Drawing d{world, actors, scene, composer.sprite, composer.tiles, now};
    ++composer.compositions;
    // Nothing is filled with it: it gives chat text an opaque white background until a label
    // turns the brush clear.
    scene.canvas.brushStyle = platform::BrushStyle::Solid;
    scene.canvas.brushColor = platform::kWhite;

    DrawTerrainAndObjects(d);
    if (actors.ran) {
        // Labels take the canvas's font size as it stands: the default 8 points in the very first
        // composition, the chat lines' 11 points ever after.
        DrawCharacters(d);
        DrawChatLines(d);
    }
    // Over everything: the selection and the rectangle are the map maker's, whatever stands there.
    if (composer.marks.floating) DrawFloatingRegion(d, *composer.marks.floating, composer.marks.floatingAt);
    if (composer.marks.selection) DrawSelectionMark(d, *composer.marks.selection);
    if (composer.marks.rectangle) DrawRectangleMark(d, *composer.marks.rectangle);
    if (!composer.marks.pressCells.empty()) DrawPressCellMarks(d, composer.marks.pressCells);

    now.overlays.resize(now.overlayCount);

    SceneDamage damage(QSize(scene.width(), scene.height()));
    const std::optional<SceneComposer::Drawn>& was = composer.drawn;
    if (!was || was->viewX != now.viewX || was->viewY != now.viewY || was->tileWidth != now.tileWidth ||
        was->tileHeight != now.tileHeight || was->terrain != now.terrain || was->blockedMarks != now.blockedMarks ||
        was->selection != now.selection || was->floating != now.floating)
        damage.addAll();
    else
        AddChanges(world, *was, now, damage);
    if (composer.drawn)
        std::swap(*composer.drawn, now);
    else
        composer.drawn = std::move(now);
    return damage;
}

}  // namespace view
