#pragma once
// The whole-scene comparison the view no longer makes: the pixels where two scenes differ. Tests
// hold the composer's word on what it changed against it; the benchmarks measure it as the peer.
#include <QRect>
#include <cstring>
#include <vector>

#include "platform/Bitmap.h"

namespace viewtest {

// The bounds of the differing pixels of each row of `now` against `was`, both of one size; rows
// without a difference give none.
inline std::vector<QRect> DifferingRows(const platform::Bitmap& was, const platform::Bitmap& now) {
    std::vector<QRect> rows;
    const int w = now.width();
    for (int y = 0; y < now.height(); ++y) {
        const auto* a = reinterpret_cast<const std::uint32_t*>(was.image().constScanLine(y));
        const auto* b = reinterpret_cast<const std::uint32_t*>(now.image().constScanLine(y));
        if (std::memcmp(a, b, std::size_t(w) * 4u) == 0) continue;
        int l = 0, r = w - 1;
        while (a[l] == b[l]) ++l;
        while (a[r] == b[r]) --r;
        rows.push_back(QRect(l, y, r - l + 1, 1));
    }
    return rows;
}

// Every pixel where the scenes differ, in scene coordinates.
inline std::vector<QPoint> DifferingPixels(const platform::Bitmap& was, const platform::Bitmap& now) {
    std::vector<QPoint> pixels;
    for (const QRect& row : DifferingRows(was, now))
        for (int x = row.left(); x <= row.right(); ++x)
            if (was.pixel(x, row.y()) != now.pixel(x, row.y())) pixels.push_back({x, row.y()});
    return pixels;
}

}  // namespace viewtest
