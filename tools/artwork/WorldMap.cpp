#include "tools/artwork/WorldMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "tools/artwork/TerrainSheet.h"

namespace art {

namespace {

constexpr int N = game::kMapWidth;  // cells per side
constexpr int V = N + 1;      // terrain is decided at the cell corners

// Ground kinds at the corners. The tile of a cell follows from its four corners.
enum Ground : std::uint8_t { kGrassG, kSandG, kDirtG, kCobbleG, kForestG, kWaterG, kDeepG };

struct Overlay {
    TileRef tile{0, 0};
    bool blocked = false;
    bool set = false;
};

struct Point {
    int x, y;
};

class Builder {
public:
    Builder() : ground_(V * V, kGrassG), keep_(N * N, 0), road_(N * N, 0), over_(N * N) {}

    void Build(game::MapGrid& grid);

private:
    // ---------------------------------------------------------------- access
    std::uint8_t& G(int x, int y) { return ground_[std::size_t(y) * V + std::size_t(x)]; }
    bool VertexOk(int x, int y) const { return x >= 0 && y >= 0 && x < V && y < V; }
    bool CellOk(int x, int y) const { return x >= 0 && y >= 0 && x < N && y < N; }
    std::uint8_t& Keep(int x, int y) { return keep_[std::size_t(y) * N + std::size_t(x)]; }
    std::uint8_t& Road(int x, int y) { return road_[std::size_t(y) * N + std::size_t(x)]; }
    Overlay& Over(int x, int y) { return over_[std::size_t(y) * N + std::size_t(x)]; }
    bool IsWater(std::uint8_t g) const { return g == kWaterG || g == kDeepG; }
    bool CellHasWater(int x, int y) {
        return IsWater(G(x, y)) || IsWater(G(x + 1, y)) || IsWater(G(x, y + 1)) || IsWater(G(x + 1, y + 1));
    }
    bool CellAllLand(int x, int y) { return !CellHasWater(x, y); }
    void SetCellCorners(int x, int y, Ground g) {
        for (int j = 0; j <= 1; ++j)
            for (int i = 0; i <= 1; ++i)
                if (VertexOk(x + i, y + j)) G(x + i, y + j) = g;
    }
    void Put(int x, int y, TileRef t, bool blocked) {
        if (CellOk(x, y)) Over(x, y) = {t, blocked, true};
    }
    bool Free(int x, int y) {
        return CellOk(x, y) && !Over(x, y).set && !Road(x, y) && !Keep(x, y) && CellAllLand(x, y) &&
               G(x, y) != kForestG;
    }
    void KeepRect(int x0, int y0, int x1, int y1) {
        for (int y = std::max(0, y0); y <= std::min(N - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(N - 1, x1); ++x) Keep(x, y) = 1;
    }

    // Low-frequency noise, 0..1, built from a few octaves of value noise.
    double Noise(int x, int y, std::uint32_t seed, int cell) const {
        double sum = 0, weight = 0, amp = 1;
        for (int octave = 0; octave < 3; ++octave) {
            sum += amp * PeriodicNoise(x, y, std::max(2, cell >> octave), 1024, seed + std::uint32_t(octave)) / 255.0;
            weight += amp;
            amp *= 0.5;
        }
        return sum / weight;
    }

    // ---------------------------------------------------------------- water
    void Lake(int cx, int cy, int r, std::uint32_t seed) {
        for (int y = cy - 2 * r; y <= cy + 2 * r; ++y)
            for (int x = cx - 2 * r; x <= cx + 2 * r; ++x) {
                if (!VertexOk(x, y)) continue;
                const double d = std::hypot(double(x - cx), double(y - cy)) / r;
                if (d < 0.7 + 0.6 * Noise(x, y, seed, 8)) G(x, y) = kWaterG;
            }
    }

    // A river that wanders from `from` toward `to`, `halfWidth` corners to each side.
    void River(Point from, Point to, double halfWidth, std::uint32_t seed) {
        Rng rng(seed);
        double x = from.x, y = from.y, heading = std::atan2(to.y - y, to.x - x);
        for (int step = 0; step < 2000; ++step) {
            const double want = std::atan2(to.y - y, to.x - x);
            double turn = want - heading;
            while (turn > 3.14159) turn -= 6.28318;
            while (turn < -3.14159) turn += 6.28318;
            heading += turn * 0.08 + (rng.Below(1000) - 500) / 1000.0 * 0.35;
            x += std::cos(heading);
            y += std::sin(heading);
            const int r = int(std::ceil(halfWidth));
            for (int j = -r; j <= r; ++j)
                for (int i = -r; i <= r; ++i)
                    if (i * i + j * j <= halfWidth * halfWidth && VertexOk(int(x) + i, int(y) + j))
                        G(int(x) + i, int(y) + j) = kWaterG;
            if (std::hypot(to.x - x, to.y - y) < 2) break;
        }
    }

    // Deep water two corners or more away from any shore; a sand ring round one lake.
    void FinishWater() {
        std::vector<std::uint8_t> deep(ground_.size(), 0);
        for (int y = 0; y < V; ++y)
            for (int x = 0; x < V; ++x) {
                if (!IsWater(G(x, y))) continue;
                bool all = true;
                for (int j = -2; j <= 2 && all; ++j)
                    for (int i = -2; i <= 2 && all; ++i)
                        if (VertexOk(x + i, y + j) && !IsWater(G(x + i, y + j))) all = false;
                deep[std::size_t(y) * V + std::size_t(x)] = all;
            }
        for (std::size_t k = 0; k < ground_.size(); ++k)
            if (deep[k]) ground_[k] = kDeepG;
    }

    void Beach(int x0, int y0, int x1, int y1, int width) {
        std::vector<Point> sand;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                if (!VertexOk(x, y) || G(x, y) != kGrassG) continue;
                bool nearWater = false;
                for (int j = -width; j <= width && !nearWater; ++j)
                    for (int i = -width; i <= width && !nearWater; ++i)
                        nearWater = VertexOk(x + i, y + j) && IsWater(G(x + i, y + j));
                if (nearWater) sand.push_back({x, y});
            }
        for (const Point& p : sand) G(p.x, p.y) = kSandG;
    }

