#pragma once
// A game controller for tests: SDL's virtual joystick in this process, with a game-controller
// mapping of its own, pressed and pushed by hand. No pad need exist on the test machine.
#include <SDL.h>

#include <string>

namespace testsupport {

class VirtualPad {
public:
    // Attaches the pad; SDL's game controllers must be started (a platform::GamePads does).
    VirtualPad() {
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
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down); }
    // The stick's position, each in -1..1 (down and right positive).
    void stick(double x, double y) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x * 32767));
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, Sint16(y * 32767));
    }
    // As a cable pulled out: the pad is gone from SDL.
    void unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance_) SDL_JoystickDetachVirtual(i);
    }

private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID instance_ = -1;
};

}  // namespace testsupport
