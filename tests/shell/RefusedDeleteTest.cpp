// A delete that the model refuses changes nothing, by every road that can be refused: the
// message shows, no undo step is recorded, the modified flag, the views and the project stay as
// they were. The sample lies beside a writable library whose label a cut can bring into a window
// of the main file, where the window table will not delete it with that window.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/TaskStep.h"
#include "platform/Clipboard.h"
#include "shell/BatchSteps.h"
#include "shell/ClipboardObjects.h"
#include "shell/CommandIds.h"
#include "tests/support/ProjectFileText.h"
#include "CommandFixture.h"

namespace {

// Each test here starts from the sample plus a writable library, with test cases already
// generated.
class RefusedDeleteTest : public CommandFixture {
protected:
    void SetUp() override {
        // Lib.xml holds a Report window with the Copies_TXT label inside it.
        folder_.Write("Lib.xml",
                      ProjectFileText("pl", "Lib", ">",
                                      "<WND ID=\"LW_Report\" Name=\"Report\" Type=\"2\" PosR=\"300\" PosB=\"200\"/>"
                                      "<WND ID=\"LW_CopiesLabel\" ParentID=\"LW_Report\" Name=\"Copies_TXT\" "
                                      "Type=\"5\" PosL=\"130\" PosR=\"200\" PosT=\"20\" PosB=\"40\"/>"));
        std::string main = ScratchFolder::Read(path_);
        // This finds the "/>" that ends the PROJECT tag. For example, <PROJECT ID="pm" .../>
        // becomes <PROJECT ID="pm" ...><FILE ID="F_Lib" Path="Lib.xml"/></PROJECT>, so the main
        // file includes the library.
        const std::size_t end = main.find("/>", main.find("<PROJECT "));
        ASSERT_NE(end, std::string::npos);
        main.replace(end, 2, "><FILE ID=\"F_Lib\" Path=\"Lib.xml\"/></PROJECT>");
        folder_.Write("Insurance.xml", main);
        CommandFixture::SetUp();
        // Test case generation is swapped for a batch run with step coverage, so Generate needs no
        // further input.
        frame_.Services().run.generateTestCases = [](CWindowKav*, CTransitionKav*, CTaskKav*) {
            GenerateInBatch(kMethodStepCoverage, nullptr);
        };
        Generate();
    }
    void Generate() {
        // Selecting the root task makes the command generate for the whole project.
        Focus(tasks_).selectedTask = Project().GetRootTask();
        frame_.OnCommand(command::kGenerateTestCases);
        ASSERT_FALSE(Project().GetTestCases().empty());
    }
    // The project as loaded and generated again, without views.
    void Reload() {
        // Views are removed from the frame and the active view is cleared before the project
        // closes, so no view outlives the objects it shows.
        for (auto& view : views_) frame_.RemoveView(view.get());
        views_.clear();
        window_.activeView = nullptr;
        frame_.CloseProject(false);
        // The clipboard is emptied so a cut from an earlier road cannot carry over into the next
        // project.
        ClearClipboardObjects();
        ASSERT_EQ(frame_.LoadProject(path_, true, true), 1);
        Generate();
    }
    void TearDown() override { ClearClipboardObjects(); }

    // Cut on the Windows page, paste onto a window of the main file: the label keeps its library.
    void MoveLabelInto(const std::string& parent) {
        // The cut starts from the Windows page, because the focus goes to the windows page before
        // Cut.
        Focus(windows_).selectedWindow = Window("Copies_TXT");
        frame_.OnCommand(command::kCut);
        windows_.selectedWindow = Window(parent);
        frame_.OnCommand(command::kPaste);
        // The paste must put the label under the parent while it stays in the library's file.
        ASSERT_EQ(Window("Copies_TXT")->GetParent(), Window(parent));
        ASSERT_NE(Window("Copies_TXT")->GetFile(), Project().GetMainFile());
    }

