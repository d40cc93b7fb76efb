#include "view/FrameLoop.h"

#include "game/Game.h"
#include "game/World.h"
#include "view/ViewPanel.h"

namespace view {

void FrameTick(FrameLoop& loop, game::Game& game, ViewPanel& panel) {
    const std::uint32_t now = loop.clock();
    if (!panel.IsSeen()) {
        // Nobody can see the view: the world keeps its time, and nothing is drawn. The gap still
        // counts from the last composition, so the first tick in sight composes.
        game.advanceActors(now);
        return;
    }
    if (platform::TicksElapsed(now, loop.lastComposeTick, kComposeInterval)) {
        const game::ActorPass& actors = game.advanceActors(now);
        game::World& world = game.world();
        ComposeScene(world, world.objects, actors, loop.composer, *panel.GetSceneBitmap());
        panel.RefreshTexture();
        // Read after the work, so the gap is measured from the end of this composition.
        loop.lastComposeTick = loop.clock();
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

void OnFrameTimer(FrameLoop& loop, game::Game& game, ViewPanel& panel) {
    if (loop.frameBusy) return;
    const BusyGuard busy(loop.frameBusy);
    FrameTick(loop, game, panel);
}

}  // namespace view
