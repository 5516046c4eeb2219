// What the user's clicks, drags and keys do to the model in the window view.
#include <gtest/gtest.h>

#include "model/ShellServices.h"
#include "tests/support/GlobalState.h"
#include "tests/support/WindowBuilder.h"
#include "tests/views/CountingSurface.h"
#include "tests/views/FakeDialogViewHost.h"
#include "views/window/DialogView.h"

namespace {

// Values stored in host.tool. DrawButton sets the first before it drags, and the read-only test
// sets the second before moving and resizing.
constexpr int kPushButton = 8;
constexpr int kSelect = 99;

// The dialog's origin lies at view (30, 60), so a model point is the view point minus (30, 60).
// For example, a view press at (50, 70) is (20, 10) in the dialog.
class DialogViewEditingTest : public ProjectTest {
protected:
    // The dialog lies at (30, 60, 230, 160) in the view.
    CWindowKav* dialog = AddControl(project, "Dialog1", kWndDialogBox, nullptr, {0, 0, 200, 100});

    // Every undo step name is recorded in undoSteps until RecordWhetherEachStepMarksTheLibrary
    // replaces the hook. After the hook and tag setup, the dialog becomes the shown window, with
    // its transitions.
    void SetUp() override {
        SetUndoStepHook([this](const std::string& name) { undoSteps.push_back(name); });
        SetTagGenerator(nullptr);
        view.SetDisplayedWindow(dialog, CDialogView::kShowTransitions);
    }
    // Sends a single drag event, straight to the end point, so the view sees no points in between.
    // The release is at the same end point.
    void Drag(ViewPoint from, ViewPoint to, bool ctrl = false) {
        view.OnLeftButtonDown(from, ctrl);
        view.OnDragTo(to);
        view.OnLeftButtonUp(to);
    }
    // Press and release at one point with no drag event. The tests use this to select, pick or
    // report.
    void Click(ViewPoint at, bool ctrl = false) {
        view.OnLeftButtonDown(at, ctrl);
        view.OnLeftButtonUp(at);
    }
    CWindowKav* Find(const std::string& name) { return app.GetWindowList().FindByName(name, nullptr); }
    // Sets the push-button tool and drags a band. It returns the newest entry of host.newWindows
    // only when the list grew, and null otherwise. host.tool keeps the push-button value
    // afterwards.
    CWindowKav* DrawButton(ViewPoint from, ViewPoint to) {
        host.tool = kPushButton;
        const std::size_t before = host.newWindows.size();
        Drag(from, to);
        return host.newWindows.size() > before ? host.newWindows.back() : nullptr;
    }
    std::vector<std::string> Messages() const { return TestInteraction().Texts(); }
    // Each undo step that follows adds whether the library was marked changed, then clears the mark.
    const std::vector<bool>& RecordWhetherEachStepMarksTheLibrary() {
        SetUndoStepHook([this](const std::string&) {
            libraryMarks.push_back(project.Lib()->IsMarkedChanged());
            project.Lib()->ClearChangeMark();
        });
        // Returns the member by reference, so the caller sees the entries pushed by later steps.
        return libraryMarks;
    }

    FakeDialogViewHost host;
    CDialogView view{host};
    std::vector<std::string> undoSteps;
    // Filled only once RecordWhetherEachStepMarksTheLibrary has been called.
    std::vector<bool> libraryMarks;
};

}  // namespace

