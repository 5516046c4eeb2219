// The passes through which references follow a window that is renamed, replaced or deleted, or
// whose transitions were redirected: the transitions of every window, the project's tasks, test
// cases and test scripts.
#include <unordered_set>
#include <vector>

#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "model/SubtreeMarks.h"
#include "model/TaskPass.h"
#include "model/TaskTreeDeletion.h"
#include "model/WindowKav.h"
#include "model/windows/TabControlKav.h"

namespace {

// What one delete frees, by kind: the objects that stay forget every reference into these sets,
// the pointer and the identifier text that names it alike.
struct DeletedObjects {
    std::unordered_set<const CWindowKav*> windows;
    // Task steps and window transitions.
    std::unordered_set<const CStepKav*> steps;
    std::unordered_set<const CTaskKav*> tasks;

    bool Has(const CTestCase& testCase) const {
        return windows.count(testCase.GetWindow()) || tasks.count(testCase.GetTask()) ||
               steps.count(testCase.GetTransitionStep());
    }
    void AddTasks(const TaskSet& going) {
        for (const CTaskKav* task : going) {
            tasks.insert(task);
            for (const CTaskStep* step : task->GetSteps()) steps.insert(step);
        }
    }
};

// A start window that goes takes the base step along; a destination window goes; a base step
// goes; a task or transition that goes takes both task and transition. The step keeps its own
// texts. The identifier text a project file gave goes with its reference: the base step's text
// names the base step or, without one, the transition.
void ForgetDeleted(CTestStep& step, const DeletedObjects& gone) {
    const auto forgetBaseStep = [&] {
        step.SetSourceStep(nullptr);
        if (!step.GetTransition()) step.SetBaseStepId({});
    };
    if (gone.windows.count(step.GetStartWindow())) {
        step.SetStartWindow(nullptr);
        step.SetStartWndId({});
        forgetBaseStep();
    }
    if (gone.windows.count(step.GetDestWindow())) {
        step.SetDestWindow(nullptr);
        step.SetDestWndId({});
    }
    if (gone.steps.count(step.GetBaseStep())) forgetBaseStep();
    if (gone.tasks.count(step.GetTask()) || gone.steps.count(step.GetTransition())) {
        step.SetTask(nullptr);
        step.SetTaskId({});
        step.SetTransition(nullptr);
        if (!step.GetBaseStep()) step.SetBaseStepId({});
    }
}

// The test cases made for what goes leave the list in one sweep, the views told of each; the steps
// of the others forget it.
void ForgetInTestCases(OwningList<CTestCase>& testCases, const DeletedObjects& gone) {
    std::vector<CTestCase*> going;
    std::erase_if(testCases.Pointers(), [&](CTestCase* each) {
        if (!gone.Has(*each)) return false;
        going.push_back(each);
        return true;
    });
    for (CTestCase* testCase : going) {
        NotifyTestCaseDeleting(testCase);
        delete testCase;
    }
    for (CTestCase* testCase : testCases)
        for (CTestStep* step : testCase->GetSteps()) ForgetDeleted(*step, gone);
}

}  // namespace

void RemoveTestCasesOfTasks(CApplicationKav& project, const TaskSet& tasks) {
    DeletedObjects gone;
    gone.AddTasks(tasks);
    ForgetInTestCases(project.GetTestCases(), gone);
}

void CApplicationKav::RenameWindowReferences(const std::string& oldName, const std::string& newName) {
    RenameObjectReferences(oldName, newName);
    CTabControlKav* tabControl = nullptr;
    if (CTabPage* page = windows_.FindTabPage(oldName, tabControl)) {
        page->SetPageWindowId(newName);
        tabControl->MarkFileChanged();
    }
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
            [&](CTaskKav& task, bool recursive) { task.FollowTransition(transition, recursive); },
            [&](CTaskStep& step) { step.FollowTransition(transition); });
}

void CApplicationKav::ReplaceTransitionsInTasks(const TransitionReplacements& replacements) {
    RunTaskPass(
        tasks_,
        [&](CTaskKav& task, bool recursive) { return task.ReplaceTransitions(replacements, recursive); },
        [&](CTaskStep& step) { step.ReplaceTransition(replacements); }, ChangedTasks::ProjectTasks);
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

// Everything the delete frees in one set, the windows' transitions and the tasks' steps
// included: a test case or test step may refer to any of them.
void CApplicationKav::RemoveReferencesFromTestCases(const CWindowKav* window, const CStepKav* transition,
                                                    const CTaskKav* task, int /*flag*/) {
    DeletedObjects gone;
    if (transition) gone.steps.insert(transition);
    if (window)
        for (const CWindowKav* each : PreOrder(*window)) {
            gone.windows.insert(each);
            for (const CTransitionKav* held : each->GetTransitions()) gone.steps.insert(held);
        }
    if (task) gone.AddTasks(TaskAndBelow(*task));
    ForgetInTestCases(testCases_, gone);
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
