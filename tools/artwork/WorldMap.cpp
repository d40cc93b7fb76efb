/*
 * Paints a whole world map into a grid, working on scratch layers first and turning them into
 * cells at the end. Ground kinds sit on cell corners, while roads, kept areas and overlay objects
 * sit on cells. Water is laid first, then the start area, town, roads, villages, forests and
 * scattered plants, and later steps read the layers to stay clear of earlier ones, so their order
 * matters. The last pass gives each cell its overlay tile if it has one, else a tile worked out
 * from its four corners. All seeds are constants in the code.
 */
#include "tools/artwork/WorldMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "tools/artwork/TerrainSheet.h"

namespace art {

namespace {

// Used for both axes, so the code takes the map to be square.
constexpr int N = game::kMapWidth;  // cells per side
// Cell (x, y) has corners (x, y) to (x + 1, y + 1), so the last cell, N - 1, needs a corner
// numbered N.
constexpr int V = N + 1;      // terrain is decided at the cell corners

// Ground kinds at the corners, the terrain rules' terrains. The tile of a cell follows from its
// four corners (game::TerrainCell).
using Ground = std::uint8_t;
// These are cast back to game::Terrain in terrainCell, so ground_ must hold nothing but values of
// that enum.
constexpr Ground kGrassG = Ground(game::Terrain::Grass), kSandG = Ground(game::Terrain::Sand);
constexpr Ground kDirtG = Ground(game::Terrain::Dirt), kCobbleG = Ground(game::Terrain::Cobble);
constexpr Ground kForestG = Ground(game::Terrain::Forest), kWaterG = Ground(game::Terrain::Water);
constexpr Ground kDeepG = Ground(game::Terrain::Deep);

// An object that takes the place of a cell's terrain tile. Its own blocked flag replaces the
// terrain's too, which is how a bridge can be walked on although the ground below is water.
struct Overlay {
    TileRef tile{0, 0};
    bool blocked = false;
    bool set = false;
};

struct Point {
    int x, y;
};

// The row stride is V for the corner layer and N for the cell layers. The accessors do no bounds
// checks, so callers test with vertexOk or cellOk first or pass positions known to be on the map.
class Builder {
public:
    Builder() : ground_(V * V, kGrassG), keep_(N * N, 0), road_(N * N, 0), over_(N * N) {}

