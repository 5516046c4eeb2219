// Every road that puts a window into a parent or changes a window's rectangle, on the sample: the
// project saves and reopens with every rectangle as it was saved, since loading grows a parent
// around a child that sticks out of it.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "model/ShellServices.h"
#include "model/windows/WindowTypes.h"
#include "shell/ClipboardObjects.h"
#include "shell/CommandIds.h"
#include "tests/shell/CommandFixture.h"
#include "tests/views/FakeDialogViewHost.h"
#include "tests/views/FakeTreePageHost.h"
#include "views/trees/WindowDlg.h"
#include "views/window/DialogView.h"
#include "views/window/NewWindow.h"

namespace {

// Declared ahead so that Road's walk can take the fixture by reference before the class is
// complete; the lambdas in kRoads, written after the class, use its members.
class WindowRectanglesReopenAsSavedTest;

// One way of changing a rectangle: the name labels any failure through SCOPED_TRACE, and walk runs
// on the freshly loaded sample.
struct Road {
    const char* name;
    std::function<void(WindowRectanglesReopenAsSavedTest&)> walk;
};

// The first line in which the two texts differ, or "" when they are equal.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string lineA, lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA)), moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return "";
        if (!lineA.empty() && lineA.back() == '\r') lineA.pop_back();
        if (!lineB.empty() && lineB.back() == '\r') lineB.pop_back();
        if (!moreA || !moreB || lineA != lineB)
            return "line " + std::to_string(line) + ": expected " + lineA + "\n    but is " + lineB;
    }
}

