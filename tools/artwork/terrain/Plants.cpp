/*
 * Draws trees, bushes, flowers and rocks as finished tiles standing on grass or sand. Most
 * functions follow one order: copy the ground, darken it with Shadow, draw the figure on a
 * separate layer filled with kKey, outline that layer, and let Over lay it on the ground. The
 * order matters, because the shadow belongs to the ground and must not be outlined, and the
 * outline needs the complete figure. Flowers paints straight onto grass instead, and BigTree works
 * on a canvas twice as wide and high and returns one quarter of it.
 */
#include "tools/artwork/terrain/TerrainTiles.h"

#include <algorithm>
#include <cmath>

namespace art::terrain {

// Overlays: a figure is drawn on a keyed layer, outlined, then laid over a ground tile.
Tile Layer() { return Tile(T, T, kKey); }

Tile Over(const Tile& ground, const Tile& layer) {
    Tile t = ground;
    // kKey marks the pixels where the ground shows through, so no part of a figure may be painted
    // in that exact colour.
    t.blit(layer, 0, 0, kKey);
    return t;
}

// Covers x - 1 to x + 1 and y - 1 to y + 2; the last pixel, right of and below the petals, is a
// bit of darker green that grounds the flower.
void Flower(Tile& t, int x, int y, Color petal, Color centre) {
    SetWrap(t, x, y - 1, petal);
    SetWrap(t, x - 1, y, petal);
    SetWrap(t, x + 1, y, petal);
    SetWrap(t, x, y + 1, petal);
    SetWrap(t, x, y, centre);
    SetWrap(t, x + 1, y + 2, Shade(kSummer.mid, 90));
}

Tile Flowers(std::uint32_t seed, const std::vector<Color>& petals, int count) {
    // Same palette and seed as Grass(), so a flower tile continues the plain grass beside it.
    Tile t = GrassTexture(kSummer, 11);
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Nine flowers fill a grid of three columns and three rows, each moved by at most 1: i = 4
        // lands around (7, 7). Petals of neighbours in a row therefore do not overlap.
        const int x = 2 + (i % 3) * 5 + rng.range(-1, 1), y = 2 + (i / 3) * 5 + rng.range(-1, 1);
        // Colours are used in turn; petals must not be empty, as its size is the divisor here.
        Flower(t, x, y, petals[std::size_t(i) % petals.size()], Rgb(250, 220, 90));
    }
    return t;
}

// A rock of w x h with its top-left lit.
void Rock(Tile& layer, int x, int y, int w, int h, Color base) {
    // The second ellipse shares the top-left corner but is one pixel smaller, so the dark one
    // stays visible only along the right and bottom.
    layer.fillEllipse(x, y, w, h, Shade(base, 78));
    layer.fillEllipse(x, y, w - 1, h - 1, base);
    // The lower bound of 1 matters for flat rocks: a height of 2 would otherwise give a highlight
    // of height 0.
    layer.fillEllipse(x + 1, y + 1, std::max(1, w / 2), std::max(1, h / 2 - 1), Shade(base, 118));
}

// Ground shadow below a figure, drawn onto the ground itself.
void Shadow(Tile& ground, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            // Offsets from the ellipse's centre are doubled to stay in whole numbers even if the
            // centre falls between pixels. For x = 2 and w = 13, column 8 gives 17 - 17 = 0, the
            // middle.
            const long long px = 2LL * i + 1 - (2LL * x + w), py = 2LL * j + 1 - (2LL * y + h);
            // The inside test lets a shadow hang over the tile's edge and be cut there.
            if (px * px * h * h + py * py * w * w <= 1LL * w * w * h * h && ground.inside(i, j))
                ground.set(i, j, Shade(ground.get(i, j), 78));
        }
}

