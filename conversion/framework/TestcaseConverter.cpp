/*
 * Holds the settings of a conversion run and makes the project folder in which every package file
 * is named. InitProjectFolder stores the settings, clears the folder and the claimed names, then
 * makes the script folder and the project folder inside it. projectFolder_ is set only when both
 * folders are usable, so a failed Init leaves it empty. PackageFilePath and ClaimPackageFile join
 * a made-safe name onto that folder: the first only asks which name is free, and the second also
 * reserves it. The base's Convert, PlannedFiles and ExportFile only report success.
 */
#include "conversion/framework/TestcaseConverter.h"

#include <unistd.h>

#include <system_error>

#include "conversion/framework/ScriptFile.h"
#include "conversion/framework/ScriptLiterals.h"
#include "model/TestCase.h"
#include "platform/MessageBuffer.h"
#include "platform/Paths.h"
#include "platform/TextUtil.h"

namespace {

constexpr int kPathOutsideCodePage1252 = 49945;

// 1 when the folder exists or was made, 0 when it cannot be made, -1 when it exists but
// cannot be entered and written.
int MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // Errors go into error instead of being thrown, and the checks that follow decide the result,
    // so a folder that already exists is taken as it is.
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::exists(folder, error)) return 0;
    if (!std::filesystem::is_directory(folder, error)) return -1;
    // Making files inside needs both write and search permission, so an existing folder that is
    // read-only gives -1.
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 1 : -1;
}

}  // namespace

CTestcaseConverter::CTestcaseConverter() = default;

CTestcaseConverter::~CTestcaseConverter() = default;

int CTestcaseConverter::Init(std::string projectName, std::string scriptFolder, std::string exePath,
                             std::string workingFolder, std::string parameters) {
    return InitProjectFolder(std::move(projectName), std::move(scriptFolder), std::move(exePath),
                             std::move(workingFolder), std::move(parameters), FolderMessages{});
}

int CTestcaseConverter::InitProjectFolder(std::string projectName, std::string scriptFolder, std::string exePath,
                                          std::string workingFolder, std::string parameters,
                                          const FolderMessages& messages) {
    projectName_ = std::move(projectName);
    scriptFolder_ = std::move(scriptFolder);
    exePath_ = std::move(exePath);
    workingFolder_ = std::move(workingFolder);
    // Every tool starts the program with one command line.
    parameters_ = OneCommandLine(parameters);
    // Cleared before any folder is made, so an Init that fails keeps no folder or claimed names
    // from an earlier run.
    projectFolder_.clear();
    packageFiles_.Clear();

    const std::filesystem::path scripts(scriptFolder_);
    if (const int made = MakeFolder(scripts); made != 1) {
        SetMessage(made == 0 ? messages.scriptFolderNotMade : messages.scriptFolderUnusable, scriptFolder_);
        return 0;
    }
    const std::filesystem::path project = ProjectFolderIn(scriptFolder_, projectName_);
    if (const int made = MakeFolder(project); made != 1) {
        SetMessage(made == 0 ? messages.projectFolderNotMade : messages.projectFolderUnusable, projectName_);
        return 0;
    }
    projectFolder_ = project;
    return 1;
}

std::filesystem::path CTestcaseConverter::ProjectFolderIn(const std::string& scriptFolder,
                                                         const std::string& projectName) {
    return std::filesystem::path(scriptFolder) / MakeSafeFileName(projectName);
}

int CTestcaseConverter::RequireCodePage1252Path(const std::filesystem::path& folder, int codedMessage) {
    std::string bytes;
    // Only a zero return from AppendEncoded counts as the whole path being encodable. Any other
    // return gives a two-line message: the coded one naming the folder, then the reason.
    if (AppendEncoded(bytes, folder.string(), ScriptEncoding::Windows1252) == 0) return 1;
    SetGlobalMessage(FormatMessageId(codedMessage, folder.string()) + "\n" + FormatMessageId(kPathOutsideCodePage1252));
    return 0;
}

int CTestcaseConverter::Convert(TestCaseList&, std::string, int& count, std::string&) {
    // The base converts nothing: count 0, with success.
    count = 0;
    return 1;
}

std::vector<std::filesystem::path> CTestcaseConverter::PlannedFiles(const TestCaseList&, const std::string&) const {
    return {};
}

int CTestcaseConverter::ExportFile(ExchangeExport&) { return 1; }

std::filesystem::path CTestcaseConverter::PackageFilePath(const std::string& name, std::string_view extension) const {
    // Free writes suffix, which is then dropped. This const path only looks for a free name and
    // reserves nothing.
    int suffix = 0;
    return projectFolder_ / packageFiles_.Free(MakeSafeFileName(name), extension, suffix);
}

std::filesystem::path CTestcaseConverter::ClaimPackageFile(const std::string& name, std::string_view extension) {
    return projectFolder_ / packageFiles_.Claim(MakeSafeFileName(name), extension);
}
