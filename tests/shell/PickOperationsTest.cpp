// The frame's multi-click operations: New Transition and its picks, redirecting, assigning an
// object to a step, Connect Steps, a window building block, and the view mode switches.
#include <gtest/gtest.h>

#include "model/FileKav.h"
#include "model/TestCase.h"
#include "model/TestStep.h"
#include "model/TaskStep.h"
#include "model/windows/WindowTypes.h"
#include "shell/CommandIds.h"
#include "CommandFixture.h"

namespace {

// Fixture for the frame's pick operations over CommandFixture: it records how the step editor is
// called and lets each test drive picks through the frame's On...Picked handlers.
class PickOperationsTest : public CommandFixture {
protected:
    // The base SetUp runs first, so the editor hook below is set on the services it has already
    // prepared.
    void SetUp() override {
        CommandFixture::SetUp();
        // New transitions go through the step editor; here it confirms each at once.
        frame_.Services().editors.editStep = [this](CStepKav&, bool isNew, CTaskKav*) {
            // Each editor call appends its isNew flag. Tests can then count calls and tell a new
            // transition (true) from an edit of an existing one (false).
            editedNew.push_back(isNew);
            // Returning 1 confirms the edit. One test later swaps in a hook that returns 0 to act
            // as Cancel.
            return 1;
        };
    }

    // Filled only by the editor hook, in call order; an empty vector means the editor never
    // opened.
    std::vector<bool> editedNew;
};

}  // namespace

// Show Coverage given twice: the first turns coverage on and transitions off, and the second turns
// coverage off without turning transitions back on, so both end off.
TEST_F(PickOperationsTest, ShowCoverageSwitchesTransitionsOffAndAgainBothOff) {
    frame_.OnCreate();
    // OnCreate sets the view mode that the later mode checks are compared against.
    ASSERT_EQ(frame_.GetViewMode(), 25);
    FakeView& windowView = ActiveView(PaneKind::WindowView, Window("Insurance"));
    FakeView& flow = ActiveView(PaneKind::TaskFlowView, Task("CalculatePremiums"));

    // Before coverage, Show Transitions is enabled with its second state true; after Show Coverage
    // it stays enabled but that state is false.
    EXPECT_EQ(frame_.GetCommandState(command::kShowTransitions), (CommandState{true, true}));
    frame_.OnCommand(command::kShowCoverage);
    // The frame's mode changes from 25 to 28 and then to 24; these are the exact values the window
    // view later records.
    EXPECT_EQ(frame_.GetViewMode(), 28);
    EXPECT_EQ(frame_.GetCommandState(command::kShowCoverage), (CommandState{true, true}));
    EXPECT_EQ(frame_.GetCommandState(command::kShowTransitions), (CommandState{true, false}));
    frame_.OnCommand(command::kShowCoverage);
    EXPECT_EQ(frame_.GetViewMode(), 24);
    // Window and menu views take the pair; the flows take step info and direction.
    EXPECT_EQ(windowView.viewModes, (std::vector<int>{28, 24}));
    EXPECT_TRUE(flow.viewModes.empty());
    // Vertical Diagrams reaches only the flow view, which records the single mode 56.
    frame_.OnCommand(command::kVerticalDiagrams);
    EXPECT_EQ(flow.viewModes, std::vector<int>{56});
    // Show Grandchildren sends the window view a new last mode of 48 and refreshes it exactly
    // once.
    frame_.OnCommand(command::kShowGrandchildren);
    EXPECT_EQ(windowView.viewModes.back(), 48);
    EXPECT_EQ(windowView.refreshes, 1);

    // Neither shown: no new transitions.
    window_.activeView = &windowView;
    EXPECT_FALSE(frame_.GetCommandState(command::kNewTransition).enabled);
}

