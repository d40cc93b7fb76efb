#pragma once
#include <cstdint>

#include "game/SpriteSheet.h"

struct AnimationFrame {
    std::int32_t col = 0;  // 1-based sheet cell
    std::int32_t row = 0;
};

// One animation: the sheets it may draw from, up to 8 frames and their timing.
struct MyAniGraphic {
    myImageArrayLoader* sheets[16] = {};  // referenced, never owned
    std::int32_t sheetIndex = 0;
    AnimationFrame frames[8] = {};
    std::int32_t frameDelay = 0;      // ms between two updates of a character's animation
    std::int32_t frameCount = 0;
    std::int32_t lastFrameTick = 0;   // tick count of the last update
    std::uint8_t playing = 0;         // 1 = cycle through frames; 0 = show restFrame
    std::int32_t restFrame = 0;
    std::int32_t curFrame = 0;
};

// Cuts frame i of the animation into target (see CutSheetCell). A missing sheet or a
// frame index outside 0..7 gives an empty target.
void CutAnimationFrame(const MyAniGraphic& anim, int i, platform::Bitmap& target);
