/*
 * Tells whether a window scrolls by looking for a hidden child placed outside its rectangle.
 */
#include "platform/ScrollingWindows.h"

bool ScrollsWhatItHolds(const WindowSource& windows, WindowHandle window) {
    const ScreenRect outer = windows.GetRect(window);
    if (IsPlaceUnknown(outer)) return false;
    for (WindowHandle child = windows.GetFirstChild(window); child; child = windows.GetNextSibling(child)) {
        // Only hidden children count, and a child with an unknown place is skipped.
        if (windows.GetStyle(child) & kVisibleWindowStyle) continue;
        const ScreenRect r = windows.GetRect(child);
        if (!IsPlaceUnknown(r) && (r.left < outer.left || r.top < outer.top || r.right > outer.right || r.bottom > outer.bottom))
            return true;
    }
    return false;
}