// Starting New Transition puts every open window and menu view into transition picking, and giving
// the command again cancels it.
TEST_F(PickOperationsTest, NewTransitionGivenTwiceEndsThePickWithAnEmptyStatus) {
    FakeView& windowView = ActiveView(PaneKind::WindowView, Window("Insurance"));
    FakeView& menuView = ActiveView(PaneKind::MenuView, nullptr);
    window_.activeView = &windowView;
    ASSERT_TRUE(frame_.GetCommandState(command::kNewTransition).enabled);
    // Mode 1 is the start-window stage, as the status text that follows shows.
    frame_.OnCommand(command::kNewTransition);
    EXPECT_EQ(frame_.GetPickMode(), 1);
    EXPECT_EQ(window_.status, "Select a Start Window");
    EXPECT_EQ(windowView.transitionPicks, 1);
    // The menu view is told of the pick as well, not only the active window view.
    EXPECT_EQ(menuView.transitionPicks, 1);
    // While the pick runs, the command's second state is true.
    EXPECT_EQ(frame_.GetCommandState(command::kNewTransition), (CommandState{true, true}));
    // Undo is disabled while a pick is under way.
    EXPECT_FALSE(frame_.GetCommandState(command::kUndo).enabled);

    // The same command again cancels. The mode goes back to 0, the status is cleared, and the
    // active view is told once that the pick ended.
    frame_.OnCommand(command::kNewTransition);
    EXPECT_EQ(frame_.GetPickMode(), 0);
    EXPECT_EQ(window_.status, "");
    EXPECT_EQ(windowView.pickEnds.size(), 1u);
}

TEST_F(PickOperationsTest, APickedStartAndDestinationMakeATransitionThroughTheEditor) {
    FakeView& windowView = ActiveView(PaneKind::WindowView, Window("Insurance"));
    frame_.OnCommand(command::kNewTransition);
    // A window that may not be changed is no start; the user may pick another.
    CFileKav readOnlyFile("Lib", "Lib.xml", "/Lib.xml", true);
    std::unique_ptr<CWindowKav> locked(CreateWindowOfType(kWndPushButton, {.id = "Locked"}));
    locked->SetFile(&readOnlyFile);
    frame_.OnObjectPicked(locked.get());
    EXPECT_EQ(Shown(), std::vector<std::string>{"You cannot draw new transitions in a read-only window! [W0367]"});
    EXPECT_EQ(MessageCaption(0), "Window is Read-Only");
    EXPECT_EQ(frame_.GetPickMode(), 1);

    CWindowKav* start = Window("Age");
    // A start window that may be changed moves the pick to mode 2, the destination stage.
    frame_.OnObjectPicked(start);
    EXPECT_EQ(frame_.GetPickMode(), 2);
    EXPECT_EQ(window_.status, "Select a Destination Window");
    // The destination pick creates the transition and names it after the start window with the
    // first number, Age_T1. It opens the editor as new, records one undo step, ends the pick, and
    // selects the transition in the view.
    frame_.OnObjectPicked(Window("Error"));
    ASSERT_EQ(start->GetTransitions().size(), 1u);
    CTransitionKav* made = start->GetTransitions()[0];
    EXPECT_EQ(made->GetName(), "Age_T1");
    EXPECT_EQ(made->GetStartWindow(), start);
    EXPECT_EQ(made->GetDestWindow(), Window("Error"));
    EXPECT_EQ(editedNew, std::vector<bool>{true});
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Create Transition");
    EXPECT_EQ(frame_.GetPickMode(), 0);
    EXPECT_EQ(windowView.selectedTransitions, std::vector<CTransitionKav*>{made});

    // A cancelled editor leaves nothing behind.
    frame_.Services().editors.editStep = [](CStepKav&, bool, CTaskKav*) { return 0; };
    // Both picks are made again; because the editor now returns 0, the start window still holds
    // only one transition.
    frame_.OnCommand(command::kNewTransition);
    frame_.OnObjectPicked(start);
    frame_.OnObjectPicked(Window("Insurance"));
    EXPECT_EQ(start->GetTransitions().size(), 1u);
}

