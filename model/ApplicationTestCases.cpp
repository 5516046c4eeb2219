// The application root's test cases and test scripts: collecting, replacing and deleting them.
#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "model/SubtreeMarks.h"
#include "model/WindowKav.h"

namespace {

// The test cases that belong to the nodes, node by node in the nodes' order and in list order
// within a node: one pass over the test cases, however many nodes there are.
template <class Node, class OwnerOf>
void AppendByOwner(const std::vector<const Node*>& nodes, const OwningList<CTestCase>& testCases, OwnerOf ownerOf,
                   std::vector<CTestCase*>& list) {
    std::unordered_map<const Node*, std::size_t> rank;
    for (std::size_t i = 0; i < nodes.size(); ++i) rank.emplace(nodes[i], i);
    std::vector<std::vector<CTestCase*>> owned(nodes.size());
    for (CTestCase* testCase : testCases)
        if (const auto found = rank.find(ownerOf(*testCase)); found != rank.end()) owned[found->second].push_back(testCase);
    for (const std::vector<CTestCase*>& ofNode : owned) list.insert(list.end(), ofNode.begin(), ofNode.end());
}

}  // namespace

void CApplicationKav::DeleteTestCase(CTestCase* testCase) {
    testCases_.Release(testCase);
    NotifyTestCaseDeleting(testCase);
    delete testCase;
}

void CApplicationKav::DeleteTestCases(const CWindowKav* window, const CStepKav* transition, const CTaskKav* task,
                                      int kind) {
    std::vector<CTestCase*> gone;
    // Below a task every task counts, whatever the task mode.
    if (task) AppendByOwner(PreOrder(*task), testCases_, [](const CTestCase& tc) { return tc.GetTask(); }, gone);
    else CollectTestCases(window, transition, nullptr, true, false, gone);
    // Replacing one kind of generated test cases under a task must not delete the task's other
    // test cases (manual ones among them).
    for (CTestCase* testCase : gone)
        if (kind == kTestCaseAnyKind || testCase->GetType() == kind) DeleteTestCase(testCase);
}

bool CApplicationKav::ReplaceTestCases(OwningList<CTestCase>& newTestCases, int kind, const CWindowKav* window,
                                       const CStepKav* transition, const CTaskKav* task) {
    DeleteTestCases(window, transition, task, kind);
    for (CTestCase* testCase : newTestCases) {
        // A display name without the number (a transition's name) cannot be made unique by
        // counting: raise the number only while that changes the name.
        for (std::string name = testCase->GetDisplayName(); FindTestCase(name, false);) {
            const int number = testCase->GetNumber();
            testCase->SetNumber(number + 1);
            std::string raised = testCase->GetDisplayName();
            if (raised == name) {
                testCase->SetNumber(number);
                break;
            }
            name = raised;
        }
        testCase->SetFile(GetMainFile());
        testCases_.Add(testCase);
    }
    newTestCases.Pointers().clear();
    return true;
}

bool CApplicationKav::AddTestScript(CTestScript* script) {
    for (CTestScript* existing : testScripts_.Snapshot()) {
        bool matches = script->GetWindow() ? existing->GetWindow() == script->GetWindow()
                                           : script->GetTask() && existing->GetTask() == script->GetTask();
        if (matches) testScripts_.Delete(existing);
    }
    script->SetFile(GetMainFile());
    testScripts_.Add(script);
    return true;
}


void CApplicationKav::DeleteTestScripts(const CWindowKav* window, const CTaskKav* task) {
    std::unordered_set<const CKavroObj*> below;
    const auto all = [](const auto&) { return true; };
    if (window)
        for (const CWindowKav* each : PreOrder(*window, all)) below.insert(each);
    if (task)
        for (const CTaskKav* each : PreOrder(*task, all)) below.insert(each);
    for (CTestScript* script : testScripts_.Snapshot())
        if (below.count(script->GetWindow()) || below.count(script->GetTask())) testScripts_.Delete(script);
}

int CApplicationKav::CollectTestCases(const CWindowKav* window, const CStepKav* transition, const CTaskKav* task,
                                      bool allLevels, bool sort, std::vector<CTestCase*>& list) const {
    // A transition names its test cases exactly: descending would take them once per child.
    if (transition) {
        for (CTestCase* testCase : testCases_)
            if (testCase->GetTransitionStep() == transition) list.push_back(testCase);
    } else if (window) {
        const auto nodes = PreOrder(*window, [allLevels](const CWindowKav& child) { return allLevels || !child.HasCaption(); });
        AppendByOwner(nodes, testCases_, [](const CTestCase& testCase) { return testCase.GetWindow(); }, list);
    } else if (task) {
        const auto nodes = PreOrder(*task, [this, allLevels](const CTaskKav& child) {
            return allLevels && !(settings_.oldTaskMode && child.GetType() == kTaskPlain);
        });
        AppendByOwner(nodes, testCases_, [](const CTestCase& testCase) { return testCase.GetTask(); }, list);
    } else {
        list.insert(list.end(), testCases_.begin(), testCases_.end());
    }
    // Stable, as the neighbour exchange it stands for; each name is made once, not per comparison,
    // and the sort moves the names' places rather than the names.
    if (sort && list.size() >= 2) {
        std::vector<std::string> names;
        names.reserve(list.size());
        for (const CTestCase* testCase : list) names.push_back(testCase->GetDisplayName());
        std::vector<size_t> order(list.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(), [&names](size_t a, size_t b) { return names[a] < names[b]; });
        const std::vector<CTestCase*> unsorted = list;
        for (size_t i = 0; i < order.size(); ++i) list[i] = unsorted[order[i]];
    }
    return static_cast<int>(list.size());
}

// The walk of CollectTestCases with all levels goes down into every child but, in the old task
// mode, plain tasks: a test case counts for its task and up from there as far as that walk comes.
TaskSet CollectTasksWithTestCases(CApplicationKav& project) {
    TaskSet holding;
    const bool plainStops = project.GetOldTaskMode() != 0;
    for (const CTestCase* testCase : project.GetTestCases())
        MarkWithAncestors(holding, testCase->GetTask(),
                          [plainStops](const CTaskKav& task) { return !(plainStops && task.GetType() == kTaskPlain); });
    return holding;
}
