/*
 * Draws the terrain tile sheet entirely in code and returns it as one canvas. Small painter
 * functions each build one tile and return it by value; BuildTerrainSheet calls them and pastes
 * the results at 1-based column and row places. Ground textures come from noise, hashes and a
 * generator with fixed seeds, so a tile depends only on its arguments. Figures such as trees,
 * rocks and town objects are drawn on a layer of key colour, mostly outlined there, and then laid
 * over a copy of a ground tile. Edge tiles blend two ground textures along a boundary computed
 * from a four-corner mask. The common grounds are built once on first use and shared by reference.
 */
#include "tools/TerrainSheet.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace art {

// The table index fixes the bit values: SE is 1, SW 2, NE 4 and NW 8, so kNW and its siblings must
// agree with it. Columns 0 to 2 of the block form an island of inner terrain with its rim; columns
// 3 and 4 hold the four masks that lack one corner and the two diagonal ones. Mask 9 (NW+SE), for
// example, gives {3, 2}, three columns right of and two rows below the origin.
TileRef EdgeSet::ForMask(int mask) const {
    // Where each corner mask sits in the 5 x 3 block.
    static constexpr int kPlace[16][2] = {
        {1, 1},                            // 0: not in the block; the centre stands in
        {0, 0}, {2, 0}, {1, 0},            // SE, SW, SW+SE
        {0, 2}, {0, 1}, {4, 2}, {4, 1},    // NE, NE+SE, NE+SW, all but NW
        {2, 2}, {3, 2}, {2, 1}, {3, 1},    // NW, NW+SE, NW+SW, all but NE
        {1, 2}, {4, 0}, {3, 0}, {1, 1}};   // NW+NE, all but SW, all but SE, all
    // Keeps the index inside the 16 entries whatever the caller passes: 16 becomes 0 and -1
    // becomes 15.
    const int m = mask & 15;
    return {origin.col + kPlace[m][0], origin.row + kPlace[m][1]};
}

namespace {

// The short name keeps the drawing code readable. Many figures below use literal coordinates up to
// 15, so this must stay 16 unless they are redrawn too.
constexpr int T = kTileSize;

// ---------------------------------------------------------------- palettes
struct GrassPalette {
    // GrassTexture fills the ground with mid, base and light, and draws the blades with dark, mid
    // and bright.
    Color dark, mid, base, light, bright;
};
constexpr GrassPalette kSummer{Rgb(52, 122, 58), Rgb(76, 150, 66), Rgb(96, 170, 76), Rgb(124, 190, 88), Rgb(156, 210, 104)};
constexpr GrassPalette kAutumn{Rgb(140, 92, 40), Rgb(176, 120, 52), Rgb(196, 146, 64), Rgb(214, 170, 84), Rgb(232, 196, 110)};
constexpr GrassPalette kWinter{Rgb(168, 186, 214), Rgb(196, 212, 232), Rgb(220, 230, 242), Rgb(236, 242, 250), Rgb(250, 252, 255)};

constexpr Color kSandBase = Rgb(232, 212, 150), kSandDark = Rgb(212, 186, 122), kSandLight = Rgb(244, 228, 178);
constexpr Color kDirtBase = Rgb(170, 124, 78), kDirtDark = Rgb(142, 100, 62), kDirtLight = Rgb(194, 150, 100);
// The glint is also the rim colour of the shallow-water edge sets, so crests and shoreline match.
constexpr Color kWaterBase = Rgb(72, 150, 212), kWaterLight = Rgb(120, 188, 232), kWaterGlint = Rgb(200, 232, 248);
constexpr Color kDeepBase = Rgb(44, 98, 170), kDeepDark = Rgb(34, 78, 146), kDeepLight = Rgb(70, 128, 196);
constexpr Color kStone = Rgb(168, 166, 158), kStoneLight = Rgb(196, 194, 186), kStoneDark = Rgb(120, 118, 114);
// Used between the cobbles and again as the inner rim of the cobble edge set, so the border reads
// as one more joint.
constexpr Color kGrout = Rgb(96, 92, 88);
constexpr Color kWood = Rgb(164, 112, 60), kWoodDark = Rgb(118, 78, 40), kWoodLight = Rgb(196, 146, 86);
constexpr Color kLeaf = Rgb(58, 140, 60), kLeafDark = Rgb(34, 96, 48), kLeafLight = Rgb(96, 178, 72);
constexpr Color kLeafDeep = Rgb(24, 70, 40), kTrunk = Rgb(112, 76, 44), kTrunkDark = Rgb(78, 52, 32);
// Green enough to pass the test in Season, so the outline of a tree changes with its leaves in the
// autumn and winter versions.
constexpr Color kTreeInk = Rgb(22, 52, 32);

using Tile = Canvas;  // 16 x 16
using Painter = std::function<void(Tile&)>;

// Tile coordinates wrap: details that cross an edge come back on the other side, so a
// texture repeats without seams.
void SetWrap(Tile& t, int x, int y, Color c) { t.Set(((x % T) + T) % T, ((y % T) + T) % T, c); }

// ---------------------------------------------------------------- textures
Tile GrassTexture(const GrassPalette& p, std::uint32_t seed, int blades = 7) {
    // Two passes: noise chooses one of three tones for each pixel, then blades are scattered over
    // it. The result depends only on palette, seed and blade count, which is why Flowers can
    // rebuild the very ground that Grass uses by passing the same palette and seed 11.
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // The hash adds a jitter of -32 to 31 to the smooth noise, which frays the borders
            // between tones. Noise of 90 with a jitter of -30 gives 60, below 70, so that pixel
            // takes the mid tone although its surroundings are mostly base.
            const int n = PeriodicNoise(x, y, 8, T, seed) + (int(Hash(x, y, seed + 1) & 63) - 32);
            t.Set(x, y, n < 70 ? p.mid : n < 200 ? p.base : p.light);
        }
    // A separate generator, seeded from the tile's seed, places the blades. Adding a draw inside
    // the loop would move all the blades after it.
    Rng rng(seed * 31 + 7);
    for (int i = 0; i < blades; ++i) {  // little two-pixel blades with a lit tip
        const int x = rng.Below(T), y = rng.Below(T);
        // The root is dark, and the lit tip leans to the upper right. A blade rooted in row 0 has
        // its upper pixels in row 15, which is where the tile above shows them.
        SetWrap(t, x, y, p.dark);
        SetWrap(t, x, y - 1, p.mid);
        SetWrap(t, x + 1, y - 1, p.bright);
    }
    return t;
}

// Built on the first call and kept for the rest of the run. Callers get a reference to the shared
// tile, so those that draw on it take a copy first, as in `Tile ground = Grass()`.
const Tile& Grass() {
    static const Tile t = GrassTexture(kSummer, 11);
    return t;
}

// Works like GrassTexture with a weaker jitter, so the patches of tone stay softer, and with
// single dark grains in place of blades.
Tile SandTexture(std::uint32_t seed) {
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // The jitter runs from -16 to 15. Only sums below 80 or from 210 up leave the base
            // tone, so most variation comes from the noise itself.
            const int n = PeriodicNoise(x, y, 8, T, seed) + int(Hash(x, y, seed) & 31) - 16;
            t.Set(x, y, n < 80 ? kSandDark : n < 210 ? kSandBase : kSandLight);
        }
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) SetWrap(t, rng.Below(T), rng.Below(T), Shade(kSandDark, 90));
    return t;
}

// The pebble count is the only difference in structure between the dirt tiles: 4 for the plain
// one, 10 for the stony one in row 2 and 1 for the bare floor.
Tile DirtTexture(std::uint32_t seed, int pebbles = 4) {
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // A jitter of -32 to 31 as in the grass, but with wider limits for the base tone (45
            // to 214), so dark and light specks are rarer.
            const int n = PeriodicNoise(x, y, 8, T, seed) + int(Hash(x, y, seed) & 63) - 32;
            t.Set(x, y, n < 45 ? kDirtDark : n < 215 ? kDirtBase : kDirtLight);
        }
    Rng rng(seed + 5);
    for (int i = 0; i < pebbles; ++i) {
        const int x = rng.Below(T), y = rng.Below(T);
        // A pebble is a lit pixel with a darker one on its right and a shadow below, which suits
        // the light from the top left used for the rocks and stones.
        SetWrap(t, x, y, Rgb(200, 176, 140));
        SetWrap(t, x + 1, y, Rgb(150, 128, 100));
        SetWrap(t, x, y + 1, Shade(kDirtDark, 85));
    }
    return t;
}

// Shared by shallow and deep water and their rippled versions; only colours, seed and number of
// waves differ.
Tile WaterTexture(Color base, Color light, Color glint, std::uint32_t seed, int waves) {
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // No hash jitter here, unlike the land textures: the patches of lighter and darker
            // water stay smooth.
            const int n = PeriodicNoise(x, y, 8, T, seed);
            t.Set(x, y, n > 215 ? Mix(base, light, 60) : n < 40 ? Shade(base, 96) : base);
        }
    // Wave crests in staggered rows: a lit dash with a shadow under it.
    Rng rng(seed + 3);
    for (int i = 0; i < waves; ++i) {
        // The crests are spread evenly down the tile and then nudged at random. With 4 waves the
        // rows start at 0, 4, 8 and 12; with 3 they start at 0, 5 and 10. The remainder keeps a
        // nudged row inside the tile.
        const int y = (i * 16 / std::max(1, waves) + rng.Below(2)) % T, x = rng.Below(T), len = rng.Range(3, 5);
        for (int k = 0; k < len; ++k) {
            // The two ends of a dash take the softer colour and the middle the glint, so a dash of
            // 4 reads light, glint, glint, light.
            SetWrap(t, x + k, y, k == 0 || k == len - 1 ? light : glint);
            // The shadow is drawn with the crest, so where two waves touch, the later one covers
            // the earlier.
            SetWrap(t, x + k, y + 1, Shade(base, 88));
        }
    }
    return t;
}

// One shared tile, for the same reason as Grass. The edge sets keep its address, which stays valid
// because the static lives until the program ends.
const Tile& Water() {
    static const Tile t = WaterTexture(kWaterBase, kWaterLight, kWaterGlint, 21, 4);
    return t;
}
const Tile& Deep() {
    static const Tile t = WaterTexture(kDeepBase, kDeepLight, Rgb(110, 160, 214), 23, 3);
    return t;
}
const Tile& Sand() {
    static const Tile t = SandTexture(31);
    return t;
}
const Tile& Dirt() {
    static const Tile t = DirtTexture(41);
    return t;
}

// Rounded stones in staggered rows with grout between them.
Tile StoneTexture(Color stone, Color light, Color dark, Color grout, int rowH, int minW, int maxW, std::uint32_t seed) {
    // The tile starts as solid grout, and each stone leaves the last row and the last column of
    // its cell unpainted; those gaps are the joints. Row heights that divide 16, such as 4 and 8,
    // give rows that meet cleanly at the tile's lower edge.
    Tile t(T, T, grout);
    Rng rng(seed);
    for (int row = 0; row * rowH < T; ++row) {
        const int y0 = row * rowH;
        // Each row begins at its own random offset, which staggers the joints. The loop then
        // covers exactly T pixels from there, and SetWrap folds the part beyond the right edge
        // back to the left, so the row closes on itself.
        int x = rng.Below(maxW);
        const int start = x;
        while (x < start + T) {
            // The last stone is cut to what is left of the row. With start 3 the row ends at 19,
            // so a stone beginning at 16 is at most 3 wide. A remainder of 1 paints nothing and
            // stays grout. minW must be at least 1, or x would not advance and the loop would not
            // end.
            const int w = std::min(rng.Range(minW, maxW), start + T - x);
            // One tint for the whole stone, at most 60 parts towards light or dark, so that
            // neighbours differ slightly.
            const Color face = Mix(stone, rng.Chance(50) ? light : dark, rng.Range(0, 60));
            for (int j = 0; j < rowH - 1; ++j)
                for (int i = 0; i < w - 1; ++i) {
                    // The painted part is one pixel smaller than the cell, so its last column is w
                    // - 2 and its last row is rowH - 2. For a row height of 4 the painted rows are
                    // 0, 1 and 2.
                    const bool corner = (i == 0 || i == w - 2) && (j == 0 || j == rowH - 2);
                    if (corner) continue;  // rounded corners
                    Color c = face;
                    // Lit along the top and left, dark along the bottom and right. The dark test
                    // comes second, so it wins where a stone is only one painted pixel wide.
                    if (j == 0 || i == 0) c = Mix(face, light, 140);
                    if (j == rowH - 2 || i == w - 2) c = Mix(face, dark, 140);
                    SetWrap(t, x + i, y0 + j, c);
                }
            x += w;
        }
    }
    return t;
}

