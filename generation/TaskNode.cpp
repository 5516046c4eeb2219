/*
 * Builds the nodes of a task graph: plain step nodes, Verify-step nodes that own their step, and
 * temporary block copies that point back at the graph's node. It also links two nodes both ways.
 */
#include "generation/TaskNode.h"

#include <algorithm>

#include "model/TaskStep.h"

CTaskNode::CTaskNode(CTaskKav* task, CTaskStep* step, CTaskKav* contextTask, int contextNumber)
    : task(task), step(step), priority(std::clamp(step->GetPriority(), 1, 999)), contextTask(contextTask),
      contextNumber(contextNumber) {}

CTaskNode::CTaskNode(CTaskKav* task, std::unique_ptr<CTaskStep> verifyStep, CTaskKav* contextTask)
    : CTaskNode(task, verifyStep.get(), contextTask, kVerifyStepContext) {
    ownedStep_ = std::move(verifyStep);
    // The walk goes on after a Verify step's node, so nothing else fills its event.
    event = step->GetEvent();
}

CTaskNode::~CTaskNode() = default;

// The copy has no neighbours and is owned by the caller; original_ is the graph's node even when a
// copy is copied.
CTaskNode* CTaskNode::MakeBlockCopy() {
    auto* copy = new CTaskNode(task, step, contextTask, kBlockCopyContext);
    copy->level = level;
    copy->original_ = GraphNode();
    copy->loopedCalls = loopedCalls;
    return copy;
}

void LinkNodes(CTaskNode& from, CTaskNode& to) {
    if (!from.successors.Contains(&to)) from.successors.push_back(&to);
    if (!to.predecessors.Contains(&from)) to.predecessors.push_back(&from);
}
