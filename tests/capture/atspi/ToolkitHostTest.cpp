// The spy over small programs of other toolkits than the demos' GTK 3, found through X11 and read
// by the reader program as the spy reads: a GTK 4 window, which gives its places on the bus in
// its own coordinates, and a Qt 5 window, which gives a hidden widget an empty rectangle at the
// screen's origin. Each window is moved away from the screen's corner first.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <thread>

#include "DemoProgram.h"
#include "LiveDesktop.h"
#include "capture/GuiSpyDlg.h"
#include "model/GUIBuilderList.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "persistence/XMLDataManager.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/atspi/AtspiReaderProcess.h"
#include "platform/atspi/AtspiWindowLocator.h"
#include "platform/atspi/ReaderWire.h"
#include "platform/atspi/X11Pointing.h"
#include "tests/capture/CaptureFixture.h"

namespace {

constexpr int kMovedLeft = 700, kMovedTop = 300;

WindowHandle FindByText(const WindowSource& source, WindowHandle window, const std::string& text) {
    if (source.GetText(window) == text) return window;
    for (WindowHandle child = source.GetFirstChild(window); child; child = source.GetNextSibling(child)) {
        if (const WindowHandle found = FindByText(source, child, text)) return found;
    }
    return 0;
}

// The first window of the capture, itself included, that passes the test.
const CWindowKav* FindCaptured(const CWindowKav& window, const std::function<bool(const CWindowKav&)>& test) {
    if (test(window)) return &window;
    for (const CWindowKav* child : window.GetChildren()) {
        if (const CWindowKav* found = FindCaptured(*child, test)) return found;
    }
    return nullptr;
}

// Where the captured window lies in its top window: its place added up through its parents.
std::pair<int, int> PlaceInTopWindow(const CWindowKav& window) {
    int left = 0, top = 0;
    for (const CWindowKav* w = &window; w; w = w->GetParent()) {
        left += w->GetRect().left;
        top += w->GetRect().top;
    }
    return {left, top};
}

ScreenRect Moved(const ScreenRect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

std::string Wire(const WindowTreeSource& source) {
    WireWriter out;
    WriteWindowTree(source, out);
    return out.Data();
}

// One program of a toolkit for the suite, moved away from the screen's corner.
template <class Program>
class ToolkitHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!Program::kPath) return;
        desktop_ = std::make_unique<AccessibilityBusOnDisplay>();
        source_ = StartAndWaitForWindows(Program::kPath, pid_);
        moved_ = source_ && MoveTopWindow(pid_, kMovedLeft, kMovedTop);
    }
    static void TearDownTestSuite() {
        source_.reset();
        StopProgram(pid_);
        desktop_.reset();
    }
    void SetUp() override {
        if (!Program::kPath) GTEST_SKIP() << "built without the toolkit's packages";
        ASSERT_NE(source_, nullptr) << Program::kPath << (pid_ ? " did not show up on the accessibility bus" : " ended");
        ASSERT_TRUE(moved_) << "the display did not move the window";
        InstallInteraction(std::make_unique<ScriptedInteraction>());
        ASSERT_TRUE(CXMLDataManager().LoadPredefinedGuiBuilders()) << GetGlobalMessageBuffer();
    }
    void TearDown() override { GetGuiBuilderDatabase().DeleteAll(); }

    // The window under the point as the spy finds it, its program read by the reader program.
    PointedWindow PointAt(const ScreenRect& r) {
        return locator_.WindowAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, [](const ReadSoFar&) { return true; });
    }

    static inline std::unique_ptr<AccessibilityBusOnDisplay> desktop_;
    static inline pid_t pid_ = 0;
    static inline std::unique_ptr<AtspiWindowSource> source_;
    static inline bool moved_ = false;
    AtspiReaderProcess reader_{KAVRO_ATSPI_READER};
    AtspiWindowLocator locator_{reader_};
};

