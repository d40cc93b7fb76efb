// The four walking characters: Pippa (kind 0), Rook (1), Tansy (2) and Moss (3).
#include <algorithm>

#include "tools/artwork/Sheets.h"

namespace art {

namespace {

struct Look {
    Color skin, skinShade;
    Color hair, hairDark, hairLight;
    Color top, topDark, topLight;
    Color legs, legsDark, shoes;
    Color accent, accentDark;
    int headTop;    // first row of the head (under any spikes or hood tip)
    int torsoRows;  // rows of the torso
};

const Look kLooks[4] = {
    // Pippa: ginger pigtails, green tunic, tan leggings, brown boots.
    {Rgb(250, 212, 172), Rgb(226, 170, 132), Rgb(226, 112, 40), Rgb(168, 68, 28), Rgb(248, 158, 72),
     Rgb(76, 164, 84), Rgb(48, 118, 62), Rgb(118, 200, 110), Rgb(196, 154, 104), Rgb(156, 116, 76), Rgb(112, 70, 42),
     Rgb(130, 84, 46), Rgb(96, 60, 32), 5, 8},
    // Rook: black spiky hair, long navy coat, red scarf, grey trousers.
    {Rgb(236, 192, 152), Rgb(206, 152, 116), Rgb(52, 50, 70), Rgb(30, 28, 44), Rgb(96, 96, 128),
     Rgb(56, 76, 138), Rgb(36, 50, 100), Rgb(92, 114, 180), Rgb(96, 96, 108), Rgb(70, 70, 80), Rgb(44, 38, 48),
     Rgb(206, 52, 52), Rgb(150, 30, 40), 3, 8},
    // Tansy: long golden hair, violet dress, yellow flower, red shoes.
    {Rgb(252, 220, 190), Rgb(232, 180, 150), Rgb(248, 204, 76), Rgb(206, 150, 40), Rgb(255, 236, 150),
     Rgb(150, 92, 204), Rgb(108, 60, 160), Rgb(190, 140, 236), Rgb(252, 220, 190), Rgb(232, 180, 150), Rgb(196, 60, 76),
     Rgb(255, 214, 40), Rgb(240, 250, 250), 7, 7},
    // Moss: pointed moss-green hood, white beard, brown robe.
    {Rgb(232, 180, 140), Rgb(204, 146, 110), Rgb(92, 146, 62), Rgb(58, 102, 44), Rgb(136, 186, 84),
     Rgb(146, 104, 62), Rgb(104, 72, 42), Rgb(178, 136, 86), Rgb(146, 104, 62), Rgb(104, 72, 42), Rgb(76, 54, 38),
     Rgb(240, 240, 232), Rgb(192, 192, 188), 11, 7},
};

class Sprite {
public:
    Sprite() : c(W, H, kKey) {}
    void px(int x, int y, Color col) {
        if (x >= 0 && x < W && y >= 0 && y < H - 1) c.set(x, y, col);  // the last row stays key
    }
    void rect(int x, int y, int w, int h, Color col) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) px(i, j, col);
    }
    Canvas c;
};

// Legs for the front and back views. `lift` is 0 for the standing frame, -1 when the left
// leg (on the viewer's left) is raised, +1 for the right one.
void FrontLegs(Sprite& s, const Look& l, int legTop, int lift) {
    const int bottom = 29;  // row 30 takes the outline, row 31 stays key
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 9 : 12;
        const bool raised = (lift == -1 && side == 0) || (lift == 1 && side == 1);
        const int end = bottom - (raised ? 2 : 0);
        s.rect(x, legTop, 3, end - legTop - 1, side == 0 ? l.legs : l.legsDark);
        s.rect(x, end - 1, 3, 2, l.shoes);
        s.px(x + (side == 0 ? 0 : 2), end - 1, Shade(l.shoes, 130));
    }
}

// Legs seen from the side: apart in the step frames, together when standing.
void SideLegs(Sprite& s, const Look& l, int legTop, int frame) {
    const int bottom = 29;  // row 30 takes the outline, row 31 stays key
    if (frame == 1) {
        s.rect(10, legTop, 4, bottom - legTop - 1, l.legs);
        s.rect(10, bottom - 1, 5, 2, l.shoes);
        s.px(14, bottom - 1, Shade(l.shoes, 130));
        return;
    }
    // Back leg (darker) and front leg, swapped between the two step frames.
    const int far = frame == 0 ? -1 : 1;
    for (int k = 0; k < 2; ++k) {
        const int dir = k == 0 ? far : -far;
        const Color col = k == 0 ? l.legsDark : l.legs;
        const int span = bottom - 1 - legTop;
        for (int j = 0; j < span; ++j) {
            const int x = 11 + dir * (j * 3 / span);
            s.rect(x, legTop + j, 3, 1, col);
        }
        const int fx = 11 + dir * 3;
        s.rect(fx, bottom - 1, 4, 2, k == 0 ? Shade(l.shoes, 85) : l.shoes);
        s.px(fx + 3, bottom - 1, Shade(l.shoes, 130));
    }
}

