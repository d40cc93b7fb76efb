// Animated map objects, three frames each, and the digit sheet.
#include <algorithm>
#include <cmath>

#include "tools/artwork/Sheets.h"

namespace art {

namespace {

// A fresh cell in the key colour. Whatever a painter leaves untouched stays key, and outline() in
// Finish puts its ink on just such pixels.
Canvas Cell() { return Canvas(W, H, kKey); }

// Each painter calls this last, because outline() works from the pixels already there. The ground
// shadow counts as figure too and gets its own ink edge.
void Finish(Canvas& c) {
    c.outline(0, 0, W, H - 1, kKey, kInk);
    c.hLine(0, W - 1, H - 1, kKey);  // the bottom row stays key: its left pixel is the key
}

// A small soft shadow on the ground under a floating thing.
void GroundShadow(Canvas& c, int cx, int halfWidth) {
    // halfWidth must be at least 2. With 1 the ends of the lower row would cross, hLine would swap
    // them, and that row would come out as wide as the upper one.
    c.hLine(cx - halfWidth, cx + halfWidth, 28, Rgb(58, 62, 56));
    c.hLine(cx - halfWidth + 2, cx + halfWidth - 2, 29, Rgb(58, 62, 56));
}

void Sparkle(Canvas& c, int x, int y, int size) {
    const Color s = Rgb(255, 255, 240);
    c.set(x, y, s);
    for (int k = 1; k <= size; ++k) c.set(x + k, y, s), c.set(x - k, y, s), c.set(x, y + k, s), c.set(x, y - k, s);
}

// Coin: full face, turned, edge-on; it bobs a pixel while it spins.
Canvas Coin(int frame) {
    Canvas c = Cell();
    // The half widths give coins 13, 7 and 3 pixels wide around column 12. In frame 0 the rim
    // fills columns 6 to 18 and rows 12 to 26.
    const int halfW[3] = {6, 3, 1}, cy = 19 - (frame == 1 ? 1 : 0);
    const Color gold = Rgb(250, 200, 50), light = Rgb(255, 236, 130), dark = Rgb(200, 130, 30), rim = Rgb(226, 160, 36);
    // Edge-on the half width is 1, too small for GroundShadow, so it is raised to 2.
    GroundShadow(c, 12, std::max(2, halfW[frame]));
    const int hw = halfW[frame];
    c.fillEllipse(12 - hw, cy - 7, 2 * hw + 1, 15, frame == 2 ? dark : rim);
    if (frame < 2) {
        c.fillEllipse(12 - hw + 1, cy - 6, 2 * hw - 1, 13, gold);
        c.fillEllipse(12 - hw + 1, cy - 6, std::max(1, hw - 1), 7, light);
        if (frame == 0) {  // a bramble leaf stamped on the face
            c.vLine(12, cy - 3, cy + 3, dark);
            c.set(11, cy - 1, dark), c.set(13, cy, dark), c.set(11, cy + 1, dark), c.set(13, cy - 2, dark);
            Sparkle(c, 16, cy - 5, 2);
        }
        // This is the last column of the gold: 17 for the full face, 14 for the turned one.
        c.vLine(12 + hw - 1, cy - 4, cy + 4, dark);
    } else {
        c.vLine(12, cy - 6, cy + 6, light);
    }
    Finish(c);
    return c;
}

// Gem: a cut blue gem, its sparkle travels over the facets.
Canvas Gem(int frame) {
    Canvas c = Cell();
    GroundShadow(c, 12, 5);
    const int cy = 18 - (frame == 1 ? 1 : 0);
    // Painted back to front: the whole stone, its lighter left half, then the top facet, whose
    // corners at columns 8 and 16 stay within the slanted edges.
    c.fillPolygon({12, cy - 7, 19, cy - 1, 12, cy + 8, 5, cy - 1}, Rgb(40, 110, 210));
    c.fillPolygon({12, cy - 7, 12, cy + 8, 5, cy - 1}, Rgb(90, 170, 250));
    c.fillPolygon({8, cy - 3, 16, cy - 3, 12, cy - 7}, Rgb(170, 226, 255));
    c.hLine(6, 18, cy - 1, Rgb(30, 80, 170));
    const int sx[3] = {9, 14, 12}, sy[3] = {cy - 3, cy + 1, cy - 6};
    // In frame 2 the centre is at cy - 6, so one-pixel arms end on the row of the tip; longer ones
    // would stick out above the stone.
    Sparkle(c, sx[frame], sy[frame], frame == 2 ? 1 : 2);
    Finish(c);
    return c;
}

// Heart: beats, big then small.
Canvas Heart(int frame) {
    Canvas c = Cell();
    // One offset drives the shadow, both lobes and the point together, so they stay joined. With
    // grow = 1 the radii are 4, the top edge runs from 4 to 21 and the tip drops to 26.
    const int grow = frame == 1 ? 1 : frame == 2 ? -1 : 0, cy = 18;
    GroundShadow(c, 12, 4 + grow);
    c.fillCircle(9, cy - 2, 3 + grow, Rgb(220, 40, 60));
    c.fillCircle(15, cy - 2, 3 + grow, Rgb(220, 40, 60));
    c.fillPolygon({5 - grow, cy - 1, 20 + grow, cy - 1, 12, cy + 7 + grow}, Rgb(220, 40, 60));
    c.fillCircle(9, cy - 3, 1, Rgb(255, 170, 180));
    if (frame == 2) Sparkle(c, 16, cy - 4, 1);
    Finish(c);
    return c;
}

// Flame shapes shared by the torch and the campfire.
void Flame(Canvas& c, int cx, int base, int height, int frame) {
    const int lean[3] = {-1, 1, 0};
    const int tip = base - height + (frame == 2 ? 1 : 0);
    // The three layers share one root, but their tips sway by two, one and no pixels, so the flame
    // bends instead of sliding. The row at base is not painted, as polygon rows are sampled at
    // their centres.
    c.fillPolygon({cx - 4, base, cx + 5, base, cx + 1 + lean[frame] * 2, tip}, Rgb(230, 80, 30));
    c.fillPolygon({cx - 2, base, cx + 3, base, cx + lean[frame] + 1, tip + 3}, Rgb(250, 170, 40));
    c.fillPolygon({cx - 1, base, cx + 2, base, cx + 1, tip + 6}, Rgb(255, 240, 150));
    const int ex = cx + (frame == 0 ? 4 : frame == 1 ? -3 : 2), ey = tip + 2 + frame;  // an ember
    c.set(ex, ey, Rgb(255, 200, 80));
}

Canvas Torch(int frame) {
    Canvas c = Cell();
    // Post, iron cup, flame.
    c.fillRect(11, 13, 3, 15, Rgb(120, 80, 44));
    c.vLine(13, 13, 27, Rgb(86, 56, 30));
    c.fillRect(9, 28, 7, 2, Rgb(90, 90, 100));
    c.fillRect(8, 10, 9, 3, Rgb(80, 80, 92));
    c.hLine(8, 16, 10, Rgb(140, 140, 156));
    // With base 9 the flame ends on row 8 and the cup starts on row 10. Row 9 stays key until
    // Finish inks it, which draws the dark line between them.
    Flame(c, 12, 9, 9, frame);
    // Light on the post.
    c.vLine(11, 14, 16 + frame, Rgb(200, 140, 70));
    Finish(c);
    return c;
}

Canvas Campfire(int frame) {
    Canvas c = Cell();
    // Each log is a dark line with a lighter one a row above it. The logs come before the flame so
    // that it covers their crossing.
    c.line(5, 27, 18, 23, Rgb(120, 80, 44));
    c.line(5, 26, 18, 22, Rgb(150, 104, 60));
    c.line(6, 23, 19, 27, Rgb(100, 66, 36));
    c.line(6, 22, 19, 26, Rgb(140, 96, 56));
    for (int k = 0; k < 5; ++k) c.fillCircle(4 + k * 4, 28, 1, Rgb(130, 126, 120));
    Flame(c, 11, 24, 12 + (frame == 1 ? 2 : 0), frame);
    Finish(c);
    return c;
}

// Flag: a pennant on a pole that waves in the wind.
Canvas Flag(int frame) {
    Canvas c = Cell();
    c.fillRect(5, 3, 2, 25, Rgb(150, 150, 160));
    c.vLine(6, 3, 27, Rgb(100, 100, 110));
    c.fillCircle(5, 2, 1, Rgb(240, 200, 60));
    c.fillRect(3, 28, 6, 2, Rgb(110, 110, 120));
    for (int x = 7; x < 21; ++x) {
        // The phase moves 2.1 radians per frame, about a third of a full turn, so frame 2 leads
        // smoothly back to frame 0.
        const double wave = std::sin((x - 7) * 0.55 - frame * 2.1) * 1.6;
        // The swing grows from 1/14 at the pole to its full size at column 20, which keeps the
        // cloth fixed to the pole.
        const int top = 4 + int(std::lround(wave * (x - 6) / 14.0));
        // Tapers the cloth from 10 pixels at the pole to 7 at column 20, where 13 * 4 / 14 is 3.
        const int height = 10 - (x - 7) * 4 / 14;
        for (int y = top; y < top + height; ++y) {
            Color col = (y - top) < height / 2 ? Rgb(210, 50, 60) : Rgb(240, 236, 226);
            if (wave > 0.8) col = Shade(col, 82);
            c.set(x, y, col);
        }
    }
    Finish(c);
    return c;
}

}  // namespace

Canvas BuildObjectSheet() {
    Canvas sheet(kObjectColumns * W, kObjectRows * H, kKey);
    // The order here is the row order in the sheet, and the position in a row is the frame number.
    // The table must have an entry for each of the kObjectRows rows.
    Canvas (*const rows[6])(int) = {Coin, Gem, Heart, Campfire, Torch, Flag};
    for (int r = 0; r < kObjectRows; ++r)
        for (int f = 0; f < 3; ++f) sheet.blitOpaque(rows[r](f), 0, 0, W, H, f * W, r * H);
    return sheet;
}

Canvas BuildNumberSheet() {
    // 5 x 7 glyphs, each lit cell a 5 x 5 block with a bevel; gold from top to bottom.
    static const char* const kGlyphs[10][7] = {
        {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
        {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
        {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
        {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
        {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
        {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
        {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."},
        {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
        {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
        {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
    };
    Canvas sheet(10 * kDigitWidth, kDigitHeight, kKey);
    for (int d = 0; d < 10; ++d) {
        Canvas cell(kDigitWidth, kDigitHeight, kKey);
        // Five blocks of 5 pixels from column 7 fill columns 7 to 31, which centres the digit in a
        // cell 39 wide. The free row on top leaves room for an outline.
        const int ox = 7, oy = 1, s = 5;
        for (int gy = 0; gy < 7; ++gy)
            for (int gx = 0; gx < 5; ++gx) {
                if (kGlyphs[d][gy][gx] != '#') continue;
                // Divided by 6, the last glyph row, so that row 0 gets the first colour and row 6
                // reaches t = 256, the second.
                const Color body = Mix(Rgb(255, 226, 90), Rgb(232, 120, 30), gy * 256 / 6);
                for (int j = 0; j < s; ++j)
                    for (int i = 0; i < s; ++i) {
                        Color c = body;
                        const auto lit = [&](int dx, int dy) {
                            const int nx = gx + dx, ny = gy + dy;
                            return nx >= 0 && ny >= 0 && nx < 5 && ny < 7 && kGlyphs[d][ny][nx] == '#';
                        };
                        // Bevels go only on sides without a lit neighbour, so touching blocks
                        // merge into one stroke. The order matters at corners: the shaded sides
                        // come later and win over the light ones.
                        if (j == 0 && !lit(0, -1)) c = Mix(body, Rgb(255, 255, 230), 150);
                        if (i == 0 && !lit(-1, 0)) c = Mix(body, Rgb(255, 255, 230), 110);
                        if (j == s - 1 && !lit(0, 1)) c = Shade(body, 70);
                        if (i == s - 1 && !lit(1, 0)) c = Shade(body, 80);
                        cell.set(ox + gx * s + i, oy + gy * s + j, c);
                    }
            }
        // The first pass lays a brown rim. The second treats that brown as figure and puts ink
        // around it; with ink in both passes the line would not grow.
        cell.outline(0, 0, kDigitWidth, kDigitHeight - 1, kKey, Rgb(90, 40, 20));
        cell.outline(0, 0, kDigitWidth, kDigitHeight - 1, kKey, kInk);
        sheet.blitOpaque(cell, 0, 0, kDigitWidth, kDigitHeight, d * kDigitWidth, 0);
    }
    return sheet;
}

}  // namespace art