TEST_F(DialogViewEditingTest, DrawingWithThePaletteCreatesANamedControlInTheBand) {
    // The band from view (50, 70) to (100, 95), minus the dialog's origin (30, 60), gives the
    // model rectangle (20, 10, 70, 35) checked below.
    CWindowKav* button = DrawButton({50, 70}, {100, 95});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetName(), "Button1");
    EXPECT_EQ(button->GetCaption(), "Button1");
    EXPECT_EQ(button->GetStyle(), 0x10010000u);
    EXPECT_EQ(button->GetRect(), (WindowRect{20, 10, 70, 35}));
    EXPECT_EQ(button->GetParent(), dialog);
    EXPECT_EQ(button->GetFile(), project.Main());
    EXPECT_EQ(Find("Button1"), button);
    EXPECT_EQ(view.GetSelection(), std::vector<CWindowKav*>{button});
    EXPECT_EQ(host.paletteResets, 1);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_EQ(undoSteps, std::vector<std::string>{"Create Window"});

    // Names take the lowest free number. While Button2 exists and Button1 has been deleted, the
    // next button drawn is named Button1 again.
    EXPECT_EQ(DrawButton({50, 120}, {100, 150})->GetName(), "Button2");
    ASSERT_TRUE(app.GetWindowList().DeleteWindow("Button1", project.Main()));
    EXPECT_EQ(DrawButton({120, 70}, {200, 95})->GetName(), "Button1");

    // The link tool gives the new control the caption and initial value checked below, not its
    // name.
    host.tool = kWndLink;
    Drag({150, 120}, {200, 140});
    CWindowKav* link = Find("Link1");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetCaption(), "Link");
    EXPECT_EQ(static_cast<CLinkKav*>(link)->GetInitialValue(), "http://");

    // A click that does not drag draws nothing, nor does a band begun outside the window.
    EXPECT_EQ(DrawButton({60, 130}, {60, 130}), nullptr);
    // The press at (10, 10) lies left of and above the dialog's view origin (30, 60). Neither
    // failed drawing shows a message.
    EXPECT_EQ(DrawButton({10, 10}, {60, 80}), nullptr);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DialogViewEditingTest, WithoutAShownWindowTheBandBecomesANewWindowOfAPossibleSize) {
    view.SetDisplayedWindow(nullptr, CDialogView::kShowTransitions);
    host.tool = kWndDialogBox;
    // With no window shown, a band of 300 by 200 becomes a window of that size at (0, 0),
    // top-level. It is then shown and titled by its type and its next free name. The 50 by 20 band
    // first gets only the message.
    Drag({10, 10}, {60, 30});  // 50 x 20: smaller than a window with a title bar can be
    EXPECT_EQ(Messages(), std::vector<std::string>{"Can't create a window of this size! [W0279]"});
    EXPECT_EQ(Find("Dialog2"), nullptr);

    host.tool = kWndDialogBox;
    Drag({10, 10}, {310, 210});
    CWindowKav* created = Find("Dialog2");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetRect(), (WindowRect{0, 0, 300, 200}));
    EXPECT_EQ(created->GetParent(), nullptr);
    EXPECT_EQ(view.GetDisplayedWindow(), created);
    EXPECT_EQ(host.title, "Dialog Box Dialog2");
    EXPECT_EQ(undoSteps, std::vector<std::string>{"Create Window"});
}

TEST_F(DialogViewEditingTest, AControlThatTheParentRefusesIsDeleted) {
    // A menu is shown in place of the dialog. The button drawn into it is refused and deleted,
    // with a message captioned "Invalid Window" and no undo step.
    CWindowKav* menu = AddControl(project, "Menu1", kWndMenu, nullptr, {0, 0, 200, 30});
    view.SetDisplayedWindow(menu, CDialogView::kShowTransitions);
    EXPECT_EQ(DrawButton({40, 65}, {90, 85}), nullptr);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Cannot add a new child to the parent! [W0277]");
    EXPECT_EQ(TestInteraction().messages.back().caption, "Invalid Window");
    EXPECT_EQ(Find("Button1"), nullptr);
    EXPECT_TRUE(menu->GetChildren().empty());
    EXPECT_TRUE(undoSteps.empty());
}

