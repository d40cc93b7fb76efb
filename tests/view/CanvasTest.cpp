// The canvas operations the composer leans on, checked against plain per-pixel references
// (the copies are tuned for speed) and for the text state carried between calls.
#include <gtest/gtest.h>

#include "platform/Bitmap.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>


using platform::Bitmap;
using platform::Color;
using platform::Rect;

namespace {

// Gives each pixel its own colour as long as w is at most 256: x fills the low byte and y the
// next, so (3, 2) becomes 0x100203. A copy that samples the wrong place therefore shows up as a
// wrong colour.
Bitmap Numbered(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, Color(0x100000 + y * 256 + x));
    return b;
}

// The definition, one pixel at a time.
Color ReferenceStretched(const Rect& dest, const Bitmap& src, const Rect& source, int tx, int ty) {
    // The caller asks only for targets inside dest, so i and j are not negative and the divisions
    // below round down.
    const int i = tx - dest.left, j = ty - dest.top;
    const int sw = source.width(), sh = source.height();
    // Without this a source of zero width would map each column to source.left, which can be a
    // real pixel of the picture.
    if (sw <= 0 || sh <= 0) return platform::kMissingPixelColor;
    // With dest from -7 to 17 and source from 2 to 14, target x 0 gives i = 7 and 2 + 7 * 12 / 24
    // = 5.
    const long long sx = source.left + static_cast<long long>(i) * sw / dest.width();
    const long long sy = source.top + static_cast<long long>(j) * sh / dest.height();
    // The limit is the picture, not the source rectangle. For the source starting at -4, stretched
    // from 16 to 24 columns, i = 5 still gives -1 and the missing colour, while i = 6 gives column
    // 0.
    if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height()) return platform::kMissingPixelColor;
    return src.pixel(int(sx), int(sy));
}

}  // namespace

TEST(Canvas, StretchedCopyMatchesTheDefinitionPixelForPixel) {
    const Bitmap src = Numbered(16, 12);
    const struct {
        Rect dest, source;
    } cases[] = {
        {{0, 0, 24, 24}, {0, 0, 16, 12}},      // enlarge
        {{3, 5, 11, 9}, {0, 0, 16, 12}},       // shrink
        {{-7, -3, 17, 21}, {2, 1, 14, 9}},     // target partly left of and above the picture
        {{20, 22, 50, 50}, {0, 0, 16, 12}},    // partly right and below
        {{1, 1, 25, 25}, {-4, 8, 12, 20}},     // source partly outside the picture
        {{0, 0, 24, 24}, {100, 100, 116, 116}},// source wholly outside
        {{2, 2, 26, 26}, {0, 0, 0, 16}},       // empty source
    };
    for (const auto& c : cases) {
        // The fill is a colour Numbered does not produce at this size, so a pixel written outside
        // dest cannot pass for an untouched one.
        Bitmap target(32, 32, 0xABCDEF);
        target.copyRect(c.dest, src, c.source);
        int wrong = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Right and bottom are exclusive: a dest from 3 to 11 covers columns 3 to 10.
                const bool inside = x >= c.dest.left && x < c.dest.right && y >= c.dest.top && y < c.dest.bottom;
                const Color expected = inside ? ReferenceStretched(c.dest, src, c.source, x, y) : 0xABCDEF;
                wrong += target.pixel(x, y) != expected;
            }
        EXPECT_EQ(wrong, 0) << c.dest.left << "," << c.dest.top << " from " << c.source.left << "," << c.source.top;
    }
}

TEST(Canvas, PlainCopyMatchesTheDefinitionAndClipsBothSides) {
    const Bitmap src = Numbered(10, 8);
    const struct {
        int dx, dy, w, h, sx, sy;
    } cases[] = {
        {0, 0, 10, 8, 0, 0}, {4, 3, 10, 8, 0, 0}, {-3, -2, 10, 8, 0, 0}, {0, 0, 6, 6, 7, 5},
        {2, 2, 8, 8, -3, -1}, {0, 0, 5, 5, 1 << 30, 0}, {0, 0, 5, 5, -(1 << 30), -(1 << 30)}, {15, 15, 4, 4, 0, 0},
    };
    for (const auto& c : cases) {
        Bitmap target(16, 16, 0xABCDEF);
        target.copyFrom(c.dx, c.dy, c.w, c.h, src, c.sx, c.sy);
        int wrong = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const int i = x - c.dx, j = y - c.dy;
                Color expected = 0xABCDEF;
                // Two kinds of outside are told apart: beyond the w x h block the target keeps its
                // fill, while inside the block a source position off the picture must give the
                // missing colour. Copying 6 x 6 from (7, 5) of the 10 x 8 picture leaves 3 x 3
                // real pixels and 27 missing ones.
                if (i >= 0 && i < c.w && j >= 0 && j < c.h) {
                    const long long sx = static_cast<long long>(c.sx) + i, sy = static_cast<long long>(c.sy) + j;
                    expected = sx >= 0 && sy >= 0 && sx < src.width() && sy < src.height() ? src.pixel(int(sx), int(sy))
                                                                                            : platform::kMissingPixelColor;
                }
                wrong += target.pixel(x, y) != expected;
            }
        EXPECT_EQ(wrong, 0) << c.dx << "," << c.dy << " " << c.w << "x" << c.h << " from " << c.sx << "," << c.sy;
    }
}

