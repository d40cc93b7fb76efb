// The editor's regions without a window: selections (a rectangle, every cell of a tile across the
// world, added and taken away), painting kept inside them, a fill of the selection, moving and
// copying with passability and the default ground left behind, copy, cut, paste and delete, the
// region's text for the clipboard and the stamps file, each change one step of undo and redo.
#include <climits>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "game/MapDocument.h"
#include "game/Region.h"

using namespace game;

namespace {

// The fields run sheet, column, row, objectId, blocked. So this is tile 2,2 of sheet 0 with no
// object on it (-1) and not passable (1).
constexpr MapCell kRegionWall{0, 2, 2, -1, 1};
// This must stay equal to what the brush lays after setBrushTile(3, 3), since the tests compare
// painted cells with it.
constexpr MapCell kRegionSand{0, 3, 3, -1, 0};

// A grid and an unlocked document over it. The tests set cells up straight on the grid, which
// leaves the document unmodified and its undo stack empty, and then act through the document.
// Unlocking comes first because a locked document ignores even a selection.
struct RegionEditing {
    RegionEditing() : document(grid, "no-such-folder/mapdata.map") { document.setUnlocked(true); }
    // One whole stroke, from press to release. The modifiers go in with the press alone, Shift
    // first and Ctrl second, so {true, false} adds to a selection and {false, true} takes away.
    void drag(Tool tool, GridPoint a, GridPoint b, ToolModifiers modifiers = {}) {
        document.setTool(tool);
        document.beginStroke(a, modifiers);
        document.continueStroke(b);
        document.endStroke();
    }
    // A stroke that never leaves its first cell. For Tool::Select that is a click, which clears
    // the selection instead of selecting one cell.
    void press(Tool tool, GridPoint a, ToolModifiers modifiers = {}) { drag(tool, a, a, modifiers); }
    // Declared before the document, which is constructed from it: members are initialised in the
    // order they are declared.
    MapGrid grid;
    MapDocument document;
};

// Objects do not count here: a wall with coin 3 lying on it still equals kRegionWall, whose
// objectId is -1.
bool SameRegionPaint(const MapCell& a, const MapCell& b) { return SamePaint(a, b); }

}  // namespace

// --- Selecting ---

