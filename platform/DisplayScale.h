#pragma once
// Whole-number scaling of every window of the game: each pixel of a window's design becomes a block
// of scale x scale screen pixels, text is drawn at the scaled size, and points keep the design's
// units, so everything that maps a point (the view's picking) stays right.
namespace platform {

// Puts a scale in force for the windows made from now on. Qt has no public way to change the pixel
// ratio of a window that exists (its own factor, which QT_SCALE_FACTOR sets, may change only while
// there is none): with any window in existence this changes nothing and returns false.
bool SetDisplayScale(int scale);
int DisplayScale();

}  // namespace platform