TEST_F(DialogViewEditingTest, ArrowKeysNudgeByTwoWithinTheParent) {
    struct Case {
        WindowRect from;
        int dx, dy;
        WindowRect to;
    };
    // Each nudge moves 2 units. A nudge that would cross the parent's 200 by 100 bounds is not
    // shortened, so the control stays put. For example, left 1 would go to -1 and stays, while
    // left 2 reaches 0. Likewise, right 199 would go to 201 and stays.
    const Case cases[] = {
        {{1, 10, 21, 20}, -1, 0, {1, 10, 21, 20}},      {{2, 10, 22, 20}, -1, 0, {0, 10, 20, 20}},
        {{10, 1, 30, 11}, 0, -1, {10, 1, 30, 11}},      {{10, 2, 30, 12}, 0, -1, {10, 0, 30, 10}},
        {{178, 10, 198, 20}, 1, 0, {180, 10, 200, 20}}, {{179, 10, 199, 20}, 1, 0, {179, 10, 199, 20}},
        {{10, 88, 30, 98}, 0, 1, {10, 90, 30, 100}},    {{10, 89, 30, 99}, 0, 1, {10, 89, 30, 99}},
    };
    CWindowKav* button = AddControl(project, "Button1", kWndPushButton, dialog, {});
    const std::vector<CWindowKav*> selection{button};
    // The selection is given again and undoSteps cleared for each case, so no case depends on the
    // one before. OnArrowKey returns true even when nothing moved, but it records a step named
    // after the window only when the control moved.
    for (const Case& c : cases) {
        button->SetRect(c.from);
        view.SetSelection(&selection);
        undoSteps.clear();
        EXPECT_TRUE(view.OnArrowKey(c.dx, c.dy));
        EXPECT_EQ(button->GetRect(), c.to) << c.from.left << "," << c.from.top << " by " << c.dx << "," << c.dy;
        const bool moved = !(c.from == c.to);
        EXPECT_EQ(undoSteps, moved ? std::vector<std::string>{"Stepwise Move Window Button1"} : std::vector<std::string>{});
    }
}

TEST_F(DialogViewEditingTest, ANudgedControlTakesItsArrowsAlong) {
    CWindowKav* button = AddControl(project, "Button1", kWndPushButton, dialog, {10, 20, 60, 40});
    CWindowKav* other = AddControl(project, "Button2", kWndPushButton, dialog, {100, 20, 150, 40});
    project.AddTransition(button, "Button1_T1")->SetDestWindow(other);
    CountingSurface surface;
    view.Paint(surface, false);
    // The button (10, 20, 60, 40) lies at view (40, 80, 90, 100). The arrow therefore starts on
    // its right edge, at (90, (80 + 100) / 2). The nudge moves the start 2 down, which only shows
    // after the next Paint.
    ASSERT_EQ(view.Arrows().GetArrows().front()->shape.GetStart(), (ViewPoint{90, 90}));
    const std::vector<CWindowKav*> selection{button};
    view.SetSelection(&selection);
    ASSERT_TRUE(view.OnArrowKey(0, 1));
    view.Paint(surface, false);
    EXPECT_EQ(view.Arrows().GetArrows().front()->shape.GetStart(), (ViewPoint{90, 92}));
}

TEST_F(DialogViewEditingTest, ResizingChecksTheChildrenAndRecordsTheStep) {
    // The group lies at (40, 70, 140, 150); its bottom right handle just outside that corner.
    CWindowKav* group = AddControl(project, "Group1", kWndGroupBox, dialog, {10, 10, 110, 90});
    CWindowKav* check = AddControl(project, "Checkbox1", kWndCheckBox, group, {5, 15, 80, 60});
    const std::vector<CWindowKav*> selection{group};
    view.SetSelection(&selection);
    // Dragging the handle by (-40, -30) would make the group 60 by 50 in size. The check box
    // reaches 80 across and 60 down inside it, so the resize is refused, with the message and no
    // step.
    Drag({142, 152}, {102, 122});
    EXPECT_EQ(Messages(), std::vector<std::string>{"The window is too small for its children! [W0280]"});
    EXPECT_EQ(group->GetRect(), (WindowRect{10, 10, 110, 90}));
    EXPECT_TRUE(undoSteps.empty());

    // Dragging by (20, 10) grows the group to (10, 10, 130, 100). The child's rectangle is
    // relative to the group, so it does not change. Only this successful resize refreshes the
    // host.
    Drag({142, 152}, {162, 162});
    EXPECT_EQ(group->GetRect(), (WindowRect{10, 10, 130, 100}));
    EXPECT_EQ(check->GetRect(), (WindowRect{5, 15, 80, 60}));
    EXPECT_EQ(undoSteps, std::vector<std::string>{"Resize Window"});
    EXPECT_EQ(host.refreshes, 1);

    // Dragged beyond its parent, the tracker stops at the parent's edge (230, 160).
    Drag({162, 162}, {400, 400});
    // The right edge stops at the dialog's width of 200, and the bottom at its height of 100,
    // which it had already reached.
    EXPECT_EQ(group->GetRect(), (WindowRect{10, 10, 200, 100}));
}

