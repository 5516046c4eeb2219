// The pick operations: the commands that start them (New Transition, Redirect Transition,
// Assign Object to Step, Connect Steps, Create Window Building Block) and the private messages
// through which views and trees report the objects picked.
#include <algorithm>

#include "model/ApplicationKav.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"
#include "resources/MessageCatalogue.h"
#include "shell/MainFrame.h"

namespace {

// Runs the multi-click pick operations, kept in pick_: a command stores a mode and the objects it
// needs, and the views and workspace trees then report each click through the On...Picked and
// OnTransitionSelected messages. Modes 1 to 3 draw or redirect a transition (start, then a
// destination after a window or after a menu item), 4 and 5 connect two flow steps, 6 and 7 assign
// a window, transition or task to the step waiting in a flow or test case view, and 8 builds a
// building block from selected controls. Mode 0 means no pick is running. Giving a running command
// again, or finishing or refusing a pick, goes through RefreshAll, which ends the pick.
constexpr int kFatalErrorCaption = 47001;
constexpr int kReadOnlyWindow = 44367;           // [W0367]
constexpr int kReadOnlyMenu = 44282;             // [W0282]
constexpr int kWindowReadOnlyCaption = 47028;
constexpr int kMenuItemAfterWindow = 44402;      // [W0402]
constexpr int kMenuItemAfterMenuItem = 44403;    // [W0403]
constexpr int kInvalidDestinationCaption = 47093;
constexpr int kMenuItemFromInvalidWindow = 41031;  // [F0031]
constexpr int kTransitionFromInvalidWindow = 41034;  // [F0034]
constexpr int kInvalidTransition = 41112;        // [F0112]
constexpr int kTransitionWithoutStart = 41035;   // [F0035]
constexpr int kUseCaseAsBlock = 44937;           // [W0937]
constexpr int kTaskToTestStep = 44719;           // [W0719]
constexpr int kNotAGuiBlock = 45150;             // [W1150]
constexpr int kInvalidSelectionCaption = 47009;
constexpr int kRedirectInformation = 42007;      // [I0007]
constexpr int kRedirectCaption = 47108;
constexpr int kSelectStartWindow = 49388;
constexpr int kSelectDestinationWindow = 49187;
constexpr int kSelectDestinationFromMenu = 49188;
constexpr int kSelectStartStep = 49184;
constexpr int kSelectDestinationStep = 49189;
constexpr int kSelectObjectForFlow = 49185;
constexpr int kSelectObjectForTestCase = 49186;
constexpr int kSelectBuildingBlock = 49170;
constexpr int kGeneratedBlockDescription = 49121;
constexpr int kCreateBuildingBlockUndo = 48074;
// A generated building block's name is cut to this many characters before it is made unique.
constexpr std::size_t kBlockNameLength = 95;
// Every generated step gets these defaults; MakeStep passes them with empty texts and no links.
constexpr int kDefaultCriticality = 2;
constexpr int kDefaultPriority = 1;

bool IsEditableWindow(const CWindowKav* window) { return window && window->IsEditable(true); }

// The first characters of the text, counted as the UTF-16 form counts them.
std::string FirstCharacters(const std::string& text, std::size_t count) {
    const std::u16string units = Utf8ToUtf16(text);
    // A short text comes back unchanged, with no round trip. A 100-unit text keeps its first 95
    // units.
    return units.size() <= count ? text : Utf16ToUtf8(units.substr(0, count));
}

// The new step takes the project's step fields; the caller owns it until a task takes it.
CTaskStep* MakeStep(const std::string& name, CApplicationKav& project) {
    return new CTaskStep(name, "", "", "", "", "", nullptr, nullptr, 0, &project.GetStepFields(), kDefaultCriticality,
                         "", kDefaultPriority);
}

}  // namespace

// Only sets the mode and the status prompt; each caller puts its views into the matching state
// itself.
void CMainFrame::StartPick(int mode, int statusTextId) {
    pick_.mode = mode;
    SetStatusText(LoadMessage(statusTextId));
}

// ---- Commands

void CMainFrame::NewTransition() {
    // Given again, the command cancels.
    if (pick_.mode != 0) {
        RefreshAll();
        return;
    }
    // Mode 1 waits for a start. Window and menu views begin reporting clicks, which arrive as
    // OnObjectPicked or OnMenuItemPicked.
    StartPick(1, kSelectStartWindow);
    for (FrameView* view : views_)
        if (view->Kind() == PaneKind::WindowView || view->Kind() == PaneKind::MenuView) view->StartTransitionPick();
}

