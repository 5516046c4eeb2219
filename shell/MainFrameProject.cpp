// The project the frame holds: loading, closing, saving or sending, a new project, its
// properties, the command line's project and the recent files.
#include <filesystem>

#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "persistence/XMLDataManager.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/Paths.h"
#include "platform/UniqueId.h"
#include "platform/UserFolders.h"
#include "resources/MessageCatalogue.h"
#include "shell/FurtherFileMerge.h"
#include "shell/MainFrame.h"
#include "shell/MessageLogDlg.h"
#include "shell/ProjectSession.h"

namespace {

// Manages the project through the session and the project reader: loads, closes, saves or sends
// it, creates a new one, edits its properties and keeps the recent files list. Loading and new
// projects close the open project first, and closing asks through SaveOrSendProject, whose result
// decides whether the close goes on. In VORNAK mode the project may be sent over the connection
// instead of saved, a further file is merged into the main file, and the title and recent files
// are left alone. New project and property changes save and then reload the project from its file.
constexpr int kInternalFileListEmpty = 41150;  // [F0150]
constexpr int kSaveChangesQuestion = 43016;    // [Q0016]
constexpr int kSaveOverLoadErrors = 43034;     // [Q0034]
constexpr int kSendOrSaveQuestion = 43044;     // [Q0044]
constexpr int kSendOrSaveChoices = 49954;
constexpr int kChangesWillBeSaved = 44404;     // [W0404]
constexpr int kNoVornakInterface = 49953;
constexpr int kFatalErrorCaption = 47001;
constexpr int kConnectionErrorCaption = 47070;
constexpr int kSendOrSaveCaption = 47098;
constexpr int kConfirmChangesCaption = 47099;
constexpr int kSaveChangesCaption = 47100;
constexpr int kSaveFileTitle = 47116;
constexpr int kSaveErrorCaption = 47175;
constexpr int kRootTaskPrefix = 49190;  // "Project "
constexpr const char* kProjectFilter = "XML Files (*.xml)|*.xml|All files (*.*)|*.*||";
constexpr const char* kNewProjectName = "NewProject";

MessageAnswer Ask(const std::string& text, int captionId, MessageButtons buttons, MessageIcon icon,
                  MessageAnswer defaultAnswer) {
    return GetInteraction().ShowMessage({text, LoadMessage(captionId), buttons, icon, defaultAnswer});
}

// Shows whatever the global message buffer holds; caption id 0 gives an empty caption.
void ShowGlobalMessage(int captionId, MessageIcon icon) {
    GetInteraction().ShowMessage(
        {GetGlobalMessageBuffer(), captionId ? LoadMessage(captionId) : std::string(), MessageButtons::Ok, icon});
}

// Saving drops the references that the load could not resolve: only Yes goes on.
bool ConfirmSaveOverLoadErrors() {
    // No is the default; Cancel counts as No.
    return Ask(LoadMessage(kSaveOverLoadErrors), kSaveChangesCaption, MessageButtons::YesNoCancel,
               MessageIcon::Warning, MessageAnswer::No) == MessageAnswer::Yes;
}

// A project always has its main file; without one the file list is corrupt.
bool HasMainFile(const CApplicationKav& root) {
    if (!root.GetMainFile()) {
        SetMessage(kInternalFileListEmpty);
        ShowGlobalMessage(kFatalErrorCaption, MessageIcon::Error);
        return false;
    }
    return true;
}

std::string ProposedProjectPath(const CApplicationKav& root) {
    // Example: a project named after the safe form "Demo" gets Project_Demo.xml in the user's
    // projects folder.
    const std::string name = "Project_" + MakeSafeFileName(root.GetName()) + ".xml";
    return (GetUserFolders().projects / name).string();
}

}  // namespace

int CMainFrame::LoadProject(const std::string& path, bool announceConversion, bool direct) {
    // In VORNAK mode the open project is not closed first. A cancelled close returns 0 and keeps
    // it open.
    if (IsProjectOpen() && !VornakMode && !CloseProject(true)) return 0;
    int result;
    // A direct load runs without a dialog; otherwise the session's read runs inside a load log
    // dialog that shows its lines.
    if (direct) {
        result = session_->LoadProject(path, announceConversion, nullptr);
    } else {
        result = session_->LoadProject(path, announceConversion, [this](const CProjectSession::ReadOperation& read) {
            CMessageLogDlg log(CMessageLogDlg::kLoadProject, [&read](MessageLog& lines) { return read(&lines); });
            return window_.RunMessageLog(log);
        });
    }
    return AfterProjectLoaded(path, result);
}

int CMainFrame::LoadProjectWithLog(const std::string& path, MessageLog& log) {
    if (IsProjectOpen() && !VornakMode && !CloseProject(true)) return 0;
    // The caller's log takes the lines; conversion is always announced.
    return AfterProjectLoaded(path, session_->LoadProject(path, true, &log));
}

