#include "view/FrameLoop.h"

#include "game/MyOnlineRPG.h"
#include "platform/TickCount.h"
#include "view/MyOpenGLPanel.h"
#include "view/SceneComposer.h"

void FrameTick(FrameLoop& loop, MyOnlineRPG& world, SceneComposer& composer, MyOpenGLPanel& panel) {
    const std::uint32_t now = platform::GetTickCount();
    if (platform::TicksElapsed(now, loop.lastComposeTick, kComposeInterval)) {
        ComposeScene(world, composer);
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

void Timer2Timer(FrameLoop& loop, MyOnlineRPG& world, SceneComposer& composer, MyOpenGLPanel& panel) {
    if (loop.frameBusy) return;
    const BusyGuard busy(loop.frameBusy);
    FrameTick(loop, world, composer, panel);
}