    // The command, every question answered Yes.
    void Run(int command) {
        TestInteraction().messages.clear();
        // Two Yes answers cover the delete confirmation and one more question. The first test sees
        // two messages, with the refusal last.
        TestInteraction().answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        frame_.OnCommand(command);
    }

    // What a refused delete must leave as it was.
    struct Observed {
        std::string text;
        std::string undoTip;
        int modified;
        // The defaulted == compares the project text, the undo tip and the modified flag together.
        bool operator==(const Observed&) const = default;
        // On failure, gtest prints the undo tip, the flag and the text length instead of the whole
        // project text.
        friend void PrintTo(const Observed& observed, std::ostream* out) {
            *out << observed.undoTip << ", modified " << observed.modified << ", " << observed.text.size()
                 << " bytes of project";
        }
    };
    Observed Observe() { return {ProjectText(), frame_.GetUndoTip(), Project().IsModified()}; }
    // An open view that has the focus: no page tree has it.
    FakeView& FocusedView(PaneKind kind, CKavroObj* object) {
        // Clearing focus on all four pages makes the frame send commands to the active view.
        tasks_.focused = requirements_.focused = windows_.focused = testData_.focused = false;
        return ActiveView(kind, object);
    }
    std::vector<int> PageRebuilds() const {
        // The three page rebuild counters and the Tasks page's full-update counter are compared as
        // one vector.
        return {tasks_.rebuilds, requirements_.rebuilds, windows_.rebuilds, tasks_.allItemsUpdated};
    }

    // A view that asks the model as the task-flow view does before it deletes.
    class FlowView : public FakeView {
    public:
        using FakeView::FakeView;
        // Like the flow view, this asks the model first. A selected connection is checked with
        // CanDisconnectSteps. Otherwise every selected step must pass CanDeleteStep, so one
        // refused step refuses all, and an empty selection passes.
        bool CanDeleteSelection() const override {
            auto& task = static_cast<CTaskKav&>(*ShownObject());
            if (selectedConnection) return task.CanDisconnectSteps(from, to);
            for (CStepKav* step : selectedSteps)
                if (!task.CanDeleteStep(static_cast<CTaskStep*>(step))) return false;
            return true;
        }
        CTaskStep* from = nullptr;
        CTaskStep* to = nullptr;
    };
    FlowView& OpenFlow(const std::string& taskName, const std::vector<std::string>& stepNames) {
        CTaskKav* task = Task(taskName);
        // views_ owns the view. Its unique_ptr keeps the view's address fixed when views_ grows,
        // so the frame's pointer and the returned reference stay valid.
        views_.push_back(std::make_unique<FlowView>(PaneKind::TaskFlowView, task));
        auto& view = static_cast<FlowView&>(*views_.back());
        view.frame = &frame_;
        view.startStep = task->GetStartStep();
        for (const std::string& name : stepNames)
            view.selectedSteps.push_back(
                task->GetSteps().FindIf([&](const CTaskStep* step) { return step->GetName() == name; }));
        frame_.AddView(&view);
        tasks_.focused = requirements_.focused = windows_.focused = testData_.focused = false;
        window_.activeView = &view;
        return view;
    }
};

}  // namespace

