#pragma once
// How large the game's windows are shown: a scale of their design in a window (x1, x2, x3, x4, and
// x1.5 where no whole number above 1 fits), or full screen, either at the largest whole-number
// scale (every pixel a square block) or filling the screen; as chosen by the player and kept for
// the next start. The same rules say what a window of any size shows.
#include <QSize>
#include <optional>
#include <vector>

namespace ui {

constexpr qreal kMaxScale = 4;
// The scales a window may have; x1.5 only where x2 does not fit.
constexpr qreal kWindowScales[] = {1, 1.5, 2, 3, 4};
// A window manager's frame and title bar, about, until the game's window knows its own.
constexpr QSize kFrameAllowance(16, 36);

struct DisplayChoice {
    qreal scale = 1;          // of the game's window when it is not full screen
    bool fullScreen = false;
    bool fillScreen = true;   // full screen: fill it, or (false) the largest whole-number scale
};

// The scales (ascending, x1 always) at which a window of `design` size with a frame of `frame`
// fits an area of `available` screen pixels; x1.5 only where x2 does not fit.
std::vector<qreal> WindowScales(QSize available, QSize design, QSize frame = kFrameAllowance);
qreal LargestScale(QSize available, QSize design, QSize frame = kFrameAllowance);
// The largest scale up to `chosen` at which such a window fits, x1.5 included where it fits (a
// choice kept from a smaller screen stays): what a window is sized for.
qreal ScaleUpTo(qreal chosen, QSize available, QSize design, QSize frame = kFrameAllowance);
// The next scale up (step > 0) or down among `offered` from `current`; `current` at either end.
qreal NextScale(qreal current, int step, const std::vector<qreal>& offered);

// The first start's scale: 2 where the screen's available area holds the game's window at x2 with
// room for its frame and title bar and the desktop itself does not scale, else 1.
qreal FirstStartScale(QSize available, qreal desktopScale);

// Full screen: the scale at which `content` fits the screen (without a frame), at least 1: the
// largest whole number, or filling it (a multiple of 1/256, so the design's pixels land on whole
// screen pixels wherever they can).
qreal FullScreenScale(QSize screen, QSize content, bool fill);

// A scale as the command line or the settings file may give it: one of kWindowScales.
std::optional<qreal> WindowScaleNamed(const QString& text);

// The choice a start makes: the command line's scale when given, else the one kept from the last
// start, else the first start's; never more than the screen holds. Full screen as kept.
DisplayChoice StartDisplay(std::optional<qreal> commandLineScale);
// Keeps the choice for the next start.
void RememberDisplay(const DisplayChoice& choice);

// The primary screen's available area and its whole size, in the desktop's units (the game's
// scale multiplies these; a desktop that scales itself has fewer units than pixels).
QSize AvailableScreenSize();
QSize ScreenSize();

}  // namespace ui
