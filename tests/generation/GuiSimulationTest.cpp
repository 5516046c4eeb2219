/*
 * Tests IsWindowUsable, SimulateAction, CreateVerifyStep and SimulatePath against the simulated
 * windows of the fixture, judging each call by its return value and by the global message buffer.
 * As these tests expect, 1 means success, 0 a refusal and -1 an error. All tests share the
 * fixture's project, app, combination and windows (mainWindow, mainButton, dialog, edit,
 * okButton). Open and StartIn decide which windows exist or are active, Set and Read write and
 * read the simulated state, and AddStep builds the path steps that SimulatePath walks.
 */
#include <gtest/gtest.h>

#include "conditions/EventParser.h"
#include "generation/GuiSimulation.h"
#include "generation/SimulationSupport.h"
#include "generation/TCGNode.h"
#include "generation/ToolEventParsers.h"
#include "model/DataSet.h"
#include "model/TransitionKav.h"
#include "platform/MessageBuffer.h"
#include "tests/generation/SimulatedWindows.h"

namespace {

// Adds helpers for building paths; transitions_ gives each transition made in one test a distinct
// name.
class GuiSimulationTest : public SimulatedWindowsTest {
protected:
    // A test step in the window towards the destination, made from a transition that carries
    // the actions.
    CTestStep* AddStep(OwningList<CTestStep>& steps, CWindowKav* window, CWindowKav* destination,
                       std::vector<CActionKav*> actions = {}, const std::string& event = "Click") {
        // Every step gets a transition of its own, named T1, T2 and so on from the counter.
        CTransitionKav* transition = project.AddTransition(window, "T" + std::to_string(++transitions_));
        transition->SetDestWindow(destination);
        // Null entries are skipped, so a caller can pass a conditional action such as closeLast ?
        // nullptr : Action(9, {}) and still get the step without it.
        for (CActionKav* action : actions)
            if (action) transition->GetActions().Add(action);
        // The list takes the new step and the pointer is returned, so a test can still change its
        // description or start window afterwards.
        return steps.Add(new CTestStep("Step", event, "", "", "", "", window, destination, 0, 2, "", nullptr, nullptr,
                                       transition, ""));
    }

    // The step names and events of the path.
    static std::vector<std::string> Events(const OwningList<CTestStep>& steps) {
        // Each entry is "name: event", so one vector comparison checks a whole path, including the
        // Verify steps that simulation inserts.
        std::vector<std::string> events;
        for (const CTestStep* step : steps) events.push_back(step->GetName() + ": " + step->GetEvent());
        return events;
    }

    // Starts at 0 in every test, because gtest builds a new fixture for each one.
    int transitions_ = 0;
};

}  // namespace

TEST_F(GuiSimulationTest, AWindowIsUsableWhileItsOpeningWindowExistsAndItsChainIsVisibleAndEnabled) {
    EXPECT_EQ(IsWindowUsable(*edit, combination, false), 0);  // the dialog is not open
    Open(dialog);
    EXPECT_EQ(IsWindowUsable(*edit, combination, false), 1);

    Set(dialog, ":$Enabled", "FALSE");
    EXPECT_EQ(IsWindowUsable(*edit, combination, false), 0);
    // With the last argument true, a disabled dialog no longer makes its edit unusable, but an
    // invisible edit still is.
    EXPECT_EQ(IsWindowUsable(*edit, combination, true), 1);
    Set(edit, ":$Visible", "FALSE");
    EXPECT_EQ(IsWindowUsable(*edit, combination, true), 0);

    // A window opened with its parent needs a parent.
    CWindowKav* orphan = project.AddWindow("Orphan", nullptr, kWndPushButton);
    // -1 marks a specification error, kept apart from 0 for a window that is well formed but not
    // usable now.
    EXPECT_EQ(IsWindowUsable(*orphan, combination, false), -1);
    EXPECT_EQ(GetGlobalMessageBuffer(),
              "Specification Error: Window Orphan must have a parent, because its Open Method is set to 'Parent'! "
              "[W0508]");
}

