/*
 * Gives each kind of action its name and two weights, and turns a seed into a session. MakeActions
 * draws kinds by one weight column plus three numbers per action from one generator, and VORNAK
 * rounds from a second one seeded with the seed's complement, so those rounds never shift the
 * other draws. ActionText and ParseAction use the same names, so a printed action reads back as
 * itself.
 */
#include "SessionActions.h"

#include <iterator>
#include <sstream>
#include <random>

namespace {

// A row's place in the table is the index the distribution draws, so reordering rows changes what
// every seed draws.
struct Weighted {
    ActionKind kind;
    // The text ActionText prints; ParseAction takes the first row whose name matches.
    const char* name;
    // In the frame's edits and in everything.
    int editsWeight;
    // The weight in the Everything mix; VornakReplace has zero here and comes only from the
    // separate rounds.
    int weight;
};

// Undo and Redo come in runs of their own, so they weigh more.
constexpr Weighted kActions[] = {
    {ActionKind::NewTask, "NewTask", 2, 2},
    {ActionKind::RenameTask, "RenameTask", 2, 2},
    {ActionKind::CopyTask, "CopyTask", 1, 1},
    {ActionKind::CutTask, "CutTask", 1, 1},
    {ActionKind::DeleteTask, "DeleteTask", 2, 2},
    {ActionKind::DeleteBuildingBlock, "DeleteBuildingBlock", 1, 1},
    {ActionKind::NewWindow, "NewWindow", 1, 1},
    {ActionKind::NewControl, "NewControl", 2, 2},
    {ActionKind::RenameWindow, "RenameWindow", 3, 3},
    {ActionKind::CopyWindow, "CopyWindow", 1, 1},
    {ActionKind::CutWindow, "CutWindow", 1, 1},
    {ActionKind::DeleteWindow, "DeleteWindow", 1, 2},
    {ActionKind::CopyControls, "CopyControls", 1, 1},
    {ActionKind::CutControls, "CutControls", 1, 1},
    {ActionKind::DeleteControls, "DeleteControls", 1, 1},
    {ActionKind::NewStep, "NewStep", 2, 2},
    {ActionKind::CopySteps, "CopySteps", 1, 1},
    {ActionKind::CutSteps, "CutSteps", 1, 1},
    {ActionKind::DeleteSteps, "DeleteSteps", 2, 2},
    {ActionKind::NewRequirement, "NewRequirement", 1, 1},
    {ActionKind::RenameRequirement, "RenameRequirement", 1, 1},
    {ActionKind::DeleteRequirement, "DeleteRequirement", 1, 1},
    {ActionKind::NewDataSet, "NewDataSet", 1, 1},
    {ActionKind::RenameDataSet, "RenameDataSet", 1, 1},
    {ActionKind::DeleteDataSet, "DeleteDataSet", 1, 1},
    {ActionKind::Generate, "Generate", 3, 2},
    {ActionKind::DeleteTestCases, "DeleteTestCases", 1, 1},
    {ActionKind::Undo, "Undo", 4, 5},
    {ActionKind::Redo, "Redo", 2, 2},
    {ActionKind::SaveAndReopen, "SaveAndReopen", 2, 1},
    {ActionKind::Save, "Save", 0, 3},
    {ActionKind::SaveAs, "SaveAs", 0, 1},
    {ActionKind::CloseAndOpen, "CloseAndOpen", 0, 1},
    {ActionKind::Exit, "Exit", 0, 2},
    {ActionKind::ProjectProperties, "ProjectProperties", 0, 1},
    {ActionKind::GenerateWithChoices, "GenerateWithChoices", 0, 2},
    {ActionKind::GenerateForWindow, "GenerateForWindow", 0, 1},
    {ActionKind::GenerateDataRecords, "GenerateDataRecords", 0, 1},
    {ActionKind::EditWindowProperties, "EditWindowProperties", 0, 2},
    {ActionKind::EditTaskProperties, "EditTaskProperties", 0, 1},
    {ActionKind::EditStep, "EditStep", 0, 2},
    {ActionKind::EditStepFields, "EditStepFields", 0, 1},
    {ActionKind::EditRequirement, "EditRequirement", 0, 1},
    {ActionKind::EditDataSet, "EditDataSet", 0, 1},
    {ActionKind::EditDataField, "EditDataField", 0, 1},
    {ActionKind::EditEqClasses, "EditEqClasses", 0, 1},
    {ActionKind::EditEffects, "EditEffects", 0, 1},
    {ActionKind::ImportProjectData, "ImportProjectData", 0, 1},
    {ActionKind::DragTask, "DragTask", 0, 1},
    {ActionKind::DragWindow, "DragWindow", 0, 1},
    {ActionKind::DrawControl, "DrawControl", 0, 1},
    {ActionKind::MoveControls, "MoveControls", 0, 1},
    {ActionKind::ResizeControl, "ResizeControl", 0, 1},
    {ActionKind::NudgeControls, "NudgeControls", 0, 1},
    {ActionKind::VornakReplace, "VornakReplace", 0, 0},
};

// VORNAK's rounds come between the actions drawn above, from numbers of their own, so that a
// seed keeps the other actions it drew before they came: one in about this many actions.
constexpr std::uint64_t kVornakRoundEvery = 80;

}  // namespace

