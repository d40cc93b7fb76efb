/*
 * Checks how the wanderers are spawned and how each tick hands them random walks. The tests mostly
 * seed std::rand, run the game code, seed it again with the same value and repeat the expected
 * draws, so the number and order of std::rand calls are part of what is tested. The tick's count
 * lives in WanderState and is raised before the draws, so a test sets it to one less than the tick
 * it wants. Walks only enter a queue; StepActions has to run before a character turns or moves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>

#include "game/Wanderers.h"
#include "tests/game/ActorWorld.h"

using namespace game;

using namespace actortest;

namespace {

class WanderersTest : public ::testing::Test {
protected:
    std::unique_ptr<World> world = MakeWorld();
    WanderState state;
    const std::time_t now = 1'700'000'000;  // the calendar time each tick is given

    // The tests that call this once per round count on it leaving the queues empty. Otherwise
    // walks would pile up, and a wanderer holding three would get no more.
    void putWanderers() {
        for (int i = kFirstWanderer; i <= kLastWanderer; ++i) Put(*world, i, 100 + i, 100);
    }
    // The direction each wanderer got in the last tick (-1: none).
    std::vector<int> lastDirections() const {
        std::vector<int> out;
        for (int i = kFirstWanderer; i <= kLastWanderer; ++i) {
            const auto q = QueuedDirections(world->characters[i]);
            // The newest walk is at the back of the queue. If a tick skips a wanderer that still
            // has walks waiting, this gives its older walk, not -1.
            out.push_back(q.empty() ? -1 : q.back());
        }
        return out;
    }
};

TEST_F(WanderersTest, SpawnDrawsEachKindBeforeThatCharactersCell) {
    // First frame of the walk up of each kind (column, row on the character sheet).
    const int kindCol[4] = {1, 4, 10, 7}, kindRow[4] = {1, 5, 1, 1};
    for (unsigned seed : {1u, 7u, 12345u}) {
        world = MakeWorld();
        std::srand(seed);
        SpawnWanderers(*world);
        std::srand(seed);
        for (int i = kFirstWanderer; i <= kLastWanderer; ++i) {
            // Three draws per character, in this order, and in separate statements so that the
            // order is certain. One draw more or less in SpawnWanderers would shift every later
            // slot.
            const int kind = std::rand() % 4;
            const int x = std::rand() % 12;
            const int y = std::rand() % 12 + 1;
            const Character& c = world->characters[i];
            SCOPED_TRACE(testing::Message() << "seed " << seed << " slot " << i);
            EXPECT_EQ(c.cellX, x);
            EXPECT_EQ(c.cellY, y);
            EXPECT_EQ(c.anims[0].frames[0].col, kindCol[kind]);
            EXPECT_EQ(c.anims[0].frames[0].row, kindRow[kind]);
            EXPECT_EQ(c.active, 1);
            EXPECT_EQ(c.visible, 1);
            EXPECT_EQ(c.clampToMap, 0);
            EXPECT_EQ(c.facing, kDown);
            EXPECT_EQ(ActionCount(c), 0u);
        }
        // Spawning must leave all other slots alone, the player's included.
        for (int i = 0; i < kCharacterSlots; ++i)
            if (i < kFirstWanderer || i > kLastWanderer) {
                EXPECT_EQ(world->characters[i].active, 0) << i;
            }
    }
}

// Up to count 10 the draw is modulo 4. From 11 on it is modulo 3, unless the count leaves 1 when
// divided by 3: 13 and 16 draw modulo 4, while 12, 14 and 15 draw modulo 3. Count 18 is not in the
// table because the count is back at 0 after that tick.
TEST_F(WanderersTest, EachTickDrawsOneDirectionPerWandererByTheCountsRule) {
    // count during the tick -> modulus of the draw
    const struct {
        int count, modulus;
    } cases[] = {{1, 4}, {5, 4}, {10, 4}, {11, 3}, {12, 3}, {13, 4}, {14, 3}, {15, 3}, {16, 4}, {17, 3}};
    for (const auto& k : cases) {
        putWanderers();
        state.wanderCount = k.count - 1;
        std::srand(99);
        WanderTick(*world, state, now);
        EXPECT_EQ(state.wanderCount, k.count);
        std::srand(99);
        std::vector<int> expected;
        for (int i = kFirstWanderer; i <= kLastWanderer; ++i) expected.push_back(std::rand() % k.modulus);
        EXPECT_EQ(lastDirections(), expected) << "count " << k.count;
    }
}

TEST_F(WanderersTest, NoLeftInSixTicksOfTheCycleAndAllFourInTheOthers) {
    for (int count = 1; count <= kWanderCycle; ++count) {
        std::set<int> seen;
        // Sixty seeds with nine wanderers give 540 draws for each count, enough for every possible
        // direction to turn up.
        for (unsigned seed = 1; seed <= 60; ++seed) {
            putWanderers();
            state.wanderCount = count - 1;
            // Needed in each round, also because the tick that ends the cycle reseeds the
            // generator itself.
            std::srand(seed);
            WanderTick(*world, state, now);
            for (int d : lastDirections()) seen.insert(d);
        }
        // Left is direction 3, which a draw modulo 3 cannot give. This holds for counts 11, 12,
        // 14, 15, 17 and 18.
        const bool noLeft = count >= 11 && count % 3 != 1;
        const std::set<int> expected = noLeft ? std::set<int>{0, 1, 2} : std::set<int>{0, 1, 2, 3};
        EXPECT_EQ(seen, expected) << "count " << count;
    }
}

TEST_F(WanderersTest, AWandererWithThreeQueuedGetsNoneAndDrawsNothing) {
    putWanderers();
    // The entries with 3 and 4 must be skipped, which leaves six draws for nine wanderers. The 4
    // shows that the limit belongs to the tick, as RequestWalk itself takes a fourth walk.
    const std::size_t queued[9] = {3, 0, 1, 2, 4, 3, 0, 0, 2};
    for (int i = 0; i < 9; ++i)
        for (std::size_t n = 0; n < queued[i]; ++n) RequestWalk(world->characters[kFirstWanderer + i], kUp);
    std::srand(5);
    WanderTick(*world, state, now);
    std::srand(5);
    for (int i = 0; i < 9; ++i) {
        const Character& c = world->characters[kFirstWanderer + i];
        if (queued[i] > 2) {
            EXPECT_EQ(ActionCount(c), queued[i]) << "slot " << kFirstWanderer + i;
            continue;
        }
        // The skipped ones take no draw: the others follow the sequence without gaps.
        ASSERT_EQ(ActionCount(c), queued[i] + 1) << "slot " << kFirstWanderer + i;
        EXPECT_EQ(QueuedDirections(c).back(), std::rand() % 4);
    }
}

TEST_F(WanderersTest, TheCountWrapsAfterTheEighteenthTickAndTheGeneratorIsReseededWithTheTimeGiven) {
    putWanderers();
    // The 17th tick draws nine values and leaves the sequence alone.
    state.wanderCount = 16;
    std::srand(42);
    WanderTick(*world, state, now);
    EXPECT_EQ(state.wanderCount, 17);
    // After nine draws this must be the tenth number of seed 42, which the lines below work out by
    // throwing nine away.
    const int afterSeventeenth = std::rand();
    std::srand(42);
    for (int i = 0; i < 9; ++i) std::rand();
    EXPECT_EQ(afterSeventeenth, std::rand());

    // The 18th tick ends with srand of the calendar time it was given.
    for (int i = kFirstWanderer; i <= kLastWanderer; ++i) Put(*world, i, 100 + i, 100);
    std::srand(42);
    state.wanderCount = 17;
    WanderTick(*world, state, 1'234'567);
    // A braced list is evaluated from left to right, so the three numbers keep their order.
    const int drawn[3] = {std::rand(), std::rand(), std::rand()};
    EXPECT_EQ(state.wanderCount, 0);
    std::srand(1'234'567);
    for (int d : drawn) EXPECT_EQ(std::rand(), d);
    std::srand(42);
    for (int i = 0; i < 9; ++i) std::rand();
    // The counter-check: without a reseed, the next number would have been the tenth of seed 42.
    EXPECT_NE(std::rand(), drawn[0]) << "the old sequence went on";

    WanderTick(*world, state, now);
    EXPECT_EQ(state.wanderCount, 1);
}

TEST_F(WanderersTest, ABoxedInWandererTurnsButNeverMoves) {
    putWanderers();
    // The pattern's top-left corner is at (199, 199), so its open centre is (200, 200) with a
    // blocked cell on each of its four sides. The corners stay open, but a walk is never diagonal.
    Draw(*world, 199, 199, {".#.", "#.#", ".#."});
    Character& boxed = Put(*world, 21, 200, 200);
    std::set<int> faced;
    std::srand(11);
    for (int tick = 0; tick < 60; ++tick) {
        WanderTick(*world, state, now);
        // Nine rounds of steps after each tick let the queued walks be carried out. Without them
        // the facing would not change.
        for (int frame = 0; frame < 9; ++frame)
            for (int i = kFirstWanderer; i <= kLastWanderer; ++i) StepActions(*world, i);
        faced.insert(boxed.facing);
        EXPECT_EQ(boxed.cellX, 200);
        EXPECT_EQ(boxed.cellY, 200);
        EXPECT_EQ(boxed.offsetX, 0);
        EXPECT_EQ(boxed.offsetY, 0);
    }
    // All four directions must have been faced. This shows that the walks really ran and were
    // stopped by the walls, rather than never being tried.
    EXPECT_EQ(faced.size(), 4u);
}

}  // namespace
