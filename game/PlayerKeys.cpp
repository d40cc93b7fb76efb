#include "game/PlayerKeys.h"

#include "game/WalkQueue.h"
#include "game/World.h"

namespace game {

void PlayerKeyDown(World& world, PlayerKeyState& state, GameKey key) {
    Character& player = world.characters[kPlayer];
    // Key repeats during a walk are dropped, so holding an arrow walks cell after cell.
    if (ActionCount(player) != 0) return;
    switch (key) {
        case GameKey::Space: state.spaceHeld = true; break;
        case GameKey::Right: RequestWalk(player, kRight); break;
        case GameKey::Left: RequestWalk(player, kLeft); break;
        case GameKey::Up: RequestWalk(player, kUp); break;
        case GameKey::Down: RequestWalk(player, kDown); break;
        case GameKey::Other: break;
    }
    // The walk just queued has not turned the player yet: this is the facing from before.
    if (state.spaceHeld) PutCoinOnFacedCell(world);
}

void PutCoinOnFacedCell(World& world) {
    const Character& player = world.characters[kPlayer];
    const int d = player.facing;
    if (d < kUp || d > kLeft) return;
    const int x = player.cellX + kWalkOffsets[d].dx, y = player.cellY + kWalkOffsets[d].dy;
    if (IsOnMap(x, y)) world.grid.edit(x, y).objectId = kCollectible;
}

void PutCoinAhead(World& world) {
    // As the chord: not while a walk is under way, whose cell ahead is about to change.
    if (ActionCount(world.characters[kPlayer]) == 0) PutCoinOnFacedCell(world);
}

void PlayerKeyUp(PlayerKeyState& state, GameKey key) {
    if (key == GameKey::Space) state.spaceHeld = false;
}

void WalkPlayerDown(World& world) { RequestWalk(world.characters[kPlayer], kDown); }

}  // namespace game
