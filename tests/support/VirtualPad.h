#pragma once
// A game controller for tests: SDL's virtual joystick in this process, with a game-controller
// mapping of its own, pressed and pushed by hand. No pad need exist on the test machine.
#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/GamePads.h"

namespace testsupport {

class VirtualPad {
public:
    enum class Kind {
        LikeADevice,  // a pipe becomes readable on every change, as a pad's device file does
        Silent,       // no device to watch, as with a pad whose device cannot be opened
    };

    // Attaches the pad; SDL's game controllers must be started (a platform::GamePads does).
    explicit VirtualPad(Kind kind = Kind::LikeADevice) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Tiny Bramble test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        // Buttons and axes in SDL's own order, as the mapping names them.
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
        std::string mapping = std::string(guid) + ",Tiny Bramble test pad,leftx:a0,lefty:a1,rightx:a2,righty:a3,"
                                                  "lefttrigger:a4,righttrigger:a5";
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
            mapping += std::string(",") + SDL_GameControllerGetStringForButton(SDL_GameControllerButton(b)) + ":b" +
                       std::to_string(b);
        SDL_GameControllerAddMapping(mapping.c_str());
        joystick_ = SDL_JoystickOpen(index);
        instance_ = SDL_JoystickInstanceID(joystick_);
        if (kind == Kind::LikeADevice && pipe2(device_, O_CLOEXEC | O_NONBLOCK) == 0)
            platform::GamePads::watchChangesOf(instance_, device_[0]);
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down);
        announce();
    }
    // The stick's position, each in -1..1 (down and right positive).
    void stick(double x, double y) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x * 32767));
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, Sint16(y * 32767));
        announce();
    }
    // What a pad that reports all the time says: news, and nothing changed.
    void announce() {
        if (device_[1] >= 0) (void)!::write(device_[1], "!", 1);
    }
    // As a cable pulled out: the pad is gone from SDL, and its device reads as ended.
    void unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance_) SDL_JoystickDetachVirtual(i);
        if (device_[0] < 0) return;
        platform::GamePads::watchChangesOf(instance_, -1);
        for (int& end : device_) ::close(std::exchange(end, -1));
    }

private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID instance_ = -1;
    int device_[2] = {-1, -1};  // the pipe: read end, write end
};

}  // namespace testsupport