TEST(Regions, SelectionsAreMadeAddedToAndTakenAway) {
    // Bounds include both corners. The first drag spans x 1 to 12 and y 2 to 4, so 12 * 3 = 36
    // cells. With Ctrl, the second drag overlaps the 16 selected cells only at x 2 to 3, y 2 to 3,
    // which leaves 12. The rectangle off the map is cut to x 0 to 2 and y 398 to 399, 6 cells.
    const struct Case {
        const char* what;
        std::function<void(RegionEditing&)> act;
        std::int32_t count;
        CellRect bounds;
    } cases[] = {
        {"a rectangle, dragged either way", [](RegionEditing& e) { e.drag(Tool::Select, {12, 4}, {1, 2}); }, 36, {1, 2, 12, 4}},
        {"a click selects nothing", [](RegionEditing& e) { e.drag(Tool::Select, {1, 1}, {3, 3}); e.press(Tool::Select, {8, 8}); },
         0, {}},
        {"Shift adds", [](RegionEditing& e) { e.drag(Tool::Select, {0, 0}, {1, 1}); e.drag(Tool::Select, {10, 10}, {10, 11}, {true, false}); },
         6, {0, 0, 10, 11}},
        {"Ctrl takes away", [](RegionEditing& e) { e.drag(Tool::Select, {0, 0}, {3, 3}); e.drag(Tool::Select, {5, 2}, {2, 3}, {false, true}); },
         12, {0, 0, 3, 3}},
        {"the same tile and passability over the whole world", [](RegionEditing& e) { e.press(Tool::SameTile, {5, 5}); }, 2,
         {5, 5, 300, 7}},
        {"the same tile, added", [](RegionEditing& e) { e.press(Tool::SameTile, {5, 5}); e.press(Tool::SameTile, {6, 5}, {true, false}); },
         3, {5, 5, 300, 7}},
        {"the same tile, taken from all", [](RegionEditing& e) { e.document.selectAll(); e.press(Tool::SameTile, {0, 0}, {false, true}); },
         3, {5, 5, 300, 7}},
        {"all, then none", [](RegionEditing& e) { e.document.selectAll(); e.document.selectNone(); }, 0, {}},
        {"a rectangle reaching off the map keeps to it", [](RegionEditing& e) { e.document.selectRectangle({-5, 398}, {2, 420}, SelectionMode::Replace); },
         6, {0, 398, 2, 399}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so no selection carries over from the one before.
        RegionEditing e;
        e.grid.edit(5, 5) = kRegionWall;
        e.grid.edit(300, 7) = kRegionWall;
        e.grid.edit(6, 5) = MapCell{0, 2, 2, -1, 0};  // the wall's tile, passable: not the same
        c.act(e);
        EXPECT_EQ(e.document.selection().count(), c.count);
        // The cases that end with nothing selected give no bounds to compare.
        if (c.count) {
            EXPECT_EQ(e.document.selection().bounds(), c.bounds);
        }
        EXPECT_FALSE(e.document.isModified()) << "selecting changes no cell";
    }
}

TEST(Regions, SelectingTellsWhenTheSelectionChanged) {
    RegionEditing e;
    // The spy's count runs on through the test: two for the selectAll calls, a third for the first
    // selectNone, and nothing for the second, which finds the selection already empty.
    QSignalSpy told(&e.document, &MapDocument::selectionChanged);
    e.document.selectAll();
    e.document.selectAll();
    EXPECT_EQ(told.size(), 2) << "all again is a change the view redraws; none twice is not";
    e.document.selectNone();
    e.document.selectNone();
    EXPECT_EQ(told.size(), 3);
    // The selection is empty at this point, so finding it empty after selectAll shows that the
    // lock stopped the call.
    e.document.setUnlocked(false);
    e.document.selectAll();
    EXPECT_TRUE(e.document.selection().empty()) << "locked, nothing is selected";
}

// --- Painting inside ---

TEST(Regions, PaintingKeepsInsideTheSelectionAndFIllsEveryCellOfItInOneStep) {
    RegionEditing e;
    e.document.selectRectangle({10, 10}, {12, 12}, SelectionMode::Replace);
    e.document.setBrushTile(3, 3);
    // The stroke starts and ends outside the selection. Of x 8 to 14 only 10 to 12 take the paint,
    // so a press outside does not cancel the part that runs inside.
    e.drag(Tool::Brush, {8, 11}, {14, 11});
    for (int x = 8; x <= 14; ++x) EXPECT_EQ(SameRegionPaint(e.grid.at(x, 11), kRegionSand), x >= 10 && x <= 12) << x;
    e.drag(Tool::Rectangle, {0, 0}, {20, 20});
    EXPECT_TRUE(SameRegionPaint(e.grid.at(10, 10), kRegionSand));
    EXPECT_TRUE(SameRegionPaint(e.grid.at(9, 9), kDefaultCell)) << "the rectangle too";

    // Find and replace: every cell of a tile over the world, then F with another tile.
    RegionEditing r;
    // Walls at 0, 7, 14 and so on to 399 along the diagonal: 399 / 7 = 57 steps, so 58 walls. No
    // two of them touch, so a fill that spread from cell to cell could not get from one to the
    // next.
    for (int x = 0; x < kMapWidth; x += 7) r.grid.edit(x, x % kMapHeight) = kRegionWall;
    r.press(Tool::SameTile, {0, 0});
    const std::int32_t walls = r.document.selection().count();
    ASSERT_EQ(walls, 58);
    r.document.setBrushTile(3, 3);
    r.document.fillSelection();
    // All 58 cells go into a single step, so the one undo below brings every wall back.
    EXPECT_EQ(r.document.undoStack().count(), 1);
    for (int x = 0; x < kMapWidth; x += 7) EXPECT_TRUE(SameRegionPaint(r.grid.at(x, x), kRegionSand)) << x;
    EXPECT_TRUE(SameRegionPaint(r.grid.at(1, 1), kDefaultCell));
    r.document.undo();
    for (int x = 0; x < kMapWidth; x += 7) EXPECT_TRUE(SameRegionPaint(r.grid.at(x, x), kRegionWall)) << x;
    r.document.redo();
    EXPECT_TRUE(SameRegionPaint(r.grid.at(7, 7), kRegionSand));
    // The fill tool pressed inside a selection fills all of it, connected or not.
    r.document.undo();
    r.document.setBrushTile(4, 4);
    r.press(Tool::Fill, {7, 7});
    // 392 is 7 * 56, a wall far from the pressed cell. It is filled because the selection outlived
    // the undo, redo and undo before it.
    EXPECT_EQ(r.grid.at(392, 392).tileCol, 4);
    EXPECT_EQ(r.document.undoStack().count(), 1) << "one step, the undone one gone";
}

// --- Moving, copying, deleting ---

TEST(Regions, MovingCarriesTileAndPassabilityAndLeavesTheDefaultGround) {
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "Ctrl: a copy" : "a move");
        RegionEditing e;
        e.grid.edit(10, 10) = kRegionWall;
        e.grid.edit(11, 10) = kRegionSand;
        e.grid.edit(10, 10).objectId = 3;  // a coin lying there stays where it lies
        e.document.selectRectangle({10, 10}, {11, 10}, SelectionMode::Replace);
        // The press lands inside the selection, so the drag carries it instead of starting a new
        // rectangle. This also decides what Ctrl means: pressed outside, as in the selection cases
        // above, it takes cells away, while here it copies. The offset is 10,5, so 11,10 lands on
        // 21,15.
        e.drag(Tool::Select, {10, 10}, {20, 15}, {false, copy});
        EXPECT_EQ(e.grid.at(20, 15).blocked, 1) << "passability travels with the tile";
        EXPECT_TRUE(SameRegionPaint(e.grid.at(20, 15), kRegionWall));
        EXPECT_TRUE(SameRegionPaint(e.grid.at(21, 15), kRegionSand));
        // The coin at 10,10 was inside the selection, yet the cell that arrives here has no
        // object.
        EXPECT_EQ(e.grid.at(20, 15).objectId, -1);
        EXPECT_TRUE(SameRegionPaint(e.grid.at(10, 10), copy ? kRegionWall : kDefaultCell));
        EXPECT_EQ(e.grid.at(10, 10).objectId, 3);
        EXPECT_EQ(e.document.selection().bounds(), (CellRect{20, 15, 21, 15})) << "the selection goes with it";
        EXPECT_EQ(e.document.undoStack().count(), 1);
        // Created after the drag, so that it counts the undo's signal and not those of selecting
        // and moving.
        QSignalSpy told(&e.document, &MapDocument::selectionChanged);
        e.document.undo();
        EXPECT_TRUE(SameRegionPaint(e.grid.at(10, 10), kRegionWall));
        EXPECT_TRUE(SameRegionPaint(e.grid.at(20, 15), kDefaultCell));
        EXPECT_EQ(e.document.selection().bounds(), (CellRect{10, 10, 11, 10})) << "the selection comes back with them";
        EXPECT_EQ(told.size(), 1);
        e.document.redo();
        EXPECT_TRUE(SameRegionPaint(e.grid.at(21, 15), kRegionSand));
        EXPECT_EQ(e.document.selection().bounds(), (CellRect{20, 15, 21, 15}));
    }
    // A move off the map's edge drops what leaves it.
    RegionEditing e;
    e.grid.edit(398, 5) = kRegionWall;
    e.grid.edit(399, 5) = kRegionWall;
    e.document.selectRectangle({398, 5}, {399, 5}, SelectionMode::Replace);
    // Moved one cell right, the two places overlap: 399,5 is left by one wall and reached by the
    // other. What lands has to win over the default ground left behind, or 399,5 would end up
    // empty. The wall from 399 would go to 400 and is dropped, so one cell stays selected.
    e.drag(Tool::Select, {398, 5}, {399, 5});
    EXPECT_TRUE(SameRegionPaint(e.grid.at(399, 5), kRegionWall));
    EXPECT_TRUE(SameRegionPaint(e.grid.at(398, 5), kDefaultCell));
    EXPECT_EQ(e.document.selection().count(), 1);
}

