/*
 * Tells whether one window can be seen, joining Qt's window state with X11 visibility events.
 * watch() picks the window and asks the X server for those events; the application-wide event
 * filter then updates covered_, which canBeSeen() reads.
 */
#include "platform/WindowSight.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace platform {

WindowSight::WindowSight() { QCoreApplication::instance()->installNativeEventFilter(this); }

WindowSight::~WindowSight() {
    // The application object may be destroyed first; instance() is then null.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowSight::canBeSeen() const {
    return window_ && window_->isVisible() && window_->visibility() != QWindow::Minimized && window_->isExposed() &&
           !covered_;
}

void WindowSight::watch(QWindow* window) {
    window_ = window;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!window || !x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    const auto native = xcb_window_t(window->winId());
    // Watching the same native window again keeps the last reported covered_.
    if (native == nativeWindow_) return;
    nativeWindow_ = native;
    covered_ = false;
    // The events Qt asked for stay: ours is added to them.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, native), nullptr);
    if (!attributes) return;
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(connection, native, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

bool WindowSight::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off before comparing
    // types.
    if ((event->response_type & 0x7F) != XCB_VISIBILITY_NOTIFY) return false;
    const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
    // A partly obscured window still counts as seen.
    if (visibility->window == nativeWindow_) covered_ = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
    // False lets Qt handle the event as well.
    return false;
}

}  // namespace platform