const Tile& Cobble() {
    static const Tile t = StoneTexture(kStone, kStoneLight, kStoneDark, kGrout, 4, 4, 6, 51);
    return t;
}

// The base is the dark leaf colour, so whatever the nine clumps leave open looks like shade
// between them. Clumps wrap round the edges, which lets the tile fill a forest of any size.
Tile CanopyTexture(std::uint32_t seed) {
    Tile t(T, T, kLeafDark);
    Rng rng(seed);
    // Overlapping leaf clumps, each lit from the top left.
    for (int i = 0; i < 9; ++i) {
        const int cx = rng.Below(T), cy = rng.Below(T), r = rng.Range(3, 4);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int d = dx * dx + dy * dy;
                if (d > r * r) continue;
                Color c = kLeaf;
                // The tests run from weak to strong and each may replace the colour before it. For
                // r = 3, offset (-1, -1) has d = 2 and a sum of -2, so it is lit; offset (2, 2)
                // has d = 8 and a sum of 4, so it becomes dark and then, lying on the outer ring,
                // the deepest green.
                if (dx + dy < -r / 2 && d < (r - 1) * (r - 1)) c = kLeafLight;
                if (dx + dy > r) c = kLeafDark;
                if (d > (r - 1) * (r - 1) && dx + dy > 0) c = kLeafDeep;
                SetWrap(t, cx + dx, cy + dy, c);
            }
        // A single bright leaf near the lit side of the clump. A later clump may cover it.
        SetWrap(t, cx - 1, cy - 2, Rgb(140, 206, 100));
    }
    return t;
}

const Tile& Canopy() {
    static const Tile t = CanopyTexture(61);
    return t;
}

// ---------------------------------------------------------------- edge sets
double Smooth(double u) {
    // EdgeTile also samples the pixels just outside a tile, where u is about -0.03 or 1.03. The
    // curve is flat at 0 and 1, so those samples give about 0.003 and 0.997 and need no special
    // case; the clamp only bounds inputs much further out.
    u = std::clamp(u, -0.5, 1.5);
    return u * u * (3 - 2 * u);
}

// Whether pixel (x, y) of a tile with corner mask `mask` lies in the inner terrain. The
// boundary runs through the middle of each edge whose two corners differ, with a wobble
// that repeats every tile so neighbouring tiles meet.
bool InnerAt(int mask, int x, int y, std::uint32_t seed, double wobble) {
    // Pixel centres are used, hence the 0.5. For mask NW+SW the value is 1 - u: column 7 gives
    // about 0.547 and is inner, column 8 gives about 0.453 and is outer, so without wobble the
    // boundary falls exactly in the middle.
    const double u = Smooth((x + 0.5) / T), v = Smooth((y + 0.5) / T);
    const double nw = (mask & kNW) ? 1 : 0, ne = (mask & kNE) ? 1 : 0, sw = (mask & kSW) ? 1 : 0,
                 se = (mask & kSE) ? 1 : 0;
    // The four weights add up to 1, so mask 15 gives 1 and mask 0 gives 0 across the tile. Along
    // an edge the value depends almost wholly on the two corners of that edge, which the
    // neighbouring tile shares; that is what makes the boundaries meet.
    const double value = nw * (1 - u) * (1 - v) + ne * u * (1 - v) + sw * (1 - u) * v + se * u * v;
    // Sampling at x = -1 must read the noise of column 15, as the tile to the left would for its
    // own last column. Otherwise the rims on both sides of a seam would not agree.
    const int wx = ((x % T) + T) % T, wy = ((y % T) + T) % T;
    // Centres the noise on zero and scales it: a noise of 192 with a wobble of 0.12 adds 0.06 to
    // the value. All tiles of a set must use the same seed and wobble, or their boundaries would
    // not line up.
    const double w = (PeriodicNoise(wx, wy, 4, T, seed) - 128) / 128.0 * wobble;
    return value + w > 0.5;
}

// Describes one pair of terrains for EdgeTile. The two tile pointers are borrowed, so the tiles
// must outlive the style.
struct EdgeStyle {
    const Tile* outer;
    const Tile* inner;
    Color outerRim;  // the outer terrain's pixels along the boundary (a bank, a shadow)
    Color innerRim;  // the inner terrain's pixels along the boundary (foam, a kerb)
    // Each flag switches one rim on. With the flag off, the colour of that side is ignored, as for
    // the inner side of sand on grass.
    bool rimOuter, rimInner;
    // Measured on the same 0-to-1 scale as the corner blend. Zero gives smooth boundaries, as for
    // the cobbles; the values in use stay well below the 0.5 at which noise alone could flip a
    // pixel in the middle of a terrain.
    double wobble;
    std::uint32_t seed;
};

// Each pixel is copied from the same position in the inner or the outer texture, so an edge tile
// continues the pattern of the plain tiles around it. Only the pixels along the boundary may be
// recoloured.
Tile EdgeTile(const EdgeStyle& s, int mask) {
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const bool in = InnerAt(mask, x, y, s.seed, s.wobble);
            bool border = false;
            // A pixel is on the border when one of its four direct neighbours lies on the other
            // side. Neighbours beyond the tile are computed too, so a rim running along a seam is
            // not cut short. Only the first pair names its type; the other entries take it over.
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                border = border || InnerAt(mask, x + dx, y + dy, s.seed, s.wobble) != in;
            Color c = in ? s.inner->Get(x, y) : s.outer->Get(x, y);
            // A pixel is either inner or outer, so at most one of these two rims applies to it.
            if (border && in && s.rimInner) c = s.innerRim;
            if (border && !in && s.rimOuter) c = s.outerRim;
            t.Set(x, y, c);
        }
    return t;
}

// ---------------------------------------------------------------- overlays
// A figure is drawn on a keyed 16 x 16 layer, outlined, then laid over a ground tile.
Tile Layer() { return Tile(T, T, kKey); }

// Layer pixels still in kKey let the ground through, so a figure must not use that colour itself.
// The ground is copied, which keeps the shared tiles unchanged.
Tile Over(const Tile& ground, const Tile& layer) {
    Tile t = ground;
    t.Blit(layer, 0, 0, kKey);
    return t;
}

// Four petals round a centre, with a leaf pixel at the lower right, so a flower reaches from y - 1
// to y + 2. It wraps at the edges: one placed too near the border of a layer shows up again on the
// opposite side.
void Flower(Tile& t, int x, int y, Color petal, Color centre) {
    SetWrap(t, x, y - 1, petal);
    SetWrap(t, x - 1, y, petal);
    SetWrap(t, x + 1, y, petal);
    SetWrap(t, x, y + 1, petal);
    SetWrap(t, x, y, centre);
    SetWrap(t, x + 1, y + 2, Shade(kSummer.mid, 90));
}

// The ground is the same texture as Grass, so these tiles sit among plain grass without a seam.
// The petal list must not be empty, since its size is the divisor that cycles the colours.
Tile Flowers(std::uint32_t seed, const std::vector<Color>& petals, int count) {
    Tile t = GrassTexture(kSummer, 11);
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Flowers stand on a grid of three per row, 5 pixels apart, each shifted by up to one
        // pixel so the grid does not show. Flower 8 goes to column 2 of row 2, which is (12, 12)
        // before the shift. Nine fill the grid.
        const int x = 2 + (i % 3) * 5 + rng.Range(-1, 1), y = 2 + (i / 3) * 5 + rng.Range(-1, 1);
        Flower(t, x, y, petals[std::size_t(i) % petals.size()], Rgb(250, 220, 90));
    }
    return t;
}

// A rock of w x h with its top-left lit.
void Rock(Tile& layer, int x, int y, int w, int h, Color base) {
    // Three ellipses from back to front. The second is one pixel smaller but has the same top-left
    // corner, so the dark one remains visible only along the lower right.
    layer.FillEllipse(x, y, w, h, Shade(base, 78));
    layer.FillEllipse(x, y, w - 1, h - 1, base);
    // The highlight covers about the upper-left quarter. The lower bound of 1 matters for small
    // rocks: with h = 3 the height would otherwise be 0.
    layer.FillEllipse(x + 1, y + 1, std::max(1, w / 2), std::max(1, h / 2 - 1), Shade(base, 118));
}

// Ground shadow below a figure, drawn onto the ground itself.
void Shadow(Tile& ground, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            // The ellipse test works in doubled integers, so pixel centres and half-pixel middles
            // need no fractions. For x = 2, y = 10, w = 13, h = 6, pixel (2, 12) has px = -12 and
            // py = -1: 5184 + 169 is below 6084, so it is shaded. Pixel (2, 10) has py = -5 and
            // falls outside. The Inside test lets a shadow run past the tile.
            const long long px = 2LL * i + 1 - (2LL * x + w), py = 2LL * j + 1 - (2LL * y + h);
            if (px * px * h * h + py * py * w * w <= 1LL * w * w * h * h && ground.Inside(i, j))
                ground.Set(i, j, Shade(ground.Get(i, j), 78));
        }
}

// A new kind needs a case in Tree and a place in BuildTerrainSheet before it appears on the sheet.
enum class TreeKind { Oak, OakB, Pine, PineB, Birch, Apple, Dead, SmallPine, Autumn, SnowPine, Cluster, Palm, Willow, Cherry };

// The circles shrink and move up and left, so the dark one shows as a crescent at the lower right.
// For r = 6 the radii are 6, 5 and 3; the lower bound keeps a highlight on crowns of radius 3 or
// less.
void RoundCrown(Tile& l, int cx, int cy, int r, Color base, Color light, Color dark) {
    l.FillCircle(cx, cy, r, dark);
    l.FillCircle(cx - 1, cy - 1, r - 1, base);
    l.FillCircle(cx - 2, cy - 2, std::max(1, r - 3), light);
    // Leafy rim: a few bumps break the circle.
    for (int k = 0; k < 8; ++k) {
        // The step of 0.785 is about an eighth of a turn, so the eight bumps go once round. As y
        // grows downwards, the first four angles lie in the lower half and take the dark colour;
        // the other four lie in the upper half. Centred at r - 1 with radius 1, they just reach
        // the crown's own radius.
        const double a = k * 0.785 + 0.3;
        l.FillCircle(cx + int(std::lround((r - 1) * std::cos(a))), cy + int(std::lround((r - 1) * std::sin(a))), 1,
                     k < 4 ? dark : base);
    }
}