    // ---------------------------------------------------------------- roads
    void RoadCell(int x, int y, bool eastWest) {
        if (!CellOk(x, y)) return;
        Road(x, y) = 1;
        if (CellHasWater(x, y)) {
            // Over water the road becomes a bridge across the way it runs.
            Put(x, y, eastWest ? tiles::kBridgeEW : tiles::kBridgeNS, false);
            return;
        }
        for (int j = 0; j <= 1; ++j)
            for (int i = 0; i <= 1; ++i)
                if (VertexOk(x + i, y + j) && !IsWater(G(x + i, y + j)) && G(x + i, y + j) != kCobbleG)
                    G(x + i, y + j) = kDirtG;
    }

    // A road of straight runs, alternating between the two axes, that ends at `to`.
    // A run never ends on water, so every bridge is straight.
    void RoadBetween(Point from, Point to, std::uint32_t seed) {
        Rng rng(seed);
        int x = from.x, y = from.y;
        bool horizontal = std::abs(to.x - x) >= std::abs(to.y - y);
        RoadCell(x, y, true);
        for (int guard = 0; guard < 400 && (x != to.x || y != to.y); ++guard) {
            const int remaining = horizontal ? to.x - x : to.y - y;
            if (remaining == 0) {
                horizontal = !horizontal;
                continue;
            }
            const int dir = remaining > 0 ? 1 : -1;
            int run = std::min(std::abs(remaining), rng.Range(5, 16));
            const int otherLeft = horizontal ? std::abs(to.y - y) : std::abs(to.x - x);
            if (otherLeft == 0) run = std::abs(remaining);
            for (int k = 0; k < run || (CellOk(x, y) && CellHasWater(x, y)); ++k) {
                if (horizontal) x += dir;
                else y += dir;
                if (!CellOk(x, y)) {
                    x = std::clamp(x, 0, N - 1), y = std::clamp(y, 0, N - 1);
                    break;
                }
                RoadCell(x, y, horizontal);
            }
            horizontal = !horizontal;
        }
    }

    // ---------------------------------------------------------------- buildings
    bool AreaFree(int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (!CellOk(x, y) || Over(x, y).set || Road(x, y) || CellHasWater(x, y) || G(x, y) == kForestG)
                    return false;
        return true;
    }

