// Cut, Copy, Paste and Delete on the active pane, and Delete All Test Cases. Copies go on the
// clipboard as clones that the clipboard owns; a paste clones them again, so that the clipboard
// keeps its own. Every change records its undo step and refreshes the views.
#include <algorithm>

#include "model/ApplicationKav.h"
#include "model/ChangedTaskReport.h"
#include "model/CloneFlags.h"
#include "model/TaskStep.h"
#include "model/TestCase.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "platform/Clipboard.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"
#include "shell/ClipboardObjects.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"

namespace {

// The clones of Copy and Paste: children, and the references to the rest of the project.
constexpr int kCopyFlags = kCloneChildren | kCloneKeepReferences;

constexpr int kFatalErrorCaption = 47001;
constexpr int kPasteErrorCaption = 47022;
constexpr int kWindowDoesNotFit = 45040;       // [W1040]
constexpr int kLastTestStep = 44599;           // [W0599]
constexpr int kDeleteTestStepsCaption = 47083;
constexpr int kDeletionFailedCaption = 47163;
constexpr int kSelectNewParentWindow = 49192;
constexpr int kSelectNewParentTask = 49194;
constexpr int kStartWindowNotFound = 41024;    // [F0024]
constexpr int kInvalidStartWindow = 41025;     // [F0025]
constexpr int kStartMenuItemNotFound = 41026;  // [F0026]
constexpr int kInvalidStartMenuItem = 41027;   // [F0027]

// One kind of deletion: the message id of its yes/no question, the caption of that question, and
// the message whose text names the undo step. kDeleteWindow and kDeleteWindows share caption and
// undo name and differ only in the question.
struct Deletion {
    int question;
    int caption;
    int undoName;
};
constexpr Deletion kDeleteRequirement{43025, 47080, 48019};
constexpr Deletion kDeleteTestSteps{43018, 47084, 48022};
constexpr Deletion kDeleteFolder{43022, 47079, 48018};
constexpr Deletion kDeleteBuildingBlock{43020, 47078, 48017};
constexpr Deletion kDeleteTask{43007, 47077, 48016};
constexpr Deletion kDeleteTaskSteps{43004, 47075, 48014};
constexpr Deletion kDeleteConnection{43006, 47076, 48015};
constexpr Deletion kDeleteTransition{43014, 47073, 48012};
constexpr Deletion kDeleteWindow{43015, 47074, 48013};
constexpr Deletion kDeleteWindows{43040, 47074, 48013};
// Undo step names for the four kinds of paste, loaded with LoadMessage when SetModified records
// the step.
constexpr int kPasteStepsUndo = 48053;
constexpr int kPasteTaskUndo = 48052;
constexpr int kPasteCutTaskUndo = 48051;
constexpr int kPasteWindowUndo = 48050;
constexpr int kDeleteTestCasesQuestion = 43005;  // [Q0005]
constexpr int kDeleteTestCasesCaption = 47087;
constexpr int kDeleteTestCasesUndo = 48033;
constexpr int kTestCasesDeleted = 42013;         // [I0013]
constexpr int kDeletionSuccessfulCaption = 47088;

// Places the window inside its new parent's rectangle: where it stands when it fits there,
// else at the parent's origin; false when it is larger than the parent.
bool FitIntoParent(CWindowKav& window, const CWindowKav& parent) {
    const WindowRect rect = window.GetRect();
    const WindowRect area = parent.GetRect();
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    const int areaWidth = area.right - area.left, areaHeight = area.bottom - area.top;
    // Too large in either dimension: the window keeps its rectangle and the caller reports the
    // failure.
    if (width > areaWidth || height > areaHeight) return false;
    // The window's rectangle is compared with the parent's size, so it is read relative to the
    // parent's origin. With a parent of {100, 50, 400, 350} (300 by 300), a window at {10, 20,
    // 110, 70} stays where it is, while one at {250, 0, 350, 40} has right 350 > 300 and moves to
    // {0, 0, 100, 40}, keeping its size.
    if (rect.left < 0 || rect.top < 0 || rect.right > areaWidth || rect.bottom > areaHeight)
        window.SetRect({0, 0, width, height});
    return true;
}

}  // namespace

