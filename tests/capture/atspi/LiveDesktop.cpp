/*
 * Reaches the live X display and the session bus. It moves a program's top windows by matching
 * _NET_WM_PID on the root's children, then polls until a window is drawn at the target. It reads
 * the accessibility bus address by running dbus-send. Two RAII objects each keep their own display
 * connection: one publishes that address on the root window, the other maps a bare window claiming
 * the program's pid. Connections stay open until destruction.
 */
#include "LiveDesktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/atspi/X11Pointing.h"

bool MoveTopWindow(pid_t pid, int left, int top) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Only the root's direct children are checked; a pid property on a deeper window is not seen.
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned int i = 0; i < count; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, remaining = 0;
        unsigned char* data = nullptr;
        XWindowAttributes attributes;
        // Asks for one 32-bit item. Xlib returns format-32 data as longs, hence the unsigned long
        // read below.
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, AnyPropertyType, &type, &format, &items,
                               &remaining, &data) == Success && data) {
            const bool ours = items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
            XFree(data);
            // Unmapped or hidden windows are left where they are.
            if (ours && XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
                XMoveWindow(display, children[i], left, top);
            }
        }
    }
    if (children) XFree(children);
    XCloseDisplay(display);
    // Polls every 100 ms for up to 20 s. MoveTopWindow(pid, 0, 0) returns true as soon as any
    // window of pid is drawn with its top left at (0, 0).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const ShownTopWindow& shown : FindTopWindowsOf(pid)) {
            if (shown.drawn.left == left && shown.drawn.top == top) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}


std::string AccessibilityBusAddress() {
    // The reply is printed literally and stderr is discarded, so a missing bus yields empty
    // output.
    FILE* pipe = popen("dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus "
                       "org.a11y.Bus.GetAddress 2>/dev/null", "r");
    if (!pipe) return {};
    std::string address;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) address += buffer;
    pclose(pipe);
    const std::size_t first = address.find_first_not_of(" \t\n");
    const std::size_t last = address.find_last_not_of(" \t\n");
    // Trims surrounding whitespace, so "  addr\n" becomes "addr". Empty or all-whitespace output
    // returns "".
    return first == std::string::npos ? std::string() : address.substr(first, last - first + 1);
}

AccessibilityBusOnDisplay::AccessibilityBusOnDisplay() : display_(XOpenDisplay(nullptr)) {
    const std::string address = AccessibilityBusAddress();
    // Without a display or an address, nothing is published, but the object is still valid to
    // destroy.
    if (!display_ || address.empty()) return;
    XChangeProperty(display_, DefaultRootWindow(display_), XInternAtom(display_, "AT_SPI_BUS", False), XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(address.c_str()),
                    static_cast<int>(address.size()));
    // Flushes the property to the server before the constructor returns, so a program started next
    // can read it.
    XSync(display_, False);
}

AccessibilityBusOnDisplay::~AccessibilityBusOnDisplay() {
    if (display_) XCloseDisplay(display_);
}

WindowNamingProgram::WindowNamingProgram(pid_t pid, const ScreenRect& rect) : display_(XOpenDisplay(nullptr)) {
    if (!display_) return;
    XSetWindowAttributes attributes{};
    // Override-redirect keeps the window manager from framing, moving or decorating the window, so
    // it sits exactly at rect.
    attributes.override_redirect = True;
    window_ = XCreateWindow(display_, DefaultRootWindow(display_), rect.left, rect.top,
                            static_cast<unsigned int>(rect.right - rect.left), static_cast<unsigned int>(rect.bottom - rect.top),
                            0, CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
    // Xlib takes format-32 property data as an array of long, so the pid is widened first.
    const long program = pid;
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&program), 1);
    // Raised on mapping so the window covers every other at rect, then synced so it is shown
    // before the constructor returns.
    XMapRaised(display_, window_);
    XSync(display_, False);
}

WindowNamingProgram::~WindowNamingProgram() {
    if (!display_) return;
    if (window_) XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}
