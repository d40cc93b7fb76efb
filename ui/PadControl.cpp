#include "ui/PadControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleHints>

namespace ui {

using platform::PadButton;

namespace {

// The window the pad plays: the modal dialog in front, else the active window; none while the game
// is not the active application.
QWidget* ActiveWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

// The window itself, or the game's window that is its content (full screen).
PadWindow* PadWindowOf(QWidget* window) {
    if (auto* padWindow = dynamic_cast<PadWindow*>(window)) return padWindow;
    for (QObject* child : window->children())
        if (auto* padWindow = dynamic_cast<PadWindow*>(child)) return padWindow;
    return nullptr;
}

}  // namespace

PadControl::PadControl(platform::GamePads& pads, platform::Clock clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)),
      repeatIntervalMs_(std::uint32_t(1000 / std::max(1, QGuiApplication::styleHints()->keyboardAutoRepeatRate()))) {
    connect(&pads, &platform::GamePads::pressed, this, &PadControl::press);
    connect(&pads, &platform::GamePads::released, this, &PadControl::release);
    connect(&pads, &platform::GamePads::polled, this, &PadControl::repeat);
}

void PadControl::send(QWidget* target, PadButton button, bool down, bool repeated) {
    if (PadWindow* window = PadWindowOf(target)) {
        if (down)
            window->padPressed(button, repeated);
        else
            window->padReleased(button);
        return;
    }
    // Any other dialog: south and east as Enter and Escape, which a dialog answers itself.
    const int key = button == PadButton::South ? Qt::Key_Return : button == PadButton::East ? Qt::Key_Escape : 0;
    if (key == 0) return;
    QWidget* receiver = target->focusWidget() ? target->focusWidget() : target;
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, QString(), repeated);
    QCoreApplication::sendEvent(receiver, &event);
}

void PadControl::press(PadButton button) {
    QWidget* target = ActiveWindow();
    if (!target) return;
    pressedIn_[std::size_t(button)] = target;
    repeating_ = int(button);
    repeatedAt_ = clock_();
    firstRepeatDone_ = false;
    send(target, button, true, false);
}

void PadControl::release(PadButton button) {
    if (repeating_ == int(button)) repeating_ = -1;
    const QPointer<QWidget> target = pressedIn_[std::size_t(button)];
    pressedIn_[std::size_t(button)] = nullptr;
    if (target) send(target, button, false, false);
}

void PadControl::repeat() {
    if (repeating_ < 0) return;
    // Only a window that takes the pad itself, while still the one in front: a dialog answered by
    // the press must not be answered again, nor the window after it.
    const QPointer<QWidget> target = pressedIn_[std::size_t(repeating_)];
    if (!target || target != ActiveWindow() || !PadWindowOf(target)) return;
    const std::uint32_t now = clock_();
    if (!platform::TicksElapsed(now, repeatedAt_, firstRepeatDone_ ? repeatIntervalMs_ : kRepeatDelayMs)) return;
    repeatedAt_ = now;
    firstRepeatDone_ = true;
    send(target, PadButton(repeating_), true, true);
}

}  // namespace ui
