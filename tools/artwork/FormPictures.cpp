// Pictures of the forms: login portraits, logo, exit sign, tool-bar icons, button glyphs
// and the about and window icons.
#include <cmath>

#include "tools/artwork/Sheets.h"

namespace art {

namespace {

// ---------------------------------------------------------------- portraits
// An opaque card: a dithered sky, a strip of meadow, a frame.
Canvas Card(int w, int h, Color top, Color bottom, int groundY) {
    // The thresholds run from 0 to 15 and are added to t, which is in sixteenths of a band. The
    // further a row is into its band, the more of its pixels tip over into the next one, and that
    // gives the dither.
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Five bands, dithered where they meet.
            const int t = y * 4 * 16 / std::max(1, groundY);
            // With groundY 84, row 10 has t = 640 / 84 = 7, so the pixels with a threshold of 9 or
            // more, 7 in 16, take band 1 and the rest stay in band 0. Below the ground t passes 64
            // and the sum could give band 5, so it is held at 4.
            const int band = std::min(4, (t + kBayer[y % 4][x % 4]) / 16);
            // The five bands give the weights 0, 64, 128, 192 and 256.
            c.set(x, y, Mix(top, bottom, band * 64));
        }
    // The sky was painted over the full height, so the meadow must come after it to cover the rows
    // from groundY down.
    for (int y = groundY; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The first meadow row is brighter, which draws the edge of the ground. The darker
            // specks start one row lower so they do not break that edge.
            Color g = (y == groundY) ? Rgb(130, 196, 96) : Rgb(86, 160, 72);
            if (y > groundY && Hash(x, y, 5) % 5 == 0) g = Rgb(64, 134, 62);
            c.set(x, y, g);
        }
    // A few blades stand above the ground line.
    for (int x = 2; x < w - 2; x += 3 + int(Hash(x, 0, 6) % 3)) c.set(x, groundY - 1, Rgb(100, 176, 80));
    // The frame goes on after sky, meadow and blades, so it covers whatever they left in the
    // border pixels.
    for (int x = 0; x < w; ++x) c.set(x, 0, kInk), c.set(x, h - 1, kInk);
    for (int y = 0; y < h; ++y) c.set(0, y, kInk), c.set(w - 1, y, kInk);
    // A light line just inside the top frame. It runs from 1 to w - 2 so the side frames keep
    // their ink.
    for (int x = 1; x < w - 1; ++x) c.set(x, 1, Mix(top, Rgb(255, 255, 255), 120));
    return c;
}

// A figure layer: shapes in flat colours, outlined, laid on the card.
struct Figure {
    // The layer starts filled with kKey, and what still has that colour in done() lets the card
    // show through. A shape painted in kKey would therefore cut a hole in the figure.
    explicit Figure(int w, int h) : l(w, h, kKey) {}
    void ell(int x, int y, int w, int h, Color c) { l.fillEllipse(x, y, w, h, c); }
    void rect(int x, int y, int w, int h, Color c) { l.fillRect(x, y, w, h, c); }
    void poly(std::vector<int> p, Color c) { l.fillPolygon(p, c); }
    void px(int x, int y, Color c) { l.set(x, y, c); }
    void line(int x0, int y0, int x1, int y1, Color c) { l.line(x0, y0, x1, y1, c); }
    // Eyes: dark, with a bright glint, w x h each.
    void eyes(int lx, int rx, int y, int w, int h) {
        // The glint replaces the top-left pixel of the dark block, so it has to follow the
        // rectangle. An eye of 2 x 3 ends up with five dark pixels and one bright one.
        for (int x : {lx, rx}) {
            rect(x, y, w, h, kInk);
            px(x, y, Rgb(250, 250, 255));
        }
    }
    // Finishes the figure, so it is the last call on it. The outline comes first, while kKey still
    // separates figure from background; on the card that difference would be gone. The card is
    // taken by value, drawn on and returned, while the layer itself keeps the outline.
    Canvas done(Canvas card) {
        l.outline(0, 0, l.width(), l.height(), kKey, kInk);
        card.blit(l, 0, 0, kKey);
        return card;
    }
    // Made the same size as the card, so figure and card share coordinates and the layer is laid
    // on at 0, 0.
    Canvas l;
};

// Painted from back to front, since later shapes simply cover earlier ones: legs, arms, tunic,
// head, hair, face. Moving a step changes what hides what.
Canvas PortraitPippa() {  // 44 x 89
    // Row 84 is the first meadow row. The boots are measured from it, so they follow when it
    // moves.
    const int w = 44, h = 89, ground = 84;
    Figure f(w, h);
    const Color skin = Rgb(250, 212, 172), skinS = Rgb(226, 170, 132);
    // Light comes from the left: the lighter tone of a colour goes on the left side of a shape and
    // the darker one on the right. The other portraits are shaded the same way.
    const Color hair = Rgb(226, 112, 40), hairD = Rgb(168, 68, 28), hairL = Rgb(248, 158, 72);
    const Color tunic = Rgb(76, 164, 84), tunicD = Rgb(48, 118, 62), tunicL = Rgb(118, 200, 110);
    const Color legs = Rgb(196, 154, 104), legsD = Rgb(156, 116, 76), boots = Rgb(112, 70, 42), bootsL = Rgb(150, 100, 60);
    // Legs and boots.
    f.rect(15, 55, 6, 22, legs), f.rect(23, 55, 6, 22, legsD);
    // The height is 84 - 73 = 11, so the boots fill rows 73 to 83 and end right above the ground
    // line.
    f.rect(14, 73, 8, ground - 73, boots), f.rect(22, 73, 8, ground - 73, Shade(boots, 85));
    f.rect(14, 73, 8, 2, bootsL), f.rect(22, 73, 8, 2, bootsL);
    f.rect(12, ground - 2, 9, 2, boots), f.rect(23, ground - 2, 9, 2, Shade(boots, 85));
    // Arms behind the tunic's edge.
    f.poly({12, 31, 16, 31, 14, 50, 10, 50}, tunicL);
    f.poly({28, 31, 32, 31, 34, 50, 30, 50}, tunicD);
    // The hands are painted before the tunic, whose flared sides then cover their inner edges.
    f.ell(9, 48, 6, 6, skin), f.ell(29, 48, 6, 6, skinS);
    // Tunic with belt and a flared hem.
    f.poly({14, 29, 30, 29, 32, 58, 12, 58}, tunic);
    // The two shading strips reuse the tunic's outer corners, (30, 29) to (32, 58) here and (14,
    // 29) to (12, 58) below. If the tunic changes shape, they must change with it or they will
    // stick out.
    f.poly({26, 29, 30, 29, 32, 58, 27, 58}, tunicD);
    f.poly({14, 29, 17, 29, 15, 58, 12, 58}, tunicL);
    f.rect(13, 45, 18, 3, Rgb(130, 84, 46));
    f.rect(20, 45, 4, 3, Rgb(236, 200, 90));
    for (int x = 13; x < 32; x += 4) f.px(x, 57, tunicD);
    f.line(28, 29, 15, 45, Rgb(110, 70, 40));  // satchel strap
    f.ell(10, 42, 7, 7, Rgb(150, 100, 56));
    // Neck and head.
    f.rect(19, 26, 6, 4, skinS);
    f.ell(13, 9, 18, 19, skin);
    // A shadow made in two steps: this dark ellipse covers the right side of the head, then a skin
    // ellipse two pixels narrower than the head covers most of it again and leaves a thin
    // crescent.
    f.ell(25, 12, 6, 14, skinS);
    f.ell(13, 9, 16, 18, skin);
    // Hair: a cap with a fringe, two pigtails with green ties.
    f.ell(12, 6, 20, 12, hair);
    // The lower edge zigzags between rows 13 and 19, which makes the strands of the fringe over
    // the forehead.
    f.poly({12, 12, 32, 12, 31, 19, 28, 14, 24, 17, 21, 13, 17, 17, 13, 19}, hair);
    f.ell(15, 7, 8, 4, hairL);
    f.ell(4, 16, 9, 14, hair), f.ell(5, 28, 6, 8, hair);
    f.ell(31, 16, 9, 14, hairD), f.ell(33, 28, 6, 8, hairD);
    f.ell(6, 18, 4, 6, hairL);
    // The ties come after hair and pigtails, because they sit where the two overlap.
    f.rect(10, 15, 4, 3, tunic), f.rect(30, 15, 4, 3, tunic);
    // Face.
    f.eyes(17, 25, 18, 2, 3);
    f.px(17, 17, hairD), f.px(18, 17, hairD), f.px(25, 17, hairD), f.px(26, 17, hairD);
    f.rect(15, 22, 2, 1, Rgb(244, 150, 140)), f.rect(27, 22, 2, 1, Rgb(244, 150, 140));
    f.rect(21, 23, 3, 1, Rgb(190, 90, 80));
    // The corners of the mouth are one row above its middle, which makes the smile.
    f.px(20, 22, Rgb(190, 90, 80)), f.px(24, 22, Rgb(190, 90, 80));
    return f.done(Card(w, h, Rgb(255, 214, 170), Rgb(255, 240, 214), ground));
}

Canvas PortraitRook() {  // 40 x 93
    // At 93 rows this is the tallest portrait. BuildContactSheet lines the portraits up by their
    // bottoms with that number: this one starts at offset 0, the 89-row one 4 rows lower. A taller
    // picture would run up into the label.
    const int w = 40, h = 93, ground = 89;
    Figure f(w, h);
    const Color skin = Rgb(236, 192, 152), skinS = Rgb(206, 152, 116);
    const Color hair = Rgb(52, 50, 70), hairL = Rgb(96, 96, 128);
    const Color coat = Rgb(56, 76, 138), coatD = Rgb(36, 50, 100), coatL = Rgb(92, 114, 180);
    const Color scarf = Rgb(206, 52, 52), scarfD = Rgb(150, 30, 40);
    const Color trousers = Rgb(96, 96, 108), boots = Rgb(44, 38, 48);
    // Legs.
    f.rect(14, 60, 5, 22, trousers), f.rect(21, 60, 5, 22, Shade(trousers, 82));
    f.rect(13, 78, 7, ground - 78, boots), f.rect(20, 78, 7, ground - 78, boots);
    f.rect(11, ground - 2, 9, 2, boots), f.rect(20, ground - 2, 9, 2, boots);
    f.rect(13, 78, 7, 1, Rgb(90, 84, 96)), f.rect(20, 78, 7, 1, Rgb(90, 84, 96));
    // Long coat, open at the front over a grey shirt.
    f.poly({11, 26, 29, 26, 32, 70, 8, 70}, coat);
    f.poly({24, 26, 29, 26, 32, 70, 26, 70}, coatD);
    f.poly({11, 26, 14, 26, 11, 70, 8, 70}, coatL);
    f.poly({17, 28, 23, 28, 22, 52, 18, 52}, Rgb(170, 170, 180));
    // Continues the opening below the shirt, which ends at row 52. The belt is painted afterwards
    // and crosses the shirt at rows 47 to 49.
    f.poly({19, 52, 21, 52, 22, 70, 18, 70}, coatD);
    f.rect(10, 47, 20, 3, Rgb(60, 44, 40));
    f.rect(18, 47, 4, 3, Rgb(200, 190, 140));
    // Arms in sleeves.
    f.poly({8, 27, 12, 27, 10, 54, 5, 54}, coatL);
    f.poly({28, 27, 32, 27, 35, 54, 30, 54}, coatD);
    f.ell(5, 52, 6, 6, skin), f.ell(29, 52, 6, 6, skinS);
    // Scarf round the neck, one end hanging.
    f.rect(15, 22, 11, 5, scarf);
    f.rect(15, 25, 11, 1, scarfD);
    f.poly({22, 24, 27, 24, 28, 42, 24, 42}, scarf);
    f.rect(24, 39, 4, 1, scarfD);
    // Pixels at columns 24, 26 and 28, with the coat showing between them, form the fringe of the
    // scarf.
    for (int x = 24; x < 29; x += 2) f.px(x, 43, scarf);
    // Head with spiky black hair.
    f.ell(12, 6, 16, 18, skin);
    f.ell(23, 9, 5, 13, skinS);
    f.ell(11, 3, 18, 10, hair);
    f.poly({11, 8, 9, 3, 14, 6, 16, 2, 19, 5, 22, 2, 24, 5, 28, 2, 27, 7, 31, 6, 29, 12, 11, 12}, hair);
    f.poly({12, 10, 28, 10, 27, 15, 24, 12, 21, 16, 18, 12, 15, 15, 12, 17}, hair);
    f.rect(14, 4, 5, 2, hairL);
    // A stern face.
    f.eyes(15, 22, 16, 2, 2);
    // Flat brows four pixels wide, and a mouth without raised corners, make the face stern.
    f.rect(14, 14, 4, 1, hair), f.rect(22, 14, 4, 1, hair);
    f.rect(18, 21, 4, 1, Rgb(160, 100, 90));
    f.px(20, 18, skinS), f.px(20, 19, skinS);
    return f.done(Card(w, h, Rgb(90, 110, 170), Rgb(200, 200, 226), ground));
}

Canvas PortraitTansy() {  // 37 x 56
    const int w = 37, h = 56, ground = 52;
    Figure f(w, h);
    const Color skin = Rgb(252, 220, 190), skinS = Rgb(232, 180, 150);
    const Color hair = Rgb(248, 204, 76), hairD = Rgb(206, 150, 40), hairL = Rgb(255, 236, 150);
    const Color dress = Rgb(150, 92, 204), dressD = Rgb(108, 60, 160), dressL = Rgb(190, 140, 236);
    // Long hair behind her.
    f.ell(6, 8, 25, 32, hairD);
    // Narrower than the dark ellipse beneath it, so a dark rim stays, mostly on the right. Both go
    // on before body and head; the hair on top of the head is painted after the face shape.
    f.ell(7, 8, 22, 30, hair);
    // Legs and red shoes.
    f.rect(13, 42, 4, 8, skin), f.rect(20, 42, 4, 8, skinS);
    f.rect(12, 48, 6, ground - 48, Rgb(196, 60, 76)), f.rect(19, 48, 6, ground - 48, Rgb(160, 44, 60));
    // Dress with a wide skirt and a white collar.
    f.poly({12, 22, 25, 22, 26, 30, 31, 44, 6, 44, 11, 30}, dress);
    f.poly({22, 22, 25, 22, 26, 30, 31, 44, 24, 44}, dressD);
    f.poly({12, 22, 14, 22, 12, 31, 8, 44, 6, 44, 11, 30}, dressL);
    f.rect(7, 42, 24, 2, dressD);
    f.rect(14, 21, 9, 3, Rgb(246, 246, 250));
    f.rect(17, 24, 3, 2, Rgb(255, 214, 40));
    // Arms.
    f.poly({10, 23, 13, 23, 11, 35, 8, 35}, dressL);
    f.poly({24, 23, 27, 23, 29, 35, 26, 35}, dressD);
    f.ell(7, 34, 5, 5, skin), f.ell(26, 34, 5, 5, skinS);
    // Head.
    f.ell(10, 5, 17, 17, skin);
    f.ell(21, 8, 5, 12, skinS);
    f.ell(9, 3, 19, 9, hair);
    // The teeth of the fringe end at rows 12 and 13, so the eyes, which start at row 13 and are
    // painted later, stay clear.
    f.poly({9, 7, 28, 7, 27, 12, 24, 9, 21, 12, 18, 9, 15, 12, 12, 9, 10, 13}, hair);
    f.ell(12, 4, 7, 3, hairL);
    // A tansy flower in her hair.
    for (const auto& [x, y] : {std::pair{25, 4}, {28, 6}, {26, 8}, {23, 6}}) f.ell(x, y, 3, 3, Rgb(255, 214, 40));
    f.px(26, 6, Rgb(240, 120, 40));
    // Face.
    f.eyes(14, 21, 13, 2, 3);
    f.rect(12, 17, 2, 1, Rgb(246, 150, 150)), f.rect(24, 17, 2, 1, Rgb(246, 150, 150));
    f.rect(17, 18, 3, 1, Rgb(200, 90, 90));
    return f.done(Card(w, h, Rgb(196, 170, 236), Rgb(240, 230, 250), ground));
}

Canvas PortraitMoss() {  // 34 x 44
    const int w = 34, h = 44, ground = 40;
    Figure f(w, h);
    const Color hood = Rgb(92, 146, 62), hoodD = Rgb(58, 102, 44), hoodL = Rgb(136, 186, 84);
    const Color robe = Rgb(146, 104, 62), robeD = Rgb(104, 72, 42), robeL = Rgb(178, 136, 86);
    const Color beard = Rgb(240, 240, 232), beardS = Rgb(192, 192, 188);
    const Color skin = Rgb(232, 180, 140);
    // Robe to the ground, feet peeking out.
    f.rect(10, ground - 3, 6, 3, Rgb(76, 54, 38)), f.rect(18, ground - 3, 6, 3, Rgb(76, 54, 38));
    // The hem ends at ground - 3, the row where the feet begin, so the feet show below it in full.
    f.poly({11, 18, 23, 18, 27, ground - 3, 7, ground - 3}, robe);
    f.poly({20, 18, 23, 18, 27, ground - 3, 21, ground - 3}, robeD);
    f.poly({11, 18, 13, 18, 9, ground - 3, 7, ground - 3}, robeL);
    f.rect(9, 29, 16, 2, Rgb(90, 60, 30));
    // Sleeves and hands; a walking stick.
    f.rect(29, 6, 2, ground - 6, Rgb(120, 84, 50));
    f.ell(27, 4, 6, 5, Rgb(100, 160, 70));
    f.poly({8, 20, 12, 20, 10, 30, 5, 30}, robeL);
    f.poly({22, 20, 26, 20, 30, 28, 26, 29}, robeD);
    // Painted after the stick, so the right hand, from column 27 to 31, closes over the stick at
    // columns 29 and 30.
    f.ell(4, 29, 5, 4, skin), f.ell(27, 25, 5, 4, skin);
    // Hood with a long point that flops back.
    f.poly({6, 20, 28, 20, 26, 9, 20, 4, 12, 1, 3, 2, 9, 6, 8, 12}, hood);
    f.poly({20, 4, 26, 9, 28, 20, 23, 20}, hoodD);
    f.poly({3, 2, 12, 1, 10, 4}, hoodL);
    f.ell(9, 6, 6, 3, hoodL);
    // Face in the hood, big beard.
    f.ell(11, 10, 12, 10, skin);
    f.rect(11, 10, 12, 2, hoodD);
    f.eyes(13, 19, 13, 2, 2);
    f.rect(12, 12, 4, 1, beardS), f.rect(18, 12, 4, 1, beardS);
    f.ell(15, 14, 4, 3, Rgb(220, 150, 120));
    // The beard follows face and belt: it covers the chin from row 16 and hangs to about row 33,
    // over the belt at rows 29 and 30. The mouth is painted on top of it afterwards.
    f.poly({10, 16, 24, 16, 22, 26, 17, 33, 12, 26}, beard);
    f.poly({19, 16, 24, 16, 22, 26, 17, 33}, beardS);
    f.rect(15, 18, 4, 1, Rgb(170, 110, 90));
    return f.done(Card(w, h, Rgb(150, 200, 150), Rgb(226, 240, 210), ground));
}

// ---------------------------------------------------------------- logo and signs
// A blackberry: drupelets with a glint each.
void Berry(Canvas& c, int cx, int cy, int r) {
    const Color body = Rgb(70, 30, 90), dark = Rgb(40, 16, 56), light = Rgb(170, 120, 200);
    // The dark disc is the ground that shows between the drupelets.
    c.fillCircle(cx, cy, r, dark);
    for (int j = -r + 1; j <= r - 1; j += 2)
        for (int i = -r + 1; i <= r - 1; i += 2) {
            // Keeps the drupelets' centres inside the disc. For r = 6 the offsets are the odd
            // numbers from -5 to 5 and the limit is 25: (3, 3) gives 18 and is drawn, (5, 1) gives
            // 26 and is left out, so 16 remain.
            if (i * i + j * j > (r - 1) * (r - 1)) continue;
            // Shifts some rows sideways by a pixel so the drupelets do not stand in plain columns.
            // The remainder keeps the sign of j, so for r = 5 the rows -4, -2, 0, 2, 4 shift by 0,
            // -1, 0, 1, 0.
            c.fillCircle(cx + i + (j / 2 % 2), cy + j, 1, body);
            c.set(cx + i + (j / 2 % 2) - 1, cy + j - 1, light);
        }
}

void Leaf(Canvas& c, int x0, int y0, int x1, int y1, int width, Color base, Color vein) {
    // The two ends must differ, because the next line divides by this length.
    const double len = std::hypot(double(x1 - x0), double(y1 - y0));
    // A vector of length 1 at right angles to the line between the tips. It tells which way the
    // leaf widens.
    const double nx = -(y1 - y0) / len, ny = (x1 - x0) / len;
    std::vector<int> pts;
    const int steps = 8;
    for (int k = 0; k <= steps; ++k) {  // one side out, the other side back
        // The sine is 0 at the tips and 1 in the middle, so width is the reach to one side and the
        // leaf is about twice as broad. From (20, 30) to (10, 18) with width 5, the middle (15,
        // 24) is pushed out to (19, 21) on this side and to (11, 27) on the other.
        const double t = double(k) / steps, bulge = std::sin(t * 3.14159) * width;
        pts.push_back(int(std::lround(x0 + (x1 - x0) * t + nx * bulge)));
        pts.push_back(int(std::lround(y0 + (y1 - y0) * t + ny * bulge)));
    }
    // Runs from 7 down to 1 because the first loop already added both tips. The points then go
    // once round the leaf, 9 + 7 = 16 of them, and the polygon does not cross itself.
    for (int k = steps - 1; k >= 1; --k) {
        const double t = double(k) / steps, bulge = std::sin(t * 3.14159) * width;
        pts.push_back(int(std::lround(x0 + (x1 - x0) * t - nx * bulge)));
        pts.push_back(int(std::lround(y0 + (y1 - y0) * t - ny * bulge)));
    }
    c.fillPolygon(pts, base);
    c.line(x0, y0, x1, y1, vein);
}

Canvas Logo() {  // 74 x 74
    Canvas c(74, 74, kKey);
    const int cx = 37, cy = 34;
    c.fillCircle(cx, cy, 33, Rgb(46, 100, 50));
    // Each smaller disc leaves a ring of the one below: two pixels of green, then two of gold.
    c.fillCircle(cx, cy, 31, Rgb(230, 190, 80));
    c.fillCircle(cx, cy, 29, Rgb(252, 244, 218));
    // Shifted by 3 and then covered by an unshifted disc of the same size, so only a shaded
    // crescent at the lower right remains.
    c.fillCircle(cx + 3, cy + 3, 25, Rgb(244, 232, 196));
    c.fillCircle(cx, cy, 25, Rgb(252, 244, 218));
    // The bramble: a thorny cane, leaves, a flower and berries.
    for (int x = 14; x <= 60; ++x) {
        // Half a sine wave: the cane starts at row 38 at x = 14, rises to row 24 at x = 37 and is
        // back at row 38 at x = 60.
        const int y = cy + 4 - int(std::lround(std::sin((x - 14) / 46.0 * 3.14159) * 14));
        c.fillRect(x, y, 1, 3, Rgb(120, 60, 60));
        // Thorns at the columns divisible by 7, from 14 to 56, each two pixels leaning to the
        // right.
        if (x % 7 == 0) c.set(x, y - 1, Rgb(90, 40, 40)), c.set(x + 1, y - 2, Rgb(90, 40, 40));
    }
    Leaf(c, 20, 30, 10, 18, 5, Rgb(76, 150, 70), Rgb(40, 100, 50));
    Leaf(c, 48, 24, 60, 14, 5, Rgb(96, 170, 80), Rgb(46, 110, 56));
    Leaf(c, 40, 24, 43, 15, 3, Rgb(76, 150, 70), Rgb(40, 100, 50));
    Berry(c, 28, 30, 6);
    Berry(c, 40, 33, 5);
    Berry(c, 52, 32, 4);
    for (int k = 0; k < 5; ++k) {  // white flower
        // Five petals a fifth of a turn apart. Rows grow downwards, so starting at minus a quarter
        // turn puts the first petal straight above the centre, at (22, 10).
        const double a = k * 1.2566 - 1.57;
        c.fillCircle(22 + int(std::lround(4 * std::cos(a))), 14 + int(std::lround(4 * std::sin(a))), 2, Rgb(255, 255, 250));
    }
    c.fillCircle(22, 14, 1, Rgb(250, 200, 60));
    DrawText(c, cx - TextWidth("TINY") / 2 + 1, 7, "TINY", Rgb(46, 100, 50));
    // Ribbon with the name.
    c.fillPolygon({2, 50, 10, 50, 10, 62, 2, 62, 6, 56}, Rgb(150, 30, 40));
    c.fillPolygon({72, 50, 64, 50, 64, 62, 72, 62, 68, 56}, Rgb(150, 30, 40));
    // The band covers the inner ends of the two tails. It ends at row 59 and they reach to about
    // row 62, so they seem to hang behind it.
    c.fillRect(7, 47, 60, 13, Rgb(200, 50, 56));
    // hLine takes the first and last column and then the row, so 7 to 66 matches the band's width
    // of 60.
    c.hLine(7, 66, 47, Rgb(236, 110, 110));
    c.hLine(7, 66, 59, Rgb(140, 26, 36));
    // TextWidth needs the same scale as DrawText, or the name would not be centred.
    DrawText(c, cx - TextWidth("BRAMBLE", 2) / 2 + 1, 49, "BRAMBLE", Rgb(255, 246, 220), 2);
    // The outline waits until everything is painted, so the badge and the ribbon get one common
    // contour.
    c.outline(0, 0, 74, 74, kKey, kInk);
    return c;
}

Canvas ExitSign() {  // 57 x 31
    Canvas c(57, 31, kKey);
    const Color wood = Rgb(176, 122, 66), woodD = Rgb(120, 80, 40), woodL = Rgb(214, 164, 100);
    c.fillRect(9, 20, 3, 10, woodD), c.fillRect(45, 20, 3, 10, woodD);
    // The board covers the tops of the posts, which then show only at rows 23 to 29. The lighter
    // rectangle is one pixel smaller on each side and leaves a dark rim.
    c.fillRect(1, 1, 55, 22, woodD);
    c.fillRect(2, 2, 53, 20, wood);
    for (int y = 2; y < 22; y += 5) c.hLine(2, 54, y, woodL);
    // Only the first entry names std::pair; it sets the type, and the bare braces after it are
    // converted to it.
    for (const auto& [x, y] : {std::pair{4, 4}, {52, 4}, {4, 19}, {52, 19}}) c.set(x, y, Rgb(80, 80, 90));
    // An open door with a walker leaving, then the word.
    c.fillRect(6, 5, 9, 14, Rgb(60, 40, 30));
    c.fillPolygon({6, 5, 10, 7, 10, 20, 6, 18}, Rgb(130, 200, 120));
    c.fillCircle(12, 9, 1, Rgb(255, 240, 200));
    // The body ends at (13, 15), where both legs start, so these points have to move together.
    c.line(12, 11, 13, 15, Rgb(255, 240, 200));
    c.line(13, 15, 11, 18, Rgb(255, 240, 200));
    c.line(13, 15, 15, 17, Rgb(255, 240, 200));
    c.line(12, 12, 15, 12, Rgb(255, 240, 200));
    DrawText(c, 21, 7, "EXIT", Rgb(255, 246, 220), 2);
    c.outline(0, 0, 57, 31, kKey, kInk);
    return c;
}

// ---------------------------------------------------------------- icons and glyphs
Canvas Icon16(int which) {
    // The cases 0 to 6 are also the places in the tool bar. Another number would paint no shape.
    Canvas c(16, 16, kKey);
    switch (which) {
        case 0:  // map scroll
            c.fillRect(2, 3, 12, 10, Rgb(240, 224, 180));
            c.fillRect(1, 2, 2, 12, Rgb(200, 170, 110)), c.fillRect(13, 2, 2, 12, Rgb(200, 170, 110));
            c.line(4, 10, 7, 6, Rgb(200, 60, 60)), c.line(7, 6, 11, 8, Rgb(200, 60, 60));
            c.set(11, 8, Rgb(120, 30, 30)), c.fillRect(4, 5, 2, 2, Rgb(80, 150, 80));
            break;
        case 1:  // chat bubble
            c.fillEllipse(1, 2, 14, 10, Rgb(250, 250, 250));
            c.fillPolygon({4, 10, 8, 10, 3, 14}, Rgb(250, 250, 250));
            for (int x = 5; x <= 11; x += 3) c.set(x, 7, Rgb(60, 90, 160));
            break;
        case 2:  // save disk
            c.fillRect(2, 2, 12, 12, Rgb(60, 90, 170));
            c.fillRect(4, 2, 8, 4, Rgb(220, 224, 232));
            // The same blue as the disk's body, so it looks like a slot in the metal shutter.
            c.fillRect(9, 3, 2, 2, Rgb(60, 90, 170));
            c.fillRect(4, 9, 8, 5, Rgb(250, 250, 250));
            break;
        case 3:  // map editor: brush
            c.line(3, 13, 11, 5, Rgb(170, 120, 70)), c.line(4, 13, 12, 5, Rgb(130, 90, 50));
            c.fillRect(11, 2, 3, 4, Rgb(220, 70, 60));
            c.set(13, 2, Rgb(255, 150, 130));
            break;
        case 4:  // leave the game: a door and an arrow out of it
            c.fillRect(2, 1, 8, 14, Rgb(110, 70, 40));
            c.fillRect(3, 2, 6, 12, Rgb(60, 40, 28));
            c.fillPolygon({3, 2, 7, 4, 7, 15, 3, 13}, Rgb(176, 120, 66));
            c.set(6, 9, Rgb(250, 220, 90));
            c.fillRect(8, 7, 4, 3, Rgb(60, 170, 80));
            c.fillPolygon({11, 4, 15, 8, 11, 12}, Rgb(60, 170, 80));
            break;
        case 5:  // about: an "i" in a blue disc
            c.fillCircle(8, 7, 7, Rgb(50, 110, 210));
            // Smaller and one pixel up and to the left, so the darker disc stays visible as a
            // shaded rim at the lower right.
            c.fillCircle(7, 6, 5, Rgb(80, 140, 230));
            c.fillRect(7, 3, 2, 2, Rgb(255, 255, 255));
            c.fillRect(7, 6, 2, 6, Rgb(255, 255, 255));
            c.hLine(6, 9, 11, Rgb(255, 255, 255));
            break;
        case 6:  // settings: a cogwheel
            // Two straight and two slanting bars give eight teeth. The disc painted next hides
            // their crossing and becomes the wheel's body, and the pale disc makes the hole.
            c.fillRect(7, 1, 2, 14, Rgb(120, 126, 138)), c.fillRect(1, 7, 14, 2, Rgb(120, 126, 138));
            c.fillPolygon({3, 4, 4, 3, 13, 12, 12, 13}, Rgb(120, 126, 138));
            c.fillPolygon({12, 3, 13, 4, 4, 13, 3, 12}, Rgb(120, 126, 138));
            c.fillCircle(8, 8, 5, Rgb(150, 156, 168));
            c.fillCircle(8, 8, 2, Rgb(235, 238, 242));
            break;
    }
    c.outline(0, 0, 16, 16, kKey, kInk);
    // Sprites and the desktop icon are read with their bottom-left pixel as the key colour.
    // Setting it last keeps that true here too, whatever the outline did near the corner.
    c.set(0, 15, kKey);
    return c;
}

Canvas ButtonGlyph(bool ok, bool enabled) {
    Canvas c(16, 16, kKey);
    // When disabled, ok no longer affects the colours: tick and cross share the same greys and
    // differ only in shape.
    const Color main = enabled ? (ok ? Rgb(40, 170, 70) : Rgb(210, 50, 50)) : Rgb(150, 150, 150);
    const Color light = enabled ? (ok ? Rgb(120, 220, 120) : Rgb(250, 130, 120)) : Rgb(200, 200, 200);
    const Color ink = enabled ? kInk : Rgb(110, 110, 110);
    if (ok) {
        c.fillPolygon({1, 8, 4, 5, 7, 8, 13, 1, 15, 4, 7, 13}, main);
        c.line(2, 8, 4, 6, light), c.line(7, 9, 13, 2, light);
    } else {
        c.fillPolygon({2, 4, 4, 2, 8, 6, 12, 2, 14, 4, 10, 8, 14, 12, 12, 14, 8, 10, 4, 14, 2, 12, 6, 8}, main);
        c.line(3, 4, 7, 8, light), c.line(9, 6, 12, 3, light);
    }
    c.outline(0, 0, 16, 16, kKey, ink);
    c.set(0, 15, kKey);
    return c;
}

Canvas ButtonGlyphs(bool ok) {
    Canvas c(32, 16, kKey);
    // The left half is the enabled glyph and the right half the disabled one.
    c.blitOpaque(ButtonGlyph(ok, true), 0, 0, 16, 16, 0, 0);
    c.blitOpaque(ButtonGlyph(ok, false), 0, 0, 16, 16, 16, 0);
    return c;
}

Canvas WindowIcon() {  // 32 x 32: the blackberry emblem
    Canvas c(32, 32, kKey);
    Leaf(c, 6, 20, 4, 4, 5, Rgb(76, 150, 70), Rgb(40, 100, 50));
    Leaf(c, 18, 10, 30, 2, 5, Rgb(96, 170, 80), Rgb(46, 110, 56));
    c.line(15, 2, 16, 10, Rgb(60, 110, 50));
    // Painted over the lower ends of leaves and stalk, so they seem to grow from behind the berry.
    // The small green cap then goes on top.
    Berry(c, 15, 19, 9);
    c.fillPolygon({11, 9, 19, 9, 15, 13}, Rgb(76, 150, 70));
    // No shape comes near the bottom-left corner, so that pixel keeps kKey. DesktopIcon reads its
    // transparent colour there, and a shape reaching the corner would change what it clears.
    c.outline(0, 0, 32, 32, kKey, kInk);
    return c;
}

Canvas AboutIcon() {  // 32 x 32: a scroll and a quill
    Canvas c(32, 32, kKey);
    c.fillRect(5, 6, 20, 20, Rgb(244, 230, 190));
    c.fillRect(3, 4, 24, 3, Rgb(214, 186, 128)), c.fillRect(3, 25, 24, 3, Rgb(214, 186, 128));
    c.hLine(3, 26, 5, Rgb(240, 214, 160)), c.hLine(3, 26, 26, Rgb(240, 214, 160));
    // Lines of writing of uneven length: the even rows 10, 16 and 22 end at column 20, the odd
    // rows 13 and 19 at column 17.
    for (int y = 10; y < 23; y += 3) c.hLine(8, 8 + 12 - (y % 2) * 3, y, Rgb(140, 120, 100));
    c.fillPolygon({29, 1, 30, 3, 19, 20, 18, 19}, Rgb(250, 250, 250));
    c.fillPolygon({29, 1, 24, 4, 20, 14, 19, 18}, Rgb(200, 210, 230));
    c.line(18, 20, 20, 16, Rgb(60, 60, 80));
    Berry(c, 9, 22, 3);
    c.outline(0, 0, 32, 32, kKey, kInk);
    return c;
}

}  // namespace

// BuildContactSheet looks these pictures up by name and takes the first one when a name is not
// found, so a name changed only here would show a portrait in that place. The list must not be
// empty for that either.
std::vector<std::pair<std::string, Canvas>> BuildFormPictures() {
    // The width is 7 icons of 16 pixels. One more icon needs a wider canvas, a higher loop limit
    // and a new case in Icon16.
    Canvas toolbar(112, 16, kKey);
    for (int i = 0; i < 7; ++i) toolbar.blitOpaque(Icon16(i), 0, 0, 16, 16, 16 * i, 0);
    return {
        {"portrait_1.bmp", PortraitPippa()}, {"portrait_2.bmp", PortraitRook()},
        {"portrait_3.bmp", PortraitTansy()}, {"portrait_4.bmp", PortraitMoss()},
        {"logo.bmp", Logo()},                {"exit.bmp", ExitSign()},
        {"about_icon.bmp", AboutIcon()},     {"window_icon.bmp", WindowIcon()},
        {"toolbar_icons.bmp", toolbar},      {"button_ok.bmp", ButtonGlyphs(true)},
        {"button_close.bmp", ButtonGlyphs(false)},
    };
}

}  // namespace art
