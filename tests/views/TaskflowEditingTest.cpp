// What the task-flow view changes in its task: inserting and deleting steps, and assigning a
// window, a transition or a task to a step.
#include <gtest/gtest.h>

#include "conditions/ValueTypes.h"
#include "model/ApplicationKav.h"
#include "model/TestCase.h"
#include "model/TransitionKav.h"
#include "model/XMLElement.h"
#include "tests/support/WindowBuilder.h"
#include "tests/views/TaskflowFixture.h"

namespace {

using Mode = CTaskflowView::Mode;

// Shared setup for the editing tests: every test calls ShowChain first, and the three step
// pointers stay null until it runs.
class TaskflowEditingTest : public TaskflowTest {
protected:
    // S -> A -> B, with A selected.
    void ShowChain() {
        // S is the start step; each Add lists the new step's predecessors, so A follows S and B
        // follows A.
        s = Start();
        a = Add("A", {s});
        b = Add("B", {a});
        // The task is shown before the click, so the view already holds the steps and the click on
        // A selects it alone.
        Show();
        Click(*a);
    }

    CTaskStep* s = nullptr;
    CTaskStep* a = nullptr;
    CTaskStep* b = nullptr;
};

}  // namespace

// The step-field definition is added before the chain exists, so the new step is given one
// attribute taken from it, with the same id. The new step goes to the end of the step list and
// becomes A's second successor after B. The view then selects only the new step and records one
// undo step. It reports the task as changed and draws three connections: S to A, A to B and A to
// NewStep.
TEST_F(TaskflowEditingTest, ANewStepFollowsTheOneSelectedStep) {
    app.GetStepFields().Add(new CAttributeKav("Tester", kTypeString, ""));
    ShowChain();
    // InsertStep reports success with true; the failing case below returns false.
    EXPECT_TRUE(view.InsertStep());
    ASSERT_EQ(StepNames(), (std::vector<std::string>{"S", "A", "B", "NewStep"}));
    CTaskStep* inserted = task.GetSteps().back();
    EXPECT_EQ(SuccessorNames(*a), (std::vector<std::string>{"B", "NewStep"}));
    ASSERT_EQ(inserted->GetAttributes().size(), 1u);
    // With the definition's id, as a reopened project gives it.
    EXPECT_EQ(inserted->GetAttributes()[0]->GetId(), app.GetStepFields()[0]->GetId());
    EXPECT_EQ(view.GetSelectedSteps(), std::vector<CTaskStep*>{inserted});
    EXPECT_EQ(view.GetMode(), Mode::kModeOneStep);
    EXPECT_EQ(undoSteps, std::vector<std::string>{"Create Task Step"});
    EXPECT_EQ(host.changedTasks, std::vector<CTaskKav*>{&task});
    EXPECT_EQ(view.GetConnections().size(), 3u);
}

// With the arrow from A to B selected, the new step is spliced into it, so A leads only to NewStep
// and NewStep leads to B. The connection selection is then cleared. NewStep takes column 2, and B
// ends in column 3, to its right.
TEST_F(TaskflowEditingTest, ANewStepInASelectedConnectionTakesItsPlace) {
    ShowChain();
    view.OnLeftButtonDown(OnArrow(*a, *b), false);
    ASSERT_EQ(view.GetMode(), Mode::kModeConnection);
    view.InsertStep();
    EXPECT_EQ(SuccessorNames(*a), std::vector<std::string>{"NewStep"});
    EXPECT_EQ(PredecessorNames(*b), std::vector<std::string>{"NewStep"});
    EXPECT_EQ(view.GetSelectedConnection(), nullptr);
    EXPECT_EQ(task.GetSteps().back()->GetColumn(), 2);
    EXPECT_EQ(b->GetColumn(), 3);
}

