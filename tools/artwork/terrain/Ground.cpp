/*
 * Paints ground tiles pixel by pixel: repeating textures, borders between two terrains, floors,
 * fields and seasonal recolourings. Grass, sand, dirt and water compare noise with fixed
 * thresholds, then scatter details with a generator started from the caller's seed, so equal
 * arguments repeat the same picture. The plain grounds are built once, on first use, and handed
 * out by reference; mud and the two sand variants copy one and draw over the copy. EdgeTile asks
 * InnerAt, pixel by pixel, which of two finished tiles to take from. Season comes last, as it
 * recolours a finished tile.
 */
#include "tools/artwork/terrain/TerrainTiles.h"

#include <algorithm>
#include <cmath>

namespace art::terrain {

// Textures: plain grounds that repeat without seams.
Tile GrassTexture(const GrassPalette& p, std::uint32_t seed, int blades) {
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // The hash adds -32..31 to the noise, which frays the borders between the three tones:
            // noise 60 with hash bits 50 gives 60 + 18 = 78, so base instead of mid.
            const int n = PeriodicNoise(x, y, 8, T, seed) + (int(Hash(x, y, seed + 1) & 63) - 32);
            t.set(x, y, n < 70 ? p.mid : n < 200 ? p.base : p.light);
        }
    Rng rng(seed * 31 + 7);
    for (int i = 0; i < blades; ++i) {  // little two-pixel blades with a lit tip
        // The draws come from one sequence, so adding, dropping or reordering a draw moves every
        // later blade.
        const int x = rng.below(T), y = rng.below(T);
        SetWrap(t, x, y, p.dark);
        // A blade rooted at y = 0 has its tip at y = -1, so this needs SetWrap rather than set.
        SetWrap(t, x, y - 1, p.mid);
        SetWrap(t, x + 1, y - 1, p.bright);
    }
    return t;
}

const Tile& Grass() {
    // Built on the first call and shared from then on; callers that want to draw on it must take a
    // copy.
    static const Tile t = GrassTexture(kSummer, 11);
    return t;
}

Tile SandTexture(std::uint32_t seed) {
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int n = PeriodicNoise(x, y, 8, T, seed) + int(Hash(x, y, seed) & 31) - 16;
            t.set(x, y, n < 80 ? kSandDark : n < 210 ? kSandBase : kSandLight);
        }
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) SetWrap(t, rng.below(T), rng.below(T), Shade(kSandDark, 90));
    return t;
}

Tile DirtTexture(std::uint32_t seed, int pebbles) {
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Same scheme as the sand, but with a jitter of -32..31 where sand uses -16..15, so
            // dirt looks rougher.
            const int n = PeriodicNoise(x, y, 8, T, seed) + int(Hash(x, y, seed) & 63) - 32;
            t.set(x, y, n < 45 ? kDirtDark : n < 215 ? kDirtBase : kDirtLight);
        }
    Rng rng(seed + 5);
    for (int i = 0; i < pebbles; ++i) {
        const int x = rng.below(T), y = rng.below(T);
        SetWrap(t, x, y, Rgb(200, 176, 140));
        SetWrap(t, x + 1, y, Rgb(150, 128, 100));
        SetWrap(t, x, y + 1, Shade(kDirtDark, 85));
    }
    return t;
}

