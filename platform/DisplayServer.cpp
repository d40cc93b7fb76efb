#include "platform/DisplayServer.h"

#include <QGuiApplication>
#include <cstdlib>

#include <xcb/xcb.h>

namespace platform {

namespace {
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

}  // namespace platform
