#pragma once
#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/RegularFile.h"

namespace platform {

// Colours as 0xRRGGBB.
using Color = std::uint32_t;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;
constexpr Color kYellow = 0xFFFF00;
constexpr Color kBlue = 0x0000FF;

// What a cut from outside a sheet, or a copy from an empty picture, shows.
constexpr Color kMissingPixelColor = 0x000000;

enum class BrushStyle { Solid, None };

// The drawing state of a canvas; it persists between calls, as a canvas's does.
struct CanvasState {
    BrushStyle brushStyle = BrushStyle::Solid;
    Color brushColor = kWhite;
    Color fontColor = kBlack;
    int fontSize = 8;                // points, at 96 dots per inch
    std::string fontName = "新細明體";  // mapped to a face that renders Traditional Chinese
    bool operator==(const CanvasState&) const = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// Reads a BMP picture from a regular file only (see ReadRegularFile) into `picture`, which stays
// null unless the outcome is Done. A file larger than kPictureReadLimit, or broken, is NotAPicture.
constexpr std::size_t kPictureReadLimit = 64u << 20;
FileOutcome LoadPicture(const std::string& path, QImage& picture);

// A picture with 24 bits of colour per pixel and a canvas to draw on.
// Pixels live in a QImage (RGB32: faster to paint into than packed 24-bit).
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kWhite);

    // Loads a BMP file; the bitmap is unchanged unless the outcome is Done.
    FileOutcome load(const std::string& path);

    void setSize(int width, int height);
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool empty() const { return image_.isNull() || image_.width() == 0 || image_.height() == 0; }

    Color pixel(int x, int y) const;       // x, y must lie inside
    void setPixel(int x, int y, Color c);  // x, y must lie inside
    void fill(Color c);

    // Plain copy of w x h pixels from (sx, sy) of src to (dx, dy); parts of the source
    // outside src read as kMissingPixelColor, parts of the target outside are clipped.
    void copyFrom(int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy);
    // Stretched copy without smoothing (nearest neighbour); an empty source rectangle
    // fills the target rectangle with kMissingPixelColor.
    void copyRect(const Rect& dest, const Bitmap& src, const Rect& source);
    // Draws src at (x, y); pixels of src's bottom-left colour stay transparent.
    void draw(int x, int y, const Bitmap& src);

    // Text in UTF-8, drawn top-left aligned with the canvas state. Returns a rectangle that
    // holds every pixel it set (none without a picture).
    QRect drawText(int x, int y, std::string_view utf8Text);
    // The height of a line of text in the canvas's font, whatever the text.
    int lineHeight() const;

    CanvasState canvas;

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

}  // namespace platform
