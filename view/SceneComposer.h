#pragma once
#include "game/ObjectKind.h"
#include "platform/Bitmap.h"

namespace game {
struct ActorPass;
struct World;
}  // namespace game

namespace view {

// The composer's own state; one instance for the whole program.
struct SceneComposer {
    bool sceneParity = false;  // flipped at the start of every composition
    platform::Bitmap sprite;   // scratch: every tile and sprite is cut into it before it is drawn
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
