/*
 * Tests SimulateTaskPath, which walks a path of task-graph nodes over the fixture's combination
 * and returns 1 when the path runs, 0 when a condition fails (with the failing node passed out),
 * and -1 on an error written to the global message buffer. Along the way it expands node texts
 * with block parameters, records block-call info on the first node of each block, and inserts
 * temporary nodes for further loop passes and for Verify steps. Each test changes the model,
 * converts task T through Path() or ConvertTask, simulates, and checks node texts, path shape and
 * messages. Tests that make the path longer call RemoveTemporaryNodes to bring it back to the
 * graph's own nodes.
 */
#include <gtest/gtest.h>

#include "generation/GuiSimulation.h"
#include "generation/TaskTestCases.h"
#include "model/DataSet.h"
#include "platform/MessageBuffer.h"
#include "tests/generation/TaskFlows.h"

namespace {

// T: Start -> CallBlock -> End, where the block B is B1 -> B2 and takes a parameter User.
class TaskPathSimulationTest : public TaskFlowTest {
protected:
    // User is declared on the block with an empty default and given "bob" on the call, so a
    // simulated B1 should read "Hello bob" and never the default.
    TaskPathSimulationTest() {
        block->GetParameters().Add(new CAttributeKav("User", 4, ""));
        b1->SetDescription("Hello #@B:User#");
        call->GetAttributes().Add(new CAttributeKav("User", 4, "bob"));
    }

    // The graph's path through the task, the block entered once.
    TaskPath Path() {
        // Converting here, after each test has changed the model, makes the graph carry those
        // changes; a result other than 1 prints the buffer to show why.
        EXPECT_EQ(graph.ConvertTask(task), 1) << GetGlobalMessageBuffer();
        // The call node does not appear: the block's steps stand directly between Start and End,
        // at level 2 as the loop tests check.
        return PathOf({"Start", "B1", "B2", "End"});
    }

    // No data set is passed here; the verify flag asks for the final check, which adds Verify
    // steps and drops zero-pass blocks. failing and otherWayIn are written back into the fixture's
    // fields.
    int Simulate(TaskPath& path, bool verify = false) {
        return SimulateTaskPath(path, combination, nullptr, verify, failing, otherWayIn);
    }

    // Members are initialised in declaration order and each uses the ones before it, so the block
    // must come before its steps and the task before Start, CallBlock and End.
    CTaskKav* block = project.AddTask("B", nullptr, kTaskBuildingBlock);
    CTaskStep* b1 = Step(*block, "B1");
    CTaskStep* b2 = Step(*block, "B2", {b1});
    CTaskKav* task = project.AddTask("T");
    CTaskStep* start = Blank(*task, "Start");
    CTaskStep* call = Call(*task, "CallBlock", block, {start});
    CTaskStep* end = Step(*task, "End", {call});
    // Set by a simulation that returns 0 to the node whose condition failed.
    CTaskNode* failing = nullptr;
    // Set when some node on the path can also be reached from a node off the path.
    bool otherWayIn = false;
};

}  // namespace

TEST_F(TaskPathSimulationTest, BlockParametersAreEvaluatedAndRecordedForTheStepsInside) {
    TaskPath path = Path();
    ASSERT_EQ(Simulate(path), 1) << GetGlobalMessageBuffer();
    // The parameter is stored in the combination under the block-qualified name, so later steps
    // can read it.
    EXPECT_EQ(Read("@B:User"), "bob");
    EXPECT_EQ(path[1]->description, "Hello bob");
    // Only the node that enters the block gets a record; B2, checked below, gets none.
    ASSERT_EQ(path[1]->StepBlockInfos().size(), 1u);
    const CTestStepBBInfo& record = *path[1]->StepBlockInfos()[0];
    EXPECT_EQ(record.GetHierarchy(), "@B");
    EXPECT_EQ(record.GetAttributes()[0]->GetValue(), "bob");
    EXPECT_EQ(path[1]->BlockCalls()[0].record->GetAttributes()[0]->GetValue(), "bob");  // as modelled
    // B2 lies inside the same block call, so nothing new is entered there.
    EXPECT_TRUE(path[2]->StepBlockInfos().empty());
    // Start, CallBlock and End form a single line, so no node has a second predecessor.
    EXPECT_FALSE(otherWayIn);
}

