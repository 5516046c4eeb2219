#pragma once
// The tasks and test cases the conversion benchmarks build: five steps a test case.
#include <string>

#include "model/ApplicationKav.h"
#include "model/TestCase.h"

namespace bench {

constexpr int kStepsPerTestCase = 5;

// Appended piecewise: GCC 12 warns falsely on a literal plus std::to_string at -O2.
inline std::string Numbered(const char* prefix, int number) {
    std::string text = prefix;
    text += std::to_string(number);
    return text;
}

inline CTaskKav* AddTask(CApplicationKav& project, const std::string& name, int type, CTaskKav* parent) {
    CTaskKav* task = project.GetTasks().Add(new CTaskKav(name, type));
    task->SetID(name);
    task->SetDescription("What " + name + " covers");
    if (parent) parent->AddChild(task);
    return task;
}

// count test cases of the task, numbered on from number; each one made is handed to added.
template <typename Added>
void AddTestCases(CApplicationKav& project, CTaskKav* task, int count, int& number, Added added) {
    for (int i = 1; i <= count; ++i, ++number) {
        auto* testCase = project.GetTestCases().Add(new CTestCase(i, kTestCaseGraphCoverage, nullptr, nullptr, task, 0));
        testCase->SetUniqueId(Numbered("tc", number));
        for (int s = 0; s < kStepsPerTestCase; ++s)
            testCase->GetSteps().Add(new CTestStep(Numbered("Step ", s), "Click(OK)", "Press\r\nfield=OK",
                                                   "Press the <OK> button", "", "The dialog closes", nullptr, nullptr,
                                                   0, 2, "", nullptr, task, nullptr, ""));
        added(testCase);
    }
}

}  // namespace bench