// Built only where the install step could take the toolkit's packages.
#ifndef KAVRO_GTK4_HOST
#define KAVRO_GTK4_HOST nullptr
#endif
#ifndef KAVRO_QT5_HOST
#define KAVRO_QT5_HOST nullptr
#endif
#ifndef KAVRO_ADWAITA_HOST
#define KAVRO_ADWAITA_HOST nullptr
#endif
struct Gtk4Host {
    static constexpr const char* kPath = KAVRO_GTK4_HOST;
};
struct Qt5Host {
    static constexpr const char* kPath = KAVRO_QT5_HOST;
};

struct AdwaitaHost {
    static constexpr const char* kPath = KAVRO_ADWAITA_HOST;
};
#ifndef KAVRO_ADWAITA_DIALOG_HOST
#define KAVRO_ADWAITA_DIALOG_HOST nullptr
#endif
struct AdwaitaDialogHost {
    static constexpr const char* kPath = KAVRO_ADWAITA_DIALOG_HOST;
};

#ifndef KAVRO_GTK4_WINDOWS_HOST
#define KAVRO_GTK4_WINDOWS_HOST nullptr
#endif
struct Gtk4WindowsHost {
    static constexpr const char* kPath = KAVRO_GTK4_WINDOWS_HOST;
};

using Gtk4HostTest = ToolkitHostTest<Gtk4Host>;
using Gtk4WindowsHostTest = ToolkitHostTest<Gtk4WindowsHost>;
using Qt5HostTest = ToolkitHostTest<Qt5Host>;
using AdwaitaHostTest = ToolkitHostTest<AdwaitaHost>;
using AdwaitaDialogHostTest = ToolkitHostTest<AdwaitaDialogHost>;

// The top window of the source with that text.
WindowHandle TopWindowNamed(const WindowSource& source, const std::vector<WindowHandle>& tops, const std::string& text) {
    for (const WindowHandle top : tops) {
        if (source.GetText(top) == text) return top;
    }
    return 0;
}

// Where the point of the window read lies on the screen: in the display's window of the title,
// inside the border it keeps round what the bus gives.
std::optional<ScreenRect> OnScreen(pid_t pid, const std::string& title, const ScreenRect& top, const ScreenRect& r) {
    for (const ShownTopWindow& shown : FindTopWindowsOf(pid)) {
        if (shown.title != title) continue;
        const int border = ((shown.drawn.right - shown.drawn.left) - (top.right - top.left)) / 2;
        return Moved(r, shown.drawn.left + border - top.left, shown.drawn.top + border - top.top);
    }
    return std::nullopt;
}

}  // namespace

// GTK 4 puts its window at 0,0 on the bus wherever it lies: the spy finds the button under the
// pointer at its place on the screen (the label inside it that says "Save" stands for it) and
// records the window with its controls at their places in it, from the program's cache as from
// the plain walk.
TEST_F(Gtk4HostTest, AWindowIsFoundAndRecordedWhereItLiesOnTheScreen) {
    const WindowHandle save = FindByText(*source_, source_->GetTopWindows().at(0), "Save");
    ASSERT_NE(save, 0u);
    const ScreenRect onTheBus = source_->GetRect(save);
    const PointedWindow pointed = PointAt(Moved(onTheBus, kMovedLeft, kMovedTop));
    ASSERT_EQ(pointed.read, WindowRead::Done);
    ASSERT_NE(pointed.source, nullptr);
    EXPECT_EQ(pointed.source->GetText(pointed.window), "Save");
    EXPECT_EQ(pointed.source->GetRect(pointed.window), Moved(onTheBus, kMovedLeft, kMovedTop));
    // Its label, as large as the button and all it holds, stands for the button.
    EXPECT_EQ(pointed.source->GetRole(pointed.window), kPushButtonRole);

    const AtspiWindowSource cached(pid_, AtspiRead::Cached);
    EXPECT_EQ(cached.Result(), WindowRead::Done);
    EXPECT_EQ(Wire(cached), Wire(AtspiWindowSource(pid_, AtspiRead::Plain)));

    WindowHandle top = pointed.window;
    while (pointed.source->GetParent(top)) top = pointed.source->GetParent(top);
    const CGuiSpyDlg spy(*pointed.source, GetGuiBuilderDatabase(), nullptr);
    const CapturedTree tree(spy.CaptureWindowTree(top, nullptr, 0));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetCaption(), "GTK 4 Host");
    const ScreenRect frame = source_->GetRect(source_->GetTopWindows().at(0));
    EXPECT_EQ(tree->GetRect(), (WindowRect{0, 0, frame.right - frame.left, frame.bottom - frame.top}));
    const CWindowKav* button = FindCaptured(*tree, [](const CWindowKav& w) { return w.GetCaption() == "Save"; });
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetType(), kWndPushButton);
    const auto [left, topEdge] = PlaceInTopWindow(*button);
    EXPECT_EQ(left, onTheBus.left - frame.left);
    EXPECT_EQ(topEdge, onTheBus.top - frame.top);
    EXPECT_TRUE(static_cast<ScriptedInteraction&>(GetInteraction()).messages.empty());
}

