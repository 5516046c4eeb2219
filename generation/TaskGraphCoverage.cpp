// The coverage marks of a task graph: what generated test cases have covered, and what the
// path searches found unusable.
#include "generation/TCGTask.h"

#include <algorithm>

CTaskNodeConnect* CTCGTask::FindConnection(const CTaskNode* from, const CTaskNode* to) const {
    auto it = edgeIndex_.find({from, to});
    return it == edgeIndex_.end() ? nullptr : it->second;
}

CTaskNodeConnect* CTCGTask::OutgoingConnection(const CTaskNode* node, size_t index) const {
    const size_t at = node->firstOutgoing + index;
    return at < connections_.size() ? connections_[at] : nullptr;
}

CTaskNodeConnect* CTCGTask::IncomingConnection(const CTaskNode* node, size_t index) const {
    const size_t at = node->firstIncoming + index;
    return at < incoming_.size() ? incoming_[at] : nullptr;
}

bool CTCGTask::IsConnectionCovered(const CTaskNode* from, const CTaskNode* to) const {
    const CTaskNodeConnect* edge = FindConnection(from, to);
    return edge && edge->covered;
}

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
    CTaskNodeConnect* edge = FindConnection(from, to);
    if (!edge || edge->blocked) return;
    edge->blocked = true;
    ++marksVersion_;
    if (to->blocked) return;
    for (const CTaskNode* predecessor : to->predecessors) {
        const CTaskNodeConnect* incoming = FindConnection(predecessor, to);
        if (!incoming || !incoming->blocked) return;
    }
    BlockNode(to);
}

void CTCGTask::BlockNode(CTaskNode* node) {
    if (node->blocked) return;
    node->blocked = true;
    ++marksVersion_;
    for (CTaskNode* predecessor : node->predecessors) BlockConnection(predecessor, node);
    for (CTaskNode* successor : node->successors) BlockConnection(node, successor);
}

void CTCGTask::ResetBlocked() {
    ++marksVersion_;
    for (CTaskNode* node : nodes_) node->blocked = false;
    for (CTaskNodeConnect* edge : connections_) edge->blocked = false;
}

CTaskNode* CTCGTask::FindUncoveredNode(int contextNumber, size_t& from) const {
    for (; from < nodes_.size(); ++from) {
        CTaskNode* node = nodes_[from];
        if (!node->covered && !node->blocked && node != startNode_ && node->contextNumber == contextNumber) return node;
    }
    return nullptr;
}

CTaskNodeConnect* CTCGTask::FindUncoveredConnection(int contextNumber, size_t& from) const {
    for (; from < connections_.size(); ++from) {
        CTaskNodeConnect* edge = connections_[from];
        if (!edge->covered && !edge->blocked && edge->from->contextNumber == contextNumber) return edge;
    }
    return nullptr;
}
