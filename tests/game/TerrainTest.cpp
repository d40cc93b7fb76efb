// The terrain rules (corners of each sheet tile, the rule from corners to tile and passability, the
// ways between terrains) and the terrain brush on small worlds, through the map document.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/MapDocument.h"
#include "game/Terrain.h"
#include "game/TerrainBrush.h"

using namespace game;

namespace {

namespace tt = terrain_tiles;

// Its two uses differ: as a cell it must survive a neighbour's painting, and as a brush it must
// lay nothing.
constexpr SheetTile kOak{12, 9};  // a tree: a tile of no terrain

// Corners from letters: g grass, s sand, d dirt, c cobble, f forest, w water, D deep.
Terrain T(char c) {
    // Static, so the table is built once, on the first call. Case matters: w is Water and D is
    // Deep.
    static const std::map<char, Terrain> letters = {{'g', Terrain::Grass}, {'s', Terrain::Sand},  {'d', Terrain::Dirt},
                                                    {'c', Terrain::Cobble}, {'f', Terrain::Forest}, {'w', Terrain::Water},
                                                    {'D', Terrain::Deep}};
    // at() throws std::out_of_range for a letter that is not in the table, so a slip in a test's
    // corner string fails that test instead of standing for some terrain.
    return letters.at(c);
}
// The reference to an array of 5 takes exactly four letters and the closing zero, so a literal of
// another length does not compile. The order is north-west, north-east, south-west, south-east:
// C("gggw") is grass with water in the south-east corner alone.
Corners C(const char (&nw_ne_sw_se)[5]) {
    return {T(nw_ne_sw_se[0]), T(nw_ne_sw_se[1]), T(nw_ne_sw_se[2]), T(nw_ne_sw_se[3])};
}
// A set bit puts the set's inner terrain in that corner, a clear bit its outer one: kSE on
// kWaterOnGrass gives the same corners as C("gggw"). Mask 0 would be the outer terrain whole, and
// mask 15 is the inner terrain whole.
Corners FromMask(const EdgeSet& set, int mask) {
    const auto at = [&](int bit) { return (mask & bit) ? set.inner : set.outer; };
    return {at(kNW), at(kNE), at(kSW), at(kSE)};
}
// Cells are compared whole, so an expectation built here also pins the two fields it fixes, 0 and
// -1, besides the tile and the passability. Column and row are narrowed to a byte each.
MapCell Cell(SheetTile t, bool blocked) { return {0, std::uint8_t(t.col), std::uint8_t(t.row), -1, blocked ? 1 : 0}; }

}  // namespace

// --- The rules ---

TEST(TerrainRules, EverySetsFifteenTilesStandForTheirCornerMasks) {
    // Counts how many set and mask pairs land on each tile. The number of keys is what matters at
    // the end: 7 sets of 15 masks give 105 keys only if no tile is used twice, and one shared tile
    // would leave 104.
    std::map<std::pair<int, int>, int> owners;
    // Masks start at 1 because mask 0 has no inner corner: it is the outer terrain alone, which a
    // plain tile shows.
    for (const EdgeSet& set : kEdgeSets)
        for (int mask = 1; mask < 16; ++mask) {
            SCOPED_TRACE("set at " + std::to_string(set.origin.col) + "," + std::to_string(set.origin.row) + " mask " +
                         std::to_string(mask));
            const SheetTile t = set.forMask(mask);
            // A block 5 wide and 3 high has 15 cells, as many as there are masks. Together with
            // the uniqueness check below, this means a set fills its block with no gap.
            EXPECT_TRUE(t.col >= set.origin.col && t.col < set.origin.col + 5 && t.row >= set.origin.row &&
                        t.row < set.origin.row + 3);
            ++owners[{t.col, t.row}];
            const TileTerrain& read = TerrainOfTile(t);
            EXPECT_TRUE(read.isTerrain);
            // Reading a tile back must undo forMask, or a cell painted earlier would be taken for
            // other corners when a later stroke joins on to it.
            EXPECT_EQ(read.corners, FromMask(set, mask));
            EXPECT_EQ(read.paints, set.inner);  // an edge tile on the brush paints the set's inner terrain
        }
    EXPECT_EQ(owners.size(), 7u * 15u);  // no two masks, and no two sets, share a tile
    // The block's corners as the sheet lays them out: the outer corner tiles of the 3 x 3 blob.
    EXPECT_EQ(kWaterOnGrass.forMask(kSE), (SheetTile{1, 3}));
    EXPECT_EQ(kWaterOnGrass.forMask(kSW), (SheetTile{3, 3}));
    EXPECT_EQ(kWaterOnGrass.forMask(kNE), (SheetTile{1, 5}));
    // The water corner of each outer tile points at the blob's centre, (2, 4). The blob's lower
    // right tile, (3, 5), therefore has its water in the north-west, and the centre tile has it in
    // all four corners.
    EXPECT_EQ(kWaterOnGrass.forMask(kNW), (SheetTile{3, 5}));
    EXPECT_EQ(kWaterOnGrass.forMask(15), (SheetTile{2, 4}));
}