TEST_F(TaskflowEditingTest, InsertingWithTwoStepsAndNoConnectionIsAFatalError) {
    ShowChain();
    // The true flag adds B to the selection, so two steps and no connection are selected. That is
    // the case InsertStep refuses with an error box, leaving the steps and the undo history
    // untouched.
    Click(*b, true);
    EXPECT_FALSE(view.InsertStep());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Fatal Error: Invalid Insert Command! [F0122]"});
    EXPECT_EQ(Captions(), std::vector<std::string>{"Insert Step Failed"});
    EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(StepNames(), (std::vector<std::string>{"S", "A", "B"}));
    EXPECT_TRUE(undoSteps.empty());
}

TEST_F(TaskflowEditingTest, DeletingSkipsTheStartStepAndReconnectsAroundTheSteps) {
    ShowChain();
    CTaskStep* c = Add("C", {b});
    view.LayoutSteps();
    view.SetSelectedSteps({a, c});
    // An extending click on the start step is ignored, so the selection stays A and C.
    Click(*s, true);
    ASSERT_EQ(view.GetSelectedSteps(), (std::vector<CTaskStep*>{a, c}));
    view.SetSelectedSteps({s});
    // A selection made of the start step alone deletes nothing and only resets the mode.
    view.DeleteSelection();
    EXPECT_EQ(StepNames(), (std::vector<std::string>{"S", "A", "B", "C"}));
    EXPECT_EQ(view.GetMode(), Mode::kModeNone);

    view.SetSelectedSteps({a, c});
    // With A and C gone, S is joined straight to B, because B's only predecessor was A. B keeps no
    // successor, since C was its last. One connection remains and the selection is emptied.
    view.DeleteSelection();
    EXPECT_EQ(StepNames(), (std::vector<std::string>{"S", "B"}));
    EXPECT_EQ(SuccessorNames(*s), std::vector<std::string>{"B"});
    EXPECT_TRUE(view.GetSelectedSteps().empty());
    EXPECT_EQ(view.GetConnections().size(), 1u);

    // A selected connection is removed; B, left without a predecessor, hangs from the start.
    Add("D", {s, b});
    view.LayoutSteps();
    // The last step in the list is D, just added after S and B; clicking the arrow from S to D
    // selects that connection for deletion.
    view.OnLeftButtonDown(OnArrow(*s, *task.GetSteps().back()), false);
    view.DeleteSelection();
    EXPECT_EQ(SuccessorNames(*s), std::vector<std::string>{"B"});
}

TEST_F(TaskflowEditingTest, ARefusedDeletionDeletesNoneOfTheSelectedSteps) {
    ShowChain();
    CTaskStep* c = Add("C", {b});
    // C's connection lists disagree with B's, so the model refuses to delete C.
    b->GetSuccessors().clear();
    view.LayoutSteps();
    // Clicking A sets the clicked step, which the refused deletion must leave as it was, together
    // with the selection of A and C.
    Click(*a);
    view.SetSelectedSteps({a, c});
    // CanDeleteSelection already answers false. DeleteSelection still runs, shows "Deletion
    // failed" with F0116, and removes none of the selected steps, not even A, so S still leads to
    // A and A to B.
    EXPECT_FALSE(view.CanDeleteSelection());
    view.DeleteSelection();
    EXPECT_EQ(StepNames(), (std::vector<std::string>{"S", "A", "B", "C"}));
    EXPECT_EQ(SuccessorNames(*s), std::vector<std::string>{"A"});
    EXPECT_EQ(SuccessorNames(*a), std::vector<std::string>{"B"});
    EXPECT_EQ(Captions(), std::vector<std::string>{"Deletion failed"});
    EXPECT_NE(Messages()[0].find("[F0116]"), std::string::npos);
    EXPECT_EQ(view.GetSelectedSteps(), (std::vector<CTaskStep*>{a, c}));
    EXPECT_EQ(view.GetClickedStep(), a);
    EXPECT_TRUE(undoSteps.empty());
}

