/*
 * Keeps a task's own members: naming, the start step and data set with the ID texts that name
 * them, the parent and child links, lookups, and counts and tests over the tasks below. Walks over
 * the hierarchy go through PreOrder lists or AnyBelow's own stack rather than recursive calls in
 * this file. The parent pointer and the child list change together in AddChildNoCycleCheck, which
 * detaches a child from its former parent first.
 */
#include "model/TaskKav.h"

#include <algorithm>

#include "model/DataSet.h"
#include "model/Hierarchy.h"
#include "model/ObjectNames.h"
#include "model/SubtreeMarks.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"
#include "platform/UniqueId.h"

CTaskKav::CTaskKav(const std::string& name, int type, std::string testGoal, std::string testLevel,
                   std::string testType, std::string configuration, std::string precondition,
                   std::string description, std::string postcondition, std::string docPath)
    : CKavroObj(kKindTask),
      id_(MakeUniqueId()),
      type_(type),
      testGoal_(std::move(testGoal)),
      testLevel_(std::move(testLevel)),
      testType_(std::move(testType)),
      configuration_(std::move(configuration)),
      precondition_(std::move(precondition)),
      description_(std::move(description)),
      postcondition_(std::move(postcondition)),
      docPath_(std::move(docPath)) {
    SetName(name);
}

bool CTaskKav::SetName(const std::string& name) {
    if (!CheckName(name, {44583, 44584, 100, IsFolder() ? 0 : 44009})) return false;
    // Reached only when the check passes, so a refused name leaves the old one.
    name_ = name;
    return true;
}

bool CTaskKav::SetStartStep(CTaskStep* step) {
    startStep_ = step;
    return StoreIdText(startId_, step ? &step->GetId() : nullptr);
}

bool CTaskKav::SetDataSet(CDataSet* dataSet) {
    dataSet_ = dataSet;
    return StoreIdText(dataSetId_, dataSet ? &dataSet->GetId() : nullptr);
}

bool CTaskKav::AddChild(CTaskKav* task) {
    // A task that is already a child skips the walk; AddChildNoCycleCheck then refuses it with its
    // own message.
    if (task && task->parent_ != this && WouldCloseCycle(this, task)) {
        SetMessage(44586);
        return false;
    }
    return AddChildNoCycleCheck(task);
}

bool CTaskKav::AddChildNoCycleCheck(CTaskKav* task) {
    if (!task) return false;
    if (task->parent_ == this) {  // the parent pointer agrees with the child list
        SetMessage(44585, task->name_, name_);
        return false;
    }
    // The child leaves its former parent's list before joining this one, so it never sits in two
    // lists; a failed removal changes nothing here.
    if (task->parent_ && !task->parent_->RemoveChild(task)) return false;
    children_.push_back(task);
    task->parent_ = this;
    task->parentId_ = id_;
    return true;
}

bool CTaskKav::RemoveChild(CTaskKav* task) {
    if (!task || !EraseChild(children_, task)) {
        // A null task is reported with an empty name.
        SetMessage(44587, task ? task->name_ : std::string(), name_);
        return false;
    }
    task->parent_ = nullptr;
    return true;
}

CTaskStep* CTaskKav::FindStepByID(const std::string& id) const {
    return steps_.FindIf([&](const CTaskStep* step) { return step->GetId() == id; });
}

CAttributeKav* CTaskKav::FindAttribute(const std::string& name) const {
    return parameters_.FindIf([&](const CAttributeKav* a) { return EqualsNoCase(a->GetName(), name); });
}

CTaskKav* CTaskKav::FindInHierarchy(const std::string& name) {
    // The whole subtree is listed before the search, so even an early match costs a full walk.
    const std::vector<CTaskKav*> all = PreOrder(*this);
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const CTaskKav* task) { return task->name_ == name; });
    return found == all.end() ? nullptr : *found;
}

void CTaskKav::SortChildrenByName() {
    std::stable_sort(children_.begin(), children_.end(),
                     [](const CTaskKav* a, const CTaskKav* b) { return a->name_ < b->name_; });
}

int CTaskKav::GetDepth() const {
    int depth = 0;
    // Counts hops up the tree: a root gives 0, its child 1.
    for (const CTaskKav* parent = parent_; parent; parent = parent->parent_) ++depth;
    return depth;
}

template <class Pred>
bool CTaskKav::AnyBelow(Pred pred) const {
    // A stack of its own: the hierarchy may be deeper than the thread's stack allows.
    std::vector<const CTaskKav*> waiting(children_.rbegin(), children_.rend());
    while (!waiting.empty()) {
        const CTaskKav* task = waiting.back();
        waiting.pop_back();
        if (pred(*task)) return true;
        // Children go on reversed, as at the start, so the first child is popped first, giving
        // pre-order; the task itself is never tested.
        waiting.insert(waiting.end(), task->children_.rbegin(), task->children_.rend());
    }
    return false;
}

int CTaskKav::CountTasks() const {
    const std::vector<const CTaskKav*> all = PreOrder(*this);
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [](const CTaskKav* task) { return task->type_ == kTaskPlain; }));
}

bool CTaskKav::ContainsTask() const {
    // A non-folder answers by its own type without looking below; for example, a building block
    // with plain children gives FALSE.
    if (type_ != kTaskFolder) return type_ == kTaskPlain;
    return AnyBelow([](const CTaskKav& task) { return task.type_ == kTaskPlain; });
}

bool CTaskKav::ContainsBuildingBlock() const {
    if (type_ != kTaskFolder) return type_ == kTaskBuildingBlock;
    return AnyBelow([](const CTaskKav& task) { return task.type_ == kTaskBuildingBlock; });
}

namespace {

// A task with a single step counts as not modelled.
bool HasStepsBeyondStart(const CTaskKav& task) { return task.GetSteps().size() > 1; }

}  // namespace

bool CTaskKav::HasModelledSteps() const { return HasStepsBeyondStart(*this) || AnyBelow(HasStepsBeyondStart); }

TaskSet CollectModelledTasks(const OwningList<CTaskKav>& tasks) {
    TaskSet modelled;
    // The climb passes every task up, so it stops only at the first task marked already; for
    // example, C below B below A marks C, B and A, and a later modelled B stops at once.
    for (const CTaskKav* task : tasks)
        if (HasStepsBeyondStart(*task)) MarkWithAncestors(modelled, task, [](const CTaskKav&) { return true; });
    return modelled;
}

bool CTaskKav::SetFlagRecursive(int flag, bool recursive) {
    for (CTaskKav* task : PreOrder(*this, recursive)) task->quVornakTask_ = flag;
    return true;
}

void CTaskKav::RelinkSubTasks(CTaskKav* root) {
    if (!root) return;
    // Each step's call is looked up by name under the root, taking the first match depth first;
    // with no match the step keeps its old call.
    for (CTaskKav* each : PreOrder(*this))
        for (CTaskStep* step : each->steps_)
            if (step->GetSubTask())
                if (CTaskKav* task = root->FindInHierarchy(step->GetSubTask()->GetName())) step->SetSubTask(task);
}