// ---- Copy and Cut

void CMainFrame::Copy() {
    // A label being edited in any page takes the command first, and then the clipboard is left as
    // it was.
    for (WorkspacePage* page : Pages())
        if (page->PassToLabelEdit(command::kCopy)) return;
    // The clipboard is emptied before the switch, so it ends up empty even when the active pane
    // has nothing to copy.
    ClearClipboardObjects();
    const ActivePane pane = GetActivePane();
    switch (pane.kind) {
        case PaneKind::WindowsPage:
            // The clone goes on the clipboard, which owns it from then on. The selected window
            // itself is not touched.
            if (CWindowKav* window = windowsPage_->GetSelectedWindow()) PutWindowCopy(window->Clone(kCopyFlags));
            return;
        case PaneKind::WindowView: CopyWindowViewSelection(*pane.view); return;
        case PaneKind::TasksPage:
            if (CTaskKav* task = tasksPage_->GetSelectedTask()) {
                CTaskKav* copy = task->Clone(kCopyFlags);
                // The clone is relinked against itself before it goes on the clipboard, in the
                // same way PasteTask relinks each clone it pastes.
                copy->RelinkSubTasks(copy);
                PutTaskCopy(copy);
            }
            return;
        case PaneKind::TaskFlowView: CopyTaskSteps(*pane.view); return;
        default: return;
    }
}

void CMainFrame::CopyWindowViewSelection(FrameView& view) {
    const std::vector<CWindowKav*> controls = view.GetSelectedControls();
    if (controls.empty()) return;
    auto* copies = new WindowClipboardList;
    // Each window that TopWindowsOf returns is cloned with its children (kCloneChildren) and with
    // its references kept.
    for (const CWindowKav* control : TopWindowsOf(controls)) copies->push_back(control->Clone(kCopyFlags));
    PutWindowListCopy(copies);
}

// Clones of the selected steps in selection order, joined as the originals are joined.
void CMainFrame::CopyTaskSteps(FrameView& view) {
    std::vector<CTaskStep*> steps;
    for (CStepKav* step : view.GetSelectedSteps()) {
        // The start step is never copied: with it in the selection nothing is.
        if (step == view.GetStartStep()) return;
        // Every selected step other than the start step is taken to be a CTaskStep.
        steps.push_back(static_cast<CTaskStep*>(step));
    }
    if (steps.empty()) return;
    auto* copies = new TaskStepClipboardList;
    for (const CTaskStep* step : steps) copies->Add(step->Clone(kCopyFlags));
    // The links among the selected steps are rebuilt between the clones. Take a selection A, B, C
    // with A→B and A→X, where X is not selected. The copies A', B', C' get A'→B', with B' listing
    // A' as its predecessor. The link to X is dropped, because find returns end.
    for (std::size_t from = 0; from < steps.size(); ++from)
        for (const CTaskStep* successor : steps[from]->GetSuccessors()) {
            const auto to = std::find(steps.begin(), steps.end(), successor);
            if (to == steps.end()) continue;
            // The index into copies matches the index into steps, since copies was filled in the
            // same order.
            CTaskStep* destination = (*copies)[static_cast<std::size_t>(to - steps.begin())];
            (*copies)[from]->GetSuccessors().push_back(destination);
            destination->GetPredecessors().push_back((*copies)[from]);
        }
    PutTaskStepsCopy(copies);
}

