#pragma once
// Whether there is a display server to show the game's windows on, asked before Qt is: Qt ends
// the program (an abort) when none answers.
namespace platform {

// True when QT_QPA_PLATFORM chooses a platform (Qt then answers for it), WAYLAND_DISPLAY names a
// Wayland display, or an X server answers at DISPLAY.
bool DisplayServerAvailable();

// Whether the application's windows are on Wayland, which tells a program neither where its
// windows are nor whether they are minimised. Asked once the application object exists.
bool OnWayland();

}  // namespace platform