TEST(TerrainRules, TilesOfNoTerrainCountAsGrassAndPlainTilesAsTheirTerrain) {
    // The false rows still name Grass as their terrain, because a tile of no terrain reads as four
    // grass corners. The row {255, 255} is the largest pair that byte-sized columns and rows can
    // hold, and it must give an answer like any other tile.
    const struct {
        int sheet;
        SheetTile tile;
        bool terrain;
        Terrain whole;
    } cases[] = {
        {0, tt::kGrass, true, Terrain::Grass},      {0, {8, 1}, true, Terrain::Grass},  // red flowers
        {0, tt::kSandShells, true, Terrain::Sand},  {0, tt::kDirtStones, true, Terrain::Dirt},
        {0, tt::kCobbleB, true, Terrain::Cobble},   {0, tt::kWaterRipples, true, Terrain::Water},
        {0, tt::kDeepRipples, true, Terrain::Deep}, {0, kForestOnGrass.forMask(15), true, Terrain::Forest},
        {0, kOak, false, Terrain::Grass},           {0, {1, 13}, false, Terrain::Grass},  // a roof
        {0, {16, 5}, false, Terrain::Grass},        // a bridge
        {1, tt::kWater, false, Terrain::Grass},     // another sheet
        {0, {0, 0}, false, Terrain::Grass},         {0, {19, 1}, false, Terrain::Grass},
        {0, {255, 255}, false, Terrain::Grass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sheet) + ":" + std::to_string(c.tile.col) + "," + std::to_string(c.tile.row));
        const TileTerrain& t = TerrainOfTile(c.sheet, c.tile.col, c.tile.row);
        EXPECT_EQ(t.isTerrain, c.terrain);
        EXPECT_EQ(t.corners, Whole(c.whole));
        // What a tile of no terrain would paint is left open here, so only terrain tiles are
        // checked.
        if (c.terrain) {
            EXPECT_EQ(t.paints, c.whole);
        }
        // WholeTerrainOf takes no sheet, so it can't tell the row of sheet 1 from the water tile
        // of sheet 0 at the same column and row. That row has to be left out.
        if (c.sheet == 0) {
            EXPECT_EQ(WholeTerrainOf(c.tile), c.terrain ? std::optional(c.whole) : std::nullopt);
        }
    }
    // A shore tile is terrain but has two kinds of corner, so no single terrain covers it whole.
    EXPECT_EQ(WholeTerrainOf(kWaterOnGrass.forMask(kNW)), std::nullopt);
}

