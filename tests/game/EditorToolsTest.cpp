// The editor's tools on the map document: fill, rectangle and pick, each fill or rectangle one
// step of the undo history, without a window.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "game/MapDocument.h"
#include "game/MapEditing.h"
#include "game/MapRecovery.h"
#include "tests/support/TestSupport.h"

using namespace game;

namespace {

// After the first value come the tile's column and row, the object id (-1 for none) and the
// blocked flag.
constexpr MapCell kWall{0, 2, 2, -1, 1};      // another tile, blocked
// Differs from a blank cell in the blocked flag alone, so it shows whether a fill compares
// passability as well as the tile.
constexpr MapCell kLowWall{0, 1, 1, -1, 1};   // the blank world's tile, blocked
constexpr MapCell kSand{0, 3, 3, -1, 0};      // another tile, passable

// The column runs the full height of the map, so a fill cannot get round its ends and each side
// becomes an area of its own.
void WallColumn(MapGrid& grid, int x, const MapCell& cell) {
    for (int y = 0; y < kMapHeight; ++y) grid.edit(x, y) = cell;
}

// Draws `rows` with its top-left at (left, top): '#' a wall, 'o' the blank tile blocked,
// 's' sand; anything else stays as it is.
void DrawTerrain(MapGrid& grid, int left, int top, std::initializer_list<const char*> rows) {
    // Coordinates are not checked here: the caller keeps the drawing on the map. Rows may differ
    // in length, as each is read to its terminating null.
    int y = top;
    for (const char* row : rows) {
        for (int x = left; *row; ++row, ++x) {
            if (*row == '#') grid.edit(x, y) = kWall;
            if (*row == 'o') grid.edit(x, y) = kLowWall;
            if (*row == 's') grid.edit(x, y) = kSand;
        }
        ++y;
    }
}

// Duplicates collapse in the set, so comparing its size with the vector's reveals a cell listed
// twice.
std::set<std::pair<int, int>> AsSet(const std::vector<GridPoint>& cells) {
    std::set<std::pair<int, int>> set;
    for (const GridPoint& p : cells) set.insert({p.x, p.y});
    return set;
}

}  // namespace

// --- Fill ---