    void build(game::MapGrid& grid);

private:
    // ---------------------------------------------------------------- access
    std::uint8_t& groundAt(int x, int y) { return ground_[std::size_t(y) * V + std::size_t(x)]; }
    // Accepts x or y equal to N, the far edge of the last cell, which cellOk refuses.
    bool vertexOk(int x, int y) const { return x >= 0 && y >= 0 && x < V && y < V; }
    bool cellOk(int x, int y) const { return x >= 0 && y >= 0 && x < N && y < N; }
    std::uint8_t& keep(int x, int y) { return keep_[std::size_t(y) * N + std::size_t(x)]; }
    std::uint8_t& road(int x, int y) { return road_[std::size_t(y) * N + std::size_t(x)]; }
    Overlay& over(int x, int y) { return over_[std::size_t(y) * N + std::size_t(x)]; }
    bool isWater(std::uint8_t g) const { return g == kWaterG || g == kDeepG; }
    // One wet corner is enough. It reads corners x + 1 and y + 1 unchecked, so the cell must be on
    // the map.
    bool cellHasWater(int x, int y) {
        return isWater(groundAt(x, y)) || isWater(groundAt(x + 1, y)) || isWater(groundAt(x, y + 1)) || isWater(groundAt(x + 1, y + 1));
    }
    bool cellAllLand(int x, int y) { return !cellHasWater(x, y); }
    void setCellCorners(int x, int y, Ground g) {
        for (int j = 0; j <= 1; ++j)
            for (int i = 0; i <= 1; ++i)
                if (vertexOk(x + i, y + j)) groundAt(x + i, y + j) = g;
    }
    // Off-map cells are ignored and an earlier overlay is replaced, so where two calls hit the
    // same cell the later one wins. The town relies on this for its towers and gates.
    void put(int x, int y, TileRef t, bool blocked) {
        if (cellOk(x, y)) over(x, y) = {t, blocked, true};
    }
    bool free(int x, int y) {
        return cellOk(x, y) && !over(x, y).set && !road(x, y) && !keep(x, y) && cellAllLand(x, y) &&
               groundAt(x, y) != kForestG;
    }
    // Bounds are inclusive and cut to the map. Kept cells turn away forest and whatever asks
    // free(), but not houses; see areaFree.
    void keepRect(int x0, int y0, int x1, int y1) {
        for (int y = std::max(0, y0); y <= std::min(N - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(N - 1, x1); ++x) keep(x, y) = 1;
    }

    // Low-frequency noise, 0..1, built from a few octaves of value noise.
    double noise(int x, int y, std::uint32_t seed, int cell) const {
        // Three octaves weigh 1, 0.5 and 0.25, and dividing by their sum, 1.75, brings the result
        // back to 0..1. The cell size halves each time, so 40 gives 40, 20 and 10.
        double sum = 0, weight = 0, amp = 1;
        for (int octave = 0; octave < 3; ++octave) {
            sum += amp * PeriodicNoise(x, y, std::max(2, cell >> octave), 1024, seed + std::uint32_t(octave)) / 255.0;
            weight += amp;
            amp *= 0.5;
        }
        return sum / weight;
    }

    // ---------------------------------------------------------------- water
    void lake(int cx, int cy, int r, std::uint32_t seed) {
        // The threshold below puts the shore between 0.7 and 1.3 times r from the centre, 7 to 13
        // corners for r = 10, so a box of 2 * r to each side holds the whole lake.
        for (int y = cy - 2 * r; y <= cy + 2 * r; ++y)
            for (int x = cx - 2 * r; x <= cx + 2 * r; ++x) {
                if (!vertexOk(x, y)) continue;
                const double d = std::hypot(double(x - cx), double(y - cy)) / r;
                if (d < 0.7 + 0.6 * noise(x, y, seed, 8)) groundAt(x, y) = kWaterG;
            }
    }

    // A river that wanders from `from` toward `to`, `halfWidth` corners to each side.
    void river(Point from, Point to, double halfWidth, std::uint32_t seed) {
        Rng rng(seed);
        double x = from.x, y = from.y, heading = std::atan2(to.y - y, to.x - x);
        // Each step is one corner long. The cap ends the walk even if the wandering never brings
        // it near the goal.
        for (int step = 0; step < 2000; ++step) {
            const double want = std::atan2(to.y - y, to.x - x);
            // Wrapped to half a turn either way so that the river takes the shorter way round:
            // wanting 3.0 while heading -3.0 gives 6.0, which becomes about -0.28.
            double turn = want - heading;
            while (turn > 3.14159) turn -= 6.28318;
            while (turn < -3.14159) turn += 6.28318;
            // Corrects 8% of the error per step and adds up to 0.175 radians of random drift
            // either way. A larger correction would straighten the river, a smaller one could let
            // it miss the goal.
            heading += turn * 0.08 + (rng.below(1000) - 500) / 1000.0 * 0.35;
            x += std::cos(heading);
            y += std::sin(heading);
            // The brush is a disc cut to whole corners. Half widths 1.5 and 1.8 both give a 3 x 3
            // block, since the diagonal has 1 + 1 = 2 within 2.25 and 3.24; 2.2 adds the four
            // corners two away along the axes.
            const int r = int(std::ceil(halfWidth));
            for (int j = -r; j <= r; ++j)
                for (int i = -r; i <= r; ++i)
                    if (i * i + j * j <= halfWidth * halfWidth && vertexOk(int(x) + i, int(y) + j))
                        groundAt(int(x) + i, int(y) + j) = kWaterG;
            if (std::hypot(to.x - x, to.y - y) < 2) break;
        }
    }

    // Deep water two corners or more away from any shore; a sand ring round one lake.
    void finishWater() {
        std::vector<std::uint8_t> deep(ground_.size(), 0);
        for (int y = 0; y < V; ++y)
            for (int x = 0; x < V; ++x) {
                if (!isWater(groundAt(x, y))) continue;
                // All corners of the 5 x 5 block must be water. If x = 10 is the last land corner,
                // 11 and 12 stay shallow and 13 is the first that can be deep. Corners off the map
                // don't count as shore, so water may be deep right at the edge.
                bool all = true;
                for (int j = -2; j <= 2 && all; ++j)
                    for (int i = -2; i <= 2 && all; ++i)
                        if (vertexOk(x + i, y + j) && !isWater(groundAt(x + i, y + j))) all = false;
                deep[std::size_t(y) * V + std::size_t(x)] = all;
            }
        for (std::size_t k = 0; k < ground_.size(); ++k)
            if (deep[k]) ground_[k] = kDeepG;
    }

    // Only grass turns to sand, so roads or other ground in the box would stay. The distance is
    // measured as a square: at width 3, water 3 across and 3 down still counts as near.
    void beach(int x0, int y0, int x1, int y1, int width) {
        std::vector<Point> sand;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                if (!vertexOk(x, y) || groundAt(x, y) != kGrassG) continue;
                bool nearWater = false;
                for (int j = -width; j <= width && !nearWater; ++j)
                    for (int i = -width; i <= width && !nearWater; ++i)
                        nearWater = vertexOk(x + i, y + j) && isWater(groundAt(x + i, y + j));
                if (nearWater) sand.push_back({x, y});
            }
        for (const Point& p : sand) groundAt(p.x, p.y) = kSandG;
    }

