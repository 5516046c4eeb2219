/*
 * Runs the Convert Test Cases command. ConvertTestCases sets the scope, loads the settings from
 * the application, the registry and the command line, lets the dialog change them outside batch
 * mode, and writes them back before any check. It then checks the project's conditions, finds the
 * converter entry of the output format and makes the converter. The whole scope then goes either
 * through the exchange-file road or through RunConverter's package walk. The converter and entry
 * are dropped after each run, and the files batched during it are replaced last, so a failed
 * replacement still turns the result to 0.
 */
#include "conversion/framework/TestcaseConverterDlg.h"

#include "conditions/ProjectConditionCheck.h"
#include "conversion/framework/OutputFormats.h"
#include "model/ApplicationKav.h"
#include "model/DisplayTexts.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "platform/AtomicFile.h"
#include "platform/CommandLineSettings.h"
#include "platform/Format.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/TextUtil.h"
#include "platform/UserFolders.h"

namespace {

constexpr const char* kFormatValue = "TCC_OUTPUT_FORMAT";
constexpr const char* kShowUftValue = "TCC_QTP_SHOW";
constexpr const char* kLeaveUftOpenValue = "TCC_QTP_OPEN";
constexpr const char* kUndoName = "Convert Test Cases";

std::string ReadSetting(const char* name) {
    // Every setting of this file lives under the product key of the current user, as a text value.
    return ReadRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), name);
}

void WriteSetting(const char* name, const std::string& value) {
    WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), name, value, kRegistryText);
}

// A flag that only "0" switches off, so that a missing value counts as set.
int ReadFlagSetting(const char* name) { return ReadSetting(name) == "0" ? 0 : 1; }

// The stored choice of the last conversion, when it names a format; else the project's.
int ChooseOutputFormat(bool batch, int projectFormat) {
    // In batch mode, a format given on the command line wins over anything stored; 0 means none
    // was given.
    if (batch && GetCommandLineSettings().outputFormat != 0) return GetCommandLineSettings().outputFormat;
    const std::string stored = ReadSetting(kFormatValue);
    if (!stored.empty()) {
        const int code = ParseLeadingInt(stored);
        // Only codes 1 to 14 are taken: a stored value that parses to 0 or 15 falls back to the
        // project's format.
        if (code >= 1 && code <= 14) return code;
    }
    return projectFormat;
}

// A value the command line gave for this conversion only, else the project's.
std::string TakeCommandLinePath(std::string& given, const std::string& projectValue) {
    if (given.empty()) return projectValue;
    std::string value;
    // The swap empties the command-line value, so the next conversion takes the project's value
    // again.
    value.swap(given);
    return value;
}

}  // namespace

CTestcaseConverterDlg::~CTestcaseConverterDlg() = default;

int CTestcaseConverterDlg::ConvertTestCases(CWindowKav* window, CTaskKav* task, bool batch) {
    CApplicationKav* app = CurrentApplication;
    // Without a current application nothing runs, and 0 comes back.
    if (!app) return 0;
    batch_ = batch;
    SetScope(window, task);
    LoadSettings(*app);
    // The dialog proposes the same path when it opens.
    settings_.outputPath = GetDefaultOutputPath();
    // Batch mode shows no dialog and converts the whole project. Without a showDialog callback,
    // the loaded settings are used as they are.
    if (batch_) settings_.wholeProject = 1;
    else if (showDialog && !showDialog(*this)) return 0;
    // In a web test the start page is stored as the executable path; LoadSettings moves it back
    // into startPageUrl on the next run.
    if (settings_.webTest) settings_.exePath = settings_.startPageUrl;
    StoreSettings(*app);

    // Checked after the settings are stored, so a failed check still keeps what the user chose.
    if (!CheckAllConditions()) {
        GetInteraction().ShowMessage({FormatMessageId(45118, GetGlobalMessageBuffer()), "Invalid Condition",
                                      MessageButtons::Ok, MessageIcon::Warning});
        return 0;
    }
    entry_ = FindConverterEntry(table_, settings_.outputFormat);
    if (!entry_) {
        GetInteraction().Inform(
            FormatMessageId(49900, settings_.outputFormat, GetConverterName(settings_.outputFormat)),
            MessageIcon::Warning);
        return 0;
    }
    // The run's files are flushed together, before their renames, rather than each in turn:
    // waiting for each file was most of what the writing added to the run.
    ReplacementBatch files;
    // files lives in this frame, so converter_ is reset below, before the batch is replaced and
    // goes out of scope.
    converter_ = entry_->create({settings_.outputFormat, settings_.webTest, progress, &files});
    int result;
    if (entry_->road == ConversionRoad::ExchangeFile) {
        result = RunExchangeExport(window, task);
    } else {
        // Converting the whole project first deletes every recorded test script and clears the
        // scope, so the walk starts from the top.
        if (settings_.wholeProject == 1) {
            app->GetTestScripts().DeleteAll();
            window = nullptr;
            task = nullptr;
        }
        const auto run = [&] { return RunConverter(window, task); };
        // Only an entry that reports as it goes runs inside the message log, and only when that
        // callback is set; otherwise the run is called in place.
        result = entry_->reportsIntoLog && runInMessageLog ? runInMessageLog(run) : run();
        // The import is offered only after a successful interactive run that converted at least
        // one test case.
        if (result == 1 && convertedCount_ > 0 && !batch_ && settings_.outputFormat == kFormatTestPartner)
            ImportIntoTestPartner();
    }
    converter_.reset();
    entry_ = nullptr;
    // Each file that could not be replaced gets its own warning and turns the result to 0, even
    // after a successful run.
    for (const std::string& failure : files.ReplaceAll()) {
        GetInteraction().Inform(failure, MessageIcon::Warning);
        result = 0;
    }
    // Recorded whatever the result, but only by runs that got past the condition and converter
    // checks.
    RecordUndoStep(kUndoName);
    return result;
}

