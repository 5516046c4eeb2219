/*
 * Entered and Left keep one Depth for each place on the path and a log of Tried marks; when a node
 * leaves, its part of the log shrinks to each node's last mark, so a later Replay can set the
 * marks as that search left them. A search that ends exhausted, replayable and under the marks
 * version it began in is handed to the subclass's Learn. Learning under a new version first
 * forgets all that was learnt before. Forward learning keys failures by node and point; backward,
 * Skip walks a candidate's learnt beginnings up the current path to decide.
 */
#include "generation/PathSearchMemo.h"

#include <algorithm>
#include <functional>

#include "generation/GuiSimulation.h"
#include "generation/TaskNode.h"

// Forget drops the subclass's tables before Start empties the path and the log.
void PathSearchMemo::Clear() {
    Forget();
    Start();
}

void PathSearchMemo::Start() {
    depths_.clear();
    log_.clear();
}

void PathSearchMemo::Entered(size_t depth, CTaskNode* node, std::uint64_t version) {
    // Nodes deeper than this one have left the path, some of them cut off after a failed check.
    depths_.resize(depth + 1);
    Depth& entered = depths_[depth];
    entered = Depth{};
    entered.node = node;
    entered.version = version;
    entered.logStart = log_.size();
    entered.reachedVersion = version;
}

void PathSearchMemo::Left(size_t depth, bool exhausted, std::uint64_t version) {
    // A depth that is not on the path is ignored.
    if (depth >= depths_.size()) return;
    const Depth left = std::move(depths_[depth]);
    depths_.resize(depth);
    TriedMarks last = LastMarks(left.logStart);
    log_.resize(left.logStart);
    // The log keeps only each node's last mark from this search, so it grows by distinct nodes
    // rather than by every mark set.
    log_.insert(log_.end(), last.begin(), last.end());
    if (!exhausted || !left.replayable || left.version != version) return;
    // Whatever was learnt under an older version is discarded before learning under the new one.
    if (!Holds(version)) {
        Forget();
        learntVersion_ = version;
    }
    Learn(left, std::move(last));
}

// Example: from start the log holds (A,true),(B,true),(A,false) at 0,1,2. The first sort groups by
// node, latest first: A:2,0 then B:1. Unique keeps 2 and 1, and the descending sort gives
// (A,false),(B,true).
PathSearchMemo::TriedMarks PathSearchMemo::LastMarks(size_t start) {
    // The log's positions by node, each node's latest first: the first of each node's run is
    // its last mark. Sorting reused buffers costs less than a table of the nodes seen.
    byNode_.clear();
    for (size_t at = start; at < log_.size(); ++at) byNode_.push_back(at);
    std::sort(byNode_.begin(), byNode_.end(), [this](size_t a, size_t b) {
        const CTaskNode* x = log_[a].first;
        const CTaskNode* y = log_[b].first;
        return x != y ? std::less<const CTaskNode*>()(x, y) : a > b;
    });
    byNode_.erase(std::unique(byNode_.begin(), byNode_.end(),
                              [this](size_t a, size_t b) { return log_[a].first == log_[b].first; }),
                  byNode_.end());
    std::sort(byNode_.begin(), byNode_.end(), std::greater<>());
    TriedMarks last;
    last.reserve(byNode_.size());
    for (size_t at : byNode_) last.push_back(log_[at]);
    return last;
}

void PathSearchMemo::DeadEnd() {
    // Every node on the path gets the dead end, since each node's search contains the way that met
    // it.
    for (Depth& depth : depths_) depth.deadEnd = true;
}

void PathSearchMemo::Unreplayable() {
    for (Depth& depth : depths_) depth.replayable = false;
}

void PathSearchMemo::Replay(const TriedMarks& marks) {
    for (auto [node, tried] : marks) node->tried = tried;
    // Appending to the log lets the parent's own Left keep these marks among its last ones.
    log_.insert(log_.end(), marks.begin(), marks.end());
}

bool ForwardSearchMemo::Skip(size_t parentDepth, CTaskNode* candidate, std::uint64_t version, int /*depthLimit*/) {
    if (!Holds(version) || parentDepth >= depths_.size()) return false;
    const Depth& parent = depths_[parentDepth];
    // The candidate's point is derived from the parent's point. otherWayIn stays true once set
    // along the path, and an unknown point never leads to a skip.
    if (!parent.point.Known()) return false;
    const WalkPoint point{states_.After(candidate, parent.point.state),
                          parent.point.otherWayIn || HasOtherWayIn(*candidate, parent.node)};
    if (!point.Known()) return false;
    const auto found = failed_.find(Key(candidate, point));
    if (found == failed_.end()) return false;
    Replay(found->second);
    return true;
}

void ForwardSearchMemo::Walked(size_t depth, WalkPoint point) {
    // Only the first known point is kept; later walks do not overwrite it.
    if (depth < depths_.size() && !depths_[depth].point.Known()) depths_[depth].point = point;
}

void ForwardSearchMemo::Learn(const Depth& depth, TriedMarks marks) {
    if (depth.point.Known()) failed_.insert_or_assign(Key(depth.node, depth.point), std::move(marks));
}

