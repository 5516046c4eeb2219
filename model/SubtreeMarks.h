#pragma once
// Marks that a task bears when its subtree holds something (a test case, a modelled step), set
// for every task of a project in one pass: each task that holds it marks itself and the tasks
// above it, up to the first one marked already. The work is linear in the tasks whatever the
// shape of the hierarchy, and nothing recurses per level.
#include <unordered_set>

#include "model/PreOrder.h"
#include "model/TaskKav.h"

class CApplicationKav;

using TaskSet = std::unordered_set<const CTaskKav*>;

// The task and every task below it.
inline TaskSet TaskAndBelow(const CTaskKav& task) {
    const std::vector<const CTaskKav*> all = PreOrder(task);
    return TaskSet(all.begin(), all.end());
}

// Marks the task, then its parent as long as the task just marked passes the mark up, stopping
// at a task that bears it already (everything above that one does too).
template <class PassesUp>
void MarkWithAncestors(TaskSet& marked, const CTaskKav* task, PassesUp passesUp) {
    while (task && marked.insert(task).second && passesUp(*task)) task = task->GetParent();
}

// The tasks for which CApplicationKav::CollectTestCases with all levels finds a test case.
TaskSet CollectTasksWithTestCases(CApplicationKav& project);

// The tasks of the list for which HasModelledSteps holds.
TaskSet CollectModelledTasks(const OwningList<CTaskKav>& tasks);
