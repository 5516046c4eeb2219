// One user road per row, on the sample with a writable library, followed by save, reopen and
// save: every reference still resolves, the reopened project is the one saved, and it saves to
// the same bytes.
#include <gtest/gtest.h>

#include <functional>

#include "editors/framework/EditorDialog.h"
#include "editors/steps/StepEditorDlg.h"
#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/Requirement.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "shell/CommandIds.h"
#include "tests/support/GlobalState.h"
#include "Session.h"
#include "SessionRun.h"

namespace {

// One test row: the name, which also serves as the test's name, and the walk, which acts on the
// session.
struct Road {
    const char* name;
    std::function<void(Session&)> walk;
    // A road that ends where it began (test cases made and deleted again) changes nothing.
    bool changes = true;
};

// Lookups by name in the sample project. Step dereferences Task's result, so the named task must
// exist.
CTaskKav* Task(Session& session, const std::string& name) { return session.Frame().Root().FindTask(name, false); }
CWindowKav* Window(Session& session, const std::string& name) {
    return session.Frame().Root().GetWindowList().FindByName(name, nullptr);
}
CTaskStep* Step(Session& session, const std::string& task, const std::string& id) {
    return Task(session, task)->FindStepByID(id);
}

void Command(Session& session, int command) { session.Frame().OnCommand(command); }

// The tree is focused and the item selected before the command, as a user would do it.
void OnTasksPage(Session& session, CTaskKav* task, int command) {
    session.Focus(&session.TasksPage().Tree());
    session.TasksPage().SelectTask(task);
    Command(session, command);
}

void OnWindowsPage(Session& session, CWindowKav* window, int command) {
    session.Focus(&session.WindowsPage().Tree());
    session.WindowsPage().SelectWindow(window);
    Command(session, command);
}

// Opens the task's flow with the listed steps selected, and an empty list selects nothing.
// ASSERT_NE returns from this void function on failure, so the command is then skipped.
void InFlow(Session& session, const std::string& task, const std::vector<std::string>& steps, int command) {
    std::vector<CTaskStep*> selected;
    for (const std::string& id : steps) selected.push_back(Step(session, task, id));
    ASSERT_NE(session.Flow(Task(session, task), selected), nullptr);
    Command(session, command);
}

// The rename fails the test if editing cannot begin and fails again if the new name is refused.
template <class Page>
void RenameOnPage(Page& page, int item, const std::string& name) {
    ASSERT_TRUE(page.BeginLabelEdit(item).has_value());
    EXPECT_TRUE(page.EndLabelEdit(item, false, name));
}

// Generation on the root task. Several roads call it first so that later deletions meet existing
// test cases.
void Generate(Session& session) { OnTasksPage(session, session.Frame().Root().GetRootTask(), command::kGenerateTestCases); }

// Every road depends on names in the sample: tasks, step ids, windows and controls. A renamed or
// missing one makes a lookup return null.
const Road kRoads[] = {
    {"NewStepInATaskFlow", [](Session& s) { InFlow(s, "CalculatePremiums", {"S_PremiumsStart"}, command::kNewStep); }},
    {"NewTaskWithItsStartStep", [](Session& s) { OnTasksPage(s, s.Frame().Root().GetRootTask(), command::kNewTask); }},
    {"NewBuildingBlock", [](Session& s) { OnTasksPage(s, s.Frame().Root().GetRootTask(), command::kNewBuildingBlock); }},
    {"NewFolder", [](Session& s) { OnTasksPage(s, s.Frame().Root().GetRootTask(), command::kNewFolder); }},
    {"CopyAndPasteOfAStep",
     [](Session& s) {
         // Copy of the selected step, then Paste with the same flow still active.
         InFlow(s, "CalculatePremiums", {"S_Close"}, command::kCopy);
         Command(s, command::kPaste);
     }},
    {"CutAndPasteOfAStepIntoAnotherFlow",
     [](Session& s) {
         // The step is cut from one flow and pasted into another flow opened with nothing
         // selected.
         InFlow(s, "RefuseYoungClient", {"S_End"}, command::kCut);
         InFlow(s, "CalculatePremiums", {}, command::kPaste);
     }},
    {"CopyAndPasteOfATask",
     [](Session& s) {
         OnTasksPage(s, Task(s, "CalculatePremiums"), command::kCopy);
         OnTasksPage(s, s.Frame().Root().GetRootTask(), command::kPaste);
     }},
    {"CopyAndPasteOfControls",
     [](Session& s) {
         // The view of Insurance opens with Age and Age_TXT selected for Copy. The view of Error,
         // with nothing selected, receives the Paste.
         s.WindowView(Window(s, "Insurance"), {Window(s, "Age"), Window(s, "Age_TXT")});
         Command(s, command::kCopy);
         s.WindowView(Window(s, "Error"), {});
         Command(s, command::kPaste);
     }},
    {"GenerateTestCases", Generate},
    {"EditStepRenamingATransitionStep",
     [](Session& s) {
         // beforeOk renames the step in the dialog just before OK, and EditStep must then return
         // 1.
         s.beforeOk = [](EditorDialog& dialog) { dialog.SetText(kStepName, "Compute"); };
         EXPECT_EQ(s.Frame().EditStep(Step(s, "EnterClientAndCalculate", "S_Calculate"), false,
                                      Task(s, "EnterClientAndCalculate")),
                   1);
     }},
    {"RenameWindow", [](Session& s) {
         RenameOnPage<CWindowDlg>(s.WindowsPage(), s.WindowsPage().Tree().ItemOf(Window(s, "Calculate")), "Compute");
     }},
    {"RenameLibraryWindow", [](Session& s) {
         RenameOnPage<CWindowDlg>(s.WindowsPage(), s.WindowsPage().Tree().ItemOf(Window(s, "Print")), "PrintAll");
     }},
    {"RenameTask", [](Session& s) {
         RenameOnPage<CTaskDlg>(s.TasksPage(), s.TasksPage().Tree().ItemOf(Task(s, "EnterClientAndCalculate")), "EnterClient");
     }},
    {"RenameRequirement", [](Session& s) {
         // Uses the first requirement, so the sample must have at least one; the data set road
         // below likewise needs a data set.
         CRequirement* requirement = s.Frame().Root().GetRequirements()[0];
         RenameOnPage<CReqDlg>(s.RequirementsPage(), s.RequirementsPage().Tree().ItemOf(*requirement), "R9");
     }},
    {"RenameDataSet", [](Session& s) {
         CDataSet* dataSet = s.Frame().Root().GetDataSets()[0];
         RenameOnPage<CDataDlg>(s.TestDataPage(), s.TestDataPage().Tree().ItemOf(*dataSet), "Customers");
     }},
    {"DeleteTask", [](Session& s) { OnTasksPage(s, Task(s, "RefuseYoungClient"), command::kDelete); }},
    {"DeleteBuildingBlock", [](Session& s) { OnTasksPage(s, Task(s, "EnterClientAndCalculate"), command::kDelete); }},
    {"DeleteBuildingBlockAfterGeneration",
     [](Session& s) {
         // Generating first makes the deletion meet test cases that use the building block.
         Generate(s);
         OnTasksPage(s, Task(s, "EnterClientAndCalculate"), command::kDelete);
     }},
    {"DeleteStep", [](Session& s) { InFlow(s, "CalculatePremiums", {"S_Close"}, command::kDelete); }},
    {"DeleteStepAfterGeneration",
     [](Session& s) {
         Generate(s);
         InFlow(s, "EnterClientAndCalculate", {"S_Calculate"}, command::kDelete);
     }},
    {"DeleteWindowThatATransitionStepGoesThrough", [](Session& s) { OnWindowsPage(s, Window(s, "OK"), command::kDelete); }},
    {"DeleteWindowAfterGeneration",
     [](Session& s) {
         Generate(s);
         OnWindowsPage(s, Window(s, "Error"), command::kDelete);
     }},
    {"DeleteControlsOfAWindowView",
     [](Session& s) {
         s.WindowView(Window(s, "Insurance"), {Window(s, "Age")});
         Command(s, command::kDelete);
     }},
    {"DeleteTransitionAfterGeneration",
     [](Session& s) {
         Generate(s);
         FakeView& view = s.WindowView(Window(s, "Calculate"), {});
         // Selecting the first transition of Calculate in its view makes Delete remove that
         // transition. Calculate must have at least one transition.
         view.selectedTransition = Window(s, "Calculate")->GetTransitions()[0];
         Command(s, command::kDelete);
     }},
    {"DeleteLibraryWindow", [](Session& s) { OnWindowsPage(s, Window(s, "Report"), command::kDelete); }},
    {"DeleteRequirement",
     [](Session& s) {
         s.Focus(&s.RequirementsPage().Tree());
         s.RequirementsPage().Tree().Select(s.RequirementsPage().Tree().ItemOf(*s.Frame().Root().GetRequirements()[0]));
         Command(s, command::kDelete);
     }},
    {"DeleteDataSet",
     [](Session& s) {
         s.Focus(&s.TestDataPage().Tree());
         s.TestDataPage().Tree().Select(s.TestDataPage().Tree().ItemOf(*s.Frame().Root().GetDataSets()[0]));
         Command(s, command::kDelete);
     }},
    {"DeleteAllTestCasesAfterGeneration",
     [](Session& s) {
         // Generation followed by Delete All Test Cases returns to the loaded text, which is why
         // this road's changes is false.
         Generate(s);
         Command(s, command::kDeleteAllTestCases);
     },
     false},
};

class SessionRoads : public ::testing::TestWithParam<Road> {};

}  // namespace

// Loads the sample, walks the road and checks the state. It then saves, reopens and saves again
// through the SaveAndReopen action.
TEST_P(SessionRoads, SaveReopensAsSavedAndSavesToTheSameBytes) {
    const SessionFolder folder(GetParam().name);
    Session session(folder.Path());
    const std::string loaded = Session::ProjectText();
    // Sixteen Yes answers are queued so that any question raised during the walk is confirmed.
    TestInteraction().answers.assign(16, MessageAnswer::Yes);
    GetParam().walk(session);
    session.AfterAction();
    if (GetParam().changes) {
        // Catches a road whose commands silently did nothing.
        EXPECT_NE(Session::ProjectText(), loaded) << "the road changed nothing";
    }
    EXPECT_EQ(session.CheckState(), "");
    // The SaveAndReopen action carries the save and reopen checks, and its failure text must be
    // empty.
    const Session::Outcome saved = session.Apply({ActionKind::SaveAndReopen});
    EXPECT_EQ(saved.failure, "");
}

// ValuesIn gives one test per road, named by its name field, which must therefore be a valid test
// name.
INSTANTIATE_TEST_SUITE_P(Road, SessionRoads, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });
