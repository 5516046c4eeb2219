/*
 * Checks a project for references that point at objects it no longer owns. LiveObjects first
 * gathers the addresses of everything the project owns: files, windows with their transitions,
 * tasks with their steps, requirements, data sets and test cases. It also gathers the identifiers
 * of steps and transitions. Checker then walks windows, tasks, requirements, test cases and
 * scripts. It compares each held pointer against those sets and reads through a pointer only after
 * it has been found live. Each problem becomes one line of text in found, in the order the walk
 * meets it.
 */
#include "tests/support/ModelReferenceCheck.h"

#include <set>

#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/FileKav.h"
#include "model/Requirement.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/TestCase.h"
#include "model/TestScript.h"
#include "model/TestStep.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"

namespace {

// The objects the project owns, by address; a pointer is read only once it is found here.
struct LiveObjects {
    // Addresses are stored as const void*, so pointers of different types can be looked up in the
    // same kind of set.
    std::set<const void*> windows, transitions, tasks, taskSteps, requirements, dataSets, files, testCases;
    // These are kept apart from the addresses so that a test step's source identifier can be
    // checked as text, with no pointer to follow.
    std::set<std::string> taskStepIds, transitionIds;

    explicit LiveObjects(CApplicationKav& project) {
        for (CFileKav* file : project.GetFiles()) files.insert(file);
        // Transitions are reached only through their windows, and steps only through their tasks;
        // an object held elsewhere is not counted as live.
        for (CWindowKav* window : project.GetWindowList().Snapshot()) {
            windows.insert(window);
            for (CTransitionKav* transition : window->GetTransitions()) {
                transitions.insert(transition);
                transitionIds.insert(transition->GetId());
            }
        }
        for (CTaskKav* task : project.GetTasks()) {
            tasks.insert(task);
            for (CTaskStep* step : task->GetSteps()) {
                taskSteps.insert(step);
                taskStepIds.insert(step->GetId());
            }
        }
        for (CRequirement* requirement : project.GetRequirements()) requirements.insert(requirement);
        for (CDataSet* dataSet : project.GetDataSets()) dataSets.insert(dataSet);
        for (CTestCase* testCase : project.GetTestCases()) testCases.insert(testCase);
    }
};

class Checker {
public:
    explicit Checker(CApplicationKav& project) : live_(project) {}

    // A pointer that is set must be one of the live objects.
    bool Pointer(const std::set<const void*>& live, const void* target, const std::string& holder,
                 const char* what) {
        // A null pointer passes. The false result means a set pointer is not live, and callers use
        // it to avoid reading through that pointer.
        if (!target || live.count(target)) return true;
        found.push_back(holder + " holds a freed or foreign " + what);
        return false;
    }
    // The identifier text kept beside a live pointer names that object.
    void Text(const std::string& text, const std::string& id, const std::string& holder, const char* what) {
        // An empty identifier text is accepted beside any pointer; only a text that names another
        // object is reported.
        if (!text.empty() && text != id)
            found.push_back(holder + " keeps the " + what + " identifier '" + text + "' of '" + id + "'");
    }

    void Window(const CWindowKav& window) {
        const std::string holder = "window '" + window.GetName() + "'";
        Pointer(live_.windows, window.GetParent(), holder, "parent window");
        for (const CWindowKav* child : window.GetChildren()) Pointer(live_.windows, child, holder, "child window");
        Pointer(live_.files, window.GetFile(), holder, "file");
        for (const CTransitionKav* transition : window.GetTransitions()) {
            const std::string of = "transition '" + transition->GetName() + "' of " + holder;
            // The start window is compared with this window only once it is known to be live; a
            // transition kept by one window must start at that window.
            if (Pointer(live_.windows, transition->GetStartWindow(), of, "start window") &&
                transition->GetStartWindow() != &window)
                found.push_back(of + " starts at another window");
            Pointer(live_.windows, transition->GetDestWindow(), of, "destination window");
        }
    }

    void Task(const CTaskKav& task) {
        const std::string holder = "task '" + task.GetName() + "'";
        Pointer(live_.tasks, task.GetParent(), holder, "parent task");
        for (const CTaskKav* child : task.GetChildren()) Pointer(live_.tasks, child, holder, "child task");
        for (const CRequirement* requirement : task.GetRequirements())
            Pointer(live_.requirements, requirement, holder, "requirement");
        Pointer(live_.files, task.GetFile(), holder, "file");
        // A start step must be one of the task's own steps, not just a live step of some other
        // task.
        if (task.GetStartStep() && !task.GetSteps().Contains(task.GetStartStep()))
            found.push_back(holder + " starts at a step it does not hold");
        for (const CTaskStep* step : task.GetSteps()) Step(*step, "step '" + step->GetName() + "' of " + holder);
    }

