#include "platform/Bitmap.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/Big5.h"
#include "platform/Exception.h"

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

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : image_(width, height, kFormat) {
    image_.fill(ToRgb(fill));
}

void Bitmap::LoadFromFile(const std::string& path) {
    QImage loaded;
    if (!loaded.load(QString::fromStdString(path), "BMP") || loaded.width() <= 0 || loaded.height() <= 0)
        throw Exception("Cannot load the bitmap file \"" + path + "\": it is missing or not a readable BMP picture.");
    image_ = loaded.convertToFormat(kFormat);
}

void Bitmap::SetWidth(int width) { SetSize(width, Height()); }
void Bitmap::SetHeight(int height) { SetSize(Width(), height); }

void Bitmap::SetSize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == Width() && height == Height() && !image_.isNull()) return;
    QImage resized(width, height, kFormat);
    resized.fill(ToRgb(clWhite));
    const int w = std::min(width, Width()), h = std::min(height, Height());
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), w,
                    reinterpret_cast<QRgb*>(resized.scanLine(y)));
    image_ = std::move(resized);
}

Color Bitmap::Pixel(int x, int y) const {
    return FromRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Bitmap::SetPixel(int x, int y, Color c) { reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToRgb(c); }

void Bitmap::Fill(Color c) {
    if (!image_.isNull()) image_.fill(ToRgb(c));
}

void Bitmap::CopyFrom(int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy) {
    const QRgb missing = ToRgb(kMissingPixelColor);
    for (int j = 0; j < h; ++j) {
        const int ty = dy + j, syj = sy + j;
        if (ty < 0 || ty >= Height()) continue;
        QRgb* out = reinterpret_cast<QRgb*>(image_.scanLine(ty));
        const bool rowInside = syj >= 0 && syj < src.Height();
        const QRgb* in = rowInside ? reinterpret_cast<const QRgb*>(src.image_.constScanLine(syj)) : nullptr;
        for (int i = 0; i < w; ++i) {
            const int tx = dx + i, sxi = sx + i;
            if (tx < 0 || tx >= Width()) continue;
            out[tx] = (in && sxi >= 0 && sxi < src.Width()) ? in[sxi] : missing;
        }
    }
}

void Bitmap::CopyRect(const Rect& dest, const Bitmap& src, const Rect& source) {
    const int dw = dest.Width(), dh = dest.Height(), sw = source.Width(), sh = source.Height();
    if (dw <= 0 || dh <= 0) return;
    const QRgb missing = ToRgb(kMissingPixelColor);
    for (int j = 0; j < dh; ++j) {
        const int ty = dest.top + j;
        if (ty < 0 || ty >= Height()) continue;
        QRgb* out = reinterpret_cast<QRgb*>(image_.scanLine(ty));
        const int syj = sh > 0 ? source.top + j * sh / dh : -1;
        const bool rowInside = sh > 0 && syj >= 0 && syj < src.Height();
        const QRgb* in = rowInside ? reinterpret_cast<const QRgb*>(src.image_.constScanLine(syj)) : nullptr;
        for (int i = 0; i < dw; ++i) {
            const int tx = dest.left + i;
            if (tx < 0 || tx >= Width()) continue;
            const int sxi = sw > 0 ? source.left + i * sw / dw : -1;
            out[tx] = (in && sw > 0 && sxi >= 0 && sxi < src.Width()) ? in[sxi] : missing;
        }
    }
}

void Bitmap::Draw(int x, int y, const Bitmap& src) {
    if (src.Empty()) return;
    const QRgb key = reinterpret_cast<const QRgb*>(src.image_.constScanLine(src.Height() - 1))[0];
    const int x0 = std::max(0, -x), x1 = std::min(src.Width(), Width() - x);
    const int y0 = std::max(0, -y), y1 = std::min(src.Height(), Height() - y);
    for (int j = y0; j < y1; ++j) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.image_.constScanLine(j));
        QRgb* out = reinterpret_cast<QRgb*>(image_.scanLine(y + j)) + x;
        for (int i = x0; i < x1; ++i)
            if (in[i] != key) out[i] = in[i];
    }
}

void Bitmap::TextOut(int x, int y, std::string_view big5Text) {
    if (image_.isNull()) return;
    const QString text = FromBig5(big5Text);
    const QFont font = CanvasFont(canvas);
    QPainter painter(&image_);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    if (canvas.brushStyle == BrushStyle::Solid) painter.fillRect(box, QColor::fromRgb(ToRgb(canvas.brushColor)));
    painter.setPen(QColor::fromRgb(ToRgb(canvas.fontColor)));
    painter.drawText(x, y + metrics.ascent(), text);
}

int Bitmap::TextHeight(std::string_view big5Text) const {
    (void)big5Text;  // a canvas measures the font's line height, whatever the text
    return QFontMetrics(CanvasFont(canvas)).height();
}

}  // namespace platform
