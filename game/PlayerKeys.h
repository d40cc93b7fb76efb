#pragma once

namespace game {

struct World;

// The keys the game tells apart; every other key is Other.
enum class GameKey { Other, Space, Left, Up, Right, Down };

// The main window's key state.
struct PlayerKeyState {
    bool spaceHeld = false;  // set by an accepted space key-down, cleared by any space key-up
};

// A key-down anywhere in the main window. Ignored entirely, space included, while the
// player has any walk queued. Otherwise: space sets spaceHeld; an arrow queues a walk
// through RequestWalk; then, while spaceHeld is set, any key (letters typed into the chat
// box included) puts the collectible on the cell the player faces now, over whatever object
// was there and whether or not it is blocked; nothing is written when that cell is off the
// map. The key is never consumed.
void PlayerKeyDown(World& world, PlayerKeyState& state, GameKey key);

// A key-up anywhere in the main window: a space key-up clears spaceHeld, whatever the queue holds.
void PlayerKeyUp(PlayerKeyState& state, GameKey key);

// A coin on the cell the player faces (on the map), where the space chord puts one.
void PutCoinOnFacedCell(World& world);
// "Put a coin" in one press, for a player who cannot hold two keys: the chord's coin, when no walk
// is under way.
void PutCoinAhead(World& world);

// The walk-down button: queues a walk down for the player, whatever is already queued.
void WalkPlayerDown(World& world);

}  // namespace game