TEST_F(DialogViewEditingTest, TheShownWindowResizesOnlyFromItsBottomRightAndHoldsItsChildren) {
    AddControl(project, "Button1", kWndPushButton, dialog, {10, 10, 150, 80});
    // The button lies at view (40, 70, 180, 140), so (220, 150) falls on the dialog alone.
    Click({220, 150});  // on the window, on no control
    ASSERT_EQ(view.GetSelection(), std::vector<CWindowKav*>{dialog});
    // The handle at (232, 162) lies just outside the dialog's view corner (230, 160). Dragging it
    // by (50, 20) gives 250 by 120.
    Drag({232, 162}, {282, 182});
    EXPECT_EQ(dialog->GetRect(), (WindowRect{0, 0, 250, 120}));
    Drag({282, 182}, {100, 100});  // held at the button's right and bottom
    EXPECT_EQ(dialog->GetRect(), (WindowRect{0, 0, 150, 80}));
    Drag({28, 58}, {10, 10});  // its top left corner stays
    EXPECT_EQ(dialog->GetRect(), (WindowRect{0, 0, 150, 80}));
}

TEST_F(DialogViewEditingTest, PressingOnAControlAndDraggingMovesItWithinItsParent) {
    CWindowKav* button = AddControl(project, "Button1", kWndPushButton, dialog, {20, 10, 70, 35});
    // The press falls inside the button at view (50, 70, 100, 95). Dragging by (10, 10) moves it
    // to (30, 20, 80, 45).
    Drag({60, 80}, {70, 90});
    EXPECT_EQ(button->GetRect(), (WindowRect{30, 20, 80, 45}));
    EXPECT_EQ(undoSteps, std::vector<std::string>{"Move Window"});
    // A shift of -70 would put the left edge at -40. The button stops at 0 and keeps its width of
    // 50.
    Drag({70, 90}, {0, 90});  // stops at the dialog's left edge
    EXPECT_EQ(button->GetRect(), (WindowRect{0, 20, 50, 45}));

    undoSteps.clear();
    // After the moves, the button lies at view (30, 80, 80, 105), so the point (45, 90) is on it.
    Click({45, 90});  // a click on the selected control changes nothing
    EXPECT_TRUE(undoSteps.empty());
    EXPECT_EQ(view.GetSelection(), std::vector<CWindowKav*>{button});
}

TEST_F(DialogViewEditingTest, MovingAControlWithItsSelectedParentMovesTheParentOnly) {
    CWindowKav* group = AddControl(project, "Group1", kWndGroupBox, dialog, {10, 10, 110, 90});
    CWindowKav* check = AddControl(project, "Checkbox1", kWndCheckBox, group, {5, 15, 80, 60});
    view.SetDisplayedWindow(dialog, CDialogView::kShowTransitions | CDialogView::kShowGrandchildren);
    Click({50, 75});                // the group
    Click({60, 100}, true);         // Ctrl adds the check box
    ASSERT_EQ(view.GetSelection(), (std::vector<CWindowKav*>{group, check}));
    // Only the group moves, by (10, 5). The check box's rectangle is relative to the group and
    // stays as it was.
    Drag({90, 100}, {100, 105});
    EXPECT_EQ(group->GetRect(), (WindowRect{20, 15, 120, 95}));
    EXPECT_EQ(check->GetRect(), (WindowRect{5, 15, 80, 60}));
}