// Halves with integer division, so a rectangle from 30 to 366 across gives 198.
ViewPoint Centre(const ViewRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

class WindowRectanglesReopenAsSavedTest : public CommandFixture {
public:
    using CommandFixture::Window;
    using FrameFixture::frame_;
    using FrameFixture::ShownText;

    void SetUp() override {
        CommandFixture::SetUp();
        SetTagGenerator(nullptr);
    }
    // Clipboard objects left by the copy and cut roads are dropped here as well as between roads.
    void TearDown() override { ClearClipboardObjects(); }

    // The window view on the window, as the frame opens it.
    CDialogView& ViewOf(const std::string& name) {
        // There is only one view, so each call shows the named window in view_; later clicks and
        // drags act on whichever window was shown last.
        view_.SetDisplayedWindow(Window(name), CDialogView::kShowTransitions);
        return view_;
    }
    // A whole press, move and release. With from equal to to it is a click. Whether it selects,
    // moves, resizes or draws depends on what lies under from, on the current selection and on
    // viewHost_.tool.
    void Drag(ViewPoint from, ViewPoint to) {
        view_.OnLeftButtonDown(from, false);
        view_.OnDragTo(to);
        view_.OnLeftButtonUp(to);
    }
    void Click(ViewPoint at) { Drag(at, at); }
    // A push button drawn with the palette from one corner of the band to the other.
    void DrawButton(const std::string& shown, ViewPoint from, ViewPoint to) {
        ViewOf(shown);
        // The push-button tool makes the drag draw a new control. The size check relies on the
        // loop emptying newWindows before each road.
        viewHost_.tool = kWndPushButton;
        Drag(from, to);
        ASSERT_EQ(viewHost_.newWindows.size(), 1u) << ShownText();
    }
    // The control alone selected in the view of its window.
    void SelectInView(const std::string& control) {
        // The control's view rectangle is known only while its parent is shown. The click must
        // leave the control as the whole selection; otherwise the later drags would move something
        // else.
        ViewOf(Window(control)->GetParent()->GetName());
        Click(Centre(view_.GetViewRect(Window(control))));
        ASSERT_EQ(view_.GetSelection(), std::vector<CWindowKav*>{Window(control)});
    }
    // The window dragged onto another in the Windows page.
    void DropInTree(const std::string& dragged, const std::string& target) {
        // Fill rebuilds the tree from the project as it is now, and each road reloads that
        // project, so tree items are looked up only after filling.
        page_.Fill();
        CWindowTree& tree = page_.Tree();
        ASSERT_TRUE(tree.StartDrag(tree.ItemOf(Window(dragged))));
        tree.EndDrag(CItemTree::Key(tree.ItemOf(Window(target))));
        ASSERT_EQ(Window(dragged)->GetParent(), Window(target)) << ShownText();
    }
    // A command on the window selected in the Windows page.
    void OnWindowsPage(const std::string& name, int command) {
        // Commands take their target from the focused Windows page's selection, so the selection
        // is set before the frame dispatches the command.
        Focus(windows_).selectedWindow = Window(name);
        frame_.OnCommand(command);
    }

    // Fakes behind the view and the tree page: viewHost_.tool picks the palette tool, and
    // viewHost_.newWindows collects the windows drawn.
    FakeDialogViewHost viewHost_;
    // Members initialise in declaration order, so the host declared just above exists before the
    // view that takes it by reference; the same holds for page_ and pageHost_.
    CDialogView view_{viewHost_};
    FakeTreePageHost pageHost_;
    CWindowDlg page_{pageHost_};
};

// The sample's dialog Insurance (336 x 275) shows at (30, 60, 366, 335) in its view, its group box
// Client_GRP (150 x 65) at (30, 60, 180, 125) in its own; Close lies at (243, 212, 313, 237).
const Road kRoads[] = {
    {"a control drawn across the shown window's corner",
     [](WindowRectanglesReopenAsSavedTest& t) { t.DrawButton("Insurance", {340, 310}, {420, 370}); }},
    {"a control drawn past the edge of a shown control, beyond its window too",
     [](WindowRectanglesReopenAsSavedTest& t) { t.DrawButton("Client_GRP", {100, 100}, {420, 150}); }},
    {"a control moved as far as the tracker lets it",
     [](WindowRectanglesReopenAsSavedTest& t) {
         t.SelectInView("Close");
         // The tracker holds Close, 70 x 25, inside Insurance, 336 x 275, so the far corner stops
         // it at 336 - 70 = 266 and 275 - 25 = 250.
         t.Drag(Centre(t.view_.GetViewRect(t.Window("Close"))), {900, 900});
         ASSERT_EQ(t.Window("Close")->GetRect(), (WindowRect{266, 250, 336, 275}));
     }},
    {"a control resized as far as the tracker lets it",
     [](WindowRectanglesReopenAsSavedTest& t) {
         t.SelectInView("Close");
         const ViewRect close = t.view_.GetViewRect(t.Window("Close"));
         // A point 2 pixels past the lower-right corner grabs the resize handle. Dragged to (900,
         // 900), the right and bottom edges stop at Insurance's 336 and 275, while the top-left
         // stays at (243, 212).
         t.Drag({close.right + 2, close.bottom + 2}, {900, 900});
         ASSERT_EQ(t.Window("Close")->GetRect(), (WindowRect{243, 212, 336, 275}));
     }},
    {"the shown window shrunk towards its children",
     [](WindowRectanglesReopenAsSavedTest& t) {
         t.ViewOf("Insurance");
         t.Click({355, 330});  // on the window, on no control
         ASSERT_EQ(t.view_.GetSelection(), std::vector<CWindowKav*>{t.Window("Insurance")});
         // (368, 337) lies just past Insurance's shown corner (366, 335), on its handle. Shrinking
         // stops at the farthest child edge, Close's lower-right (313, 237).
         t.Drag({368, 337}, {100, 100});
         ASSERT_EQ(t.Window("Insurance")->GetRect(), (WindowRect{0, 0, 313, 237}));
     }},
    {"a control nudged against its parent's edge",
     [](WindowRectanglesReopenAsSavedTest& t) {
         t.SelectInView("Close");
         // After twenty nudges Close keeps its 70 x 25 size, and its right edge ends at 335,
         // inside Insurance's width of 336.
         for (int nudge = 0; nudge < 20; ++nudge) t.view_.OnArrowKey(1, 0);
         ASSERT_EQ(t.Window("Close")->GetRect(), (WindowRect{265, 212, 335, 237}));
     }},
    {"a dialog dropped on a button in the window tree",
     [](WindowRectanglesReopenAsSavedTest& t) { t.DropInTree("Error", "Calculate"); }},
    {"a window copied and pasted into a smaller one",
     [](WindowRectanglesReopenAsSavedTest& t) {
         t.OnWindowsPage("Close", command::kCopy);
         // The paste adds a copy named Close1 beside the original Close.
         t.OnWindowsPage("Calculate", command::kPaste);
         ASSERT_NE(t.Window("Close1"), nullptr) << t.ShownText();
     }},
    {"a window cut and pasted into another",
     [](WindowRectanglesReopenAsSavedTest& t) {
         t.OnWindowsPage("Close", command::kCut);
         // The paste moves the cut Close under Client_GRP rather than adding a copy, as the parent
         // check shows.
         t.OnWindowsPage("Client_GRP", command::kPaste);
         ASSERT_EQ(t.Window("Close")->GetParent(), t.Window("Client_GRP")) << t.ShownText();
     }},
    {"a window of a new type",
     [](WindowRectanglesReopenAsSavedTest& t) {
         // The type dialog is replaced by a callback that always answers list box, so the command
         // runs without a window.
         t.frame_.Services().editors.chooseWindowType = [](CWindowKav&) { return kWndListBox; };
         t.OnWindowsPage("Client_GRP", command::kChangeWindowType);
         ASSERT_EQ(t.Window("Client_GRP")->GetType(), kWndListBox) << t.ShownText();
     }},
    {"a window replaced by another",
     [](WindowRectanglesReopenAsSavedTest& t) {
         CWindowKav* error = t.Window("Error");
         // Error is returned through the out parameter, and true lets the replacement go ahead;
         // the undo tip then shows the command ran.
         t.frame_.Services().editors.chooseReplacement = [error](CWindowKav*&, CWindowKav*& replacement) {
             replacement = error;
             return true;
         };
         t.OnWindowsPage("Insurance", command::kReplaceWindow);
         ASSERT_EQ(t.frame_.GetUndoTip(), "Undo: Replace Window") << t.ShownText();
     }},
};

}  // namespace

TEST_F(WindowRectanglesReopenAsSavedTest, EachRoadSavesTheRectanglesThatReopen) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        // Each road works on its own copy of the sample, so no saved change reaches the next road.
        const std::string path = SampleCopy();
        frame_.CloseProject(false);
        ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
        // Windows drawn by the last road are cleared, since DrawButton expects exactly one.
        viewHost_.newWindows.clear();
        road.walk(*this);
        frame_.SetModified("Change");
        ASSERT_EQ(frame_.SaveOrSendProject(0), 1) << ShownText();
        // The saved text is taken before reopening, because loading grows a parent around a child
        // that sticks out of it. Any rectangle left outside its parent would then show up as the
        // first differing line.
        const std::string saved = ProjectText();
        ASSERT_EQ(Reopen(path), 1);
        EXPECT_EQ(FirstDifference(saved, ProjectText()), "");
        // Nothing from this road is left behind: the view drops its window before the next load
        // replaces the project, copied or cut windows go, and recorded messages are cleared.
        view_.SetDisplayedWindow(nullptr, 0);
        ClearClipboardObjects();
        TestInteraction().messages.clear();
    }
}