TEST(Regions, CopyCutPasteAndDeleteAreOneStepEach) {
    RegionEditing e;
    e.grid.edit(3, 3) = kRegionWall;
    e.grid.edit(4, 3) = kRegionSand;
    e.document.selectRectangle({3, 3}, {4, 3}, SelectionMode::Replace);
    // Copying changes no cell and adds no undo step. It returns the region and also makes it the
    // brush, switching the tool to Stamp.
    const Region copied = e.document.copyToBrush();
    ASSERT_EQ(copied.width, 2);
    ASSERT_EQ(copied.height, 1);
    EXPECT_EQ(e.document.tool(), Tool::Stamp) << "the copied region is the brush";
    EXPECT_FALSE(e.document.floating()) << "shown once the pointer is over the map";
    e.document.pointAt(GridPoint{30, 40});
    ASSERT_TRUE(e.document.floating());
    // The pointer's cell is the region's top left corner, so a region two wide covers 30 and 31.
    EXPECT_EQ(e.document.floating()->at, (GridPoint{30, 40}));
    EXPECT_EQ(e.document.floating()->region->width, 2);
    EXPECT_EQ(e.document.draggedRectangle(), (std::pair{GridPoint{30, 40}, GridPoint{31, 40}})) << "outlined";
    EXPECT_FALSE(e.document.isModified());
    // Far away, a press places it, a drag places it along the way: one step a press.
    e.document.selectNone();
    // The drag passes rows 300, 301 and 302 and leaves the region on the way. The check at 301,302
    // looks at its second column in the last of those rows.
    e.drag(Tool::Stamp, {300, 300}, {300, 302});
    EXPECT_TRUE(SameRegionPaint(e.grid.at(300, 300), kRegionWall));
    EXPECT_TRUE(SameRegionPaint(e.grid.at(301, 302), kRegionSand));
    EXPECT_EQ(e.document.undoStack().count(), 1);
    e.document.placeRegionAt({398, 0});  // the keyboard's place, cut at the edge
    EXPECT_TRUE(SameRegionPaint(e.grid.at(399, 0), kRegionSand));
    EXPECT_EQ(e.document.undoStack().count(), 2);

    e.document.selectRectangle({3, 3}, {3, 3}, SelectionMode::Replace);
    // The cut region replaces the copied one as the brush, so the width falls from 2 to 1.
    // Clearing the cell is the third step, after the drag and the keyboard's placing.
    e.document.cutToBrush();
    EXPECT_TRUE(SameRegionPaint(e.grid.at(3, 3), kDefaultCell));
    EXPECT_EQ(e.document.regionBrush()->width, 1);
    EXPECT_EQ(e.document.undoStack().count(), 3);
    e.document.selectRectangle({4, 3}, {4, 3}, SelectionMode::Replace);
    e.document.clearSelectedCells();
    EXPECT_TRUE(SameRegionPaint(e.grid.at(4, 3), kDefaultCell));
    EXPECT_EQ(e.document.undoStack().count(), 4);
    // Steps come back newest first: this takes back the delete, the next one the cut. The two
    // placings stay.
    e.document.undo();
    e.document.undo();
    EXPECT_TRUE(SameRegionPaint(e.grid.at(3, 3), kRegionWall));
    EXPECT_TRUE(SameRegionPaint(e.grid.at(4, 3), kRegionSand));
    // A tile from the palette makes the brush a tile again.
    e.document.setBrushTile(2, 2);
    EXPECT_FALSE(e.document.regionBrush());
    EXPECT_EQ(e.document.tool(), Tool::Brush);
}

