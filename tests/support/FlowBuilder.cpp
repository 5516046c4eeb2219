/*
 * Builds small task flows for tests out of steps that carry only a name. Steps are added to a
 * task's own list, and the first one added becomes the start step. Steps can be joined to earlier
 * ones, and data sets can be given effects with their conditions.
 */
#include "tests/support/FlowBuilder.h"

// Only the name differs from step to step; every other argument is the same fixed value.
CTaskStep* MakeStep(const std::string& name) {
    return new CTaskStep(name, "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 0);
}

CTaskStep* AddStep(CTaskKav& task, const std::string& name) {
    CTaskStep* step = task.GetSteps().Add(MakeStep(name));
    // A step becomes the start step only while the task has none, so the first step added stays
    // the start.
    if (!task.GetStartStep()) task.SetStartStep(step);
    return step;
}

CTaskStep* AddStepAfter(CTaskKav& task, const std::string& name, const std::vector<CTaskStep*>& predecessors) {
    CTaskStep* step = AddStep(task, name);
    // Each predecessor is joined to the new step through the task, in the order the vector gives
    // them.
    for (CTaskStep* predecessor : predecessors) task.ConnectSteps(predecessor, step);
    return step;
}

namespace {

// Names come out in the order the neighbour list holds the steps.
std::vector<std::string> Names(const CTaskStep::Neighbours& steps) {
    std::vector<std::string> names;
    for (const CTaskStep* step : steps) names.push_back(step->GetName());
    return names;
}

}  // namespace

std::vector<std::string> SuccessorNames(const CTaskStep& step) { return Names(step.GetSuccessors()); }

std::vector<std::string> PredecessorNames(const CTaskStep& step) { return Names(step.GetPredecessors()); }

void AddEffects(CDataSet& dataSet, const std::vector<std::pair<std::string, std::string>>& causes) {
    for (const auto& [name, cause] : causes) {
        CDataEffect* effect = dataSet.GetEffects().Add(new CDataEffect(name, &dataSet));
        // The condition takes the effect's name as its own, with the cause as its text.
        effect->SetCondition(new CConditionKav(name, cause));
    }
}