    // A house of w x 3 cells: two rows of roof over a row of wall with a door in the middle.
    bool House(int x0, int y0, int w, int roof, bool stone, bool force = false) {
        if (!force && (!AreaFree(x0, y0, w, 3) || !AreaFree(x0 + w / 2, y0 + 3, 1, 1))) return false;
        const TileRef roofs[3] = {tiles::kRedRoof, tiles::kBlueRoof, tiles::kThatchRoof};
        for (int i = 0; i < w; ++i) {
            const int part = i == 0 ? 0 : i == w - 1 ? 2 : 1;
            Put(x0 + i, y0, {roofs[roof].col + part, roofs[roof].row}, true);
            Put(x0 + i, y0 + 1, {roofs[roof].col + part, roofs[roof].row + 1}, true);
            TileRef wall = stone ? tiles::kStoneHouseWall : tiles::kHouseWall;
            if (i == w / 2) wall = stone ? tiles::kStoneHouseDoor : tiles::kHouseDoor;
            else if (i == 1 || i == w - 2 || (w > 5 && i % 2 == 0)) wall = stone ? tiles::kStoneHouseWindow : tiles::kHouseWindow;
            Put(x0 + i, y0 + 2, wall, true);
        }
        // The step in front of the door stays clear.
        Keep(x0 + w / 2, y0 + 3) = 1;
        doorSteps_.push_back({x0 + w / 2, y0 + 3});
        return true;
    }

    void Field(int x0, int y0, int w, int h, TileRef crop) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                if (!Free(x, y)) continue;
                const bool edge = y == y0 || y == y0 + h - 1 || x == x0 || x == x0 + w - 1;
                if (!edge) {
                    Put(x, y, crop, false);
                    continue;
                }
                const bool gap = y == y0 + h - 1 && x == x0 + w / 2;
                if (gap) continue;
                const bool corner = (x == x0 || x == x0 + w - 1) && (y == y0 || y == y0 + h - 1);
                Put(x, y, corner ? tiles::kFencePost : (y == y0 || y == y0 + h - 1) ? tiles::kFenceEW : tiles::kFenceNS, true);
            }
    }

    void Village(Point c, std::uint32_t seed, int roof) {
        Rng rng(seed);
        // A dirt green with a well in the middle.
        for (int y = c.y - 3; y <= c.y + 4; ++y)
            for (int x = c.x - 4; x <= c.x + 5; ++x)
                if (VertexOk(x, y) && !IsWater(G(x, y))) G(x, y) = kDirtG;
        Put(c.x, c.y, tiles::kWell, true);
        KeepRect(c.x - 3, c.y - 2, c.x + 3, c.y + 3);
        Keep(c.x, c.y) = 0;
        // Houses round the green.
        const int spots[][2] = {{-12, -9}, {-4, -9}, {4, -9}, {-13, 5}, {6, 5}, {-4, 7}, {12, -3}, {-16, -3}};
        for (const auto& s : spots) {
            const int w = rng.Range(3, 5);
            House(c.x + s[0], c.y + s[1], w, rng.Chance(60) ? roof : 2, false);
        }
        // Things about the houses.
        const TileRef props[] = {tiles::kBarrel, tiles::kCrate, tiles::kHayBale, tiles::kFlowerBox, tiles::kBarrel,
                                 tiles::kCrates, tiles::kPots};
        for (int i = 0; i < 9; ++i) {
            const int x = c.x + rng.Range(-14, 14), y = c.y + rng.Range(-8, 9);
            if (Free(x, y) && Free(x, y + 1) && Free(x, y - 1)) Put(x, y, props[rng.Below(7)], true);
        }
        Put(c.x + 3, c.y - 3, tiles::kSignpost, true);
        // Fields beyond the houses.
        const TileRef crops[] = {tiles::kWheat, tiles::kCabbage, tiles::kSprouts, tiles::kTilled};
        Field(c.x - 24, c.y + 10, 9, 6, crops[rng.Below(4)]);
        Field(c.x + 14, c.y + 9, 8, 6, crops[rng.Below(4)]);
    }