// The closing loop stops at mask 14 because four inner corners may resolve to a plain tile instead
// of the set's own centre: "wwww" gives kWater, not kWaterOnGrass.forMask(15).
TEST(TerrainRules, TheRuleGivesEachCornersTheirTileAndPassability) {
    const struct Case {
        const char* what;
        // Four corners can hold terrains that no set joins, and the tile must then give some of
        // them up. "sDsw" counts its deep corner as water, which leaves sand and water with the
        // mask kNE | kSE, and those two water corners block the cell. "cfgg" keeps the cobble and
        // shows the forest corner as grass.
        Corners corners;
        // The tile the cell has now, or nothing. It wins over the rule's own choice only if it is
        // a terrain tile showing exactly these corners, so repainting leaves ripples and flowers
        // in place but replaces a tree or a shore that faces another way.
        std::optional<SheetTile> keep;
        SheetTile tile;
        // Follows from the corners, not from the tile picked: one corner of water or forest leaves
        // the cell open, and two or more block it. Sand, dirt and cobble corners don't count
        // towards it.
        bool blocked;
    } cases[] = {
        {"grass", C("gggg"), {}, tt::kGrass, false},
        {"sand", C("ssss"), {}, tt::kSand, false},
        {"dirt", C("dddd"), {}, tt::kDirt, false},
        {"cobble", C("cccc"), {}, tt::kCobble, false},
        {"forest", C("ffff"), {}, kForestOnGrass.forMask(15), true},
        {"water", C("wwww"), {}, tt::kWater, true},
        {"deep water", C("DDDD"), {}, tt::kDeepWater, true},
        // Passability at the edges: blocked where two corners or more are water or forest.
        {"a pond's diagonal corner", C("gggw"), {}, kWaterOnGrass.forMask(kSE), false},
        {"a pond's edge", C("ggww"), {}, kWaterOnGrass.forMask(kSW | kSE), true},
        {"a diagonal of water", C("wggw"), {}, kWaterOnGrass.forMask(kNW | kSE), true},
        {"a bay", C("wwwg"), {}, kWaterOnGrass.forMask(15 & ~kSE), true},
        {"a forest's corner", C("fggg"), {}, kForestOnGrass.forMask(kNW), false},
        {"a forest's edge", C("ffgg"), {}, kForestOnGrass.forMask(kNW | kNE), true},
        {"a beach never blocks", C("sssg"), {}, kSandOnGrass.forMask(15 & ~kSE), false},
        {"deep in water", C("Dwww"), {}, kDeepInWater.forMask(kNW), true},
        {"water on sand", C("swss"), {}, kWaterOnSand.forMask(kNE), false},
        // Corners no tile shows together: the rule's ranks decide.
        {"deep water beside grass shows a plain shore", C("Dggg"), {}, kWaterOnGrass.forMask(kNW), false},
        {"sand, water and deep water join as water on sand", C("sDsw"), {}, kWaterOnSand.forMask(kNE | kSE), true},
        {"water beside dirt shows a grass shore", C("wddd"), {}, kWaterOnGrass.forMask(kNW), false},
        {"dirt beside sand: the higher takes the cell", C("sdss"), {}, tt::kDirt, false},
        {"cobble over forest", C("cfgg"), {}, kCobbleOnGrass.forMask(kNW), false},
        // A cell's own tile stays where it shows the same.
        {"ripples kept where they were", C("wwww"), tt::kWaterRipples, tt::kWaterRipples, true},
        {"flowers kept in a meadow", C("gggg"), SheetTile{9, 1}, SheetTile{9, 1}, false},
        {"the set's centre is water too", C("wwww"), kWaterOnGrass.forMask(15), kWaterOnGrass.forMask(15), true},
        {"ripples go where the water does", C("gggg"), tt::kWaterRipples, tt::kGrass, false},
        {"a tree is no grass tile to keep", C("gggg"), kOak, tt::kGrass, false},
        {"an edge tile for other corners", C("wggg"), kWaterOnGrass.forMask(kNE), kWaterOnGrass.forMask(kNW), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TerrainCell(c.corners, c.keep), (CellTerrain{c.tile, c.blocked}));
    }
    // Every terrain tile read back through the rule shows its own corners again.
    for (const EdgeSet& set : kEdgeSets)
        for (int mask = 1; mask < 15; ++mask)
            EXPECT_EQ(TerrainCell(FromMask(set, mask)).tile, set.forMask(mask)) << set.origin.col << "," << set.origin.row << " " << mask;
}

