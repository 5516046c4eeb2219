#include "Session.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "editors/FrameEditorDialogs.h"
#include "editors/framework/EditorDialog.h"
#include "generation/TCGDlg.h"
#include "generation/TCGRun.h"
#include "tests/support/ModelReferenceCheck.h"
#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/Requirement.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/WindowKav.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"
#include "shell/CommandIds.h"
#include "tests/support/GlobalState.h"
#include "views/window/NewWindow.h"
#include "SessionProject.h"

namespace {

constexpr int kCreateWindowUndo = 48007;

template <class T>
T* Pick(const std::vector<T*>& list, std::uint32_t number) {
    return list.empty() ? nullptr : list[number % list.size()];
}

// One or two of the list, from the number on.
template <class T>
std::vector<T*> PickSome(const std::vector<T*>& list, std::uint32_t number, std::uint32_t count) {
    std::vector<T*> picked;
    for (std::uint32_t i = 0; i <= count % 2 && i < list.size(); ++i) picked.push_back(list[(number + i) % list.size()]);
    return picked;
}

// The user types the name into the item's label and confirms it.
template <class Page>
void TypeLabel(Page& page, int item, const std::string& name) {
    if (page.BeginLabelEdit(item)) page.EndLabelEdit(item, false, name);
}

std::vector<CTaskKav*> Tasks(CApplicationKav& project, const std::function<bool(const CTaskKav&)>& keep) {
    std::vector<CTaskKav*> tasks;
    for (CTaskKav* task : project.GetTasks())
        if (keep(*task)) tasks.push_back(task);
    return tasks;
}

std::vector<CWindowKav*> Windows(CApplicationKav& project, const std::function<bool(const CWindowKav&)>& keep) {
    std::vector<CWindowKav*> windows;
    for (CWindowKav* window : project.GetWindowList().Snapshot())
        if (keep(*window)) windows.push_back(window);
    return windows;
}

std::vector<CTaskStep*> StepsBesideStart(const CTaskKav& task) {
    std::vector<CTaskStep*> steps;
    for (CTaskStep* step : task.GetSteps())
        if (step != task.GetStartStep()) steps.push_back(step);
    return steps;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
    return text;
}

// The texts' lines in order of their text.
std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The first line where the two texts part.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream left(expected), right(actual);
    std::string a, b;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(left, a));
        const bool moreRight = static_cast<bool>(std::getline(right, b));
        if (!moreLeft && !moreRight) return "no difference";
        if (!moreLeft) a = "(end)";
        if (!moreRight) b = "(end)";
        if (a != b || !moreLeft || !moreRight)
            return "line " + std::to_string(line) + ": expected " + a + "\n    but is " + b;
    }
}

std::string Name(const CTaskKav* task) { return task ? "'" + task->GetName() + "'" : "nothing"; }
std::string Name(const CWindowKav* window) { return window ? "'" + window->GetName() + "'" : "nothing"; }
std::string Names(const std::vector<CTaskStep*>& steps) {
    std::string text;
    for (const CTaskStep* step : steps) text += (text.empty() ? "'" : ", '") + step->GetName() + "'";
    return text;
}
std::string Names(const std::vector<CWindowKav*>& windows) {
    std::string text;
    for (const CWindowKav* window : windows) text += (text.empty() ? "" : ", ") + Name(window);
    return text;
}

}  // namespace

FrameView* SessionWindow::OpenView(PaneKind kind, CKavroObj* object, int viewMode) {
    if (kind != PaneKind::TaskFlowView || !frame) return FakeWindow::OpenView(kind, object, viewMode);
    flows.push_back(std::make_unique<FlowView>(*frame, dynamic_cast<CTaskKav*>(object), viewMode));
    frame->AddView(flows.back().get());
    return flows.back().get();
}

