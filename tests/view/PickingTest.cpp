// Screen picking: panel pixels through the depth buffer of the last frame to map cells.
#include <cmath>

#include "tests/view/PanelFixture.h"
#include "tests/view/ViewFixtures.h"
#include "view/Picking.h"

using namespace viewtest;
using game::GridPoint;

TEST(ModelPointToCell, TruncatesTowardZeroOnBothSteps) {
    struct Case {
        float ox, oy;
        int column, row;  // relative to the view origin (10, 20)
    };
    const Case cases[] = {
        {-1.0f, 1.0f, 0, 0},             // the scene's top-left corner
        {-1.0006f, 1.0f, 0, 0},          // px about -0.15: still the first column
        {-1.0390625f, 1.0390625f, 0, 0}, // px = py = -10: truncation toward zero, not floor
        {-1.09375f, 1.0f, -1, 0},        // px = -24
        {0.5f, 1.0f, 16, 0},             // px = 384: just right of the view
        {0.49f, 1.0f, 15, 0},
        {-1.0f, -0.125f, 0, 12},         // py = 288: just below the view
        {-1.0f, -0.12f, 0, 11},
        {1.0f, -1.0f, 21, 21},           // px = py = 512
        {-0.90625f, 0.90625f, 1, 1},     // px = py = 24
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModelPointToCell(c.ox, c.oy, 512, 512, 10, 20, 24, 24), (GridPoint{10 + c.column, 20 + c.row}))
            << c.ox << ", " << c.oy;
    }
}

TEST(ModelPointToCell, UnusablePointsAndCellSizesGiveNoCell) {
    EXPECT_EQ(ModelPointToCell(std::nanf(""), 0.0f, 512, 512, 0, 0, 24, 24), std::nullopt);
    EXPECT_EQ(ModelPointToCell(0.0f, INFINITY, 512, 512, 0, 0, 24, 24), std::nullopt);
    EXPECT_EQ(ModelPointToCell(1e30f, 0.0f, 512, 512, 0, 0, 24, 24), std::nullopt);
    EXPECT_EQ(ModelPointToCell(0.0f, 0.0f, 512, 512, 0, 0, 0, 24), std::nullopt);
    EXPECT_EQ(ModelPointToCell(0.0f, 0.0f, 512, 512, 0, 0, 24, -1), std::nullopt);
}

namespace {

class PickingTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        world = std::make_unique<ViewWorld>(clock);
        world->w().viewX = 10;
        world->w().viewY = 20;
        panel->presentFrame();
    }
    // The cell under a point that shows one.
    GridPoint cell(int x, int y) {
        const std::optional<GridPoint> cell = ScreenToCell(*panel, world->w(), x, y);
        EXPECT_TRUE(cell) << "no cell under " << x << ", " << y;
        return cell.value_or(GridPoint{-1, -1});
    }
    bool offMap(int x, int y) { return !ScreenToCell(*panel, world->w(), x, y); }
    testsupport::TestClock clock;
    std::unique_ptr<ViewWorld> world;
};

}  // namespace

TEST_F(PickingTest, SquareEdgesAndTheBackgroundAtTiltZero) {
    // Column 3 is the first on the square: ox just below -1 still gives viewX.
    const PickResult left = PickPoint(*panel, 3, 200);
    ASSERT_TRUE(left.valid);
    EXPECT_TRUE(left.onSquare);
    EXPECT_LT(left.x, -1.0f);
    EXPECT_GT(left.x, -1.0f - 2.0f / 512.0f);
    EXPECT_NEAR(left.z, 1.0f, 1e-3f);
    EXPECT_EQ(cell(3, 200).x, 10);

    // Column 2 and the band above the square show the background: no cell.
    const PickResult background = PickPoint(*panel, 2, 200);
    ASSERT_TRUE(background.valid);
    EXPECT_FALSE(background.onSquare);
    EXPECT_LT(background.x, -5.0f);  // on the far plane
    EXPECT_TRUE(offMap(2, 200));
    for (int y : {0, 10, 29}) EXPECT_TRUE(offMap(200, y)) << y;

    // The top-left cell of the view starts at the square's top-left corner.
    int firstRow = 0;
    while (firstRow < 100 && !PickPoint(*panel, 200, firstRow).onSquare) ++firstRow;
    EXPECT_GE(firstRow, 30);
    EXPECT_LE(firstRow, 32);
    const GridPoint corner = cell(3, firstRow);
    EXPECT_EQ(corner.x, 10);
    EXPECT_EQ(corner.y, 20);
}

TEST_F(PickingTest, MouseRowZeroReadsTheTopWindowRow) {
    // The top of the panel is background and its bottom is square: a reader that did not flip
    // the row would see it the other way round.
    EXPECT_FALSE(PickPoint(*panel, 200, 0).onSquare);
    EXPECT_TRUE(PickPoint(*panel, 200, 511).onSquare);
    const PickResult bottom = PickPoint(*panel, 200, 511);
    EXPECT_LT(bottom.y, -0.7f);  // low on the square: scene row about 438
    EXPECT_GT(bottom.y, -0.75f);
}