TEST_F(GuiSimulationTest, WindowActionsOpenAndCloseWindows) {
    // The same effects object collects what the actions do beyond window state, such as
    // applicationClosed.
    ActionEffects effects;
    // Action code 6 opens the window named by its argument: it exists and is visible and enabled,
    // but it is not system modal.
    ASSERT_EQ(SimulateAction(*Own(Action(6, {"#Dlg#"})), combination, false, false, nullptr, effects), 1);
    EXPECT_EQ(Read("Dlg:$Exist"), "TRUE");
    EXPECT_EQ(Read("Dlg:$Visible"), "TRUE");
    EXPECT_EQ(Read("Dlg:$Enabled"), "TRUE");
    EXPECT_EQ(Read("Dlg:$SystemModal"), "FALSE");
    Set(dialog, ":$Enabled", "FALSE");

    // Closing sets only the existence: visibility and enabling stay as they read before.
    ASSERT_EQ(SimulateAction(*Own(Action(8, {"#Dlg#"})), combination, false, false, nullptr, effects), 1);
    EXPECT_EQ(Read("Dlg:$Exist"), "FALSE");
    EXPECT_EQ(Read("Dlg:$Visible"), "TRUE");
    EXPECT_FALSE(effects.applicationClosed);

    // Code 7 makes the named dialog system modal.
    ASSERT_EQ(SimulateAction(*Own(Action(7, {"#Dlg#"})), combination, false, false, nullptr, effects), 1);
    EXPECT_EQ(Read("Dlg:$SystemModal"), "TRUE");

    // Code 9 needs no arguments and closes the whole application, which shows up only in
    // effects.applicationClosed.
    ASSERT_EQ(SimulateAction(*Own(Action(9, {})), combination, false, false, nullptr, effects), 1);
    EXPECT_TRUE(effects.applicationClosed);
}

