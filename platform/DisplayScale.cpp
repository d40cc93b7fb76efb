#include "platform/DisplayScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>

namespace platform {

namespace {

qreal& CurrentScale() {
    static qreal scale = 1;
    return scale;
}

// Qt's desktop widget (made the first time the pointer leaves one of the program's windows, say
// when the login dialog under it hides) is a window of type Desktop: never shown, no pixels of its
// own.
bool AnyWindowOfOurs() {
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(), [](const QWindow* w) { return w->type() != Qt::Desktop; });
}

// Qt warns whenever its factor changes with a window in existence, the desktop widget's included;
// that one is known to be harmless, so only that warning is dropped.
QtMessageHandler& PassedOn() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

void DropFactorWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(QLatin1String("Should only be called when no windows exist"))) return;
    if (PassedOn()) PassedOn()(type, context, message);
}

}  // namespace

bool SetDisplayScale(qreal scale) {
    if (!(scale >= 1)) return false;
    if (qFuzzyCompare(scale, CurrentScale())) return true;
    if (AnyWindowOfOurs()) return false;
    PassedOn() = qInstallMessageHandler(DropFactorWarning);
    QHighDpiScaling::setGlobalFactor(scale);
    qInstallMessageHandler(PassedOn());
    CurrentScale() = scale;
    return true;
}

qreal DisplayScale() { return CurrentScale(); }

QRect ScreenPixelGeometry(const QScreen& screen) { return screen.handle()->geometry(); }

QRect AvailableScreenPixelGeometry(const QScreen& screen) { return screen.handle()->availableGeometry(); }

}  // namespace platform