void Eyes(Sprite& s, int y, int leftX, int rightX) {
    s.rect(leftX, y, 1, 2, kInk);
    s.rect(rightX, y, 1, 2, kInk);
    s.px(leftX, y, Rgb(90, 70, 110));
    s.px(rightX, y, Rgb(90, 70, 110));
}

// Front (down) or back (up) view of the three people in clothes.
void PersonFrontBack(Sprite& s, int kind, const Look& l, bool front, int frame) {
    const int h = l.headTop;
    const int torso = h + 12, legTop = torso + l.torsoRows;
    const int lift = frame == 0 ? -1 : frame == 2 ? 1 : 0;

    // Long hair falls behind the body.
    if (kind == 2) {
        s.rect(6, h + 6, 12, (front ? 9 : 12), l.hairDark);
        s.rect(7, h + 6, 10, (front ? 8 : 11), l.hair);
    }
    FrontLegs(s, l, legTop, lift);

    // Torso and clothes.
    s.rect(8, torso, 8, l.torsoRows, l.top);
    s.rect(15, torso, 1, l.torsoRows, l.topDark);
    s.rect(8, torso, 1, l.torsoRows, l.topLight);
    if (kind == 0) {  // tunic with a belt and a short skirt
        s.rect(8, torso + 5, 8, 1, l.accent);
        s.px(11, torso + 5, Rgb(236, 200, 90));
        s.rect(8, torso + 6, 8, 2, l.top), s.rect(15, torso + 6, 1, 2, l.topDark);
        if (front) s.rect(11, torso, 2, 2, l.topLight);
    }
    if (kind == 1) {  // long coat with tails over the legs, scarf
        s.rect(8, legTop, 8, 2, l.top);
        s.rect(15, legTop, 1, 2, l.topDark);
        if (front) s.rect(11, torso + 2, 2, l.torsoRows + 1, l.topDark), s.px(10, torso + 4, Rgb(220, 200, 120)), s.px(10, torso + 7, Rgb(220, 200, 120));
        s.rect(8, torso, 8, 2, l.accent);
        s.rect(8, torso + 1, 8, 1, l.accentDark);
        if (front) s.rect(13, torso + 2, 2, 3, l.accent);
        else s.rect(9, torso + 2, 2, 3, l.accent);
    }
    if (kind == 2) {  // dress: a wide skirt, a white collar
        for (int j = 0; j < 4; ++j) s.rect(7 - j / 2, torso + 3 + j, 10 + j, 1, j == 3 ? l.topDark : l.top);
        s.rect(8, legTop - 1, 8, 1, l.topDark);
        if (front) s.rect(9, torso, 6, 1, Rgb(246, 246, 250)), s.px(12, torso + 1, l.accent);
    }

    // Arms swing against the legs.
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 6 : 16;
        const int swing = lift == 0 ? 0 : ((side == 0) == (lift == 1) ? 1 : -1);
        const int len = l.torsoRows - 2 + swing;
        s.rect(x, torso + 1, 2, len, side == 0 ? l.topLight : l.topDark);
        s.rect(x, torso + 1 + len, 2, 2, side == 0 ? l.skin : l.skinShade);
    }

    // Head.
    s.rect(7, h + 1, 10, 11, l.skin);
    s.rect(6, h + 3, 12, 7, l.skin);
    s.rect(16, h + 3, 1, 8, l.skinShade);
    s.rect(10, h + 12, 4, 1, l.skinShade);  // neck
    if (front) {
        Eyes(s, h + 7, 9, 14);
        s.px(8, h + 9, Rgb(244, 160, 150)), s.px(15, h + 9, Rgb(244, 160, 150));
        s.px(12, h + 10, l.skinShade);
    }

    // Hair.
    const Color hc = l.hair, hd = l.hairDark, hl = l.hairLight;
    if (!front) {  // the back of the head is all hair
        s.rect(6, h + 1, 12, 10, hc);
        s.rect(7, h, 10, 1, hc);
        s.rect(16, h + 2, 2, 9, hd);
        s.rect(8, h + 1, 3, 2, hl);
    } else {
        s.rect(7, h, 10, 4, hc);
        s.rect(6, h + 1, 12, 3, hc);
        s.rect(6, h + 4, 2, 4, hc), s.rect(16, h + 4, 2, 4, hd);
        s.rect(8, h + 1, 3, 1, hl);
        for (int x = 8; x < 16; x += 2) s.px(x, h + 4, hc);  // fringe
    }
    if (kind == 0) {  // pigtails with ties
        for (int side = 0; side < 2; ++side) {
            const int x = side == 0 ? 3 : 18;
            s.rect(x, h + 5, 3, 5, side == 0 ? hc : hd);
            s.rect(x + (side == 0 ? 0 : 1), h + 10, 2, 2, side == 0 ? hc : hd);
            s.px(x + 1, h + 6, hl);
            s.rect(x + (side == 0 ? 2 : 0), h + 4, 1, 2, l.accent);
        }
    }
    if (kind == 1) {  // spikes on top
        for (int k = 0; k < 4; ++k) {
            const int x = 7 + k * 3;
            s.px(x, h - 1, hc), s.px(x + 1, h - 1, hc), s.px(x + 1, h - 2, hc);
        }
        if (front) s.px(10, h + 5, hc), s.px(13, h + 5, hc), s.px(11, h + 4, hd);
    }
    if (kind == 2) {  // flower clip
        const int x = front ? 15 : 7;
        s.px(x, h + 2, l.accent), s.px(x + 1, h + 3, l.accent), s.px(x - 1, h + 3, l.accent), s.px(x, h + 4, l.accent);
        s.px(x, h + 3, Rgb(240, 120, 40));
    }
}