void CMainFrame::Cut() {
    for (WorkspacePage* page : Pages())
        if (page->PassToLabelEdit(command::kCut)) return;
    // While a cut is pending (pick mode 9 or 10, both started below), Cut does nothing more.
    if (pick_.mode == 9 || pick_.mode == 10) return;
    const ActivePane pane = GetActivePane();
    switch (pane.kind) {
        case PaneKind::WindowsPage: {
            CWindowKav* window = windowsPage_->GetSelectedWindow();
            if (!window) return;
            // The clipboard is cleared only once there is something to cut.
            ClearClipboardObjects();
            // If PutWindowCut refuses the window, the clipboard stays empty and no pick starts.
            if (!PutWindowCut(window)) return;
            // The window stays in the tree, shown as cut, until a Paste in pick mode 9 moves it
            // under the parent the user picks.
            windowsPage_->ShowCutWindow(window);
            StartPick(9, kSelectNewParentWindow);
            return;
        }
        case PaneKind::TasksPage: {
            CTaskKav* task = tasksPage_->GetSelectedTask();
            // The root task can never be cut.
            if (!task || task == Root().GetRootTask()) return;
            ClearClipboardObjects();
            if (!PutTaskCut(task)) return;
            tasksPage_->ShowCutTask(task);
            StartPick(10, kSelectNewParentTask);
            return;
        }
        case PaneKind::WindowView:
        case PaneKind::TaskFlowView:
            // A copy, then the selection deleted without a question; a selection that cannot go
            // is not copied either.
            if (!SelectionDeletable(*pane.view)) return;
            // Copy works on the same active pane, so the clipboard gets exactly the selection that
            // Delete then removes. cutInProgress_ must be reset afterwards, or later deletes would
            // go without a question.
            Copy();
            cutInProgress_ = true;
            Delete();
            cutInProgress_ = false;
            return;
        default: return;
    }
}

// ---- Paste

void CMainFrame::Paste() {
    for (WorkspacePage* page : Pages())
        if (page->PassToLabelEdit(command::kPaste)) return;
    const ActivePane pane = GetActivePane();
    switch (pane.kind) {
        case PaneKind::TaskFlowView:
            // Steps are pasted only when no pick is pending, so a pending cut blocks them.
            if (pick_.mode == 0 && GetClipboardTaskSteps()) {
                PasteTaskSteps(*pane.view);
                return;
            }
            break;
        case PaneKind::TasksPage: {
            CTaskKav* parent = tasksPage_->GetSelectedTask();
            // With a task cut pending, the cut task itself is moved. A copied task is pasted only
            // when no pick is pending.
            const bool cut = pick_.mode == 10 && GetClipboardObject(kTaskCutFormat);
            if (parent && (cut || (pick_.mode == 0 && GetClipboardTask()))) {
                PasteTask(*parent, cut);
                return;
            }
            break;
        }
        case PaneKind::WindowsPage:
        case PaneKind::WindowView: {
            // The new parent is either the window selected in the tree or the window the view
            // shows.
            CWindowKav* parent =
                pane.kind == PaneKind::WindowsPage ? windowsPage_->GetSelectedWindow() : ShownWindow(pane.view);
            if (!parent) break;
            // In pick mode 9 only the cut window is pasted. Otherwise a single copied window is
            // tried before a copied list. When the wanted object is missing, control falls through
            // to RefreshAll.
            if (pick_.mode == 9) {
                if (auto* cut = static_cast<CWindowKav*>(GetClipboardObject(kWindowCutFormat))) {
                    PasteWindows(*parent, {cut}, true);
                    return;
                }
            } else if (auto* copy = static_cast<CWindowKav*>(GetClipboardObject(kWindowCopyFormat))) {
                PasteWindows(*parent, {copy}, false);
                return;
            } else if (auto* list = static_cast<WindowClipboardList*>(GetClipboardObject(kWindowListCopyFormat))) {
                PasteWindows(*parent, *list, false);
                return;
            }
            break;
        }
        default: break;
    }
    // This is reached only when no paste was started.
    RefreshAll();
}

void CMainFrame::PasteTaskSteps(FrameView& view) {
    CTaskKav* task = ShownTask(&view);
    const TaskStepClipboardList* held = GetClipboardTaskSteps();
    if (!task || !held) return;
    std::vector<CTaskStep*> pasted;
    // Each held step is cloned again, so the clipboard keeps its own for a later paste. Add
    // returns the step as the task stores it.
    for (const CTaskStep* step : *held) pasted.push_back(task->GetSteps().Add(step->Clone(kCopyFlags)));
    // The connections are recreated by index in the held list. If held step 0 has held step 2 as a
    // successor, then pasted[0] is connected to pasted[2]. Successors outside the list give an
    // index below zero and are skipped.
    for (std::size_t from = 0; from < held->size(); ++from)
        for (const CTaskStep* successor : (*held)[from]->GetSuccessors())
            if (const int to = held->IndexOf(successor); to >= 0)
                task->ConnectSteps(pasted[from], pasted[static_cast<std::size_t>(to)]);
    ClearGlobalMessage();
    // If the pasted steps make a task call itself through its subtasks, the paste is taken back.
    // The first check's reason is read before the steps go and set again after the check runs on
    // the project without them, so the warning shows that reason.
    if (!Root().CheckSubtaskRecursion()) {
        const std::string reason = GetGlobalMessageBuffer();
        for (CTaskStep* step : pasted) task->DeleteStep(step);
        Root().CheckSubtaskRecursion();
        SetGlobalMessage(reason);
        ShowGlobalMessage(kPasteErrorCaption, MessageIcon::Warning);
        // The view is laid out again even on failure, because steps were added and then removed.
        view.Relayout();
        return;
    }
    view.Relayout();
    OnTaskChanged(task);
    // An undo step is recorded only when the paste stands.
    SetModified(LoadMessage(kPasteStepsUndo));
}

