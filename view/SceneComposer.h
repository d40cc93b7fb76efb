#pragma once
#include <cstdint>
#include <functional>

struct MyOnlineRPG;

// The composer's own state; one instance for the whole program, every field starting at 0.
struct SceneComposer {
    bool sceneParity = false;          // flipped at the start of every composition
    std::uint32_t actorPassTick = 0;   // tick taken after the terrain: "now" of the actor pass
    std::uint32_t lastActorTick = 0;   // actorPassTick of the last composition that ran the actor pass

    // One animation step of a due character. The game keeps StepActions here; tests put an
    // observer around it.
    std::function<void(MyOnlineRPG&, int)> stepActions;

    SceneComposer();
};

// Composes one frame into *world.sceneBitmap: terrain and objects of the 16 x 12 visible cells,
// then (at most every 60 ms) the due characters with their labels and one animation step each,
// the view following the player, and the first eight chat lines.
//
// Values the map file or a caller could have put out of range never make it read outside a
// table: a terrain sheet index of 16 or more draws the tile in platform::kMissingPixelColor,
// an object id outside 0..63 and an animation index outside its table draw nothing, and an
// animation that plays with no frames does not advance.
void ComposeScene(MyOnlineRPG& world, SceneComposer& composer);

// Draws object kind objectId on cell (x, y) of the view, and advances the kind's frame when its
// frameParity equals parity (then flips frameParity), so a kind advances at most once per
// composition however many cells show it.
void DrawMapObject(MyOnlineRPG& world, int objectId, int x, int y, bool parity);