TEST_F(PickOperationsTest, AMenuItemIsAStartButNeverADestination) {
    FakeView& menuView = ActiveView(PaneKind::MenuView, nullptr);
    std::unique_ptr<CWindowKav> item(CreateWindowOfType(kWndMenuItem, {.id = "File"}));
    item->SetFile(Project().GetMainFile());
    // Each case reaches a different start stage: a window start gives mode 2 and a menu-item start
    // gives mode 3. A menu item given as destination is then refused, with code W0402 or W0403 by
    // stage, and the pick ends.
    const struct {
        int startMode;
        const char* warning;
    } cases[] = {{2, "Menu items can only be the start state of a transition! [W0402]"},
                 {3, "Menu items can only be the start state of a transition! [W0403]"}};
    for (const auto& c : cases) {
        TestInteraction().messages.clear();
        // Setting mode 1 directly skips the New Transition command, so the menu view is never put
        // in transition picking.
        frame_.Pick().mode = 1;
        if (c.startMode == 2) frame_.OnObjectPicked(Window("Age"));
        else frame_.OnMenuItemPicked(item.get());
        ASSERT_EQ(frame_.GetPickMode(), c.startMode);
        frame_.OnMenuItemPicked(item.get());
        EXPECT_EQ(Shown(), std::vector<std::string>{c.warning});
        EXPECT_EQ(MessageCaption(0), "Invalid destination state");
        EXPECT_EQ(frame_.GetPickMode(), 0);
    }
    // Ending the pick by refusal also clears the remembered start view.
    EXPECT_EQ(frame_.Pick().startView, nullptr);

    // From anything but a menu view the message is refused and the pick ends.
    TestInteraction().messages.clear();
    frame_.Pick().mode = 1;
    // With no active view the menu-item message counts as sent by an invalid window.
    window_.activeView = nullptr;
    frame_.OnMenuItemPicked(item.get());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Fatal Error: Message WM_SELECT_MENUITEM sent by invalid window! [F0031]"});
    EXPECT_EQ(MessageCaption(0), "Fatal Error");
    EXPECT_EQ(frame_.GetPickMode(), 0);
    // Still 0 because the command was never given; the picks came only through the mode set by
    // hand.
    EXPECT_EQ(menuView.transitionPicks, 0);
}

// The menu view is open, but the pick comes while another kind of pane is active: neither a
// start nor a destination warning, the pick ends.
TEST_F(PickOperationsTest, AMenuItemPickFromAnotherKindOfPaneIsRefused) {
    FakeView& menuView = ActiveView(PaneKind::MenuView, nullptr);
    FakeView& windowView = ActiveView(PaneKind::WindowView, Window("Insurance"));
    FakeView& flow = ActiveView(PaneKind::TaskFlowView, Task("CalculatePremiums"));
    std::unique_ptr<CWindowKav> item(CreateWindowOfType(kWndMenuItem, {.id = "File"}));
    item->SetFile(Project().GetMainFile());
    const std::size_t ageTransitions = Window("Age")->GetTransitions().size();
    // Three non-menu-view situations are tried: the window view active, the flow view active, and
    // the menu view active while the windows tree has focus. All three are refused the same way.
    const struct {
        const char* pane;
        FrameView* active;
        bool windowsTreeFocused;
    } panes[] = {{"window view", &windowView, false}, {"flow view", &flow, false}, {"windows tree", &menuView, true}};
    for (const auto& p : panes) {
        for (int mode : {1, 2}) {
            SCOPED_TRACE(std::string(p.pane) + ", mode " + std::to_string(mode));
            TestInteraction().messages.clear();
            // Each round starts from the window view with the tree unfocused, so the start pick
            // for mode 2 is accepted before the pane is switched.
            window_.activeView = &windowView;
            windows_.focused = false;
            frame_.Pick().mode = 1;
            if (mode == 2) frame_.OnObjectPicked(Window("Age"));
            ASSERT_EQ(frame_.GetPickMode(), mode);
            window_.activeView = p.active;
            windows_.focused = p.windowsTreeFocused;
            frame_.OnMenuItemPicked(item.get());
            EXPECT_EQ(Shown(),
                      std::vector<std::string>{"Fatal Error: Message WM_SELECT_MENUITEM sent by invalid window! [F0031]"});
            EXPECT_EQ(frame_.GetPickMode(), 0);
        }
    }
    // No transition was made and the editor never opened in any of the six rounds.
    EXPECT_EQ(Window("Age")->GetTransitions().size(), ageTransitions);
    EXPECT_TRUE(editedNew.empty());
}