// Every kind follows the same path: shade the ground, draw trunk and crown on the layer, then
// outline and merge after the switch. A case may replace the ground or the ink, but it has to
// replace the ground before shading it, as the palm does.
Tile Tree(TreeKind kind) {
    Tile ground = Grass();
    Tile l = Layer();
    Color ink = kTreeInk;
    switch (kind) {
        case TreeKind::Oak:
        case TreeKind::OakB:
        case TreeKind::Apple:
        case TreeKind::Autumn:
        case TreeKind::Cherry: {
            // The shadow goes on the ground and not on the layer, so the outline does not trace
            // it.
            Shadow(ground, 2, 10, 13, 6);
            l.FillRect(7, 10, 3, 5, kTrunk);
            l.VLine(9, 10, 14, kTrunkDark);
            Color base = kLeaf, light = kLeafLight, dark = kLeafDark;
            if (kind == TreeKind::Autumn) base = Rgb(214, 120, 42), light = Rgb(240, 170, 70), dark = Rgb(160, 72, 34);
            if (kind == TreeKind::Cherry) base = Rgb(236, 150, 180), light = Rgb(252, 200, 216), dark = Rgb(196, 104, 142);
            const int r = kind == TreeKind::OakB ? 5 : 6;
            RoundCrown(l, 8, kind == TreeKind::OakB ? 6 : 6, r, base, light, dark);
            // Fixed spots inside the crown, set after it so that the leaves do not cover them.
            if (kind == TreeKind::Apple)
                for (const auto& [x, y] : {std::pair{5, 5}, {10, 4}, {8, 8}, {11, 8}, {4, 8}}) l.Set(x, y, Rgb(220, 40, 40));
            if (kind == TreeKind::Cherry) ink = Rgb(110, 50, 70);
            if (kind == TreeKind::Autumn) ink = Rgb(90, 40, 20);
            break;
        }
        case TreeKind::Pine:
        case TreeKind::PineB:
        case TreeKind::SmallPine:
        case TreeKind::SnowPine: {
            Shadow(ground, 3, 11, 11, 5);
            l.FillRect(7, 12, 2, 3, kTrunk);
            // The small pine starts lower and has two tiers instead of three, which makes it
            // shorter with the same shapes.
            const int top = kind == TreeKind::SmallPine ? 4 : 1, tiers = kind == TreeKind::SmallPine ? 2 : 3;
            const Color base = kind == TreeKind::PineB ? Rgb(40, 116, 76) : Rgb(46, 124, 66);
            // The lowest tier is drawn first so that each higher one overlaps the one below.
            for (int k = tiers - 1; k >= 0; --k) {
                // Tiers start 4 pixels apart and widen downwards: with top = 1, tier 0 starts at
                // row 1 with a half-width of 3, and tier 2 at row 9 with a half-width of 7.
                const int y = top + k * 4, half = 3 + k * 2;
                // A darker triangle, one pixel larger, goes down first and shows as a rim under
                // the tier. The last polygon lights only the left half.
                l.FillPolygon({8, y, 8 + half + 1, y + 6, 8 - half - 1, y + 6}, Shade(base, 80));
                l.FillPolygon({8, y, 8 + half, y + 5, 8 - half, y + 5}, base);
                l.FillPolygon({8, y + 1, 8, y + 5, 8 - half + 1, y + 5}, Shade(base, 125));
                // Snow lies on the lit left half only. The comparison counts as 0 or 1 and moves
                // the line one row down on all tiers but the top one.
                if (kind == TreeKind::SnowPine) l.HLine(8 - half + 1, 8 - 1, y + 2 + (k > 0), Rgb(240, 246, 252));
            }
            if (kind == TreeKind::SnowPine) l.Set(8, top, Rgb(250, 252, 255));
            break;
        }
        case TreeKind::Birch: {
            Shadow(ground, 3, 11, 11, 5);
            l.FillRect(7, 8, 2, 7, Rgb(236, 232, 220));
            l.Set(7, 10, Rgb(60, 56, 52));
            l.Set(8, 12, Rgb(60, 56, 52));
            l.FillEllipse(3, 1, 10, 10, Rgb(96, 160, 60));
            l.FillEllipse(3, 1, 9, 9, Rgb(128, 190, 76));
            l.FillEllipse(4, 2, 5, 4, Rgb(176, 218, 110));
            break;
        }
        case TreeKind::Dead: {
            Shadow(ground, 4, 12, 9, 4);
            l.FillRect(7, 5, 2, 10, Rgb(120, 100, 84));
            l.Line(7, 8, 3, 4, Rgb(120, 100, 84));
            l.Line(8, 7, 12, 3, Rgb(120, 100, 84));
            l.Line(5, 6, 5, 2, Rgb(120, 100, 84));
            l.Line(11, 4, 13, 4, Rgb(120, 100, 84));
            l.VLine(8, 6, 14, Rgb(92, 74, 60));
            ink = Rgb(50, 40, 36);
            break;
        }
        case TreeKind::Cluster: {
            Shadow(ground, 1, 10, 15, 6);
            l.FillRect(4, 11, 2, 3, kTrunk);
            l.FillRect(10, 12, 2, 3, kTrunk);
            RoundCrown(l, 5, 7, 4, kLeaf, kLeafLight, kLeafDark);
            RoundCrown(l, 11, 8, 4, Shade(kLeaf, 92), kLeafLight, kLeafDark);
            RoundCrown(l, 8, 4, 4, kLeaf, kLeafLight, kLeafDark);
            break;
        }
        case TreeKind::Palm: {
            ground = Sand();
            Shadow(ground, 4, 12, 10, 4);
            l.Line(8, 14, 9, 6, Rgb(150, 110, 64));
            l.Line(7, 14, 8, 6, Rgb(176, 136, 84));
            // Each frond is a light line with a darker copy one pixel lower, which serves as its
            // shaded underside.
            for (const auto& [x, y] : {std::pair{2, 6}, {14, 6}, {4, 2}, {13, 2}, {3, 9}, {14, 9}})
                l.Line(8, 5, x, y, Rgb(70, 150, 60)), l.Line(8, 6, x, y + 1, Rgb(46, 110, 48));
            l.FillCircle(8, 6, 1, Rgb(120, 84, 44));
            break;
        }
        case TreeKind::Willow: {
            Shadow(ground, 1, 10, 15, 6);
            l.FillRect(7, 9, 2, 6, kTrunk);
            l.FillEllipse(2, 1, 13, 9, Rgb(104, 160, 72));
            // Hanging strands in every second column. Those at multiples of 4 end one row lower
            // (11 instead of 10), so the hem looks uneven.
            for (int x = 2; x <= 14; x += 2) l.VLine(x, 5, 10 + (x % 4 == 0), Rgb(86, 140, 60));
            l.FillEllipse(4, 2, 6, 3, Rgb(150, 200, 100));
            break;
        }
    }
    // The outline has to come before the merge: it finds the silhouette by the key colour, and
    // once the figure lies on the grass no key pixels are left to mark it.
    l.Outline(0, 0, T, T, kKey, ink);
    return Over(ground, l);
}

// Each call paints the whole tree and cuts out one quarter. The four quarters fit together because
// nothing in the painting depends on `part`; a random draw that did would break the seams.
Tile BigTree(int variant, int part) {  // 32 x 32 tree, part 0..3 = NW, NE, SW, SE
    Canvas big(2 * T, 2 * T, kKey);
    Canvas ground(2 * T, 2 * T);
    // Lays the plain grass tile in all four quarters, so the tree's ground matches the grass tiles
    // around it.
    for (int q = 0; q < 4; ++q) ground.BlitOpaque(Grass(), 0, 0, T, T, (q % 2) * T, (q / 2) * T);
    Color base = kLeaf, light = kLeafLight, dark = kLeafDark, ink = kTreeInk;
    if (variant == 2) base = Rgb(206, 112, 40), light = Rgb(240, 168, 70), dark = Rgb(150, 66, 30), ink = Rgb(84, 36, 18);
    // Shadow on the ground.
    for (int j = 22; j < 31; ++j)
        for (int i = 3; i < 30; ++i) {
            // The same doubled-integer ellipse test as in Shadow, with the numbers worked out for
            // x = 3, y = 22, w = 27, h = 9: 33 is 2 * 3 + 27, 53 is 2 * 22 + 9, and 81 and 729 are
            // the squares of the sides. A change to the loop bounds needs new constants here.
            const long long px = 2LL * i + 1 - 33, py = 2LL * j + 1 - 53;
            if (px * px * 81 + py * py * 729 <= 729LL * 81) ground.Set(i, j, Shade(ground.Get(i, j), 76));
        }
    if (variant == 1) {  // tall fir
        big.FillRect(14, 25, 4, 5, kTrunk);
        const Color pine = Rgb(42, 118, 66);
        // Bottom tier first, as in the small pines. The tiers grow from row 1 with a half-width of
        // 5 to row 19 with a half-width of 14.
        for (int k = 3; k >= 0; --k) {
            const int y = 1 + k * 6, half = 5 + k * 3;
            big.FillPolygon({16, y, 16 + half + 1, y + 9, 16 - half - 1, y + 9}, Shade(pine, 78));
            big.FillPolygon({16, y, 16 + half, y + 8, 16 - half, y + 8}, pine);
            big.FillPolygon({16, y + 1, 16, y + 8, 16 - half + 2, y + 8}, Shade(pine, 128));
        }
    } else {
        big.FillRect(13, 20, 6, 10, kTrunk);
        big.FillRect(17, 20, 2, 10, kTrunkDark);
        big.Set(12, 29, kTrunk), big.Set(19, 29, kTrunkDark);
        big.Line(15, 22, 11, 17, kTrunk);
        // Crown of overlapping clumps.
        const int clumps[][3] = {{16, 12, 11}, {8, 14, 6}, {24, 14, 6}, {11, 7, 6}, {21, 7, 6}, {16, 5, 6}, {16, 17, 6}};
        // One pass per tone over all the clumps, not three tones per clump. Otherwise the dark
        // disc of a later clump would cut into the lit face of an earlier one.
        for (const auto& c : clumps) big.FillCircle(c[0], c[1], c[2], dark);
        for (const auto& c : clumps) big.FillCircle(c[0] - 1, c[1] - 1, c[2] - 1, base);
        for (const auto& c : clumps) big.FillCircle(c[0] - 2, c[1] - 2, std::max(1, c[2] - 4), light);
        Rng rng(variant * 17 + 3);
        for (int i = 0; i < 14; ++i) {
            const int x = rng.Range(6, 26), y = rng.Range(3, 20);
            // Only pixels that still have the plain leaf colour are darkened, so highlights, rim
            // and background stay as they are. The 14 tries may therefore leave fewer than 14
            // specks.
            if (big.Get(x, y) == base) big.Set(x, y, Shade(base, 82));
        }
    }
    big.Outline(0, 0, 2 * T, 2 * T, kKey, ink);
    ground.Blit(big, 0, 0, kKey);
    // Part 2, the SW quarter, is cut from (0, 16), and part 3 from (16, 16).
    return ground.Crop((part % 2) * T, (part / 2) * T, T, T);
}

// Variant 0 is the plain bush, 1 adds berries, 2 adds flowers, and 3 is a hedge that reuses only
// the shaded ground.
Tile Bush(int variant) {
    Tile ground = Grass();
    Tile l = Layer();
    Shadow(ground, 1, 10, 15, 5);
    const Color base = variant == 3 ? Rgb(52, 130, 70) : kLeaf;
    l.FillEllipse(1, 4, 14, 10, kLeafDark);
    l.FillEllipse(1, 4, 13, 9, base);
    l.FillEllipse(3, 5, 6, 4, kLeafLight);
    l.FillCircle(5, 6, 3, base), l.FillCircle(10, 6, 3, base);
    l.FillCircle(4, 5, 1, kLeafLight), l.FillCircle(9, 5, 1, kLeafLight);
    // Each berry is two pixels wide, the right one darker. They are set before the outline, like
    // everything else on the layer.
    if (variant == 1)
        for (const auto& [x, y] : {std::pair{4, 8}, {8, 7}, {11, 10}, {6, 11}, {12, 7}})
            l.Set(x, y, Rgb(70, 60, 200)), l.Set(x + 1, y, Rgb(40, 30, 150));
    if (variant == 2)
        for (const auto& [x, y] : {std::pair{4, 8}, {8, 6}, {11, 10}, {6, 11}, {12, 7}})
            Flower(l, x, y, Rgb(244, 120, 170), Rgb(255, 230, 120));
    if (variant == 3) {  // clipped hedge block
        // Wipes the bush drawn above. The hedge then fills the tile from side to side, so hedge
        // tiles placed next to each other join into one, and the early return skips the ink
        // outline.
        l.Fill(kKey);
        l.FillRect(0, 3, T, 11, kLeafDark);
        l.FillRect(0, 3, T, 9, Rgb(60, 138, 64));
        // The light tufts repeat every 4 pixels, which divides 16, so their spacing continues
        // across tiles.
        for (int x = 0; x < T; x += 4) l.FillRect(x + 1, 4, 2, 2, kLeafLight);
        Tile t = Over(ground, l);
        return t;
    }
    l.Outline(0, 0, T, T, kKey, kTreeInk);
    return Over(ground, l);
}