    // ---------------------------------------------------------------- roads
    void roadCell(int x, int y, bool eastWest) {
        if (!cellOk(x, y)) return;
        // Marked before the water test, so bridges count as road too and nothing is scattered on
        // them.
        road(x, y) = 1;
        if (cellHasWater(x, y)) {
            // Over water the road becomes a bridge across the way it runs.
            put(x, y, eastWest ? tiles::kBridgeEW : tiles::kBridgeNS, false);
            return;
        }
        // Corners are shared, so the cells beside the road also get a dirt corner and show an edge
        // tile. Cobble is left alone so that a road can't cut into the town's paving.
        for (int j = 0; j <= 1; ++j)
            for (int i = 0; i <= 1; ++i)
                if (vertexOk(x + i, y + j) && !isWater(groundAt(x + i, y + j)) && groundAt(x + i, y + j) != kCobbleG)
                    groundAt(x + i, y + j) = kDirtG;
    }

    // A road of straight runs, alternating between the two axes, that ends at `to`.
    // A run never ends on water, so every bridge is straight.
    void roadBetween(Point from, Point to, std::uint32_t seed) {
        Rng rng(seed);
        int x = from.x, y = from.y;
        // The longer axis goes first.
        bool horizontal = std::abs(to.x - x) >= std::abs(to.y - y);
        roadCell(x, y, true);
        // The guard counts runs and axis changes, not cells, and ends the search if the goal is
        // never hit exactly.
        for (int guard = 0; guard < 400 && (x != to.x || y != to.y); ++guard) {
            const int remaining = horizontal ? to.x - x : to.y - y;
            // This axis is already on the goal, so the other one must still have some way to go,
            // or the loop would have ended.
            if (remaining == 0) {
                horizontal = !horizontal;
                continue;
            }
            const int dir = remaining > 0 ? 1 : -1;
            int run = std::min(std::abs(remaining), rng.range(5, 16));
            const int otherLeft = horizontal ? std::abs(to.y - y) : std::abs(to.x - x);
            // With the other axis done there is nothing to turn for, so the rest is one straight
            // run.
            if (otherLeft == 0) run = std::abs(remaining);
            // The run goes on past its length while it stands on a wet cell, and may overshoot.
            // Going from x = 100 to 105 with cells 105 to 107 wet, it stops at 108, and the next
            // run on this axis has -3 remaining and comes back.
            for (int k = 0; k < run || (cellOk(x, y) && cellHasWater(x, y)); ++k) {
                if (horizontal) x += dir;
                else y += dir;
                if (!cellOk(x, y)) {
                    // Stepping off the map ends the run on the edge cell, which was painted by the
                    // step before.
                    x = std::clamp(x, 0, N - 1), y = std::clamp(y, 0, N - 1);
                    break;
                }
                roadCell(x, y, horizontal);
            }
            horizontal = !horizontal;
        }
    }

    // ---------------------------------------------------------------- buildings
    bool areaFree(int x0, int y0, int w, int h) {
        // The keep layer is left out of this test on purpose: build marks the whole town as kept
        // before its houses are placed, so none would fit if it counted.
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (!cellOk(x, y) || over(x, y).set || road(x, y) || cellHasWater(x, y) || groundAt(x, y) == kForestG)
                    return false;
        return true;
    }

    // A house of w x 3 cells: two rows of roof over a row of wall with a door in the middle.
    bool house(int x0, int y0, int w, int roof, bool stone, bool force = false) {
        // The cell below the door must be free as well, or the house could open onto a wall. With
        // force nothing is tested, and the caller answers for the place being on the map.
        if (!force && (!areaFree(x0, y0, w, 3) || !areaFree(x0 + w / 2, y0 + 3, 1, 1))) return false;
        const TileRef roofs[3] = {tiles::kRedRoof, tiles::kBlueRoof, tiles::kThatchRoof};
        for (int i = 0; i < w; ++i) {
            // Left end, middle or right end of the roof, with the middle repeated: a width of 5
            // gives 0, 1, 1, 1, 2. The blue roof starts at column 4, row 13, so its right end is
            // column 6, in rows 13 and 14.
            const int part = i == 0 ? 0 : i == w - 1 ? 2 : 1;
            put(x0 + i, y0, {roofs[roof].col + part, roofs[roof].row}, true);
            put(x0 + i, y0 + 1, {roofs[roof].col + part, roofs[roof].row + 1}, true);
            TileRef wall = stone ? tiles::kStoneHouseWall : tiles::kHouseWall;
            // The door is tested before the windows because at width 3 they fall on the same
            // column, 1. At width 5 the door is at 2 with windows at 1 and 3.
            if (i == w / 2) wall = stone ? tiles::kStoneHouseDoor : tiles::kHouseDoor;
            else if (i == 1 || i == w - 2 || (w > 5 && i % 2 == 0)) wall = stone ? tiles::kStoneHouseWindow : tiles::kHouseWindow;
            put(x0 + i, y0 + 2, wall, true);
        }
        // The step in front of the door stays clear.
        keep(x0 + w / 2, y0 + 3) = 1;
        // Listed apart from the keep layer because all of the town is kept, so there keep can't
        // tell a door step from other ground.
        doorSteps_.push_back({x0 + w / 2, y0 + 3});
        return true;
    }