// Qt gives its hidden button an empty rectangle at the screen's origin: it is recorded in its
// parent's corner and named, and no parent grows round it; the window is found under the pointer.
TEST_F(Qt5HostTest, AHiddenWidgetIsKeptInsideItsParentAndNamed) {
    // Qt gives screen places: it tells the new one once it has heard of the move.
    std::unique_ptr<AtspiWindowSource> moved;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do {
        moved = std::make_unique<AtspiWindowSource>(pid_);
    } while ((moved->GetTopWindows().empty() || moved->GetRect(moved->GetTopWindows()[0]).left != kMovedLeft) &&
             std::chrono::steady_clock::now() < deadline);
    const WindowHandle save = FindByText(*moved, moved->GetTopWindows().at(0), "Save");
    ASSERT_NE(save, 0u);
    const PointedWindow pointed = PointAt(moved->GetRect(save));
    ASSERT_EQ(pointed.read, WindowRead::Done);
    ASSERT_NE(pointed.source, nullptr);
    EXPECT_EQ(pointed.source->GetText(pointed.window), "Save");
    EXPECT_EQ(pointed.source->GetClassName(pointed.window), "qt:push button");

    WindowHandle top = pointed.window;
    while (pointed.source->GetParent(top)) top = pointed.source->GetParent(top);
    const CGuiSpyDlg spy(*pointed.source, GetGuiBuilderDatabase(), nullptr);
    const CapturedTree tree(spy.CaptureWindowTree(top, nullptr, 0));
    ASSERT_NE(tree, nullptr);
    const WindowRect size = tree->GetRect();
    std::function<void(CWindowKav&)> fit = [&](CWindowKav& w) {
        for (CWindowKav* child : w.GetChildren()) {
            fit(*child);
            CWindowList::FitParents(child);
        }
    };
    fit(*tree);
    EXPECT_EQ(tree->GetRect(), size);
    const std::vector<std::string>& log = spy.GetCaptureLog();
    ASSERT_EQ(log.size(), 1u) << testing::PrintToString(log);
    EXPECT_EQ(log[0], "The program does not say where the window 'Hidden' (qt:push button) lies: it was recorded in the "
                      "top left corner of its parent. [W1841]");
}

// libadwaita puts its window at 0,0 on the bus, and the display's window is larger by a border it
// keeps round it to be resized by: the spy finds the button under the pointer inside that border.
TEST_F(AdwaitaHostTest, AWindowInsideItsResizeBorderIsFoundUnderThePointer) {
    const WindowHandle top = source_->GetTopWindows().at(0);
    const WindowHandle save = FindByText(*source_, top, "Save");
    ASSERT_NE(save, 0u);
    const ScreenRect frame = source_->GetRect(top);
    const std::vector<ShownTopWindow> shown = FindTopWindowsOf(pid_);
    ASSERT_EQ(shown.size(), 1u);
    const int border = ((shown[0].drawn.right - shown[0].drawn.left) - (frame.right - frame.left)) / 2;
    EXPECT_GT(border, 0) << "the window keeps no border: nothing to be placed by";
    const ScreenRect onScreen = Moved(source_->GetRect(save), shown[0].drawn.left + border - frame.left,
                                      shown[0].drawn.top + border - frame.top);
    const PointedWindow pointed = PointAt(onScreen);
    ASSERT_EQ(pointed.read, WindowRead::Done);
    ASSERT_NE(pointed.source, nullptr);
    EXPECT_EQ(pointed.source->GetText(pointed.window), "Save");
    EXPECT_EQ(pointed.source->GetRect(pointed.window), onScreen);
}

