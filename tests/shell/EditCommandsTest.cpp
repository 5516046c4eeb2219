// Cut, Copy, Paste, Delete and Delete All Test Cases on the sample project, each taken back by
// Undo to the snapshot before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "model/PreOrder.h"
#include "model/TaskStep.h"
#include "platform/Clipboard.h"
#include "shell/ClipboardObjects.h"
#include "shell/CommandIds.h"
#include "CommandFixture.h"
#include "model/windows/WindowTypes.h"
#include "tests/import/SmallStack.h"
#include "tests/support/TaskChain.h"

namespace {

class EditCommandsTest : public CommandFixture {
protected:
    // Clipboard copies point into the project, so they are cleared after every test and none
    // reaches the next test's project.
    void TearDown() override { ClearClipboardObjects(); }

    // The flow view of CalculatePremiums with the steps selected.
    FakeView& PremiumsFlow(const std::vector<std::string>& stepIds) {
        CTaskKav* task = Task("CalculatePremiums");
        FakeView& flow = ActiveView(PaneKind::TaskFlowView, task);
        // The start step is given to the view, so the frame can tell when the selection includes
        // it; the selected steps are looked up by ID.
        flow.startStep = task->GetStartStep();
        for (const std::string& id : stepIds) flow.selectedSteps.push_back(task->FindStepByID(id));
        return flow;
    }

    // The steps named so in the task's list, in order.
    static std::vector<CTaskStep*> StepsNamed(CTaskKav& task, const std::string& name) {
        std::vector<CTaskStep*> steps;
        for (CTaskStep* step : task.GetSteps())
            if (step->GetName() == name) steps.push_back(step);
        return steps;
    }
};

}  // namespace

TEST_F(EditCommandsTest, CopyInAFlowViewWithTheStartStepSelectedCopiesNothing) {
    FakeView& flow = PremiumsFlow({"S_PremiumsStart", "S_EachClient"});
    EXPECT_FALSE(frame_.GetCommandState(command::kCopy).enabled);
    EXPECT_FALSE(frame_.GetCommandState(command::kCut).enabled);
    frame_.OnCommand(command::kCopy);
    // Copy is issued even though it is disabled, and the clipboard must still hold no task steps;
    // dropping the first selected step, the start step, enables Copy again.
    EXPECT_EQ(GetClipboardTaskSteps(), nullptr);
    flow.selectedSteps.erase(flow.selectedSteps.begin());
    EXPECT_TRUE(frame_.GetCommandState(command::kCopy).enabled);
}

TEST_F(EditCommandsTest, PastingStepsTwiceGivesTwoCopiesJoinedAsTheOriginals) {
    FakeView& flow = PremiumsFlow({"S_EachClient", "S_Close"});
    CTaskKav& task = *Task("CalculatePremiums");
    frame_.OnCommand(command::kCopy);
    ASSERT_NE(GetClipboardTaskSteps(), nullptr);
    EXPECT_TRUE(frame_.GetCommandState(command::kPaste).enabled);
    const std::string beforeFirst = ProjectText();
    frame_.OnCommand(command::kPaste);
    const std::string beforeSecond = ProjectText();
    frame_.OnCommand(command::kPaste);

    // Seven steps: the task's own three plus two copied steps for each of the two pastes.
    EXPECT_EQ(task.GetSteps().size(), 7u);
    const std::vector<CTaskStep*> calls = StepsNamed(task, "EnterClientAndCalculate");
    const std::vector<CTaskStep*> closes = StepsNamed(task, "Close");
    ASSERT_EQ(calls.size(), 3u);
    ASSERT_EQ(closes.size(), 3u);
    // Index 0 is the original step, so the loop checks only the two pasted copies: each call step
    // leads to its own Close, calls the same block and has a fresh ID.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(calls[i]->GetSuccessors(), std::vector<CTaskStep*>{closes[i]});
        EXPECT_EQ(calls[i]->GetSubTask(), Task("EnterClientAndCalculate"));
        EXPECT_NE(calls[i]->GetId(), calls[0]->GetId());
    }
    // The clipboard keeps its own copies.
    ASSERT_EQ(GetClipboardTaskSteps()->size(), 2u);
    EXPECT_FALSE(task.GetSteps().Contains((*GetClipboardTaskSteps())[0]));
    // One relayout for each paste.
    EXPECT_EQ(flow.relayouts, 2);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Paste Task Step(s)");

    frame_.OnCommand(command::kUndo);
    EXPECT_EQ(ProjectText(), beforeSecond);
    // Each Undo goes back one paste, to the text taken just before it.
    frame_.OnCommand(command::kUndo);
    EXPECT_EQ(ProjectText(), beforeFirst);
}

