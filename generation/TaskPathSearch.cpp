/*
 * ChooseNextNode picks a neighbour by weight. Extend keeps picking until the path reaches a node
 * without neighbours in its direction, or finds none it may take. CreatePathFromNode either starts
 * a path or backtracks it before extending again. The nodes' tried, chosenWeight, position and
 * exhausted fields carry the search from one call to the next, so a path handed back for
 * backtracking must be the one the last call left. Each step is reported to the memo of its
 * direction with the graph's marks version.
 */
#include "generation/TaskPathSearch.h"

#include <algorithm>

#include "generation/GenerationSettings.h"
#include "generation/PathSearchMemo.h"
#include "generation/TCGTask.h"
#include "model/TaskKav.h"
#include "platform/Format.h"
#include "platform/Progress.h"

namespace {

// Priorities run from 1 to 999, so a covered edge's target (1001 to 1999) always weighs more than
// an uncovered one, and a penalised node (2001 to 3999) more than any unpenalised one. The
// heaviest, 3999, stays below kUnreachableWeight.
constexpr int kPenalty = 2000;
constexpr int kCoveredEdge = 1000;
// Weights from here on are never chosen.
constexpr int kUnreachableWeight = 9999;

std::string NodeName(const CTaskNode& node) { return node.task->GetName() + "/" + node.step->GetName(); }

}  // namespace

int CTaskPathSearch::Weight(const CTaskNode* candidate, const CTaskNodeConnect* edge) {
    int weight = candidate->priority;
    if (candidate->penalised) weight += kPenalty;
    if (edge && edge->covered) weight += kCoveredEdge;
    return weight;
}

CTaskNode* CTaskPathSearch::ChooseNextNode(CTaskNode* node, CTaskNode* current, bool backward) {
    return ChooseNextNode(node, current, backward, nullptr);
}

CTaskNode* CTaskPathSearch::ChooseNextNode(CTaskNode* node, CTaskNode* current, bool backward, PathSearchMemo* memo) {
    const NeighbourList& candidates = backward ? node->predecessors : node->successors;
    int threshold = 0;
    // A first choice clears the tried marks of every neighbour; threshold 0 lets any weight, all
    // being at least 1, compete.
    if (!current) {
        for (CTaskNode* candidate : candidates) {
            candidate->tried = false;
            if (memo) memo->Tried(candidate, false);
        }
    } else {
        current->tried = true;
        if (memo) memo->Tried(current, true);
        // The weight current was chosen at: a penalty it got since must not hide the lighter
        // alternatives that come after it.
        threshold = current->chosenWeight;
    }
    // Alternatives come by increasing weight; among equal weights in list order after current.
    CTaskNode* choice = nullptr;
    int best = kUnreachableWeight;
    bool currentPassed = false;
    // Example: weights 5, 3, 5, 3 in list order. The first call picks the second (lightest, first
    // in order), then the fourth (equal weight, after current), then the first (lightest above 3),
    // then the third.
    for (size_t i = 0; i < candidates.size(); ++i) {
        CTaskNode* candidate = candidates[i];
        if (candidate == current) currentPassed = true;
        if (candidate->tried) continue;
        const CTaskNodeConnect* edge =
            backward ? graph_.IncomingConnection(node, i) : graph_.OutgoingConnection(node, i);
        if (edge && edge->blocked) continue;
        const int weight = Weight(candidate, edge);
        if (weight == threshold && currentPassed) {
            choice = candidate;
            best = weight;
            currentPassed = false;
        } else if (weight > threshold && weight < best) {
            choice = candidate;
            best = weight;
        }
    }
    if (choice) choice->chosenWeight = best;
    return choice;
}

int CTaskPathSearch::CreatePathFromNode(CTaskNode* node, bool backward, std::deque<CTaskNode*>& path,
                                        int depthLimit) {
    if (Tracing())
        Trace(Fmt("CreatePathFromNode (%s/%s, %d, %d, %d)", node->task->GetName(), node->step->GetName(),
                  backward ? 1 : 0, static_cast<int>(path.size()), depthLimit));
    node->position = 0;
    if (progress_ && progress_->ShouldStop()) return kPathStopped;

    PathSearchMemo* memo = backward ? backwardMemo_ : forwardMemo_;
    if (path.empty()) {
        node->exhausted = false;
        path.push_back(node);
        if (memo) {
            memo->Start();
            memo->Entered(0, node, graph_.GetMarksVersion());
        }
        return Extend(backward, path, memo);
    }
    // A path of the start node alone has nothing to backtrack.
    if (path.size() < 2) {
        path.clear();
        return kNoFurtherPath;
    }
    CTaskNode* current = backward ? path.front() : path.back();
    // The first node dropped is a beginning when backward; forward it failed its check.
    bool exhausted = backward;
    for (;;) {
        // Backtracking stops at the start node rather than dropping it: reaching it means every
        // alternative was used.
        if (current == node) {
            path.clear();
            return kNoFurtherPath;
        }
        backward ? path.pop_front() : path.pop_back();
        if (memo) memo->Left(path.size(), exhausted, graph_.GetMarksVersion());
        CTaskNode* end = backward ? path.front() : path.back();
        CTaskNode* alternative = ChooseNextNode(end, current, backward, memo);
        // Each alternative the memo passes over becomes current, so it is marked tried and the
        // next choice follows its weight; path.size() - 1 is the place the alternative would take.
        while (alternative && memo && memo->Skip(path.size() - 1, alternative, graph_.GetMarksVersion(), depthLimit)) {
            current = alternative;
            alternative = ChooseNextNode(end, current, backward, memo);
        }
        if (alternative) {
            if (backward && Tracing()) Trace("BACKTRACK END at " + NodeName(*end));
            alternative->position = end->position + 1;
            alternative->exhausted = false;
            backward ? path.push_front(alternative) : path.push_back(alternative);
            if (memo) memo->Entered(path.size() - 1, alternative, graph_.GetMarksVersion());
            return Extend(backward, path, memo);
        }
        // Only backward, with a real limit, within it, and unless end is marked exhausted;
        // BlockEdges may then block end too once none of its ways in is open.
        if (backward && end->position <= depthLimit && depthLimit != kNoDepthLimit && !end->exhausted)
            graph_.BlockConnection(current, end);
        current = end;
        exhausted = true;
    }
}

int CTaskPathSearch::Extend(bool backward, std::deque<CTaskNode*>& path, PathSearchMemo* memo) {
    for (;;) {
        CTaskNode* last = backward ? path.front() : path.back();
        // A node without neighbours in the direction is a beginning or an end of the graph.
        if ((backward ? last->predecessors : last->successors).empty()) return kPathComplete;
        CTaskNode* next = ChooseNextNode(last, nullptr, backward, memo);
        if (!next) {
            if (backward && Tracing()) Trace("DEAD END at " + NodeName(*last));
            // The path is kept as it is, so a later call can backtrack from its working end.
            if (memo) memo->DeadEnd();
            return kPathDeadEnd;
        }
        next->position = last->position + 1;
        next->exhausted = false;
        backward ? path.push_front(next) : path.push_back(next);
        if (memo) memo->Entered(path.size() - 1, next, graph_.GetMarksVersion());
    }
}

bool CTaskPathSearch::Tracing() const { return progress_ && GetGenerationSettings().detailedLog; }

// Callers check Tracing first, as progress_ may be null.
void CTaskPathSearch::Trace(const std::string& line) const { progress_->AddLogText(line); }