TEST_F(PickOperationsTest, RedirectingNamesTheTransitionAnewAtItsNewStartAndRefusesACorruptOne) {
    CWindowKav* oldStart = Window("Calculate");
    CWindowKav* newStart = Window("Age");
    // This transition starts at Calculate and is performed by the step S_Calculate of
    // EnterClientAndCalculate, as the checks below show.
    CTransitionKav* transition = Transition("Calculate", "Calculate");
    // "Age_T1" is taken: the first free number follows.
    newStart->GetTransitions().Add(
        new CTransitionKav("Age_T1", "", "", "", "", "", newStart, newStart, 0, nullptr, 2, "", 0));
    // RedirectTransition returns 1 on success. It renames the transition at its new start with the
    // first free number, here 2 because Age_T1 exists.
    ASSERT_EQ(frame_.RedirectTransition(transition, newStart, Window("Error")), 1);
    EXPECT_EQ(transition->GetName(), "Age_T2");
    EXPECT_EQ(transition->GetStartWindow(), newStart);
    EXPECT_EQ(transition->GetDestWindow(), Window("Error"));
    // The transition moves from the old start's list to the new start's list.
    EXPECT_FALSE(oldStart->GetTransitions().Contains(transition));
    EXPECT_TRUE(newStart->GetTransitions().Contains(transition));
    // The step that performs it follows its windows.
    const CTaskStep* step = Task("EnterClientAndCalculate")->FindStepByID("S_Calculate");
    EXPECT_EQ(step->GetStartWindow(), newStart);
    EXPECT_EQ(step->GetDestWindow(), Window("Error"));
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Redirect Transition");
    // Both start windows are updated, the old one first.
    EXPECT_EQ(windows_.updatedWindows, (std::vector<CWindowKav*>{oldStart, newStart}));

    // One that its start window does not hold.
    CTransitionKav stray("Stray", "", "", "", "", "", oldStart, newStart, 0, nullptr, 2, "", 0);
    // Comparing the project text before and after shows that a refused redirect changes nothing.
    const std::string before = ProjectText();
    // Returns 0 because the old start's list does not hold the stray transition, and the stray
    // keeps its name and both ends.
    EXPECT_EQ(frame_.RedirectTransition(&stray, Window("Insurance"), oldStart), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Fatal Error: Transition structure corrupted! [F0041]"});
    EXPECT_EQ(stray.GetName(), "Stray");
    EXPECT_EQ(stray.GetStartWindow(), oldStart);
    EXPECT_EQ(stray.GetDestWindow(), newStart);
    EXPECT_EQ(ProjectText(), before);
}

TEST_F(PickOperationsTest, TestStepsMadeFromARedirectedTransitionOrFromItsTaskStepsFollowIt) {
    CWindowKav* calculate = Window("Calculate");
    CWindowKav* insurance = Window("Insurance");
    CTransitionKav* transition = Transition("Calculate", "Calculate");
    CTaskKav* task = Task("EnterClientAndCalculate");
    // Test steps 0 and 1 of a new test case on the task are reused below.
    CTestCase* taskTest = AddTestCase(task, 2);
    // As the project file gives them back: the task step alone, without its transition.
    CTestStep* fromTaskStep = taskTest->GetSteps()[0];
    fromTaskStep->SetBaseStep(task->FindStepByID("S_Calculate"));
    CTestStep* other = taskTest->GetSteps()[1];
    // Both test steps get the same windows. Only the one whose base step is the redirected task
    // step must follow; the other must stay as it was.
    for (CTestStep* step : {fromTaskStep, other}) {
        step->SetStartWindow(calculate);
        step->SetDestWindow(insurance);
    }
    // A transition test case, with a step that names the transition directly rather than through a
    // task step.
    auto* transitionTest = new CTestCase(1, kTestCaseTransition, calculate, transition, nullptr, 0);
    transitionTest->SetFile(Project().GetMainFile());
    Project().GetTestCases().Add(transitionTest);
    CTestStep* fromTransition = transitionTest->GetSteps().Add(new CTestStep(
        "Calculate", "Click", "", "", "", "", calculate, insurance, 0, 2, "", nullptr, nullptr, transition, ""));

    ASSERT_EQ(frame_.RedirectTransition(transition, Window("Age"), Window("Error")), 1);
    for (const CTestStep* step : {fromTaskStep, fromTransition}) {
        EXPECT_EQ(step->GetStartWindow(), Window("Age"));
        EXPECT_EQ(step->GetDestWindow(), Window("Error"));
    }
    // The transition test case's own window also moves to the new start.
    EXPECT_EQ(transitionTest->GetWindow(), Window("Age"));
    EXPECT_EQ(other->GetStartWindow(), calculate);
    EXPECT_EQ(other->GetDestWindow(), insurance);
}

TEST_F(PickOperationsTest, RedirectTransitionPicksTheNewEndsOfTheSelectedTransition) {
    FakeView& view = ActiveView(PaneKind::WindowView, Window("Insurance"));
    CTransitionKav* transition = Transition("Calculate", "Calculate");
    // Disabled until the window view has a selected transition.
    EXPECT_FALSE(frame_.GetCommandState(command::kRedirectTransition).enabled);
    view.selectedTransition = transition;
    // The command shows info I0007 and enters mode 1, reusing the two-stage window pick.
    frame_.OnCommand(command::kRedirectTransition);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Please select the new start and destination window of the selected "
                                                "transition [I0007]"});
    EXPECT_EQ(frame_.GetPickMode(), 1);
    frame_.OnObjectPicked(Window("EnginePower"));
    // The second pick redirects the selected transition instead of creating one. It is renamed at
    // EnginePower as EnginePower_T1, and the editor is never called.
    frame_.OnObjectPicked(Window("Error"));
    EXPECT_EQ(transition->GetStartWindow(), Window("EnginePower"));
    EXPECT_EQ(transition->GetName(), "EnginePower_T1");
    EXPECT_TRUE(editedNew.empty());
    EXPECT_EQ(frame_.GetPickMode(), 0);
}

