#pragma once
// Whether anyone can see a window: shown, not minimised, exposed, and not wholly covered by other
// windows. Only X11 without a compositing manager reports covering; elsewhere a covered window
// counts as seen.
#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWindow>

namespace platform {

class WindowSight : public QAbstractNativeEventFilter {
public:
    WindowSight();
    ~WindowSight() override;
    WindowSight(const WindowSight&) = delete;
    WindowSight& operator=(const WindowSight&) = delete;

    // Follows `window` from now on: call it whenever the window may have a new native window
    // (when it is shown). Null follows none.
    void watch(QWindow* window);
    bool canBeSeen() const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWindow> window_;
    unsigned long nativeWindow_ = 0;
    bool covered_ = false;
};

}  // namespace platform
