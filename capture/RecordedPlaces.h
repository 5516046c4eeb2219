#pragma once
// Where the windows of a capture are recorded: where the display shows them, each relative to the
// window that holds it and inside it, so that no parent grows round what it holds when the
// capture enters the project or is read again.
//  - A top window keeps the size the display shows, and nothing shows beyond it.
//  - A window that scrolls what it holds (ScrollsWhatItHolds) shows only what lies inside it.
//  - A window covers what it holds that shows: a page tab, which has the place of its header,
//    covers its page, and each control keeps its place.
//  - What does not show grows nothing: it is cut to the window that holds it.
//  - A window its program gives no place takes the place its children cover; where neither
//    tells, it lies in its parent's corner, at its size as far as the parent holds it.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "model/WindowRect.h"
#include "platform/WindowSource.h"

class RecordedPlaces {
public:
    // The places of the window and of everything below it.
    RecordedPlaces(const WindowSource& windows, WindowHandle root);

    struct Place {
        // Relative to the parent; a window without parent at (0, 0).
        WindowRect rect;
        // False where neither the program nor what the window holds says where it lies.
        bool known;
    };
    Place RecordedRect(WindowHandle window) const;

private:
    struct Entry {
        WindowHandle window;
        std::size_t parent;
        // Where the program puts it, else where its children lie; set where known.
        ScreenRect own{};
        bool known = false;
        // Where it may show, and where what it holds may.
        ScreenRect area{}, inner{};
        bool shows = false;
        // Where it is recorded, on the screen; set where covers.
        ScreenRect recorded{};
        bool covers = false;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The window and everything below it, parents before children, children in the program's order.
    static std::vector<Entry> CollectTree(const WindowSource& windows, WindowHandle root);
    static void FindOwnPlaces(const WindowSource& windows, std::vector<Entry>& entries);
    void FindShowingAreas();
    // Where the root may show, by the windows that hold it.
    ScreenRect AreaOfRoot() const;
    void CoverWhatShows();
    void PlaceInsideParents();
    // Where the parent of a window captured alone lies.
    ScreenRect PlaceOfParent(WindowHandle parent) const;

    const WindowSource& windows_;
    std::vector<Entry> entries_;
    std::unordered_map<WindowHandle, std::size_t> index_;
};