TEST_F(RefusedDeleteTest, AWindowDeleteTheWindowListRefusesLeavesTheWindowsReferencesAndViews) {
    // The Error window now holds the library's label, and the window table refuses to remove that
    // label together with Error.
    MoveLabelInto("Error");
    FakeView& errorView = ActiveView(PaneKind::WindowView, Window("Error"));
    errorView.selectedControls = {Window("ErrorText_TXT")};
    const Observed before = Observe();
    // The test-case count and the rebuild counter are taken before the delete to show the refusal
    // regenerated and rebuilt nothing.
    const std::size_t testCases = Project().GetTestCases().size();
    const int rebuilds = windows_.rebuilds;

    Focus(windows_).selectedWindow = Window("Error");
    Run(command::kDelete);

    // The last of the two messages is the refusal, shown with the "Fatal Error" caption.
    ASSERT_EQ(Shown().size(), 2u) << ShownText();
    EXPECT_EQ(Shown()[1], "Window Copies_TXT not found while removing! [W0542]");
    EXPECT_EQ(MessageCaption(1), "Fatal Error");
    EXPECT_EQ(Observe(), before);
    EXPECT_EQ(Project().GetTestCases().size(), testCases);
    EXPECT_EQ(errorView.closeRequests, 0);
    EXPECT_EQ(errorView.selectedControls, std::vector<CWindowKav*>{Window("ErrorText_TXT")});
    EXPECT_EQ(windows_.rebuilds, rebuilds);

    // What the save writes opens with the step still leading to the window.
    ASSERT_EQ(frame_.SaveOrSendProject(0), 1) << ShownText();
    ASSERT_EQ(Reopen(path_), 1);
    const CTaskStep* step = nullptr;
    for (CTaskKav* task : Project().GetTasks())
        if (!step) step = task->FindStepByID("S_TooYoung");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetDestWindow(), Window("Error"));
}

