#pragma once
// The terrain sheet's tiles, each painted by a function of its own. Shared by the files that paint
// them (ground, plants, water, town) and by the sheet that places them.
#include <cstdint>
#include <vector>

#include "tools/artwork/PixelArt.h"
#include "tools/artwork/TerrainSheet.h"

namespace art::terrain {

using Tile = Canvas;  // 16 x 16
constexpr int T = kTileSize;

// Palettes.
struct GrassPalette {
    Color dark, mid, base, light, bright;
};
constexpr GrassPalette kSummer{Rgb(52, 122, 58), Rgb(76, 150, 66), Rgb(96, 170, 76), Rgb(124, 190, 88), Rgb(156, 210, 104)};

constexpr Color kSandBase = Rgb(232, 212, 150), kSandDark = Rgb(212, 186, 122), kSandLight = Rgb(244, 228, 178);
constexpr Color kDirtBase = Rgb(170, 124, 78), kDirtDark = Rgb(142, 100, 62), kDirtLight = Rgb(194, 150, 100);
constexpr Color kWaterBase = Rgb(72, 150, 212), kWaterLight = Rgb(120, 188, 232), kWaterGlint = Rgb(200, 232, 248);
constexpr Color kDeepBase = Rgb(44, 98, 170), kDeepDark = Rgb(34, 78, 146), kDeepLight = Rgb(70, 128, 196);
constexpr Color kStone = Rgb(168, 166, 158), kStoneLight = Rgb(196, 194, 186), kStoneDark = Rgb(120, 118, 114);
constexpr Color kGrout = Rgb(96, 92, 88);
constexpr Color kWood = Rgb(164, 112, 60), kWoodDark = Rgb(118, 78, 40), kWoodLight = Rgb(196, 146, 86);
constexpr Color kLeaf = Rgb(58, 140, 60), kLeafDark = Rgb(34, 96, 48), kLeafLight = Rgb(96, 178, 72);
constexpr Color kLeafDeep = Rgb(24, 70, 40), kTrunk = Rgb(112, 76, 44), kTrunkDark = Rgb(78, 52, 32);
constexpr Color kTreeInk = Rgb(22, 52, 32);
constexpr Color kWallStone = Rgb(170, 160, 148), kWallLight = Rgb(200, 192, 178), kWallDark = Rgb(110, 102, 96);

// Tile coordinates wrap: details that cross an edge come back on the other side, so a
// texture repeats without seams.
inline void SetWrap(Tile& t, int x, int y, Color c) { t.set(((x % T) + T) % T, ((y % T) + T) % T, c); }

// --- Ground (Ground.cpp): textures, edge sets, floors and fields.
Tile GrassTexture(const GrassPalette& p, std::uint32_t seed, int blades = 7);
Tile SandTexture(std::uint32_t seed);
Tile DirtTexture(std::uint32_t seed, int pebbles = 4);
Tile WaterTexture(Color base, Color light, Color glint, std::uint32_t seed, int waves);
Tile StoneTexture(Color stone, Color light, Color dark, Color grout, int rowH, int minW, int maxW, std::uint32_t seed);
Tile CanopyTexture(std::uint32_t seed);
// The plain grounds, painted once.
const Tile& Grass();
const Tile& Water();
const Tile& Deep();
const Tile& Sand();
const Tile& Dirt();
const Tile& Cobble();
const Tile& Canopy();

// One terrain (inner) running into another (outer) along the corners a mask names.
struct EdgeStyle {
    const Tile* outer;
    const Tile* inner;
    Color outerRim;  // the outer terrain's pixels along the boundary (a bank, a shadow)
    Color innerRim;  // the inner terrain's pixels along the boundary (foam, a kerb)
    bool rimOuter, rimInner;
    double wobble;
    std::uint32_t seed;
};
Tile EdgeTile(const EdgeStyle& s, int mask);

enum class FloorKind { Planks, Tiles, Carpet, Flagstone, Earth };
Tile Floor(FloorKind kind);
enum class FarmKind { Tilled, Sprouts, Wheat, Cabbages };
Tile Farm(FarmKind kind);
Tile Mud();
Tile Gravel();
Tile SandShells();
Tile SandRipples();
// The same tile in autumn or under snow: its greens change, nothing else.
Tile Season(const Tile& src, bool winter);

// --- Overlays and plants (Plants.cpp).
Tile Layer();  // a keyed 16 x 16 layer to draw a figure on
Tile Over(const Tile& ground, const Tile& layer);
void Flower(Tile& t, int x, int y, Color petal, Color centre);
Tile Flowers(std::uint32_t seed, const std::vector<Color>& petals, int count);
void Rock(Tile& layer, int x, int y, int w, int h, Color base);
void Shadow(Tile& ground, int x, int y, int w, int h);

enum class TreeKind { Oak, OakB, Pine, PineB, Birch, Apple, Dead, SmallPine, Autumn, SnowPine, Cluster, Palm, Willow, Cherry };
Tile Tree(TreeKind kind);
// A 32 x 32 tree; part 0..3 is its north-west, north-east, south-west or south-east quarter.
enum class BigTreeKind { Oak, Fir, Autumn };
Tile BigTree(BigTreeKind kind, int part);
enum class BushKind { Round, Berry, Flowering, Hedge };
Tile Bush(BushKind kind);
enum class RockKind { Rock, Boulder, Rocks, Mossy, Stump, Log, OnSand };
Tile RockTile(RockKind kind);

// --- Water (Water.cpp).
Tile Bridge(bool eastWest, bool stone);
enum class WaterFeature {
    Ripples, Lilies, Rock, DeepRipples, ReedsInWater, ReedsOnBank, Cattails, LilyCluster, DockEnd, SandRock,
    Driftwood, SteppingStones
};
Tile WaterThing(WaterFeature feature);

// --- Town (Town.cpp).
Tile WallTop(bool eastWest);  // the top of a thick stone wall, with battlements
Tile Tower();
Tile BrickFace(Color brick, Color light, Color mortar, int seed);
Tile Gate(bool northSouth);
enum class HousePart { Wall, Window, Door };
Tile HouseWall(HousePart part, bool stone);
enum class FenceKind { EastWest, NorthSouth, Post };
Tile Fence(FenceKind kind);
enum class Thing {
    Well, Signpost, LampPost, Barrel, Crate, Crates, HayBale, FlowerBox, Bench, Statue, Fountain, Anvil, Pots, Chest,
    Grave, StallRed, StallBlue, Table, Bed, Bookshelf, Hearth
};
// A thing of the town or a village, on its usual ground or on the one given.
Tile TownThing(Thing thing, const Tile* onGround = nullptr);
enum class RoofStyle { Red, Blue, Thatch };
Tile RoofTile(RoofStyle style, int i, int j);

}  // namespace art::terrain
