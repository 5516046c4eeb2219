/*
 * Implements the Tasks page: it turns the tree's caret into a task or file, refills the tree while
 * keeping the caret's task by its ID, and creates, opens and renames tasks. A new task is built
 * here, added to the project's task list, then hung under the selected task; only after that is it
 * shown in the tree and the change reported with an undo text. A rename checks the name rules,
 * rewrites references from the old path text to the new one, and may carry the name over to a
 * companion task. Pick clicks and the context menu are answered for the page base.
 */
#include "views/trees/TaskDlg.h"

#include <memory>

#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"
#include "resources/MessageCatalogue.h"
#include "shell/CommandIds.h"

namespace {

// IDs in the message catalogue, read through LoadMessage as texts and captions.
constexpr int kParentMissing = 41121;        // [F0121]
constexpr int kNameInUse = 44589;            // [W0589]
constexpr int kNameBeginsWithDigit = 44790;  // [W0790]
constexpr int kFatalErrorCaption = 47001;
constexpr int kInvalidNameCaption = 47006;
constexpr int kInvalidTaskCaption = 47157;
constexpr int kEditTaskNameUndo = 48076;
constexpr int kNewTaskName = 49245;
constexpr int kNewBlockName = 49246;
constexpr int kNewFolderName = 49247;
// The undo steps of New Task, New Building Block and New Folder, by type.
constexpr int kCreateUndo[] = {48073, 48074, 48075};

// The step every new task and building block begins with.
constexpr int kStartStepPriority = 1;
constexpr int kStartStepCriticality = 2;

// Shows a single Ok box under the caption loaded for captionId.
void ShowBox(const std::string& text, int captionId, MessageIcon icon) {
    GetInteraction().ShowMessage({text, LoadMessage(captionId), MessageButtons::Ok, icon});
}

// Building blocks and plain tasks get a name the project makes valid. Folders take the catalogue's
// folder name unchanged. A task under a parent for which IsQuVornakTask holds starts from the
// parent's name rather than the catalogue's task name.
std::string NewTaskName(const CApplicationKav& project, const CTaskKav& parent, int type) {
    switch (type) {
        case kTaskBuildingBlock: return project.MakeValidTaskName(LoadMessage(kNewBlockName), nullptr);
        case kTaskFolder: return LoadMessage(kNewFolderName);
        default:
            return project.MakeValidTaskName(parent.IsQuVornakTask() ? parent.GetName() : LoadMessage(kNewTaskName),
                                             nullptr);
    }
}

// The pointer Add returns is the one set as start step, so the steps list and the start step name
// the same object.
void AddStartStep(CTaskKav& task, CApplicationKav& project) {
    auto* start = task.GetSteps().Add(new CTaskStep("Start", "", "", "", "", "", nullptr, nullptr, 0,
                                                    &project.GetStepFields(), kStartStepCriticality, "",
                                                    kStartStepPriority));
    task.SetStartStep(start);
}

}  // namespace

CTaskDlg::CTaskDlg(TreePageHost& host) : CTreePage(host, tree_, kHelpContext), tree_(host) {}

// When the caret is on the main file's item, the project's root task stands for it. Any other file
// item, or no project, gives nullptr.
CTaskKav* CTaskDlg::GetSelectedTask() const {
    const int caret = tree_.GetCaret();
    if (CTaskKav* task = tree_.TaskOf(caret)) return task;
    const CApplicationKav* project = CurrentApplication;
    const CFileKav* file = tree_.FileOf(caret);
    return project && file && file == project->GetMainFile() ? project->GetRootTask() : nullptr;
}

CFileKav* CTaskDlg::GetSelectedFile() const { return tree_.FileOf(tree_.GetCaret()); }

void CTaskDlg::Fill() {
    UnmarkTasks();
    tree_.Fill();
}

// The ID is read before Fill deletes the items. An empty ID, meaning the caret was on no task,
// leaves nothing selected afterwards.
void CTaskDlg::RefreshKeepingSelection() {
    const std::string id = tree_.GetCaretTaskId();
    Fill();
    const CApplicationKav* project = CurrentApplication;
    if (!project || id.empty()) return;
    if (CTaskKav* found = project->FindTask(id, true)) SelectTask(found);
}

