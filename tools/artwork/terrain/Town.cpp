/*
 * Paints the built tiles of the sheet, from walls, gates, house fronts and roofs to single things
 * such as barrels and beds. Structures that fill the tile are coloured straight onto one canvas,
 * while fences and most things are drawn on a keyed layer that Over then lays on a ground tile.
 * TownThing chooses between two private painters, one that outlines its figure and one that does
 * not. The shared grounds are copied before they are changed, and the painters keep no state of
 * their own. Later strokes cover earlier ones, so the order of the calls is part of the picture.
 */
#include "tools/artwork/terrain/TerrainTiles.h"

#include <algorithm>

namespace art::terrain {

// Top of a thick stone wall, seen from above, with battlements along its length.
Tile WallTop(bool eastWest) {
    Tile t(T, T, kWallStone);
    const Tile stones = StoneTexture(kWallStone, kWallLight, kWallDark, Rgb(120, 112, 104), 4, 5, 8, 81);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // The pattern is written once, in terms of across and along the wall, and swapping x
            // and y turns it. With eastWest the merlons fall on rows 2 to 4, otherwise on columns
            // 2 to 4.
            const int across = eastWest ? y : x, along = eastWest ? x : y;
            Color c = stones.get(x, y);
            // The tests below run in order and the last match wins. The stone texture is left
            // showing where across is 6 to 13, and at 5 between two merlons.
            if (across <= 1) c = kWallLight;
            if (across >= 14) c = kWallDark;
            // Merlons: raised blocks along the outer side.
            if (across >= 2 && across <= 4) c = (along % 6 < 4) ? (across == 2 ? kWallLight : Rgb(186, 178, 164)) : Rgb(132, 124, 116);
            // Shadow at the foot of a merlon. A block is 4 pixels long and a gap 2, so along =
            // 0..3, 6..9 and 12..15 are blocks, while 4, 5, 10 and 11 are gaps.
            if (across == 5 && along % 6 < 4) c = kWallDark;
            t.set(x, y, c);
        }
    // Comes after the loop because it replaces the kWallDark that across >= 14 put on row 15.
    if (eastWest)  // the wall's face is seen below its top
        for (int x = 0; x < T; ++x) t.set(x, 15, Rgb(84, 78, 74));
    return t;
}

Tile Tower() {
    Tile t(T, T, kWallDark);
    const Tile stones = StoneTexture(Rgb(160, 150, 140), kWallLight, kWallDark, Rgb(110, 102, 96), 4, 4, 6, 83);
    // Stops one pixel short of the tile's edges, so the kWallDark fill stays visible as a rim.
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x) t.set(x, y, stones.get(x, y));
    for (int k = 0; k < 4; ++k) {  // corner merlons
        // The low bit of k picks the column and k / 2 the row: k = 2 gives x = 1, y = 11, the
        // lower left corner. A block is 4 pixels wide, so one that starts at 11 ends at 14, inside
        // the rim.
        const int x = (k % 2) ? 11 : 1, y = (k / 2) ? 11 : 1;
        t.fillRect(x, y, 4, 4, Rgb(190, 182, 168));
        t.hLine(x, x + 3, y + 3, kWallDark);
        t.vLine(x + 3, y, y + 3, kWallDark);
    }
    // The rim's lower and right sides are darkened again, which makes the tower look raised.
    t.hLine(0, 15, 15, Rgb(70, 64, 60));
    t.vLine(15, 0, 15, Rgb(70, 64, 60));
    return t;
}

