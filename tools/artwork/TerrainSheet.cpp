/*
 * Paints the terrain sheet: a grid of square tiles, each copied to a cell named by a one-based
 * column and row. BuildTerrainSheet owns the canvas and passes one painter to the Put functions,
 * which get their pictures from the tile makers or draw them here pixel by pixel. Whole rows come
 * from lists whose order is the column order, while single features and edge sets go to the places
 * named in tiles::. The meadow tiles are made once and used three times, plain, in autumn and
 * under snow. Random details come from fixed seeds, so a rebuild gives the same picture.
 */
#include "tools/artwork/TerrainSheet.h"

#include <cmath>
#include <utility>
#include <vector>

#include "tools/artwork/terrain/TerrainTiles.h"

namespace art {

namespace {

using namespace terrain;

// The sheet being painted: put(at, tile) copies a tile to its place.
class SheetPainter {
public:
    // Keeps a reference, not a copy, so the sheet must outlive the painter.
    explicit SheetPainter(Canvas& sheet) : sheet_(sheet) {}
    // Const although it paints, because only the reference is a member and the sheet lies outside.
    // Functions can therefore take the painter by const reference.
    void operator()(TileRef at, const Tile& t) const {
        // Cells count from 1 and pixels from 0, hence the subtraction: with 16-pixel tiles, cell
        // {3, 2} starts at pixel (32, 16). The copy is opaque, so a tile replaces whatever its
        // cell held before.
        sheet_.blitOpaque(t, 0, 0, T, T, (at.col - 1) * T, (at.row - 1) * T);
    }

private:
    Canvas& sheet_;
};

// Row 1, grasses and meadow, left to right. Rows 15 and 16 repeat it in autumn and under snow.
std::vector<Tile> MeadowTiles() {
    // Variants keep the plain grass underneath, so they sit among plain tiles without seams.
    const auto blades = [](std::uint32_t seed, int count) {
        // A copy of the shared grass tile, so the strokes below leave the original alone.
        Tile t = Grass();
        Rng rng(seed);
        for (int i = 0; i < count; ++i) {
            // Each blade takes two draws, x before y. Adding, removing or swapping draws moves
            // every later blade of the tile. The ranges leave room for the blade's shape, which
            // covers x - 1 to x + 1 and y - 2 to y, so columns 1 to 14 and rows 1 to 14 at most.
            const int x = rng.range(2, 13), y = rng.range(3, 14);
            t.set(x, y, kSummer.dark), t.set(x, y - 1, kSummer.mid), t.set(x + 1, y - 1, kSummer.bright);
            t.set(x - 1, y - 2, kSummer.bright);
        }
        return t;
    };
    // Takes the tile by value and returns it, so calls can be nested to put several clumps on one
    // tile.
    const auto tuft = [](Tile t, int x, int y) {  // a clump of long blades
        for (int k = -2; k <= 2; ++k) {
            // The five blades fan out from a base five pixels wide to tips twice as far apart, and
            // the outer ones are shorter. For a tuft at (8, 10) the tips are (4, 8), (6, 7), (8,
            // 6), (10, 7) and (12, 8).
            t.line(x + k, y, x + k * 2, y - 4 + std::abs(k), k < 0 ? kSummer.mid : kSummer.dark);
            t.set(x + k * 2, y - 4 + std::abs(k), kSummer.bright);
        }
        // A darker line just under the roots sets the clump on the ground.
        t.hLine(x - 2, x + 2, y + 1, Shade(kSummer.mid, 85));
        return t;
    };
    // The position in this list is the column on the sheet, for row 1 and for both seasonal rows.
    // Insert a tile and all later ones move, which changes what existing maps show. The list must
    // end up with at least kTerrainColumns entries, since BuildTerrainSheet indexes it without a
    // check.
    std::vector<Tile> meadow = {
        Grass(),
        blades(12, 4),
        tuft(Grass(), 8, 10),
        tuft(tuft(blades(14, 3), 4, 7), 11, 13),
        GrassTexture({Rgb(36, 100, 50), Rgb(56, 124, 56), Rgb(70, 142, 62), Rgb(92, 160, 72), Rgb(120, 180, 86)}, 15),
        GrassTexture({Rgb(90, 150, 60), Rgb(116, 176, 76), Rgb(136, 192, 88), Rgb(160, 206, 100), Rgb(190, 224, 120)}, 16),
    };
    {
        Tile tall = Grass();
        for (int x = 2; x < 14; x += 2) {
            // Height is 5 to 9 pixels, taken from a hash of the column instead of a generator, so
            // each stalk's height depends on its own column alone.
            const int h = 5 + int(Hash(x, 0, 17) % 5);
            for (int k = 0; k < h; ++k) {
                // The upper part of a stalk shifts one pixel right, which makes it bend. With h =
                // 7, steps 0 to 3 stay in column x and steps 4 to 6 use x + 1; steps 0 and 1 are
                // dark and step 6 is the bright tip.
                tall.set(x + (k > h / 2 ? 1 : 0), 14 - k, k == h - 1 ? kSummer.bright : (k < 2 ? kSummer.dark : kSummer.mid));
                // Every second stalk gets a shorter side blade. Halving k makes two steps share a
                // pixel and the later one wins: with h = 8, steps 6 and 7 both hit row 6, and it
                // ends bright.
                if (x % 4 == 0) tall.set(x - 1, 9 - k / 2, k == h - 1 ? kSummer.bright : kSummer.mid);
            }
        }
        meadow.push_back(tall);
    }
    meadow.push_back(Flowers(101, {Rgb(226, 60, 70)}, 7));
    meadow.push_back(Flowers(102, {Rgb(250, 210, 60)}, 7));
    meadow.push_back(Flowers(103, {Rgb(250, 250, 246)}, 7));
    meadow.push_back(Flowers(104, {Rgb(120, 120, 236), Rgb(170, 110, 220)}, 7));
    meadow.push_back(Flowers(105, {Rgb(226, 60, 70), Rgb(250, 210, 60), Rgb(250, 250, 246), Rgb(150, 110, 230)}, 9));
    {
        Tile clover = Grass();
        // Each leaf is a 2 x 2 block with one bright pixel to its left and one above it, where dx
        // + dy is negative.
        for (const auto& [x, y] : {std::pair{3, 3}, {10, 5}, {6, 10}, {13, 12}})
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 0}, {0, -1}})
                SetWrap(clover, x + dx, y + dy, (dx + dy) < 0 ? kSummer.bright : Rgb(70, 156, 80));
        meadow.push_back(clover);
        Tile mush = Grass();
        for (const auto& [x, y] : {std::pair{4, 5}, {10, 9}, {6, 12}}) {
            mush.fillRect(x, y + 1, 1, 2, Rgb(240, 230, 210));
            mush.hLine(x - 1, x + 1, y, Rgb(200, 50, 40));
            // The top of the cap and its pale spot come after the cap line, because the spot
            // replaces the line's left pixel.
            mush.set(x, y - 1, Rgb(220, 70, 60));
            mush.set(x - 1, y, Rgb(250, 240, 230));
        }
        meadow.push_back(mush);
        Tile pebbles = Grass();
        // Light pixel, grey pixel to its right and dark green below: a two-pixel stone with a
        // shadow.
        for (const auto& [x, y] : {std::pair{3, 4}, {9, 3}, {12, 10}, {5, 11}, {8, 8}})
            pebbles.set(x, y, Rgb(200, 196, 186)), pebbles.set(x + 1, y, Rgb(150, 146, 138)), pebbles.set(x, y + 1, Rgb(60, 110, 50));
        meadow.push_back(pebbles);
        Tile leaves = Grass();
        // Three draws per leaf: column, row, then colour. Their order is part of the picture.
        Rng rng(22);
        for (int i = 0; i < 9; ++i) {
            const int x = rng.below(T), y = rng.below(T);
            const Color c = rng.chance(50) ? Rgb(220, 140, 50) : Rgb(190, 90, 40);
            // A leaf may start in the last column or row, so x + 1 or y + 1 can fall off the tile.
            // Plain set would drop those pixels.
            SetWrap(leaves, x, y, c), SetWrap(leaves, x + 1, y, c), SetWrap(leaves, x + 1, y + 1, Shade(c, 80));
        }
        meadow.push_back(leaves);
        Tile stone = Grass();
        // Figures are drawn on a layer of their own because outline only inks key-coloured pixels
        // beside the figure. Drawn straight onto grass, the stone would find no key pixels and get
        // no outline. The order is therefore figure, outline, then Over to join it with the
        // ground.
        Tile l = Layer();
        Rock(l, 5, 6, 6, 5, Rgb(160, 158, 150));
        l.outline(0, 0, T, T, kKey, Rgb(56, 80, 50));
        meadow.push_back(Over(stone, l));
        Tile weeds = Grass();
        for (const auto& [x, y] : {std::pair{4, 6}, {11, 11}}) {
            weeds.line(x, y, x - 2, y - 3, kSummer.dark), weeds.line(x, y, x + 2, y - 3, kSummer.dark);
            // The pale flower head sits one pixel above the middle stem, which ends at y - 4.
            weeds.line(x, y, x, y - 4, kSummer.mid), weeds.set(x, y - 5, Rgb(250, 250, 240));
        }
        meadow.push_back(weeds);
    }
    return meadow;
}

