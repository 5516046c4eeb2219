#pragma once
// The actions of a session: what the user does with the frame's commands, its pages, views and
// dialogs, each with three free numbers that choose among the objects present when it runs and
// what the user types and answers. A sequence made from a seed runs the same every time, and an
// action left out of it leaves the others their meaning.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// New kinds go at the end: a mix that leaves them out draws the sessions it drew before them.
enum class ActionKind : int {
    NewTask, RenameTask, CopyTask, CutTask, DeleteTask, DeleteBuildingBlock,
    NewWindow, NewControl, RenameWindow, CopyWindow, CutWindow, DeleteWindow,
    CopyControls, CutControls, DeleteControls,
    NewStep, CopySteps, CutSteps, DeleteSteps,
    NewRequirement, RenameRequirement, DeleteRequirement,
    NewDataSet, RenameDataSet, DeleteDataSet,
    Generate, DeleteTestCases, Undo, Redo, SaveAndReopen,
    // The project's files: saved, saved elsewhere, closed or left with the program, and opened
    // again; the questions answered Yes, No or Cancel.
    Save, SaveAs, CloseAndOpen, Exit,
    // Project Properties: the project's settings and its libraries.
    ProjectProperties,
    // Generation with the dialog's choices, for a task, a window or the project; and records.
    GenerateWithChoices, GenerateForWindow, GenerateDataRecords,
    // The editor dialogs, with what the user types into them.
    EditWindowProperties, EditTaskProperties, EditStep, EditStepFields, EditRequirement,
    EditDataSet, EditDataField, EditEqClasses, EditEffects,
    ImportProjectData,
    DragTask, DragWindow,
    // The window view's drawing: a new control, a move, a resize, the arrow keys.
    DrawControl, MoveControls, ResizeControl, NudgeControls,
    // VORNAK starts the program with its project and replaces it; the user leaves VORNAK mode.
    VornakReplace,
};

struct Action {
    ActionKind kind;
    std::uint32_t a = 0, b = 0, c = 0;
};

// Which actions a session draws: the frame's edits of the first sessions (the seeds chosen
// then keep their sessions), or everything a user does.
enum class ActionMix { FrameEdits, Everything };

const char* ActionName(ActionKind kind);
// The action as the program would replay it: "DeleteTask 3 17 4".
std::string ActionText(const Action& action);
// The action of such a text; nothing for a text that names none.
std::optional<Action> ParseAction(const std::string& text);
// The session of the seed, that many actions long.
std::vector<Action> MakeActions(std::uint64_t seed, std::size_t count, ActionMix mix = ActionMix::FrameEdits);
