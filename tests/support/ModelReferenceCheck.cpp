#include "tests/support/ModelReferenceCheck.h"

#include <sstream>
#include <string>
#include <unordered_set>

#include "model/ApplicationKav.h"
#include "model/TaskStep.h"
#include "model/TestScript.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"

namespace {

// What the project holds: its objects by address and, by kind, their identifiers.
struct LiveObjects {
    std::unordered_set<const void*> objects;
    std::unordered_set<std::string> windowIds;
    std::unordered_set<std::string> taskIds;
    std::unordered_set<std::string> stepIds;  // task steps and transitions

    explicit LiveObjects(CApplicationKav& project) {
        for (const CFileKav* file : project.GetFiles()) objects.insert(file);
        for (const CWindowKav* window : project.GetWindowList().Snapshot()) {
            objects.insert(window);
            windowIds.insert(window->GetInternalID());
            for (const CTransitionKav* transition : window->GetTransitions()) {
                objects.insert(transition);
                stepIds.insert(transition->GetId());
            }
        }
        for (const CTaskKav* task : project.GetTasks()) {
            objects.insert(task);
            taskIds.insert(task->GetID());
            for (const CTaskStep* step : task->GetSteps()) {
                objects.insert(step);
                stepIds.insert(step->GetId());
            }
        }
        for (const CRequirement* requirement : project.GetRequirements()) objects.insert(requirement);
        for (const CDataSet* dataSet : project.GetDataSets()) objects.insert(dataSet);
        for (const CTestCase* testCase : project.GetTestCases()) {
            objects.insert(testCase);
            for (const CTestStep* step : testCase->GetSteps()) objects.insert(step);
        }
    }
};

class Checker {
public:
    explicit Checker(CApplicationKav& project) : live_(project) {}

    void Pointer(const std::string& holder, const char* reference, const void* target) {
        if (target && !live_.objects.count(target)) {
            std::ostringstream line;
            line << holder << ": " << reference << " " << target;
            dangling_.push_back(line.str());
        }
    }

    void Text(const std::string& holder, const char* reference, const std::string& id,
              const std::unordered_set<std::string>& ids) {
        if (!id.empty() && !ids.count(id)) dangling_.push_back(holder + ": " + reference + " \"" + id + "\"");
    }

    // The windows of a step, which transitions, task steps and test steps share; with their
    // texts only where asked.
    void StepWindows(const std::string& holder, const CStepKav& step, bool texts) {
        Pointer(holder, "start window", step.GetStartWindow());
        Pointer(holder, "destination window", step.GetDestWindow());
        if (!texts) return;
        Text(holder, "start window id", step.GetStartWndId(), live_.windowIds);
        Text(holder, "destination window id", step.GetDestWndId(), live_.windowIds);
    }

    const LiveObjects& Live() const { return live_; }
    std::vector<std::string>& Dangling() { return dangling_; }

private:
    LiveObjects live_;
    std::vector<std::string> dangling_;
};

void CheckWindows(CApplicationKav& project, Checker& check) {
    for (const CWindowKav* window : project.GetWindowList().Snapshot()) {
        const std::string holder = "window " + window->GetName();
        check.Pointer(holder, "file", window->GetFile());
        check.Pointer(holder, "parent", window->GetParent());
        for (const CWindowKav* child : window->GetChildren()) check.Pointer(holder, "child", child);
        for (const CTransitionKav* transition : window->GetTransitions())
            check.StepWindows(holder + " transition " + transition->GetNameRef(), *transition, false);
    }
}

void CheckTasks(CApplicationKav& project, Checker& check) {
    for (CTaskKav* task : project.GetTasks()) {
        const std::string holder = "task " + task->GetName();
        check.Pointer(holder, "file", task->GetFile());
        check.Pointer(holder, "parent", task->GetParent());
        for (const CTaskKav* child : task->GetChildren()) check.Pointer(holder, "child", child);
        for (const CTaskKav* called : task->GetCalledTasks()) check.Pointer(holder, "called task", called);
        for (const CRequirement* requirement : task->GetRequirements())
            check.Pointer(holder, "requirement", requirement);
        check.Pointer(holder, "data set", task->GetDataSet());
        check.Pointer(holder, "start step", task->GetStartStep());
        for (const CTaskStep* step : task->GetSteps()) {
            const std::string stepHolder = holder + " step " + step->GetNameRef();
            check.StepWindows(stepHolder, *step, false);
            check.Pointer(stepHolder, "transition", step->GetTransition());
            check.Pointer(stepHolder, "sub-task", step->GetSubTask());
            check.Pointer(stepHolder, "loop data set", step->GetLoopDataSet());
            for (const CTaskStep* next : step->GetSuccessors()) check.Pointer(stepHolder, "successor", next);
            for (const CTaskStep* before : step->GetPredecessors()) check.Pointer(stepHolder, "predecessor", before);
        }
    }
    for (const CRequirement* requirement : project.GetRequirements()) {
        const std::string holder = "requirement " + requirement->GetID();
        check.Pointer(holder, "parent", requirement->GetParent());
        for (const CRequirement* child : requirement->GetChildren()) check.Pointer(holder, "child", child);
    }
}

void CheckTestCases(CApplicationKav& project, Checker& check) {
    const LiveObjects& live = check.Live();
    for (const CTestCase* testCase : project.GetTestCases()) {
        const std::string holder = "test case " + testCase->GetUniqueId();
        check.Pointer(holder, "file", testCase->GetFile());
        check.Pointer(holder, "window", testCase->GetWindow());
        check.Pointer(holder, "task", testCase->GetTask());
        check.Pointer(holder, "transition step", testCase->GetTransitionStep());
        check.Text(holder, "window id", testCase->GetWindowId(), live.windowIds);
        check.Text(holder, "task id", testCase->GetTaskId(), live.taskIds);
        check.Text(holder, "step id", testCase->GetStepId(), live.stepIds);
        for (const CTestStep* step : testCase->GetSteps()) {
            const std::string stepHolder = holder + " step " + step->GetNameRef();
            check.StepWindows(stepHolder, *step, true);
            check.Pointer(stepHolder, "task", step->GetTask());
            check.Pointer(stepHolder, "base step", step->GetBaseStep());
            check.Pointer(stepHolder, "transition", step->GetTransition());
            check.Text(stepHolder, "task id", step->GetTaskId(), live.taskIds);
            check.Text(stepHolder, "base step id", step->GetBaseStepId(), live.stepIds);
        }
    }
    for (const CTestScript* script : project.GetTestScripts()) {
        const std::string holder = "test script " + script->GetName();
        check.Pointer(holder, "window", script->GetWindow());
        check.Pointer(holder, "task", script->GetTask());
        check.Text(holder, "window id", script->GetWindowId(), live.windowIds);
        check.Text(holder, "task id", script->GetTaskId(), live.taskIds);
    }
}

}  // namespace

std::vector<std::string> DanglingReferences(CApplicationKav& project) {
    Checker check(project);
    check.Pointer("project", "start window", project.GetStartWindow());
    check.Pointer("project", "root task", project.GetRootTask());
    check.Pointer("project", "master file", project.GetMasterFile());
    CheckWindows(project, check);
    CheckTasks(project, check);
    CheckTestCases(project, check);
    return std::move(check.Dangling());
}