    void Step(const CTaskStep& step, const std::string& holder) {
        for (const CTaskStep* next : step.GetSuccessors()) Pointer(live_.taskSteps, next, holder, "successor");
        for (const CTaskStep* previous : step.GetPredecessors()) Pointer(live_.taskSteps, previous, holder, "predecessor");
        // Pointer also returns true for null, so the second test is needed before the window's
        // internal identifier is read.
        if (Pointer(live_.windows, step.GetStartWindow(), holder, "window") && step.GetStartWindow())
            Text(step.GetStartWndId(), step.GetStartWindow()->GetInternalID(), holder, "window");
        if (Pointer(live_.transitions, step.GetTransition(), holder, "transition") && step.GetTransition())
            Text(step.GetTransitionId(), step.GetTransition()->GetId(), holder, "transition");
        if (Pointer(live_.tasks, step.GetSubTask(), holder, "sub-task") && step.GetSubTask())
            Text(step.GetSubTaskId(), step.GetSubTask()->GetID(), holder, "sub-task");
        Pointer(live_.dataSets, step.GetLoopDataSet(), holder, "loop data set");
    }

    void TestCase(const CTestCase& testCase) {
        const std::string holder = "test case " + testCase.GetUniqueId();
        Pointer(live_.windows, testCase.GetWindow(), holder, "window");
        Pointer(live_.tasks, testCase.GetTask(), holder, "task");
        const CStepKav* made = testCase.GetTransitionStep();
        // The transition step is accepted if it is a live transition or a live task step, since it
        // may be either one.
        if (made && !live_.transitions.count(made) && !live_.taskSteps.count(made))
            found.push_back(holder + " holds a freed transition step");
        int index = 0;
        for (const CTestStep* step : testCase.GetSteps()) {
            // Steps are counted from one, so the first is named step 1.
            const std::string of = "step " + std::to_string(++index) + " of " + holder;
            Pointer(live_.windows, step->GetStartWindow(), of, "window");
            Pointer(live_.windows, step->GetDestWindow(), of, "destination window");
            Pointer(live_.tasks, step->GetTask(), of, "task");
            Pointer(live_.transitions, step->GetTransition(), of, "transition");
            // When the base step is already reported as dangling, the step's source identifier is
            // not checked.
            if (!Pointer(live_.taskSteps, step->GetBaseStep(), of, "base step")) continue;
            const std::string source = step->GetSourceStepId();
            // A source may be named by a task step identifier or by a transition identifier; only
            // a source found in neither set is reported.
            if (!source.empty() && !live_.taskStepIds.count(source) && !live_.transitionIds.count(source))
                found.push_back(of + " was made from '" + source + "', which is gone");
        }
    }

    void Requirement(const CRequirement& requirement) {
        const std::string holder = "requirement '" + requirement.GetID() + "'";
        Pointer(live_.requirements, requirement.GetParent(), holder, "parent");
        for (const CRequirement* child : requirement.GetChildren()) Pointer(live_.requirements, child, holder, "child");
    }

    void Script(const CTestScript& script) {
        const std::string holder = "test script '" + script.GetName() + "'";
        Pointer(live_.windows, script.GetWindow(), holder, "window");
        Pointer(live_.tasks, script.GetTask(), holder, "task");
    }

    std::vector<std::string> found;

private:
    LiveObjects live_;
};

}  // namespace

std::vector<std::string> DanglingReferences(CApplicationKav& project) {
    Checker check(project);
    // Steps are reached through their tasks here, so only steps of tasks in the project's list are
    // checked.
    for (CWindowKav* window : project.GetWindowList().Snapshot()) check.Window(*window);
    for (CTaskKav* task : project.GetTasks()) check.Task(*task);
    // A root task outside the task list is reported but not walked.
    if (CTaskKav* root = project.GetRootTask(); root && !project.GetTasks().Contains(root))
        check.found.push_back("the root task is not among the project's tasks");
    for (CRequirement* requirement : project.GetRequirements()) check.Requirement(*requirement);
    for (CTestCase* testCase : project.GetTestCases()) check.TestCase(*testCase);
    for (CTestScript* script : project.GetTestScripts()) check.Script(*script);
    return check.found;
}
