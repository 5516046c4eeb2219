/*
 * Drives a generation run. For the task-based methods it walks the task tree in post-order, and a
 * CTaskCoverage over one shared task graph generates each plain task's test cases. For transition
 * tests it walks windows in pre-order and builds one test case per transition from CTCGNode
 * searches and a path simulation. New test cases gather in newTestCases_ until HandOver gives them
 * to the project under an undo step, and a fatal result deletes them instead.
 */
#include "generation/TCGDriver.h"

#include "generation/GuiSimulation.h"
#include "generation/MethodCodes.h"
#include "generation/SimulationSupport.h"
#include "generation/TCGNode.h"
#include "generation/TCGState.h"
#include "generation/TCGTask.h"
#include "generation/TaskCoverage.h"
#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "platform/Format.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"
#include "resources/MessageCatalogue.h"

namespace {

constexpr char kGenerateUndoName[] = "Generate Test Cases";

// Message ids for the log lines of failed transitions and for the window and transition
// announcements.
constexpr int kTransitionFailed = 44487;
constexpr int kSingleTransitionFailed = 44486;
constexpr int kWindowAnnouncement = 42028;
constexpr int kTransitionAnnouncement = 42030;

// Every data set restarts its record choice at its first record.
void RestartRecords(CApplicationKav& project) {
    for (CDataSet* dataSet : project.GetDataSets())
        dataSet->SetCurrentRecord(dataSet->GetRecords().empty() ? nullptr : dataSet->GetRecords()[0]);
}

std::string DestinationPath(const CTransitionKav& transition) { return PathText(transition.GetDestWindow()); }

}  // namespace

CTCGDriver::CTCGDriver(CApplicationKav& project, Progress& progress) : project_(project), progress_(progress) {}

CTCGDriver::~CTCGDriver() = default;

void CTCGDriver::HandOver(int kind, const CWindowKav* window, const CTransitionKav* transition, const CTaskKav* task) {
    project_.ReplaceTestCases(newTestCases_, kind, window, transition, task);
    // An undo step of its own, so that undoing the next change keeps the test cases.
    RecordUndoStep(kGenerateUndoName);
}

// ---- Task-based methods

int CTCGDriver::GenerateTaskTestCases(CTaskKav* task, int method, int& count) {
    count = 0;
    // Sub-task recursion is fatal before anything is generated or handed over.
    if (!project_.CheckSubtaskRecursion()) return kGenerationFatal;
    CTaskKav* start = task ? task : project_.GetRootTask();
    // A project without a root task succeeds with nothing made and nothing handed over, so its
    // earlier test cases stay.
    if (!start) return kGenerationSuccess;
    progress_.AddLogText(task ? Fmt("Generating test cases for task '%s' and children", task->GetName())
                              : std::string("Generating task test cases for whole project"));
    progress_.SetTotal(start->CountTasks());

    // One task graph serves every task of the run and is released before the hand-over.
    taskGraph_ = std::make_unique<CTCGTask>(project_);
    const int result = GenerateForTasks(*start, method, count);
    taskGraph_.reset();
    if (result == kGenerationFatal) {
        newTestCases_.DeleteAll();
        return result;
    }
    // Either record method bit selects the data-coverage kind, for example a method with only
    // kMethodValidRecords set; otherwise the graph-coverage test cases are replaced.
    const bool dataCoverage = method & (kMethodValidRecords | kMethodInvalidRecords);
    // A stopped run also reaches this point and hands over what was made.
    HandOver(dataCoverage ? kTestCaseDataCoverage : kTestCaseGraphCoverage, nullptr, nullptr, task);
    return result;
}

int CTCGDriver::GenerateForTasks(CTaskKav& top, int method, int& count) {
    // Each task after the tasks below it, from a list: a folder may nest deeper than the stack.
    for (CTaskKav* task : PostOrder(top))
        if (const int result = GenerateForTask(*task, method, count); result != kGenerationSuccess) return result;
    return kGenerationSuccess;
}

int CTCGDriver::GenerateForTask(CTaskKav& task, int method, int& count) {
    if (task.GetType() != kTaskPlain) return kGenerationSuccess;

    // Each task starts its data coverage at every data set's first record.
    RestartRecords(project_);
    OwningList<CTestCase> made;
    const int result = CTaskCoverage(*taskGraph_, progress_).GenerateTestCases(task, method, made);
    if (result == kGenerationFailed) {
        progress_.StepFailed();
        progress_.AddLogText(GetGlobalMessageBuffer());
        // A failed task is logged with the global message and counted as a failed step, and the
        // run continues.
        return kGenerationSuccess;
    }
    if (result == kGenerationSuccess) progress_.StepCompleted();
    // Test cases made before a stop still count and are kept, and they move into newTestCases_ in
    // their order.
    count += static_cast<int>(made.size());
    while (!made.empty()) newTestCases_.Add(made.ReleaseAt(0));
    return result;
}

// ---- Transition tests

