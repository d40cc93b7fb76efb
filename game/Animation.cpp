#include "game/Animation.h"

void CutAnimationFrame(const MyAniGraphic& anim, int i, platform::Bitmap& target) {
    const bool known = anim.sheetIndex >= 0 && anim.sheetIndex < 16 && anim.sheets[anim.sheetIndex] && i >= 0 && i < 8;
    if (!known) {
        target.SetSize(0, 0);
        return;
    }
    CutSheetCell(*anim.sheets[anim.sheetIndex], anim.frames[i].col, anim.frames[i].row, target);
}