    // A ring of fence round walkable crops. Cells already taken are skipped, so a road that
    // crosses the field leaves openings in the fence rather than being blocked.
    void field(int x0, int y0, int w, int h, TileRef crop) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                if (!free(x, y)) continue;
                const bool edge = y == y0 || y == y0 + h - 1 || x == x0 || x == x0 + w - 1;
                if (!edge) {
                    put(x, y, crop, false);
                    continue;
                }
                // The way in, in the middle of the bottom side: for a width of 9 it is at x0 + 4.
                const bool gap = y == y0 + h - 1 && x == x0 + w / 2;
                if (gap) continue;
                const bool corner = (x == x0 || x == x0 + w - 1) && (y == y0 || y == y0 + h - 1);
                put(x, y, corner ? tiles::kFencePost : (y == y0 || y == y0 + h - 1) ? tiles::kFenceEW : tiles::kFenceNS, true);
            }
    }

    void village(Point c, std::uint32_t seed, int roof) {
        // The dirt below covers 10 x 8 corners, which makes 9 x 7 cells of plain dirt: c.x - 4 to
        // c.x + 4 and c.y - 3 to c.y + 3, the green that the roads end on.
        Rng rng(seed);
        // A dirt green with a well in the middle.
        for (int y = c.y - 3; y <= c.y + 4; ++y)
            for (int x = c.x - 4; x <= c.x + 5; ++x)
                if (vertexOk(x, y) && !isWater(groundAt(x, y))) groundAt(x, y) = kDirtG;
        put(c.x, c.y, tiles::kWell, true);
        keepRect(c.x - 3, c.y - 2, c.x + 3, c.y + 3);
        // The well's overlay already marks its cell as taken, so it needs no keep mark.
        keep(c.x, c.y) = 0;
        // Houses round the green.
        const int spots[][2] = {{-12, -9}, {-4, -9}, {4, -9}, {-13, 5}, {6, 5}, {-4, 7}, {12, -3}, {-16, -3}};
        for (const auto& s : spots) {
            // Width and roof are drawn whether or not the house fits, so a spot that fails doesn't
            // shift the draws for the next one. A failed spot simply stays empty.
            const int w = rng.range(3, 5);
            house(c.x + s[0], c.y + s[1], w, rng.chance(60) ? roof : 2, false);
        }
        // Things about the houses.
        const TileRef props[] = {tiles::kBarrel, tiles::kCrate, tiles::kHayBale, tiles::kFlowerBox, tiles::kBarrel,
                                 tiles::kCrates, tiles::kPots};
        // Nine tries, not nine things: a taken cell, or one without free cells above and below, is
        // passed over.
        for (int i = 0; i < 9; ++i) {
            const int x = c.x + rng.range(-14, 14), y = c.y + rng.range(-8, 9);
            if (free(x, y) && free(x, y + 1) && free(x, y - 1)) put(x, y, props[rng.below(7)], true);
        }
        put(c.x + 3, c.y - 3, tiles::kSignpost, true);
        // Fields beyond the houses.
        const TileRef crops[] = {tiles::kWheat, tiles::kCabbage, tiles::kSprouts, tiles::kTilled};
        field(c.x - 24, c.y + 10, 9, 6, crops[rng.below(4)]);
        field(c.x + 14, c.y + 9, 8, 6, crops[rng.below(4)]);
    }

