#pragma once
#include <optional>

#include "game/MapGrid.h"

namespace game {
struct World;
}

namespace view {
class ViewPanel;

// A point in the square's model coordinates (the square spans -1..1 in x and y).
struct PickResult {
    float x = 0, y = 0, z = 0;
    // False when nothing could be read: the point lies outside the panel, no frame has been
    // rendered yet, or the unprojection failed. x, y, z are then 0.
    bool valid = false;
    // True when the depth read came from the square; false on the background (depth 1.0,
    // the clear value), which unprojects onto the far plane.
    bool onSquare = false;
};

// The scene-to-cell step of ScreenToCell: model point (ox, oy) to the cell it shows on a scene of
// sceneWidth x sceneHeight pixels with cells of cellWidth x cellHeight pixels, truncating toward
// zero (a px of -10 gives column viewX). A non-positive cell size, or a point too far off to
// be any cell, gives none.
std::optional<game::GridPoint> ModelPointToCell(float ox, float oy, int sceneWidth, int sceneHeight, int viewX, int viewY, int cellWidth,
                           int cellHeight);

// The model point under panel pixel (x, y): x, y are widget coordinates as the mouse events
// give them (origin top-left, y down), one panel pixel per framebuffer pixel. Reads one depth
// value of the last rendered frame. Makes the panel's context current.
PickResult PickPoint(ViewPanel& panel, int x, int y);

// The map cell under panel pixel (x, y), which may lie outside 0..399: callers test the range.
// Cells are the world's tiles (tileWidth x tileHeight scene pixels). A point outside the panel, a
// point on the black background around the square, a pick before the first frame and a
// non-positive tile size all give none.
std::optional<game::GridPoint> ScreenToCell(ViewPanel& panel, const game::World& world, int x, int y);

}  // namespace view
