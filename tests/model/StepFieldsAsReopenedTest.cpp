// A project opened again gives every step with fields of its own the step field definitions'
// ids, in their order, keeping the values of the ids it had. Each road that gives a step its
// fields, copies it or takes a transition from it must leave what reopening would give.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include "model/CloneFlags.h"
#include "model/TestCase.h"
#include "model/TestStep.h"
#include "model/TransitionKav.h"
#include "model/WindowClipboard.h"
#include "model/WindowKav.h"
#include "platform/Clipboard.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"

namespace {

using Fields = std::vector<std::tuple<std::string, std::string, std::string>>;  // id, name, value

Fields FieldsOf(const CStepKav& step) {
    Fields fields;
    for (const CAttributeKav* field : step.GetAttributes())
        fields.emplace_back(field->GetId(), field->GetName(), field->GetValue());
    return fields;
}

// The clones of Copy and Paste.
constexpr int kCopyFlags = kCloneChildren | kCloneKeepReferences;

class StepFieldsAsReopened : public ProjectTest {
protected:
    void SetUp() override {
        app.GetStepFields().Add(new CAttributeKav("Tester", 4, "nobody"))->SetId("f1");
        app.GetStepFields().Add(new CAttributeKav("Build", 4, "1"))->SetId("f2");
        window = project.AddWindow("Main");
        transition = project.AddTransition(window, "Main_T1");
        transition->SetAttributes(app.GetStepFields());
        task = project.AddTask("Order");
    }

    // The refresh of the step fields that linking a reopened project runs changes nothing.
    void ExpectAsReopened(CStepKav& step) {
        const Fields before = FieldsOf(step);
        step.UpdateStepFields(app.GetStepFields());
        EXPECT_EQ(FieldsOf(step), before);
    }

    const Fields kDefaults{{"f1", "Tester", "nobody"}, {"f2", "Build", "1"}};
    CWindowKav* window = nullptr;
    CTransitionKav* transition = nullptr;
    CTaskKav* task = nullptr;
};

}  // namespace

TEST_F(StepFieldsAsReopened, ANewStepTakesTheDefinitionsWithTheirIds) {
    CTaskStep* step = task->GetSteps().Add(new CTaskStep("New", "", "", "", "", "", nullptr, nullptr, 0,
                                                         &app.GetStepFields(), 2, "", 1));
    EXPECT_EQ(FieldsOf(*step), kDefaults);
    ExpectAsReopened(*step);
}

// Copy and Paste of a step, of a task and of a window keep the values of the fields.
TEST_F(StepFieldsAsReopened, CopiesKeepTheFieldsIdsAndSoTheirValues) {
    CTaskStep* step = AddStep(*task, "S");
    step->SetAttributes(app.GetStepFields());
    step->GetAttributes()[0]->SetValue("bob");
    transition->GetAttributes()[1]->SetValue("7");
    const Fields stepFields = FieldsOf(*step);
    const Fields transitionFields = FieldsOf(*transition);

    const std::unique_ptr<CTaskStep> pastedStep(step->Clone(kCopyFlags));
    const std::unique_ptr<CTaskKav> pastedTask(task->Clone(kCopyFlags));
    const std::unique_ptr<CWindowKav> pastedWindow(window->Clone(kCopyFlags));
    ASSERT_EQ(pastedWindow->GetTransitions().size(), 1u);
    CStepKav* pastedTransition = pastedWindow->GetTransitions()[0];

    EXPECT_EQ(FieldsOf(*pastedStep), stepFields);
    EXPECT_EQ(FieldsOf(*pastedTask->GetSteps()[0]), stepFields);
    EXPECT_EQ(FieldsOf(*pastedTransition), transitionFields);
    for (CStepKav* each : std::initializer_list<CStepKav*>{pastedStep.get(), pastedTask->GetSteps()[0], pastedTransition})
        ExpectAsReopened(*each);
}

