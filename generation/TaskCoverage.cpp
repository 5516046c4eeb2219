#include "generation/TaskCoverage.h"

#include <algorithm>

#include "conditions/ParsedConditions.h"
#include "generation/CoverageTargets.h"
#include "generation/GenerationSettings.h"
#include "generation/NodePrefetch.h"
#include "generation/TCGTask.h"
#include "generation/TaskTestCases.h"
#include "generation/TestCaseGenerator.h"
#include "model/ApplicationKav.h"
#include "model/TaskKav.h"
#include "platform/Format.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"

namespace {

constexpr int kFirstPathFailed = 44514;
constexpr int kSecondPathFailed = 44548;
// The check of the backward half alone.
constexpr size_t kNoForwardHalf = static_cast<size_t>(-1);

void MarkExhausted(const std::deque<CTaskNode*>& path) {
    for (CTaskNode* node : path) node->exhausted = true;
}

}  // namespace

CTaskCoverage::CTaskCoverage(CTCGTask& graph, Progress& progress)
    : graph_(graph), progress_(progress), search_(graph, &progress) {}

int CTaskCoverage::GenerateTestCases(CTaskKav& task, int method, OwningList<CTestCase>& out) {
    // Every path searched is simulated: each condition, event and action text parses once.
    const ParsedConditionsScope parsedTexts;
    progress_.AddLogText(Fmt("Generating test cases for task '%s'", task.GetName()));
    // A search the memos pass over writes none of its lines: the detailed log runs every
    // search, so that it reads as it always has.
    memoizing_ = !GetGenerationSettings().detailedLog;
    search_.UseMemos(memoizing_ ? &forwardMemo_ : nullptr, memoizing_ ? &backwardMemo_ : nullptr);
    if (task.GetSteps().size() < 2) {
        SetMessage(44031, task.GetName());
        return kGenerationFailed;
    }
    const bool projectWide = graph_.GetProject().GetOldTaskMode();
    CTaskNode* entry = FindEntry(task);
    int result = kGenerationFailed;
    if (entry) {
        std::unique_ptr<CoverageTarget> target = MakeCoverageTarget(method, graph_, task, *entry, progress_);
        result = kGenerationSuccess;
        number_ = 1;
        firstUnreachable_.clear();
        const size_t earlier = out.size();
        for (bool more = target && target->First(); more; more = target->Next()) {
            const TargetOutcome outcome = CoverTarget(task, *target, out);
            if (outcome == TargetOutcome::kStopped) {
                result = kGenerationStopped;
                break;
            }
            if (outcome == TargetOutcome::kFailed) {
                out.DeleteAll();
                result = kGenerationFailed;
                break;
            }
        }
        // Targets that no valid path reaches are passed by silently while others get test
        // cases; a task none of whose targets has one failed, and says which target failed first.
        if (result == kGenerationSuccess && out.size() == earlier && !firstUnreachable_.empty()) {
            SetGlobalMessage(firstUnreachable_);
            result = kGenerationFailed;
        }
    }
    if (!projectWide) graph_.Clear();
    return result;
}

CTaskNode* CTaskCoverage::FindEntry(CTaskKav& task) {
    if (graph_.GetProject().GetOldTaskMode()) {
        // The shallowest instance of the task in the project's graph.
        CTaskNode* entry = nullptr;
        for (CTaskNode* node : graph_.GetNodes())
            if (node->contextTask == &task && (!entry || node->level < entry->level)) entry = node;
        if (!entry) SetMessage(44032, task.GetName());
        return entry;
    }
    graph_.Clear();
    if (graph_.ConvertTask(&task) != 1) return nullptr;
    graph_.BuildConnections();
    // A task whose start step is not among its steps converts to nothing.
    if (!graph_.GetStartNode()) SetMessage(44031, task.GetName());
    return graph_.GetStartNode();
}

CTaskCoverage::TargetOutcome CTaskCoverage::CoverTarget(CTaskKav& task, CoverageTarget& target,
                                                        OwningList<CTestCase>& out) {
    backward_.clear();
    forward_.clear();
    joined_.clear();
    depthLimit_ = kNoDepthLimit;
    states_.Clear();
    forwardMemo_.Clear();
    backwardMemo_.Clear();
    observing_ = false;
    target.Announce();
    for (;;) {
        // The backward half: from the target to a beginning of the graph.
        const int backwardResult = search_.CreatePathFromNode(target.From(), true, backward_, depthLimit_);
        if (backwardResult == kPathStopped) return TargetOutcome::kStopped;
        if (backwardResult == kNoFurtherPath) {
            target.MarkUnreachable();
            const std::string why = target.UnreachableMessage();
            Trace(why);
            if (firstUnreachable_.empty()) firstUnreachable_ = why;
            return TargetOutcome::kDone;
        }
        if (backwardResult == kPathDeadEnd) {
            MarkExhausted(backward_);
            continue;
        }
        joined_.assign(backward_.begin(), backward_.end());
        CTaskNode* failing = nullptr;
        const std::uint64_t marks = graph_.GetMarksVersion();
        const int backwardCheck = CheckPath(target, kFirstPathFailed, failing, kNoForwardHalf);
        if (backwardCheck < 0) return TargetOutcome::kFailed;
        if (backwardCheck == 0) {
            depthLimit_ = std::min(depthLimit_, failing->position);
            if (graph_.GetMarksVersion() == marks) backwardMemo_.FailedAt(static_cast<size_t>(failing->position), marks);
            continue;
        }

        // The forward half: from the target to an end of the graph, backtracking past the
        // node at which the joined path failed.
        forward_.clear();
        for (;;) {
            const int forwardResult = search_.CreatePathFromNode(target.To(), false, forward_, -1);
            if (forwardResult == kPathStopped) return TargetOutcome::kStopped;
            if (forwardResult != kPathComplete) {
                MarkExhausted(backward_);
                // No way on from this backward half held.
                if (graph_.GetMarksVersion() == marks) backwardMemo_.Failed(marks);
                break;
            }
            const size_t backwardLength = joined_.size();
            const size_t skipped = target.JoinsForwardStart() ? 0 : 1;
            joined_.insert(joined_.end(), forward_.begin() + static_cast<std::ptrdiff_t>(skipped), forward_.end());
            const int joinedCheck = CheckPath(target, kSecondPathFailed, failing, backwardLength - skipped);
            if (joinedCheck < 0) return TargetOutcome::kFailed;
            if (joinedCheck == 1) return MakeTestCase(task, target, out);
            joined_.resize(backwardLength);
            auto failed = std::find(forward_.begin(), forward_.end(), failing);
            // Failing inside the backward half, as a repeated block can: that half must change.
            if (failed == forward_.end()) {
                backwardMemo_.Unreplayable();
                break;
            }
            forward_.erase(failed + 1, forward_.end());
        }
    }
}

