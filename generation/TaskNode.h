#pragma once
// The nodes and edges of a task graph: one node per executed copy of a task step, with the
// texts the path simulation gives it, the coverage marks of the generators, and the building
// blocks that begin at it.
#include <memory>
#include <string>
#include <vector>

#include "platform/SmallPointerList.h"
#include "model/ActionKav.h"
#include "model/LazilyMade.h"
#include "model/StepKavSparseText.h"
#include "model/TaskStep.h"
#include "model/TestStepBBInfo.h"
#include "platform/BlockPool.h"
#include "platform/ObjectList.h"

class CTaskKav;
class CTaskNode;

// The ways in or out of a node.
using NeighbourList = SmallPointerList<CTaskNode>;

// Context numbers of nodes that the path simulation adds to a path for one simulation only.
enum TemporaryNodeContext : int {
    kBlockCopyContext = -777,   // a further pass through a looping building block
    kVerifyStepContext = -999,  // a Verify step made by an action; the node owns its step
};

// A building block that begins at a node: its record for the generated test steps, and the
// task whose step calls it (named when the block's loop count is refused).
struct BlockCall {
    std::unique_ptr<CTestStepBBInfo> record;
    const CTaskKav* callingTask = nullptr;

    BlockCall Clone() const { return {std::unique_ptr<CTestStepBBInfo>(record->Clone(0)), callingTask}; }
};

// A graph has a node per executed copy of a step: they come from a pool of their own.
class CTaskNode : public PooledObject<CTaskNode> {
public:
    CTaskNode(CTaskKav* task, CTaskStep* step, CTaskKav* contextTask, int contextNumber);
    // A Verify step's node: owns the step, and takes its event as the node's event.
    CTaskNode(CTaskKav* task, std::unique_ptr<CTaskStep> verifyStep, CTaskKav* contextTask);
    CTaskNode(const CTaskNode&) = delete;
    CTaskNode& operator=(const CTaskNode&) = delete;
    virtual ~CTaskNode();

    bool IsTemporary() const { return contextNumber == kBlockCopyContext || contextNumber == kVerifyStepContext; }
    // A further pass through a looping block: a new node of the same step, level and context
    // task, reading the block calls of the graph's node.
    CTaskNode* MakeBlockCopy();
    // The node of the graph that a temporary copy stands for; the node itself otherwise.
    CTaskNode* GraphNode() { return original_ ? original_ : this; }
    const CTaskNode* GraphNode() const { return original_ ? original_ : this; }

    // The fields that most walks over the graph read come first, in the node's first two cache
    // lines; the texts, which only the simulation and the test steps read, come last.
    CTaskKav* task;   // owner of the step
    CTaskStep* step;  // not owned, except by a Verify step's node

    // 1 for the converted task's nodes, one more per sub-task call.
    int level = 0;
    // Distance from the node at which the path being built was started.
    int position = 0;
    // The weight the node had when the path search last chose it.
    int chosenWeight = 0;
    // The step's priority kept to the editors' range (1 to 999), so that no search weight is
    // zero or negative and no sum wraps; here because the searches read it of every neighbour.
    int priority;
    // The task instance the node belongs to.
    CTaskKav* contextTask;
    int contextNumber;
    // A block copy's first block calls whose loops its pass already repeats: their loop counts
    // are not read again.
    int loopedCalls = 0;

    bool covered = false;
    bool blocked = false;
    bool penalised = false;
    bool tried = false;
    bool exhausted = false;
    bool firstCopy = false;
    bool lastCopy = false;

    // Not owned; A is in B's predecessors exactly when B is in A's successors.
    NeighbourList predecessors;
    NeighbourList successors;
    // Where the node's edges begin in the graph's lists of edges by source and by target.
    size_t firstOutgoing = 0;
    size_t firstIncoming = 0;

    // The building blocks that begin at this node, outermost first. A block copy reads those of
    // the graph's node, as a walk makes and frees copies by the thousand.
    const std::vector<BlockCall>& BlockCalls() const { return GraphNode()->blockParts_.Get().calls; }
    std::vector<BlockCall>& EditBlockCalls() { return blockParts_.Edit().calls; }
    // What the test step made from this node receives: evaluated copies of the block records.
    const OwningList<CTestStepBBInfo>& StepBlockInfos() const { return blockParts_.Get().stepInfos; }
    OwningList<CTestStepBBInfo>& EditStepBlockInfos() { return blockParts_.Edit().stepInfos; }
    void ForgetStepBlockInfos() {
        if (blockParts_.IsMade()) blockParts_.Edit().stepInfos.DeleteAll();
    }
    // Added by the conversion: the data record actions of a loop over records.
    const OwningList<CActionKav>& Actions() const { return blockParts_.Get().actions; }
    OwningList<CActionKav>& EditActions() { return blockParts_.Edit().actions; }

    // The step's texts with their designators replaced, as the path simulation left them.
    // Commands, input and expected result are mostly empty: they take a pointer's room then.
    std::string event;
    SparseText commands;
    std::string description;
    SparseText input;
    std::string resultValue;
    SparseText expectedResult;

private:
    // Only nodes where building blocks or loops over records begin have any of these: the
    // others go without the room, as a large graph's nodes are many.
    struct BlockParts {
        std::vector<BlockCall> calls;
        OwningList<CTestStepBBInfo> stepInfos;
        OwningList<CActionKav> actions;
    };
    LazilyMade<BlockParts> blockParts_;

    std::unique_ptr<CTaskStep> ownedStep_;
    CTaskNode* original_ = nullptr;
};

// An edge of the graph, one per successor relation.
struct CTaskNodeConnect {
    CTaskNode* from;
    CTaskNode* to;
    bool covered = false;
    bool blocked = false;
};

// Adds "to" to from's successors and "from" to to's predecessors, each unless present.
void LinkNodes(CTaskNode& from, CTaskNode& to);