// Variants 0 to 5 stand on grass and are listed in the same order in BuildTerrainSheet; variant 6
// stands on sand and is reached through WaterThing. All share one neutral ink.
Tile RockTile(int variant) {
    Tile ground = variant == 6 ? Sand() : Grass();
    Tile l = Layer();
    const Color grey = Rgb(150, 148, 142);
    switch (variant) {
        case 0: Shadow(ground, 4, 9, 10, 5); Rock(l, 4, 6, 9, 7, grey); break;
        case 1: Shadow(ground, 1, 7, 15, 8); Rock(l, 1, 2, 14, 12, grey); l.Line(6, 5, 8, 9, Shade(grey, 75)); break;
        case 2:
            Shadow(ground, 1, 10, 14, 5);
            // The order sets the depth: the small rock comes last and lies in front of the other
            // two.
            Rock(l, 1, 7, 7, 6, grey), Rock(l, 8, 4, 7, 7, Shade(grey, 95)), Rock(l, 6, 10, 5, 4, Shade(grey, 108));
            break;
        case 3:
            Shadow(ground, 2, 8, 13, 7);
            Rock(l, 2, 3, 12, 10, grey);
            l.FillEllipse(3, 3, 8, 4, Rgb(92, 150, 70));
            l.FillEllipse(4, 3, 4, 2, Rgb(130, 180, 90));
            break;
        case 4:  // stump
            Shadow(ground, 2, 9, 13, 6);
            l.FillRect(4, 6, 8, 7, kTrunk);
            l.FillEllipse(4, 4, 8, 5, Rgb(214, 176, 120));
            l.FillEllipse(6, 5, 4, 3, Rgb(190, 150, 96));
            l.Set(7, 6, Rgb(214, 176, 120));
            l.VLine(10, 8, 12, kTrunkDark), l.Set(3, 12, kTrunk), l.Set(12, 12, kTrunkDark);
            break;
        case 5:  // log
            Shadow(ground, 1, 9, 15, 5);
            l.FillRect(2, 6, 12, 6, kTrunk);
            l.HLine(2, 13, 7, kWoodLight);
            l.HLine(2, 13, 11, kTrunkDark);
            l.FillEllipse(11, 6, 4, 6, Rgb(214, 176, 120));
            l.Set(12, 8, Rgb(170, 130, 80));
            break;
        case 6:  // rock on sand
            Shadow(ground, 3, 9, 11, 5);
            Rock(l, 3, 5, 10, 8, Rgb(176, 160, 136));
            break;
    }
    l.Outline(0, 0, T, T, kKey, Rgb(50, 46, 44));
    return Over(ground, l);
}

// ---------------------------------------------------------------- water features
Tile Bridge(bool eastWest, bool stone) {
    // `eastWest` names the direction of walking. The bridge tile is not outlined, because ink at
    // its open ends would show as a line wherever two bridge tiles meet.
    Tile t = Water();
    Tile l = Layer();
    if (!stone) {
        // Planks run across the way of walking; rails on both sides.
        for (int k = 0; k < T; ++k) {
            // Planks are 4 pixels wide with a lit first line and a dark last one. As 4 divides 16,
            // the pattern runs on from tile to tile.
            const Color plank = (k % 4 == 3) ? kWoodDark : (k % 4 == 0 ? kWoodLight : kWood);
            if (eastWest) l.VLine(k, 2, 13, plank);
            else l.HLine(2, 13, k, plank);
        }
        if (eastWest) {
            l.HLine(0, 15, 1, kWoodDark), l.HLine(0, 15, 14, kWoodDark);
            l.HLine(0, 15, 0, Rgb(92, 60, 32)), l.HLine(0, 15, 15, Rgb(70, 46, 26));
            // The rail posts stand 8 pixels apart, at 2 and 10, and keep that distance across the
            // seam to the next tile.
            for (int x = 2; x < T; x += 8) l.FillRect(x, 0, 2, 2, Rgb(70, 46, 26)), l.FillRect(x, 14, 2, 2, Rgb(70, 46, 26));
        } else {
            l.VLine(1, 0, 15, kWoodDark), l.VLine(14, 0, 15, kWoodDark);
            l.VLine(0, 0, 15, Rgb(92, 60, 32)), l.VLine(15, 0, 15, Rgb(70, 46, 26));
            for (int y = 2; y < T; y += 8) l.FillRect(0, y, 2, 2, Rgb(70, 46, 26)), l.FillRect(14, y, 2, 2, Rgb(70, 46, 26));
        }
    } else {
        const Tile stones = StoneTexture(Rgb(176, 170, 160), Rgb(206, 200, 190), Rgb(130, 126, 118), Rgb(104, 98, 92), 4, 4, 7, 71);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                // Measures across the way of walking, so the same tests serve both directions: 2
                // to 13 is paving, 1 and 14 the lit kerb, and 0 and 15 its dark outer side.
                const int across = eastWest ? y : x;
                if (across >= 2 && across <= 13) l.Set(x, y, stones.Get(x, y));
                if (across == 0 || across == 15) l.Set(x, y, Rgb(110, 104, 98));
                if (across == 1 || across == 14) l.Set(x, y, Rgb(190, 184, 174));
            }
    }
    t.Blit(l, 0, 0, kKey);
    return t;
}

// Variants 0, 3 and 9 return a finished tile directly. The others draw on the layer over water,
// grass or sand and are merged at the end, where no outline is added.
Tile WaterThing(int variant) {
    if (variant == 3) return WaterTexture(kDeepBase, kDeepLight, Rgb(150, 196, 236), 29, 6);
    Tile t = Water();
    Tile l = Layer();
    switch (variant) {
        case 0: return WaterTexture(kWaterBase, kWaterLight, kWaterGlint, 27, 7);
        case 1:  // lilies
            for (const auto& [x, y, r] : {std::tuple{4, 4, 3}, {11, 9, 3}, {5, 12, 2}}) {
                l.FillCircle(x, y, r, Rgb(60, 150, 70));
                // A smaller, lighter disc up and to the left leaves a darker edge on the leaf, and
                // the line after it marks the slit.
                l.FillCircle(x - 1, y - 1, r - 1, Rgb(96, 184, 84));
                l.Line(x, y, x + r, y - 1, Rgb(40, 110, 60));
            }
            Flower(l, 11, 8, Rgb(250, 190, 210), Rgb(255, 236, 120));
            break;
        case 2:  // rock
            Shadow(t, 3, 9, 11, 5);
            Rock(l, 3, 4, 10, 9, Rgb(140, 138, 132));
            // The glint is drawn on the water itself, in the row just below the rock (which covers
            // rows 4 to 12), so the rock seems to break the surface.
            for (int x = 2; x < 14; ++x) t.Set(x, 13, kWaterGlint);
            break;
        case 4:  // reeds standing in water
        case 5:  // reeds on the bank (grass)
        case 6:  // cattails
        {
            // Only variant 4 keeps the water; the other two stand on the bank.
            if (variant != 4) t = Grass();
            const Color reed = Rgb(120, 170, 70), reedDark = Rgb(76, 126, 54);
            for (int x = 2; x < 15; x += 3) {
                // The hash gives each reed a fixed height, with its tip in one of the rows 3 to 6,
                // without needing a generator.
                const int top = 3 + int(Hash(x, 1, 5) % 4);
                // Reeds at odd columns lean right and those at even columns left. The cattail
                // heads below use the same expression, so they sit on the tips.
                l.Line(x, 14, x + (x % 2 ? 1 : -1), top, reed);
                l.Line(x + 1, 14, x + 1, top + 3, reedDark);
                if (variant == 6) l.FillRect(x + (x % 2 ? 1 : -1), top, 2, 3, Rgb(120, 76, 40));
            }
            break;
        }
        case 7:  // lily cluster
            for (int i = 0; i < 6; ++i) {
                const int x = 2 + (i % 3) * 5, y = 3 + (i / 3) * 7;
                l.FillCircle(x, y, 2, Rgb(70, 160, 76));
                l.Set(x - 1, y - 1, Rgb(120, 196, 100));
            }
            break;
        case 8:  // dock end
            // The same plank pattern as the wooden north-south bridge, starting at the upper edge,
            // so the boards carry on from a bridge tile above. The two posts stand below the last
            // board.
            for (int y = 0; y < 12; ++y)
                l.HLine(2, 13, y, y % 4 == 3 ? kWoodDark : (y % 4 == 0 ? kWoodLight : kWood));
            l.FillRect(2, 12, 2, 3, Rgb(80, 52, 30)), l.FillRect(12, 12, 2, 3, Rgb(80, 52, 30));
            break;
        case 9:  // rock on sand
            return RockTile(6);
        case 10: {  // driftwood on sand
            t = Sand();
            l.Line(2, 10, 13, 6, Rgb(186, 160, 124));
            l.Line(2, 11, 13, 7, Rgb(150, 124, 92));
            l.Line(6, 9, 5, 6, Rgb(186, 160, 124));
            l.Outline(0, 0, T, T, kKey, Rgb(110, 90, 70));
            break;
        }
        case 11: {  // stepping stones
            for (const auto& [x, y] : {std::pair{1, 2}, {9, 5}, {3, 10}, {11, 12}}) Rock(l, x, y, 5, 4, Rgb(170, 164, 150));
            break;
        }
    }
    t.Blit(l, 0, 0, kKey);
    return t;
}

// ---------------------------------------------------------------- town
constexpr Color kWallStone = Rgb(170, 160, 148), kWallLight = Rgb(200, 192, 178), kWallDark = Rgb(110, 102, 96);

// Top of a thick stone wall, seen from above, with battlements along its length.
Tile WallTop(bool eastWest) {
    Tile t(T, T, kWallStone);
    const Tile stones = StoneTexture(kWallStone, kWallLight, kWallDark, Rgb(120, 112, 104), 4, 5, 8, 81);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // `across` runs from one side of the wall to the other and `along` follows its length,
            // so both directions share the tests below. Later tests replace earlier colours.
            const int across = eastWest ? y : x, along = eastWest ? x : y;
            Color c = stones.Get(x, y);
            if (across <= 1) c = kWallLight;
            if (across >= 14) c = kWallDark;
            // Merlons: raised blocks along the outer side.
            if (across >= 2 && across <= 4) c = (along % 6 < 4) ? (across == 2 ? kWallLight : Rgb(186, 178, 164)) : Rgb(132, 124, 116);
            if (across == 5 && along % 6 < 4) c = kWallDark;
            t.Set(x, y, c);
        }
    // Comes after the main loop because it replaces the dark border that the loop has put in row
    // 15.
    if (eastWest)  // the wall's face is seen below its top
        for (int x = 0; x < T; ++x) t.Set(x, 15, Rgb(84, 78, 74));
    return t;
}

