#pragma once
// A task turned into one flat directed graph: the task's steps with the steps of every
// sub-task they call, one node per executed copy of a step. The coverage and random
// generators walk this graph, never the task model, and keep their coverage marks in it.
//
// In the old task mode of a project the graph of the whole project (from its root task) is
// built once, when the object is made, and serves every task of a run; otherwise each task's
// generation converts that task afresh.
#include <cstdint>
#include <vector>

#include "generation/BuildingBlockNumbers.h"
#include "generation/TaskNode.h"
#include "platform/ObjectList.h"

class CApplicationKav;
class CTaskKav;

class CTCGTask {
public:
    // In the old task mode, converts the root task (a failure is shown in an error box and
    // leaves an empty graph) and builds the edges; not for a graph that only ever holds the
    // task it converts itself (ownTaskOnly).
    explicit CTCGTask(CApplicationKav& project, bool ownTaskOnly = false);
    CTCGTask(const CTCGTask&) = delete;
    CTCGTask& operator=(const CTCGTask&) = delete;
    virtual ~CTCGTask();

    // Replaces the graph by the nodes of the task and of every sub-task it calls. 1, or -1
    // with the message in the global message buffer (the caller clears the graph then).
    int ConvertTask(CTaskKav* task);
    // One edge per (node, successor) pair, in node order.
    void BuildConnections();
    // Deletes every edge and node.
    void Clear();

    // ---- Coverage marks

    // The edge from -> to, or null: found among the shorter of from's successors and to's
    // predecessors.
    CTaskNodeConnect* FindConnection(const CTaskNode* from, const CTaskNode* to) const;
    // The edge to the node's index-th successor (from its index-th predecessor) without a
    // look-up; null while the edges are not made.
    CTaskNodeConnect* OutgoingConnection(const CTaskNode* node, size_t index) const;
    CTaskNodeConnect* IncomingConnection(const CTaskNode* node, size_t index) const;
    bool IsConnectionCovered(const CTaskNode* from, const CTaskNode* to) const;
    // Both nodes and the edge between them (when there is one).
    void SetCovered(CTaskNode* from, CTaskNode* to);
    // The node failed a check: the searches prefer other ways from now on.
    void Penalise(CTaskNode* node);
    // A blocked node is left out of paths; blocking spreads along edges: a node all of whose
    // incoming edges are blocked is blocked, and a blocked node blocks all its edges.
    void BlockNode(CTaskNode* node);
    void BlockConnection(CTaskNode* from, CTaskNode* to);
    void ResetBlocked();
    // Changes whenever these functions change a mark that the path searches weigh or obey (a
    // node penalised or blocked, an edge covered or blocked, the blocks reset): what a search
    // learnt under one version holds only while the version stays.
    std::uint64_t GetMarksVersion() const { return marksVersion_; }
    // The first node (edge) of the context instance that is neither covered nor blocked; the
    // start node is never a target. Null when none. The search begins at index from and leaves
    // from at the node (edge) found: those before it stay covered, blocked or of another
    // instance until the blocks are reset.
    CTaskNode* FindUncoveredNode(int contextNumber, size_t& from) const;
    CTaskNodeConnect* FindUncoveredConnection(int contextNumber, size_t& from) const;

    // ---- Random testing's marks of the graph as a whole

    // A walk has entered the building block.
    bool IsCovered() const { return covered_; }
    void MarkCovered() { covered_ = true; }
    // How many of the block's elements the coverage goal counts, and how many walks covered.
    int GetTarget() const { return target_; }
    void SetTarget(int target) { target_ = target; }
    int GetCoveredCount() const { return coveredCount_; }
    void AddCoveredElement() { ++coveredCount_; }

    CApplicationKav& GetProject() const { return project_; }
    const OwningList<CTaskNode>& GetNodes() const { return nodes_; }
    const std::vector<CTaskNodeConnect>& GetConnections() const { return connections_; }
    CTaskNode* GetStartNode() const { return startNode_; }
    CTaskKav* GetRootTask() const { return rootTask_; }
    // Restarted for each test case built from the graph.
    BuildingBlockNumbers& GetBlockNumbers() { return blockNumbers_; }

private:
    // What a conversion carries from one task's nodes to the next: the context of the sub-task
    // instances, and the nodes that call a sub-task or stand for a blank step, in graph order,
    // noted as they are made so that no pass over the whole graph looks for them; and the
    // nodes taken out of the graph, which leave it together at the end, as taking each out by
    // itself would search the whole graph for it.
    struct Conversion {
        CTaskKav* contextTask = nullptr;
        int contextNumber = 0;
        int instances = 0;
        std::vector<CTaskNode*> calls;
        std::vector<CTaskNode*> blanks;
        std::vector<CTaskNode*> dropped;
    };

    // The nodes of one task without its sub-tasks, chained copy after copy, the last copy of
    // each step linked to the first copies of its successors. 1, or -1 with W0840 for a loop
    // count outside 0..1000.
    int BuildTaskNodes(CTaskKav* task, CTaskNode*& start, std::vector<CTaskNode*>& nodes, Conversion& conversion);
    // Expands every call, then bridges the blank steps.
    int ExpandAndBridge(Conversion& conversion);
    // Puts the sub-task's nodes in place of the node that calls it, and drops the call.
    int ExpandSubTaskCall(CTaskNode* call, Conversion& conversion);
    // Bridges the nodes of blank steps and drops them.
    int RemoveBlankNodes(Conversion& conversion);
    // Takes the nodes out of the graph and deletes them.
    void DropNodes(std::vector<CTaskNode*>& dropped);
    // Blocks the edge, and its target when no way into it is left open; blocking spreads
    // without a call per node it reaches, so a long chain cannot exhaust the stack.
    void BlockEdges(std::vector<CTaskNodeConnect*> edges);

    CApplicationKav& project_;
    BuildingBlockNumbers blockNumbers_;
    OwningList<CTaskNode> nodes_;
    // By source, so that a node's edges lie together; made at once, so that none moves. The
    // look-ups hand out edges whose marks change, as they hand out nodes.
    mutable std::vector<CTaskNodeConnect> connections_;
    std::vector<CTaskNodeConnect*> incoming_;  // by target, in each node's predecessor order
    CTaskNode* startNode_ = nullptr;
    CTaskKav* rootTask_ = nullptr;
    std::uint64_t marksVersion_ = 0;
    bool covered_ = false;
    int target_ = 0;
    int coveredCount_ = 0;
};
