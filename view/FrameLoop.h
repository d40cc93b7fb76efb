#pragma once
#include <cstdint>

#include "game/ActorPass.h"
#include "view/SceneComposer.h"

namespace game {
struct World;
}

namespace view {

class ViewPanel;

// The frame loop's state; one instance for the program.
struct FrameLoop {
    bool frameBusy = false;              // set while a tick is handled
    std::uint32_t lastComposeTick = 0;   // tick read after the last composition and texture refresh
    game::ActorPass actors;
    SceneComposer composer;
};

// Minimum gap between the end of one composition and the next one, in ms.
constexpr std::uint32_t kComposeInterval = 70;
// Interval of the main window's frame timer, in ms.
constexpr int kFrameTimerInterval = 90;

// One frame: when at least 70 ms have passed since the last composition ended, runs the actor
// pass, composes the scene and refreshes the texture; then renders and presents on every call.
void FrameTick(FrameLoop& loop, game::World& world, ViewPanel& panel);

// The frame timer's tick: returns at once while a tick is being handled; otherwise runs
// FrameTick with frameBusy set. frameBusy is cleared again even when FrameTick throws (the
// exception still propagates), so one failed tick never locks out the later ones.
void OnFrameTimer(FrameLoop& loop, game::World& world, ViewPanel& panel);

}  // namespace view
