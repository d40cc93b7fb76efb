#pragma once
// The game's icons for the desktop: the window icon at the hicolor theme's sizes.
#include <QImage>
#include <vector>

namespace art {

inline constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The window icon scaled to size x size without smoothing (it is pixel art), its key colour (the
// bottom-left pixel) made transparent. A null picture gives a null icon.
QImage DesktopIcon(const QImage& windowIcon, int size);

}  // namespace art
