#pragma once
// Each character's queue of walks: asking for one, and stepping the one at its front.
#include <cstddef>

namespace game {

struct World;
struct Character;

constexpr int kWalkSteps = 5;

enum Direction { kUp = 0, kRight = 1, kDown = 2, kLeft = 3 };

// Column and row change of one walk in each direction (0 up, 1 right, 2 down, 3 left).
struct WalkOffset {
    int dx, dy;
};
inline constexpr WalkOffset kWalkOffsets[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Appends a walk of five steps in `direction` to the character's queue. Nothing moves yet.
// Refused silently, leaving the character untouched (it does not even turn), when
// clampToMap is set and the target cell, counted from the character's current cell,
// lies off the map, or when direction is not 0..3.
// Called by the player's keys, the walk-down button, the wander tick and the route planner.
void RequestWalk(Character& character, int direction);

// Actions queued, the one in progress included.
std::size_t ActionCount(const Character& character);

// One animation step of characters[index]; only the actor pass calls it, once
// each time the character's frame is due. Turns the character to the front walk, moves
// it one cell back inside when the walk would leave the map, drops every blocked walk
// at the front, then slides the first free one 4, 8, 12, 16 pixels over four calls and
// puts the character on the target cell at the fifth, where the player (index 0) picks
// up a collectible. An index outside 0..31 does nothing.
void StepActions(World& world, int index);

}  // namespace game