namespace {

void RoundCrown(Tile& l, int cx, int cy, int r, Color base, Color light, Color dark) {
    // Each smaller circle moves up and left, leaving a dark crescent at the lower right. Radius 6
    // at (8, 6) gives 5 at (7, 5) and 3 at (6, 4).
    l.fillCircle(cx, cy, r, dark);
    l.fillCircle(cx - 1, cy - 1, r - 1, base);
    l.fillCircle(cx - 2, cy - 2, std::max(1, r - 3), light);
    // Leafy rim: a few bumps break the circle.
    for (int k = 0; k < 8; ++k) {
        // Steps of about 45 degrees, turned by 0.3 so the bumps miss the axes. As y grows
        // downwards, k = 0 to 3 lie in the lower half and are dark, the other four in the upper
        // half.
        const double a = k * 0.785 + 0.3;
        l.fillCircle(cx + int(std::lround((r - 1) * std::cos(a))), cy + int(std::lround((r - 1) * std::sin(a))), 1,
                     k < 4 ? dark : base);
    }
}

}  // namespace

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
            Shadow(ground, 2, 10, 13, 6);
            // The trunk goes first, so that the crown drawn later covers its upper end.
            l.fillRect(7, 10, 3, 5, kTrunk);
            l.vLine(9, 10, 14, kTrunkDark);
            Color base = kLeaf, light = kLeafLight, dark = kLeafDark;
            if (kind == TreeKind::Autumn) base = Rgb(214, 120, 42), light = Rgb(240, 170, 70), dark = Rgb(160, 72, 34);
            if (kind == TreeKind::Cherry) base = Rgb(236, 150, 180), light = Rgb(252, 200, 216), dark = Rgb(196, 104, 142);
            const int r = kind == TreeKind::OakB ? 5 : 6;
            RoundCrown(l, 8, kind == TreeKind::OakB ? 6 : 6, r, base, light, dark);
            if (kind == TreeKind::Apple)
                for (const auto& [x, y] : {std::pair{5, 5}, {10, 4}, {8, 8}, {11, 8}, {4, 8}}) l.set(x, y, Rgb(220, 40, 40));
            if (kind == TreeKind::Cherry) ink = Rgb(110, 50, 70);
            if (kind == TreeKind::Autumn) ink = Rgb(90, 40, 20);
            break;
        }
        case TreeKind::Pine:
        case TreeKind::PineB:
        case TreeKind::SmallPine:
        case TreeKind::SnowPine: {
            Shadow(ground, 3, 11, 11, 5);
            l.fillRect(7, 12, 2, 3, kTrunk);
            const int top = kind == TreeKind::SmallPine ? 4 : 1, tiers = kind == TreeKind::SmallPine ? 2 : 3;
            const Color base = kind == TreeKind::PineB ? Rgb(40, 116, 76) : Rgb(46, 124, 66);
            // Lowest tier first, so each higher one overlaps the one below. With three tiers from
            // top = 1, the tips are at y = 9, 5 and 1 and the half widths 7, 5 and 3.
            for (int k = tiers - 1; k >= 0; --k) {
                const int y = top + k * 4, half = 3 + k * 2;
                l.fillPolygon({8, y, 8 + half + 1, y + 6, 8 - half - 1, y + 6}, Shade(base, 80));
                l.fillPolygon({8, y, 8 + half, y + 5, 8 - half, y + 5}, base);
                // Only the left half is brightened, in keeping with light from the left.
                l.fillPolygon({8, y + 1, 8, y + 5, 8 - half + 1, y + 5}, Shade(base, 125));
                if (kind == TreeKind::SnowPine) l.hLine(8 - half + 1, 8 - 1, y + 2 + (k > 0), Rgb(240, 246, 252));
            }
            if (kind == TreeKind::SnowPine) l.set(8, top, Rgb(250, 252, 255));
            break;
        }
        case TreeKind::Birch: {
            Shadow(ground, 3, 11, 11, 5);
            l.fillRect(7, 8, 2, 7, Rgb(236, 232, 220));
            l.set(7, 10, Rgb(60, 56, 52));
            l.set(8, 12, Rgb(60, 56, 52));
            l.fillEllipse(3, 1, 10, 10, Rgb(96, 160, 60));
            l.fillEllipse(3, 1, 9, 9, Rgb(128, 190, 76));
            l.fillEllipse(4, 2, 5, 4, Rgb(176, 218, 110));
            break;
        }
        case TreeKind::Dead: {
            Shadow(ground, 4, 12, 9, 4);
            l.fillRect(7, 5, 2, 10, Rgb(120, 100, 84));
            l.line(7, 8, 3, 4, Rgb(120, 100, 84));
            l.line(8, 7, 12, 3, Rgb(120, 100, 84));
            l.line(5, 6, 5, 2, Rgb(120, 100, 84));
            l.line(11, 4, 13, 4, Rgb(120, 100, 84));
            l.vLine(8, 6, 14, Rgb(92, 74, 60));
            ink = Rgb(50, 40, 36);
            break;
        }
        case TreeKind::Cluster: {
            Shadow(ground, 1, 10, 15, 6);
            l.fillRect(4, 11, 2, 3, kTrunk);
            l.fillRect(10, 12, 2, 3, kTrunk);
            RoundCrown(l, 5, 7, 4, kLeaf, kLeafLight, kLeafDark);
            RoundCrown(l, 11, 8, 4, Shade(kLeaf, 92), kLeafLight, kLeafDark);
            RoundCrown(l, 8, 4, 4, kLeaf, kLeafLight, kLeafDark);
            break;
        }
        case TreeKind::Palm: {
            // The ground must be swapped before Shadow runs, since the shadow is painted into it.
            ground = Sand();
            Shadow(ground, 4, 12, 10, 4);
            l.line(8, 14, 9, 6, Rgb(150, 110, 64));
            l.line(7, 14, 8, 6, Rgb(176, 136, 84));
            // Each frond is a light line with a darker copy one pixel below it, both starting at
            // the top of the trunk.
            for (const auto& [x, y] : {std::pair{2, 6}, {14, 6}, {4, 2}, {13, 2}, {3, 9}, {14, 9}})
                l.line(8, 5, x, y, Rgb(70, 150, 60)), l.line(8, 6, x, y + 1, Rgb(46, 110, 48));
            l.fillCircle(8, 6, 1, Rgb(120, 84, 44));
            break;
        }
        case TreeKind::Willow: {
            Shadow(ground, 1, 10, 15, 6);
            l.fillRect(7, 9, 2, 6, kTrunk);
            l.fillEllipse(2, 1, 13, 9, Rgb(104, 160, 72));
            // Hanging strands in every second column, ending alternately at rows 10 and 11: x = 2
            // gives 10, x = 4 gives 11.
            for (int x = 2; x <= 14; x += 2) l.vLine(x, 5, 10 + (x % 4 == 0), Rgb(86, 140, 60));
            l.fillEllipse(4, 2, 6, 3, Rgb(150, 200, 100));
            break;
        }
    }
    // Has to wait until the figure is complete and still on its keyed layer; after Over there
    // would be no kKey left to tell figure from background.
    l.outline(0, 0, T, T, kKey, ink);
    return Over(ground, l);
}

