#include "capture/RecordedPlaces.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/Coordinates.h"
#include "platform/ScrollingWindows.h"

namespace {

constexpr ScreenRect kEverywhere{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

std::int64_t Width(const ScreenRect& r) { return std::max<std::int64_t>(0, std::int64_t{r.right} - r.left); }
std::int64_t Height(const ScreenRect& r) { return std::max<std::int64_t>(0, std::int64_t{r.bottom} - r.top); }

WindowRect SizeAt(int left, int top, std::int64_t width, std::int64_t height) {
    return {left, top, CoordinateSum(left, width), CoordinateSum(top, height)};
}

bool HasArea(const ScreenRect& r) { return r.right > r.left && r.bottom > r.top; }

// Sets the rectangle, or where it is set already, widens it to take in the other.
void Widen(ScreenRect& rect, bool& set, const ScreenRect& by) {
    rect = !set ? by
                : ScreenRect{std::min(rect.left, by.left), std::min(rect.top, by.top), std::max(rect.right, by.right),
                             std::max(rect.bottom, by.bottom)};
    set = true;
}

// What the rectangle has inside the other; where it lies wholly outside, an empty rectangle on the
// nearer edge of the other.
ScreenRect CutTo(const ScreenRect& r, const ScreenRect& into) {
    const auto cut = [](int value, int low, int high) { return std::clamp(value, low, std::max(low, high)); };
    return {cut(r.left, into.left, into.right), cut(r.top, into.top, into.bottom), cut(r.right, into.left, into.right),
            cut(r.bottom, into.top, into.bottom)};
}

// The common part of the two; an empty rectangle where they do not meet.
ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) { return CutTo(a, b); }

}  // namespace

RecordedPlaces::RecordedPlaces(const WindowSource& windows, WindowHandle root) : windows_(windows) {
    entries_ = CollectTree(windows, root);
    FindOwnPlaces(windows, entries_);
    index_.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].window, i);
    FindShowingAreas();
    CoverWhatShows();
    PlaceInsideParents();
}

// From a list, as a program's windows may nest deeper than the stack.
std::vector<RecordedPlaces::Entry> RecordedPlaces::CollectTree(const WindowSource& windows, WindowHandle root) {
    std::vector<Entry> entries;
    std::vector<std::pair<WindowHandle, std::size_t>> open{{root, kNone}};
    while (!open.empty()) {
        const auto [window, parent] = open.back();
        open.pop_back();
        const std::size_t at = entries.size();
        entries.push_back({.window = window, .parent = parent});
        const std::size_t first = open.size();
        for (WindowHandle child = windows.GetFirstChild(window); child; child = windows.GetNextSibling(child))
            open.emplace_back(child, at);
        std::reverse(open.begin() + static_cast<std::ptrdiff_t>(first), open.end());
    }
    return entries;
}

// Children before their parents: each known place widens what its parent's children cover, which
// the parent's own place, where the program gives one, replaces.
void RecordedPlaces::FindOwnPlaces(const WindowSource& windows, std::vector<Entry>& entries) {
    for (std::size_t i = entries.size(); i-- > 0;) {
        Entry& entry = entries[i];
        if (const ScreenRect rect = windows.GetRect(entry.window); !IsPlaceUnknown(rect)) {
            entry.own = rect;
            entry.known = true;
        }
        if (entry.known && entry.parent != kNone) Widen(entries[entry.parent].own, entries[entry.parent].known, entry.own);
    }
}

// Parents before their children.
void RecordedPlaces::FindShowingAreas() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        entry.area = i == 0 ? AreaOfRoot() : entries_[entry.parent].inner;
        entry.shows = i == 0 || ((windows_.GetStyle(entry.window) & kVisibleWindowStyle) && entry.known &&
                                 HasArea(Intersection(entry.own, entry.area)));
        const bool scrolls = entry.known && ScrollsWhatItHolds(windows_, entry.window);
        entry.inner = scrolls ? Intersection(entry.area, entry.own) : entry.area;
    }
}

// Inside its top window and inside each window holding it that scrolls what it holds.
ScreenRect RecordedPlaces::AreaOfRoot() const {
    const WindowHandle root = entries_.front().window;
    std::vector<WindowHandle> holders;
    for (WindowHandle parent = windows_.GetParent(root); parent; parent = windows_.GetParent(parent))
        holders.push_back(parent);
    if (holders.empty()) return entries_.front().known ? entries_.front().own : kEverywhere;
    const ScreenRect topRect = windows_.GetRect(holders.back());
    ScreenRect area = IsPlaceUnknown(topRect) ? kEverywhere : topRect;
    for (auto holder = holders.rbegin() + 1; holder != holders.rend(); ++holder) {
        const ScreenRect rect = windows_.GetRect(*holder);
        if (!IsPlaceUnknown(rect) && ScrollsWhatItHolds(windows_, *holder)) area = Intersection(area, rect);
    }
    return area;
}

// Children before their parents: a window covers its own place as far as it shows, and what it
// holds that shows.
void RecordedPlaces::CoverWhatShows() {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        if (entry.known) Widen(entry.recorded, entry.covers, CutTo(entry.own, entry.area));
        if (entry.covers && entry.shows && entry.parent != kNone) {
            Entry& parent = entries_[entry.parent];
            Widen(parent.recorded, parent.covers, entry.recorded);
        }
    }
}

// Parents before their children: each inside its parent.
void RecordedPlaces::PlaceInsideParents() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (i == 0) {
            if (!entry.covers) entry.recorded = windows_.GetRect(entry.window);
            continue;
        }
        const ScreenRect& outer = entries_[entry.parent].recorded;
        if (entry.covers) {
            entry.recorded = CutTo(entry.recorded, outer);
            continue;
        }
        const ScreenRect rect = windows_.GetRect(entry.window);
        entry.recorded = {outer.left, outer.top, CoordinateSum(outer.left, std::min(Width(rect), Width(outer))),
                          CoordinateSum(outer.top, std::min(Height(rect), Height(outer)))};
    }
}

RecordedPlaces::Place RecordedPlaces::RecordedRect(WindowHandle window) const {
    const Entry& entry = entries_.at(index_.at(window));
    const ScreenRect& place = entry.recorded;
    if (entry.parent != kNone) {
        const ScreenRect& outer = entries_[entry.parent].recorded;
        return {{CoordinateDifference(place.left, outer.left), CoordinateDifference(place.top, outer.top),
                 CoordinateDifference(place.right, outer.left), CoordinateDifference(place.bottom, outer.top)},
                entry.covers};
    }
    const WindowHandle parent = windows_.GetParent(window);
    const ScreenRect rect = windows_.GetRect(window);
    // A top window at the size the display shows.
    if (!parent) return {SizeAt(0, 0, Width(rect), Height(rect)), true};
    // A window captured alone, at its size, at its place in its parent but never left of or above it.
    const ScreenRect outer = PlaceOfParent(parent);
    if (!entry.covers) return {SizeAt(0, 0, std::min(Width(rect), Width(outer)), std::min(Height(rect), Height(outer))), false};
    return {SizeAt(std::max(0, CoordinateDifference(place.left, outer.left)),
                   std::max(0, CoordinateDifference(place.top, outer.top)), Width(place), Height(place)),
            true};
}

ScreenRect RecordedPlaces::PlaceOfParent(WindowHandle parent) const {
    const ScreenRect rect = windows_.GetRect(parent);
    if (!IsPlaceUnknown(rect)) return rect;
    std::vector<Entry> holder = CollectTree(windows_, parent);
    FindOwnPlaces(windows_, holder);
    return holder.front().known ? holder.front().own : rect;
}
