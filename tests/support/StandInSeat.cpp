/*
 * Follows the show and hide events of the whole application and tells Qt which top-level window is
 * active, the one shown last. The constructor hooks into qApp, so the application object must
 * exist first.
 */
#include "tests/support/StandInSeat.h"

#include <qpa/qwindowsysteminterface.h>

#include <QEvent>
#include <QGuiApplication>

#include <algorithm>

namespace testsupport {

StandInSeat::StandInSeat(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool StandInSeat::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window || window->parent() || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
        return false;
    const Qt::WindowType type = window->type();
    if (type != Qt::Window && type != Qt::Dialog) return false;  // tool tips and menus take no focus
    // Takes out destroyed windows and this one, so none is listed twice: A, B, then A again leaves
    // B, A, and hiding A activates B.
    std::erase_if(shown_, [&](const QPointer<QWindow>& w) { return !w || w == window; });
    if (event->type() == QEvent::Show) {
        shown_.push_back(window);
        QWindowSystemInterface::handleWindowActivated(window, Qt::ActiveWindowFocusReason);
    } else if (QGuiApplication::focusWindow() == window || !QGuiApplication::focusWindow()) {
        QWindowSystemInterface::handleWindowActivated(shown_.empty() ? nullptr : shown_.back().data(),
                                                      Qt::ActiveWindowFocusReason);
    }
    return false;
}

}  // namespace testsupport
