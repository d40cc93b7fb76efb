#pragma once
// The terrain sheet images/Map_0.bmp: 18 x 18 tiles of 16 x 16 pixels, in palette rows
// that a map maker can read, and the names the map generator uses for its tiles.
#include "game/Geometry.h"
#include "game/Terrain.h"
#include "tools/artwork/PixelArt.h"

namespace art {

using TileRef = game::SheetTile;  // 1-based, as the map file stores them

constexpr int kTileSize = game::kTerrainCellSize;
constexpr int kTerrainColumns = 18;
constexpr int kTerrainRows = 18;

// Two-terrain edge sets, as the terrain rules have them (game/Terrain.h).
using game::EdgeSet;
using game::kNE;
using game::kNW;
using game::kSE;
using game::kSW;

namespace tiles {
// Row 1: grasses and meadow.
constexpr TileRef kGrass = game::terrain_tiles::kGrass;  // the default cell: plain grass
constexpr TileRef kGrassB{2, 1}, kGrassC{3, 1}, kGrassTufts{4, 1}, kGrassDark{5, 1}, kGrassLight{6, 1};
constexpr TileRef kTallGrass{7, 1}, kFlowersRed{8, 1}, kFlowersYellow{9, 1}, kFlowersWhite{10, 1};
constexpr TileRef kFlowersBlue{11, 1}, kFlowersMixed{12, 1}, kClover{13, 1}, kMushrooms{14, 1};
constexpr TileRef kPebbles{15, 1}, kLeaves{16, 1}, kGrassStone{17, 1}, kWeeds{18, 1};
// Row 2: open ground and floors.
constexpr TileRef kSand = game::terrain_tiles::kSand, kSandShells = game::terrain_tiles::kSandShells;
constexpr TileRef kSandRipples = game::terrain_tiles::kSandRipples, kDirt = game::terrain_tiles::kDirt;
constexpr TileRef kDirtStones = game::terrain_tiles::kDirtStones;
constexpr TileRef kGravel{6, 2}, kMud{7, 2}, kTilled{8, 2}, kSprouts{9, 2}, kWheat{10, 2}, kCabbage{11, 2};
constexpr TileRef kCobble = game::terrain_tiles::kCobble, kCobbleB = game::terrain_tiles::kCobbleB;
constexpr TileRef kFlagstone{14, 2}, kPlanks{15, 2}, kFloorTiles{16, 2};
constexpr TileRef kCarpet{17, 2}, kDarkEarth{18, 2};
// Rows 3 to 5, 6 to 8 and 9 to 11: the edge sets, and water features beside them.
using game::kCobbleOnGrass;
using game::kDeepInWater;
using game::kDirtOnGrass;
using game::kForestOnGrass;
using game::kSandOnGrass;
using game::kWaterOnGrass;
using game::kWaterOnSand;
constexpr TileRef kWater = game::terrain_tiles::kWater, kDeepWater = game::terrain_tiles::kDeepWater;
constexpr TileRef kWaterRipples = game::terrain_tiles::kWaterRipples;
constexpr TileRef kLilies{16, 4}, kWaterRock{17, 4}, kReedsInWater{18, 4};
constexpr TileRef kBridgeEW{16, 5}, kBridgeNS{17, 5}, kSteppingStones{18, 5};
constexpr TileRef kDeepRipples = game::terrain_tiles::kDeepRipples;
constexpr TileRef kStoneBridgeEW{17, 6}, kStoneBridgeNS{18, 6};
constexpr TileRef kReeds{16, 7}, kCattails{17, 7}, kLilyCluster{18, 7};
constexpr TileRef kDockEnd{16, 8}, kSandRock{17, 8}, kDriftwood{18, 8};
// Rows 9 to 11: trees, bushes and rocks (the forest edge set is at columns 1 to 5).
constexpr TileRef kBigOak{6, 9};     // 2 x 2: (6..7, 9..10)
constexpr TileRef kBigPine{8, 9};    // 2 x 2: (8..9, 9..10)
constexpr TileRef kBigAutumn{10, 9};  // 2 x 2: (10..11, 9..10)
constexpr TileRef kOak{12, 9}, kOakB{13, 9}, kPine{14, 9}, kPineB{15, 9}, kBirch{16, 9}, kAppleTree{17, 9};
constexpr TileRef kDeadTree{18, 9};
constexpr TileRef kBush{12, 10}, kBerryBush{13, 10}, kFlowerBush{14, 10}, kHedge{15, 10}, kCactus{16, 10};
constexpr TileRef kSunflowers{17, 10}, kFern{18, 10};
constexpr TileRef kStump{6, 11}, kLog{7, 11}, kRock{8, 11}, kBoulder{9, 11}, kRocks{10, 11}, kMossyRock{11, 11};
constexpr TileRef kSmallPine{12, 11}, kAutumnTree{13, 11}, kSnowPine{14, 11}, kTreeCluster{15, 11};
constexpr TileRef kPalm{16, 11}, kWillow{17, 11}, kCherry{18, 11};
// Row 12: town walls, house walls, fences.
constexpr TileRef kWallEW{1, 12}, kWallNS{2, 12}, kTower{3, 12}, kWallFace{4, 12}, kGateNS{5, 12}, kGateEW{6, 12};
constexpr TileRef kHouseWall{7, 12}, kHouseWindow{8, 12}, kHouseDoor{9, 12};
constexpr TileRef kStoneHouseWall{10, 12}, kStoneHouseWindow{11, 12}, kStoneHouseDoor{12, 12};
constexpr TileRef kFenceEW{13, 12}, kFenceNS{14, 12}, kFencePost{15, 12};
constexpr TileRef kWell{16, 12}, kSignpost{17, 12}, kLampPost{18, 12};
// Rows 13 and 14: roofs (3 x 2 each: ridge row, eave row) and town things.
constexpr TileRef kRedRoof{1, 13}, kBlueRoof{4, 13}, kThatchRoof{7, 13};
constexpr TileRef kBarrel{10, 13}, kCrate{11, 13}, kCrates{12, 13}, kHayBale{13, 13}, kFlowerBox{14, 13};
constexpr TileRef kBench{15, 13}, kStatue{16, 13}, kFountain{17, 13}, kAnvil{18, 13};
constexpr TileRef kPots{10, 14}, kChest{11, 14}, kGrave{12, 14}, kStallRed{13, 14}, kStallBlue{14, 14};
constexpr TileRef kTable{15, 14}, kBed{16, 14}, kBookshelf{17, 14}, kHearth{18, 14};
// Rows 15 to 18: the same meadow in autumn and in snow, and more ground.
constexpr TileRef kAutumnGrass{1, 15}, kSnow{1, 16};
constexpr TileRef kStairs{1, 17}, kBrickPath{2, 17}, kRedBrick{3, 17}, kStoneWallIn{4, 17};
constexpr TileRef kBarrelOnCobble{9, 17}, kCratesOnCobble{12, 17};
}  // namespace tiles

// Paints the whole sheet (288 x 288).
Canvas BuildTerrainSheet();

}  // namespace art
