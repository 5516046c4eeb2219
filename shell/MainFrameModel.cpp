// The commands that change the model through the editors or directly: the step editors, new
// and redirected transitions, properties and attributes, the window type, menus, tasks, steps,
// requirements, the GUI spy, window tags and the conversion.
#include <algorithm>

#include "model/ApplicationKav.h"
#include "model/ChangedTaskReport.h"
#include "model/TaskStep.h"
#include "model/TestCase.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "model/windows/WindowTypes.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"
#include "shell/MainFrame.h"

namespace {

constexpr int kFatalErrorCaption = 47001;
constexpr int kInvalidRelationshipCaption = 47008;
constexpr int kNoPropertiesEditor = 41029;     // [F0029]
constexpr int kDocumentWithoutView = 41028;    // [F0028]
constexpr int kTransitionCorrupted = 41041;    // [F0041]
constexpr int kCannotChangeTypeCaption = 47106;
constexpr int kCreateTransitionUndo = 48041;
constexpr int kRedirectTransitionUndo = 48042;
constexpr int kEditAttributesUndo = 48023;
constexpr int kEditTaskUndo = 48025;
constexpr int kRecordWindowsUndo = 48047;
constexpr int kGenerateTagsUndo = 48046;
constexpr int kChangeTypeUndo = 48048;
constexpr int kCreateMenuUndo = 48193;
constexpr int kCreateMenuItemUndo = 48044;
constexpr int kGlobalAttributesTitle = 49327;  // "Global Attributes of Project "
constexpr int kWindowAttributesTitle = 49328;  // "Attributes of "
// Value chooseWindowType returns when no new type is chosen.
constexpr int kCancelledType = 99;
// Mode passed to editParameters: global project attributes or one window's attributes.
constexpr int kGlobalAttributes = 1;
constexpr int kWindowAttributes = 2;
// Criticality every new transition starts with.
constexpr int kDefaultCriticality = 2;

// A null window counts as neither.
bool IsMenuOrItem(const CWindowKav* window) {
    return window && (window->GetType() == kWndMenu || window->GetType() == kWndMenuItem);
}

// Attributes renamed in the parameter dialog: every text that names them follows. A window's
// attributes are named through the window, global ones by their own reference text.
void RenameEditedAttributes(CApplicationKav& project, const CWindowKav* window,
                            const OwningList<CAttributeKav>& attributes) {
    // Each attribute is compared with the name it had when the dialog opened; attributes without a
    // name at that time, and unchanged ones, are skipped.
    for (const CAttributeKav* attribute : attributes) {
        const std::string oldName = attribute->GetNameAtOpen();
        const std::string newName = attribute->GetName();
        if (oldName.empty() || oldName == newName) continue;
        if (window) {
            project.RenameAttributeReferences(window, oldName, newName);
            continue;
        }
        const std::string newPath = project.GetObjectPathText(attribute);
        // The old path is the new path with its trailing name swapped: path "ab-Total", new name
        // "Total" and old name "Sum" give "ab-Sum". This relies on the path text ending with the
        // attribute's name.
        const std::string oldPath = newPath.substr(0, newPath.size() - newName.size()) + oldName;
        project.RenameObjectReferences(oldPath, newPath);
    }
}

}  // namespace

// ---- The step editors

int CMainFrame::EditStep(CStepKav* step, bool isNew, CTaskKav* task) {
    // Chooses the editor by step type. A transition uses editStep. A task step with a subtask uses
    // editSubtaskStep. A task step without one, and a test step, use editApiStep when the
    // project's output format is ESA and editStep otherwise. An editor that is not installed
    // leaves the result at 0, and other step types return 0 at once.
    if (!step) return 0;
    const FrameEditors& editors = services_.editors;
    const bool esa = Root().IsEsaOutputFormat();
    int result = 0;
    switch (step->GetStepType()) {
        case kStepTransition:
            if (editors.editStep) result = editors.editStep(*step, isNew, task);
            break;
        case kStepTask: {
            auto& taskStep = static_cast<CTaskStep&>(*step);
            if (taskStep.GetSubTask()) {
                if (editors.editSubtaskStep) result = editors.editSubtaskStep(taskStep, task);
            } else if (esa) {
                if (editors.editApiStep) result = editors.editApiStep(*step, task);
            } else if (editors.editStep) {
                result = editors.editStep(*step, isNew, task);
            }
            break;
        }
        case kStepTest:
            if (esa) {
                if (editors.editApiStep) result = editors.editApiStep(*step, task);
            } else if (editors.editStep) {
                result = editors.editStep(*step, isNew, task);
            }
            break;
        default: return 0;
    }
    // Only 1 counts as a change. Anything else, including a missing editor, leaves views and task
    // reports untouched.
    if (result != 1) return 0;
    RefreshAllViews();
    if (task) ReportChangedTask(task);
    return 1;
}