TEST_F(PickingTest, CellsRightOfAndBelowTheViewAreNumberedOn) {
    // Along a row, columns rise one at a time from viewX, and viewX + 16 begins where ox reaches 0.5.
    int previous = 10, crossings = 0;
    for (int x = 3; x < 512; ++x) {
        const PickResult p = PickPoint(*panel, x, 200);
        const GridPoint c = cell(x, 200);
        ASSERT_TRUE(c.x == previous || c.x == previous + 1) << x;
        if (c.x == 26) {
            if (previous == 25) {
                ++crossings;
                EXPECT_GE(p.x, 0.5f);
                EXPECT_LT(PickPoint(*panel, x - 1, 200).x, 0.5f);
            }
        }
        previous = c.x;
    }
    EXPECT_EQ(crossings, 1);
    EXPECT_GE(previous, 10 + 18);  // the square shows scene columns up to about 463
    EXPECT_LE(previous, 10 + 19);

    int previousRow = 20, rowCrossings = 0;
    for (int y = 31; y < 512; ++y) {
        const GridPoint c = cell(200, y);
        ASSERT_TRUE(c.y == previousRow || c.y == previousRow + 1) << y;
        if (c.y == 32 && previousRow == 31) {
            ++rowCrossings;
            EXPECT_LE(PickPoint(*panel, 200, y).y, -0.125f);
            EXPECT_GT(PickPoint(*panel, 200, y - 1).y, -0.125f);
        }
        previousRow = c.y;
    }
    EXPECT_EQ(rowCrossings, 1);
    EXPECT_GE(previousRow, 20 + 18);
}

TEST_F(PickingTest, AFullTurnPicksLikeTheStart) {
    std::vector<PickResult> start;
    const int xs[] = {3, 50, 120, 260, 400, 510};
    const int ys[] = {35, 100, 250, 400, 511};
    for (int x : xs)
        for (int y : ys) start.push_back(PickPoint(*panel, x, y));
    for (int i = 0; i < 18; ++i) TiltView(*panel);
    panel->presentFrame();
    std::size_t k = 0;
    for (int x : xs)
        for (int y : ys) {
            const PickResult p = PickPoint(*panel, x, y);
            EXPECT_EQ(p.onSquare, start[k].onSquare) << x << "," << y;
            EXPECT_NEAR(p.x, start[k].x, 1e-3f) << x << "," << y;
            EXPECT_NEAR(p.y, start[k].y, 1e-3f) << x << "," << y;
            ++k;
        }
}

TEST_F(PickingTest, TiltedSquareStillMapsItsCorner) {
    TiltView(*panel);
    TiltView(*panel);
    panel->presentFrame();
    // Find the square's top-left corner on screen, then pick just inside it.
    int top = 0;
    while (top < 512 && !PickPoint(*panel, 256, top).onSquare) ++top;
    ASSERT_LT(top, 200);
    int left = 0;
    while (left < 512 && !PickPoint(*panel, left, top + 1).onSquare) ++left;
    const GridPoint c = cell(left + 1, top + 1);
    EXPECT_EQ(c.x, 10);
    EXPECT_EQ(c.y, 20);
    const PickResult p = PickPoint(*panel, left + 1, top + 1);
    EXPECT_NEAR(p.z, 1.0f, 1e-2f);  // on the square's plane, though it is turned
}

TEST_F(PickingTest, PointsOutsideThePanelGiveNoCellAndReadNothing) {
    const int points[][2] = {{-1, 200}, {512, 200}, {200, -1}, {200, 512}, {100000, 5}, {-100000, -100000}};
    for (const auto& pt : points) {
        EXPECT_FALSE(PickPoint(*panel, pt[0], pt[1]).valid) << pt[0] << "," << pt[1];
        EXPECT_TRUE(offMap(pt[0], pt[1])) << pt[0] << "," << pt[1];
    }
}

TEST_F(PickingTest, BackgroundGivesNoCellEvenWhenTheViewIsNearTheMapEnd) {
    // Far-plane points lie hundreds of cells away; with a view at the bottom right they would
    // otherwise land on real cells.
    world->w().viewX = 391;
    world->w().viewY = 393;
    EXPECT_TRUE(offMap(1, 300));
    EXPECT_TRUE(offMap(300, 5));
    const GridPoint inside = cell(100, 100);
    EXPECT_EQ(inside.x, 391 + 3);
    EXPECT_EQ(inside.y, 393 + 2);
}

TEST(PickingHidden, BeforeTheFirstFrameThereIsNoCell) {
    ViewPanel panel;
    testsupport::TestClock clock;
    ViewWorld v(clock);
    EXPECT_EQ(ScreenToCell(panel, v.w(), 100, 100), std::nullopt);
}
