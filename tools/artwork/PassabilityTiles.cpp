#include "tools/artwork/PassabilityTiles.h"

#include "tools/artwork/TerrainSheet.h"

namespace art {

QImage BuildPassabilityTiles() {
    constexpr int T = kTileSize;
    QImage tiles(2 * T, T, QImage::Format_ARGB32);
    tiles.fill(qRgba(0, 0, 0, 0));
    // Open: a thin green frame, so painted open cells can be told from untouched ones.
    for (int i = 0; i < T; ++i)
        for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, T - 1}, std::pair{0, i}, std::pair{T - 1, i}})
            tiles.setPixel(kPassabilityOpen * T + x, y, qRgba(60, 200, 90, 110));
    // Blocked: a red wash with a darker cross from corner to corner.
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const bool cross = x == y || x == T - 1 - y || x + 1 == y || x == T - 2 - y;
            tiles.setPixel(kPassabilityBlocked * T + x, y, cross ? qRgba(150, 20, 20, 200) : qRgba(230, 40, 40, 110));
        }
    tiles.setDotsPerMeterX(3780);
    tiles.setDotsPerMeterY(3780);
    return tiles;
}

}  // namespace art
