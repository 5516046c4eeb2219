/*
 * Drives the step and task editor dialogs as a random user would. TypeIntoStepDialogs finds which
 * of five dialog classes it was handed and runs that class's routine. Each routine draws from
 * DialogUser how many fields to fill, which ones, what to type and whether to press a button. A
 * dialog handler such as OnActions or OnSet is called only after the matching Press returned true.
 * Window names and events come from fixed tables, and each table has an empty entry.
 */
#include "DialogInputs.h"
#include "editors/steps/ActionEditorDlg.h"
#include "editors/steps/ParameterDlg.h"
#include "editors/steps/StepEditorDlg.h"
#include "editors/steps/TaskEditorDlg.h"
#include "editors/steps/TaskRequirementDlg.h"

namespace {

const char* const kWindowNames[] = {"Insurance", "Error", "Age", "Calculate", "Report", "Print", "", "Nowhere"};
const char* const kEvents[] = {"Click", "Input(17)", "", "DoubleClick", "Input(#Age#)"};

// The draw indexes the table, so it relies on Next(n) giving a number below n.
std::string WindowName(DialogUser& user) { return kWindowNames[user.Next(std::size(kWindowNames))]; }

void TypeIntoStep(CStepEditorDlg& dialog, DialogUser& user) {
    // The sample names many steps with blanks, which the editor takes for no name.
    static const char* const kNames[] = {"Compute", "Enter_age", "Step1", "Calculate"};
    // Half the time a name from the list goes in first, and a later field in the loop may type
    // over it.
    if (user.OneIn(2)) user.Type(dialog, kStepName, kNames[user.Next(std::size(kNames))]);
    // One to three fields are filled: a draw of 2 from Next(3) gives count 3.
    for (std::uint32_t field = 0, count = 1 + user.Next(3); field < count; ++field) {
        // Seven outcomes share six fields, with draws 5 and 6 going to the two window fields.
        switch (user.Next(7)) {
            case 0: user.Type(dialog, kStepName, user.Word()); break;
            case 1: user.Type(dialog, kStepEvent, kEvents[user.Next(std::size(kEvents))]); break;
            case 2: user.Type(dialog, kStepExpectedResult, user.Word()); break;
            case 3: user.Type(dialog, kStepDelay, user.Word()); break;
            case 4: user.Type(dialog, kStepPriority, user.Word()); break;
            case 5: user.Type(dialog, kStepStartWindow, WindowName(user)); break;
            default: user.Type(dialog, kStepDestWindow, WindowName(user)); break;
        }
    }
    // The handler runs only when the button could be pressed, in the same order a click would
    // take.
    if (user.OneIn(2) && user.Press(dialog, kStepActions)) dialog.OnActions();
    if (user.OneIn(4) && user.Press(dialog, kStepFields)) dialog.OnUserDefinedFields();
}

void TypeIntoActions(CActionEditorDlg& dialog, DialogUser& user) {
    // One time in three the routine works on the selected actions, may delete one, and returns
    // without adding anything.
    if (user.OneIn(3) && user.ChooseRow(dialog, kActSelected) >= 0) {
        if (user.OneIn(2) && user.Press(dialog, kActDelete)) dialog.OnDeleteAction();
        return;
    }
    // When no available action can be chosen, there is nothing to add.
    if (user.ChooseRow(dialog, kActAvailable) < 0) return;
    // Arguments are set one by one while a row can be chosen, and each round stops with a chance
    // of one in three.
    while (user.ChooseRow(dialog, kActArguments) >= 0 && !user.OneIn(3)) {
        // Half the values are a window name in # marks, in the same form as the "#Age#" event.
        user.Type(dialog, kActValue, user.OneIn(2) ? "#" + std::string(WindowName(user)) + "#" : user.Word());
        if (user.Press(dialog, kActSetArgument)) dialog.OnSetArgument();
    }
    if (user.Press(dialog, kActSetAction)) dialog.OnSetAction();
}

void TypeIntoParameters(CParameterDlg& dialog, DialogUser& user) {
    // A false return leaves the dialog with no entry to edit, so the type, value and Set steps are
    // skipped.
    if (!ChooseOrStartEntry(dialog, user, {kParamList, kParamDelete, kParamNew, kParamName})) return;
    user.ChooseEntry(dialog, kParamType);
    user.Type(dialog, kParamValue, user.Word());
    if (user.Press(dialog, kParamSet)) dialog.OnSet();
}

void TypeIntoTask(CTaskEditorDlg& dialog, DialogUser& user) {
    for (std::uint32_t field = 0, count = 1 + user.Next(3); field < count; ++field) {
        switch (user.Next(6)) {
            case 0: user.Type(dialog, kTaskName, user.Word()); break;
            case 1:
                // OnTypeChanged follows only when a type entry was actually chosen.
                if (user.ChooseEntry(dialog, kTaskType)) dialog.OnTypeChanged();
                break;
            case 2: user.ChooseEntry(dialog, kTaskDataSet); break;
            case 3: user.Type(dialog, kTaskTestGoal, user.Word()); break;
            case 4: user.Type(dialog, kTaskPrecondition, user.Word()); break;
            default: user.Type(dialog, kTaskDescription, user.Word()); break;
        }
    }
    if (user.OneIn(3) && user.Press(dialog, kTaskRequirements)) dialog.OnRequirements();
    if (user.OneIn(4) && user.Press(dialog, kTaskParameters)) dialog.OnParameters();
}

void TypeIntoTaskRequirements(CTaskRequirementDlg& dialog, DialogUser& user) {
    // Half the time the routine adds an available requirement, and otherwise it deletes a selected
    // one.
    if (user.OneIn(2)) {
        if (user.ChooseRow(dialog, kReqAvailable) >= 0 && user.Press(dialog, kReqSet)) dialog.OnSet();
    } else if (user.ChooseRow(dialog, kReqSelected) >= 0 && user.Press(dialog, kReqDelete)) {
        dialog.OnDelete();
    }
}

}  // namespace

// The first matching cast wins. Any other dialog gets false and is left untouched.
bool TypeIntoStepDialogs(EditorDialog& dialog, DialogUser& user) {
    if (auto* step = dynamic_cast<CStepEditorDlg*>(&dialog)) TypeIntoStep(*step, user);
    else if (auto* actions = dynamic_cast<CActionEditorDlg*>(&dialog)) TypeIntoActions(*actions, user);
    else if (auto* parameters = dynamic_cast<CParameterDlg*>(&dialog)) TypeIntoParameters(*parameters, user);
    else if (auto* task = dynamic_cast<CTaskEditorDlg*>(&dialog)) TypeIntoTask(*task, user);
    else if (auto* requirements = dynamic_cast<CTaskRequirementDlg*>(&dialog)) TypeIntoTaskRequirements(*requirements, user);
    else return false;
    return true;
}
