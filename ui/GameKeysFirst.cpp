/*
 * Watches the whole application's events and passes the keys meant for one window to two handlers
 * before the target gets them. The filter returns false on every path, so it never consumes a key
 * itself.
 */
#include "ui/GameKeysFirst.h"

#include <QApplication>
#include <QKeyEvent>

namespace ui {

GameKeysFirst::GameKeysFirst(QWidget* window, KeyHandler keyDown, KeyHandler keyUp)
    : QObject(window), window_(window), keyDown_(std::move(keyDown)), keyUp_(std::move(keyUp)) {
    qApp->installEventFilter(this);
}

GameKeysFirst::~GameKeysFirst() { qApp->removeEventFilter(this); }

namespace {
// An object is not its own ancestor here.
bool IsAncestorOf(const QObject* ancestor, const QObject* child) {
    if (!child) return false;
    for (const QObject* o = child->parent(); o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}
}  // namespace

bool GameKeysFirst::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // Qt delivers a key to the native QWindow before the focused widget; counting both would call
    // the handler twice.
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // QWidget::isAncestorOf stops at window borders, so keys typed in a dialog opened over the
    // window are left out.
    if (widget != window_ && !window_->isAncestorOf(widget)) return false;
    auto* key = static_cast<QKeyEvent*>(event);

    // An ignored key climbs from the control to its parents as the same event object.
    const bool propagated = event == lastEvent_ && int(type) == lastType_ && key->key() == lastKey_ &&
                            key->timestamp() == lastTimestamp_ && IsAncestorOf(watched, lastTarget_);
    if (propagated) return false;
    lastEvent_ = event;
    lastTarget_ = watched;
    lastType_ = int(type);
    lastKey_ = key->key();
    lastTimestamp_ = key->timestamp();

    if (type == QEvent::KeyPress) {
        if (keyDown_) keyDown_(*key);
    } else if (!key->isAutoRepeat()) {
        if (keyUp_) keyUp_(*key);
    }
    return false;
}

}  // namespace ui
