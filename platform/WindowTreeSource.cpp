/*
 * Windows sit in one vector, a window's handle being its index plus one so that 0 stays no window,
 * and menus are numbered the same way in their own vector. Each node keeps its parent, its
 * children in order and its place among its siblings, so GetNextSibling answers without a search;
 * windows without parent are listed in topWindows_. The hit test starts at the last top window and
 * goes down through children from last to first, so the first window found is the one on top.
 * MoveWindowTree shifts rectangles in place and leaves the tree as it is.
 */
#include "platform/WindowTreeSource.h"

#include <utility>

#include "platform/Coordinates.h"
#include "platform/ScrollingWindows.h"

// The sibling list is taken only after the push, which may move every node: a reference into a
// node taken earlier could dangle. A parent handle that was never added makes at() throw.
WindowHandle WindowTreeSource::Add(TreeWindow window, WindowHandle parent) {
    windows_.push_back({.data = std::move(window), .parent = parent, .children = {}, .siblingIndex = 0});
    const WindowHandle handle = windows_.size();
    std::vector<WindowHandle>& siblings = parent ? windows_.at(parent - 1).children : topWindows_;
    windows_.back().siblingIndex = siblings.size();
    siblings.push_back(handle);
    return handle;
}

// Menu handles count from 1 as window handles do, so 0 stays no menu.
MenuHandle WindowTreeSource::AddMenu(std::vector<TreeMenuItem> items) {
    menus_.push_back(std::move(items));
    return menus_.size();
}

WindowHandle WindowTreeSource::GetFirstChild(WindowHandle window) const {
    const std::vector<WindowHandle>& children = At(window).children;
    return children.empty() ? 0 : children.front();
}

WindowHandle WindowTreeSource::GetNextSibling(WindowHandle window) const {
    const Node& node = At(window);
    const std::vector<WindowHandle>& siblings = node.parent ? At(node.parent).children : topWindows_;
    // The last of its siblings gives 0, e.g. siblingIndex 2 among three.
    return node.siblingIndex + 1 < siblings.size() ? siblings[node.siblingIndex + 1] : 0;
}

std::optional<int> WindowTreeSource::GetChildRole(WindowHandle window, int childNumber) const {
    const std::map<int, int>& roles = At(window).data.childRoles;
    const auto found = roles.find(childNumber);
    return found == roles.end() ? std::nullopt : std::optional<int>(found->second);
}

int WindowTreeSource::GetMenuItemCount(MenuHandle menu) const {
    // Handle 0 and handles never handed out give -1, the count that means no menu.
    return menu == 0 || menu > menus_.size() ? -1 : static_cast<int>(menus_[menu - 1].size());
}

// A bad handle or position throws out_of_range; a negative position turns into a huge index and
// throws too, as does handle 0 by wrapping to the largest size.
const TreeMenuItem& WindowTreeSource::Item(MenuHandle menu, int position) const {
    return menus_.at(menu - 1).at(static_cast<std::size_t>(position));
}

// Top windows added later lie above earlier ones, hence the walk from the back.
WindowHandle WindowTreeSource::WindowAtPoint(int x, int y) const {
    for (auto top = topWindows_.rbegin(); top != topWindows_.rend(); ++top)
        if (const WindowHandle found = DeepestAt(*top, x, y, true)) return found;
    return 0;
}

WindowHandle WindowTreeSource::DeepestAt(WindowHandle window, int x, int y, bool top) const {
    const Node& node = At(window);
    // A hidden window hides everything it holds, whatever their own style says.
    if (!(node.data.style & kVisibleWindowStyle)) return 0;
    const ScreenRect& r = node.data.rect;
    // Where a window lies is unknown: only what it holds may be under the point.
    const bool placed = !IsPlaceUnknown(r);
    // Right and bottom edges are exclusive: in {0, 0, 10, 10} x = 10 is already outside.
    const bool holdsPoint = placed && x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    // Beyond a window only what it holds beyond it may be under the point, and nothing beyond a
    // top window or a view that scrolls it.
    const bool beyond = placed && !holdsPoint;
    if (beyond && top) return 0;
    bool scrollsAsked = false;
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        if (beyond) {
            const ScreenRect& inner = At(*child).data.rect;
            // A child wholly inside this placed window cannot reach the outside point, so it is
            // skipped without descending.
            if (!IsPlaceUnknown(inner) && inner.left >= r.left && inner.top >= r.top && inner.right <= r.right &&
                inner.bottom <= r.bottom)
                continue;
            // Asked at most once per window, and only when some child reaches out of it or has no
            // known place; when ScrollsWhatItHolds holds, nothing beyond this window's edges is
            // found.
            if (!std::exchange(scrollsAsked, true) && ScrollsWhatItHolds(*this, window)) return 0;
        }
        // The first hit among the children is the topmost and wins over the window itself.
        if (const WindowHandle inner = DeepestAt(*child, x, y, false))
            return IsOnlyLabelOfButton(inner, window) ? window : inner;
    }
    // A window with unknown place never holds the point, so it is only found through a child.
    return holdsPoint ? window : 0;
}

// GTK 4 shows a button's text as a label inside it, as large as the button: pointing at it is
// pointing at the button.
bool WindowTreeSource::IsOnlyLabelOfButton(WindowHandle window, WindowHandle button) const {
    // True only when the button's sole child is that window and it has the static text role.
    const Node& parent = At(button);
    return parent.data.role == kPushButtonRole && parent.children.size() == 1 && parent.children[0] == window &&
           At(window).data.role == kStaticTextRole;
}

void WindowTreeSource::MoveWindowTree(WindowHandle window, int dx, int dy) {
    // An explicit stack instead of recursion: the depth of the tree does not grow the call stack,
    // and the order of visiting does not matter for a shift.
    std::vector<WindowHandle> open{window};
    while (!open.empty()) {
        Node& node = windows_.at(open.back() - 1);
        open.pop_back();
        ScreenRect& r = node.data.rect;
        // Shifting an unknown place could make it look known, e.g. the lowest int plus 5 no longer
        // marks it.
        if (!IsPlaceUnknown(r)) {
            r = {CoordinateSum(r.left, dx), CoordinateSum(r.top, dy), CoordinateSum(r.right, dx), CoordinateSum(r.bottom, dy)};
        }
        open.insert(open.end(), node.children.begin(), node.children.end());
    }
}
