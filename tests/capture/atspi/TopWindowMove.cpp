/*
 * Asks the X server to move a process's viewable top-level windows, then polls until the display
 * reports one of them drawn at the requested point. The moves go through a private display
 * connection, and closing it flushes them to the server before polling starts. FindTopWindowsOf
 * then reads the placement back.
 */
#include "TopWindowMove.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

#include "platform/atspi/X11Pointing.h"

bool MoveTopWindow(pid_t pid, int left, int top) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Only direct children of the root are checked here, so a window whose _NET_WM_PID sits on a
    // deeper child is not moved.
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned int i = 0; i < count; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, remaining = 0;
        unsigned char* data = nullptr;
        XWindowAttributes attributes;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, AnyPropertyType, &type, &format, &items,
                               &remaining, &data) == Success && data) {
            // Xlib hands back format-32 property items as longs, so one item is read as an
            // unsigned long.
            const bool ours = items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
            XFree(data);
            if (ours && XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
                XMoveWindow(display, children[i], left, top);
            }
        }
    }
    if (children) XFree(children);
    XCloseDisplay(display);
    // Polls every 100 ms for up to 20 seconds, because the move is applied asynchronously.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const ShownTopWindow& shown : FindTopWindowsOf(pid)) {
            if (shown.drawn.left == left && shown.drawn.top == top) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

