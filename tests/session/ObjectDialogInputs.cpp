/*
 * Fills the window properties dialog or the requirement dialog with random input from the
 * session's DialogUser. TypeIntoObjectDialogs tells its caller whether the dialog was one of these
 * two, and returns false to leave any other dialog untouched.
 */
#include "DialogInputs.h"
#include "editors/requirements/RequirementDlg.h"
#include "editors/windows/PropertiesDlg.h"

namespace {

void TypeIntoWindow(CPropertiesDlg& dialog, DialogUser& user) {
    // Each call changes one to three fields, since Next(3) yields 0 to 2 and one is added.
    for (std::uint32_t field = 0, count = 1 + user.Next(3); field < count; ++field) {
        // Cases 0 to 5 each reach one property and the default, taken for 6, types a tag, so one
        // call may hit the same field twice.
        switch (user.Next(7)) {
            case 0: user.Type(dialog, kPropWindowId, user.Word()); break;
            case 1: user.Type(dialog, kPropNumericId, user.Word()); break;
            case 2: user.Type(dialog, kPropCaption, user.Word()); break;
            case 3: user.Type(dialog, kPropClassName, user.Word()); break;
            case 4: user.Click(dialog, kPropVisible); break;
            case 5: user.Click(dialog, kPropEnabled); break;
            default: user.Type(dialog, kPropTag, user.Word()); break;
        }
    }
}

// Exactly one field per call, drawn from the id, title and description.
void TypeIntoRequirement(CRequirementDlg& dialog, DialogUser& user) {
    switch (user.Next(3)) {
        case 0: user.Type(dialog, kRequirementId, user.Word()); break;
        case 1: user.Type(dialog, kRequirementTitle, user.Word()); break;
        default: user.Type(dialog, kRequirementDescription, user.Word()); break;
    }
}

}  // namespace

bool TypeIntoObjectDialogs(EditorDialog& dialog, DialogUser& user) {
    // dynamic_cast on a pointer gives null for any other class, so each branch runs only for its
    // own dialog type.
    if (auto* window = dynamic_cast<CPropertiesDlg*>(&dialog)) TypeIntoWindow(*window, user);
    else if (auto* requirement = dynamic_cast<CRequirementDlg*>(&dialog)) TypeIntoRequirement(*requirement, user);
    else return false;
    return true;
}
