/*
 * Turns the terrains at a cell's corners into a tile and its passability, and tells from a sheet
 * tile which corners it shows. Three tables back this, each built at its first use: the corners of
 * the sheet's tiles, the shortest ways between terrains, and the rule's answer for each set of
 * corners. The last is filled from RuleOf and the first table, so TerrainCell is a lookup, after
 * which a tile to keep may replace the rule's if it shows the same corners.
 */
#include "game/Terrain.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kSheetSide = 18;  // the terrain sheet's tiles per side

constexpr std::uint8_t Rank(Terrain t) { return std::uint8_t(t); }

// Every tile of the terrain sheet, read once.
struct SheetTerrain {
    // Tiles the constructor does not name keep the default: no terrain, all corners grass.
    TileTerrain tiles[kSheetSide][kSheetSide];  // [row - 1][col - 1]

    SheetTerrain() {
        const auto whole = [&](SheetTile t, Terrain terrain) { tiles[t.row - 1][t.col - 1] = {true, Whole(terrain), terrain}; };
        using namespace terrain_tiles;
        whole(kGrass, Terrain::Grass);
        for (const SheetTile t : kGrassVariants) whole(t, Terrain::Grass);
        for (const SheetTile t : {kSand, kSandShells, kSandRipples}) whole(t, Terrain::Sand);
        for (const SheetTile t : {kDirt, kDirtStones}) whole(t, Terrain::Dirt);
        for (const SheetTile t : {kCobble, kCobbleB}) whole(t, Terrain::Cobble);
        for (const SheetTile t : {kWater, kWaterRipples}) whole(t, Terrain::Water);
        for (const SheetTile t : {kDeepWater, kDeepRipples}) whole(t, Terrain::Deep);
        // For kWaterOnGrass, mask 8 is the tile at column 3, row 5, with water at its north-west
        // corner and grass at the other three. Mask 0 has no tile of its own and is left out.
        for (const EdgeSet& set : kEdgeSets)
            for (int mask = 1; mask < 16; ++mask) {
                const auto at = [&](int bit) { return (mask & bit) ? set.inner : set.outer; };
                const SheetTile t = set.forMask(mask);
                tiles[t.row - 1][t.col - 1] = {true, {at(kNW), at(kNE), at(kSW), at(kSE)}, set.inner};
            }
    }
};

const SheetTerrain& Sheet() {
    static const SheetTerrain sheet;
    return sheet;
}

// The shortest ways between terrains through the edge sets, found once.
struct TerrainWays {
    std::uint8_t steps[kTerrainCount][kTerrainCount];
    Terrain next[kTerrainCount][kTerrainCount];

    TerrainWays() {
        bool joined[kTerrainCount][kTerrainCount] = {};
        for (const EdgeSet& set : kEdgeSets)
            joined[Rank(set.inner)][Rank(set.outer)] = joined[Rank(set.outer)][Rank(set.inner)] = true;
        constexpr std::uint8_t kFar = 0xFF;
        for (int to = 0; to < kTerrainCount; ++to) {
            // Outward from `to`: a terrain's next step is the first neighbour found one step nearer.
            for (int a = 0; a < kTerrainCount; ++a) steps[a][to] = kFar, next[a][to] = Terrain(a);
            steps[to][to] = 0;
            // Round d spreads from the terrains d steps away, so the first way found is a shortest
            // one; with seven terrains none is longer than six steps. Towards grass, round 0 puts
            // water at 1 step and round 1 puts deep at 2, by way of water.
            for (int d = 0; d < kTerrainCount; ++d)
                for (int a = 0; a < kTerrainCount; ++a) {
                    if (steps[a][to] != d) continue;
                    for (int b = 0; b < kTerrainCount; ++b)
                        if (joined[a][b] && steps[b][to] == kFar) steps[b][to] = std::uint8_t(d + 1), next[b][to] = Terrain(a);
                }
        }
    }
};

const TerrainWays& Ways() {
    static const TerrainWays ways;
    return ways;
}

SheetTile PlainTile(Terrain t) {
    using namespace terrain_tiles;
    switch (t) {
        case Terrain::Grass: return kGrass;
        case Terrain::Sand: return kSand;
        case Terrain::Dirt: return kDirt;
        case Terrain::Cobble: return kCobble;
        case Terrain::Forest: return kForestOnGrass.forMask(15);
        case Terrain::Water: return kWater;
        case Terrain::Deep: return kDeepWater;
    }
    return kGrass;
}

int Count(int mask) { return ((mask >> 3) & 1) + ((mask >> 2) & 1) + ((mask >> 1) & 1) + (mask & 1); }