TEST_F(PickOperationsTest, AssignObjectToStepHandsThePickedObjectToTheWaitingView) {
    CTaskKav* task = Task("CalculatePremiums");
    FakeView& flow = ActiveView(PaneKind::TaskFlowView, task);
    FakeView& windowView = ActiveView(PaneKind::WindowView, Window("Insurance"));
    window_.activeView = &flow;
    flow.startStep = task->GetStartStep();
    flow.selectedSteps = {task->GetStartStep()};
    // With only the start step selected Assign Object is disabled; selecting S_Close enables it.
    EXPECT_FALSE(frame_.GetCommandState(command::kAssignObject).enabled);
    flow.selectedSteps = {task->FindStepByID("S_Close")};
    frame_.OnCommand(32862);  // the palette's push button
    // For a flow this enters mode 6. The drawing tool is replaced, the palette is hidden, and the
    // flow, both trees and the window view are each told of the pick.
    frame_.OnCommand(command::kAssignObject);
    EXPECT_EQ(frame_.GetPickMode(), 6);
    EXPECT_EQ(window_.status, "Select a Window, Building Block or Transition");
    EXPECT_EQ(frame_.GetDrawingTool(), 99);
    EXPECT_FALSE(window_.IsBarShown(FrameBar::WindowPalette));
    EXPECT_EQ(flow.assignModes, std::vector<bool>{true});
    EXPECT_EQ(windows_.pickModes, std::vector<bool>{true});
    EXPECT_EQ(tasks_.pickModes, std::vector<bool>{true});
    EXPECT_EQ(windowView.transitionClickReports, 1);
    EXPECT_EQ(frame_.GetCommandState(command::kAssignObject), (CommandState{true, true}));

    // A use case task is no building block; a folder is passed over; a block is taken.
    frame_.OnTaskPicked(Task("RefuseYoungClient"), false);
    EXPECT_EQ(Shown(), std::vector<std::string>{"You cannot use a use case task as building block! [W0937]"});
    EXPECT_EQ(MessageCaption(0), "Invalid Selection");
    // The root task gives no message and leaves mode 6 in place.
    frame_.OnTaskPicked(Project().GetRootTask(), false);
    EXPECT_EQ(frame_.GetPickMode(), 6);
    CTaskKav* block = Task("EnterClientAndCalculate");
    // The building block goes to the waiting flow, which is activated once, and the pick ends.
    frame_.OnTaskPicked(block, false);
    EXPECT_EQ(flow.assigned, std::vector<const void*>{block});
    EXPECT_EQ(flow.activations, 1);
    EXPECT_EQ(frame_.GetPickMode(), 0);

    // A transition clicked in a window view while a test case view waits.
    CTestCase testCase(1, 0, nullptr, nullptr, nullptr, 0);
    FakeView& testCaseView = ActiveView(PaneKind::TestCaseView, &testCase);
    CTestStep step("S", "", "", "", "", "", nullptr, nullptr, 0, 2, "", nullptr, nullptr, nullptr, "");
    testCaseView.selectedSteps = {&step};
    // With a test case view active, the same command gives mode 7, which accepts windows and
    // transitions only.
    frame_.OnCommand(command::kAssignObject);
    ASSERT_EQ(frame_.GetPickMode(), 7);
    EXPECT_EQ(window_.status, "Select a Window or Transition");
    TestInteraction().messages.clear();
    // A task is refused with W0719 and the pick stays in mode 7 for another try.
    frame_.OnTaskPicked(block, false);
    EXPECT_EQ(Shown(), std::vector<std::string>{"You cannot assign a task to a test step. Please select a window or "
                                                "transition instead! [W0719]"});
    EXPECT_EQ(frame_.GetPickMode(), 7);
    // The transition click is handled only from an active view, so the window view is made active
    // first.
    window_.activeView = &windowView;
    CTransitionKav* transition = Transition("Calculate", "Calculate");
    frame_.OnTransitionSelected(transition);
    EXPECT_EQ(testCaseView.assigned, std::vector<const void*>{transition});
    EXPECT_EQ(frame_.GetPickMode(), 0);
}