TEST(TerrainRules, TerrainsJoinThroughTheShortestWayOfSets) {
    const struct {
        Terrain from, to;
        // The number of edge sets crossed on the way. Deep to Dirt takes 3: deep to water, water
        // to grass, grass to dirt.
        int steps;
        // The first terrain met after leaving `from`, or the terrain itself when both ends are the
        // same.
        Terrain next;
    } cases[] = {
        {Terrain::Water, Terrain::Water, 0, Terrain::Water}, {Terrain::Water, Terrain::Grass, 1, Terrain::Grass},
        {Terrain::Deep, Terrain::Water, 1, Terrain::Water},  {Terrain::Sand, Terrain::Water, 1, Terrain::Water},
        {Terrain::Deep, Terrain::Grass, 2, Terrain::Water},  {Terrain::Grass, Terrain::Deep, 2, Terrain::Water},
        {Terrain::Deep, Terrain::Sand, 2, Terrain::Water},   {Terrain::Sand, Terrain::Dirt, 2, Terrain::Grass},
        {Terrain::Deep, Terrain::Dirt, 3, Terrain::Water},   {Terrain::Forest, Terrain::Cobble, 2, Terrain::Grass},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TerrainSteps(c.from, c.to), c.steps) << int(c.from) << "->" << int(c.to);
        // The distance is the same both ways, but the next step is not: from Sand to Water it is
        // Water, and on the way back it would be Sand. That is why the step is checked in the
        // listed direction only.
        EXPECT_EQ(TerrainSteps(c.to, c.from), c.steps);
        EXPECT_EQ(TerrainStepToward(c.from, c.to), c.next) << int(c.from) << "->" << int(c.to);
    }
}

// --- The brush ---

namespace {

// A meadow of plain grass in a document, unlocked, painting terrain.
class TerrainBrush : public ::testing::Test {
protected:
    void SetUp() override {
        document.setUnlocked(true);
        document.setPaintsTerrain(true);
    }
    // Makes one whole stroke: a press on the first point, a move to each later one, then the
    // release. The drag needs at least one point, and a single point is a plain click. The brush
    // tile is set on each call, so a tile chosen earlier in the test has no effect here.
    void paint(SheetTile brush, std::vector<GridPoint> drag) {
        document.setBrushTile(brush.col, brush.row);
        document.beginStroke(drag.front());
        for (std::size_t i = 1; i < drag.size(); ++i) document.continueStroke(drag[i]);
        document.endStroke();
    }
    // The map round (left, top) against `corners` (a letter per corner, a row of them per row of
    // corners) and `cells` (per cell: '#' blocked, '.' passable, 'T' the tree as it was):
    // every terrain cell's tile shows its corners, and nothing else changed from `before`.
    static void expectMap(const MapGrid& grid, const MapGrid& before, int left, int top,
                          const std::vector<std::string>& corners, const std::vector<std::string>& cells) {
        // The size comes from the first row of cells, so there must be at least one row and the
        // rows must be equally long.
        const int width = int(cells.front().size()), height = int(cells.size());
        // Corners are the lattice points between cells, so a window 3 cells high has 4 rows of
        // them, and each row needs one letter more than the cells have columns. A failed ASSERT
        // returns from this helper alone; the calling test goes on.
        ASSERT_EQ(corners.size(), cells.size() + 1);
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i) {
                const int x = left + i, y = top + j;
                SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
                const MapCell& c = grid.at(x, y);
                const char mark = cells[std::size_t(j)][std::size_t(i)];
                // The tree's tile reads as grass corners even where the lattice beside it holds
                // water, so it is compared whole and the corner check is skipped.
                if (mark == 'T') {
                    EXPECT_EQ(c, Cell(kOak, true));
                    continue;
                }
                EXPECT_EQ(IsBlocked(c), mark == '#');
                // Cell (i, j) lies between corner rows j and j + 1 and columns i and i + 1. With
                // the rows "gggg" and "gwwg" on top, the first cell reads g, g, g, w: a shore with
                // water in the south-east. Neighbouring cells read the same letters along their
                // common side, so the strings can't describe a seam.
                const Corners want{T(corners[std::size_t(j)][std::size_t(i)]), T(corners[std::size_t(j)][std::size_t(i) + 1]),
                                   T(corners[std::size_t(j) + 1][std::size_t(i)]), T(corners[std::size_t(j) + 1][std::size_t(i) + 1])};
                // Only the corners are compared, not the tile itself, so a decorated tile of the
                // same terrain passes as well.
                EXPECT_EQ(TerrainOfTile(c.tileSheet, c.tileCol, c.tileRow).corners, want);
            }
        // Outside the window: the map as it was.
        for (int x = std::max(0, left - 3); x < std::min(kMapWidth, left + width + 3); ++x)
            for (int y = std::max(0, top - 3); y < std::min(kMapHeight, top + height + 3); ++y)
                if (x < left || y < top || x >= left + width || y >= top + height) {
                    // Looks at a margin three cells wide round the window, clipped to the map, and
                    // compares whole cells. A 3 x 3 window at (4, 4) is checked against columns
                    // and rows 1 to 9.
                    EXPECT_EQ(grid.at(x, y), before.at(x, y)) << x << "," << y;
                }
    }
    // Declared before the document, which is built on it: members are made in this order and
    // destroyed in reverse, so the grid outlives the document.
    std::unique_ptr<MapGrid> grid = std::make_unique<MapGrid>();
    MapDocument document{*grid, "map/none.map"};
};

}  // namespace

