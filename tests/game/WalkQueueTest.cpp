/*
 * Checks how characters walk from cell to cell through a queue of actions. RequestWalk only
 * appends a walk, and StepActions then works on the front of one character's queue: it turns the
 * character, drops walks that can't go on and slides the first free one, which lands on its fifth
 * step. Blocking, the correction at the map's edge and the picking up of coins happen while
 * stepping, not while queuing. Within a test the world is shared by all cases of a table, so the
 * loops put the character back and set the cells they depend on again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "game/Progress.h"
#include "game/WalkQueue.h"
#include "tests/game/ActorWorld.h"

using namespace game;

using namespace actortest;

namespace {

class WalkQueueTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so blocked cells and coins set by one test
    // never reach another.
    std::unique_ptr<World> world = MakeWorld();
};

TEST_F(WalkQueueTest, RequestWalkAppendsAWalkWithoutLookingAtTheQueue) {
    Character& c = Put(*world, 21, 10, 10);
    for (int d : {kUp, kUp, kLeft, kDown, kRight}) RequestWalk(c, d);
    // The directions count clockwise from up: 0 up, 1 right, 2 down, 3 left. Two equal walks in a
    // row both stay; nothing is merged.
    EXPECT_EQ(QueuedDirections(c), (std::vector<int>{0, 0, 3, 2, 1}));
    EXPECT_EQ(ActionCount(c), 5u);
    const Action& front = c.actions.front();
    EXPECT_EQ(front.kind, ActionKind::Walk);
    EXPECT_EQ(int(front.kind), 5);
    // Both counts start at 5. `remaining` falls with each call while `steps` keeps the full
    // length.
    EXPECT_EQ(front.remaining, 5);
    EXPECT_EQ(front.steps, 5);
    // Queuing moves nothing and turns nothing.
    EXPECT_EQ(c.cellX, 10);
    EXPECT_EQ(c.cellY, 10);
    EXPECT_EQ(c.facing, 0);
}

// The check looks at the cell the character stands on when the walk is requested. In column 0 a
// walk left is refused, while from column 1 it is taken, since it ends on the edge.
TEST_F(WalkQueueTest, ClampToMapRefusesExactlyTheWalksThatLeaveTheMap) {
    const struct {
        int x, y, direction;
        bool queued;
    } cases[] = {
        {5, 0, kUp, false},     {5, 0, kDown, true},   {5, 1, kUp, true},
        {0, 5, kLeft, false},   {0, 5, kRight, true},  {1, 5, kLeft, true},
        {399, 5, kRight, false}, {399, 5, kLeft, true}, {398, 5, kRight, true},
        {5, 399, kDown, false}, {5, 399, kUp, true},   {5, 398, kDown, true},
        {0, 0, kUp, false},     {0, 0, kLeft, false},  {399, 399, kDown, false}, {399, 399, kRight, false},
    };
    for (const auto& k : cases) {
        // The last argument turns on clampToMap. The slot is used again in each row, and the
        // counts below rely on Put leaving it with an empty queue.
        Character& player = Put(*world, 0, k.x, k.y, true);
        player.facing = player.animIndex = kDown;
        RequestWalk(player, k.direction);
        SCOPED_TRACE(testing::Message() << "(" << k.x << "," << k.y << ") dir " << k.direction);
        EXPECT_EQ(ActionCount(player), k.queued ? 1u : 0u);
        // Refused or not, queuing never turns or moves the character.
        EXPECT_EQ(player.facing, kDown);
        EXPECT_EQ(player.animIndex, kDown);
        EXPECT_EQ(player.cellX, k.x);
        EXPECT_EQ(player.cellY, k.y);

        // Without clampToMap every one of them is queued.
        Character& wanderer = Put(*world, 22, k.x, k.y, false);
        RequestWalk(wanderer, k.direction);
        EXPECT_EQ(ActionCount(wanderer), 1u);
    }
}

TEST_F(WalkQueueTest, ADirectionOutsideZeroToThreeIsNeverQueued) {
    Character& c = Put(*world, 21, 10, 10);
    // At (10, 10) no edge of the map is near, so the direction alone decides. The values are the
    // neighbours of the valid range and the ends of int.
    for (int d : {-1, 4, 5, INT_MIN, INT_MAX}) RequestWalk(c, d);
    EXPECT_EQ(ActionCount(c), 0u);
}

TEST_F(WalkQueueTest, AWalkSlidesFourPixelsPerStepAndLandsOnTheFifth) {
    const struct {
        int direction, dx, dy;
    } cases[] = {{kUp, 0, -1}, {kRight, 1, 0}, {kDown, 0, 1}, {kLeft, -1, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << k.direction);
        Character& c = Put(*world, 21, 10, 10);
        // Two quarter turns from the walk's direction, so the facing checks can't pass by the
        // character having faced that way already. For kLeft this is (3 + 2) % 4 = 1, kRight.
        c.facing = c.animIndex = (k.direction + 2) % 4;  // facing away at first
        RequestWalk(c, k.direction);
        for (int call = 1; call <= 4; ++call) {
            StepActions(*world, 21);
            EXPECT_EQ(c.facing, k.direction);
            EXPECT_EQ(c.animIndex, k.direction);
            // The offset grows by 4 pixels a call while the cell stays the old one. On the third
            // call of a walk right it is 12, with 2 steps remaining.
            EXPECT_EQ(c.offsetX, k.dx * 4 * call) << "call " << call;
            EXPECT_EQ(c.offsetY, k.dy * 4 * call) << "call " << call;
            EXPECT_EQ(c.anims[k.direction].playing, 1);
            EXPECT_EQ(c.cellX, 10);
            EXPECT_EQ(c.cellY, 10);
            ASSERT_EQ(ActionCount(c), 1u);  // the walk in progress still counts
            EXPECT_EQ(c.actions.front().remaining, 5 - call);
        }
        // The fifth step would bring the offset to 20. Instead the character moves to the next
        // cell and the offset returns to 0, in the same call that stops the animation and removes
        // the walk.
        StepActions(*world, 21);
        EXPECT_EQ(c.cellX, 10 + k.dx);
        EXPECT_EQ(c.cellY, 10 + k.dy);
        EXPECT_EQ(c.offsetX, 0);
        EXPECT_EQ(c.offsetY, 0);
        EXPECT_EQ(c.anims[k.direction].playing, 0);
        EXPECT_EQ(ActionCount(c), 0u);
    }
}

TEST_F(WalkQueueTest, OneCallCompletesAtMostOneWalk) {
    Character& c = Put(*world, 21, 10, 10);
    RequestWalk(c, kRight);
    RequestWalk(c, kDown);
    // The fifth call ends the walk right and stops there; the walk down takes its first step on
    // the sixth.
    for (int i = 0; i < 5; ++i) StepActions(*world, 21);
    EXPECT_EQ(c.cellX, 11);
    EXPECT_EQ(c.cellY, 10);
    EXPECT_EQ(c.offsetY, 0);  // the walk down has not started
    StepActions(*world, 21);
    EXPECT_EQ(c.offsetY, 4);
    EXPECT_EQ(c.facing, kDown);
}

TEST_F(WalkQueueTest, AnEmptyQueueLeavesTheCharacterAlone) {
    Character& c = Put(*world, 21, 10, 10);
    c.facing = c.animIndex = kLeft;
    // Values an idle character would not normally have, so that a reset of the offset or the
    // animation would show.
    c.offsetX = -8;
    c.anims[kLeft].playing = 1;
    StepActions(*world, 21);
    EXPECT_EQ(c.facing, kLeft);
    EXPECT_EQ(c.offsetX, -8);
    EXPECT_EQ(c.anims[kLeft].playing, 1);
}

TEST_F(WalkQueueTest, BlockedWalksAtTheFrontAreDroppedAndTheFirstFreeOneStepsInTheSameCall) {
    // Around (10, 10): up and right blocked, left and down free.
    Draw(*world, 9, 9, {".#.", "..#", "..."});
    const struct {
        std::vector<int> queue;
        // In the third case three blocked walks are dropped and the walk left takes its first
        // step, so 2 of 5 remain: the one in progress and the last walk up.
        std::size_t leftAfterOneCall;
        int facing, offsetX, offsetY;
    } cases[] = {
        {{kRight}, 0, kRight, 0, 0},
        {{kRight, kDown}, 1, kDown, 0, 4},
        {{kUp, kRight, kUp, kLeft, kUp}, 2, kLeft, -4, 0},
        {{kUp, kRight, kUp}, 0, kUp, 0, 0},
        {{kDown, kUp}, 2, kDown, 0, 4},  // a blocked walk behind the front waits its turn
    };
    for (const auto& k : cases) {
        Character& c = Put(*world, 21, 10, 10);
        // The slot is used again for each case, so facing, offsets and animations are put back by
        // hand before the queue is filled.
        c.facing = c.animIndex = kDown;
        c.offsetX = c.offsetY = 0;
        for (auto& a : c.anims) a.playing = 0;
        for (int d : k.queue) RequestWalk(c, d);
        StepActions(*world, 21);
        SCOPED_TRACE(testing::Message() << "queue of " << k.queue.size() << " facing " << k.facing);
        EXPECT_EQ(ActionCount(c), k.leftAfterOneCall);
        EXPECT_EQ(c.facing, k.facing);  // turned to the last direction tried
        EXPECT_EQ(c.animIndex, k.facing);
        EXPECT_EQ(c.offsetX, k.offsetX);
        EXPECT_EQ(c.offsetY, k.offsetY);
        // Dropped walks turn the character but start no animation. It plays only when some walk
        // took a step, which here is whenever the queue isn't empty.
        EXPECT_EQ(c.anims[k.facing].playing, k.leftAfterOneCall == 0 ? 0 : 1);
        EXPECT_EQ(c.cellX, 10);
        EXPECT_EQ(c.cellY, 10);
    }
}

TEST_F(WalkQueueTest, OnlyBlockedEqualToOneStopsAWalk) {
    for (int value : {0, 2, -1, 100, INT_MIN, INT_MAX, 1}) {
        // The target of the walk right from (10, 10). Only the value 1 keeps the character in
        // column 10; any other number, negative ones included, counts as free.
        world->grid.edit(11, 10).blocked = value;
        Character& c = Put(*world, 21, 10, 10);
        RequestWalk(c, kRight);
        for (int i = 0; i < 5; ++i) StepActions(*world, 21);
        EXPECT_EQ(c.cellX, value == 1 ? 10 : 11) << "blocked = " << value;
    }
}

// The target is looked at again on each step, not only at the start. Two steps bring the offset to
// 8, and the third call finds the cell blocked and drops the walk. It neither slides the character
// back nor stops the animation.
TEST_F(WalkQueueTest, ATargetBlockedMidWalkDropsTheWalkAndKeepsTheLastOffset) {
    Character& c = Put(*world, 21, 10, 10);
    RequestWalk(c, kRight);
    StepActions(*world, 21);
    StepActions(*world, 21);
    world->grid.edit(11, 10).blocked = 1;
    StepActions(*world, 21);
    EXPECT_EQ(ActionCount(c), 0u);
    EXPECT_EQ(c.cellX, 10);
    EXPECT_EQ(c.offsetX, 8);
    EXPECT_EQ(c.anims[kRight].playing, 1);

    // A later walk takes over the offsets from its own first step.
    RequestWalk(c, kDown);
    StepActions(*world, 21);
    EXPECT_EQ(c.offsetX, 0);
    EXPECT_EQ(c.offsetY, 4);
    EXPECT_EQ(c.facing, kDown);
}

TEST_F(WalkQueueTest, WalksOverTheEdgeRestartOnTheCellInsideAndEndOnTheEdge) {
    const struct {
        int x, y, direction;
        // A walk up from row 0 has no cell to go to, so the character is first set on row 1 and
        // then walks up from there, ending on row 0 again.
        int correctedX, correctedY;  // the cell during the walk
        int blockedX, blockedY;      // the edge cell the walk ends on
    } cases[] = {
        {7, 0, kUp, 7, 1, 7, 0},
        {0, 7, kLeft, 1, 7, 0, 7},
        {7, 399, kDown, 7, 398, 7, 399},
        {399, 7, kRight, 398, 7, 399, 7},
    };
    for (const auto& k : cases) {
        for (bool edgeBlocked : {false, true}) {
            SCOPED_TRACE(testing::Message() << "(" << k.x << "," << k.y << ") dir " << k.direction
                                            << (edgeBlocked ? " edge blocked" : ""));
            world->grid.edit(k.blockedX, k.blockedY).blocked = edgeBlocked ? 1 : 0;
            Character& c = Put(*world, 23, k.x, k.y);
            RequestWalk(c, k.direction);
            StepActions(*world, 23);
            // The correction is made before the target is tested, so the character is already one
            // cell inside after the first call, even if the edge cell is blocked and the walk is
            // dropped.
            EXPECT_EQ(c.cellX, k.correctedX);
            EXPECT_EQ(c.cellY, k.correctedY);
            EXPECT_EQ(c.facing, k.direction);
            if (edgeBlocked) {
                EXPECT_EQ(ActionCount(c), 0u);  // left one cell inside
                world->grid.edit(k.blockedX, k.blockedY).blocked = 0;
                continue;
            }
            StepUntilIdle(*world, 23);
            EXPECT_EQ(c.cellX, k.blockedX);
            EXPECT_EQ(c.cellY, k.blockedY);
        }
    }
}

TEST_F(WalkQueueTest, TheEdgeCorrectionAlsoCatchesClampedWalksQueuedFromAnotherCell) {
    // Both walks up are accepted from row 1; the second runs from row 0.
    Character& player = Put(*world, 0, 5, 1, true);
    RequestWalk(player, kUp);
    RequestWalk(player, kUp);
    ASSERT_EQ(ActionCount(player), 2u);
    for (int i = 0; i < 5; ++i) StepActions(*world, 0);
    EXPECT_EQ(player.cellY, 0);
    // The second walk up starts on row 0, outside what the check at queuing could see. The
    // character is set back to row 1 and takes the first step from there, which gives the offset
    // -4.
    StepActions(*world, 0);
    EXPECT_EQ(player.cellY, 1);
    EXPECT_EQ(player.offsetY, -4);
    StepUntilIdle(*world, 0);
    EXPECT_EQ(player.cellY, 0);
}

TEST_F(WalkQueueTest, OnlyThePlayerPicksUpAndOnlyTheCollectible) {
    const struct {
        int index;
        // The object id on the target cell before the walk and after it. Slot 0 turns an id of 0
        // into -1 and counts one; an id of 1 stays, and so does a 0 under slots 21 and 29.
        std::int16_t before, after;
        int collected;
    } cases[] = {
        {0, 0, -1, 1}, {0, 1, 1, 0}, {0, -1, -1, 0}, {21, 0, 0, 0}, {29, 0, 0, 0},
    };
    for (const auto& k : cases) {
        world->grid.edit(11, 10).objectId = k.before;
        world->grid.edit(10, 10).objectId = 0;  // the cell left behind is not touched
        Character& c = Put(*world, k.index, 10, 10, k.index == 0);
        c.collected = 0;
        RequestWalk(c, kRight);
        // Four calls bring the walk to its last offset without landing. The coin goes on the
        // fifth, together with the change of cell.
        for (int i = 0; i < 4; ++i) StepActions(*world, k.index);
        EXPECT_EQ(world->grid.at(11, 10).objectId, k.before) << "nothing is picked up before the walk ends";
        StepActions(*world, k.index);
        EXPECT_EQ(world->grid.at(11, 10).objectId, k.after) << "index " << k.index << " id " << k.before;
        EXPECT_EQ(c.collected, k.collected);
        EXPECT_EQ(world->grid.at(10, 10).objectId, 0);
    }
}

// The count of coins stays in the range its kept progress is read back in: at the top, a coin
// is still picked up and the count stays there, never wrapping to a count no save holds.
TEST_F(WalkQueueTest, TheCoinCountStaysInTheRangeTheProgressKeeps) {
    // The first value still has room for one coin and ends at the maximum; the second is there
    // already and must stay, since one more would overflow the signed count.
    for (const std::int32_t before : {std::numeric_limits<std::int32_t>::max() - 1, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(before);
        world->grid.edit(11, 10).objectId = kCollectible;
        Character& c = Put(*world, 0, 10, 10, true);
        c.collected = before;
        RequestWalk(c, kRight);
        StepUntilIdle(*world, 0);
        EXPECT_EQ(world->grid.at(11, 10).objectId, -1) << "picked up";
        EXPECT_EQ(c.collected, std::numeric_limits<std::int32_t>::max());
        Progress kept = ProgressOf(*world);
        const ProgressRead read = ParseProgress(ProgressText(kept));
        // Writing the progress as text and parsing it again must report no problem before the
        // count that was read means anything, so this check ends the test if it fails.
        ASSERT_EQ(read.problem, ProgressProblem::None) << "what the game writes it reads back";
        EXPECT_EQ(read.progress.collected, c.collected);
    }
}

TEST_F(WalkQueueTest, MalformedActionsAndBadIndexesAreDroppedWithoutHarm) {
    // These actions are pushed straight into the queue, past the checks of RequestWalk, so the
    // stepping has to reject them itself. One call drops all four and still takes the first step
    // of the valid walk down.
    Character& c = Put(*world, 21, 10, 10);
    c.actions.push({ActionKind(7), 5, 5, kRight});  // not a walk
    c.actions.push({ActionKind::Walk, 5, 0, kRight});  // no steps
    c.actions.push({ActionKind::Walk, 5, 5, 9});       // no such direction
    c.actions.push({ActionKind::Walk, 5, 5, -1});
    RequestWalk(c, kDown);
    StepActions(*world, 21);
    EXPECT_EQ(ActionCount(c), 1u);
    EXPECT_EQ(c.facing, kDown);
    EXPECT_EQ(c.offsetY, 4);

    // A character put off the map by hand cannot walk further off it.
    Character& lost = Put(*world, 22, 500, 7);
    // Column 500 lies beyond the last one, 399, so the cell above is off the map as well and the
    // walk is dropped without moving the character.
    RequestWalk(lost, kUp);
    StepActions(*world, 22);
    EXPECT_EQ(ActionCount(lost), 0u);
    EXPECT_EQ(lost.cellX, 500);

    // The two indexes just outside the valid slots. Neither call may touch another character, so
    // the walk still in progress stays in its queue.
    StepActions(*world, -1);
    StepActions(*world, kCharacterSlots);
    EXPECT_EQ(ActionCount(c), 1u);
}

}  // namespace
