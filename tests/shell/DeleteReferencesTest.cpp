// Every delete the frame offers, after a generation: what the delete frees, nothing refers to
// any more, the undo snapshot that follows copies the project, and Undo brings back what was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/DataSet.h"
#include "model/TaskStep.h"
#include "shell/BatchSteps.h"
#include "shell/CommandIds.h"
#include "tests/support/ModelReferenceCheck.h"
#include "CommandFixture.h"

namespace {

// A view that deletes its selection as the task flow view and the test case view do.
class DeletingView : public FakeView {
public:
    using FakeView::FakeView;
    // Each selected step is removed from the object the view shows: a task gives it up through
    // DeleteStep, a test case through its step list. A view that shows neither deletes nothing,
    // and the casts take it that the selected steps are of the shown object's kind.
    void DeleteSelection() override {
        for (CStepKav* step : selectedSteps) {
            if (auto* task = dynamic_cast<CTaskKav*>(ShownObject()))
                task->DeleteStep(static_cast<CTaskStep*>(step));
            else if (auto* testCase = dynamic_cast<CTestCase*>(ShownObject()))
                testCase->GetSteps().Delete(static_cast<CTestStep*>(step));
        }
        // The selection is emptied once the loop ends, so the view keeps no pointers to the steps
        // it just freed.
        selectedSteps.clear();
    }
};

class DeleteRoadsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        // Generate Test Cases runs the batch generation with method step coverage, so the command
        // yields test cases without opening a dialog.
        frame_.Services().run.generateTestCases = [](CWindowKav*, CTransitionKav*, CTaskKav*) {
            GenerateInBatch(kMethodStepCoverage, nullptr);
        };
    }

    // Generate > Generate Test Cases on the whole project.
    void Generate() {
        // With the root task selected the generation covers the whole project; the assertion stops
        // a road early if no test cases came out, since the test-step and all-test-cases roads
        // need them.
        Focus(tasks_).selectedTask = Project().GetRootTask();
        frame_.OnCommand(command::kGenerateTestCases);
        ASSERT_FALSE(Project().GetTestCases().empty());
    }

    // All four pages lose focus so that the frame sends Delete to this view. views_ owns the view
    // through a unique_ptr, so the returned reference stays valid until views_ is cleared.
    DeletingView& OpenView(PaneKind kind, CKavroObj* object) {
        tasks_.focused = requirements_.focused = windows_.focused = testData_.focused = false;
        views_.push_back(std::make_unique<DeletingView>(kind, object));
        auto& view = static_cast<DeletingView&>(*views_.back());
        view.frame = &frame_;
        frame_.AddView(&view);
        window_.activeView = &view;
        return view;
    }

    CTaskStep* TaskStep(const std::string& task, const std::string& name) {
        return Task(task)->GetSteps().FindIf([&](const CTaskStep* step) { return step->GetNameRef() == name; });
    }

    // A Yes is queued first, so the confirmation question that Delete asks is answered and the
    // delete goes through.
    void Delete() {
        TestInteraction().answers = {MessageAnswer::Yes};
        frame_.OnCommand(command::kDelete);
    }

    // Deletes the named task from the tasks page and checks that no task of that name is left.
    void DeleteTask(const std::string& name) {
        Focus(tasks_).selectedTask = Task(name);
        ASSERT_NE(tasks_.selectedTask, nullptr);
        Delete();
        EXPECT_EQ(Task(name), nullptr);
    }
};

}  // namespace

TEST_F(DeleteRoadsTest, NothingRefersToWhatADeleteFreedAndUndoBringsItBack) {
    // Each selects the object where the user would and deletes it as the user would.
    const struct {
        const char* what;
        std::function<void()> run;
    } roads[] = {
        {"building block", [this] { DeleteTask("EnterClientAndCalculate"); }},
        {"task", [this] { DeleteTask("CalculatePremiums"); }},
        {"task steps",
         [this] {
             OpenView(PaneKind::TaskFlowView, Task("EnterClientAndCalculate")).selectedSteps = {
                 TaskStep("EnterClientAndCalculate", "Choose vehicle"),
                 TaskStep("EnterClientAndCalculate", "Enter engine power")};
             Delete();
         }},
        {"transition",
         [this] {
             OpenView(PaneKind::WindowView, Window("Insurance")).selectedTransition = Transition("Calculate", "Calculate");
             Delete();
         }},
        {"window",
         [this] {
             Focus(windows_).selectedWindow = Window("Error");
             Delete();
         }},
        {"controls",
         [this] {
             OpenView(PaneKind::WindowView, Window("Insurance")).selectedControls = {Window("Calculate"),
                                                                                     Window("Vehicle_GRP")};
             Delete();
         }},
        {"requirement",
         [this] {
             Focus(requirements_).selectedRequirement = Project().FindRequirement("R1", false);
             Delete();
         }},
        // As the test data page deletes a data set.
        {"data set",
         [this] {
             CDataSet* clients = Project().FindDataSet("Clients", false);
             // References in the tasks go before the data set itself, so no task step still names
             // it once it is freed; SetModified then records the undo step under the tip the page
             // uses.
             Project().RemoveReferencesFromTasks(nullptr, nullptr, nullptr, nullptr, clients);
             Project().GetDataSets().Delete(clients);
             frame_.SetModified("Delete Data Set");
         }},
        {"test steps",
         [this] {
             CTestCase* testCase = Project().GetTestCases().front();
             // More than two steps are required, so deleting the second one never deletes the test
             // case's last step, which the frame refuses.
             ASSERT_GT(testCase->GetSteps().size(), 2u);
             OpenView(PaneKind::TestCaseView, testCase).selectedSteps = {testCase->GetSteps()[1]};
             Delete();
         }},
        {"all test cases",
         [this] {
             TestInteraction().answers = {MessageAnswer::Yes};
             frame_.OnCommand(command::kDeleteAllTestCases);
         }},
    };
    // Each road starts from the project freshly loaded and generated, so no road sees what an
    // earlier road deleted.
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        // The views point into the old project, so they are dropped and the active view is reset
        // before it closes and reloads.
        frame_.CloseProject(false);
        views_.clear();
        window_.activeView = nullptr;
        ASSERT_EQ(frame_.LoadProject(path_, true, true), 1);
        Generate();
        ASSERT_EQ(DanglingReferences(Project()), std::vector<std::string>{});
        const std::string before = ProjectText();

        road.run();
        EXPECT_EQ(DanglingReferences(Project()), std::vector<std::string>{});
        const std::string deleted = ProjectText();
        // This shows the road really deleted something, so the checks after Undo and Redo below
        // compare different texts.
        EXPECT_NE(deleted, before);

        frame_.Undo();
        EXPECT_EQ(ProjectText(), before);
        EXPECT_EQ(DanglingReferences(Project()), std::vector<std::string>{});
        frame_.Redo();
        EXPECT_EQ(ProjectText(), deleted);
        EXPECT_EQ(DanglingReferences(Project()), std::vector<std::string>{});
        // The views are unregistered from the frame before the next pass clears views_, so the
        // frame holds no pointer to a destroyed view.
        for (auto& view : views_) frame_.RemoveView(view.get());
    }
}