// The whole tree is drawn again for each part, so the four pieces fit together only as long as
// nothing here depends on part before the final crop.
Tile BigTree(BigTreeKind kind, int part) {
    Canvas big(2 * T, 2 * T, kKey);
    Canvas ground(2 * T, 2 * T);
    // Four copies of the ordinary grass tile, so that each quarter continues the grass around it.
    for (int q = 0; q < 4; ++q) ground.blitOpaque(Grass(), 0, 0, T, T, (q % 2) * T, (q / 2) * T);
    Color base = kLeaf, light = kLeafLight, dark = kLeafDark, ink = kTreeInk;
    if (kind == BigTreeKind::Autumn) base = Rgb(206, 112, 40), light = Rgb(240, 168, 70), dark = Rgb(150, 66, 30), ink = Rgb(84, 36, 18);
    // Shadow on the ground.
    for (int j = 22; j < 31; ++j)
        for (int i = 3; i < 30; ++i) {
            // The same test as in Shadow with the numbers filled in: x = 3, w = 27 gives 2 * 3 +
            // 27 = 33, and y = 22, h = 9 gives 53; 81 and 729 are 9 and 27 squared.
            const long long px = 2LL * i + 1 - 33, py = 2LL * j + 1 - 53;
            if (px * px * 81 + py * py * 729 <= 729LL * 81) ground.set(i, j, Shade(ground.get(i, j), 76));
        }
    if (kind == BigTreeKind::Fir) {
        big.fillRect(14, 25, 4, 5, kTrunk);
        const Color pine = Rgb(42, 118, 66);
        // Four tiers, again from the bottom up: the lowest has its tip at y = 19 and half width
        // 14, the top one y = 1 and 5.
        for (int k = 3; k >= 0; --k) {
            const int y = 1 + k * 6, half = 5 + k * 3;
            big.fillPolygon({16, y, 16 + half + 1, y + 9, 16 - half - 1, y + 9}, Shade(pine, 78));
            big.fillPolygon({16, y, 16 + half, y + 8, 16 - half, y + 8}, pine);
            big.fillPolygon({16, y + 1, 16, y + 8, 16 - half + 2, y + 8}, Shade(pine, 128));
        }
    } else {
        big.fillRect(13, 20, 6, 10, kTrunk);
        big.fillRect(17, 20, 2, 10, kTrunkDark);
        big.set(12, 29, kTrunk), big.set(19, 29, kTrunkDark);
        big.line(15, 22, 11, 17, kTrunk);
        // Crown of overlapping clumps.
        const int clumps[][3] = {{16, 12, 11}, {8, 14, 6}, {24, 14, 6}, {11, 7, 6}, {21, 7, 6}, {16, 5, 6}, {16, 17, 6}};
        // One pass per tone over all clumps. Finishing one clump at a time would leave dark rims
        // across the middle of the crown instead of one joined shape.
        for (const auto& c : clumps) big.fillCircle(c[0], c[1], c[2], dark);
        for (const auto& c : clumps) big.fillCircle(c[0] - 1, c[1] - 1, c[2] - 1, base);
        for (const auto& c : clumps) big.fillCircle(c[0] - 2, c[1] - 2, std::max(1, c[2] - 4), light);
        // The seed depends on the kind alone, which gives all four parts the same speckles.
        Rng rng(int(kind) * 17 + 3);
        for (int i = 0; i < 14; ++i) {
            const int x = rng.range(6, 26), y = rng.range(3, 20);
            // Only pixels still in the plain base colour are darkened, so highlights, shaded edges
            // and trunk stay as they are, and fewer than 14 speckles may appear.
            if (big.get(x, y) == base) big.set(x, y, Shade(base, 82));
        }
    }
    big.outline(0, 0, 2 * T, 2 * T, kKey, ink);
    ground.blit(big, 0, 0, kKey);
    // Parts 0 to 3 are top left, top right, bottom left and bottom right: part 3 is cut at (T, T).
    return ground.crop((part % 2) * T, (part / 2) * T, T, T);
}

