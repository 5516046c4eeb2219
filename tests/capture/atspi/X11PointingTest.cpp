// Where the display shows a program's top windows, as the program describes them to it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/atspi/X11Pointing.h"
#include "tests/capture/atspi/SmallStack.h"

// Last: Xlib defines names that the test library uses.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// No process has that number: a window names a program of its own.
constexpr long kProgram = 4190000;

void NameProgram(Display* display, Window window) {
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&kProgram), 1);
}

// The program's windows that the display shows while the window is mapped; the window is gone
// after.
std::vector<ShownTopWindow> ShownWhileMapped(Display* display, Window window) {
    XMapWindow(display, window);
    XSync(display, False);
    const std::vector<ShownTopWindow> shown = FindTopWindowsOf(kProgram);
    XDestroyWindow(display, window);
    XSync(display, False);
    return shown;
}

}  // namespace

// A window manager puts a program's window into a frame of its own, and a program may nest its
// windows as deep as it likes: the window that names the program is found at any depth below the
// top window, on a small stack.
TEST(X11Pointing, TheWindowThatNamesItsProgramIsFoundAtAnyDepth) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Window top = XCreateSimpleWindow(display, DefaultRootWindow(display), 300, 400, 200, 100, 0, 0, 0);
    Window named = top;
    for (int level = 0; level < 2000; ++level) {
        named = XCreateSimpleWindow(display, named, 0, 0, 200, 100, 0, 0, 0);
        XMapWindow(display, named);
    }
    NameProgram(display, named);
    XMapWindow(display, top);
    XSync(display, False);
    TopWindowAtPoint found;
    std::vector<ShownTopWindow> shown;
    OnSmallStack(64, [&] {
        found = FindTopWindowAt(350, 450);
        shown = FindTopWindowsOf(kProgram);
    });
    XDestroyWindow(display, top);
    XCloseDisplay(display);
    EXPECT_EQ(found.process, kProgram);
    EXPECT_EQ(found.window, top);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].drawn, (ScreenRect{300, 400, 500, 500}));
}

// A toolkit tells the shadows it draws round a window's content (_GTK_FRAME_EXTENTS: left, right,
// top, bottom), and a program may tell any sizes there: shadows that do not fit inside the window
// are none.
TEST(X11Pointing, ShadowsThatDoNotFitInsideTheWindowAreNone) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Atom frame = XInternAtom(display, "_GTK_FRAME_EXTENTS", False);
    const ScreenRect drawn{10, 20, 210, 120};
    const struct {
        std::vector<long> shadow;
        ScreenRect content;
    } cases[] = {
        {{5, 6, 7, 8}, {15, 27, 204, 112}},
        {{0, 0, 0, 0}, drawn},
        {{0x7fffffff, 0, 0, 0}, drawn},
        {{0, 0, 0, 0xffffffff}, drawn},
        {{0, 0, 1, 0xffffffff}, drawn},
        {{150, 60, 0, 0}, drawn},
        {{0, 0, 50, 51}, drawn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.shadow));
        const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), drawn.left, drawn.top, 200, 100, 0, 0, 0);
        NameProgram(display, window);
        XChangeProperty(display, window, frame, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(c.shadow.data()), 4);
        const std::vector<ShownTopWindow> shown = ShownWhileMapped(display, window);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].drawn, drawn);
        EXPECT_EQ(shown[0].content, c.content);
    }
    XCloseDisplay(display);
}

// A dialog is told apart by the display: marked so among the types a window asks for
// (_NET_WM_WINDOW_TYPE, the one it would rather have first), or shown transient for another window
// (WM_TRANSIENT_FOR).
TEST(X11Pointing, TheDisplayTellsADialog) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const auto atom = [display](const char* name) { return static_cast<long>(XInternAtom(display, name, False)); };
    const Window owner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 50, 50, 0, 0, 0);
    const struct {
        const char* what;
        std::vector<long> types;
        bool transient;
        bool dialog;
    } cases[] = {
        {"no type", {}, false, false},
        {"normal", {atom("_NET_WM_WINDOW_TYPE_NORMAL")}, false, false},
        {"dialog", {atom("_NET_WM_WINDOW_TYPE_DIALOG")}, false, true},
        {"dialog after another type", {atom("_KDE_NET_WM_WINDOW_TYPE_OVERRIDE"), atom("_NET_WM_WINDOW_TYPE_DIALOG")}, false, true},
        {"transient", {atom("_NET_WM_WINDOW_TYPE_NORMAL")}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 20, 200, 100, 0, 0, 0);
        NameProgram(display, window);
        if (!c.types.empty()) {
            XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(c.types.data()), static_cast<int>(c.types.size()));
        }
        if (c.transient) XSetTransientForHint(display, window, owner);
        const std::vector<ShownTopWindow> shown = ShownWhileMapped(display, window);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].dialog, c.dialog);
    }
    XDestroyWindow(display, owner);
    XCloseDisplay(display);
}