    void town(int x0, int y0, int x1, int y1) {
        // Nothing here checks bounds for the ground or the streets, so the rectangle must lie
        // wholly on the map. For 176..226 by 146..190 the middle is (201, 168).
        const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        // Cobbled ground inside the walls.
        for (int y = y0 + 1; y <= y1; ++y)
            for (int x = x0 + 1; x <= x1; ++x) groundAt(x, y) = kCobbleG;
        // Walls, towers at the corners and midway, gates on the four sides.
        for (int x = x0; x <= x1; ++x) put(x, y0, tiles::kWallEW, true), put(x, y1, tiles::kWallEW, true);
        // Walls first, then towers, then gates, since each replaces the wall tile below it. Put in
        // another order, the walls would close the gates.
        for (int y = y0; y <= y1; ++y) put(x0, y, tiles::kWallNS, true), put(x1, y, tiles::kWallNS, true);
        for (const Point t : {Point{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}, {mx - 8, y0}, {mx + 8, y0}, {mx - 8, y1},
                              {mx + 8, y1}, {x0, my - 8}, {x0, my + 8}, {x1, my - 8}, {x1, my + 8}})
            put(t.x, t.y, tiles::kTower, true);
        put(mx, y0, tiles::kGateNS, false), put(mx, y1, tiles::kGateNS, false);
        put(x0, my, tiles::kGateEW, false), put(x1, my, tiles::kGateEW, false);
        // Main streets from the gates to the square, and the square, stay open: they count
        // as road, where nothing is built.
        const auto street = [&](int ax, int ay, int bx, int by) {
            // Only the road layer is set, not the ground, so streets keep their cobbled look.
            for (int y = ay; y <= by; ++y)
                for (int x = ax; x <= bx; ++x) road(x, y) = 1;
        };
        street(mx - 1, y0 + 1, mx + 1, y1 - 1);
        street(x0 + 1, my - 1, x1 - 1, my + 1);
        street(x0 + 1, y0 + 1, x1 - 1, y0 + 1);  // a lane inside the walls
        street(x0 + 1, y1 - 1, x1 - 1, y1 - 1);
        street(x0 + 1, y0 + 1, x0 + 1, y1 - 1);
        street(x1 - 1, y0 + 1, x1 - 1, y1 - 1);
        // The square is 13 x 11 cells. Its fittings can still be placed on it because put doesn't
        // look at the road layer.
        street(mx - 6, my - 5, mx + 6, my + 5);
        // The square: fountain, statue, market stalls, lamps.
        put(mx - 3, my - 3, tiles::kFountain, true);
        put(mx + 3, my + 3, tiles::kStatue, true);
        put(mx + 3, my - 3, tiles::kStallRed, true), put(mx + 4, my - 3, tiles::kStallBlue, true);
        put(mx - 4, my + 3, tiles::kStallBlue, true), put(mx - 3, my + 3, tiles::kStallRed, true);
        for (const Point p : {Point{mx - 2, my - 2}, {mx + 2, my - 2}, {mx - 2, my + 2}, {mx + 2, my + 2}})
            put(p.x, p.y, tiles::kLampPost, true);
        // Two little parks with trees and flower beds.
        for (const Point p : {Point{mx + 3, my - 12}, Point{mx - 12, my + 7}}) {
            // Grass on 9 x 5 corners gives 8 x 4 cells of plain grass, with a rim where it meets
            // the cobble. The street call then claims the 10 x 6 cells, rim included, so that no
            // house is built there.
            for (int y = p.y + 1; y <= p.y + 5; ++y)
                for (int x = p.x + 1; x <= p.x + 9; ++x) groundAt(x, y) = kGrassG;
            street(p.x, p.y, p.x + 9, p.y + 5);
            put(p.x + 1, p.y + 1, tiles::kCherry, true), put(p.x + 8, p.y + 1, tiles::kOak, true);
            put(p.x + 1, p.y + 4, tiles::kOakB, true), put(p.x + 8, p.y + 4, tiles::kCherry, true);
            for (int x = p.x + 3; x <= p.x + 6; ++x)
                put(x, p.y + 2 + (x % 2), x % 2 ? tiles::kFlowersRed : tiles::kFlowersYellow, false);
        }
        // Stone houses in rows, leaving lanes between them.
        Rng rng(77);
        // Rows are 6 apart: three for the house, one for the door step and two spare. The limit y
        // + 4 < y1 keeps the step row inside the wall.
        for (int y = y0 + 2; y + 4 < y1; y += 6)
            for (int x = x0 + 2; x + 3 < x1;) {
                const int w = rng.range(3, 6);
                // After a house x jumps past it and leaves a gap. Otherwise it moves one cell on
                // and draws a new width, so narrower houses get a chance at the same stretch.
                if (x + w < x1 && house(x, y, w, rng.chance(55) ? 1 : 0, true)) x += w + rng.range(1, 2);
                else ++x;
            }
        // Barrels and crates by the houses, lamps along the streets; never in a street or
        // before a door.
        const auto open = [&](int x, int y) { return cellOk(x, y) && !over(x, y).set && !road(x, y) && !doorStep(x, y); };
        const TileRef props[] = {tiles::kBarrelOnCobble, tiles::kCratesOnCobble, tiles::kBench, tiles::kBarrelOnCobble,
                                 tiles::kChest};
        for (int i = 0; i < 40; ++i) {
            const int x = rng.range(x0 + 2, x1 - 2), y = rng.range(y0 + 2, y1 - 2);
            // All four neighbours must be open too, so no two of these things stand side by side
            // and there is room to walk round each.
            if (open(x, y) && open(x + 1, y) && open(x - 1, y) && open(x, y + 1) && open(x, y - 1))
                put(x, y, props[rng.below(5)], true);
        }
        // Lamps stand just east of the three-wide main street. Rows on the square are skipped
        // because its cells count as road: with y0 = 146 the tries are 150, 157, 164, 171, 178 and
        // 185, and 164 and 171 fall on it.
        for (int y = y0 + 4; y < y1 - 2; y += 7)
            if (open(mx + 2, y) && open(mx + 3, y)) put(mx + 2, y, tiles::kLampPost, true);
    }