TEST(EditorTools, AFillTakesTheConnectedCellsThatLookAndWalkAlike) {
    // `cells` is the exact size of the area; `in` and `out` are samples. A wall at column 10
    // leaves columns 0 to 9, 10 * 400 cells. The ring's hole is 3 by 3 less the sand in its
    // middle, 8 cells. Outside a ring, the 25 cells of its whole square are missing from the
    // 160000.
    const struct Case {
        const char* what;
        std::function<void(MapGrid&)> draw;
        GridPoint start;
        std::size_t cells;
        std::vector<GridPoint> in, out;
    } cases[] = {
        {"the blank world", [](MapGrid&) {}, {200, 200}, 160000, {{0, 0}, {399, 399}, {0, 399}}, {}},
        {"a wall across the map", [](MapGrid& g) { WallColumn(g, 10, kWall); }, {3, 3}, 10 * 400, {{9, 399}}, {{10, 0}, {11, 0}}},
        {"the wall itself", [](MapGrid& g) { WallColumn(g, 10, kWall); }, {10, 77}, 400, {{10, 0}, {10, 399}}, {{9, 0}}},
        // Column 0 against a wall at 1: a fill that wrapped from one column's end into the next,
        // or round the map, would leak.
        {"the map's left edge", [](MapGrid& g) { WallColumn(g, 1, kWall); }, {0, 5}, 400, {{0, 0}, {0, 399}}, {{399, 0}, {2, 0}}},
        {"the map's right edge", [](MapGrid& g) { WallColumn(g, 398, kWall); }, {399, 0}, 400, {{399, 399}}, {{0, 0}, {397, 0}}},
        {"inside a ring: the hole",
         [](MapGrid& g) { DrawTerrain(g, 50, 50, {"#####", "#...#", "#.s.#", "#...#", "#####"}); }, {51, 51}, 8,
         {{53, 53}, {51, 53}}, {{52, 52}, {50, 50}, {49, 49}}},
        {"outside the ring",
         [](MapGrid& g) { DrawTerrain(g, 50, 50, {"#####", "#...#", "#...#", "#...#", "#####"}); }, {0, 0}, 160000 - 25,
         {{49, 50}, {55, 55}}, {{51, 51}, {50, 50}}},
        {"a diagonal gap does not leak", [](MapGrid& g) { DrawTerrain(g, 0, 0, {".#", "#."}); }, {0, 0}, 1, {{0, 0}}, {{1, 1}}},
        {"the same tile, the other passability", [](MapGrid& g) { DrawTerrain(g, 0, 0, {".o", "oo"}); }, {0, 0}, 1, {}, {{1, 0}}},
        {"the blocked cells of that tile", [](MapGrid& g) { DrawTerrain(g, 0, 0, {".o", "oo"}); }, {1, 0}, 3, {{0, 1}, {1, 1}}, {{0, 0}}},
        {"off the map", [](MapGrid&) {}, {-1, 0}, 0, {}, {}},
        {"past the last row", [](MapGrid&) {}, {5, 400}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new grid is the blank world, so one case's walls cannot limit the next case's fill.
        auto grid = std::make_unique<MapGrid>();
        c.draw(*grid);
        const std::vector<GridPoint> area = CellsToFill(*grid, c.start);
        const auto set = AsSet(area);
        EXPECT_EQ(area.size(), c.cells);
        EXPECT_EQ(set.size(), area.size()) << "each cell once";
        // A start off the map gives an empty area, which cannot contain the start.
        if (!area.empty()) {
            EXPECT_TRUE(set.contains({c.start.x, c.start.y}));
        }
        for (const GridPoint& p : c.in) EXPECT_TRUE(set.contains({p.x, p.y})) << p.x << "," << p.y;
        for (const GridPoint& p : c.out) EXPECT_FALSE(set.contains({p.x, p.y})) << p.x << "," << p.y;
    }
}

// --- Rectangle ---

TEST(EditorTools, ARectangleTakesEveryCellBetweenItsCornersOnTheMap) {
    // The corners come in any order and may lie off the map; the four numbers are the bounds after
    // sorting and cutting. From (397, 396) to (405, 420) columns 397 to 399 and rows 396 to 399
    // remain: 3 * 4 = 12 cells.
    const struct Case {
        GridPoint a, b;
        int left, top, right, bottom;  // what is left of it on the map; right < left: nothing
    } cases[] = {
        {{2, 3}, {5, 7}, 2, 3, 5, 7},        // down and right
        {{5, 7}, {2, 3}, 2, 3, 5, 7},        // up and left
        {{5, 3}, {2, 7}, 2, 3, 5, 7},        // down and left
        {{2, 7}, {5, 3}, 2, 3, 5, 7},        // up and right
        {{9, 9}, {9, 9}, 9, 9, 9, 9},        // one cell
        {{-4, -2}, {1, 1}, 0, 0, 1, 1},      // past the top-left corner
        {{397, 396}, {405, 420}, 397, 396, 399, 399},
        {{-5, 10}, {-1, 12}, 0, 0, -1, -1},  // wholly off the map
        {{-10, -10}, {410, 410}, 0, 0, 399, 399},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y);
        const std::vector<GridPoint> cells = CellsInRectangle(c.a, c.b);
        const std::size_t expected =
            c.right < c.left ? 0 : std::size_t(c.right - c.left + 1) * std::size_t(c.bottom - c.top + 1);
        // The right count, each cell within bounds and no cell twice together prove that the
        // result is the whole rectangle, without comparing it to a list.
        ASSERT_EQ(cells.size(), expected);
        for (const GridPoint& p : cells) {
            EXPECT_TRUE(p.x >= c.left && p.x <= c.right && p.y >= c.top && p.y <= c.bottom) << p.x << "," << p.y;
        }
        EXPECT_EQ(AsSet(cells).size(), cells.size());
    }
}

// --- On the document: one undo step each ---

namespace {

// Plays the mouse on a document without a window: press, drag and release become beginStroke,
// continueStroke and endStroke. Painted cells are read back from the grid that the document was
// given.
class Tools : public ::testing::Test {
protected:
    // A locked document ignores edits and picks, so without this the tests would see an unchanged
    // map.
    void SetUp() override { document.setUnlocked(true); }
    const MapCell& cell(int x, int y) const { return grid->at(x, y); }
    void press(GridPoint p) { document.beginStroke(p); }
    // An empty point stands for the mouse being outside the map's square. The stroke begins all
    // the same and takes its start from the first cell that a drag reaches.
    void pressOffTheSquare() { document.beginStroke(std::nullopt); }
    void drag(std::initializer_list<std::optional<GridPoint>> points) {
        for (const auto& p : points) document.continueStroke(p);
    }
    void release() { document.endStroke(); }

    // The order of these members matters: the working directory is entered before the document
    // exists and left after it is gone, and the grid must exist before the document that paints on
    // it and outlive it.
    testsupport::TempWorkDir dir;
    std::unique_ptr<MapGrid> grid = std::make_unique<MapGrid>();
    MapDocument document{*grid, "map/none.map"};
};

}  // namespace

