#pragma once
// The actions of a session: what the user does with the frame's commands, each with three
// free numbers that choose among the objects present when it runs. A sequence made from a seed
// runs the same every time, and an action left out of it leaves the others their meaning.
#include <cstdint>
#include <string>
#include <vector>

enum class ActionKind : int {
    NewTask, RenameTask, CopyTask, CutTask, DeleteTask, DeleteBuildingBlock,
    NewWindow, NewControl, RenameWindow, CopyWindow, CutWindow, DeleteWindow,
    CopyControls, CutControls, DeleteControls,
    NewStep, CopySteps, CutSteps, DeleteSteps,
    NewRequirement, RenameRequirement, DeleteRequirement,
    NewDataSet, RenameDataSet, DeleteDataSet,
    Generate, DeleteTestCases, Undo, Redo, SaveAndReopen,
};

struct Action {
    ActionKind kind;
    std::uint32_t a = 0, b = 0, c = 0;
};

const char* ActionName(ActionKind kind);
// The action as the program would replay it: "DeleteTask 3 17 4".
std::string ActionText(const Action& action);
// The session of the seed, that many actions long.
std::vector<Action> MakeActions(std::uint64_t seed, std::size_t count);
