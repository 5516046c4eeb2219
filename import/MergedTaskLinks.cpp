/*
 * Links merged tasks into the open project by identifier. IndexMergeTargets builds the lookup maps
 * once, then LinkMergedTask handles one task and calls LinkStep for each of its steps. Each index
 * keeps the first object per identifier, as a search of the list would. Linking empties the
 * identifier lists it reads (successor IDs, requirement IDs). Each call returns 1, or 0 at the
 * first failure, reported through Fail or the action catalogue check.
 */
#include "import/MergedTaskLinks.h"

#include "model/ActionCatalogue.h"
#include "model/ApplicationKav.h"
#include "model/WindowKav.h"
#include "platform/MessageBuffer.h"

namespace {

constexpr int kSuccessorMissing = 44928;   // [W0928]
constexpr int kStartStepMissing = 44929;   // [W0929]
constexpr int kFolderWithSteps = 44934;    // [W0934]

int LinkStep(const MergeTargets& targets, CTaskKav& task, CTaskStep& step) {
    // Both windows are set whatever the lookup finds, so an identifier not in the index leaves the
    // step without that window. The transition below is only replaced when it is found.
    step.SetStartWindow(FindWindowById(targets.windows, step.GetStartWndId()));
    step.SetDestWindow(FindWindowById(targets.windows, step.GetDestWndId()));
    if (const std::string id = step.GetSubTaskId(); !id.empty()) {
        CTaskKav* called = FindById(targets.tasks, id);
        step.SetSubTask(called);
        if (called) {
            step.SetName(called->GetName());
            step.UpdateSubtaskParameters(called);
        }
    }
    if (const std::string id = step.GetTransitionId(); !id.empty())
        if (CTransitionKav* transition = FindById(targets.transitions, id)) step.SetTransition(transition);
    // A missing loop set ID and an unknown one both leave the step without a loop set, and the
    // loop mode is then forced to 0.
    CDataSet* loopSet = step.GetLoopSetId().empty() ? nullptr : FindById(targets.dataSets, step.GetLoopSetId());
    step.SetLoopDataSet(loopSet);
    if (!loopSet) step.SetLoopMode(0);
    if (!GetActionCatalogue().CheckAgainstCatalogue(step.GetActions())) return 0;
    // Successors are looked up only within the same task. An unknown ID fails with
    // kSuccessorMissing and that ID, and a ConnectSteps result other than 1 fails too.
    for (const std::string_view text : step.GetSuccessorIds()) {
        const std::string id(text);
        CTaskStep* successor = task.FindStepByID(id);
        if (!successor) return Fail(kSuccessorMissing, id);
        if (task.ConnectSteps(&step, successor) != 1) return 0;
    }
    step.GetSuccessorIds().clear();
    // The start step is set only here, by matching the task's start ID, and LinkMergedTask checks
    // for it afterwards.
    if (task.GetStartId() == step.GetId()) task.SetStartStep(&step);
    return 1;
}

}  // namespace

WindowsById IndexWindowsById(const CWindowList& windows) {
    WindowsById index;
    for (CWindowKav* window : windows.Snapshot()) index.emplace(window->GetInternalID(), window);
    return index;
}

CWindowKav* FindWindowById(const WindowsById& windows, const std::string& id) {
    const auto found = windows.find(id);
    return found == windows.end() ? nullptr : found->second;
}

ObjectsById<CTransitionKav> IndexTransitionsById(const CWindowList& windows) {
    ObjectsById<CTransitionKav> index;
    for (CWindowKav* window : windows.Snapshot())
        for (CTransitionKav* transition : window->GetTransitions()) index.try_emplace(transition->GetId(), transition);
    return index;
}

MergeTargets IndexMergeTargets(CApplicationKav& project) {
    MergeTargets targets;
    targets.windows = IndexWindowsById(project.GetWindowList());
    targets.transitions = IndexTransitionsById(project.GetWindowList());
    targets.tasks = IndexFirstById(project.GetTasks(), [](const CTaskKav& task) { return task.GetID(); });
    targets.dataSets = IndexFirstById(project.GetDataSets(), [](const CDataSet& dataSet) { return dataSet.GetId(); });
    targets.requirements = IndexFirstById(project.GetRequirements(),
                                          [](const CRequirement& requirement) { return requirement.GetUniqueId(); });
    return targets;
}

int LinkMergedTask(CApplicationKav& project, const MergeTargets& targets, CTaskKav& task) {
    // An empty or unknown parent ID falls back to the root task. The task is not re-added when
    // that parent is the task itself or already its parent.
    CTaskKav* parent = task.GetParentId().empty() ? nullptr : FindById(targets.tasks, task.GetParentId());
    if (!parent) parent = project.GetRootTask();
    if (parent && parent != &task && task.GetParent() != parent) parent->AddChild(&task);
    if (const std::string id = task.GetDataSetId(); !id.empty()) task.SetDataSet(FindById(targets.dataSets, id));

    if (task.IsFolder()) {
        if (!task.GetSteps().empty()) return Fail(kFolderWithSteps, task.GetName());
    } else {
        for (CTaskStep* step : task.GetSteps())
            if (!LinkStep(targets, task, *step)) return 0;
        // Only a step whose ID equals the task's start ID sets the start step, so a task without
        // one fails with the task's ID.
        if (!task.GetStartStep()) return Fail(kStartStepMissing, task.GetID());
    }
    // Unknown requirement IDs are skipped, and the ID list is emptied afterwards.
    for (const std::string& id : task.GetRequirementIds())
        if (CRequirement* requirement = FindById(targets.requirements, id)) task.GetRequirements().push_back(requirement);
    task.GetRequirementIds().clear();
    return 1;
}
