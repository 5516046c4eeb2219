/*
 * Drives the task editor dialog through a fake host to check how a task's type sets the title and
 * the enabled controls, how a new name is validated, and how renames and type conversions spread
 * through the project. Run installs a host session that tells the task dialog from nested dialogs
 * by address: the test's steps play the task dialog, and nestedSteps plays any parameter or
 * requirement dialog it opens. After EditTask returns, each test checks the model together with
 * the messages, answers, undo steps, closed views and reference requests recorded by the fake host
 * and the test interaction.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "editors/steps/ParameterDlg.h"
#include "editors/steps/TaskEditorDlg.h"
#include "editors/steps/TaskRequirementDlg.h"
#include "model/TestCase.h"
#include "model/ShellServices.h"
#include "model/TestStep.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/editors/Refusals.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"

using ::testing::ElementsAre;

namespace {

// Use case tasks T1 and T2, a folder F, and a building block B with the parameter p and the
// step BS; T1's step Call calls B and gives p the value "typed". The project has the data set
// Set1, the requirement R1 and the step field F1.
class TaskEditorDlgTest : public ProjectTest {
protected:
    TaskEditorDlgTest() {
        t1 = project.AddTask("T1");
        project.AddTask("T2");
        folder = project.AddTask("F", nullptr, kTaskFolder);
        block = project.AddTask("B", nullptr, kTaskBuildingBlock);
        // The parameter p is given the main file as its file, like the step field F1 below.
        block->GetParameters().Add(new CAttributeKav("p", 4, "d"))->SetFile(project.Main());
        blockStep = AddStep(*block, "BS");
        call = AddStep(*t1, "Call");
        // Call is pointed at B and copies B's parameter list into its attributes. Only then does
        // its first attribute, the copy of p, get the value "typed".
        call->SetSubTask(block);
        call->UpdateSubtaskParameters(block);
        call->GetAttributes()[0]->SetValue("typed");
        // F1's default value "f" is what a call falls back to once its sub task becomes a folder.
        app.GetStepFields().Add(new CAttributeKav("F1", 4, "f"))->SetFile(project.Main());
        set1 = project.AddDataSet("Set1");
        requirement = project.AddRequirement("R1");
    }

    int Run(CTaskKav* task, const std::function<int()>& steps) {
        // steps is captured by reference. That holds up because EditTask runs the session before
        // Run returns. Any dialog other than the task dialog goes to nestedSteps.
        host.session = [&](EditorDialog& open) { return &open == &dialog ? steps() : nestedSteps(open); };
        return dialog.EditTask(task);
    }
    // A refused OK maps to 0 rather than kIdCancel, so Run's result tells a refused OK apart from
    // a cancel only through the dialog's own return.
    int PressOk() { return dialog.OnOK() ? kIdOk : 0; }
    void ChooseType(const std::string& type) {
        // Setting the combo text alone changes nothing. The type is applied through OnTypeChanged,
        // so both calls are needed.
        dialog.SetText(kTaskType, type);
        dialog.OnTypeChanged();
    }

    FakeEditorHost host;
    // Declared after host so that host is already constructed when the dialog takes it.
    CTaskEditorDlg dialog{host, app};
    // By default any nested dialog is cancelled untouched.
    std::function<int(EditorDialog&)> nestedSteps = [](EditorDialog&) { return kIdCancel; };
    CTaskKav* t1;
    CTaskKav* folder;
    CTaskKav* block;
    CTaskStep* blockStep;
    CTaskStep* call;
    CDataSet* set1;
    CRequirement* requirement;
};

// An empty Refused, which is what Attempt yields when nothing was refused.
const Refused kPassed{};

}  // namespace

TEST_F(TaskEditorDlgTest, TheTaskTypeDecidesTitleAndWhatCanBeChanged) {
    struct Case {
        CTaskKav* task;
        std::string title;
        std::string type;
        std::vector<int> disabled;
    };
    // Per task type: the expected title, the type text, and the controls that must be disabled.
    // Every other control checked below must be enabled.
    const Case cases[] = {
        {t1, "Properties of Task T1", "Use Case Task", {kTaskParameters}},
        {block, "Properties of Building Block B", "Building Block", {kTaskRequirements, kTaskDataSet}},
        {folder, "Properties of Folder F", "Folder", {kTaskParameters, kTaskType, kTaskDataSet}},
    };
    for (const Case& c : cases) {
        Run(c.task, [&] {
            EXPECT_EQ(dialog.GetTitle(), c.title);
            EXPECT_EQ(dialog.GetText(kTaskType), c.type);
            for (int control : {kTaskName, kTaskType, kTaskDataSet, kTaskParameters, kTaskRequirements, kTaskBrowse})
                EXPECT_EQ(dialog.IsEnabled(control),
                          std::find(c.disabled.begin(), c.disabled.end(), control) == c.disabled.end())
                    << c.title << " " << control;
            return kIdCancel;
        });
    }
    t1->SetDataSet(set1);
    t1->SetTestLevel("Own Level");
    Run(t1, [&] {
        EXPECT_THAT(dialog.Control(kTaskType).items, ElementsAre("Building Block", "Folder", "Use Case Task"));
        // The data set list starts with an empty entry for no data set, followed by each set as
        // "~" plus its name.
        EXPECT_THAT(dialog.Control(kTaskDataSet).items, ElementsAre("", "~Set1"));
        EXPECT_EQ(dialog.GetText(kTaskDataSet), "~Set1");
        EXPECT_THAT(dialog.Control(kTaskTestLevel).items,
                    ElementsAre("", "Unit Test", "Integration Test", "System Test", "Acceptance Test", "Own Level"));
        EXPECT_EQ(dialog.GetText(kTaskTestLevel), "Own Level");
        // Only the count of category entries is fixed here, not their texts.
        EXPECT_EQ(dialog.Control(kTaskTestCategory).items.size(), 15u);
        return kIdCancel;
    });
}

TEST_F(TaskEditorDlgTest, ANewNameIsCheckedAgainstTheOtherTasksOfTheMainFile) {
    // A task in the library file does not block a main-file task from taking its name.
    project.AddTask("Lib1", nullptr, kTaskPlain, project.Lib());
    struct Case {
        CTaskKav* task;
        std::string name;
        Refused refused;
    };
    const Refused taken{"A task with this name is already existing! [W0780]", "Invalid Name", kTaskName};
    const Refused digit{"The task name must not begin with a number! [W0788]", "Invalid Name", kTaskName};
    // Names are compared against other main-file tasks without regard to letter case ("t2" clashes
    // with T2), while "t1" only recases T1 itself. A leading digit and a space are refused.
    // Folders pass both names that a task could not take.
    const Case cases[] = {
        {t1, "T2", taken},
        {t1, "t2", taken},
        {t1, "t1", kPassed},
        {t1, "Lib1", kPassed},  // a library's task
        {t1, "9ab", digit},
        {t1, "a b", {"Illegal character ' ' in task name! [W0009]", "Invalid Name", kTaskName}},
        {folder, "T2", kPassed},
        {folder, "9 F", kPassed},
    };
    for (const Case& c : cases) {
        const std::string before = c.task->GetName();
        Run(c.task, [&] {
            dialog.SetText(kTaskName, c.name);
            EXPECT_EQ(Attempt(dialog, [&] { return dialog.OnOK(); }), c.refused) << c.name;
            return kIdCancel;
        });
        // OnOK writes an accepted name into the task at once, even though the session then returns
        // kIdCancel. A refused name leaves the old one.
        EXPECT_EQ(c.task->GetName(), c.refused.text.empty() ? c.name : before);
        // Restores the name so that each case starts from the fixture's names.
        c.task->SetName(before);
    }
}

TEST_F(TaskEditorDlgTest, RenamedTaskAndParameterFollowIntoEveryDesignator) {
    CTaskStep* other = AddStep(*t1, "Other");
    // "#@B:p#" names both task and parameter, while "#@B:pp#" names an unrelated parameter. Only
    // the task part of the second may change.
    other->SetDescription("Uses #@B:p# and #@B:pp#");
    other->GetConditions().Add(new CConditionKav("", "#@B:p# = \"x\""));
    // The parameter id must survive the rename, so references by id stay valid.
    const std::string parameterId = block->GetParameters()[0]->GetId();
    // The nested parameter dialog renames row 0, p, to q and accepts.
    nestedSteps = [](EditorDialog& open) {
        auto& parameters = dynamic_cast<CParameterDlg&>(open);
        EXPECT_EQ(parameters.GetTitle(), "Parameters of Task B");
        parameters.ChooseRow(kParamList, 0);
        parameters.SetText(kParamName, "q");
        parameters.OnSet();
        return kIdOk;
    };
    EXPECT_EQ(Run(block,
                  [&] {
                      dialog.SetText(kTaskName, "B2");
                      dialog.OnParameters();
                      return PressOk();
                  }),
              1);
    // Both the description and the condition text follow the task rename B to B2 and the parameter
    // rename p to q, with "pp" left as it was.
    EXPECT_EQ(other->GetDescription(), "Uses #@B2:q# and #@B2:pp#");
    EXPECT_EQ(other->GetConditions()[0]->GetText(), "#@B2:q# = \"x\"");
    ASSERT_EQ(block->GetParameters().size(), 1u);
    EXPECT_EQ(block->GetParameters()[0]->GetName(), "q");
    EXPECT_EQ(block->GetParameters()[0]->GetId(), parameterId);
    // The call follows the task and keeps the value it gave the renamed parameter.
    EXPECT_EQ(call->GetName(), "B2");
    ASSERT_EQ(call->GetAttributes().size(), 1u);
    EXPECT_EQ(call->GetAttributes()[0]->GetName(), "q");
    EXPECT_EQ(call->GetAttributes()[0]->GetValue(), "typed");
    // The dialog records no undo step itself.
    EXPECT_TRUE(host.undoSteps.empty());  // the calling command records it
}

TEST_F(TaskEditorDlgTest, AFolderIsMadeOnlyAfterYesAndKeepsNothingOfTheTask) {
    block->SetDataSet(set1);
    // B gets a test case of its own, and T1's test case gets a test step whose base step is B's
    // step BS. The conversion must remove the first and detach the second.
    CTestCase* ownTestCase = project.AddTestCase(1, kTestCaseGraphCoverage, block);
    CTestCase* callersTestCase = project.AddTestCase(2, kTestCaseGraphCoverage, t1);
    CTestStep* fromBlock = callersTestCase->GetSteps().Add(
        new CTestStep("BS", "", "", "", "", "", nullptr, nullptr, 0, 2, "", blockStep, block, nullptr, ""));
    // The first confirmation is answered No and the second Yes. The first OnOK is therefore
    // refused with nothing changed, and the second converts.
    TestInteraction().answers = {MessageAnswer::No, MessageAnswer::Yes};
    EXPECT_EQ(Run(block,
                  [&] {
                      ChooseType("Folder");
                      EXPECT_FALSE(dialog.IsEnabled(kTaskDataSet));
                      EXPECT_FALSE(dialog.IsEnabled(kTaskParameters));
                      // Switching to Folder clears the shown data set and disables data set and
                      // parameters before anything is confirmed.
                      EXPECT_EQ(dialog.GetText(kTaskDataSet), "");
                      EXPECT_FALSE(dialog.OnOK());
                      EXPECT_EQ(dialog.GetFocusRequest().control, kTaskType);
                      EXPECT_EQ(block->GetType(), kTaskBuildingBlock);
                      EXPECT_EQ(block->GetSteps().size(), 1u);
                      // No flow view is closed until the conversion is confirmed.
                      EXPECT_TRUE(host.closedFlowViews.empty());
                      return PressOk();
                  }),
              1);
    ASSERT_EQ(TestInteraction().messages.size(), 2u);
    EXPECT_EQ(TestInteraction().messages[0].text,
              "Do you really want to convert this task into a folder?\nNOTE: This step is not reversible! [Q0023]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "Convert Task");
    EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Warning);

    // After Yes, B is a folder stripped of steps, start step, parameters and data set. Its test
    // case is gone, the test step's base step is cleared, and its flow view is closed.
    EXPECT_EQ(block->GetType(), kTaskFolder);
    EXPECT_TRUE(block->GetSteps().empty());
    EXPECT_EQ(block->GetStartStep(), nullptr);
    EXPECT_TRUE(block->GetParameters().empty());
    EXPECT_EQ(block->GetDataSet(), nullptr);
    EXPECT_FALSE(app.GetTestCases().Contains(ownTestCase));
    EXPECT_EQ(fromBlock->GetBaseStep(), nullptr);  // no test step keeps a deleted step
    EXPECT_THAT(host.closedFlowViews, ElementsAre(block));
    // Call no longer has a sub task, so its attributes fall back to the step fields. That leaves a
    // single attribute F1 with F1's own id and default value "f".
    EXPECT_EQ(call->GetSubTask(), nullptr);
    ASSERT_EQ(call->GetAttributes().size(), 1u);
    EXPECT_EQ(call->GetAttributes()[0]->GetName(), "F1");
    // As a reopened project gives them: the definition's id, and no text names what is gone.
    EXPECT_EQ(call->GetAttributes()[0]->GetId(), app.GetStepFields()[0]->GetId());
    EXPECT_EQ(call->GetAttributes()[0]->GetValue(), "f");
    // The stored ids are cleared as well as the pointers, so nothing refers to the removed sub
    // task or start step by id.
    EXPECT_EQ(call->GetSubTaskId(), "");
    EXPECT_EQ(block->GetStartId(), "");
}

TEST_F(TaskEditorDlgTest, ABuildingBlockIsMadeWithoutRequirementsTestCasesOrDataSet) {
    t1->GetRequirements().push_back(requirement);
    t1->SetDataSet(set1);
    CTestCase* testCase = project.AddTestCase(1, kTestCaseManual, t1);
    // Exactly one confirmation is expected and answered Yes.
    TestInteraction().answers = {MessageAnswer::Yes};
    EXPECT_EQ(Run(t1,
                  [&] {
                      ChooseType("Building Block");
                      // A building block takes parameters but not requirements, so the two
                      // controls swap states.
                      EXPECT_TRUE(dialog.IsEnabled(kTaskParameters));
                      EXPECT_FALSE(dialog.IsEnabled(kTaskRequirements));
                      return PressOk();
                  }),
              1);
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(TestInteraction().messages[0].text,
              "Do you really want to convert this use case task into a building block? [Q0026]");
    EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(t1->GetType(), kTaskBuildingBlock);
    // Requirements, data set and T1's test case are all dropped by the conversion.
    EXPECT_TRUE(t1->GetRequirements().empty());
    EXPECT_EQ(t1->GetDataSet(), nullptr);
    EXPECT_FALSE(app.GetTestCases().Contains(testCase));
    // Only T1's type changed. Its step Call still calls B.
    EXPECT_EQ(call->GetSubTask(), block);  // its own calls are untouched
}

TEST_F(TaskEditorDlgTest, AnotherTypeAndBackAsksAndConvertsNothing) {
    t1->SetDataSet(set1);
    EXPECT_EQ(Run(t1,
                  [&] {
                      // Switching away and back before OK re-enables the data set and restores
                      // "~Set1". OK then finds the original type, so nothing is asked or
                      // converted.
                      ChooseType("Building Block");
                      ChooseType("Use Case Task");
                      EXPECT_TRUE(dialog.IsEnabled(kTaskDataSet));
                      EXPECT_EQ(dialog.GetText(kTaskDataSet), "~Set1");
                      return PressOk();
                  }),
              1);
    EXPECT_TRUE(TestInteraction().messages.empty());
    EXPECT_EQ(t1->GetType(), kTaskPlain);
    EXPECT_EQ(t1->GetDataSet(), set1);
    EXPECT_EQ(t1->GetSteps().size(), 1u);
}

TEST_F(TaskEditorDlgTest, FieldsRequirementsAndBrowsedTextsReachTheTaskAfterOk) {
    nestedSteps = [](EditorDialog& open) {
        auto& requirements = dynamic_cast<CTaskRequirementDlg&>(open);
        requirements.ChooseRow(kReqAvailable, 0);
        requirements.OnSet();
        return kIdOk;
    };
    // The fake host answers every designator request with ":N", and the file chooser returns the
    // queued path.
    host.reference = ":N";
    TestInteraction().paths = {std::string("/docs/spec.pdf")};
    t1->SetDocPath("/old/a.txt");
    EXPECT_EQ(Run(t1,
                  [&] {
                      // The file chooser opens with the task's current document path as its
                      // starting point, and its answer becomes the new path.
                      dialog.OnBrowsePath();
                      // No field has lost focus yet, so the designator goes into the precondition,
                      // giving "#:N#".
                      dialog.OnBrowseDesignators();  // the precondition, before any field lost the focus
                      // Once the postcondition has lost focus, the next browse appends to its
                      // current text: "After " becomes "After #:N#".
                      dialog.OnKillFocusField(kTaskPostcondition);
                      dialog.SetText(kTaskPostcondition, "After ");
                      dialog.OnBrowseDesignators();
                      dialog.SetText(kTaskTestGoal, "Goal");
                      // The category combo's text is stored as the task's test type.
                      dialog.SetText(kTaskTestCategory, "My Category");
                      dialog.SetText(kTaskDataSet, "~Set1");
                      // The nested requirement dialog moves the first available requirement, R1,
                      // over to the task.
                      dialog.OnRequirements();
                      return PressOk();
                  }),
              1);
    ASSERT_EQ(TestInteraction().pathRequests.size(), 1u);
    EXPECT_EQ(TestInteraction().pathRequests[0].title, "Select Document File");
    EXPECT_EQ(TestInteraction().pathRequests[0].initialPath, "/old/a.txt");
    EXPECT_EQ(t1->GetDocPath(), "/docs/spec.pdf");
    EXPECT_EQ(t1->GetPrecondition(), "#:N#");
    EXPECT_EQ(t1->GetPostcondition(), "After #:N#");
    // Both designator requests carry the same pair, and the task is the one being edited.
    EXPECT_THAT(host.referenceRequests, ElementsAre(std::pair(23, t1), std::pair(23, t1)));
    EXPECT_EQ(t1->GetTestGoal(), "Goal");
    EXPECT_EQ(t1->GetTestType(), "My Category");
    EXPECT_EQ(t1->GetDataSet(), set1);
    EXPECT_THAT(t1->GetRequirements(), ElementsAre(requirement));
}

TEST_F(TaskEditorDlgTest, AReadOnlyTaskOpensLockedAndOkWritesNothing) {
    CTaskKav* locked = project.AddTask("L", nullptr, kTaskPlain, project.Lib());
    // With its file read-only, the library task opens with "(Read-Only)" in the title. Its edits
    // are read-only and its other controls are disabled, except the requirements button.
    project.Lib()->SetReadOnly(true);
    EXPECT_EQ(Run(locked,
                  [&] {
                      EXPECT_EQ(dialog.GetTitle(), "Properties of Task L (Read-Only)");
                      EXPECT_TRUE(dialog.IsReadOnly(kTaskName));
                      for (int control : {kTaskType, kTaskTestGoal, kTaskTestLevel, kTaskTestCategory, kTaskBrowsePath,
                                          kTaskDataSet, kTaskBrowse})
                          EXPECT_FALSE(dialog.IsEnabled(control)) << control;
                      for (int edit : {kTaskConfiguration, kTaskDocPath, kTaskPrecondition, kTaskDescription,
                                       kTaskPostcondition})
                          EXPECT_TRUE(dialog.IsReadOnly(edit)) << edit;
                      EXPECT_TRUE(dialog.IsEnabled(kTaskRequirements));
                      dialog.SetText(kTaskName, "Other");
                      dialog.SetText(kTaskDescription, "Typed");
                      return PressOk();
                  }),
              0);
    EXPECT_EQ(locked->GetName(), "L");
    EXPECT_EQ(locked->GetDescription(), "");
}

TEST_F(TaskEditorDlgTest, TheRootTaskAndTheTestManagersTasksKeepTheirStructure) {
    // The root task opens with every structural control disabled and every text edit read-only.
    app.SetRootTask(folder);
    Run(folder, [&] {
        for (int control : {kTaskName, kTaskType, kTaskTestGoal, kTaskTestLevel, kTaskTestCategory, kTaskBrowsePath,
                            kTaskBrowse, kTaskParameters, kTaskRequirements})
            EXPECT_FALSE(dialog.IsEnabled(control)) << control;
        for (int edit : {kTaskConfiguration, kTaskDocPath, kTaskPrecondition, kTaskDescription, kTaskPostcondition})
            EXPECT_TRUE(dialog.IsReadOnly(edit)) << edit;
        return kIdCancel;
    });

    // In VORNAK mode a test case is a folder with one use case task, two levels down or more;
    // renaming either renames the other.
    VornakMode = true;
    CTaskKav* top = project.AddTask("Top", nullptr, kTaskFolder);
    CTaskKav* library = project.AddTask("Library", top, kTaskFolder);
    CTaskKav* testCase = project.AddTask("Case", library, kTaskFolder);
    CTaskKav* useCase = project.AddTask("CaseTask", testCase);
    for (CTaskKav* task : {top, library, testCase, useCase}) task->SetQuVornakTask(1);
    // The folder one level below the top keeps its name locked, while the use case task two levels
    // further down may be renamed.
    Run(library, [&] {
        EXPECT_FALSE(dialog.IsEnabled(kTaskName));
        return kIdCancel;
    });
    EXPECT_EQ(Run(useCase,
                  [&] {
                      EXPECT_TRUE(dialog.IsEnabled(kTaskName));
                      dialog.SetText(kTaskName, "Renamed");
                      return PressOk();
                  }),
              1);
    // Renaming the use case task renames its test case folder to the same name.
    EXPECT_EQ(testCase->GetName(), "Renamed");
    EXPECT_EQ(Run(testCase,
                  [&] {
                      dialog.SetText(kTaskName, "Case 2");
                      return PressOk();
                  }),
              1);
    // The other way round, the folder's name "Case 2" is passed through MakeValidTaskName before
    // it reaches the use case task, since a task name may not contain a space.
    EXPECT_EQ(useCase->GetName(), app.MakeValidTaskName("Case 2", useCase));
    // Each rename reports both tasks as changed, the folder first.
    EXPECT_THAT(host.changedTasks, ElementsAre(testCase, useCase));
}