TEST(Regions, ARightDragCapturesTheRectangleUnderIt) {
    RegionEditing e;
    e.grid.edit(7, 8) = kRegionWall;
    // A capture has its own begin, continue and end calls, apart from the tool's stroke, and needs
    // no selection. Both corners count: 7,8 to 9,9 is 3 wide and 2 high.
    e.document.beginCapture(GridPoint{7, 8});
    e.document.continueCapture(GridPoint{9, 9});
    ASSERT_TRUE(e.document.draggedRectangle());
    EXPECT_TRUE(e.document.endCapture());
    ASSERT_TRUE(e.document.regionBrush());
    EXPECT_EQ(e.document.regionBrush()->width, 3);
    EXPECT_EQ(e.document.regionBrush()->height, 2);
    EXPECT_TRUE(SameRegionPaint(e.document.regionBrush()->at(0, 0), kRegionWall));
    e.document.beginCapture(GridPoint{1, 1});
    // False tells the caller that no region was captured, because the pointer never left the first
    // cell.
    EXPECT_FALSE(e.document.endCapture()) << "a press alone picks, as before";
}

// --- Text ---

TEST(Regions, ARegionGoesToTextAndBackWhole) {
    RegionEditing e;
    e.grid.edit(0, 0) = kRegionWall;
    e.grid.edit(1, 1) = MapCell{2, 255, 17, -1, 7};
    // Each cell is written as sheet, column, row and blocked. The objectId is left out, so the
    // comparison after reading back relies on these cells having no object.
    const Region region = CopyRectangle(e.grid, {0, 0}, {2, 1});
    const std::string text = RegionText(region);
    EXPECT_EQ(text, "0,2,2,1,0,1,1,0,0,1,1,0\n0,1,1,0,2,255,17,7,0,1,1,0\n") << "the map file's own groups";
    const RegionRead read = ParseRegionText(text);
    ASSERT_TRUE(read.region);
    EXPECT_EQ(*read.region, region);
    EXPECT_TRUE(ParseRegionText("1,2,3,0\r\n4,5,6,1\r\n\r\n").region) << "CR LF and a blank last line";
}