// Brick face of a wall: the side a walker sees.
Tile BrickFace(Color brick, Color light, Color mortar, int seed) {
    Tile t(T, T, mortar);
    Rng rng{std::uint64_t(seed)};
    for (int row = 0; row < 4; ++row) {
        // A course is 3 rows of brick and 1 of mortar, and a brick is 7 pixels wide with a joint
        // of 1. Even courses have their joints at x = 7 and 15. Odd ones start at -4, with bricks
        // at -4, 4 and 12, which moves the joints to 3 and 11.
        const int off = (row % 2) * 4;
        for (int x = -off; x < T; x += 8) {
            // Drawn once per brick, so a brick has one shade; a draw per pixel would speckle it.
            // The draws follow one another in sequence, so an extra one changes the bricks after
            // it.
            const Color c = Mix(brick, light, rng.range(0, 90));
            // In odd courses x + i runs from -4 to 18, so this counts on Canvas::set dropping
            // pixels outside the tile.
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 7; ++i) t.set(x + i, row * 4 + j, j == 0 ? Mix(c, light, 120) : c);
        }
    }
    return t;
}

Tile Gate(bool northSouth) {
    // An archway in the wall: the road passes between two pillars.
    Tile t = Cobble();
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // The pillars take 0 to 2 and 13 to 15 across the road, which leaves ten pixels of
            // cobbles between them. The line of each pillar that faces the road, 2 or 13, is the
            // dark one.
            const int across = northSouth ? x : y;
            if (across <= 2 || across >= 13) t.set(x, y, across == 2 || across == 13 ? kWallDark : kWallStone);
        }
    // A light pixel every 4 marks the courses of the pillars. The far pillar gets its marks at 14,
    // not 13, so that its dark inner edge stays whole.
    for (int k = 0; k < T; k += 4) {
        if (northSouth) t.set(0, k, kWallLight), t.set(14, k, kWallLight);
        else t.set(k, 0, kWallLight), t.set(k, 14, kWallLight);
    }
    return t;
}

Tile HouseWall(HousePart part, bool stone) {
    // Either material first gives a complete wall, and the part is painted over it, so windows and
    // doors need no wall of their own.
    Tile t = stone ? BrickFace(Rgb(176, 164, 148), Rgb(206, 196, 180), Rgb(124, 116, 106), 91)
                   : Tile(T, T, Rgb(236, 222, 190));
    if (!stone) {  // plaster with timber frame
        for (int y = 0; y < T; ++y) t.set(0, y, kWoodDark), t.set(15, y, kWoodDark);
        // Row 1 is drawn after the side posts and therefore crosses them at columns 0 and 15.
        t.hLine(0, 15, 0, kWoodDark), t.hLine(0, 15, 1, kWood), t.hLine(0, 15, 15, kWoodDark);
        // The loop keeps inside the timber frame. Roughly one pixel in nine is darkened, picked by
        // a hash of its position, so no generator has to be seeded.
        for (int x = 1; x < 15; ++x)
            for (int y = 2; y < 15; ++y)
                if (Hash(x, y, 93) % 9 == 0) t.set(x, y, Rgb(222, 206, 172));
    }
    // The diagonal brace is for a blank plaster wall; behind a window or door it would show as
    // loose ends.
    if (part == HousePart::Wall && !stone) t.line(1, 14, 14, 2, kWood);
    if (part == HousePart::Window) {
        // Painted from the outside in: the frame covers x 3..12 and y 4..11, and the glass leaves
        // one pixel of it on each side. The crossbars have to follow the glass or it would hide
        // them.
        t.fillRect(3, 4, 10, 8, kWoodDark);
        t.fillRect(4, 5, 8, 6, Rgb(110, 170, 214));
        t.fillRect(4, 5, 3, 2, Rgb(190, 226, 246));
        t.vLine(8, 5, 10, kWoodDark), t.hLine(4, 11, 8, kWoodDark);
        t.fillRect(2, 12, 12, 2, stone ? Rgb(150, 140, 128) : Rgb(150, 70, 60));  // sill
        // Three blossoms on row 11, the lowest row of the frame, directly above the sill that
        // begins on row 12.
        t.set(4, 11, Rgb(230, 80, 90)), t.set(7, 11, Rgb(250, 210, 80)), t.set(10, 11, Rgb(230, 80, 90));
    }
    if (part == HousePart::Door) {
        t.fillRect(3, 2, 10, 14, kWoodDark);
        t.fillRect(4, 3, 8, 13, Rgb(150, 96, 52));
        // Grooves fall on columns 5, 7, 9 and 11, so the handle at column 10 sits on a plank
        // between two of them.
        for (int x = 5; x < 12; x += 2) t.vLine(x, 3, 15, Rgb(130, 82, 44));
        t.fillRect(4, 3, 8, 1, Rgb(176, 120, 70));
        t.set(10, 9, Rgb(240, 210, 90));
        // The step goes last because the door reaches down to row 15 as well. It sticks out one
        // pixel past the frame on both sides.
        t.hLine(2, 13, 15, Rgb(110, 104, 98));
    }
    return t;
}

