// One picture that shows all the artwork at once, for people to look at.
#include <algorithm>

#include "tools/artwork/Sheets.h"

namespace art {

namespace {

constexpr Color kPaper = Rgb(236, 232, 222);
constexpr int kMargin = 16, kGap = 24, kLabel = 14;

void Label(Canvas& c, int x, int y, const char* text) { DrawText(c, x, y, text, kInk, 2); }

// Draws a labelled picture `scale` times larger; returns its height with the label.
int Show(Canvas& c, int x, int y, const char* label, const Canvas& pic, int scale) {
    Label(c, x, y, label);
    c.blitScaled(pic, x, y + kLabel, scale);
    return kLabel + pic.height() * scale;
}

// Draws a sprite cell (24 x 32, keyed by its bottom-left pixel) with its bottom on row y.
void DrawSprite(Canvas& scene, const Canvas& sheet, int col, int row, int x, int bottom) {
    const Canvas cell = sheet.crop((col - 1) * kSpriteWidth, (row - 1) * kSpriteHeight, kSpriteWidth, kSpriteHeight);
    scene.blit(cell, x, bottom - kSpriteHeight, cell.get(0, kSpriteHeight - 1));
}

}  // namespace

Canvas BuildContactSheet(const Canvas& terrain, const Canvas& characters, const Canvas& objects,
                         const Canvas& digits, const std::vector<std::pair<std::string, Canvas>>& pictures,
                         const std::vector<MapCellView>& world) {
    const auto at = [&](int x, int y) { return world[std::size_t(y) * 400 + std::size_t(x)]; };
    const int colA = kMargin, colB = kMargin + terrain.width() * 3 + kGap;
    const int width = colB + characters.width() * 3 + kMargin;
    const int y1 = kMargin;
    const int y2 = y1 + kLabel + terrain.height() * 3 + kGap;
    const int y3 = y2 + kLabel + 36 * 16 + kGap;
    const int y4 = y3 + kLabel + digits.height() * 3 + kGap;
    const int height = y4 + kLabel + 800 + kMargin;
    Canvas c(width, height, kPaper);

    Show(c, colA, y1, "MAP_0.BMP  TERRAIN  (3X)", terrain, 3);
    Show(c, colB, y1, "CHARA_0.BMP  PIPPA ROOK TANSY MOSS  (3X)", characters, 3);

    Show(c, colA, y2, "OBJECT_0 (3X)", objects, 3);
    // The form pictures, at 3x, beside the objects.
    const auto find = [&](const std::string& name) -> const Canvas& {
        for (const auto& [n, pic] : pictures)
            if (n == name) return pic;
        return pictures.front().second;
    };
    int x = colA + objects.width() * 3 + kGap;
    Label(c, x, y2, "PORTRAITS  (3X)");
    int tallest = 0;
    for (const char* name : {"portrait_1.bmp", "portrait_2.bmp", "portrait_3.bmp", "portrait_4.bmp"}) {
        const Canvas& p = find(name);
        // Bottom-aligned, as the login dialog shows them.
        c.blitScaled(p, x, y2 + kLabel + (93 - p.height()) * 3, 3);
        x += p.width() * 3 + 12;
        tallest = std::max(tallest, 93 * 3);
    }
    const int picsX = colA + objects.width() * 3 + kGap;
    int py = y2 + kLabel + tallest + 12;
    Show(c, picsX, py, "LOGO", find("logo.bmp"), 3);
    Show(c, picsX + 74 * 3 + 12, py, "EXIT", find("exit.bmp"), 3);
    Show(c, picsX + 74 * 3 + 12, py + kLabel + 31 * 3 + 8, "ABOUT", find("about_icon.bmp"), 3);
    Show(c, picsX + 74 * 3 + 12 + 32 * 3 + 12, py + kLabel + 31 * 3 + 8, "WINDOW", find("window_icon.bmp"), 3);
    py += kLabel + 74 * 3 + 8;
    Show(c, picsX, py, "TOOLBAR", find("toolbar_icons.bmp"), 3);
    Show(c, picsX + 96 * 3 + 12, py, "OK", find("button_ok.bmp"), 3);
    Show(c, picsX + 96 * 3 + 12 + 32 * 3 + 12, py, "CLOSE", find("button_close.bmp"), 3);

    // The map's top-left 48 x 36 cells at 1x, made from the terrain sheet.
    Label(c, colB, y2, "MAP/MAPDATA.MAP  CELLS 0-47 X 0-35  (1X)");
    for (int j = 0; j < 36; ++j)
        for (int i = 0; i < 48; ++i) {
            const MapCellView v = at(i, j);
            c.blitOpaque(terrain, (v.col - 1) * 16, (v.row - 1) * 16, 16, 16, colB + i * 16, y2 + kLabel + j * 16);
        }

    Show(c, colA, y3, "NUMBER_0.BMP  (3X)", digits, 3);

    // The first screen as the game draws it: tiles stretched to 24 x 24, the start objects
    // and the four characters standing about, shown at 2x.
    Canvas scene(16 * 24, 12 * 24, kPaper);
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 16; ++i) {
            const MapCellView v = at(i, j);
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x)
                    scene.set(i * 24 + x, j * 24 + y, terrain.get((v.col - 1) * 16 + x * 16 / 24, (v.row - 1) * 16 + y * 16 / 24));
        }
    const int objs[6][3] = {{8, 8, 1}, {2, 6, 1}, {5, 5, 1}, {10, 8, 5}, {12, 2, 5}, {5, 4, 5}};
    for (int k = 0; k < 6; ++k) DrawSprite(scene, objects, 1 + k % 3, objs[k][2], objs[k][0] * 24, (objs[k][1] + 1) * 24);
    const int who[4][4] = {{0, 3, 7, 2}, {1, 7, 3, 1}, {2, 9, 10, 3}, {3, 1, 10, 0}};  // kind, x, y, facing
    for (const auto& w : who) {
        const game::KindBlock b = game::kKindBlocks[w[0]];
        DrawSprite(scene, characters, b.col + 1, b.row + w[3], w[1] * 24, (w[2] + 1) * 24);
    }
    Show(c, colA, y4, "FIRST SCREEN AS THE GAME DRAWS IT  (2X)", scene, 2);

    // The whole world, 2 x 2 pixels per cell in the mean colour of its tile.
    std::vector<Color> mean(std::size_t(terrain.width() / 16) * std::size_t(terrain.height() / 16));
    const int perRow = terrain.width() / 16;
    for (int r = 0; r < terrain.height() / 16; ++r)
        for (int q = 0; q < perRow; ++q) {
            int sr = 0, sg = 0, sb = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const Color p = terrain.get(q * 16 + x, r * 16 + y);
                    sr += R(p), sg += G(p), sb += B(p);
                }
            mean[std::size_t(r) * std::size_t(perRow) + std::size_t(q)] = Rgb(sr / 256, sg / 256, sb / 256);
        }
    Label(c, colB, y4, "THE WHOLE WORLD  400 X 400 CELLS  (2 PX A CELL)");
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const MapCellView v = at(x, y);
            const bool inside = v.col >= 1 && v.row >= 1 && v.col <= perRow && v.row <= terrain.height() / 16;
            const Color col = inside ? mean[std::size_t(v.row - 1) * std::size_t(perRow) + std::size_t(v.col - 1)] : kInk;
            c.fillRect(colB + 2 * x, y4 + kLabel + 2 * y, 2, 2, col);
        }
    return c;
}

}  // namespace art
