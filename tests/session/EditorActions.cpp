// The editor dialogs as the user opens them from the pages and the flows, with what the user
// types: a window's or a task's properties, a step with its actions and field values, the step
// field definitions, a requirement, and a data set, field, its equivalence classes and the
// set's effects.
#include "ActionFamilies.h"
#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/Requirement.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/WindowKav.h"
#include "shell/CommandIds.h"
#include "SessionPicks.h"

namespace {

// Any window, top-level or control, may be chosen; with none, nothing is opened.
std::string WindowProperties(Session& session, const Action& action) {
    CWindowKav* window = Pick(Windows(session.Frame().Root(), [](const CWindowKav&) { return true; }), action.a);
    if (!window) return "no window";
    // The tree gets focus first so the Properties command acts on the Windows page's selection.
    session.Focus(&session.WindowsPage().Tree());
    session.WindowsPage().SelectWindow(window);
    session.Frame().OnCommand(command::kPropertiesEditor);
    return "Properties of window " + Name(window);
}

std::string TaskProperties(Session& session, const Action& action) {
    // Any task may be chosen, folders and the root task included.
    CTaskKav* task = Pick(Tasks(session.Frame().Root(), [](const CTaskKav&) { return true; }), action.a);
    session.Focus(&session.TasksPage().Tree());
    session.TasksPage().SelectTask(task);
    session.Frame().OnCommand(command::kPropertiesEditor);
    return "Properties of task " + Name(task);
}

std::string Step(Session& session, const Action& action) {
    // Only non-folder tasks with more than one step are chosen.
    CTaskKav* task = Pick(
        Tasks(session.Frame().Root(), [](const CTaskKav& each) { return !each.IsFolder() && each.GetSteps().size() > 1; }),
        action.a);
    if (!task) return "no step to edit";
    const std::vector<CTaskStep*> steps = StepsBesideStart(*task);
    // action.b modulo the count picks the step: b = 7 with 3 steps gives index 1.
    CTaskStep* step = steps[action.b % steps.size()];
    // The text is built before the command, since the editor may rename the step.
    const std::string text = "Edit step '" + step->GetName() + "' of " + Name(task);
    // The step editor opens only when Flow reports that the task is shown with that step selected.
    if (session.Flow(task, {step})) session.Frame().OnCommand(command::kEditStep);
    return text;
}

std::string Requirement(Session& session, const Action& action) {
    // The requirements are copied into a vector for Pick.
    const std::vector<CRequirement*> all(session.Frame().Root().GetRequirements().begin(),
                                         session.Frame().Root().GetRequirements().end());
    CRequirement* requirement = Pick(all, action.a);
    if (!requirement) return "no requirement";
    CReqDlg& page = session.RequirementsPage();
    session.Focus(&page.Tree());
    // Selecting the requirement's tree item makes it the target of the Properties command.
    page.Tree().Select(page.Tree().ItemOf(*requirement));
    session.Frame().OnCommand(command::kPropertiesEditor);
    return "Properties of requirement '" + requirement->GetID() + "'";
}

// The item of the Test Data page that the action edits: the set, one of its fields, the
// field's classes, or the set's effects.
std::string TestData(Session& session, const Action& action) {
    const std::vector<CDataSet*> all(session.Frame().Root().GetDataSets().begin(), session.Frame().Root().GetDataSets().end());
    CDataSet* dataSet = Pick(all, action.a);
    if (!dataSet) return "no data set";
    const std::vector<CDataField*> fields(dataSet->GetFields().begin(), dataSet->GetFields().end());
    // The field is picked for every kind but checked only where a field is needed.
    CDataField* field = Pick(fields, action.b);
    CDataTree& tree = session.TestDataPage().Tree();
    int item = tree.ItemOf(*dataSet);
    std::string text = "Properties of data set '" + dataSet->GetName() + "'";
    // EditEffects selects the set's effects group, EditDataSet keeps the set's own item, and any
    // other kind selects a field item, or for EditEqClasses the field's class group.
    if (action.kind == ActionKind::EditEffects) {
        item = tree.FindEffectsGroupItem(*dataSet);
        text = "Effects of data set '" + dataSet->GetName() + "'";
    } else if (action.kind != ActionKind::EditDataSet) {
        // A set without fields ends here for field and class edits, but not for set or effects
        // edits.
        if (!field) return "no field in '" + dataSet->GetName() + "'";
        const bool classes = action.kind == ActionKind::EditEqClasses;
        item = classes ? tree.FindEqClassGroupItem(*field) : tree.ItemOf(*field);
        text = std::string(classes ? "Classes of field '" : "Properties of field '") + field->GetName() + "'";
    }
    session.Focus(&tree);
    tree.Select(item);
    // All four kinds open their editor through the same Properties command; only the selected item
    // differs.
    session.Frame().OnCommand(command::kPropertiesEditor);
    return text;
}

}  // namespace

Session::Outcome RunEditorDialog(Session& session, const Action& action) {
    // Typing is armed before the command so the dialog that opens is filled; DialogNotes then
    // appends what the user did.
    session.TypeIntoDialogs(action);
    std::string done;
    switch (action.kind) {
        case ActionKind::EditWindowProperties: done = WindowProperties(session, action); break;
        case ActionKind::EditTaskProperties: done = TaskProperties(session, action); break;
        case ActionKind::EditStep: done = Step(session, action); break;
        // Step Fields needs no selection; the command opens its dialog directly.
        case ActionKind::EditStepFields:
            session.Frame().OnCommand(command::kUserDefinedFields);
            done = "Step Fields";
            break;
        case ActionKind::EditRequirement: done = Requirement(session, action); break;
        // The remaining kinds are the Test Data edits.
        default: done = TestData(session, action); break;
    }
    return {done + session.DialogNotes()};
}
