#include "ui/WindowScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/DisplayScale.h"
#include "platform/Settings.h"
#include "ui/MainWindow.h"

namespace ui {

namespace {

const QString kScaleKey = QStringLiteral("scale");
const QString kFullScreenKey = QStringLiteral("fullScreen");
// A window manager's frame and title bar, about.
constexpr int kFrameAllowance = 16;
constexpr int kTitleAllowance = 48;

const QSize kPlayWindow(MainWindow::kNarrowClientWidth, MainWindow::kClientHeight);

// The largest scale (1 to kMaxScale) at which `content` fits `room`.
int FittingScale(QSize room, QSize content) {
    int scale = 1;
    while (scale < kMaxScale && (scale + 1) * content.width() <= room.width() &&
           (scale + 1) * content.height() <= room.height())
        ++scale;
    return scale;
}

}  // namespace

int LargestScale(QSize available, QSize design) {
    return FittingScale(available - QSize(kFrameAllowance, kTitleAllowance), design);
}

int FirstStartScale(QSize available, qreal desktopScale) {
    return desktopScale == 1 && LargestScale(available, kPlayWindow) >= 2 ? 2 : 1;
}

int FullScreenScale(QSize screen, QSize content) { return FittingScale(screen, content); }

QSize AvailableScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() * screen->devicePixelRatio() : QSize(1024, 768);
}

QSize ScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() * screen->devicePixelRatio() : QSize(1024, 768);
}

DisplayChoice StartDisplay(std::optional<int> commandLineScale) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The desktop's own scale, apart from the game's.
    const qreal desktopScale = screen ? screen->devicePixelRatio() / platform::DisplayScale() : 1.0;
    int scale = commandLineScale.value_or(platform::ReadSetting(kScaleKey, 0).toInt());
    if (scale < 1) scale = FirstStartScale(AvailableScreenPixels(), desktopScale);
    return {std::min(scale, LargestScale(AvailableScreenPixels(), kPlayWindow)),
            platform::ReadSetting(kFullScreenKey, false).toBool()};
}

void RememberDisplay(const DisplayChoice& choice) {
    platform::WriteSetting(kScaleKey, choice.scale);
    platform::WriteSetting(kFullScreenKey, choice.fullScreen);
}

}  // namespace ui
