/*
 * Fills and redraws the task tree: file items come from the base and tasks go below them. Each
 * item's text, image, boldness and colours come from its task and from subtree facts, which are
 * collected once per fill or update and passed down. Tasks keep the handle of their item; ItemOf
 * accepts that handle only when the item's data still names the task. A drop is checked against
 * folder, read-only and product rules before the task moves and its items are rebuilt under the
 * target.
 */
#include "views/trees/TaskTree.h"

#include <algorithm>

#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/SubtreeMarks.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"
#include "views/trees/TaskRules.h"
#include "views/trees/TreeLook.h"

namespace {

constexpr int kOnlyOnFolders = 44933;          // [W0933]
constexpr int kNoDropOnReadOnlyTask = 44360;   // [W0360]
constexpr int kInvalidTargetCaption = 47158;
constexpr int kReadOnlyTaskCaption = 47159;
constexpr int kProductRuleCaption = 47160;
constexpr int kInvalidRelationshipCaption = 47008;
constexpr int kDragTaskUndo = 48077;

int ImageOf(const CTaskKav& task) {
    switch (task.GetType()) {
        case kTaskBuildingBlock: return CTaskTree::kImageBuildingBlock;
        case kTaskFolder: return task.IsQuVornakTask() ? CTaskTree::kImageProductFolder : CTaskTree::kImageFolder;
        default: return task.GetDataSet() ? CTaskTree::kImageTaskWithData : CTaskTree::kImageTask;
    }
}

// Current beats load errors, which beat read-only, which beats modelled.
ItemColours ColoursOf(const CTaskKav& task, bool current, bool modelled) {
    if (current) return CurrentItemColours();
    if (task.GetLoadErrors()) return HighlightedItemColours(kTreeTextRed);
    if (!task.IsChangeable(false)) return PlainItemColours(kTreeTextGrey);
    if (modelled) return PlainItemColours(kTreeTextBlue);
    return PlainItemColours(kTreeTextBlack);
}

// Gives the child's index, or the children's count when it is absent.
std::size_t PlaceAmongChildren(const CTaskKav& parent, const CTaskKav& child) {
    const std::vector<CTaskKav*>& children = parent.GetChildren();
    return static_cast<std::size_t>(std::find(children.begin(), children.end(), &child) - children.begin());
}

// A refused move changes nothing: the task goes back to its old place among its siblings, not
// to their end.
void PutBack(CTaskKav& parent, CTaskKav& child, std::size_t place) {
    // The child is appended, then rotated back. Children {A,B} with C at place 1 become {A,B,C}
    // and then {A,C,B}; a place past the end leaves the child last.
    parent.AddChildNoCycleCheck(&child);
    std::vector<CTaskKav*>& children = parent.GetChildren();
    if (place < children.size())
        std::rotate(children.begin() + static_cast<std::ptrdiff_t>(place), children.end() - 1, children.end());
}

}  // namespace

// Bold: the task has test cases (CollectTestCases with all levels); blue: it or a task below it
// has more than its start step (HasModelledSteps).
struct CTaskTree::SubtreeFacts {
    TaskSet withTestCases;
    TaskSet modelled;
};

// Each call walks the whole project, so callers collect the facts once and pass them to every item
// they draw.
CTaskTree::SubtreeFacts CTaskTree::FactsOf(CApplicationKav& project) {
    return {CollectTasksWithTestCases(project), CollectModelledTasks(project.GetTasks())};
}

// QuVornak tasks at depth 0 or 1 can be neither dragged nor renamed.
bool IsPinnedProductTask(const CTaskKav& task) { return task.IsQuVornakTask() && task.GetDepth() < 2; }

CTaskKav* CTaskTree::TaskOf(int item) const {
    return KindOf(item) == kTaskItem ? static_cast<CTaskKav*>(DataOf(item)) : nullptr;
}

// The stored handle may name a deleted or reused item, so it counts only when that item's task is
// this one. The root task has no task item and is accepted only on the project's item.
int CTaskTree::ItemOf(const CTaskKav* task) const {
    if (!task) return kNoItem;
    const int item = ItemOfKey(task->GetTreeItem());
    if (TaskOf(item) == task) return item;
    const CApplicationKav* project = CurrentApplication;
    return project && task == project->GetRootTask() && item == GetProjectItem() ? item : kNoItem;
}

