/*
 * Works out how large the game's windows are shown and where they go. One fit test underlies the
 * scale functions: FittingScales lists what the screen holds, WindowScales narrows that to what is
 * offered, and ScaleUpTo picks from the full list. The placing functions add the frame to a
 * window's size, let PlacedOver compute a rectangle and move the window there. StartDisplay and
 * RememberDisplay read and write the player's choice under the same three settings keys.
 */
#include "ui/WindowScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/Settings.h"
#include "ui/MainWindow.h"

namespace ui {

namespace {

const QString kScaleKey = QStringLiteral("scale");
const QString kFullScreenKey = QStringLiteral("fullScreen");
const QString kFillScreenKey = QStringLiteral("fillScreen");

const QSize kPlayWindow(MainWindow::kNarrowClientWidth, MainWindow::kClientHeight);

bool Fits(qreal scale, QSize content, QSize room) {
    // Rounded up because a partly covered pixel still needs room: 575 wide at x1.5 is 862.5 and
    // takes 863.
    return std::ceil(scale * content.width()) <= room.width() && std::ceil(scale * content.height()) <= room.height();
}

// Every scale a window may have (x1 always) at which it fits, x1.5 included.
std::vector<qreal> FittingScales(QSize available, QSize design, QSize frame) {
    std::vector<qreal> scales;
    for (const qreal scale : kWindowScales)
        if (scale == 1 || Fits(scale, design, available - frame)) scales.push_back(scale);
    return scales;
}

}  // namespace

std::vector<qreal> WindowScales(QSize available, QSize design, QSize frame) {
    std::vector<qreal> scales = FittingScales(available, design, frame);
    // Three or more entries mean x2 fits as well, so x1.5 is dropped. A 500 x 400 design with a 16
    // x 36 frame gets {1, 2} on 1016 x 836, but {1, 1.5} when the area is one pixel lower.
    if (scales.size() > 2 && scales[1] == 1.5) scales.erase(scales.begin() + 1);
    return scales;
}

// The list always holds x1, so back() has an element even on a tiny screen.
qreal LargestScale(QSize available, QSize design, QSize frame) { return WindowScales(available, design, frame).back(); }

qreal ScaleUpTo(qreal chosen, QSize available, QSize design, QSize frame) {
    qreal fitting = 1;
    // The list ascends, so the last match is the largest. A choice of 2.5 becomes 2 where x2 fits,
    // and one below 1 gives 1.
    for (const qreal fits : FittingScales(available, design, frame))
        if (fits <= chosen) fitting = fits;
    return fitting;
}

qreal NextScale(qreal current, int step, const std::vector<qreal>& offered) {
    // The comparisons are strict and `current` need not be in the list: from 1.5 among {1, 2}, up
    // gives 2 and down gives 1. A step of 0 counts as down.
    if (step > 0) {
        for (const qreal scale : offered)
            if (scale > current) return scale;
    } else {
        for (auto scale = offered.rbegin(); scale != offered.rend(); ++scale)
            if (*scale < current) return *scale;
    }
    // Beyond the ends this returns the nearest end, so 4 stepped up among {1, 2} becomes 2.
    // `offered` must not be empty.
    return std::clamp(current, offered.front(), offered.back());
}

qreal FittingScale(qreal scale, QSize room, QSize frame, const std::function<QSize(qreal)>& sizeAt) {
    // The game's own scale first (full screen may give it one between the window scales), then each
    // window scale below it, largest first.
    std::vector<qreal> tried{scale};
    for (auto below = std::rbegin(kWindowScales); below != std::rend(kWindowScales); ++below)
        if (*below < scale) tried.push_back(*below);
    // sizeAt already returns a scaled size, hence the factor 1 in Fits. From 2.5 the order is 2.5,
    // 2, 1.5, 1, and x1 is taken without a test.
    for (const qreal each : tried)
        if (each <= 1 || Fits(1, sizeAt(each) + frame, room)) return std::max<qreal>(each, 1);
    return 1;
}

QRect PlacedOver(QSize size, const QRect& over, const QRect& room) {
    QRect placed(QPoint(), size);
    placed.moveCenter(over.isEmpty() ? room.center() : over.center());
    // QRect's right() is left + width - 1, hence the + 1. The inner max keeps clamp's upper bound
    // from falling below its lower one when the window is wider than the room; it then starts at
    // the room's left edge.
    placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
    placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    return placed;
}

QRect AvailableArea(const QWidget* window) {
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize FrameAround(const QWidget& window, const QWidget* like) {
    // Until the window system has framed a window, its frame geometry equals its own geometry, so
    // a zero difference means not known yet.
    if (const QSize frame = window.frameGeometry().size() - window.size();
        window.isVisible() && (frame.width() > 0 || frame.height() > 0))
        return frame;
    // A full-screen window has no frame to copy.
    if (like && like->isVisible() && !like->isFullScreen()) return like->frameGeometry().size() - like->size();
    return kFrameAllowance;
}

void PlaceOnScreen(QWidget& window, const QWidget* over) {
    const QRect room = AvailableArea(over ? over : &window);
    const QRect placed = PlacedOver(window.size() + FrameAround(window, over),
                                    over && over->isVisible() ? over->frameGeometry() : QRect(), room);
    // move() places a top-level window's frame corner, which is why the rectangle was computed
    // with the frame included.
    window.move(placed.topLeft());
}

void KeepOnScreen(QWidget& window) {
    if (!window.isVisible()) return;
    const QRect now(window.frameGeometry().topLeft(), window.size() + FrameAround(window));
    if (const QRect placed = PlacedOver(now.size(), now, AvailableArea(&window)); placed != now) window.move(placed.topLeft());
}

qreal FirstStartScale(QSize available, qreal desktopScale) {
    // A screen with room for x3 still starts at 2, and a desktop scaling by 1.25 starts at 1.
    return desktopScale == 1 && LargestScale(available, kPlayWindow) >= 2 ? 2 : 1;
}

qreal FullScreenScale(QSize screen, QSize content, bool fill) {
    if (fill) {
        // The tighter direction decides: 500 x 400 on 1920 x 1080 gives min(3.84, 2.7) = 2.7,
        // rounded down to 691/256, about 2.699, so the content never outgrows the screen through
        // rounding. kMaxScale does not limit this branch.
        const qreal ratio = std::min(qreal(screen.width()) / content.width(), qreal(screen.height()) / content.height());
        return std::max<qreal>(1, std::floor(ratio * 256) / 256);
    }
    qreal scale = 1;
    while (scale < kMaxScale && Fits(scale + 1, content, screen)) ++scale;
    return scale;
}

std::optional<qreal> WindowScaleNamed(const QString& text) {
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    // Exact comparison works because each scale has an exact binary form. " 1.50 " gives 1.5,
    // while 2.5 or text that is no number gives nothing.
    for (const qreal scale : kWindowScales)
        if (number && value == scale) return scale;
    return std::nullopt;
}

QSize AvailableScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

DisplayChoice StartDisplay(std::optional<qreal> commandLineScale) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal desktopScale = screen ? screen->devicePixelRatio() : 1.0;
    // A stored text that names no window scale counts as no choice and falls back to the first
    // start's scale. A command-line scale is not checked here; ScaleUpTo below brings it to a
    // window scale.
    const qreal scale = commandLineScale ? *commandLineScale
                                         : WindowScaleNamed(platform::ReadSetting(kScaleKey).toString())
                                               .value_or(FirstStartScale(AvailableScreenSize(), desktopScale));
    // Never more than the screen holds.
    return {ScaleUpTo(scale, AvailableScreenSize(), kPlayWindow), platform::ReadSetting(kFullScreenKey, false).toBool(),
            platform::ReadSetting(kFillScreenKey, true).toBool()};
}

void RememberDisplay(const DisplayChoice& choice) {
    platform::WriteSettings(
        {{kScaleKey, choice.scale}, {kFullScreenKey, choice.fullScreen}, {kFillScreenKey, choice.fillScreen}});
}

}  // namespace ui
