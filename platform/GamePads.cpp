#include "platform/GamePads.h"

#include <SDL.h>

#include <cstdio>

namespace platform {

namespace {

constexpr std::pair<SDL_GameControllerButton, PadButton> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_GUIDE, PadButton::Guide},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
};

double AxisFraction(Sint16 value) { return value < 0 ? value / 32768.0 : value / 32767.0; }

bool& AllDisabled() {
    static bool disabled = false;
    return disabled;
}

}  // namespace

PadButtons StickDirections::after(double x, double y, PadButtons before) const {
    PadButtons held;
    // Held past the dead zone; already held, only let go inside it by the hysteresis.
    const auto direction = [&](PadButton button, double along) {
        const double needed = before[Bit(button)] ? deadZone - kHysteresis : deadZone;
        held[Bit(button)] = along > needed;
    };
    direction(PadButton::Left, -x);
    direction(PadButton::Right, x);
    direction(PadButton::Up, -y);
    direction(PadButton::Down, y);
    return held;
}

void GamePads::DisableAll() { AllDisabled() = true; }

GamePads::GamePads(QObject* parent) : QObject(parent) {
    if (AllDisabled()) return;
    // SDL would otherwise turn Ctrl+C into an event nobody reads, and tell pads apart by the focus
    // of SDL windows, of which there are none.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_) {
        std::fprintf(stderr, "tinybramble: game controllers cannot be used: %s\n", SDL_GetError());
        return;
    }
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GamePads::poll);
    poll();
}

GamePads::~GamePads() {
    if (!available_) return;
    for (auto& [instance, pad] : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamePads::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;  // a joystick SDL has no mapping for
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads_.count(instance)) {
        SDL_GameControllerClose(controller);  // opened twice: SDL counts, so close the second
        return;
    }
    pads_[instance] = {controller, {}};
    emit connectedChanged(connected());
}

void GamePads::close(std::int32_t instance) {
    const auto found = pads_.find(instance);
    if (found == pads_.end()) return;
    SDL_GameControllerClose(static_cast<SDL_GameController*>(found->second.controller));
    pads_.erase(found);
    emit connectedChanged(connected());
}

void GamePads::poll() {
    if (!available_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_CONTROLLERDEVICEADDED) open(event.cdevice.which);
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) close(event.cdevice.which);
    }

    PadButtons now;
    for (auto& [instance, pad] : pads_) {
        auto* controller = static_cast<SDL_GameController*>(pad.controller);
        for (const auto& [sdl, button] : kButtons)
            if (SDL_GameControllerGetButton(controller, sdl)) now.set(Bit(button));
        pad.stickHeld = stick_.after(AxisFraction(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX)),
                                     AxisFraction(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY)),
                                     pad.stickHeld);
        now |= pad.stickHeld;
    }
    const PadButtons changed = now ^ held_;
    held_ = now;
    // Releases first: a direction turned from one way to another lets go before it presses.
    for (int i = 0; i < kPadButtons; ++i)
        if (changed[std::size_t(i)] && !now[std::size_t(i)]) emit released(PadButton(i));
    for (int i = 0; i < kPadButtons; ++i)
        if (changed[std::size_t(i)] && now[std::size_t(i)]) emit pressed(PadButton(i));
    emit polled();
    schedule();
}

void GamePads::schedule() {
    const int interval = pads_.empty() ? kIdlePollMs : kPollMs;
    if (!timer_.isActive() || timer_.interval() != interval) timer_.start(interval);
}

}  // namespace platform