// When a text is wrong in several ways, the size comes first: the long run of 1s is also an
// incomplete group and far out of range, yet it is reported as TooLarge. A blank line is accepted
// at the end but makes the rows ragged in the middle. The last two cases are one row and one
// column past the map's 400.
TEST(Regions, TextThatIsNotARegionIsRefusedWhole) {
    const struct Case {
        std::string text;
        RegionTextProblem problem;
    } cases[] = {
        {"", RegionTextProblem::Empty},
        {"\n\n", RegionTextProblem::Empty},
        {"hello, world", RegionTextProblem::NotNumbers},
        {"1,2,3,0 ", RegionTextProblem::NotNumbers},
        {"1,2,3,0,,1,2,3,0", RegionTextProblem::NotNumbers},
        {"1,2,3", RegionTextProblem::PartialGroup},
        {"1,2,3,0\n1,2,3,0,4,5,6,0", RegionTextProblem::RaggedRows},
        {"1,2,3,0\n\n1,2,3,0", RegionTextProblem::RaggedRows},
        {"256,2,3,0", RegionTextProblem::OutOfRange},
        {"1,-2,3,0", RegionTextProblem::OutOfRange},
        {"1,2,3,99999999999", RegionTextProblem::OutOfRange},
        {std::string(kRegionTextLimit + 1, '1'), RegionTextProblem::TooLarge},
        {[] { std::string s; for (int i = 0; i < 401; ++i) s += "0,1,1,0\n"; return s; }(), RegionTextProblem::TooLarge},
        {[] { std::string s = "0,1,1,0"; for (int i = 0; i < 400; ++i) s += ",0,1,1,0"; return s; }(), RegionTextProblem::TooLarge},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters because some of these texts are very long.
        SCOPED_TRACE(c.text.substr(0, 40));
        const RegionRead read = ParseRegionText(c.text);
        EXPECT_FALSE(read.region);
        EXPECT_EQ(read.problem, c.problem);
    }
}

// --- Stamps ---

TEST(Regions, StampsAreKeptAndTakenBackAndTheirFileReadsBack) {
    RegionEditing e;
    e.grid.edit(2, 2) = kRegionWall;
    e.document.selectRectangle({2, 2}, {3, 2}, SelectionMode::Replace);
    // The selection is now three cells within a 2 by 2 box. The region keeps the box's size and
    // marks the fourth cell as not present, which is why count() gives 3 below.
    e.document.selectRectangle({2, 3}, {2, 3}, SelectionMode::Add);  // not a rectangle
    QSignalSpy kept(&e.document, &MapDocument::stampsChanged);
    e.document.keepStamp(0);
    e.document.selectNone();
    e.document.setBrushTile(3, 3);
    // Slots are numbered from 0 here, so 8 is the last of the nine.
    e.document.keepStamp(8);  // nothing selected: the brush's tile
    EXPECT_EQ(kept.size(), 2);
    ASSERT_TRUE(e.document.takeStamp(0));
    EXPECT_EQ(e.document.regionBrush()->count(), 3);
    // A failed take leaves the brush as it was: the drag that follows still places the stamp from
    // slot 0.
    EXPECT_FALSE(e.document.takeStamp(4)) << "an empty slot";
    e.drag(Tool::Stamp, {50, 50}, {50, 50});
    EXPECT_TRUE(SameRegionPaint(e.grid.at(50, 50), kRegionWall));
    EXPECT_TRUE(SameRegionPaint(e.grid.at(51, 51), kDefaultCell)) << "the cell the stamp lacks is left alone";

    const std::string text = StampsText(e.document.stamps());
    const std::optional<Stamps> read = ParseStampsText(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, e.document.stamps());
}

