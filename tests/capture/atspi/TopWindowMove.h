#pragma once
// Moves a program's top window on the X11 display, as a user would.
#include <sys/types.h>

// Moves the program's viewable top windows to the point of the screen and waits until the display
// shows one there; false when it has none or it does not move.
bool MoveTopWindow(pid_t pid, int left, int top);
