// The remaining commands of the frame: the editors of windows and task flows, the window
// wizard, the start window, replacing a window, sorting the Windows tree, jumping to a tree
// item, generating and viewing test cases, the user-defined step fields and the repository
// options.
#include <algorithm>

#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/TaskStep.h"
#include "model/TestCase.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "platform/MessageBuffer.h"
#include "platform/Registry.h"
#include "resources/MessageCatalogue.h"
#include "shell/MainFrame.h"
#include "shell/MessageLogDlg.h"

namespace {

// Message catalogue ids: each warning or information text is paired with the id of its caption,
// and the Undo ids give the text that SetModified receives.
constexpr int kStartWindowWithParent = 44035;   // [W0035]
constexpr int kStartWindowHidden = 44036;       // [W0036]
constexpr int kInvalidStartWindowCaption = 47010;
constexpr int kSetStartWindowUndo = 48032;
constexpr int kReadOnlyReplaced = 42023;        // [I0023]
constexpr int kReadOnlyReplacedCaption = 47238;
constexpr int kCannotReplaceCaption = 47107;
constexpr int kReplaceWindowUndo = 48049;
constexpr int kNoTestCases = 42016;             // [I0016]
constexpr int kNoTestCasesCaption = 47085;
constexpr int kNoOtherTestCases = 42017;        // [I0017]
constexpr int kNoOtherTestCasesCaption = 47086;
constexpr int kWindowWizardUndo = 48024;
constexpr int kStepFieldsTitle = 47265;
constexpr int kStepFieldsUndo = 48034;
constexpr int kStepFieldDefinitions = 3;
// This is the registry value under the product key where SortWindows stores the chosen order
// before the Windows page re-sorts its tree.
const std::string kSortOrderValue = "SortWnd";

}  // namespace

// ---- Windows

void CMainFrame::WindowEditor() {
    const ActivePane pane = GetActivePane();
    bool emptyView = false;
    CWindowKav* window = WindowToEdit(pane, emptyView);
    // The view opens for a window, or with no window when WindowToEdit set emptyView; with
    // neither, nothing happens. Passing true lets OpenWindowView preselect the control or
    // transition selected in the active pane.
    if (window || emptyView) OpenWindowView(window, true);
}

void CMainFrame::WindowWizard() {
    CWindowKav* window = services_.capture.runWindowWizard();
    // A wizard that yields no window changes nothing.
    if (!window) return;
    // The modification is recorded before the tree gets the new window and its view opens. False
    // keeps OpenWindowView from selecting anything from the pane that was active.
    SetModified(LoadMessage(kWindowWizardUndo));
    if (windowsPage_) windowsPage_->InsertWindow(window);
    OpenWindowView(window, false);
}

void CMainFrame::SetStartWindow() {
    const ActivePane pane = GetActivePane();
    // Only the Windows page and window views have a window to make the start window; any other
    // pane is ignored.
    if (pane.kind == PaneKind::WindowsPage || pane.kind == PaneKind::WindowView) SetAsStartWindow(WindowOfPane(pane));
}

void CMainFrame::SetAsStartWindow(CWindowKav* window) {
    if (!window) return;
    // A start window must be top-level: a window with a parent gets the warning and the start
    // window stays as it was.
    if (window->GetParent()) {
        ShowWarning(kStartWindowWithParent, kInvalidStartWindowCaption);
        return;
    }
    // It must also be both visible and enabled; failing either gives the second warning, again
    // with no change.
    if (!window->IsVisible() || !window->IsEnabled()) {
        ShowWarning(kStartWindowHidden, kInvalidStartWindowCaption);
        return;
    }
    // The old start window is kept so the tree can move its bold mark from it to the new one.
    CWindowKav* old = Root().GetStartWindow();
    Root().SetStartWindow(window);
    SetModified(LoadMessage(kSetStartWindowUndo));
    if (windowsPage_) windowsPage_->MoveBoldMark(old, window);
}

void CMainFrame::ReplaceWindow() {
    const ActivePane pane = GetActivePane();
    CWindowKav* window = WindowOfPane(pane);
    if (!window) return;
    // The pane's window is only the dialog's proposal: the user may name another one.
    CWindowKav* replacement = nullptr;
    // If the dialog is cancelled, or returns without a replacement, the command ends with no
    // change.
    if (!services_.editors.chooseReplacement(window, replacement) || !replacement) return;
    // A read-only window is still replaced; the user is only informed first.
    if (!window->IsEditable(true)) ShowInformation(kReadOnlyReplaced, kReadOnlyReplacedCaption);
    // The buffer is cleared before the list's replace, so that the global message shown on failure
    // holds only what that replace put there.
    ClearGlobalMessage();
    if (!Root().GetWindowList().ReplaceWindow(window, replacement)) {
        ShowGlobalMessage(kCannotReplaceCaption, MessageIcon::Warning);
        return;
    }
    SetModified(LoadMessage(kReplaceWindowUndo));
    // The replaced window's item and the replacement's item are both refreshed before all views,
    // and then focus returns to the pane that was active.
    if (windowsPage_) {
        windowsPage_->RefreshWindowItem(window, false);
        windowsPage_->RefreshWindowItem(replacement, false);
    }
    RefreshAllViews();
    RestoreFocus(pane);
}

