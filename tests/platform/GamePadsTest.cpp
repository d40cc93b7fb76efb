// Game controllers through SDL, with virtual pads in this process: what each control of a pad
// presses and releases, the stick's dead zone and its hysteresis, pads plugged in and pulled out.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "platform/GamePads.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VirtualPad.h"

using platform::GamePads;
using platform::PadButton;
using testsupport::VirtualPad;

namespace {

// What the pads said since the last look, as "+Left" for a press and "-Left" for a release.
class PadLog {
public:
    explicit PadLog(GamePads& pads) {
        QObject::connect(&pads, &GamePads::pressed, &context_, [this](PadButton b) { said_.push_back("+" + name(b)); });
        QObject::connect(&pads, &GamePads::released, &context_, [this](PadButton b) { said_.push_back("-" + name(b)); });
    }
    std::string take() {
        std::string all;
        for (const std::string& s : said_) all += (all.empty() ? "" : " ") + s;
        said_.clear();
        return all;
    }

private:
    static std::string name(PadButton b) {
        static const char* const names[] = {"South", "East", "West", "North", "Back", "Guide", "Start", "LeftStick",
                                            "RightStick", "LeftShoulder", "RightShoulder", "Up", "Down", "Left", "Right"};
        return names[int(b)];
    }
    QObject context_;
    std::vector<std::string> said_;
};

class GamePadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!pads.available()) GTEST_SKIP() << "SDL's game controllers cannot be started here";
    }
    GamePads pads;
    PadLog log{pads};
};

}  // namespace

TEST_F(GamePadsTest, EachControlPressesAndReleasesWhatItIs) {
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    pads.poll();
    ASSERT_EQ(pads.connected(), 1);

    const struct {
        const char* what;
        std::function<void()> act;
        const char* says;
    } steps[] = {
        {"south down", [&] { pad.button(SDL_CONTROLLER_BUTTON_A, true); }, "+South"},
        {"south up", [&] { pad.button(SDL_CONTROLLER_BUTTON_A, false); }, "-South"},
        {"east", [&] { pad.button(SDL_CONTROLLER_BUTTON_B, true); }, "+East"},
        {"east up, start down", [&] { pad.button(SDL_CONTROLLER_BUTTON_B, false), pad.button(SDL_CONTROLLER_BUTTON_START, true); },
         "-East +Start"},
        {"start up", [&] { pad.button(SDL_CONTROLLER_BUTTON_START, false); }, "-Start"},
        {"D-pad left", [&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true); }, "+Left"},
        {"the stick left as well: still one left", [&] { pad.stick(-0.8, 0); }, ""},
        {"the D-pad let go: the stick holds it", [&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false); }, ""},
        {"the stick turned down", [&] { pad.stick(0, 0.9); }, "-Left +Down"},
        {"the stick inside the dead zone", [&] { pad.stick(0.2, 0.2); }, "-Down"},
        {"the stick past it to the upper right", [&] { pad.stick(0.6, -0.6); }, "+Up +Right"},
        {"the stick back", [&] { pad.stick(0, 0); }, "-Up -Right"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        pads.poll();
        EXPECT_EQ(log.take(), step.says);
    }
}

// A stick resting near the dead zone's edge (0.35 of its travel) neither flickers nor sticks.
TEST_F(GamePadsTest, TheStickHoldsPastTheDeadZoneAndLetsGoInsideItByTheHysteresis) {
    VirtualPad pad;
    pads.poll();
    const struct {
        double x;
        const char* says;
    } steps[] = {
        {0.30, ""}, {0.34, ""}, {0.37, "+Right"}, {0.33, ""}, {0.36, ""}, {0.31, ""}, {0.28, "-Right"}, {0.33, ""},
        {0.37, "+Right"}, {-0.37, "-Right +Left"}, {-0.31, ""}, {-0.29, "-Left"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.x);
        pad.stick(step.x, 0);
        pads.poll();
        EXPECT_EQ(log.take(), step.says);
    }
    pads.setDeadZone(0.6);
    pad.stick(0.5, 0);
    pads.poll();
    EXPECT_EQ(log.take(), "") << "a larger dead zone";
    pad.stick(0.65, 0);
    pads.poll();
    EXPECT_EQ(log.take(), "+Right");
}

