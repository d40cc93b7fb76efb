/*
 * Looks for a display by environment variables first and, only if they leave it open, by a trial
 * XCB connection, all without a QGuiApplication. The free functions serve the running application
 * instead, and EndProgram picks its way out by what OnWayland says.
 */
#include "platform/DisplayServer.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>
#include <cstdio>
#include <cstdlib>

#include <xcb/xcb.h>

namespace platform {

namespace {
// A variable set to an empty string counts as not set.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
}  // namespace

struct DisplayProbe::Connection {
    xcb_connection_t* const xcb = xcb_connect(nullptr, nullptr);
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // xcb_connect returns an object even when it fails, so there is always one to disconnect.
    ~Connection() { xcb_disconnect(xcb); }
};

DisplayProbe::DisplayProbe() {
    if (Set("QT_QPA_PLATFORM") || Set("WAYLAND_DISPLAY")) {
        available_ = true;
        return;
    }
    if (!Set("DISPLAY")) return;
    x11_ = std::make_unique<Connection>();
    available_ = !xcb_connection_has_error(x11_->xcb);
}

DisplayProbe::~DisplayProbe() = default;

bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

void EndProgram(int status) {
    if (!qGuiApp || !OnWayland()) std::exit(status);
    // _Exit runs no exit handlers and need not flush stdio, so buffered output is written out
    // first.
    std::fflush(nullptr);
    std::_Exit(status);
}

bool XWindowManagerRuns() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* xcb = x11 ? x11->connection() : nullptr;
    if (!xcb) return false;
    // A window manager that follows the freedesktop rules names its check window on the root.
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // The 1 asks only for an atom that already exists; otherwise the reply holds XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(xcb, xcb_intern_atom(xcb, 1, sizeof name - 1, name), nullptr);
    if (!atom) return false;
    bool runs = false;
    if (atom->atom != XCB_ATOM_NONE) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(xcb)).data->root;
        if (xcb_get_property_reply_t* property = xcb_get_property_reply(
                xcb, xcb_get_property(xcb, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr)) {
            // One window id is 32 bits, so 4 bytes; an absent property gives 0.
            runs = xcb_get_property_value_length(property) == 4;
            std::free(property);
        }
    }
    std::free(atom);
    return runs;
}

}  // namespace platform