void CTaskDlg::SelectTask(CTaskKav* task) {
    const int item = tree_.ItemOf(task);
    if (item == kNoItem) return;
    tree_.EnsureVisible(item);
    tree_.Select(item);
}

void CTaskDlg::ExpandTask(CTaskKav* task) {
    if (const int item = tree_.ItemOf(task); item != kNoItem) tree_.Expand(item);
}

// items stays parallel to tasks. A task without an item adds kNoItem in its place, and MarkItems
// receives it too.
void CTaskDlg::MarkTasks(const std::vector<CTaskKav*>& tasks) {
    std::vector<int> items;
    for (const CTaskKav* task : tasks) items.push_back(tree_.ItemOf(task));
    MarkItems(items);
    markedTasks_ = tasks;
}

void CTaskDlg::UnmarkTasks() {
    UnmarkItems();
    markedTasks_.clear();
}

void CTaskDlg::EndPickOperation() {
    SetPickMode(false);
    EndCut();
}

void CTaskDlg::SetPickMode(bool pick) {
    SetPickFlag(pick);
    tree_.SetPickMode(pick);
}

void CTaskDlg::RefreshTaskItem(CTaskKav* task) {
    const int item = tree_.ItemOf(task);
    if (item == kNoItem) return;
    tree_.UpdateTaskItem(item, true);
    tree_.SortChildren(tree_.GetParent(item));
}

// A stale key that finds no item is ignored. The parent is read before the deletion and then
// redrawn with its ancestors, since boldness and colour depend on what lies below it.
void CTaskDlg::DeleteTaskItem(PageItem item) {
    const int number = CItemTree::ItemOfKey(item);
    if (!tree_.Find(number)) return;
    const int parent = tree_.GetParent(number);
    tree_.DeleteItem(number);
    tree_.UpdateTaskItem(parent, true);
}

// Folders open the properties editor by command; any other task opens its flow.
void CTaskDlg::OpenSelectedTask() {
    CTaskKav* task = tree_.TaskOf(tree_.GetCaret());
    if (!task) return;
    if (task->IsFolder()) host_.SendCommand(command::kPropertiesEditor);
    else host_.OpenTaskFlow(task);
}

// Only task items count. In pick mode any click reports the task; outside it, only a Ctrl click
// does, and then with true as the second argument. Returning true tells the base the click was
// taken.
bool CTaskDlg::ReportClick(int item, bool ctrl) {
    CTaskKav* task = tree_.TaskOf(item);
    if (!task || !(IsPickMode() || ctrl)) return false;
    host_.ReportPickedTask(task, !IsPickMode());
    return true;
}

// The new task copies the parent's configuration and test level, lives in the main file and
// inherits the parent's QuVornak flag. Every type except folders gets a start step. When the
// parent has no item in the tree, the task is still created but not shown.
CTaskKav* CTaskDlg::CreateTaskItem(int type) {
    CApplicationKav* project = CurrentApplication;
    CTaskKav* parent = GetSelectedTask();
    if (!project || !parent) {
        ShowBox(LoadMessage(kParentMissing), kFatalErrorCaption, MessageIcon::Error);
        return nullptr;
    }
    auto task = std::make_unique<CTaskKav>(NewTaskName(*project, *parent, type), type);
    task->SetConfiguration(parent->GetConfiguration());
    task->SetTestLevel(parent->GetTestLevel());
    CFileKav* main = project->GetMainFile();
    task->SetFile(main);
    if (main) task->SetFileId(main->GetID());
    if (parent->IsQuVornakTask()) task->SetQuVornakTask(1);
    if (type != kTaskFolder) AddStartStep(*task, *project);
    CTaskKav* created = project->GetTasks().Add(task.release());
    // When AddChild refuses, the task is removed from the project list again, so no parentless
    // task stays behind, and nullptr is returned.
    if (!parent->AddChild(created)) {
        ShowBox(GetGlobalMessageBuffer(), kInvalidTaskCaption, MessageIcon::Warning);
        project->GetTasks().Delete(created);
        return nullptr;
    }
    const int parentItem = tree_.ItemOf(parent);
    if (parentItem != kNoItem) {
        const int item = tree_.AppendTaskItem(created, parentItem);
        tree_.SortChildren(parentItem);
        tree_.Expand(parentItem);
        tree_.Select(item);
    }
    // Building block picks index 1, folder 2, any other type 0; for example, kTaskFolder gives
    // kCreateUndo[2].
    host_.SetModified(LoadMessage(kCreateUndo[type == kTaskBuildingBlock ? 1 : type == kTaskFolder ? 2 : 0]));
    return created;
}