    void Town(int x0, int y0, int x1, int y1) {
        const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        // Cobbled ground inside the walls.
        for (int y = y0 + 1; y <= y1; ++y)
            for (int x = x0 + 1; x <= x1; ++x) G(x, y) = kCobbleG;
        // Walls, towers at the corners and midway, gates on the four sides.
        for (int x = x0; x <= x1; ++x) Put(x, y0, tiles::kWallEW, true), Put(x, y1, tiles::kWallEW, true);
        for (int y = y0; y <= y1; ++y) Put(x0, y, tiles::kWallNS, true), Put(x1, y, tiles::kWallNS, true);
        for (const Point t : {Point{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}, {mx - 8, y0}, {mx + 8, y0}, {mx - 8, y1},
                              {mx + 8, y1}, {x0, my - 8}, {x0, my + 8}, {x1, my - 8}, {x1, my + 8}})
            Put(t.x, t.y, tiles::kTower, true);
        Put(mx, y0, tiles::kGateNS, false), Put(mx, y1, tiles::kGateNS, false);
        Put(x0, my, tiles::kGateEW, false), Put(x1, my, tiles::kGateEW, false);
        // Main streets from the gates to the square, and the square, stay open: they count
        // as road, where nothing is built.
        const auto street = [&](int ax, int ay, int bx, int by) {
            for (int y = ay; y <= by; ++y)
                for (int x = ax; x <= bx; ++x) Road(x, y) = 1;
        };
        street(mx - 1, y0 + 1, mx + 1, y1 - 1);
        street(x0 + 1, my - 1, x1 - 1, my + 1);
        street(x0 + 1, y0 + 1, x1 - 1, y0 + 1);  // a lane inside the walls
        street(x0 + 1, y1 - 1, x1 - 1, y1 - 1);
        street(x0 + 1, y0 + 1, x0 + 1, y1 - 1);
        street(x1 - 1, y0 + 1, x1 - 1, y1 - 1);
        street(mx - 6, my - 5, mx + 6, my + 5);
        // The square: fountain, statue, market stalls, lamps.
        Put(mx - 3, my - 3, tiles::kFountain, true);
        Put(mx + 3, my + 3, tiles::kStatue, true);
        Put(mx + 3, my - 3, tiles::kStallRed, true), Put(mx + 4, my - 3, tiles::kStallBlue, true);
        Put(mx - 4, my + 3, tiles::kStallBlue, true), Put(mx - 3, my + 3, tiles::kStallRed, true);
        for (const Point p : {Point{mx - 2, my - 2}, {mx + 2, my - 2}, {mx - 2, my + 2}, {mx + 2, my + 2}})
            Put(p.x, p.y, tiles::kLampPost, true);
        // Two little parks with trees and flower beds.
        for (const Point p : {Point{mx + 3, my - 12}, Point{mx - 12, my + 7}}) {
            for (int y = p.y + 1; y <= p.y + 5; ++y)
                for (int x = p.x + 1; x <= p.x + 9; ++x) G(x, y) = kGrassG;
            street(p.x, p.y, p.x + 9, p.y + 5);
            Put(p.x + 1, p.y + 1, tiles::kCherry, true), Put(p.x + 8, p.y + 1, tiles::kOak, true);
            Put(p.x + 1, p.y + 4, tiles::kOakB, true), Put(p.x + 8, p.y + 4, tiles::kCherry, true);
            for (int x = p.x + 3; x <= p.x + 6; ++x)
                Put(x, p.y + 2 + (x % 2), x % 2 ? tiles::kFlowersRed : tiles::kFlowersYellow, false);
        }
        // Stone houses in rows, leaving lanes between them.
        Rng rng(77);
        for (int y = y0 + 2; y + 4 < y1; y += 6)
            for (int x = x0 + 2; x + 3 < x1;) {
                const int w = rng.Range(3, 6);
                if (x + w < x1 && House(x, y, w, rng.Chance(55) ? 1 : 0, true)) x += w + rng.Range(1, 2);
                else ++x;
            }
        // Barrels and crates by the houses, lamps along the streets; never in a street or
        // before a door.
        const auto open = [&](int x, int y) { return CellOk(x, y) && !Over(x, y).set && !Road(x, y) && !DoorStep(x, y); };
        const TileRef props[] = {tiles::kBarrelOnCobble, tiles::kCratesOnCobble, tiles::kBench, tiles::kBarrelOnCobble,
                                 tiles::kChest};
        for (int i = 0; i < 40; ++i) {
            const int x = rng.Range(x0 + 2, x1 - 2), y = rng.Range(y0 + 2, y1 - 2);
            if (open(x, y) && open(x + 1, y) && open(x - 1, y) && open(x, y + 1) && open(x, y - 1))
                Put(x, y, props[rng.Below(5)], true);
        }
        for (int y = y0 + 4; y < y1 - 2; y += 7)
            if (open(mx + 2, y) && open(mx + 3, y)) Put(mx + 2, y, tiles::kLampPost, true);
    }

