// The directed searches of random testing, for when random extension stops finding new
// coverage: a randomized breadth search from the walk's end, the exploration of the blocks
// next to it, and paths constructed to uncovered steps through the steps that enable them.
#include <algorithm>
#include <unordered_map>

#include "conditions/ConditionContext.h"
#include "conditions/ConditionEvaluator.h"
#include "conditions/ConditionTree.h"
#include "generation/RandomTesting.h"
#include "generation/SimulationSupport.h"
#include "generation/TCGNode.h"
#include "model/ActionKav.h"
#include "model/ConditionKav.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "platform/Clock.h"
#include "platform/TextUtil.h"

namespace {

// The depth of the constructive search's recursion through enabling steps.
constexpr int kConstructiveDepth = 5;
// Depths of the breadth searches that explore adjacent blocks.
constexpr int kAdjacentDepth = 15;
// kAdjacentDepth bounds the search inside the walk's current block; kEntryDepth bounds the
// searches started from another block's entry node.
constexpr int kEntryDepth = 20;
// A breadth search gives up after this many milliseconds.
constexpr std::uint32_t kSearchTimeLimit = 5000;

// Whether a state recorded for a node stands for the new one: each of its variables has the
// same value there.
bool SameState(const CCombination& recorded, const CCombination& state) {
    // Only the recorded variables are compared, ignoring case, so extra variables in the new state
    // don't matter, but a recorded variable missing from it makes the states differ.
    return std::all_of(recorded.GetVariables().begin(), recorded.GetVariables().end(), [&](const CVariable* v) {
        const CVariable* now = state.FindVariable(v->GetName());
        return now && EqualsNoCase(now->GetValuesOneLine(), v->GetValuesOneLine());
    });
}

// Unlike SourceStep in path simulation, there is no base step here: the transition if present,
// else the step itself.
const CStepKav& Source(const CTaskNode& node) {
    const CTaskStep& step = *node.step;
    return step.GetTransition() ? static_cast<const CStepKav&>(*step.GetTransition()) : step;
}

bool IsOpeningAction(const CActionKav& action) {
    return EqualsNoCase(action.GetName(), "OpenWindow") || EqualsNoCase(action.GetName(), "OpenModalDialog");
}

// The action opens the window or a window above it.
bool OpensWindowOf(const CActionKav& action, const CWindowKav& window) {
    if (!IsOpeningAction(action)) return false;
    // Opening any ancestor also counts: each window up the parent chain is compared by path text
    // with the action's first argument, ignoring case.
    for (const CWindowKav* w = &window; w; w = w->GetParent())
        if (EqualsNoCase(FirstArgumentName(action), PathText(w))) return true;
    return false;
}

// The action gives the designator a value: a SetAttribute on it, or the opening of the window
// whose existence it names.
bool Sets(const CActionKav& action, const std::string& designator) {
    const std::string named = FirstArgumentName(action);
    if (EqualsNoCase(action.GetName(), "SetAttribute")) return EqualsNoCase(named, designator);
    // For example, with designator "Dlg:$Exist" (10 characters against the suffix's 7), an
    // OpenWindow whose first argument is "Dlg" sets it; the strict size check keeps a bare
    // ":$Exist" from matching.
    static const std::string exist = ":$Exist";
    return IsOpeningAction(action) && designator.size() > exist.size() &&
           EqualsNoCase(designator.substr(designator.size() - exist.size()), exist) &&
           EqualsNoCase(named, designator.substr(0, designator.size() - exist.size()));
}

}  // namespace

