// The frame loop: when it composes, that it renders on every tick, and its busy flag.
#include <stdexcept>

#include <functional>

#include "platform/Clock.h"
#include "tests/support/TestClock.h"
#include "tests/view/PanelFixture.h"
#include "tests/view/ViewFixtures.h"
#include "view/FrameLoop.h"

using namespace viewtest;
using testsupport::TestClock;

namespace {

class FrameLoopTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        world = std::make_unique<ViewWorld>(clock);
        loop.clock = [this] {
            ++reads;
            if (duringRead) duringRead(reads);
            return clock.now;
        };
        panel->SetRenderCallback([this](ViewPanel& p) {
            ++renders;
            RenderScene(p);
        });
    }
    void Tick() { OnFrameTimer(loop, world->game, *panel); }
    // The colour the panel shows at scene pixel (100, 100), well inside view cell (4, 4).
    platform::Color Shown() { return At(Frame(), 113, 141); }

    TestClock clock;
    int reads = 0;                        // of the clock, by the frame loop
    std::function<void(int)> duringRead;  // runs at each, given its number
    std::unique_ptr<ViewWorld> world;
    FrameLoop loop;
    int renders = 0;
};

}  // namespace

TEST_F(FrameLoopTest, FirstTickComposesRefreshesAndRenders) {
    Tick();
    EXPECT_TRUE(loop.composer.sceneParity);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(loop.lastComposeTick, clock.now);
    EXPECT_FALSE(loop.frameBusy);
    // The one render already shows the composed terrain: the white start texture never appears.
    EXPECT_EQ(Shown(), TileColor(1, 1));
    EXPECT_EQ(renders, 1);
}

TEST_F(FrameLoopTest, TickWithin70msOfTheLastCompositionOnlyRenders) {
    Tick();
    for (MapCell& cell : world->W().grid) cell.tileCol = 2;
    clock.Advance(69);
    Tick();
    EXPECT_TRUE(loop.composer.sceneParity);  // not flipped again
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(Shown(), TileColor(1, 1));  // the previous scene
    EXPECT_EQ(loop.lastComposeTick, 1'000'000u);

    clock.Advance(1);
    Tick();
    EXPECT_FALSE(loop.composer.sceneParity);
    EXPECT_EQ(renders, 3);
    EXPECT_EQ(Shown(), TileColor(2, 1));
    EXPECT_EQ(loop.lastComposeTick, 1'000'070u);
}

TEST_F(FrameLoopTest, GapIsMeasuredFromTheEndOfTheComposition) {
    world->AddCharacter(0, 2, 2);
    duringRead = [this](int read) {
        if (read == 2) clock.Advance(30);  // a slow composition: read again 30 ms after the first
    };
    Tick();
    EXPECT_EQ(loop.lastComposeTick, 1'000'030u);
    clock.Advance(69);
    Tick();
    EXPECT_TRUE(loop.composer.sceneParity);
    clock.Advance(1);
    Tick();
    EXPECT_FALSE(loop.composer.sceneParity);
    EXPECT_EQ(renders, 3);
}

TEST_F(FrameLoopTest, TiltShowsOnARenderOnlyTick) {
    Tick();
    const QImage before = Frame();
    TiltView(*panel);
    clock.Advance(10);
    Tick();
    EXPECT_TRUE(loop.composer.sceneParity);  // no composition
    const QImage after = Frame();
    EXPECT_EQ(At(before, 5, 40), TileColor(1, 1));
    EXPECT_EQ(At(after, 5, 40), 0u);  // the upper edge has moved away from the corner
}

TEST_F(FrameLoopTest, TickWhileBusyReturnsAtOnce) {
    loop.frameBusy = true;
    Tick();
    EXPECT_EQ(renders, 0);
    EXPECT_FALSE(loop.composer.sceneParity);
    EXPECT_TRUE(loop.frameBusy);  // not ours to clear
}

TEST_F(FrameLoopTest, NestedTickIsDropped) {
    world->AddCharacter(0, 2, 2);
    bool wasBusy = false;
    duringRead = [&](int read) {
        if (read != 1) return;
        wasBusy = loop.frameBusy;
        Tick();  // as if a nested message loop delivered the timer again
    };
    Tick();
    EXPECT_TRUE(wasBusy);
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(loop.composer.sceneParity);
    EXPECT_FALSE(loop.frameBusy);
}

TEST_F(FrameLoopTest, ErrorInATickClearsBusySoLaterTicksRun) {
    world->AddCharacter(0, 2, 2);
    duringRead = [](int read) {
        if (read == 2) throw std::runtime_error("the tick failed after composing");
    };
    EXPECT_THROW(Tick(), std::runtime_error);
    EXPECT_FALSE(loop.frameBusy);
    EXPECT_EQ(renders, 0);
    EXPECT_EQ(loop.lastComposeTick, 0u);

    duringRead = {};
    clock.Advance(10);
    Tick();
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(loop.lastComposeTick, 1'000'010u);

    // An error while rendering is no different.
    panel->SetRenderCallback([](ViewPanel&) { throw std::runtime_error("render failed"); });
    clock.Advance(10);
    EXPECT_THROW(Tick(), std::runtime_error);
    EXPECT_FALSE(loop.frameBusy);
}
