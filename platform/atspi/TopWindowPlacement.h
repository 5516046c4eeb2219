#pragma once
// Some toolkits give the places of their windows on the accessibility bus in the window's own
// coordinates (GTK 4 puts each top window at 0,0 whatever its place on the screen). The display
// knows where the program's top windows lie.
#include <vector>

#include "platform/WindowTreeSource.h"
#include "platform/atspi/X11Pointing.h"

// Each visible top window read from the bus that lies where the display shows none of the
// program's, while one of those that no other claims has its size (and, among several, its
// title), is moved there with everything it holds.
void PlaceTopWindowsOnScreen(WindowTreeSource& windows, const std::vector<ShownTopWindow>& shown);