TEST_F(PickOperationsTest, ATransitionClickedOutsidePickOperationsOpensItsEditorWhileTransitionsShow) {
    FakeView& windowView = ActiveView(PaneKind::WindowView, Window("Insurance"));
    CTransitionKav* transition = Transition("Calculate", "Calculate");
    // Outside a pick and with transitions shown, a click opens the transition's editor as an
    // existing one and selects it in the view.
    frame_.OnTransitionSelected(transition);
    EXPECT_EQ(editedNew, std::vector<bool>{false});
    EXPECT_EQ(windowView.selectedTransitions, std::vector<CTransitionKav*>{transition});
    // During a pick (mode 2) the click does not open the editor.
    frame_.Pick().mode = 2;
    frame_.OnTransitionSelected(transition);
    frame_.Pick().mode = 0;
    // A null transition is refused with F0112.
    frame_.OnTransitionSelected(nullptr);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Fatal Error: Invalid transition selection! [F0112]"});
    // With no active view the click is refused with F0034. Over all four clicks the editor opened
    // only once.
    window_.activeView = nullptr;
    frame_.OnTransitionSelected(transition);
    EXPECT_EQ(Shown().back(), "Fatal Error: Message WM_SELECT_TRANS sent by invalid window! [F0034]");
    EXPECT_EQ(editedNew.size(), 1u);
}

