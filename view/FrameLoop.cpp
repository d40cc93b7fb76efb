#include "view/FrameLoop.h"

#include "game/World.h"
#include "platform/TickCount.h"
#include "view/ViewPanel.h"

namespace view {

void FrameTick(FrameLoop& loop, game::World& world, ViewPanel& panel) {
    const std::uint32_t now = platform::GetTickCount();
    if (platform::TicksElapsed(now, loop.lastComposeTick, kComposeInterval)) {
        game::RunActorPass(world, loop.actors);
        ComposeScene(world, loop.actors, loop.composer);
        panel.RefreshTexture();
        // Taken after the work, so the gap is measured from the end of this composition.
        loop.lastComposeTick = platform::GetTickCount();
    }
    panel.PresentFrame();
}

namespace {
struct BusyGuard {
    bool& flag;
    explicit BusyGuard(bool& f) : flag(f) { flag = true; }
    ~BusyGuard() { flag = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
};
}  // namespace

void OnFrameTimer(FrameLoop& loop, game::World& world, ViewPanel& panel) {
    if (loop.frameBusy) return;
    const BusyGuard busy(loop.frameBusy);
    FrameTick(loop, world, panel);
}

}  // namespace view