// Fills row 2. The list order is the column order, and the list needs at least kTerrainColumns
// entries.
void PutGroundRow(const SheetPainter& put) {
    const Tile ground[] = {Sand(), SandShells(), SandRipples(), Dirt(), DirtTexture(42, 10), Gravel(), Mud(),
                           Farm(FarmKind::Tilled), Farm(FarmKind::Sprouts), Farm(FarmKind::Wheat), Farm(FarmKind::Cabbages), Cobble(),
                           StoneTexture(kStone, kStoneLight, kStoneDark, kGrout, 5, 5, 7, 52), Floor(FloorKind::Flagstone),
                           Floor(FloorKind::Planks), Floor(FloorKind::Tiles), Floor(FloorKind::Carpet), Floor(FloorKind::Earth)};
    for (int i = 0; i < kTerrainColumns; ++i) put({i + 1, 2}, ground[i]);
}

// Paints the transitions between two grounds, seven sets of fifteen tiles. Each style names the
// ground underneath first and the one lying on it second.
void PutEdgeSets(const SheetPainter& put) {
    // The style table stores pointers to tiles, so this copy must live until the loop below has
    // finished.
    const Tile forestEdgeGround = Grass();
    const struct {
        EdgeSet set;
        EdgeStyle style;
    } edges[] = {
        {tiles::kWaterOnGrass, {&Grass(), &Water(), Rgb(92, 120, 60), kWaterGlint, true, true, 0.12, 201}},
        {tiles::kSandOnGrass, {&Grass(), &Sand(), kSummer.mid, kSandLight, true, false, 0.14, 202}},
        {tiles::kDirtOnGrass, {&Grass(), &Dirt(), kSummer.dark, kDirtDark, true, true, 0.12, 203}},
        {tiles::kDeepInWater, {&Water(), &Deep(), kWaterLight, kDeepDark, false, true, 0.16, 204}},
        {tiles::kWaterOnSand, {&Sand(), &Water(), kSandDark, kWaterGlint, true, true, 0.12, 205}},
        {tiles::kCobbleOnGrass, {&Grass(), &Cobble(), kSummer.dark, kGrout, true, true, 0.0, 206}},
        {tiles::kForestOnGrass, {&forestEdgeGround, &Canopy(), Rgb(40, 96, 44), kLeafDeep, true, true, 0.18, 207}},
    };
    // Mask 0 is left out, so forMask and EdgeTile are asked for masks 1 to 15 only, and both must
    // get the same mask for a tile to land in its matching cell.
    for (const auto& e : edges)
        for (int mask = 1; mask < 16; ++mask) put(e.set.forMask(mask), EdgeTile(e.style, mask));
}

