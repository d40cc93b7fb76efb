#include "tools/artwork/DesktopIcons.h"

namespace art {

QImage DesktopIcon(const QImage& windowIcon, int size) {
    if (windowIcon.isNull() || size <= 0) return {};
    const QImage source = windowIcon.convertToFormat(QImage::Format_RGB32);
    const QRgb key = source.pixel(0, source.height() - 1);
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb p = source.pixel(x * source.width() / size, y * source.height() / size);
            icon.setPixel(x, y, p == key ? qRgba(0, 0, 0, 0) : (p | 0xFF000000u));
        }
    // A fixed resolution: otherwise the screen's goes into the file and the bytes differ.
    icon.setDotsPerMeterX(3780);
    icon.setDotsPerMeterY(3780);
    return icon;
}

}  // namespace art
