// The dialog "HTML Generator" and the command around it.
#include "docs/HTMLDlg.h"

#include <unistd.h>

#include <system_error>

#include "docs/DocumentationPictures.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "platform/Interaction.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "platform/UserFolders.h"
#include "resources/MessageCatalogue.h"
#include "shell/Help.h"

namespace {

// Message ids looked up through LoadMessage; the three captions below are shown as literal text,
// not looked up.
constexpr int kGenerationSuccessful = 42004;  // [I0004]
constexpr int kEmptyFolder = 44575;           // [W0575]
constexpr int kFolderNotMade = 44576;         // [W0576]
constexpr int kFolderNotEntered = 44577;      // [W0577]
constexpr int kImageErrorCaption = 47014;
constexpr int kSelectTargetTitle = 47072;
constexpr int kChangeHtmlDirectory = 48011;
constexpr const char* kInvalidDirectoryCaption = "Invalid Directory";
constexpr const char* kDirectoryErrorCaption = "Directory Error";
constexpr const char* kHtmlExportCaption = "HTML Export";

// Shows a catalogue message as a warning with an OK button under a literal caption; the driver's
// Warn instead takes ready text and loads its caption by id.
void Warn(int messageId, const char* caption) {
    GetInteraction().ShowMessage({LoadMessage(messageId), caption, MessageButtons::Ok, MessageIcon::Warning});
}

}  // namespace

// Project and window are held by reference, so both must outlive the dialog; pictures may be null,
// which leaves object pages without pictures.
CHTMLDlg::CHTMLDlg(CApplicationKav& project, HtmlGeneratorWindow& window, DocumentationPictures* pictures)
    : project_(project), window_(window), pictures_(pictures) {}

void CHTMLDlg::Generate() {
    // An empty stored folder falls back to the user's html folder, and screenshots are switched on
    // again for every run, whatever the last run chose.
    targetFolder_ = project_.GetHtmlPath();
    if (targetFolder_.empty()) targetFolder_ = GetUserFolders().html.string();
    includeScreenshots_ = true;
    // False means Cancel: nothing is stored or written. By the time it returns true, OnOK has
    // accepted the folder.
    if (!window_.ShowModal(*this)) return;
    // Comparing with the stored value keeps an unchanged folder from adding an undo step;
    // accepting the proposed user folder while the stored path is empty does store it and adds
    // one.
    if (targetFolder_ != project_.GetHtmlPath()) {
        project_.SetHtmlPath(targetFolder_);
        RecordUndoStep(LoadMessage(kChangeHtmlDirectory));
    }
    // The lambda writes completed through its reference capture, so it stays false unless
    // GenerateDocumentation returns true.
    Progress progress;
    bool completed = false;
    window_.RunWithProgress(progress, [&] { completed = GenerateDocumentation(progress); });
    // A run the user stopped is no success; what it wrote stays. Nor is a run that left out a
    // picture, which names each one, or a page, each named as it failed.
    if (!completed) return;
    if (!leftOutPictures_.empty()) {
        // Joins the entries with line feeds and no trailing one: entries "a" and "b" give "a\nb";
        // a too-large entry itself spans two lines.
        std::string report;
        for (const std::string& picture : leftOutPictures_) report += (report.empty() ? "" : "\n") + picture;
        GetInteraction().ShowMessage(
            {report, LoadMessage(kImageErrorCaption), MessageButtons::Ok, MessageIcon::Warning});
        return;
    }
    // A page that failed was already warned of in WritePageEnd, so no success message follows it.
    if (pagesNotWritten_ == 0)
        GetInteraction().ShowMessage(
            {LoadMessage(kGenerationSuccessful), kHtmlExportCaption, MessageButtons::Ok, MessageIcon::Information});
}

// Without a main file an empty string is passed as the project's file path.
std::filesystem::path CHTMLDlg::TargetPath() const {
    const CFileKav* mainFile = project_.GetMainFile();
    return ResolveStoredPath(targetFolder_, mainFile ? mainFile->GetFullPath() : std::string());
}

// Returning false keeps the dialog open for another choice.
bool CHTMLDlg::OnOK() {
    if (targetFolder_.empty()) {
        Warn(kEmptyFolder, kInvalidDirectoryCaption);
        return false;
    }
    const std::filesystem::path folder = TargetPath();
    std::error_code error;
    // The creation's error code is not checked; only whether a folder exists afterwards decides,
    // so a folder that already existed passes.
    std::filesystem::create_directory(folder, error);
    if (!std::filesystem::is_directory(folder, error)) {
        Warn(kFolderNotMade, kInvalidDirectoryCaption);
        return false;
    }
    // The pages are written into the folder by their full paths, so it must let us in and write.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        Warn(kFolderNotEntered, kDirectoryErrorCaption);
        return false;
    }
    return true;
}

void CHTMLDlg::OnBrowse() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Folder;
    request.title = LoadMessage(kSelectTargetTitle);
    request.initialPath = targetFolder_;
    const std::optional<std::string> chosen = GetInteraction().AskForPath(request);
    // A cancelled or empty choice keeps the current folder.
    if (!chosen || chosen->empty()) return;
    // A file chosen stands for the folder it lies in.
    std::error_code error;
    const std::filesystem::path path(*chosen);
    // A path that does not exist counts as a folder and stays as chosen; OnOK later tries to make
    // it.
    const bool isFile = std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
    targetFolder_ = isFile ? path.parent_path().string() : *chosen;
}

// The dialog's own topic is shown unless Shift was down and a context id is given; afterwards
// shiftF1_ is true, so the next request with a context shows that context's topic unless OnHelpKey
// resets the flag first.
void CHTMLDlg::OnHelpRequest(int contextId) {
    if (shiftF1_ && contextId) {
        ShowHelp(contextId);
        return;
    }
    ShowHelp(kHelpTopic);
    shiftF1_ = true;
}

void InstallHtmlDocumentation(std::function<std::unique_ptr<HtmlGeneratorWindow>()> makeWindow,
                              std::function<std::unique_ptr<DocumentationPictures>()> makePictures) {
    // Replaces the registered command with a closure that owns both factories; each run makes a
    // fresh window and pictures that live only until Generate returns, and an empty makePictures
    // gives a dialog without pictures.
    HtmlDocumentationCommand() = [makeWindow = std::move(makeWindow), makePictures = std::move(makePictures)] {
        const std::unique_ptr<HtmlGeneratorWindow> window = makeWindow();
        const std::unique_ptr<DocumentationPictures> pictures = makePictures ? makePictures() : nullptr;
        CHTMLDlg dialog(*CurrentApplication, *window, pictures.get());
        dialog.Generate();
    };
}