// A libadwaita message dialog open over its main window, which the bus calls visible but not
// showing, and places at 0,0 like the main window: the pointer on its button finds the button in
// the dialog, not what the main window has beneath it.
TEST_F(AdwaitaDialogHostTest, TheDialogTheDisplayShowsUnderThePointerIsFound) {
    const WindowHandle dialog = TopWindowNamed(*source_, source_->GetTopWindows(), "Save Changes?");
    ASSERT_NE(dialog, 0u);
    const WindowHandle cancel = FindByText(*source_, dialog, "Cancel");
    ASSERT_NE(cancel, 0u);
    const std::optional<ScreenRect> onScreen = OnScreen(pid_, "Save Changes?", source_->GetRect(dialog), source_->GetRect(cancel));
    ASSERT_TRUE(onScreen) << "the display shows no dialog";
    const PointedWindow pointed = PointAt(*onScreen);
    ASSERT_EQ(pointed.read, WindowRead::Done);
    ASSERT_NE(pointed.source, nullptr);
    ASSERT_NE(pointed.window, 0u);
    WindowHandle top = pointed.window;
    while (pointed.source->GetParent(top)) top = pointed.source->GetParent(top);
    EXPECT_EQ(pointed.source->GetText(top), "Save Changes?");
    EXPECT_EQ(pointed.source->GetRole(pointed.window), kPushButtonRole);
    EXPECT_EQ(pointed.source->GetRect(pointed.window), *onScreen);
}

// GTK 4 gives a stack page no place on the bus, and each control in it its own: the page takes
// the place its controls cover, each control is recorded where it lies, and none is named as
// placed by the capture.
TEST_F(AdwaitaDialogHostTest, ControlsInAStackPageAreRecordedWhereTheyLie) {
    const WindowHandle main = TopWindowNamed(*source_, source_->GetTopWindows(), "Alarms Host");
    ASSERT_NE(main, 0u);
    const WindowHandle add = FindByText(*source_, main, "Add Alarm");
    ASSERT_NE(add, 0u);
    const ScreenRect frame = source_->GetRect(main), onTheBus = source_->GetRect(add);
    const CGuiSpyDlg spy(*source_, GetGuiBuilderDatabase(), nullptr);
    const CapturedTree tree(spy.CaptureWindowTree(main, nullptr, 0));
    ASSERT_NE(tree, nullptr);
    const CWindowKav* button =
        FindCaptured(*tree, [](const CWindowKav& w) { return w.GetCaption() == "Add Alarm" && w.GetType() == kWndPushButton; });
    ASSERT_NE(button, nullptr);
    const auto [left, topEdge] = PlaceInTopWindow(*button);
    EXPECT_EQ(left, onTheBus.left - frame.left);
    EXPECT_EQ(topEdge, onTheBus.top - frame.top);
    EXPECT_EQ(button->GetRect().right - button->GetRect().left, onTheBus.right - onTheBus.left);
    EXPECT_EQ(button->GetRect().bottom - button->GetRect().top, onTheBus.bottom - onTheBus.top);
    for (const std::string& line : spy.GetCaptureLog()) EXPECT_EQ(line.find("'Alarms'"), std::string::npos) << line;
    for (const std::string& line : spy.GetCaptureLog()) EXPECT_EQ(line.find("'Add Alarm'"), std::string::npos) << line;
}