// Every code that needs arguments returns 0 without them; several codes share a message text but
// differ in its code.
TEST_F(GuiSimulationTest, ActionsWithoutTheirArgumentsAreRefused) {
    struct Case {
        int code;
        const char* message;
    } cases[] = {
        {1, "Fatal Error: Action without arguments encountered! [F0155]"},
        {13, "Fatal Error: Action without arguments encountered! [F0155]"},
        {6, "Fatal Error: Action without arguments encountered! [F0156]"},
        {7, "Fatal Error: Action without arguments encountered! [F0157]"},
        {8, "Fatal Error: Action without arguments encountered! [F0158]"},
        {14, "Fatal Error: Action without arguments encountered! [F0033]"},
        {16, "Fatal Error: Action without arguments encountered! [F0033]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CActionKav action(c.code);  // no arguments
        ActionEffects effects;
        EXPECT_EQ(SimulateAction(action, combination, false, false, nullptr, effects), 0);
        EXPECT_EQ(GetGlobalMessageBuffer(), c.message);
    }
    // A code that matches no action is refused with F0063 even though the action has a name.
    CActionKav unknown(99, "Dance");
    ActionEffects effects;
    EXPECT_EQ(SimulateAction(unknown, combination, false, false, nullptr, effects), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: Unknown Action! [F0063]");
}

TEST_F(GuiSimulationTest, SetActionsRecordTheirValueOfTheRightType) {
    ActionEffects effects;
    // Code 2 stores the value in the designated control without the argument's quotes, so Read
    // gives Smith.
    ASSERT_EQ(SimulateAction(*Own(Action(2, {"#Name#", "\"Smith\""})), combination, false, false, nullptr, effects),
              1);
    EXPECT_EQ(Read("Name"), "Smith");
    // With these flags, setting a value records no verify step in effects.
    EXPECT_EQ(effects.verifyStep, nullptr);

    // A check box takes a truth value, not a text.
    EXPECT_EQ(SimulateAction(*Own(Action(3, {"#Agree#", "\"yes\""})), combination, false, false, nullptr, effects),
              0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Type Mismatch: Argument Value has invalid type! [W0507]");
}

TEST_F(GuiSimulationTest, RecordActionsMoveTheRecordPointerOfAnotherDataSet) {
    CDataSet* customers = project.AddDataSet("Customers");
    // Records alternate valid, invalid, valid (V1, I1, V2); the moves below depend on this order.
    for (auto [name, valid] : {std::pair{"V1", 1}, {"I1", 0}, {"V2", 1}})
        customers->GetRecords().Add(new CDataRecord(name, valid, 1));
    ActionEffects effects;
    // inUse stands for the data set the generation works on; record actions on that set are
    // refused with W0955.
    auto run = [&](int code, std::vector<std::string> arguments, const CDataSet* inUse = nullptr) {
        return SimulateAction(*Own(Action(code, arguments)), combination, false, false, inUse, effects);
    };
    auto current = [&] { return customers->GetCurrentRecord() ? customers->GetCurrentRecord()->GetName() : "none"; };

    // Code 16 jumps to the record with the quoted ID.
    ASSERT_EQ(run(16, {"#~Customers#", "\"I1\""}), 1);
    EXPECT_EQ(current(), "I1");
    // From I1, code 14 with "v" reaches V2; from V2, code 15 with "I" reaches I1; from I1, code 14
    // with "a" reaches V2.
    ASSERT_EQ(run(14, {"#~Customers#", "v"}), 1);
    EXPECT_EQ(current(), "V2");
    ASSERT_EQ(run(15, {"#~Customers#", "I"}), 1);
    EXPECT_EQ(current(), "I1");
    ASSERT_EQ(run(14, {"#~Customers#", "a"}), 1);
    EXPECT_EQ(current(), "V2");

    // An unknown record ID, an unknown data set and the set in use each give 0, each with its own
    // message.
    EXPECT_EQ(run(16, {"#~Customers#", "\"X9\""}), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Action 'GotoDataRecord' called with invalid record ID 'X9'! [W0956]");
    EXPECT_EQ(run(14, {"#~Nobody#", "v"}), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Unknown data set '#~Nobody#' referenced in an action! [W0954]");
    EXPECT_EQ(run(14, {"#~Customers#", "v"}, customers), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(),
              "Please do not use actions or loops that affect the data record pointer when generating data-oriented "
              "tests.\r\nThe record pointer will be automatically advanced after each test case! [W0955]");
}

TEST_F(GuiSimulationTest, VerifyStepsByActionCode) {
    Open(dialog);
    CWindowKav* list = project.AddWindow("List", dialog, kWndListBox);
    CWindowKav* table = project.AddWindow("Grid", dialog, kWndTable);
    CWindowKav* combo = project.AddWindow("Choice", dialog, kWndComboBox);
    // A group box of this GUI identifier has no value to verify.
    CWindowKav* group = CreateWindowOfType(kWndGroupBox, {.id = "Group", .guiId = 996});
    // The group is registered by hand, with the main file, the application's window list and the
    // dialog as its parent, so it sits under the open dialog like the windows made by project.
    group->SetFile(project.Main());
    app.GetWindowList().Add(group);
    dialog->AddChild(group);
    // The new windows are made visible, so visibility does not hide their verify steps.
    for (CWindowKav* w : {list, table, combo, group}) w->SetVisible(true);
    // The combo box is a drop list, and for it code 5 yields a Verify(Selection, ...) step.
    As<CComboBoxKav>(combo).SetBoxType(CComboBoxKav::kDroplist);
    // Format 7 is one that makes verify steps here; the factory installed further down is keyed on
    // the same number.
    app.SetOutputFormat(7);

    // Properties are matched regardless of case, as :$caption shows. $Tag, the group box and a
    // designator that is not a window succeed without a step. Indices such as $last, $3 and $2,4
    // pass into the Verify call.
    struct Case {
        const char* designator;
        int code;
        const char* value;
        const char* step;  // "" for none
    } cases[] = {
        {"Name", 2, "x", "Verify_Value: Verify(Value, \"x\")"},
        {"Agree", 3, "TRUE", "Verify_Value: Verify(Value, TRUE)"},
        {"Name:$Enabled", 1, "FALSE", "Verify_Enabled: Verify(Enabled, FALSE)"},
        {"Name:$caption", 1, "Hi", "Verify_Caption: Verify(Caption, \"Hi\")"},
        {"Name:$Tag", 1, "t", ""},
        {"Group:$Enabled", 1, "TRUE", ""},
        {"Choice", 5, "Red", "Verify_Selection: Verify(Selection, \"Red\")"},
        {"List:$last", 11, "a", "Verify_Value: Verify(Value, LAST, \"a\")"},
        {"List:$3", 11, "a", "Verify_Value: Verify(Value, 3, \"a\")"},
        {"Grid:$2,4", 13, "v", "Verify_Value: Verify(Value, 2, 4, \"v\")"},
        {":Global", 1, "1", ""},  // not a window
    };
    // Global is declared so that the :Global designator names an existing attribute.
    project.AddAttribute("Global");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designator);
        // Every case runs both as a test step and as a task step. The kind sets the step type, and
        // a verify step never moves to another window.
        for (bool taskStep : {false, true}) {
            std::unique_ptr<CStepKav> step;
            ASSERT_EQ(CreateVerifyStep(c.designator, c.value, c.code, combination, taskStep, step), 1);
            EXPECT_EQ(step ? step->GetName() + ": " + step->GetEvent() : "", c.step);
            if (step) {
                EXPECT_EQ(step->GetStepType(), taskStep ? kStepTask : kStepTest);
                EXPECT_EQ(step->GetStartWindow(), step->GetDestWindow());
            }
        }
    }

    std::unique_ptr<CStepKav> step;
    // A table designator with a single index is an error (-1) for code 13, while "^Lib" is refused
    // with 0.
    EXPECT_EQ(CreateVerifyStep("Grid:$2", "v", 13, combination, false, step), -1);
    EXPECT_EQ(CreateVerifyStep("^Lib", "v", 2, combination, false, step), 0);  // does not split

    // A control the test cannot see gets none; a task step is not checked for it.
    Set(edit, ":$Visible", "FALSE");
    EXPECT_EQ(CreateVerifyStep("Name", "x", 2, combination, false, step), 1);
    EXPECT_EQ(step, nullptr);
    EXPECT_EQ(CreateVerifyStep("Name", "x", 2, combination, true, step), 1);
    EXPECT_NE(step, nullptr);

    // A window that the tool leaves out of its scripts.
    struct Excluding : CEventParser {
        // Only the Name window in context 1 counts as unsupported. Since the task-step call below
        // then gets no step, a task step's verify is asked in that context.
        bool IsWindowUnsupported(const CWindowKav* window, int context) override {
            return context == 1 && window->GetName() == "Name";
        }
    };
    // The factory gives the excluding parser only for format 7, the format in use, and nullptr for
    // every other format.
    InstallToolEventParserFactory([](int format) -> std::unique_ptr<CEventParser> {
        return format == 7 ? std::make_unique<Excluding>() : nullptr;
    });
    EXPECT_EQ(CreateVerifyStep("Name", "x", 2, combination, true, step), 1);
    EXPECT_EQ(step, nullptr);
}

TEST_F(GuiSimulationTest, VerifyStepsDependOnTheOutputFormat) {
    Open(dialog);
    // Formats 1 and 10 make a step and 2 and 14 succeed without one. 0 and 15 have no test tool,
    // so they give -1 with F0069.
    for (auto [format, result, made] : {std::tuple{1, 1, true}, {10, 1, true}, {2, 1, false}, {14, 1, false},
                                        {0, -1, false}, {15, -1, false}}) {
        SCOPED_TRACE(format);
        app.SetOutputFormat(format);
        std::unique_ptr<CStepKav> step;
        EXPECT_EQ(CreateVerifyStep("Name", "x", 2, combination, false, step), result);
        EXPECT_EQ(step != nullptr, made);
        if (result < 0) {
            EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: No test tool defined! [F0069]");
        }
    }
}

TEST_F(GuiSimulationTest, APathMayCloseTheApplicationOnlyAtItsLastStep) {
    // Code 9 is put on either the first or the last step; the other step gets a null action, which
    // AddStep drops.
    auto closingPath = [&](bool closeLast, OwningList<CTestStep>& steps) {
        AddStep(steps, okButton, mainWindow, {closeLast ? nullptr : Action(9, {})});
        AddStep(steps, mainButton, mainWindow, {closeLast ? Action(9, {}) : nullptr});
    };
    for (bool closeLast : {true, false}) {
        SCOPED_TRACE(closeLast);
        StartIn(dialog);
        OwningList<CTestStep> steps;
        closingPath(closeLast, steps);
        bool closed = false;
        // Closing at the last step passes with 1 and closing earlier rejects the path with 0;
        // closed is set in both cases.
        EXPECT_EQ(SimulatePath(steps, combination, closed, false, false), closeLast ? 1 : 0);
        EXPECT_TRUE(closed);
        EXPECT_EQ(combination.GetVariables().empty(), !closeLast);  // a rejected path empties the state
    }
}

TEST_F(GuiSimulationTest, ASystemModalDialogKeepsThePathInside) {
    StartIn(dialog);
    Set(dialog, ":$SystemModal", "TRUE");
    OwningList<CTestStep> inside;
    AddStep(inside, edit, dialog);
    // Closing the system-modal dialog from a step inside it ends the path in Main, which becomes
    // the active window.
    AddStep(inside, okButton, mainWindow, {Action(8, {"#Dlg#"})});
    bool closed = false;
    EXPECT_EQ(SimulatePath(inside, combination, closed, false, false), 1);
    EXPECT_EQ(Read("ActiveWnd"), "Main");

    StartIn(dialog);
    Set(dialog, ":$SystemModal", "TRUE");
    OwningList<CTestStep> outside;
    // While the dialog is active and system modal, a step in the main window is rejected with 0.
    AddStep(outside, mainButton, mainWindow);
    EXPECT_EQ(SimulatePath(outside, combination, closed, false, false), 0);
}

TEST_F(GuiSimulationTest, AVerifyStepFollowsTheStepWhoseActionSetsAValue) {
    auto path = [&](OwningList<CTestStep>& steps) {
        AddStep(steps, edit, dialog, {}, "Input(\"y\")");  // an event alone makes no Verify step
        AddStep(steps, okButton, dialog, {Action(2, {"#Name#", "\"x\""})});
    };
    app.SetOutputFormat(7);
    StartIn(dialog);
    OwningList<CTestStep> steps;
    path(steps);
    bool closed = false;
    // The fourth argument asks for verify steps; each is inserted after the step whose action set
    // the value, not after a step that only has an event.
    ASSERT_EQ(SimulatePath(steps, combination, closed, true, false), 1);
    EXPECT_EQ(Events(steps), (std::vector<std::string>{"Step: Input(\"y\")", "Step: Click",
                                                       "Verify_Value: Verify(Value, \"x\")"}));
    EXPECT_EQ(Read("Name"), "x");

    // Each step's Verify steps follow it, in the order of its actions.
    StartIn(dialog);
    OwningList<CTestStep> several;
    AddStep(several, edit, dialog, {Action(2, {"#Name#", "\"a\""})}, "Input(\"y\")");
    AddStep(several, okButton, dialog, {Action(2, {"#Name#", "\"b\""}), Action(2, {"#Name#", "\"c\""})});
    ASSERT_EQ(SimulatePath(several, combination, closed, true, false), 1);
    EXPECT_EQ(Events(several),
              (std::vector<std::string>{"Step: Input(\"y\")", "Verify_Value: Verify(Value, \"a\")", "Step: Click",
                                        "Verify_Value: Verify(Value, \"b\")", "Verify_Value: Verify(Value, \"c\")"}));

    // Format 2 makes no verify steps, so the path keeps only its two steps.
    app.SetOutputFormat(2);
    StartIn(dialog);
    OwningList<CTestStep> plain;
    path(plain);
    ASSERT_EQ(SimulatePath(plain, combination, closed, true, false), 1);
    EXPECT_EQ(plain.size(), 2u);

    // Without a test tool, the whole path fails with -1 once a verify step is needed.
    app.SetOutputFormat(0);
    StartIn(dialog);
    OwningList<CTestStep> noTool;
    path(noTool);
    EXPECT_EQ(SimulatePath(noTool, combination, closed, true, false), -1);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: No test tool defined! [F0069]");
}

TEST_F(GuiSimulationTest, PathStepsTakeTheValuesOfTheirEventsAndMayHaveTheirTextsExpanded) {
    StartIn(dialog);
    // An empty property sets the edit's value, which #Name# in the event then reads.
    Set(edit, "", "Smith");
    OwningList<CTestStep> steps;
    CTestStep* step = AddStep(steps, edit, dialog, {}, "Input(#Name# & \"!\")");
    step->SetDescription("Name was #Name#");
    bool closed = false;
    // With the last argument false, the step's texts stay as written while the simulated value
    // becomes Smith!.
    ASSERT_EQ(SimulatePath(steps, combination, closed, false, false), 1);
    EXPECT_EQ(Read("Name"), "Smith!");
    EXPECT_EQ(step->GetEvent(), "Input(#Name# & \"!\")");

    // With the last argument true, the texts are rewritten with values filled in. This run starts
    // from Name = Smith!, so the event becomes "Smith!!" with its name in lower case, and the
    // description shows the value read before the step.
    ASSERT_EQ(SimulatePath(steps, combination, closed, false, true), 1);
    EXPECT_EQ(step->GetEvent(), "input(\"Smith!!\")");
    EXPECT_EQ(step->GetDescription(), "Name was Smith!");
}

TEST_F(GuiSimulationTest, PathErrors) {
    OwningList<CTestStep> noWindow;
    // The start window is removed after the step is made, which is a fatal error for the path.
    AddStep(noWindow, okButton, dialog)->SetStartWindow(nullptr);
    bool closed = false;
    EXPECT_EQ(SimulatePath(noWindow, combination, closed, false, false), -1);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: Test Step without window encountered! [F0058]");

    Open(dialog);  // but no active window
    OwningList<CTestStep> steps;
    AddStep(steps, okButton, dialog);
    EXPECT_EQ(SimulatePath(steps, combination, closed, false, false), -1);
    // Without an active window, the message names no window.
    EXPECT_EQ(GetGlobalMessageBuffer(), "Window  not found during path simulation! [W0505]");

    StartIn(dialog);
    OwningList<CTestStep> toClosed;
    // The step's action closes Main, yet its transition leads into Main.
    AddStep(toClosed, okButton, mainWindow, {Action(8, {"#Main#"})});
    EXPECT_EQ(SimulatePath(toClosed, combination, closed, false, false), -1);
    EXPECT_EQ(GetGlobalMessageBuffer(),
              "You specified a transition to window Main that can be used even if the window is not active! [W0506]");
    // After the error, the combination's variables are emptied as well.
    EXPECT_TRUE(combination.GetVariables().empty());
}