// The step's task is passed only from a task flow view; from other panes the step is edited
// without a task.
void CMainFrame::EditSelectedStep() {
    const ActivePane pane = GetActivePane();
    if (CStepKav* step = OneSelectedStep(pane.view))
        EditStep(step, false, pane.kind == PaneKind::TaskFlowView ? ShownTask(pane.view) : nullptr);
}

CTransitionKav* CMainFrame::CreateTransition(CWindowKav* start, CWindowKav* destination) {
    if (!start || !destination) return nullptr;
    // The new transition is owned by the unique_ptr until the editor accepts it. If the editor
    // does not return 1, it is destroyed on return and the start window is left unchanged.
    auto transition = std::make_unique<CTransitionKav>(MakeTransitionName(start), "", "", "", "", "", start,
                                                       destination, 0, &Root().GetStepFields(), kDefaultCriticality,
                                                       "", 0);
    if (EditStep(transition.get(), true, nullptr) != 1) return nullptr;
    // Ownership passes to the start window's transition list only after acceptance; release hands
    // over the pointer that Add stores.
    CTransitionKav* made = start->GetTransitions().Add(transition.release());
    if (windowsPage_) windowsPage_->RefreshWindowItem(start, false);
    SetModified(LoadMessage(kCreateTransitionUndo));
    return made;
}

// Moves a transition to another start window and sets its destination. The transition must be in
// its old start window's list; if it has no start window, or Release does not find it there, a
// fatal error is shown and nothing is changed.
int CMainFrame::RedirectTransition(CTransitionKav* transition, CWindowKav* start, CWindowKav* destination) {
    if (!transition || !start) return 0;
    CWindowKav* oldStart = transition->GetStartWindow();
    if (start != oldStart) {
        if (!oldStart || !oldStart->GetTransitions().Release(transition)) {
            ShowError(kTransitionCorrupted, kFatalErrorCaption);
            return 0;
        }
        // Transition names are made from their start window, so a moved transition gets a new
        // name.
        transition->SetName(MakeTransitionName(start));
        start->GetTransitions().Add(transition);
        transition->SetStartWindow(start);
    }
    transition->SetDestWindow(destination);
    // References in tasks and test cases are updated only for the new start window.
    Root().UpdateWindowReferencesInTasks(start);
    Root().UpdateWindowReferencesInTestCases(start);
    if (windowsPage_) {
        // Both the old and the new start window items show the changed transition lists.
        if (oldStart) windowsPage_->RefreshWindowItem(oldStart, false);
        windowsPage_->RefreshWindowItem(start, false);
    }
    SetModified(LoadMessage(kRedirectTransitionUndo));
    return 1;
}

// ---- Properties and attributes

void CMainFrame::PropertiesEditor() { EditProperties(GetActivePane()); }

void CMainFrame::EditProperties(const ActivePane& pane) {
    const FrameEditors& editors = services_.editors;
    switch (pane.kind) {
        case PaneKind::WindowsPage:
        case PaneKind::WindowView:
        case PaneKind::MenuView: {
            CWindowKav* window = WindowOfPane(pane);
            if (!window) return;
            // -1 means no properties editor exists for this window and is shown as a fatal error;
            // only 1 counts as a change.
            const int result = editors.editWindowProperties(*window);
            if (result == -1) {
                ShowError(kNoPropertiesEditor, kFatalErrorCaption);
                return;
            }
            if (result != 1) return;
            // The editor may have renamed it.
            if (windowsPage_) windowsPage_->RefreshWindowItem(window, true);
            RefreshAllViews();
            return;
        }
        case PaneKind::TasksPage:
            // On the tasks page the selected task's editor opens; with no selection nothing
            // happens.
            if (CTaskKav* task = tasksPage_->GetSelectedTask()) EditTaskProperties(task);
            return;
        case PaneKind::TaskFlowView: EditSelectedStep(); return;
        default: return;
    }
}

void CMainFrame::AttributesEditor() {
    const ActivePane pane = GetActivePane();
    // With a window in the active pane its own attributes are edited, titled with the window's
    // name; otherwise the project's global attributes, titled with the project's name.
    CWindowKav* window = WindowOfPane(pane);
    CApplicationKav& project = Root();
    OwningList<CAttributeKav>& attributes = window ? window->GetAttributes() : project.GetAttributes();
    const std::string title = window ? LoadMessage(kWindowAttributesTitle) + window->GetName()
                                     : LoadMessage(kGlobalAttributesTitle) + project.GetName();
    // Global attributes are never opened read-only; a window's attributes are read-only when the
    // window is not editable.
    const bool readOnly = window ? !window->IsEditable(true) : false;
    if (services_.editors.editParameters(attributes, window ? kWindowAttributes : kGlobalAttributes, readOnly,
                                         title) != 1)
        return;
    // References are renamed only after the dialog is accepted, because it compares each
    // attribute's name at open with its current one.
    RenameEditedAttributes(project, window, attributes);
    SetModified(LoadMessage(kEditAttributesUndo));
    RefreshAllViews();
}

