#pragma once
// The terrain rules, as data of the game's own: which terrain lies at each corner of a cell, the
// terrain sheet's edge sets (one tile for every mask of corners in the inner terrain, a 5 x 3 block
// a set), and the rule that gives a cell its tile and passability from its four corners. The
// default world's generator, the artwork generator, the editor's terrain brush and the map tool's
// Tiled export all read these, so they agree.
#include <array>
#include <cstdint>
#include <optional>

namespace game {

// The grounds a corner can lie in. The order is a rank: where a cell's tile cannot show all of its
// corners, the higher one wins (see TerrainCell), and a corner read from the cells around it is
// the highest they say (see CornerOfCells).
enum class Terrain : std::uint8_t { Grass, Sand, Dirt, Cobble, Forest, Water, Deep };
constexpr int kTerrainCount = 7;
inline constexpr std::array<Terrain, kTerrainCount> kTerrains = {Terrain::Grass,  Terrain::Sand,  Terrain::Dirt,
                                                                 Terrain::Cobble, Terrain::Forest, Terrain::Water,
                                                                 Terrain::Deep};

// A tile of the terrain sheet (sheet 0), 1-based as the map file stores it.
struct SheetTile {
    int col = 0, row = 0;
    friend constexpr bool operator==(const SheetTile&, const SheetTile&) = default;
};

// A cell's four corners, as a mask of those in an edge set's inner terrain.
enum CornerBit { kNW = 8, kNE = 4, kSW = 2, kSE = 1 };

// One terrain (inner) running into another (outer): a block of 5 x 3 tiles, a 3 x 3 blob (outer
// corners, edges, full centre), four inner corners and the two diagonal pieces.
struct EdgeSet {
    SheetTile origin;  // top-left tile of the block
    Terrain outer, inner;
    // The tile for a corner mask (kNW | kNE | ...); mask 15 is the block's centre, all inner. Mask
    // 0 is the outer terrain's, not in the block: the centre stands in.
    constexpr SheetTile forMask(int mask) const {
        // Where each corner mask sits in the block.
        constexpr int kPlace[16][2] = {
            {1, 1},                          // 0: not in the block
            {0, 0}, {2, 0}, {1, 0},          // SE, SW, SW+SE
            {0, 2}, {0, 1}, {4, 2}, {4, 1},  // NE, NE+SE, NE+SW, all but NW
            {2, 2}, {3, 2}, {2, 1}, {3, 1},  // NW, NW+SE, NW+SW, all but NE
            {1, 2}, {4, 0}, {3, 0}, {1, 1}}; // NW+NE, all but SW, all but SE, all
        const int m = mask & 15;
        return {origin.col + kPlace[m][0], origin.row + kPlace[m][1]};
    }
};

// The sheet's seven edge sets.
inline constexpr EdgeSet kWaterOnGrass{{1, 3}, Terrain::Grass, Terrain::Water};
inline constexpr EdgeSet kSandOnGrass{{6, 3}, Terrain::Grass, Terrain::Sand};
inline constexpr EdgeSet kDirtOnGrass{{11, 3}, Terrain::Grass, Terrain::Dirt};
inline constexpr EdgeSet kDeepInWater{{1, 6}, Terrain::Water, Terrain::Deep};
inline constexpr EdgeSet kWaterOnSand{{6, 6}, Terrain::Sand, Terrain::Water};
inline constexpr EdgeSet kCobbleOnGrass{{11, 6}, Terrain::Grass, Terrain::Cobble};
inline constexpr EdgeSet kForestOnGrass{{1, 9}, Terrain::Grass, Terrain::Forest};
inline constexpr std::array<EdgeSet, 7> kEdgeSets = {kWaterOnGrass,  kSandOnGrass,  kDirtOnGrass,  kDeepInWater,
                                                     kWaterOnSand, kCobbleOnGrass, kForestOnGrass};

// The plain tiles the rule gives a cell wholly of one terrain (forest has none but its set's centre).
namespace terrain_tiles {
inline constexpr SheetTile kGrass{1, 1}, kSand{1, 2}, kDirt{4, 2}, kCobble{12, 2};
inline constexpr SheetTile kWater{16, 3}, kDeepWater{17, 3};
// Variants of them that a cell wholly of that terrain may keep (the generator scatters them).
inline constexpr SheetTile kGrassVariants[] = {{2, 1},  {3, 1},  {4, 1},  {7, 1},  {8, 1},  {9, 1},
                                               {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}};
inline constexpr SheetTile kSandShells{2, 2}, kSandRipples{3, 2}, kDirtStones{5, 2}, kCobbleB{13, 2};
inline constexpr SheetTile kWaterRipples{18, 3}, kDeepRipples{16, 6};
}  // namespace terrain_tiles

// The terrains at a cell's corners.
struct Corners {
    Terrain nw = Terrain::Grass, ne = Terrain::Grass, sw = Terrain::Grass, se = Terrain::Grass;
    friend constexpr bool operator==(const Corners&, const Corners&) = default;
};
constexpr Corners Whole(Terrain t) { return {t, t, t, t}; }

// What a tile of the terrain sheet says about terrain: whether it is a terrain tile at all (a
// tree, a wall, a roof is not), the terrains at its corners, and the terrain it paints when it is
// the terrain brush's tile (a plain tile its own, an edge set's tile that set's inner terrain).
struct TileTerrain {
    bool isTerrain = false;
    Corners corners;   // all grass when not a terrain tile: the ground under it
    Terrain paints = Terrain::Grass;
};
// Any sheet and tile; only sheet 0's terrain tiles are terrain.
const TileTerrain& TerrainOfTile(int sheet, int col, int row);
inline const TileTerrain& TerrainOfTile(SheetTile t) { return TerrainOfTile(0, t.col, t.row); }

// The tile and passability of a cell.
struct CellTerrain {
    SheetTile tile;
    bool blocked = false;
    friend constexpr bool operator==(const CellTerrain&, const CellTerrain&) = default;
};

// The rule: the tile and passability a cell takes from its four corners.
// - All water: plain water; all deep: deep water; deep in water: that set's tile. Blocked.
// - Water and land: the water-on-sand set where the land is all sand, else water on grass; blocked
//   where two corners or more are water.
// - Other land: of sand, dirt and cobble the highest takes the cell, over grass and forest alike
//   (its plain tile where no corner is grass or forest); passable.
// - Forest and grass: the forest set's tile, blocked where two corners or more are forest.
// - Grass: plain grass.
// `keep` is the tile the cell holds (or would hold): it stays when it already shows what the rule
// gives (a variant such as ripples, kept where it was). Passability is the rule's either way.
CellTerrain TerrainCell(const Corners& corners, std::optional<SheetTile> keep = std::nullopt);

// The terrain a cell wholly of one terrain shows, by its tile: the terrain, or none for an edge
// tile or a tile of no terrain.
std::optional<Terrain> WholeTerrainOf(SheetTile tile);

// Terrains that an edge set joins lie one step apart; others the number of sets on the shortest
// way between them (deep water to grass: two, through water).
int TerrainSteps(Terrain a, Terrain b);
// The terrain next to `from` on the shortest way to `to` (`to` itself when they join, `from` when
// they are the same).
Terrain TerrainStepToward(Terrain from, Terrain to);

}  // namespace game
