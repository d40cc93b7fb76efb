#include "platform/Bitmap.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Fonts.h"
#include "platform/RegularFile.h"

namespace platform {

namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB32;

inline QRgb ToRgb(Color c) { return 0xFF000000u | (c & 0xFFFFFFu); }
inline Color FromRgb(QRgb p) { return p & 0xFFFFFFu; }

QFont CanvasFont(const CanvasState& canvas) {
    QFont font(QString::fromUtf8(canvas.fontName.data(), qsizetype(canvas.fontName.size())));
    // Point sizes are meant at 96 dots per inch, whatever the screen says.
    font.setPixelSize(std::max(1, (canvas.fontSize * 96 + 36) / 72));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Building a font and laying out a text cost more than drawing it, and every frame writes
// the same names and chat lines again (a label writes its name five times): keep the fonts
// and, for each text, the pixels it sets.
struct TextRun {
    int y, x0, x1;  // pixels [x0, x1) of row y, relative to the top-left placement
};

struct LaidOutText {
    QString text;
    int width = 0;
    QStaticText layout;
    // Text without smoothing sets whole pixels to the pen colour: those pixels, found once by
    // drawing the text as a painter would. False when the font engine smoothed it after all;
    // then every call paints it.
    bool masked = false;
    std::vector<TextRun> runs;
    QRect reach;  // every pixel drawing it at (0, 0) may set
};

struct FontEntry {
    QFont font;
    QFontMetrics metrics;
    std::unordered_map<std::string, LaidOutText> texts;  // by UTF-8 bytes
    explicit FontEntry(const QFont& f) : font(f), metrics(f) {}
};

constexpr std::size_t kMaxCachedTexts = 512;  // chat lines come and go: start afresh past this

FontEntry& CachedFont(const CanvasState& canvas) {
    // Never freed: fonts must not outlive the application object, and thread-local
    // destructors run after main() has returned.
    using Fonts = std::map<std::pair<std::string, int>, std::unique_ptr<FontEntry>>;
    thread_local Fonts& fonts = *new Fonts;
    thread_local FontEntry* last = nullptr;
    thread_local std::pair<std::string, int> lastKey;
    thread_local int faces = FacesChanged();
    if (faces != FacesChanged()) {  // another language's letters: laid out afresh
        faces = FacesChanged();
        fonts.clear();
        last = nullptr;
    }
    if (last && lastKey.second == canvas.fontSize && lastKey.first == canvas.fontName) return *last;
    lastKey = {canvas.fontName, canvas.fontSize};
    auto& entry = fonts[lastKey];
    if (!entry) entry = std::make_unique<FontEntry>(CanvasFont(canvas));
    last = entry.get();
    return *last;
}

void PaintText(QImage& image, const FontEntry& font, const LaidOutText& text, int x, int y, QRgb pen) {
    QPainter painter(&image);
    painter.setFont(font.font);
    painter.setPen(QColor::fromRgb(pen));
    // Top-left placement: the same pixels as drawing at the baseline y + ascent.
    painter.drawStaticText(x, y, text.layout);
}

// Draws the text once, white on black with room all round for overhanging glyphs, and keeps the
// white pixels as runs.
void FindTextPixels(const FontEntry& font, LaidOutText& t) {
    const int pad = 2 * font.metrics.height();
    QImage probe(t.width + 2 * pad, font.metrics.height() + 2 * pad, kFormat);
    probe.fill(ToRgb(kBlack));
    PaintText(probe, font, t, pad, pad, ToRgb(kWhite));
    const QRgb on = ToRgb(kWhite), off = ToRgb(kBlack);
    for (int y = 0; y < probe.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < probe.width();) {
            if (row[x] == off) {
                ++x;
                continue;
            }
            if (row[x] != on) return;  // smoothed: t.masked stays false
            const int start = x;
            while (x < probe.width() && row[x] == on) ++x;
            t.runs.push_back({y - pad, start - pad, x - pad});
        }
    }
    t.masked = true;
}

const LaidOutText& CachedText(FontEntry& font, std::string_view utf8) {
    const auto found = font.texts.find(std::string(utf8));
    if (found != font.texts.end()) return found->second;
    if (font.texts.size() >= kMaxCachedTexts) font.texts.clear();
    LaidOutText& t = font.texts[std::string(utf8)];
    t.text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    t.width = font.metrics.horizontalAdvance(t.text);
    t.layout.setText(t.text);
    t.layout.setTextFormat(Qt::PlainText);
    t.layout.setPerformanceHint(QStaticText::AggressiveCaching);
    t.layout.prepare(QTransform(), font.font);
    FindTextPixels(font, t);
    const int height = font.metrics.height();
    t.reach = QRect(0, 0, t.width, height);
    // Painted glyphs may reach past their advance: a line's height all round is ample.
    if (!t.masked) t.reach.adjust(-height, -height, height, height);
    for (const TextRun& run : t.runs) t.reach |= QRect(run.x0, run.y, run.x1 - run.x0, 1);
    return t;
}

// Pointers to the rows of an image, found with one detach for a whole operation rather than
// one per row.
class Rows {
public:
    explicit Rows(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}
    QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits_ + stride_ * y); }

