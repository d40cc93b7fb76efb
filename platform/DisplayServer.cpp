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

bool DisplayServerAvailable() {
    if (Set("QT_QPA_PLATFORM") || Set("WAYLAND_DISPLAY")) return true;
    if (!Set("DISPLAY")) return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return answers;
}

bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

}  // namespace platform