TEST_F(DialogViewEditingTest, ARubberBandSelectsTheControlsWhollyInsideIt) {
    CWindowKav* first = AddControl(project, "Button1", kWndPushButton, dialog, {10, 10, 50, 30});
    AddControl(project, "Button2", kWndPushButton, dialog, {60, 10, 120, 30});
    // The band covers model (5, 5) to (70, 40). Button1 (10, 10, 50, 30) lies wholly inside it,
    // while Button2 starts at x 60 and runs on to 120, so it is left out.
    Drag({35, 65}, {100, 100});
    EXPECT_EQ(view.GetSelection(), std::vector<CWindowKav*>{first});
    Click({200, 140});  // no band: the window itself
    EXPECT_EQ(view.GetSelection(), std::vector<CWindowKav*>{dialog});
    // When the window itself is selected, neither GetSelectedObject nor GetSelectedControls
    // reports it.
    EXPECT_EQ(view.GetSelectedObject(), nullptr);
    EXPECT_TRUE(view.GetSelectedControls().empty());
}

TEST_F(DialogViewEditingTest, AReadOnlyWindowSelectsButChangesNothing) {
    CWindowKav* button = AddControl(project, "Button1", kWndPushButton, dialog, {20, 10, 70, 35});
    project.Main()->SetReadOnly(true);
    view.SetDisplayedWindow(dialog, CDialogView::kShowTransitions);
    EXPECT_EQ(DrawButton({120, 120}, {180, 150}), nullptr);  // drawing
    host.tool = kSelect;
    Drag({60, 80}, {90, 100});  // moving
    EXPECT_EQ(view.GetSelection(), std::vector<CWindowKav*>{button});
    // (102, 97) is just outside the button's view corner (100, 95).
    Drag({102, 97}, {150, 130});  // resizing at the bottom right handle
    EXPECT_FALSE(view.OnArrowKey(1, 0));  // nudging
    EXPECT_EQ(button->GetRect(), (WindowRect{20, 10, 70, 35}));
    EXPECT_EQ(Find("Button2"), nullptr);
    EXPECT_TRUE(undoSteps.empty());
}

// The view asks once, when it takes its window, whether the window may change: each change it
// records tells the undo history that the window's file changed.
TEST_F(DialogViewEditingTest, EachChangeTheViewRecordsMarksItsWindowsFile) {
    // Both the dialog and the button are moved to the library before the view takes the dialog.
    CWindowKav* button = AddControl(project, "Button1", kWndPushButton, dialog, {20, 10, 70, 35});
    for (CWindowKav* window : {dialog, button}) window->SetFile(project.Lib());
    view.SetDisplayedWindow(dialog, CDialogView::kShowTransitions);
    const std::vector<bool>& marked = RecordWhetherEachStepMarksTheLibrary();
    Drag({60, 80}, {70, 90});            // moving
    // After the move by (10, 10), the button's view corner is (110, 105), so its handle is at
    // (112, 107).
    Drag({112, 107}, {122, 112});        // resizing at the bottom right handle
    ASSERT_TRUE(view.OnArrowKey(1, 0));  // nudging, twice
    ASSERT_TRUE(view.OnArrowKey(1, 0));
    DrawButton({120, 120}, {180, 150});  // drawing
    // Five steps: the move, the resize, two nudges and the drawing. The library was marked at each
    // one.
    EXPECT_EQ(marked, std::vector<bool>(5, true));
}