TEST_F(EditCommandsTest, PastingATaskUnderABlockItCallsIsRefusedAndChangesNothing) {
    Focus(tasks_).selectedTask = Task("CalculatePremiums");
    frame_.OnCommand(command::kCopy);
    ASSERT_NE(GetClipboardTask(), nullptr);
    tasks_.selectedTask = Task("EnterClientAndCalculate");
    const std::string before = ProjectText();
    const std::size_t tasks = Project().GetTasks().size();
    ASSERT_TRUE(frame_.GetCommandState(command::kPaste).enabled);
    // CalculatePremiums has a step that calls EnterClientAndCalculate, so pasting its copy under
    // that block would put the block in the flow of its own descendant; the message names the copy
    // by the name the paste gives it, CalculatePremiums1.
    frame_.OnCommand(command::kPaste);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "Illegal relationship: Task 'EnterClientAndCalculate' is used in the task flow of its "
                          "descendant task 'CalculatePremiums1'! [W0580]");
    EXPECT_EQ(MessageCaption(0), "Paste Error");
    EXPECT_EQ(Project().GetTasks().size(), tasks);
    EXPECT_EQ(ProjectText(), before);
    // A refused paste leaves no undo step behind.
    EXPECT_FALSE(frame_.GetCommandState(command::kUndo).enabled);

    // Under the project it is pasted with a name of its own, and Undo takes it away again.
    tasks_.selectedTask = Project().GetRootTask();
    frame_.OnCommand(command::kPaste);
    CTaskKav* pasted = Task("CalculatePremiums1");
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetParent(), Project().GetRootTask());
    EXPECT_EQ(pasted->GetSteps().size(), 3u);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Paste Task");
    frame_.OnCommand(command::kUndo);
    EXPECT_EQ(ProjectText(), before);
}

TEST_F(EditCommandsTest, ACutTaskMovesToItsNewParentOnPaste) {
    // A folder task in the main file, hung under the root, serves as the new parent for the cut
    // task.
    auto* folder = new CTaskKav("Folder", kTaskFolder);
    folder->SetFile(Project().GetMainFile());
    Project().GetTasks().Add(folder);
    ASSERT_TRUE(Project().GetRootTask()->AddChild(folder));
    CTaskKav* task = Task("RefuseYoungClient");
    Focus(tasks_).selectedTask = task;
    frame_.OnCommand(command::kCut);
    EXPECT_EQ(frame_.GetPickMode(), 10);
    EXPECT_EQ(window_.status, "Select the new Parent Task and press Paste");
    EXPECT_EQ(tasks_.cutTask, task);
    // Cut only marks the task and enters the pick mode; the task keeps its parent until Paste.
    EXPECT_EQ(task->GetParent(), Project().GetRootTask());
    EXPECT_TRUE(frame_.GetCommandState(command::kCut).enabled);

    tasks_.selectedTask = folder;
    frame_.OnCommand(command::kPaste);
    EXPECT_EQ(task->GetParent(), folder);
    EXPECT_EQ(frame_.GetPickMode(), 0);
    // After the move the cut marker is gone from the clipboard, so a second Paste has nothing to
    // move.
    EXPECT_EQ(GetClipboardObject("CF_KAVRO_TASK_CUT"), nullptr);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Paste Task");
}

TEST_F(EditCommandsTest, WindowsPasteIntoTheirNewParentOnlyWhenTheyFit) {
    CWindowKav* dialog = Window("Insurance");
    FakeView& view = ActiveView(PaneKind::WindowView, Window("Error"));
    view.selectedControls = {Window("Age"), Window("Calculate")};
    frame_.OnCommand(command::kCopy);
    ASSERT_NE(GetClipboardObject("CF_KAVRO_WINDOWLIST_COPY"), nullptr);
    const std::size_t windows = Project().GetWindowList().GetCount();
    // The copies go into Error, the window the active view shows; the pasted Age takes the name
    // Age1 because Age already exists.
    frame_.OnCommand(command::kPaste);
    EXPECT_EQ(Project().GetWindowList().GetCount(), windows + 2);
    CWindowKav* age = Project().GetWindowList().FindByName("Age1", nullptr);
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->GetParent(), Window("Error"));
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Paste Window");

    // The dialog does not fit into its own button.
    Focus(windows_).selectedWindow = dialog;
    frame_.OnCommand(command::kCopy);
    windows_.selectedWindow = Window("Calculate");
    // Pasting the copied Insurance dialog into its own Calculate button is refused with a message,
    // and the window count stays at what the first paste left.
    frame_.OnCommand(command::kPaste);
    EXPECT_EQ(Shown(), std::vector<std::string>{"The window to paste does not fit into the selected new parent "
                                                "window! [W1040]"});
    EXPECT_EQ(Project().GetWindowList().GetCount(), windows + 2);
}

