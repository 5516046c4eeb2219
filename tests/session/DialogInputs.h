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

// The controls of a list editor (parameters, equivalence classes, effects).
struct ListEditorIds {
    int list;
    int deleteButton;
    int newButton;
    int name;
};

// The user at a list editor chooses a row and, one time in three, deletes it: false, the user is
// done. Else a new entry one time in two, and its name typed: true, the other fields are next.
template <class Dialog>
bool ChooseOrStartEntry(Dialog& dialog, DialogUser& user, const ListEditorIds& ids) {
    if (user.ChooseRow(dialog, ids.list) >= 0 && user.OneIn(3)) {
        if (user.Press(dialog, ids.deleteButton)) dialog.OnDelete();
        return false;
    }
    if (user.OneIn(2) && user.Press(dialog, ids.newButton)) dialog.OnNew();
    user.Type(dialog, ids.name, user.Word());
    return true;
}