    // ---------------------------------------------------------------- nature
    void Forests() {
        for (int y = 0; y < V; ++y)
            for (int x = 0; x < V; ++x) {
                if (G(x, y) != kGrassG) continue;
                const double n = Noise(x, y, 901, 40);
                if (n < 0.62) continue;
                bool clear = true;  // no forest on roads, kept areas or next to water
                for (int j = -2; j <= 1 && clear; ++j)
                    for (int i = -2; i <= 1 && clear; ++i) {
                        const int cx = x + i, cy = y + j;
                        if (CellOk(cx, cy) && (Road(cx, cy) || Keep(cx, cy) || Over(cx, cy).set)) clear = false;
                    }
                for (int j = -1; j <= 1 && clear; ++j)
                    for (int i = -1; i <= 1 && clear; ++i)
                        if (VertexOk(x + i, y + j) && G(x + i, y + j) != kGrassG && G(x + i, y + j) != kForestG) clear = false;
                if (clear) G(x, y) = kForestG;
            }
    }

    // Single trees, bushes, rocks and flowers over the open land.
    void Scatter() {
        Rng rng(4242);
        const TileRef trees[] = {tiles::kOak, tiles::kOak, tiles::kOakB, tiles::kPine, tiles::kPineB, tiles::kBirch,
                                 tiles::kAppleTree, tiles::kTreeCluster, tiles::kSmallPine, tiles::kCherry, tiles::kWillow};
        const TileRef small[] = {tiles::kBush, tiles::kBush, tiles::kBerryBush, tiles::kFlowerBush, tiles::kRock,
                                 tiles::kRocks, tiles::kBoulder, tiles::kMossyRock, tiles::kStump, tiles::kLog};
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                if (!Free(x, y) || !IsPlainGround(x, y, kGrassG)) continue;
                const double woods = Noise(x, y, 901, 40);  // thicker near the forests
                const int roll = rng.Below(1000);
                const int treeChance = woods > 0.5 ? 90 : woods > 0.44 ? 30 : 10;
                if (roll < treeChance) Put(x, y, trees[rng.Below(11)], true);
                else if (roll < treeChance + 8) Put(x, y, small[rng.Below(10)], true);
            }
        // Rows of big trees here and there: 2 x 2 blocks.
        for (int i = 0; i < 160; ++i) {
            const int x = rng.Range(0, N - 2), y = rng.Range(0, N - 2);
            bool ok = true;
            for (int j = -1; j <= 2 && ok; ++j)
                for (int k = -1; k <= 2 && ok; ++k) ok = CellOk(x + k, y + j) ? Free(x + k, y + j) && IsPlainGround(x + k, y + j, kGrassG) : ok;
            if (!ok) continue;
            const TileRef big = i % 3 == 0 ? tiles::kBigPine : i % 3 == 1 ? tiles::kBigOak : tiles::kBigAutumn;
            for (int part = 0; part < 4; ++part) Put(x + part % 2, y + part / 2, {big.col + part % 2, big.row + part / 2}, true);
        }
        // Lilies, rocks and reeds in and by the water.
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                if (Over(x, y).set || Road(x, y)) continue;
                const int roll = rng.Below(1000);
                if (IsPlainGround(x, y, kWaterG) && roll < 25) Put(x, y, roll < 12 ? tiles::kLilies : roll < 18 ? tiles::kLilyCluster : tiles::kWaterRock, true);
            }
    }

    bool IsPlainGround(int x, int y, std::uint8_t g) {
        return G(x, y) == g && G(x + 1, y) == g && G(x, y + 1) == g && G(x + 1, y + 1) == g;
    }

    // The first screen: a meadow round a cottage, a pond, the road out east.
    void StartArea() {
        for (int y = 0; y <= 16; ++y)
            for (int x = 0; x <= 18; ++x) G(x, y) = kGrassG;
        KeepRect(0, 0, 17, 15);
        House(13, 4, 3, 2, false, true);
        Keep(14, 7) = 1;
        for (int y = 11; y <= 14; ++y)
            for (int x = 13; x <= 17; ++x)
                if (!(y == 11 && x == 13) && !(y == 14 && x == 17)) G(x, y) = kWaterG;
        Put(15, 0, tiles::kOak, true), Put(13, 1, tiles::kAppleTree, true), Put(3, 0, tiles::kCherry, true);
        Put(8, 0, tiles::kOakB, true), Put(0, 14, tiles::kPine, true), Put(5, 14, tiles::kBirch, true);
        Put(15, 2, tiles::kBush, true), Put(12, 7, tiles::kBarrel, true);
        Put(11, 14, tiles::kSignpost, true);
        // Flowers for a friendly start; all of them can be walked on.
        const TileRef flowers[] = {tiles::kFlowersRed, tiles::kFlowersYellow, tiles::kFlowersWhite, tiles::kFlowersBlue,
                                   tiles::kFlowersMixed, tiles::kClover, tiles::kGrassTufts};
        const Point spots[] = {{1, 2}, {3, 9}, {9, 3}, {6, 11}, {10, 11}, {1, 6}, {7, 6}, {3, 3}, {11, 4}, {2, 12}, {9, 7}};
        for (std::size_t i = 0; i < std::size(spots); ++i) Put(spots[i].x, spots[i].y, flowers[i % 7], false);
        // The path from the cottage door south and out east.
        for (int y = 7; y <= 9; ++y) RoadCell(14, y, false);
        for (int x = 4; x <= 14; ++x) RoadCell(x, 9, true);
    }

    // ---------------------------------------------------------------- tiles
    TileRef GrassVariant(int x, int y) {
        const std::uint32_t h = Hash(x, y, 555) % 1000;
        const double meadow = Noise(x, y, 1701, 24);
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

    // Tile and passability of a cell from its corners.
    void TerrainCell(int x, int y, game::MapCell& cell) {
        std::uint8_t c[4] = {G(x, y), G(x + 1, y), G(x, y + 1), G(x + 1, y + 1)};  // NW NE SW SE
        const int bits[4] = {kNW, kNE, kSW, kSE};
        const auto mask = [&](auto pred) {
            int m = 0;
            for (int k = 0; k < 4; ++k)
                if (pred(c[k])) m |= bits[k];
            return m;
        };
        const auto set = [&](TileRef t, bool blocked) {
            cell.tileSheet = 0;
            cell.tileCol = std::uint8_t(t.col);
            cell.tileRow = std::uint8_t(t.row);
            cell.blocked = blocked ? 1 : 0;
        };
        const int water = mask([&](std::uint8_t g) { return IsWater(g); });
        const int corners = [](int m) { return ((m >> 3) & 1) + ((m >> 2) & 1) + ((m >> 1) & 1) + (m & 1); }(water);
        if (water == 15) {
            const int deep = mask([](std::uint8_t g) { return g == kDeepG; });
            const std::uint32_t h = Hash(x, y, 99) % 100;
            if (deep == 0) set(h < 8 ? tiles::kWaterRipples : tiles::kWater, true);
            else if (deep == 15) set(h < 6 ? tiles::kDeepRipples : tiles::kDeepWater, true);
            else set(tiles::kDeepInWater.ForMask(deep), true);
            return;
        }
        if (water != 0) {
            const bool sandy = mask([](std::uint8_t g) { return g == kSandG || g == kWaterG || g == kDeepG; }) == 15;
            set((sandy ? tiles::kWaterOnSand : tiles::kWaterOnGrass).ForMask(water), corners >= 2);
            return;
        }
        // Land: at most one kind besides grass. Forest gives way to the others, and of
        // sand, dirt and cobble the highest wins the whole cell.
        const int forest = mask([](std::uint8_t g) { return g == kForestG; });
        std::uint8_t top = kGrassG;
        for (std::uint8_t g : c)
            if (g != kGrassG && g != kForestG) top = std::max(top, g);
        if (top != kGrassG) {
            const int m = mask([](std::uint8_t g) { return g != kGrassG && g != kForestG; });
            if (m == 15) {
                const std::uint32_t h = Hash(x, y, 98) % 100;
                if (top == kSandG) set(h < 6 ? tiles::kSandShells : h < 12 ? tiles::kSandRipples : tiles::kSand, false);
                else if (top == kDirtG) set(h < 10 ? tiles::kDirtStones : tiles::kDirt, false);
                else set(h < 30 ? tiles::kCobbleB : tiles::kCobble, false);
                return;
            }
            const EdgeSet& s = top == kSandG ? tiles::kSandOnGrass : top == kDirtG ? tiles::kDirtOnGrass : tiles::kCobbleOnGrass;
            set(s.ForMask(m), false);
            return;
        }
        if (forest != 0) {
            const int n = ((forest >> 3) & 1) + ((forest >> 2) & 1) + ((forest >> 1) & 1) + (forest & 1);
            set(tiles::kForestOnGrass.ForMask(forest), n >= 2);
            return;
        }
        set(GrassVariant(x, y), false);
    }

    std::vector<std::uint8_t> ground_;
    std::vector<std::uint8_t> keep_;
    std::vector<std::uint8_t> road_;
    std::vector<Overlay> over_;
    std::vector<Point> doorSteps_;

    bool DoorStep(int x, int y) const {
        return std::any_of(doorSteps_.begin(), doorSteps_.end(), [&](Point p) { return p.x == x && p.y == y; });
    }
};