Tile Bush(BushKind kind) {
    Tile ground = Grass();
    Tile l = Layer();
    Shadow(ground, 1, 10, 15, 5);
    const Color base = kind == BushKind::Hedge ? Rgb(52, 130, 70) : kLeaf;
    l.fillEllipse(1, 4, 14, 10, kLeafDark);
    l.fillEllipse(1, 4, 13, 9, base);
    l.fillEllipse(3, 5, 6, 4, kLeafLight);
    // The two bumps break the smooth top edge of the bush; their highlights must come after them.
    l.fillCircle(5, 6, 3, base), l.fillCircle(10, 6, 3, base);
    l.fillCircle(4, 5, 1, kLeafLight), l.fillCircle(9, 5, 1, kLeafLight);
    if (kind == BushKind::Berry)
        for (const auto& [x, y] : {std::pair{4, 8}, {8, 7}, {11, 10}, {6, 11}, {12, 7}})
            l.set(x, y, Rgb(70, 60, 200)), l.set(x + 1, y, Rgb(40, 30, 150));
    if (kind == BushKind::Flowering)
        for (const auto& [x, y] : {std::pair{4, 8}, {8, 6}, {11, 10}, {6, 11}, {12, 7}})
            Flower(l, x, y, Rgb(244, 120, 170), Rgb(255, 230, 120));
    if (kind == BushKind::Hedge) {  // a clipped block
        // Discards the bush drawn so far but keeps its shadow, which is already in the ground.
        l.fill(kKey);
        // Spans the full width and returns below without the outline, so hedges side by side join
        // with no line between them.
        l.fillRect(0, 3, T, 11, kLeafDark);
        l.fillRect(0, 3, T, 9, Rgb(60, 138, 64));
        for (int x = 0; x < T; x += 4) l.fillRect(x + 1, 4, 2, 2, kLeafLight);
        Tile t = Over(ground, l);
        return t;
    }
    l.outline(0, 0, T, T, kKey, kTreeInk);
    return Over(ground, l);
}

