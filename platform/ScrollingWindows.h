#pragma once
// Where a window shows what it holds. A window on the accessibility bus need not hold its children
// inside it: GTK 3 gives a notebook's page tab the place of its header and holds the page below
// it, shown all the same. A view that scrolls holds all its content and shows what lies inside
// it; the toolkit says of the rest that it does not show.
#include "platform/WindowSource.h"

// True when the window holds something that lies beyond it and does not show: it scrolls what it
// holds, and shows only what lies inside it.
bool ScrollsWhatItHolds(const WindowSource& windows, WindowHandle window);