Tile Tower() {
    Tile t(T, T, kWallDark);
    const Tile stones = StoneTexture(Rgb(160, 150, 140), kWallLight, kWallDark, Rgb(110, 102, 96), 4, 4, 6, 83);
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x) t.Set(x, y, stones.Get(x, y));
    // The low bit of k chooses left or right and the high bit top or bottom: k = 2 gives (1, 11),
    // the lower-left block.
    for (int k = 0; k < 4; ++k) {  // corner merlons
        const int x = (k % 2) ? 11 : 1, y = (k / 2) ? 11 : 1;
        t.FillRect(x, y, 4, 4, Rgb(190, 182, 168));
        t.HLine(x, x + 3, y + 3, kWallDark);
        t.VLine(x + 3, y, y + 3, kWallDark);
    }
    t.HLine(0, 15, 15, Rgb(70, 64, 60));
    t.VLine(15, 0, 15, Rgb(70, 64, 60));
    return t;
}

// Brick face of a wall: the side a walker sees.
Tile BrickFace(Color brick, Color light, Color mortar, int seed) {
    // The tile starts as mortar. A brick takes 8 x 4 pixels but paints only 7 x 3 of them, and
    // what remains is the joint.
    Tile t(T, T, mortar);
    Rng rng{std::uint64_t(seed)};
    for (int row = 0; row < 4; ++row) {
        // Odd rows start at -4, so their joints fall at the middle of the bricks above. Such a row
        // reaches from -4 to 18, so it needs Set to ignore points off the canvas.
        const int off = (row % 2) * 4;
        for (int x = -off; x < T; x += 8) {
            const Color c = Mix(brick, light, rng.Range(0, 90));
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 7; ++i) t.Set(x + i, row * 4 + j, j == 0 ? Mix(c, light, 120) : c);
        }
    }
    return t;
}

// `northSouth` is the direction of the road. Cobbles stay visible from 3 to 12 across it, so they
// join cobble tiles at both ends.
Tile Gate(bool northSouth) {
    // An archway in the wall: the road passes between two pillars.
    Tile t = Cobble();
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int across = northSouth ? x : y;
            // The pillars are three pixels thick on each side, and the line facing the road is
            // dark, which gives the opening some depth.
            if (across <= 2 || across >= 13) t.Set(x, y, across == 2 || across == 13 ? kWallDark : kWallStone);
        }
    for (int k = 0; k < T; k += 4) {
        if (northSouth) t.Set(0, k, kWallLight), t.Set(14, k, kWallLight);
        else t.Set(k, 0, kWallLight), t.Set(k, 14, kWallLight);
    }
    return t;
}

Tile HouseWall(int variant) {  // 0 wall, 1 window, 2 door; +3 for stone houses
    // Variant 4 is thus a stone wall with kind 4 % 3 = 1, a window. The wall goes down first, and
    // the window or door is painted straight onto it without a layer.
    const bool stone = variant >= 3;
    Tile t = stone ? BrickFace(Rgb(176, 164, 148), Rgb(206, 196, 180), Rgb(124, 116, 106), 91)
                   : Tile(T, T, Rgb(236, 222, 190));
    if (!stone) {  // plaster with timber frame
        for (int y = 0; y < T; ++y) t.Set(0, y, kWoodDark), t.Set(15, y, kWoodDark);
        t.HLine(0, 15, 0, kWoodDark), t.HLine(0, 15, 1, kWood), t.HLine(0, 15, 15, kWoodDark);
        // About one plaster pixel in nine is darker. The hash fixes which ones, and the loop stays
        // inside the timber frame.
        for (int x = 1; x < 15; ++x)
            for (int y = 2; y < 15; ++y)
                if (Hash(x, y, 93) % 9 == 0) t.Set(x, y, Rgb(222, 206, 172));
    }
    const int kind = variant % 3;
    if (kind == 0 && !stone) t.Line(1, 14, 14, 2, kWood);
    if (kind == 1) {
        t.FillRect(3, 4, 10, 8, kWoodDark);
        t.FillRect(4, 5, 8, 6, Rgb(110, 170, 214));
        t.FillRect(4, 5, 3, 2, Rgb(190, 226, 246));
        // The bars cross over the panes. The sill and the flowers follow and are meant to cover
        // the lower part of the frame.
        t.VLine(8, 5, 10, kWoodDark), t.HLine(4, 11, 8, kWoodDark);
        t.FillRect(2, 12, 12, 2, stone ? Rgb(150, 140, 128) : Rgb(150, 70, 60));  // sill
        t.Set(4, 11, Rgb(230, 80, 90)), t.Set(7, 11, Rgb(250, 210, 80)), t.Set(10, 11, Rgb(230, 80, 90));
    }
    if (kind == 2) {
        // The door reaches down to row 15; the step is drawn last, so it covers the door's bottom
        // line.
        t.FillRect(3, 2, 10, 14, kWoodDark);
        t.FillRect(4, 3, 8, 13, Rgb(150, 96, 52));
        for (int x = 5; x < 12; x += 2) t.VLine(x, 3, 15, Rgb(130, 82, 44));
        t.FillRect(4, 3, 8, 1, Rgb(176, 120, 70));
        t.Set(10, 9, Rgb(240, 210, 90));
        t.HLine(2, 13, 15, Rgb(110, 104, 98));
    }
    return t;
}

// Variant 0 runs east-west and 1 north-south; any other value gives a single post.
Tile Fence(int variant) {
    Tile ground = Grass();
    Tile l = Layer();
    const Color post = Rgb(186, 140, 86), dark = Rgb(120, 84, 50);
    if (variant == 0) {  // east-west
        // The rails go from edge to edge so that neighbouring tiles connect. The posts, drawn
        // after them, stand 8 pixels apart, which also holds across a seam.
        l.HLine(0, 15, 6, post), l.HLine(0, 15, 10, post);
        l.HLine(0, 15, 7, dark), l.HLine(0, 15, 11, dark);
        for (int x : {2, 10}) l.FillRect(x, 3, 3, 11, post), l.VLine(x + 2, 3, 13, dark);
    } else if (variant == 1) {  // north-south
        l.VLine(7, 0, 15, post), l.VLine(8, 0, 15, dark);
        for (int y : {1, 9}) l.FillRect(6, y, 4, 5, post), l.HLine(6, 9, y + 4, dark);
    } else {
        l.FillRect(6, 4, 4, 10, post), l.VLine(9, 4, 13, dark), l.HLine(6, 9, 4, Rgb(220, 180, 120));
    }
    Shadow(ground, 2, 12, 12, 3);
    l.Outline(0, 0, T, T, kKey, Rgb(70, 46, 26));
    return Over(ground, l);
}