// Side view of the three people, facing right.
void PersonSide(Sprite& s, int kind, const Look& l, int frame) {
    const int h = l.headTop;
    const int torso = h + 12, legTop = torso + l.torsoRows;
    if (kind == 2) {  // long hair behind
        s.rect(6, h + 5, 5, 11, l.hairDark);
        s.rect(7, h + 5, 3, 10, l.hair);
    }
    SideLegs(s, l, legTop, frame);
    s.rect(9, torso, 6, l.torsoRows, l.top);
    s.rect(9, torso, 1, l.torsoRows, l.topDark);
    if (kind == 0) {
        s.rect(9, torso + 5, 6, 1, l.accent);
        s.rect(8, torso + 6, 8, 2, l.top);
    }
    if (kind == 1) {
        s.rect(8, legTop, 7, 2, l.top);
        s.rect(8, legTop, 1, 2, l.topDark);
        if (frame != 1) s.px(7, legTop + 1, l.top);
        s.rect(9, torso, 6, 2, l.accent);
        s.rect(6, torso + 1, 4, 2, l.accent);  // the scarf's end flies back
        s.px(6, torso + 3, l.accentDark);
    }
    if (kind == 2) {
        for (int j = 0; j < 4; ++j) s.rect(8 - j / 2, torso + 3 + j, 8 + j, 1, j == 3 ? l.topDark : l.top);
        s.rect(9, legTop - 1, 6, 1, l.topDark);
    }
    // One arm, swinging.
    const int swing = frame == 0 ? 2 : frame == 2 ? -2 : 0;
    s.rect(11, torso + 1, 3, l.torsoRows - 3, l.topLight);
    s.rect(11 + swing / 2, torso + l.torsoRows - 2, 3, 1, l.topLight);
    s.rect(11 + swing, torso + l.torsoRows - 1, 2, 2, l.skin);

    // Head in profile: face on the right.
    s.rect(7, h + 1, 10, 11, l.skin);
    s.rect(17, h + 6, 1, 2, l.skin);  // nose
    s.rect(11, h + 12, 3, 1, l.skinShade);
    Eyes(s, h + 7, 15, 15);
    s.px(14, h + 9, Rgb(244, 160, 150));
    // Hair covers the back and top.
    s.rect(7, h, 10, 4, l.hair);
    s.rect(6, h + 1, 6, 9, l.hair);
    s.rect(6, h + 5, 2, 5, l.hairDark);
    s.rect(9, h + 1, 4, 1, l.hairLight);
    s.rect(12, h + 4, 1, 2, l.hair);
    s.rect(16, h + 4, 1, 1, l.hair);
    s.px(11, h + 7, l.skinShade);  // ear
    if (kind == 0) {
        s.rect(3, h + 5, 3, 5, l.hair);
        s.rect(3, h + 10, 2, 2, l.hair);
        s.px(4, h + 6, l.hairLight);
        s.rect(5, h + 4, 1, 2, l.accent);
    }
    if (kind == 1)
        for (int k = 0; k < 4; ++k) s.px(7 + k * 3, h - 1, l.hair), s.px(6 + k * 3, h - 2 + (k == 0), l.hair);
    if (kind == 2) {
        s.px(9, h + 2, l.accent), s.px(10, h + 3, l.accent), s.px(8, h + 3, l.accent), s.px(9, h + 4, l.accent);
        s.px(9, h + 3, Rgb(240, 120, 40));
    }
}