    // ---------------------------------------------------------------- nature
    void forests() {
        for (int y = 0; y < V; ++y)
            for (int x = 0; x < V; ++x) {
                if (groundAt(x, y) != kGrassG) continue;
                const double n = noise(x, y, 901, 40);
                if (n < 0.62) continue;
                bool clear = true;  // no forest on roads, kept areas or next to water
                // A corner touches cells x - 1 and x, so offsets -2 to 1 cover those and one more
                // on each side. Forest edges thus stay a cell away from roads and objects.
                for (int j = -2; j <= 1 && clear; ++j)
                    for (int i = -2; i <= 1 && clear; ++i) {
                        const int cx = x + i, cy = y + j;
                        if (cellOk(cx, cy) && (road(cx, cy) || keep(cx, cy) || over(cx, cy).set)) clear = false;
                    }
                // Neighbours may only be grass or forest, so no cell ever mixes forest with a
                // third ground. The sheet's forest edge set is drawn on grass alone.
                for (int j = -1; j <= 1 && clear; ++j)
                    for (int i = -1; i <= 1 && clear; ++i)
                        if (vertexOk(x + i, y + j) && groundAt(x + i, y + j) != kGrassG && groundAt(x + i, y + j) != kForestG) clear = false;
                if (clear) groundAt(x, y) = kForestG;
            }
    }