int CTCGDriver::GenerateTransitionTests(CWindowKav* window, CTransitionKav* transition, int& count) {
    count = 0;
    if (!window) {
        progress_.AddLogText("Generating transition test cases for whole project");
        progress_.SetTotal(project_.GetWindowList().CountAllTransitions());
        // Children are reached through their parents.
        for (CWindowKav* top : project_.GetWindowList().Snapshot()) {
            if (top->GetParent()) continue;
            const int result = GenerateForWindow(top, count);
            if (result == kGenerationFatal) {
                newTestCases_.DeleteAll();
                return result;
            }
            // A stop hands over what the earlier windows made and skips the remaining top-level
            // windows.
            if (result == kGenerationStopped) {
                HandOver(kTestCaseTransition, nullptr, nullptr, nullptr);
                return result;
            }
        }
        HandOver(kTestCaseTransition, nullptr, nullptr, nullptr);
        return kGenerationSuccess;
    }
    if (transition) {
        progress_.SetTotal(1);
        CCombination combination;
        const int result = GenerateTC(window, transition, combination);
        if (result == kGenerationFatal) {
            newTestCases_.DeleteAll();
            return result;
        }
        if (result == kGenerationFailed) {
            progress_.StepFailed();
            progress_.AddLogText(FormatMessageId(kSingleTransitionFailed, DestinationPath(*transition)));
            // A failed single transition returns success without a hand-over, so the project's
            // earlier test cases for it stay.
            return kGenerationSuccess;
        }
        if (result == kGenerationSuccess) {
            progress_.StepCompleted();
            transition->SetMark(1);
            ++count;
        }
        HandOver(kTestCaseTransition, window, transition, nullptr);
        return result;
    }
    progress_.AddLogText(FormatMessageId(kWindowAnnouncement, PathText(window)));
    progress_.SetTotal(window->CountTransitions());
    const int result = GenerateForWindow(window, count);
    if (result == kGenerationFatal) {
        newTestCases_.DeleteAll();
        return result;
    }
    // Every result except fatal, stopped included, hands over what the window tree made.
    HandOver(kTestCaseTransition, window, nullptr, nullptr);
    return result;
}

int CTCGDriver::GenerateForWindow(CWindowKav* top, int& count) {
    // From a list, as windows may nest deeper than the stack.
    for (CWindowKav* window : PreOrder(*top)) {
        CCombination combination;
        for (CTransitionKav* transition : window->GetTransitions().Snapshot()) {
            const int result = GenerateTC(window, transition, combination);
            // Each transition starts from an empty combination rather than from the state the
            // previous search left.
            combination.RemoveAll();
            if (result == kGenerationFatal || result == kGenerationStopped) return result;
            // A failed transition is logged and skipped; any other non-fatal, non-stopped result
            // counts as success and marks the transition.
            if (result == kGenerationFailed) {
                progress_.StepFailed();
                progress_.AddLogText(FormatMessageId(kTransitionFailed, PathText(window), DestinationPath(*transition)));
                continue;
            }
            progress_.StepCompleted();
            transition->SetMark(1);
            ++count;
        }
    }
    return kGenerationSuccess;
}

int CTCGDriver::GenerateTC(CWindowKav* window, CTransitionKav* transition, CCombination& combination) {
    if (!transition) {
        SetMessage(41111);
        return kGenerationFatal;
    }
    progress_.AddLogText(FormatMessageId(kTransitionAnnouncement, transition->GetName(), DestinationPath(*transition)));
    // The start window must be a visible, enabled top-level window, and each problem is fatal with
    // its own message.
    CWindowKav* start = project_.GetStartWindow();
    if (!start) {
        SetMessage(44492);
        return kGenerationFatal;
    }
    if (start->GetParent()) {
        SetMessage(44495);
        return kGenerationFatal;
    }
    if (!start->IsVisible() || !start->IsEnabled()) {
        SetMessage(44496);
        return kGenerationFatal;
    }
    // The search begins with the start window existing and active.
    if (!AssignDesignator(PathText(start) + ":$Exist", "TRUE", combination) ||
        !AssignDesignator("ActiveWnd", PathText(start), combination))
        return kGenerationFatal;

    OwningList<CTestStep> path;
    OwningList<CTCGParameters> parameters;
    CTCGNode toTransition(&progress_);
    bool retry = false;
    bool deadlockLogged = false;
    for (;;) {
        // retry is false on the first pass and true after a path to the transition could not be
        // continued to the end.
        const int found = toTransition.SearchPathToTrans(window, transition, "", kStateByAction, path, "", combination,
                                                         retry, 0, parameters);
        // Every pass must leave at least one parameter set, and the first one is consumed.
        if (parameters.empty()) {
            SetMessage(41051);
            return kGenerationFatal;
        }
        parameters.Delete(parameters.front());
        if (found != kSearchFound) return found;
        const int ends = CTCGNode(&progress_).SearchPathToEnd(combination, path);
        // A path that cannot be continued to the end is logged once as a deadlock, and the search
        // runs again with retry set; other failures are returned.
        if (ends == kSearchFound) break;
        if (ends != kSearchNotFound) return ends;
        if (!deadlockLogged) progress_.AddLogText(LoadMessage(44497));
        deadlockLogged = true;
        retry = true;
    }

    CCombination simulated;
    // The path is validated on a copy, so combination keeps the state left by the searches.
    combination.CopyTo(simulated);
    bool closed = false;
    if (const int valid = SimulatePath(path, simulated, closed, false, true); valid != 1) return valid;
    auto* testCase = new CTestCase(1, kTestCaseTransition, window, transition, nullptr, transition->GetErrorCase());
    while (!path.empty()) testCase->GetSteps().Add(path.ReleaseAt(0));
    newTestCases_.Add(testCase);
    return kGenerationSuccess;
}

int CTCGDriverGenerator::Generate(const GenerationRequest& request, Progress& progress, int& count) {
    // Without a project in the request, the current application is used.
    CApplicationKav& project = request.project ? *request.project : *CurrentApplication;
    CTCGDriver driver(project, progress);
    // The transition-test bit decides the family; every other method code goes to the task-based
    // walk.
    if (request.methodCode & kMethodTransitionTest)
        return driver.GenerateTransitionTests(request.window, request.transition, count);
    return driver.GenerateTaskTestCases(request.task, request.methodCode, count);
}