void CTestcaseConverterDlg::ImportIntoTestPartner() {
    if (!showTPImport) return;
    // Any answer other than 1 shows the global buffer as the failure.
    if (showTPImport(CurrentApplication->GetName(), converter_->GetProjectFolder().string()) != 1) {
        GetInteraction().ShowMessage(
            {GetGlobalMessageBuffer(), "TestPartner Export Failed", MessageButtons::Ok, MessageIcon::Warning});
    }
}

// A window wins over a task; with neither given, the scope is the whole project. For example, a
// task folder named Login gives "Folder Login".
void CTestcaseConverterDlg::SetScope(const CWindowKav* window, const CTaskKav* task) {
    if (window) {
        settings_.scopeTitle = GetWindowTypeName(window->GetType()) + " " + window->GetName();
        settings_.wholeProject = 0;
    } else if (task) {
        settings_.scopeTitle = (task->IsFolder() ? "Folder " : "Task ") + task->GetName();
        settings_.wholeProject = 0;
    } else {
        settings_.scopeTitle = "Project " + CurrentApplication->GetName();
        settings_.wholeProject = 1;
    }
}

void CTestcaseConverterDlg::LoadSettings(CApplicationKav& app) {
    settings_.timeout = app.GetTimeout();
    settings_.webTest = app.GetWebTest();
    settings_.optimizeWait = app.GetOptimizeWait();
    settings_.extraVariables = app.GetWinRunnerVariables();
    settings_.outputFormat = ChooseOutputFormat(batch_, app.GetOutputFormat());
    settings_.showUft = ReadFlagSetting(kShowUftValue);
    settings_.leaveUftOpen = ReadFlagSetting(kLeaveUftOpenValue);

    // Values of the command line serve this conversion only.
    CommandLineSettings& given = GetCommandLineSettings();
    // Once used, the keyboard is reset to not-given, as TakeCommandLinePath empties the paths, so
    // the next run takes the project's values.
    if (given.keyboard != CommandLineSettings::kKeyboardNotGiven) {
        settings_.keyboard = given.keyboard;
        given.keyboard = CommandLineSettings::kKeyboardNotGiven;
    } else {
        settings_.keyboard = app.GetKeyboard();
    }
    settings_.rootFolder = TakeCommandLinePath(given.rootPath, app.GetRootPath());
    settings_.exePath = TakeCommandLinePath(given.exePath, app.GetExePath());

    // A web test keeps only the start page: the path it loaded goes to startPageUrl, and the start
    // options of a program are emptied.
    if (settings_.webTest) {
        settings_.startPageUrl = settings_.exePath;
        settings_.rootFolder.clear();
        settings_.exePath.clear();
        settings_.parameters.clear();
        settings_.workingFolder.clear();
    } else {
        settings_.startPageUrl.clear();
        settings_.parameters = app.GetExeParams();
        settings_.workingFolder = app.GetExeDir();
    }
}

void CTestcaseConverterDlg::StoreSettings(CApplicationKav& app) const {
    // The output path is stored in one of two places, depending on whether the format is
    // kFormatVornakXml.
    if (settings_.outputFormat == kFormatVornakXml) app.SetVornakPath(settings_.outputPath);
    else app.SetScriptPath(settings_.outputPath);
    app.SetRootPath(settings_.rootFolder);
    app.SetExePath(settings_.exePath);
    app.SetExeParams(settings_.parameters);
    app.SetExeDir(settings_.workingFolder);
    app.SetKeyboard(settings_.keyboard);
    app.SetTimeout(settings_.timeout);
    app.SetWebTest(settings_.webTest);
    app.SetOptimizeWait(settings_.optimizeWait);
    app.SetWinRunnerVariables(settings_.extraVariables);

    // Flags are written as "1" or "0", and ReadFlagSetting treats only "0" as off.
    WriteSetting(kFormatValue, Fmt("%d", settings_.outputFormat));
    WriteSetting(kShowUftValue, settings_.showUft ? "1" : "0");
    WriteSetting(kLeaveUftOpenValue, settings_.leaveUftOpen ? "1" : "0");
}

int CTestcaseConverterDlg::RunExchangeExport(CWindowKav* window, CTaskKav* task) {
    ExchangeExport request;
    request.output = ResolvedOutputPath();
    request.window = window;
    request.task = task;
    // Any result other than 1 shows the global buffer and ends the run with 0.
    if (converter_->ExportFile(request) != 1) {
        GetInteraction().ShowMessage(
            {GetGlobalMessageBuffer(), "Export Error", MessageButtons::Ok, MessageIcon::Warning});
        return 0;
    }
    // The report is always shown interactively, but in batch mode only when the converter asked
    // for it.
    if (request.report && (!batch_ || request.reportInBatch)) GetInteraction().ShowMessage(*request.report);
    return 1;
}

std::filesystem::path CTestcaseConverterDlg::ResolvedOutputPath() const {
    const std::string projectFile = CurrentApplication->GetMainFilePath();
    // Without a project file, a relative output path is resolved as lying beside a file named "_"
    // in the user's scripts folder, that is, inside that folder.
    if (projectFile.empty()) return ResolveStoredPath(settings_.outputPath, GetUserFolders().scripts / "_");
    return ResolveStoredPath(settings_.outputPath, projectFile);
}
