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
        XMapWindow(display, window);
        XSync(display, False);
        const std::vector<ShownTopWindow> shown = FindTopWindowsOf(kProgram);
        XDestroyWindow(display, window);
        XSync(display, False);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].drawn, drawn);
        EXPECT_EQ(shown[0].content, c.content);
    }
    XCloseDisplay(display);
}
