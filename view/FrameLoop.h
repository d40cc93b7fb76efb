#pragma once
#include <cstdint>

struct MyOnlineRPG;
struct SceneComposer;
class MyOpenGLPanel;

// The frame loop's state; one instance for the program.
struct FrameLoop {
    bool frameBusy = false;              // set while a tick is handled
    std::uint32_t lastComposeTick = 0;   // tick read after the last composition and texture refresh
};

// Minimum gap between the end of one composition and the next one, in ms.
constexpr std::uint32_t kComposeInterval = 70;
// Interval of the frame timer (the main window's Timer2), in ms.
constexpr int kFrameTimerInterval = 90;

// One frame: composes and refreshes the texture when at least 70 ms have passed since the last
// composition ended, then renders and presents on every call.
void FrameTick(FrameLoop& loop, MyOnlineRPG& world, SceneComposer& composer, MyOpenGLPanel& panel);

// The frame timer's handler: returns at once while a tick is being handled; otherwise runs
// FrameTick with frameBusy set. frameBusy is cleared again even when FrameTick throws (the
// exception still propagates), so one failed tick never locks out the later ones.
void Timer2Timer(FrameLoop& loop, MyOnlineRPG& world, SceneComposer& composer, MyOpenGLPanel& panel);