// Moss, a small hooded hermit with a long beard, in any direction.
void Moss(Sprite& s, const Look& l, int direction, int frame) {
    const int h = l.headTop;  // top of the face opening area
    const int lift = frame == 0 ? -1 : frame == 2 ? 1 : 0;
    const bool side = direction == 1 || direction == 3;
    // Robe to the ground; only the feet show.
    if (side) {
        SideLegs(s, l, 27, frame);
        s.rect(8, h + 8, 8, 19 - h, l.top);
        s.rect(7, 22, 10, 5, l.top);
        s.rect(8, h + 8, 1, 19 - h, l.topDark);
        s.rect(7, 26, 10, 1, l.topDark);
        s.rect(9, h + 14, 7, 1, Rgb(90, 60, 30));  // rope belt
    } else {
        FrontLegs(s, l, 27, lift);
        s.rect(8, h + 8, 8, 19 - h, l.top);
        s.rect(7, 22, 10, 5, l.top);
        s.rect(15, h + 8, 2, 19 - h, l.topDark);
        s.rect(7, 26, 10, 1, l.topDark);
        s.rect(8, h + 14, 8, 1, Rgb(90, 60, 30));
        for (int k = 0; k < 2; ++k) {  // sleeves and hands
            const int x = k == 0 ? 5 : 17;
            const int swing = lift == 0 ? 0 : ((k == 0) == (lift == 1) ? 1 : -1);
            s.rect(x, h + 9, 2, 5 + swing, k == 0 ? l.topLight : l.topDark);
            s.rect(x, h + 14 + swing, 2, 2, l.skin);
        }
    }
    // Hood: a tall point, leaning back as he walks.
    const int tipShift = side ? -3 : 0;
    for (int j = 0; j < 9; ++j) {
        const int y = h - 8 + j, half = j / 2;
        s.rect(12 - half + tipShift * (8 - j) / 8, y, 2 * half + 1, 1, j < 2 ? l.hairLight : l.hair);
    }
    s.rect(6, h, 12, 9, l.hair);
    s.rect(5, h + 3, 14, 6, l.hair);
    s.rect(16, h + 1, 3, 8, l.hairDark);
    s.rect(8, h - 1, 3, 2, l.hairLight);
    if (direction == 2) {  // face and beard
        s.rect(8, h + 3, 8, 5, l.skin);
        s.rect(8, h + 3, 8, 1, l.hairDark);
        Eyes(s, h + 4, 10, 13);
        s.px(11, h + 6, l.skinShade), s.px(12, h + 6, l.skinShade);  // nose
        s.rect(8, h + 7, 8, 4, l.accent);
        s.rect(9, h + 11, 6, 3, l.accent);
        s.rect(10, h + 14, 4, 2, l.accent);
        s.px(11, h + 16, l.accent);
        s.rect(14, h + 8, 1, 6, l.accentDark);
    } else if (side) {
        s.rect(12, h + 3, 5, 5, l.skin);
        s.rect(12, h + 3, 5, 1, l.hairDark);
        Eyes(s, h + 4, 15, 15);
        s.px(17, h + 5, l.skin);
        s.rect(12, h + 7, 6, 4, l.accent);
        s.rect(13, h + 11, 4, 3, l.accent);
        s.px(14, h + 14, l.accent);
        s.rect(12, h + 8, 1, 5, l.accentDark);
        s.rect(12, h + 10, 3, 3, l.topLight);  // the near arm over the robe
        s.rect(13 + (frame == 0 ? 1 : frame == 2 ? -1 : 0), h + 13, 2, 2, l.skin);
    } else {  // back: a hood and its point
        s.rect(9, h + 2, 4, 2, l.hairLight);
        s.rect(11, h + 9, 2, 6, l.hairDark);  // the hood's tail on the back
    }
}

}  // namespace

Canvas CharacterFrame(int kind, int direction, int frame) {
    Sprite s;
    const Look& l = kLooks[kind];
    const int d = direction == 3 ? 1 : direction;
    if (kind == 3) Moss(s, l, d, frame);
    else if (d == 1) PersonSide(s, kind, l, frame);
    else PersonFrontBack(s, kind, l, d == 2, frame);
    s.c.outline(0, 0, W, H - 1, kKey, kInk);
    // Facing left is the mirror of facing right, with the step frames in the same order.
    return direction == 3 ? s.c.mirroredX() : s.c;
}

Canvas BuildCharacterSheet() {
    Canvas sheet(kCharaColumns * W, kCharaRows * H, kKey);
    for (int kind = 0; kind < 4; ++kind)
        for (int d = 0; d < 4; ++d)
            for (int f = 0; f < 3; ++f) {
                const game::KindBlock b = game::kKindBlocks[kind];
                sheet.blitOpaque(CharacterFrame(kind, d, f), 0, 0, W, H, (b.col - 1 + f) * W, (b.row - 1 + d) * H);
            }
    return sheet;
}

}  // namespace art
