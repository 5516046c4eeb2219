/*
 * Splits a check or radio control's rectangle into a 13-pixel mark, centred vertically, and a
 * label starting 17 pixels right of the left edge.
 */
#include "views/drawing/ControlParts.h"

namespace {

constexpr int kCheckMarkSize = 13;
constexpr int kCheckLabelGap = 4;

}  // namespace

ViewRect CheckMarkRect(const ViewRect& control) {
    // Integer halving puts any odd pixel below the mark: a height of 20 gives a top of top + 3.
    const int top = control.top + (control.Height() - kCheckMarkSize) / 2;
    return {control.left, top, control.left + kCheckMarkSize, top + kCheckMarkSize};
}

ViewRect CheckLabelRect(const ViewRect& control) {
    return {control.left + kCheckMarkSize + kCheckLabelGap, control.top, control.right, control.bottom};
}
