/*
 * Tries each dialog group in turn; the first group that recognizes the dialog fills it.
 */
#include "DialogInputs.h"

bool TypeIntoDialog(EditorDialog& dialog, DialogUser& user) {
    return TypeIntoStepDialogs(dialog, user) || TypeIntoDataDialogs(dialog, user) ||
           TypeIntoObjectDialogs(dialog, user) || TypeIntoProjectDialogs(dialog, user);
}