// The menu bar's Edit Transition opens the editor of the transition selected in the window view,
// as a click on it does.
TEST_F(PickOperationsTest, EditTransitionEditsTheTransitionSelectedInTheViewWhileTransitionsShow) {
    FakeView& windowView = ActiveView(PaneKind::WindowView, Window("Insurance"));
    // With no transition selected, Edit Transition is disabled and its second state is false.
    EXPECT_EQ(frame_.GetCommandState(command::kEditTransition), (CommandState{false, false}));
    CTransitionKav* transition = Transition("Calculate", "Calculate");
    windowView.selectedTransition = transition;
    EXPECT_EQ(frame_.GetCommandState(command::kEditTransition), (CommandState{true, false}));
    frame_.OnCommand(command::kEditTransition);
    EXPECT_EQ(editedNew, std::vector<bool>{false});
    EXPECT_EQ(windowView.selectedTransitions, std::vector<CTransitionKav*>{transition});

    // The coverage view hides transitions and disables Edit, and showing transitions again enables
    // it. A running pick or no active view disables it again.
    frame_.OnCommand(command::kShowCoverage);
    EXPECT_FALSE(frame_.GetCommandState(command::kEditTransition).enabled);
    frame_.OnCommand(command::kShowTransitions);
    EXPECT_TRUE(frame_.GetCommandState(command::kEditTransition).enabled);
    frame_.Pick().mode = 6;
    EXPECT_FALSE(frame_.GetCommandState(command::kEditTransition).enabled);
    frame_.Pick().mode = 0;
    window_.activeView = nullptr;
    EXPECT_FALSE(frame_.GetCommandState(command::kEditTransition).enabled);
}

TEST_F(PickOperationsTest, ConnectStepsAdvancesOnTheViewsPicksAndGivenAgainCancels) {
    CTaskKav* task = Task("CalculatePremiums");
    FakeView& flow = ActiveView(PaneKind::TaskFlowView, task);
    ASSERT_TRUE(frame_.GetCommandState(command::kConnectSteps).enabled);
    // Mode 4 is the start-step stage, and the flow is sent that mode.
    frame_.OnCommand(command::kConnectSteps);
    EXPECT_EQ(frame_.GetPickMode(), 4);
    EXPECT_EQ(window_.status, "Select a Start Step");
    EXPECT_EQ(flow.stepPickModes, std::vector<int>{4});
    EXPECT_EQ(frame_.GetCommandState(command::kConnectSteps), (CommandState{true, true}));
    // The view sends itself with each pick.
    frame_.OnStepPicked(&flow);
    EXPECT_EQ(frame_.GetPickMode(), 5);
    // The second pick ends the connection. The flow has recorded each mode it was sent: 4, 5, then
    // 0.
    frame_.OnStepPicked(&flow);
    EXPECT_EQ(frame_.GetPickMode(), 0);
    EXPECT_EQ(flow.stepPickModes, (std::vector<int>{4, 5, 0}));

    // Given twice in a row, the command starts and then cancels, clearing the status.
    frame_.OnCommand(command::kConnectSteps);
    frame_.OnCommand(command::kConnectSteps);
    EXPECT_EQ(frame_.GetPickMode(), 0);
    EXPECT_EQ(window_.status, "");
}

