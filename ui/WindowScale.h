#pragma once
// How large the game's windows are shown: a scale of their design in a window (x1, x2, x3, x4, and
// x1.5 where no whole number above 1 fits), or full screen, either at the largest whole-number
// scale (every pixel a square block) or filling the screen; as chosen by the player and kept for
// the next start. The same rules say what a window of any size shows.
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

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

// A window over the game (settings, questions, the about box) comes at the game's `scale` where the
// screen holds it: the largest of `scale` and the window scales below it at which `sizeAt(s)`, the
// window's size at scale s, with `frame` fits `room`; x1 where none does (the window then scrolls or
// is cut to the room).
qreal FittingScale(qreal scale, QSize room, QSize frame, const std::function<QSize(qreal)>& sizeAt);
// Where a window of `size` (frame included) goes: centred on `over` (on `room` when `over` is
// empty), then moved wholly into `room`, its top-left corner in it where it is the larger.
QRect PlacedOver(QSize size, const QRect& over, const QRect& room);

// The available area of the screen `window` is on (the primary screen's when it has none), and
// a window's frame and title bar: the window system's once it has framed it, else that of `like`
// (a window shown for a while, framed by the same window system), else kFrameAllowance.
QRect AvailableArea(const QWidget* window);
QSize FrameAround(const QWidget& window, const QWidget* like = nullptr);
// Moves `window` centred over `over` (the screen without one) and wholly onto the available area.
void PlaceOnScreen(QWidget& window, const QWidget* over);
// Moves a shown window (grown, say) the least that puts it wholly on the available area again.
void KeepOnScreen(QWidget& window);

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
