#pragma once
// What a pad does in the game's windows, as the keyboard does there. In a window that takes the pad
// itself (the main window, the login dialog) each press and release goes to it; in every other
// dialog (questions, messages, the about box) south gives the default answer as Enter does and east
// cancels as Escape does. In a window that takes the pad, the button pressed last repeats while
// held, as a held key does. Only the game's active window hears a pad; a release always reaches the
// window its press went to.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>

#include "platform/Clock.h"
#include "platform/GamePads.h"

namespace ui {

// A window that takes the pad itself.
class PadWindow {
public:
    virtual ~PadWindow() = default;
    // A press; `repeated` for the repeats of a held direction.
    virtual void padPressed(platform::PadButton button, bool repeated) = 0;
    virtual void padReleased(platform::PadButton button) = 0;
};

class PadControl : public QObject {
    Q_OBJECT
public:
    // A held button repeats after this long, then as often as the keyboard repeats a key.
    static constexpr std::uint32_t kRepeatDelayMs = 500;

    PadControl(platform::GamePads& pads, platform::Clock clock, QObject* parent = nullptr);
    void setClock(platform::Clock clock) { clock_ = std::move(clock); }
    std::uint32_t repeatIntervalMs() const { return repeatIntervalMs_; }

private:
    void press(platform::PadButton button);
    void release(platform::PadButton button);
    void repeat();
    static void send(QWidget* target, platform::PadButton button, bool down, bool repeated);

    platform::Clock clock_;
    std::uint32_t repeatIntervalMs_;
    std::array<QPointer<QWidget>, platform::kPadButtons> pressedIn_;  // where each held press went
    // The button pressed last, while held, repeats; the others wait as keys do.
    int repeating_ = -1;
    std::uint32_t repeatedAt_ = 0;  // its press, then its last repeat
    bool firstRepeatDone_ = false;
};

}  // namespace ui
