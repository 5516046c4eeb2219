#pragma once
// What the depth-first path searches for one coverage target learn, so that no way is searched
// twice from the same state. Without it a flow with conditions costs time exponential in its
// length: the search tries every way from a node and fails, backtracks, comes to the node
// again along another way, with the same state, and tries every way from it once more.
//
// A node's search is all the search does from the node entering the path to its leaving: every
// way on from it (forward) or back to a beginning (backward). Done again under the same graph
// marks (the marks version) along ways that play the same, it chooses and fails alike, and
// every penalty and block it would set is set already. The memo then passes it over; of what
// it would leave behind, the later choices read the Tried marks (set here as it would leave
// them) and, backward, the Exhausted marks of the path (set when one of its failures set them).
//
// Forward, the ways on from a node play the same when the walk stands at the same point after
// it: the node with that point is known to fail once a search from it failed.
//
// Backward, the search backtracks from the beginning end: the nodes above a node stay while
// its beginnings are searched. The memo keeps, for each node on the path, the points after it
// from which the walk up the path failed while the node was there, and, for each node whose
// search failed, the points at which its beginnings leave it. A candidate is passed over when
// each of its points, walked up the path by the steps learnt, comes to a point known to fail
// or to a node whose check fails from it as it did before.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "generation/WalkStates.h"

class CTaskNode;

class PathSearchMemo {
public:
    explicit PathSearchMemo(const WalkStates& states) : states_(states) {}
    PathSearchMemo(const PathSearchMemo&) = delete;
    PathSearchMemo& operator=(const PathSearchMemo&) = delete;
    virtual ~PathSearchMemo() = default;

    // A new target: nothing learnt holds any more.
    void Clear();

    // ---- Told by the search, with the graph's marks version
    // A path begins with the target's node.
    void Start();
    // The node is put on the path at depth (0: the target's node).
    void Entered(size_t depth, CTaskNode* node, std::uint64_t version);
    void Tried(CTaskNode* node, bool tried) { log_.emplace_back(node, tried); }
    // The node at depth leaves the path; exhausted: its search is over, and failed.
    void Left(size_t depth, bool exhausted, std::uint64_t version);
    // The path met a dead end, which marks it exhausted.
    void DeadEnd();
    // Something befell the path that the memo does not play again (a check that failed
    // otherwise than it learns): the searches of its nodes are not learnt.
    void Unreplayable();
    // Whether the search of the candidate, chosen for the node at parentDepth, is known to fail.
    // If so the marks are set as it would leave them, and the search goes on with the next
    // candidate as though it had searched this one. depthLimit: the backward search's.
    virtual bool Skip(size_t parentDepth, CTaskNode* candidate, std::uint64_t version, int depthLimit) = 0;

    // ---- Told by the simulation of a path: the point after the node at depth (unknown when
    // the walk is not closed there).
    virtual void Walked(size_t depth, WalkPoint point) = 0;

    // Tried marks, each with the node it was set on.
    using TriedMarks = std::vector<std::pair<CTaskNode*, bool>>;

protected:
    // A point from which the walk on failed, and whether that failure marked the path exhausted.
    struct Failure {
        WalkPoint point;
        bool marksPath;
    };
    struct Depth {
        CTaskNode* node = nullptr;
        std::uint64_t version = 0;  // at the node's entry
        size_t logStart = 0;
        // Its search can play again alike: every walk was closed at it, and nothing befell it
        // that the memo does not play again.
        bool replayable = true;
        WalkPoint point;
        // Backward: the points after the node from which the walk on failed, under reachedVersion.
        std::vector<Failure> reached;
        std::uint64_t reachedVersion = 0;
        bool deadEnd = false;       // a way from it met one
        bool checkFailed = false;   // a way from it failed its check at it or beyond
    };

    // The node's search failed, replayable and under one version, the one learnt under.
    virtual void Learn(const Depth& depth, TriedMarks marks) = 0;
    virtual void Forget() = 0;
    // Sets the marks and counts them to the search that skips.
    void Replay(const TriedMarks& marks);
    // Whether what was learnt holds under the version.
    bool Holds(std::uint64_t version) const { return version == learntVersion_; }

    const WalkStates& states_;
    std::vector<Depth> depths_;

private:
    // Of the log's marks from start on, each node's last one, the latest first.
    TriedMarks LastMarks(size_t start);

    // Every Tried mark set since the path began, reduced to each node's last one for the
    // searches that are over.
    TriedMarks log_;
    std::vector<size_t> byNode_;  // LastMarks' positions of the log, kept for the next node
    std::uint64_t learntVersion_ = 0;
};

class ForwardSearchMemo : public PathSearchMemo {
public:
    using PathSearchMemo::PathSearchMemo;

    bool Skip(size_t parentDepth, CTaskNode* candidate, std::uint64_t version, int depthLimit) override;
    // The point after a node stays while it is on the path.
    void Walked(size_t depth, WalkPoint point) override;
    // The walk's point after the node at depth, while it is on the path; unknown before a walk
    // passed it.
    WalkPoint PointAt(size_t depth) const { return depth < depths_.size() ? depths_[depth].point : WalkPoint{}; }

private:
    static NodeAndNumber Key(const CTaskNode* node, WalkPoint point) {
        return {node, point.state * 2 + (point.otherWayIn ? 1 : 0)};
    }
    void Learn(const Depth& depth, TriedMarks marks) override;
    void Forget() override { failed_.clear(); }

    // The nodes with the points from which the search failed, with the marks it left.
    std::unordered_map<NodeAndNumber, TriedMarks, NodeAndNumberHash> failed_;
};

class BackwardSearchMemo : public PathSearchMemo {
public:
    using PathSearchMemo::PathSearchMemo;

    bool Skip(size_t parentDepth, CTaskNode* candidate, std::uint64_t version, int depthLimit) override;
    // The points of the path's latest walk.
    void Walked(size_t depth, WalkPoint point) override;
    // Every way on from the path of the latest walk failed, under the version it was walked
    // in, and the path was marked exhausted.
    void Failed(std::uint64_t version);
    // The check of the latest walk failed at the node at depth, under the version it was
    // walked in: a failure on the way up for the nodes below it, one of their beginnings for
    // the others.
    void FailedAt(size_t depth, std::uint64_t version);

private:
    struct Beginnings {
        std::vector<WalkPoint> points;
        bool deadEnd;
        bool checkFailed;
        TriedMarks marks;
    };
    void Learn(const Depth& depth, TriedMarks marks) override;
    void Forget() override { beginnings_.clear(); }
    // How the walk up the path fails from the point after the node at depth, or null when that
    // is not known.
    static const Failure* Reached(const Depth& depth, WalkPoint point, std::uint64_t version);
    static void Reach(Depth& depth, Failure failure, std::uint64_t version);
    // Whether a walk that comes to the node above at the point fails there as it did before: the
    // node is penalised, blocked or passed with another way in, and the limit is at it already.
    static bool FailsAgain(const CTaskNode& node, bool otherWayIn, size_t depth, int depthLimit);

    std::unordered_map<const CTaskNode*, Beginnings> beginnings_;
};
