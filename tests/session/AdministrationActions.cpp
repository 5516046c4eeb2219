// Project Properties: after [W0404] for a modified project, the project administration with
// the user's name or description, a spare library added or removed, and OK or Cancel; the
// frame then saves the project and loads it again.
#include "ActionFamilies.h"
#include "editors/project/ProjectAdministrationDlg.h"
#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "shell/CommandIds.h"

namespace {

bool Includes(CApplicationKav& project, const std::string& path) {
    for (const CFileKav* file : project.GetFiles())
        if (file->GetPath() == path) return true;
    return false;
}

// The spare library's objects that a writable file refers to would be lost with it.
bool SpareLibraryReferredTo() { return Session::ProjectText().find("\"" + std::string(kSpareObjectPrefix)) != std::string::npos; }

void AddSpareLibrary(CProjectAdministrationDlg& dialog) {
    dialog.OnNew();
    dialog.SetText(kProjectLibraryPath, kSpareLibraryFile);
    dialog.OnSet();
}

void RemoveSpareLibrary(CProjectAdministrationDlg& dialog) {
    const EditorList& rows = dialog.List(kProjectLibraries);
    for (int row = 0; row < rows.RowCount(); ++row) {
        const auto* file = rows.ItemAt<CFileKav>(row);
        if (!file || file->GetPath() != kSpareLibraryFile) continue;
        dialog.ChooseRow(kProjectLibraries, row);
        dialog.OnDelete();
        return;
    }
}

}  // namespace

Session::Outcome RunProjectProperties(Session& session, const Action& action) {
    session.Answer({action.c % 6 == 0 ? MessageAnswer::Cancel : MessageAnswer::Ok});
    session.TypeIntoDialogs(action);
    const bool included = Includes(session.Frame().Root(), kSpareLibraryFile);
    std::string done = "Project Properties";
    if (action.b % 3 == 1 && !included) {
        done += ", add " + std::string(kSpareLibraryFile);
        session.beforeOk = [](EditorDialog& dialog) {
            if (auto* administration = dynamic_cast<CProjectAdministrationDlg*>(&dialog)) AddSpareLibrary(*administration);
        };
    } else if (action.b % 3 == 2 && included && !SpareLibraryReferredTo()) {
        done += ", remove " + std::string(kSpareLibraryFile);
        session.beforeOk = [](EditorDialog& dialog) {
            if (auto* administration = dynamic_cast<CProjectAdministrationDlg*>(&dialog)) RemoveSpareLibrary(*administration);
        };
    }
    session.Frame().OnCommand(command::kProjectProperties);
    session.beforeOk = nullptr;
    return {done + session.DialogNotes()};
}