// Windows on the clipboard follow the step fields as the project's windows do, so that a paste
// brings what reopening gives: a library's dialog with its control, copied alone and as a list of
// controls, the library's fields among them.
TEST_F(StepFieldsAsReopened, WindowCopiesOnTheClipboardFollowTheFields) {
    CWindowKav* dialog = project.AddWindow("Dialog", nullptr, kWndDialogBox, project.Lib());
    CWindowKav* button = project.AddWindow("OK", dialog, kWndPushButton, project.Lib());
    for (CWindowKav* each : {dialog, button}) {
        CTransitionKav* held = project.AddTransition(each, each->GetName() + "_T1");
        held->SetAttributes(app.GetStepFields());
        held->GetAttributes()[1]->SetValue("7");
    }
    CWindowKav* copy = dialog->Clone(kCopyFlags);
    WindowClipboardList controls{button->Clone(kCopyFlags)};
    ASSERT_TRUE(PutClipboardObject(kWindowCopyFormat, copy));
    ASSERT_TRUE(PutClipboardObject(kWindowListCopyFormat, &controls));
    app.GetStepFields().Delete(app.GetStepFields()[0]);
    app.GetStepFields()[0]->SetName("Release");
    CAttributeKav* added = app.GetStepFields().Add(new CAttributeKav("Reviewer", 4, "none"));
    added->SetFile(project.Lib());
    app.UpdateStepAttributes();

    ClearClipboard();
    ASSERT_EQ(copy->GetChildren().size(), 1u);
    for (const CWindowKav* each : {copy, copy->GetChildren()[0], controls[0]}) {
        ASSERT_EQ(each->GetTransitions().size(), 1u);
        EXPECT_EQ(FieldsOf(*each->GetTransitions()[0]),
                  (Fields{{"f2", "Release", "7"}, {added->GetId(), "Reviewer", "none"}}));
    }
    for (CWindowKav* each : {copy, controls[0]}) {
        each->DeleteChildren();
        delete each;
    }
}

// A step that stops performing a transition or calling a sub-task has fields of its own again:
// the project's, at once, as the project reopened would give it.
TEST_F(StepFieldsAsReopened, AStepThatLosesItsTransitionOrSubtaskTakesTheProjectsFields) {
    CTaskKav* called = project.AddTask("Called", nullptr, kTaskBuildingBlock);
    called->GetParameters().Add(new CAttributeKav("P", 4, "p"));
    const std::vector<std::pair<const char*, std::function<void(CTaskStep&)>>> roads = {
        {"start window deleted", [&](CTaskStep&) { app.RemoveReferencesFromTasks(window, nullptr, nullptr, nullptr, nullptr); }},
        {"transition deleted", [&](CTaskStep&) { app.RemoveReferencesFromTasks(nullptr, transition, nullptr, nullptr, nullptr); }},
        {"sub-task deleted", [&](CTaskStep& step) {
             step.SetTransition(nullptr);
             step.SetSubTask(called);
             step.SetAttributes(called->GetParameters());
             app.RemoveReferencesFromTasks(nullptr, nullptr, called, nullptr, nullptr);
         }},
    };
    for (const auto& [road, take] : roads) {
        SCOPED_TRACE(road);
        CTaskStep* step = AddStep(*task, "S");
        step->SetTransition(transition);
        take(*step);
        EXPECT_EQ(step->GetTransition(), nullptr);
        EXPECT_EQ(step->GetSubTask(), nullptr);
        EXPECT_EQ(step->GetTransitionId(), "");
        EXPECT_EQ(step->GetSubTaskId(), "");
        EXPECT_EQ(FieldsOf(*step), kDefaults);
        ExpectAsReopened(*step);
        task->GetSteps().Delete(step);
    }
}