// Each text is expanded into the node, a text that comes to nothing replaces what an earlier
// walk left there, and the test step made of the node carries them all.
TEST_F(TaskPathSimulationTest, EveryTextOfANodeIsExpandedAndReachesItsTestStep) {
    b1->SetCommands("run #@B:User#");
    b1->SetInput("#@B:User#");
    b1->SetExpectedResult("greets #@B:User#");
    b1->SetResultValue("#@B:User#");
    TaskPath path = Path();
    // Prefilling B2's texts shows that its empty texts overwrite the earlier values instead of
    // leaving "stale" in place.
    for (SparseText* text : {&path[2]->commands, &path[2]->input, &path[2]->expectedResult}) *text = "stale";
    path[2]->resultValue = "stale";
    ASSERT_EQ(Simulate(path), 1) << GetGlobalMessageBuffer();
    const auto texts = [](const CStepKav& step) {
        return std::vector<std::string>{step.GetCommands(), step.GetDescription(), step.GetInput(),
                                        step.GetExpectedResult(), step.GetResultValue()};
    };
    const std::unique_ptr<CTestStep> inBlock = CreateTestStep(graph, *path[1]);
    ASSERT_TRUE(inBlock);
    // Order follows the lambda: commands, description, input, expected result, result value, each
    // with User replaced by bob.
    EXPECT_EQ(texts(*inBlock), (std::vector<std::string>{"run bob", "Hello bob", "bob", "greets bob", "bob"}));
    const std::unique_ptr<CTestStep> plain = CreateTestStep(graph, *path[2]);
    ASSERT_TRUE(plain);
    // B2 set none of its own texts, so the stale values come back as empty; its description and
    // result value are the ones it had from the start.
    EXPECT_EQ(texts(*plain), (std::vector<std::string>{"", "Do B2", "", "", b2->GetResultValue()}));
}

TEST_F(TaskPathSimulationTest, ALoopingBlockIsRepeatedByTemporaryCopies) {
    call->SetLoopMode(8);
    // The expression is evaluated: 1 + 2 gives three passes, the graph's own plus two copies of B1
    // and B2, which are the four temporary nodes at indexes 3 to 6.
    call->SetLoopCount("1 + 2");
    TaskPath path = Path();
    ASSERT_EQ(Simulate(path), 1) << GetGlobalMessageBuffer();
    EXPECT_EQ(StepNames(path), (std::vector<std::string>{"Start", "B1", "B2", "B1", "B2", "B1", "B2", "End"}));
    for (size_t i = 3; i < 7; ++i) {
        EXPECT_EQ(path[i]->contextNumber, kBlockCopyContext);
        EXPECT_EQ(path[i]->level, 2);
        // The block has two steps, so each copy sits two places after the node it repeats and
        // shares its graph node.
        EXPECT_EQ(path[i]->GraphNode(), path[i - 2]->GraphNode());
    }
    EXPECT_EQ(path[3]->description, "Hello bob");  // each pass is simulated
    // The further passes' test steps carry the block without its loop count, the first pass's with it.
    ASSERT_EQ(path[3]->StepBlockInfos().size(), 1u);
    EXPECT_EQ(path[3]->StepBlockInfos()[0]->GetNote(), "");
    ASSERT_EQ(path[1]->StepBlockInfos().size(), 1u);
    EXPECT_EQ(path[1]->StepBlockInfos()[0]->GetNote(), "1 + 2");

    // Removing the copies must leave exactly the four nodes that conversion produced.
    RemoveTemporaryNodes(path);
    EXPECT_EQ(StepNames(path), (std::vector<std::string>{"Start", "B1", "B2", "End"}));

    // A walk that need not keep what it makes simulates the copies and the block's parameters
    // as before, and leaves neither the copies nor the block records.
    TaskPathOptions checkOnly;
    checkOnly.keepResults = false;
    // Clearing the combination first shows that the reading of User below comes from this second
    // walk.
    combination.RemoveAll();
    ASSERT_EQ(SimulateTaskPath(path, combination, nullptr, false, failing, otherWayIn, checkOnly), 1);
    EXPECT_EQ(StepNames(path), (std::vector<std::string>{"Start", "B1", "B2", "End"}));
    EXPECT_EQ(path[1]->description, "Hello bob");
    EXPECT_EQ(Read("@B:User"), "bob");
    // With keepResults off, the records made during the walk are not left on the node.
    EXPECT_TRUE(path[1]->StepBlockInfos().empty());
}

TEST_F(TaskPathSimulationTest, LoopCountsOfBlocksLieBetween0And1000) {
    call->SetLoopMode(8);
    // 1000 passes give Start, 1000 times B1 and B2, and End: 1 + 2000 + 1 = 2002 nodes. 1001, a
    // negative count and a string all fail.
    for (auto [count, nodes] : {std::pair{"1000", size_t{2002}}, {"1001", size_t{0}}, {"-1", size_t{0}},
                                {"\"x\"", size_t{0}}}) {
        SCOPED_TRACE(count);
        call->SetLoopCount(count);
        TaskPath path = Path();
        // A variable present before the walk shows that a failed loop leaves the combination
        // empty.
        combination.AddVariable(new CVariable("Kept", 4, "?", ""));
        const int result = Simulate(path);
        if (nodes) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(path.size(), nodes);
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(GetGlobalMessageBuffer(),
                      "Error in loop for task 'T':\nLoop expression does not evaluate to a number between 0 and 1000! "
                      "[W0840]");
            EXPECT_TRUE(combination.GetVariables().empty());
        }
        // Clean up after every case so the next iteration starts from the plain graph and an empty
        // combination.
        RemoveTemporaryNodes(path);
        combination.RemoveAll();
    }
}