namespace {

// The top window that holds the window.
WindowHandle TopOf(const WindowSource& source, WindowHandle window) {
    while (source.GetParent(window)) window = source.GetParent(window);
    return window;
}

// The window of the text in the first of the source's top windows that holds one, or 0.
WindowHandle FindInTopWindows(const WindowTreeSource& source, const std::string& text) {
    for (const WindowHandle top : source.GetTopWindows()) {
        if (const WindowHandle found = FindByText(source, top, text)) return found;
    }
    return 0;
}

// The title of the program's main window on the display, beside its window "Options".
std::string MainWindowTitle(pid_t pid) {
    for (const ShownTopWindow& shown : FindTopWindowsOf(pid)) {
        if (shown.title != "Options") return shown.title;
    }
    return {};
}

}  // namespace

// GTK 4 names a button with a mnemonic after its label twice ("_Cancel Cancel"), a check box with
// one with the mark ("_Remember"), and a button that holds a label of its own after its type:
// each is recorded with the text it shows.
TEST_F(Gtk4HostTest, AButtonIsRecordedWithTheTextItShows) {
    const CGuiSpyDlg spy(*source_, GetGuiBuilderDatabase(), nullptr);
    const CapturedTree tree(spy.CaptureWindowTree(source_->GetTopWindows().at(0), nullptr, 0));
    ASSERT_NE(tree, nullptr);
    const std::pair<int, std::string> buttons[] = {
        {kWndPushButton, "Cancel"}, {kWndPushButton, "Details"}, {kWndCheckBox, "Remember"}};
    for (const auto& [type, text] : buttons) {
        const CWindowKav* button = FindCaptured(*tree, [&](const CWindowKav& w) {
            return w.GetType() == type && w.GetCaption() == text;
        });
        EXPECT_NE(button, nullptr) << text;
    }
}

// A GTK 4 main window without a title, which the bus names after its type and the display's title
// bar after the program, and a window transient for it, which the bus calls a frame like any
// other: the spy finds each under the pointer and records the transient window as a Dialog, the
// main window as a Main Window of its title bar's caption.
TEST_F(Gtk4WindowsHostTest, ATransientWindowIsADialogAndATypeNameIsNoCaption) {
    const struct {
        std::string control;
        std::string title;
        int type;
    } cases[] = {{"Wrap lines", "Options", kWndDialogBox}, {"Open", MainWindowTitle(pid_), kWndMain}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const WindowHandle control = FindInTopWindows(*source_, c.control);
        ASSERT_NE(control, 0u);
        const ScreenRect top = source_->GetRect(TopOf(*source_, control));
        const std::optional<ScreenRect> onScreen = OnScreen(pid_, c.title, top, source_->GetRect(control));
        ASSERT_TRUE(onScreen);
        const PointedWindow pointed = PointAt(*onScreen);
        ASSERT_EQ(pointed.read, WindowRead::Done);
        ASSERT_NE(pointed.source, nullptr);
        ASSERT_NE(pointed.window, 0u);
        const CGuiSpyDlg spy(*pointed.source, GetGuiBuilderDatabase(), nullptr);
        const CapturedTree tree(spy.CaptureWindowTree(TopOf(*pointed.source, pointed.window), nullptr, 0));
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->GetCaption(), c.title);
        EXPECT_EQ(tree->GetType(), c.type);
    }
}

// A window of the program on the display that shows none of its windows on the bus lies over
// its "Open" button: the spy finds nothing there and says why, rather than the button the user
// does not see.
TEST_F(Gtk4WindowsHostTest, AWindowOfTheProgramThatShowsNoneReadFindsNothing) {
    const WindowHandle open = FindInTopWindows(*source_, "Open");
    ASSERT_NE(open, 0u);
    const std::optional<ScreenRect> onScreen =
        OnScreen(pid_, MainWindowTitle(pid_), source_->GetRect(TopOf(*source_, open)), source_->GetRect(open));
    ASSERT_TRUE(onScreen);
    const WindowNamingProgram cover(pid_, {onScreen->left - 5, onScreen->top - 5, onScreen->right + 5, onScreen->bottom + 5});
    const PointedWindow pointed = PointAt(*onScreen);
    EXPECT_EQ(pointed.read, WindowRead::Unplaced);
    EXPECT_EQ(pointed.window, 0u);
}