// Things of the town and the villages. Barrels, crates and pots stand on grass unless a
// ground is given; the rest bring their own.
Tile TownThing(int variant, const Tile* onGround = nullptr) {
    // Variants are numbered in the order of the `things` table in BuildTerrainSheet, so the two
    // must change together. This picks the default ground; several cases replace it, and they do
    // so before drawing their shadow on it.
    Tile ground = (variant == 3 || variant == 4 || variant == 5 || variant == 12) ? Grass() : Cobble();
    Tile l = Layer();
    Color ink = kInk;
    switch (variant) {
        case 0:  // well
            ground = Grass();
            Shadow(ground, 1, 9, 15, 6);
            l.FillEllipse(2, 5, 12, 9, Rgb(150, 146, 140));
            l.FillEllipse(4, 6, 8, 5, Rgb(40, 70, 120));
            l.FillEllipse(5, 7, 4, 2, Rgb(80, 130, 190));
            l.VLine(2, 1, 9, kWoodDark), l.VLine(13, 1, 9, kWoodDark);
            l.FillPolygon({1, 2, 8, -1, 15, 2, 15, 3, 1, 3}, Rgb(170, 60, 50));
            l.HLine(3, 12, 4, kWood);
            l.VLine(8, 4, 7, Rgb(200, 190, 170));
            break;
        case 1:  // signpost
            ground = Grass();
            Shadow(ground, 5, 12, 7, 3);
            l.FillRect(7, 6, 2, 8, kWoodDark);
            l.FillRect(2, 2, 12, 5, kWood);
            l.FillRect(2, 2, 12, 1, kWoodLight);
            l.HLine(4, 11, 4, kWoodDark);
            l.FillPolygon({14, 2, 16, 4, 14, 7}, kWood);
            break;
        case 2:  // lamp post
            Shadow(ground, 5, 12, 7, 3);
            l.FillRect(7, 5, 2, 9, Rgb(60, 60, 70));
            l.FillRect(6, 13, 4, 2, Rgb(60, 60, 70));
            l.FillRect(5, 1, 6, 5, Rgb(60, 60, 70));
            l.FillRect(6, 2, 4, 3, Rgb(255, 226, 120));
            l.Set(6, 2, Rgb(255, 248, 200));
            break;
        case 3:  // barrel
            Shadow(ground, 2, 11, 12, 4);
            l.FillEllipse(3, 2, 10, 12, Rgb(150, 96, 50));
            l.FillRect(4, 3, 8, 10, Rgb(170, 112, 60));
            l.HLine(3, 12, 5, Rgb(90, 90, 96)), l.HLine(3, 12, 10, Rgb(90, 90, 96));
            l.FillEllipse(4, 2, 8, 3, Rgb(196, 146, 90));
            l.VLine(5, 4, 12, Rgb(196, 140, 80));
            break;
        case 4:  // crate
        case 5:  // two crates
            Shadow(ground, 2, 11, 13, 4);
            for (int k = 0; k < (variant == 5 ? 2 : 1); ++k) {
                // The single crate is 10 pixels wide at (3, 3). The pair are 8 wide at (1, 2) and
                // (7, 6), and the second is drawn over the corner of the first.
                const int x = variant == 5 ? (k ? 7 : 1) : 3, y = variant == 5 ? (k ? 6 : 2) : 3, s = variant == 5 ? 8 : 10;
                l.FillRect(x, y, s, s, Rgb(196, 150, 90));
                l.FillRect(x, y, s, 1, Rgb(226, 186, 126));
                l.Line(x, y, x + s - 1, y + s - 1, Rgb(150, 106, 60));
                l.FillRect(x, y + s - 1, s, 1, Rgb(140, 98, 56));
                l.FillRect(x + s - 1, y, 1, s, Rgb(140, 98, 56));
            }
            break;
        case 6:  // hay bale
            ground = Grass();
            Shadow(ground, 1, 10, 15, 5);
            l.FillEllipse(1, 3, 14, 11, Rgb(214, 180, 90));
            l.FillEllipse(2, 4, 8, 6, Rgb(236, 208, 120));
            for (int k = 0; k < 6; ++k) l.Set(3 + 2 * k, 6 + (k % 3), Rgb(180, 146, 64));
            l.VLine(8, 3, 13, Rgb(170, 120, 60));
            ink = Rgb(110, 84, 40);
            break;
        case 7:  // flower box
            ground = Grass();
            l.FillRect(1, 8, 14, 6, kWood);
            l.HLine(1, 14, 8, kWoodLight), l.HLine(1, 14, 13, kWoodDark);
            // The flowers stand at 3, 6, 9 and 12, so the test for an odd column alternates the
            // two petal colours.
            for (int x = 3; x < 14; x += 3) Flower(l, x, 6, x % 2 ? Rgb(240, 80, 100) : Rgb(250, 200, 70), Rgb(255, 250, 200));
            break;
        case 8:  // bench
            Shadow(ground, 1, 11, 15, 4);
            l.FillRect(1, 3, 14, 3, kWood), l.HLine(1, 14, 3, kWoodLight);
            l.FillRect(1, 7, 14, 4, kWood), l.HLine(1, 14, 7, kWoodLight);
            l.FillRect(2, 11, 2, 3, kWoodDark), l.FillRect(12, 11, 2, 3, kWoodDark);
            break;
        case 9:  // statue
            Shadow(ground, 2, 11, 13, 4);
            l.FillRect(3, 10, 10, 5, Rgb(150, 146, 140));
            l.HLine(3, 12, 10, Rgb(190, 186, 180));
            l.FillCircle(8, 3, 2, Rgb(176, 182, 170));
            l.FillRect(6, 5, 5, 5, Rgb(176, 182, 170));
            l.VLine(10, 5, 9, Rgb(130, 136, 126));
            l.Line(5, 5, 4, 1, Rgb(176, 182, 170));
            break;
        case 10:  // fountain
            Shadow(ground, 0, 10, 16, 6);
            l.FillEllipse(0, 4, 16, 11, Rgb(160, 156, 150));
            l.FillEllipse(2, 5, 12, 8, Rgb(80, 150, 210));
            l.FillEllipse(3, 6, 6, 3, Rgb(150, 200, 236));
            l.FillRect(7, 2, 2, 7, Rgb(176, 172, 166));
            l.Set(7, 1, Rgb(220, 240, 252)), l.Set(8, 0, Rgb(220, 240, 252)), l.Set(6, 2, Rgb(220, 240, 252));
            break;
        case 11:  // anvil
            Shadow(ground, 2, 11, 13, 4);
            l.FillRect(5, 9, 6, 5, kWoodDark);
            l.FillRect(2, 5, 12, 3, Rgb(80, 84, 92));
            l.FillRect(5, 8, 6, 1, Rgb(80, 84, 92));
            l.HLine(2, 13, 5, Rgb(140, 146, 156));
            l.Set(1, 5, Rgb(80, 84, 92));
            break;
        case 12:  // pots
            Shadow(ground, 1, 11, 15, 4);
            l.FillEllipse(1, 6, 7, 8, Rgb(186, 96, 60)), l.FillRect(3, 5, 3, 2, Rgb(160, 80, 50));
            l.FillEllipse(8, 4, 7, 10, Rgb(200, 112, 70)), l.FillRect(10, 3, 3, 2, Rgb(170, 88, 56));
            l.Set(3, 8, Rgb(236, 160, 120)), l.Set(10, 7, Rgb(236, 160, 120));
            break;
        case 13:  // chest
            Shadow(ground, 1, 11, 15, 4);
            l.FillRect(2, 5, 12, 9, Rgb(150, 90, 40));
            l.FillRect(2, 5, 12, 3, Rgb(180, 114, 54));
            l.HLine(2, 13, 8, Rgb(90, 56, 30));
            l.VLine(4, 5, 13, Rgb(220, 180, 80)), l.VLine(11, 5, 13, Rgb(220, 180, 80));
            l.FillRect(7, 8, 2, 3, Rgb(250, 220, 110));
            break;
        case 14:  // grave
            ground = Grass();
            Shadow(ground, 3, 11, 11, 4);
            l.FillRect(4, 4, 8, 10, Rgb(150, 150, 156));
            l.FillEllipse(4, 1, 8, 7, Rgb(150, 150, 156));
            l.FillRect(5, 3, 3, 8, Rgb(180, 180, 186));
            l.HLine(6, 9, 7, Rgb(100, 100, 108)), l.VLine(8, 5, 10, Rgb(100, 100, 108));
            break;
        case 15:  // market stall, red
        case 16:  // market stall, blue
        {
            const Color a = variant == 15 ? Rgb(210, 60, 60) : Rgb(60, 110, 200), b = Rgb(246, 240, 226);
            l.FillRect(1, 8, 14, 7, kWood);
            l.HLine(1, 14, 8, kWoodLight);
            for (int x = 2; x < 14; x += 3) l.FillCircle(x + 1, 7, 1, x % 2 ? Rgb(240, 180, 60) : Rgb(120, 190, 70));
            // Awning stripes are three pixels wide: columns 0 to 2 are pale, 3 to 5 coloured, and
            // so on. The loop after this hangs one pixel below the middle of each stripe as a
            // scalloped edge.
            for (int x = 0; x < T; ++x)
                for (int y = 0; y < 5; ++y) l.Set(x, y, (x / 3) % 2 ? a : b);
            for (int x = 0; x < T; x += 3) l.Set(x + 1, 5, (x / 3) % 2 ? a : b);
            break;
        }
        case 17: {  // table (indoor)
            ground = Tile(T, T, Rgb(176, 130, 80));
            // Board lines every 4 rows, drawn into the ground so that the furniture layer covers
            // them.
            for (int y = 0; y < T; y += 4) ground.HLine(0, 15, y, Rgb(150, 108, 64));
            l.FillRect(1, 3, 14, 9, Rgb(130, 84, 44));
            l.FillRect(1, 3, 14, 7, Rgb(170, 116, 64));
            l.FillRect(6, 5, 4, 3, Rgb(240, 236, 226));
            l.FillRect(2, 12, 2, 3, Rgb(100, 64, 34)), l.FillRect(12, 12, 2, 3, Rgb(100, 64, 34));
            break;
        }
        case 18: {  // bed
            ground = Tile(T, T, Rgb(176, 130, 80));
            for (int y = 0; y < T; y += 4) ground.HLine(0, 15, y, Rgb(150, 108, 64));
            l.FillRect(2, 0, 12, 16, Rgb(120, 78, 40));
            l.FillRect(3, 1, 10, 14, Rgb(70, 110, 180));
            l.FillRect(3, 1, 10, 4, Rgb(246, 244, 236));
            l.HLine(3, 12, 5, Rgb(110, 150, 210));
            break;
        }
        case 19: {  // bookshelf
            // The whole bookshelf is painted on the ground and the layer stays empty, so the merge
            // at the end changes nothing.
            ground = Tile(T, T, Rgb(120, 78, 40));
            for (int shelf = 0; shelf < 3; ++shelf) {
                // The shelves start at rows 1, 6 and 11; each is 4 rows high with one row of wood
                // between them.
                const int y = 1 + shelf * 5;
                ground.FillRect(1, y, 14, 4, Rgb(70, 44, 24));
                for (int x = 1; x < 15; ++x) {
                    const Color books[] = {Rgb(190, 60, 60), Rgb(60, 120, 190), Rgb(80, 160, 80), Rgb(220, 190, 90), Rgb(140, 80, 160)};
                    const Color c = books[Hash(x, shelf, 97) % 5];
                    // About one column in seven stays empty. Colour, gap and height come from
                    // hashes with different seeds, so they vary independently; a book is 3 or 4
                    // pixels tall.
                    if (Hash(x, shelf, 98) % 7 != 0) ground.VLine(x, y + int(Hash(x, shelf, 99) % 2), y + 3, c);
                }
            }
            break;
        }
        case 20: {  // hearth
            ground = BrickFace(Rgb(160, 90, 70), Rgb(196, 124, 96), Rgb(110, 70, 56), 95);
            l.FillRect(3, 5, 10, 11, Rgb(40, 30, 30));
            l.FillEllipse(3, 2, 10, 7, Rgb(40, 30, 30));
            l.FillPolygon({5, 15, 8, 7, 11, 15}, Rgb(240, 120, 40));
            l.FillPolygon({7, 15, 8, 10, 10, 15}, Rgb(255, 220, 90));
            l.HLine(4, 11, 15, Rgb(90, 60, 40));
            break;
        }
    }
    // The indoor pieces from 17 on carry their own dark edges and get no ink.
    if (variant < 17) l.Outline(0, 0, T, T, kKey, ink);
    if (onGround) ground = *onGround;
    return Over(ground, l);
}

// Roof of 3 x 2 tiles; part (i, j) with i = 0..2 left to right, j = 0 ridge row, 1 eave row.
Tile RoofTile(int style, int i, int j) {
    Color tile, light, dark;
    // Styles follow the `roofs` table in BuildTerrainSheet: red, blue, then thatch for any other
    // value.
    if (style == 0) tile = Rgb(186, 74, 60), light = Rgb(220, 110, 84), dark = Rgb(130, 46, 40);
    else if (style == 1) tile = Rgb(70, 104, 170), light = Rgb(110, 144, 204), dark = Rgb(46, 70, 120);
    else tile = Rgb(200, 164, 86), light = Rgb(230, 200, 120), dark = Rgb(150, 116, 56);
    Tile t(T, T, tile);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int gy = y + j * T;  // 0..31 down the slope
            Color c = tile;
            if (style == 2) {  // thatch: straw strokes
                // Two hashes with different seeds scatter light and dark straws, and a dark line
                // every 8 rows marks the layers.
                c = (Hash(x, gy, 7) % 4 == 0) ? light : ((Hash(x, gy, 8) % 5 == 0) ? dark : tile);
                if (gy % 8 == 7) c = dark;
            } else {  // shingles in staggered rows
                // Shingles are 4 x 4, and odd rows are shifted by 2. At gy = 5, x = 2 the row is 1
                // and the offset 2, so (2 + 2) % 4 is 0 and the pixel is a joint. The dark lower
                // line is tested first and hides the joints there.
                const int row = gy / 4, off = (row % 2) * 2;
                if (gy % 4 == 3) c = dark;
                else if ((x + off) % 4 == 0) c = Shade(tile, 86);
                else if (gy % 4 == 0) c = light;
            }
            // Ridge along the top, shade toward the eave, gable trim at the ends.
            if (gy <= 1) c = gy == 0 ? dark : light;
            // Rows 29 and 30 are dark and 31 is nearly black, all of them in the eave tile. The
            // gable trim follows and replaces ridge and eave at the roof's two ends.
            if (gy >= 29) c = gy == 31 ? Rgb(60, 40, 36) : dark;
            if ((i == 0 && x <= 1) || (i == 2 && x >= 14)) c = (x == 0 || x == 15) ? Rgb(60, 40, 36) : kWoodLight;
            t.Set(x, y, c);
        }
    // Only the middle ridge tile has it, so a roof made of 3 x 2 tiles gets exactly one chimney.
    if (style == 0 && i == 1 && j == 0) {  // a chimney on the red roof
        t.FillRect(9, 2, 4, 7, Rgb(150, 140, 130));
        t.HLine(9, 12, 2, Rgb(190, 180, 170));
        t.VLine(12, 3, 8, Rgb(100, 94, 88));
    }
    return t;
}

// ---------------------------------------------------------------- floors
Tile Floor(int variant) {
    // Variants 0 to 3 are planks, tiles, carpet and stone slabs; any other number gives bare dirt
    // with a single pebble.
    switch (variant) {
        case 0: {  // wooden planks
            Tile t(T, T, kWood);
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x) {
                    // Each board has one butt joint, at columns 0, 7, 14 and 5 for boards 0 to 3,
                    // so no two of them line up.
                    const int board = y / 4, seam = (board * 7) % 16;
                    // Hashed by board and not by pixel, so that a board has one even tint.
                    Color c = Mix(kWood, kWoodLight, int(Hash(board, 0, 3) % 80));
                    if (y % 4 == 3) c = kWoodDark;
                    if (x == seam) c = kWoodDark;
                    if (Hash(x, y, 4) % 23 == 0) c = Shade(c, 88);
                    t.Set(x, y, c);
                }
            return t;
        }
        case 1: {  // floor tiles
            Tile t(T, T);
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x) {
                    const bool a = ((x / 8) + (y / 8)) % 2 == 0;
                    Color c = a ? Rgb(214, 206, 190) : Rgb(170, 150, 126);
                    // The last line of each 8-pixel square is the joint. The lit first line is
                    // applied afterwards and also brightens the joints that cross it.
                    if (x % 8 == 7 || y % 8 == 7) c = Rgb(130, 118, 104);
                    if (x % 8 == 0 || y % 8 == 0) c = Shade(c, 108);
                    t.Set(x, y, c);
                }
            return t;
        }
        case 2: {  // carpet
            Tile t(T, T, Rgb(170, 40, 50));
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x) {
                    // The distance counted in steps along the axes gives nested diamonds round (8,
                    // 8): gold at 0, 6 and 12, dark red halfway between, at 3, 9 and 15.
                    const int d = std::abs(x - 8) + std::abs(y - 8);
                    if (d % 6 == 0) t.Set(x, y, Rgb(230, 180, 70));
                    else if (d % 6 == 3) t.Set(x, y, Rgb(130, 24, 40));
                }
            return t;
        }
        case 3: return StoneTexture(Rgb(150, 146, 136), Rgb(180, 176, 166), Rgb(112, 108, 100), Rgb(86, 82, 78), 8, 6, 9, 101);
        default: return DirtTexture(103, 1);
    }
}

