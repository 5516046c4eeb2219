/*
 * Sends one Action to the runner of its family, chosen by its kind. Project file commands, project
 * properties, generation, editor dialogs, import, tree drags, control drawing and the replace
 * action each share one runner, and every other kind goes to RunFrameEdit.
 */
#include "ActionFamilies.h"

// Each runner receives the whole action, so a runner serving several kinds can tell them apart by
// action.kind.
Session::Outcome RunAction(Session& session, const Action& action) {
    switch (action.kind) {
        case ActionKind::Save:
        case ActionKind::SaveAs:
        case ActionKind::CloseAndOpen:
        case ActionKind::Exit: return RunProjectFileAction(session, action);
        case ActionKind::ProjectProperties: return RunProjectProperties(session, action);
        case ActionKind::GenerateWithChoices:
        case ActionKind::GenerateForWindow:
        case ActionKind::GenerateDataRecords: return RunGeneration(session, action);
        case ActionKind::EditWindowProperties:
        case ActionKind::EditTaskProperties:
        case ActionKind::EditStep:
        case ActionKind::EditStepFields:
        case ActionKind::EditRequirement:
        case ActionKind::EditDataSet:
        case ActionKind::EditDataField:
        case ActionKind::EditEqClasses:
        case ActionKind::EditEffects: return RunEditorDialog(session, action);
        case ActionKind::ImportProjectData: return RunImport(session, action);
        case ActionKind::DragTask:
        case ActionKind::DragWindow: return RunTreeDrag(session, action);
        case ActionKind::DrawControl:
        case ActionKind::MoveControls:
        case ActionKind::ResizeControl:
        case ActionKind::NudgeControls: return RunDrawing(session, action);
        case ActionKind::VornakReplace: return RunVornakReplace(session, action);
        // Any kind not listed, including one added to ActionKind without a case here, reaches
        // RunFrameEdit.
        default: return RunFrameEdit(session, action);
    }
}
