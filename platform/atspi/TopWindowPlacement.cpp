#include "platform/atspi/TopWindowPlacement.h"

#include <cstdint>
#include <optional>

#include "platform/Coordinates.h"

namespace {

bool SameSize(const ScreenRect& a, const ScreenRect& b) {
    return std::int64_t{a.right} - a.left == std::int64_t{b.right} - b.left &&
           std::int64_t{a.bottom} - a.top == std::int64_t{b.bottom} - b.top;
}

// The rectangle of the shown window that has the size of the one read: its content, or all it draws.
std::optional<ScreenRect> SizedLike(const ShownTopWindow& shown, const ScreenRect& read) {
    if (SameSize(shown.content, read)) return shown.content;
    if (SameSize(shown.drawn, read)) return shown.drawn;
    return std::nullopt;
}

}  // namespace

void PlaceTopWindowsOnScreen(WindowTreeSource& windows, const std::vector<ShownTopWindow>& shown) {
    std::vector<bool> claimed(shown.size(), false);
    std::vector<WindowHandle> misplaced;
    for (const WindowHandle top : windows.GetTopWindows()) {
        const ScreenRect r = windows.GetRect(top);
        if (!(windows.GetStyle(top) & kVisibleWindowStyle) || IsPlaceUnknown(r)) continue;
        bool found = false;
        for (std::size_t i = 0; i < shown.size() && !found; ++i) {
            if (claimed[i] || (shown[i].content != r && shown[i].drawn != r)) continue;
            claimed[i] = found = true;
        }
        if (!found) misplaced.push_back(top);
    }
    for (const WindowHandle top : misplaced) {
        const ScreenRect r = windows.GetRect(top);
        std::optional<std::size_t> only, titled;
        std::size_t candidates = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (claimed[i] || !SizedLike(shown[i], r)) continue;
            ++candidates;
            only = i;
            if (!titled && shown[i].title == windows.GetText(top)) titled = i;
        }
        const std::optional<std::size_t> chosen = titled ? titled : candidates == 1 ? only : std::nullopt;
        if (!chosen) continue;
        claimed[*chosen] = true;
        const ScreenRect target = *SizedLike(shown[*chosen], r);
        windows.MoveWindowTree(top, CoordinateDifference(target.left, r.left), CoordinateDifference(target.top, r.top));
    }
}
