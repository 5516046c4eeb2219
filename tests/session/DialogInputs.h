#pragma once
// What the user does in each group of dialogs before ending it; each is false for a dialog not
// of its group.
#include "DialogUser.h"

// The step, action, parameter, task and task requirements editors.
bool TypeIntoStepDialogs(EditorDialog& dialog, DialogUser& user);
// The data set, field, equivalence class and effect editors, and the record generator.
bool TypeIntoDataDialogs(EditorDialog& dialog, DialogUser& user);
// The window properties and the requirement editor.
bool TypeIntoObjectDialogs(EditorDialog& dialog, DialogUser& user);
// The project administration and the test case generation dialog.
bool TypeIntoProjectDialogs(EditorDialog& dialog, DialogUser& user);
