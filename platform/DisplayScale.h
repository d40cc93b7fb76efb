#pragma once
// Scaling of every window of the game: each pixel of a window's design becomes a block of about
// scale x scale screen pixels, text is drawn at the scaled size, and points keep the design's
// units, so everything that maps a point (the view's picking) stays right. Whole numbers keep
// every block square; other scales (x1.5, a full screen filled) make blocks of two neighbouring
// sizes.
#include <QRect>
#include <QtGlobal>

class QScreen;

namespace platform {

// Puts a scale in force for the windows made from now on. Qt has no public way to change the pixel
// ratio of a window that exists (its own factor, which QT_SCALE_FACTOR sets, may change only while
// there is none): while a window of the program exists this changes nothing and returns false.
// Qt's own desktop widget does not count: Qt makes it, never shows it and keeps it until the end.
bool SetDisplayScale(qreal scale);
qreal DisplayScale();

// A screen's whole and available area in its own pixels. Read from the window system, not from
// Qt's scaled units: at a scale that is no whole number those are rounded, and multiplied back
// they miss a pixel, which would change the scale that fits the screen.
QRect ScreenPixelGeometry(const QScreen& screen);
QRect AvailableScreenPixelGeometry(const QScreen& screen);

}  // namespace platform
