/*
 * Places characters on the map and gives them four walk animations, one per direction, starting
 * with the one facing down.
 */
#include <cstdlib>

#include "game/World.h"

namespace game {

namespace {

void SetupWalkAnimations(World& world, Character& c, int kind, int frameDelay) {
    for (int d = 0; d < 4; ++d) {
        Animation& anim = c.anims[d];
        anim.sheetIndex = 0;
        anim.frameCount = kWalkFrames;
        anim.frameDelay = frameDelay;
        anim.restFrame = 1;
        anim.curFrame = 0;
        // Slot d is filled in every animation, so after four turns each holds all four sheets.
        for (Animation& each : c.anims) each.sheets[d] = &world.characterSheets[d];
        // An unknown kind leaves the frames as they were.
        if (kind >= 0 && kind < kCharacterKinds)
            for (int f = 0; f < kWalkFrames; ++f) anim.frames[f] = {kKindBlocks[kind].col + f, kKindBlocks[kind].row + d};
    }
    c.animIndex = 2;
    c.facing = 2;
}

}  // namespace

void SetupCharacter(World& world, int index, int kind) {
    Character& c = world.characters[index];
    c.active = 1;
    c.visible = 1;
    // Column 0 to 11, row 1 to 12.
    c.cellX = std::rand() % 12;
    c.cellY = std::rand() % 12 + 1;
    SetupWalkAnimations(world, c, kind, 90);
}

void SetupPlayerAtStart(World& world) {
    Character& p = world.characters[kPlayer];
    p.active = 1;
    p.visible = 1;
    p.cellY = 0;
    p.cellX = 0;
    SetupWalkAnimations(world, p, 0, 80);
    p.clampToMap = 1;
}

}  // namespace game