Tile Farm(int variant) {  // 0 tilled, 1 sprouts, 2 wheat, 3 cabbages
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Furrows repeat every 4 rows: one dark, one light, two in between. They run east-west
            // and carry on into neighbouring tiles.
            Color c = (y % 4 == 0) ? Rgb(110, 72, 42) : (y % 4 == 1 ? Rgb(156, 108, 66) : Rgb(134, 90, 54));
            if (Hash(x, y, 105) % 11 == 0) c = Shade(c, 90);
            t.Set(x, y, c);
        }
    // Plants stand on rows 2, 6, 10 and 14, always in the same place within the furrow, and 4
    // pixels apart.
    for (int y = 2; y < T; y += 4)
        for (int x = 1; x < T; x += 4) {
            if (variant == 1) t.Set(x, y, Rgb(110, 190, 80)), t.Set(x + 1, y - 1, Rgb(140, 210, 90)), t.Set(x - 1, y - 1, Rgb(90, 170, 70));
            if (variant == 3) {
                t.FillEllipse(x - 1, y - 2, 4, 3, Rgb(90, 170, 80));
                t.Set(x, y - 2, Rgb(160, 220, 120));
            }
        }
    if (variant == 2)
        for (int x = 0; x < T; ++x) {
            // The stalks hide the soil from the tip downwards. Tips lie in rows 1 to 3, and the
            // first three pixels are the ear, the topmost of which is brightened afterwards. Odd
            // and even columns differ in tone so that single stalks can be told apart.
            const int top = 1 + int(Hash(x, 0, 106) % 3);
            for (int y = top; y < T; ++y) t.Set(x, y, (y - top) < 3 ? Rgb(236, 200, 96) : (x % 2 ? Rgb(210, 170, 70) : Rgb(190, 150, 60)));
            t.Set(x, top, Rgb(250, 226, 140));
        }
    return t;
}

Tile Mud() {
    Tile t = Dirt();
    t.FillEllipse(3, 4, 10, 7, Rgb(110, 80, 56));
    t.FillEllipse(5, 5, 6, 4, Rgb(96, 120, 150));
    t.Set(6, 5, Rgb(170, 200, 220));
    return t;
}

Tile Gravel() {
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // One value decides between all three tones, so the shares are fixed: about a sixth
            // dark, a sixth light and the rest plain.
            const std::uint32_t h = Hash(x, y, 107) % 6;
            t.Set(x, y, h == 0 ? Rgb(110, 104, 96) : h == 1 ? Rgb(200, 194, 182) : Rgb(160, 154, 144));
        }
    return t;
}

Tile SandVariant(int variant) {
    Tile t = Sand();
    if (variant == 1) {
        t.Set(4, 5, Rgb(250, 236, 226)), t.Set(5, 5, Rgb(240, 200, 190)), t.Set(4, 6, Rgb(230, 190, 180));
        t.Set(11, 11, Rgb(250, 246, 240)), t.Set(12, 11, Rgb(220, 214, 206));
        t.Set(10, 3, Rgb(210, 120, 110));
    }
    // Ripples in rows 2, 7 and 12. Each dash is 5 pixels long with a gap of 3 and drops one row in
    // every second group of four columns; the light line below it makes the ridge. The period of 8
    // divides 16, so the dashes continue across tiles.
    if (variant == 2)
        for (int y = 2; y < T; y += 5)
            for (int x = 0; x < T; ++x)
                if ((x + y) % 8 < 5) SetWrap(t, x, y + ((x / 4) % 2), kSandDark), SetWrap(t, x, y + 1 + ((x / 4) % 2), kSandLight);
    return t;
}

// Hue shift of a finished tile for the autumn and winter rows: greens only.
Tile Season(const Tile& src, bool winter) {
    // Works on a copy, so the source tile can also be used for the summer version.
    Tile t = src;
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const Color c = src.Get(x, y);
            const int r = R(c), g = G(c), b = B(c);
            // Only clear greens change. Trunk (112, 76, 44) fails because red is higher, and water
            // (72, 150, 212) because blue is; both keep their colour. The dark tree ink (22, 52,
            // 32) passes and is recoloured with the leaves.
            if (g <= r || g <= b + 8) continue;
            // Brightness from 40 to 190 maps to a mixing weight from 0 to 256, and the clamp holds
            // anything outside that range. The summer base (96, 170, 76) has brightness 114 and a
            // weight of 126, so light and shade of the original survive the change of hue.
            const int light = (r + g + b) / 3;
            if (winter) t.Set(x, y, Mix(Rgb(150, 170, 206), Rgb(255, 255, 255), std::clamp((light - 40) * 256 / 150, 0, 256)));
            else t.Set(x, y, Mix(Rgb(120, 60, 24), Rgb(246, 190, 90), std::clamp((light - 40) * 256 / 150, 0, 256)));
        }
    return t;
}

}  // namespace