// Keeps the ID RefreshKeepingSelection looks for; the main file's item counts as the root task.
void CTaskTree::CaretMoved() {
    const int caret = GetCaret();
    const CTaskKav* task = TaskOf(caret);
    if (const CApplicationKav* project = CurrentApplication; !task && project && FileOf(caret) &&
                                                             FileOf(caret) == project->GetMainFile())
        task = project->GetRootTask();
    caretTaskId_ = task ? task->GetID() : std::string();
}

// current_ is cleared together with the items, so no item is drawn as current until SetCurrentTask
// runs again.
void CTaskTree::Fill() {
    DeleteAllItems();
    current_ = nullptr;
    CApplicationKav* project = CurrentApplication;
    if (!project || !project->GetRootTask()) return;
    const SubtreeFacts facts = FactsOf(*project);
    AddFileItems(*project, [this, project, &facts](int fileItem) {
        // The project's item stands for the root task.
        if (FileOf(fileItem) == project->GetMainFile()) project->GetRootTask()->SetTreeItem(Handle(fileItem));
        UpdateOwnLook(fileItem, facts);
        AddTopLevelTasks(*project, fileItem, facts);
    });
    Expand(GetProjectItem());
}

// Takes only tasks directly under the root task that belong to this file item, in project list
// order, then sorts them.
void CTaskTree::AddTopLevelTasks(CApplicationKav& project, int fileItem, const SubtreeFacts& facts) {
    const CFileKav* file = FileOf(fileItem);
    for (CTaskKav* task : project.GetTasks())
        if (task->GetParent() == project.GetRootTask() && task->GetFile() == file) AppendTaskItems(task, fileItem, facts);
    SortChildren(fileItem);
}

int CTaskTree::AppendTaskItem(CTaskKav* task, int parent) {
    CApplicationKav* project = CurrentApplication;
    if (!project) return kNoItem;
    const SubtreeFacts facts = FactsOf(*project);
    const int item = AppendTaskItems(task, parent, facts);
    UpdateTaskItem(item, true, facts);
    return item;
}

// Dress reads addingFacts_ while items are inserted. The outer value is restored, so a nested call
// leaves it as it found it.
int CTaskTree::AppendTaskItems(CTaskKav* task, int parent, const SubtreeFacts& facts) {
    const SubtreeFacts* outer = addingFacts_;
    addingFacts_ = &facts;
    const int top = AppendOwnItem(task, parent);
    // A stack of its own: VORNAK's packages may nest deeper than the thread's stack allows.
    std::vector<std::pair<const CTaskKav*, int>> waiting;
    if (top != kNoItem) waiting.emplace_back(task, top);
    while (!waiting.empty()) {
        const auto [above, item] = waiting.back();
        waiting.pop_back();
        // A child whose insert failed is skipped together with its whole subtree.
        if (item == kNoItem) continue;
        for (CTaskKav* child : above->GetChildren()) waiting.emplace_back(child, AppendOwnItem(child, item));
        SortChildren(item);
    }
    addingFacts_ = outer;
    return top;
}

int CTaskTree::AppendOwnItem(CTaskKav* task, int parent) {
    const int item = InsertItem(parent, task->GetName(), kTaskItem, task);
    if (item != kNoItem) task->SetTreeItem(Handle(item));
    return item;
}

// Outside AppendTaskItems addingFacts_ is null and nothing is done.
void CTaskTree::Dress(int item) {
    if (addingFacts_) TakeLook(item, *addingFacts_, Look(item));
}

void CTaskTree::UpdateTaskItem(int item, bool ancestors) {
    if (CApplicationKav* project = CurrentApplication) UpdateTaskItem(item, ancestors, FactsOf(*project));
}

void CTaskTree::UpdateTaskItem(int item, bool ancestors, const SubtreeFacts& facts) {
    UpdateOwnLook(item, facts);
    const CTaskKav* task = TaskOf(item);
    const CApplicationKav* project = CurrentApplication;
    if (!ancestors || !task || !project) return;
    // Stops below the root task, whose item is the project's file item and is not redrawn here.
    for (const CTaskKav* above = task->GetParent(); above && above != project->GetRootTask(); above = above->GetParent())
        UpdateOwnLook(ItemOf(above), facts);
}

void CTaskTree::UpdateAllTaskItems() {
    CApplicationKav* project = CurrentApplication;
    if (!project) return;
    const SubtreeFacts facts = FactsOf(*project);
    // Building blocks are skipped.
    for (const CTaskKav* task : project->GetTasks())
        if (task->GetType() != kTaskBuildingBlock) UpdateOwnLook(ItemOf(task), facts);
}