// Beside the edge sets.
void PutWaterFeatures(const SheetPainter& put) {
    put(tiles::kWater, Water());
    put(tiles::kDeepWater, Deep());
    put(tiles::kWaterRipples, WaterThing(WaterFeature::Ripples));
    put(tiles::kLilies, WaterThing(WaterFeature::Lilies));
    put(tiles::kWaterRock, WaterThing(WaterFeature::Rock));
    put(tiles::kReedsInWater, WaterThing(WaterFeature::ReedsInWater));
    // The first flag selects the east-west bridge, the second the stone one.
    put(tiles::kBridgeEW, Bridge(true, false));
    put(tiles::kBridgeNS, Bridge(false, false));
    put(tiles::kSteppingStones, WaterThing(WaterFeature::SteppingStones));
    put(tiles::kDeepRipples, WaterThing(WaterFeature::DeepRipples));
    put(tiles::kStoneBridgeEW, Bridge(true, true));
    put(tiles::kStoneBridgeNS, Bridge(false, true));
    put(tiles::kReeds, WaterThing(WaterFeature::ReedsOnBank));
    put(tiles::kCattails, WaterThing(WaterFeature::Cattails));
    put(tiles::kLilyCluster, WaterThing(WaterFeature::LilyCluster));
    put(tiles::kDockEnd, WaterThing(WaterFeature::DockEnd));
    put(tiles::kSandRock, WaterThing(WaterFeature::SandRock));
    put(tiles::kDriftwood, WaterThing(WaterFeature::Driftwood));
}

