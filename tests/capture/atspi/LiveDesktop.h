#pragma once
// The live desktop of the toolkit tests as a user's session has it: top windows a user moves, and
// the accessibility bus announced on the display.
#include <sys/types.h>

#include <string>

#include "platform/WindowSource.h"

// The address of the session's accessibility bus; "" when there is none.
std::string AccessibilityBusAddress();

// Moves the program's viewable top windows to the point of the screen and waits until the display
// shows one there; false when it has none or it does not move.
bool MoveTopWindow(pid_t pid, int left, int top);

// The accessibility bus's address on the display's root window, as a desktop session's bus
// launcher puts it there, for as long as the object lives (its connection keeps the display from
// resetting). Qt 5 reads it there; without it, a Qt program started while the bus runs registers
// with the bus before it has joined it, and shows nothing.
class AccessibilityBusOnDisplay {
public:
    AccessibilityBusOnDisplay();
    AccessibilityBusOnDisplay(const AccessibilityBusOnDisplay&) = delete;
    AccessibilityBusOnDisplay& operator=(const AccessibilityBusOnDisplay&) = delete;
    ~AccessibilityBusOnDisplay();

private:
    struct _XDisplay* display_ = nullptr;
};

// A window of the display's own over every other at the screen's rectangle, which names the
// program as its own (_NET_WM_PID), for as long as the object lives: a window of the program that
// the accessibility bus knows nothing of.
class WindowNamingProgram {
public:
    WindowNamingProgram(pid_t pid, const ScreenRect& rect);
    WindowNamingProgram(const WindowNamingProgram&) = delete;
    WindowNamingProgram& operator=(const WindowNamingProgram&) = delete;
    ~WindowNamingProgram();

private:
    struct _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
};
