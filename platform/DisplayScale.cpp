#include "platform/DisplayScale.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace platform {

namespace {
int& Current() {
    static int scale = 1;
    return scale;
}
}  // namespace

bool SetDisplayScale(int scale) {
    if (scale < 1) return false;
    if (scale == Current()) return true;
    if (!QGuiApplication::allWindows().isEmpty()) return false;
    QHighDpiScaling::setGlobalFactor(scale);
    Current() = scale;
    return true;
}

int DisplayScale() { return Current(); }

}  // namespace platform
