#pragma once
// On a compositor without a seat (a headless Weston has none), no window ever gets the keyboard's
// focus, so none is ever active. This gives it as a desktop compositor gives it on a seat's behalf:
// to a window when it is shown, and back to the window shown before when that one goes.
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace testsupport {

class StandInSeat : public QObject {
public:
    explicit StandInSeat(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QWindow>> shown_;  // the windows that take focus, the last shown last
};

}  // namespace testsupport
