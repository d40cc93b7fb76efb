#pragma once
// Whether there is a display server to show the game's windows on, asked before Qt is: Qt ends
// the program (an abort) when none answers.
#include <memory>

namespace platform {

// The answer of the display server, held while Qt connects. An X server resets when its last
// client leaves: a question asked and closed before Qt connects would make a bare server start
// anew under the game's feet, so the asking connection closes only when the probe goes.
class DisplayProbe {
public:
    DisplayProbe();  // asks
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    // True when QT_QPA_PLATFORM chooses a platform (Qt then answers for it), WAYLAND_DISPLAY names
    // a Wayland display, or an X server answers at DISPLAY.
    bool available() const { return available_; }

private:
    struct Connection;
    std::unique_ptr<Connection> x11_;
    bool available_ = false;
};

// Whether the application's windows are on Wayland, which tells a program neither where its
// windows are nor whether they are minimised. Asked once the application object exists.
bool OnWayland();

// Ends the process with `status` at once. On Wayland, Qt 6.4's client can deadlock while the
// application object closes its connection (its event thread waits in wl_display_read_events, the
// closing thread waits for that thread), so a program whose own work is all done ends there
// without that teardown; elsewhere it ends as exit() does.
[[noreturn]] void EndProgram(int status);

// Whether an X window manager runs (one that follows the freedesktop rules): it then places and
// sizes a full-screen window itself. False on Wayland and without X.
bool XWindowManagerRuns();

}  // namespace platform
