#include <cstdlib>

#include "game/MyOnlineRPG.h"

namespace {

// First sheet cell (column, row) of each kind's 3 x 4 block on the character sheet.
struct KindBlock {
    int col, row;
};
constexpr KindBlock kKindBlocks[4] = {{1, 1}, {4, 5}, {10, 1}, {7, 1}};

void SetupWalkAnimations(MyOnlineRPG& world, MyCharacter& c, int kind, int frameDelay) {
    for (int d = 0; d < 4; ++d) {
        MyAniGraphic& anim = c.anims[d];
        anim.sheetIndex = 0;
        anim.frameCount = 3;
        anim.frameDelay = frameDelay;
        anim.restFrame = 1;
        anim.curFrame = 0;
        for (MyAniGraphic& each : c.anims) each.sheets[d] = &world.charaSheets[d];
        if (kind >= 0 && kind <= 3)
            for (int f = 0; f < 3; ++f) anim.frames[f] = {kKindBlocks[kind].col + f, kKindBlocks[kind].row + d};
    }
    c.animIndex = 2;
    c.facing = 2;
}

}  // namespace

void SetupCharacter(MyOnlineRPG& world, int index, int kind) {
    MyCharacter& c = world.characters[index];
    c.active = 1;
    c.visible = 1;
    c.cellX = std::rand() % 12;
    c.cellY = std::rand() % 12 + 1;
    SetupWalkAnimations(world, c, kind, 90);
}

void SetupPlayerAtStart(MyOnlineRPG& world) {
    MyCharacter& p = world.characters[kPlayer];
    p.active = 1;
    p.visible = 1;
    p.cellY = 0;
    p.cellX = 0;
    SetupWalkAnimations(world, p, 0, 80);
    p.clampToMap = 1;
}