int CMainFrame::AfterProjectLoaded(const std::string& path, int result) {
    // A failed load leaves the frame as after a close.
    if (result != 1) {
        AfterProjectClosed();
        return 0;
    }
    undo_.Reset();
    UpdateControlBars(PaneKind::TasksPage);
    if (HasLoadErrors()) ShowLoadErrors();
    // VORNAK mode shows no project title and adds no recent entry.
    if (!VornakMode) {
        ShowProjectTitle();
        recentFiles_.Add(path);
    }
    return 1;
}

void CMainFrame::ShowLoadErrors() {
    if (!HasLoadErrors()) return;
    std::vector<CTaskKav*> flagged;
    for (CTaskKav* task : Root().GetTasks())
        if (task->GetLoadErrors()) flagged.push_back(task);
    UpdateControlBars(PaneKind::TasksPage);
    if (tasksPage_) tasksPage_->MarkLoadErrorTasks(flagged);
}

int CMainFrame::CloseProject(bool ask) {
    // Views close before the question, so they stay closed even when the user cancels.
    CloseAllViews();
    if (ask) {
        const int saved = SaveOrSendProject(2);
        // Cancel (0) or a failed save (-1) keeps the project; saved (1) or declined (2) goes on.
        if (saved == 0 || saved == -1) return 0;
    }
    session_->CloseProject();
    AfterProjectClosed();
    return 1;
}

void CMainFrame::AfterProjectClosed() {
    for (WorkspacePage* page : Pages()) {
        page->RebuildTree();
        page->EnableTree(false);
    }
    window_.ShowTitle(kTitle);
    // The flag is cleared so the empty frame asks no save question.
    Root().SetModified(0);
    undo_.Clear();
    RefreshAll();
}

// Returns 1 when sent, saved or nothing needs saving, 2 when the user declines, 0 on cancel and -1
// on failure. Mode 0 asks nothing, 1 asks OK/Cancel, 2 asks Yes/No/Cancel.
int CMainFrame::SaveOrSendProject(int questionMode, bool saveAs) {
    CApplicationKav& root = Root();
    // Sending is offered only in VORNAK mode with a live connection and not for Save As; No goes
    // on to a file save.
    if (VornakMode && !saveAs && vornak_ && !vornak_->IsConnectionLost()) {
        const MessageAnswer answer =
            Ask(LoadMessage(kSendOrSaveQuestion) + LoadMessage(kSendOrSaveChoices), kSendOrSaveCaption,
                MessageButtons::YesNoCancel, MessageIcon::Question, MessageAnswer::Yes);
        if (answer == MessageAnswer::Cancel) return 0;
        if (answer == MessageAnswer::Yes) {
            if (HasLoadErrors() && !ConfirmSaveOverLoadErrors()) return 0;
            window_.SetWaitCursor(true);
            ClearGlobalMessage();
            const int sent = vornak_->SendProject();
            window_.SetWaitCursor(false);
            if (sent == 1) return 1;
            ShowGlobalMessage(kConnectionErrorCaption, MessageIcon::Error);
            return -1;
        }
    }
    // An unchanged project needs no save, except in VORNAK mode or for Save As.
    if (!saveAs && !root.IsModified() && !VornakMode) return 1;
    if (questionMode == 1 && Ask(LoadMessage(kChangesWillBeSaved), kConfirmChangesCaption, MessageButtons::OkCancel,
                                 MessageIcon::Warning, MessageAnswer::Ok) == MessageAnswer::Cancel)
        return 0;
    if (questionMode == 2) {
        const MessageAnswer answer =
            Ask(FormatMessageId(kSaveChangesQuestion, root.GetName()), kSaveChangesCaption,
                MessageButtons::YesNoCancel, MessageIcon::Warning, MessageAnswer::Yes);
        if (answer == MessageAnswer::Cancel) return 0;
        if (answer == MessageAnswer::No) return 2;
    }
    if (HasLoadErrors() && !ConfirmSaveOverLoadErrors()) return 0;
    if (!HasMainFile(root)) return -1;
    // A library stays one, its objects in its own file. VORNAK's libraries are no files: the XML
    // file takes them in.
    if (VornakMode && !root.GetSaveDistributed()) {
        const std::size_t fileCount = root.GetFiles().size();
        MergeFurtherFiles(root);
        // The workspace trees show the entries of the files merged away.
        if (root.GetFiles().size() != fileCount)
            for (WorkspacePage* page : Pages()) page->RebuildTree();
    }

    CFileKav& mainFile = *root.GetMainFile();
    // A main file without a folder (VORNAK's project is named after itself) is no place the user
    // chose: the file would land wherever the program runs.
    if (saveAs || !std::filesystem::path(mainFile.GetFullPath()).has_parent_path()) {
        FileDialogRequest request;
        request.kind = FileDialogRequest::Kind::Save;
        request.title = LoadMessage(kSaveFileTitle);
        request.filter = kProjectFilter;
        request.initialPath = ProposedProjectPath(root);
        std::optional<std::string> chosen = GetInteraction().AskForPath(request);
        // A cancelled dialog cancels the whole save.
        if (!chosen) return 0;
        mainFile.SetPath(*chosen);
        std::error_code ignored;
        const std::filesystem::path absolute = std::filesystem::absolute(*chosen, ignored);
        // If the absolute form fails, the chosen path is kept as it is.
        mainFile.SetFullPath(absolute.empty() ? *chosen : absolute.string());
    }
    ClearGlobalMessage();
    if (GetProjectReader().SaveProjectFiles(root) != 1) {
        ShowGlobalMessage(kSaveErrorCaption, MessageIcon::Warning);
        return -1;
    }
    // After a good save the modified flag clears and undo marks this state as saved.
    root.SetModified(0);
    undo_.RememberSaved();
    ShowProjectTitle();
    recentFiles_.Add(mainFile.GetFullPath());
    return 1;
}

