/*
 * Keeps the single model root and the global CurrentApplication pointer in step. LoadProject
 * closes any open project after confirmClose, removes the user-defined GUI builders, and runs the
 * reader through a runner that supplies the log; it then sorts the reader's result into open,
 * converted or failed. CloseProject goes through ReplaceRoot, which points GUI builders at the new
 * root's files before the swap. The free functions serve the command line's path and the Open
 * dialog.
 */
#include "shell/ProjectSession.h"

#include <filesystem>
#include <system_error>

#include "model/ApplicationKav.h"
#include "model/GUIBuilderList.h"
#include "model/ShellServices.h"
#include "persistence/XMLDataManager.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"
#include "shell/ClipboardObjects.h"

namespace {

// Results of the data manager's load.
constexpr int kLoaded = 1;
constexpr int kLoadedOlder = 2;
constexpr int kLoadedWithErrors = -1;

constexpr int kOlderVersion = 44860;         // [W0860]
constexpr int kProjectFileMissing = 44874;   // [W0874]
constexpr int kConvertingCaption = 47095;    // "Converting Old Project"
constexpr int kConversionErrorCaption = 47034;
constexpr int kFileNotFoundCaption = 47071;
constexpr int kOpenFileTitle = 47213;
constexpr const char* kProjectFilter = "XML Files (*.xml)|*.xml|All files (*.*)|*.*||";

void ShowBufferedMessage(int captionId, MessageIcon icon) {
    if (GetGlobalMessageBuffer().empty()) return;
    GetInteraction().ShowMessage(
        {GetGlobalMessageBuffer(), captionId ? LoadMessage(captionId) : std::string(), MessageButtons::Ok, icon});
}

}  // namespace

CProjectSession::CProjectSession() : root_(std::make_unique<CApplicationKav>()) { CurrentApplication = root_.get(); }

CProjectSession::~CProjectSession() {
    // CurrentApplication is cleared only while it still points at this session's root.
    if (CurrentApplication == root_.get()) CurrentApplication = nullptr;
}

int CProjectSession::LoadProject(const std::string& path, bool announceConversion, MessageLog* log) {
    // The plain form runs the read directly with the given log.
    return LoadProject(path, announceConversion, [log](const ReadOperation& read) { return read(log); });
}

int CProjectSession::LoadProject(const std::string& path, bool announceConversion, const ReadRunner& runRead) {
    // The flag is reset on every call, so a clean or failed load never keeps an earlier load's
    // flag.
    loadErrors_ = false;
    // In VORNAK mode an open project is neither confirmed nor closed here. Without confirmClose,
    // the project closes without asking.
    if (projectOpen_ && !VornakMode) {
        if (confirmClose && !confirmClose()) return 0;
        CloseProject();
    }
    // The loader reads into the current application, which must be empty, and brings the
    // project's own GUI builders.
    GetGuiBuilderDatabase().RemoveUserDefined();
    ClearGlobalMessage();
    CXMLDataManager& reader = GetProjectReader();
    const int result = runRead([&reader, &path](MessageLog* log) { return reader.LoadProject(path, log); });
    // Three results keep the project: -1 with errors flagged, 2 after a passed version check and
    // then marked modified, and 1. Any other result shows the buffered message unless the reader
    // showed it, and leaves an empty project.
    if (result == kLoadedWithErrors) {
        loadErrors_ = true;
    } else if (result == kLoadedOlder) {
        if (announceConversion)
            GetInteraction().ShowMessage({LoadMessage(kOlderVersion), LoadMessage(kConvertingCaption),
                                          MessageButtons::Ok, MessageIcon::Information});
        // A failed version check undoes the load: the conversion's message is shown, then the
        // project is emptied.
        if (reader.CheckVersion() != 1) {
            ShowBufferedMessage(kConversionErrorCaption, MessageIcon::Warning);
            CloseProject();
            return 0;
        }
        root_->SetModified(1);
    } else if (result != kLoaded) {
        if (!reader.IsLoadFailureShown()) ShowBufferedMessage(0, MessageIcon::Warning);
        CloseProject();
        return 0;
    }
    projectOpen_ = true;
    return 1;
}

void CProjectSession::CloseProject() {
    ClearClipboardObjects();
    // ReplaceRoot first points GUI builders at the fresh root's files; the old root it hands back
    // is destroyed at once.
    ReplaceRoot(std::make_unique<CApplicationKav>()).reset();
    GetGuiBuilderDatabase().RemoveUserDefined();
    projectOpen_ = false;
}

std::unique_ptr<CApplicationKav> CProjectSession::ReplaceRoot(std::unique_ptr<CApplicationKav> root) {
    // A null root skips the rehoming. CurrentApplication is switched before the swap, after which
    // root holds the old root.
    if (root) RehomeGuiBuilders(*root_, *root);
    CurrentApplication = root.get();
    root_.swap(root);
    return root;
}

int CProjectSession::OpenProjectFromCommandLine(const std::string& path, MessageLog* log) {
    // With no path, the chosen file is loaded if there is one, and 1 is returned either way, just
    // as when a load fails.
    if (path.empty()) {
        if (std::optional<std::string> chosen = AskForProjectFile("")) LoadProject(*chosen, true, log);
        return 1;
    }
    if (!CommandLineProjectExists(path)) return 0;
    LoadProject(path, true, log);
    return 1;
}

void RehomeGuiBuilders(CApplicationKav& from, CApplicationKav& to) {
    const OwningList<CFileKav>& files = from.GetFiles();
    for (CGUIBuilder* builder : GetGuiBuilderDatabase())
        if (const CFileKav* file = builder->GetFile(); file && files.Contains(file))
            builder->SetFile(to.FindFile(file->GetID(), true));
}

std::optional<std::string> AskForProjectFile(const std::string& proposedPath) {
    FileDialogRequest request;
    request.title = LoadMessage(kOpenFileTitle);
    request.filter = kProjectFilter;
    request.initialPath = proposedPath;
    return GetInteraction().AskForPath(request);
}

bool CommandLineProjectExists(const std::string& path) {
    std::error_code ignored;
    // The error code takes any filesystem error, so a path that cannot be checked counts as
    // missing instead of throwing.
    if (std::filesystem::is_regular_file(path, ignored)) return true;
    SetMessage(kProjectFileMissing, path);
    ShowBufferedMessage(kFileNotFoundCaption, MessageIcon::Warning);
    return false;
}