TEST(Canvas, TextFollowsTheCurrentStateOnEveryCall) {
    const std::string name = std::string("小明");
    Bitmap b(200, 60, 0x336699);
    b.canvas.fontColor = platform::kYellow;
    b.drawText(10, 10, name);
    b.canvas.fontColor = platform::kBlue;  // the same text again: the new colour counts
    b.drawText(100, 10, name);
    int yellow = 0, blue = 0, white = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const Color c = b.pixel(x, y);
            // The second text starts at x = 100, so each colour is counted only on its own side.
            yellow += c == platform::kYellow && x < 100;
            blue += c == platform::kBlue && x >= 100;
            white += c == platform::kWhite;
        }
    // Glyph shapes depend on the installed fonts, hence low thresholds instead of exact counts.
    EXPECT_GT(yellow, 10);
    EXPECT_GT(blue, 10);
    EXPECT_GT(white, 100);  // the solid white brush of a fresh canvas behind both

    const int small = b.lineHeight();
    b.canvas.fontSize = 11;
    const int large = b.lineHeight();
    EXPECT_GT(large, small);
    b.canvas.fontSize = 8;
    // Going back to 8 must give the first height again; a height kept from size 11 would fail
    // here.
    EXPECT_EQ(b.lineHeight(), small);

    // A clear brush leaves the background between the strokes.
    Bitmap clear(100, 40, 0x336699);
    clear.canvas.brushStyle = platform::BrushStyle::None;
    clear.drawText(5, 5, name);
    int background = 0, whiteClear = 0;
    // Scans the start of the text's own line box, which a solid white brush would have filled.
    for (int y = 5; y < 5 + small; ++y)
        for (int x = 5; x < 30; ++x) {
            background += clear.pixel(x, y) == 0x336699;
            whiteClear += clear.pixel(x, y) == platform::kWhite;
        }
    EXPECT_GT(background, 0);
    EXPECT_EQ(whiteClear, 0);
}

// Text as a painter draws it straight onto the picture: the pixels drawText must set, wherever the
// text lands, clipped at any edge.
TEST(Canvas, TextSetsTheSamePixelsAsAPainterAtEveryPlaceAndSize) {
    const char* texts[] = {"Bench", "勇者小明", "Alice says: hello there", "小花: ^_^ jgpq|{}", "", "W", "张伟 José"};
    const struct {
        // The picture is 200 x 60, so x = 199 leaves one column and y = 58 two rows; the second
        // call, 3 lower at y = 61, falls wholly below the picture.
        int x, y;
    } places[] = {{10, 10}, {-7, -5}, {150, 52}, {3, 58}, {-40, 20}, {199, -9}};
    for (const int size : {8, 11, 16}) {
        for (const char* utf8 : texts) {
            for (const auto& at : places) {
                for (const auto brush : {platform::BrushStyle::Solid, platform::BrushStyle::None}) {
                    const std::string typed(utf8);
                    // A numbered background makes a stray or shifted pixel visible even where the
                    // clear brush should leave the picture alone.
                    Bitmap drawn = Numbered(200, 60);
                    drawn.canvas.fontSize = size;
                    drawn.canvas.brushStyle = brush;
                    drawn.canvas.brushColor = 0x10E020;
                    drawn.canvas.fontColor = 0x2040C0;
                    drawn.drawText(at.x, at.y, typed);
                    drawn.drawText(at.x, at.y + 3, typed);  // again, from what the first call kept

                    QImage expected = Numbered(200, 60).image();
                    QFont font(QString::fromStdString(drawn.canvas.fontName));
                    // Points to pixels at 96 per inch, with 36 added to round to the nearest: 8
                    // gives 804 / 72 = 11, 11 gives 15 and 16 gives 21.
                    font.setPixelSize((size * 96 + 36) / 72);
                    // Smoothed edges would blend the pen with the background, and the comparison
                    // is exact.
                    font.setStyleStrategy(QFont::NoAntialias);
                    const QFontMetrics metrics(font);
                    const QString text = QString::fromUtf8(utf8);
                    QPainter painter(&expected);
                    painter.setFont(font);
                    // Fill and text alternate per call, because the second solid box has to cover
                    // strokes of the first text where the two overlap.
                    for (const int y : {at.y, at.y + 3}) {
                        if (brush == platform::BrushStyle::Solid)
                            painter.fillRect(QRect(at.x, y, metrics.horizontalAdvance(text), metrics.height()),
                                             QColor(0x10, 0xE0, 0x20));
                        painter.setPen(QColor(0x20, 0x40, 0xC0));
                        // QPainter places text by its baseline, while drawText takes the top of
                        // the line, so the ascent is added.
                        painter.drawText(at.x, y + metrics.ascent(), text);
                    }
                    painter.end();
                    EXPECT_TRUE(drawn.image() == expected)
                        << utf8 << " at " << at.x << "," << at.y << ", " << size << " pt, brush " << int(brush);
                }
            }
        }
    }
}