// A connection whose removal would hang its destination from the start step inside a cycle stays.
TEST_F(TaskflowEditingTest, ARefusedDisconnectionKeepsTheConnection) {
    ShowChain();
    view.OnLeftButtonDown(OnArrow(*a, *b), false);
    ASSERT_NE(view.GetSelectedConnection(), nullptr);
    // This closes the cycle S, A, B, S; removing A to B would leave B reachable only through that
    // cycle.
    task.ConnectStepsUnchecked(b, s);  // a flow read as it was written
    EXPECT_FALSE(view.CanDeleteSelection());
    // The deletion is refused with warning W0588, and the arrow stays selected.
    view.DeleteSelection();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Illegal connection: No cycles are allowed! [W0588]"});
    EXPECT_EQ(PredecessorNames(*b), std::vector<std::string>{"A"});
    EXPECT_NE(view.GetSelectedConnection(), nullptr);
}

TEST_F(TaskflowEditingTest, AssigningNeedsAnObjectAndExactlyOneStep) {
    ShowChain();
    CWindowKav* dialog = project.AddWindow("Dialog1");
    // A null window clears the selection and the mode instead of assigning anything.
    view.AssignWindowToStep(nullptr);
    EXPECT_TRUE(view.GetSelectedSteps().empty());
    EXPECT_EQ(view.GetMode(), Mode::kModeNone);
    view.SetSelectedSteps({a, b});
    // With two steps selected the window goes to neither of them; the selection is cleared and no
    // undo step is recorded.
    view.AssignWindowToStep(dialog);
    EXPECT_TRUE(view.GetSelectedSteps().empty());
    EXPECT_EQ(a->GetStartWindow(), nullptr);
    EXPECT_TRUE(undoSteps.empty());
}

TEST_F(TaskflowEditingTest, AWindowGivesTheStepItsNameOnlyWhereTheUserGaveNone) {
    ShowChain();
    CWindowKav* dialog = AddControl(project, "Dialog1", kWndDialogBox, nullptr, {0, 0, 300, 200});
    CWindowKav* field = AddControl(project, "Name", kWndInputField, dialog, {10, 10, 100, 30});
    CWindowKav* check = AddControl(project, "Agree", kWndCheckBox, dialog, {10, 40, 100, 60});
    // NewStep is the name InsertStep gives, so it counts as unset and is replaced by the input
    // field's name. The event becomes Input with empty text.
    a->SetName("NewStep");
    view.AssignWindowToStep(field);
    EXPECT_EQ(a->GetName(), "Name");
    EXPECT_EQ(a->GetStartWindow(), field);
    EXPECT_EQ(a->GetEvent(), "Input(\"\")");
    // The name of the former window follows the new one; the event stays.
    view.AssignWindowToStep(check);
    EXPECT_EQ(a->GetName(), "Agree");
    EXPECT_EQ(a->GetEvent(), "Input(\"\")");
    // A name that is not the current window's name is the user's own, so assigning the field again
    // keeps EnterAgreement. All three assignments still record an undo step and a changed task
    // each.
    a->SetName("EnterAgreement");
    view.AssignWindowToStep(field);
    EXPECT_EQ(a->GetName(), "EnterAgreement");
    EXPECT_EQ(undoSteps, std::vector<std::string>(3, "Assign Window to Task Step"));
    EXPECT_EQ(host.changedTasks.size(), 3u);
    EXPECT_EQ(view.GetMode(), Mode::kModeOneStep);
}