Session::Session(const std::filesystem::path& folder) : folder_(folder) {
    window_.frame = &frame_;
    frame_.SetTasksPage(&tasks_);
    frame_.SetWindowsPage(&windows_);
    frame_.SetRequirementsPage(&requirements_);
    frame_.SetTestDataPage(&data_);
    GiveFrameTheEditorDialogs(frame_);
    // The user confirms every dialog as it opens.
    frame_.SetEditorWindows([this](EditorDialog& dialog) {
        dialog.OnInitDialog();
        if (beforeOk) beforeOk(dialog);
        return dialog.OnOK() ? kIdOk : kIdCancel;
    });
    frame_.Services().run.generateTestCases = [this](CWindowKav* window, CTransitionKav* transition, CTaskKav* task) {
        CTCGDlg::Views views;
        views.showSettings = [](CTCGDlg&) { return true; };
        views.showStatus = [](const GenerationRequest& request) {
            CTCGRun run;
            run.SetParameters(request, true);
            run.Run();
        };
        CTCGDlg::Run(frame_.Root(), window, transition, task, views);
    };
    frame_.onModified = [this] {
        states_.resize(current_ + 1);
        states_.push_back(ProjectText());
        ++current_;
    };
    path_ = WriteSessionProject(folder_);
    if (frame_.LoadProject(path_, true, true) != 1) throw std::runtime_error("the session project does not load");
    loadShowedMessages_ = !TestInteraction().messages.empty();
    StartHistory();
}

Session::~Session() {
    for (const auto& view : windowViews_) frame_.RemoveView(view.get());
    frame_.CloseProject(false);
    frame_.SetTasksPage(nullptr);
    frame_.SetWindowsPage(nullptr);
    frame_.SetRequirementsPage(nullptr);
    frame_.SetTestDataPage(nullptr);
}

std::string Session::ProjectText() {
    std::string text;
    GetProjectReader().SaveProject(false, "", *CurrentApplication, text);
    return text;
}

void Session::StartHistory() {
    states_ = {ProjectText()};
    current_ = 0;
}

std::string Session::CheckState() const {
    std::vector<std::string> found = DanglingReferences(frame_.Root());
    for (const auto& flow : window_.flows)
        if (flow->IsOpen() && flow->ShownObject() &&
            !frame_.Root().GetTasks().Contains(static_cast<CTaskKav*>(flow->ShownObject())))
            found.push_back("an open flow view shows a task that is gone");
    if (loadShowedMessages_) found.push_back("the load showed messages");
    return Joined(found);
}

void Session::Focus(CTreeCtrlExtended* tree) {
    for (CTreeCtrlExtended* each : std::initializer_list<CTreeCtrlExtended*>{&tasks_.Tree(), &windows_.Tree(),
                                                                             &requirements_.Tree(), &data_.Tree()})
        each->SetFocusFlag(each == tree);
    window_.activeView = nullptr;
}

FakeView& Session::WindowView(CWindowKav* shown, const std::vector<CWindowKav*>& selected) {
    Focus(nullptr);
    windowViews_.push_back(std::make_unique<FakeView>(PaneKind::WindowView, shown));
    FakeView& view = *windowViews_.back();
    view.frame = &frame_;
    view.selectedControls = selected;
    frame_.AddView(&view);
    window_.activeView = &view;
    return view;
}

FlowView* Session::Flow(CTaskKav* task, const std::vector<CTaskStep*>& selected) {
    Focus(nullptr);
    auto* view = dynamic_cast<FlowView*>(frame_.ShowView(PaneKind::TaskFlowView, task));
    if (!view) return nullptr;
    view->Logic().SetSelectedSteps(selected);
    window_.activeView = view;
    return view;
}

void Session::AfterAction() {
    if (frame_.GetPickMode() != 0) frame_.RefreshAll();
    for (const auto& view : windowViews_) frame_.RemoveView(view.get());
    windowViews_.clear();
    for (const auto& flow : window_.flows)
        if (flow->IsOpen() && flow->WantsClose()) flow->RequestClose();
    Focus(nullptr);
}

Session::Outcome Session::Apply(const Action& action) {
    TestInteraction().messages.clear();
    TestInteraction().answers.assign(16, MessageAnswer::Yes);
    Outcome outcome;
    switch (action.kind) {
        case ActionKind::Undo: outcome.done = Undo(1 + static_cast<int>(action.a % 3), false, outcome.failure); break;
        case ActionKind::Redo: outcome.done = Undo(1 + static_cast<int>(action.a % 3), true, outcome.failure); break;
        case ActionKind::SaveAndReopen: outcome.done = SaveAndReopen(outcome.failure); break;
        default: outcome.done = Run(action); break;
    }
    AfterAction();
    if (outcome.failure.empty()) outcome.failure = CheckState();
    return outcome;
}

