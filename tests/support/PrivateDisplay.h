#pragma once
// A display server of one test program's own, so that test programs that show windows can run
// side by side: no window of one covers another's, and no test waits for the others' display.
// On X11 an Xvfb; on Wayland a headless Weston, a real compositor.
#include <sys/types.h>

#include <string>

namespace testsupport {

class PrivateDisplay {
public:
    PrivateDisplay() = default;
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    ~PrivateDisplay();  // ends the server
    // For a program that ends without its destructors: the server ends with the process anyway.
    void removeRuntimeFolder();

    // Starts Xvfb on the first free display number with one screen of width x height and points
    // DISPLAY at it. False, with the reason on stderr, when it cannot.
    bool startX11(int width, int height);
    // Starts a headless Weston with one output of width x height pixels at `scale` (pixels per
    // unit), and points WAYLAND_DISPLAY and Qt at it (DISPLAY is removed: nothing falls back to
    // X11 unseen).
    bool startWayland(int width, int height, int scale);

private:
    pid_t server_ = -1;
    std::string runtimeFolder_;  // made for the compositor when XDG_RUNTIME_DIR was not set
};

}  // namespace testsupport