Tile RockTile(RockKind kind) {
    // Chosen before the switch, since every case darkens this ground with its shadow.
    Tile ground = kind == RockKind::OnSand ? Sand() : Grass();
    Tile l = Layer();
    const Color grey = Rgb(150, 148, 142);
    switch (kind) {
        case RockKind::Rock: Shadow(ground, 4, 9, 10, 5); Rock(l, 4, 6, 9, 7, grey); break;
        case RockKind::Boulder: Shadow(ground, 1, 7, 15, 8); Rock(l, 1, 2, 14, 12, grey); l.line(6, 5, 8, 9, Shade(grey, 75)); break;
        case RockKind::Rocks:
            Shadow(ground, 1, 10, 14, 5);
            // Drawn in this order, the small stone ends up in front of the two larger ones.
            Rock(l, 1, 7, 7, 6, grey), Rock(l, 8, 4, 7, 7, Shade(grey, 95)), Rock(l, 6, 10, 5, 4, Shade(grey, 108));
            break;
        case RockKind::Mossy:
            Shadow(ground, 2, 8, 13, 7);
            Rock(l, 2, 3, 12, 10, grey);
            l.fillEllipse(3, 3, 8, 4, Rgb(92, 150, 70));
            l.fillEllipse(4, 3, 4, 2, Rgb(130, 180, 90));
            break;
        case RockKind::Stump:
            Shadow(ground, 2, 9, 13, 6);
            l.fillRect(4, 6, 8, 7, kTrunk);
            // The cut face covers the upper rows of the trunk block, which rounds off its top.
            l.fillEllipse(4, 4, 8, 5, Rgb(214, 176, 120));
            l.fillEllipse(6, 5, 4, 3, Rgb(190, 150, 96));
            l.set(7, 6, Rgb(214, 176, 120));
            l.vLine(10, 8, 12, kTrunkDark), l.set(3, 12, kTrunk), l.set(12, 12, kTrunkDark);
            break;
        case RockKind::Log:
            Shadow(ground, 1, 9, 15, 5);
            l.fillRect(2, 6, 12, 6, kTrunk);
            l.hLine(2, 13, 7, kWoodLight);
            l.hLine(2, 13, 11, kTrunkDark);
            // Laid over the right end of the log as its cut face, hiding the ends of both bark
            // lines.
            l.fillEllipse(11, 6, 4, 6, Rgb(214, 176, 120));
            l.set(12, 8, Rgb(170, 130, 80));
            break;
        case RockKind::OnSand:
            Shadow(ground, 3, 9, 11, 5);
            Rock(l, 3, 5, 10, 8, Rgb(176, 160, 136));
            break;
    }
    l.outline(0, 0, T, T, kKey, Rgb(50, 46, 44));
    return Over(ground, l);
}

}  // namespace art::terrain
