/*
 * Tests converting tasks into the node graph. They cover loops over records or counts copied into
 * chained nodes, sub-task calls spliced in with their own context numbers and levels, bridging of
 * blank steps, building-block records, spreading of blocked flags, edge lookups, searches for
 * uncovered targets, and the old task mode. Each test builds a flow with the TaskFlowTest helpers,
 * calls ConvertTask, and checks nodes by step name. ConvertTask returns 1 on success, or -1 with a
 * message left in the global buffer. Some tests run on a small stack to show that the work does
 * not nest a call per node or per task.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "generation/TCGTask.h"
#include "model/DataSet.h"
#include "platform/MessageBuffer.h"
#include "tests/generation/TaskFlows.h"
#include "tests/import/SmallStack.h"

namespace {

class TaskGraphTest : public TaskFlowTest {
protected:
    // The nodes' step names in graph order.
    std::vector<std::string> NodeNames() const { return StepNames(graph.GetNodes().Snapshot()); }
};

}  // namespace

TEST_F(TaskGraphTest, ALoopOverRecordsGivesOneChainedNodePerRecord) {
    CDataSet* data = project.AddDataSet("Customers");
    // Two valid and three invalid records. The second conversion below, with mode 4 alone, yields
    // the three invalid ones, and 2|4 yields all five.
    for (auto [name, valid] : {std::pair{"V1", 1}, {"I1", 0}, {"V2", 1}, {"I2", 0}, {"I3", 0}})
        data->GetRecords().Add(new CDataRecord(name, valid, 1));
    CTaskKav* task = project.AddTask("T");
    CTaskStep* start = Blank(*task, "Start");
    CTaskStep* loop = Step(*task, "Enter", {start});
    loop->SetLoopMode(2 | 4);
    loop->SetLoopDataSet(data);
    Step(*task, "Save", {loop});
    Step(*task, "Print", {loop});

    ASSERT_EQ(graph.ConvertTask(task), 1);
    std::vector<CTaskNode*> copies = NodesOf("Enter");
    ASSERT_EQ(copies.size(), 5u);
    for (size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(copies[i]->firstCopy, i == 0);
        EXPECT_EQ(copies[i]->lastCopy, i == 4);
        // The copies form a chain. Only the first copy is entered from Start, and each later copy
        // is entered from the copy before it.
        EXPECT_EQ(StepNames(copies[i]->predecessors),
                  std::vector<std::string>{i == 0 ? "Start" : "Enter"});
        // Only the last copy leads on to the loop step's own successors, so Save and Print follow
        // the whole loop rather than each record.
        const std::vector<std::string> next =
            i == 4 ? std::vector<std::string>{"Save", "Print"} : std::vector<std::string>{"Enter"};
        EXPECT_EQ(StepNames(copies[i]->successors), next);
    }
    // Checks the link goes to the exact earlier copy, not just to some node that is also named
    // Enter.
    EXPECT_EQ(copies[1]->predecessors[0], copies[0]);

    loop->SetLoopMode(4);  // invalid records only
    ASSERT_EQ(graph.ConvertTask(task), 1);
    // Three, not 5 + 3, so converting again replaces the nodes of the previous conversion instead
    // of adding to them.
    EXPECT_EQ(NodesOf("Enter").size(), 3u);
}

TEST_F(TaskGraphTest, LoopCountsAreBoundedAndAnEmptyCountRunsOnce) {
    CTaskKav* task = project.AddTask("T");
    CTaskStep* start = Blank(*task, "Start");
    CTaskStep* loop = Step(*task, "Repeat", {start});
    loop->SetLoopMode(1);
    struct Case {
        const char* count;
        size_t nodes;  // 0: refused
    } cases[] = {{"0", 1}, {"no number", 1}, {"3", 3}, {"1000", 1000}, {"1001", 0}, {"-1", 0}, {"99999999999", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        loop->SetLoopCount(c.count);
        // Cleared per case so the comparison below sees only the message from this conversion.
        ClearGlobalMessage();
        if (c.nodes == 0) {
            EXPECT_EQ(graph.ConvertTask(task), -1);
            EXPECT_EQ(GetGlobalMessageBuffer(),
                      "Error in loop for task 'T':\nLoop expression does not evaluate to a number between 0 and 1000! "
                      "[W0840]");
            // The refused conversion is cleared explicitly, and the next case then starts from an
            // empty graph.
            graph.Clear();
            EXPECT_TRUE(graph.GetNodes().empty());
        } else {
            ASSERT_EQ(graph.ConvertTask(task), 1);
            EXPECT_EQ(NodesOf("Repeat").size(), c.nodes);
        }
    }
}

TEST_F(TaskGraphTest, SubTasksAreSplicedInWithTheirOwnContexts) {
    CTaskKav* block = project.AddTask("Block", nullptr, kTaskBuildingBlock);
    Step(*block, "B1");
    CTaskKav* sub = project.AddTask("Sub");
    Step(*sub, "S1");
    CTaskKav* task = project.AddTask("T");
    CTaskStep* start = Blank(*task, "Start");
    CTaskStep* first = Call(*task, "CallSub1", sub, {start});
    CTaskStep* block1 = Call(*task, "CallBlock", block, {first});
    CTaskStep* second = Call(*task, "CallSub2", sub, {block1});
    Step(*task, "End", {second});

    ASSERT_EQ(graph.ConvertTask(task), 1);
    // The calling task's own nodes come first, then each called instance's nodes in call order.
    // The call steps themselves leave no node.
    EXPECT_EQ(NodeNames(), (std::vector<std::string>{"Start", "End", "S1", "B1", "S1"}));
    const std::vector<CTaskNode*> subNodes = NodesOf("S1");
    ASSERT_EQ(subNodes.size(), 2u);
    EXPECT_EQ(subNodes[0]->contextTask, sub);
    // Each call to a plain task opens a new context numbered 1, 2, ... in order.
    EXPECT_EQ(subNodes[0]->contextNumber, 1);
    EXPECT_EQ(subNodes[1]->contextNumber, 2);
    const CTaskNode* b1 = NodesOf("B1")[0];
    // A building block does not open a context. Its nodes keep the caller's task and context 0 but
    // sit one level deeper, at 2, while T's own nodes are level 1.
    EXPECT_EQ(b1->contextTask, task);
    EXPECT_EQ(b1->contextNumber, 0);
    EXPECT_EQ(b1->level, 2);
    EXPECT_EQ(NodesOf("End")[0]->level, 1);
    // Start -> S1 -> B1 -> S1 -> End
    EXPECT_EQ(StepNames(graph.GetStartNode()->successors), std::vector<std::string>{"S1"});
    // b1 is a pointer to const, and the expected vector holds non-const pointers, hence the cast.
    EXPECT_EQ(Listed(subNodes[0]->successors), std::vector<CTaskNode*>{const_cast<CTaskNode*>(b1)});
    EXPECT_EQ(Listed(b1->successors), std::vector<CTaskNode*>{subNodes[1]});
    EXPECT_EQ(StepNames(subNodes[1]->successors), std::vector<std::string>{"End"});
}

// Calls inside called tasks expand too, each instance in the order the graph reaches it, and
// the blank steps of every task, called or not, are bridged.
TEST_F(TaskGraphTest, NestedCallsExpandInGraphOrderAndTheirBlankStepsAreBridged) {
    CTaskKav* inner = project.AddTask("Inner");
    CTaskStep* innerStart = Step(*inner, "I1");
    Step(*inner, "I2", {Blank(*inner, "InnerGap", {innerStart})});
    CTaskKav* sub = project.AddTask("Sub");
    CTaskStep* subStart = Step(*sub, "S1");
    Step(*sub, "S2", {Call(*sub, "CallInner", inner, {Blank(*sub, "SubGap", {subStart})})});
    CTaskKav* task = project.AddTask("T");
    CTaskStep* start = Blank(*task, "Start");
    CTaskStep* first = Call(*task, "CallSub1", sub, {start});
    CTaskStep* gap = Blank(*task, "Gap", {first});
    Step(*task, "End", {Call(*task, "CallSub2", sub, {gap})});

    ASSERT_EQ(graph.ConvertTask(task), 1);
    // Sub's two instances are numbered first, as 1 and 2. The Inner instances called from them
    // come next, as 3 and 4.
    EXPECT_EQ(NodeNames(), (std::vector<std::string>{"Start", "End", "S1", "S2", "S1", "S2", "I1", "I2", "I1", "I2"}));
    std::vector<int> contexts;
    for (const CTaskNode* node : graph.GetNodes()) contexts.push_back(node->contextNumber);
    EXPECT_EQ(contexts, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4}));
    // Start -> S1 -> I1 -> I2 -> S2 -> S1 -> I1 -> I2 -> S2 -> End
    std::vector<std::string> walk;
    // Following only the first successor is enough because every step here has one way out once
    // calls and blank gaps are removed.
    for (const CTaskNode* node = graph.GetStartNode(); node;
         node = node->successors.empty() ? nullptr : node->successors[0])
        walk.push_back(node->step->GetName());
    EXPECT_EQ(walk, (std::vector<std::string>{"Start", "S1", "I1", "I2", "S2", "S1", "I1", "I2", "S2", "End"}));
}

TEST_F(TaskGraphTest, ABuildingBlockRecordsItsCallOnItsFirstStep) {
    CTaskKav* block = project.AddTask("Login", nullptr, kTaskBuildingBlock);
    block->SetTestGoal("goal");
    block->GetParameters().Add(new CAttributeKav("User", 4, ""));
    CTaskStep* blockStart = Blank(*block, "Begin");
    Step(*block, "Type", {blockStart});
    CTaskKav* task = project.AddTask("T");
    CTaskStep* start = Blank(*task, "Start");
    CTaskStep* call = Call(*task, "DoLogin", block, {start});
    call->GetAttributes().Add(new CAttributeKav("User", 4, "bob"));
    // Loop mode 8 with an expression as count. The record keeps that expression text as its note.
    call->SetLoopMode(8);
    call->SetLoopCount("#@T:n#");

    ASSERT_EQ(graph.ConvertTask(task), 1);
    // The blank first step of the block is bridged; its record moves on to the next step.
    EXPECT_EQ(NodeNames(), (std::vector<std::string>{"Start", "Type"}));
    const CTaskNode* type = NodesOf("Type")[0];
    ASSERT_EQ(type->BlockCalls().size(), 1u);
    const CTestStepBBInfo& record = *type->BlockCalls()[0].record;
    EXPECT_EQ(type->BlockCalls()[0].callingTask, task);
    // The record's name is empty, its depth is the block's nesting depth of 1, and its goal is the
    // block's test goal.
    EXPECT_EQ(record.GetName(), "");
    EXPECT_EQ(record.GetDepth(), 1);
    EXPECT_EQ(record.GetTestGoal(), "goal");
    EXPECT_EQ(record.GetHierarchy(), "@Login");
    EXPECT_EQ(record.GetNote(), "#@T:n#");
    ASSERT_EQ(record.GetAttributes().size(), 1u);
    // Parameter names are prefixed with the block's hierarchy, and the value comes from the call's
    // attribute "bob" rather than the parameter's empty default.
    EXPECT_EQ(record.GetAttributes()[0]->GetName(), "@Login:User");
    EXPECT_EQ(record.GetAttributes()[0]->GetValue(), "bob");
}

TEST_F(TaskGraphTest, ASubTaskLoopingOverRecordsStartsAndAdvancesTheRecordPointer) {
    CDataSet* data = project.AddDataSet("Customers");
    data->GetRecords().Add(new CDataRecord("V1", 1, 1));
    data->GetRecords().Add(new CDataRecord("V2", 1, 1));
    CTaskKav* block = project.AddTask("Enter", nullptr, kTaskBuildingBlock);
    Step(*block, "Type");
    CTaskKav* task = project.AddTask("T");
    CTaskStep* start = Blank(*task, "Start");
    CTaskStep* call = Call(*task, "EachCustomer", block, {start});
    call->SetLoopMode(2);
    call->SetLoopDataSet(data);

    ASSERT_EQ(graph.ConvertTask(task), 1);
    std::vector<CTaskNode*> types = NodesOf("Type");
    ASSERT_EQ(types.size(), 2u);
    std::vector<std::string> actions;
    // Collects each copy's actions as "name(first argument, second argument)" so that both copies'
    // actions compare in one list.
    for (const CTaskNode* node : types)
        for (const CActionKav* action : node->Actions())
            actions.push_back(action->GetName() + "(" + action->GetArguments()[0]->GetValue() + ", " +
                              action->GetArguments()[1]->GetValue() + ")");
    // The first copy resets the data set's record pointer, and the next copy advances it, so each
    // pass works on the following record.
    EXPECT_EQ(actions, (std::vector<std::string>{"ResetDataRecord(#~Customers#, v)",
                                                 "NextDataRecord(#~Customers#, v)"}));
    EXPECT_EQ(Listed(types[0]->successors), std::vector<CTaskNode*>{types[1]});
}

TEST_F(TaskGraphTest, RefusesAFolderAsSubTaskAndATaskThatCallsItself) {
    CTaskKav* folder = project.AddTask("F", nullptr, kTaskFolder);
    CTaskKav* task = project.AddTask("T");
    CTaskStep* start = Blank(*task, "Start");
    CTaskStep* call = Call(*task, "UseFolder", folder, {start});
    // A folder used as a sub-task is refused before any node is made from it.
    EXPECT_EQ(graph.ConvertTask(task), -1);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Folder F is illegaly used as a sub task in task T! [W0936]");

    CTaskKav* other = project.AddTask("U", nullptr, kTaskBuildingBlock);
    // With no predecessors, Back is U's first step and thus its start step.
    Call(*other, "Back", task, {});
    // Re-points the existing call, so T calls U and U calls T back.
    call->SetSubTask(other);
    EXPECT_EQ(graph.ConvertTask(task), -1);  // would expand without end
    EXPECT_EQ(GetGlobalMessageBuffer(), "Illegal relationship: Task 'T' is sub task of 'U' and vice versa! [W0579]");
}

TEST_F(TaskGraphTest, BlankStepsAreBridgedButNotTheStartNorOneWithActions) {
    CTaskKav* task = project.AddTask("T");
    CTaskStep* start = Blank(*task, "Start");
    CTaskStep* a = Step(*task, "A", {start});
    CTaskStep* b = Step(*task, "B", {start});
    // Gap has two ways in and two ways out. Bridging joins each way in to each way out.
    CTaskStep* gap = Blank(*task, "Gap", {a, b});
    CTaskStep* c = Step(*task, "C", {gap});
    Step(*task, "D", {gap});
    Blank(*task, "Empty", {c});  // a blank end simply goes

    ASSERT_EQ(graph.ConvertTask(task), 1);
    // Start is kept although it is blank, while Gap and the blank end step Empty leave no node.
    EXPECT_EQ(NodeNames(), (std::vector<std::string>{"Start", "A", "B", "C", "D"}));
    for (const char* name : {"A", "B"}) EXPECT_EQ(StepNames(NodesOf(name)[0]->successors),
                                                  (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(StepNames(NodesOf("D")[0]->predecessors), (std::vector<std::string>{"A", "B"}));
    // With Empty dropped, C has nothing after it.
    EXPECT_TRUE(NodesOf("C")[0]->successors.empty());
}

TEST_F(TaskGraphTest, BuildingBlockNumbersCountInstancesPerLevel) {
    BuildingBlockNumbers& numbers = graph.GetBlockNumbers();
    std::vector<std::string> texts;
    // A level-2 number first gets an implicit level-1 prefix of 1. Going back up to level 1 moves
    // that counter on to 2 and restarts the deeper counters: 2, 2_1, 2_1_1, 2_1_2, then 3.
    for (int level : {2, 2, 1, 2, 3, 3, 1}) texts.push_back(numbers.GetBuildingBlockNumber(level));
    EXPECT_EQ(texts, (std::vector<std::string>{"1_1", "1_2", "2", "2_1", "2_1_1", "2_1_2", "3"}));
    numbers.Reset();
    EXPECT_EQ(numbers.GetBuildingBlockNumber(1), "1");
    // Levels outside the hundred that are numbered are kept to the range.
    EXPECT_EQ(numbers.GetBuildingBlockNumber(0), "2");
    const std::string deepest = numbers.GetBuildingBlockNumber(1000);
    // Level 1000 is cut to 100 levels, so the text has 100 numbers joined by 99 underscores.
    EXPECT_EQ(std::count(deepest.begin(), deepest.end(), '_'), 99);  // a hundred numbers
}

TEST_F(TaskGraphTest, BlockingSpreadsAlongEdgesOnceAllWaysInAreBlocked) {
    CTaskKav* task = project.AddTask("T");
    CTaskStep* start = Blank(*task, "Start");
    CTaskStep* a = Step(*task, "A", {start});
    CTaskStep* b = Step(*task, "B", {start});
    CTaskStep* join = Step(*task, "Join", {a, b});
    CTaskStep* only = Step(*task, "Only", {join});
    Step(*task, "End", {only});
    ASSERT_EQ(graph.ConvertTask(task), 1);
    // Edge objects exist only after this call, and blocking marks both nodes and edges, so it must
    // come before any blocking.
    graph.BuildConnections();
    CTaskNode* nodeA = NodesOf("A")[0];
    CTaskNode* nodeB = NodesOf("B")[0];
    CTaskNode* nodeJoin = NodesOf("Join")[0];
    CTaskNode* nodeOnly = NodesOf("Only")[0];
    CTaskNode* nodeEnd = NodesOf("End")[0];

    graph.BlockConnection(nodeA, nodeJoin);
    EXPECT_FALSE(nodeJoin->blocked);  // B still leads in

    // Blocking Only's single way in blocks Only. It then spreads forward over Only's edge to End,
    // but it never spreads backward to Join.
    graph.BlockConnection(nodeJoin, nodeOnly);  // the only way into Only
    EXPECT_TRUE(nodeOnly->blocked);
    EXPECT_TRUE(graph.FindConnection(nodeOnly, nodeEnd)->blocked);
    EXPECT_TRUE(nodeEnd->blocked);
    EXPECT_FALSE(nodeJoin->blocked);

    // Blocking B also blocks its edge to Join. That leaves Join with no open way in, but A, before
    // B's sibling edge, stays open.
    graph.BlockNode(nodeB);
    EXPECT_TRUE(nodeJoin->blocked);  // now both ways in are blocked
    EXPECT_FALSE(nodeA->blocked);

    graph.ResetBlocked();
    // Reset clears both kinds of flag, nodes and edges alike.
    for (const CTaskNode* node : graph.GetNodes()) EXPECT_FALSE(node->blocked);
    for (const CTaskNodeConnect& edge : graph.GetConnections()) EXPECT_FALSE(edge.blocked);
}

// Blocking spreads down a chain of thousands of nodes (steps that loop a thousand times) on a
// stack that a call per node would exhaust.
TEST_F(TaskGraphTest, BlockingSpreadsDownALongChainWithoutACallPerNode) {
    CTaskKav* task = project.AddTask("T");
    // Eight steps each copied 1000 times give a chain of 8000 nodes between Start and End.
    CTaskStep* previous = Blank(*task, "Start");
    for (const char* name : {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8"}) {
        previous = Step(*task, name, {previous});
        previous->SetLoopMode(1);
        previous->SetLoopCount("1000");
    }
    Step(*task, "End", {previous});
    ASSERT_EQ(graph.ConvertTask(task), 1);
    graph.BuildConnections();
    RunOnSmallStack([&] { graph.BlockNode(NodesOf("L1")[0]); });
    // Every node after L1's first copy is blocked down to End, and so is the edge from Start into
    // L1. Only Start stays open.
    for (const CTaskNode* node : graph.GetNodes()) EXPECT_EQ(node->blocked, node != graph.GetStartNode());
    for (const CTaskNodeConnect& edge : graph.GetConnections()) EXPECT_TRUE(edge.blocked);
}

// A chain of tasks each calling the next, deeper than a call per task fits on the stack: the
// check for a call back to a task on the chain does not nest, finds the call at the chain's
// end, and the whole chain converts when there is none.
TEST_F(TaskGraphTest, AChainOfThousandsOfNestedCallsIsCheckedWithoutACallPerTask) {
    // Twenty thousand tasks, each a blank Start calling the next task. The last task does real
    // work.
    constexpr int kDepth = 20000;
    std::vector<CTaskKav*> chain;
    for (int level = 0; level < kDepth; ++level) {
        CTaskKav* task = project.AddTask("T" + std::to_string(level));
        Blank(*task, "Start");
        chain.push_back(task);
    }
    for (int level = 0; level + 1 < kDepth; ++level)
        Call(*chain[level], "Call", chain[level + 1], {chain[level]->GetStartStep()});
    Step(*chain.back(), "Work", {chain.back()->GetStartStep()});
    int converted = 0;
    RunOnSmallStack([&] { converted = graph.ConvertTask(chain.front()); });
    ASSERT_EQ(converted, 1) << GetGlobalMessageBuffer();
    // Every call and every called task's blank Start is bridged away, leaving only T0's Start and
    // the last task's Work.
    EXPECT_EQ(NodeNames(), (std::vector<std::string>{"Start", "Work"}));

    // The last task now calls back into the middle of the chain, closing a cycle from T10000 to
    // T19999.
    Call(*chain.back(), "Back", chain[kDepth / 2], {chain.back()->GetStartStep()});
    RunOnSmallStack([&] { converted = graph.ConvertTask(chain.front()); });
    EXPECT_EQ(converted, -1);
    // The expected message names the called-back task and the task at the chain's end that calls
    // it.
    EXPECT_EQ(GetGlobalMessageBuffer(), FormatMessageId(44579, "T10000", "T19999"));
}

// The searches take a neighbour's edge by its place in the node's lists. A bridged blank step
// leaves Join's ways in out of node order, and a sub-task is spliced in: the places agree.
TEST_F(TaskGraphTest, EachNodeReachesItsEdgesByTheNeighboursPlaces) {
    CTaskKav* sub = project.AddTask("Sub");
    Step(*sub, "S2", {Step(*sub, "S1")});
    CTaskKav* task = project.AddTask("T");
    CTaskStep* start = Blank(*task, "Start");
    CTaskStep* a = Step(*task, "A", {start});
    CTaskStep* join = Step(*task, "Join", {a, Blank(*task, "Gap", {start})});
    Step(*task, "End", {Call(*task, "CallSub", sub, {a}), join});
    ASSERT_EQ(graph.ConvertTask(task), 1);
    // Bridging Gap puts Start after A in Join's ways in, though Start comes first in node order.
    ASSERT_EQ(StepNames(NodesOf("Join")[0]->predecessors), (std::vector<std::string>{"A", "Start"}));
    // Before BuildConnections there are no edges, so both lookups return null rather than failing.
    EXPECT_EQ(graph.OutgoingConnection(graph.GetStartNode(), 0), nullptr);  // no edges made yet
    EXPECT_EQ(graph.IncomingConnection(NodesOf("Join")[0], 0), nullptr);

    graph.BuildConnections();
    size_t edges = 0;
    for (const CTaskNode* node : graph.GetNodes()) {
        SCOPED_TRACE(node->step->GetName());
        // Counting one edge per successor entry and matching the total below shows that each
        // successor place has exactly one edge, with no extras.
        for (size_t i = 0; i < node->successors.size(); ++i, ++edges)
            EXPECT_EQ(graph.OutgoingConnection(node, i), graph.FindConnection(node, node->successors[i]));
        for (size_t i = 0; i < node->predecessors.size(); ++i) {
            EXPECT_EQ(graph.IncomingConnection(node, i), graph.FindConnection(node->predecessors[i], node));
            const CTaskNodeConnect* way = graph.IncomingConnection(node, i);
            ASSERT_NE(way, nullptr);
            EXPECT_EQ(way->from, node->predecessors[i]);
            EXPECT_EQ(way->to, node);
        }
    }
    EXPECT_EQ(edges, graph.GetConnections().size());
}

TEST_F(TaskGraphTest, UncoveredTargetsSkipTheStartCoveredBlockedAndOtherContexts) {
    CTaskKav* sub = project.AddTask("Sub");
    Step(*sub, "S");
    CTaskKav* task = project.AddTask("T");
    CTaskStep* start = Blank(*task, "Start");
    CTaskStep* a = Step(*task, "A", {start});
    CTaskStep* b = Step(*task, "B", {a});
    Call(*task, "CallSub", sub, {b});
    ASSERT_EQ(graph.ConvertTask(task), 1);
    graph.BuildConnections();
    CTaskNode* nodeA = NodesOf("A")[0];
    CTaskNode* nodeB = NodesOf("B")[0];

    // One search resumes where the one before it found its node or edge.
    size_t searchFrom = 0, nodeFrom = 0, otherNodeFrom = 0;
    // The first argument picks the context instance. Context 0 skips the blank Start and yields A,
    // and context 1 yields Sub's node S.
    EXPECT_EQ(graph.FindUncoveredNode(0, nodeFrom), nodeA);
    EXPECT_EQ(graph.FindUncoveredNode(1, otherNodeFrom), NodesOf("S")[0]);
    // The first uncovered edge is Start to A. The cursor keeps the place for the next search.
    EXPECT_EQ(graph.FindUncoveredConnection(0, searchFrom)->to, nodeA);

    // Covering the edge into A also counts A as covered, since the next node search moves on to B.
    graph.SetCovered(graph.GetStartNode(), nodeA);
    EXPECT_TRUE(graph.IsConnectionCovered(graph.GetStartNode(), nodeA));
    EXPECT_FALSE(graph.IsConnectionCovered(nodeA, graph.GetStartNode()));  // no such edge
    EXPECT_EQ(graph.FindUncoveredNode(0, nodeFrom), nodeB);
    EXPECT_EQ(graph.FindUncoveredConnection(0, searchFrom)->from, nodeA);

    nodeB->blocked = true;
    graph.FindConnection(nodeA, nodeB)->blocked = true;
    // With B blocked, context 0 has no uncovered node left.
    EXPECT_EQ(graph.FindUncoveredNode(0, nodeFrom), nullptr);
    // B -> S leaves the task's own context instance.
    EXPECT_EQ(graph.FindUncoveredConnection(0, searchFrom)->to, NodesOf("S")[0]);
    // Once the blocks are reset, a search from the first node finds the unblocked one again.
    graph.ResetBlocked();
    // A fresh cursor is needed because nodeFrom has already moved past B.
    size_t restart = 0;
    EXPECT_EQ(graph.FindUncoveredNode(0, restart), nodeB);
}

TEST_F(TaskGraphTest, TheOldTaskModeConvertsTheRootTaskOnce) {
    CTaskKav* root = project.AddTask("Root");
    CTaskStep* start = Blank(*root, "Start");
    Step(*root, "A", {start});
    app.SetRootTask(root);
    app.SetOldTaskMode(1);
    // In old task mode, constructing the graph converts the application's root task at once: two
    // nodes and one edge.
    CTCGTask projectGraph(app);
    EXPECT_EQ(projectGraph.GetRootTask(), root);
    EXPECT_EQ(projectGraph.GetNodes().size(), 2u);
    EXPECT_EQ(projectGraph.GetConnections().size(), 1u);

    CTaskKav* folder = project.AddTask("F", nullptr, kTaskFolder);
    Call(*root, "Bad", folder, {start});
    CTCGTask failed(app);
    // A refused root conversion leaves the graph empty and reports its message through the test
    // interaction rather than a return value.
    EXPECT_TRUE(failed.GetNodes().empty());
    ASSERT_EQ(TestInteraction().Texts().size(), 1u);
    EXPECT_EQ(TestInteraction().Texts()[0], "Folder F is illegaly used as a sub task in task Root! [W0936]");
}