Tile Cactus() {
    Tile cactus = Sand();
    Tile l = Layer();
    // The shadow goes on the sand, not on the layer, so it gets no outline.
    Shadow(cactus, 4, 12, 9, 3);
    l.fillRect(6, 2, 4, 12, Rgb(70, 150, 80));
    // Each arm is an upright block plus a small link to the trunk. The left link covers columns 3
    // to 5 and meets the trunk at column 6; without it the arm would float.
    l.fillRect(2, 5, 3, 5, Rgb(70, 150, 80)), l.fillRect(3, 9, 3, 2, Rgb(70, 150, 80));
    l.fillRect(11, 3, 3, 6, Rgb(70, 150, 80)), l.fillRect(10, 8, 2, 2, Rgb(70, 150, 80));
    l.vLine(7, 2, 13, Rgb(110, 190, 110));
    l.set(8, 1, Rgb(240, 100, 140));
    l.outline(0, 0, T, T, kKey, kTreeInk);
    return Over(cactus, l);
}

Tile Sunflowers() {
    Tile sun = Grass();
    Tile s = Layer();
    for (int k = 0; k < 3; ++k) {
        // Flowers stand at columns 3, 8 and 13, with the middle one two pixels lower: y is 3, 5,
        // 3.
        const int x = 3 + k * 5, y = 3 + (k % 2) * 2;
        s.vLine(x, y + 2, 15, Rgb(60, 130, 50));
        s.set(x + 1, y + 6, Rgb(80, 160, 60));
        // Drawn after the stem, so the head covers the stem's top end. The brown centre has to
        // follow the head.
        s.fillCircle(x, y, 2, Rgb(250, 200, 40));
        s.set(x, y, Rgb(120, 70, 30));
    }
    s.outline(0, 0, T, T, kKey, Rgb(90, 80, 30));
    return Over(sun, s);
}

Tile Fern() {
    Tile fern = Grass();
    Tile f = Layer();
    for (int k = 0; k < 5; ++k) {
        // Angles run from -2.6 to -0.4 radians. Rows grow downwards, so a negative sine points up
        // and the fronds fan out above (8, 13): the first tip is (2, 9), the middle one (8, 6),
        // the last (14, 10).
        const double a = -2.6 + k * 0.55;
        f.line(8, 13, 8 + int(std::lround(7 * std::cos(a))), 13 + int(std::lround(7 * std::sin(a))), Rgb(50, 140, 70));
    }
    f.outline(0, 0, T, T, kKey, Rgb(30, 90, 46));
    return Over(fern, f);
}