private:
    uchar* bits_;
    qsizetype stride_;
};

class ConstRows {
public:
    explicit ConstRows(const QImage& image) : bits_(image.constBits()), stride_(image.bytesPerLine()) {}
    const QRgb* operator[](int y) const { return reinterpret_cast<const QRgb*>(bits_ + stride_ * y); }

private:
    const uchar* bits_;
    qsizetype stride_;
};

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : image_(width, height, kFormat) {
    image_.fill(ToRgb(fill));
}

FileOutcome LoadPicture(const std::string& path, QImage& picture) {
    picture = QImage();
    // One byte past the limit tells a file at the limit from a larger one.
    const FileContents file = ReadRegularFile(path, kPictureReadLimit + 1);
    if (!file.outcome.ok()) return file.outcome;
    if (file.bytes.size() > kPictureReadLimit) return {FileStatus::NotAPicture, path, 0, {}};
    QByteArray bytes = QByteArray::fromRawData(file.bytes.data(), qsizetype(file.bytes.size()));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    // Qt's own BMP reader alone: no image plugin is loaded to be asked (a millisecond at start-up)
    // or handed a file that only claims to be a picture.
    QImageReader reader(&device, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage loaded = reader.read();
    if (loaded.width() <= 0 || loaded.height() <= 0) return {FileStatus::NotAPicture, path, 0, {}};
    picture = std::move(loaded);
    return file.outcome;
}

FileOutcome Bitmap::load(const std::string& path) {
    QImage loaded;
    FileOutcome outcome = LoadPicture(path, loaded);
    if (outcome.ok()) image_ = loaded.convertToFormat(kFormat);
    return outcome;
}


void Bitmap::setSize(int newWidth, int newHeight) {
    newWidth = std::max(0, newWidth);
    newHeight = std::max(0, newHeight);
    if (newWidth == width() && newHeight == height() && !image_.isNull()) return;
    QImage resized(newWidth, newHeight, kFormat);
    resized.fill(ToRgb(kWhite));
    const int w = std::min(newWidth, width()), h = std::min(newHeight, height());
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), w,
                    reinterpret_cast<QRgb*>(resized.scanLine(y)));
    image_ = std::move(resized);
}