// A library's control pasted into a window of the main file is changed by the view as its own
// window's controls are.
TEST_F(DialogViewEditingTest, AControlOfAnotherFileInTheShownWindowMarksItsFile) {
    CWindowKav* button = AddControl(project, "Button1", kWndPushButton, dialog, {20, 10, 70, 35});
    // Only the button belongs to the library; the shown dialog stays in the main file.
    button->SetFile(project.Lib());
    view.SetDisplayedWindow(dialog, CDialogView::kShowTransitions);
    const std::vector<bool>& marked = RecordWhetherEachStepMarksTheLibrary();
    Drag({60, 80}, {70, 90});      // moving
    Drag({112, 107}, {122, 112});  // resizing
    ASSERT_TRUE(view.OnArrowKey(1, 0));
    EXPECT_EQ(marked, std::vector<bool>(3, true));
}

TEST_F(DialogViewEditingTest, PickModeReportsTheClickedObjectAndFramesIt) {
    CWindowKav* button = AddControl(project, "Button1", kWndPushButton, dialog, {20, 10, 70, 35});
    view.SetPickMode(true);
    Click({60, 80});
    // (100, 35) lies above the dialog's client top at view y 60.
    Click({100, 35});  // the title strip picks the window
    Click({250, 200});  // nothing there
    // The click at (250, 200) reports nothing and leaves the picked object as the dialog.
    EXPECT_EQ(host.picked, (std::vector<CWindowKav*>{button, dialog}));
    EXPECT_EQ(view.GetPickedObject(), dialog);
    CountingSurface surface;
    int frames = 0;
    // Counts only the Frame primitives of one paint.
    for (const DrawPrimitive& primitive : view.Paint(surface, false)) frames += std::holds_alternative<draw::Frame>(primitive);
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(undoSteps.empty());
}

TEST_F(DialogViewEditingTest, TheFramesPickOperationsDecideWhatAClickReports) {
    CWindowKav* button = AddControl(project, "Button1", kWndPushButton, dialog, {20, 10, 70, 35});
    const ViewPoint onButton{60, 80}, empty{300, 300};
    view.SelectObject(button);
    EXPECT_EQ(view.GetSelection(), std::vector<CWindowKav*>{button});

    // Starting the pick clears the selection and turns the cursor over empty space into the pick
    // cursor. A click on the button is then reported to the host.
    view.StartTransitionPick();
    EXPECT_TRUE(view.GetSelection().empty());
    EXPECT_EQ(view.CursorAt(empty), DialogCursor::Pick);
    Click(onButton);
    EXPECT_EQ(host.picked, std::vector<CWindowKav*>{button});

    // Ending with false clears the picked object, restores the default cursor, and lets clicks
    // select again without being reported.
    view.EndPickOperation(false);
    EXPECT_EQ(view.GetPickedObject(), nullptr);
    EXPECT_EQ(view.CursorAt(empty), DialogCursor::Default);
    Click(onButton);
    EXPECT_EQ(host.picked.size(), 1u);
    EXPECT_EQ(view.GetSelection(), std::vector<CWindowKav*>{button});

    // A step waiting for an object: a click on a control is reported and moves nothing.
    view.StartReportingClicks();
    EXPECT_TRUE(view.GetSelection().empty());
    // In reporting mode a press and drag on the button reports it once more and does not move it.
    Drag(onButton, {90, 100});
    EXPECT_EQ(host.picked, (std::vector<CWindowKav*>{button, button}));
    EXPECT_EQ(button->GetRect(), (WindowRect{20, 10, 70, 35}));

    // Ended with a drawing tool chosen: the pick cursor stays, clicks are the user's again.
    view.EndPickOperation(true);
    EXPECT_TRUE(view.GetSelection().empty());
    EXPECT_EQ(view.CursorAt(empty), DialogCursor::Pick);
    Click(onButton);
    EXPECT_EQ(host.picked.size(), 2u);
    view.SelectObject(nullptr);
    EXPECT_TRUE(view.GetSelection().empty());
    EXPECT_TRUE(undoSteps.empty());
}