void PutTreesBushesAndRocks(const SheetPainter& put) {
    // The named cell is the top-left of a 2 x 2 block. Parts 0 and 1 are its upper half, 2 and 3
    // its lower half: part 3 goes one column right and one row down.
    for (int part = 0; part < 4; ++part) {
        put({tiles::kBigOak.col + part % 2, tiles::kBigOak.row + part / 2}, BigTree(BigTreeKind::Oak, part));
        put({tiles::kBigPine.col + part % 2, tiles::kBigPine.row + part / 2}, BigTree(BigTreeKind::Fir, part));
        put({tiles::kBigAutumn.col + part % 2, tiles::kBigAutumn.row + part / 2}, BigTree(BigTreeKind::Autumn, part));
    }
    const std::pair<TileRef, TreeKind> trees[] = {
        {tiles::kOak, TreeKind::Oak},           {tiles::kOakB, TreeKind::OakB},
        {tiles::kPine, TreeKind::Pine},         {tiles::kPineB, TreeKind::PineB},
        {tiles::kBirch, TreeKind::Birch},       {tiles::kAppleTree, TreeKind::Apple},
        {tiles::kDeadTree, TreeKind::Dead},     {tiles::kSmallPine, TreeKind::SmallPine},
        {tiles::kAutumnTree, TreeKind::Autumn}, {tiles::kSnowPine, TreeKind::SnowPine},
        {tiles::kTreeCluster, TreeKind::Cluster}, {tiles::kPalm, TreeKind::Palm},
        {tiles::kWillow, TreeKind::Willow},     {tiles::kCherry, TreeKind::Cherry}};
    for (const auto& [at, kind] : trees) put(at, Tree(kind));
    put(tiles::kBush, Bush(BushKind::Round));
    put(tiles::kBerryBush, Bush(BushKind::Berry));
    put(tiles::kFlowerBush, Bush(BushKind::Flowering));
    put(tiles::kHedge, Bush(BushKind::Hedge));
    put(tiles::kCactus, Cactus());
    put(tiles::kSunflowers, Sunflowers());
    put(tiles::kFern, Fern());
    const std::pair<TileRef, RockKind> rocks[] = {{tiles::kRock, RockKind::Rock},   {tiles::kBoulder, RockKind::Boulder},
                                                  {tiles::kRocks, RockKind::Rocks}, {tiles::kMossyRock, RockKind::Mossy},
                                                  {tiles::kStump, RockKind::Stump}, {tiles::kLog, RockKind::Log}};
    for (const auto& [at, kind] : rocks) put(at, RockTile(kind));
}

