// The sheet that a test-management tool imports as manual tests: one row per test step.
#include "conversion/framework/OutputFormats.h"
#include "conversion/plaintext/PlainTextConverter.h"
#include "conversion/plaintext/SheetRow.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"

namespace {

// The task's place below the root task: "Folder\Sub\Task".
std::string Subject(const CTaskKav* task) {
    if (!task) return {};
    std::string subject = task->GetName();
    const CTaskKav* root = CurrentApplication->GetRootTask();
    for (const CTaskKav* parent = task->GetParent(); parent && parent != root; parent = parent->GetParent())
        subject = parent->GetName() + "\\" + subject;
    return subject;
}

// What the tool makes of the tests: by the project's own output format, not the one written.
std::string TestType(int projectFormat) {
    switch (projectFormat) {
        case kFormatUft: return "QUICKTEST_TEST";
        case kFormatWinRunner: return "WR-AUTOMATED";
        case kFormatPlainText:
        case kFormatAlmSheet:
        case kFormatIbmQmXml:
        case kFormatBlockInfoSheet: return "MANUAL";
        default: return "SYSTEM-TEST";
    }
}

}  // namespace

int CPlainTextConverter::WriteAlmSheet(ScriptFile& file, const TestCaseList& list, int& count) const {
    WriteSheetHeader(file, {"Subject", "Test Name", "Description", "Type", "Status", "Step Name", "Step Description",
                            "Expected Results"});
    const std::string type = TestType(CurrentApplication->GetOutputFormat());
    // The texts of the task, made again only when the task changes: a task's test cases follow
    // each other. Those of no task are empty.
    const CTaskKav* previousTask = nullptr;
    std::string subject, description, name;
    for (const CTestCase* testCase : list) {
        ++count;
        const CTaskKav* task = testCase->GetTask();
        if (task != previousTask) {
            subject = Subject(task);
            description = task ? task->GetDescription() : std::string();
            previousTask = task;
        }
        name.clear();
        testCase->AppendDisplayName(name);
        for (const CTestStep* step : testCase->GetSteps()) {
            SheetRow row(file);
            row.Text(subject).Text(name);
            if (task) row.Quoted(description);
            else row.Empty();
            row.Label(type)
                .Label("Imported")
                .Text(step->GetNameRef())
                .Quoted(step->GetDescriptionRef())
                .Quoted(step->GetExpectedResultRef())
                .End();
        }
    }
    return 1;
}