// Redirect runs the New Transition pick with the transition stored first, so the destination step
// in OnObjectPicked redirects it instead of creating one.
void CMainFrame::RedirectTransitionCommand() {
    const ActivePane pane = GetActivePane();
    if (pane.kind != PaneKind::WindowView && pane.kind != PaneKind::MenuView) return;
    CTransitionKav* transition = pane.view->GetSelectedTransition();
    if (!transition) return;
    pick_.transitionToRedirect = transition;
    ShowInformation(kRedirectInformation, kRedirectCaption);
    NewTransition();
}

// As a click on the transition selected in the view.
void CMainFrame::EditSelectedTransition() {
    const ActivePane pane = GetActivePane();
    if (pane.kind != PaneKind::WindowView && pane.kind != PaneKind::MenuView) return;
    // Going through OnTransitionSelected keeps its pane and mode checks, so this does nothing
    // while a transition or connect pick runs.
    if (CTransitionKav* transition = pane.view->GetSelectedTransition()) OnTransitionSelected(transition);
}

void CMainFrame::AssignObjectToStep() {
    // Only a running assign pick cancels here.
    if (pick_.mode == 6 || pick_.mode == 7) {
        RefreshAll();
        return;
    }
    const ActivePane pane = GetActivePane();
    // These two steps run before the pane check, so they happen for any active pane.
    SelectWindowTool(0);
    window_.ShowBar(FrameBar::WindowPalette, false);
    if (pane.kind == PaneKind::TaskFlowView) {
        StartPick(6, kSelectObjectForFlow);
        // The waiting view is stored because the user activates other views to pick;
        // AssignToWaitingView returns to it.
        pick_.assigningTaskFlowView = pane.view;
    } else if (pane.kind == PaneKind::TestCaseView) {
        StartPick(7, kSelectObjectForTestCase);
        pick_.assigningTestCaseView = pane.view;
    } else {
        return;
    }
    pane.view->SetAssignMode(true);
    // Both trees report picks, and window and menu views report transition clicks, so a window,
    // task or transition can be assigned.
    for (WorkspacePage* page : {GetPage(WorkspacePageIndex::Windows), GetPage(WorkspacePageIndex::Tasks)})
        if (page) page->SetPickMode(true);
    for (FrameView* view : views_)
        if (view->Kind() == PaneKind::WindowView || view->Kind() == PaneKind::MenuView) view->ReportTransitionClicks();
}

void CMainFrame::ConnectSteps() {
    if (pick_.mode != 0) {
        // The flow view leaves its connect mode as the pick operation ends.
        RefreshAll();
        return;
    }
    const ActivePane pane = GetActivePane();
    if (pane.kind != PaneKind::TaskFlowView) return;
    // Mode 4 waits for the start step; the flow view reports it through OnStepPicked.
    StartPick(4, kSelectStartStep);
    pane.view->SetStepPickMode(4);
}

void CMainFrame::CreateWindowBuildingBlock() {
    // Only a running building-block pick cancels here.
    if (pick_.mode == 8) {
        RefreshAll();
        return;
    }
    const ActivePane pane = GetActivePane();
    if (pane.kind != PaneKind::WindowView) return;
    std::vector<CWindowKav*> controls = pane.view->GetSelectedControls();
    // Without selected controls the block would have no steps, so no pick starts.
    if (controls.empty()) return;
    pick_.buildingBlockWindow = ShownWindow(pane.view);
    pick_.pickedWindows = std::move(controls);
    // The Tasks tree is shown in pick mode because the pick is a task, reported through
    // OnTaskPicked in mode 8.
    ShowPage(WorkspacePageIndex::Tasks);
    if (tasksPage_) tasksPage_->SetPickMode(true);
    StartPick(8, kSelectBuildingBlock);
}

// ---- Messages

void CMainFrame::OnObjectPicked(CWindowKav* window) {
    switch (pick_.mode) {
        case 1:
            // The mode stays: the user may pick another start.
            if (!IsEditableWindow(window)) {
                ShowWarning(kReadOnlyWindow, kWindowReadOnlyCaption);
                return;
            }
            // The start view is the active view, the one the click came from.
            pick_.startView = window_.GetActiveView();
            pick_.startObject = window;
            StartPick(2, kSelectDestinationWindow);
            return;
        case 2:
        case 3: {
            // Mode and start view are copied now, because the refreshes below end the pick.
            const int mode = pick_.mode;
            FrameView* startView = pick_.startView;
            // Null if the stored start is no window.
            auto* start = dynamic_cast<CWindowKav*>(pick_.startObject);
            pick_.destinationView = window_.GetActiveView();
            pick_.destinationObject = window;
            CTransitionKav* transition = pick_.transitionToRedirect;
            if (transition) {
                // A failed redirect leaves nothing to select.
                if (!RedirectTransition(transition, start, window)) transition = nullptr;
            } else {
                transition = CreateTransition(start, window);
            }
            RefreshAllViews();
            RefreshAll();
            // The refresh may have closed the start view, so it is searched for before use.
            const bool startViewOpen = std::find(views_.begin(), views_.end(), startView) != views_.end();
            if (transition && startViewOpen && (mode == 2 || startView->Kind() == PaneKind::MenuView))
                startView->SelectTransition(transition);
            return;
        }
        case 6:
        // Mode 6 or 7: the picked window goes to the step waiting in the stored view.
        case 7: AssignToWaitingView([window](FrameView& view) { view.AssignWindow(window); }); return;
        default: return;
    }
}

