/*
 * Works out which scales a window can have on a given screen and carries the display choice from
 * one start to the next. FittingScales filters kWindowScales by size; WindowScales thins that list
 * for offering, while ScaleUpTo uses it unthinned. StartDisplay reads the settings that
 * RememberDisplay writes and limits the scale to what fits.
 */
#include "ui/WindowScale.h"

#include <QGuiApplication>
#include <QScreen>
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

// Rounds up, since a partial pixel needs a whole one: 101 units at x1.5 make 151.5 and need 152.
bool Fits(qreal scale, QSize content, QSize room) {
    return std::ceil(scale * content.width()) <= room.width() && std::ceil(scale * content.height()) <= room.height();
}

// Every scale a window may have (x1 always) at which it fits, x1.5 included.
std::vector<qreal> FittingScales(QSize available, QSize design, QSize frame) {
    // x1 goes in even when it does not fit, so the list is never empty; callers rely on that for
    // back() and front().
    std::vector<qreal> scales;
    for (const qreal scale : kWindowScales)
        if (scale == 1 || Fits(scale, design, available - frame)) scales.push_back(scale);
    return scales;
}

}  // namespace

std::vector<qreal> WindowScales(QSize available, QSize design, QSize frame) {
    std::vector<qreal> scales = FittingScales(available, design, frame);
    // More than two entries means x2 fits: {1, 1.5, 2} becomes {1, 2}, while {1, 1.5} stays.
    if (scales.size() > 2 && scales[1] == 1.5) scales.erase(scales.begin() + 1);
    return scales;
}

qreal LargestScale(QSize available, QSize design, QSize frame) { return WindowScales(available, design, frame).back(); }

qreal ScaleUpTo(qreal chosen, QSize available, QSize design, QSize frame) {
    // The list ascends, so the last match is the largest. With x2 fitting, a chosen 1.5 stays 1.5;
    // a chosen 4 becomes 2 if x3 does not fit.
    qreal fitting = 1;
    for (const qreal fits : FittingScales(available, design, frame))
        if (fits <= chosen) fitting = fits;
    return fitting;
}

// `current` need not be in `offered`, which must not be empty: from 1.5 in {1, 2, 3}, up gives 2
// and down gives 1.
qreal NextScale(qreal current, int step, const std::vector<qreal>& offered) {
    if (step > 0) {
        for (const qreal scale : offered)
            if (scale > current) return scale;
    } else {
        for (auto scale = offered.rbegin(); scale != offered.rend(); ++scale)
            if (*scale < current) return *scale;
    }
    // Also pulls in a scale outside the range: stepping up from 4 when 2 is the largest gives 2.
    return std::clamp(current, offered.front(), offered.back());
}

qreal FirstStartScale(QSize available, qreal desktopScale) {
    return desktopScale == 1 && LargestScale(available, kPlayWindow) >= 2 ? 2 : 1;
}

qreal FullScreenScale(QSize screen, QSize content, bool fill) {
    if (fill) {
        // The tighter side decides, and rounding down keeps the content on screen: 800 x 600 on
        // 1920 x 1080 gives 1.8, then 460/256 = 1.796875. kMaxScale does not limit this branch.
        const qreal ratio = std::min(qreal(screen.width()) / content.width(), qreal(screen.height()) / content.height());
        return std::max<qreal>(1, std::floor(ratio * 256) / 256);
    }
    qreal scale = 1;
    while (scale < kMaxScale && Fits(scale + 1, content, screen)) ++scale;
    return scale;
}

std::optional<qreal> WindowScaleNamed(const QString& text) {
    bool number = false;
    // Exact comparison works because the listed scales have exact binary values. "2.0" gives 2;
    // "2.5" and text that is no number give nullopt.
    const double value = text.trimmed().toDouble(&number);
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
    // A kept value that is not a listed scale counts as none, so the first start's scale applies.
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
