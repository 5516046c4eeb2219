// Import Project Data from another project (a changed copy of the sample), from a file that is
// no project (the import fails and the project goes back to what it was), or from one of the
// project's own files (refused); the user chooses what to take over.
#include "ActionFamilies.h"
#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "shell/CommandIds.h"
#include "tests/support/GlobalState.h"

Session::Outcome RunImport(Session& session, const Action& action) {
    static const char* const kSources[] = {kImportSourceFile, kBrokenImportFile, kSessionLibraryFile};
    const char* source = kSources[action.b % 3];
    session.TypeIntoDialogs(action);
    TestInteraction().paths = {(session.Folder() / source).string()};
    session.Frame().OnCommand(command::kImportProjectData);
    // A failed import takes the project back to the snapshot of the last change.
    if (source == kBrokenImportFile) session.ExpectExactModifiedState();
    return {std::string("Import Project Data from ") + source + session.DialogNotes()};
}
