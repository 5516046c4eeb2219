// The imports of the frame (Java GUI descriptions, project data, UFT repositories, UML models)
// and the export of the ESA ART object maps. Each file import proposes the folder of the last
// import of its kind and remembers the chosen one; the Java GUI and UML imports are commands of
// their own that the frame only starts.
#include <filesystem>

#include "conversion/xml/XMLConverter.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "persistence/XMLDataManager.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/Registry.h"
#include "resources/MessageCatalogue.h"
#include "shell/MainFrame.h"
#include "shell/MessageLogDlg.h"

namespace {

namespace fs = std::filesystem;

// Message catalogue ids, passed to LoadMessage, FormatMessageId, ShowWarning or ShowGlobalMessage
// below.
constexpr int kProjectImportTitle = 47214;
constexpr int kProjectImportUndo = 48039;
constexpr int kSameProject = 44146;               // [W0146]
constexpr int kIncludedLibrary = 44147;           // [W0147]
constexpr int kInvalidSourceCaption = 47273;
constexpr int kOlderVersion = 44930;              // [W0930]
constexpr int kConvertingCaption = 47104;
constexpr int kConversionErrorCaption = 47034;
constexpr int kTargetFolderTitle = 47072;
constexpr int kMapsExported = 42029;              // [I0029]
constexpr int kExportSuccessfulCaption = 47267;
constexpr int kExportFailedCaption = 47268;

}  // namespace

// The dialog's texts, the message log's mode and the undo step of a repository import.
struct RepositoryFile {
    // Name of the per-user settings value that holds the folder of the last import of this kind;
    // AskForImportFile reads it before the dialog and writes it after a choice.
    const char* recentValue;
    // File name proposed inside the remembered folder; if no folder is remembered, the name alone
    // is proposed.
    const char* defaultName;
    // Dialog filter made of description and pattern pairs separated by '|' and ended by '||'.
    const char* filter;
    int titleId;
    // Mode handed to CMessageLogDlg, which decides how the log dialog runs this import.
    int logMode;
    // Message id of the undo step name that SetModified records when the import returns 1.
    int undoNameId;
};

namespace {

// The two repository imports differ only in these values; ImportRepository takes one of them
// together with the matching importer.
constexpr RepositoryFile kUftRepository{"RecentQTPImport", "MyRepository.tsr",
                                        "UFT Object Repository Files (*.tsr)|*.tsr|All files (*.*)|*.*||", 47242,
                                        CMessageLogDlg::kUftImport, 48187};
constexpr RepositoryFile kRanorexRepository{
    "RecentRanorexImport", "MyRepository.rxrep",
    "Ranorex Object Repository Files (*.rxrep)|*.rxrep|All files (*.*)|*.*||", 47051, CMessageLogDlg::kRanorexImport,
    48191};

// The project data import's results.
constexpr int kImportedOlder = 2;
// Results of the project data import's log dialog: 1 is success, kImportedOlder starts the version
// conversion, and kImportCancelled stops without reverting anything.
constexpr int kImportCancelled = 3;

constexpr const char* kXmlFilter = "XML Files (*.xml)|*.xml|All files (*.*)|*.*||";

// Reads a value under kProductKey in the current user's hive; AskForImportFile treats an empty
// result as no remembered folder.
std::string ReadUserValue(const char* name) {
    return ReadRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), name);
}

void WriteUserValue(const char* name, const std::string& value) {
    WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), name, value, kRegistryText);
}

// An empty path never matches. weakly_canonical resolves the existing part of each path, so
// differently spelled paths to one file, such as "a/./b.xml" and "a/b.xml", compare equal.
bool SameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code error;
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

}  // namespace

// Shows an open-file dialog whose title comes from titleId. With folder "D:/work" and defaultName
// "proj.xml" the proposal is "D:/work/proj.xml"; with no folder it is "proj.xml"; with a null
// defaultName it is the folder alone, possibly empty.
std::optional<std::string> CMainFrame::AskForImportFile(const char* recentValue, const char* defaultName,
                                                        const char* filter, int titleId) {
    const std::string folder = ReadUserValue(recentValue);
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = LoadMessage(titleId);
    request.filter = filter;
    request.initialPath = defaultName ? (folder.empty() ? std::string(defaultName)
                                                        : (fs::path(folder) / defaultName).string())
                                      : folder;
    std::optional<std::string> chosen = GetInteraction().AskForPath(request);
    // The folder of the import is proposed the next time.
    if (chosen) WriteUserValue(recentValue, fs::path(*chosen).parent_path().string());
    return chosen;
}

// Runs the import inside the message log dialog and returns its result. Only a result of 1 marks
// the project changed and records an undo step; any other result is passed to the caller without
// touching the project here.
int CMainFrame::RunImportInLog(int mode, const std::function<int(MessageLog&)>& import, int undoNameId) {
    CMessageLogDlg log(mode, import);
    const int result = window_.RunMessageLog(log);
    if (result == 1) {
        // An import may reach any file.
        Root().MarkAllFilesChanged();
        SetModified(LoadMessage(undoNameId));
        // The windows page shows what the import added.
        UpdateControlBars(PaneKind::WindowsPage);
    }
    return result;
}

