#pragma once
// Game controllers, read through SDL's game-controller API on the thread that owns the pads: any
// connected pad plays, and a pad is taken up or let go as it comes and goes. SDL is started for
// game controllers alone (no window, video or sound). SDL's mapping database names the buttons,
// and SDL_GAMECONTROLLERCONFIG adds mappings as SDL documents.
//
// A pad is read when its device file has something to say, so an untouched pad costs an idle game
// nothing; while a control is held, and for a pad whose device cannot be watched, every kPollMs.
#include <QObject>
#include <QTimer>

#include <bitset>
#include <cstdint>
#include <map>

class QSocketNotifier;

namespace platform {

// A pad's controls by where they sit (the south button is A on an Xbox pad, Cross on a
// PlayStation pad). The four directions are the D-pad's and the left stick's together.
enum class PadButton {
    South, East, West, North,
    Back, Guide, Start,
    LeftStick, RightStick, LeftShoulder, RightShoulder,
    Up, Down, Left, Right,
};
inline constexpr int kPadButtons = 15;
using PadButtons = std::bitset<kPadButtons>;
inline constexpr std::size_t Bit(PadButton button) { return std::size_t(button); }

// The left stick as four directions. Past the dead zone (a fraction of the stick's travel) a
// direction is held; it is let go only when the stick comes back by the hysteresis more, so a
// stick resting near the dead zone's edge does not flicker.
struct StickDirections {
    static constexpr double kHysteresis = 0.05;
    double deadZone = 0.35;

    // The directions held after the stick moved to (x, y), each in -1..1 (down and right are
    // positive), given those held before.
    PadButtons after(double x, double y, PadButtons before) const;
};

// The pads' buttons together: a button is held while any pad holds it, a direction while any pad's
// D-pad or stick holds it. Each change comes as one press or one release; a pad removed lets go of
// whatever only it held.
class GamePads : public QObject {
    Q_OBJECT
public:
    // How often the pads are read while a control is held (what repeats go by) or a pad cannot be
    // watched (the longest a press then waits, with a millisecond to spare for a late timer within
    // the 16 ms of a 60 Hz frame); and otherwise, only to notice a pad plugged in.
    static constexpr int kPollMs = 15;
    static constexpr int kIdlePollMs = 500;

    // Later: SDL is started by start(), so that a program's first window need not wait for it
    // (starting SDL's game controllers takes some milliseconds).
    enum class Start { Now, Later };
    explicit GamePads(Start when = Start::Now, QObject* parent = nullptr);
    ~GamePads() override;
    // Starts SDL's game controllers and reads the pads; later calls do nothing.
    void start();

    // From now on, pads made are never started (`tinybramble --no-game-controllers`): for a device
    // the system takes for a pad that is none, and to measure what the pads cost.
    static void disableAll();

    // A pad without a device file (SDL's virtual pads) is read every kPollMs. Whoever drives one
    // may instead name a descriptor that becomes readable whenever the pad changes, as a device
    // file does; the pads watch a copy of it. -1 forgets it.
    static void watchChangesOf(std::int32_t instance, int descriptor);

    // Whether SDL's game controllers could be started; without them, no pad ever plays.
    bool available() const { return available_; }
    int connected() const { return int(pads_.size()); }
    PadButtons held() const { return held_; }
    void setDeadZone(double fraction) { stick_.deadZone = fraction; }
    double deadZone() const { return stick_.deadZone; }

    // Reads the pads now.
    void poll();
    // How long until the pads are read without being told: at most kPollMs while they are read on
    // the timer, else at most kIdlePollMs.
    int msToNextReading() const { return timer_.remainingTime(); }

signals:
    void pressed(platform::PadButton button);
    void released(platform::PadButton button);
    void connectedChanged(int count);
    // After every reading, changed or not: what repeats a held control goes by.
    void polled();

private:
    struct Pad {
        void* controller;      // SDL_GameController
        PadButtons stickHeld;  // the stick's directions, kept for the hysteresis
        // Our own descriptor of the pad's device, and what tells when it is readable; -1 and
        // null for a pad read on the timer alone.
        int device = -1;
        QSocketNotifier* news = nullptr;
    };
    void open(int deviceIndex);
    void close(std::int32_t instance);
    void watch(std::int32_t instance, Pad& pad, int device);
    void unwatch(Pad& pad);
    void told(std::int32_t instance);
    void tick();
    void schedule();

    bool started_ = false;
    bool available_ = false;
    StickDirections stick_;
    std::map<std::int32_t, Pad> pads_;  // by SDL's joystick instance
    PadButtons held_;
    QTimer timer_;
};

}  // namespace platform
