#include "view/FrameLoop.h"

#include "game/PlaySession.h"
#include "view/ViewPanel.h"

namespace view {

void FrameTick(FrameLoop& loop, game::PlaySession& play, ViewPanel& panel) {
    const std::uint32_t now = loop.clock();
    if (!panel.isSeen()) {
        // Nobody can see the view: the world keeps its time, and nothing is drawn. The gap still
        // counts from the last composition, so the first tick in sight composes.
        play.advanceActors(now);
        return;
    }
    if (platform::TicksElapsed(now, loop.lastComposeTick, kComposeInterval)) {
        const game::ActorPass& actors = play.advanceActors(now);
        loop.composer.marks = loop.marks ? loop.marks() : SceneMarks{};
        panel.refreshTexture(ComposeScene(play.world(), actors, loop.composer, *panel.getSceneBitmap()));
        // Read after the work, so the gap is measured from the end of this composition.
        loop.lastComposeTick = loop.clock();
    }
    panel.presentFrame();
}

}  // namespace view