// A kind with no row gives "?", which ParseAction turns into no action.
const char* ActionName(ActionKind kind) {
    for (const Weighted& entry : kActions)
        if (entry.kind == kind) return entry.name;
    return "?";
}

// Example: {DeleteTask, 3, 17, 4} gives "DeleteTask 3 17 4".
std::string ActionText(const Action& action) {
    return std::string(ActionName(action.kind)) + " " + std::to_string(action.a) + " " + std::to_string(action.b) +
           " " + std::to_string(action.c);
}

std::optional<Action> ParseAction(const std::string& text) {
    std::istringstream in(text);
    std::string name;
    // Undo only fills the kind until a name matches.
    Action action{ActionKind::Undo};
    // All four fields must read, or there is no action; text after the third number is ignored.
    if (!(in >> name >> action.a >> action.b >> action.c)) return std::nullopt;
    for (const Weighted& entry : kActions)
        if (name == entry.name) {
            action.kind = entry.kind;
            return action;
        }
    return std::nullopt;
}

std::vector<Action> MakeActions(std::uint64_t seed, std::size_t count, ActionMix mix) {
    std::mt19937_64 random(seed);
    std::vector<int> weights;
    for (const Weighted& entry : kActions)
        weights.push_back(mix == ActionMix::FrameEdits ? entry.editsWeight : entry.weight);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    // Both bounds are inclusive: 0 to 1048576.
    std::uniform_int_distribution<std::uint32_t> number(0, 1u << 20);
    std::mt19937_64 vornakRandom(~seed);
    // Each action of the Everything mix is a VORNAK round with a chance of 1 in 80.
    std::uniform_int_distribution<std::uint64_t> vornakRound(1, kVornakRoundEvery);
    std::vector<Action> actions;
    while (actions.size() < count) {
        // In FrameEdits the && stops before the VORNAK generator is touched, so those sessions
        // draw from random alone.
        if (mix == ActionMix::Everything && vornakRound(vornakRandom) == 1) {
            // The round's numbers come from the VORNAK generator too, so random is not advanced
            // and the next drawn action is the one a session without the round would get.
            actions.push_back({ActionKind::VornakReplace, number(vornakRandom), number(vornakRandom), number(vornakRandom)});
            continue;
        }
        // One pick, then three numbers, all from random and in that order; changing the order
        // changes every seed's session.
        const ActionKind kind = kActions[pick(random)].kind;
        actions.push_back({kind, number(random), number(random), number(random)});
    }
    return actions;
}