void CMainFrame::PasteTask(CTaskKav& parent, bool cut) {
    CApplicationKav& project = Root();
    ClearGlobalMessage();
    if (cut) {
        auto* task = static_cast<CTaskKav*>(GetClipboardObject(kTaskCutFormat));
        // The cut task itself moves, so its old parent is kept to put it back.
        CTaskKav* oldParent = task->GetParent();
        if (!parent.AddChild(task)) {
            ShowGlobalMessage(kPasteErrorCaption, MessageIcon::Warning);
            return;
        }
        if (!project.CheckSubtaskRecursion()) {
            const std::string reason = GetGlobalMessageBuffer();
            // On recursion the task goes back under its old parent, if it had one, and the check
            // is run again.
            if (oldParent) oldParent->AddChild(task);
            project.CheckSubtaskRecursion();
            SetGlobalMessage(reason);
            ShowGlobalMessage(kPasteErrorCaption, MessageIcon::Warning);
            return;
        }
        // The clipboard lets go of the cut task, which now lives in the tree. PasteState then no
        // longer offers a cut paste.
        PutClipboardObject(kTaskCutFormat, nullptr);
        if (tasksPage_) tasksPage_->RebuildTree();
        OnTaskChanged(task);
        SetModified(LoadMessage(kPasteCutTaskUndo));
        RefreshAll();
        return;
    }
    // A copy is cloned again from the clipboard's task, so the same task can be pasted any number
    // of times.
    CTaskKav* copy = GetClipboardTask()->Clone(kCopyFlags);
    copy->RelinkSubTasks(copy);
    if (!parent.AddChild(copy)) {
        ShowGlobalMessage(kPasteErrorCaption, MessageIcon::Warning);
        // The refused clone never reached the project, so it is freed through DeleteTaskCopy.
        DeleteTaskCopy(copy);
        return;
    }
    // The clone's tree is inserted into the project only after it has a parent. From then on a
    // failure removes it with project.DeleteTask.
    project.InsertTaskTree(copy, copy);
    if (!project.CheckSubtaskRecursion()) {
        const std::string reason = GetGlobalMessageBuffer();
        project.DeleteTask(copy);
        project.CheckSubtaskRecursion();
        SetGlobalMessage(reason);
        ShowGlobalMessage(kPasteErrorCaption, MessageIcon::Warning);
        return;
    }
    if (tasksPage_) tasksPage_->RebuildTree();
    OnTaskChanged(copy);
    SetModified(LoadMessage(kPasteTaskUndo));
}