    // Single trees, bushes, rocks and flowers over the open land.
    void scatter() {
        Rng rng(4242);
        const TileRef trees[] = {tiles::kOak, tiles::kOak, tiles::kOakB, tiles::kPine, tiles::kPineB, tiles::kBirch,
                                 tiles::kAppleTree, tiles::kTreeCluster, tiles::kSmallPine, tiles::kCherry, tiles::kWillow};
        const TileRef small[] = {tiles::kBush, tiles::kBush, tiles::kBerryBush, tiles::kFlowerBush, tiles::kRock,
                                 tiles::kRocks, tiles::kBoulder, tiles::kMossyRock, tiles::kStump, tiles::kLog};
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                // free looks at just one corner for forest; isPlainGround makes sure that all four
                // are grass, so nothing stands on an edge tile.
                if (!free(x, y) || !isPlainGround(x, y, kGrassG)) continue;
                // The same seed and cell size as in forests(), so the value rises toward the woods
                // and the trees thicken there.
                const double woods = noise(x, y, 901, 40);  // thicker near the forests
                const int roll = rng.below(1000);
                // One roll decides both. At a chance of 90, rolls 0 to 89 give a tree, 90 to 97
                // something small, and the rest leave the cell bare.
                const int treeChance = woods > 0.5 ? 90 : woods > 0.44 ? 30 : 10;
                if (roll < treeChance) put(x, y, trees[rng.below(11)], true);
                else if (roll < treeChance + 8) put(x, y, small[rng.below(10)], true);
            }
        // Rows of big trees here and there: 2 x 2 blocks.
        for (int i = 0; i < 160; ++i) {
            const int x = rng.range(0, N - 2), y = rng.range(0, N - 2);
            bool ok = true;
            // The 2 x 2 block and a ring of one cell round it must be open grass. Ring cells off
            // the map don't count against it, so a big tree may stand at the edge.
            for (int j = -1; j <= 2 && ok; ++j)
                for (int k = -1; k <= 2 && ok; ++k) ok = cellOk(x + k, y + j) ? free(x + k, y + j) && isPlainGround(x + k, y + j, kGrassG) : ok;
            if (!ok) continue;
            const TileRef big = i % 3 == 0 ? tiles::kBigPine : i % 3 == 1 ? tiles::kBigOak : tiles::kBigAutumn;
            // Parts 0 to 3 run left to right, then down: part 3 is one right and one down, both on
            // the map and in the sheet.
            for (int part = 0; part < 4; ++part) put(x + part % 2, y + part / 2, {big.col + part % 2, big.row + part / 2}, true);
        }
        // Lilies, rocks and reeds in and by the water.
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                // free can't be used here, as it refuses wet cells. Skipping roads keeps bridges
                // clear.
                if (over(x, y).set || road(x, y)) continue;
                const int roll = rng.below(1000);
                // Only wholly shallow cells qualify, not shores or deep water. Rolls 0 to 11 give
                // lilies, 12 to 17 a cluster and 18 to 24 a rock, all of them blocking.
                if (isPlainGround(x, y, kWaterG) && roll < 25) put(x, y, roll < 12 ? tiles::kLilies : roll < 18 ? tiles::kLilyCluster : tiles::kWaterRock, true);
            }
    }

    // Reads four corners without a bounds check, so callers must pass a cell on the map.
    bool isPlainGround(int x, int y, std::uint8_t g) {
        return groundAt(x, y) == g && groundAt(x + 1, y) == g && groundAt(x, y + 1) == g && groundAt(x + 1, y + 1) == g;
    }

    // The first screen: a meadow round a cottage, a pond, the road out east.
    void startArea() {
        // Wipes any water that reached this corner of the map. Corners 0..18 by 0..16 make exactly
        // the cells 0..17 by 0..15 that are kept below.
        for (int y = 0; y <= 16; ++y)
            for (int x = 0; x <= 18; ++x) groundAt(x, y) = kGrassG;
        keepRect(0, 0, 17, 15);
        house(13, 4, 3, 2, false, true);
        keep(14, 7) = 1;
        // The pond is 5 x 4 corners with two opposite ones left out to round it.
        for (int y = 11; y <= 14; ++y)
            for (int x = 13; x <= 17; ++x)
                if (!(y == 11 && x == 13) && !(y == 14 && x == 17)) groundAt(x, y) = kWaterG;
        put(15, 0, tiles::kOak, true), put(13, 1, tiles::kAppleTree, true), put(3, 0, tiles::kCherry, true);
        put(8, 0, tiles::kOakB, true), put(0, 14, tiles::kPine, true), put(5, 14, tiles::kBirch, true);
        put(15, 2, tiles::kBush, true), put(12, 7, tiles::kBarrel, true);
        put(11, 14, tiles::kSignpost, true);
        // Flowers for a friendly start; all of them can be walked on.
        const TileRef flowers[] = {tiles::kFlowersRed, tiles::kFlowersYellow, tiles::kFlowersWhite, tiles::kFlowersBlue,
                                   tiles::kFlowersMixed, tiles::kClover, tiles::kGrassTufts};
        const Point spots[] = {{1, 2}, {3, 9}, {9, 3}, {6, 11}, {10, 11}, {1, 6}, {7, 6}, {3, 3}, {11, 4}, {2, 12}, {9, 7}};
        // Eleven spots share seven kinds, so the eighth spot starts again with red flowers.
        for (std::size_t i = 0; i < std::size(spots); ++i) put(spots[i].x, spots[i].y, flowers[i % 7], false);
        // The path from the cottage door south and out east.
        for (int y = 7; y <= 9; ++y) roadCell(14, y, false);
        // Both runs meet at (14, 9), the cell where build starts the road to the first village.
        for (int x = 4; x <= 14; ++x) roadCell(x, 9, true);
    }

    // ---------------------------------------------------------------- tiles
    TileRef grassVariant(int x, int y) {
        // The choice hangs on the position alone, not on a running generator, so a change
        // elsewhere on the map doesn't reshuffle the grass.
        const std::uint32_t h = Hash(x, y, 555) % 1000;
        const double meadow = noise(x, y, 1701, 24);
        // In a meadow, 0 to 159 give flowers and 160 to 199 tall grass. Higher values fail every
        // test below and end as plain grass. A hash of 7 picks 7 % 5 = 2, white flowers.
        if (meadow > 0.66) {  // flower meadows
            if (h < 160) return std::array{tiles::kFlowersRed, tiles::kFlowersYellow, tiles::kFlowersWhite,
                                           tiles::kFlowersBlue, tiles::kFlowersMixed}[h % 5];
            if (h < 200) return tiles::kTallGrass;
        }
        if (h < 60) return tiles::kGrassB;
        if (h < 100) return tiles::kGrassC;
        if (h < 125) return tiles::kGrassTufts;
        if (h < 132) return tiles::kClover;
        if (h < 137) return tiles::kPebbles;
        if (h < 140) return tiles::kMushrooms;
        return tiles::kGrass;
    }

    // The variant of a terrain's plain tile that a cell wholly of it shows here.
    TileRef plainVariant(game::Terrain terrain, int x, int y) {
        const std::uint32_t water = Hash(x, y, 99) % 100, land = Hash(x, y, 98) % 100;
        switch (terrain) {
            case game::Terrain::Grass: return grassVariant(x, y);
            case game::Terrain::Sand: return land < 6 ? tiles::kSandShells : land < 12 ? tiles::kSandRipples : tiles::kSand;
            case game::Terrain::Dirt: return land < 10 ? tiles::kDirtStones : tiles::kDirt;
            case game::Terrain::Cobble: return land < 30 ? tiles::kCobbleB : tiles::kCobble;
            // Mask 15 has all four corner bits set, the full forest tile.
            case game::Terrain::Forest: return tiles::kForestOnGrass.forMask(15);
            case game::Terrain::Water: return water < 8 ? tiles::kWaterRipples : tiles::kWater;
            case game::Terrain::Deep: return water < 6 ? tiles::kDeepRipples : tiles::kDeepWater;
        }
        return tiles::kGrass;
    }

    // Tile and passability of a cell from its corners, by the terrain rules.
    void terrainCell(int x, int y, game::MapCell& cell) {
        // Corners go in as top left, top right, bottom left, bottom right.
        const auto at = [&](int i, int j) { return game::Terrain(groundAt(x + i, y + j)); };
        game::CellTerrain t = game::TerrainCell({at(0, 0), at(1, 0), at(0, 1), at(1, 1)});
        // Only the look changes here: blocked still comes from TerrainCell, so a variant must be
        // as passable as the plain tile it stands for.
        if (const auto whole = game::WholeTerrainOf(t.tile)) t.tile = plainVariant(*whole, x, y);
        cell.tileSheet = 0;
        cell.tileCol = std::uint8_t(t.tile.col);
        cell.tileRow = std::uint8_t(t.tile.row);
        cell.blocked = t.blocked ? 1 : 0;
    }

    std::vector<std::uint8_t> ground_;
    // Cells closed to forest and scattered things, though not to houses.
    std::vector<std::uint8_t> keep_;
    // Roads and bridges, and in the town also streets, the square and the parks.
    std::vector<std::uint8_t> road_;
    std::vector<Overlay> over_;
    // Filled by house() and searched by doorStep() when the town's props are placed.
    std::vector<Point> doorSteps_;

    bool doorStep(int x, int y) const {
        return std::any_of(doorSteps_.begin(), doorSteps_.end(), [&](Point p) { return p.x == x && p.y == y; });
    }
};

