#pragma once
// Some toolkits give the places of their windows on the accessibility bus in the window's own
// coordinates (GTK 4 puts each top window at 0,0 whatever its place on the screen). The display
// knows where the program's top windows lie.
#include <optional>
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
};

// Each top window read from the bus that lies where the display shows none of the program's is
// moved there with everything it holds, to the display's window of its title (or, without one of
// its title, to the only one) that holds its size within a border of at most kMaxWindowBorder
// pixels on each side: the content without the shadows a toolkit tells of, all it draws, or that
// with the same border on opposite sides. The windows the bus says show claim the display's
// windows first, then the others. A top window left over is the display's window of its name where
// that is the only one left of the name and no other left has the name, and the bus places the
// top window nowhere or what it holds inside that window: it takes the display window's place (its
// content's) and what it holds keeps its own. Each top window the display shows is made visible,
// takes the display window's title when the bus gives it no name, and is a dialog when the
// display's window is one.
TopWindowsOnScreen PlaceTopWindowsOnScreen(WindowTreeSource& windows, const std::vector<ShownTopWindow>& shown);

// The window at the point (0 for none) in the top window that the display's window of that X11 id
// shows; nothing when that shows none of the top windows read, as whatever lay there on the bus
// would be another window than the one the user sees.
std::optional<WindowHandle> WindowAtPointShownBy(const WindowTreeSource& windows, const std::vector<ShownTopWindow>& shown,
                                                 const TopWindowsOnScreen& placed, unsigned long window, int x, int y);