// What the editor writes it reads back, at the largest it can write: nine whole-world stamps of
// the longest cells (and a mask with holes), and the whole world as the clipboard's region.
TEST(Regions, TheLargestStampsFileAndRegionAreReadBack) {
    // The longest a cell can be in text: 255,255,255,-2147483648 is 23 characters, and 24 with the
    // comma or line end after it. The whole world of 160000 cells therefore comes to 3840000
    // bytes.
    constexpr MapCell kLongest{255, 255, 255, -1, INT32_MIN};
    Region world{kMapWidth, kMapHeight, std::vector<MapCell>(std::size_t(kMapWidth) * kMapHeight, kLongest), {}};
    // One mark for each cell, 1 where the region has it. The stamps below set a mark to 0 to make
    // a hole.
    world.present.assign(world.cells.size(), 1);

    const std::string regionText = RegionText(world);
    EXPECT_LE(regionText.size(), kRegionTextLimit);
    const RegionRead region = ParseRegionText(regionText);
    ASSERT_TRUE(region.region) << int(region.problem);
    EXPECT_EQ(*region.region, world);

    Stamps stamps;
    for (int slot = 0; slot < kStampSlots; ++slot) {
        stamps[std::size_t(slot)] = world;
        // A different hole in each slot (0, 997, 1994 and so on), so that masks exchanged between
        // slots would show in the comparison.
        stamps[std::size_t(slot)]->present[std::size_t(slot) * 997] = 0;
    }
    const std::string text = StampsText(stamps);
    // Checked for equality, so a change to the stamps format that alters its length has to change
    // the limit too.
    EXPECT_EQ(text.size(), kStampsTextLimit);  // the limit is the largest file, not a guess
    const std::optional<Stamps> read = ParseStampsText(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, stamps);
}

TEST(Regions, ABrokenStampsFileIsNotReadAtAll) {
    Stamps stamps;
    // Index 2 is written as slot 3, since the file counts from 1. Its heading is "stamp 3 2 1":
    // slot, width, height. The cells follow, then the mask 11, and the replacements below look for
    // exactly these pieces.
    stamps[2] = Region{2, 1, {kRegionWall, kRegionSand}, {1, 1}};
    const std::string good = StampsText(stamps);
    // The unbroken text has to be read first, or the refusals below would prove nothing about the
    // one change each case makes.
    ASSERT_TRUE(ParseStampsText(good));
    // Changes the first match in a copy of the good text. The piece looked for must be there: if
    // it is not, find gives npos and replace throws std::out_of_range.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another file", "[General]\nlanguage=en\n"},
        {"a later version", replaced("stamps 1", "stamps 2")},
        {"cut short", good.substr(0, good.size() - 4)},
        {"no end", replaced("end\n", "")},
        {"past the end", good + "x"},
        {"a slot past 9", replaced("stamp 3", "stamp 10")},
        {"slot 0", replaced("stamp 3", "stamp 0")},
        {"a size the cells do not have", replaced("stamp 3 2 1", "stamp 3 3 1")},
        {"a cell that is no number", replaced("0,2,2,1", "0,x,2,1")},
        {"a mask that is no mask", replaced("\n11\n", "\n12\n")},
        {"too large", good + std::string(kStampsTextLimit, '\n')},
    };
    for (const Case& c : cases) EXPECT_FALSE(ParseStampsText(c.text)) << c.what;
}