void Builder::build(game::MapGrid& grid) {
    // Water first: lakes, then rivers that feed them.
    lake(118, 196, 15, 11);
    lake(262, 58, 10, 12);
    lake(318, 318, 30, 13);
    lake(60, 348, 9, 14);
    lake(360, 200, 8, 15);
    lake(150, 300, 6, 16);
    lake(40, 120, 5, 17);
    lake(230, 370, 7, 18);
    river({140, 0}, {118, 190}, 1.8, 21);
    river({118, 205}, {300, 300}, 2.2, 22);
    river({0, 240}, {110, 200}, 1.5, 23);
    river({400, 120}, {268, 62}, 1.5, 24);
    // This box fits the lake of radius 30 at (318, 318): its shore reaches at most 39 corners out,
    // to 279 and 357, which leaves room for 3 of sand. River banks inside the box get sand as
    // well.
    beach(270, 270, 370, 370, 3);
    finishWater();

    startArea();
    // A walled town in the middle, villages around it.
    const int tx0 = 176, ty0 = 146, tx1 = 226, ty1 = 190;
    // Water is cleared before the town is laid out, because a wet corner would stop houses and
    // turn a road cell by the gates into a bridge.
    for (int y = ty0 - 1; y <= ty1 + 2; ++y)
        for (int x = tx0 - 1; x <= tx1 + 2; ++x)
            if (isWater(groundAt(x, y))) groundAt(x, y) = kGrassG;
    keepRect(tx0 - 2, ty0 - 2, tx1 + 2, ty1 + 2);
    town(tx0, ty0, tx1, ty1);
    // Must match the middle worked out in town(), since the gates are placed there and the roads
    // below start or end one cell outside them.
    const int mx = (tx0 + tx1) / 2, my = (ty0 + ty1) / 2;

    const Point thornwick{70, 34}, fernhollow{74, 270}, brookend{318, 80}, saltmere{245, 335};
    // Roads: from the start to the villages and the town, and on to the edges of the map.
    // Roads end on the villages' greens (cells x - 4 .. x + 4, y - 3 .. y + 3).
    roadBetween({14, 9}, {thornwick.x, thornwick.y + 3}, 31);
    roadBetween({thornwick.x + 4, thornwick.y + 3}, {mx, ty0 - 1}, 32);
    roadBetween({tx0 - 1, my}, {fernhollow.x + 4, fernhollow.y - 3}, 33);
    roadBetween({tx1 + 1, my}, {brookend.x, brookend.y + 3}, 34);
    roadBetween({mx, ty1 + 1}, {saltmere.x, saltmere.y - 3}, 35);
    roadBetween({brookend.x + 4, brookend.y + 3}, {N - 1, 96}, 36);
    roadBetween({saltmere.x + 1, saltmere.y + 3}, {250, N - 1}, 37);
    roadBetween({fernhollow.x, fernhollow.y + 3}, {40, N - 1}, 38);
    roadBetween({thornwick.x - 4, thornwick.y + 3}, {3, 80}, 39);
    roadBetween({mx + 10, ty1 + 1}, {N - 1, 250}, 40);
    village(thornwick, 51, 0);
    village(fernhollow, 52, 2);
    village(brookend, 53, 1);
    village(saltmere, 54, 0);

    // Forests need roads, villages and objects in place to keep away from them, and scatter needs
    // the finished forests to stay out of them.
    forests();
    scatter();

    const std::span<game::MapGrid::Column> columns = grid.editColumns();
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // The grid is stored by column, so x comes first here, unlike in the row-by-row
            // layers.
            game::MapCell& cell = columns[std::size_t(x)][std::size_t(y)];
            const Overlay& o = over(x, y);
            // An overlay wins outright, its blocked flag included, and the terrain below is not
            // asked.
            if (o.set) {
                cell.tileSheet = 0;
                cell.tileCol = std::uint8_t(o.tile.col);
                cell.tileRow = std::uint8_t(o.tile.row);
                cell.blocked = o.blocked ? 1 : 0;
            } else {
                terrainCell(x, y, cell);
            }
        }
}

}  // namespace

// Writes the sheet, column, row and blocked flag of N x N cells and leaves any other cell data as
// it was. The grid must already have room for that many.
void BuildWorldMap(game::MapGrid& grid) {
    auto builder = std::make_unique<Builder>();
    builder->build(grid);
}

}  // namespace art