// Fills the sheet row by row and group by group. A later `put` replaces whatever an earlier one
// left in the same place, so when places in the tiles list overlap, the order here decides.
Canvas BuildTerrainSheet() {
    // Places that nothing is drawn into stay black.
    Canvas sheet(kTerrainColumns * T, kTerrainRows * T, Rgb(0, 0, 0));
    // Places count from 1, hence the subtraction: {3, 2} lands at pixel (32, 16).
    const auto put = [&](TileRef at, const Tile& t) { sheet.BlitOpaque(t, 0, 0, T, T, (at.col - 1) * T, (at.row - 1) * T); };

    // Row 1: grasses and meadow.
    // Variants keep the plain grass underneath, so they sit among plain tiles without seams.
    const auto blades = [](std::uint32_t seed, int count) {
        Tile t = Grass();
        Rng rng(seed);
        for (int i = 0; i < count; ++i) {
            // The margins keep all four pixels of a blade off the outermost rows and columns. The
            // border therefore stays identical to plain grass, which is what makes these tiles fit
            // without wrapping.
            const int x = rng.Range(2, 13), y = rng.Range(3, 14);
            t.Set(x, y, kSummer.dark), t.Set(x, y - 1, kSummer.mid), t.Set(x + 1, y - 1, kSummer.bright);
            t.Set(x - 1, y - 2, kSummer.bright);
        }
        return t;
    };
    const auto tuft = [](Tile t, int x, int y) {  // a clump of long blades
        // Five blades fan out from the foot: with x = 8 and y = 10, the leftmost runs from (6, 10)
        // to (4, 8) and the middle one straight up to (8, 6). The tile is taken by value and
        // returned, so calls can be nested for several tufts.
        for (int k = -2; k <= 2; ++k) {
            t.Line(x + k, y, x + k * 2, y - 4 + std::abs(k), k < 0 ? kSummer.mid : kSummer.dark);
            t.Set(x + k * 2, y - 4 + std::abs(k), kSummer.bright);
        }
        t.HLine(x - 2, x + 2, y + 1, Shade(kSummer.mid, 85));
        return t;
    };
    // The position in this list is the column on the sheet, in row 1 and again in rows 15 and 16.
    // The pushes below bring it to 18 entries; the loops read kTerrainColumns of them, so it must
    // not hold fewer.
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
            // Stalks are 5 to 9 pixels tall. The upper half is shifted one pixel to the right to
            // bend them, and every second stalk gets a side blade.
            const int h = 5 + int(Hash(x, 0, 17) % 5);
            for (int k = 0; k < h; ++k) {
                tall.Set(x + (k > h / 2 ? 1 : 0), 14 - k, k == h - 1 ? kSummer.bright : (k < 2 ? kSummer.dark : kSummer.mid));
                if (x % 4 == 0) tall.Set(x - 1, 9 - k / 2, k == h - 1 ? kSummer.bright : kSummer.mid);
            }
        }
        meadow.push_back(tall);
    }
    // Seven flowers fill two rows of the grid and start the third. With more than one petal colour
    // they take turns.
    meadow.push_back(Flowers(101, {Rgb(226, 60, 70)}, 7));
    meadow.push_back(Flowers(102, {Rgb(250, 210, 60)}, 7));
    meadow.push_back(Flowers(103, {Rgb(250, 250, 246)}, 7));
    meadow.push_back(Flowers(104, {Rgb(120, 120, 236), Rgb(170, 110, 220)}, 7));
    meadow.push_back(Flowers(105, {Rgb(226, 60, 70), Rgb(250, 210, 60), Rgb(250, 250, 246), Rgb(150, 110, 230)}, 9));
    {
        Tile clover = Grass();
        for (const auto& [x, y] : {std::pair{3, 3}, {10, 5}, {6, 10}, {13, 12}})
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 0}, {0, -1}})
                SetWrap(clover, x + dx, y + dy, (dx + dy) < 0 ? kSummer.bright : Rgb(70, 156, 80));
        meadow.push_back(clover);
        Tile mush = Grass();
        for (const auto& [x, y] : {std::pair{4, 5}, {10, 9}, {6, 12}}) {
            mush.FillRect(x, y + 1, 1, 2, Rgb(240, 230, 210));
            mush.HLine(x - 1, x + 1, y, Rgb(200, 50, 40));
            mush.Set(x, y - 1, Rgb(220, 70, 60));
            mush.Set(x - 1, y, Rgb(250, 240, 230));
        }
        meadow.push_back(mush);
        Tile pebbles = Grass();
        for (const auto& [x, y] : {std::pair{3, 4}, {9, 3}, {12, 10}, {5, 11}, {8, 8}})
            pebbles.Set(x, y, Rgb(200, 196, 186)), pebbles.Set(x + 1, y, Rgb(150, 146, 138)), pebbles.Set(x, y + 1, Rgb(60, 110, 50));
        meadow.push_back(pebbles);
        Tile leaves = Grass();
        Rng rng(22);
        for (int i = 0; i < 9; ++i) {
            // Leaves may cross the border and wrap, unlike the blades above, which keep a margin.
            const int x = rng.Below(T), y = rng.Below(T);
            const Color c = rng.Chance(50) ? Rgb(220, 140, 50) : Rgb(190, 90, 40);
            SetWrap(leaves, x, y, c), SetWrap(leaves, x + 1, y, c), SetWrap(leaves, x + 1, y + 1, Shade(c, 80));
        }
        meadow.push_back(leaves);
        Tile stone = Grass();
        Tile l = Layer();
        Rock(l, 5, 6, 6, 5, Rgb(160, 158, 150));
        l.Outline(0, 0, T, T, kKey, Rgb(56, 80, 50));
        meadow.push_back(Over(stone, l));
        Tile weeds = Grass();
        for (const auto& [x, y] : {std::pair{4, 6}, {11, 11}}) {
            weeds.Line(x, y, x - 2, y - 3, kSummer.dark), weeds.Line(x, y, x + 2, y - 3, kSummer.dark);
            weeds.Line(x, y, x, y - 4, kSummer.mid), weeds.Set(x, y - 5, Rgb(250, 250, 240));
        }
        meadow.push_back(weeds);
    }
    // Column i + 1 takes entry i, because the list counts from 0 and the sheet from 1.
    for (int i = 0; i < kTerrainColumns; ++i) put({i + 1, 1}, meadow[std::size_t(i)]);

    // Row 2: open ground and floors.
    const Tile ground[] = {Sand(), SandVariant(1), SandVariant(2), Dirt(), DirtTexture(42, 10), Gravel(), Mud(),
                           Farm(0), Farm(1), Farm(2), Farm(3), Cobble(),
                           StoneTexture(kStone, kStoneLight, kStoneDark, kGrout, 5, 5, 7, 52), Floor(3), Floor(0),
                           Floor(1), Floor(2), Floor(4)};
    // Needs at least kTerrainColumns entries in the array above, which has 18.
    for (int i = 0; i < kTerrainColumns; ++i) put({i + 1, 2}, ground[i]);

    // Edge sets.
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
    for (const auto& e : edges)
        for (int mask = 1; mask < 16; ++mask) put(e.set.ForMask(mask), EdgeTile(e.style, mask));

    // Water features beside the edge sets.
    put(tiles::kWater, Water());
    put(tiles::kDeepWater, Deep());
    put(tiles::kWaterRipples, WaterThing(0));
    put(tiles::kLilies, WaterThing(1));
    put(tiles::kWaterRock, WaterThing(2));
    put(tiles::kReedsInWater, WaterThing(4));
    put(tiles::kBridgeEW, Bridge(true, false));
    put(tiles::kBridgeNS, Bridge(false, false));
    put(tiles::kSteppingStones, WaterThing(11));
    put(tiles::kDeepRipples, WaterThing(3));
    put(tiles::kStoneBridgeEW, Bridge(true, true));
    put(tiles::kStoneBridgeNS, Bridge(false, true));
    put(tiles::kReeds, WaterThing(5));
    put(tiles::kCattails, WaterThing(6));
    put(tiles::kLilyCluster, WaterThing(7));
    put(tiles::kDockEnd, WaterThing(8));
    put(tiles::kSandRock, WaterThing(9));
    put(tiles::kDriftwood, WaterThing(10));

    // Trees, bushes and rocks.
    for (int part = 0; part < 4; ++part) {
        // Part 0 to 3 becomes the offset (0, 0), (1, 0), (0, 1), (1, 1), the same quarter order
        // that BigTree cuts.
        put({tiles::kBigOak.col + part % 2, tiles::kBigOak.row + part / 2}, BigTree(0, part));
        put({tiles::kBigPine.col + part % 2, tiles::kBigPine.row + part / 2}, BigTree(1, part));
        put({tiles::kBigAutumn.col + part % 2, tiles::kBigAutumn.row + part / 2}, BigTree(2, part));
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
    put(tiles::kBush, Bush(0));
    put(tiles::kBerryBush, Bush(1));
    put(tiles::kFlowerBush, Bush(2));
    put(tiles::kHedge, Bush(3));
    {
        Tile cactus = Sand();
        Tile l = Layer();
        Shadow(cactus, 4, 12, 9, 3);
        l.FillRect(6, 2, 4, 12, Rgb(70, 150, 80));
        l.FillRect(2, 5, 3, 5, Rgb(70, 150, 80)), l.FillRect(3, 9, 3, 2, Rgb(70, 150, 80));
        l.FillRect(11, 3, 3, 6, Rgb(70, 150, 80)), l.FillRect(10, 8, 2, 2, Rgb(70, 150, 80));
        l.VLine(7, 2, 13, Rgb(110, 190, 110));
        l.Set(8, 1, Rgb(240, 100, 140));
        l.Outline(0, 0, T, T, kKey, kTreeInk);
        put(tiles::kCactus, Over(cactus, l));
        Tile sun = Grass();
        Tile s = Layer();
        for (int k = 0; k < 3; ++k) {
            // The heads stand at (3, 3), (8, 5) and (13, 3), the middle one lower. Each stem is
            // drawn before its head, so the head covers its upper end.
            const int x = 3 + k * 5, y = 3 + (k % 2) * 2;
            s.VLine(x, y + 2, 15, Rgb(60, 130, 50));
            s.Set(x + 1, y + 6, Rgb(80, 160, 60));
            s.FillCircle(x, y, 2, Rgb(250, 200, 40));
            s.Set(x, y, Rgb(120, 70, 30));
        }
        s.Outline(0, 0, T, T, kKey, Rgb(90, 80, 30));
        put(tiles::kSunflowers, Over(sun, s));
        Tile fern = Grass();
        Tile f = Layer();
        for (int k = 0; k < 5; ++k) {
            // The angles run from -2.6 to -0.4 radians. With y growing downwards, negative angles
            // point up, so the five fronds fan out above the foot at (8, 13).
            const double a = -2.6 + k * 0.55;
            f.Line(8, 13, 8 + int(std::lround(7 * std::cos(a))), 13 + int(std::lround(7 * std::sin(a))), Rgb(50, 140, 70));
        }
        f.Outline(0, 0, T, T, kKey, Rgb(30, 90, 46));
        put(tiles::kFern, Over(fern, f));
    }
    const TileRef rocks[] = {tiles::kRock, tiles::kBoulder, tiles::kRocks, tiles::kMossyRock, tiles::kStump, tiles::kLog};
    // Read in step with the list above: entry i names the RockTile variant for place i.
    const int rockVariant[] = {0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i) put(rocks[i], RockTile(rockVariant[i]));

    // Town.
    put(tiles::kWallEW, WallTop(true));
    put(tiles::kWallNS, WallTop(false));
    put(tiles::kTower, Tower());
    put(tiles::kWallFace, BrickFace(kWallStone, kWallLight, kWallDark, 89));
    put(tiles::kGateNS, Gate(true));
    put(tiles::kGateEW, Gate(false));
    const TileRef houseParts[] = {tiles::kHouseWall, tiles::kHouseWindow, tiles::kHouseDoor,
                                  tiles::kStoneHouseWall, tiles::kStoneHouseWindow, tiles::kStoneHouseDoor};
    // The order of the list must follow HouseWall's variants: three timber parts, then the same
    // three in stone.
    for (int i = 0; i < 6; ++i) put(houseParts[i], HouseWall(i));
    put(tiles::kFenceEW, Fence(0));
    put(tiles::kFenceNS, Fence(1));
    put(tiles::kFencePost, Fence(2));
    const TileRef things[] = {tiles::kWell, tiles::kSignpost, tiles::kLampPost, tiles::kBarrel, tiles::kCrate,
                              tiles::kCrates, tiles::kHayBale, tiles::kFlowerBox, tiles::kBench, tiles::kStatue,
                              tiles::kFountain, tiles::kAnvil, tiles::kPots, tiles::kChest, tiles::kGrave,
                              tiles::kStallRed, tiles::kStallBlue, tiles::kTable, tiles::kBed, tiles::kBookshelf,
                              tiles::kHearth};
    // The index doubles as TownThing's variant number, so an entry inserted in the middle of the
    // list would shift all the pictures after it.
    for (int i = 0; i < 21; ++i) put(things[i], TownThing(i));
    const TileRef roofs[] = {tiles::kRedRoof, tiles::kBlueRoof, tiles::kThatchRoof};
    for (int style = 0; style < 3; ++style)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i) put({roofs[style].col + i, roofs[style].row + j}, RoofTile(style, i, j));

    // Rows 15 and 16: the meadow row in autumn and under snow.
    for (int i = 0; i < kTerrainColumns; ++i) {
        // The finished tiles are recoloured, so flowers, stones and mushrooms keep their places,
        // and mostly their colours, in all three seasons.
        put({i + 1, 15}, Season(meadow[std::size_t(i)], false));
        put({i + 1, 16}, Season(meadow[std::size_t(i)], true));
    }
    // Row 17: more paths and floors.
    {
        Tile stairs(T, T);
        // Steps of 4 rows, each with a lit upper edge and a dark lower one; they run on seamlessly
        // into a stairs tile below.
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) stairs.Set(x, y, y % 4 == 0 ? kStoneLight : (y % 4 == 3 ? kStoneDark : kStone));
        const Tile row17[] = {
            stairs,
            BrickFace(Rgb(176, 120, 90), Rgb(206, 156, 120), Rgb(130, 96, 76), 111),
            BrickFace(Rgb(170, 70, 56), Rgb(200, 100, 80), Rgb(120, 60, 50), 112),
            BrickFace(Rgb(120, 116, 112), Rgb(150, 146, 140), Rgb(80, 78, 76), 113),
            StoneTexture(Rgb(140, 150, 120), Rgb(170, 180, 140), Rgb(100, 110, 90), Rgb(70, 90, 60), 4, 4, 6, 114),
            StoneTexture(Rgb(190, 176, 150), Rgb(220, 206, 180), Rgb(150, 136, 116), Rgb(120, 108, 92), 8, 8, 8, 115),
            StoneTexture(Rgb(120, 90, 60), Rgb(150, 116, 80), Rgb(90, 66, 44), Rgb(70, 50, 34), 4, 16, 16, 116),
            StoneTexture(Rgb(210, 220, 230), Rgb(240, 246, 252), Rgb(170, 186, 204), Rgb(150, 170, 196), 8, 8, 8, 117),
            TownThing(3, &Cobble()),
            [] {
                Tile t = Floor(2);
                for (int y = 0; y < T; ++y)
                    for (int x = 0; x < T; ++x) t.Set(x, y, Rgb(B(t.Get(x, y)), G(t.Get(x, y)), R(t.Get(x, y))));
                return t;
            }(),
            StoneTexture(Rgb(90, 86, 96), Rgb(120, 116, 126), Rgb(64, 60, 70), Rgb(40, 38, 46), 4, 5, 7, 118),
            TownThing(5, &Cobble()),
            Farm(0),
            [] {
                Tile t = Grass();
                for (int y = 0; y < T; ++y)
                    for (int x = 6; x < 10; ++x) t.Set(x, y, Dirt().Get(x, y));
                return t;
            }(),
            [] {
                Tile t = Grass();
                for (int x = 0; x < T; ++x)
                    for (int y = 6; y < 10; ++y) t.Set(x, y, Dirt().Get(x, y));
                return t;
            }(),
            Season(Tree(TreeKind::Oak), true),
            Season(Bush(0), true),
            [] {
                Tile t = Season(Grass(), true);
                Tile l = Layer();
                // The body is drawn before the head, and the face and buttons after both. The
                // bluish ink sets the white figure off from the snowy ground.
                l.FillCircle(8, 11, 4, Rgb(250, 252, 255));
                l.FillCircle(8, 5, 3, Rgb(250, 252, 255));
                l.Set(7, 4, kInk), l.Set(9, 4, kInk), l.Set(8, 6, Rgb(240, 130, 40));
                l.Set(8, 10, kInk), l.Set(8, 12, kInk);
                l.Outline(0, 0, T, T, kKey, Rgb(120, 140, 180));
                return Over(t, l);
            }(),
        };
        // The array must keep one entry per column; the order of its entries is their order on the
        // sheet.
        for (int i = 0; i < kTerrainColumns; ++i) put({i + 1, 17}, row17[i]);
    }
    // Row 18: autumn and winter versions of the trees and bushes.
    {
        // Season is applied after each figure has been merged with its ground, so the grass under
        // it changes as well. The snow pine is placed as it is and keeps its green ground.
        const Tile row18[] = {
            Season(Tree(TreeKind::Oak), false),   Season(Tree(TreeKind::OakB), false), Season(Tree(TreeKind::Pine), false),
            Season(Tree(TreeKind::Birch), false), Season(Bush(0), false),             Season(Bush(1), false),
            Season(Tree(TreeKind::Cluster), false), Season(Tree(TreeKind::Willow), false), Season(RockTile(3), false),
            Season(Tree(TreeKind::Oak), true),    Season(Tree(TreeKind::OakB), true),  Tree(TreeKind::SnowPine),
            Season(Tree(TreeKind::Birch), true),  Season(Bush(2), true),              Season(Tree(TreeKind::Cluster), true),
            Season(Tree(TreeKind::Willow), true), Season(RockTile(3), true),          Season(RockTile(2), true)};
        for (int i = 0; i < kTerrainColumns; ++i) put({i + 1, 18}, row18[i]);
    }
    return sheet;
}

}  // namespace art
