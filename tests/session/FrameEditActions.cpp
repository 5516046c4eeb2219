// The frame's edit commands on the pages, the window views and the flows: new, rename, copy,
// cut, paste and delete of tasks, windows, controls, steps, requirements and data sets, and
// generation with the stored settings.
#include "ActionFamilies.h"
#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/Requirement.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/WindowKav.h"
#include "resources/MessageCatalogue.h"
#include "shell/CommandIds.h"
#include "views/window/NewWindow.h"
#include "SessionPicks.h"

namespace {

// Message number loaded with LoadMessage as the text of the modification recorded after a new
// window or control.
constexpr int kCreateWindowUndo = 48007;

// Edits on the Tasks page; each branch focuses the tree and selects its task, so the frame's
// command applies to that selection.
std::string Tasks(Session& session, const Action& action) {
    CMainFrame& frame = session.Frame();
    CApplicationKav& project = frame.Root();
    CTaskKav* root = project.GetRootTask();
    // The root task is left out of rename, copy, cut and delete picks.
    const auto nonRoot = [root](const CTaskKav& task) { return &task != root; };
    // b % 24 gives names "0" to "23", so repeated actions can give names that already exist; b =
    // 30 gives "6".
    const std::string newName = std::to_string(action.b % 24);
    switch (action.kind) {
        case ActionKind::NewTask: {
            // b % 3 picks task, building block or folder, and the same index names the command in
            // the text.
            static const int kCommands[] = {command::kNewTask, command::kNewBuildingBlock, command::kNewFolder};
            // ::Tasks is the picking helper, reached past this function of the same name; the
            // parent can be any task, root and folders included.
            CTaskKav* parent = Pick(::Tasks(project, [](const CTaskKav&) { return true; }), action.a);
            session.Focus(&session.TasksPage().Tree());
            session.TasksPage().SelectTask(parent);
            frame.OnCommand(kCommands[action.b % 3]);
            return std::string(action.b % 3 == 0 ? "New Task" : action.b % 3 == 1 ? "New Building Block" : "New Folder") +
                   " under " + Name(parent);
        }
        case ActionKind::RenameTask: {
            CTaskKav* task = Pick(::Tasks(project, nonRoot), action.a);
            if (!task) return "no task to rename";
            const std::string old = Name(task);
            // The new name is "Task" plus the number, typed as the tree item's label.
            TypeLabel(session.TasksPage(), session.TasksPage().Tree().ItemOf(task), "Task" + newName);
            return "Rename task " + old + " to 'Task" + newName + "'";
        }
        case ActionKind::CopyTask:
        case ActionKind::CutTask: {
            const bool cut = action.kind == ActionKind::CutTask;
            CTaskKav* task = Pick(::Tasks(project, nonRoot), action.a);
            if (!task) return "no task to copy";
            session.Focus(&session.TasksPage().Tree());
            session.TasksPage().SelectTask(task);
            frame.OnCommand(cut ? command::kCut : command::kCopy);
            // The paste target is picked with b after the copy or cut, from folders and tasks
            // without a parent.
            CTaskKav* parent = Pick(
                ::Tasks(project, [](const CTaskKav& each) { return each.IsFolder() || each.GetParent() == nullptr; }), action.b);
            // The text is built before the paste, while both names are as they were.
            const std::string text = std::string(cut ? "Cut" : "Copy") + " task " + Name(task) + ", paste under " + Name(parent);
            session.TasksPage().SelectTask(parent);
            frame.OnCommand(command::kPaste);
            return text;
        }
        default: {
            const bool block = action.kind == ActionKind::DeleteBuildingBlock;
            // Only DeleteTask and DeleteBuildingBlock reach here; DeleteBuildingBlock takes only
            // building blocks, DeleteTask any task but the root.
            CTaskKav* task = Pick(::Tasks(project,
                                          [&](const CTaskKav& each) {
                                              return nonRoot(each) && (!block || each.GetType() == kTaskBuildingBlock);
                                          }),
                                  action.a);
            if (!task) return "no task to delete";
            // The name is read before the command, which may remove the task.
            const std::string text = "Delete task " + Name(task);
            session.Focus(&session.TasksPage().Tree());
            session.TasksPage().SelectTask(task);
            frame.OnCommand(command::kDelete);
            return text;
        }
    }
}

// Edits of windows and controls, on the Windows page or in a window view.
std::string Windows(Session& session, const Action& action) {
    CMainFrame& frame = session.Frame();
    CApplicationKav& project = frame.Root();
    const auto top = [](const CWindowKav& window) { return !window.GetParent(); };
    const auto any = [](const CWindowKav&) { return true; };
    const std::string newName = std::to_string(action.b % 24);
    switch (action.kind) {
        case ActionKind::NewWindow:
        case ActionKind::NewControl: {
            static const int kControlTypes[] = {kWndPushButton, kWndInputField, kWndStaticText, kWndCheckBox};
            const bool control = action.kind == ActionKind::NewControl;
            // A control needs a top-level window as parent; a new window gets none.
            CWindowKav* parent = control ? Pick(::Windows(project, top), action.a) : nullptr;
            if (control && !parent) return "no window for a control";
            const int type = control ? kControlTypes[action.b % 4] : kWndDialogBox;
            const int left = static_cast<int>(action.c % 40);
            // c = 45 gives left 5 and the control's rectangle {5, 5, 45, 25}; a new window is
            // always {0, 0, 300, 200}.
            const WindowRect rect = control ? WindowRect{left, left, left + 40, left + 20} : WindowRect{0, 0, 300, 200};
            CWindowKav* window = CreateNewWindow(type, rect, parent, project);
            // When CreateNewWindow gives nothing, no view or modification step follows.
            if (!window) return "no window made";
            // The frame is told of the new window as a drawing view's ReportNewWindow tells it,
            // then views are refreshed and the project marked modified.
            frame.OnNewControl(window);
            frame.RefreshAllViews();
            frame.SetModified(LoadMessage(kCreateWindowUndo));
            return "New window " + Name(window) + " in " + Name(parent);
        }
        case ActionKind::RenameWindow: {
            CWindowKav* window = Pick(::Windows(project, any), action.a);
            if (!window) return "no window to rename";
            const std::string old = Name(window);
            TypeLabel(session.WindowsPage(), session.WindowsPage().Tree().ItemOf(window), "Wnd" + newName);
            return "Rename window " + old + " to 'Wnd" + newName + "'";
        }
        case ActionKind::CopyWindow:
        case ActionKind::CutWindow: {
            const bool cut = action.kind == ActionKind::CutWindow;
            // Only windows with a parent are copied or cut; the target is any top-level window,
            // picked with b.
            CWindowKav* window = Pick(::Windows(project, [](const CWindowKav& each) { return each.GetParent(); }), action.a);
            CWindowKav* parent = Pick(::Windows(project, top), action.b);
            // Both picks are checked before any command, so a missing one leaves the clipboard
            // untouched.
            if (!window || !parent) return "no window to copy";
            const std::string text = std::string(cut ? "Cut" : "Copy") + " window " + Name(window) + ", paste into " + Name(parent);
            session.Focus(&session.WindowsPage().Tree());
            session.WindowsPage().SelectWindow(window);
            frame.OnCommand(cut ? command::kCut : command::kCopy);
            session.WindowsPage().SelectWindow(parent);
            frame.OnCommand(command::kPaste);
            return text;
        }
        case ActionKind::DeleteWindow: {
            CWindowKav* window = Pick(::Windows(project, any), action.a);
            if (!window) return "no window to delete";
            const std::string text = "Delete window " + Name(window);
            session.Focus(&session.WindowsPage().Tree());
            session.WindowsPage().SelectWindow(window);
            frame.OnCommand(command::kDelete);
            return text;
        }
        default: {
            // Only top-level windows with controls qualify, so PickSome has children to choose
            // from.
            const auto withControls = [](const CWindowKav& window) { return !window.GetParent() && !window.GetChildren().empty(); };
            CWindowKav* shown = Pick(::Windows(project, withControls), action.a);
            if (!shown) return "no window with controls";
            const std::vector<CWindowKav*> controls = PickSome(shown->GetChildren(), action.b, action.c);
            const int command = action.kind == ActionKind::CopyControls ? command::kCopy
                                : action.kind == ActionKind::CutControls ? command::kCut
                                                                          : command::kDelete;
            std::string text = std::string(ActionName(action.kind)) + " " + Names(controls) + " of " + Name(shown);
            // The window view is shown with the chosen controls selected, so the command acts on
            // that selection.
            session.WindowView(shown, controls);
            frame.OnCommand(command);
            // A delete leaves nothing to paste.
            if (command == command::kDelete) return text;
            // The target is any top-level window picked with c, which can be the same window; it
            // is shown with nothing selected.
            CWindowKav* target = Pick(::Windows(project, top), action.c);
            session.WindowView(target, {});
            frame.OnCommand(command::kPaste);
            return text + ", paste into " + Name(target);
        }
    }
}

std::string Steps(Session& session, const Action& action) {
    CMainFrame& frame = session.Frame();
    CApplicationKav& project = frame.Root();
    const auto flowTask = [](const CTaskKav& task) { return !task.IsFolder(); };
    // A new step follows the step at b modulo the count: b = 5 with 4 steps gives index 1.
    if (action.kind == ActionKind::NewStep) {
        CTaskKav* task = Pick(::Tasks(project, flowTask), action.a);
        if (!task || task->GetSteps().empty()) return "no flow for a step";
        CTaskStep* after = task->GetSteps()[action.b % task->GetSteps().size()];
        const std::string text = "New step after '" + after->GetName() + "' in " + Name(task);
        if (session.Flow(task, {after})) frame.OnCommand(command::kNewStep);
        return text;
    }
    CTaskKav* task =
        Pick(::Tasks(project, [](const CTaskKav& each) { return !each.IsFolder() && each.GetSteps().size() > 1; }), action.a);
    if (!task) return "no steps";
    const std::vector<CTaskStep*> steps = PickSome(StepsBesideStart(*task), action.b, action.c);
    std::string text = std::string(ActionName(action.kind)) + " " + Names(steps) + " of " + Name(task);
    // When the flow cannot be shown no command is sent, but the text still records the attempt.
    if (!session.Flow(task, steps)) return text;
    const int command = action.kind == ActionKind::CopySteps ? command::kCopy
                        : action.kind == ActionKind::CutSteps ? command::kCut
                                                               : command::kDelete;
    frame.OnCommand(command);
    if (command == command::kDelete) return text;
    // The paste target is any non-folder task picked with c, possibly the same task; the paste is
    // sent only if its flow can be shown.
    CTaskKav* target = Pick(::Tasks(frame.Root(), flowTask), action.c);
    if (session.Flow(target, {})) frame.OnCommand(command::kPaste);
    return text + ", paste into " + Name(target);
}

// Edits on the Requirements page, on the requirement picked with a.
std::string Requirements(Session& session, const Action& action) {
    CMainFrame& frame = session.Frame();
    CApplicationKav& project = frame.Root();
    CReqDlg& page = session.RequirementsPage();
    const std::vector<CRequirement*> all(project.GetRequirements().begin(), project.GetRequirements().end());
    CRequirement* requirement = Pick(all, action.a);
    // With no requirement the text says "none" and no tree item is selected.
    const std::string id = requirement ? "'" + requirement->GetID() + "'" : "none";
    session.Focus(&page.Tree());
    const int item = requirement ? page.Tree().ItemOf(*requirement) : -1;
    if (requirement) page.Tree().Select(item);
    // A new requirement needs no selection, so it is handled before the check for a chosen
    // requirement.
    if (action.kind == ActionKind::NewRequirement) {
        frame.OnCommand(command::kNewRequirement);
        return "New requirement under " + id;
    }
    if (!requirement) return "no requirement";
    if (action.kind == ActionKind::DeleteRequirement) {
        frame.OnCommand(command::kDelete);
        return "Delete requirement " + id;
    }
    const std::string newName = std::to_string(action.b % 24);
    // The name is "Req" plus b % 24, typed as the tree item's label.
    TypeLabel(page, item, "Req" + newName);
    return "Rename requirement " + id + " to 'Req" + newName + "'";
}

std::string DataSets(Session& session, const Action& action) {
    CMainFrame& frame = session.Frame();
    CDataDlg& page = session.TestDataPage();
    const std::vector<CDataSet*> all(frame.Root().GetDataSets().begin(), frame.Root().GetDataSets().end());
    CDataSet* dataSet = Pick(all, action.a);
    session.Focus(&page.Tree());
    // A new data set needs no selection; the picked set is not used.
    if (action.kind == ActionKind::NewDataSet) {
        frame.OnCommand(command::kNewDataSet);
        return "New data set";
    }
    if (!dataSet) return "no data set";
    const std::string name = "'" + dataSet->GetName() + "'";
    const int item = page.Tree().ItemOf(*dataSet);
    page.Tree().Select(item);
    if (action.kind == ActionKind::DeleteDataSet) {
        frame.OnCommand(command::kDelete);
        return "Delete data set " + name;
    }
    const std::string newName = std::to_string(action.b % 24);
    // The name is "Data" plus b % 24, typed as the tree item's label.
    TypeLabel(page, item, "Data" + newName);
    return "Rename data set " + name + " to 'Data" + newName + "'";
}

}  // namespace