void CMainFrame::PasteWindows(CWindowKav& parent, const std::vector<CWindowKav*>& windows, bool cut) {
    CApplicationKav& project = Root();
    bool pastedAny = false;
    for (CWindowKav* source : TopWindowsOf(windows)) {
        // A cut moves the source window itself, while a copy works on a fresh clone.
        CWindowKav* window = cut ? source : source->Clone(kCopyFlags);
        CWindowKav* oldParent = cut ? window->GetParent() : nullptr;
        const WindowRect oldRect = window->GetRect();
        // The loop stops at the first window that does not fit. Windows pasted before it stay, and
        // pastedAny records them. With three copies where the second is too large, the first is
        // pasted, the second's clone is freed with a warning, the third is never tried, and the
        // undo step still records the first.
        if (!FitIntoParent(*window, parent)) {
            ShowWarning(kWindowDoesNotFit, kPasteErrorCaption);
            if (!cut) DeleteWindowCopy(window);
            break;
        }
        ClearGlobalMessage();
        // A cut window leaves its old parent before joining the new one. If AddChild refuses it,
        // its rectangle, which FitIntoParent may have moved, and its old parent are both restored.
        if (oldParent) oldParent->RemoveChild(window);
        if (!parent.AddChild(window, &project)) {
            ShowGlobalMessage(kPasteErrorCaption, MessageIcon::Warning);
            window->SetRect(oldRect);
            if (oldParent) oldParent->AddChild(window, &project);
            if (!cut) DeleteWindowCopy(window);
            break;
        }
        // A clone still has to enter the project. A cut window is already in it.
        if (!cut) project.InsertWindowTree(window);
        pastedAny = true;
    }
    // After a cut, the clipboard lets go of the cut window even when it did not move, and
    // everything is refreshed.
    if (cut) {
        PutClipboardObject(kWindowCutFormat, nullptr);
        RefreshAll();
    }
    if (!pastedAny) return;
    if (windowsPage_) windowsPage_->RebuildTree();
    RefreshAllViews();
    SetModified(LoadMessage(kPasteWindowUndo));
}

// ---- Delete

void CMainFrame::Delete() {
    const ActivePane pane = GetActivePane();
    // A cut deletes what it copied without asking.
    const auto confirmed = [this](const Deletion& deletion) {
        // confirmed is used only for flow steps, connections and view controls. The other cases
        // ask even during a cut.
        return cutInProgress_ || AskYesNo(deletion.question, deletion.caption);
    };
    // A refused delete returns at once: no undo step, and the views stay as they were.
    switch (pane.kind) {
        case PaneKind::RequirementsPage: {
            CRequirement* requirement = requirementsPage_->GetSelectedRequirement();
            if (!requirement || !AskYesNo(kDeleteRequirement.question, kDeleteRequirement.caption)) return;
            if (!DeleteRequirement(*requirement)) return;
            SetModified(LoadMessage(kDeleteRequirement.undoName));
            break;
        }
        case PaneKind::TestCaseView:
            // DeleteTestSteps asks its own question and records its own undo step.
            if (!DeleteTestSteps(*pane.view)) return;
            break;
        case PaneKind::TasksPage: {
            CTaskKav* task = tasksPage_->GetSelectedTask();
            if (!task || task == Root().GetRootTask()) return;
            // A folder gets the folder question, a building block its own question, and any other
            // task the task question. Each brings its own undo name.
            const Deletion& deletion = task->IsFolder()                        ? kDeleteFolder
                                       : task->GetType() == kTaskBuildingBlock ? kDeleteBuildingBlock
                                                                               : kDeleteTask;
            if (!AskYesNo(deletion.question, deletion.caption) || !DeleteTask(*task)) return;
            SetModified(LoadMessage(deletion.undoName));
            break;
        }
        case PaneKind::TaskFlowView: {
            // Selected steps take precedence over a selected connection, which is deleted only
            // when no step is selected.
            const bool steps = !pane.view->GetSelectedSteps().empty();
            if (!steps && !pane.view->HasSelectedConnection()) return;
            const Deletion& deletion = steps ? kDeleteTaskSteps : kDeleteConnection;
            if (!confirmed(deletion) || !DeleteFlowSelection(*pane.view)) return;
            SetModified(LoadMessage(deletion.undoName));
            break;
        }
        case PaneKind::WindowView:
        case PaneKind::MenuView: {
            CTransitionKav* transition = pane.view->GetSelectedTransition();
            // During a cut, a selected transition is passed over and the selected controls go
            // instead, since those are what Copy copied from a window view.
            if (transition && !cutInProgress_) {
                if (!AskYesNo(kDeleteTransition.question, kDeleteTransition.caption)) return;
                if (!DeleteTransition(*transition, pane.kind == PaneKind::MenuView)) return;
                SetModified(LoadMessage(kDeleteTransition.undoName));
                break;
            }
            // In a menu view only transitions can be deleted.
            if (pane.kind == PaneKind::MenuView) return;
            const std::vector<CWindowKav*> controls = pane.view->GetSelectedControls();
            // One control gets kDeleteWindow's question and several get kDeleteWindows'. Both
            // record the same undo name.
            if (controls.empty() || !confirmed(controls.size() == 1 ? kDeleteWindow : kDeleteWindows)) return;
            if (!DeleteWindows(controls)) return;
            SetModified(LoadMessage(kDeleteWindow.undoName));
            break;
        }
        case PaneKind::WindowsPage: {
            CWindowKav* window = windowsPage_->GetSelectedWindow();
            if (!window || !AskYesNo(kDeleteWindow.question, kDeleteWindow.caption) || !DeleteWindows({window}))
                return;
            SetModified(LoadMessage(kDeleteWindow.undoName));
            break;
        }
        default: return;
    }
    // The views are refreshed only after a delete that went through. Every case that fails returns
    // earlier.
    RefreshAllViews();
}