void CMainFrame::OnMenuItemPicked(CWindowKav* item) {
    const ActivePane pane = GetActivePane();
    // Menu items come only from menu views; anything else is an error that also ends the pick.
    if (pane.kind != PaneKind::MenuView) {
        ShowError(kMenuItemFromInvalidWindow, kFatalErrorCaption);
        RefreshAll();
        return;
    }
    switch (pick_.mode) {
        case 1:
            // A read-only menu is refused, but mode 1 stays so another start can be picked.
            if (!IsEditableWindow(item)) {
                ShowWarning(kReadOnlyMenu, kWindowReadOnlyCaption);
                return;
            }
            pick_.startView = pane.view;
            pick_.startObject = item;
            // Mode 3 marks the start as a menu item, which picks the destination prompt and,
            // later, the warning text.
            StartPick(3, kSelectDestinationFromMenu);
            return;
        case 2:
        case 3:
            // A menu item is never a destination.
            ShowWarning(pick_.mode == 2 ? kMenuItemAfterWindow : kMenuItemAfterMenuItem, kInvalidDestinationCaption);
            RefreshAll();
            return;
        case 6:
        case 7: AssignToWaitingView([item](FrameView& view) { view.AssignWindow(item); }); return;
        default: return;
    }
}

void CMainFrame::OnTransitionSelected(CTransitionKav* transition) {
    const ActivePane pane = GetActivePane();
    // Transitions come only from window or menu views; anything else is an error that also ends
    // the pick.
    if (pane.kind != PaneKind::WindowView && pane.kind != PaneKind::MenuView) {
        ShowError(kTransitionFromInvalidWindow, kFatalErrorCaption);
        RefreshAll();
        return;
    }
    // Ignored during a transition, connect or building-block pick.
    if (pick_.mode != 0 && pick_.mode != 6 && pick_.mode != 7) return;
    // These two errors leave a running assign pick open.
    if (!transition) {
        ShowError(kInvalidTransition, kFatalErrorCaption);
        return;
    }
    if (!transition->GetStartWindow()) {
        ShowError(kTransitionWithoutStart, kFatalErrorCaption);
        return;
    }
    if (pick_.mode != 0) {
        AssignToWaitingView([transition](FrameView& view) { view.AssignTransition(transition); });
        return;
    }
    // With no pick running, the click opens the transition's editor, but only while the view shows
    // transitions.
    if (!(viewMode_ & kShowTransitions)) return;
    EditStep(transition, false, nullptr);
    // The view is checked again because the edit may have closed it.
    if (std::find(views_.begin(), views_.end(), pane.view) != views_.end()) pane.view->SelectTransition(transition);
}

void CMainFrame::OnTaskPicked(CTaskKav* task, bool ctrl) {
    if (!task) return;
    const int type = task->GetType();
    switch (pick_.mode) {
        case 0: {
            // Ctrl+click on a building block calls it from a new step of the active flow.
            if (!ctrl || type != kTaskBuildingBlock) return;
            FrameView* view = window_.GetActiveView();
            if (!view || view->Kind() != PaneKind::TaskFlowView) return;
            const CTaskKav* flow = ShownTask(view);
            // The step goes into a flow the user may edit, at one selected step or a selected
            // connection.
            if (!flow || !flow->IsEditable(true) || !(OneSelectedStep(view) || view->HasSelectedConnection())) return;
            // The task is assigned only when the step was inserted.
            if (view->InsertStep()) view->AssignTask(task);
            return;
        }
        case 6:
            // Folders are ignored without a message; plain tasks are refused unless the project
            // keeps the old task mode.
            if (type == kTaskFolder) return;
            if (type == kTaskPlain && !Root().GetOldTaskMode()) {
                ShowWarning(kUseCaseAsBlock, kInvalidSelectionCaption);
                return;
            }
            AssignToWaitingView([task](FrameView& view) { view.AssignTask(task); });
            return;
        // A test case step takes no task.
        case 7: ShowWarning(kTaskToTestStep, kInvalidSelectionCaption); return;
        case 8:
            if (type == kTaskFolder) return;
            if (type == kTaskPlain && !Root().GetOldTaskMode()) {
                ShowWarning(kUseCaseAsBlock, kInvalidSelectionCaption);
                return;
            }
            // Mode 8 also needs a building block to be a GUI one.
            if (type == kTaskBuildingBlock && !task->IsGuiBuildingBlock()) {
                ShowWarning(kNotAGuiBlock, kInvalidSelectionCaption);
                return;
            }
            // Needs the window and controls stored by CreateWindowBuildingBlock.
            if (pick_.buildingBlockWindow && !pick_.pickedWindows.empty()) MakeWindowBuildingBlock(task);
            return;
        default: return;
    }
}