// ---- Windows

void CMainFrame::ChangeWindowType() {
    const ActivePane pane = GetActivePane();
    // Only the windows page and window views offer a type change, and menus and menu items are
    // excluded.
    CWindowKav* window = pane.kind == PaneKind::WindowsPage || pane.kind == PaneKind::WindowView ? WindowOfPane(pane)
                                                                                              : nullptr;
    if (!window || IsMenuOrItem(window)) return;
    const int type = services_.editors.chooseWindowType(*window);
    if (type == kCancelledType) return;
    // The view is looked up before ChangeType, while the old window object can still be found.
    FrameView* view = FindView(PaneKind::WindowView, window);
    ClearGlobalMessage();
    // On success, ChangeType returns the window object that now stands in the list; null means the
    // change was refused, and the warning shows the buffer's reason.
    CWindowKav* replacement = Root().GetWindowList().ChangeType(window, type);
    if (!replacement) {
        ShowGlobalMessage(kCannotChangeTypeCaption, MessageIcon::Warning);
        return;
    }
    // The tree is rebuilt because its items may still point at the window the change replaced.
    if (windowsPage_) windowsPage_->RebuildTree();
    // The view finds the new object by the identifier it keeps.
    if (view) {
        view->Rebind();
        view->SetViewMode(viewMode_);
    }
    RefreshAllViews();
    RestoreFocus(pane);
    SetModified(LoadMessage(kChangeTypeUndo));
}

void CMainFrame::NewMenu() {
    const ActivePane pane = GetActivePane();
    CWindowKav* parent = pane.kind == PaneKind::WindowsPage || pane.kind == PaneKind::WindowView ? WindowOfPane(pane)
                                                                                              : nullptr;
    if (!parent) return;
    CApplicationKav& project = Root();
    // The menu gets a unique name built from "Menu", the parent's GUI id and the project's main
    // file.
    CWindowKav* menu = CreateWindowOfType(
        kWndMenu, {.id = project.GetWindowList().MakeUniqueName("Menu"), .guiId = parent->GetGuiID()});
    menu->SetFile(project.GetMainFile());
    ClearGlobalMessage();
    // A refused parent relationship deletes the menu here, because nothing else owns it yet; only
    // after AddChild succeeds is it added to the window list and the page.
    if (!parent->AddChild(menu, &project)) {
        delete menu;
        ShowGlobalMessage(kInvalidRelationshipCaption, MessageIcon::Warning);
        return;
    }
    project.GetWindowList().Add(menu);
    if (windowsPage_) windowsPage_->InsertWindow(menu);
    ShowView(PaneKind::MenuView, menu);
    SetModified(LoadMessage(kCreateMenuUndo));
}

void CMainFrame::NewMenuItem() {
    const ActivePane pane = GetActivePane();
    // Menu items can only be added from a menu view; the item goes to the menu shown there.
    if (pane.kind != PaneKind::MenuView) return;
    CWindowKav* parent = WindowOfPane(pane);
    if (!parent) return;
    CApplicationKav& project = Root();
    CWindowKav* item = CreateWindowOfType(
        kWndMenuItem, {.id = project.GetWindowList().MakeUniqueName("Item"), .guiId = parent->GetGuiID()});
    item->SetFile(project.GetMainFile());
    ClearGlobalMessage();
    // As in NewMenu, a refused item is deleted before it reaches the window list.
    if (!parent->AddChild(item, &project)) {
        delete item;
        ShowGlobalMessage(kInvalidRelationshipCaption, MessageIcon::Warning);
        return;
    }
    project.GetWindowList().Add(item);
    if (windowsPage_) windowsPage_->InsertWindow(item);
    // The new item is selected in the menu view so it can be edited there.
    pane.view->SelectWindow(item);
    pane.view->Refresh();
    SetModified(LoadMessage(kCreateMenuItemUndo));
}

void CMainFrame::MenuEditor() {
    const ActivePane pane = GetActivePane();
    // WindowForMenuEditor gives the window whose menu is opened; with no such window, or no menu,
    // nothing happens.
    CWindowKav* owner = WindowForMenuEditor(pane);
    CWindowKav* menu = owner ? owner->FindMenu() : nullptr;
    if (!menu) return;
    FrameView* view = ShowView(PaneKind::MenuView, menu);
    if (!view) {
        ShowError(kDocumentWithoutView, kFatalErrorCaption);
        return;
    }
    // What the pane has selected of the menu is selected in its view.
    CWindowKav* selected = pane.kind == PaneKind::WindowsPage ? windowsPage_->GetSelectedWindow() : nullptr;
    const auto* step = dynamic_cast<const CTaskStep*>(OneSelectedStep(pane.view));
    // A selected task step with a transition wins over a selected menu item.
    if (step && step->GetTransition()) view->SelectTransition(step->GetTransition());
    else if (selected && selected->GetType() == kWndMenuItem) view->SelectWindow(selected);
    FollowPickMode(*view);
}

