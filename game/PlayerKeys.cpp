#include "game/PlayerKeys.h"

#include "game/Actions.h"
#include "game/World.h"

namespace game {

void PlayerKeyDown(World& world, PlayerKeyState& state, int key) {
    Character& player = world.characters[kPlayer];
    // Key repeats during a walk are dropped, so holding an arrow walks cell after cell.
    if (ActionCount(player) != 0) return;
    if (key == kKeySpace) state.spaceHeld = true;
    switch (key) {
        case kKeyRight: RequestWalk(player, kRight); break;
        case kKeyLeft: RequestWalk(player, kLeft); break;
        case kKeyUp: RequestWalk(player, kUp); break;
        case kKeyDown: RequestWalk(player, kDown); break;
        default: break;
    }
    if (!state.spaceHeld) return;
    // The walk just queued has not turned the player yet: this is the facing from before.
    const int d = player.facing;
    if (d < kUp || d > kLeft) return;
    const int x = player.cellX + kWalkOffsets[d].dx, y = player.cellY + kWalkOffsets[d].dy;
    if (IsOnMap(x, y)) world.grid[x][y].objectId = kCollectible;
}

void PlayerKeyUp(PlayerKeyState& state, int key) {
    if (key == kKeySpace) state.spaceHeld = false;
}

void WalkPlayerDown(World& world) { RequestWalk(world.characters[kPlayer], kDown); }

}  // namespace game
