// The run of a UFT conversion: the repository, UFT launched and ready, and a UFT test per test
// case.
#include "conversion/uft/QTP.h"

#include "conversion/framework/ClaimedNames.h"
#include "conversion/framework/ConverterHelpers.h"
#include "conversion/xml/XMLConverter.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/TestCase.h"
#include "platform/FolderContents.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "platform/Registry.h"
#include "platform/TextPath.h"
#include "platform/TextUtil.h"

namespace {

// Message numbers passed to Fail; an error of a UftCall itself is reported under
// kUftErrorWhileStarting or kUftErrorWhileConverting, whichever uftErrorMessage_ holds for the
// current phase.
constexpr int kNoUftInterface = 45160;
constexpr int kUftNotLaunched = 45161;
constexpr int kUftNotResponding = 45162;
constexpr int kNoRepositoryInterface = 45164;
constexpr int kUftAlreadyOpen = 45165;
constexpr int kUftErrorWhileStarting = 45166;
constexpr int kNewTestFailed = 45167;
constexpr int kNoAction = 45168;
constexpr int kImportFailed = 45169;
constexpr int kSaveFailed = 45170;
constexpr int kUftErrorWhileConverting = 45171;
constexpr int kSyntaxError = 45180;

constexpr const char* kRepositoryFolder = "_ObjectRepository";
constexpr const char* kReady = "Ready";
constexpr const char* kNotLaunched = "Not launched";
constexpr int kReadyTimeoutMs = 10000;
constexpr int kStatusPollMs = 100;

// Reads a string value under the product's key in the current user's settings; callers compare it
// as text with "0" or "1".
std::string ReadSetting(const char* name) {
    return ReadRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), name);
}

}  // namespace

std::unique_ptr<CTestcaseConverter> CreateUftConverter(const ConverterSettings& settings) {
    return std::make_unique<CQTP>(settings.webTest, settings.progress);
}

CQTP::CQTP(int webTest, Progress* log, std::unique_ptr<UftAutomation> automation)
    : webTest_(webTest), log_(log), automation_(std::move(automation)), uftErrorMessage_(kUftErrorWhileStarting) {
    // The key table follows the current application's keyboard, or 0 when no application is
    // current.
    parser_.InitQtpKeyTable(CurrentApplication ? CurrentApplication->GetKeyboard() : 0);
}

// Only a UFT launched by this converter is touched. It quits when closeUft_ was set or
// TCC_QTP_OPEN reads "0". If reading the status fails, Quit is not tried, and that error is shown
// at once as a warning.
CQTP::~CQTP() {
    if (!launched_) return;
    std::string status;
    UftCall call = automation_->GetStatus(status);
    if (call.ok && status != kNotLaunched && (closeUft_ || ReadSetting("TCC_QTP_OPEN") == "0"))
        call = automation_->Quit();
    if (!call.ok) GetInteraction().Inform(FormatMessageId(kUftErrorWhileStarting, call.error), MessageIcon::Warning);
}

void CQTP::Log(const std::string& line) const {
    if (log_ && !line.empty()) log_->AddLogText(line);
}

// The message comes from uftErrorMessage_, so the same failing call reports the starting message
// during Init and the converting one during Convert.
int CQTP::Called(const UftCall& call) const { return call.ok ? 1 : Fail(uftErrorMessage_, call.error); }

int CQTP::Init(std::string projectName, std::string scriptFolder, std::string exePath, std::string workingFolder,
               std::string parameters) {
    // Because closeUft_ is reset here, CloseUftWhenDone takes effect only when it is called after
    // Init.
    closeUft_ = false;
    uftErrorMessage_ = kUftErrorWhileStarting;
    Log("Creating directory structure");
    if (!CTestcaseConverter::Init(std::move(projectName), std::move(scriptFolder), std::move(exePath),
                                  std::move(workingFolder), std::move(parameters)))
        return 0;
    // Claimed before any package, so that no window or task of that name takes the folder.
    const std::filesystem::path repositoryFolder = ClaimPackageFile(kRepositoryFolder, "");
    DeleteFolderContents(repositoryFolder.string());
    MakeFolder(repositoryFolder);

    Log("Exporting object repository as XML");
    // Both repository files share this base and differ only in .xml and .tsr; tsrPath_ keeps the
    // second for every test that Convert makes.
    const std::string base = (repositoryFolder / ("UFTRepository_" + MakeSafeFileName(GetProjectName()))).string();
    CXMLConverter repository(XmlConverterMode::UftRepository);
    if (repository.ExportUftRepository(base + ".xml") != 1) return 0;
    if (!ConnectRepositoryUtil()) return 0;

    Log(automation_->DescribeStep(UftStep::ConvertRepository, {}));
    tsrPath_ = base + ".tsr";
    if (!Called(automation_->ConvertXmlToTsr(base + ".xml", tsrPath_)) || !LaunchUft()) return 0;
    // UFT is shown only when TCC_QTP_SHOW is "1"; both settings calls still fail with the starting
    // message.
    return Called(automation_->SetVisible(ReadSetting("TCC_QTP_SHOW") == "1")) &&
           Called(automation_->SetRunOption("None"));
}