std::string Session::Undo(int times, bool redo, std::string& failure) {
    const char* name = redo ? "Redo" : "Undo";
    int done = 0;
    for (; done < times && frame_.GetCommandState(redo ? command::kRedo : command::kUndo).enabled; ++done) {
        if (redo ? current_ + 1 >= states_.size() : current_ == 0) {
            failure = std::string(name) + " is offered beyond the steps recorded";
            break;
        }
        const std::string before = ProjectText();
        frame_.OnCommand(redo ? command::kRedo : command::kUndo);
        const std::size_t target = redo ? current_ + 1 : current_ - 1;
        if (const std::string now = ProjectText(); now != states_[target]) {
            const bool reordered = SortedLines(now) == SortedLines(states_[target]);
            failure = std::string(name) + " did not bring back the project of its step" +
                      (reordered ? " (only the order of its objects differs)" : "") + ": " +
                      FirstDifference(states_[target], now) +
                      (now == before ? "\n    (the project stayed as it was: " + Joined(TestInteraction().Texts()) + ")"
                                     : "");
            break;
        }
        current_ = target;
    }
    return std::string(name) + " x" + std::to_string(done);
}

std::string Session::SaveAndReopen(std::string& failure) {
    // An unchanged project is not written: its file is still the one it was loaded from.
    const bool written = frame_.Root().IsModified();
    if (frame_.SaveOrSendProject(0) != 1) {
        failure = "Save failed: " + Joined(TestInteraction().Texts());
        return "Save";
    }
    const std::string saved = ProjectText();
    const std::string mainFile = ReadBytes(path_);
    frame_.CloseProject(false);
    TestInteraction().messages.clear();
    if (frame_.LoadProject(path_, true, true) != 1) {
        failure = "the saved project does not load again: " + Joined(TestInteraction().Texts());
        return "Save, reopen";
    }
    StartHistory();
    if (!TestInteraction().messages.empty()) {
        failure = "the saved project loads with messages: " + Joined(TestInteraction().Texts());
    } else if (const std::string reopened = ProjectText();
               reopened != saved && SortedLines(reopened) != SortedLines(saved)) {
        // A reopen reads the main file's objects before the libraries', so an object the main
        // file took after a library's comes back in another order; the file's bytes are compared
        // as they are below.
        failure = "the reopened project differs from the one saved: " + FirstDifference(saved, reopened);
    } else if (GetProjectReader().SaveProjectFiles(frame_.Root()) != 1) {
        failure = "saving the reopened project failed: " + GetGlobalMessageBuffer();
    } else if (const std::string again = ReadBytes(path_); written && again != mainFile) {
        failure = "the reopened project saves to other bytes: " + FirstDifference(mainFile, again);
    }
    return "Save, reopen, save";
}