void CTaskTree::UpdateOwnLook(int item, const SubtreeFacts& facts) {
    const CApplicationKav* project = CurrentApplication;
    if (!project || !Find(item)) return;
    // File items are drawn by ShowFileItem instead.
    if (FileOf(item)) return ShowFileItem(item, *project, kImageProject, kImageLibrary);
    TreeNode look;
    if (TakeLook(item, facts, look)) SetLook(item, look.text, look.image, look.bold, look.colours);
}

bool CTaskTree::TakeLook(int item, const SubtreeFacts& facts, TreeNode& look) const {
    const CApplicationKav* project = CurrentApplication;
    const CTaskKav* task = TaskOf(item);
    if (!project || !task) return false;
    look.text = task->GetName();
    // The read-only mark goes only on tasks directly under the root task.
    if (task->GetParent() == project->GetRootTask() && !task->IsChangeable(false)) look.text += ReadOnlyMark();
    look.image = ImageOf(*task);
    look.bold = task->GetType() != kTaskBuildingBlock && facts.withTestCases.count(task) > 0;
    look.colours = ColoursOf(*task, task == current_, facts.modelled.count(task) > 0);
    return true;
}

void CTaskTree::SetCurrentTask(CTaskKav* task) {
    CTaskKav* previous = current_;
    current_ = task;
    CApplicationKav* project = CurrentApplication;
    if (!project) return;
    const SubtreeFacts facts = FactsOf(*project);
    // The old and the new current task are both redrawn with their ancestors; a null one is
    // skipped.
    if (previous) UpdateTaskItem(ItemOf(previous), true, facts);
    if (task) UpdateTaskItem(ItemOf(task), true, facts);
}

bool CTaskTree::MayDrag(int item) const {
    const CTaskKav* task = TaskOf(item);
    return task && task->IsEditable(false) && !IsPinnedProductTask(*task);
}

// The checks run in order: library target, project item as root task, same parent (nothing
// happens), non-folder target outside old task mode, read-only target, then product rules.
void CTaskTree::ItemDropped(int dragged, int target) {
    CApplicationKav* project = CurrentApplication;
    CTaskKav* task = TaskOf(dragged);
    if (!project || !task) return;
    CTaskKav* oldParent = task->GetParent();
    CTaskKav* newParent = TaskOf(target);
    if (RefuseDropOnLibrary(target)) return;
    if (target == GetProjectItem()) newParent = project->GetRootTask();
    if (!newParent || newParent == oldParent) return;
    if (!newParent->IsFolder() && !project->GetOldTaskMode())
        return RefuseDrop(LoadMessage(kOnlyOnFolders), kInvalidTargetCaption);
    if (!newParent->IsEditable(false)) return RefuseDrop(LoadMessage(kNoDropOnReadOnlyTask), kReadOnlyTaskCaption);
    if (const int refusal = RefuseUseCaseMove(*task, *newParent))
        return RefuseDrop(LoadMessage(refusal), kProductRuleCaption);
    // Taken before AddChild, because PutBack needs the old index when the recursion check fails.
    const std::size_t place = oldParent ? PlaceAmongChildren(*oldParent, *task) : 0;
    if (!newParent->AddChild(task)) return RefuseDrop(GetGlobalMessageBuffer(), kInvalidRelationshipCaption);
    if (!project->CheckSubtaskRecursion()) {
        RefuseDrop(GetGlobalMessageBuffer(), kInvalidRelationshipCaption);
        if (oldParent) PutBack(*oldParent, *task, place);
        return;
    }
    if (newParent->IsQuVornakTask()) {
        task->SetFlagRecursive(1, true);
        SyncUseCaseNames(*newParent, *project, [this](CTaskKav* folder) { host_.ReportTaskChanged(folder); });
    }
    // The old items go and the subtree is rebuilt under the target. The old parent is redrawn
    // because it lost a child.
    DeleteItem(dragged);
    const SubtreeFacts facts = FactsOf(*project);
    const int moved = AppendTaskItems(task, target, facts);
    UpdateTaskItem(moved, true, facts);
    UpdateTaskItem(ItemOf(oldParent), true, facts);
    SortChildren(target);
    Expand(target);
    Select(moved);
    host_.ReportTaskChanged(task);
    host_.SetModified(LoadMessage(kDragTaskUndo));
}
