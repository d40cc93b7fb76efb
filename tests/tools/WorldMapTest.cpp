// The committed default world, read the way the game reads it.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>

#include "game/MapFile.h"
#include "game/World.h"
#include "tests/support/TestSupport.h"
#include "tools/artwork/TerrainSheet.h"
#include "tools/artwork/WorldMap.h"

using namespace game;

namespace {

// Copies the committed map from the source tree into a temporary directory and loads the copy into
// a fresh World for each test. The tests then judge the loaded grid: the values in its cells, open
// ground where play starts, how far a flood fill gets from there, and whether writing the grid
// again gives the same bytes. Relative paths resolve inside dir, so the copy has to be there
// before ReadMapFile runs, and files a test writes stay away from the source tree.
class DefaultWorld : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::WriteFileBytes(dir.path() / "map" / "mapdata.map",
                                    testsupport::ReadFileBytes(testsupport::ProjectSourceDir() / "map" / "mapdata.map"));
        world = std::make_unique<World>();
        ASSERT_TRUE(ReadMapFile(world->grid, "map/mapdata.map").ok());
    }
    // Does no range check of its own, so a caller with computed coordinates asks IsOnMap first.
    bool passable(int x, int y) const { return !IsBlocked(world->grid.at(x, y)); }

    // Cells reachable from (x, y) through passable cells, four neighbours each.
    std::vector<char> reachable(int x, int y) const {
        // One flag per cell, row after row: cell (x, y) is at y * kMapWidth + x. Callers must
        // index the result the same way.
        std::vector<char> seen(std::size_t(kMapWidth) * kMapHeight, 0);
        std::deque<std::pair<int, int>> todo{{x, y}};
        // The start is marked without asking whether it is passable, so it counts as reached even
        // when blocked.
        seen[std::size_t(y) * kMapWidth + std::size_t(x)] = 1;
        while (!todo.empty()) {
            const auto [cx, cy] = todo.front();
            todo.pop_front();
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = cx + dx, ny = cy + dy;
                // IsOnMap must come first: a neighbour of an edge cell can lie outside the grid.
                if (!IsOnMap(nx, ny) || !passable(nx, ny)) continue;
                char& s = seen[std::size_t(ny) * kMapWidth + std::size_t(nx)];
                // Marked when queued, not when taken out, so a cell with several reached
                // neighbours enters the queue once and the loop ends.
                if (!s) s = 1, todo.emplace_back(nx, ny);
            }
        }
        return seen;
    }

    testsupport::TempWorkDir dir;
    platform::Bitmap scene{512, 512};
    std::unique_ptr<World> world;
};

}  // namespace

TEST_F(DefaultWorld, EveryCellNamesATileOfTheTerrainSheetAndAPlainBlockedValue) {
    std::set<std::pair<int, int>> tilesUsed;
    int blocked = 0;
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) {
            const MapCell& c = world->grid.at(x, y);
            ASSERT_EQ(c.tileSheet, 0) << x << "," << y;
            ASSERT_TRUE(c.tileCol >= 1 && c.tileCol <= art::kTerrainColumns && c.tileRow >= 1 &&
                        c.tileRow <= art::kTerrainRows)
                << x << "," << y;
            ASSERT_TRUE(c.blocked == 0 || c.blocked == 1) << x << "," << y;
            ASSERT_EQ(c.objectId, -1);
            // The sheet is 0 for every cell that gets here, so column and row alone identify a
            // tile.
            tilesUsed.insert({c.tileCol, c.tileRow});
            blocked += c.blocked;
        }
    // A world, not a lawn: many kinds of tiles, and obstacles without walling everything in.
    EXPECT_GT(tilesUsed.size(), 100u);
    // The sum counts cells because each value was checked to be 0 or 1. On a 100 by 100 grid the
    // bounds would be 1000 and 6000 blocked cells, both excluded.
    EXPECT_GT(blocked, kMapWidth * kMapHeight / 10);
    EXPECT_LT(blocked, kMapWidth * kMapHeight * 6 / 10);
}

TEST_F(DefaultWorld, SpawnAreaAndStartObjectCellsAreOpenGround) {
    for (int x = art::kSpawnLeft; x <= art::kSpawnRight; ++x)
        for (int y = art::kSpawnTop; y <= art::kSpawnBottom; ++y) EXPECT_TRUE(passable(x, y)) << x << "," << y;
    EXPECT_TRUE(passable(0, 0)) << "the player stands here before login";
    for (const StartObject& o : kStartObjects) {
        EXPECT_TRUE(passable(o.x, o.y)) << o.x << "," << o.y;
        // Open ground: grass, flowers or path, never a bridge, building or water tile.
        const MapCell& c = world->grid.at(o.x, o.y);
        // Rows 1 and 2 pass in any column, rows 3 to 5 only in columns 11 to 15: column 12, row 4
        // passes, column 3, row 4 does not.
        EXPECT_TRUE(c.tileRow <= 2 || (c.tileCol >= 11 && c.tileCol <= 15 && c.tileRow <= 5)) << o.x << "," << o.y;
    }
    // Start objects on the first screen, as the game's view opens at (0, 0).
    for (const StartObject& o : kStartObjects) EXPECT_TRUE(o.x < kViewColumns && o.y < kViewRows);
}

TEST_F(DefaultWorld, TheStartAreaOpensOntoTheWholeWorld) {
    const std::vector<char> seen = reachable(art::kSpawnLeft, art::kSpawnTop);
    const auto reached = [&](int x, int y) { return seen[std::size_t(y) * kMapWidth + std::size_t(x)] != 0; };
    for (int x = art::kSpawnLeft; x <= art::kSpawnRight; ++x)
        for (int y = art::kSpawnTop; y <= art::kSpawnBottom; ++y) EXPECT_TRUE(reached(x, y)) << x << "," << y;
    int farColumn = 0, farRow = 0;
    // Here i is the row along the last column and the column along the last row.
    for (int i = 0; i < kMapWidth; ++i) farColumn += reached(kMapWidth - 1, i), farRow += reached(i, kMapHeight - 1);
    EXPECT_GT(farColumn, 0) << "no way to the east edge";
    EXPECT_GT(farRow, 0) << "no way to the south edge";
    // Most open land belongs to the one walkable world.
    int open = 0, reachable = 0;
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) open += passable(x, y), reachable += reached(x, y);
    // The fill enters passable cells only, so this compares a part of the open cells with all of
    // them: of 1000 open cells, at least 801 must be reached.
    EXPECT_GT(reachable, open * 8 / 10);
}

TEST_F(DefaultWorld, IsInTheGamesOwnWriterFormat) {
    // Comparing bytes is stricter than comparing cells: a map that loads correctly but is encoded
    // differently from WriteMapFile's output fails.
    ASSERT_TRUE(WriteMapFile(world->grid, "map/rewritten.map").ok());
    EXPECT_TRUE(testsupport::ReadFileBytes(dir.path() / "map" / "rewritten.map") ==
                testsupport::ReadFileBytes(dir.path() / "map" / "mapdata.map"));
}