Color Bitmap::pixel(int x, int y) const {
    return FromRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Bitmap::setPixel(int x, int y, Color c) { reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToRgb(c); }

void Bitmap::fill(Color c) {
    if (!image_.isNull()) image_.fill(ToRgb(c));
}

void Bitmap::copyFrom(int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy) {
    if (w <= 0 || h <= 0 || image_.isNull()) return;
    const QRgb missing = ToRgb(kMissingPixelColor);
    const int ownWidth = width(), ownHeight = height(), srcWidth = src.width(), srcHeight = src.height();
    // Columns i of the copy that land inside the target, and those that read inside the source.
    const long long i0 = std::max(0LL, -static_cast<long long>(dx));
    const long long i1 = std::min(static_cast<long long>(w), static_cast<long long>(ownWidth) - dx);
    if (i0 >= i1) return;
    const long long s0 = std::clamp(-static_cast<long long>(sx), i0, i1);
    const long long s1 = std::clamp(static_cast<long long>(srcWidth) - sx, s0, i1);
    const Rows rows(image_);
    const ConstRows srcRows(src.image_);
    for (int j = 0; j < h; ++j) {
        const long long ty = static_cast<long long>(dy) + j, syj = static_cast<long long>(sy) + j;
        if (ty < 0 || ty >= ownHeight) continue;
        // Pointers are formed only inside the rows: dx and sx may lie far outside.
        QRgb* out = rows[int(ty)];
        const long long at = dx;
        if (syj < 0 || syj >= srcHeight || s0 >= s1) {
            std::fill(out + (at + i0), out + (at + i1), missing);
            continue;
        }
        const QRgb* in = srcRows[int(syj)];
        std::fill(out + (at + i0), out + (at + s0), missing);
        std::copy(in + (sx + s0), in + (sx + s1), out + (at + s0));
        std::fill(out + (at + s1), out + (at + i1), missing);
    }
}

void Bitmap::copyRect(const Rect& dest, const Bitmap& src, const Rect& source) {
    const int dw = dest.width(), dh = dest.height(), sw = source.width(), sh = source.height();
    if (dw <= 0 || dh <= 0 || image_.isNull()) return;
    // Every tile is copied at its own size: that is a plain copy.
    if (sw == dw && sh == dh) return copyFrom(dest.left, dest.top, dw, dh, src, source.left, source.top);
    const QRgb missing = ToRgb(kMissingPixelColor);
    const int ownWidth = width(), ownHeight = height(), srcWidth = src.width(), srcHeight = src.height();
    const int i0 = std::max(0, -dest.left), i1 = std::min(dw, ownWidth - dest.left);
    if (i0 >= i1) return;
    // The source column of every target column, or -1 where it falls outside the source.
    thread_local std::vector<int> columns;
    columns.resize(std::size_t(dw));
    for (int i = i0; i < i1; ++i) {
        const long long sxi = sw > 0 ? source.left + static_cast<long long>(i) * sw / dw : -1;
        columns[std::size_t(i)] = sxi >= 0 && sxi < srcWidth ? int(sxi) : -1;
    }
    const QRgb* previousOut = nullptr;
    long long previousRow = -1;
    const Rows rows(image_);
    const ConstRows srcRows(src.image_);
    for (int j = 0; j < dh; ++j) {
        const int ty = dest.top + j;
        if (ty < 0 || ty >= ownHeight) continue;
        QRgb* out = rows[ty];
        const long long syj = sh > 0 ? source.top + static_cast<long long>(j) * sh / dh : -1;
        if (syj < 0 || syj >= srcHeight) {
            std::fill(out + (dest.left + i0), out + (dest.left + i1), missing);
            continue;
        }
        QRgb* span = out + (dest.left + i0);
        if (previousOut && syj == previousRow) {
            // Enlarging repeats source rows: the row just written is this one too.
            std::copy(previousOut, previousOut + (i1 - i0), span);
        } else {
            const QRgb* in = srcRows[int(syj)];
            for (int i = i0; i < i1; ++i) {
                const int c = columns[std::size_t(i)];
                span[i - i0] = c >= 0 ? in[c] : missing;
            }
        }
        previousOut = span;
        previousRow = syj;
    }
}

void Bitmap::draw(int x, int y, const Bitmap& src) {
    if (src.empty()) return;
    const QRgb key = reinterpret_cast<const QRgb*>(src.image_.constScanLine(src.height() - 1))[0];
    const int x0 = std::max(0, -x), x1 = std::min(src.width(), width() - x);
    const int y0 = std::max(0, -y), y1 = std::min(src.height(), height() - y);
    if (x0 >= x1 || y0 >= y1) return;
    const Rows rows(image_);
    const ConstRows srcRows(src.image_);
    for (int j = y0; j < y1; ++j) {
        const QRgb* in = srcRows[j];
        QRgb* out = rows[y + j] + x;
        for (int i = x0; i < x1; ++i)
            if (in[i] != key) out[i] = in[i];
    }
}

QRect Bitmap::drawText(int x, int y, std::string_view utf8Text) {
    if (image_.isNull()) return {};
    FontEntry& font = CachedFont(canvas);
    const LaidOutText& text = CachedText(font, utf8Text);
    const QRgb pen = ToRgb(canvas.fontColor);
    const QRect reach = text.reach.translated(x, y);
    if (!text.masked) {
        if (canvas.brushStyle == BrushStyle::Solid) {
            QPainter painter(&image_);
            painter.fillRect(QRect(x, y, text.width, font.metrics.height()), QColor::fromRgb(ToRgb(canvas.brushColor)));
        }
        PaintText(image_, font, text, x, y, pen);
        return reach;
    }
    // 64-bit sums: a label may be placed far outside.
    const long long ownWidth = width(), ownHeight = height();
    const auto clip = [](long long v, long long limit) { return int(std::clamp(v, 0LL, limit)); };
    const Rows rows(image_);
    if (canvas.brushStyle == BrushStyle::Solid) {
        const QRgb brush = ToRgb(canvas.brushColor);
        const int left = clip(x, ownWidth), right = clip(static_cast<long long>(x) + text.width, ownWidth);
        const int top = clip(y, ownHeight), bottom = clip(static_cast<long long>(y) + font.metrics.height(), ownHeight);
        for (int row = top; row < bottom && left < right; ++row) std::fill(rows[row] + left, rows[row] + right, brush);
    }
    for (const TextRun& run : text.runs) {
        const long long row = static_cast<long long>(y) + run.y;
        if (row < 0 || row >= ownHeight) continue;
        const int left = clip(static_cast<long long>(x) + run.x0, ownWidth), right = clip(static_cast<long long>(x) + run.x1, ownWidth);
        if (left < right) std::fill(rows[int(row)] + left, rows[int(row)] + right, pen);
    }
    return reach;
}

int Bitmap::lineHeight() const { return CachedFont(canvas).metrics.height(); }


}  // namespace platform
