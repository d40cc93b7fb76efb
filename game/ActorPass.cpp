#include "game/ActorPass.h"

#include <cstring>

#include "game/WalkQueue.h"
#include "game/World.h"
#include "platform/Clock.h"

namespace game {

namespace {

// The frame timer's period equals the characters' 90 ms frame delay. A millisecond clock
// sees consecutive passes 89 or 91 ms apart, so without slack a character would skip
// (vanish from) about every other frame; the Windows tick count, 15.6 ms coarse, never
// showed this. Passes clearly closer than the delay (80 ms for 90) still skip.
constexpr std::int64_t kFrameDueSlack = 5;

// A frame delay of zero or less makes the animation due on every pass.
bool FrameDue(const Animation& anim, std::uint32_t now) {
    const std::int64_t elapsed = std::uint32_t(now - std::uint32_t(anim.lastFrameTick));
    return elapsed + kFrameDueSlack >= anim.frameDelay;
}

// The view keeps the player 8 columns and 6 rows from its top-left corner, stopping at the
// map's top and left edges.
void FollowPlayer(World& world) {
    const Character& player = world.characters[kPlayer];
    world.viewX = player.cellX - 8 < 0 ? 0 : player.cellX - 8;
    world.viewY = player.cellY - 6 < 0 ? 0 : player.cellY - 6;
}

// The object kinds in the view from the pass's origin, in the order the view is drawn: noted
// as they show, and stepped when the pass ran.
void NoteObjects(World& world, ActorPass& pass) {
    if (pass.ran) pass.objectParity = !pass.objectParity;
    pass.objects.fill({});
    std::array<bool, kObjectKinds> seen{};
    for (int y = pass.viewY; y < pass.viewY + kViewRows && y < kMapHeight; ++y)
        for (int x = pass.viewX; x < pass.viewX + kViewColumns && x < kMapWidth; ++x) {
            const int id = world.grid.at(x, y).objectId;
            if (id < 0 || id >= kObjectKinds || seen[std::size_t(id)]) continue;
            seen[std::size_t(id)] = true;
            ObjectKind& object = world.objects[std::size_t(id)];
            if (object.active == 0 || object.visible != 1) continue;
            if (object.animIndex < 0 || object.animIndex >= int(std::size(object.anims))) continue;
            Animation& anim = object.anims[object.animIndex];
            const bool playing = anim.playing == 1;
            ShownObject& shown = pass.objects[std::size_t(id)];
            shown.shown = true;
            shown.first = FrameCell(anim, playing ? anim.curFrame : anim.restFrame);
            if (pass.ran && playing && object.frameParity == std::uint8_t(pass.objectParity)) {
                AdvanceFrame(anim);
                object.frameParity = !object.frameParity;
            }
            shown.later = FrameCell(anim, playing ? anim.curFrame : anim.restFrame);
        }
}

}  // namespace

bool RunActorPass(World& world, ActorPass& pass, std::uint32_t now) {
    pass.shown.clear();
    pass.viewX = world.viewX;
    pass.viewY = world.viewY;
    pass.actorPassTick = now;
    pass.ran = platform::TicksElapsed(pass.actorPassTick, pass.lastActorTick, kActorPassInterval);
    if (!pass.ran) {
        NoteObjects(world, pass);
        return false;
    }

    for (int index = 0; index < kCharacterSlots; ++index) {
        Character& c = world.characters[index];
        if (c.active == 0 || c.visible != 1) continue;
        if (c.animIndex < 0 || c.animIndex >= int(std::size(c.anims))) continue;
        Animation& anim = c.anims[c.animIndex];
        if (!FrameDue(anim, pass.actorPassTick)) continue;

        // Noted before the step: StepActions may move the character or switch its animation.
        const bool playing = anim.playing == 1;
        pass.shown.push_back({index, FrameCell(anim, playing ? anim.curFrame : anim.restFrame), c.cellX, c.cellY,
                              c.offsetX, c.offsetY, std::string(c.name, strnlen(c.name, sizeof c.name))});
        if (playing) AdvanceFrame(anim);
        StepActions(world, index);
        anim.lastFrameTick = std::int32_t(pass.actorPassTick);
    }

    NoteObjects(world, pass);
    FollowPlayer(world);
    pass.lastActorTick = pass.actorPassTick;
    return true;
}

}  // namespace game
