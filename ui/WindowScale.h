#pragma once
// How large the game's windows are shown: a whole-number scale of their design (x1 to x4), in a
// window or full screen, as chosen by the player and kept for the next start.
#include <QSize>
#include <optional>

namespace ui {

constexpr int kMaxScale = 4;

struct DisplayChoice {
    int scale = 1;            // of the game's window when it is not full screen
    bool fullScreen = false;
};

// The largest scale (at least 1, at most kMaxScale) at which a window of `design` size, with its
// frame and title bar, fits an area of `available` screen pixels.
int LargestScale(QSize available, QSize design);

// The first start's scale: 2 where the screen's available area holds the game's window at x2 with
// room for its frame and title bar and the desktop itself does not scale, else 1.
int FirstStartScale(QSize available, qreal desktopScale);

// Full screen: the largest scale at which `content` fits the screen (without a frame), at least 1.
int FullScreenScale(QSize screen, QSize content);

// The choice a start makes: the command line's scale when given, else the one kept from the last
// start, else the first start's; never more than the screen holds. Full screen as kept.
DisplayChoice StartDisplay(std::optional<int> commandLineScale);
// Keeps the choice for the next start.
void RememberDisplay(const DisplayChoice& choice);

// The screen's available area and its whole size, in its own pixels (whatever scale is in force).
QSize AvailableScreenPixels();
QSize ScreenPixels();

}  // namespace ui