void CMainFrame::SortWindows(const char* order) {
    WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), kSortOrderValue, order, kRegistryText);
    if (windowsPage_) windowsPage_->SortTree();
}

// ---- The trees

void CMainFrame::ShowInTaskTree() {
    CTaskKav* task = TaskToShowInTree(GetActivePane());
    // Nothing happens when the pane gives no task or the Tasks page does not exist; otherwise the
    // page comes to the front before the task is selected and the page takes focus.
    if (!task || !tasksPage_) return;
    ShowPage(WorkspacePageIndex::Tasks);
    tasksPage_->SelectTask(task);
    tasksPage_->TakeFocus();
}

void CMainFrame::ShowInWindowTree() {
    CWindowKav* window = WindowToShowInTree(GetActivePane());
    if (!window || !windowsPage_) return;
    ShowPage(WorkspacePageIndex::Windows);
    windowsPage_->SelectWindow(window);
    windowsPage_->TakeFocus();
}

void CMainFrame::TaskFlowEditor() {
    const ActivePane pane = GetActivePane();
    CTaskKav* task = nullptr;
    // From the Tasks page the selected task is used; from any other pane only a single selected
    // task step counts, and its subtask opens. OpenTaskFlow ignores null and folders.
    if (pane.kind == PaneKind::TasksPage) task = tasksPage_->GetSelectedTask();
    else if (const auto* step = dynamic_cast<const CTaskStep*>(OneSelectedStep(pane.view))) task = step->GetSubTask();
    OpenTaskFlow(task);
}

// ---- Test cases

void CMainFrame::GenerateTestCases() {
    const ActivePane pane = GetActivePane();
    const PaneObjects objects = ObjectsToGenerateFor(pane);
    // Outside VORNAK mode the project must first be saved or sent; any result other than 1 from
    // SaveOrSendProject ends the command before generation.
    if (!VornakMode && SaveOrSendProject(1) != 1) return;
    services_.run.generateTestCases(objects.window, objects.transition, objects.task);
    RefreshAllViews();
    if (tasksPage_) tasksPage_->UpdateAllTaskItems();
    // The pane's view is touched only while it is still among the frame's views after generation
    // and the refresh.
    const bool viewOpen = std::find(views_.begin(), views_.end(), pane.view) != views_.end();
    if (objects.transition && pane.view && viewOpen) pane.view->SelectTransition(objects.transition);
    RestoreFocus(pane);
}

void CMainFrame::ViewTestCases() {
    const ActivePane pane = GetActivePane();
    const PaneObjects objects = ObjectsToGenerateFor(pane);
    std::vector<CTestCase*> testCases;
    Root().CollectTestCases(objects.window, objects.transition, objects.task, true, false, testCases);
    // With no test cases the user gets an information message. With exactly one, it opens directly
    // unless a test case view is active, where the user is told there are no others. With more,
    // the user picks one.
    if (testCases.empty()) {
        ShowInformation(kNoTestCases, kNoTestCasesCaption);
        return;
    }
    if (testCases.size() == 1) {
        if (pane.kind == PaneKind::TestCaseView) ShowInformation(kNoOtherTestCases, kNoOtherTestCasesCaption);
        else OpenTestCase(testCases.front());
        return;
    }
    services_.run.selectTestCase(objects.window, objects.transition, objects.task, testCases);
    RestoreFocus(pane);
}

void CMainFrame::UserDefinedFields() {
    CApplicationKav& project = Root();
    // Only a result of 1 from the editor counts as accepted. The project's step attributes are
    // then brought up to date before the project is marked modified.
    if (services_.editors.editParameters(project.GetStepFields(), kStepFieldDefinitions, false,
                                         LoadMessage(kStepFieldsTitle)) != 1)
        return;
    project.UpdateStepAttributes();
    SetModified(LoadMessage(kStepFieldsUndo));
}

void CMainFrame::RunRepositoryOptions(int action) {
    // The operation runs inside the message log window with its lines as the log. The action is
    // passed unchanged to setRepositoryOptions; RunMessageLog returns that result, and this method
    // drops it.
    CMessageLogDlg log(CMessageLogDlg::kUftConfiguration,
                       [this, action](MessageLog& lines) { return services_.run.setRepositoryOptions(action, lines); });
    window_.RunMessageLog(log);
}