TEST_F(TaskflowEditingTest, ARadioButtonSelectsItsCaptionInItsGroupBoxOrChangesNothing) {
    ShowChain();
    CWindowKav* dialog = AddControl(project, "Dialog1", kWndDialogBox, nullptr, {0, 0, 300, 200});
    // Radio1 lies at (200,150)-(260,170), and the dialog has no group box yet, so assigning it
    // warns W1056 and changes neither A's name, window, event nor the undo history.
    CWindowKav* lonely = AddControl(project, "Radio1", kWndRadioButton, dialog, {200, 150, 260, 170}, "Alone");
    view.AssignWindowToStep(lonely);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Radio buttons have to be surrounded by a group box. Please draw a "
                                                   "group box around the buttons that belong together! [W1056]"});
    EXPECT_EQ(Captions(), std::vector<std::string>{"Group Box Missing"});
    EXPECT_EQ(a->GetName(), "A");
    EXPECT_EQ(a->GetStartWindow(), nullptr);
    EXPECT_EQ(a->GetEvent(), "");
    EXPECT_TRUE(undoSteps.empty());

    CWindowKav* group = AddControl(project, "Group1", kWndGroupBox, dialog, {5, 5, 150, 100}, "Choice");
    // Radio2 at (10,20)-(80,40) lies inside Group1 at (5,5)-(150,100). The step therefore gets the
    // group box as its window and its name, and the event selects the radio's caption "Left".
    CWindowKav* radio = AddControl(project, "Radio2", kWndRadioButton, dialog, {10, 20, 80, 40}, "Left");
    view.AssignWindowToStep(radio);
    EXPECT_EQ(a->GetName(), "Group1");
    EXPECT_EQ(a->GetStartWindow(), group);
    EXPECT_EQ(a->GetEvent(), "Select(\"Left\")");
}

TEST_F(TaskflowEditingTest, AStepThatCallsATaskTakesAWindowOnlyWhenTheUserAgrees) {
    ShowChain();
    app.GetStepFields().Add(new CAttributeKav("Tester", kTypeString, ""));
    CTaskKav* block = project.AddTask("Block", nullptr, kTaskBuildingBlock);
    a->SetSubTask(block);
    a->GetAttributes().Add(new CAttributeKav("p", kTypeString, "1"));
    CWindowKav* dialog = project.AddWindow("Dialog1");
    // The first question is answered No, so the first assignment keeps the sub-task and the name.
    // The second is answered Yes, so the window replaces the call.
    TestInteraction().answers = {MessageAnswer::No, MessageAnswer::Yes};
    view.AssignWindowToStep(dialog);
    EXPECT_EQ(a->GetSubTask(), block);
    EXPECT_EQ(a->GetName(), "A");
    view.AssignWindowToStep(dialog);
    EXPECT_EQ(Messages()[0],
              "This step currently refers to a sub-task! Do you want to assign it to window Dialog1 instead? [Q0001]");
    // The question is asked on both assignments, each time with the caption "Change Step".
    EXPECT_EQ(Captions(), (std::vector<std::string>(2, "Change Step")));
    EXPECT_EQ(a->GetSubTask(), nullptr);
    EXPECT_EQ(a->GetName(), "Dialog1");
    EXPECT_EQ(a->GetStartWindow(), dialog);
    EXPECT_EQ(a->GetEvent(), "Click");
    // The block's parameter p is dropped, and the step's attributes come from the step-field
    // definitions, so only Tester remains.
    ASSERT_EQ(a->GetAttributes().size(), 1u);
    EXPECT_EQ(a->GetAttributes()[0]->GetName(), "Tester");
    EXPECT_EQ(undoSteps.size(), 1u);
}

