// The spy over small programs of other toolkits than the demos' GTK 3, found through X11 and read
// by the reader program as the spy reads: a GTK 4 window, which gives its places on the bus in
// its own coordinates, and a Qt 5 window, which gives a hidden widget an empty rectangle at the
// screen's origin. Each window is moved away from the screen's corner first.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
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

using Gtk4HostTest = ToolkitHostTest<Gtk4Host>;
using Qt5HostTest = ToolkitHostTest<Qt5Host>;
using AdwaitaHostTest = ToolkitHostTest<AdwaitaHost>;

}  // namespace

// GTK 4 puts its window at 0,0 on the bus wherever it lies: the spy finds the button under the
// pointer at its place on the screen and records the window with its controls at their places in
// it, from the program's cache as from the plain walk.
TEST_F(Gtk4HostTest, AWindowIsFoundAndRecordedWhereItLiesOnTheScreen) {
    const WindowHandle save = FindByText(*source_, source_->GetTopWindows().at(0), "Save");
    ASSERT_NE(save, 0u);
    const ScreenRect onTheBus = source_->GetRect(save);
    const PointedWindow pointed = PointAt(Moved(onTheBus, kMovedLeft, kMovedTop));
    ASSERT_EQ(pointed.read, WindowRead::Done);
    ASSERT_NE(pointed.source, nullptr);
    EXPECT_EQ(pointed.source->GetText(pointed.window), "Save");
    EXPECT_EQ(pointed.source->GetRect(pointed.window), Moved(onTheBus, kMovedLeft, kMovedTop));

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
    std::function<const CWindowKav*(const CWindowKav&)> findSave = [&](const CWindowKav& w) -> const CWindowKav* {
        if (w.GetCaption() == "Save") return &w;
        for (const CWindowKav* child : w.GetChildren()) {
            if (const CWindowKav* found = findSave(*child)) return found;
        }
        return nullptr;
    };
    const CWindowKav* button = findSave(*tree);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetType(), kWndPushButton);
    // Its place in the window, added up through its parents.
    int left = 0, topEdge = 0;
    for (const CWindowKav* w = button; w; w = w->GetParent()) {
        left += w->GetRect().left;
        topEdge += w->GetRect().top;
    }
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