// Tries up to three searches in order on a scratch walk and stops at the first success; any result
// other than 0 or 1, such as a stop or a timeout, is returned at once.
int CTCRandomTesting::ConstructiveSearch(CTCRandomWalk& walk) {
    if (walk.IsEmpty()) return 0;
    CTCRandomWalk scratch;
    // The scratch walk starts from a copy of the last node only, so the real walk is left alone
    // until a search succeeds.
    scratch.CopyLastNodeFrom(walk);
    bool success = false;
    if (strategy_ & kStrategyRandomSearch) {
        bool found = false;
        // allowRestart lets the search go on at the block entry nodes when a graph ends.
        const int searched = RandomSearch(scratch, dfsDepth_, true, nullptr, found);
        if (searched != 0 && searched != 1) return searched;
        success = searched == 1;
        if (success) Trace("Randomized DFS uncovered an element");
    }
    if (!success && (strategy_ & kStrategyAdjacentBlocks)) {
        const int explored = ExploreAdjacentBlocks(scratch);
        if (explored != 0 && explored != 1) return explored;
        success = explored == 1;
        if (success) Trace("Exploration of adjacent Building Blocks uncovered an element");
    }
    // The constructive search runs only when covering steps is part of the goal.
    if (!success && (strategy_ & kStrategyConstructive) && (coverage_->GetGoal() & kGoalSteps)) {
        for (const CTCGTask* graph : taskGraphs_) {
            for (CTaskNode* node : graph->GetNodes()) {
                // Start nodes and covered nodes are no targets; the first node reached ends both
                // loops.
                if (node == graph->GetStartNode() || node->covered) continue;
                bool found = false;
                const int constructed = ConstructPathToGoal(node, scratch, found, kConstructiveDepth);
                if (constructed != 0 && constructed != 1) return constructed;
                success = constructed == 1;
                if (success) break;
            }
            if (success) break;
        }
        if (success) Trace("Constructive Path Search Method has uncovered an element.");
    }
    if (!success) return 0;
    // The scratch walk began at the walk's last node.
    CTaskNode* last = walk.LastNode();
    std::vector<CTaskNode*> gained;
    walk.AppendFrom(scratch, gained);
    bool increase = false;
    coverage_->AccountWalkCoverage(last, gained, increase, false);
    return 1;
}

// A search from the walk's last node that picks frontier entries in random order, extends each by
// one playable candidate, and succeeds when a candidate adds coverage or is the goal; it returns 0
// when the frontier runs dry or the time limit passes, and returns an interruption code as soon as
// Interrupted reports one.
int CTCRandomTesting::RandomSearch(CTCRandomWalk& walk, int depth, bool allowRestart, const CTaskNode* goal,
                                   bool& found) {
    found = false;
    if (walk.IsEmpty()) return 0;
    const std::uint32_t began = GetClock().TickCount();
    OwningList<CTCRandomWalk> frontier;
    frontier.Add(new CTCRandomWalk)->CopyLastNodeFrom(walk);
    // The states in which each node was reached already.
    std::unordered_map<const CTaskNode*, OwningList<CCombination>> reached;
    while (!frontier.empty()) {
        // Taking a random frontier entry makes the order random rather than first in, first out.
        const std::unique_ptr<CTCRandomWalk> current(frontier.ReleaseAt(RandomIndex(frontier.size())));
        const NeighbourList& successors = current->LastNode()->successors;
        std::span<CTaskNode* const> candidates = successors;
        // Without allowRestart a graph's end has no candidates, and that path ends there.
        if (successors.empty() && allowRestart) candidates = blockEntryNodes_;
        for (CTaskNode* candidate : candidates) {
            auto extended = std::make_unique<CTCRandomWalk>();
            extended->CopyFrom(*current);
            const int simulated = SimulateStep(*extended, candidate);
            if (simulated < 0) return -1;
            // A candidate that can't be played in this state is skipped.
            if (simulated == 0) continue;
            OwningList<CCombination>& states = reached[candidate];
            // A node reached again in a state equal to one recorded for it is pruned, which ends
            // loops that change nothing.
            if (std::any_of(states.begin(), states.end(),
                            [&](const CCombination* s) { return SameState(*s, extended->State()); }))
                continue;
            extended->State().CopyTo(*states.Add(new CCombination));
            bool increase = false;
            coverage_->AccountCoverage(extended->LastNode(), candidate, increase, true);
            if (increase || candidate == goal) {
                extended->Append(candidate);
                std::vector<CTaskNode*> gained;
                walk.AppendFrom(*extended, gained);
                // found is true only for a coverage increase; reaching the goal alone returns 1
                // with found false.
                found = increase;
                return 1;
            }
            // For example, with the walk at 4 nodes and this path at 2, length is 3, and the path
            // is kept only if 4 + 3 < length_ and 3 < depth.
            const int length = static_cast<int>(extended->NodeCount()) + 1;
            if (static_cast<int>(walk.NodeCount()) + length < length_ && length < depth) {
                extended->Append(candidate);
                frontier.Add(extended.release());
            }
        }
        if (const int interrupted = Interrupted()) return interrupted;
        // The limit is measured from this search's start; unsigned subtraction still gives the
        // elapsed time when the tick count wraps.
        if (GetClock().TickCount() - began > kSearchTimeLimit) return 0;
    }
    return 0;
}