TEST_F(TaskflowEditingTest, AGuiBuildingBlockCallKeepsItsTaskAndTakesTheWindowAsTestObject) {
    app.SetOutputFormat(14);
    ShowChain();
    CTaskKav* block = project.AddTask("G_GUI_Press", nullptr, kTaskBuildingBlock);
    for (const char* name : {"S_TestObject", "S_Application", "S_Description"})
        block->GetParameters().Add(new CAttributeKav(name, kTypeString, ""));
    // A block with the three S_ parameters, assigned as a task, makes A a GUI building-block call.
    view.AssignTaskToStep(block);
    ASSERT_TRUE(a->HasGuiBuildingBlock());
    CWindowKav* dialog = AddControl(project, "Dialog1", kWndDialogBox, nullptr, {0, 0, 300, 200});
    CWindowKav* button = AddControl(project, "OK", kWndPushButton, dialog, {10, 10, 50, 30});
    dialog->SetSmurfValue("application", "Insurance", nullptr, false);
    button->SetSmurfValue("description", "the OK button", nullptr, false);
    // No question is asked here. The call stays, and its three parameters are filled from the
    // button: its internal id, the application value set on its dialog, and its own description.
    view.AssignWindowToStep(button);
    EXPECT_EQ(a->GetSubTask(), block);
    EXPECT_EQ(a->GetTestObjectAttribute()->GetValue(), button->GetInternalID());
    EXPECT_EQ(a->GetApplicationAttribute()->GetValue(), "Insurance");
    EXPECT_EQ(a->GetDescriptionAttribute()->GetValue(), "the OK button");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(undoSteps.back(), "Assign Window to Task Step");
}

TEST_F(TaskflowEditingTest, ATransitionReplacesTheStepsFieldsAndAttributes) {
    ShowChain();
    CWindowKav* dialog = AddControl(project, "Dialog1", kWndDialogBox, nullptr, {0, 0, 300, 200});
    CWindowKav* button = AddControl(project, "OK", kWndPushButton, dialog, {10, 10, 50, 30});
    CTransitionKav* transition = project.AddTransition(button, "OK_T1");
    transition->SetEvent("Click");
    transition->GetAttributes().Add(new CAttributeKav("Tester", kTypeString, "me"));
    a->SetSubTask(project.AddTask("Block", nullptr, kTaskBuildingBlock));
    TestInteraction().answers = {MessageAnswer::No};
    // The No answer leaves A without the transition; the second assignment asks the same question
    // again and this time assigns it.
    view.AssignTransitionToStep(transition);
    EXPECT_EQ(a->GetTransition(), nullptr);
    view.AssignTransitionToStep(transition);
    EXPECT_EQ(Messages(), std::vector<std::string>(2, "This step currently refers to a sub-task! Do you want to "
                                                      "assign it to transition OK_T1 instead? [Q0002]"));
    EXPECT_EQ(a->GetTransition(), transition);
    EXPECT_EQ(a->GetSubTask(), nullptr);
    EXPECT_EQ(a->GetName(), "OK_T1");
    // The step takes the transition's name and, as its start window, the button the transition was
    // made from.
    EXPECT_EQ(a->GetStartWindow(), button);
    // The transition's attributes replace the step's, so Tester carries the value "me".
    ASSERT_EQ(a->GetAttributes().size(), 1u);
    EXPECT_EQ(a->GetAttributes()[0]->GetValue(), "me");
    EXPECT_EQ(undoSteps, std::vector<std::string>{"Assign Transition to Task Step"});
}

TEST_F(TaskflowEditingTest, ATaskReplacesTheStepWithACallAndItsParameters) {
    ShowChain();
    CTaskKav* block = project.AddTask("Block", nullptr, kTaskBuildingBlock);
    block->GetParameters().Add(new CAttributeKav("Count", kTypeString, "1"));
    CWindowKav* dialog = project.AddWindow("Dialog1");
    a->SetStartWindow(dialog);
    TestInteraction().answers = {MessageAnswer::No, MessageAnswer::Yes};
    // The No answer keeps the window and makes no call; the Yes on the second attempt swaps the
    // window for the block.
    view.AssignTaskToStep(block);
    EXPECT_EQ(a->GetSubTask(), nullptr);
    EXPECT_EQ(a->GetStartWindow(), dialog);
    view.AssignTaskToStep(block);
    EXPECT_EQ(Messages(), std::vector<std::string>(2, "This step currently refers to a window! Do you want to "
                                                      "assign it to task Block instead? [Q0003]"));
    EXPECT_EQ(a->GetSubTask(), block);
    EXPECT_EQ(a->GetName(), "Block");
    EXPECT_EQ(a->GetStartWindow(), nullptr);
    // The step's attributes are replaced by the block's parameters, so Count is the only one.
    ASSERT_EQ(a->GetAttributes().size(), 1u);
    EXPECT_EQ(a->GetAttributes()[0]->GetName(), "Count");
    EXPECT_EQ(undoSteps, std::vector<std::string>{"Assign Building Block to Task Step"});
}

