/*
 * Queues walks and plays them out one animation step per call. RequestWalk appends to a
 * character's queue; StepActions works on the front entry, growing the offset until the last step,
 * when the cell changes and the entry leaves the queue.
 */
#include "game/Actions.h"

#include "game/MyOnlineRPG.h"

namespace {

struct Step {
    int dx, dy;
};
constexpr Step kSteps[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

}  // namespace

void RequestWalk(MyCharacter& character, int direction) {
    if (character.clampToMap) {
        const Step s = kSteps[direction & 3];
        // Measured from the present cell, not from where walks already queued will end.
        if (!IsOnMap(character.cellX + s.dx, character.cellY + s.dy)) return;
    }
    character.actions.push({kWalkCode, kWalkSteps, kWalkSteps, direction});
}

std::size_t ActionCount(const MyCharacter& character) { return character.actions.size(); }

void StepActions(MyOnlineRPG& world, int index) {
    MyCharacter& c = world.characters[index];
    while (!c.actions.empty()) {
        MyActionCode& action = c.actions.front();
        const int d = action.direction & 3;
        c.facing = d;
        c.animIndex = d;
        // A walk over the edge is first moved back inside, so that it ends on the edge cell.
        if (d == kUp && c.cellY - 1 < 0) c.cellY = 1;
        if (d == kLeft && c.cellX - 1 < 0) c.cellX = 1;
        if (d == kDown && c.cellY + 1 >= kMapHeight) c.cellY = kMapHeight - 2;
        if (d == kRight && c.cellX + 1 >= kMapWidth) c.cellX = kMapWidth - 2;
        const int tx = c.cellX + kSteps[d].dx, ty = c.cellY + kSteps[d].dy;
        if (IsBlocked(world.grid[tx][ty])) {
            // The character stays turned that way, and the next queued walk is tried in the same
            // call.
            c.actions.pop();
            continue;
        }
        c.anims[c.animIndex].playing = 1;
        const int progress = action.steps - action.remaining + 1;
        // For 5 steps this is 24 / 5 = 4, so the offset goes 4, 8, 12, 16; the fifth step's 20 is
        // reset to 0 below as the cell changes.
        const int stride = 24 / action.steps;
        c.offsetX = kSteps[d].dx * stride * progress;
        c.offsetY = kSteps[d].dy * stride * progress;
        if (--action.remaining > 0) return;

        // This destroys what action refers to, so nothing below may read it.
        c.actions.pop();
        c.cellX = tx;
        c.cellY = ty;
        c.offsetX = 0;
        c.offsetY = 0;
        c.anims[c.animIndex].playing = 0;
        if (index == kPlayer && world.grid[tx][ty].objectId == kCollectible) {
            world.grid[tx][ty].objectId = -1;
            ++c.collected;
        }
        return;
    }
}