TEST_F(GamePadsTest, APadPulledOutLetsGoOfWhatItHeldAndAnotherPadPlaysOn) {
    QSignalSpy connected(&pads, &GamePads::connectedChanged);
    auto first = std::make_unique<VirtualPad>();
    VirtualPad second;
    pads.poll();
    EXPECT_EQ(pads.connected(), 2);

    first->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    first->button(SDL_CONTROLLER_BUTTON_A, true);
    second.button(SDL_CONTROLLER_BUTTON_A, true);
    pads.poll();
    EXPECT_EQ(log.take(), "+South +Right");

    first.reset();  // pulled out while walking right with south held
    pads.poll();
    EXPECT_EQ(pads.connected(), 1);
    EXPECT_EQ(log.take(), "-Right") << "no direction stays held; south is still held by the other pad";

    second.button(SDL_CONTROLLER_BUTTON_A, false);
    second.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    pads.poll();
    EXPECT_EQ(log.take(), "-South +Up");
    second.unplug();
    pads.poll();
    EXPECT_EQ(log.take(), "-Up");
    EXPECT_EQ(pads.connected(), 0);
    EXPECT_GE(connected.count(), 4) << "two plugged in, two pulled out";

    VirtualPad third;  // plugged in later: taken up without a restart
    pads.poll();
    EXPECT_EQ(pads.connected(), 1);
    third.button(SDL_CONTROLLER_BUTTON_B, true);
    pads.poll();
    EXPECT_EQ(log.take(), "+East");
}

// An untouched pad costs the game no readings: its device wakes the game when it has news. While a
// control is held, the pads are read on the timer (repeats go by it); a pad whose device cannot be
// watched is always read on the timer.
TEST_F(GamePadsTest, APadIsReadWhenItsDeviceHasNewsAndOnTheTimerOnlyWhileAControlIsHeld) {
    const auto idle = [&] { return pads.msToNextReading() > GamePads::kPollMs; };
    const auto said = [&] {
        std::string said;
        // Well inside the idle interval, so only the device's news can have brought it.
        (void)QTest::qWaitFor([&] { return !(said += log.take()).empty(); }, GamePads::kIdlePollMs / 2);
        return said;
    };
    VirtualPad pad;
    pads.poll();
    ASSERT_EQ(pads.connected(), 1);
    EXPECT_TRUE(idle()) << "untouched, it is not read on the timer";

    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(said(), "+South");
    EXPECT_FALSE(idle()) << "held: read on the timer";
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(said(), "-South");
    EXPECT_TRUE(QTest::qWaitFor(idle, GamePads::kIdlePollMs / 2)) << "let go: not read on the timer once quiet";

    // A device that talks without anything changing is not listened to again until a reading on
    // the timer finds it quiet.
    QSignalSpy readings(&pads, &GamePads::polled);
    pad.announce();
    ASSERT_TRUE(QTest::qWaitFor([&] { return readings.count() == 1; }, GamePads::kIdlePollMs / 2));
    EXPECT_FALSE(idle()) << "told, then read on the timer";
    for (int i = 0; i < 5; ++i) pad.announce();
    ASSERT_TRUE(QTest::qWaitFor([&] { return readings.count() == 2; }, GamePads::kIdlePollMs / 2));
    EXPECT_FALSE(idle()) << "still talking at the timer's reading";
    ASSERT_TRUE(QTest::qWaitFor([&] { return readings.count() == 3; }, GamePads::kIdlePollMs / 2));
    EXPECT_TRUE(idle()) << "quiet since: listened to again";
    EXPECT_EQ(log.take(), "");

    pad.unplug();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pads.connected() == 0; }, GamePads::kIdlePollMs / 2))
        << "its device ended: let go at once";
}

TEST_F(GamePadsTest, APadWhoseDeviceCannotBeWatchedIsReadOnTheTimer) {
    VirtualPad pad(VirtualPad::Kind::Silent);
    pads.poll();
    ASSERT_EQ(pads.connected(), 1);
    EXPECT_LE(pads.msToNextReading(), GamePads::kPollMs);
    pad.button(SDL_CONTROLLER_BUTTON_B, true);
    std::string said;
    (void)QTest::qWaitFor([&] { return !(said += log.take()).empty(); }, 1000);
    EXPECT_EQ(said, "+East");
}

// SDL opens the files its own variables name while it starts: a named pipe there is left out,
// and the game's pads start (or say they cannot) instead of waiting for good.
TEST(GamePadsStart, APipeInSdlsOwnVariablesIsLeftOut) {
    for (const char* variable : {"SDL_GAMECONTROLLERCONFIG_FILE", "SDL_JOYSTICK_DEVICE"}) {
        SCOPED_TRACE(variable);
        const testsupport::TempWorkDir dir;
        testsupport::MakeFifo("pipe");
        const std::string pipe = (std::filesystem::current_path() / "pipe").string();
        setenv(variable, pipe.c_str(), 1);
        testing::internal::CaptureStderr();
        {
            const testsupport::Deadline deadline(20);
            const GamePads pads;
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(pipe), std::string::npos) << "the pipe is named: " << said;
        unsetenv(variable);
    }
}
