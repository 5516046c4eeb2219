#pragma once
// Some toolkits give the places of their windows on the accessibility bus in the window's own
// coordinates (GTK 4 puts each top window at 0,0 whatever its place on the screen). The display
// knows where the program's top windows lie.
#include <vector>

#include "platform/WindowTreeSource.h"
#include "platform/atspi/X11Pointing.h"

// How much larger than the window the bus gives the display's window may be, on each side: GTK 4
// keeps a border of its own round a window, to be resized by, where no compositor draws shadows
// and tells their size.
inline constexpr int kMaxWindowBorder = 8;

struct TopWindowsOnScreen {
    // For each of the display's windows given, the top window read that it shows, or 0.
    std::vector<WindowHandle> shownAs;
    // The visible top windows that lie nowhere on the display and could not be placed.
    std::vector<WindowHandle> unplaced;
};

// Each top window read from the bus that lies where the display shows none of the program's is
// moved there with everything it holds, to the display's window of its title (or, without one of
// its title, to the only one) that holds its size within a border of at most kMaxWindowBorder
// pixels on each side: the content without the shadows a toolkit tells of, all it draws, or that
// with the same border on opposite sides. The windows the bus says show claim the display's
// windows first, then the others; each top window the display shows is made visible, takes the
// display window's title when the bus gives it no name, and is a dialog when the display's window
// is one.
TopWindowsOnScreen PlaceTopWindowsOnScreen(WindowTreeSource& windows, const std::vector<ShownTopWindow>& shown);
