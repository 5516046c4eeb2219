// The IBM quality manager export (output format 12): in the project's folder below the output
// path, a test script file per test case, named after it with "_TS.xml", and a test case file
// per window or task with "_TC.xml", each name made safe and unique in the run.
#include "conversion/framework/ScriptFile.h"
#include "conversion/ibmqm/RqmFiles.h"
#include "conversion/xml/XMLConverter.h"
#include "model/ApplicationKav.h"
#include "model/DataField.h"
#include "model/DataRecord.h"
#include "model/DataSet.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "model/WindowKav.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"

namespace {

// Reported together with the file's path when Commit fails.
constexpr int kCannotOpenFile = 44791;          // [W0791]
constexpr int kDescriptionWithoutSections = 49913;
// The data set field whose values become the test scripts' descriptions.
constexpr const char* kDescriptionField = "TF_Beschreibung";

// The descriptions that a task's data set gives its test cases, one record per test case in
// order; none without the field or once the records run out.
class RecordDescriptions {
public:
    // With no task, no data set or no such field, field_ is null and every Next returns empty.
    explicit RecordDescriptions(const CTaskKav* task) {
        dataSet_ = task ? task->GetDataSet() : nullptr;
        field_ = dataSet_ ? dataSet_->FindField(kDescriptionField) : nullptr;
    }

    std::string Next() {
        // Once the records run out, next_ stays put and each later call returns empty.
        if (!field_ || next_ >= dataSet_->GetRecords().size()) return {};
        // next_ moves on even when a record lacks the field, so the nth test case always gets the
        // nth record. For example, with three records where the second lacks the field, the calls
        // return value, empty, value, and then empty from then on.
        const auto& values = dataSet_->GetRecords()[next_++]->GetValues();
        const auto value = values.find(field_->GetId());
        return value == values.end() ? std::string() : value->second;
    }

private:
    const CDataSet* dataSet_;
    const CDataField* field_;
    size_t next_ = 0;
};

ScriptFile NewFile(const std::filesystem::path& path) { return ScriptFile(path, ScriptEncoding::Utf8, LineEnd::Lf); }

// Returns 1 on success. On failure it returns 0 and sets the message with the file's path.
int Commit(ScriptFile& file) {
    if (file.Commit()) return 1;
    SetMessage(kCannotOpenFile, file.Path().string());
    return 0;
}

}  // namespace

// Given a window or a task, only that subtree is exported. Otherwise each top-level window is
// exported, then the root task. The first failed subtree returns 0, and the windows after it are
// not written.
int CXMLConverter::ExportRqm(const std::filesystem::path& path, CWindowKav* window, CTaskKav* task) {
    if (!CurrentApplication) return 0;
    if (!Init(CurrentApplication->GetName(), path.string(), "", "", "")) return 0;
    if (window || task) return WriteRqmFiles(window, task);
    for (CWindowKav* topWindow : CurrentApplication->GetWindowList().Snapshot())
        if (!topWindow->GetParent() && WriteRqmFiles(topWindow, nullptr) != 1) return 0;
    CTaskKav* root = CurrentApplication->GetRootTask();
    // A project without a root task still counts as exported.
    return root ? WriteRqmFiles(nullptr, root) : 1;
}

int CXMLConverter::WriteRqmFiles(CWindowKav* window, CTaskKav* task) {
    // A node whose files fail gives Visit::Stop instead of Visit::Children.
    const auto goOnBelow = [](int written) { return written == 1 ? Visit::Children : Visit::Stop; };
    const auto leave = [](const auto&) { return true; };
    if (window)
        return VisitHierarchy(*window, [&](CWindowKav& each) { return goOnBelow(WriteOwnRqmFiles(&each, nullptr)); },
                              leave);
    if (task)
        return VisitHierarchy(*task, [&](CTaskKav& each) { return goOnBelow(WriteOwnRqmFiles(nullptr, &each)); },
                              leave);
    return 1;
}

int CXMLConverter::WriteOwnRqmFiles(CWindowKav* window, CTaskKav* task) {
    // Every task and every top-level window writes files; a child window does so only when it has
    // a caption. A child window without a caption returns 1, so the visit still goes on below it.
    const bool ownFiles = task || !window->GetParent() || window->HasCaption();
    if (task) task->SortChildrenByName();
    if (ownFiles) {
        std::vector<CTestCase*> testCases;
        CurrentApplication->CollectTestCases(window, nullptr, task, false, true, testCases);
        // Descriptions are handed out in the order the test cases were collected. A window has no
        // task, so its scripts never get a dc:description.
        RecordDescriptions descriptions(task);
        std::vector<std::string> scriptFiles;
        for (const CTestCase* testCase : testCases) {
            const std::string name = testCase->GetDisplayName();
            ScriptFile file = NewFile(ClaimPackageFile(name + "_TS", ".xml"));
            const std::vector<const CTestStep*> steps(testCase->GetSteps().begin(), testCase->GetSteps().end());
            file.Write(BuildRqmTestScript(name, descriptions.Next(), steps));
            // A failed script returns before the node's test case file is written; the scripts
            // already committed stay in place.
            if (!Commit(file)) return 0;
            // Only the file name is kept; WriteRqmTestCase turns each one into placeholder
            // references.
            scriptFiles.push_back(file.Path().filename().string());
        }
        RqmSections sections;
        // Missing markers are only logged, and only when log_ is set. The test case is still
        // written with whatever sections were found; for a window, all sections stay empty.
        if (task && !SplitRqmDescription(task->GetDescription(), sections) && log_)
            log_->AddLogText(FormatMessageId(kDescriptionWithoutSections, task->GetName()));
        // WriteRqmFiles passes exactly one of the two, so the name comes from whichever is set.
        const std::string name = window ? window->GetName() : task->GetName();
        ScriptFile file = NewFile(ClaimPackageFile(name + "_TC", ".xml"));
        WriteRqmTestCase(file, name, scriptFiles, sections);
        if (!Commit(file)) return 0;
    }
    return 1;
}
