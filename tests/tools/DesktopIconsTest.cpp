// The desktop icons: the window icon at each size, pixel art scaled without smoothing.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/TestSupport.h"
#include "tools/artwork/DesktopIcons.h"

// Recomputes each icon pixel from the project's window icon and counts mismatches per size, so a
// bad icon gives one failure rather than one per pixel.
TEST(DesktopIcons, EachSizeIsTheWindowIconNearestNeighbourWithItsKeyTransparent) {
    const QImage windowIcon =
        QImage(QString::fromStdString((testsupport::ProjectSourceDir() / "images" / "window_icon.bmp").string()))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(windowIcon.isNull());
    // The bottom-left pixel sets the key colour, so that corner must be background.
    const QRgb key = windowIcon.pixel(0, windowIcon.height() - 1);
    for (const int size : art::kDesktopIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = art::DesktopIcon(windowIcon, size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        int wrong = 0, transparent = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Integer division picks the source pixel of a 32-pixel-wide picture: at size 16,
                // column 5 reads source column 10.
                const QRgb source = windowIcon.pixel(x * 32 / size, y * 32 / size);
                const QRgb p = icon.pixel(x, y);
                if (source == key) {
                    // Only alpha counts here; the colour under a transparent pixel is free.
                    wrong += qAlpha(p) != 0;
                    ++transparent;
                } else {
                    wrong += p != (source | 0xFF000000u);
                }
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(transparent, 0) << "the key colour is see-through";
        EXPECT_LT(transparent, size * size) << "and the berry is not";
    }
    // A null picture gives a null icon.
    EXPECT_TRUE(art::DesktopIcon(QImage(), 16).isNull());
}
