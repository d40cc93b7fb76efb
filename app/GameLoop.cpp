/*
 * Drives the game world from two repeating timers, one for frames and one for wandering, so that
 * it keeps moving while the panel it draws to is swapped or destroyed.
 */
#include "app/GameLoop.h"

#include <ctime>

#include "game/PlaySession.h"
#include "view/ViewPanel.h"

namespace app {

GameLoop::GameLoop(game::PlaySession& play, QObject* parent) : QObject(parent), play_(play) {
    frameTimer_.setInterval(kFrameIntervalMs);
    frameTimer_.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5% early: the characters would skip frames
    connect(&frameTimer_, &QTimer::timeout, this, &GameLoop::frame);
    wanderTimer_.setInterval(kWanderIntervalMs);
    connect(&wanderTimer_, &QTimer::timeout, this, &GameLoop::wander);
}

void GameLoop::showIn(view::ViewPanel* panel) {
    if (panel == panel_) return;
    panel_ = panel;
    // Only the clock survives the reset below: marks set earlier are dropped, so setMarks must
    // follow showIn.
    platform::Clock clock = std::move(frame_.clock);
    frame_ = view::FrameLoop();
    frame_.clock = std::move(clock);
    // Earlier panels stay connected, so the comparison stops an old one, destroyed late, from
    // clearing its successor.
    if (panel_) connect(panel_, &QObject::destroyed, this, [this, panel] {
        if (panel_ == panel) panel_ = nullptr;
    });
}

void GameLoop::start() {
    frameTimer_.start();
    wanderTimer_.start();
}

void GameLoop::stop() {
    frameTimer_.stop();
    wanderTimer_.stop();
}

void GameLoop::frame() {
    if (panel_)
        view::FrameTick(frame_, play_, *panel_);
    else
        play_.advanceActors(frame_.clock());  // no window: the world keeps its time all the same
}

// Takes calendar time in whole seconds; a clock given to setClock reaches the frames only.
void GameLoop::wander() { play_.wanderTick(std::time(nullptr)); }

void GameLoop::setClock(platform::Clock clock) { frame_.clock = std::move(clock); }

}  // namespace app
