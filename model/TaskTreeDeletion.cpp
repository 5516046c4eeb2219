#include "model/TaskTreeDeletion.h"

#include <algorithm>
#include <unordered_set>

#include "model/ApplicationKav.h"
#include "model/TaskPass.h"
#include "platform/MessageBuffer.h"

namespace {

constexpr int kTaskNotInProject = 41036;  // [F0036]

// Takes the objects the predicate picks out of the list in one sweep and hands them over in list
// order: deleting one at a time would search the list for each.
template <class T, class Pred>
std::vector<T*> ReleaseAll(OwningList<T>& list, Pred picked) {
    std::vector<T*> released;
    std::erase_if(list.Pointers(), [&](T* object) {
        if (!picked(object)) return false;
        released.push_back(object);
        return true;
    });
    return released;
}

}  // namespace

void RemoveCallsOfTasks(CApplicationKav& project, const TaskSet& gone) {
    RunTaskPass(
        project.GetTasks(), [&](CTaskKav& each, bool recursive) { return each.ForgetCallsOf(gone, recursive); },
        [&](CTaskStep& step) { step.ForgetCallOf(gone); }, ChangedTasks::ProjectTasks);
    // The called tasks a recursion check left behind name tasks too.
    for (CTaskKav* each : project.GetTasks())
        std::erase_if(each->GetCalledTasks(), [&](const CTaskKav* called) { return gone.count(called) > 0; });
}

bool DeleteTaskTrees(CApplicationKav& project, const std::vector<CTaskKav*>& tasks) {
    TaskSet gone;
    for (const CTaskKav* task : tasks)
        if (!gone.count(task)) gone.merge(TaskAndBelow(*task));
    // Every task must be the project's before anything goes, or nothing does.
    const auto listed = std::count_if(project.GetTasks().begin(), project.GetTasks().end(),
                                      [&](const CTaskKav* task) { return gone.count(task) > 0; });
    if (static_cast<std::size_t>(listed) != gone.size()) {
        SetMessage(kTaskNotInProject);
        return false;
    }
    RemoveCallsOfTasks(project, gone);
    RemoveTestCasesOfTasks(project, gone);
    for (CTestScript* script :
         ReleaseAll(project.GetTestScripts(), [&](const CTestScript* each) { return gone.count(each->GetTask()); }))
        delete script;
    // Each parent that stays lets go of its children that go in one sweep.
    std::unordered_set<CTaskKav*> parents;
    for (const CTaskKav* task : gone) {
        task->MarkFileChanged();
        if (CTaskKav* parent = task->GetParent(); parent && !gone.count(parent)) parents.insert(parent);
    }
    for (CTaskKav* parent : parents)
        std::erase_if(parent->GetChildren(), [&](const CTaskKav* child) { return gone.count(child); });
    for (CTaskKav* task : ReleaseAll(project.GetTasks(), [&](const CTaskKav* task) { return gone.count(task); }))
        delete task;
    return true;
}
