#include "view/SceneComposer.h"

#include <cstring>

#include "game/Actions.h"
#include "game/MyOnlineRPG.h"
#include "platform/TickCount.h"

namespace {

constexpr std::uint32_t kActorPassInterval = 60;  // ms between two actor passes
constexpr int kChatLinesShown = 8;
constexpr int kChatLeft = 230;
constexpr int kChatTop = 10;
constexpr int kChatFontSize = 11;

// The frame timer's period equals the characters' 90 ms frame delay. A millisecond clock
// sees consecutive passes 89 or 91 ms apart, so without slack a character would skip
// (vanish from) about every other frame; the Windows tick count, 15.6 ms coarse, never
// showed this. Passes clearly closer than the delay (80 ms for 90) still skip.
constexpr std::int64_t kFrameDueSlack = 5;

// A frame delay of zero or less makes the animation due on every pass.
bool FrameDue(const MyAniGraphic& anim, std::uint32_t now) {
    const std::int64_t elapsed = std::uint32_t(now - std::uint32_t(anim.lastFrameTick));
    return elapsed + kFrameDueSlack >= anim.frameDelay;
}

void AdvanceFrame(MyAniGraphic& anim) {
    if (anim.frameCount > 0) anim.curFrame = (anim.curFrame + 1) % anim.frameCount;
}

void DrawNameLabel(platform::Bitmap& scene, const MyOnlineRPG& world, const MyCharacter& c, int x, int y,
                   int frameHeight) {
    const std::string_view name(c.name, strnlen(c.name, sizeof c.name));
    const int X = (x - world.viewX) * world.tileWidth - 5;
    const int Y = (y - world.viewY + 1) * world.tileHeight - frameHeight - 18;
    scene.canvas.brushStyle = platform::BrushStyle::Clear;
    scene.canvas.fontColor = platform::clYellow;
    scene.TextOut(X + 1, Y, name);
    scene.TextOut(X, Y + 1, name);
    scene.TextOut(X - 1, Y, name);
    scene.TextOut(X, Y - 1, name);
    scene.canvas.fontColor = platform::clBlue;
    scene.TextOut(X, Y, name);
}

}  // namespace

SceneComposer::SceneComposer() : stepActions(&StepActions) {}

void DrawMapObject(MyOnlineRPG& world, int objectId, int x, int y, bool parity) {
    if (objectId < 0 || objectId >= kObjectKinds) return;
    MyObject& object = world.objects[objectId];
    if (object.active == 0 || object.visible != 1) return;
    if (object.animIndex < 0 || object.animIndex >= int(std::size(object.anims))) return;
    MyAniGraphic& anim = object.anims[object.animIndex];
    platform::Bitmap& sprite = *world.spriteBitmap;
    const bool playing = anim.playing == 1;
    CutAnimationFrame(anim, playing ? anim.curFrame : anim.restFrame, sprite);
    world.sceneBitmap->Draw((x - world.viewX) * world.tileWidth,
                            (y - world.viewY + 1) * world.tileHeight - sprite.Height(), sprite);
    if (playing && object.frameParity == std::uint8_t(parity)) {
        AdvanceFrame(anim);
        object.frameParity = !object.frameParity;
    }
}

void ComposeScene(MyOnlineRPG& world, SceneComposer& composer) {
    platform::Bitmap& scene = *world.sceneBitmap;
    platform::Bitmap& sprite = *world.spriteBitmap;

    composer.sceneParity = !composer.sceneParity;
    // Nothing is filled with it: it gives chat text an opaque white background until a label
    // turns the brush clear.
    scene.canvas.brushStyle = platform::BrushStyle::Solid;
    scene.canvas.brushColor = platform::clWhite;

    const int tw = world.tileWidth, th = world.tileHeight;
    for (int y = world.viewY; y < world.viewY + kViewRows && y < kMapHeight; ++y) {
        for (int x = world.viewX; x < world.viewX + kViewColumns && x < kMapWidth; ++x) {
            const MapCell& cell = world.grid[x][y];
            const platform::Rect dest{(x - world.viewX) * tw, (y - world.viewY) * th, (x - world.viewX + 1) * tw,
                                      (y - world.viewY + 1) * th};
            if (cell.tileSheet < std::size(world.mapSheets)) {
                CutSheetCell(world.mapSheets[cell.tileSheet], cell.tileCol, cell.tileRow, sprite);
                scene.CopyRect(dest, sprite, platform::Rect{0, 0, sprite.Width(), sprite.Height()});
            } else {
                // A sheet the world does not have: the same fill as a tile outside its sheet.
                scene.CopyRect(dest, sprite, platform::Rect{});
            }
            if (cell.objectId != -1) DrawMapObject(world, cell.objectId, x, y, composer.sceneParity);
        }
    }

    composer.actorPassTick = platform::GetTickCount();
    if (!platform::TicksElapsed(composer.actorPassTick, composer.lastActorTick, kActorPassInterval)) return;

    for (int index = 0; index < kCharacterSlots; ++index) {
        MyCharacter& c = world.characters[index];
        if (c.active == 0) continue;
        // Noted before the step: StepActions may move the character or switch its animation.
        const int a = c.animIndex;
        const int x = c.cellX, y = c.cellY;
        if (c.visible != 1) continue;
        if (a < 0 || a >= int(std::size(c.anims))) continue;
        MyAniGraphic& anim = c.anims[a];
        if (!FrameDue(anim, composer.actorPassTick)) continue;

        const bool playing = anim.playing == 1;
        CutAnimationFrame(anim, playing ? anim.curFrame : anim.restFrame, sprite);
        const bool inView = x >= world.viewX && y >= world.viewY && x - world.viewX < kViewColumns &&
                            y - world.viewY < kViewRows;
        if (inView)
            scene.Draw((x - world.viewX) * tw + c.offsetX, (y - world.viewY + 1) * th - sprite.Height() + c.offsetY,
                       sprite);
        if (playing) AdvanceFrame(anim);
        composer.stepActions(world, index);

        if (c.name[0] != '\0') DrawNameLabel(scene, world, c, x, y, sprite.Height());
        anim.lastFrameTick = std::int32_t(composer.actorPassTick);
    }

    const MyCharacter& player = world.characters[kPlayer];
    world.viewX = player.cellX - 8 < 0 ? 0 : player.cellX - 8;
    world.viewY = player.cellY - 6 < 0 ? 0 : player.cellY - 6;

    scene.canvas.fontSize = kChatFontSize;
    for (int i = 0; i < kChatLinesShown && i < int(world.chatLog.size()); ++i) {
        const std::string& line = world.chatLog[std::size_t(i)];
        scene.TextOut(kChatLeft, kChatTop + i * scene.TextHeight(line), line);
    }

    composer.lastActorTick = composer.actorPassTick;
}