void CMainFrame::GuiSpy() {
    const std::vector<CWindowKav*> recorded = services_.capture.runGuiSpy();
    // No recorded windows means no undo step.
    if (recorded.empty()) return;
    if (windowsPage_)
        for (CWindowKav* window : recorded) windowsPage_->InsertWindow(window);
    SetModified(LoadMessage(kRecordWindowsUndo));
}

void CMainFrame::GenerateWindowTags() {
    const ActivePane pane = GetActivePane();
    CWindowKav* window = WindowOfPane(pane);
    if (!window) return;
    ClearGlobalMessage();
    if (services_.editors.generateWindowTags(*window) == 1) SetModified(LoadMessage(kGenerateTagsUndo));
    else if (!GetGlobalMessageBuffer().empty()) ShowGlobalMessage(0, MessageIcon::Warning);
    RestoreFocus(pane);
}

// ---- Tasks, steps and requirements

void CMainFrame::CreateTask(int type) {
    // Tasks can only be created from the tasks page. The new task is reported before its editor
    // opens, so cancelling the editor keeps the task.
    if (GetActivePane().kind != PaneKind::TasksPage) return;
    CTaskKav* task = tasksPage_->CreateTaskItem(type);
    if (!task) return;
    OnTaskChanged(task);
    EditTaskProperties(task);
}

bool CMainFrame::EditTaskProperties(CTaskKav* task) {
    // Returns false, and the task stays as it was, when no task editor is installed or it does not
    // return 1.
    if (!services_.editors.editTask) return false;
    // The requirements are copied before editing so the lists can be compared afterwards.
    const std::vector<CRequirement*> before = task->GetRequirements();
    if (services_.editors.editTask(*task) != 1) return false;
    OnTaskChanged(task);
    // A requirement's colour tells whether a task covers it.
    if (requirementsPage_) {
        const std::vector<CRequirement*>& after = task->GetRequirements();
        const auto lacks = [](const std::vector<CRequirement*>& list, const CRequirement* requirement) {
            return std::find(list.begin(), list.end(), requirement) == list.end();
        };
        // Only requirements whose coverage changed are refreshed: before {A, B} and after {B, C}
        // refresh C and then A, but not B.
        for (const CRequirement* added : after)
            if (lacks(before, added)) requirementsPage_->RefreshRequirement(*added);
        for (const CRequirement* dropped : before)
            if (lacks(after, dropped)) requirementsPage_->RefreshRequirement(*dropped);
    }
    SetModified(LoadMessage(kEditTaskUndo));
    return true;
}

void CMainFrame::NewStep() {
    const ActivePane pane = GetActivePane();
    // Steps can only be inserted in task flow and test case views; other panes ignore the command.
    if (pane.kind == PaneKind::TaskFlowView || pane.kind == PaneKind::TestCaseView) pane.view->InsertStep();
}

// ---- Conversion

void CMainFrame::ConvertTestCases() {
    const ActivePane pane = GetActivePane();
    // The conversion's scope is a window, a task, or, when both stay null, the whole project.
    CWindowKav* window = nullptr;
    CTaskKav* task = nullptr;
    switch (pane.kind) {
        case PaneKind::WindowsPage:
        case PaneKind::WindowView:
        case PaneKind::MenuView:
            // A control's test cases are its captioned ancestor's.
            for (window = WindowOfPane(pane); window && !window->HasCaption() && window->GetParent();)
                window = window->GetParent();
            break;
        case PaneKind::TasksPage: task = tasksPage_->GetSelectedTask(); break;
        case PaneKind::TaskFlowView: task = ShownTask(pane.view); break;
        case PaneKind::TestCaseView:
            if (const CTestCase* testCase = ShownTestCase(pane.view)) {
                task = testCase->GetTask();
                // A test case with no task is converted through its window.
                if (!task) window = testCase->GetWindow();
            }
            break;
        default: break;
    }
    // The root task stands for the whole project.
    if (task == Root().GetRootTask()) task = nullptr;
    // Until the missing-tags check is installed the conversion goes on without it.
    if (services_.editors.checkMissingTags && !services_.editors.checkMissingTags(window, task)) return;
    services_.run.convertTestCases(window, task);
    // Every view is refreshed to show the converted test cases.
    RefreshAllViews();
}