Tile WaterTexture(Color base, Color light, Color glint, std::uint32_t seed, int waves) {
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int n = PeriodicNoise(x, y, 8, T, seed);
            // Only the extremes of the noise change the colour; everything from 40 to 215 stays
            // plain base, which keeps the surface calm behind the crests.
            t.set(x, y, n > 215 ? Mix(base, light, 60) : n < 40 ? Shade(base, 96) : base);
        }
    // Wave crests in staggered rows: a lit dash with a shadow under it.
    Rng rng(seed + 3);
    for (int i = 0; i < waves; ++i) {
        // Spreads the crests evenly down 16 rows, then moves each by 0 or 1: four waves start from
        // rows 0, 4, 8 and 12, three from 0, 5 and 10.
        const int y = (i * 16 / std::max(1, waves) + rng.below(2)) % T, x = rng.below(T), len = rng.range(3, 5);
        for (int k = 0; k < len; ++k) {
            // The two ends of a dash get the softer light colour and the middle the glint, so a
            // three-pixel crest is light, glint, light.
            SetWrap(t, x + k, y, k == 0 || k == len - 1 ? light : glint);
            SetWrap(t, x + k, y + 1, Shade(base, 88));
        }
    }
    return t;
}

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
    // The tile starts as solid grout, and the joints are simply the pixels no stone covers. rowH
    // and minW must be positive, or the loops below would not advance.
    Tile t(T, T, grout);
    Rng rng(seed);
    for (int row = 0; row * rowH < T; ++row) {
        const int y0 = row * rowH;
        // Each row begins at its own random column, which staggers the upright joints; x may run
        // past T, hence SetWrap below.
        int x = rng.below(maxW);
        const int start = x;
        while (x < start + T) {
            // The last stone is cut so that the row covers exactly T columns and does not run over
            // its first stone. A remainder of 1 draws nothing and stays grout.
            const int w = std::min(rng.range(minW, maxW), start + T - x);
            const Color face = Mix(stone, rng.chance(50) ? light : dark, rng.range(0, 60));
            for (int j = 0; j < rowH - 1; ++j)
                for (int i = 0; i < w - 1; ++i) {
                    const bool corner = (i == 0 || i == w - 2) && (j == 0 || j == rowH - 2);
                    if (corner) continue;  // rounded corners
                    Color c = face;
                    if (j == 0 || i == 0) c = Mix(face, light, 140);
                    // Tested after the light edge, so dark wins where both apply: in a stone with
                    // w = 2 the single drawn column is left and right edge at once.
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

Tile CanopyTexture(std::uint32_t seed) {
    Tile t(T, T, kLeafDark);
    Rng rng(seed);
    // Overlapping leaf clumps, each lit from the top left.
    for (int i = 0; i < 9; ++i) {
        const int cx = rng.below(T), cy = rng.below(T), r = rng.range(3, 4);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int d = dx * dx + dy * dy;
                if (d > r * r) continue;
                Color c = kLeaf;
                // Later tests override earlier ones. With r = 4, (-2, -2) has sum -4 and d = 8 < 9
                // and is lit, while (3, 2) has sum 5 and d = 13 > 9 and ends as the deep rim. The
                // rim appears only on the lower right, which makes the clumps look stacked.
                if (dx + dy < -r / 2 && d < (r - 1) * (r - 1)) c = kLeafLight;
                if (dx + dy > r) c = kLeafDark;
                if (d > (r - 1) * (r - 1) && dx + dy > 0) c = kLeafDeep;
                SetWrap(t, cx + dx, cy + dy, c);
            }
        SetWrap(t, cx - 1, cy - 2, Rgb(140, 206, 100));
    }
    return t;
}

const Tile& Canopy() {
    static const Tile t = CanopyTexture(61);
    return t;
}

// Edge sets: one terrain running into another.
namespace {

double Smooth(double u) {
    // EdgeTile also asks about pixels one step outside the tile, so u can fall slightly below 0 or
    // above 1. The curve is flat at both ends, so those points stay close to the value at the
    // edge.
    u = std::clamp(u, -0.5, 1.5);
    return u * u * (3 - 2 * u);
}

// Whether pixel (x, y) of a tile with corner mask `mask` lies in the inner terrain. The
// boundary runs through the middle of each edge whose two corners differ, with a wobble
// that repeats every tile so neighbouring tiles meet.
bool InnerAt(int mask, int x, int y, std::uint32_t seed, double wobble) {
    const double u = Smooth((x + 0.5) / T), v = Smooth((y + 0.5) / T);
    const double nw = (mask & kNW) ? 1 : 0, ne = (mask & kNE) ? 1 : 0, sw = (mask & kSW) ? 1 : 0,
                 se = (mask & kSE) ? 1 : 0;
    // Bilinear blend of the four corners, whose weights add up to 1. With only the two north
    // corners set it reduces to 1 - v, which crosses 0.5 halfway down the tile.
    const double value = nw * (1 - u) * (1 - v) + ne * u * (1 - v) + sw * (1 - u) * v + se * u * v;
    // The extra + T is for x = -1, where % alone would give -1; this way it becomes T - 1, the
    // matching column of the neighbouring tile.
    const int wx = ((x % T) + T) % T, wy = ((y % T) + T) % T;
    // Noise of 128 leaves the boundary alone; 192 with a wobble of 0.2 adds 0.1. For noise in
    // 0..255, a wobble below 0.5 keeps masks with no corner or all four corners uniform.
    const double w = (PeriodicNoise(wx, wy, 4, T, seed) - 128) / 128.0 * wobble;
    return value + w > 0.5;
}


}  // namespace

Tile EdgeTile(const EdgeStyle& s, int mask) {
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const bool in = InnerAt(mask, x, y, s.seed, s.wobble);
            bool border = false;
            // A pixel is on the border if any of its four neighbours falls on the other side.
            // Asking InnerAt again, rather than reading the tile, also works for neighbours beyond
            // its edge. Both sides count as border, so with both rims on the line is two pixels
            // wide.
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                border = border || InnerAt(mask, x + dx, y + dy, s.seed, s.wobble) != in;
            Color c = in ? s.inner->get(x, y) : s.outer->get(x, y);
            if (border && in && s.rimInner) c = s.innerRim;
            if (border && !in && s.rimOuter) c = s.outerRim;
            t.set(x, y, c);
        }
    return t;
}


// Floors, fields and more ground.
Tile Floor(FloorKind kind) {
    switch (kind) {
        case FloorKind::Planks: {
            Tile t(T, T, kWood);
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x) {
                    // Boards are four rows high, and the factor 7 scatters their end joints:
                    // boards 0 to 3 have them at columns 0, 7, 14 and 5.
                    const int board = y / 4, seam = (board * 7) % 16;
                    // The hash depends on the board alone, so a whole board shares one tone.
                    Color c = Mix(kWood, kWoodLight, int(Hash(board, 0, 3) % 80));
                    if (y % 4 == 3) c = kWoodDark;
                    if (x == seam) c = kWoodDark;
                    if (Hash(x, y, 4) % 23 == 0) c = Shade(c, 88);
                    t.set(x, y, c);
                }
            return t;
        }
        case FloorKind::Tiles: {
            Tile t(T, T);
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x) {
                    const bool a = ((x / 8) + (y / 8)) % 2 == 0;
                    Color c = a ? Rgb(214, 206, 190) : Rgb(170, 150, 126);
                    if (x % 8 == 7 || y % 8 == 7) c = Rgb(130, 118, 104);
                    // Applied after the joints, so it also changes joint pixels that lie in the
                    // first row or column of a square.
                    if (x % 8 == 0 || y % 8 == 0) c = Shade(c, 108);
                    t.set(x, y, c);
                }
            return t;
        }
        case FloorKind::Carpet: {
            Tile t(T, T, Rgb(170, 40, 50));
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x) {
                    // Distance counted in steps along x and y, which makes diamonds around (8, 8):
                    // gold at 0, 6 and 12, dark red at 3, 9 and 15.
                    const int d = std::abs(x - 8) + std::abs(y - 8);
                    if (d % 6 == 0) t.set(x, y, Rgb(230, 180, 70));
                    else if (d % 6 == 3) t.set(x, y, Rgb(130, 24, 40));
                }
            return t;
        }
        case FloorKind::Flagstone: return StoneTexture(Rgb(150, 146, 136), Rgb(180, 176, 166), Rgb(112, 108, 100), Rgb(86, 82, 78), 8, 6, 9, 101);
        case FloorKind::Earth: break;
    }
    // Reached by Earth, and by any value that matches no case.
    return DirtTexture(103, 1);
}

