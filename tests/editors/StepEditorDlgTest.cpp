/*
 * Tests the step editor dialog by scripting it the way a user would. The fixture builds a small
 * project. Run installs a host session callback, so when EditStep shows the dialog, a test lambda
 * reads and edits its controls, presses OK or Cancel, and returns the code the dialog ends with.
 * Any nested editor the step editor opens, such as the condition or action editor, goes to
 * nestedSteps, which cancels unless a test replaces it. Afterwards the tests check the model, the
 * redirects and undo steps the host recorded, and the messages the test interaction collected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "editors/steps/ActionEditorDlg.h"
#include "editors/steps/ConditionEditDlg.h"
#include "editors/steps/ParameterDlg.h"
#include "editors/steps/StepEditorDlg.h"
#include "model/TaskStep.h"
#include "model/TestCase.h"
#include "model/TestStep.h"
#include "model/TransitionKav.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/editors/Refusals.h"
#include "tests/editors/StepEditorModel.h"
#include "tests/support/FlowBuilder.h"

using ::testing::ElementsAre;

namespace {

// A transition T1 from Edit1 to Dlg1 with an event; a task T whose step S1 has priority 5 and
// no windows, and whose step S2 performs T1; a test step X that starts in Edit1.
class StepEditorDlgTest : public StepEditorModelTest {
protected:
    StepEditorDlgTest() {
        edit1 = Window("Edit1");
        dialogBox = Window("Dlg1");
        transition = project.AddTransition(edit1, "T1");
        transition->SetDestWindow(dialogBox);
        transition->SetEvent("Input(\"x\")");
        task = project.AddTask("T");
        plainStep = AddStep(*task, "S1");
        plainStep->SetPriority(5);
        transitionStep = AddStep(*task, "S2");
        transitionStep->SetTransition(transition);
        // Priority 7 differs from S1's 5, so the title test can tell which step's value the
        // priority field shows.
        transitionStep->SetPriority(7);
        // The test step is owned here and belongs to no test case; its start window is Edit1 and
        // it has no destination window, the same argument positions the other test steps below
        // use.
        testStep = std::make_unique<CTestStep>("X", "", "", "", "", "", edit1, nullptr, 0, 2, "", nullptr, nullptr,
                                               nullptr, "");
    }

    // Tests compare window pointers, so the names looked up here must be windows in the app's
    // list.
    CWindowKav* Window(const std::string& name) { return app.GetWindowList().FindByName(name, nullptr); }

    // Runs the editor on the step; the steps act in it and say how it ends. Nested editors run
    // nestedSteps.
    int Run(CStepKav* step, const std::function<int()>& steps, bool isNew = false, CTaskKav* inTask = nullptr) {
        // The host calls session with whichever dialog it is showing; comparing addresses routes
        // the step editor to steps and any nested editor to nestedSteps.
        host.session = [&](EditorDialog& open) { return &open == &dialog ? steps() : nestedSteps(open); };
        // The lambdas capture locals by reference; that is fine because EditStep only returns
        // after the session ends. The tests expect 1 after an accepted OK and 0 after cancel.
        return dialog.EditStep(step, isNew, inTask);
    }

    // What OK refuses after the edits (control, text) on the opened step.
    Refused CheckOk(CStepKav* step, const std::map<int, std::string>& edits, CTaskKav* inTask = nullptr) {
        // Stays equal to kPassed when OK shows no message.
        Refused refused;
        Run(
            step,
            [&] {
                // std::map iterates by control ID, so edits go in ascending ID order, not in the
                // order a case lists them.
                for (const auto& [control, text] : edits) dialog.SetText(control, text);
                // Attempt captures the message OK shows, if any, as a Refused.
                refused = Attempt(dialog, [&] { return dialog.OnOK(); });
                // The session always ends with cancel; only the refusal matters to the caller.
                return kIdCancel;
            },
            false, inTask);
        return refused;
    }

    // Records redirects, undo steps, reference requests and the modification callback the tests
    // inspect.
    FakeEditorHost host;
    // Built on host, so every dialog this editor opens goes through host.session.
    CStepEditorDlg dialog{host, app};
    // Default for nested editors: close them with cancel and change nothing.
    std::function<int(EditorDialog&)> nestedSteps = [](EditorDialog&) { return kIdCancel; };
    CWindowKav* edit1;
    CWindowKav* dialogBox;
    CTransitionKav* transition;
    CTaskKav* task;
    CTaskStep* plainStep;
    CTaskStep* transitionStep;
    std::unique_ptr<CTestStep> testStep;
};

// A default Refused means OK raised no message.
const Refused kPassed{};

}  // namespace

TEST_F(StepEditorDlgTest, TheStepsTypeDecidesTitleAndControls) {
    struct Case {
        CStepKav* step;
        std::string title;
        std::string priority;  // "-": hidden
        bool errorCase;
        bool lists;
    };
    // Priority shows only on task steps. The error-case box shows for the transition and the step
    // performing it. The test step hides the condition and action lists.
    const Case cases[] = {
        {transition, "Transition T1", "-", true, true},
        {transitionStep, "Task Step / Transition T1", "7", true, true},
        {plainStep, "Task Step S1", "5", false, true},
        {testStep.get(), "TestStep X", "-", false, false},
    };
    // Every case opens within task T, which is the context the task steps need.
    for (const Case& c : cases) {
        Run(
            c.step,
            [&] {
                EXPECT_EQ(dialog.GetTitle(), c.title);
                // The priority field and its label must follow the same rule.
                EXPECT_EQ(dialog.IsShown(kStepPriority), c.priority != "-") << c.title;
                EXPECT_EQ(dialog.IsShown(kStepPriorityLabel), c.priority != "-") << c.title;
                if (c.priority != "-") {
                    EXPECT_EQ(dialog.GetText(kStepPriority), c.priority);
                }
                EXPECT_EQ(dialog.IsShown(kStepErrorCase), c.errorCase) << c.title;
                EXPECT_EQ(dialog.IsShown(kStepConditions), c.lists) << c.title;
                EXPECT_EQ(dialog.IsShown(kStepActions), c.lists) << c.title;
                EXPECT_TRUE(dialog.IsShown(kStepFields));
                return kIdCancel;
            },
            false, task);
    }
    // Opened without a task, the step performing T1 shows T1's name and both its windows rather
    // than its own.
    Run(transitionStep, [&] {
        EXPECT_EQ(dialog.GetText(kStepName), "T1");
        EXPECT_EQ(dialog.GetText(kStepStartWindow), "Edit1");
        EXPECT_EQ(dialog.GetText(kStepDestWindow), "Dlg1");
        EXPECT_EQ(dialog.GetText(kStepDelay), "0");
        return kIdCancel;
    });
}

TEST_F(StepEditorDlgTest, ANewTransitionOpensWithTheEventItsStartWindowSuggests) {
    // Each start-window type maps to the event a new transition opens with; list boxes and tree
    // controls both get Select with an empty string.
    const std::pair<int, std::string> cases[] = {
        {kWndCheckBox, "Check(TRUE)"},  {kWndPushButton, "Click"},     {kWndInputField, "Input"},
        {kWndListBox, "Select(\"\")"}, {kWndTreeControl, "Select(\"\")"}, {kWndDialogBox, "Click"},
    };
    for (const auto& [type, event] : cases) {
        // Each control's name carries its type number, so every case gets a window of its own.
        CWindowKav* start = AddControl(project, "W" + std::to_string(type), type, mainWindow, {0, 0, 10, 10});
        // The new transition is not added to the project; it is opened with isNew set and no
        // event.
        CTransitionKav fresh("New", "", "", "", "", "", start, nullptr, 0, nullptr, 2, "", 0);
        Run(
            &fresh,
            [&] {
                EXPECT_EQ(dialog.GetText(kStepEvent), event) << type;
                return kIdCancel;
            },
            true);
    }
    // An existing transition shows its own event, with the line break removed: Click(L,\n2)
    // appears as Click(L,2).
    transition->SetEvent("Click(L,\n2)");
    Run(transition, [&] {
        EXPECT_EQ(dialog.GetText(kStepEvent), "Click(L,2)");
        return kIdCancel;
    });
}

TEST_F(StepEditorDlgTest, OkChecksTheFieldsInOrder) {
    struct Case {
        CStepKav* step;
        std::map<int, std::string> edits;
        Refused refused;
    };
    // Exactly 50 characters passes; 51 is refused.
    const std::string name50(50, 'n');
    const Refused badPriority{"Please enter a priority between 1 (highest) and 999 (lowest)! [W0713]", "Invalid Priority",
                              kStepPriority};
    const Refused badDelay{"Please enter a delay between 0 and 3.600.000 milliseconds! [W0710]", "Invalid Delay",
                           kStepDelay};
    // Only one refusal is expected per case, so the order of checks shows. Priority 1000 with an
    // empty name reports priority, so priority comes before name. An empty priority on the
    // transition passes because it has no priority field. Delay accepts 0 through 3600000
    // inclusive and refuses empty, non-numeric and negative text. Designators in the event are
    // refused for the test step but allowed for the transition.
    const Case cases[] = {
        // Priority, only where a task step shows it.
        {plainStep, {{kStepPriority, "0"}}, badPriority},
        {plainStep, {{kStepPriority, "1000"}, {kStepName, ""}}, badPriority},
        {transitionStep, {{kStepPriority, "abc"}}, badPriority},
        {plainStep, {{kStepPriority, "1"}}, kPassed},
        {plainStep, {{kStepPriority, "999"}}, kPassed},
        {transition, {{kStepPriority, ""}}, kPassed},
        // Name.
        {plainStep, {{kStepName, ""}}, {"Please enter a step name! [W0922]", "Missing Name", kStepName}},
        {plainStep,
         {{kStepName, name50 + "n"}},
         {"The step name must not be longer than 50 characters! [W0708]", "Invalid Name", kStepName}},
        {plainStep, {{kStepName, "Step 1"}}, {"Illegal character ' ' in step name! [W0709]", "Invalid Name", kStepName}},
        {plainStep, {{kStepName, name50}}, kPassed},
        // Windows: a transition needs both, a task step neither.
        {transition,
         {{kStepStartWindow, ""}},
         {"Please enter a valid start window ID! [W0711]", "Missing Start Window", kStepStartWindow}},
        {transition,
         {{kStepStartWindow, "Nope"}},
         {"Please enter a valid start window ID! [W0712]", "Invalid Start Window", kStepStartWindow}},
        {plainStep,
         {{kStepStartWindow, "~Set1"}},
         {"Please enter a valid start window ID! [W0712]", "Invalid Start Window", kStepStartWindow}},
        {transition,
         {{kStepDestWindow, ""}},
         {"Please enter a valid destination window ID! [W0681]", "Missing Destination Window", kStepDestWindow}},
        {transition,
         {{kStepDestWindow, "Nope"}},
         {"Please enter a valid destination window ID! [W0687]", "Invalid Destination Window", kStepDestWindow}},
        {plainStep, {{kStepStartWindow, "Edit1"}, {kStepDestWindow, "Dlg1"}}, kPassed},
        // Event.
        {plainStep,
         {{kStepEvent, "Click"}},
         {"Please do not enter an event before you have selected the step\u00b4s start window! [W0721]",
          "Invalid Event", kStepEvent}},
        {transition, {{kStepEvent, "Input(\"a\""}}, {"Missing ')'! [W0350]", "Invalid Event String", kStepEvent}},
        {testStep.get(),
         {{kStepEvent, "Input(#:S#)"}},
         {"The event of a test step may not contain designators or operators! Please enter a concrete value "
          "instead! [W0717]",
          "Invalid Event String", kStepEvent}},
        {transition, {{kStepEvent, "Input(#:S#)"}}, kPassed},
        {testStep.get(), {{kStepEvent, "Input(\"abc\")"}}, kPassed},
        // Delay.
        {transition, {{kStepDelay, "0"}}, kPassed},
        {transition, {{kStepDelay, "3600000"}}, kPassed},
        {transition, {{kStepDelay, ""}}, badDelay},
        {transition, {{kStepDelay, "abc"}}, badDelay},
        {transition, {{kStepDelay, "3600001"}}, badDelay},
        {transition, {{kStepDelay, "-5"}}, badDelay},
    };
    for (const Case& c : cases) {
        // c.edits.begin() is the lowest control ID edited; together with the step name it labels a
        // failing case.
        EXPECT_EQ(CheckOk(c.step, c.edits, task), c.refused) << c.step->GetName() << " " << c.edits.begin()->second;
    }
}

TEST_F(StepEditorDlgTest, NewCommandsBesideAnEventAreNotedOnceAndOkStillCloses) {
    Run(transition, [&] {
        // T1 already has an event, so adding commands beside it brings one information note, and
        // OK still succeeds.
        dialog.SetText(kStepCommands, "TypeKeys(\"x\")");
        EXPECT_TRUE(dialog.OnOK());
        EXPECT_THAT(TestInteraction().Texts(),
                    ElementsAre("Note: The event will be ignored during test case conversion. The text in the field "
                                "'Commands for Test Script' will be used instead! [I0015]"));
        EXPECT_EQ(TestInteraction().messages[0].caption, "Event Ignored");
        EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Information);
        return kIdOk;
    });
    // OK wrote the commands to the model before the session returned.
    EXPECT_EQ(transition->GetCommands(), "TypeKeys(\"x\")");

    // Cleared so the second run counts only its own messages.
    TestInteraction().messages.clear();
    Run(transition, [&] {  // the same commands again: nothing new to note
        // The commands are already stored, so nothing is new and no note appears; after the event
        // is emptied, new commands have no event to be noted beside.
        EXPECT_TRUE(dialog.OnOK());
        dialog.SetText(kStepEvent, "");
        dialog.SetText(kStepCommands, "Other");
        EXPECT_TRUE(dialog.OnOK());
        return kIdCancel;
    });
    EXPECT_TRUE(TestInteraction().messages.empty());
}

TEST_F(StepEditorDlgTest, ATaskStepPerformingATransitionWritesTheTransitionAndTakesItsFields) {
    // Conditions without IDs; the second pointer is kept to prove it survives as the same object.
    transition->GetConditions().Add(new CConditionKav("", "#:N# = 1"));
    CConditionKav* conditionB = transition->GetConditions().Add(new CConditionKav("", "#:N# = 2"));
    // S3 also performs T1, so the test can see that every step referring to the transition takes
    // the edits.
    CTaskStep* sameTransition = AddStep(*task, "S3");
    sameTransition->SetTransition(transition);
    // The condition editor selects row 0, deletes it, and confirms the question with Yes.
    nestedSteps = [](EditorDialog& open) {
        auto& conditions = dynamic_cast<CConditionEditDlg&>(open);
        conditions.ChooseRow(kCondList, 0);
        TestInteraction().answers = {MessageAnswer::Yes};
        conditions.OnDelete();
        return kIdOk;
    };
    EXPECT_EQ(Run(
                  transitionStep,
                  [&] {
                      dialog.SetText(kStepName, "Typed");
                      dialog.SetText(kStepPriority, "3");
                      // OK is the name of a window here; changing the start window makes the frame
                      // redirect the transition.
                      dialog.SetText(kStepStartWindow, "OK");
                      dialog.SetText(kStepEvent, "Click");
                      dialog.SetChecked(kStepErrorCase, true);
                      // Opens the nested condition editor, which nestedSteps scripts above.
                      dialog.OnConditions();
                      return dialog.OnOK() ? kIdOk : 0;
                  },
                  false, task),
              1);
    EXPECT_EQ(transition->GetName(), "Typed");
    EXPECT_EQ(transition->GetEvent(), "Click");
    EXPECT_EQ(transition->GetErrorCase(), 1);
    EXPECT_EQ(transitionStep->GetName(), "Typed");
    EXPECT_EQ(transitionStep->GetEvent(), "Click");
    EXPECT_EQ(transitionStep->GetPriority(), 3);
    // S1 keeps priority 5; only the edited step's priority changes.
    EXPECT_EQ(plainStep->GetPriority(), 5);
    // Every step that performs the transition shows it, as when the project is opened again.
    EXPECT_EQ(sameTransition->GetName(), "Typed");
    EXPECT_EQ(sameTransition->GetEvent(), "Click");
    // The conditions had no IDs: the one deleted went, the other stayed the same object.
    ASSERT_EQ(transition->GetConditions().size(), 1u);
    EXPECT_EQ(transition->GetConditions()[0], conditionB);
    // The frame moves the transition to its new start window and records that first.
    ASSERT_EQ(host.redirects.size(), 1u);
    EXPECT_EQ(host.redirects[0].transition, transition);
    EXPECT_EQ(host.redirects[0].start, Window("OK"));
    EXPECT_EQ(host.redirects[0].destination, dialogBox);
    EXPECT_THAT(host.undoSteps, ElementsAre("Redirect Transition", "Edit Step"));
}

TEST_F(StepEditorDlgTest, WindowsAreSetDirectlyOnANewTransitionAndStepsAndLeftAloneWhenUnchanged) {
    // A new transition starting at the window named OK, with no destination yet.
    CTransitionKav fresh("New", "", "", "", "", "", Window("OK"), nullptr, 0, nullptr, 2, "", 0);
    const auto pressOk = [&] {
        dialog.SetText(kStepDestWindow, "Dlg1");
        return dialog.OnOK() ? kIdOk : 0;
    };
    // With isNew set, the destination is written directly rather than redirected, and the
    // suggested event is kept.
    EXPECT_EQ(Run(&fresh, pressOk, true), 1);
    EXPECT_EQ(fresh.GetDestWindow(), dialogBox);
    EXPECT_EQ(fresh.GetEvent(), "Click");
    // Re-entering the windows T1 already has records an edit but no redirect.
    EXPECT_EQ(Run(transition, pressOk), 1);  // the same windows again
    // A task step's start window is also set directly, without a redirect.
    EXPECT_EQ(Run(
                  plainStep,
                  [&] {
                      dialog.SetText(kStepStartWindow, "Edit1");
                      return dialog.OnOK() ? kIdOk : 0;
                  },
                  false, task),
              1);
    EXPECT_EQ(plainStep->GetStartWindow(), edit1);
    EXPECT_TRUE(host.redirects.empty());
    // Each of the three runs records exactly one Edit Step and no Redirect Transition.
    EXPECT_THAT(host.undoSteps, ElementsAre("Edit Step", "Edit Step", "Edit Step"));
}

TEST_F(StepEditorDlgTest, TestStepsMadeFromATaskStepTakeTheWindowsItIsGiven) {
    CTestCase* testCase = project.AddTestCase(1, kTestCaseGraphCoverage, task);
    // made is tied to plainStep and task, with no windows yet.
    CTestStep* made = testCase->GetSteps().Add(new CTestStep("S1", "", "", "", "", "", nullptr, nullptr, 0, 2, "",
                                                             plainStep, task, nullptr, ""));
    // other has task but no task step, and starts and ends in Edit1.
    CTestStep* other = testCase->GetSteps().Add(
        new CTestStep("S", "", "", "", "", "", edit1, edit1, 0, 2, "", nullptr, task, nullptr, ""));
    // The pass runs before the undo step records the project.
    host.onModified = [&] {
        // made already has the new windows when the modification callback runs.
        EXPECT_EQ(made->GetStartWindow(), edit1);
        EXPECT_EQ(made->GetDestWindow(), dialogBox);
    };
    EXPECT_EQ(Run(
                  plainStep,
                  [&] {
                      dialog.SetText(kStepStartWindow, "Edit1");
                      dialog.SetText(kStepDestWindow, "Dlg1");
                      return dialog.OnOK() ? kIdOk : 0;
                  },
                  false, task),
              1);
    EXPECT_EQ(made->GetStartWindow(), edit1);
    EXPECT_EQ(made->GetDestWindow(), dialogBox);
    // other is not made from plainStep, so its destination stays Edit1.
    EXPECT_EQ(other->GetDestWindow(), edit1);
    EXPECT_THAT(host.undoSteps, ElementsAre("Edit Step"));
}

TEST_F(StepEditorDlgTest, CancelAsksOnlyWhenAListWasChanged) {
    nestedSteps = [](EditorDialog& open) {
        auto& actions = dynamic_cast<CActionEditorDlg&>(open);
        // Row 0 of the available actions is taken and set; it needs no arguments, so no further
        // editor opens.
        actions.ChooseRow(kActAvailable, 0);  // CloseApplication, without arguments
        actions.OnSetAction();
        return kIdOk;
    };
    EXPECT_EQ(Run(transition,
                  [&] {
                      dialog.SetText(kStepName, "Typed");
                      // A changed text field alone lets Cancel close without asking.
                      EXPECT_TRUE(dialog.OnCancel());
                      EXPECT_TRUE(TestInteraction().messages.empty());
                      // Adding an action changes a list, so from here on Cancel asks first.
                      dialog.OnActions();
                      // The first Cancel gets No and keeps the editor open; the second gets Yes
                      // and closes it.
                      TestInteraction().answers = {MessageAnswer::No, MessageAnswer::Yes};
                      EXPECT_FALSE(dialog.OnCancel());
                      EXPECT_TRUE(dialog.OnCancel());
                      return kIdCancel;
                  }),
              0);
    ASSERT_EQ(TestInteraction().messages.size(), 2u);
    EXPECT_EQ(TestInteraction().messages[0].text, "Are you sure you want to close the window and lose all changes? [Q0028]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "Cancel Step Editor");
    EXPECT_EQ(TestInteraction().messages[0].buttons, MessageButtons::YesNo);
    // Neither the typed name nor the added action reached the model, and nothing was recorded for
    // undo.
    EXPECT_EQ(transition->GetName(), "T1");
    EXPECT_TRUE(transition->GetActions().empty());
    EXPECT_TRUE(host.undoSteps.empty());
}

TEST_F(StepEditorDlgTest, AStepOfAReadOnlyFileOnlyShowsItself) {
    // The window lives in the library file, which is made read-only before the transition is added
    // to it.
    CWindowKav* locked = project.AddWindow("Locked", nullptr, kWndMain, project.Lib());
    project.Lib()->SetReadOnly(true);
    CTransitionKav* lockedTransition = project.AddTransition(locked, "L1");
    std::vector<std::string> nestedTitles;
    nestedSteps = [&](EditorDialog& open) {
        nestedTitles.push_back(open.GetTitle());
        return kIdOk;
    };
    EXPECT_EQ(Run(lockedTransition,
                  [&] {
                      EXPECT_EQ(dialog.GetTitle(), "Transition L1 (Read-Only)");
                      // Text fields stay readable but cannot be edited.
                      for (int edit : {kStepName, kStepEvent, kStepStartWindow, kStepDestWindow, kStepCommands,
                                       kStepInstruction, kStepInput, kStepExpectedResult})
                          EXPECT_TRUE(dialog.IsReadOnly(edit)) << edit;
                      // Delay, priority and error case are disabled instead; the browse button is
                      // hidden.
                      for (int control : {kStepDelay, kStepPriority, kStepErrorCase})
                          EXPECT_FALSE(dialog.IsEnabled(control)) << control;
                      EXPECT_FALSE(dialog.IsShown(kStepBrowse));
                      EXPECT_EQ(dialog.GetDefaultButton(), kIdOk);
                      // With nothing to edit, OK is both the default button and the focus.
                      EXPECT_EQ(dialog.GetFocusRequest().control, kIdOk);
                      // The changed name, the nested editors and the bad delay write nothing and
                      // raise no message, and the run ends with 0.
                      dialog.SetText(kStepName, "Changed");
                      dialog.OnConditions();
                      dialog.OnActions();
                      dialog.OnUserDefinedFields();
                      dialog.SetText(kStepDelay, "abc");
                      return dialog.OnOK() ? kIdOk : 0;
                  }),
              0);
    // Each nested editor opens read-only too; the fields editor's title already uses the typed
    // name.
    EXPECT_THAT(nestedTitles, ElementsAre("Condition Editor (Read-Only)", "Action Editor (Read-Only)",
                                          "User-Defined Fields of Step Changed (Read-Only)"));
    EXPECT_EQ(lockedTransition->GetName(), "L1");
    EXPECT_TRUE(host.undoSteps.empty());
    EXPECT_TRUE(TestInteraction().messages.empty());
}

TEST_F(StepEditorDlgTest, BrowseDesignatorsFillsTheFieldThatLastLostTheFocus) {
    struct Case {
        int field;
        std::string before;
        int kinds;
        std::string after;
    };
    // Field 0 means no target field has lost focus yet, so the start window is filled. Window
    // fields ask for kinds 1; the other fields ask for 23 and pass the task.
    const Case cases[] = {
        {0, "Ed", 1, "EdMain"},  // nothing left yet: the start window
        {kStepDestWindow, "", 1, "Main"},
        {kStepEvent, "Input()", 23, "Input()#Main#"},
        {kStepInput, "x", 23, "x#Main#"},
        {kStepDelay, "10", 23, "10"},
    };
    // The host answers every reference request with Main.
    host.reference = "Main";
    Run(plainStep,
        [&] {
            for (const Case& c : cases) {
                const int field = c.field ? c.field : kStepStartWindow;
                // Losing the focus makes a field the target for the next browse.
                if (c.field) dialog.OnKillFocusField(c.field);
                // The name field losing focus afterwards does not replace the target.
                dialog.OnKillFocusField(kStepName);  // name and priority are no targets
                dialog.SetText(field, c.before);
                // Cleared so each case sees only its own request.
                host.referenceRequests.clear();
                dialog.OnBrowseDesignators();
                // The chosen text is appended to what the field holds; the delay is the exception
                // and keeps 10, although a request is still made.
                EXPECT_EQ(dialog.GetText(field), c.after) << field;
                EXPECT_THAT(host.referenceRequests,
                            ElementsAre(std::pair(c.kinds, c.kinds == 1 ? nullptr : task)))
                    << field;
                // Browsing always asks for the focus to return to the target field.
                EXPECT_EQ(dialog.GetFocusRequest().control, field);
                dialog.ClearFocusRequest();
            }
            return kIdCancel;
        },
        false, task);
}
