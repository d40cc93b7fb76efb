#pragma once
// The passability tiles for map makers in Tiled: "open" and "blocked", half-transparent so the
// terrain shows through them.
#include <QImage>

namespace art {

constexpr int kPassabilityOpen = 0;     // tile index in the picture
constexpr int kPassabilityBlocked = 1;

// Two 16 x 16 tiles side by side (32 x 16, with alpha).
QImage BuildPassabilityTiles();

}  // namespace art