TEST_F(Tools, AFillIsOneStepWhateverItsSizeAndUndoTakesItBackWhole) {
    // The walls shut off cells (0, 0) and (1, 0) in the corner. They look like the rest of the map
    // but cannot be reached from (100, 100).
    DrawTerrain(*grid, 0, 0, {"..#", "###"});
    grid->edit(300, 300).objectId = 4;
    document.setTool(Tool::Fill);
    document.setBrushTile(3, 3);
    press({100, 100});
    EXPECT_EQ(cell(100, 100).tileCol, 3) << "a fill paints at the press";
    release();
    ASSERT_EQ(document.undoStack().count(), 1);
    EXPECT_EQ(cell(399, 399).tileCol, 3);
    EXPECT_EQ(cell(0, 0).tileCol, 1) << "behind the wall";
    EXPECT_EQ(cell(300, 300).objectId, 4) << "objects stay";
    EXPECT_TRUE(document.isModified());

    document.undo();
    EXPECT_EQ(cell(399, 399).tileCol, 1);
    EXPECT_EQ(cell(100, 100).tileCol, 1);
    EXPECT_FALSE(document.isModified());
    document.redo();
    EXPECT_EQ(cell(5, 5).tileCol, 3);
    EXPECT_EQ(cell(2, 0).tileCol, 2) << "the wall stays";

    // The area already looks like the brush: nothing to undo.
    press({5, 5});
    release();
    // The count and the index both stay at 1: no step was added, and the redone fill is still the
    // current one.
    EXPECT_EQ(document.undoStack().count(), 1);
    EXPECT_EQ(document.undoStack().index(), 1);
}

TEST_F(Tools, ARectanglePaintsAtTheReleaseFromThePressToTheLastCellOnTheMap) {
    document.setTool(Tool::Rectangle);
    document.setBrushTile(4, 4);
    // The brush starts out passable, so after this toggle the painted cells must come out blocked.
    document.togglePassable();
    press({10, 10});
    // Each drag moves the far corner, and the last one on the map counts: columns 10 to 14 and
    // rows 10 to 13.
    drag({GridPoint{12, 11}, GridPoint{14, 13}});
    EXPECT_EQ(cell(10, 10).tileCol, 1) << "nothing painted while dragging";
    // Fatal on failure, because the next line dereferences the optional.
    ASSERT_TRUE(document.draggedRectangle());
    EXPECT_EQ(document.draggedRectangle()->second, (GridPoint{14, 13}));
    drag({std::nullopt});  // off the map's square: the last cell holds
    release();
    EXPECT_FALSE(document.draggedRectangle());
    ASSERT_EQ(document.undoStack().count(), 1);
    // The loops take in one cell more on each side than the rectangle, so painting too far by one
    // would show.
    for (int x = 9; x <= 15; ++x)
        for (int y = 9; y <= 14; ++y) {
            const bool inside = x >= 10 && x <= 14 && y >= 10 && y <= 13;
            EXPECT_EQ(cell(x, y).tileCol, inside ? 4 : 1) << x << "," << y;
            EXPECT_EQ(cell(x, y).blocked, inside ? 1 : 0) << x << "," << y;
        }
    document.undo();
    EXPECT_EQ(cell(12, 12).tileCol, 1);

    // A press off the map's square starts at the first cell reached; off the map it is cut.
    pressOffTheSquare();
    // Unlike an empty point, (402, 401) is a real position past the edge, so the rectangle
    // stretches to it and is then cut, leaving columns and rows 398 to 399.
    drag({GridPoint{398, 398}, GridPoint{402, 401}});
    release();
    EXPECT_EQ(cell(399, 399).tileCol, 4);
    EXPECT_EQ(cell(397, 398).tileCol, 1);
    EXPECT_EQ(document.undoStack().count(), 1) << "the undone rectangle gave way to the new one";
}

TEST_F(Tools, APickTakesTheCellsTileAndPassabilityAndPaintsNothing) {
    // Object 2 lies on the picked cell. The cell painted further down must keep its own -1, since
    // a pick takes the look and passability but not the object.
    grid->edit(7, 8) = {0, 9, 5, 2, 1};
    QSignalSpy brush(&document, &MapDocument::brushChanged);
    document.pick(GridPoint{7, 8});
    EXPECT_EQ(brush.count(), 1);
    EXPECT_EQ(document.brush().col, 9);
    EXPECT_EQ(document.brush().row, 5);
    EXPECT_FALSE(document.brush().passable);
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.isPainting());

    press({1, 1});
    release();
    EXPECT_EQ(cell(1, 1), (MapCell{0, 9, 5, -1, 1})) << "pick then paint: the same look and walk";

    document.pick(GridPoint{400, 1});
    document.pick(std::nullopt);
    EXPECT_EQ(brush.count(), 1) << "off the map: nothing taken";
    // Cell (0, 0) still has the blank tile, column 1, so a brush still at column 9 shows that the
    // lock refused the pick.
    document.setUnlocked(false);
    document.pick(GridPoint{0, 0});
    EXPECT_EQ(document.brush().col, 9) << "locked: nothing taken";
}

