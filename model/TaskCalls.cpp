// The task forms of the sub-task call upkeep: each applies the step form to the task's steps
// and, when asked, to the steps of every task below it.
#include <vector>

#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "platform/TextUtil.h"

namespace {

// Compared without case against the start of a building block's name in IsGuiBuildingBlock.
constexpr char kGuiBuildingBlockPrefix[] = "G_GUI_";

}  // namespace

// A task whose step changed marks its file changed.
template <class Visit>
bool CTaskKav::ForEachStep(bool recursive, Visit visit) {
    // TRUE when any visited task had a step changed; each task's own flag below decides whether
    // that task alone is marked.
    bool any = false;
    for (CTaskKav* task : PreOrder(*this, recursive)) {
        bool changed = false;
        // The |= keeps calling the visitor on every step after one reports a change; a
        // short-circuit || would leave the remaining steps unvisited.
        for (CTaskStep* step : task->steps_) changed |= visit(*step);
        // Marked once per task, not once per changed step.
        if (changed) task->MarkFileChanged();
        any |= changed;
    }
    return any;
}

bool CTaskKav::IsGuiBuildingBlock() const {
    // The type is tested before the application, and with no current application the answer is
    // FALSE.
    if (type_ != kTaskBuildingBlock || !CurrentApplication || !CurrentApplication->IsEsaOutputFormat()) return false;
    const std::string prefix = kGuiBuildingBlockPrefix;
    // The size guard rejects names shorter than the prefix; for example "g_gui_Login" matches,
    // while "G_GUI" does not.
    return name_.size() >= prefix.size() && EqualsNoCase(name_.substr(0, prefix.size()), prefix);
}

void CTaskKav::UpdateSubtaskParameters(const CTaskKav* task, bool recursive) {
    // The void forms drop ForEachStep's result, but tasks whose steps changed are still marked
    // changed.
    ForEachStep(recursive, [&](CTaskStep& step) { return step.UpdateSubtaskParameters(task); });
}

void CTaskKav::ReplaceSubtasks(const TaskReplacements& replacements, bool recursive) {
    ForEachStep(recursive, [&](CTaskStep& step) { return step.ReplaceSubtask(replacements); });
}

bool CTaskKav::RenameSubtaskCalls(const CTaskKav* task, bool recursive) {
    return ForEachStep(recursive, [&](CTaskStep& step) { return step.RenameSubtaskCall(task); });
}

void CTaskKav::ReplaceWindow(CWindowKav* newWindow, const CWindowKav* oldWindow, bool recursive) {
    ForEachStep(recursive, [&](CTaskStep& step) { return step.ReplaceWindow(newWindow, oldWindow); });
}

void CTaskKav::FollowTransition(const CTransitionKav* transition, bool recursive) {
    ForEachStep(recursive, [&](CTaskStep& step) { return step.FollowTransition(transition); });
}

bool CTaskKav::ReplaceTransitions(const TransitionReplacements& replacements, bool recursive) {
    return ForEachStep(recursive, [&](CTaskStep& step) { return step.ReplaceTransition(replacements); });
}

bool CTaskKav::ForgetCallsOf(const std::unordered_set<const CTaskKav*>& tasks, bool recursive) {
    return ForEachStep(recursive, [&](CTaskStep& step) { return step.ForgetCallOf(tasks); });
}

void CTaskKav::UpdateGuiBuildingBlockSteps(const WindowsByInternalId& windows, bool recursive) {
    ForEachStep(recursive, [&](CTaskStep& step) { return step.UpdateGuiBuildingBlockStep(windows); });
}

bool CTaskKav::RemoveReferences(const CWindowKav* window, const CTransitionKav* transition, const CTaskKav* subTask,
                                const CRequirement* requirement, const CDataSet* dataSet, bool recursive) {
    bool any = false;
    for (CTaskKav* task : PreOrder(*this, recursive)) {
        // A null requirement skips the erase; std::erase removes every occurrence, and only an
        // actual removal counts as a change.
        bool changed = requirement && std::erase(task->requirements_, requirement) > 0;
        if (dataSet && task->dataSet_ == dataSet) {
            // SetDataSet also empties dataSetId_, so the stored text no longer names the deleted
            // set.
            task->SetDataSet(nullptr);
            changed = true;
        }
        // The step form is not given the requirement.
        for (CTaskStep* step : task->steps_) changed |= step->RemoveReferences(window, transition, subTask, dataSet);
        if (changed) task->MarkFileChanged();
        any |= changed;
    }
    return any;
}
