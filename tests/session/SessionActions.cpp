#include "SessionActions.h"

#include <iterator>
#include <random>

namespace {

struct Weighted {
    ActionKind kind;
    const char* name;
    int weight;
};

// Undo and Redo come in runs of their own, so they weigh more.
constexpr Weighted kActions[] = {
    {ActionKind::NewTask, "NewTask", 2},          {ActionKind::RenameTask, "RenameTask", 2},
    {ActionKind::CopyTask, "CopyTask", 1},        {ActionKind::CutTask, "CutTask", 1},
    {ActionKind::DeleteTask, "DeleteTask", 2},    {ActionKind::DeleteBuildingBlock, "DeleteBuildingBlock", 1},
    {ActionKind::NewWindow, "NewWindow", 1},
    {ActionKind::NewControl, "NewControl", 2},    {ActionKind::RenameWindow, "RenameWindow", 3},
    {ActionKind::CopyWindow, "CopyWindow", 1},    {ActionKind::CutWindow, "CutWindow", 1},
    {ActionKind::DeleteWindow, "DeleteWindow", 1}, {ActionKind::CopyControls, "CopyControls", 1},
    {ActionKind::CutControls, "CutControls", 1},  {ActionKind::DeleteControls, "DeleteControls", 1},
    {ActionKind::NewStep, "NewStep", 2},          {ActionKind::CopySteps, "CopySteps", 1},
    {ActionKind::CutSteps, "CutSteps", 1},        {ActionKind::DeleteSteps, "DeleteSteps", 2},
    {ActionKind::NewRequirement, "NewRequirement", 1}, {ActionKind::RenameRequirement, "RenameRequirement", 1},
    {ActionKind::DeleteRequirement, "DeleteRequirement", 1}, {ActionKind::NewDataSet, "NewDataSet", 1},
    {ActionKind::RenameDataSet, "RenameDataSet", 1}, {ActionKind::DeleteDataSet, "DeleteDataSet", 1},
    {ActionKind::Generate, "Generate", 3},        {ActionKind::DeleteTestCases, "DeleteTestCases", 1},
    {ActionKind::Undo, "Undo", 4},                {ActionKind::Redo, "Redo", 2},
    {ActionKind::SaveAndReopen, "SaveAndReopen", 2},
};

}  // namespace

const char* ActionName(ActionKind kind) {
    for (const Weighted& entry : kActions)
        if (entry.kind == kind) return entry.name;
    return "?";
}

std::string ActionText(const Action& action) {
    return std::string(ActionName(action.kind)) + " " + std::to_string(action.a) + " " + std::to_string(action.b) +
           " " + std::to_string(action.c);
}

std::vector<Action> MakeActions(std::uint64_t seed, std::size_t count) {
    std::mt19937_64 random(seed);
    std::vector<int> weights;
    for (const Weighted& entry : kActions) weights.push_back(entry.weight);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    std::uniform_int_distribution<std::uint32_t> number(0, 1u << 20);
    std::vector<Action> actions;
    while (actions.size() < count) {
        const ActionKind kind = kActions[pick(random)].kind;
        actions.push_back({kind, number(random), number(random), number(random)});
    }
    return actions;
}
