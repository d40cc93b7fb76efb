/*
 * Checks the world's starting objects and the two questions asked of map cells: whether a cell
 * blocks and whether it lies on the map. The placement test marks some cells first, places the
 * objects, then looks at the whole grid, so both missing and extra objects show up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/World.h"

using namespace game;

TEST(World, StartObjectsTakeSixCellsAndLeavePassabilityAlone) {
    auto world = std::make_unique<World>();
    // Set before the placement, on two cells that will receive objects, so that a placement which
    // rewrites the whole cell instead of just its object would be noticed.
    world->grid.edit(8, 8).blocked = 1;      // a start object on a blocked cell stays there
    world->grid.edit(10, 8).tileCol = 7;
    PlaceStartObjects(*world);

    const struct {
        int x, y, id;
    } expected[] = {{8, 8, 0}, {2, 6, 0}, {5, 5, 0}, {10, 8, 1}, {12, 2, 1}, {5, 4, 1}};
    for (const auto& e : expected) EXPECT_EQ(world->grid.at(e.x, e.y).objectId, e.id) << e.x << "," << e.y;
    // An objectId of -1 means no object. Counting over the whole map catches objects outside the
    // six listed cells.
    int withObject = 0;
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y) withObject += world->grid.at(x, y).objectId != -1;
    EXPECT_EQ(withObject, 6);
    EXPECT_EQ(world->grid.at(8, 8).blocked, 1);
    EXPECT_EQ(world->grid.at(10, 8).tileCol, 7);

    // Both kinds are set up to play their three frames from the object sheet.
    const int rows[2] = {1, 5};
    for (int kind = 0; kind < 2; ++kind) {
        const ObjectKind& o = world->objects[kind];
        EXPECT_EQ(o.active, 1);
        EXPECT_EQ(o.visible, 1);
        EXPECT_EQ(o.animIndex, 0);
        const Animation& a = o.anims[0];
        EXPECT_EQ(a.playing, 1);
        EXPECT_EQ(a.frameCount, 3);
        EXPECT_EQ(a.restFrame, 1);
        EXPECT_EQ(a.sheets[0], &world->objectSheets[0]);
        EXPECT_EQ(o.anims[1].sheets[0], &world->objectSheets[0]);
        for (int f = 0; f < 3; ++f) {
            // Sheet columns count from 1, so frames 0, 1 and 2 lie in columns 1, 2 and 3.
            EXPECT_EQ(a.frames[f].col, f + 1);
            EXPECT_EQ(a.frames[f].row, rows[kind]);
        }
    }
    // Only two kinds are set up; the next entry stays inactive.
    EXPECT_EQ(world->objects[2].active, 0);
}

// Passability is "exactly 1": a map file may hold any number there. The map's cells run 0..399
// both ways, border cells included.
TEST(World, OnlyExactlyOneBlocksAndBorderCellsAreOnTheMap) {
    const struct {
        std::int32_t blocked;
        bool blocks;
    } values[] = {{0, false}, {1, true}, {2, false}, {-1, false}, {INT32_MAX, false}, {INT32_MIN, false}};
    // The last value of the cell is blocked. With 2, -1 and both extremes in the list, a test for
    // non-zero or for positive would fail.
    for (const auto& v : values) EXPECT_EQ(IsBlocked(MapCell{0, 1, 1, -1, v.blocked}), v.blocks) << v.blocked;

    const struct {
        int x, y;
        bool onMap;
    } cells[] = {{0, 0, true},    {399, 0, true},  {0, 399, true},   {399, 399, true}, {400, 0, false},
                 {0, 400, false}, {-1, 0, false},  {0, -1, false},   {400, 400, false}, {-1, 399, false}};
    for (const auto& c : cells) EXPECT_EQ(IsOnMap(c.x, c.y), c.onMap) << c.x << "," << c.y;
}