// Three stages: a random search within the current block if it is not fully covered, a depth-first
// search, then a random search from each entry node of a block that is not fully covered.
int CTCRandomTesting::ExploreAdjacentBlocks(CTCRandomWalk& walk) {
    if (walk.IsEmpty()) return 0;
    CTCRandomWalk copy;
    copy.CopyFrom(walk);
    auto fullyCovered = [](const CTCGTask* graph) {
        return graph->IsCovered() && graph->GetCoveredCount() >= graph->GetTarget();
    };
    const CTCGTask* block = coverage_->FindTaskGraph(walk.LastNode());
    bool found = false;
    if (block && !fullyCovered(block)) {
        const int searched = RandomSearch(copy, kAdjacentDepth, false, nullptr, found);
        // RandomSearch changes its walk only when it returns 1, so after a 0 the copy still
        // matches the walk for the next stage.
        if (searched == 1) walk.CopyFrom(copy);
        if (searched != 0) return searched;
    }
    // A 0 here, where no successor could be played, ends the exploration without trying the entry
    // nodes.
    const int deep = DepthFirstSearch(copy, found);
    if (deep != 1) return deep;
    if (found) {
        walk.CopyFrom(copy);
        return 1;
    }
    for (CTaskNode* entry : blockEntryNodes_) {
        if (fullyCovered(coverage_->FindTaskGraph(entry))) continue;
        CTCRandomWalk attempt;
        bool increase = false;
        const int extended = ExtendedCopy(walk, entry, attempt, increase);
        if (extended < 0) return -1;
        if (extended == 0) continue;
        // An entry that itself adds coverage counts as success without a search.
        const int searched = increase ? 1 : RandomSearch(attempt, kEntryDepth, false, nullptr, found);
        if (searched == 1) walk.CopyFrom(attempt);
        if (searched != 0) return searched;
    }
    return 0;
}

// Follows the first playable successor at each level, returning 1 at the end of a graph or the
// walk's length even without an increase; it moves on to the next successor only when the deeper
// call returns 0, and copies the result into walk only when coverage increased.
int CTCRandomTesting::DepthFirstSearch(CTCRandomWalk& walk, bool& found) {
    found = false;
    if (walk.IsEmpty()) return 0;
    if (const int interrupted = Interrupted()) return interrupted;
    const NeighbourList& successors = walk.LastNode()->successors;
    // An end of its graph, or of the walk's length.
    if (successors.empty() || static_cast<int>(walk.NodeCount()) >= length_) return 1;
    for (CTaskNode* successor : successors) {
        CTCRandomWalk attempt;
        bool increase = false;
        const int extended = ExtendedCopy(walk, successor, attempt, increase);
        if (extended < 0) return -1;
        if (extended == 0) continue;
        const int deeper = increase ? 1 : DepthFirstSearch(attempt, found);
        // found may also have been set by the deeper call.
        found = found || increase;
        if (deeper == 1 && found) walk.CopyFrom(attempt);
        if (deeper != 0) return deeper;
    }
    return 0;
}

// Coverage is counted before the node is appended, so the previous last node is the origin; any
// result other than 1 from SimulateStep is returned with the copy left partly extended.
int CTCRandomTesting::ExtendedCopy(const CTCRandomWalk& walk, CTaskNode* node, CTCRandomWalk& extended,
                                   bool& increase) {
    extended.CopyFrom(walk);
    const int simulated = SimulateStep(extended, node);
    if (simulated != 1) return simulated;
    coverage_->AccountCoverage(extended.LastNode(), node, increase, true);
    extended.Append(node);
    return 1;
}