// Returns the text to edit, or nullopt to refuse. Non-task items, tasks that are not editable and
// pinned product tasks are refused. The editing flag is only set when the edit is accepted.
std::optional<std::string> CTaskDlg::BeginLabelEdit(int item) {
    const CTaskKav* task = tree_.TaskOf(item);
    if (!task || !task->IsEditable(false) || IsPinnedProductTask(*task)) return std::nullopt;
    SetEditingLabel(true);
    return task->GetName();
}

// The flag is cleared and the look restored first, whatever the outcome, because the window blanks
// the label during the edit. Unchanged text returns false without any checks.
bool CTaskDlg::EndLabelEdit(int item, bool cancelled, const std::string& text) {
    SetEditingLabel(false);
    tree_.UpdateTaskItem(item, false);
    CTaskKav* task = tree_.TaskOf(item);
    if (cancelled || !task || text == task->GetName() || !Rename(*task, text)) return false;
    tree_.UpdateTaskItem(item, false);
    return true;
}

// The rules apply only to non-folders. Changing only letter case skips the lookup: "Login" to
// "login" passes, while "Login" to "Main", when "Main" is a task in the main file, is refused.
// "2nd" is refused for starting with an ASCII digit.
bool CTaskDlg::Rename(CTaskKav& task, const std::string& name) {
    CApplicationKav* project = CurrentApplication;
    if (!project) return false;
    const std::string oldName = task.GetName();
    if (!task.IsFolder()) {
        if (!EqualsNoCase(name, oldName) && project->FindTask(name, false, project->GetMainFile())) {
            ShowBox(LoadMessage(kNameInUse), kInvalidNameCaption, MessageIcon::Warning);
            return false;
        }
        if (!name.empty() && name.front() >= '0' && name.front() <= '9') {
            ShowBox(LoadMessage(kNameBeginsWithDigit), kInvalidNameCaption, MessageIcon::Warning);
            return false;
        }
    }
    // Taken before SetName so that RenameTaskReferences receives both the old and the new path
    // text.
    const std::string oldReference = project->GetObjectPathText(&task);
    if (!task.SetName(name)) {
        ShowBox(GetGlobalMessageBuffer(), kInvalidNameCaption, MessageIcon::Warning);
        return false;
    }
    project->RenameTaskReferences(&task, oldReference, project->GetObjectPathText(&task));
    host_.ReportTaskChanged(&task);
    if (task.IsQuVornakTask()) RenameCompanion(task, name);
    host_.SetModified(LoadMessage(kEditTaskNameUndo));
    return true;
}

// A plain task hands the name unchanged to its parent. A folder whose single child is plain gives
// that child a name the project makes valid. Anything else renames nothing.
void CTaskDlg::RenameCompanion(CTaskKav& task, const std::string& name) {
    const CApplicationKav* project = CurrentApplication;
    if (task.GetType() == kTaskPlain && task.GetParent()) {
        task.GetParent()->SetName(name);
        host_.ReportTaskChanged(task.GetParent());
    } else if (task.IsFolder() && task.GetChildren().size() == 1 &&
               task.GetChildren().front()->GetType() == kTaskPlain) {
        CTaskKav* useCase = task.GetChildren().front();
        useCase->SetName(project->MakeValidTaskName(name, useCase));
        host_.ReportTaskChanged(useCase);
    }
}

std::vector<TreeMenuEntry> CTaskDlg::ContextMenu() const {
    using namespace command;
    return {{48124, kNewTask},           {48125, kNewBuildingBlock}, {48126, kNewFolder},     {},
            {48127, kTaskFlowEditor},    {48128, kPropertiesEditor}, {48129, kDelete},        {},
            {48130, kGenerateTestCases}, {48131, kConvertTestCases}, {48132, kViewTestCases}, {},
            {48133, kSearchObject},      {48134, kSearchReferences}};
}
