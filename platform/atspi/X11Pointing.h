#pragma once
// The program whose top window lies under a screen point of the X11 display, and where a
// program's top windows lie.
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/WindowSource.h"

struct TopWindowAtPoint {
    pid_t process = 0;
    // The X11 id of the top window.
    unsigned long window = 0;
};

// The topmost viewable top window at the point that names its program (_NET_WM_PID), or nothing
// without a display or such a window. This program's own pop-up windows (menus, tool tips, the
// spy's frame round a window) are looked through.
TopWindowAtPoint FindTopWindowAt(int x, int y);

inline pid_t ProcessAtPoint(int x, int y) { return FindTopWindowAt(x, y).process; }

// A top window of a program as the display shows it: the screen rectangle of what the program
// draws (without the window manager's frame), and of its content without the shadows a toolkit
// draws round it.
struct ShownTopWindow {
    ScreenRect drawn{};
    ScreenRect content{};
    std::string title{};
    // The X11 id of the top window, as FindTopWindowAt gives it.
    unsigned long window = 0;
    // The display marks it a dialog (_NET_WM_WINDOW_TYPE_DIALOG) or it is transient for another
    // window (WM_TRANSIENT_FOR).
    bool dialog = false;
};

// The viewable top windows that name the program; none without a display.
std::vector<ShownTopWindow> FindTopWindowsOf(pid_t process);