void PutTown(const SheetPainter& put) {
    put(tiles::kWallEW, WallTop(true));
    put(tiles::kWallNS, WallTop(false));
    put(tiles::kTower, Tower());
    put(tiles::kWallFace, BrickFace(kWallStone, kWallLight, kWallDark, 89));
    // Mind the flag: true means north-south here, but east-west for WallTop above.
    put(tiles::kGateNS, Gate(true));
    put(tiles::kGateEW, Gate(false));
    // The last argument chooses the stone house, so both house styles share one drawing function.
    put(tiles::kHouseWall, HouseWall(HousePart::Wall, false));
    put(tiles::kHouseWindow, HouseWall(HousePart::Window, false));
    put(tiles::kHouseDoor, HouseWall(HousePart::Door, false));
    put(tiles::kStoneHouseWall, HouseWall(HousePart::Wall, true));
    put(tiles::kStoneHouseWindow, HouseWall(HousePart::Window, true));
    put(tiles::kStoneHouseDoor, HouseWall(HousePart::Door, true));
    put(tiles::kFenceEW, Fence(FenceKind::EastWest));
    put(tiles::kFenceNS, Fence(FenceKind::NorthSouth));
    put(tiles::kFencePost, Fence(FenceKind::Post));
    const std::pair<TileRef, Thing> things[] = {
        {tiles::kWell, Thing::Well},           {tiles::kSignpost, Thing::Signpost}, {tiles::kLampPost, Thing::LampPost},
        {tiles::kBarrel, Thing::Barrel},       {tiles::kCrate, Thing::Crate},       {tiles::kCrates, Thing::Crates},
        {tiles::kHayBale, Thing::HayBale},     {tiles::kFlowerBox, Thing::FlowerBox}, {tiles::kBench, Thing::Bench},
        {tiles::kStatue, Thing::Statue},       {tiles::kFountain, Thing::Fountain}, {tiles::kAnvil, Thing::Anvil},
        {tiles::kPots, Thing::Pots},           {tiles::kChest, Thing::Chest},       {tiles::kGrave, Thing::Grave},
        {tiles::kStallRed, Thing::StallRed},   {tiles::kStallBlue, Thing::StallBlue}, {tiles::kTable, Thing::Table},
        {tiles::kBed, Thing::Bed},             {tiles::kBookshelf, Thing::Bookshelf}, {tiles::kHearth, Thing::Hearth}};
    for (const auto& [at, thing] : things) put(at, TownThing(thing));
    const std::pair<TileRef, RoofStyle> roofs[] = {
        {tiles::kRedRoof, RoofStyle::Red}, {tiles::kBlueRoof, RoofStyle::Blue}, {tiles::kThatchRoof, RoofStyle::Thatch}};
    // A roof takes three columns and two rows, and its named cell is the top-left one. RoofTile
    // gets the same i and j as the cell offset, which keeps the pieces in their places.
    for (const auto& [at, style] : roofs)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i) put({at.col + i, at.row + j}, RoofTile(style, i, j));
}

// Row 17: more paths and floors.
void PutPathRow(const SheetPainter& put) {
    // Four-pixel steps: a light edge, two middle rows and a dark row, so rows 0, 4, 8 and 12 are
    // light.
    Tile stairs(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) stairs.set(x, y, y % 4 == 0 ? kStoneLight : (y % 4 == 3 ? kStoneDark : kStone));
    const Tile row17[] = {
        stairs,
        BrickFace(Rgb(176, 120, 90), Rgb(206, 156, 120), Rgb(130, 96, 76), 111),
        BrickFace(Rgb(170, 70, 56), Rgb(200, 100, 80), Rgb(120, 60, 50), 112),
        BrickFace(Rgb(120, 116, 112), Rgb(150, 146, 140), Rgb(80, 78, 76), 113),
        StoneTexture(Rgb(140, 150, 120), Rgb(170, 180, 140), Rgb(100, 110, 90), Rgb(70, 90, 60), 4, 4, 6, 114),
        StoneTexture(Rgb(190, 176, 150), Rgb(220, 206, 180), Rgb(150, 136, 116), Rgb(120, 108, 92), 8, 8, 8, 115),
        StoneTexture(Rgb(120, 90, 60), Rgb(150, 116, 80), Rgb(90, 66, 44), Rgb(70, 50, 34), 4, 16, 16, 116),
        StoneTexture(Rgb(210, 220, 230), Rgb(240, 246, 252), Rgb(170, 186, 204), Rgb(150, 170, 196), 8, 8, 8, 117),
        TownThing(Thing::Barrel, &Cobble()),
        [] {
            Tile t = Floor(FloorKind::Carpet);
            // Swaps red and blue and keeps green, which recolours the carpet without losing its
            // pattern: (200, 40, 60) becomes (60, 40, 200).
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x) t.set(x, y, Rgb(B(t.get(x, y)), G(t.get(x, y)), R(t.get(x, y))));
            return t;
        }(),
        StoneTexture(Rgb(90, 86, 96), Rgb(120, 116, 126), Rgb(64, 60, 70), Rgb(40, 38, 46), 4, 5, 7, 118),
        TownThing(Thing::Crates, &Cobble()),
        Farm(FarmKind::Tilled),
        [] {
            Tile t = Grass();
            for (int y = 0; y < T; ++y)
                for (int x = 6; x < 10; ++x) t.set(x, y, Dirt().get(x, y));
            return t;
        }(),
        [] {
            Tile t = Grass();
            for (int x = 0; x < T; ++x)
                for (int y = 6; y < 10; ++y) t.set(x, y, Dirt().get(x, y));
            return t;
        }(),
        Season(Tree(TreeKind::Oak), true),
        Season(Bush(BushKind::Round), true),
        [] {
            Tile t = Season(Grass(), true);
            Tile l = Layer();
            // Body and head overlap in rows 7 and 8, so they join into one figure. The eyes, nose
            // and buttons must come after both circles or they would be painted over.
            l.fillCircle(8, 11, 4, Rgb(250, 252, 255));
            l.fillCircle(8, 5, 3, Rgb(250, 252, 255));
            l.set(7, 4, kInk), l.set(9, 4, kInk), l.set(8, 6, Rgb(240, 130, 40));
            l.set(8, 10, kInk), l.set(8, 12, kInk);
            l.outline(0, 0, T, T, kKey, Rgb(120, 140, 180));
            return Over(t, l);
        }(),
    };
    for (int i = 0; i < kTerrainColumns; ++i) put({i + 1, 17}, row17[i]);
}

