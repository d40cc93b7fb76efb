#pragma once

namespace game {

struct World;

// Key codes the main window passes in (the platform's virtual-key numbers).
constexpr int kKeySpace = 32;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;

// The main window's key state; the window owns one.
struct PlayerKeyState {
    bool spaceHeld = false;  // set by an accepted space key-down, cleared by any space key-up
};

// A key-down anywhere in the main window. Ignored entirely, space included, while the
// player has any walk queued. Otherwise: space sets spaceHeld; an arrow queues a walk
// (37 left, 38 up, 39 right, 40 down) through RequestWalk; then, while spaceHeld is set,
// any key (letters typed into the chat box included) puts the collectible on the cell
// the player faces now, over whatever object was there and whether or not it is
// blocked; nothing is written when that cell is off the map. The key is never consumed.
void PlayerKeyDown(World& world, PlayerKeyState& state, int key);

// A key-up anywhere in the main window: a space key-up clears spaceHeld, whatever the queue holds.
void PlayerKeyUp(PlayerKeyState& state, int key);

// The walk-down button: queues a walk down for the player, whatever is already queued.
void WalkPlayerDown(World& world);

}  // namespace game