TEST_F(DialogViewEditingTest, ArrowsAndOutsideBoxesAreClickedAndOpened) {
    CWindowKav* button = AddControl(project, "Button1", kWndPushButton, dialog, {10, 20, 60, 40});
    CWindowKav* outside = project.AddWindow("Outside1");
    CTransitionKav* transition = project.AddTransition(button, "Button1_T1");
    transition->SetDestWindow(outside);
    CountingSurface surface;
    view.Paint(surface, false);
    // The arrow runs from the button's right edge (90, 90) to the box at (215, 195, 230, 210).
    view.SetReportClicks(true);
    const TransitionArrow& arrow = *view.Arrows().GetArrows().front();
    const ViewPoint start = arrow.shape.GetStart(), end = arrow.shape.GetEnd();
    Click({(start.x + end.x) / 2, (start.y + end.y) / 2});
    EXPECT_EQ(host.transitions, std::vector<CTransitionKav*>{transition});
    EXPECT_EQ(view.GetSelectedTransition(), transition);
    EXPECT_TRUE(view.CanEditTransition());
    view.OnDoubleClick();
    EXPECT_EQ(host.transitions.size(), 2u);

    view.SetReportClicks(false);
    // With reporting off, a click on the outside box's name selects the box and clears the
    // selected transition. A double click then opens the outside window.
    Click({300, 200});  // the box's name
    EXPECT_EQ(view.GetClickedBoxName(), "Outside1");
    EXPECT_EQ(view.GetSelectedTransition(), nullptr);
    view.OnDoubleClick();
    EXPECT_EQ(host.opened, std::vector<CWindowKav*>{outside});

    // The button lies at view (40, 80, 90, 100).
    Click({50, 90});  // the button; a double click opens it
    view.OnDoubleClick();
    EXPECT_EQ(host.opened, (std::vector<CWindowKav*>{outside, button}));
}

TEST_F(DialogViewEditingTest, TheContextMenuActsOnWhatLiesUnderTheClick) {
    CWindowKav* button = AddControl(project, "Button1", kWndPushButton, dialog, {20, 10, 70, 35});
    // A point outside the window clears the selection, and a point on the button selects it.
    view.PrepareContextMenu(ViewPoint{10, 10});  // outside the window
    EXPECT_TRUE(view.GetSelection().empty());
    view.PrepareContextMenu(ViewPoint{60, 80});
    EXPECT_EQ(view.GetSelection(), std::vector<CWindowKav*>{button});
    view.OnContextCommand(32781);
    // With no transition selected, this command reaches neither host.commands nor
    // host.transitions.
    view.OnContextCommand(CDialogView::kEditTransitionCommand);  // no transition selected
    EXPECT_EQ(host.commands, std::vector<int>{32781});
    EXPECT_TRUE(host.transitions.empty());
    const auto& menu = CDialogView::ContextMenu();
    EXPECT_EQ(menu.front().command, 32781);
    EXPECT_EQ(menu.back().command, CDialogView::kPrintCommand);
}

TEST_F(DialogViewEditingTest, AfterUndoTheViewFindsItsObjectsByIdentifierOrCloses) {
    CWindowKav* button = AddControl(project, "Button1", kWndPushButton, dialog, {20, 10, 70, 35});
    const std::vector<CWindowKav*> selection{button};
    view.SetSelection(&selection);
    const std::string id = button->GetInternalID();
    // Undo replaces the objects: the old button is deleted, one with its identifier comes back.
    ASSERT_TRUE(app.GetWindowList().DeleteWindow("Button1", project.Main()));
    CWindowKav* restored = AddControl(project, "Button1", kWndPushButton, dialog, {20, 10, 70, 35});
    restored->SetInternalID(id);
    view.RebindObjects();
    EXPECT_EQ(view.GetSelection(), std::vector<CWindowKav*>{restored});
    EXPECT_FALSE(host.closed);

    ASSERT_TRUE(app.GetWindowList().DeleteWindow("Dialog1", project.Main()));
    view.RebindObjects();
    EXPECT_TRUE(host.closed);
    EXPECT_EQ(view.GetDisplayedWindow(), nullptr);
    EXPECT_TRUE(view.GetSelection().empty());
}
