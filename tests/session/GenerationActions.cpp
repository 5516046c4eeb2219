// Generation through the program's dialogs with the user's choices of method, coverage and
// scope: for a task or the project, for a window or a transition of a window view, and data
// records for a data set. A modified project is saved first after [W0404], which the user may
// cancel.
#include "ActionFamilies.h"
#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/TaskKav.h"
#include "model/WindowKav.h"
#include "shell/CommandIds.h"
#include "SessionPicks.h"

namespace {

// The answer to [W0404], when the project is modified.
void AnswerSaveFirst(Session& session, const Action& action) {
    session.Answer({action.c % 6 == 0 ? MessageAnswer::Cancel : MessageAnswer::Ok});
}

std::string ForTask(Session& session, const Action& action) {
    CApplicationKav& project = session.Frame().Root();
    CTaskKav* task = action.a % 3 == 0 ? project.GetRootTask() : Pick(Tasks(project, [](const CTaskKav&) { return true; }), action.a);
    session.Focus(&session.TasksPage().Tree());
    session.TasksPage().SelectTask(task);
    session.Frame().OnCommand(command::kGenerateTestCases);
    return "Generate Test Cases for " + Name(task);
}

std::string ForWindow(Session& session, const Action& action) {
    CApplicationKav& project = session.Frame().Root();
    CWindowKav* window = Pick(Windows(project, [](const CWindowKav&) { return true; }), action.a);
    if (!window) return "no window to generate for";
    if (action.b % 2 == 0 || window->GetTransitions().empty()) {
        session.Focus(&session.WindowsPage().Tree());
        session.WindowsPage().SelectWindow(window);
        session.Frame().OnCommand(command::kGenerateTestCases);
        return "Generate Test Cases for window " + Name(window);
    }
    CWindowKav* shown = window->GetParent() ? window->GetParent() : window;
    FakeView& view = session.WindowView(shown, {window});
    view.selectedTransition = window->GetTransitions()[action.c % window->GetTransitions().size()];
    const std::string text = "Generate Test Cases for transition '" + view.selectedTransition->GetName() + "'";
    session.Frame().OnCommand(command::kGenerateTestCases);
    return text;
}

std::string DataRecords(Session& session, const Action& action) {
    const std::vector<CDataSet*> all(session.Frame().Root().GetDataSets().begin(), session.Frame().Root().GetDataSets().end());
    CDataSet* dataSet = Pick(all, action.a);
    if (!dataSet) return "no data set";
    CDataDlg& page = session.TestDataPage();
    session.Focus(&page.Tree());
    page.Tree().Select(page.Tree().ItemOf(*dataSet));
    session.Frame().OnCommand(command::kGenerateDataRecords);
    return "Generate Data Records for '" + dataSet->GetName() + "'";
}

}  // namespace

Session::Outcome RunGeneration(Session& session, const Action& action) {
    AnswerSaveFirst(session, action);
    session.TypeIntoDialogs(action);
    std::string done = action.kind == ActionKind::GenerateWithChoices ? ForTask(session, action)
                       : action.kind == ActionKind::GenerateForWindow ? ForWindow(session, action)
                                                                      : DataRecords(session, action);
    return {done + session.DialogNotes()};
}
