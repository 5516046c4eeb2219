// One run of the converter over the scope: the walk over windows and tasks, the packages it
// hands over, and the test scripts it records.
#include "conversion/framework/ConverterHelpers.h"
#include "conversion/framework/EsaTestDesigns.h"
#include "conversion/framework/TestcaseConverterDlg.h"
#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/ObjectList.h"
#include "platform/Progress.h"

namespace {

// This message is reported with the package at which the run stopped and the packages that were
// left out after it.
constexpr int kPackagesNotConverted = 49930;

void ShowBufferedMessage(MessageIcon icon) { GetInteraction().Inform(GetGlobalMessageBuffer(), icon); }

}  // namespace

// The count and both lists are reset for each run; ConvertPackage fills stoppedAt_ and
// notConverted_ during the walk.
int CTestcaseConverterDlg::RunConverter(CWindowKav* window, CTaskKav* task) {
    convertedCount_ = 0;
    stoppedAt_.clear();
    notConverted_.clear();
    const std::string root = settings_.rootFolder;
    // The exe path and working folder are joined to the root by plain concatenation, so any
    // separator must already be in the settings.
    if (!converter_->Init(CurrentApplication->GetName(), ResolvedOutputPath().string(), root + settings_.exePath,
                          root + settings_.workingFolder, settings_.parameters)) {
        ShowBufferedMessage(MessageIcon::Warning);
        return 0;
    }
    // The text goes to the progress log when the entry reports into it and a progress window
    // exists, else to a message box.
    const auto report = [this](const std::string& text, MessageIcon icon) {
        if (entry_->reportsIntoLog && progress) progress->AddLogText(text);
        else GetInteraction().Inform(text, icon);
    };
    int result;
    // WholeScope converts everything as one list and ignores the window; otherwise a window goes
    // before a task, and with neither the whole project is walked.
    if (entry_->road == ConversionRoad::WholeScope) result = ConvertBlockInfoSheet(task);
    else if (window) result = ConvertObject(window, nullptr);
    else if (task) result = ConvertObject(nullptr, task);
    else result = ConvertWholeProject();
    // The failing package has already shown its own message, so this report appears only when
    // later packages were left out.
    if (result != 1) {
        if (!notConverted_.empty())
            report(FormatMessageId(kPackagesNotConverted, stoppedAt_, ListNames(notConverted_)), MessageIcon::Warning);
        return 0;
    }

    // Converting nothing still goes on to Finish; batch runs skip the count of converted test
    // cases.
    if (convertedCount_ == 0) report(FormatMessageId(44516), MessageIcon::Warning);
    else if (!batch_) report(FormatMessageId(42012, convertedCount_), MessageIcon::Information);
    if (!converter_->Finish()) {
        ShowBufferedMessage(MessageIcon::Warning);
        return 0;
    }
    return 1;
}

// After a package failed the walk goes on, converting nothing, to name the packages left out.
int CTestcaseConverterDlg::ConvertWholeProject() {
    int result = 1;
    // Converting a window looks windows up by name, which moves the table's walk.
    for (CWindowKav* window : CurrentApplication->GetWindowList().Snapshot())
        if (!window->GetParent() && ConvertObject(window, nullptr) != 1) result = 0;
    CTaskKav* root = CurrentApplication->GetRootTask();
    if (root && ConvertObject(nullptr, root) != 1) result = 0;
    return result;
}

int CTestcaseConverterDlg::ConvertObject(CWindowKav* window, CTaskKav* task) {
    int result = 1;
    const auto convert = [&](const std::string& name, CWindowKav* packageWindow, CTaskKav* packageTask) {
        if (ConvertPackage(name, packageWindow, packageTask) != 1) result = 0;
    };
    // Each package after the packages below it.
    if (window) {
        VisitHierarchy(
            *window, [](CWindowKav&) { return Visit::Children; },
            [&](CWindowKav& each) {
                // A child without caption belongs to the captioned window above it.
                if (!each.GetParent() || each.HasCaption()) convert(each.GetName(), &each, nullptr);
                return true;
            });
        return result;
    }
    VisitHierarchy(
        *task,
        [](CTaskKav& each) {
            // Children are sorted before the descent, so task packages are converted in name
            // order.
            each.SortChildrenByName();
            return Visit::Children;
        },
        [&](CTaskKav& each) {
            // Building-block tasks are never packages of their own.
            if (each.GetType() != kTaskBuildingBlock) convert(each.GetName(), nullptr, &each);
            return true;
        });
    return result;
}

int CTestcaseConverterDlg::ConvertPackage(const std::string& name, CWindowKav* window, CTaskKav* task) {
    // A stop request fails the package without naming it among those left out.
    if (StopRequested()) return 0;
    std::vector<CTestCase*> found;
    // A package without test cases counts as done, even after a failure.
    if (CurrentApplication->CollectTestCases(window, nullptr, task, false, true, found) == 0) return 1;
    // Once a package has failed, every later package that has test cases is only named for the
    // report.
    if (!stoppedAt_.empty()) {
        notConverted_.push_back(name);
        return 0;
    }
    if (progress) progress->SetCurrentItem(name);

    // The converter reads the test cases as they stand; the check puts a copy in the place of
    // one it changes.
    TestCaseList& list = found;
    if (!converter_->CheckTestCases(list)) {
        ShowBufferedMessage(MessageIcon::Warning);
        stoppedAt_ = name;
        return 0;
    }
    std::string path;
    const int before = convertedCount_;
    if (ConvertList(list, name, path) != 1) {
        stoppedAt_ = name;
        return 0;
    }

    auto* script = new CTestScript;
    script->SetName(name);
    script->SetWindow(window);
    script->SetTask(task);
    script->SetPath(path);
    script->SetFormat(settings_.outputFormat);
    // The count is what this package added to convertedCount_.
    script->SetSumTC(convertedCount_ - before);
    CurrentApplication->AddTestScript(script);
    return 1;
}

int CTestcaseConverterDlg::ConvertList(TestCaseList& list, const std::string& name, std::string& path) {
    int count = 0;
    const int result = converter_->Convert(list, name, count, path);
    // The count is added even when Convert fails.
    convertedCount_ += count;
    // 0 shows a warning and -1 an error; every other result counts as success.
    if (result == 0 || result == -1) {
        ShowBufferedMessage(result == 0 ? MessageIcon::Warning : MessageIcon::Error);
        return 0;
    }
    return 1;
}

int CTestcaseConverterDlg::ConvertBlockInfoSheet(CTaskKav* task) {
    CApplicationKav& app = *CurrentApplication;
    std::vector<CTestCase*> list;
    std::string name;
    // ESA formats gather the test cases of every ESA test design under the application's name, and
    // the task is then ignored.
    if (app.IsEsaOutputFormat()) {
        for (CTaskKav* folder : GetEsaTestDesigns(app)) {
            std::vector<CTestCase*> found;
            app.CollectTestCases(nullptr, nullptr, folder, true, true, found);
            list.insert(list.end(), found.begin(), found.end());
        }
        name = app.GetName();
    } else {
        app.CollectTestCases(nullptr, nullptr, task, true, true, list);
        name = task ? task->GetName() : app.GetName();
    }
    // A scope without test cases succeeds and writes nothing.
    if (list.empty()) return 1;
    if (progress) progress->SetCurrentItem(name);
    std::string path;
    return ConvertList(list, name, path);
}

bool CTestcaseConverterDlg::StopRequested() const { return progress && progress->ShouldStop(); }
