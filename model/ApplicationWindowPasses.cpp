// The passes through which references follow a window that is renamed, replaced or deleted, or
// whose transitions were redirected: the transitions of every window, the project's tasks, test
// cases and test scripts.
#include <vector>

#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/SubtreeMarks.h"
#include "model/TaskPass.h"
#include "model/TaskTreeDeletion.h"
#include "model/WindowKav.h"
#include "model/windows/TabControlKav.h"

void CApplicationKav::RenameWindowReferences(const std::string& oldName, const std::string& newName) {
    RenameObjectReferences(oldName, newName);
    CTabControlKav* tabControl = nullptr;
    if (CTabPage* page = windows_.FindTabPage(oldName, tabControl)) page->SetPageWindowId(newName);
}

void CApplicationKav::ReplaceWindowInTasks(CWindowKav* newWindow, const CWindowKav* oldWindow) {
    RunTaskPass(
        tasks_,
        [&](CTaskKav& task, bool recursive) { task.ReplaceWindow(newWindow, oldWindow, recursive); },
        [&](CTaskStep& step) { step.ReplaceWindow(newWindow, oldWindow); });
}

void CApplicationKav::UpdateWindowReferencesInTasks(const CWindowKav* window) {
    if (!window) return;
    for (const CTransitionKav* transition : window->GetTransitions())
        RunTaskPass(
            tasks_,
            [&](CTaskKav& task, bool recursive) { task.RefreshStepWindows(transition, recursive); },
            [&](CTaskStep& step) { step.RefreshStepWindows(transition); });
}

void CApplicationKav::UpdateWindowReferencesInTestCases(const CStepKav* step) {
    for (CTestCase* testCase : testCases_) testCase->UpdateFromTaskStep(step);
}

void CApplicationKav::UpdateWindowReferencesInTestCases(const CWindowKav* window) {
    if (!window) return;
    for (const CTransitionKav* transition : window->GetTransitions()) {
        UpdateWindowReferencesInTestCases(transition);
        // A test step read from a project file knows the task step it was made from, not the
        // transition that step performs.
        for (const CTaskKav* task : tasks_)
            for (const CTaskStep* step : task->GetSteps())
                if (step->GetTransition() == transition) UpdateWindowReferencesInTestCases(step);
    }
}

void CApplicationKav::ReplaceWindowInTestCases(CWindowKav* newWindow, const CWindowKav* oldWindow) {
    for (CTestCase* testCase : testCases_) testCase->ReplaceWindow(newWindow, oldWindow);
}

void CApplicationKav::ReplaceWindowInTestScripts(CWindowKav* newWindow, const CWindowKav* oldWindow) {
    for (CTestScript* script : testScripts_)
        if (script->GetWindow() == oldWindow) script->SetWindow(newWindow);
}

void CApplicationKav::RemoveReferencesFromTasks(const CWindowKav* window, const CTransitionKav* transition,
                                                const CTaskKav* task, const CRequirement* requirement,
                                                const CDataSet* dataSet) {
    const auto pass = [&](const CWindowKav* toWindow, const CTransitionKav* toTransition, const CTaskKav* toTask,
                          const CRequirement* toRequirement, const CDataSet* toDataSet) {
        RunTaskPass(
            tasks_,
            [&](CTaskKav& each, bool recursive) {
                return each.RemoveReferences(toWindow, toTransition, toTask, toRequirement, toDataSet, recursive);
            },
            [&](CTaskStep& step) { step.RemoveReferences(toWindow, toTransition, toTask, toDataSet); },
            ChangedTasks::ProjectTasks);
    };
    if (window || transition || requirement || dataSet) pass(window, transition, nullptr, requirement, dataSet);
    // The objects below, each in a pass of its own, taken from a list, as a hierarchy may be deeper
    // than the stack.
    if (window)
        for (const CWindowKav* below : BelowTop(*window)) pass(below, nullptr, nullptr, nullptr, nullptr);
    // The task and all below it in one pass: a pass a level would take the square of the depth of
    // a folder VORNAK drops.
    if (task) RemoveCallsOfTasks(*this, TaskAndBelow(*task));
    if (requirement)
        for (const CRequirement* below : BelowTop(*requirement)) pass(nullptr, nullptr, nullptr, below, nullptr);
}

void CApplicationKav::RemoveReferencesFromTestCases(const CWindowKav* window, const CStepKav* transition,
                                                    const CTaskKav* task, int /*flag*/) {
    const auto pass = [&](const CWindowKav* toWindow, const CStepKav* toTransition, const CTaskKav* toTask) {
        for (CTestCase* testCase : testCases_.Snapshot()) {
            const bool belongs = (toWindow && testCase->GetWindow() == toWindow) ||
                                 (toTransition && testCase->GetTransitionStep() == toTransition) ||
                                 (toTask && testCase->GetTask() == toTask);
            if (belongs) DeleteTestCase(testCase);
        }
        // A test case's step may be a task step or a window transition.
        const bool isTaskStep = toTransition && toTransition->GetStepType() == kStepTask;
        const auto* taskStep = isTaskStep ? static_cast<const CTaskStep*>(toTransition) : nullptr;
        const auto* windowTransition =
            toTransition && !isTaskStep ? static_cast<const CTransitionKav*>(toTransition) : nullptr;
        for (CTestCase* testCase : testCases_) testCase->RemoveReferences(toWindow, taskStep, toTask, windowTransition);
    };
    if (window || transition) pass(window, transition, nullptr);
    if (window)
        for (const CWindowKav* below : BelowTop(*window)) pass(below, nullptr, nullptr);
    if (task) RemoveTestCasesOfTasks(*this, TaskAndBelow(*task));
}

void CApplicationKav::UpdateGuiBuildingBlockCalls(const CWindowKav* window) {
    if (window) UpdateGuiBuildingBlockCalls(WindowsByInternalId{{window->GetInternalID(), window}});
}

void CApplicationKav::UpdateGuiBuildingBlockCalls(const WindowsByInternalId& windows) {
    RunTaskPass(
        tasks_,
        [&](CTaskKav& task, bool recursive) { task.UpdateGuiBuildingBlockSteps(windows, recursive); },
        [&](CTaskStep& step) { step.UpdateGuiBuildingBlockStep(windows); });
}