int CMainFrame::NewProject() {
    // Without a properties dialog no new project can be made.
    if (!projectDialog_) return 0;
    if (IsProjectOpen() && !CloseProject(true)) return 0;
    CApplicationKav& root = Root();
    // Name and id are set before the dialog, which may change them; the main file is named after
    // the project.
    root.SetName(kNewProjectName);
    root.SetId(MakeUniqueId());
    CFileKav* mainFile = root.GetFiles().Add(new CFileKav(root.GetName()));
    // A cancelled dialog drops the half-made project without a question.
    if (projectDialog_(root) != 1) {
        CloseProject(false);
        return 0;
    }
    mainFile = root.GetMainFile();
    mainFile->SetName(root.GetName());
    auto* rootTask = new CTaskKav(LoadMessage(kRootTaskPrefix) + root.GetName(), kTaskFolder);
    rootTask->SetFile(mainFile);
    rootTask->SetFileId(mainFile->GetID());
    root.GetTasks().Add(rootTask);
    root.SetRootTask(rootTask);
    // Marked modified so the save below writes the file; an unmodified project would be skipped.
    root.SetModified(1);
    // Mode 0 saves with no question; if the user picks no path, the new project is dropped.
    if (SaveOrSendProject(0) != 1) {
        CloseProject(false);
        return 0;
    }
    const std::string path = root.GetMainFilePath();
    // The load reads into an empty project.
    CloseProject(false);
    return LoadProject(path, true);
}

void CMainFrame::EditProjectProperties() {
    if (VornakMode) {
        // VORNAK mode only requests the library list; the wait cursor shows only when the request
        // went out.
        if (vornak_ && vornak_->RequestLibraryList()) window_.SetWaitCursor(true);
        return;
    }
    // Mode 1 has the user agree that the changes are saved before the dialog.
    if (!projectDialog_ || SaveOrSendProject(1) != 1) return;
    CApplicationKav& root = Root();
    const std::string oldName = root.GetName();
    if (projectDialog_(root) != 1) return;
    // The root task's name follows the project name.
    if (root.GetName() != oldName && root.GetRootTask())
        root.GetRootTask()->SetName(LoadMessage(kRootTaskPrefix) + root.GetName());
    // The reload takes the settings from the file: they must reach it.
    root.SetModified(1);
    if (SaveOrSendProject(0) != 1) return;
    const std::string path = root.GetMainFilePath();
    CloseProject(false);
    LoadProject(path, true);
}

int CMainFrame::OpenProjectFromCommandLine(const std::string& path, long port) {
    if (VornakMode) {
        ClearGlobalMessage();
        // A starter is given the port; without one, or when it fails, the error is shown and the
        // frame leaves VORNAK mode.
        vornak_ = vornakStarter_ ? vornakStarter_(port) : nullptr;
        if (!vornak_) {
            if (!vornakStarter_) SetMessage(kNoVornakInterface);
            ShowGlobalMessage(kConnectionErrorCaption, MessageIcon::Error);
            VornakMode = false;
            return 0;
        }
        // The place of the project that VORNAK will send.
        Root().GetFiles().Add(new CFileKav());
        return 1;
    }
    if (path.empty()) {
        // An empty path opens the file dialog; the result is 1 whatever the user chooses.
        OpenProject();
        return 1;
    }
    if (!CommandLineProjectExists(path)) return 0;
    // Once the file exists the result is 1 even if the load fails.
    LoadProject(path, true);
    return 1;
}

void CMainFrame::OpenProject() {
    if (IsProjectOpen() && !CloseProject(true)) return;
    // The dialog starts at the most recent file.
    if (std::optional<std::string> chosen = AskForProjectFile(recentFiles_.GetFileName(0))) LoadProject(*chosen, true);
}

void CMainFrame::OpenRecentFile(std::size_t index) {
    if (VornakMode || index >= recentFiles_.Size()) return;
    const std::string path = recentFiles_.GetFileName(index);
    // A user who cancelled the save question keeps the open project and the entry; only a file
    // that did not load leaves the list.
    if (LoadProject(path, true) == 1 || IsProjectOpen()) return;
    // Saving the old project may have moved the entries; the entry goes by its path.
    for (std::size_t i = 0; i < recentFiles_.Size(); ++i) {
        if (recentFiles_.GetFileName(i) != path) continue;
        recentFiles_.Remove(i);
        break;
    }
}

void CMainFrame::OpenDroppedFile(const std::string& path) {
    // Dropped files are ignored in VORNAK mode.
    if (VornakMode) return;
    LoadProject(path, true);
}
