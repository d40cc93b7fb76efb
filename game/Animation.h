#pragma once
#include <cstdint>

#include "game/SpriteSheet.h"

namespace game {

struct AnimationFrame {
    std::int32_t col = 0;  // 1-based sheet cell
    std::int32_t row = 0;
};

// One animation: the sheets it may draw from, up to 8 frames and their timing.
struct Animation {
    SpriteSheet* sheets[16] = {};  // referenced, never owned
    std::int32_t sheetIndex = 0;
    AnimationFrame frames[8] = {};
    std::int32_t frameDelay = 0;      // ms between two updates of a character's animation
    std::int32_t frameCount = 0;
    std::int32_t lastFrameTick = 0;   // tick count of the last update
    std::uint8_t playing = 0;         // 1 = cycle through frames; 0 = show restFrame
    std::int32_t restFrame = 0;
    std::int32_t curFrame = 0;
};

// The next of the animation's frames, round to the first; an animation without frames stays.
void AdvanceFrame(Animation& anim);

// One cell of one sheet: what a frame shows.
struct SheetCell {
    const SpriteSheet* sheet = nullptr;  // none: the frame shows nothing
    std::int32_t col = 0;
    std::int32_t row = 0;
};

// The cell frame i of the animation shows; no sheet when the animation has none at its
// sheetIndex or i lies outside 0..7.
SheetCell FrameCell(const Animation& anim, int i);

// Cuts the cell into target (see CutSheetCell); a cell without a sheet gives an empty target.
void CutFrame(const SheetCell& cell, platform::Bitmap& target);

// Cuts frame i of the animation into target: CutFrame(FrameCell(anim, i), target).
void CutAnimationFrame(const Animation& anim, int i, platform::Bitmap& target);

}  // namespace game
