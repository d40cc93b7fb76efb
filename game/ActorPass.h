#pragma once
// The actor pass: once per composed frame, at most every 60 ms, each character whose frame is
// due is noted as it shows now and then takes one animation step; then the object kinds in view
// are noted and take theirs, and the view follows the player. The scene composer draws what the
// pass noted and changes nothing; the pass runs whether or not anyone sees the frame.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/Animation.h"
#include "game/ObjectKind.h"

namespace game {

struct World;

constexpr std::uint32_t kActorPassInterval = 60;  // ms between two actor passes

// A character as the frame shows it: noted before its step.
struct ShownCharacter {
    int index = 0;
    SheetCell frame;  // the animation frame to draw
    std::int32_t cellX = 0, cellY = 0;
    std::int32_t offsetX = 0, offsetY = 0;
    std::string name;  // UTF-8; empty: no label
};

// An object kind as the frame shows it: on its first cell in view (in the order the view is drawn,
// row by row) as it was before its step, on its other cells after it.
struct ShownObject {
    bool shown = false;  // in view, active, visible and with a valid animation
    SheetCell first, later;
};

struct ActorPass {
    std::uint32_t actorPassTick = 0;  // "now" of the latest pass, given whether or not it ran
    std::uint32_t lastActorTick = 0;  // actorPassTick of the latest pass that ran

    // What the latest pass noted: whether it ran, the view origin the frame is drawn from (the
    // view before it followed the player) and the due characters in slot order, each of which
    // then took its step.
    bool ran = false;
    std::int32_t viewX = 0, viewY = 0;
    std::vector<ShownCharacter> shown;
    // The object kinds in view from that origin, noted by every pass; they step only in a pass
    // that ran. A kind steps in every other pass at most, when its frameParity equals the passes'
    // parity (which each pass that runs flips), so a kind that comes back into view out of step
    // waits one pass.
    std::array<ShownObject, kObjectKinds> objects{};
    bool objectParity = false;
};

// Runs the pass at tick `now`. Nothing moves, and nothing is noted, until 60 ms have passed
// since the last pass that ran. Returns whether it ran.
//
// A character is due when it is active and visible, its animation index is valid and its
// frame delay has passed since its animation last updated (with 5 ms of slack, see
// ActorPass.cpp). A due character shows its current frame when its animation plays, else its
// rest frame, on the cell and offset it had before its step; a playing animation advances
// one frame, then the character steps and its animation notes the pass's tick.
//
// Then, on the map as the characters left it, each object kind in the 16 x 12 cells of the view
// is noted (see ShownObject); a playing kind advances one frame when it is in step. An object
// id outside 0..63 or an animation index outside its table shows nothing, and an animation
// that plays with no frames does not advance.
bool RunActorPass(World& world, ActorPass& pass, std::uint32_t now);

}  // namespace game