std::string Session::Run(const Action& action) {
    CApplicationKav& project = frame_.Root();
    CTaskKav* root = project.GetRootTask();
    const auto nonRoot = [root](const CTaskKav& task) { return &task != root; };
    const auto flowTask = [](const CTaskKav& task) { return !task.IsFolder(); };
    const auto top = [](const CWindowKav& window) { return !window.GetParent(); };
    const auto withControls = [](const CWindowKav& window) { return !window.GetParent() && !window.GetChildren().empty(); };
    const std::string newName = std::to_string(action.b % 24);
    switch (action.kind) {
        case ActionKind::NewTask: {
            static const int kCommands[] = {command::kNewTask, command::kNewBuildingBlock, command::kNewFolder};
            CTaskKav* parent = Pick(Tasks(project, [](const CTaskKav&) { return true; }), action.a);
            Focus(&tasks_.Tree());
            tasks_.SelectTask(parent);
            frame_.OnCommand(kCommands[action.b % 3]);
            return std::string(action.b % 3 == 0 ? "New Task" : action.b % 3 == 1 ? "New Building Block" : "New Folder") +
                   " under " + Name(parent);
        }
        case ActionKind::RenameTask: {
            CTaskKav* task = Pick(Tasks(project, nonRoot), action.a);
            if (!task) return "no task to rename";
            const std::string old = Name(task);
            TypeLabel(tasks_, tasks_.Tree().ItemOf(task), "Task" + newName);
            return "Rename task " + old + " to 'Task" + newName + "'";
        }
        case ActionKind::CopyTask:
        case ActionKind::CutTask: {
            const bool cut = action.kind == ActionKind::CutTask;
            CTaskKav* task = Pick(Tasks(project, nonRoot), action.a);
            if (!task) return "no task to copy";
            Focus(&tasks_.Tree());
            tasks_.SelectTask(task);
            frame_.OnCommand(cut ? command::kCut : command::kCopy);
            CTaskKav* parent = Pick(Tasks(project, [](const CTaskKav& each) { return each.IsFolder() || each.GetParent() == nullptr; }), action.b);
            const std::string text = std::string(cut ? "Cut" : "Copy") + " task " + Name(task) + ", paste under " + Name(parent);
            tasks_.SelectTask(parent);
            frame_.OnCommand(command::kPaste);
            return text;
        }
        case ActionKind::DeleteTask:
        case ActionKind::DeleteBuildingBlock: {
            const bool block = action.kind == ActionKind::DeleteBuildingBlock;
            CTaskKav* task = Pick(Tasks(project, [&](const CTaskKav& each) {
                                      return nonRoot(each) && (!block || each.GetType() == kTaskBuildingBlock);
                                  }),
                                  action.a);
            if (!task) return "no task to delete";
            const std::string text = "Delete task " + Name(task);
            Focus(&tasks_.Tree());
            tasks_.SelectTask(task);
            frame_.OnCommand(command::kDelete);
            return text;
        }
        case ActionKind::NewWindow:
        case ActionKind::NewControl: {
            static const int kControlTypes[] = {kWndPushButton, kWndInputField, kWndStaticText, kWndCheckBox};
            const bool control = action.kind == ActionKind::NewControl;
            CWindowKav* parent = control ? Pick(Windows(project, top), action.a) : nullptr;
            if (control && !parent) return "no window for a control";
            const int type = control ? kControlTypes[action.b % 4] : kWndDialogBox;
            const int left = static_cast<int>(action.c % 40);
            const WindowRect rect = control ? WindowRect{left, left, left + 40, left + 20} : WindowRect{0, 0, 300, 200};
            CWindowKav* window = CreateNewWindow(type, rect, parent, project);
            if (!window) return "no window made";
            frame_.OnNewControl(window);
            frame_.RefreshAllViews();
            frame_.SetModified(LoadMessage(kCreateWindowUndo));
            return "New window " + Name(window) + " in " + Name(parent);
        }
        case ActionKind::RenameWindow: {
            CWindowKav* window = Pick(Windows(project, [](const CWindowKav&) { return true; }), action.a);
            if (!window) return "no window to rename";
            const std::string old = Name(window);
            TypeLabel(windows_, windows_.Tree().ItemOf(window), "Wnd" + newName);
            return "Rename window " + old + " to 'Wnd" + newName + "'";
        }
        case ActionKind::CopyWindow:
        case ActionKind::CutWindow: {
            const bool cut = action.kind == ActionKind::CutWindow;
            CWindowKav* window = Pick(Windows(project, [](const CWindowKav& each) { return each.GetParent(); }), action.a);
            CWindowKav* parent = Pick(Windows(project, top), action.b);
            if (!window || !parent) return "no window to copy";
            const std::string text = std::string(cut ? "Cut" : "Copy") + " window " + Name(window) + ", paste into " + Name(parent);
            Focus(&windows_.Tree());
            windows_.SelectWindow(window);
            frame_.OnCommand(cut ? command::kCut : command::kCopy);
            windows_.SelectWindow(parent);
            frame_.OnCommand(command::kPaste);
            return text;
        }
        case ActionKind::DeleteWindow: {
            CWindowKav* window = Pick(Windows(project, [](const CWindowKav&) { return true; }), action.a);
            if (!window) return "no window to delete";
            const std::string text = "Delete window " + Name(window);
            Focus(&windows_.Tree());
            windows_.SelectWindow(window);
            frame_.OnCommand(command::kDelete);
            return text;
        }
        case ActionKind::CopyControls:
        case ActionKind::CutControls:
        case ActionKind::DeleteControls: {
            CWindowKav* shown = Pick(Windows(project, withControls), action.a);
            if (!shown) return "no window with controls";
            const std::vector<CWindowKav*> controls = PickSome(shown->GetChildren(), action.b, action.c);
            const int command = action.kind == ActionKind::CopyControls ? command::kCopy
                                : action.kind == ActionKind::CutControls ? command::kCut
                                                                          : command::kDelete;
            std::string text = std::string(ActionName(action.kind)) + " " + Names(controls) + " of " + Name(shown);
            WindowView(shown, controls);
            frame_.OnCommand(command);
            if (command == command::kDelete) return text;
            CWindowKav* target = Pick(Windows(project, top), action.c);
            WindowView(target, {});
            frame_.OnCommand(command::kPaste);
            return text + ", paste into " + Name(target);
        }
        case ActionKind::NewStep: {
            CTaskKav* task = Pick(Tasks(project, flowTask), action.a);
            if (!task || task->GetSteps().empty()) return "no flow for a step";
            CTaskStep* after = task->GetSteps()[action.b % task->GetSteps().size()];
            const std::string text = "New step after '" + after->GetName() + "' in " + Name(task);
            if (Flow(task, {after})) frame_.OnCommand(command::kNewStep);
            return text;
        }
        case ActionKind::CopySteps:
        case ActionKind::CutSteps:
        case ActionKind::DeleteSteps: {
            CTaskKav* task = Pick(Tasks(project, [](const CTaskKav& each) { return !each.IsFolder() && each.GetSteps().size() > 1; }), action.a);
            if (!task) return "no steps";
            const std::vector<CTaskStep*> steps = PickSome(StepsBesideStart(*task), action.b, action.c);
            std::string text = std::string(ActionName(action.kind)) + " " + Names(steps) + " of " + Name(task);
            if (!Flow(task, steps)) return text;
            const int command = action.kind == ActionKind::CopySteps ? command::kCopy
                                : action.kind == ActionKind::CutSteps ? command::kCut
                                                                       : command::kDelete;
            frame_.OnCommand(command);
            if (command == command::kDelete) return text;
            CTaskKav* target = Pick(Tasks(frame_.Root(), flowTask), action.c);
            if (Flow(target, {})) frame_.OnCommand(command::kPaste);
            return text + ", paste into " + Name(target);
        }
        case ActionKind::NewRequirement:
        case ActionKind::RenameRequirement:
        case ActionKind::DeleteRequirement: {
            const std::vector<CRequirement*> all(project.GetRequirements().begin(), project.GetRequirements().end());
            CRequirement* requirement = Pick(all, action.a);
            const std::string id = requirement ? "'" + requirement->GetID() + "'" : "none";
            Focus(&requirements_.Tree());
            const int item = requirement ? requirements_.Tree().ItemOf(*requirement) : -1;
            if (requirement) requirements_.Tree().Select(item);
            if (action.kind == ActionKind::NewRequirement) {
                frame_.OnCommand(command::kNewRequirement);
                return "New requirement under " + id;
            }
            if (!requirement) return "no requirement";
            if (action.kind == ActionKind::DeleteRequirement) {
                frame_.OnCommand(command::kDelete);
                return "Delete requirement " + id;
            }
            TypeLabel(requirements_, item, "Req" + newName);
            return "Rename requirement " + id + " to 'Req" + newName + "'";
        }
        case ActionKind::NewDataSet:
        case ActionKind::RenameDataSet:
        case ActionKind::DeleteDataSet: {
            const std::vector<CDataSet*> all(project.GetDataSets().begin(), project.GetDataSets().end());
            CDataSet* dataSet = Pick(all, action.a);
            Focus(&data_.Tree());
            if (action.kind == ActionKind::NewDataSet) {
                frame_.OnCommand(command::kNewDataSet);
                return "New data set";
            }
            if (!dataSet) return "no data set";
            const std::string name = "'" + dataSet->GetName() + "'";
            const int item = data_.Tree().ItemOf(*dataSet);
            data_.Tree().Select(item);
            if (action.kind == ActionKind::DeleteDataSet) {
                frame_.OnCommand(command::kDelete);
                return "Delete data set " + name;
            }
            TypeLabel(data_, item, "Data" + newName);
            return "Rename data set " + name + " to 'Data" + newName + "'";
        }
        case ActionKind::Generate: {
            CTaskKav* task = action.a % 2 ? root : Pick(Tasks(project, flowTask), action.b);
            Focus(&tasks_.Tree());
            tasks_.SelectTask(task);
            frame_.OnCommand(command::kGenerateTestCases);
            return "Generate Test Cases for " + Name(task);
        }
        case ActionKind::DeleteTestCases:
            frame_.OnCommand(command::kDeleteAllTestCases);
            return "Delete All Test Cases";
        default: return "?";
    }
}