// Tests for water first, then for sand, dirt and cobble, then for forest, so a later branch can
// count on the earlier grounds being absent.
CellTerrain RuleOf(const Corners& c) {
    const Terrain at[4] = {c.nw, c.ne, c.sw, c.se};
    const int bits[4] = {kNW, kNE, kSW, kSE};
    const auto mask = [&](auto in) {
        int m = 0;
        for (int k = 0; k < 4; ++k)
            if (in(at[k])) m |= bits[k];
        return m;
    };
    const auto isWater = [](Terrain t) { return t == Terrain::Water || t == Terrain::Deep; };
    const int water = mask(isWater);
    if (water == 15) {
        const int deep = mask([](Terrain t) { return t == Terrain::Deep; });
        if (deep == 0) return {PlainTile(Terrain::Water), true};
        if (deep == 15) return {PlainTile(Terrain::Deep), true};
        return {kDeepInWater.forMask(deep), true};
    }
    if (water != 0) {
        // Deep counts as water beside land: deep at the north-west and sand elsewhere gives mask 8
        // of the sand set, tile (8, 8), passable with its single wet corner.
        const bool sandy = mask([&](Terrain t) { return t == Terrain::Sand || isWater(t); }) == 15;
        return {(sandy ? kWaterOnSand : kWaterOnGrass).forMask(water), Count(water) >= 2};
    }
    // Land: forest gives way to the others, and of sand, dirt and cobble the highest wins the cell.
    const auto open = [](Terrain t) { return t != Terrain::Grass && t != Terrain::Forest; };
    // Forest has to be kept out by `open`, as it ranks above cobble and would win the maximum.
    // Grass left here means that no open corner was found.
    Terrain top = Terrain::Grass;
    for (const Terrain t : at)
        if (open(t)) top = std::max(top, t);
    if (top != Terrain::Grass) {
        // The mask takes in each open corner, not just those of `top`: sand and dirt to the north
        // over grass give top dirt and mask 12, so the sand corner is drawn as dirt.
        const int m = mask(open);
        if (m == 15) return {PlainTile(top), false};
        const EdgeSet& set = top == Terrain::Sand ? kSandOnGrass : top == Terrain::Dirt ? kDirtOnGrass : kCobbleOnGrass;
        return {set.forMask(m), false};
    }
    const int forest = mask([](Terrain t) { return t == Terrain::Forest; });
    if (forest != 0) return {kForestOnGrass.forMask(forest), Count(forest) >= 2};
    return {PlainTile(Terrain::Grass), false};
}

// The rule for every set of corners (7^4 of them), worked out once: a stroke looks up each cell.
struct RuleTable {
    struct Entry {
        CellTerrain cell;
        // Can differ from the corners looked up, as where dirt covers a sand corner; a tile to
        // keep is compared with these.
        Corners shows;  // the corners the rule's tile stands for
    };
    Entry entries[kTerrainCount * kTerrainCount * kTerrainCount * kTerrainCount];

    static int indexOf(const Corners& c) {
        // Reads the corners as a base 7 number from 0 to 2400, the south-east one being the last
        // digit.
        return ((Rank(c.nw) * kTerrainCount + Rank(c.ne)) * kTerrainCount + Rank(c.sw)) * kTerrainCount + Rank(c.se);
    }
    RuleTable() {
        for (const Terrain nw : kTerrains)
            for (const Terrain ne : kTerrains)
                for (const Terrain sw : kTerrains)
                    for (const Terrain se : kTerrains) {
                        const Corners c{nw, ne, sw, se};
                        const CellTerrain cell = RuleOf(c);
                        entries[indexOf(c)] = {cell, Sheet().tiles[cell.tile.row - 1][cell.tile.col - 1].corners};
                    }
    }
};

const RuleTable& Rules() {
    static const RuleTable rules;
    return rules;
}

}  // namespace

const TileTerrain& TerrainOfTile(int sheet, int col, int row) {
    static const TileTerrain none;
    if (sheet != 0 || col < 1 || row < 1 || col > kSheetSide || row > kSheetSide) return none;
    return Sheet().tiles[row - 1][col - 1];
}

CellTerrain TerrainCell(const Corners& corners, std::optional<SheetTile> keep) {
    const RuleTable::Entry& rule = Rules().entries[RuleTable::indexOf(corners)];
    CellTerrain cell = rule.cell;
    if (keep && !(*keep == cell.tile)) {
        const TileTerrain& kept = TerrainOfTile(*keep);
        // isTerrain is needed because other tiles report grass corners too: without it a tree
        // would pass for a variant of grass.
        if (kept.isTerrain && kept.corners == rule.shows) cell.tile = *keep;
    }
    return cell;
}

std::optional<Terrain> WholeTerrainOf(SheetTile tile) {
    const TileTerrain& t = TerrainOfTile(tile);
    // Variants count as whole, and so does the forest set's centre, tile (2, 10).
    if (!t.isTerrain || !(t.corners == Whole(t.corners.nw))) return std::nullopt;
    return t.corners.nw;
}

int TerrainSteps(Terrain a, Terrain b) { return Ways().steps[Rank(a)][Rank(b)]; }

Terrain TerrainStepToward(Terrain from, Terrain to) { return Ways().next[Rank(from)][Rank(to)]; }

}  // namespace game
