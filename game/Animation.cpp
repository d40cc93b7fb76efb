/*
 * Steps animations and turns frame numbers into sheet cells; cutting uses the same lookup, so a
 * bad index gives an empty bitmap.
 */
#include "game/Animation.h"

namespace game {

void AdvanceFrame(Animation& anim) {
    // Three frames run 0, 1, 2, 0; the test prevents a modulo by zero.
    if (anim.frameCount > 0) anim.curFrame = (anim.curFrame + 1) % anim.frameCount;
}

SheetCell FrameCell(const Animation& anim, int i) {
    const bool known = anim.sheetIndex >= 0 && anim.sheetIndex < 16 && anim.sheets[anim.sheetIndex] && i >= 0 && i < 8;
    if (!known) return {};
    return {anim.sheets[anim.sheetIndex], anim.frames[i].col, anim.frames[i].row};
}

void CutFrame(const SheetCell& cell, platform::Bitmap& target) {
    if (!cell.sheet) {
        target.setSize(0, 0);
        return;
    }
    CutSheetCell(*cell.sheet, cell.col, cell.row, target);
}

void CutAnimationFrame(const Animation& anim, int i, platform::Bitmap& target) { CutFrame(FrameCell(anim, i), target); }

}  // namespace game