Tile Fence(FenceKind kind) {
    Tile ground = Grass();
    Tile l = Layer();
    const Color post = Rgb(186, 140, 86), dark = Rgb(120, 84, 50);
    if (kind == FenceKind::EastWest) {
        // The rails run from column 0 to 15 so that they meet those of a fence tile alongside.
        l.hLine(0, 15, 6, post), l.hLine(0, 15, 10, post);
        l.hLine(0, 15, 7, dark), l.hLine(0, 15, 11, dark);
        // Posts start at 2 and 10, and the next tile's first one lands at 18, so the spacing of 8
        // carries on over the edge. They follow the rails in order to stand in front of them.
        for (int x : {2, 10}) l.fillRect(x, 3, 3, 11, post), l.vLine(x + 2, 3, 13, dark);
    } else if (kind == FenceKind::NorthSouth) {
        l.vLine(7, 0, 15, post), l.vLine(8, 0, 15, dark);
        for (int y : {1, 9}) l.fillRect(6, y, 4, 5, post), l.hLine(6, 9, y + 4, dark);
    } else {
        l.fillRect(6, 4, 4, 10, post), l.vLine(9, 4, 13, dark), l.hLine(6, 9, 4, Rgb(220, 180, 120));
    }
    // The shadow goes on the ground, since on the layer it would be outlined as part of the fence.
    Shadow(ground, 2, 12, 12, 3);
    l.outline(0, 0, T, T, kKey, Rgb(70, 46, 26));
    return Over(ground, l);
}

