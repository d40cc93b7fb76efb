// The frame loop: when it composes, and that it renders whenever the frame would change.
#include <stdexcept>

#include <functional>
#include <vector>

#include <QTest>

#include <QWidget>

#include "platform/Clock.h"
#include "platform/DisplayServer.h"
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
        panel->setRenderCallback([this](ViewPanel& p) {
            ++renders;
            RenderScene(p);
        });
    }
    void tick() { FrameTick(loop, world->game.play(), *panel); }
    // The colour the panel shows at scene pixel (100, 100), well inside view cell (4, 4).
    platform::Color shown() { return colorAt(glFrame(), 113, 141); }

    TestClock clock;
    int reads = 0;                        // of the clock, by the frame loop
    std::function<void(int)> duringRead;  // runs at each, given its number
    std::unique_ptr<ViewWorld> world;
    FrameLoop loop;
    int renders = 0;
};

}  // namespace

TEST_F(FrameLoopTest, FirstTickComposesRefreshesAndRenders) {
    tick();
    EXPECT_EQ(loop.composer.compositions, 1);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(loop.lastComposeTick, clock.now);
    // The one render already shows the composed terrain: the white start texture never appears.
    EXPECT_EQ(shown(), TileColor(1, 1));
    EXPECT_EQ(renders, 1);
}

TEST_F(FrameLoopTest, TickWithin70msOfTheLastCompositionDoesNotCompose) {
    tick();
    world->w().grid.editEvery([](MapCell& cell) { cell.tileCol = 2; });
    clock.advance(69);
    tick();
    EXPECT_EQ(loop.composer.compositions, 1);  // not composed again
    EXPECT_EQ(renders, 1);                   // nor rendered: the frame would be the last one again
    EXPECT_EQ(shown(), TileColor(1, 1));     // the previous scene
    EXPECT_EQ(loop.lastComposeTick, 1'000'000u);

    clock.advance(1);
    tick();
    EXPECT_EQ(loop.composer.compositions, 2);
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(shown(), TileColor(2, 1));
    EXPECT_EQ(loop.lastComposeTick, 1'000'070u);
}

TEST_F(FrameLoopTest, GapIsMeasuredFromTheEndOfTheComposition) {
    world->addCharacter(0, 2, 2);
    duringRead = [this](int read) {
        if (read == 2) clock.advance(30);  // a slow composition: read again 30 ms after the first
    };
    tick();
    EXPECT_EQ(loop.lastComposeTick, 1'000'030u);
    clock.advance(69);
    tick();
    EXPECT_EQ(loop.composer.compositions, 1);
    clock.advance(1);
    tick();
    EXPECT_EQ(loop.composer.compositions, 2);
    // The standing character drew the same picture again: only the first frame was rendered.
    EXPECT_EQ(renders, 1);
}

TEST_F(FrameLoopTest, TiltShowsOnARenderOnlyTick) {
    tick();
    const QImage before = glFrame();
    TiltView(*panel);
    clock.advance(10);
    tick();
    EXPECT_EQ(loop.composer.compositions, 1);  // no composition
    const QImage after = glFrame();
    EXPECT_EQ(colorAt(before, 5, 40), TileColor(1, 1));
    EXPECT_EQ(colorAt(after, 5, 40), 0u);  // the upper edge has moved away from the corner
}

// Hidden, minimised or wholly covered, the panel draws nothing while the world keeps its time;
// in sight again, the very next tick draws the world as it is then.
// On Wayland a program can neither bring a minimised window back nor place a window over another,
// and Qt forgets a minimise request at once: a minimised window is out of sight there only once
// the compositor has withheld a frame the window asked for, which Qt then reports as not exposed
// (bench/measure_game.sh checks it of the minimised game). Only hiding is tried there.
TEST_F(FrameLoopTest, NothingIsDrawnWhileNobodyCanSeeThePanel) {
    const bool wayland = platform::OnWayland();
    QWidget cover;
    struct Case {
        const char* name;
        std::function<void()> hide, show;
    };
    std::vector<Case> cases = {{"hidden", [&] { window->hide(); }, [&] { window->show(); }}};
    if (!wayland) {
        cases.push_back({"minimised", [&] { window->showMinimized(); }, [&] { window->showNormal(); }});
        cases.push_back({"covered",
                         [&] {
                             cover.setGeometry(window->frameGeometry().adjusted(-20, -20, 20, 20));
                             cover.show();
                             cover.raise();
                         },
                         [&] { cover.hide(); }});
    }
    world->addCharacter(0, 2, 2);
    tick();
    ASSERT_EQ(renders, 1);
    int tileColumn = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isSeen(); }, 5000));
        const int compositions = loop.composer.compositions;
        const std::uint32_t composed = loop.lastComposeTick;
        const int rendered = renders;
        ++tileColumn;
        world->w().grid.editEvery([&](MapCell& cell) { cell.tileCol = std::uint8_t(tileColumn); });  // the world changes unseen
        clock.advance(90);
        tick();
        EXPECT_EQ(world->actors().lastActorTick, clock.now) << "the characters' clock goes on";
        EXPECT_EQ(loop.composer.compositions, compositions) << "nothing composed";
        EXPECT_EQ(loop.lastComposeTick, composed);
        EXPECT_EQ(renders, rendered) << "nothing rendered";

        c.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isSeen(); }, 5000));
        clock.advance(10);  // well within 70 ms of the hidden tick: the gap counts from the last composition
        tick();
        EXPECT_EQ(loop.composer.compositions, compositions + 1) << "composed at once";
        EXPECT_EQ(renders, rendered + 1);
        EXPECT_EQ(colorAt(panel->shownFrame(), 113, 141), TileColor(tileColumn, 1));
    }
}
