/*
 * Paints pixels into a plain array of colours and converts it to and from QImage. The shape
 * methods of Canvas end in set(), which drops points outside the canvas, so callers may draw over
 * the edges; get() has no such check, and code that may read outside tests inside() first. Colour
 * mixing, the generator, the hash and the noise work in integers and depend on their arguments or
 * seed alone, so textures repeat exactly. Text is drawn from a small bitmap table through
 * fillRect.
 */
#include "tools/artwork/PixelArt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

// The division truncates toward zero: from 255 to 232 at t = 128 the step is -11, giving 244. t is
// not clamped, and outside 0..256 a channel could wrap in Rgb.
Color Mix(Color a, Color b, int t) {
    const auto ch = [t](int x, int y) { return x + (y - x) * t / 256; };
    return Rgb(ch(R(a), R(b)), ch(G(a), G(b)), ch(B(a), B(b)));
}

Color Shade(Color c, int percent) {
    // The clamp is needed because Rgb keeps just the low eight bits: 250 at 120 percent is 300,
    // which would turn into 44.
    const auto ch = [percent](int x) { return std::clamp(x * percent / 100, 0, 255); };
    return Rgb(ch(R(c)), ch(G(c)), ch(B(c)));
}

// The state moves by a fixed odd step and the result is mixed from it, so one seed gives one
// sequence. An extra draw shifts the values that later callers get.
std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    // The casts to unsigned make negative coordinates and overflow wrap in a defined way.
    std::uint32_t h = seed * 0x9E3779B1u ^ std::uint32_t(x) * 0x85EBCA77u ^ std::uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// Blends the hashed values of the four lattice corners around the pixel. The lattice repeats after
// cells * cell pixels, so cell should divide period: 16 with cell 5 gives 3 cells and repeats
// after 15.
int PeriodicNoise(int x, int y, int cell, int period, std::uint32_t seed) {
    const int cells = std::max(1, period / cell);
    const auto wrap = [cells](int v) { return ((v % cells) + cells) % cells; };
    // Rounds down for negative x too, so that tx stays in 0..cell-1. For x = -1 and cell 4 this
    // gives fx = -1 and tx = 3.
    const int fx = x >= 0 ? x / cell : (x - cell + 1) / cell;
    const int fy = y >= 0 ? y / cell : (y - cell + 1) / cell;
    const int tx = x - fx * cell, ty = y - fy * cell;  // 0..cell-1
    const auto corner = [&](int cx, int cy) { return int(Hash(wrap(cx), wrap(cy), seed) & 255); };
    // Smoothstep weights in 1/256ths.
    const auto smooth = [cell](int t) {
        const int u = t * 256 / cell;
        return u * u * (768 - 2 * u) / 65536;
    };
    const int sx = smooth(tx), sy = smooth(ty);
    const int top = corner(fx, fy) * (256 - sx) + corner(fx + 1, fy) * sx;
    const int bottom = corner(fx, fy + 1) * (256 - sx) + corner(fx + 1, fy + 1) * sx;
    // Both pairs of weights add up to 256, so the sum is scaled by 65536 and the shift brings it
    // back to at most 255.
    return (top * (256 - sy) + bottom * sy) >> 16;
}

Canvas::Canvas(int width, int height, Color fill)
    : w_(width), h_(height), px_(std::size_t(width) * std::size_t(height), fill) {}

void Canvas::fill(Color c) { std::fill(px_.begin(), px_.end(), c); }

void Canvas::fillRect(int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Canvas::hLine(int x0, int x1, int y, Color c) {
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) set(x, y, c);
}

void Canvas::vLine(int x, int y0, int y1, Color c) {
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) set(x, y, c);
}

// Bresenham's line with both ends painted; equal ends give one pixel. e2 is taken once per step so
// that both tests see the same error, and when both hold the step is diagonal.
void Canvas::line(int x0, int y0, int x1, int y1, Color c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Canvas::fillEllipse(int x, int y, int w, int h, Color c) {
    if (w <= 0 || h <= 0) return;
    // Work in doubled coordinates so pixel centres are integers.
    const long long cx2 = 2LL * x + w, cy2 = 2LL * y + h;
    const long long a2 = 1LL * w * w, b2 = 1LL * h * h;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            const long long px = 2LL * i + 1 - cx2, py = 2LL * j + 1 - cy2;
            // Points on the rim count as inside. A circle of radius 1 therefore fills its whole 3
            // x 3 box (72 <= 81), while radius 2 loses its four corners (800 > 625).
            if (px * px * b2 + py * py * a2 <= a2 * b2) set(i, j, c);
        }
}