int CTaskCoverage::CheckPath(CoverageTarget& target, int messageId, CTaskNode*& failing, size_t forwardStart) {
    combination_.RemoveAll();
    bool otherWayIn = false;
    // The check needs the nodes of the path as searched only.
    TaskPathOptions options;
    options.keepResults = false;
    if (observing_ && forwardStart == kNoForwardHalf) {
        options.afterNode = [this](size_t index, const CCombination& combination, bool closed, bool wayIn) {
            ObserveBackward(index, combination, closed, wayIn);
        };
    } else if (observing_) {
        options.afterNode = [this, forwardStart](size_t index, const CCombination& combination, bool closed,
                                                 bool wayIn) {
            if (index >= forwardStart) ObserveForward(index - forwardStart, combination, closed, wayIn);
        };
    }
    lastState_ = WalkStates::kUnknown;
    const int result =
        SimulateTaskPath(joined_, combination_, target.DataSetInUse(), false, failing, otherWayIn, options);
    if (result != 0) return result;
    // With no block to repeat before it, the walk failed at the node after the last it passed.
    if (forwardStart == kNoForwardHalf && lastState_ != WalkStates::kUnknown)
        states_.Learn(failing, lastState_, WalkStates::kFails);
    if (!observing_ && memoizing_) {
        // The first failure of the target: what the memos learn from here on is worth the
        // watching. The walks of the backward half so far went unseen.
        observing_ = true;
        backwardMemo_.Unreplayable();
    }
    Trace(FormatMessageId(messageId, failing->task->GetName(), failing->step->GetName()));
    graph_.Penalise(failing);
    if (!otherWayIn) graph_.BlockNode(failing);
    return 0;
}

void CTaskCoverage::ObserveBackward(size_t index, const CCombination& combination, bool closed, bool otherWayIn) {
    const int state = closed ? states_.Number(combination) : WalkStates::kUnknown;
    if (index > 0 && lastState_ != WalkStates::kUnknown && state != WalkStates::kUnknown)
        states_.Learn(backward_[index], lastState_, state);
    lastState_ = state;
    backwardMemo_.Walked(backward_.size() - 1 - index, {state, otherWayIn});
}

void CTaskCoverage::ObserveForward(size_t depth, const CCombination& combination, bool closed, bool otherWayIn) {
    // A node's point stays while it is on the path: only the nodes entered since are new.
    if (forwardMemo_.PointAt(depth).Known()) return;
    const WalkPoint point{closed ? states_.Number(combination) : WalkStates::kUnknown, otherWayIn};
    const WalkPoint before = depth > 0 ? forwardMemo_.PointAt(depth - 1) : WalkPoint{};
    if (before.Known() && point.Known()) states_.Learn(forward_[depth], before.state, point.state);
    forwardMemo_.Walked(depth, point);
}

CTaskCoverage::TargetOutcome CTaskCoverage::MakeTestCase(CTaskKav& task, CoverageTarget& target,
                                                         OwningList<CTestCase>& out) {
    combination_.RemoveAll();
    ClearGlobalMessage();
    // The path as searched: the simulation below takes a block that loops zero times out of
    // joined_, yet its steps and connections count as covered, or each would become a target
    // of its own and yield this same path again.
    const TaskPath searched = joined_;
    CTaskNode* failing = nullptr;
    bool otherWayIn = false;
    if (SimulateTaskPath(joined_, combination_, target.DataSetInUse(), true, failing, otherWayIn) != 1)
        return TargetOutcome::kFailed;
    std::unique_ptr<CTestCase> testCase = CreateTestCase(graph_, task, number_, target.TestCaseKind(), joined_);
    RemoveTemporaryNodes(joined_);
    if (!testCase) return TargetOutcome::kFailed;
    testCase->SetErrorCase(target.ErrorCase());
    progress_.AddLogText(Fmt("Test case '%s' generated", testCase->GetDisplayName()));
    out.Add(testCase.release());
    ++number_;
    for (size_t i = 1; i < searched.size(); ++i) {
        PrefetchNodesAhead<NodeReads::kHead>(searched, i);
        graph_.SetCovered(searched[i - 1], searched[i]);
    }
    return TargetOutcome::kDone;
}

void CTaskCoverage::Trace(const std::string& line) const {
    if (GetGenerationSettings().detailedLog) progress_.AddLogText(line);
}