void CMainFrame::OnStepPicked(FrameView* view) {
    if (!view) return;
    if (pick_.mode == 4) {
        // The start step is picked; the same view now waits for the destination.
        StartPick(5, kSelectDestinationStep);
        view->SetStepPickMode(5);
    } else if (pick_.mode == 5) {
        // After the destination every flow view leaves step pick mode and the refresh ends the
        // pick.
        for (FrameView* open : views_)
            if (open->Kind() == PaneKind::TaskFlowView) open->SetStepPickMode(0);
        RefreshAll();
    }
}

void CMainFrame::OnEditStepMessage(CStepKav* step) {
    const ActivePane pane = GetActivePane();
    // The shown flow goes with the step only when the active pane is a flow view.
    EditStep(step, false, pane.kind == PaneKind::TaskFlowView ? ShownTask(pane.view) : nullptr);
}

// ---- What the picks lead to

void CMainFrame::AssignToWaitingView(const std::function<void(FrameView& view)>& assign) {
    // Any mode but 6 reads the test case view, so callers use this only in modes 6 and 7.
    FrameView* view = pick_.mode == 6 ? pick_.assigningTaskFlowView : pick_.assigningTestCaseView;
    if (view) {
        // Activation comes first so the assigned object lands in that view; with no stored view
        // the refresh still ends the pick.
        view->Activate();
        assign(*view);
    }
    RefreshAll();
}

void CMainFrame::MakeWindowBuildingBlock(CTaskKav* picked) {
    CApplicationKav& project = Root();
    CTaskKav* root = project.GetRootTask();
    CFileKav* mainFile = project.GetMainFile();
    // Without a root task or main file no block is made and the pick stays open.
    if (!root || !mainFile) return;
    // Example: task "Click" and window "Login" give "Click__Login", cut to 95 units and then made
    // unique in the project.
    const std::string name =
        project.MakeUniqueName(FirstCharacters(picked->GetName() + "__" + pick_.buildingBlockWindow->GetName(),
                                               kBlockNameLength));
    auto* block = new CTaskKav(name, kTaskBuildingBlock);
    block->SetFile(mainFile);
    block->SetFileId(mainFile->GetID());
    block->SetDescription(FormatMessageId(kGeneratedBlockDescription, picked->GetName()));
    // The block joins the task list first; if the root refuses it, it leaves the list again and
    // the error is shown.
    project.GetTasks().Add(block);
    if (!root->AddChild(block)) {
        project.GetTasks().Delete(block);
        ShowGlobalMessage(kFatalErrorCaption, MessageIcon::Error);
        return;
    }
    // Each step is inserted after the one before, so the chain runs Start, then one step per
    // control in selection order.
    CTaskStep* previous = MakeStep("Start", project);
    block->GetSteps().Add(previous);
    block->SetStartStep(previous);
    for (CWindowKav* control : pick_.pickedWindows) {
        CTaskStep* step = MakeStep(picked->GetName(), project);
        step->SetSubTask(picked);
        step->UpdateSubtaskParameters(picked);
        // Each step calls the picked task and aims it at its control.
        step->AimGuiBuildingBlock(*control);
        // A refused step is deleted and the loop stops; the steps already inserted stay in the
        // block.
        if (block->InsertStep(step, previous, nullptr) != 1) {
            delete step;
            break;
        }
        previous = step;
    }
    // The tree is rebuilt, the change recorded with its undo text, and the new block opened in a
    // flow view.
    if (tasksPage_) tasksPage_->RebuildTree();
    OnTaskChanged(block);
    SetModified(LoadMessage(kCreateBuildingBlockUndo));
    RefreshAll();
    OpenTaskFlow(block);
}
