#pragma once
#include <QRect>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "game/MapGrid.h"
#include "game/Region.h"
#include "game/Selection.h"
#include "game/World.h"
#include "platform/Bitmap.h"
#include "view/SceneDamage.h"

namespace game {
struct ActorPass;
}  // namespace game

namespace view {

// Terrain tiles as the scene shows them: cut from their sheet and stretched to the tile size, made
// once. A view draws 192 tiles from a few dozen distinct ones, and stretching costs several times
// a plain copy. The tiles of a sheet are made again when its picture, cell size or the tile size
// change.
class TileCache {
public:
    const platform::Bitmap& tile(const game::World& world, std::uint8_t sheet, std::uint8_t col, std::uint8_t row);

    // What a sheet's tiles are made from; another key makes them anew.
    struct SheetKey {
        qint64 picture = 0;
        std::int32_t cellWidth = 0, cellHeight = 0, tileWidth = 0, tileHeight = 0;
        bool operator==(const SheetKey&) const = default;
    };
    static SheetKey keyOf(const game::World& world, std::uint8_t sheet);

private:
    static constexpr std::size_t kMaxTiles = 4096;  // a map that uses more starts afresh
    std::array<SheetKey, std::extent_v<decltype(game::World::terrainSheets)>> sheets_{};
    std::unordered_map<std::uint32_t, platform::Bitmap> tiles_;  // by sheet, column and row
    platform::Bitmap cut_;
};

// A sprite a composition drew: where, and which sheet cell. Two equal ones draw the same pixels.
struct DrawnSprite {
    QRect bounds;  // every pixel it may set
    const void* sheet = nullptr;
    qint64 picture = 0;  // the sheet's picture
    std::int32_t col = 0, row = 0;
    bool operator==(const DrawnSprite&) const = default;
};

// A sprite or a text a composition drew over the terrain and the objects.
struct DrawnThing {
    DrawnSprite sprite;            // a text's bounds are here too
    std::string text;              // Big5; none for a sprite
    platform::CanvasState canvas;  // a text's
    bool operator==(const DrawnThing&) const = default;
};

// What the editor shows over the terrain while it is open, never in play and never in the map:
// a hatching on every blocked cell, and the outline of the rectangle being dragged.
struct SceneMarks {
    bool blockedCells = false;
    std::optional<QRect> rectangle;  // in map cells, corners included; it may reach off the map
    // The cells a press of the terrain brush would change (the cursor's reach), in map cells.
    std::vector<QPoint> pressCells;
    // The editor's selection, outlined; none without one. Its revision tells a change.
    const game::Selection* selection = nullptr;
    std::uint32_t selectionRevision = 0;
    // A region about to be placed (a paste, a stamp), its top-left cell at floatingAt: drawn over
    // the map where a press would put it. Its revision tells another region.
    const game::Region* floating = nullptr;
    game::GridPoint floatingAt{};
    std::uint32_t floatingRevision = 0;
    bool operator==(const SceneMarks&) const = default;
};

// The composer's own state, one for each scene it draws into: scratch bitmaps, the tiles, and
// what the last composition drew, against which the next one tells what it changed.
struct SceneComposer {
    platform::Bitmap sprite;  // scratch: every sprite is cut into it before it is drawn
    TileCache tiles;
    SceneMarks marks;  // what the next composition draws of the editor's marks
    int compositions = 0;

    // What a composition drew.
    struct Drawn {
        std::int32_t viewX = 0, viewY = 0, tileWidth = 0, tileHeight = 0;
        bool blockedMarks = false;
        std::optional<std::uint32_t> selection;  // the revision of the selection outlined, if any
        std::optional<std::array<int, 3>> floating;  // the region drawn floating: x, y, revision
        std::array<TileCache::SheetKey, std::extent_v<decltype(game::World::terrainSheets)>> terrain{};
        game::MapGrid::Revision mapRevision = 0;
        std::vector<DrawnSprite> objects;  // one for each cell in view, row by row (none: an empty one)
        std::vector<DrawnThing> overlays;  // the characters, their labels and the chat lines, in order
        std::size_t overlayCount = 0;      // while drawing: those noted so far
    };
    std::optional<Drawn> drawn;  // by the last composition; none before the first
    Drawn drawing;               // the one under way (its storage kept between compositions)
};

// Composes one frame of `world` into `scene` (512 x 512) from the view origin the actor pass
// noted: terrain and the objects as the pass noted them, on the 16 x 12 visible cells; then, when
// the pass ran, the characters it noted with their name labels, and the first eight chat lines;
// the editor's marks (composer.marks) on the terrain and over it.
// Run the pass first. Changes nothing in the world.
//
// Returns where the scene may have changed since the composer's last composition into it, from
// what it was told changed: the map's cells written since then, objects and characters drawn
// otherwise, chat lines, the view's scroll (then: everything). Every pixel outside it is as it
// was. The first composition changes everything.
//
// Values the map file or a caller could have put out of range never make it read outside a
// table: a terrain sheet index of 16 or more draws the tile in platform::kMissingPixelColor.
SceneDamage ComposeScene(const game::World& world, const game::ActorPass& actors, SceneComposer& composer,
                         platform::Bitmap& scene);

}  // namespace view