// Painting a cell sets its four corners, and the eight cells round it share those corners, so nine
// cells change. The four beside it get two water corners and are blocked; the four on the
// diagonals get one and stay passable.
TEST_F(TerrainBrush, OneWaterCellInAMeadowIsAPondRingedByItsShore) {
    paint(tt::kWater, {{5, 5}});
    expectMap(*grid, MapGrid(), 4, 4, {"gggg", "gwwg", "gwwg", "gggg"}, {".#.", "###", ".#."});
    EXPECT_EQ(grid->at(5, 5), Cell(tt::kWater, true));
    EXPECT_EQ(grid->at(4, 4), Cell(kWaterOnGrass.forMask(kSE), false));
    EXPECT_EQ(grid->at(5, 4), Cell(kWaterOnGrass.forMask(kSW | kSE), true));
    EXPECT_EQ(document.undoStack().count(), 1);
}

// The terrain spreads outwards until neighbouring corners are at most one step apart. Deep water
// is two steps from grass, so a ring of water corners comes between them; dirt is two steps from
// sand, so the ring there is grass. Water on grass is one step and needs no ring.
TEST_F(TerrainBrush, PaintsTheBrushTilesTerrainOnATableOfWorlds) {
    const struct Case {
        const char* what;
        // Prepares the world before the stroke; an empty function leaves it a plain meadow.
        std::function<void(MapGrid&)> before;
        SheetTile brush;
        std::vector<GridPoint> drag;
        // The first cell of the window to check. It has to take in each cell the stroke may
        // change, since the margin round it must equal the world before the stroke.
        int left, top;
        std::vector<std::string> corners, cells;
    } cases[] = {
        {"two cells sharing corners", {}, tt::kWater, {{5, 5}, {6, 5}}, 4, 4,
         {"ggggg", "gwwwg", "gwwwg", "ggggg"}, {".##.", "####", ".##."}},
        {"a 3 x 3 block, dragged across", {}, tt::kWater, {{5, 5}, {7, 5}, {7, 6}, {5, 6}, {5, 7}, {7, 7}}, 4, 4,
         {"gggggg", "gwwwwg", "gwwwwg", "gwwwwg", "gwwwwg", "gggggg"},
         {".###.", "#####", "#####", "#####", ".###."}},
        {"deep water in a meadow: a ring of water, then a shore", {}, tt::kDeepWater, {{5, 5}}, 3, 3,
         {"gggggg", "gwwwwg", "gwDDwg", "gwDDwg", "gwwwwg", "gggggg"},
         {".###.", "#####", "#####", "#####", ".###."}},
        {"an edge tile paints its set's inner terrain", {}, kSandOnGrass.forMask(kNW), {{5, 5}}, 4, 4,
         {"gggg", "gssg", "gssg", "gggg"}, {"...", "...", "..."}},
        {"dirt beside sand: grass between", [](MapGrid& g) { for (int x = 3; x <= 8; ++x) for (int y = 3; y <= 8; ++y) g.edit(x, y) = Cell(tt::kSand, false); },
         tt::kDirt, {{5, 5}}, 3, 3,
         {"ssssss", "sggggs", "sgddgs", "sgddgs", "sggggs", "ssssss"},
         {".....", ".....", ".....", ".....", "....."}},
        {"against the map's edge", {}, tt::kWater, {{0, 0}}, 0, 0, {"wwg", "wwg", "ggg"}, {"##", "#."}},
        {"the far corner", {}, tt::kWater, {{399, 399}}, 398, 398, {"ggg", "gww", "gww"}, {".#", "##"}},
        {"beside a tree: the tree stays", [](MapGrid& g) { g.edit(6, 5) = Cell(kOak, true); }, tt::kWater, {{5, 5}}, 4, 4,
         {"gggg", "gwwg", "gwwg", "gggg"}, {".#.", "##T", ".#."}},
        {"on a tree: the tree goes", [](MapGrid& g) { g.edit(5, 5) = Cell(kOak, true); }, tt::kWater, {{5, 5}}, 4, 4,
         {"gggg", "gwwg", "gwwg", "gggg"}, {".#.", "###", ".#."}},
        {"over an existing shore",
         [](MapGrid& g) {
             // A second document on the same grid draws the first pond. Its changes stay in the
             // grid, while its undo steps go with it, so the tested document still counts a single
             // step.
             MapDocument d(g, "map/none.map");
             d.setUnlocked(true), d.setPaintsTerrain(true), d.setBrushTile(tt::kWater.col, tt::kWater.row);
             d.beginStroke(GridPoint{5, 5}), d.endStroke();
         },
         tt::kWater, {{6, 6}}, 4, 4, {"ggggg", "gwwgg", "gwwwg", "ggwwg", "ggggg"}, {".#..", "###.", ".###", "..#."}},
        {"grass over a pond takes it away",
         [](MapGrid& g) {
             // Deep water on (5, 5) turns the corners 4 to 7, across and down, into deep water and
             // its ring of water. The nine cells dragged over afterwards have exactly those 16
             // corners, so no water is left.
             MapDocument d(g, "map/none.map");
             d.setUnlocked(true), d.setPaintsTerrain(true), d.setBrushTile(tt::kDeepWater.col, tt::kDeepWater.row);
             d.beginStroke(GridPoint{5, 5}), d.endStroke();
         },
         tt::kGrass, {{4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 5}, {6, 5}, {5, 4}, {5, 6}, {5, 5}}, 3, 3,
         {"gggggg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg"}, {".....", ".....", ".....", ".....", "....."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a world and a document of its own, so the undo count starts at zero and
        // no paint carries over from the case before.
        auto world = std::make_unique<MapGrid>();
        MapDocument d{*world, "map/none.map"};
        if (c.before) c.before(*world);
        // Copied after the preparation and before the stroke, so it serves both as the untouched
        // surroundings and as the state that undo must bring back.
        const auto before = std::make_unique<MapGrid>(*world);
        d.setUnlocked(true);
        d.setPaintsTerrain(true);
        d.setBrushTile(c.brush.col, c.brush.row);
        d.beginStroke(c.drag.front());
        for (std::size_t i = 1; i < c.drag.size(); ++i) d.continueStroke(c.drag[i]);
        d.endStroke();
        expectMap(*world, *before, c.left, c.top, c.corners, c.cells);
        // The whole stroke is one step, and its undo is the map as it was.
        EXPECT_EQ(d.undoStack().count(), 1);
        d.undo();
        // Compares the whole map, so a change that the three-cell margin doesn't reach would show
        // up here if undo missed it.
        EXPECT_TRUE(*world == *before);
    }
}

TEST_F(TerrainBrush, ARectangleOfWaterIsAPondWithItsShoreInOneStep) {
    document.setTool(Tool::Rectangle);
    // The drag goes from the lower right to the upper left, so the rectangle must cover 5 to 7
    // both ways whichever corner was pressed first. The cells' corners run from 5 to 8, and the
    // shore adds one cell all round.
    paint(tt::kWater, {{7, 7}, {6, 6}, {5, 5}});
    expectMap(*grid, MapGrid(), 4, 4, {"gggggg", "gwwwwg", "gwwwwg", "gwwwwg", "gwwwwg", "gggggg"},
              {".###.", "#####", "#####", "#####", ".###."});
    EXPECT_EQ(document.undoStack().count(), 1);
    document.undo();
    EXPECT_TRUE(*grid == MapGrid());
}

TEST_F(TerrainBrush, AFillTurnsAnAreaOfOneTerrainIntoAnotherAndJoinsItsRim) {
    document.setTool(Tool::Rectangle);
    paint(tt::kWater, {{5, 5}, {7, 7}});
    // Taken between the two strokes, because undoing the fill must lead back to the pond and not
    // to the empty meadow.
    const auto pond = std::make_unique<MapGrid>(*grid);
    // The pond's whole-water cells become sand; its shore, sand on grass.
    document.setTool(Tool::Fill);
    // The fill takes the nine cells that are water in all four corners. The shore cells aren't
    // part of that area, yet they change too, because they share corners with it.
    paint(tt::kSand, {{6, 6}});
    expectMap(*grid, MapGrid(), 4, 4, {"gggggg", "gssssg", "gssssg", "gssssg", "gssssg", "gggggg"},
              {".....", ".....", ".....", ".....", "....."});
    EXPECT_EQ(document.undoStack().count(), 2);
    document.undo();
    EXPECT_TRUE(*grid == *pond);
    // The meadow round it, all but the pond: water everywhere, the pond's rim joined to it.
    paint(tt::kDeepWater, {{0, 0}});
    // (3, 3) is the meadow cell nearest the pond's north-west shore, so it shows that the fill
    // reaches right up to the rim; (399, 399) shows that it reaches the far end of the map.
    for (const GridPoint p : {GridPoint{0, 0}, {399, 399}, {3, 3}, {200, 7}})
        EXPECT_EQ(TerrainOfTile(grid->at(p.x, p.y).tileSheet, grid->at(p.x, p.y).tileCol, grid->at(p.x, p.y).tileRow).corners,
                  Whole(Terrain::Deep))
            << p.x << "," << p.y;
    EXPECT_EQ(grid->at(6, 6), Cell(tt::kWater, true));  // the pond's middle: water still, in deep water
    // Three corners of this shore cell belong to filled meadow cells too and become deep, while
    // the south-east one is the pond's own and stays water. Water and deep water are one step
    // apart, so no ring is needed.
    EXPECT_EQ(grid->at(4, 4), Cell(kDeepInWater.forMask(15 & ~kSE), true));
    // The undone sand fill was dropped when the new fill was recorded, which leaves the rectangle
    // and this fill.
    EXPECT_EQ(document.undoStack().count(), 2);
}

TEST_F(TerrainBrush, TheCursorNamesTheCellsAPressChanges) {
    document.setBrushTile(tt::kWater.col, tt::kWater.row);
    std::vector<GridPoint> cells = document.cellsAPressChanges(GridPoint{5, 5});
    // The same nine cells that a click here would change: the pressed cell and the eight sharing
    // its corners.
    EXPECT_EQ(cells.size(), 9u);
    EXPECT_TRUE(*grid == MapGrid()) << "a look paints nothing";
    // Five of the nine cells would lie off the map, which leaves the pressed cell and three
    // neighbours.
    EXPECT_EQ(document.cellsAPressChanges(GridPoint{0, 0}).size(), 4u);
    EXPECT_TRUE(document.cellsAPressChanges(GridPoint{-1, 0}).empty());
    document.setBrushTile(tt::kGrass.col, tt::kGrass.row);
    EXPECT_TRUE(document.cellsAPressChanges(GridPoint{5, 5}).empty()) << "grass on grass changes nothing";
    document.setPaintsTerrain(false);
    document.setBrushTile(tt::kWater.col, tt::kWater.row);
    // The same tile and cell gave nine above; with terrain painting off the answer is empty, even
    // though a press would still lay the plain tile.
    EXPECT_TRUE(document.cellsAPressChanges(GridPoint{5, 5}).empty());
}

TEST_F(TerrainBrush, ATileOfNoTerrainLaysNoneAndPlainPaintingStaysPlain) {
    // SetUp has switched terrain painting on before the spy exists, so only the switch off further
    // down is counted.
    QSignalSpy changed(&document, &MapDocument::paintsTerrainChanged);
    paint(kOak, {{5, 5}, {6, 6}});
    EXPECT_EQ(document.brushTerrain(), std::nullopt);
    EXPECT_TRUE(*grid == MapGrid());
    // A stroke that changes nothing must leave no step behind, or an undo would seem to do
    // nothing.
    EXPECT_EQ(document.undoStack().count(), 0);
    for (const Tool tool : {Tool::Rectangle, Tool::Fill}) {
        document.setTool(tool);
        paint(kOak, {{5, 5}, {6, 6}});
        EXPECT_TRUE(*grid == MapGrid());
    }
    document.setPaintsTerrain(false);
    EXPECT_EQ(changed.count(), 1);
    // The loop above leaves the Fill tool chosen, and a fill would spread the tile over the
    // meadow.
    document.setTool(Tool::Brush);
    paint(tt::kWater, {{5, 5}});
    EXPECT_EQ(grid->at(5, 5), Cell(tt::kWater, false)) << "the plain brush: its tile and passability only";
    EXPECT_EQ(grid->at(4, 4), kDefaultCell);
}

// The selection is one row of three cells, (5, 5) to (7, 5), so nearly all of the shore a pond
// needs falls outside it and must not be drawn.
TEST_F(TerrainBrush, InsideASelectionThePaintingAndItsJoinsKeepToIt) {
    document.selectRectangle({5, 5}, {7, 5}, SelectionMode::Replace);
    document.setBrushTile(tt::kWater.col, tt::kWater.row);
    EXPECT_EQ(document.cellsAPressChanges(GridPoint{5, 5}).size(), 2u) << "the cell and its neighbour in the selection";
    EXPECT_TRUE(document.cellsAPressChanges(GridPoint{5, 6}).empty()) << "a press outside paints nothing";
    paint(tt::kWater, {{5, 5}});
    EXPECT_EQ(grid->at(5, 5), Cell(tt::kWater, true));
    // Its two west corners are shared with the painted cell, which makes it a blocked shore. The
    // next cell, (7, 5), is selected too but shares no corner with (5, 5), so it stays grass.
    EXPECT_EQ(grid->at(6, 5), Cell(kWaterOnGrass.forMask(kNW | kSW), true));
    for (const GridPoint p : {GridPoint{4, 4}, {5, 4}, {6, 4}, {4, 5}, {4, 6}, {5, 6}, {6, 6}, {7, 5}})
        EXPECT_EQ(grid->at(p.x, p.y), kDefaultCell) << p.x << "," << p.y;
    // A fill lays the terrain on every selected cell.
    document.setTool(Tool::Fill);
    // The three cells now hold water, a shore and grass, yet one press turns them all to sand:
    // within a selection the fill doesn't stop where the terrain changes.
    paint(tt::kSand, {{7, 5}});
    for (int x = 5; x <= 7; ++x) EXPECT_EQ(grid->at(x, 5), Cell(tt::kSand, false)) << x;
    EXPECT_EQ(grid->at(8, 5), kDefaultCell);
    // The brush stroke and the fill; selecting adds no step of its own.
    EXPECT_EQ(document.undoStack().count(), 2);
}