// Rejects a source that is one of the project's own files. Index 0 is the project file and gets
// kSameProject; every later file is an included library and gets kIncludedLibrary. The first match
// warns and returns false.
bool CMainFrame::IsAllowedImportSource(const std::string& path) {
    const OwningList<CFileKav>& files = Root().GetFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!SameFile(path, files[i]->GetFullPath())) continue;
        ShowWarning(i == 0 ? kSameProject : kIncludedLibrary, kInvalidSourceCaption);
        return false;
    }
    return true;
}

void CMainFrame::ImportJavaGui() {
    // The Java GUI import runs as a command of its own, without the log dialog, so every file is
    // marked changed before it starts.
    Root().MarkAllFilesChanged();
    services_.importers.javaGuiInfo();
}

void CMainFrame::ImportUftRepository() { ImportRepository(kUftRepository, services_.importers.importUftRepository); }

void CMainFrame::ImportRanorexRepository() {
    ImportRepository(kRanorexRepository, services_.importers.importRanorexRepository);
}

void CMainFrame::ImportRepository(const RepositoryFile& file,
                                  const std::function<int(const std::string& path, MessageLog& log)>& importer) {
    const std::optional<std::string> path =
        AskForImportFile(file.recentValue, file.defaultName, file.filter, file.titleId);
    // A cancelled dialog ends here, without a log or an undo step.
    if (!path) return;
    RunImportInLog(file.logMode, [&importer, &path](MessageLog& log) { return importer(*path, log); }, file.undoNameId);
}

void CMainFrame::ImportXmi() {
    Root().MarkAllFilesChanged();
    services_.importers.xmiModelData();
}

void CMainFrame::ImportProjectData() {
    const std::optional<std::string> path =
        AskForImportFile("RecentPrjImport", nullptr, kXmlFilter, kProjectImportTitle);
    // A cancelled dialog, or a source that is part of the project, ends here before anything is
    // imported.
    if (!path || !IsAllowedImportSource(*path)) return;
    CMessageLogDlg log(CMessageLogDlg::kImportProject,
                       [this, &path](MessageLog& lines) { return services_.importers.importProjectData(*path, lines); });
    int result = window_.RunMessageLog(log);
    // A cancelled import returns at once: no revert and no control bar update.
    if (result == kImportCancelled) return;
    // An older project file is converted after the warning; the conversion's result replaces the
    // import's, so only a successful conversion keeps the import.
    if (result == kImportedOlder) {
        ShowWarning(kOlderVersion, kConvertingCaption);
        window_.SetWaitCursor(true);
        // The buffer is cleared first so that on failure ShowGlobalMessage shows only what the
        // conversion wrote.
        ClearGlobalMessage();
        result = GetProjectReader().CheckVersion();
        window_.SetWaitCursor(false);
        if (result != 1) ShowGlobalMessage(kConversionErrorCaption, MessageIcon::Warning);
    }
    if (result != 1) {
        // What a failed import changed goes: the project as it was before.
        undo_.Revert();
    } else {
        Root().MarkAllFilesChanged();
        SetModified(LoadMessage(kProjectImportUndo));
        // Unless VornakMode is set, the imported project is passed to SaveOrSendProject right
        // away.
        if (!VornakMode) SaveOrSendProject(0);
    }
    // The tasks page is refreshed after both a kept and a reverted import.
    UpdateControlBars(PaneKind::TasksPage);
}

// Asks for a target folder, remembers it, and lets CXMLConverter write the object maps there, then
// reports how many were written.
void CMainFrame::ExportEsaObjectMaps() {
    const char* recentValue = "RecentSMURFExport";
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Folder;
    request.title = LoadMessage(kTargetFolderTitle);
    request.filter = "Directories|.|";
    request.initialPath = ReadUserValue(recentValue);
    const std::optional<std::string> folder = GetInteraction().AskForPath(request);
    if (!folder) return;
    // The folder itself is remembered, not its parent, and it is stored before the export, so a
    // failed export still keeps it.
    WriteUserValue(recentValue, *folder);
    CXMLConverter exporter(XmlConverterMode::SmurfObjectMaps);
    int count = 0;
    ClearGlobalMessage();
    // A result other than 1 shows the warning with what the exporter left in the global message
    // buffer; on success count holds the number of maps, which is formatted into kMapsExported.
    if (exporter.ExportSmurfObjectMaps(*folder, count, "") != 1) {
        ShowGlobalMessage(kExportFailedCaption, MessageIcon::Warning);
        return;
    }
    GetInteraction().ShowMessage({FormatMessageId(kMapsExported, count), LoadMessage(kExportSuccessfulCaption),
                                  MessageButtons::Ok, MessageIcon::Information});
}