void Canvas::fillPolygon(const std::vector<int>& xy, Color c) {
    const int n = int(xy.size() / 2);
    if (n < 3) return;
    int minY = xy[1], maxY = xy[1];
    for (int k = 0; k < n; ++k) minY = std::min(minY, xy[2 * k + 1]), maxY = std::max(maxY, xy[2 * k + 1]);
    for (int y = minY; y <= maxY; ++y) {
        // Doubled coordinates: the scanline runs through pixel centres (2y + 1).
        const long long sy = 2LL * y + 1;
        std::vector<double> cross;  // in doubled coordinates
        for (int k = 0; k < n; ++k) {
            const long long x0 = 2LL * xy[2 * k], y0 = 2LL * xy[2 * k + 1];
            const long long x1 = 2LL * xy[(2 * k + 2) % (2 * n)], y1 = 2LL * xy[(2 * k + 3) % (2 * n)];
            // Vertices lie on even values and sy is odd, so a scanline never meets a vertex.
            // Horizontal edges fail the test, which also keeps the division below from dividing by
            // zero, and crossings come in pairs.
            if ((y0 <= sy && y1 > sy) || (y1 <= sy && y0 > sy))
                cross.push_back(double(x0) + double(sy - y0) * double(x1 - x0) / double(y1 - y0));
        }
        std::sort(cross.begin(), cross.end());
        for (std::size_t k = 0; k + 1 < cross.size(); k += 2) {
            // Pixel i is inside when its centre 2i + 1 lies between the crossings.
            const int first = int(std::ceil((cross[k] - 1) / 2));
            // A centre exactly on the right edge is left out while one on the left edge is kept,
            // so polygons side by side don't both paint it. Crossings 8 and 16 give columns 4 to
            // 7.
            const int last = int(std::floor((cross[k + 1] - 1) / 2 - 1e-9));
            for (int x = first; x <= last; ++x) set(x, y, c);
        }
    }
}

void Canvas::blit(const Canvas& src, int dx, int dy, Color key) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) {
            const Color c = src.get(x, y);
            if (c != key) set(dx + x, dy + y, c);
        }
}

// Copies key pixels as well, unlike blit. Parts of the rectangle outside src leave this canvas as
// it was.
void Canvas::blitOpaque(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (src.inside(sx + x, sy + y)) set(dx + x, dy + y, src.get(sx + x, sy + y));
}

void Canvas::blitScaled(const Canvas& src, int dx, int dy, int scale) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) fillRect(dx + x * scale, dy + y * scale, scale, scale, src.get(x, y));
}

// Where the rectangle reaches beyond this canvas, the result keeps the default key fill.
Canvas Canvas::crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    out.blitOpaque(*this, x, y, w, h, 0, 0);
    return out;
}

Canvas Canvas::mirroredX() const {
    Canvas out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.set(w_ - 1 - x, y, get(x, y));
    return out;
}

void Canvas::recolor(int x, int y, int w, int h, Color from, Color to) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (inside(i, j) && get(i, j) == from) set(i, j, to);
}

// Ink does not count as figure, so repeating a call with the same ink adds nothing. The rectangle
// also limits which pixels count as figure, so a neighbouring cell can't cause marks here.
void Canvas::outline(int x, int y, int w, int h, Color key, Color ink) {
    std::vector<std::pair<int, int>> marks;
    const auto figure = [&](int i, int j) {
        return i >= x && j >= y && i < x + w && j < y + h && inside(i, j) && get(i, j) != key && get(i, j) != ink;
    };
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (inside(i, j) && get(i, j) == key &&
                (figure(i - 1, j) || figure(i + 1, j) || figure(i, j - 1) || figure(i, j + 1)))
                marks.emplace_back(i, j);
    for (const auto& [i, j] : marks) set(i, j, ink);
}

QImage Canvas::toImage() const {
    QImage image(w_, h_, QImage::Format_RGB888);
    // A fixed resolution: Qt would otherwise write the screen's, which differs with the
    // platform plug-in, into the file header.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    for (int y = 0; y < h_; ++y) {
        // Rows are fetched one by one because QImage pads each to a multiple of four bytes.
        uchar* line = image.scanLine(y);
        for (int x = 0; x < w_; ++x) {
            const Color c = get(x, y);
            line[3 * x] = uchar(R(c));
            line[3 * x + 1] = uchar(G(c));
            line[3 * x + 2] = uchar(B(c));
        }
    }
    return image;
}

Canvas Canvas::fromImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    Canvas out(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) out.set(x, y, Rgb(line[3 * x], line[3 * x + 1], line[3 * x + 2]));
    }
    return out;
}

namespace {
// Rows of three bits, top row first; bit 2 is the left column.
struct Glyph {
    char ch;
    unsigned char rows[5];
};
// For example A is 2, 5, 7, 5, 5: one dot in the middle, two sides, a full bar, two sides, two
// sides.
constexpr Glyph kFont[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}},
    {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'6', {3, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}},
    {'_', {0, 0, 0, 0, 7}}, {'.', {0, 0, 0, 0, 2}}, {'-', {0, 0, 7, 0, 0}}, {':', {0, 2, 0, 2, 0}},
    {'(', {1, 2, 2, 2, 1}}, {')', {4, 2, 2, 2, 4}}, {'/', {1, 1, 2, 4, 4}}, {',', {0, 0, 0, 2, 4}},
    {' ', {0, 0, 0, 0, 0}}};

const Glyph* FindGlyph(char ch) {
    if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
    for (const Glyph& g : kFont)
        if (g.ch == ch) return &g;
    return nullptr;
}
}  // namespace

// A character without a glyph draws nothing but still moves x on by four columns, which keeps the
// result in step with TextWidth.
void DrawText(Canvas& c, int x, int y, const char* text, Color color, int scale) {
    for (const char* p = text; *p; ++p) {
        if (const Glyph* g = FindGlyph(*p))
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (g->rows[row] & (4 >> col)) c.fillRect(x + col * scale, y + row * scale, scale, scale, color);
        x += 4 * scale;
    }
}

int TextWidth(const char* text, int scale) {
    int n = 0;
    for (const char* p = text; *p; ++p) ++n;
    // The last letter has no gap after it: three letters at scale 1 take 11 pixels.
    return n == 0 ? 0 : (4 * n - 1) * scale;
}

}  // namespace art