namespace {

// Things that stand outdoors, outlined. Barrels, crates and pots stand on grass; the rest on
// cobbles or on a ground of their own.
Tile OutdoorThing(Thing thing, const Tile* onGround) {
    const bool onGrass = thing == Thing::Barrel || thing == Thing::Crate || thing == Thing::Crates || thing == Thing::Pots;
    // Only a starting choice, as several cases assign Grass() instead. They do so before calling
    // Shadow, because a later assignment would wipe the shadow out.
    Tile ground = onGrass ? Grass() : Cobble();
    Tile l = Layer();
    Color ink = kInk;
    switch (thing) {
        case Thing::Well:
            ground = Grass();
            Shadow(ground, 1, 9, 15, 6);
            l.fillEllipse(2, 5, 12, 9, Rgb(150, 146, 140));
            l.fillEllipse(4, 6, 8, 5, Rgb(40, 70, 120));
            l.fillEllipse(5, 7, 4, 2, Rgb(80, 130, 190));
            l.vLine(2, 1, 9, kWoodDark), l.vLine(13, 1, 9, kWoodDark);
            // The roof's peak is at y = -1, above the tile, so its tip is cut off. It is drawn
            // after the posts and hides their upper ends.
            l.fillPolygon({1, 2, 8, -1, 15, 2, 15, 3, 1, 3}, Rgb(170, 60, 50));
            l.hLine(3, 12, 4, kWood);
            l.vLine(8, 4, 7, Rgb(200, 190, 170));
            break;
        case Thing::Signpost:
            ground = Grass();
            Shadow(ground, 5, 12, 7, 3);
            l.fillRect(7, 6, 2, 8, kWoodDark);
            l.fillRect(2, 2, 12, 5, kWood);
            l.fillRect(2, 2, 12, 1, kWoodLight);
            l.hLine(4, 11, 4, kWoodDark);
            // The arrow's point, joined to the right end of the board, which stops at column 13.
            l.fillPolygon({14, 2, 16, 4, 14, 7}, kWood);
            break;
        case Thing::LampPost:
            Shadow(ground, 5, 12, 7, 3);
            l.fillRect(7, 5, 2, 9, Rgb(60, 60, 70));
            l.fillRect(6, 13, 4, 2, Rgb(60, 60, 70));
            l.fillRect(5, 1, 6, 5, Rgb(60, 60, 70));
            l.fillRect(6, 2, 4, 3, Rgb(255, 226, 120));
            l.set(6, 2, Rgb(255, 248, 200));
            break;
        case Thing::Barrel:
            Shadow(ground, 2, 11, 12, 4);
            l.fillEllipse(3, 2, 10, 12, Rgb(150, 96, 50));
            l.fillRect(4, 3, 8, 10, Rgb(170, 112, 60));
            l.hLine(3, 12, 5, Rgb(90, 90, 96)), l.hLine(3, 12, 10, Rgb(90, 90, 96));
            l.fillEllipse(4, 2, 8, 3, Rgb(196, 146, 90));
            // The highlight follows the hoops and runs over them.
            l.vLine(5, 4, 12, Rgb(196, 140, 80));
            break;
        case Thing::Crate:
        case Thing::Crates: {
            const bool two = thing == Thing::Crates;
            Shadow(ground, 2, 11, 13, 4);
            for (int k = 0; k < (two ? 2 : 1); ++k) {
                // A single crate is 10 pixels wide at (3, 3). A pair is 8 wide each: the first
                // covers x 1..8 and y 2..9, the second x 7..14 and y 6..13, so the second overlaps
                // the first and stands in front.
                const int x = two ? (k ? 7 : 1) : 3, y = two ? (k ? 6 : 2) : 3, s = two ? 8 : 10;
                l.fillRect(x, y, s, s, Rgb(196, 150, 90));
                l.fillRect(x, y, s, 1, Rgb(226, 186, 126));
                l.line(x, y, x + s - 1, y + s - 1, Rgb(150, 106, 60));
                l.fillRect(x, y + s - 1, s, 1, Rgb(140, 98, 56));
                l.fillRect(x + s - 1, y, 1, s, Rgb(140, 98, 56));
            }
            break;
        }
        case Thing::HayBale:
            ground = Grass();
            Shadow(ground, 1, 10, 15, 5);
            l.fillEllipse(1, 3, 14, 11, Rgb(214, 180, 90));
            l.fillEllipse(2, 4, 8, 6, Rgb(236, 208, 120));
            // Loose straws at x = 3, 5, 7, 9, 11 and 13, on rows 6, 7, 8 and then 6, 7, 8 again.
            for (int k = 0; k < 6; ++k) l.set(3 + 2 * k, 6 + (k % 3), Rgb(180, 146, 64));
            l.vLine(8, 3, 13, Rgb(170, 120, 60));
            // A brown outline in place of kInk, closer to the colour of the straw.
            ink = Rgb(110, 84, 40);
            break;
        case Thing::FlowerBox:
            ground = Grass();
            l.fillRect(1, 8, 14, 6, kWood);
            l.hLine(1, 14, 8, kWoodLight), l.hLine(1, 14, 13, kWoodDark);
            // Flowers at x = 3, 6, 9 and 12. The step is odd, so x % 2 flips each time and the two
            // petal colours alternate.
            for (int x = 3; x < 14; x += 3) Flower(l, x, 6, x % 2 ? Rgb(240, 80, 100) : Rgb(250, 200, 70), Rgb(255, 250, 200));
            break;
        case Thing::Bench:
            Shadow(ground, 1, 11, 15, 4);
            l.fillRect(1, 3, 14, 3, kWood), l.hLine(1, 14, 3, kWoodLight);
            // The back ends on row 5 and the seat starts on row 7; row 6 stays unpainted here to
            // keep them apart.
            l.fillRect(1, 7, 14, 4, kWood), l.hLine(1, 14, 7, kWoodLight);
            l.fillRect(2, 11, 2, 3, kWoodDark), l.fillRect(12, 11, 2, 3, kWoodDark);
            break;
        case Thing::Statue:
            Shadow(ground, 2, 11, 13, 4);
            l.fillRect(3, 10, 10, 5, Rgb(150, 146, 140));
            l.hLine(3, 12, 10, Rgb(190, 186, 180));
            l.fillCircle(8, 3, 2, Rgb(176, 182, 170));
            l.fillRect(6, 5, 5, 5, Rgb(176, 182, 170));
            l.vLine(10, 5, 9, Rgb(130, 136, 126));
            l.line(5, 5, 4, 1, Rgb(176, 182, 170));
            break;
        case Thing::Fountain:
            Shadow(ground, 0, 10, 16, 6);
            l.fillEllipse(0, 4, 16, 11, Rgb(160, 156, 150));
            l.fillEllipse(2, 5, 12, 8, Rgb(80, 150, 210));
            l.fillEllipse(3, 6, 6, 3, Rgb(150, 200, 236));
            l.fillRect(7, 2, 2, 7, Rgb(176, 172, 166));
            l.set(7, 1, Rgb(220, 240, 252)), l.set(8, 0, Rgb(220, 240, 252)), l.set(6, 2, Rgb(220, 240, 252));
            break;
        case Thing::Anvil:
            Shadow(ground, 2, 11, 13, 4);
            l.fillRect(5, 9, 6, 5, kWoodDark);
            l.fillRect(2, 5, 12, 3, Rgb(80, 84, 92));
            l.fillRect(5, 8, 6, 1, Rgb(80, 84, 92));
            l.hLine(2, 13, 5, Rgb(140, 146, 156));
            l.set(1, 5, Rgb(80, 84, 92));
            break;
        case Thing::Pots:
            Shadow(ground, 1, 11, 15, 4);
            l.fillEllipse(1, 6, 7, 8, Rgb(186, 96, 60)), l.fillRect(3, 5, 3, 2, Rgb(160, 80, 50));
            l.fillEllipse(8, 4, 7, 10, Rgb(200, 112, 70)), l.fillRect(10, 3, 3, 2, Rgb(170, 88, 56));
            l.set(3, 8, Rgb(236, 160, 120)), l.set(10, 7, Rgb(236, 160, 120));
            break;
        case Thing::Chest:
            Shadow(ground, 1, 11, 15, 4);
            l.fillRect(2, 5, 12, 9, Rgb(150, 90, 40));
            l.fillRect(2, 5, 12, 3, Rgb(180, 114, 54));
            l.hLine(2, 13, 8, Rgb(90, 56, 30));
            l.vLine(4, 5, 13, Rgb(220, 180, 80)), l.vLine(11, 5, 13, Rgb(220, 180, 80));
            l.fillRect(7, 8, 2, 3, Rgb(250, 220, 110));
            break;
        case Thing::Grave:
            ground = Grass();
            Shadow(ground, 3, 11, 11, 4);
            l.fillRect(4, 4, 8, 10, Rgb(150, 150, 156));
            // The ellipse rounds off the top of the slab below it, being of the same colour and
            // width.
            l.fillEllipse(4, 1, 8, 7, Rgb(150, 150, 156));
            l.fillRect(5, 3, 3, 8, Rgb(180, 180, 186));
            l.hLine(6, 9, 7, Rgb(100, 100, 108)), l.vLine(8, 5, 10, Rgb(100, 100, 108));
            break;
        case Thing::StallRed:
        case Thing::StallBlue: {
            const Color a = thing == Thing::StallRed ? Rgb(210, 60, 60) : Rgb(60, 110, 200), b = Rgb(246, 240, 226);
            l.fillRect(1, 8, 14, 7, kWood);
            l.hLine(1, 14, 8, kWoodLight);
            // The wares sit at x = 3, 6, 9 and 12 on row 7, so they peep out between the counter
            // and the awning, which ends above them.
            for (int x = 2; x < 14; x += 3) l.fillCircle(x + 1, 7, 1, x % 2 ? Rgb(240, 180, 60) : Rgb(120, 190, 70));
            for (int x = 0; x < T; ++x)
                for (int y = 0; y < 5; ++y) l.set(x, y, (x / 3) % 2 ? a : b);
            // Gives the awning a scalloped hem by hanging one pixel from the middle of each
            // stripe, at x = 1, 4, 7 and so on. The last, at 16, is past the edge.
            for (int x = 0; x < T; x += 3) l.set(x + 1, 5, (x / 3) % 2 ? a : b);
            break;
        }
        default: break;  // furniture: see Furniture
    }
    // The outline is found by looking for the key colour around the figure, so it must be drawn
    // before Over fills those pixels with ground.
    l.outline(0, 0, T, T, kKey, ink);
    if (onGround) ground = *onGround;
    return Over(ground, l);
}

// Furniture and the hearth, for indoors: on a floor of their own, not outlined.
Tile Furniture(Thing thing, const Tile* onGround) {
    Tile ground = Cobble();
    Tile l = Layer();
    switch (thing) {
        case Thing::Table: {
            ground = Tile(T, T, Rgb(176, 130, 80));
            for (int y = 0; y < T; y += 4) ground.hLine(0, 15, y, Rgb(150, 108, 64));
            l.fillRect(1, 3, 14, 9, Rgb(130, 84, 44));
            // The top is two rows shorter than the darker box beneath it, which leaves rows 10 and
            // 11 as the table's front edge.
            l.fillRect(1, 3, 14, 7, Rgb(170, 116, 64));
            l.fillRect(6, 5, 4, 3, Rgb(240, 236, 226));
            l.fillRect(2, 12, 2, 3, Rgb(100, 64, 34)), l.fillRect(12, 12, 2, 3, Rgb(100, 64, 34));
            break;
        }
        case Thing::Bed: {
            ground = Tile(T, T, Rgb(176, 130, 80));
            for (int y = 0; y < T; y += 4) ground.hLine(0, 15, y, Rgb(150, 108, 64));
            l.fillRect(2, 0, 12, 16, Rgb(120, 78, 40));
            l.fillRect(3, 1, 10, 14, Rgb(70, 110, 180));
            // The pillow covers the head of the blanket, and the paler row 5 below it reads as the
            // turned-down fold.
            l.fillRect(3, 1, 10, 4, Rgb(246, 244, 236));
            l.hLine(3, 12, 5, Rgb(110, 150, 210));
            break;
        }
        case Thing::Bookshelf: {
            // The shelf fills the whole tile, so it is painted on the ground canvas and the layer
            // stays empty.
            ground = Tile(T, T, Rgb(120, 78, 40));
            for (int shelf = 0; shelf < 3; ++shelf) {
                // The openings start at rows 1, 6 and 11 and are 4 high; rows 0, 5, 10 and 15
                // remain as boards.
                const int y = 1 + shelf * 5;
                ground.fillRect(1, y, 14, 4, Rgb(70, 44, 24));
                for (int x = 1; x < 15; ++x) {
                    const Color books[] = {Rgb(190, 60, 60), Rgb(60, 120, 190), Rgb(80, 160, 80), Rgb(220, 190, 90), Rgb(140, 80, 160)};
                    const Color c = books[Hash(x, shelf, 97) % 5];
                    // A book is one column wide. Separate hash salts decide its colour, whether
                    // the slot is empty (about one in seven) and whether its top is a pixel lower,
                    // so these do not vary together. Its foot is on y + 3, right above the board.
                    if (Hash(x, shelf, 98) % 7 != 0) ground.vLine(x, y + int(Hash(x, shelf, 99) % 2), y + 3, c);
                }
            }
            break;
        }
        case Thing::Hearth: {
            ground = BrickFace(Rgb(160, 90, 70), Rgb(196, 124, 96), Rgb(110, 70, 56), 95);
            l.fillRect(3, 5, 10, 11, Rgb(40, 30, 30));
            // Same colour as the opening, to turn its square top into an arch.
            l.fillEllipse(3, 2, 10, 7, Rgb(40, 30, 30));
            l.fillPolygon({5, 15, 8, 7, 11, 15}, Rgb(240, 120, 40));
            l.fillPolygon({7, 15, 8, 10, 10, 15}, Rgb(255, 220, 90));
            // The log is drawn last so that it lies across the foot of both flames.
            l.hLine(4, 11, 15, Rgb(90, 60, 40));
            break;
        }
        default: break;  // outdoor things: see OutdoorThing
    }
    if (onGround) ground = *onGround;
    return Over(ground, l);
}

}  // namespace