void Builder::Build(game::MapGrid& grid) {
    // Water first: lakes, then rivers that feed them.
    Lake(118, 196, 15, 11);
    Lake(262, 58, 10, 12);
    Lake(318, 318, 30, 13);
    Lake(60, 348, 9, 14);
    Lake(360, 200, 8, 15);
    Lake(150, 300, 6, 16);
    Lake(40, 120, 5, 17);
    Lake(230, 370, 7, 18);
    River({140, 0}, {118, 190}, 1.8, 21);
    River({118, 205}, {300, 300}, 2.2, 22);
    River({0, 240}, {110, 200}, 1.5, 23);
    River({400, 120}, {268, 62}, 1.5, 24);
    Beach(270, 270, 370, 370, 3);
    FinishWater();

    StartArea();
    // A walled town in the middle, villages around it.
    const int tx0 = 176, ty0 = 146, tx1 = 226, ty1 = 190;
    for (int y = ty0 - 1; y <= ty1 + 2; ++y)
        for (int x = tx0 - 1; x <= tx1 + 2; ++x)
            if (IsWater(G(x, y))) G(x, y) = kGrassG;
    KeepRect(tx0 - 2, ty0 - 2, tx1 + 2, ty1 + 2);
    Town(tx0, ty0, tx1, ty1);
    const int mx = (tx0 + tx1) / 2, my = (ty0 + ty1) / 2;

    const Point thornwick{70, 34}, fernhollow{74, 270}, brookend{318, 80}, saltmere{245, 335};
    // Roads: from the start to the villages and the town, and on to the edges of the map.
    // Roads end on the villages' greens (cells x - 4 .. x + 4, y - 3 .. y + 3).
    RoadBetween({14, 9}, {thornwick.x, thornwick.y + 3}, 31);
    RoadBetween({thornwick.x + 4, thornwick.y + 3}, {mx, ty0 - 1}, 32);
    RoadBetween({tx0 - 1, my}, {fernhollow.x + 4, fernhollow.y - 3}, 33);
    RoadBetween({tx1 + 1, my}, {brookend.x, brookend.y + 3}, 34);
    RoadBetween({mx, ty1 + 1}, {saltmere.x, saltmere.y - 3}, 35);
    RoadBetween({brookend.x + 4, brookend.y + 3}, {N - 1, 96}, 36);
    RoadBetween({saltmere.x + 1, saltmere.y + 3}, {250, N - 1}, 37);
    RoadBetween({fernhollow.x, fernhollow.y + 3}, {40, N - 1}, 38);
    RoadBetween({thornwick.x - 4, thornwick.y + 3}, {3, 80}, 39);
    RoadBetween({mx + 10, ty1 + 1}, {N - 1, 250}, 40);
    Village(thornwick, 51, 0);
    Village(fernhollow, 52, 2);
    Village(brookend, 53, 1);
    Village(saltmere, 54, 0);

    Forests();
    Scatter();

    const std::span<game::MapGrid::Column> columns = grid.editColumns();
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            game::MapCell& cell = columns[std::size_t(x)][std::size_t(y)];
            const Overlay& o = Over(x, y);
            if (o.set) {
                cell.tileSheet = 0;
                cell.tileCol = std::uint8_t(o.tile.col);
                cell.tileRow = std::uint8_t(o.tile.row);
                cell.blocked = o.blocked ? 1 : 0;
            } else {
                TerrainCell(x, y, cell);
            }
        }
}

}  // namespace

void BuildWorldMap(game::MapGrid& grid) {
    auto builder = std::make_unique<Builder>();
    builder->Build(grid);
}

}  // namespace art
