#pragma once
#include <cstdint>

#include "platform/Clock.h"
#include "view/SceneComposer.h"

namespace game {
class Game;
}

namespace view {

class ViewPanel;

// The frame loop's state; one instance for the program.
struct FrameLoop {
    platform::Clock clock = &platform::MillisecondsSinceBoot;  // where the loop reads the time
    bool frameBusy = false;              // set while a tick is handled
    std::uint32_t lastComposeTick = 0;   // tick read after the last composition and texture refresh
    SceneComposer composer;
};

// Minimum gap between the end of one composition and the next one, in ms.
constexpr std::uint32_t kComposeInterval = 70;
// Interval of the main window's frame timer, in ms.
constexpr int kFrameTimerInterval = 90;

// One frame. Reads the clock; when at least 70 ms have passed since the last composition ended,
// runs the game's actor pass at that time, composes the scene into the panel's scene bitmap,
// refreshes the texture and reads the clock again for the end of the composition. Then presents:
// the panel renders when the frame changed.
//
// While nobody can see the panel (its window hidden, minimised or covered) a tick only runs the
// actor pass, which keeps its own 60 ms gap: characters walk on, and nothing is composed,
// uploaded, rendered or read back.
void FrameTick(FrameLoop& loop, game::Game& game, ViewPanel& panel);

// The frame timer's tick: returns at once while a tick is being handled; otherwise runs
// FrameTick with frameBusy set. frameBusy is cleared again even when FrameTick throws (the
// exception still propagates), so one failed tick never locks out the later ones.
void OnFrameTimer(FrameLoop& loop, game::Game& game, ViewPanel& panel);

}  // namespace view