Tile TownThing(Thing thing, const Tile* onGround) {
    // This list has to match the cases in Furniture. An indoor thing left out of it would go to
    // OutdoorThing, whose default case draws no figure.
    const bool indoors = thing == Thing::Table || thing == Thing::Bed || thing == Thing::Bookshelf || thing == Thing::Hearth;
    return indoors ? Furniture(thing, onGround) : OutdoorThing(thing, onGround);
}

// Roof of 3 x 2 tiles; part (i, j) with i = 0..2 left to right, j = 0 ridge row, 1 eave row.
Tile RoofTile(RoofStyle style, int i, int j) {
    Color tile, light, dark;
    if (style == RoofStyle::Red) tile = Rgb(186, 74, 60), light = Rgb(220, 110, 84), dark = Rgb(130, 46, 40);
    else if (style == RoofStyle::Blue) tile = Rgb(70, 104, 170), light = Rgb(110, 144, 204), dark = Rgb(46, 70, 120);
    else tile = Rgb(200, 164, 86), light = Rgb(230, 200, 120), dark = Rgb(150, 116, 56);
    Tile t(T, T, tile);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Patterns use gy, not y, so that the ridge and eave tiles form one slope: y = 3 in
            // the eave row is gy = 19.
            const int gy = y + j * T;  // 0..31 down the slope
            Color c = tile;
            if (style == RoofStyle::Thatch) {  // straw strokes
                // About a quarter of the pixels are light, and a fifth of the others dark. The
                // next line adds a dark band every 8 rows, where one layer of straw ends.
                c = (Hash(x, gy, 7) % 4 == 0) ? light : ((Hash(x, gy, 8) % 5 == 0) ? dark : tile);
                if (gy % 8 == 7) c = dark;
            } else {  // shingles in staggered rows
                // Joints are 4 pixels apart and shift by 2 in every other row: at x = 0, 4, 8, 12
                // in row 0 and at 2, 6, 10, 14 in row 1. The dark lower edge wins over a joint,
                // and a joint over the light upper edge.
                const int row = gy / 4, off = (row % 2) * 2;
                if (gy % 4 == 3) c = dark;
                else if ((x + off) % 4 == 0) c = Shade(tile, 86);
                else if (gy % 4 == 0) c = light;
            }
            // Ridge along the top, shade toward the eave, gable trim at the ends.
            if (gy <= 1) c = gy == 0 ? dark : light;
            // Reached only in the eave row, where gy = 29..31 is y = 13..15.
            if (gy >= 29) c = gy == 31 ? Rgb(60, 40, 36) : dark;
            // Tested last, so the gable boards run unbroken over the ridge and the eave. The
            // middle column, i = 1, has none.
            if ((i == 0 && x <= 1) || (i == 2 && x >= 14)) c = (x == 0 || x == 15) ? Rgb(60, 40, 36) : kWoodLight;
            t.set(x, y, c);
        }
    // Only the middle ridge tile of a red roof has it, so a roof of 3 x 2 tiles gets one chimney.
    if (style == RoofStyle::Red && i == 1 && j == 0) {  // a chimney
        t.fillRect(9, 2, 4, 7, Rgb(150, 140, 130));
        t.hLine(9, 12, 2, Rgb(190, 180, 170));
        t.vLine(12, 3, 8, Rgb(100, 94, 88));
    }
    return t;
}

}  // namespace art::terrain
