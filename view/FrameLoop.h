#pragma once
#include <cstdint>
#include <functional>

#include "platform/Clock.h"
#include "view/SceneComposer.h"

namespace game {
class PlaySession;
}

namespace view {

class ViewPanel;

// The frame loop's state: one for each view panel, whose scene its composer draws into.
struct FrameLoop {
    platform::Clock clock = &platform::MillisecondsSinceBoot;  // where the loop reads the time
    std::uint32_t lastComposeTick = 0;   // tick read after the last composition and texture refresh
    SceneComposer composer;
    std::function<SceneMarks()> marks;  // the editor's marks as they are now; none: no marks
};

// Minimum gap between the end of one composition and the next one, in ms.
constexpr std::uint32_t kComposeInterval = 70;
// Interval of the main window's frame timer, in ms.
constexpr int kFrameTimerInterval = 90;

// One frame. Reads the clock; when at least 70 ms have passed since the last composition ended,
// runs the play session's actor pass at that time, composes the scene into the panel's scene
// bitmap, refreshes the texture where the composition changed it and reads the clock again for
// the end of the composition. Then presents: the panel renders when the frame changed.
//
// While nobody can see the panel (its window hidden, minimised or covered) a tick only runs the
// actor pass, which keeps its own 60 ms gap: characters walk on, and nothing is composed,
// uploaded, rendered or read back.
void FrameTick(FrameLoop& loop, game::PlaySession& play, ViewPanel& panel);

}  // namespace view
