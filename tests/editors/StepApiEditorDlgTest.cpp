/*
 * Tests the editor for API steps. A step's commands are a text of CRLF-separated lines: the
 * template name, its instruction, then one name=value line per parameter; ParseApiCommands splits
 * this text and BuildApiCommands rebuilds it. The fixture registers two templates, one task step
 * and one test step. Run opens EditApiStep with a host session that sends the step dialog to the
 * test's callback, and any dialog opened from it, such as the action editor, to nestedSteps.
 * EditApiStep yields 1 when OK was accepted and 0 otherwise. Tests then read back the step's
 * fields, commands, windows and actions, and the host's undo steps and reference requests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "editors/steps/ActionEditorDlg.h"
#include "editors/steps/StepApiEditorDlg.h"
#include "model/DovaTemplate.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/TestCase.h"
#include "model/TestStep.h"
#include "model/TransitionKav.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/editors/Refusals.h"
#include "tests/editors/StepEditorModel.h"
#include "tests/support/FlowBuilder.h"

using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// The templates T (instruction I; P1 default "d1", P2 optional, Fix fixed "f"; new parameters
// allowed) and U (instruction J, no parameters); the task T1 with the step S (priority 4); a
// test step X.
class StepApiEditorDlgTest : public StepEditorModelTest {
protected:
    StepApiEditorDlgTest() {
        CDovaTemplate* t = GetDovaTemplateList().Add(new CDovaTemplate("T", "I", true, "Help of T"));
        t->GetParameters().Add(new CDovaParameter("P1", "d1", false, false, "Help of P1"));
        t->GetParameters().Add(new CDovaParameter("P2", "", true, false, "Help of P2"));
        t->GetParameters().Add(new CDovaParameter("Fix", "f", false, true, ""));
        GetDovaTemplateList().Add(new CDovaTemplate("U", "J", false, "Help of U"));
        task = project.AddTask("T1");
        step = AddStep(*task, "S");
        // Priority 4 is what the dialog must show on opening, which distinguishes a loaded value
        // from a default.
        step->SetPriority(4);
        testStep = std::make_unique<CTestStep>("X", "", "", "", "", "", nullptr, nullptr, 0, 2, "", nullptr, nullptr,
                                               nullptr, "");
    }

    int Run(CStepKav* edited, const std::function<int()>& steps, CTaskKav* inTask = nullptr) {
        // The session tells dialogs apart by address: only the step dialog runs the test's
        // callback, and every nested dialog goes to nestedSteps.
        host.session = [&](EditorDialog& open) { return &open == &dialog ? steps() : nestedSteps(open); };
        // The task is passed only for task steps; the test step is opened with a null task.
        return dialog.EditApiStep(edited, inTask);
    }
    int RunTaskStep(const std::function<int()>& steps) { return Run(step, steps, task); }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        const EditorList& list = dialog.List(kApiParameters);
        // Each row is rendered as column 0, then "=", then column 1, matching the name=value lines
        // of the command text.
        for (int row = 0; row < list.RowCount(); ++row) rows.push_back(list.RowTexts(row)[0] + "=" + list.RowTexts(row)[1]);
        return rows;
    }
    void ChooseTemplate(const std::string& name) {
        dialog.SetText(kApiTemplate, name);
        // The handler is called explicitly after the combo text is set, so the template's
        // instruction, help and parameter rows are loaded.
        dialog.OnTemplateChosen();
    }

    FakeEditorHost host;
    CStepApiEditorDlg dialog{host, app};
    // By default a nested dialog cancels, so it changes nothing unless a test replaces this
    // callback.
    std::function<int(EditorDialog&)> nestedSteps = [](EditorDialog&) { return kIdCancel; };
    CTaskKav* task;
    CTaskStep* step;
    std::unique_ptr<CTestStep> testStep;
};

// A default-built Refused is what Attempt yields when OK is accepted; the cases compare against it
// for fields that pass.
const Refused kPassed{};

}  // namespace

TEST_F(StepApiEditorDlgTest, ACommandTextSplitsIntoTemplateInstructionAndParametersAndIsRebuiltAlike) {
    // "P1=a=b" splits at its first '=' only, so the value is "a=b". "P2=" gives an empty value
    // rather than a fault.
    const std::string stored = "T\r\nI\r\nP1=a=b\r\nP2=";
    ApiCommands parsed = ParseApiCommands(stored);
    EXPECT_EQ(parsed.fault, 0);
    ASSERT_NE(parsed.chosenTemplate, nullptr);
    EXPECT_EQ(parsed.chosenTemplate->GetName(), "T");
    EXPECT_EQ(parsed.instruction, "I");
    EXPECT_THAT(parsed.parameters, ElementsAre(Pair("P1", "a=b"), Pair("P2", "")));
    // Build joins the lines with CRLF and adds no trailing break, so it reproduces the stored text
    // exactly.
    EXPECT_EQ(BuildApiCommands(parsed.chosenTemplate, parsed.parameters), stored);

    // Only a carriage return before the line feed goes with it.
    for (const std::string& text : {std::string("t\nI\nP1=a=b\nP2="), std::string("T\r\nI\r\nP1=a=b\r\nP2=\r\n")}) {
        // Lowercase "t" still finds template T with no fault, bare LF breaks lines too, and a
        // final CRLF adds no empty parameter.
        parsed = ParseApiCommands(text);
        EXPECT_EQ(parsed.fault, 0) << text;
        EXPECT_THAT(parsed.parameters, ElementsAre(Pair("P1", "a=b"), Pair("P2", ""))) << text;
    }
    // A carriage return that is not followed by a line feed stays inside the value, giving "x\ry".
    EXPECT_THAT(ParseApiCommands("T\nI\nP1=ab\nP2=x\ry").parameters, ElementsAre(Pair("P1", "ab"), Pair("P2", "x\ry")));

    // An unknown template name sets a fault, keeps the name for the message and leaves no
    // template. The same text produces the W0939 warning in the next test.
    parsed = ParseApiCommands("Foo\r\nI");
    EXPECT_EQ(parsed.fault, 44939);
    EXPECT_EQ(parsed.unknownTemplate, "Foo");
    EXPECT_EQ(parsed.chosenTemplate, nullptr);
    // A parameter line without '=' sets a different fault and discards both the template and every
    // parameter parsed so far.
    parsed = ParseApiCommands("T\r\nI\r\nP1");
    EXPECT_EQ(parsed.fault, 44916);
    EXPECT_EQ(parsed.chosenTemplate, nullptr);
    EXPECT_TRUE(parsed.parameters.empty());
    // Empty text is not a fault; it just has no template.
    parsed = ParseApiCommands("");
    EXPECT_EQ(parsed.fault, 0);
    EXPECT_EQ(parsed.chosenTemplate, nullptr);
    // Without a template, Build returns an empty string whatever parameters it is given.
    EXPECT_EQ(BuildApiCommands(nullptr, {{"P1", "x"}}), "");
}

TEST_F(StepApiEditorDlgTest, ABrokenCommandTextOpensWithoutTemplateAndIsKeptByOk) {
    struct Case {
        std::string commands;
        std::string message;
        std::string caption;
    };
    const Case cases[] = {
        {"Foo\r\nI",
         "Unknown template name 'Foo'. Please make sure that you have the newest version of DovaDriverData.xml! [W0939]",
         "Unknown Template"},
        {"T\r\nI\r\nP1", "Parameter text corrupted! [W0916]", "Invalid parameter"},
    };
    for (const Case& c : cases) {
        step->SetCommands(c.commands);
        // The warning is shown while the dialog opens, before the session runs. The session clears
        // it so that the later test-step run starts with no messages.
        EXPECT_EQ(RunTaskStep([&] {
                      EXPECT_THAT(TestInteraction().Texts(), ElementsAre(c.message));
                      EXPECT_EQ(TestInteraction().messages[0].caption, c.caption);
                      EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Warning);
                      TestInteraction().messages.clear();
                      EXPECT_EQ(dialog.GetText(kApiTemplate), "");
                      EXPECT_EQ(dialog.List(kApiParameters).RowCount(), 0);
                      EXPECT_FALSE(dialog.IsEnabled(kApiNewParameter));
                      // OK is accepted for a task step with no template, and the result 1 shows
                      // that the step was saved.
                      return dialog.OnOK() ? kIdOk : kIdCancel;
                  }),
                  1)
            << c.commands;
        // With no template chosen, the broken text is kept as it was rather than rebuilt from the
        // empty parameter list.
        EXPECT_EQ(step->GetCommands(), c.commands);

        // A test step needs a template.
        testStep->SetCommands(c.commands);
        // The same broken text on the test step opens without a template, and OK is refused.
        Run(testStep.get(), [&] {
            TestInteraction().messages.clear();
            EXPECT_EQ(Attempt(dialog, [&] { return dialog.OnOK(); }),
                      (Refused{"Please select a template! [W0921]", "Missing Template", kApiTemplate}));
            return kIdCancel;
        });
    }
}

TEST_F(StepApiEditorDlgTest, AChosenTemplateGivesItsParametersWithTheirDefaultsAndRules) {
    RunTaskStep([&] {
        // The combo offers every registered template, in the order they were added.
        EXPECT_THAT(dialog.Control(kApiTemplate).items, ElementsAre("T", "U"));
        ChooseTemplate("T");
        EXPECT_EQ(dialog.GetText(kApiInstruction), "I");
        EXPECT_EQ(dialog.GetText(kApiTemplateHelp), "Help of T");
        EXPECT_THAT(Rows(), ElementsAre("P1=d1", "P2=", "Fix=f"));
        // Choosing a template rebuilds the commands at once from its defaults, including the fixed
        // Fix=f.
        EXPECT_EQ(dialog.GetCommands(), "T\r\nI\r\nP1=d1\r\nP2=\r\nFix=f");
        EXPECT_TRUE(dialog.IsEnabled(kApiNewParameter));

        // The first row is chosen: a required parameter, its value open to typing.
        EXPECT_EQ(dialog.List(kApiParameters).GetHighlighted(), 0);
        EXPECT_EQ(dialog.GetText(kApiParameterName), "P1");
        EXPECT_EQ(dialog.GetText(kApiParameterHelp), "Help of P1");
        EXPECT_FALSE(dialog.IsEnabled(kApiDeleteParameter));
        EXPECT_FALSE(dialog.IsEnabled(kApiParameterName));
        EXPECT_TRUE(dialog.IsEnabled(kApiParameterValue));
        EXPECT_EQ(dialog.GetDefaultButton(), kApiSetParameter);
        EXPECT_EQ(dialog.GetFocusRequest().control, kApiParameterValue);

        // On an optional parameter, both Delete and the name field are enabled.
        dialog.ChooseRow(kApiParameters, 1);  // optional
        EXPECT_TRUE(dialog.IsEnabled(kApiDeleteParameter));
        EXPECT_TRUE(dialog.IsEnabled(kApiParameterName));
        // A fixed parameter can be neither changed nor deleted. OK becomes the default button and
        // focus moves to the step name.
        dialog.ChooseRow(kApiParameters, 2);  // fixed
        EXPECT_FALSE(dialog.IsEnabled(kApiParameterValue));
        EXPECT_FALSE(dialog.IsEnabled(kApiSetParameter));
        EXPECT_FALSE(dialog.IsEnabled(kApiDeleteParameter));
        EXPECT_EQ(dialog.GetDefaultButton(), kIdOk);
        EXPECT_EQ(dialog.GetFocusRequest().control, kApiName);
        // Choosing no row clears the parameter fields and disables Set.
        dialog.ChooseRow(kApiParameters, -1);
        EXPECT_EQ(dialog.GetText(kApiParameterName), "");
        EXPECT_FALSE(dialog.IsEnabled(kApiSetParameter));

        // New rows: a name is needed, and one not taken in any case.
        dialog.OnNewParameter();
        EXPECT_EQ(dialog.GetFocusRequest().control, kApiParameterName);
        EXPECT_EQ(Attempt(dialog, [&] { return dialog.SetParameter(); }),
                  (Refused{"Please enter a parameter name! [W0924]", "Missing Name", kApiParameterName}));
        // "p1" differs from P1 only in case and is still refused as a duplicate.
        dialog.SetText(kApiParameterName, "p1");
        EXPECT_EQ(Attempt(dialog, [&] { return dialog.SetParameter(); }),
                  (Refused{"A parameter with this name is already existing! [W0925]", "Invalid Name",
                           kApiParameterName}));
        dialog.SetText(kApiParameterName, "Extra");
        dialog.SetText(kApiParameterValue, "#:N#");
        // A new parameter is appended last, and afterwards no row is highlighted.
        EXPECT_TRUE(dialog.SetParameter());
        EXPECT_THAT(Rows(), ElementsAre("P1=d1", "P2=", "Fix=f", "Extra=#:N#"));
        EXPECT_EQ(dialog.List(kApiParameters).GetHighlighted(), -1);
        dialog.ChooseRow(kApiParameters, 3);
        EXPECT_TRUE(dialog.IsEnabled(kApiDeleteParameter));
        // A parameter that the template does not define can be deleted and has no help text.
        EXPECT_EQ(dialog.GetText(kApiParameterHelp), "");

        // Set on a chosen row goes on to the next one.
        dialog.ChooseRow(kApiParameters, 0);
        dialog.SetText(kApiParameterValue, "v1");
        EXPECT_TRUE(dialog.SetParameter());
        // After setting row 0, the highlight moves to row 1, which is where the next delete
        // applies.
        EXPECT_EQ(dialog.List(kApiParameters).GetHighlighted(), 1);
        EXPECT_EQ(dialog.GetCommands(), "T\r\nI\r\nP1=v1\r\nP2=\r\nFix=f\r\nExtra=#:N#");

        // Delete asks; No keeps the row.
        TestInteraction().answers = {MessageAnswer::No, MessageAnswer::Yes};
        // Row 1 is still highlighted from the set, and the first answer is No, so all four rows
        // remain.
        dialog.OnDeleteParameter();
        EXPECT_EQ(dialog.List(kApiParameters).RowCount(), 4);
        dialog.ChooseRow(kApiParameters, 1);
        // The second answer is Yes, so P2 is removed from the rows and from the commands.
        dialog.OnDeleteParameter();
        EXPECT_THAT(TestInteraction().Texts(),
                    ElementsAre("Do you really want to delete this parameter? [Q0017]",
                                "Do you really want to delete this parameter? [Q0017]"));
        EXPECT_EQ(TestInteraction().messages[0].caption, "Delete Parameter");
        EXPECT_EQ(dialog.GetCommands(), "T\r\nI\r\nP1=v1\r\nFix=f\r\nExtra=#:N#");

        // Another template replaces every parameter.
        ChooseTemplate("U");
        EXPECT_TRUE(Rows().empty());
        EXPECT_FALSE(dialog.IsEnabled(kApiNewParameter));
        // U has no parameters and disallows new ones, so its commands are just the name and the
        // instruction.
        EXPECT_EQ(dialog.GetCommands(), "U\r\nJ");
        return dialog.OnOK() ? kIdOk : kIdCancel;
    });
    // The last template choice is written to the step only through OK.
    EXPECT_EQ(step->GetCommands(), "U\r\nJ");
}

TEST_F(StepApiEditorDlgTest, OkChecksTheFieldsInOrder) {
    struct Case {
        CStepKav* step;
        std::map<int, std::string> edits;
        Refused refused;
    };
    const Refused badTimeout{"Please enter a timeout between 0 and 3.600.000 milliseconds! [W0918]", "Invalid Timeout",
                             kApiTimeout};
    const Refused badPriority{"Please enter a priority between 1 (highest) and 999 (lowest)! [W0917]",
                              "Invalid Priority", kApiPriority};
    // 50 characters is the longest accepted name; one more character is refused.
    const std::string name50(50, 'n');
    // The first case makes both the priority and the name invalid but expects the priority
    // refusal, so priority is checked before the name. Priority accepts 1 to 999, and timeout
    // accepts 0 to 3600000 as digits only. The test step hides priority, so its "0" is ignored and
    // the missing template is reported first.
    const Case cases[] = {
        {step, {{kApiPriority, "0"}, {kApiName, ""}}, badPriority},
        {step, {{kApiPriority, "1000"}}, badPriority},
        {step, {{kApiPriority, "999"}}, kPassed},
        {step, {{kApiName, ""}}, {"Please enter a step name! [W0923]", "Missing Name", kApiName}},
        {step,
         {{kApiName, name50 + "n"}},
         {"The step name must not be longer than 50 characters! [W0919]", "Invalid Name", kApiName}},
        {step, {{kApiName, "Step 1"}}, {"Illegal character ' ' in step name! [W0920]", "Invalid Name", kApiName}},
        {step, {{kApiName, name50}}, kPassed},
        {step,
         {{kApiWindow, "Nope"}},
         {"Please enter a valid start window ID! [W0712]", "Invalid Start Window", kApiWindow}},
        {step,
         {{kApiWindow, "~Set1"}},
         {"Please enter a valid start window ID! [W0712]", "Invalid Start Window", kApiWindow}},
        {step, {{kApiTimeout, "0"}}, kPassed},
        {step, {{kApiTimeout, "3600000"}}, kPassed},
        {step, {{kApiTimeout, ""}}, badTimeout},
        {step, {{kApiTimeout, "abc"}}, badTimeout},
        {step, {{kApiTimeout, "-1"}}, badTimeout},
        {step, {{kApiTimeout, "3600001"}}, badTimeout},
        {testStep.get(), {{kApiPriority, "0"}}, {"Please select a template! [W0921]", "Missing Template", kApiTemplate}},
        {testStep.get(), {{kApiTemplate, "T"}, {kApiTimeout, "x"}}, badTimeout},
        {testStep.get(), {{kApiTemplate, "T"}}, kPassed},
    };
    for (const Case& c : cases) {
        Refused refused;
        Run(
            c.step,
            [&] {
                for (const auto& [control, text] : c.edits) {
                    dialog.SetText(control, text);
                    if (control == kApiTemplate) dialog.OnTemplateChosen();
                }
                // Deselecting every row means the outcome comes from the step fields and not from
                // a parameter left highlighted by the template choice.
                dialog.ChooseRow(kApiParameters, -1);
                refused = Attempt(dialog, [&] { return dialog.OnOK(); });
                return kIdCancel;
            },
            c.step == step ? task : nullptr);
        // A refused OK ends in Cancel, so only the recorded refusal is checked here; the step's
        // name and first edited text label the case.
        EXPECT_EQ(refused, c.refused) << c.step->GetName() << " " << c.edits.begin()->second;
    }
}

TEST_F(StepApiEditorDlgTest, OkWritesTheFieldsAndOkWhileEnteringAParameterSetsItFirst) {
    step->SetCommands("T\r\nI\r\nP1=a");
    step->SetCriticality(4);
    EXPECT_EQ(RunTaskStep([&] {
                  EXPECT_EQ(dialog.GetTitle(), "Task Step S");
                  // A stored criticality of 4 is shown as "Catastrophic", and the "Major" typed
                  // below is saved as 2.
                  EXPECT_EQ(dialog.GetText(kApiCriticality), "Catastrophic");
                  EXPECT_EQ(dialog.GetText(kApiPriority), "4");
                  EXPECT_EQ(dialog.GetText(kApiTimeout), "0");
                  EXPECT_EQ(dialog.GetText(kApiTemplate), "T");
                  EXPECT_EQ(dialog.List(kApiParameters).GetHighlighted(), -1);
                  EXPECT_EQ(dialog.GetDefaultButton(), kIdOk);
                  dialog.SetText(kApiName, "S2");
                  dialog.SetText(kApiTimeout, "250");
                  dialog.SetText(kApiCriticality, "Major");
                  dialog.SetText(kApiPriority, "7");
                  // "Edit1" resolves to a window of the project, and OK sets it as both the start
                  // and the destination window.
                  dialog.SetText(kApiWindow, "Edit1");
                  dialog.SetText(kApiDescription, "Descr");
                  dialog.SetText(kApiExpectedResult, "Result");
                  dialog.SetText(kApiResultValue, "42");
                  dialog.OnNewParameter();
                  dialog.SetText(kApiParameterName, "");
                  // OK while a new parameter has an empty name is refused. Once the name is filled
                  // in, OK first adds Q=1 and then saves the step.
                  EXPECT_FALSE(Attempt(dialog, [&] { return dialog.OnOK(); }).text.empty());  // W0924
                  dialog.SetText(kApiParameterName, "Q");
                  dialog.SetText(kApiParameterValue, "1");
                  return dialog.OnOK() ? kIdOk : kIdCancel;
              }),
              1);
    EXPECT_EQ(step->GetName(), "S2");
    EXPECT_EQ(step->GetDelay(), 250);
    EXPECT_EQ(step->GetCriticality(), 2);
    EXPECT_EQ(step->GetPriority(), 7);
    CWindowKav* edit1 = app.GetWindowList().FindByName("Edit1", nullptr);
    EXPECT_EQ(step->GetStartWindow(), edit1);
    EXPECT_EQ(step->GetDestWindow(), edit1);
    EXPECT_EQ(step->GetDescription(), "Descr");
    EXPECT_EQ(step->GetExpectedResult(), "Result");
    EXPECT_EQ(step->GetResultValue(), "42");
    EXPECT_EQ(step->GetCommands(), "T\r\nI\r\nP1=a\r\nQ=1");
    // The whole edit is recorded as exactly one undo step.
    EXPECT_THAT(host.undoSteps, ElementsAre("Edit Step"));

    // A test step: no priority and no conditions or actions; an empty window is no window.
    testStep->SetStartWindow(edit1);
    EXPECT_EQ(Run(testStep.get(),
                  [&] {
                      EXPECT_EQ(dialog.GetTitle(), "TestStep X");
                      EXPECT_EQ(dialog.GetText(kApiWindow), "Edit1");
                      for (int hidden : {kApiPriority, kApiPriorityLabel, kApiConditions, kApiActions})
                          EXPECT_FALSE(dialog.IsShown(hidden)) << hidden;
                      EXPECT_TRUE(dialog.IsShown(kApiFields));
                      ChooseTemplate("U");
                      // An empty window field clears the test step's start window to null.
                      dialog.SetText(kApiWindow, "");
                      return dialog.OnOK() ? kIdOk : kIdCancel;
                  }),
              1);
    EXPECT_EQ(testStep->GetStartWindow(), nullptr);
    EXPECT_EQ(testStep->GetCommands(), "U\r\nJ");
}

TEST_F(StepApiEditorDlgTest, TestStepsMadeFromTheTaskStepTakeTheWindowItIsGiven) {
    // This test step is built with the task step and its task, and so it follows edits to that
    // step.
    CTestStep* made = project.AddTestCase(1, kTestCaseGraphCoverage, task)
                          ->GetSteps()
                          .Add(new CTestStep("S", "", "", "", "", "", nullptr, nullptr, 0, 2, "", step, task, nullptr, ""));
    EXPECT_EQ(RunTaskStep([&] {
                  ChooseTemplate("U");
                  dialog.SetText(kApiWindow, "Dlg1");
                  return dialog.OnOK() ? kIdOk : kIdCancel;
              }),
              1);
    CWindowKav* dialogBox = app.GetWindowList().FindByName("Dlg1", nullptr);
    // OK on the task step also gives the test step made from it the new start and destination
    // windows.
    EXPECT_EQ(made->GetStartWindow(), dialogBox);
    EXPECT_EQ(made->GetDestWindow(), dialogBox);
}

TEST_F(StepApiEditorDlgTest, CancelAsksOnlyAfterAListWasChangedAndLeavesTheStep) {
    // The nested action editor takes the first available action and confirms, which changes the
    // step dialog's action list.
    nestedSteps = [](EditorDialog& open) {
        auto& actions = dynamic_cast<CActionEditorDlg&>(open);
        actions.ChooseRow(kActAvailable, 0);
        actions.OnSetAction();
        return kIdOk;
    };
    EXPECT_EQ(RunTaskStep([&] {
                  // Typing in a field alone does not make Cancel ask; it closes at once with no
                  // message.
                  dialog.SetText(kApiName, "Typed");
                  EXPECT_TRUE(dialog.OnCancel());
                  EXPECT_TRUE(TestInteraction().messages.empty());
                  // After the action list has changed, Cancel asks. The answer No keeps the dialog
                  // open, and Yes closes it.
                  dialog.OnActions();
                  TestInteraction().answers = {MessageAnswer::No, MessageAnswer::Yes};
                  EXPECT_FALSE(dialog.OnCancel());
                  EXPECT_TRUE(dialog.OnCancel());
                  return kIdCancel;
              }),
              0);
    ASSERT_EQ(TestInteraction().messages.size(), 2u);
    EXPECT_EQ(TestInteraction().messages[0].text,
              "Are you sure you want to close the window and lose all changes? [Q0032]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "Cancel Step Editor");
    // Neither the typed name nor the added action reaches the step after a cancel.
    EXPECT_EQ(step->GetName(), "S");
    EXPECT_TRUE(step->GetActions().empty());

    // OK after the action editor: the action reaches the step.
    EXPECT_EQ(RunTaskStep([&] {
                  dialog.OnActions();
                  return dialog.OnOK() ? kIdOk : kIdCancel;
              }),
              1);
    EXPECT_EQ(step->GetActions().size(), 1u);
}

TEST_F(StepApiEditorDlgTest, AStepOfATaskThatMayNotChangeOpensLocked) {
    CTaskKav* locked = project.AddTask("L", nullptr, kTaskPlain, project.Lib());
    CTaskStep* lockedStep = AddStep(*locked, "LS");
    // Making the library read-only locks every task in it, including this step's task.
    project.Lib()->SetReadOnly(true);
    EXPECT_EQ(Run(
                  lockedStep,
                  [&] {
                      EXPECT_EQ(dialog.GetTitle(), "Task Step LS (Read-Only)");
                      for (int edit : {kApiName, kApiWindow, kApiParameterName, kApiParameterValue, kApiDescription,
                                       kApiResultValue, kApiExpectedResult})
                          EXPECT_TRUE(dialog.IsReadOnly(edit)) << edit;
                      for (int control : {kApiTimeout, kApiCriticality, kApiPriority, kApiTemplate})
                          EXPECT_FALSE(dialog.IsEnabled(control)) << control;
                      for (int control : {kApiBrowse, kApiNewParameter, kApiDeleteParameter, kApiSetParameter})
                          EXPECT_FALSE(dialog.IsShown(control)) << control;
                      // Since nothing can be edited, focus starts on OK.
                      EXPECT_EQ(dialog.GetFocusRequest().control, kIdOk);
                      dialog.SetText(kApiName, "Changed");
                      // The locked dialog discards the typed name, and EditApiStep yields 0 even
                      // though OK was pressed.
                      return dialog.OnOK() ? kIdOk : kIdCancel;
                  },
                  locked),
              0);
    EXPECT_EQ(lockedStep->GetName(), "LS");
}

TEST_F(StepApiEditorDlgTest, BrowseDesignatorsFillsTheFieldTheUserLastLeft) {
    // Every browse fills in this reference.
    host.reference = "Edit1";
    RunTaskStep([&] {
        // Before any field has lost focus, the target is the window field, which takes the plain
        // id.
        dialog.OnBrowseDesignators();  // the window field first
        EXPECT_EQ(dialog.GetText(kApiWindow), "Edit1");
        dialog.OnKillFocusField(kApiDescription);
        dialog.OnBrowseDesignators();
        // A text field receives the reference wrapped in '#' as a designator.
        EXPECT_EQ(dialog.GetText(kApiDescription), "#Edit1#");
        dialog.OnKillFocusField(kApiTimeout);
        dialog.OnBrowseDesignators();
        // The timeout field is a target, but it keeps "0"; focus is handed back to it.
        EXPECT_EQ(dialog.GetText(kApiTimeout), "0");
        EXPECT_EQ(dialog.GetFocusRequest().control, kApiTimeout);
        dialog.OnKillFocusField(kApiParameterName);  // not a target
        dialog.OnBrowseDesignators();
        EXPECT_EQ(dialog.GetText(kApiTimeout), "0");
        return kIdCancel;
    });
    // There is one request per browse, including the one with no target. The window field asks
    // with (1, nullptr); the later browses ask with (23) and the step's task.
    EXPECT_THAT(host.referenceRequests,
                ElementsAre(std::pair<int, CTaskKav*>(1, nullptr), std::pair<int, CTaskKav*>(23, task),
                            std::pair<int, CTaskKav*>(23, task), std::pair<int, CTaskKav*>(23, task)));
}