TEST_F(Tools, AnotherToolEndsTheStrokeWithItsOwn) {
    QSignalSpy tool(&document, &MapDocument::toolChanged);
    document.setBrushTile(2, 2);
    document.setTool(Tool::Rectangle);
    press({0, 0});
    drag({GridPoint{2, 2}});
    // The stroke must end while the rectangle is still the tool, since a rectangle paints at its
    // end. Ended as a brush stroke, it would lose the dragged area.
    document.setTool(Tool::Brush);
    EXPECT_FALSE(document.isPainting());
    EXPECT_EQ(cell(2, 2).tileCol, 2) << "the rectangle was finished";
    EXPECT_EQ(tool.count(), 2);
    // Choosing the tool already in use is no change, so no signal follows and the count stays at
    // 2.
    document.setTool(Tool::Brush);
    EXPECT_EQ(tool.count(), 2);
}

// The map as saved is kept as what differs from the grid: through strokes of every tool, a stroke
// still being painted, undo and redo back past a save, painting restored and saves, it says what
// a whole copy taken at each save says, and costs a few blocks where the painting went.
TEST_F(Tools, TheSavedMapIsWhatDiffersFromItWhateverThePaintingDid) {
    std::mt19937 gen(11);  // the test's own choices
    auto copy = std::make_unique<MapGrid>(*grid);  // the oracle: the whole map at the last save
    const auto check = [&](const char* after) {
        SCOPED_TRACE(after);
        std::vector<CellChange> expected;
        int wrong = 0;
        for (int x = 0; x < kMapWidth; ++x)
            for (int y = 0; y < kMapHeight; ++y) {
                wrong += !SamePaint(document.savedPaint().at(*grid, x, y), copy->at(x, y));
                if (!SamePaint(cell(x, y), copy->at(x, y))) expected.push_back({x, y, copy->at(x, y), cell(x, y)});
            }
        ASSERT_EQ(wrong, 0);
        const std::vector<CellChange> unsaved = UnsavedCells(*grid, document.savedPaint());
        ASSERT_EQ(unsaved.size(), expected.size());
        for (std::size_t i = 0; i < unsaved.size(); ++i) {
            ASSERT_TRUE(unsaved[i].x == expected[i].x && unsaved[i].y == expected[i].y) << i;
            ASSERT_TRUE(SamePaint(unsaved[i].before, expected[i].before) && SamePaint(unsaved[i].after, expected[i].after)) << i;
        }
    };
    const auto near = [&] { return GridPoint{int(gen() % 40), int(gen() % 40)}; };
    DrawTerrain(*grid, 0, 0, {"..#.", "###.", "..s."});
    grid->edit(3, 3).objectId = 1;  // the play's, never the saved map's concern
    ASSERT_TRUE(document.save().ok());
    copy = std::make_unique<MapGrid>(*grid);
    check("a save");

    document.setBrushTile(2, 2);
    press({3, 3});
    EXPECT_LT(document.savedPaint().bytes(), std::size_t(16 * 1024)) << "one cell painted: a block, not a world";
    drag({GridPoint{5, 3}, GridPoint{20, 18}});
    check("inside a stroke");
    release();
    for (int step = 0; step < 60; ++step) {
        const int what = int(gen() % 8);
        document.setBrushTile(1 + int(gen() % 4), 1 + int(gen() % 4));
        if (gen() % 3 == 0) document.togglePassable();
        if (what <= 2) {
            document.setTool(what == 0 ? Tool::Brush : what == 1 ? Tool::Fill : Tool::Rectangle);
            press(near());
            drag({near(), near()});
            release();
        } else if (what <= 4) {
            for (int i = int(gen() % 4); i >= 0; --i) document.undo();
        } else if (what == 5) {
            for (int i = int(gen() % 3); i >= 0; --i) document.redo();
        } else if (what == 6) {
            document.restorePainting({{int(gen() % 40), int(gen() % 40), {}, {0, 4, 4, -1, 1}},
                                      {500, 2, {}, {0, 4, 4, -1, 1}}});  // the second off the map
        } else {
            ASSERT_TRUE(document.save().ok());
            copy = std::make_unique<MapGrid>(*grid);
        }
        check(("step " + std::to_string(step)).c_str());
    }

    document.setTool(Tool::Fill);
    ASSERT_TRUE(document.save().ok());
    copy = std::make_unique<MapGrid>(*grid);
    press({200, 200});  // the blank world around the drawn corner: nearly every cell
    release();
    check("a fill of nearly the whole world");
    document.undo();
    check("its undo");
    EXPECT_GT(document.savedPaint().bytes(), sizeof(MapCell) * kMapWidth * kMapHeight) << "what differs is the world";
}