Tile Farm(FarmKind kind) {
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            Color c = (y % 4 == 0) ? Rgb(110, 72, 42) : (y % 4 == 1 ? Rgb(156, 108, 66) : Rgb(134, 90, 54));
            if (Hash(x, y, 105) % 11 == 0) c = Shade(c, 90);
            t.set(x, y, c);
        }
    // Plants stand every four pixels, starting at (1, 2), so the pixels set at x - 1 and y - 1 or
    // y - 2 stay inside the tile.
    for (int y = 2; y < T; y += 4)
        for (int x = 1; x < T; x += 4) {
            if (kind == FarmKind::Sprouts) t.set(x, y, Rgb(110, 190, 80)), t.set(x + 1, y - 1, Rgb(140, 210, 90)), t.set(x - 1, y - 1, Rgb(90, 170, 70));
            if (kind == FarmKind::Cabbages) {
                t.fillEllipse(x - 1, y - 2, 4, 3, Rgb(90, 170, 80));
                t.set(x, y - 2, Rgb(160, 220, 120));
            }
        }
    if (kind == FarmKind::Wheat)
        for (int x = 0; x < T; ++x) {
            // Each column gets its own height, 1 to 3 rows below the top edge; the soil painted
            // above stays visible over it.
            const int top = 1 + int(Hash(x, 0, 106) % 3);
            for (int y = top; y < T; ++y) t.set(x, y, (y - top) < 3 ? Rgb(236, 200, 96) : (x % 2 ? Rgb(210, 170, 70) : Rgb(190, 150, 60)));
            // Must follow the loop, which also paints row top: with top = 2, rows 2 to 4 become
            // ear colour and row 2 then gets the bright tip.
            t.set(x, top, Rgb(250, 226, 140));
        }
    return t;
}