// The test steps made from the step take its new windows before the undo step records the
// project, whatever is assigned; other test steps keep theirs.
TEST_F(TaskflowEditingTest, TestStepsMadeFromTheStepFollowWhatIsAssignedToIt) {
    ShowChain();
    CWindowKav* dialog = AddControl(project, "Dialog1", kWndDialogBox, nullptr, {0, 0, 300, 200});
    CWindowKav* button = AddControl(project, "OK", kWndPushButton, dialog, {10, 10, 50, 30});
    CTransitionKav* transition = project.AddTransition(button, "OK_T1");
    transition->SetDestWindow(dialog);
    CTaskKav* block = project.AddTask("Block", nullptr, kTaskBuildingBlock);
    CTestCase* testCase = project.AddTestCase(1, kTestCaseGraphCoverage, &task);
    CTestStep* made = testCase->GetSteps().Add(
        new CTestStep("A", "", "", "", "", "", nullptr, nullptr, 0, 2, "", a, &task, nullptr, ""));
    CTestStep* other = testCase->GetSteps().Add(
        new CTestStep("B", "", "", "", "", "", dialog, dialog, 0, 2, "", nullptr, &task, nullptr, ""));
    std::vector<std::pair<CWindowKav*, CWindowKav*>> recorded;
    // The hook copies made's windows at the moment each undo step is recorded, so the list shows
    // them before any later assignment changes them.
    SetUndoStepHook([&](const std::string& name) {
        undoSteps.push_back(name);
        recorded.emplace_back(made->GetStartWindow(), made->GetDestWindow());
    });
    view.AssignWindowToStep(button);
    view.AssignTransitionToStep(transition);
    TestInteraction().answers = {MessageAnswer::Yes};
    view.AssignTaskToStep(block);
    using Windows = std::pair<CWindowKav*, CWindowKav*>;
    // The window gives made the button as start and no destination. The transition gives the
    // button and its destination dialog. The task call clears both.
    EXPECT_EQ(recorded, (std::vector<Windows>{{button, nullptr}, {button, dialog}, {nullptr, nullptr}}));
    EXPECT_EQ(undoSteps, (std::vector<std::string>{"Assign Window to Task Step", "Assign Transition to Task Step",
                                                   "Assign Building Block to Task Step"}));
    EXPECT_EQ(other->GetStartWindow(), dialog);
    EXPECT_EQ(other->GetDestWindow(), dialog);
}

TEST_F(TaskflowEditingTest, ATaskThatCallsThisOneIsRefusedAndThePreviousCallStays) {
    ShowChain();
    CTaskKav* previous = project.AddTask("Previous", nullptr, kTaskBuildingBlock);
    a->SetSubTask(previous);
    CTaskKav* caller = project.AddTask("Caller", nullptr, kTaskBuildingBlock);
    // Caller has a step that calls this task, so making A call Caller is refused with W0579. A
    // keeps Previous, its name and an empty undo history.
    AddStepAfter(*caller, "CallsFlow", {AddStep(*caller, "CS")})->SetSubTask(&task);
    view.AssignTaskToStep(caller);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("[W0579]"), std::string::npos);
    EXPECT_EQ(Captions(), std::vector<std::string>{"Invalid Relationship"});
    EXPECT_EQ(a->GetSubTask(), previous);
    EXPECT_EQ(a->GetName(), "A");
    EXPECT_TRUE(undoSteps.empty());
}
