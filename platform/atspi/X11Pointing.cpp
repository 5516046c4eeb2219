#include "platform/atspi/X11Pointing.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Windows may go away while they are looked at; Xlib's own handler would end the program on the
// error that follows. A failed call just finds nothing.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Up to that many 32-bit items of the window's property of the type wanted.
std::vector<unsigned long> Property32(Display* display, Window window, Atom property, Atom wanted, long items) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, items, False, wanted, &type, &format, &count, &remaining,
                           &data) == Success && data) {
        if (type == wanted && format == 32) {
            const auto* items32 = reinterpret_cast<unsigned long*>(data);
            values.assign(items32, items32 + count);
        }
        XFree(data);
    }
    return values;
}

// The window itself or its first descendant that names its program (_NET_WM_PID), with that
// program: a window manager may have put the program's window into a frame of its own. Depth
// first without recursion: a program may nest its windows deeper than the stack reaches.
std::pair<Window, pid_t> NamedWindow(Display* display, Window window, Atom pidAtom) {
    std::vector<Window> pending{window};
    while (!pending.empty()) {
        const Window next = pending.back();
        pending.pop_back();
        const std::vector<unsigned long> pid = Property32(display, next, pidAtom, XA_CARDINAL, 1);
        if (pid.size() == 1 && pid[0]) return {next, static_cast<pid_t>(pid[0])};
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int childCount = 0;
        if (!XQueryTree(display, next, &root, &parent, &children, &childCount)) continue;
        // The first child comes out first.
        pending.insert(pending.end(), std::reverse_iterator(children + childCount), std::reverse_iterator(children));
        if (children) XFree(children);
    }
    return {0, 0};
}

pid_t NamedProcess(Display* display, Window window, Atom pidAtom) { return NamedWindow(display, window, pidAtom).second; }

std::string Title(Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False, utf8, &type,
                           &format, &count, &remaining, &data) == Success && data) {
        if (type == utf8 && format == 8) title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// Whether the display marks the window a dialog, or it is transient for another window.
bool IsDialog(Display* display, Window window) {
    Window owner = None;
    if (XGetTransientForHint(display, window, &owner) && owner != None) return true;
    // A window gives a few types, the one it would rather have first.
    constexpr long kMaxTypes = 16;
    const std::vector<unsigned long> types = Property32(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False),
                                                        XA_ATOM, kMaxTypes);
    const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    return std::find(types.begin(), types.end(), dialog) != types.end();
}

// What the window draws without the shadows round its content that its toolkit tells of (left,
// right, top, bottom). A program may tell any sizes: shadows that do not fit inside the window are
// none.
ScreenRect WithoutShadows(const ScreenRect& drawn, const std::vector<unsigned long>& shadow) {
    if (shadow.size() != 4) return drawn;
    const auto width = static_cast<unsigned long>(drawn.right - drawn.left);
    const auto height = static_cast<unsigned long>(drawn.bottom - drawn.top);
    if (shadow[0] > width || shadow[1] > width - shadow[0] || shadow[2] > height || shadow[3] > height - shadow[2]) {
        return drawn;
    }
    return {drawn.left + static_cast<int>(shadow[0]), drawn.top + static_cast<int>(shadow[2]),
            drawn.right - static_cast<int>(shadow[1]), drawn.bottom - static_cast<int>(shadow[3])};
}

// The display's viewable top windows, the topmost first, each with the visit; stops when it says so.
template <class Visit>
void ForTopWindows(Display* display, Visit visit) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &childCount)) return;
    for (unsigned int i = childCount; i-- > 0;) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        if (!visit(children[i], attributes)) break;
    }
    if (children) XFree(children);
}

// Opens the display with an error handler that lets every failed call just find nothing, and
// closes it after the work.
template <class Work>
void WithDisplay(Work work) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const XErrorHandler previousHandler = XSetErrorHandler(IgnoreError);
    work(display);
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    XCloseDisplay(display);
}


}  // namespace

TopWindowAtPoint FindTopWindowAt(int x, int y) {
    TopWindowAtPoint found;
    WithDisplay([&](Display* display) {
        const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
        if (pidAtom == None) return;
        ForTopWindows(display, [&](Window window, const XWindowAttributes& attributes) {
            if (x < attributes.x || x >= attributes.x + attributes.width || y < attributes.y ||
                y >= attributes.y + attributes.height) {
                return true;
            }
            const pid_t process = NamedProcess(display, window, pidAtom);
            if (attributes.override_redirect && process == getpid()) return true;
            found = {process, window};
            return false;
        });
    });
    return found;
}

std::vector<ShownTopWindow> FindTopWindowsOf(pid_t process) {
    std::vector<ShownTopWindow> shown;
    WithDisplay([&](Display* display) {
        const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
        const Atom frameAtom = XInternAtom(display, "_GTK_FRAME_EXTENTS", False);
        if (pidAtom == None) return;
        ForTopWindows(display, [&](Window window, const XWindowAttributes&) {
            const auto [named, pid] = NamedWindow(display, window, pidAtom);
            XWindowAttributes attributes;
            int left = 0, top = 0;
            Window child = 0;
            if (pid != process || !XGetWindowAttributes(display, named, &attributes) ||
                !XTranslateCoordinates(display, named, DefaultRootWindow(display), 0, 0, &left, &top, &child)) {
                return true;
            }
            const ScreenRect drawn{left, top, left + attributes.width, top + attributes.height};
            const ScreenRect content = WithoutShadows(drawn, Property32(display, named, frameAtom, XA_CARDINAL, 4));
            shown.push_back({.drawn = drawn, .content = content, .title = Title(display, named), .window = window,
                             .dialog = IsDialog(display, named)});
            return true;
        });
    });
    return shown;
}
