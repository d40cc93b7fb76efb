#include "game/WalkQueue.h"

#include <limits>

#include "game/World.h"

namespace game {

namespace {

bool IsDirection(int d) { return d >= kUp && d <= kLeft; }

// Only RequestWalk queues actions, but the queue is an open member: anything else at the
// front (another kind, a bad direction, no steps) is dropped rather than divided by or
// used as an index.
bool IsWalk(const Action& a) { return a.kind == ActionKind::Walk && IsDirection(a.direction) && a.steps > 0; }

}  // namespace

void RequestWalk(Character& character, int direction) {
    if (!IsDirection(direction)) return;
    if (character.clampToMap) {
        const WalkOffset s = kWalkOffsets[direction];
        if (!IsOnMap(character.cellX + s.dx, character.cellY + s.dy)) return;
    }
    character.actions.push({ActionKind::Walk, kWalkSteps, kWalkSteps, direction});
}

std::size_t ActionCount(const Character& character) { return character.actions.size(); }

void StepActions(World& world, int index) {
    if (index < 0 || index >= kCharacterSlots) return;
    Character& c = world.characters[index];
    while (!c.actions.empty()) {
        Action& action = c.actions.front();
        if (!IsWalk(action)) {
            c.actions.pop();
            continue;
        }
        const int d = action.direction;
        c.facing = d;
        c.animIndex = d;
        // A walk over the edge is first moved back inside, so that it ends on the edge
        // cell. This runs on every call: a walk queued from one cell may run from another.
        if (d == kUp && c.cellY - 1 < 0) c.cellY = 1;
        if (d == kLeft && c.cellX - 1 < 0) c.cellX = 1;
        if (d == kDown && c.cellY + 1 >= kMapHeight) c.cellY = kMapHeight - 2;
        if (d == kRight && c.cellX + 1 >= kMapWidth) c.cellX = kMapWidth - 2;
        const int tx = c.cellX + kWalkOffsets[d].dx, ty = c.cellY + kWalkOffsets[d].dy;
        // A blocked target drops the walk and the next one is tried in the same call; the
        // offsets and the animation stay as they were. A character standing off the map
        // (never the case unless a caller put it there) is treated the same way.
        if (!IsOnMap(tx, ty) || IsBlocked(world.grid.at(tx, ty))) {
            c.actions.pop();
            continue;
        }
        c.anims[c.animIndex].playing = 1;
        const int progress = action.steps - action.remaining + 1;
        const int stride = kTilePixels / action.steps;
        c.offsetX = kWalkOffsets[d].dx * stride * progress;
        c.offsetY = kWalkOffsets[d].dy * stride * progress;
        if (--action.remaining > 0) return;

        c.actions.pop();
        c.cellX = tx;
        c.cellY = ty;
        c.offsetY = 0;
        c.offsetX = 0;
        c.anims[c.animIndex].playing = 0;
        if (index == kPlayer && world.grid.at(tx, ty).objectId == kCollectible) {
            world.grid.edit(tx, ty).objectId = -1;
            // At the top of its range the count stays there: what is kept is read back.
            if (c.collected < std::numeric_limits<std::int32_t>::max()) ++c.collected;
        }
        return;
    }
}

}  // namespace game