bool CMainFrame::PassesDeleteCheck(const std::function<bool()>& check, int captionId, MessageIcon icon) {
    // The message buffer is cleared first, so only the reason this check gives is shown under the
    // caption.
    ClearGlobalMessage();
    if (check()) return true;
    ShowGlobalMessage(captionId, icon);
    return false;
}

bool CMainFrame::WindowsDeletable(const std::vector<CWindowKav*>& windows) {
    const CWindowList& table = Root().GetWindowList();
    return PassesDeleteCheck(
        [&] {
            const std::vector<CWindowKav*> tops = TopWindowsOf(windows);
            // Every top window must be deletable in the window list, looked up by name and file.
            // all_of stops at the first refusal, whose reason is then shown, and an empty list
            // passes.
            return std::all_of(tops.begin(), tops.end(), [&](const CWindowKav* window) {
                return table.CanDeleteWindow(window->GetName(), window->GetFile());
            });
        },
        kFatalErrorCaption, MessageIcon::Error);
}

bool CMainFrame::SelectionDeletable(FrameView& view) {
    // Any view other than a flow view checks its selected controls as windows. Cut relies on this
    // for window views.
    if (view.Kind() != PaneKind::TaskFlowView) return WindowsDeletable(view.GetSelectedControls());
    return PassesDeleteCheck([&] { return view.CanDeleteSelection(); }, kDeletionFailedCaption, MessageIcon::Warning);
}

bool CMainFrame::DeleteRequirement(CRequirement& requirement) {
    CApplicationKav& project = Root();
    if (!PassesDeleteCheck([&] { return project.CanDeleteRequirement(&requirement); }, kFatalErrorCaption,
                           MessageIcon::Error))
        return false;
    // References from tasks are removed before the requirement goes, so that no task is left
    // pointing to it.
    project.RemoveReferencesFromTasks(nullptr, nullptr, nullptr, &requirement, nullptr);
    project.DeleteRequirement(&requirement);
    requirementsPage_->RebuildTree();
    // Task items are updated because their references to the requirement were just removed.
    if (tasksPage_) tasksPage_->UpdateAllTaskItems();
    return true;
}

bool CMainFrame::DeleteTestSteps(FrameView& view) {
    CTestCase* testCase = ShownTestCase(&view);
    if (!testCase) return false;
    std::size_t selected = 0;
    // Only steps other than the start step are counted.
    for (CStepKav* step : view.GetSelectedSteps())
        if (step != view.GetStartStep()) ++selected;
    if (selected == 0) return false;
    // A selection as large as the test case's step list is refused with the last-step warning.
    // With 3 steps, selecting all 3 warns, while selecting 2 goes on to the question.
    if (selected >= testCase->GetSteps().size()) {
        ShowWarning(kLastTestStep, kDeleteTestStepsCaption);
        return false;
    }
    if (!AskYesNo(kDeleteTestSteps.question, kDeleteTestSteps.caption)) return false;
    view.DeleteSelection();
    // The undo step is recorded here, so Delete's test case branch records none itself.
    SetModified(LoadMessage(kDeleteTestSteps.undoName));
    return true;
}

