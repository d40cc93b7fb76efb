#pragma once
#include <array>
#include <cstdint>
#include <type_traits>
#include <unordered_map>

#include "game/ObjectKind.h"
#include "game/World.h"
#include "platform/Bitmap.h"

namespace game {
struct ActorPass;
struct World;
}  // namespace game

namespace view {

// Terrain tiles as the scene shows them: cut from their sheet and stretched to the tile size, made
// once. A view draws 192 tiles from a few dozen distinct ones, and stretching costs several times
// a plain copy. The tiles of a sheet are made again when its picture, cell size or the tile size
// change.
class TileCache {
public:
    const platform::Bitmap& Tile(const game::World& world, std::uint8_t sheet, std::uint8_t col, std::uint8_t row);

private:
    struct SheetKey {
        qint64 picture = 0;
        std::int32_t cellWidth = 0, cellHeight = 0, tileWidth = 0, tileHeight = 0;
        bool operator==(const SheetKey&) const = default;
    };
    static constexpr std::size_t kMaxTiles = 4096;  // a map that uses more starts afresh
    std::array<SheetKey, std::extent_v<decltype(game::World::terrainSheets)>> sheets_{};
    std::unordered_map<std::uint32_t, platform::Bitmap> tiles_;  // by sheet, column and row
    platform::Bitmap cut_;
};

// The composer's own state; one instance for the whole program.
struct SceneComposer {
    bool sceneParity = false;  // flipped at the start of every composition
    platform::Bitmap sprite;   // scratch: every sprite is cut into it before it is drawn
    TileCache tiles;
};

// Composes one frame of `world` into `scene` (512 x 512) from the view origin the actor pass
// noted: terrain and objects of the 16 x 12 visible cells; then, when the pass ran, the
// characters it noted with their name labels, and the first eight chat lines. Run the pass first.
//
// Drawing changes nothing in the world but the objects' animations, passed apart as `objects`
// (the world's own): a kind advances at most once per composition, after its first cell in view
// is drawn, so kinds out of view stand still.
//
// Values the map file or a caller could have put out of range never make it read outside a
// table: a terrain sheet index of 16 or more draws the tile in platform::kMissingPixelColor,
// an object id outside 0..63 and an animation index outside its table draw nothing, and an
// animation that plays with no frames does not advance.
void ComposeScene(const game::World& world, game::ObjectKinds& objects, const game::ActorPass& actors,
                  SceneComposer& composer, platform::Bitmap& scene);

}  // namespace view
