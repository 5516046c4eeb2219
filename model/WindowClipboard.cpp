/*
 * Gathers the windows this process placed on the clipboard, under the single-window format and the
 * list format. Each one is expanded into its subtree in pre-order, and every window appears only
 * once in the result.
 */
#include "model/WindowClipboard.h"

#include <unordered_set>

#include "model/PreOrder.h"
#include "model/WindowKav.h"
#include "platform/Clipboard.h"

std::vector<CWindowKav*> HeldClipboardWindows() {
    std::vector<CWindowKav*> tops;
    if (auto* copy = static_cast<CWindowKav*>(HeldClipboardObject(kWindowCopyFormat))) tops.push_back(copy);
    if (auto* list = static_cast<WindowClipboardList*>(HeldClipboardObject(kWindowListCopyFormat)))
        tops.insert(tops.end(), list->begin(), list->end());
    // A listed descendant of another entry comes with that entry already.
    std::vector<CWindowKav*> windows;
    std::unordered_set<const CWindowKav*> taken;
    // A top entry already reached inside an earlier subtree is skipped whole. The second result of
    // insert keeps a window reached again from being listed twice.
    for (CWindowKav* top : tops)
        if (top && !taken.contains(top))
            for (CWindowKav* window : PreOrder(*top))
                if (taken.insert(window).second) windows.push_back(window);
    return windows;
}
