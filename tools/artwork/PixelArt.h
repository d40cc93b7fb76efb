#pragma once
// Small pixel-painting kit for the artwork generators. Plain integer pixel code only,
// so every run on every machine gives the same bytes (no anti-aliasing, no fonts).
#include <QImage>
#include <cstdint>
#include <vector>

namespace art {

using Color = std::uint32_t;  // 0xRRGGBB

constexpr Color Rgb(int r, int g, int b) { return Color((r & 255) << 16 | (g & 255) << 8 | (b & 255)); }
constexpr int R(Color c) { return int(c >> 16 & 255); }
constexpr int G(Color c) { return int(c >> 8 & 255); }
constexpr int B(Color c) { return int(c & 255); }

// Linear mix: t = 0 gives a, t = 256 gives b.
Color Mix(Color a, Color b, int t256);
// Brightness change in percent: 100 keeps the colour, 80 darkens, 120 lightens.
Color Shade(Color c, int percent);

// The background of every keyed picture: pure magenta never appears in a figure.
constexpr Color kKey = Rgb(255, 0, 255);
// The outline of figures: a dark plum reads softer than black.
constexpr Color kInk = Rgb(40, 28, 44);

// Deterministic generator (splitmix64) with a fixed seed per use.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    int below(int n) { return int(next() % std::uint64_t(n)); }  // 0..n-1
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }  // lo..hi
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t state_;
};

// Hash of integer coordinates: the basis of all textures.
std::uint32_t Hash(int x, int y, std::uint32_t seed);
// Smooth value noise, 0..255, repeating every `period` pixels in x and y so that
// neighbouring tiles of one texture join without a seam.
int PeriodicNoise(int x, int y, int cell, int period, std::uint32_t seed);

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Color fill = kKey);

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Color get(int x, int y) const { return px_[std::size_t(y) * std::size_t(w_) + std::size_t(x)]; }
    Color getOr(int x, int y, Color outside) const { return inside(x, y) ? get(x, y) : outside; }
    void set(int x, int y, Color c) {
        if (inside(x, y)) px_[std::size_t(y) * std::size_t(w_) + std::size_t(x)] = c;
    }

    void fill(Color c);
    void fillRect(int x, int y, int w, int h, Color c);
    void hLine(int x0, int x1, int y, Color c);
    void vLine(int x, int y0, int y1, Color c);
    void line(int x0, int y0, int x1, int y1, Color c);
    // Filled ellipse inside the box (x, y, w, h), pixel-centre sampled.
    void fillEllipse(int x, int y, int w, int h, Color c);
    void fillCircle(int cx, int cy, int r, Color c) { fillEllipse(cx - r, cy - r, 2 * r + 1, 2 * r + 1, c); }
    // Filled polygon (even-odd rule at pixel centres); points as x0, y0, x1, y1, ...
    void fillPolygon(const std::vector<int>& xy, Color c);
    // Copies src onto this canvas at (dx, dy); pixels of colour `key` in src are skipped.
    void blit(const Canvas& src, int dx, int dy, Color key);
    void blitOpaque(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy);
    void blitScaled(const Canvas& src, int dx, int dy, int scale);
    Canvas crop(int x, int y, int w, int h) const;
    Canvas mirroredX() const;
    // Replaces every pixel of colour `from` by `to` inside the rectangle.
    void recolor(int x, int y, int w, int h, Color from, Color to);
    // Draws a one-pixel outline in `ink` on the key-coloured pixels that touch a figure
    // pixel (4-neighbours) inside the rectangle.
    void outline(int x, int y, int w, int h, Color key, Color ink);

    QImage toImage() const;  // RGB888: saved as a 24-bit BMP
    static Canvas fromImage(const QImage& image);

private:
    int w_ = 0, h_ = 0;
    std::vector<Color> px_;
};

// A 3 x 5 pixel font of our own (capitals, digits, a few signs), drawn `scale` times
// larger with one blank column between letters. Lower case prints as capitals.
void DrawText(Canvas& c, int x, int y, const char* text, Color color, int scale = 1);
int TextWidth(const char* text, int scale = 1);

}  // namespace art
