#include "platform/atspi/TopWindowPlacement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/Coordinates.h"

namespace {

std::int64_t Width(const ScreenRect& r) { return std::int64_t{r.right} - r.left; }
std::int64_t Height(const ScreenRect& r) { return std::int64_t{r.bottom} - r.top; }

// The place of the window read inside the one shown, which is as large or larger by at most the
// border on each side; the rest is split evenly between opposite sides.
std::optional<ScreenRect> PlaceInside(const ScreenRect& shown, const ScreenRect& read) {
    const std::int64_t dx = Width(shown) - Width(read), dy = Height(shown) - Height(read);
    if (dx < 0 || dy < 0 || dx > 2 * kMaxWindowBorder || dy > 2 * kMaxWindowBorder) return std::nullopt;
    const int left = CoordinateSum(shown.left, dx / 2), top = CoordinateSum(shown.top, dy / 2);
    return ScreenRect{left, top, CoordinateSum(left, Width(read)), CoordinateSum(top, Height(read))};
}

// Where the window read lies in the shown one: its content or all it draws when one has its size,
// else inside what it draws.
std::optional<ScreenRect> PlaceIn(const ShownTopWindow& shown, const ScreenRect& read) {
    for (const ScreenRect& exact : {shown.content, shown.drawn}) {
        if (Width(exact) == Width(read) && Height(exact) == Height(read)) return exact;
    }
    return PlaceInside(shown.drawn, read);
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// Whether a window the top window holds lies inside the screen's rectangle.
bool HoldsWindowInside(const WindowTreeSource& windows, WindowHandle top, const ScreenRect& rect) {
    for (WindowHandle child = windows.GetFirstChild(top); child; child = windows.GetNextSibling(child)) {
        const ScreenRect r = windows.GetRect(child);
        if (!IsPlaceUnknown(r) && Inside(r, rect)) return true;
    }
    return false;
}

// Java gives its frames no place on the bus, and its dialogs the place they asked for before the
// window manager put them elsewhere, while what they hold lies where the display shows it. A
// window that GTK 4 gives in its own coordinates holds nothing there.
void ClaimByName(WindowTreeSource& windows, const std::vector<ShownTopWindow>& shown, std::vector<WindowHandle>& shownAs) {
    const std::unordered_set<WindowHandle> claimed(shownAs.begin(), shownAs.end());
    std::vector<WindowHandle> left;
    std::unordered_map<std::string, int> namesLeft;
    for (const WindowHandle top : windows.GetTopWindows()) {
        if (claimed.contains(top)) continue;
        left.push_back(top);
        ++namesLeft[windows.GetText(top)];
    }
    for (const WindowHandle top : left) {
        const std::string& name = windows.GetText(top);
        if (name.empty() || namesLeft[name] != 1) continue;
        std::optional<std::size_t> only;
        std::size_t candidates = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shownAs[i] || shown[i].title != name) continue;
            ++candidates;
            only = i;
        }
        if (candidates != 1) continue;
        const ScreenRect content = shown[*only].content;
        if (!IsPlaceUnknown(windows.GetRect(top)) && !HoldsWindowInside(windows, top, content)) continue;
        shownAs[*only] = top;
        windows.Window(top).rect = content;
    }
}

}  // namespace

TopWindowsOnScreen PlaceTopWindowsOnScreen(WindowTreeSource& windows, const std::vector<ShownTopWindow>& shown) {
    TopWindowsOnScreen placed{.shownAs = std::vector<WindowHandle>(shown.size(), 0)};
    std::vector<WindowHandle>& shownAs = placed.shownAs;
    // The top windows of the kind, those that lie where the display shows one first.
    const auto place = [&](bool showing) {
        std::vector<WindowHandle> misplaced;
        for (const WindowHandle top : windows.GetTopWindows()) {
            const ScreenRect r = windows.GetRect(top);
            if (((windows.GetStyle(top) & kVisibleWindowStyle) != 0) != showing || IsPlaceUnknown(r)) continue;
            bool found = false;
            for (std::size_t i = 0; i < shown.size() && !found; ++i) {
                if (shownAs[i] || (shown[i].content != r && shown[i].drawn != r)) continue;
                shownAs[i] = top;
                found = true;
            }
            if (!found) misplaced.push_back(top);
        }
        for (const WindowHandle top : misplaced) {
            const ScreenRect r = windows.GetRect(top);
            std::optional<std::size_t> only, titled;
            std::size_t candidates = 0;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                if (shownAs[i] || !PlaceIn(shown[i], r)) continue;
                ++candidates;
                only = i;
                if (!titled && shown[i].title == windows.GetText(top)) titled = i;
            }
            const std::optional<std::size_t> chosen = titled ? titled : candidates == 1 ? only : std::nullopt;
            if (!chosen) continue;
            shownAs[*chosen] = top;
            const ScreenRect target = *PlaceIn(shown[*chosen], r);
            windows.MoveWindowTree(top, CoordinateDifference(target.left, r.left), CoordinateDifference(target.top, r.top));
        }
    };
    place(true);
    // GTK 4 says of its dialogs that they are visible, never that they show: a top window that the
    // display shows is shown, whatever the bus says.
    place(false);
    ClaimByName(windows, shown, shownAs);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!shownAs[i]) continue;
        TreeWindow& top = windows.Window(shownAs[i]);
        top.style |= kVisibleWindowStyle;
        // KCalc gives its main window no name on the bus; its title bar names it.
        if (top.text.empty()) top.text = shown[i].title;
        // GTK 4's file chooser is a filler on the bus, which says nothing of a dialog.
        if (shown[i].dialog && top.role == kApplicationRole) top.role = kDialogRole;
    }
    return placed;
}

std::optional<WindowHandle> WindowAtPointShownBy(const WindowTreeSource& windows, const std::vector<ShownTopWindow>& shown,
                                                 const TopWindowsOnScreen& placed, unsigned long window, int x, int y) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].window == window && placed.shownAs.at(i)) return windows.WindowAtPointIn(placed.shownAs[i], x, y);
    }
    return std::nullopt;
}
