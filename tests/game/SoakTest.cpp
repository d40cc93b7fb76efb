#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

#include "game/MapFile.h"
#include "game/PlayerKeys.h"
#include "game/Wanderers.h"
#include "tests/game/ActorWorld.h"

using namespace game;

using namespace actortest;

namespace {

// Walls, a lake and rubble, with blocked cells on the map's edges too, and a free corner
// where the characters spawn. Stands in for the default map when it is not there.
void GenerateWorld(World& world) {
    std::mt19937 gen(7);
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) {
            int blocked = gen() % 9 == 0 ? 1 : 0;
            if (x % 40 == 20 && y % 50 != 0) blocked = 1;  // walls with gaps
            if ((x - 300) * (x - 300) + (y - 300) * (y - 300) < 900) blocked = 1;  // a lake
            if (blocked == 0 && gen() % 50 == 0) blocked = 2;  // passable too
            world.grid.edit(x, y).blocked = blocked;
        }
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y) world.grid.edit(x, y).blocked = 0;
}

TEST(SoakTest, ThousandsOfTicksKeepEveryoneOnTheMapAndEveryQueueShort) {
    auto world = MakeWorld();
    const std::filesystem::path mapPath = std::filesystem::path(BRAMBLE_SOURCE_DIR) / "map" / "mapdata.map";
    const bool defaultMap = std::filesystem::exists(mapPath);
    if (defaultMap) {
        ASSERT_TRUE(ReadMapFile(world->grid, mapPath.string()).ok());
    } else {
        GenerateWorld(*world);
    }
    SCOPED_TRACE(defaultMap ? "default map" : "generated map");

    // As at start-up, then three wanderers moved next to the far edges.
    std::srand(1);
    SetupPlayerAtStart(*world);
    SpawnWanderers(*world);
    PlaceStartObjects(*world);
    Character& player = world->characters[kPlayer];
    Put(*world, 27, 399, 399);
    Put(*world, 28, 399, 150);
    Put(*world, 29, 150, 399);

    const int collectiblesAtStart = CountObjects(*world, 0);
    const int othersAtStart = CountObjects(*world, 1);
    int placed = 0, othersCovered = 0;
    std::set<std::pair<int, int>> visited;
    int edgeFrames = 0;  // frames a wanderer spent on a border cell

    std::mt19937 gen(99);  // the test's own choices; rand() belongs to the game
    const GameKey keys[] = {GameKey::Left, GameKey::Up,   GameKey::Right, GameKey::Down,  GameKey::Left,
                            GameKey::Up,   GameKey::Right, GameKey::Down, GameKey::Space, GameKey::Other};
    PlayerKeyState keyState;
    WanderState wander;
    for (int tick = 0; tick < 20000; ++tick) {
        WanderTick(*world, wander, std::time_t(tick));  // a reseed of its own each cycle, repeatable
        ASSERT_GE(wander.wanderCount, 0);
        ASSERT_LT(wander.wanderCount, kWanderCycle);
        // Between 0 and 12 frames per tick: sometimes the steps fall behind the ticks.
        const int frames = int(gen() % 13);
        for (int frame = 0; frame < frames; ++frame) {
            if (gen() % 3 == 0) {
                const GameKey key = keys[gen() % std::size(keys)];
                const int fx = player.cellX + kWalkOffsets[player.facing].dx;
                const int fy = player.cellY + kWalkOffsets[player.facing].dy;
                const bool onMap = IsOnMap(fx, fy);
                const std::int16_t before = onMap ? world->grid.at(fx, fy).objectId : std::int16_t(-1);
                PlayerKeyDown(*world, keyState, key);
                if (onMap && before != 0 && world->grid.at(fx, fy).objectId == 0) {
                    ++placed;
                    othersCovered += before == 1;
                }
                if (gen() % 4 == 0) PlayerKeyUp(keyState, GameKey::Space);
            }
            StepActions(*world, kPlayer);
            for (int i = kFirstWanderer; i <= kLastWanderer; ++i) StepActions(*world, i);

            for (int i : {0, 21, 22, 23, 24, 25, 26, 27, 28, 29}) {
                const Character& c = world->characters[i];
                ASSERT_TRUE(IsOnMap(c.cellX, c.cellY)) << "slot " << i << " at (" << c.cellX << "," << c.cellY
                                                       << ") tick " << tick;
                ASSERT_LE(ActionCount(c), i == kPlayer ? 1u : 3u) << "slot " << i << " tick " << tick;
                ASSERT_TRUE(c.offsetX == 0 || c.offsetY == 0);
                ASSERT_LE(std::abs(c.offsetX) + std::abs(c.offsetY), 16);
                if (i == kPlayer) continue;
                visited.insert({c.cellX, c.cellY});
                edgeFrames += c.cellX == 0 || c.cellY == 0 || c.cellX == 399 || c.cellY == 399;
            }
        }
    }
    // Only the player picks up: what it collected left the map, nothing else did.
    EXPECT_EQ(CountObjects(*world, 0), collectiblesAtStart + placed - player.collected);
    EXPECT_EQ(CountObjects(*world, 1), othersAtStart - othersCovered);
    EXPECT_GT(player.collected, 0);
    EXPECT_GT(visited.size(), 500u) << "the wanderers hardly moved";
    EXPECT_GT(edgeFrames, 0) << "the border was never reached";
    for (int i = 1; i < kCharacterSlots; ++i)
        if (i < kFirstWanderer || i > kLastWanderer) {
            EXPECT_EQ(ActionCount(world->characters[i]), 0u);
        }
}

}  // namespace
