#include "platform/GamePads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/RegularFile.h"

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

std::map<std::int32_t, int>& NamedDescriptors() {
    static std::map<std::int32_t, int> descriptors;
    return descriptors;
}

// A descriptor of its own for the device of a pad, readable when the pad has news; -1 when there
// is none.
int OpenDevice(SDL_GameController* controller) {
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
    if (const char* path = SDL_JoystickPath(joystick)) return ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const auto named = NamedDescriptors().find(SDL_JoystickInstanceID(joystick));
    return named == NamedDescriptors().end() ? -1 : fcntl(named->second, F_DUPFD_CLOEXEC, 0);
}

bool IsDevice(const std::string& path) {
    struct stat standing {};
    return stat(path.c_str(), &standing) == 0 && S_ISCHR(standing.st_mode);
}

// SDL opens the files its own variables name while it starts, blocking: a named pipe there would
// keep the game from ever showing a window. Only a regular file is its mappings, only a device a pad.
void IgnoreBlockingPadFiles() {
    if (const char* file = std::getenv("SDL_GAMECONTROLLERCONFIG_FILE"); file && *file && !StampOf(file).present) {
        std::fprintf(stderr, "tinybramble: SDL_GAMECONTROLLERCONFIG_FILE is not a regular file, so it is not read: %s\n", file);
        unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
    }
    if (const char* devices = std::getenv("SDL_JOYSTICK_DEVICE"); devices && *devices) {
        std::string kept, list = devices;
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t end = std::min(list.find(':', start), list.size());
            const std::string device = list.substr(start, end - start);
            if (IsDevice(device))
                kept += (kept.empty() ? "" : ":") + device;
            else if (!device.empty())
                std::fprintf(stderr, "tinybramble: SDL_JOYSTICK_DEVICE names %s, which is not a device: left out\n", device.c_str());
            start = end + 1;
        }
        if (kept.empty())
            unsetenv("SDL_JOYSTICK_DEVICE");
        else
            setenv("SDL_JOYSTICK_DEVICE", kept.c_str(), 1);
    }
}

enum class Drained { Nothing, Something, Gone };

// Reads what waits on a device and throws it away: SDL reads the pad's own copy.
Drained Drain(int device) {
    Drained drained = Drained::Nothing;
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::read(device, buffer, sizeof buffer);
        if (n > 0) {
            drained = Drained::Something;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // Nothing more for now; or the end, or an error such as a device unplugged.
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? drained : Drained::Gone;
        }
    }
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

void GamePads::disableAll() { AllDisabled() = true; }

void GamePads::watchChangesOf(std::int32_t instance, int descriptor) {
    if (descriptor < 0)
        NamedDescriptors().erase(instance);
    else
        NamedDescriptors()[instance] = descriptor;
}

GamePads::GamePads(Start when, QObject* parent) : QObject(parent) {
    if (when == Start::Now) start();
}

void GamePads::start() {
    if (started_ || AllDisabled()) return;
    started_ = true;
    // SDL would otherwise turn Ctrl+C into an event nobody reads, and tell pads apart by the focus
    // of SDL windows, of which there are none.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    IgnoreBlockingPadFiles();
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_) {
        std::fprintf(stderr, "tinybramble: game controllers cannot be used: %s\n", SDL_GetError());
        return;
    }
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GamePads::tick);
    poll();
}

GamePads::~GamePads() {
    if (!available_) return;
    for (auto& [instance, pad] : pads_) {
        unwatch(pad);
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
    }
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
    Pad& pad = pads_[instance];
    pad.controller = controller;
    watch(instance, pad, OpenDevice(controller));
    emit connectedChanged(connected());
}

void GamePads::close(std::int32_t instance) {
    const auto found = pads_.find(instance);
    if (found == pads_.end()) return;
    unwatch(found->second);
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

void GamePads::watch(std::int32_t instance, Pad& pad, int device) {
    if (device < 0) return;
    pad.device = device;
    pad.news = new QSocketNotifier(device, QSocketNotifier::Read, this);
    connect(pad.news, &QSocketNotifier::activated, this, [this, instance] { told(instance); });
}

void GamePads::unwatch(Pad& pad) {
    if (!pad.news) return;
    pad.news->setEnabled(false);
    pad.news->deleteLater();  // it may be telling right now
    pad.news = nullptr;
    ::close(pad.device);
    pad.device = -1;
}

// A pad's device has something to say: read the pads at once. The device is not listened to
// again until a reading on the timer finds it quiet, so a pad that talks all the time (a noisy
// stick, a pad that reports its state again and again) wakes the game no more than the timer does.
void GamePads::told(std::int32_t instance) {
    const auto found = pads_.find(instance);
    if (found == pads_.end() || !found->second.news) return;
    Pad& pad = found->second;
    pad.news->setEnabled(false);
    if (Drain(pad.device) == Drained::Gone) unwatch(pad);  // read on the timer until SDL lets it go
    poll();
}

void GamePads::tick() {
    for (auto& [instance, pad] : pads_) {
        if (!pad.news || pad.news->isEnabled()) continue;
        switch (Drain(pad.device)) {
            case Drained::Nothing: pad.news->setEnabled(true); break;
            case Drained::Something: break;
            case Drained::Gone: unwatch(pad); break;
        }
    }
    poll();
}

void GamePads::schedule() {
    // Held controls repeat by the readings; a pad not listened to is read on the timer.
    bool onTimer = held_.any();
    for (const auto& [instance, pad] : pads_) onTimer = onTimer || !pad.news || !pad.news->isEnabled();
    timer_.start(onTimer ? kPollMs : kIdlePollMs);  // from this reading on
}

}  // namespace platform