TEST_F(PickOperationsTest, AGuiBuildingBlockPickedForControlsMakesABlockWithAStepPerControl) {
    Project().SetOutputFormat(3);
    CWindowKav* dialog = Window("Insurance");
    FakeView& view = ActiveView(PaneKind::WindowView, dialog);
    view.selectedControls = {Window("Age"), Window("Car")};
    ASSERT_TRUE(frame_.GetCommandState(command::kCreateWindowBuildingBlock).enabled);
    // The command enters mode 8 and switches the workspace to the Tasks page, where the tasks tree
    // is put into picking.
    frame_.OnCommand(command::kCreateWindowBuildingBlock);
    EXPECT_EQ(frame_.GetPickMode(), 8);
    EXPECT_EQ(window_.status, "Select a Building Block");
    EXPECT_EQ(window_.selectedPages.back(), WorkspacePageIndex::Tasks);
    EXPECT_EQ(tasks_.pickModes, std::vector<bool>{true});

    // A block not made for GUI tests is refused, and the pick goes on.
    CTaskKav* block = Task("EnterClientAndCalculate");
    // Under its current name the block is refused and mode 8 stays. After the rename below, the
    // same block is accepted.
    frame_.OnTaskPicked(block, false);
    EXPECT_EQ(Shown(), std::vector<std::string>{"You need to choose a building block that is designed for GUI "
                                                "testing! [W1150]"});
    EXPECT_EQ(frame_.GetPickMode(), 8);

    // A long name is cut to 95 characters, then made unique.
    const std::string longName = "G_GUI_" + std::string(90, 'x');
    block->SetName(longName);
    // "G_GUI_" plus 90 x's is 96 characters; adding "__Insurance" makes 107, which is cut to the
    // first 95. A task with that name already exists, so the made block gets the suffix 1.
    const std::string cut = (longName + "__Insurance").substr(0, 95);
    auto* clash = new CTaskKav(cut, kTaskBuildingBlock);
    clash->SetFile(Project().GetMainFile());
    Project().GetTasks().Add(clash);
    frame_.OnTaskPicked(block, false);
    EXPECT_EQ(frame_.GetPickMode(), 0);
    // The generated block is the last task added to the project.
    CTaskKav* made = Project().GetTasks().back();
    EXPECT_EQ(made->GetName(), cut + "1");
    EXPECT_EQ(made->GetType(), kTaskBuildingBlock);
    EXPECT_EQ(made->GetParent(), Project().GetRootTask());
    EXPECT_EQ(made->GetDescription(),
              "This is a generated building block that repeats the step '" + longName + "' for each selected window.");
    // Start, then one step calling the block per control, in a chain.
    ASSERT_EQ(made->GetSteps().size(), 3u);
    EXPECT_EQ(made->GetStartStep(), made->GetSteps()[0]);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(made->GetSteps()[i]->GetSubTask(), block);
        // Each step has the next step as its only successor, so the chain is start, Age step, Car
        // step.
        EXPECT_EQ(made->GetSteps()[i - 1]->GetSuccessors(), std::vector<CTaskStep*>{made->GetSteps()[i]});
    }
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Create Building Block");
    // The made block is opened in a view after creation.
    ASSERT_FALSE(window_.opened.empty());
    EXPECT_EQ(window_.opened.back()->ShownObject(), made);
}

TEST_F(PickOperationsTest, CtrlClickOnABuildingBlockCallsItFromANewStepOfTheActiveFlow) {
    CTaskKav* task = Task("CalculatePremiums");
    FakeView& flow = ActiveView(PaneKind::TaskFlowView, task);
    CTaskKav* block = Task("EnterClientAndCalculate");
    // With Ctrl but no selected step in the flow, nothing is inserted.
    frame_.OnTaskPicked(block, true);  // nothing selected in the flow
    flow.selectedSteps = {task->FindStepByID("S_Close")};
    // Without Ctrl, a selected step alone inserts nothing.
    frame_.OnTaskPicked(block, false);  // without Ctrl
    // A use case task is not inserted, even with Ctrl.
    frame_.OnTaskPicked(Task("RefuseYoungClient"), true);
    EXPECT_EQ(flow.insertions, 0);
    // With a selected step and Ctrl, the flow inserts one step and assigns the block to it.
    frame_.OnTaskPicked(block, true);
    EXPECT_EQ(flow.insertions, 1);
    EXPECT_EQ(flow.assigned, std::vector<const void*>{block});
    // A refused insertion assigns nothing.
    flow.insertAccepted = false;
    frame_.OnTaskPicked(block, true);
    EXPECT_EQ(flow.assigned.size(), 1u);
}