TEST_F(RefusedDeleteTest, EveryDeleteRoadThatCanBeRefusedShowsWhyAndChangesNothing) {
    // std::erase drops the child from its parent's list but leaves the child's parent pointer as
    // it was. The two then disagree, which is what the model refuses on.
    const auto takeFromParent = [](auto* child) { std::erase(child->GetParent()->GetChildren(), child); };
    const auto selectTaskItsParentLost = [&](const std::string& name) {
        // The name is captured by value because the outer parameter no longer exists when the road
        // runs later in the loop.
        return [&, name] {
            takeFromParent(Task(name));
            Focus(tasks_).selectedTask = Task(name);
        };
    };
    // The group box holds the library's label; the button before it could go alone.
    const auto selectControlsHoldingTheLabel = [&] {
        MoveLabelInto("Vehicle_GRP");
        FocusedView(PaneKind::WindowView, Window("Insurance")).selectedControls = {Window("Calculate"),
                                                                                 Window("Vehicle_GRP")};
    };
    // The second step's connection lists disagree with its successor's; the first could go alone.
    const auto selectStepsTheLastBroken = [&] {
        FlowView& flow = OpenFlow("EnterClientAndCalculate", {"Choose vehicle", "Enter engine power"});
        auto* power = static_cast<CTaskStep*>(flow.selectedSteps[1]);
        // The successor is added as a predecessor, so the step's two connection lists disagree
        // with its successor's.
        power->GetPredecessors().push_back(power->GetSuccessors().front());
    };
    const struct {
        const char* what;
        std::function<void()> refuse;  // makes the model refuse and selects the object
        int command;
        std::string message;
        std::string caption;
    } roads[] = {
        {"window from the Windows page",
         [&] {
             MoveLabelInto("Error");
             Focus(windows_).selectedWindow = Window("Error");
         },
         command::kDelete, "Window Copies_TXT not found while removing! [W0542]", "Fatal Error"},
        {"several controls, the last refused",
         selectControlsHoldingTheLabel,
         command::kDelete, "Window Copies_TXT not found while removing! [W0542]", "Fatal Error"},
        {"a cut of controls",
         selectControlsHoldingTheLabel,
         command::kCut, "Window Copies_TXT not found while removing! [W0542]", "Fatal Error"},
        {"task",
         selectTaskItsParentLost("CalculatePremiums"),
         command::kDelete,
         "Cannot delete relationship: Task CalculatePremiums is not a child of task Project Insurance! [W0587]",
         "Fatal Error"},
        {"building block",
         selectTaskItsParentLost("EnterClientAndCalculate"),
         command::kDelete,
         "Cannot delete relationship: Task EnterClientAndCalculate is not a child of task Project Insurance! [W0587]",
         "Fatal Error"},
        {"requirement",
         [&] {
             CRequirement* surcharge = Project().FindRequirement("R1_1", false);
             takeFromParent(surcharge);
             Focus(requirements_).selectedRequirement = surcharge;
         },
         command::kDelete, "Cannot delete relationship: Requirement R1_1 is not a child of requirement R1! [W0998]",
         "Fatal Error"},
        {"task steps, the last refused",
         selectStepsTheLastBroken,
         command::kDelete, "Fatal Error: TaskStep structure corrupted! [F0116]", "Deletion failed"},
        {"a cut of task steps",
         selectStepsTheLastBroken,
         command::kCut, "Fatal Error: TaskStep structure corrupted! [F0116]", "Deletion failed"},
        {"connection",
         [&] {
             // The start step's only successor is connected back to the start step unchecked. The
             // cycle makes the model refuse to disconnect the selected connection.
             CTaskKav* task = Task("EnterClientAndCalculate");
             FlowView& flow = OpenFlow("EnterClientAndCalculate", {});
             flow.selectedConnection = true;
             flow.from = task->GetStartStep();
             flow.to = flow.from->GetSuccessors().front();
             ASSERT_EQ(flow.to->GetPredecessors().size(), 1u);
             task->ConnectStepsUnchecked(flow.to, flow.from);
         },
         command::kDelete, "Illegal connection: No cycles are allowed! [W0588]", "Deletion failed"},
        {"transition its start window does not hold",
         [&] {
             CTransitionKav* transition = Transition("Calculate", "Calculate_TooYoung");
             // Close does not hold the transition, so deleting it from the Insurance view cannot
             // find its start window.
             transition->SetStartWindow(Window("Close"));
             FocusedView(PaneKind::WindowView, Window("Insurance")).selectedTransition = transition;
         },
         command::kDelete, "Fatal Error: Invalid start window while deleting a transition! [F0025]", "Fatal Error"},
        {"every step of a test case",
         [&] {
             // Selecting all of the first test case's steps would leave it with zero steps, which
             // W0599 forbids.
             CTestCase* testCase = Project().GetTestCases().front();
             FakeView& view = FocusedView(PaneKind::TestCaseView, testCase);
             for (CTestStep* step : testCase->GetSteps()) view.selectedSteps.push_back(step);
         },
         command::kDelete, "A test case must have at least 1 step! [W0599]", "Delete Test Steps"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        // Every road starts from a freshly loaded and generated project, so one road's broken
        // model cannot cause the next refusal.
        Reload();
        road.refuse();
        const Observed before = Observe();
        const std::vector<int> rebuilds = PageRebuilds();
        // Page roads leave activeView null, and then the view checks below are skipped.
        FakeView* view = static_cast<FakeView*>(window_.activeView);
        const int refreshes = view ? view->refreshes : 0;
        const std::vector<CWindowKav*> controls = view ? view->selectedControls : std::vector<CWindowKav*>{};
        const std::vector<CStepKav*> steps = view ? view->selectedSteps : std::vector<CStepKav*>{};

        Run(road.command);

        // A refusal shows at least one message. The last one must be the road's own reason, with
        // its caption.
        ASSERT_FALSE(Shown().empty());
        EXPECT_EQ(Shown().back(), road.message);
        EXPECT_EQ(TestInteraction().messages.back().caption, road.caption);
        EXPECT_EQ(Observe(), before);
        EXPECT_EQ(PageRebuilds(), rebuilds);
        // A refused cut leaves nothing on the clipboard, neither windows nor task steps.
        EXPECT_EQ(GetClipboardObject(kWindowListCopyFormat), nullptr);
        EXPECT_EQ(GetClipboardTaskSteps(), nullptr);
        if (!view) continue;
        EXPECT_EQ(view->closeRequests, 0);
        EXPECT_EQ(view->refreshes, refreshes);
        EXPECT_EQ(view->selectedControls, controls);
        EXPECT_EQ(view->selectedSteps, steps);
    }
}
