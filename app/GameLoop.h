#pragma once
// The game's clocks and the order of its loop, in one place and apart from the windows: a window
// shows the game and is read; it does not keep the game's time. The loop runs from the login to
// the end, whatever window shows it, seen or not.
//
//   every 90 ms, a frame (view::FrameTick):
//     1. the clock is read once;
//     2. 70 ms or more after the last composition ended: the actor pass advances everything that
//        moves (it keeps its own 60 ms gap), the scene is composed and the texture refreshed
//        where the composition changed it; then the end of the composition is read;
//     3. the view presents the frame when it changed.
//     Nobody can see the view (hidden, minimised, covered): step 2's actor pass alone, so the
//     characters walk on and nothing is drawn.
//   every 800 ms, the wanderers: each may set out on a walk of its own.
#include <QObject>
#include <QTimer>

#include "platform/Clock.h"
#include "view/FrameLoop.h"

namespace game {
class PlaySession;
}
namespace view {
class ViewPanel;
}

namespace app {

class GameLoop : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameIntervalMs = view::kFrameTimerInterval;
    static constexpr int kWanderIntervalMs = 800;

    explicit GameLoop(game::PlaySession& play, QObject* parent = nullptr);

    // The view the frames are shown in; none stops the drawing, not the game. A view of its own
    // starts its own composition (what the last one drew is in the last view's picture).
    void showIn(view::ViewPanel* panel);
    void start();
    void stop();
    bool running() const { return frameTimer_.isActive(); }

    // One frame now, and one wandering step, as the clocks make them.
    void frame();
    void wander();

    // Where the frames read the editor's marks from.
    void setMarks(std::function<view::SceneMarks()> marks) { frame_.marks = std::move(marks); }
    // Where the loop reads the time (tests drive their own).
    void setClock(platform::Clock clock);
    // The two clocks; a test stops one to hold part of the world still.
    QTimer& frameTimer() { return frameTimer_; }
    QTimer& wanderTimer() { return wanderTimer_; }

private:
    game::PlaySession& play_;
    view::ViewPanel* panel_ = nullptr;
    view::FrameLoop frame_;
    QTimer frameTimer_;
    QTimer wanderTimer_;
};

}  // namespace app