Tile Mud() {
    Tile t = Dirt();
    t.fillEllipse(3, 4, 10, 7, Rgb(110, 80, 56));
    t.fillEllipse(5, 5, 6, 4, Rgb(96, 120, 150));
    t.set(6, 5, Rgb(170, 200, 220));
    return t;
}

Tile Gravel() {
    Tile t(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // On average one pixel in six is dark and one in six light.
            const std::uint32_t h = Hash(x, y, 107) % 6;
            t.set(x, y, h == 0 ? Rgb(110, 104, 96) : h == 1 ? Rgb(200, 194, 182) : Rgb(160, 154, 144));
        }
    return t;
}

Tile SandShells() {
    Tile t = Sand();
    t.set(4, 5, Rgb(250, 236, 226)), t.set(5, 5, Rgb(240, 200, 190)), t.set(4, 6, Rgb(230, 190, 180));
    t.set(11, 11, Rgb(250, 246, 240)), t.set(12, 11, Rgb(220, 214, 206));
    t.set(10, 3, Rgb(210, 120, 110));
    return t;
}

Tile SandRipples() {
    Tile t = Sand();
    // Ripples start at rows 2, 7 and 12. Each is a dash of five pixels and a gap of three,
    // stepping down a row in every other group of four columns.
    for (int y = 2; y < T; y += 5)
        for (int x = 0; x < T; ++x)
            if ((x + y) % 8 < 5) SetWrap(t, x, y + ((x / 4) % 2), kSandDark), SetWrap(t, x, y + 1 + ((x / 4) % 2), kSandLight);
    return t;
}

// Hue shift of a finished tile for the autumn and winter rows: greens only.
Tile Season(const Tile& src, bool winter) {
    Tile t = src;
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const Color c = src.get(x, y);
            const int r = R(c), g = G(c), b = B(c);
            // Leaves a pixel alone unless green beats red and exceeds blue by more than 8, so
            // trunks, soil and water keep their colours.
            if (g <= r || g <= b + 8) continue;
            const int light = (r + g + b) / 3;
            // Brightness 40 maps to weight 0 and 190 to 256, clamped beyond. For (110, 190, 80)
            // the average is 126, giving 86 * 256 / 150 = 146, so the light and dark parts of the
            // leaves stay distinct.
            if (winter) t.set(x, y, Mix(Rgb(150, 170, 206), Rgb(255, 255, 255), std::clamp((light - 40) * 256 / 150, 0, 256)));
            else t.set(x, y, Mix(Rgb(120, 60, 24), Rgb(246, 190, 90), std::clamp((light - 40) * 256 / 150, 0, 256)));
        }
    return t;
}

}  // namespace art::terrain
