#pragma once
// The whole world in one picture, a pixel a cell: each cell its tile's average colour, darker
// where it is blocked. Kept up to date from what the grid says changed, so a stroke redraws only
// its own cells.
#include <QImage>
#include <cstdint>
#include <unordered_map>

#include "game/MapGrid.h"
#include "game/World.h"

namespace view {

class OverviewPicture {
public:
    OverviewPicture();

    // Brings the picture up to date with the world's map and sheets; returns whether it changed.
    bool update(const game::World& world);
    const QImage& image() const { return image_; }

private:
    // The colour a cell shows.
    QRgb colourOf(const game::World& world, const game::MapCell& cell);
    void drawAll(const game::World& world);
    void draw(const game::World& world, int x, int y);

    QImage image_;
    const game::MapGrid* grid_ = nullptr;  // the grid drawn, and up to which revision
    game::MapGrid::Revision drawnRevision_ = 0;
    qint64 sheetPicture_ = 0;  // the terrain sheet the colours were taken from
    std::unordered_map<std::uint32_t, QRgb> tileColours_;  // by sheet, column and row
};

}  // namespace view
