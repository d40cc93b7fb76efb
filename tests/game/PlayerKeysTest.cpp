/*
 * Drives the player's keys against a world and checks what they leave in the action queue, on the
 * player and on the grid. An arrow key-down queues a walk, and moving or turning waits for the
 * action steps that follow, whereas space puts its object on the grid during the key-down. The
 * held state of space lives in the key state and outlasts a key-down, so loops that reuse the
 * fixture reset it, and sometimes the world, between cases.
 */
#include <gtest/gtest.h>

#include "game/PlayerKeys.h"
#include "tests/game/ActorWorld.h"

using namespace game;

using namespace actortest;

namespace {

class PlayerKeysTest : public ::testing::Test {
protected:
    std::unique_ptr<World> world = MakeWorld();
    PlayerKeyState keys;

    // Returns a reference into the current world, so it must not be used after world is replaced.
    // Putting the player again reuses the same slot, which is why tests can keep reading an
    // earlier reference.
    Character& putPlayer(int x, int y, int facing) {
        Character& p = Put(*world, kPlayer, x, y, true);
        // Both are set together because a turn changes both, as the blocked-cell test checks.
        p.facing = p.animIndex = facing;
        return p;
    }
};

TEST_F(PlayerKeysTest, ArrowKeysQueueTheirWalkAndOtherKeysNothing) {
    const struct {
        GameKey key;
        std::vector<int> queued;
    } cases[] = {
        {GameKey::Left, {kLeft}}, {GameKey::Up, {kUp}},    {GameKey::Right, {kRight}},
        {GameKey::Down, {kDown}}, {GameKey::Space, {}}, {GameKey::Other, {}},
    };
    for (const auto& k : cases) {
        Character& p = putPlayer(10, 10, kDown);
        // Space is pressed in one of the cases and not released; without the reset it would still
        // be held when the next key goes down.
        keys = {};
        PlayerKeyDown(*world, keys, k.key);
        EXPECT_EQ(QueuedDirections(p), k.queued) << "key " << int(k.key);
        EXPECT_EQ(p.facing, kDown) << "a key-down never turns the player by itself";
    }
}

TEST_F(PlayerKeysTest, RepeatsAreIgnoredMidWalkSoAHeldArrowWalksCellAfterCell) {
    Character& p = putPlayer(10, 10, kDown);
    PlayerKeyDown(*world, keys, GameKey::Right);
    StepActions(*world, kPlayer);
    // One step has started the walk, so neither a repeat nor a different arrow is added to the
    // queue.
    PlayerKeyDown(*world, keys, GameKey::Right);
    PlayerKeyDown(*world, keys, GameKey::Down);
    EXPECT_EQ(QueuedDirections(p), std::vector<int>{kRight});

    // One repeat per frame for 20 frames: four whole walks, one after another.
    putPlayer(10, 10, kDown);
    for (int frame = 0; frame < 20; ++frame) {
        PlayerKeyDown(*world, keys, GameKey::Right);
        EXPECT_LE(ActionCount(p), 1u);
        StepActions(*world, kPlayer);
    }
    // A walk takes five steps, so 20 frames give 20 / 5 = 4 cells, from 10 to 14. The fourth walk
    // ends on the last frame, which leaves the queue empty.
    EXPECT_EQ(p.cellX, 14);
    EXPECT_EQ(p.cellY, 10);
    EXPECT_EQ(ActionCount(p), 0u);
}

TEST_F(PlayerKeysTest, AnArrowTowardsTheEdgeUnderfootQueuesNothingAndDoesNotTurn) {
    const struct {
        int x, y;
        GameKey key;
    } cases[] = {{0, 10, GameKey::Left}, {10, 0, GameKey::Up}, {399, 10, GameKey::Right}, {10, 399, GameKey::Down}};
    for (const auto& k : cases) {
        Character& p = putPlayer(k.x, k.y, kDown);
        // The player already faces down in this case, so a wrong turn down could not be seen;
        // facing up makes it visible.
        if (k.key == GameKey::Down) p.facing = p.animIndex = kUp;
        const int facing = p.facing;
        PlayerKeyDown(*world, keys, k.key);
        // Turns happen on a step, so the facing is compared after one has run.
        StepActions(*world, kPlayer);
        EXPECT_EQ(ActionCount(p), 0u);
        EXPECT_EQ(p.facing, facing);
        EXPECT_EQ(p.cellX, k.x);
        EXPECT_EQ(p.cellY, k.y);
    }
}

TEST_F(PlayerKeysTest, AnArrowTowardsABlockedCellTurnsThePlayerOnTheNextStep) {
    world->grid.edit(11, 10).blocked = 1;
    Character& p = putPlayer(10, 10, kDown);
    PlayerKeyDown(*world, keys, GameKey::Right);
    // Unlike the map's edge, a blocked cell does not stop the walk from being queued. The step
    // finds the wall, turns the player and drops the walk.
    EXPECT_EQ(ActionCount(p), 1u);
    EXPECT_EQ(p.facing, kDown);
    StepActions(*world, kPlayer);
    EXPECT_EQ(ActionCount(p), 0u);
    EXPECT_EQ(p.facing, kRight);
    EXPECT_EQ(p.animIndex, kRight);
    EXPECT_EQ(p.cellX, 10);
    // The next press is accepted at once.
    PlayerKeyDown(*world, keys, GameKey::Down);
    EXPECT_EQ(QueuedDirections(p), std::vector<int>{kDown});
}

TEST_F(PlayerKeysTest, SpacePlacesACollectibleOnTheFacedCellUntilReleased) {
    const struct {
        int facing, x, y;
    } cases[] = {{kUp, 10, 9}, {kRight, 11, 10}, {kDown, 10, 11}, {kLeft, 9, 10}};
    for (const auto& k : cases) {
        // The previous case leaves walls behind, so the world is made anew, and the player is put
        // on it afterwards.
        world = MakeWorld();
        keys = {};
        putPlayer(10, 10, k.facing);
        world->grid.edit(k.x, k.y).blocked = 1;  // ignored
        world->grid.edit(k.x, k.y).objectId = 1; // overwritten
        PlayerKeyDown(*world, keys, GameKey::Space);
        EXPECT_TRUE(keys.spaceHeld);
        EXPECT_EQ(world->grid.at(k.x, k.y).objectId, 0);
        // Counting over the whole map shows that exactly one cell got the object, besides the
        // faced cell being right.
        EXPECT_EQ(CountObjects(*world, 0), 1);
        EXPECT_EQ(CountObjects(*world, 1), 0);

        // Any other key-down while held places again; after the key-up nothing does.
        world->grid.edit(k.x, k.y).objectId = -1;
        PlayerKeyDown(*world, keys, GameKey::Other);
        EXPECT_EQ(world->grid.at(k.x, k.y).objectId, 0);
        PlayerKeyUp(keys, GameKey::Space);
        EXPECT_FALSE(keys.spaceHeld);
        world->grid.edit(k.x, k.y).objectId = -1;
        PlayerKeyDown(*world, keys, GameKey::Other);
        EXPECT_EQ(CountObjects(*world, 0), 0);
    }
}

TEST_F(PlayerKeysTest, OnlyASpaceKeyUpReleasesSpace) {
    putPlayer(10, 10, kDown);
    PlayerKeyDown(*world, keys, GameKey::Space);
    // Key-ups of other keys leave the held flag alone.
    for (GameKey key : {GameKey::Left, GameKey::Down, GameKey::Other}) PlayerKeyUp(keys, key);
    EXPECT_TRUE(keys.spaceHeld);
}

TEST_F(PlayerKeysTest, SpaceIsIgnoredMidWalkButItsReleaseIsNot) {
    Character& p = putPlayer(10, 10, kDown);
    PlayerKeyDown(*world, keys, GameKey::Right);
    PlayerKeyDown(*world, keys, GameKey::Space);
    // The press is dropped whole: it is not remembered for when the walk ends, so space has to be
    // pressed again.
    EXPECT_FALSE(keys.spaceHeld);
    EXPECT_EQ(CountObjects(*world, 0), 0);

    // The queue must be empty before the next press, or space would be ignored once more.
    StepUntilIdle(*world, kPlayer);
    PlayerKeyDown(*world, keys, GameKey::Space);
    ASSERT_TRUE(keys.spaceHeld);
    // Starts a walk with space already held, so that the release comes while an action is queued.
    PlayerKeyDown(*world, keys, GameKey::Right);
    ASSERT_EQ(ActionCount(p), 1u);
    PlayerKeyUp(keys, GameKey::Space);
    EXPECT_FALSE(keys.spaceHeld);
}

TEST_F(PlayerKeysTest, SpaceWithAnArrowUsesTheFacingFromBeforeTheKey) {
    Character& p = putPlayer(10, 10, kDown);
    PlayerKeyDown(*world, keys, GameKey::Space);
    // Clears what the first press placed, so that the object checked below comes from the arrow's
    // key-down.
    world->grid.edit(10, 11).objectId = -1;
    PlayerKeyDown(*world, keys, GameKey::Right);
    // Placing looks at the facing of the moment, still down, and gives (10, 11). The turn to the
    // right comes with the walk, which then ends on the empty (11, 10) and collects nothing.
    EXPECT_EQ(world->grid.at(10, 11).objectId, 0);
    EXPECT_EQ(world->grid.at(11, 10).objectId, -1);
    StepUntilIdle(*world, kPlayer);
    EXPECT_EQ(p.collected, 0);
}

TEST_F(PlayerKeysTest, SpaceAndRightWhileFacingRightPlacesThenPicksUp) {
    Character& p = putPlayer(10, 10, kRight);
    PlayerKeyDown(*world, keys, GameKey::Space);
    PlayerKeyDown(*world, keys, GameKey::Right);  // a repeat of space would be ignored now
    EXPECT_EQ(world->grid.at(11, 10).objectId, 0);
    // The object lies on (11, 10) before the walk gets there, so arriving picks it up: collected
    // goes from 0 to 1 and the cell back to -1.
    StepUntilIdle(*world, kPlayer);
    EXPECT_EQ(p.cellX, 11);
    EXPECT_EQ(world->grid.at(11, 10).objectId, -1);
    EXPECT_EQ(p.collected, 1);
    // Still held: the next key-down places one on (12, 10) and walks onto it.
    PlayerKeyDown(*world, keys, GameKey::Right);
    StepUntilIdle(*world, kPlayer);
    EXPECT_EQ(p.collected, 2);
    EXPECT_EQ(CountObjects(*world, 0), 0);
}

TEST_F(PlayerKeysTest, NothingIsPlacedOffTheMap) {
    const struct {
        int x, y, facing;
    } cases[] = {{0, 10, kLeft}, {10, 0, kUp}, {399, 10, kRight}, {10, 399, kDown}, {0, 0, kUp}, {399, 399, kRight}};
    for (const auto& k : cases) {
        putPlayer(k.x, k.y, k.facing);
        keys = {};
        PlayerKeyDown(*world, keys, GameKey::Space);
        // Tries the second way of placing too, a different key going down while space is held.
        PlayerKeyDown(*world, keys, GameKey::Other);
        // The key counts as held even when there was no cell to place on.
        EXPECT_TRUE(keys.spaceHeld);
        EXPECT_EQ(CountObjects(*world, 0), 0) << "(" << k.x << "," << k.y << ")";
    }
}

TEST_F(PlayerKeysTest, WalkDownButtonQueuesAWalkWhateverIsQueued) {
    Character& p = putPlayer(10, 10, kUp);
    PlayerKeyDown(*world, keys, GameKey::Right);
    // The button skips the check that makes key-downs ignored while a walk is queued, so two
    // presses add two walks behind the first.
    WalkPlayerDown(*world);
    WalkPlayerDown(*world);
    EXPECT_EQ(QueuedDirections(p), (std::vector<int>{kRight, kDown, kDown}));
    StepUntilIdle(*world, kPlayer);
    // One walk right and two down lead from (10, 10) to (11, 12).
    EXPECT_EQ(p.cellX, 11);
    EXPECT_EQ(p.cellY, 12);
    // The player's clamp still applies at the bottom edge.
    putPlayer(10, 399, kUp);
    WalkPlayerDown(*world);
    EXPECT_EQ(ActionCount(p), 0u);
}

}  // namespace