// Hands each kind to its page's helper and wraps the text in the Outcome.
Session::Outcome RunFrameEdit(Session& session, const Action& action) {
    CMainFrame& frame = session.Frame();
    switch (action.kind) {
        case ActionKind::NewTask:
        case ActionKind::RenameTask:
        case ActionKind::CopyTask:
        case ActionKind::CutTask:
        case ActionKind::DeleteTask:
        case ActionKind::DeleteBuildingBlock: return {Tasks(session, action)};
        case ActionKind::NewWindow:
        case ActionKind::NewControl:
        case ActionKind::RenameWindow:
        case ActionKind::CopyWindow:
        case ActionKind::CutWindow:
        case ActionKind::DeleteWindow:
        case ActionKind::CopyControls:
        case ActionKind::CutControls:
        case ActionKind::DeleteControls: return {Windows(session, action)};
        case ActionKind::NewStep:
        case ActionKind::CopySteps:
        case ActionKind::CutSteps:
        case ActionKind::DeleteSteps: return {Steps(session, action)};
        case ActionKind::NewRequirement:
        case ActionKind::RenameRequirement:
        case ActionKind::DeleteRequirement: return {Requirements(session, action)};
        case ActionKind::NewDataSet:
        case ActionKind::RenameDataSet:
        case ActionKind::DeleteDataSet: return {DataSets(session, action)};
        case ActionKind::Generate: {
            CTaskKav* root = frame.Root().GetRootTask();
            // Odd a generates for the root task; even a for a non-folder task picked with b.
            CTaskKav* task = action.a % 2 ? root : Pick(::Tasks(frame.Root(), [](const CTaskKav& each) { return !each.IsFolder(); }), action.b);
            session.Focus(&session.TasksPage().Tree());
            session.TasksPage().SelectTask(task);
            frame.OnCommand(command::kGenerateTestCases);
            return {"Generate Test Cases for " + Name(task)};
        }
        // Any other kind deletes all test cases.
        default:
            frame.OnCommand(command::kDeleteAllTestCases);
            return {"Delete All Test Cases"};
    }
}