// Generated test cases carry the step fields, as they have them once the project is reopened.
TEST_F(StepFieldsAsReopened, GeneratedTestStepsTakeTheProjectsFields) {
    CTaskStep* base = AddStep(*task, "S");
    base->SetAttributes(app.GetStepFields());
    base->GetAttributes()[0]->SetValue("bob");
    OwningList<CTestCase> generated;
    CTestCase* testCase = generated.Add(new CTestCase(1, kTestCaseGraphCoverage, nullptr, nullptr, task, 0));
    CTestStep* step = testCase->GetSteps().Add(
        new CTestStep("S", "", "", "", "", "", nullptr, nullptr, 0, 2, "", base, task, nullptr, ""));
    app.ReplaceTestCases(generated, kTestCaseGraphCoverage, nullptr, nullptr, task);
    EXPECT_EQ(FieldsOf(*step), kDefaults);
    ExpectAsReopened(*step);
}

// Every step that performs a transition shows the transition's current fields, as linking gives
// them: a renamed or moved transition is followed by all of them.
TEST_F(StepFieldsAsReopened, StepsPerformingATransitionFollowItsNameAndTexts) {
    CTaskStep* first = AddStep(*task, "S1");
    CTaskStep* second = AddStep(*task, "S2");
    for (CTaskStep* step : {first, second}) step->SetTransition(transition);
    transition->SetName("Renamed");
    transition->SetEvent("Click()");
    transition->SetDestWindow(window);
    app.UpdateWindowReferencesInTasks(window);
    for (const CTaskStep* step : {first, second}) {
        EXPECT_EQ(step->GetName(), "Renamed");
        EXPECT_EQ(step->GetEvent(), "Click()");
        EXPECT_EQ(step->GetDestWindow(), window);
    }
}

// A reference that points elsewhere names its new object in its identifier text, so that a copy
// that keeps the texts links to what the original points to.
TEST_F(StepFieldsAsReopened, RepointedReferencesRenameTheirIdentifierTexts) {
    CWindowKav* other = project.AddWindow("Other");
    CTransitionKav* otherTransition = project.AddTransition(other, "Other_T1");
    CTaskKav* called = project.AddTask("Called", nullptr, kTaskBuildingBlock);
    CDataSet* dataSet = project.AddDataSet("Users");
    CTaskStep* step = AddStep(*task, "S");
    step->SetStartWndId("stale");
    step->SetTransitionId("stale");
    step->SetSubTaskId("stale");
    step->SetLoopSetId("stale");
    task->SetStartId("stale");
    task->SetDataSetId("stale");

    step->SetStartWindow(window);
    app.ReplaceWindowInTasks(other, window);
    EXPECT_EQ(step->GetStartWndId(), other->GetInternalID());
    step->SetTransition(transition);
    step->SetTransition(otherTransition);
    EXPECT_EQ(step->GetTransitionId(), otherTransition->GetId());
    EXPECT_EQ(step->GetStartWndId(), other->GetInternalID());
    step->SetSubTask(called);
    EXPECT_EQ(step->GetSubTaskId(), called->GetID());
    step->SetLoopDataSet(dataSet);
    EXPECT_EQ(step->GetLoopSetId(), dataSet->GetId());
    task->SetDataSet(dataSet);
    EXPECT_EQ(task->GetDataSetId(), dataSet->GetId());
    task->SetStartStep(step);
    EXPECT_EQ(task->GetStartId(), step->GetId());

    step->SetStartWindow(nullptr);
    step->SetTransition(nullptr);
    step->SetSubTask(nullptr);
    step->SetLoopDataSet(nullptr);
    task->SetDataSet(nullptr);
    task->SetStartStep(nullptr);
    EXPECT_EQ(step->GetStartWndId() + step->GetTransitionId() + step->GetSubTaskId() + step->GetLoopSetId() +
                  task->GetDataSetId() + task->GetStartId(),
              "");

    // A pasted task names its own start step, not the original's.
    task->SetStartStep(step);
    std::unique_ptr<CTaskKav> copy(task->Clone(kCopyFlags));
    EXPECT_EQ(copy->GetStartId(), copy->GetSteps()[0]->GetId());
}