// The copies on the clipboard point into the project: whatever puts another project in its place
// takes them away, a failed import's revert as much as Undo.
TEST_F(EditCommandsTest, EveryReplacementOfTheProjectTakesTheClipboardsCopiesAway) {
    // The import is made to fail, so the frame reverts to the project it had before; Other.xml is
    // a copy of the project file to import from.
    frame_.Services().importers.importProjectData = [](const std::string&, MessageLog&) { return 0; };
    const std::string source = std::filesystem::path(path_).replace_filename("Other.xml").string();
    std::filesystem::copy_file(path_, source);
    const struct {
        const char* road;
        std::function<void()> replace;
    } roads[] = {
        {"undo", [&] { frame_.OnCommand(command::kUndo); }},
        {"a failed import's revert",
         [&] {
             TestInteraction().paths = {source};
             frame_.OnCommand(command::kImportProjectData);
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        FakeView& view = ActiveView(PaneKind::WindowView, Window("Error"));
        view.selectedControls = {Window("Age"), Window("Calculate")};
        // A copy followed by a paste leaves content on the clipboard and an undo step to take
        // back.
        frame_.OnCommand(command::kCopy);
        frame_.OnCommand(command::kPaste);
        ASSERT_NE(GetClipboardObject("CF_KAVRO_WINDOWLIST_COPY"), nullptr);
        // The active view is cleared so the commands of the replacing road do not go to a view of
        // the old project.
        window_.activeView = nullptr;
        road.replace();
        EXPECT_EQ(GetClipboardObject("CF_KAVRO_WINDOWLIST_COPY"), nullptr);
    }
}

// A window copy on the clipboard keeps its transitions, which lead to the project's windows:
// every road that frees or replaces one of those takes the copies' transitions into it along as
// it takes the project's, so that a paste brings back none into a window the project let go.
TEST_F(EditCommandsTest, TheClipboardsWindowCopiesLeadOnlyIntoTheProjectOnEveryRoad) {
    // The dialogs are stubbed: every import fails, every type change picks a group box and every
    // replacement picks Insurance.
    frame_.Services().importers.importProjectData = [](const std::string&, MessageLog&) { return 0; };
    frame_.Services().editors.chooseWindowType = [](CWindowKav&) { return kWndGroupBox; };
    frame_.Services().editors.chooseReplacement = [this](CWindowKav*&, CWindowKav*& replacement) {
        replacement = Window("Insurance");
        return true;
    };
    const std::string source = std::filesystem::path(path_).replace_filename("Other.xml").string();
    std::filesystem::copy_file(path_, source);
    const auto reopen = [&] {
        // Views and page selections point into the project, so they are reset before it closes and
        // loads again.
        window_.activeView = nullptr;
        windows_.selectedWindow = nullptr;
        windows_.focused = false;
        frame_.CloseProject(false);
        ASSERT_EQ(frame_.LoadProject(path_, true, true), 1);
    };
    // Calculate's transitions lead to Insurance and, three of them, to Error.
    const auto copyInView = [&] {
        ActiveView(PaneKind::WindowView, Window("Insurance")).selectedControls = {Window("Calculate")};
        frame_.OnCommand(command::kCopy);
    };
    const auto copyOnPage = [&] {
        window_.activeView = nullptr;
        Focus(windows_).selectedWindow = Window("Calculate");
        frame_.OnCommand(command::kCopy);
    };
    // Runs a command on Error selected on the windows page; only Delete asks a question, so only
    // Delete gets a Yes queued.
    const auto onErrorInPage = [&](int command) {
        window_.activeView = nullptr;
        Focus(windows_).selectedWindow = Window("Error");
        if (command == command::kDelete) TestInteraction().answers = {MessageAnswer::Yes};
        frame_.OnCommand(command);
    };
    const auto change = [&] {
        // An edit that touches no window gives Undo and Redo a step to take, so that they replace
        // the whole project.
        Project().SetDescription("Changed");
        frame_.SetModified("Edit Project Properties");
    };
    // copiesLeadTo lists, sorted, where the clipboard copies' transitions lead after the road.
    // After a delete only the transition to Insurance is left. A type change keeps all four
    // transitions, with the three to Error now leading to the new Error. A replacement sends all
    // four to Insurance. The roads that replace the project leave the clipboard empty.
    const struct {
        const char* road;
        std::function<void()> run;
        std::vector<std::string> copiesLeadTo;
    } roads[] = {
        {"delete, copied in a window view",
         [&] {
             copyInView();
             onErrorInPage(command::kDelete);
         },
         {"Insurance"}},
        {"delete, copied on the windows page",
         [&] {
             copyOnPage();
             onErrorInPage(command::kDelete);
         },
         {"Insurance"}},
        // The cut copies the dialog dragged below the control and frees it.
        {"cut",
         [&] {
             // Error is hung below Calculate, so the cut frees it together with Calculate, and the
             // copies keep only transitions to Insurance.
             ASSERT_TRUE(Window("Calculate")->AddChild(Window("Error"), &Project()));
             ActiveView(PaneKind::WindowView, Window("Insurance")).selectedControls = {Window("Calculate")};
             frame_.OnCommand(command::kCut);
         },
         {"Insurance", "Insurance"}},
        {"change of the type",
         [&] {
             copyInView();
             onErrorInPage(command::kChangeWindowType);
         },
         {"Error", "Error", "Error", "Insurance"}},
        {"replacement",
         [&] {
             copyInView();
             onErrorInPage(command::kReplaceWindow);
         },
         {"Insurance", "Insurance", "Insurance", "Insurance"}},
        {"undo",
         [&] {
             change();
             copyInView();
             frame_.OnCommand(command::kUndo);
         },
         {}},
        {"redo",
         [&] {
             change();
             frame_.OnCommand(command::kUndo);
             copyInView();
             frame_.OnCommand(command::kRedo);
         },
         {}},
        {"a failed import's revert",
         [&] {
             copyInView();
             window_.activeView = nullptr;
             TestInteraction().paths = {source};
             frame_.OnCommand(command::kImportProjectData);
         },
         {}},
        {"reopen",
         [&] {
             copyInView();
             reopen();
         },
         {}},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        reopen();
        road.run();
        std::vector<CWindowKav*> copies;
        // Copies can sit under either format, as a single window or as a list, so both are
        // gathered.
        if (auto* copy = static_cast<CWindowKav*>(GetClipboardObject(kWindowCopyFormat))) copies.push_back(copy);
        if (auto* list = static_cast<WindowClipboardList*>(GetClipboardObject(kWindowListCopyFormat)))
            copies.insert(copies.end(), list->begin(), list->end());
        // A destination the table does not hold is read by its address alone.
        const std::vector<CWindowKav*> held = Project().GetWindowList().Snapshot();
        const auto destination = [&](const CTransitionKav* transition) -> std::string {
            const CWindowKav* to = transition->GetDestWindow();
            if (!to) return "none";
            return std::find(held.begin(), held.end(), to) != held.end() ? to->GetName() : "a window let go";
        };
        std::vector<std::string> leadTo;
        // The transitions of each top copy and of every window PreOrder yields below it are
        // gathered; sorting makes the comparison independent of their order.
        for (CWindowKav* copy : TopWindowsOf(copies))
            for (const CWindowKav* window : PreOrder(*copy))
                for (const CTransitionKav* transition : window->GetTransitions())
                    leadTo.push_back(destination(transition));
        std::sort(leadTo.begin(), leadTo.end());
        EXPECT_EQ(leadTo, road.copiesLeadTo);
        // Roads that left a mismatch or an empty clipboard have nothing worth pasting, so the
        // paste check is skipped for them.
        if (leadTo != road.copiesLeadTo || copies.empty()) continue;

        // Pasted, the copies bring no transition out of the project, and the undo step holds them.
        window_.activeView = nullptr;
        Focus(windows_).selectedWindow = Window("Insurance");
        frame_.OnCommand(command::kPaste);
        EXPECT_EQ(frame_.GetUndoTip(), "Undo: Paste Window");
        std::vector<std::string> pastedLeadTo;
        // After the paste no window in the project may have a transition to a window that the
        // window list no longer holds.
        for (const CWindowKav* window : Project().GetWindowList().Snapshot())
            for (const CTransitionKav* transition : window->GetTransitions())
                if (destination(transition) == "a window let go") pastedLeadTo.push_back(window->GetName());
        EXPECT_EQ(pastedLeadTo, std::vector<std::string>{});
        // Undo takes the paste back, leaving the project as the road left it.
        frame_.OnCommand(command::kUndo);
    }
}

TEST_F(EditCommandsTest, DeletingTheLastStepOfATestCaseIsRefused) {
    CTestCase* testCase = AddTestCase(Task("CalculatePremiums"), 1);
    FakeView& view = ActiveView(PaneKind::TestCaseView, testCase);
    // The start step is a local object outside the test case's list; it stands for the view's
    // start node, which may be selected but not deleted.
    CTestStep start("Start", "", "", "", "", "", nullptr, nullptr, 0, 2, "", nullptr, nullptr, nullptr, "");
    view.startStep = &start;
    view.selectedSteps = {&start, testCase->GetSteps()[0]};
    ASSERT_TRUE(frame_.GetCommandState(command::kDelete).enabled);
    frame_.OnCommand(command::kDelete);
    // The selection would leave the test case with no steps, so Delete is refused before the view
    // deletes anything.
    EXPECT_EQ(Shown(), std::vector<std::string>{"A test case must have at least 1 step! [W0599]"});
    EXPECT_EQ(MessageCaption(0), "Delete Test Steps");
    EXPECT_EQ(view.deletions, 0);

    testCase->GetSteps().Add(new CTestStep("More", "", "", "", "", "", nullptr, nullptr, 0, 2, "", nullptr, nullptr,
                                           nullptr, ""));
    TestInteraction().answers = {MessageAnswer::Yes};
    // With a second step added, the same selection leaves one step, so the question is asked and
    // the Yes lets the view delete once.
    frame_.OnCommand(command::kDelete);
    EXPECT_EQ(Shown().back(), "Do you really want to delete these test step(s)? [Q0018]");
    EXPECT_EQ(view.deletions, 1);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Delete Test Step(s)");
}

TEST_F(EditCommandsTest, DeleteAllTestCasesAsksThenReportsAndUndoBringsThemBack) {
    CTestCase* testCase = AddTestCase(Task("CalculatePremiums"), 2);
    // The undo snapshot is taken with the new test case in it, so Undo returns to a project that
    // still holds it.
    frame_.SetModified("Create Test Step");
    FakeView& view = ActiveView(PaneKind::TestCaseView, testCase);
    const std::string before = ProjectText();

    // A No to the question leaves the test case in place; the second run, answered Yes, deletes.
    TestInteraction().answers = {MessageAnswer::No};
    frame_.OnCommand(command::kDeleteAllTestCases);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Do you really want to delete all test cases? [Q0005]"});
    EXPECT_EQ(MessageCaption(0), "Delete Test Cases");
    EXPECT_EQ(Project().GetTestCases().size(), 1u);

    TestInteraction().answers = {MessageAnswer::Yes};
    frame_.OnCommand(command::kDeleteAllTestCases);
    EXPECT_EQ(Shown().back(), "Test cases successfully deleted! [I0013]");
    // Caption 2 is the third message: the refused question, the accepted one, then the success
    // report.
    EXPECT_EQ(MessageCaption(2), "Deletion Successful");
    EXPECT_TRUE(Project().GetTestCases().empty());
    EXPECT_TRUE(Project().GetTestScripts().empty());
    // The view of the deleted test case is asked to close, and the tasks page is refreshed once.
    EXPECT_EQ(view.closeRequests, 1);
    EXPECT_EQ(tasks_.allItemsUpdated, 1);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Delete Test Cases");

    frame_.OnCommand(command::kUndo);
    EXPECT_EQ(ProjectText(), before);
    EXPECT_EQ(Project().GetTestCases().size(), 1u);
}

TEST_F(EditCommandsTest, DeletingATaskTakesItsViewsAndReferencesAlong) {
    CTaskKav* block = Task("EnterClientAndCalculate");
    FakeView& flow = ActiveView(PaneKind::TaskFlowView, block);
    Focus(tasks_).selectedTask = block;
    const std::string before = ProjectText();
    TestInteraction().answers = {MessageAnswer::Yes};
    frame_.OnCommand(command::kDelete);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Do you really want to delete this building block? [Q0020]"});
    EXPECT_EQ(MessageCaption(0), "Delete Building Block");
    EXPECT_EQ(Task("EnterClientAndCalculate"), nullptr);
    EXPECT_EQ(flow.closeRequests, 1);
    // The steps that called it call nothing now.
    EXPECT_EQ(Task("CalculatePremiums")->FindStepByID("S_EachClient")->GetSubTask(), nullptr);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Delete Building Block");
    frame_.OnCommand(command::kUndo);
    EXPECT_EQ(ProjectText(), before);

    // The root task is never deleted.
    tasks_.selectedTask = Project().GetRootTask();
    EXPECT_FALSE(frame_.GetCommandState(command::kDelete).enabled);
}

TEST_F(EditCommandsTest, DeletingControlsOfAWindowViewCutsThemWithoutAQuestion) {
    FakeView& view = ActiveView(PaneKind::WindowView, Window("Insurance"));
    view.selectedControls = {Window("Age"), Window("Age_TXT")};
    const std::size_t windows = Project().GetWindowList().GetCount();
    // Cut on controls of a window view deletes them at once, with no question and under the tip of
    // a delete.
    frame_.OnCommand(command::kCut);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Project().GetWindowList().GetCount(), windows - 2);
    EXPECT_EQ(Window("Age"), nullptr);
    // The step that entered the age enters nothing now.
    EXPECT_EQ(Task("EnterClientAndCalculate")->FindStepByID("S_Age")->GetStartWindow(), nullptr);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Delete Window(s)");
    // The cut controls paste once, back into the dialog.
    frame_.OnCommand(command::kPaste);
    EXPECT_NE(Window("Age"), nullptr);
    EXPECT_EQ(Project().GetWindowList().GetCount(), windows);
}

// A folder and a window nested deeper than a small stack, deleted from their pages: the views of
// the deepest task and window close with them.
TEST_F(EditCommandsTest, DeletingHierarchiesDeeperThanTheStackClosesTheViewsOfEveryLevel) {
    CApplicationKav& project = Project();
    CFileKav* mainFile = project.GetMainFile();
    const std::size_t tasksBefore = project.GetTasks().size();
    const std::size_t windowsBefore = project.GetWindowList().GetCount();
    // Both chains are kDeepHierarchyLevels deep, each level the child of the one before; the top
    // task hangs under the root.
    const TaskChain tasks = AddChain<CTaskKav>(kDeepHierarchyLevels, [&](const std::string& name, CTaskKav* parent, bool) {
        CTaskKav* task = project.GetTasks().Add(new CTaskKav("Deep" + name, kTaskFolder));
        task->SetFile(mainFile);
        EXPECT_TRUE((parent ? parent : project.GetRootTask())->AddChild(task));
        return task;
    });
    const WindowChain windows = AddChain<CWindowKav>(kDeepHierarchyLevels, [&](const std::string& name, CWindowKav* parent, bool) {
        CWindowKav* window = CreateWindowOfType(kWndGroupBox, {.id = "Deep" + name});
        window->SetFile(mainFile);
        EXPECT_TRUE(project.GetWindowList().Add(window));
        if (parent) {
            EXPECT_TRUE(parent->AddChild(window));
        }
        return window;
    });
    FakeView& flow = ActiveView(PaneKind::TaskFlowView, tasks.deepest);
    FakeView& windowView = ActiveView(PaneKind::WindowView, windows.deepest);
    // With no active view, Delete goes to the focused page, and the two Yes answers confirm the
    // two deletes.
    window_.activeView = nullptr;
    TestInteraction().answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    // The deletes run on a small stack, so work that goes one stack frame per level of the
    // hierarchy would not fit.
    RunOnSmallStack([&] {
        Focus(tasks_).selectedTask = tasks.top;
        frame_.OnCommand(command::kDelete);
        Focus(windows_).selectedWindow = windows.top;
        frame_.OnCommand(command::kDelete);
    });
    EXPECT_EQ(flow.closeRequests, 1);
    EXPECT_EQ(windowView.closeRequests, 1);
    EXPECT_TRUE(frame_.GetViews().empty());
    // The counts return to what they were before the chains, so every level was deleted with its
    // top.
    EXPECT_EQ(project.GetTasks().size(), tasksBefore);
    EXPECT_EQ(project.GetWindowList().GetCount(), windowsBefore);
    EXPECT_EQ(Shown().size(), 2u) << "the two questions alone";
}
