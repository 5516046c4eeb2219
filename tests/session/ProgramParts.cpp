/*
 * Connects the main frame to the dialogs that the session drives. The frame's project dialog
 * becomes a project administration dialog. The project data importer runs the import selection
 * dialog with choices made by the session's DialogUser. SessionImportFrame forwards the import's
 * frame calls to the CMainFrame and is installed as the global import frame for as long as it
 * lives.
 */
#include "ProgramParts.h"

#include "editors/project/ProjectAdministrationDlg.h"
#include "import/ProjectDataImportDlg.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageLog.h"
#include "shell/MainFrame.h"
#include "DialogUser.h"

namespace {

// The user at "Import Project Data": a page's new or changed items selected or not, whether
// existing items are updated, then OK or Cancel.
bool SelectWhatToImport(CProjectDataImportDlg& dialog, DialogUser& user) {
    // Zero to three page visits, each switching to a random page and toggling either its new items
    // or its changed items.
    for (std::uint32_t click = 0, clicks = user.Next(4); click < clicks; ++click) {
        const int page = static_cast<int>(user.Next(CProjectDataImportTabCtrl::kPageCount));
        dialog.OnTabChanged(page);
        if (user.OneIn(2)) dialog.OnSelectNewItems();
        else dialog.OnSelectChangedItems();
        user.Note("page " + std::to_string(page) + " select toggled");
    }
    dialog.GetOptions().otherElementsRule = static_cast<int>(user.Next(2));
    dialog.GetOptions().dataSetRule = static_cast<int>(user.Next(2));
    // Four times in five the user confirms with OK and true is returned; otherwise Cancel is noted
    // and false is returned.
    if (!user.OneIn(5)) return true;
    user.Note("Cancel");
    return false;
}

}  // namespace

// Installs itself on construction. The destructor uninstalls only while it is still the installed
// frame, so a frame installed later is left in place.
SessionImportFrame::SessionImportFrame(CMainFrame& frame) : frame_(frame) { InstallImportFrame(this); }

SessionImportFrame::~SessionImportFrame() {
    if (&GetImportFrame() == this) InstallImportFrame(nullptr);
}

void SessionImportFrame::CloseAllViews() { frame_.CloseAllViews(); }

void SessionImportFrame::CloseProject() { frame_.CloseProject(false); }

// Without a caller's log, messages go to a local log that is dropped on return.
int SessionImportFrame::LoadProject(const std::string& path, MessageLog* log) {
    MessageLog unshown;
    return frame_.LoadProjectWithLog(path, log ? *log : unshown);
}

void GiveFrameTheProjectParts(CMainFrame& frame, DialogUser& user) {
    frame.SetProjectDialog([&frame](CApplicationKav& project) {
        CProjectAdministrationDlg dialog(frame);
        return dialog.EditProject(project, false);
    });
    // Both lambdas capture by reference, so the frame and the DialogUser must outlive the frame's
    // project dialog and importer.
    frame.Services().importers.importProjectData = [&user](const std::string& path, MessageLog& log) {
        CProjectDataImportDlg dialog([&user](CProjectDataImportDlg& shown) { return SelectWhatToImport(shown, user); });
        return GetProjectReader().ImportProjectData(path, &log, dialog);
    };
}
