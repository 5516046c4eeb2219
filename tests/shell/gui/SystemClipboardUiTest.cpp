// The system clipboard as the window program reads it back: what this process offers there, read
// without a question to the display server.
#include <chrono>

#include "model/TaskClipboard.h"
#include "model/TaskKav.h"
#include "platform/Clipboard.h"
#include "shell/ClipboardObjects.h"
#include "shell/wx/SystemClipboard.h"
#include "tests/support/gui/MainFrameTest.h"

// Last: its macros (None, Status) clash with names of the program.
#include <X11/Xlib.h>

namespace {

using SystemClipboardUiTest = MainFrameTest;

// Another client of the display, which takes the clipboard and never answers a request for what
// it holds.
class SilentOwner {
public:
    SilentOwner() : display_(XOpenDisplay(nullptr)) {}
    ~SilentOwner() {
        if (display_) XCloseDisplay(display_);
    }
    SilentOwner(const SilentOwner&) = delete;
    SilentOwner& operator=(const SilentOwner&) = delete;

    bool TakeClipboard() {
        if (!display_) return false;
        const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
        XSetSelectionOwner(display_, clipboard, window, CurrentTime);
        XSync(display_, False);
        return XGetSelectionOwner(display_, clipboard) == window;
    }

private:
    Display* display_;
};

}  // namespace

// Checking what the clipboard offers, which the frame does at every idle time, neither waits for a
// program that holds the clipboard (the toolkit would wait half a minute for its answer) nor
// offers this process's object once the clipboard is another program's.
TEST_F(SystemClipboardUiTest, AnotherProgramTakingTheClipboardEndsTheOfferWithoutAStall) {
    InstallSystemClipboard();
    auto* task = new CTaskKav("Copied", kTaskPlain);
    ASSERT_TRUE(PutTaskCopy(task));
    EXPECT_EQ(GetClipboardTask(), task);

    SilentOwner other;
    ASSERT_TRUE(other.TakeClipboard());
    EXPECT_TRUE(WaitUntil([] { return GetClipboardTask() == nullptr; }));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(GetClipboardTask(), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // The copy is still this process's to free.
    EXPECT_NE(HeldClipboardObject(kTaskCopyFormat), nullptr);
    ClearClipboardObjects();
    EXPECT_EQ(HeldClipboardObject(kTaskCopyFormat), nullptr);
}