TEST_F(TaskPathSimulationTest, ABlockLoopingZeroTimesLeavesThePathOnlyInTheFinalCheck) {
    call->SetLoopMode(8);
    call->SetLoopCount("0");
    TaskPath searched = Path();
    ASSERT_EQ(Simulate(searched, false), 1);
    // During the search the path keeps its length; B1 is not expanded, so its description stays
    // empty, while B2 keeps its own text.
    EXPECT_EQ(searched.size(), 4u);  // B1 is passed over, B2 still simulated
    EXPECT_EQ(searched[1]->description, "");
    EXPECT_EQ(searched[2]->description, "Do B2");

    TaskPath final = Path();
    ASSERT_EQ(Simulate(final, true), 1);
    // In the final check both block nodes are dropped, leaving only the task's own steps.
    EXPECT_EQ(StepNames(final), (std::vector<std::string>{"Start", "End"}));
}

TEST_F(TaskPathSimulationTest, NestedLoopsBeginningAtOneStepRepeatEachBlockTheirCountOfTimes) {
    // T calls Outer twice; Outer's first step calls Inner three times.
    CTaskKav* inner = project.AddTask("Inner", nullptr, kTaskBuildingBlock);
    Step(*inner, "I1");
    CTaskKav* outer = project.AddTask("Outer", nullptr, kTaskBuildingBlock);
    CTaskStep* callInner = Call(*outer, "CallInner", inner);
    Step(*outer, "O2", {callInner});
    callInner->SetLoopMode(8);
    callInner->SetLoopCount("3");
    call->SetSubTask(outer);
    call->GetAttributes().DeleteAll();
    call->SetLoopMode(8);
    call->SetLoopCount("2");
    ASSERT_EQ(graph.ConvertTask(task), 1) << GetGlobalMessageBuffer();
    TaskPath path = PathOf({"Start", "I1", "O2", "End"});
    // I1 begins both blocks, so its node holds two block calls, Outer's and Inner's.
    ASSERT_EQ(path[1]->BlockCalls().size(), 2u);
    ASSERT_EQ(Simulate(path), 1) << GetGlobalMessageBuffer();
    // Two passes of Outer, each made of three I1 and one O2: 2 × (3 + 1) + Start + End = 10 nodes.
    EXPECT_EQ(StepNames(path),
              (std::vector<std::string>{"Start", "I1", "I1", "I1", "O2", "I1", "I1", "I1", "O2", "End"}));
    RemoveTemporaryNodes(path);
}

TEST_F(TaskPathSimulationTest, VerifyStepsOfActionsBecomeTemporaryNodes) {
    app.SetOutputFormat(7);
    Open(dialog);
    b1->GetActions().Add(Action(2, {"#Name#", "\"x\""}));
    TaskPath path = Path();
    // Without verify, the action adds no node.
    ASSERT_EQ(Simulate(path, false), 1);
    EXPECT_EQ(path.size(), 4u);

    ASSERT_EQ(Simulate(path, true), 1) << GetGlobalMessageBuffer();
    // Verifying inserts one Verify node right after B1, at index 2, which pushes B2 to index 3.
    ASSERT_EQ(path.size(), 5u);
    const CTaskNode* verify = path[2];
    EXPECT_EQ(verify->contextNumber, kVerifyStepContext);
    EXPECT_EQ(verify->step->GetName(), "Verify_Value");
    EXPECT_EQ(verify->event, "Verify(Value, \"x\")");
    EXPECT_EQ(verify->level, 2);
    EXPECT_EQ(path[3]->step, b2);
    RemoveTemporaryNodes(path);  // the sanitizer build sees the step go with its node
    EXPECT_EQ(path.size(), 4u);

    // Each node's Verify steps follow it, in the order of its actions.
    b1->GetActions().Add(Action(2, {"#Name#", "\"y\""}));
    b2->GetActions().Add(Action(2, {"#Name#", "\"z\""}));
    ASSERT_EQ(Simulate(path, true), 1) << GetGlobalMessageBuffer();
    std::vector<std::string> events;
    // Start and the plain steps have empty events, so only the Verify nodes show text after the
    // colon.
    for (const CTaskNode* node : path) events.push_back(node->step->GetName() + ": " + node->event);
    EXPECT_EQ(events, (std::vector<std::string>{"Start: ", "B1: ", "Verify_Value: Verify(Value, \"x\")",
                                                "Verify_Value: Verify(Value, \"y\")", "B2: ",
                                                "Verify_Value: Verify(Value, \"z\")", "End: "}));
    RemoveTemporaryNodes(path);
}