// When the depth-first search finds nothing, the goal's predecessor path is appended; if a step on
// it can't be played, the first step able to enable it becomes a goal one level deeper, and the
// goal is tried again after that.
int CTCRandomTesting::ConstructPathToGoal(CTaskNode* goal, CTCRandomWalk& walk, bool& found, int depth) {
    found = false;
    if (!goal || depth <= 0) return 0;
    if (const int interrupted = Interrupted()) return interrupted;
    int result = DepthFirstSearch(walk, found);
    if (result != 1 || found) return result;
    CTaskNode* failing = nullptr;
    // A 0 here leaves in failing the node that couldn't be played, which FindEnablers starts from.
    if ((result = AppendGoalPath(goal, walk, found, failing)) != 0) return result;

    const std::vector<CTaskNode*> enablers = FindEnablers(*failing, walk);
    if (enablers.empty()) return 0;
    bool enabled = false;
    // Only the first enabler is tried; depth limits how far this recursion goes.
    result = ConstructPathToGoal(enablers.front(), walk, enabled, depth - 1);
    if (result != 1) return result;
    // The deeper search already added coverage, which counts as success even though this goal was
    // not reached.
    if (enabled) {
        found = true;
        return 1;
    }
    // The walk reached the enabling step: on to the goal once more.
    if ((result = DepthFirstSearch(walk, found)) != 1 || found) return result;
    result = AppendGoalPath(goal, walk, found, failing);
    return result;
}

// Builds the path from the graph's start to the goal by following each node's first predecessor,
// e.g. goal C with B and A before it gives C, B, A, start, then A, B, C; playing it on a copy of
// the state leaves the walk untouched on failure.
int CTCRandomTesting::AppendGoalPath(CTaskNode* goal, CTCRandomWalk& walk, bool& found, CTaskNode*& failing) {
    found = false;
    TaskPath path;
    for (CTaskNode* node = goal; node; node = node->predecessors.empty() ? nullptr : node->predecessors.front())
        path.push_back(node);
    path.pop_back();  // the graph's start node
    std::reverse(path.begin(), path.end());
    CCombination state;
    walk.State().CopyTo(state);
    const int simulated = SimulateSteps(path, state, walk.Records(), failing);
    if (simulated != 1) return simulated;
    // found reports whether the appended path added coverage.
    coverage_->AccountWalkCoverage(walk.LastNode(), path, found, true);
    for (CTaskNode* node : path) walk.Append(node);
    state.CopyTo(walk.State());
    return 1;
}

std::vector<CTaskNode*> CTCRandomTesting::FindEnablers(const CTaskNode& failing, const CTCRandomWalk& walk) const {
    // What the failing step lacks: its window, or values under which its conditions hold.
    const CWindowKav* window = failing.step->GetStartWindow();
    const CVariable* exists = window ? walk.State().FindVariable(PathText(window) + ":$Exist") : nullptr;
    // The window counts as missing unless its ":$Exist" variable reads TRUE, ignoring case.
    const bool windowMissing = window && !(exists && EqualsNoCase(exists->GetValuesOneLine(), "TRUE"));
    std::vector<std::string> wanted;
    for (CConditionKav* condition : Source(failing).GetConditions()) {
        CConditionTree* tree = condition->Parse();
        // Conditions that can't be parsed or already hold need nothing.
        if (!tree || EvaluateToBool(InitConditionContext(), tree, walk.State()) == 1) continue;
        CCombination values;
        int steps = 0;
        // The names of the variables in values that make the condition TRUE become designators to
        // supply.
        if (tree->FindSatisfyingValues("TRUE", false, values, InitConditionContext(), steps) != 1) continue;
        for (const CVariable* value : values.GetVariables()) wanted.push_back(value->GetName());
        tree->ResetSearch(values);
    }

    std::vector<CTaskNode*> enablers;
    for (const CTCGTask* graph : taskGraphs_)
        for (CTaskNode* node : graph->GetNodes()) {
            if (node == graph->GetStartNode()) continue;
            const auto& actions = Source(*node).GetActions();
            const bool supplies = std::any_of(actions.begin(), actions.end(), [&](const CActionKav* action) {
                return (windowMissing && OpensWindowOf(*action, *window)) ||
                       std::any_of(wanted.begin(), wanted.end(), [&](const std::string& d) { return Sets(*action, d); });
            });
            if (!supplies) continue;
            CCombination state;
            walk.State().CopyTo(state);
            CTaskNode* failed = nullptr;
            // Each candidate is played alone on a copy of the state, so only steps playable right
            // now are returned.
            if (SimulateSteps({node}, state, walk.Records(), failed) == 1) enablers.push_back(node);
        }
    return enablers;
}
