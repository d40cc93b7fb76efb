#include <gtest/gtest.h>

#include <queue>
#include <random>

#include "game/RoutePlanner.h"
#include "tests/game/ActorWorld.h"

using namespace game;

using namespace actortest;

namespace {

constexpr int R = kRight, L = kLeft, U = kUp, D = kDown;

class RoutePlannerTest : public ::testing::Test {
protected:
    std::unique_ptr<World> world = MakeWorld();
    RoutePlanner planner;

    // A character on (x, y) whose last route also ended there.
    Character& putRouted(int index, int x, int y) {
        Character& c = Put(*world, index, x, y, index == kPlayer);
        c.routeTargetX = x;
        c.routeTargetY = y;
        return c;
    }
};

TEST_F(RoutePlannerTest, OpenGroundRoutesFollowTheNeighbourOrder) {
    const struct {
        int sx, sy, tx, ty;
        std::vector<int> walks;
    } cases[] = {
        {0, 0, 4, 2, {R, R, R, R, D, D}},
        {5, 5, 7, 3, {U, U, R, R}},
        {5, 5, 5, 8, {D, D, D}},
        {9, 9, 7, 9, {L, L}},
        {9, 9, 8, 8, {U, L}},
    };
    for (const auto& k : cases) {
        world = MakeWorld();
        Character& c = putRouted(21, k.sx, k.sy);
        EXPECT_TRUE(PlanRoute(*world, planner, 21, k.tx, k.ty));
        EXPECT_EQ(QueuedDirections(c), k.walks) << "(" << k.sx << "," << k.sy << ") to (" << k.tx << "," << k.ty << ")";
        EXPECT_EQ(c.routeTargetX, k.tx);
        EXPECT_EQ(c.routeTargetY, k.ty);
        EXPECT_EQ(c.cellX, k.sx) << "a found route moves nothing at once";
        StepUntilIdle(*world, 21);
        EXPECT_EQ(c.cellX, k.tx);
        EXPECT_EQ(c.cellY, k.ty);
    }
}

TEST_F(RoutePlannerTest, TheFirstPathFoundWinsAroundAnObstacle) {
    // (10, 11) blocked between (10, 10) and (10, 12): left-about is found before right-about.
    world->grid.edit(10, 11).blocked = 1;
    Character& c = putRouted(21, 10, 10);
    EXPECT_TRUE(PlanRoute(*world, planner, 21, 10, 12));
    EXPECT_EQ(QueuedDirections(c), (std::vector<int>{L, D, D, R}));

    // With the left side walled, the route goes right about.
    world = MakeWorld();
    Draw(*world, 8, 9, {"##.", "###", "##."});
    Character& d = putRouted(21, 10, 9);
    EXPECT_TRUE(PlanRoute(*world, planner, 21, 10, 11));
    EXPECT_EQ(QueuedDirections(d), (std::vector<int>{R, D, D, L}));
}

TEST_F(RoutePlannerTest, TheNodeLimitReachesFortyFourRowsBelowAndNotFortyFive) {
    Character& c = putRouted(21, 200, 100);
    EXPECT_TRUE(PlanRoute(*world, planner, 21, 200, 144));
    EXPECT_EQ(QueuedDirections(c), std::vector<int>(44, D));
    EXPECT_LE(planner.nodesRecorded(), kRouteNodeCapacity);

    putRouted(21, 200, 100);
    c.actions.push({ActionKind::Walk, 3, 5, U});
    EXPECT_FALSE(PlanRoute(*world, planner, 21, 200, 145));
    EXPECT_EQ(ActionCount(c), 0u);
    EXPECT_EQ(c.cellX, 200);
    EXPECT_EQ(c.cellY, 145);
    EXPECT_EQ(c.routeTargetY, 145);
    EXPECT_EQ(planner.nodesRecorded(), kRouteNodeLimit);
}

TEST_F(RoutePlannerTest, TheSameTargetTwiceQueuesNothingTheSecondTime) {
    Character& c = putRouted(21, 5, 5);
    ASSERT_TRUE(PlanRoute(*world, planner, 21, 8, 5));
    StepUntilIdle(*world, 21);
    // Walk elsewhere; the route target stays where the route ended.
    RequestWalk(c, D);
    StepUntilIdle(*world, 21);
    EXPECT_TRUE(PlanRoute(*world, planner, 21, 8, 5));
    EXPECT_EQ(ActionCount(c), 0u);
    EXPECT_EQ(c.cellY, 6);
}

TEST_F(RoutePlannerTest, ATargetOnTheCharactersCellQueuesNothingAndKeepsTheRouteTarget) {
    Character& c = Put(*world, 21, 12, 12);
    c.routeTargetX = 3;
    c.routeTargetY = 4;
    EXPECT_TRUE(PlanRoute(*world, planner, 21, 12, 12));
    EXPECT_EQ(ActionCount(c), 0u);
    EXPECT_EQ(c.routeTargetX, 3);
    EXPECT_EQ(c.routeTargetY, 4);
}

TEST_F(RoutePlannerTest, RoutesArePlannedFromTheRouteTargetAndWalkedFromTheRealCell) {
    // The first route of the game starts at (0, 0), wherever the player stands.
    Character& player = Put(*world, kPlayer, 10, 10, true);
    RoutePlayerToMarker(*world, planner);
    EXPECT_EQ(QueuedDirections(player), (std::vector<int>{R, R, R, R, D, D}));
    EXPECT_EQ(player.routeTargetX, kRouteMarkerX);
    EXPECT_EQ(player.routeTargetY, kRouteMarkerY);
    StepUntilIdle(*world, kPlayer);
    EXPECT_EQ(player.cellX, 14);
    EXPECT_EQ(player.cellY, 12);
}

TEST_F(RoutePlannerTest, RouteWalksAreJudgedFromTheCellAtQueuingTime) {
    // The player on row 0 planning upwards from (5, 5): every walk up is refused.
    Character& player = Put(*world, kPlayer, 5, 0, true);
    player.routeTargetX = 5;
    player.routeTargetY = 5;
    EXPECT_TRUE(PlanRoute(*world, planner, kPlayer, 5, 2));
    EXPECT_EQ(ActionCount(player), 0u);
    EXPECT_EQ(player.routeTargetY, 2);

    // Walks are appended to what is queued already.
    Character& c = putRouted(21, 5, 5);
    RequestWalk(c, L);
    EXPECT_TRUE(PlanRoute(*world, planner, 21, 6, 5));
    EXPECT_EQ(QueuedDirections(c), (std::vector<int>{L, R}));
}

TEST_F(RoutePlannerTest, AFailedSearchEmptiesTheQueueAndPutsTheCharacterOnTheTarget) {
    const struct {
        const char* what;
        std::vector<std::string> walls;  // drawn at (18, 18); the target is (20, 20)
    } cases[] = {
        {"blocked target", {".....", ".....", "..#..", ".....", "....."}},
        {"enclosed target", {".....", "..#..", ".#.#.", "..#..", "....."}},
    };
    for (const auto& k : cases) {
        world = MakeWorld();
        Draw(*world, 18, 18, k.walls);
        Character& c = putRouted(21, 10, 10);
        RequestWalk(c, R);
        RequestWalk(c, R);
        StepActions(*world, 21);  // a walk in progress, offset 4
        EXPECT_FALSE(PlanRoute(*world, planner, 21, 20, 20)) << k.what;
        EXPECT_EQ(ActionCount(c), 0u);
        EXPECT_EQ(c.cellX, 20);
        EXPECT_EQ(c.cellY, 20);
        EXPECT_EQ(c.routeTargetX, 20);
        EXPECT_EQ(c.routeTargetY, 20);
        EXPECT_EQ(c.offsetX, 4) << "offsets are left as they were";
        EXPECT_EQ(c.facing, R);
        // The next plan starts from the new route target.
        EXPECT_TRUE(PlanRoute(*world, planner, 21, 20, 20));
    }
}

TEST_F(RoutePlannerTest, BadArgumentsChangeNothing) {
    Character& c = putRouted(21, 10, 10);
    const struct {
        int index, tx, ty;
    } cases[] = {{21, -1, 5}, {21, 5, -1}, {21, 400, 5}, {21, 5, 400}, {-1, 5, 5}, {kCharacterSlots, 5, 5}};
    for (const auto& k : cases) {
        EXPECT_FALSE(PlanRoute(*world, planner, k.index, k.tx, k.ty));
        EXPECT_EQ(c.cellX, 10);
        EXPECT_EQ(c.routeTargetX, 10);
        EXPECT_EQ(ActionCount(c), 0u);
    }
    // A route target put off the map by hand has no search: the character is placed.
    c.routeTargetX = -3;
    EXPECT_FALSE(PlanRoute(*world, planner, 21, 12, 10));
    EXPECT_EQ(c.cellX, 12);
    EXPECT_EQ(c.routeTargetX, 12);
}

// A one-cell-wide snake from (0, 0): rows y = 0, 2, ..., 20 of width 371 joined at
// alternate ends, then a tail right along row 20 to (373, 20), which is node 4093. That
// node opens on three dead ends, the last nodes the table has room for.
class RouteLimitTest : public RoutePlannerTest {
protected:
    static constexpr int kWidth = 371, kRows = 11;
    void SetUp() override {
        world->grid.editEvery([&](MapCell& cell) { cell.blocked = 1; });
        for (int k = 0; k < kRows; ++k) {
            for (int x = 0; x < kWidth; ++x) world->grid.edit(x, 2 * k).blocked = 0;
            if (k + 1 < kRows) world->grid.edit(k % 2 == 0 ? kWidth - 1 : 0, 2 * k + 1).blocked = 0;
        }
        for (int x = kWidth; x <= 373; ++x) world->grid.edit(x, 20).blocked = 0;
        for (auto [x, y] : {std::pair{373, 19}, {374, 20}, {373, 21}}) world->grid.edit(x, y).blocked = 0;
    }
    // Runs the queued walks and tells where the character ends.
    std::pair<int, int> walk(Character& c) {
        StepUntilIdle(*world, 21);
        return {c.cellX, c.cellY};
    }
};

TEST_F(RouteLimitTest, TheLastNodeOfTheTableIsFoundAtTheEndOfTheLongestPath) {
    Character& c = putRouted(21, 0, 0);
    EXPECT_TRUE(PlanRoute(*world, planner, 21, 373, 21));
    EXPECT_EQ(planner.nodesRecorded(), kRouteNodeCapacity);
    EXPECT_EQ(ActionCount(c), 4094u);
    EXPECT_EQ(walk(c), std::make_pair(373, 21));
}

TEST_F(RouteLimitTest, ASearchThatFillsTheTableFails) {
    world->grid.edit(380, 20).blocked = 0;  // free, but walled off
    Character& c = putRouted(21, 0, 0);
    EXPECT_FALSE(PlanRoute(*world, planner, 21, 380, 20));
    EXPECT_EQ(planner.nodesRecorded(), kRouteNodeCapacity);
    EXPECT_EQ(c.cellX, 380);
    EXPECT_EQ(c.cellY, 20);
}

TEST_F(RouteLimitTest, TheLimitCutsALongCorridorAfterNode4094) {
    for (auto [x, y] : {std::pair{373, 19}, {373, 21}}) world->grid.edit(x, y).blocked = 1;
    for (int x = 374; x <= 380; ++x) world->grid.edit(x, 20).blocked = 0;  // the tail goes on straight
    Character& c = putRouted(21, 0, 0);
    EXPECT_TRUE(PlanRoute(*world, planner, 21, 374, 20));  // node 4094
    EXPECT_EQ(ActionCount(c), 4094u);
    EXPECT_EQ(walk(c), std::make_pair(374, 20));

    Character& d = putRouted(22, 0, 0);
    EXPECT_FALSE(PlanRoute(*world, planner, 22, 375, 20));  // node 4095 is never recorded
    EXPECT_EQ(planner.nodesRecorded(), kRouteNodeLimit);
    EXPECT_EQ(d.cellX, 375);
}

// Checks the planner against a plain breadth-first search on random rubble: where the
// target is near enough for the node limit not to matter, the route is found, is as
// short as the shortest path and walks on free cells only; an unreachable target fails.
TEST_F(RoutePlannerTest, RoutesOnRandomRubbleAreShortestAndFree) {
    std::mt19937 gen(20240611);
    int found = 0, unreachable = 0;
    for (int trial = 0; trial < 150; ++trial) {
        world = MakeWorld();
        const int density = 15 + trial % 30;  // percent of blocked cells near the start
        for (int x = 170; x < 230; ++x)
            for (int y = 170; y < 230; ++y) world->grid.edit(x, y).blocked = int(gen() % 100) < density ? 1 : 0;
        const int sx = 200, sy = 200;
        world->grid.edit(sx, sy).blocked = 0;
        const int tx = 185 + int(gen() % 30), ty = 185 + int(gen() % 30);
        if (tx == sx && ty == sy) continue;

        // Reference distances from the start (unbounded search).
        std::vector<int> dist(kMapWidth * kMapHeight, -1);
        std::queue<std::pair<int, int>> open;
        dist[sx * kMapHeight + sy] = 0;
        open.push({sx, sy});
        while (!open.empty()) {
            auto [x, y] = open.front();
            open.pop();
            for (const WalkOffset& o : kWalkOffsets) {
                const int nx = x + o.dx, ny = y + o.dy;
                if (!IsOnMap(nx, ny) || IsBlocked(world->grid.at(nx, ny)) || dist[nx * kMapHeight + ny] >= 0) continue;
                dist[nx * kMapHeight + ny] = dist[x * kMapHeight + y] + 1;
                open.push({nx, ny});
            }
        }
        const int want = dist[tx * kMapHeight + ty];
        if (want > 30) continue;  // far enough for the limit to decide

        Character& c = putRouted(21, sx, sy);
        const bool ok = PlanRoute(*world, planner, 21, tx, ty);
        SCOPED_TRACE(testing::Message() << "trial " << trial << " to (" << tx << "," << ty << ")");
        if (want < 0) {
            ++unreachable;
            EXPECT_FALSE(ok);
            EXPECT_EQ(c.cellX, tx);
            EXPECT_EQ(c.cellY, ty);
            continue;
        }
        ++found;
        ASSERT_TRUE(ok);
        const auto walks = QueuedDirections(c);
        ASSERT_EQ(int(walks.size()), want);
        int x = sx, y = sy;
        for (int d : walks) {
            x += kWalkOffsets[d].dx;
            y += kWalkOffsets[d].dy;
            ASSERT_FALSE(IsBlocked(world->grid.at(x, y))) << "route steps onto (" << x << "," << y << ")";
        }
        EXPECT_EQ(x, tx);
        EXPECT_EQ(y, ty);
    }
    EXPECT_GT(found, 50);
    EXPECT_GT(unreachable, 3);
}

}  // namespace