TEST_F(TaskPathSimulationTest, AStepWithAWindowTakesItsEventWithValues) {
    Open(dialog);
    // The edit field's value is Smith when B2 starts in that window.
    Set(edit, "", "Smith");
    b2->SetStartWindow(edit);
    b2->SetEvent("Input(#Name# & \"!\")");
    TaskPath path = Path();
    ASSERT_EQ(Simulate(path), 1);
    // The event's argument is evaluated (Smith & "!") and the function name comes out in lower
    // case.
    EXPECT_EQ(path[2]->event, "input(\"Smith!\")");
    // Running the input event also stores the entered value in the variable.
    EXPECT_EQ(Read("Name"), "Smith!");
}

TEST_F(TaskPathSimulationTest, ConditionsDecideAndErrorsNameTheStep) {
    b2->GetConditions().Add(new CConditionKav("c", "#@B:User# = \"alice\""));
    TaskPath path = Path();
    // User is bob, not alice, so the condition fails: 0, with failing set to B2's node and the
    // combination cleared.
    EXPECT_EQ(Simulate(path), 0);
    EXPECT_EQ(failing, path[2]);
    EXPECT_TRUE(combination.GetVariables().empty());

    // A variable that the project does not know turns the condition into an error, which names
    // task B and step B2.
    b2->GetConditions()[0]->SetText("#Nowhere# = 1");
    EXPECT_EQ(Simulate(path), -1);
    EXPECT_EQ(GetGlobalMessageBuffer().rfind("Error in task 'B'/step 'B2':\n", 0), 0u) << GetGlobalMessageBuffer();
    EXPECT_TRUE(GetGlobalMessageBuffer().ends_with(" [W1143]"));
}

TEST_F(TaskPathSimulationTest, ARepeatedBlockFailsAtItsGraphNode) {
    call->SetLoopMode(8);
    call->SetLoopCount("2");
    b2->GetConditions().Add(new CConditionKav("c", "#Name# = \"a\""));
    b1->GetActions().Add(Action(2, {"#Name#", "#Name# & \"a\""}));
    TaskPath path = Path();
    // The path has two passes, and failing points at the graph's B2 node rather than at the
    // temporary copy that made it fail.
    EXPECT_EQ(Simulate(path), 0);  // the second pass finds the name filled
    EXPECT_EQ(failing, NodesOf("B2")[0]);
    RemoveTemporaryNodes(path);
}

TEST_F(TaskPathSimulationTest, ANodeWithAnotherWayInIsNoted) {
    CTaskStep* side = Step(*task, "Side", {start});
    // End now has a second predecessor, Side, and Side is not on the path.
    task->ConnectSteps(side, end);
    TaskPath path = Path();
    ASSERT_EQ(Simulate(path), 1);
    EXPECT_TRUE(otherWayIn);  // End can be reached from Side as well

    // A blocked Side no longer counts as a way into End.
    NodesOf("Side")[0]->blocked = true;
    ASSERT_EQ(Simulate(path), 1);
    EXPECT_FALSE(otherWayIn);
}

TEST_F(TaskPathSimulationTest, RecordActionsOfTheGraphRunOnTheirNode) {
    CDataSet* data = project.AddDataSet("Customers");
    data->GetRecords().Add(new CDataRecord("V1", 1, 1));
    data->GetRecords().Add(new CDataRecord("V2", 1, 1));
    // Looping over a data set with two records converts into two B1 nodes, one per record.
    call->SetLoopMode(2);
    call->SetLoopDataSet(data);
    ASSERT_EQ(graph.ConvertTask(task), 1);
    std::vector<CTaskNode*> firsts = NodesOf("B1");
    ASSERT_EQ(firsts.size(), 2u);
    TaskPath path = PathOf({"Start"});
    // The path is built by hand as Start, then each B1 followed by its first successor; there is
    // no End.
    for (CTaskNode* node : firsts) {
        path.push_back(node);
        path.push_back(node->successors[0]);
    }
    ASSERT_EQ(Simulate(path), 1) << GetGlobalMessageBuffer();
    // The records are walked in order, so the last pass leaves V2 current.
    EXPECT_EQ(data->GetCurrentRecord()->GetName(), "V2");

    // Passing the data set directly, while the graph's nodes already hold record actions, is
    // reported as an error at B1.
    EXPECT_EQ(SimulateTaskPath(path, combination, data, false, failing, otherWayIn), -1);
    EXPECT_TRUE(GetGlobalMessageBuffer().starts_with("Error in task 'B'/step 'B1':\nPlease do not use actions"));
    EXPECT_TRUE(GetGlobalMessageBuffer().ends_with(" [W1134]"));
}
