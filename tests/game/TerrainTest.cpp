// The terrain rules: corners of each sheet tile, the rule from corners to tile and passability, the
// ways between terrains.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Terrain.h"

using namespace game;

namespace {

namespace tt = terrain_tiles;

constexpr SheetTile kOak{12, 9};  // a tree: a tile of no terrain

// Corners from letters: g grass, s sand, d dirt, c cobble, f forest, w water, D deep.
Terrain T(char c) {
    static const std::map<char, Terrain> letters = {{'g', Terrain::Grass}, {'s', Terrain::Sand},  {'d', Terrain::Dirt},
                                                    {'c', Terrain::Cobble}, {'f', Terrain::Forest}, {'w', Terrain::Water},
                                                    {'D', Terrain::Deep}};
    return letters.at(c);
}
Corners C(const char (&nw_ne_sw_se)[5]) {
    return {T(nw_ne_sw_se[0]), T(nw_ne_sw_se[1]), T(nw_ne_sw_se[2]), T(nw_ne_sw_se[3])};
}
Corners FromMask(const EdgeSet& set, int mask) {
    const auto at = [&](int bit) { return (mask & bit) ? set.inner : set.outer; };
    return {at(kNW), at(kNE), at(kSW), at(kSE)};
}

}  // namespace

// --- The rules ---

TEST(TerrainRules, EverySetsFifteenTilesStandForTheirCornerMasks) {
    std::map<std::pair<int, int>, int> owners;
    for (const EdgeSet& set : kEdgeSets)
        for (int mask = 1; mask < 16; ++mask) {
            SCOPED_TRACE("set at " + std::to_string(set.origin.col) + "," + std::to_string(set.origin.row) + " mask " +
                         std::to_string(mask));
            const SheetTile t = set.forMask(mask);
            EXPECT_TRUE(t.col >= set.origin.col && t.col < set.origin.col + 5 && t.row >= set.origin.row &&
                        t.row < set.origin.row + 3);
            ++owners[{t.col, t.row}];
            const TileTerrain& read = TerrainOfTile(t);
            EXPECT_TRUE(read.isTerrain);
            EXPECT_EQ(read.corners, FromMask(set, mask));
            EXPECT_EQ(read.paints, set.inner);  // an edge tile on the brush paints the set's inner terrain
        }
    EXPECT_EQ(owners.size(), 7u * 15u);  // no two masks, and no two sets, share a tile
    // The block's corners as the sheet lays them out: the outer corner tiles of the 3 x 3 blob.
    EXPECT_EQ(kWaterOnGrass.forMask(kSE), (SheetTile{1, 3}));
    EXPECT_EQ(kWaterOnGrass.forMask(kSW), (SheetTile{3, 3}));
    EXPECT_EQ(kWaterOnGrass.forMask(kNE), (SheetTile{1, 5}));
    EXPECT_EQ(kWaterOnGrass.forMask(kNW), (SheetTile{3, 5}));
    EXPECT_EQ(kWaterOnGrass.forMask(15), (SheetTile{2, 4}));
}

TEST(TerrainRules, TilesOfNoTerrainCountAsGrassAndPlainTilesAsTheirTerrain) {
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
        if (c.terrain) {
            EXPECT_EQ(t.paints, c.whole);
        }
        if (c.sheet == 0) {
            EXPECT_EQ(WholeTerrainOf(c.tile), c.terrain ? std::optional(c.whole) : std::nullopt);
        }
    }
    EXPECT_EQ(WholeTerrainOf(kWaterOnGrass.forMask(kNW)), std::nullopt);
}

TEST(TerrainRules, TheRuleGivesEachCornersTheirTileAndPassability) {
    const struct Case {
        const char* what;
        Corners corners;
        std::optional<SheetTile> keep;
        SheetTile tile;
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
        int steps;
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
        EXPECT_EQ(TerrainSteps(c.to, c.from), c.steps);
        EXPECT_EQ(TerrainStepToward(c.from, c.to), c.next) << int(c.from) << "->" << int(c.to);
    }
}