bool CMainFrame::DeleteFlowSelection(FrameView& view) {
    CTaskKav* task = ShownTask(&view);
    // The deletability check runs here as well, so a plain Delete gets it just as Cut does.
    if (!task || !SelectionDeletable(view)) return false;
    // Test cases made from the steps forget them first.
    for (CStepKav* step : view.GetSelectedSteps())
        if (step != view.GetStartStep()) Root().RemoveReferencesFromTestCases(nullptr, step, nullptr, 0);
    view.DeleteSelection();
    OnTaskChanged(task);
    return true;
}

bool CMainFrame::DeleteTask(CTaskKav& task) {
    CApplicationKav& project = Root();
    if (!PassesDeleteCheck([&] { return project.CanDeleteTask(&task); }, kFatalErrorCaption, MessageIcon::Error))
        return false;
    // Each step below uses the task pointer, so all of them run before project.DeleteTask: its
    // flow views are closed, references to it and its test scripts are removed, and the change is
    // reported.
    CloseTaskFlowViews(nullptr, &task);
    project.RemoveReferencesFromTasks(nullptr, nullptr, &task, nullptr, nullptr);
    project.RemoveReferencesFromTestCases(nullptr, nullptr, &task, 0);
    project.DeleteTestScripts(nullptr, &task);
    ReportChangedTask(&task);
    project.DeleteTask(&task);
    if (tasksPage_) tasksPage_->RebuildTree();
    return true;
}

bool CMainFrame::DeleteTransition(CTransitionKav& transition, bool fromMenu) {
    CWindowKav* start = transition.GetStartWindow();
    // The transition must have a start window that lists it. Otherwise the error is worded for a
    // menu item or for a window, depending on fromMenu.
    if (!start) {
        ShowError(fromMenu ? kStartMenuItemNotFound : kStartWindowNotFound, kFatalErrorCaption);
        return false;
    }
    if (!start->GetTransitions().Contains(&transition)) {
        ShowError(fromMenu ? kInvalidStartMenuItem : kInvalidStartWindow, kFatalErrorCaption);
        return false;
    }
    CApplicationKav& project = Root();
    project.RemoveReferencesFromTasks(nullptr, &transition, nullptr, nullptr, nullptr);
    project.RemoveReferencesFromTestCases(nullptr, &transition, nullptr, 0);
    // The views drop the transition before it goes.
    for (FrameView* view : views_)
        if (view->GetSelectedTransition() == &transition) view->SelectTransition(nullptr);
    start->GetTransitions().Delete(&transition);
    if (windowsPage_) windowsPage_->RefreshWindowItem(start, false);
    return true;
}

bool CMainFrame::DeleteWindows(const std::vector<CWindowKav*>& windows) {
    if (!WindowsDeletable(windows)) return false;
    CApplicationKav& project = Root();
    // No view may keep a window that goes in its selection.
    for (FrameView* view : views_)
        if (view->Kind() == PaneKind::WindowView || view->Kind() == PaneKind::MenuView) view->SelectWindow(nullptr);
    // For each top window, its flow views are closed and its references and test scripts removed
    // before it leaves the window list, found by name and file.
    for (CWindowKav* window : TopWindowsOf(windows)) {
        CloseTaskFlowViews(window, nullptr);
        project.RemoveReferencesFromTasks(window, nullptr, nullptr, nullptr, nullptr);
        project.RemoveReferencesFromTestCases(window, nullptr, nullptr, 0);
        project.DeleteTestScripts(window, nullptr);
        project.GetWindowList().DeleteWindow(window->GetName(), window->GetFile());
    }
    if (windowsPage_) windowsPage_->RebuildTree();
    return true;
}

void CMainFrame::DeleteAllTestCases() {
    // Test cases and then all test scripts are deleted after one warning question, with no
    // per-object check.
    if (!AskYesNo(kDeleteTestCasesQuestion, kDeleteTestCasesCaption, MessageIcon::Warning)) return;
    CApplicationKav& project = Root();
    project.DeleteTestCases(nullptr, nullptr, nullptr, kTestCaseAnyKind);
    project.GetTestScripts().DeleteAll();
    if (tasksPage_) tasksPage_->UpdateAllTaskItems();
    SetModified(LoadMessage(kDeleteTestCasesUndo));
    ShowInformation(kTestCasesDeleted, kDeletionSuccessfulCaption);
}
