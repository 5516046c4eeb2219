// The coverage marks of a task graph: what generated test cases have covered, and what the
// path searches found unusable.
#include "generation/TCGTask.h"

#include <algorithm>

// Searches whichever of the two neighbour lists is shorter, then turns the place found into the
// edge through that node's offsets. For example, with 2 successors of from and 5 predecessors of
// to, from's successors are searched. Null when the nodes are not linked.
CTaskNodeConnect* CTCGTask::FindConnection(const CTaskNode* from, const CTaskNode* to) const {
    if (from->successors.size() <= to->predecessors.size()) {
        const auto it = std::find(from->successors.begin(), from->successors.end(), to);
        return it == from->successors.end() ? nullptr
                                            : OutgoingConnection(from, static_cast<size_t>(it - from->successors.begin()));
    }
    const auto it = std::find(to->predecessors.begin(), to->predecessors.end(), from);
    return it == to->predecessors.end() ? nullptr
                                        : IncomingConnection(to, static_cast<size_t>(it - to->predecessors.begin()));
}

// A node's outgoing edges lie together in connections_ from firstOutgoing, the i-th for its i-th
// successor; an index past the list's end gives null.
CTaskNodeConnect* CTCGTask::OutgoingConnection(const CTaskNode* node, size_t index) const {
    const size_t at = node->firstOutgoing + index;
    return at < connections_.size() ? &connections_[at] : nullptr;
}

// The same for incoming edges, which incoming_ holds as pointers, the i-th for the i-th
// predecessor.
CTaskNodeConnect* CTCGTask::IncomingConnection(const CTaskNode* node, size_t index) const {
    const size_t at = node->firstIncoming + index;
    return at < incoming_.size() ? incoming_[at] : nullptr;
}

bool CTCGTask::IsConnectionCovered(const CTaskNode* from, const CTaskNode* to) const {
    const CTaskNodeConnect* edge = FindConnection(from, to);
    return edge && edge->covered;
}

// Both nodes are marked even when no edge joins them; only a new edge mark advances marksVersion_,
// a node mark does not.
void CTCGTask::SetCovered(CTaskNode* from, CTaskNode* to) {
    from->covered = true;
    to->covered = true;
    // Found among from's successors, as the search that chose to went through them already.
    auto it = std::find(from->successors.begin(), from->successors.end(), to);
    if (it == from->successors.end()) return;
    CTaskNodeConnect* edge = OutgoingConnection(from, static_cast<size_t>(it - from->successors.begin()));
    if (!edge || edge->covered) return;
    edge->covered = true;
    ++marksVersion_;
}

void CTCGTask::Penalise(CTaskNode* node) {
    if (node->penalised) return;
    node->penalised = true;
    ++marksVersion_;
}

void CTCGTask::BlockConnection(CTaskNode* from, CTaskNode* to) {
    if (CTaskNodeConnect* edge = FindConnection(from, to)) BlockEdges({edge});
}

// Blocking the node's outgoing edges can in turn block successors whose last open way in they
// were.
void CTCGTask::BlockNode(CTaskNode* node) {
    if (node->blocked) return;
    node->blocked = true;
    ++marksVersion_;
    std::vector<CTaskNodeConnect*> edges;
    for (size_t i = 0; i < node->predecessors.size(); ++i) edges.push_back(IncomingConnection(node, i));
    for (size_t i = 0; i < node->successors.size(); ++i) edges.push_back(OutgoingConnection(node, i));
    BlockEdges(std::move(edges));
}

// What is blocked in the end does not depend on the order: a node is blocked once every way
// into it is.
void CTCGTask::BlockEdges(std::vector<CTaskNodeConnect*> edges) {
    // A work list instead of recursion: an edge already blocked is skipped, so each is blocked at
    // most once and the loop ends on any graph, loops included.
    while (!edges.empty()) {
        CTaskNodeConnect* edge = edges.back();
        edges.pop_back();
        if (!edge || edge->blocked) continue;
        edge->blocked = true;
        ++marksVersion_;
        CTaskNode* to = edge->to;
        if (to->blocked) continue;
        bool open = false;
        // A missing incoming edge counts as open. Example: X with ways in from A and B stays open
        // after A to X is blocked, and is blocked once B to X is too.
        for (size_t i = 0; i < to->predecessors.size() && !open; ++i) {
            const CTaskNodeConnect* incoming = IncomingConnection(to, i);
            open = !incoming || !incoming->blocked;
        }
        if (open) continue;
        to->blocked = true;
        ++marksVersion_;
        // All the newly blocked node's edges go on the list, so its outgoing ones are blocked and
        // the blocking spreads onward.
        for (size_t i = 0; i < to->predecessors.size(); ++i) edges.push_back(IncomingConnection(to, i));
        for (size_t i = 0; i < to->successors.size(); ++i) edges.push_back(OutgoingConnection(to, i));
    }
}

// Covered and penalised marks stay; marksVersion_ advances even when nothing was blocked.
void CTCGTask::ResetBlocked() {
    ++marksVersion_;
    for (CTaskNode* node : nodes_) node->blocked = false;
    for (CTaskNodeConnect& edge : connections_) edge.blocked = false;
}

// from is left on the node returned, so a call with it unchanged returns that node again until it
// is covered or blocked. The start node is never returned.
CTaskNode* CTCGTask::FindUncoveredNode(int contextNumber, size_t& from) const {
    for (; from < nodes_.size(); ++from) {
        CTaskNode* node = nodes_[from];
        if (!node->covered && !node->blocked && node != startNode_ && node->contextNumber == contextNumber) return node;
    }
    return nullptr;
}

// An edge belongs to the context of its source node.
CTaskNodeConnect* CTCGTask::FindUncoveredConnection(int contextNumber, size_t& from) const {
    for (; from < connections_.size(); ++from) {
        CTaskNodeConnect& edge = connections_[from];
        if (!edge.covered && !edge.blocked && edge.from->contextNumber == contextNumber) return &edge;
    }
    return nullptr;
}