// Row 18: autumn and winter versions of the trees and bushes.
void PutSeasonalTreesRow(const SheetPainter& put) {
    // The first nine entries are autumn, the last nine winter. The halves do not pair up column by
    // column: the fifth autumn tile is the round bush, the fifth winter tile the flowering one.
    // The snowy pine has its own tree kind and skips Season.
    const Tile row18[] = {
        Season(Tree(TreeKind::Oak), false),   Season(Tree(TreeKind::OakB), false), Season(Tree(TreeKind::Pine), false),
        Season(Tree(TreeKind::Birch), false), Season(Bush(BushKind::Round), false),             Season(Bush(BushKind::Berry), false),
        Season(Tree(TreeKind::Cluster), false), Season(Tree(TreeKind::Willow), false), Season(RockTile(RockKind::Mossy), false),
        Season(Tree(TreeKind::Oak), true),    Season(Tree(TreeKind::OakB), true),  Tree(TreeKind::SnowPine),
        Season(Tree(TreeKind::Birch), true),  Season(Bush(BushKind::Flowering), true),              Season(Tree(TreeKind::Cluster), true),
        Season(Tree(TreeKind::Willow), true), Season(RockTile(RockKind::Mossy), true),          Season(RockTile(RockKind::Rocks), true)};
    for (int i = 0; i < kTerrainColumns; ++i) put({i + 1, 18}, row18[i]);
}

}  // namespace

Canvas BuildTerrainSheet() {
    // Starts black, so cells that no function paints stay black instead of showing the key colour.
    Canvas sheet(kTerrainColumns * T, kTerrainRows * T, Rgb(0, 0, 0));
    const SheetPainter put(sheet);
    const std::vector<Tile> meadow = MeadowTiles();
    for (int i = 0; i < kTerrainColumns; ++i) put({i + 1, 1}, meadow[std::size_t(i)]);
    PutGroundRow(put);
    PutEdgeSets(put);
    PutWaterFeatures(put);
    PutTreesBushesAndRocks(put);
    PutTown(put);
    for (int i = 0; i < kTerrainColumns; ++i) {
        // Works on the finished meadow tiles, so a change in MeadowTiles shows up in rows 1, 15
        // and 16 together.
        put({i + 1, 15}, Season(meadow[std::size_t(i)], false));
        put({i + 1, 16}, Season(meadow[std::size_t(i)], true));
    }
    PutPathRow(put);
    PutSeasonalTreesRow(put);
    return sheet;
}

}  // namespace art