int CQTP::LaunchUft() {
    Log(automation_->DescribeStep(UftStep::ConnectApplication, {}));
    if (!automation_->ConnectApplication()) return Fail(kNoUftInterface);
    bool launched = false;
    if (!Called(automation_->IsLaunched(launched))) return 0;
    // A UFT that is already running is refused rather than taken over, so launched_ can only mark
    // an instance started here, which is all the destructor quits.
    if (launched) return Fail(kUftAlreadyOpen);
    Log(automation_->DescribeStep(UftStep::Launch, {}));
    if (!Called(automation_->Launch()) || !WaitUntilReady(kReadyTimeoutMs) ||
        !Called(automation_->IsLaunched(launched)))
        return 0;
    if (!launched) return Fail(kUftNotLaunched);
    launched_ = true;
    return 1;
}

int CQTP::ConnectRepositoryUtil() {
    Log(automation_->DescribeStep(UftStep::ConnectRepositoryUtil, {}));
    return automation_->ConnectRepositoryUtil() || Fail(kNoRepositoryInterface);
}

int CQTP::WaitUntilReady(int timeoutMs) {
    std::string status;
    if (!Called(automation_->GetStatus(status))) return 0;
    int waited = 0;
    // With 10000 ms and 100 ms polls, waited reaches 10100 after the 101st wait, which ends the
    // loop and counts as a time-out even when that last poll reads Ready.
    while (status != kReady && waited <= timeoutMs) {
        automation_->Wait(kStatusPollMs);
        waited += kStatusPollMs;
        if (!Called(automation_->GetStatus(status))) return 0;
    }
    return (status == kReady && waited <= timeoutMs) || Fail(kUftNotResponding);
}

int CQTP::Convert(TestCaseList& list, std::string name, int& count, std::string& path) {
    // count and path are set before any test is made, so a failure part-way still reports the
    // package folder and the number of tests finished.
    count = 0;
    packageName_ = std::move(name);
    uftErrorMessage_ = kUftErrorWhileConverting;
    Log("Converting test package " + packageName_);
    const std::filesystem::path package = ClaimPackageFile(packageName_, "");
    DeleteFolderContents(package.string());
    MakeFolder(package);
    path = package.string();

    // Test cases of one task often share a display name: each takes the next free suffix.
    ClaimedNames testFolders;
    std::string failure;
    for (const CTestCase* testCase : list) {
        const std::string testName = testCase->GetDisplayName();
        // The folder is claimed before the script is written, so a test case that is left out
        // still uses up its name.
        const std::string folder = JoinTextPath(path, testFolders.Claim(MakeSafeFileName(testName), ""));
        Log("Converting test case " + testName);
        std::string script;
        // A test case that cannot be written is left out; the message of the last one stays.
        if (!WriteTestScript(*testCase, script)) {
            failure = GetGlobalMessageBuffer();
            continue;
        }
        std::vector<std::string> environments;
        CollectEnvironments(*testCase, environments);
        // A failed UFT step ends the whole package at once, unlike a script that cannot be
        // written.
        if (!ConvertTestCase(testName, script, folder, environments)) return 0;
        ++count;
    }
    if (failure.empty()) return 1;
    // Stored again as the global message, since the later test cases may have changed it after it
    // was read.
    SetGlobalMessage(failure);
    return 0;
}

int CQTP::ConvertTestCase(const std::string& name, const std::string& script, const std::string& folder,
                          const std::vector<std::string>& environments) {
    // NewTest, ImportScript and SaveTestAs fail with their own message and drop UFT's error text;
    // the other calls go through Called.
    if (!automation_->NewTest().ok) return Fail(kNewTestFailed);
    if (!WaitUntilReady(kReadyTimeoutMs) || !Called(automation_->SetOnError("Dialog"))) return 0;
    if (!environments.empty() && !Called(automation_->AssociateEnvironments(environments))) return 0;
    bool found = false;
    if (!Called(automation_->OpenAction(kUftAction, found))) return 0;
    if (!found) return Fail(kNoAction);

    Log(automation_->DescribeStep(UftStep::ImportScript, {}));
    std::string syntaxError;
    // The syntax check runs before the import, so a bad script fails with the test's name and
    // UFT's syntax text rather than as a failed import.
    if (!Called(automation_->CheckScriptSyntax(script, syntaxError))) return 0;
    if (!syntaxError.empty()) return Fail(kSyntaxError, name, syntaxError);
    if (!automation_->ImportScript(script).ok) return Fail(kImportFailed, name);
    if (!WaitUntilReady(kReadyTimeoutMs)) return 0;

    Log(automation_->DescribeStep(UftStep::SaveTest, folder));
    if (!automation_->SaveTestAs(folder).ok) return Fail(kSaveFailed, name);
    // The repository is attached only after SaveTestAs has given the test its folder, and the test
    // is then saved a second time; each save is followed by a wait for Ready.
    return WaitUntilReady(kReadyTimeoutMs) && Called(automation_->AttachRepository(tsrPath_)) &&
           Called(automation_->SaveTest()) && WaitUntilReady(kReadyTimeoutMs);
}
