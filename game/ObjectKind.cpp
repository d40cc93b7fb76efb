/*
 * Sets up an object kind's first animation, three frames from one sheet row, and makes the kind
 * active and visible.
 */
#include "game/World.h"

namespace game {

void SetupObjectKind(World& world, int kind) {
    ObjectKind& o = world.objects[kind];
    o.active = 1;
    o.visible = 1;
    Animation& anim = o.anims[0];
    anim.sheetIndex = 0;
    anim.frameCount = 3;
    anim.playing = 1;
    anim.restFrame = 1;
    for (Animation& each : o.anims) each.sheets[0] = &world.objectSheets[0];
    const int row = kind == 0 ? 1 : 5;  // kind 0 on sheet row 1, kind 1 on row 5
    // Kind 1 gets {1, 5}, {2, 5}, {3, 5}.
    for (int f = 0; f < 3; ++f) anim.frames[f] = {f + 1, row};
    o.animIndex = 0;
}

}  // namespace game