bool BackwardSearchMemo::Skip(size_t parentDepth, CTaskNode* candidate, std::uint64_t version, int depthLimit) {
    if (!Holds(version) || parentDepth >= depths_.size()) return false;
    const auto found = beginnings_.find(candidate);
    if (found == beginnings_.end()) return false;
    // Each point of the candidate's beginnings is walked up the path until it fails; on the
    // way it becomes a point after each node from which the walk on fails.
    std::vector<std::pair<size_t, Failure>> learnt;
    bool anyMarksPath = found->second.deadEnd;
    bool everyMarksPath = !found->second.checkFailed;
    for (WalkPoint point : found->second.points) {
        const size_t chain = learnt.size();
        const CTaskNode* below = candidate;
        bool marksPath = false;
        for (size_t depth = parentDepth + 1;;) {
            // Climbing past depth 0 without meeting a known failure means the walk might hold, so
            // nothing is skipped.
            if (depth == 0) return false;
            const Depth& above = depths_[--depth];
            const bool otherWayIn = point.otherWayIn || HasOtherWayIn(*above.node, below);
            const int after = states_.After(above.node, point.state);
            if (after == WalkStates::kFails) {
                // A state that fails at a node counts only when FailsAgain says the failure
                // repeats. The chain then has marksPath false.
                if (!FailsAgain(*above.node, otherWayIn, depth, depthLimit)) return false;
                break;
            }
            point = {after, otherWayIn};
            if (!point.Known()) return false;
            if (const Failure* known = Reached(above, point, version)) {
                marksPath = known->marksPath;
                break;
            }
            // The new point is held back and committed by Reach only once every point has failed
            // and the limit test passes.
            learnt.emplace_back(depth, Failure{point, false});
            below = above.node;
        }
        for (size_t i = chain; i < learnt.size(); ++i) learnt[i].second.marksPath = marksPath;
        anyMarksPath = anyMarksPath || marksPath;
        everyMarksPath = everyMarksPath && marksPath;
    }
    // Backtracking within the depth limit blocks the edge to a node not marked exhausted; none
    // is left so below the parent when every way from the candidate marked the path. Otherwise
    // its nodes must lie beyond the limit, where a check that fails among them leaves the limit
    // as it is. (A check failing above lowered the limit to that node.)
    if (!everyMarksPath && static_cast<long long>(parentDepth) < depthLimit) return false;
    for (auto [depth, failure] : learnt) Reach(depths_[depth], failure, version);
    Replay(found->second.marks);
    if (anyMarksPath)
        for (size_t depth = 0; depth <= parentDepth; ++depth) depths_[depth].node->exhausted = true;
    return true;
}

void BackwardSearchMemo::Walked(size_t depth, WalkPoint point) {
    if (depth >= depths_.size()) return;
    depths_[depth].point = point;
    // Unlike forward, the latest walk's point replaces the old one, and an unknown point makes the
    // search unreplayable.
    if (!point.Known()) depths_[depth].replayable = false;
}

void BackwardSearchMemo::Failed(std::uint64_t version) {
    for (Depth& depth : depths_)
        if (depth.point.Known()) Reach(depth, {depth.point, true}, version);
}

void BackwardSearchMemo::FailedAt(size_t failing, std::uint64_t version) {
    for (size_t depth = 0; depth < depths_.size(); ++depth) {
        // Depths up to the failing node get checkFailed. The deeper ones record their points as
        // failures that did not mark the path.
        if (depth <= failing)
            depths_[depth].checkFailed = true;
        else if (depths_[depth].point.Known())
            Reach(depths_[depth], {depths_[depth].point, false}, version);
    }
}

void BackwardSearchMemo::Learn(const Depth& depth, TriedMarks marks) {
    // Nothing is learnt from a reached list filled under another version, nor from a search with
    // no failure, dead end or failed check.
    if (depth.reachedVersion != depth.version || (depth.reached.empty() && !depth.deadEnd && !depth.checkFailed))
        return;
    Beginnings beginnings{{}, depth.deadEnd, depth.checkFailed, std::move(marks)};
    for (const Failure& failure : depth.reached) beginnings.points.push_back(failure.point);
    beginnings_.insert_or_assign(depth.node, std::move(beginnings));
}

const PathSearchMemo::Failure* BackwardSearchMemo::Reached(const Depth& depth, WalkPoint point, std::uint64_t version) {
    if (depth.reachedVersion != version) return nullptr;
    const auto found = std::find_if(depth.reached.begin(), depth.reached.end(),
                                    [&](const Failure& failure) { return failure.point == point; });
    return found == depth.reached.end() ? nullptr : &*found;
}

void BackwardSearchMemo::Reach(Depth& depth, Failure failure, std::uint64_t version) {
    // A list from another version is cleared first. A point that is already listed is not added
    // twice.
    if (depth.reachedVersion != version) {
        depth.reached.clear();
        depth.reachedVersion = version;
    }
    if (!Reached(depth, failure.point, version)) depth.reached.push_back(failure);
}

bool BackwardSearchMemo::FailsAgain(const CTaskNode& node, bool otherWayIn, size_t depth, int depthLimit) {
    // The depth must be at or beyond the limit, or the check's failure would lower the limit and
    // play differently.
    return node.penalised && (otherWayIn || node.blocked) && static_cast<long long>(depth) >= depthLimit;
}
