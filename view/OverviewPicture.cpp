/*
 * Averages each distinct terrain tile once, remembers the result, and writes one pixel per map
 * cell from it. Callers go through update, which redraws the cells the grid lists as changed, or
 * the whole image when it has no list to go by. It then records the grid and revision that the
 * next call starts from.
 */
#include "view/OverviewPicture.h"

#include "game/SpriteSheet.h"

namespace view {

OverviewPicture::OverviewPicture() : image_(game::kMapWidth, game::kMapHeight, QImage::Format_RGB32) {
    image_.fill(Qt::black);
}

QRgb OverviewPicture::colourOf(const game::World& world, const game::MapCell& cell) {
    // Sheet 1, column 2, row 3 gives 0x00010203.
    const std::uint32_t key = std::uint32_t(cell.tileSheet) << 16 | std::uint32_t(cell.tileCol) << 8 | cell.tileRow;
    auto [found, added] = tileColours_.try_emplace(key, qRgb(0, 0, 0));
    // A sheet index out of range keeps the black just inserted, as does a tile without pixels.
    if (added && cell.tileSheet < std::size(world.terrainSheets)) {
        platform::Bitmap tile;
        game::CutSheetCell(world.terrainSheets[cell.tileSheet], cell.tileCol, cell.tileRow, tile);
        std::uint64_t r = 0, g = 0, b = 0;
        const std::uint64_t n = std::uint64_t(tile.width()) * std::uint64_t(tile.height());
        for (int y = 0; y < tile.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(tile.image().constScanLine(y));
            for (int x = 0; x < tile.width(); ++x) r += qRed(line[x]), g += qGreen(line[x]), b += qBlue(line[x]);
        }
        if (n) found->second = qRgb(int(r / n), int(g / n), int(b / n));
    }
    const QRgb colour = found->second;
    // Halved after the lookup, so blocked and open cells share one remembered colour: (200, 101,
    // 50) shows as (100, 50, 25).
    return game::IsBlocked(cell) ? qRgb(qRed(colour) / 2, qGreen(colour) / 2, qBlue(colour) / 2) : colour;
}

void OverviewPicture::draw(const game::World& world, int x, int y) {
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = colourOf(world, world.grid.at(x, y));
}

void OverviewPicture::drawAll(const game::World& world) {
    const game::MapGrid::Column* columns = world.grid.columns();
    // Row by row, as the picture lies in memory; neighbours mostly share their tile.
    for (int y = 0; y < game::kMapHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        const game::MapCell* last = nullptr;
        QRgb colour = 0;
        for (int x = 0; x < game::kMapWidth; ++x) {
            const game::MapCell& cell = columns[x][std::size_t(y)];
            if (!last || !(cell == *last)) colour = colourOf(world, cell), last = &cell;
            line[x] = colour;
        }
    }
}

bool OverviewPicture::update(const game::World& world) {
    const qint64 sheet = world.terrainSheets[0].bitmap.image().cacheKey();
    if (sheet != sheetPicture_) {
        tileColours_.clear();
        sheetPicture_ = sheet;
        // Forgetting the grid leaves changes empty below, which forces drawAll with the new
        // colours.
        grid_ = nullptr;
    }
    const auto changes = grid_ == &world.grid ? world.grid.changesSince(drawnRevision_) : std::nullopt;
    // No list counts as changed; a list with no entries means the picture stands as it was.
    const bool changed = !changes || !changes->empty();
    if (!changes)
        drawAll(world);
    else
        for (const game::GridPoint& p : *changes) draw(world, p.x, p.y);
    grid_ = &world.grid;
    drawnRevision_ = world.grid.revision();
    return changed;
}

}  // namespace view
