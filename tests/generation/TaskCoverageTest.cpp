/*
 * Checks the test cases CTaskCoverage makes for one task under each method: one test case, step
 * coverage, connection coverage and data records. Each test builds on task T, whose steps are made
 * in member order, calls GenerateTestCases with a method code and reads the made list by base step
 * names and display names, together with the log and the global message. The coverage object
 * shares the fixture's graph and progress, so log lines pile up over a test's calls; some tests
 * build their own project graph in old task mode to inspect its marks afterwards. Results seen are
 * 1 for success, 0 for failure and 2 after a stop.
 */
#include <gtest/gtest.h>

#include "generation/GenerationSettings.h"
#include "generation/MethodCodes.h"
#include "generation/TaskCoverage.h"
#include "generation/DefaultGenerators.h"
#include "generation/TaskTestCases.h"
#include "model/DataSet.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"
#include "tests/generation/TaskFlows.h"

namespace {

using Names = std::vector<std::string>;

// T: Start -> A -> {B, C}; B -> D; C -> D; A -> D.
class TaskCoverageTest : public TaskFlowTest {
protected:
    // Works on task T and the fixture's graph, and puts the test cases into made.
    int Generate(int method) { return coverage.GenerateTestCases(*task, method, made); }

    // Each test case's step names, the task's name left out.
    std::vector<Names> Paths() const {
        std::vector<Names> paths;
        for (const CTestCase* testCase : made) {
            Names steps;
            // The base step's name is the plain model name, "A" rather than the test step's "Task:
            // T / Step: A".
            for (const CTestStep* step : testCase->GetSteps()) steps.push_back(step->GetBaseStep()->GetName());
            paths.push_back(steps);
        }
        return paths;
    }
    Names DisplayNames() const {
        Names names;
        for (const CTestCase* testCase : made) names.push_back(testCase->GetDisplayName());
        return names;
    }
    bool Logged(const std::string& line) const {
        const Names& lines = progress.Log().Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    CTaskKav* task = project.AddTask("T");
    CTaskStep* start = Blank(*task, "Start");
    CTaskStep* a = Step(*task, "A", {start});
    CTaskStep* b = Step(*task, "B", {a});
    CTaskStep* c = Step(*task, "C", {a});
    // B and C follow A in the order they were made, and D joins from B, C and A. So the first way
    // through is A -> B -> D, and connection coverage needs a third path for A -> D.
    CTaskStep* d = Step(*task, "D", {b, c, a});
    Progress progress;
    // Built on the fixture's graph; the one-node test calls ConvertTask on that same graph
    // directly.
    CTaskCoverage coverage{graph, progress};
    // Owns each generated test case, and DeleteAll empties it between methods.
    OwningList<CTestCase> made;
};

}  // namespace

TEST_F(TaskCoverageTest, OneTestCaseTakesTheFirstWayThrough) {
    ASSERT_EQ(Generate(kMethodSingleTestCase), 1) << GetGlobalMessageBuffer();
    EXPECT_EQ(Paths(), (std::vector<Names>{{"A", "B", "D"}}));
    const CTestCase& testCase = *made[0];
    // Display names number the task's test cases from 001.
    EXPECT_EQ(testCase.GetDisplayName(), "T_001");
    EXPECT_EQ(testCase.GetType(), kTestCaseGraphCoverage);
    EXPECT_EQ(testCase.GetTask(), task);
    EXPECT_EQ(testCase.GetSteps()[0]->GetName(), "Task: T / Step: A");
    EXPECT_EQ(testCase.GetSteps()[0]->GetDescription(), "Do A");
    EXPECT_TRUE(Logged("Generating test cases for task 'T'"));
    EXPECT_TRUE(Logged("Test case 'T_001' generated"));
    EXPECT_TRUE(graph.GetNodes().empty());  // the task's own graph goes at the end
}

TEST_F(TaskCoverageTest, StepAndConnectionCoverageCoverEverythingWhenNoConditionFails) {
    ASSERT_EQ(Generate(kMethodStepCoverage), 1);
    // Two paths are enough to cover all four steps; C needs the second one.
    EXPECT_EQ(Paths(), (std::vector<Names>{{"A", "B", "D"}, {"A", "C", "D"}}));

    made.DeleteAll();
    ASSERT_EQ(Generate(kMethodConnectionCoverage), 1);
    // Connection coverage adds A -> D, the one connection the first two paths leave out.
    EXPECT_EQ(Paths(), (std::vector<Names>{{"A", "B", "D"}, {"A", "C", "D"}, {"A", "D"}}));
    EXPECT_EQ(DisplayNames(), (Names{"T_001", "T_002", "T_003"}));
}

TEST_F(TaskCoverageTest, CoverageMarksCoverEveryStepAndConnectionOfTheTaskInstance) {
    // A sub-task call opens another instance, whose steps and connections are not this task's
    // targets. The old task mode keeps the graph, and its marks, after generation.
    CTaskKav* sub = project.AddTask("Sub");
    CTaskStep* s1 = Step(*sub, "S1");
    Step(*sub, "S2", {s1});
    CTaskStep* call = Call(*task, "CallSub", sub, {c});
    task->ConnectSteps(call, d);
    app.SetOldTaskMode(1);
    app.SetRootTask(task);
    for (int method : {kMethodConnectionCoverage, kMethodStepCoverage}) {
        SCOPED_TRACE(method);
        // A fresh project graph for each method means the marks checked come from that method
        // alone.
        CTCGTask projectGraph(app);
        CTaskCoverage projectCoverage(projectGraph, progress);
        ASSERT_EQ(projectCoverage.GenerateTestCases(*task, method, made), 1);
        for (const CTaskNodeConnect& edge : projectGraph.GetConnections()) {
            // Only connection coverage must mark every edge leaving a node of context 0; step
            // coverage is checked on nodes only.
            if (method == kMethodConnectionCoverage && edge.from->contextNumber == 0) {
                EXPECT_TRUE(edge.covered) << edge.from->step->GetName() << "->" << edge.to->step->GetName();
            }
        }
        for (const CTaskNode* node : projectGraph.GetNodes()) {
            if (node->contextNumber == 0) {
                EXPECT_TRUE(node->covered) << node->step->GetName();
            }
        }
    }
}

TEST_F(TaskCoverageTest, AnOldTaskModeGraphRemembersWhatEarlierTestCasesCovered) {
    app.SetOldTaskMode(1);
    app.SetRootTask(task);
    CTCGTask projectGraph(app);
    CTaskCoverage projectCoverage(projectGraph, progress);
    // The first run makes two test cases covering every step, and the shared project graph keeps
    // those marks.
    ASSERT_EQ(projectCoverage.GenerateTestCases(*task, kMethodStepCoverage, made), 1);
    EXPECT_EQ(made.size(), 2u);
    made.DeleteAll();
    // The same graph already marks every step, so this run succeeds with nothing made and logs
    // why.
    EXPECT_EQ(projectCoverage.GenerateTestCases(*task, kMethodStepCoverage, made), 1);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(Logged("All steps are already covered by other test cases"));
    // Connection coverage still finds A -> D uncovered, the one connection the step-coverage paths
    // skipped.
    EXPECT_EQ(projectCoverage.GenerateTestCases(*task, kMethodConnectionCoverage, made), 1);
    EXPECT_EQ(made.size(), 1u);  // A -> D

    CTaskKav* unreached = project.AddTask("Elsewhere");
    Step(*unreached, "E1");
    Step(*unreached, "E2");
    // Elsewhere is not below the root task T, so this project graph cannot generate for it: the
    // result is 0, and the first 63 characters of the message are checked.
    EXPECT_EQ(projectCoverage.GenerateTestCases(*unreached, kMethodSingleTestCase, made), 0);
    EXPECT_EQ(GetGlobalMessageBuffer().substr(0, 63),
              "Cannot generate test case for task 'Elsewhere'. This may have v");
}

TEST_F(TaskCoverageTest, ATaskOfOneStepIsEmpty) {
    CTaskKav* single = project.AddTask("Single");
    Step(*single, "Only");
    // One step leaves nothing to walk, so the task fails with W0031 and adds nothing.
    EXPECT_EQ(coverage.GenerateTestCases(*single, kMethodSingleTestCase, made), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Cannot generate test case for task 'Single': Task is empty! [W0031]");
    EXPECT_TRUE(made.empty());
}

TEST_F(TaskCoverageTest, AStepWhoseConditionNeverHoldsIsPassedBy) {
    GetGenerationSettings().detailedLog = true;
    // The condition 1 = 2 never holds, so every path through B fails.
    b->GetConditions().Add(new CConditionKav("never", "1 = 2"));
    for (int method : {kMethodSingleTestCase, kMethodStepCoverage}) {
        SCOPED_TRACE(method);
        made.DeleteAll();
        ASSERT_EQ(Generate(method), 1);
        // The forward half backtracks past B to its next alternative.
        EXPECT_EQ(Paths(), (std::vector<Names>{{"A", "C", "D"}}));
        EXPECT_TRUE(Logged("Generation of path 2 failed because of condition in task 'T' /step 'B'! [W0548]"));
    }
}

// Not a single test case for the task is a failure of the task, not a success that made
// nothing; with the detailed log off this message is the only hint the user gets.
TEST_F(TaskCoverageTest, ATaskThatNoValidPathCrossesFailsWithItsFirstUnreachableTarget) {
    // A's condition never holds, so no path can get past Start -> A and every method below fails.
    a->GetConditions().Add(new CConditionKav("never", "1 = 2"));
    CDataSet* data = project.AddDataSet("Customers");
    // The single valid record, V1, gives the record method its target.
    data->GetRecords().Add(new CDataRecord("V1", 1, 1));
    task->SetDataSet(data);
    const std::pair<int, std::string> cases[] = {
        {kMethodSingleTestCase,
         "Cannot generate a valid path containing task 'T'/step 'Start' because the conditions cannot be fulfilled! "
         "[W0028]"},
        {kMethodStepCoverage,
         "Cannot generate a valid path containing task 'T'/step 'A' because the conditions cannot be fulfilled! "
         "[W0028]"},
        {kMethodConnectionCoverage,
         "Cannot generate a valid path containing the connection between task 'T'/step 'Start' and task 'T'/step "
         "'A' because the conditions cannot be fulfilled! [W0034]"},
        {kMethodValidRecords, "Cannot generate a valid path for record 'V1' because the conditions cannot be "
                              "fulfilled! [W0572]"},
    };
    // Each method names its first target: Start for one test case, A for step coverage, the
    // connection Start -> A, and the record V1.
    for (const auto& [method, message] : cases) {
        SCOPED_TRACE(method);
        ClearGlobalMessage();
        EXPECT_EQ(Generate(method), 0);
        EXPECT_TRUE(made.empty());
        EXPECT_EQ(GetGlobalMessageBuffer(), message);
    }
    const std::string unreachable =
        "Cannot generate a valid path containing task 'T'/step 'A' because the conditions cannot be fulfilled! [W0028]";
    // Without the detailed log, the step-coverage message goes only to the global buffer, not to
    // the log.
    EXPECT_FALSE(Logged(unreachable));

    GetGenerationSettings().detailedLog = true;
    EXPECT_EQ(Generate(kMethodStepCoverage), 0);
    // With the detailed log on, both the failed path and the unreachable target are logged.
    EXPECT_TRUE(Logged("Generation of path 1 failed because of condition in task 'T' /step 'A'! [W0514]"));
    EXPECT_TRUE(Logged(unreachable));
}

TEST_F(TaskCoverageTest, ASimulationErrorFailsTheTaskAndDropsItsTestCases) {
    // Evaluating D's condition fails on #Nowhere#, so simulating the paths ends in an error at D.
    d->GetConditions().Add(new CConditionKav("broken", "#Nowhere# = 1"));
    made.Add(new CTestCase(9, kTestCaseGraphCoverage, nullptr, nullptr, task, 0));
    EXPECT_EQ(Generate(kMethodStepCoverage), 0);
    // The test case put in made beforehand is gone too: after this failure made is empty.
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(GetGlobalMessageBuffer().starts_with("Error in task 'T'/step 'D':\n"));
}

TEST_F(TaskCoverageTest, AStopKeepsTheTestCasesMadeSoFar) {
    made.Add(new CTestCase(9, kTestCaseGraphCoverage, nullptr, nullptr, task, 0));
    progress.RequestStop();
    // After a stop the result is 2, and made keeps its earlier entry with nothing added.
    EXPECT_EQ(Generate(kMethodStepCoverage), 2);
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(TaskCoverageTest, ABlockLoopingZeroTimesDoesNotKeepStepCoverageGoing) {
    CTaskKav* block = project.AddTask("Never", nullptr, kTaskBuildingBlock);
    Step(*block, "Inside", {Blank(*block, "Begin")});
    CTaskStep* call = Call(*task, "Never", block, {d});
    call->SetLoopMode(8);
    // With a loop count of 0, the call after D runs the block zero times, so no path can contain
    // Inside.
    call->SetLoopCount("0");
    // The first path leaves the block out, and Inside counts as covered: no path is made for it.
    ASSERT_EQ(Generate(kMethodStepCoverage), 1);
    EXPECT_EQ(Paths(), (std::vector<Names>{{"A", "B", "D"}, {"A", "C", "D"}}));
}

// Start -> A -> BB (six steps, looping zero times) -> E: the one path leaves every step and
// connection of the block out, and with it covers them all.
TEST_F(TaskCoverageTest, ALongBlockLoopingZeroTimesYieldsOneTestCase) {
    CTaskKav* block = project.AddTask("BB", nullptr, kTaskBuildingBlock);
    // B1 to B6 form a chain with no blank start step.
    CTaskStep* previous = Step(*block, "B1");
    for (const char* name : {"B2", "B3", "B4", "B5", "B6"}) previous = Step(*block, name, {previous});
    CTaskKav* flow = project.AddTask("Flow");
    CTaskStep* call = Call(*flow, "CallBB", block, {Step(*flow, "A", {Blank(*flow, "Start")})});
    call->SetLoopMode(8);
    call->SetLoopCount("0");
    Step(*flow, "E", {call});
    for (int method : {kMethodStepCoverage, kMethodConnectionCoverage}) {
        SCOPED_TRACE(method);
        made.DeleteAll();
        // Both methods give the single path A, E: the block's six steps and its connections are
        // left out and still count as covered.
        ASSERT_EQ(coverage.GenerateTestCases(*flow, method, made), 1) << GetGlobalMessageBuffer();
        EXPECT_EQ(Paths(), (std::vector<Names>{{"A", "E"}}));
    }
}

TEST_F(TaskCoverageTest, EachDataRecordOfTheKindGetsATestCase) {
    CDataSet* data = project.AddDataSet("Customers");
    for (auto [name, valid] : {std::pair{"V1", 1}, {"I1", 0}, {"V2", 1}, {"V3", 1}})
        data->GetRecords().Add(new CDataRecord(name, valid, 1));
    // A's description resolves the record's id, so its text is "Customer " followed by the record
    // name.
    a->SetDescription("Customer #~Customers:$id#");
    task->SetDataSet(data);

    struct Case {
        int method;
        Names records;
        std::vector<int> errorCases;
    } cases[] = {
        {kMethodValidRecords, {"V1", "V2", "V3"}, {0, 0, 0}},
        {kMethodInvalidRecords, {"I1"}, {1}},
        {kMethodValidRecords | kMethodInvalidRecords, {"V1", "I1", "V2", "V3"}, {0, 1, 0, 0}},
    };
    // The combined method keeps the data set's record order (V1, I1, V2, V3) rather than putting
    // valid records first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        made.DeleteAll();
        ASSERT_EQ(Generate(c.method), 1) << GetGlobalMessageBuffer();
        Names records;
        std::vector<int> errorCases;
        for (const CTestCase* testCase : made) {
            EXPECT_EQ(testCase->GetType(), kTestCaseDataCoverage);
            // substr(9) drops the nine characters of "Customer ", so "Customer V2" gives "V2".
            records.push_back(testCase->GetSteps()[0]->GetDescription().substr(9));
            // Invalid records give error case 1, valid ones 0.
            errorCases.push_back(testCase->GetErrorCase());
        }
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(errorCases, c.errorCases);
        // Numbering starts at 001 in each run, so the last name is T_00 followed by the record
        // count; the last case, with four records, leaves T_001 to T_004.
        EXPECT_EQ(DisplayNames().back(), "T_00" + std::to_string(c.records.size()));
        EXPECT_TRUE(Logged("Generating test cases for data record '" + c.records[0] + "'"));
    }
    EXPECT_EQ(DisplayNames(), (Names{"T_001", "T_002", "T_003", "T_004"}));
}

TEST_F(TaskCoverageTest, DataCoverageNeedsADataSetWithRecordsOfTheKind) {
    // With no data set, the method logs W0512, still returns 1, and makes nothing.
    EXPECT_EQ(Generate(kMethodValidRecords), 1);
    EXPECT_TRUE(Logged("Cannot generate data-oriented test cases: No data set is assigned to task T [W0512]"));

    CDataSet* data = project.AddDataSet("Customers");
    data->GetRecords().Add(new CDataRecord("I1", 0, 1));
    task->SetDataSet(data);
    // With only an invalid record, the valid method finds none and logs W0513.
    EXPECT_EQ(Generate(kMethodValidRecords), 1);
    EXPECT_TRUE(Logged("Cannot generate data-oriented test cases: Data set Customers has no valid records! [W0513]"));
    data->GetRecords().DeleteAll();
    EXPECT_EQ(Generate(kMethodValidRecords | kMethodInvalidRecords), 1);
    EXPECT_TRUE(Logged("Cannot generate data-oriented test cases: Data set Customers has no records! [W0513]"));
    EXPECT_TRUE(made.empty());
    // W0512 was logged once, by the first run, since the later runs had a data set.
    EXPECT_EQ(std::count(progress.Log().Lines().begin(), progress.Log().Lines().end(),
                         "Cannot generate data-oriented test cases: No data set is assigned to task T [W0512]"),
              1);
}

TEST_F(TaskCoverageTest, TestStepsCarryTheirValuesAndBuildingBlocks) {
    GetGenerationSettings().buildingBlockInfo = true;
    app.SetOutputFormat(7);
    CTaskKav* block = project.AddTask("Fill", nullptr, kTaskBuildingBlock);
    block->GetParameters().Add(new CAttributeKav("Who", 4, ""));
    CTaskStep* type = Step(*block, "Type", {Blank(*block, "Begin")});
    type->SetStartWindow(edit);
    type->SetEvent("input");
    // #@Fill:Who# takes the block parameter Who, which the call sets to "Ann", so the verify step
    // checks "Ann".
    type->GetActions().Add(Action(2, {"#Name#", "#@Fill:Who#"}));
    CTaskStep* call = Call(*task, "CallFill", block, {a});
    call->GetAttributes().Add(new CAttributeKav("Who", 4, "Ann"));
    task->ConnectSteps(call, d);
    for (auto [step, priority] : {std::pair{b, 5}, {c, 3}, {d, 4}}) step->SetPriority(priority);  // the block first

    ASSERT_EQ(Generate(kMethodSingleTestCase), 1) << GetGlobalMessageBuffer();
    Names steps;
    for (const CTestStep* step : made[0]->GetSteps()) {
        // Each line reads name | event | followed by every building-block record as name and
        // hierarchy.
        std::string line = step->GetName() + " | " + step->GetEvent() + " |";
        for (const CTestStepBBInfo* record : step->GetBBInfos()) line += " " + record->GetName() + " " + record->GetHierarchy();
        steps.push_back(line);
    }
    EXPECT_EQ(steps, (Names{"Task: T / Step: A |  | 1 @T:A",
                            "Task: Fill / Step: Type | Input(\"x\") | 2 @Fill 2_1 @Fill:Type",
                            "Verify Step based on Action | Verify(Value, \"Ann\") | 2_2 @Fill:Verify_Value",
                            "Task: T / Step: D |  | 3 @T:D"}));
    // The Type step's block record carries the call's value of Who.
    const CTestStepBBInfo& fill = *made[0]->GetSteps()[1]->GetBBInfos()[0];
    ASSERT_EQ(fill.GetAttributes().size(), 1u);
    EXPECT_EQ(fill.GetAttributes()[0]->GetName(), "Who");
    EXPECT_EQ(fill.GetAttributes()[0]->GetValue(), "Ann");
    // The verify step comes from the action, not from a model step, so it has no base step.
    EXPECT_EQ(made[0]->GetSteps()[2]->GetBaseStep(), nullptr);
}

TEST_F(TaskCoverageTest, APathOfOneNodeMakesNoTestCase) {
    ASSERT_EQ(graph.ConvertTask(task), 1);
    // A path holding only the start node has no step to run, so it yields no test case, only
    // W0878.
    EXPECT_EQ(CreateTestCase(graph, *task, 1, kTestCaseGraphCoverage, TaskPath{graph.GetStartNode()}), nullptr);
    EXPECT_EQ(GetGlobalMessageBuffer(),
              "No test case can be generated for task T because it consists only of a loop with zero repetitions! "
              "[W0878]");
}

TEST_F(TaskCoverageTest, TheGeneratorTableServesTaskBasedMethodsForTheRequestsTask) {
    std::unique_ptr<TestCaseGenerator> generator = DefaultGeneratorTable().Create(GeneratorFamily::TaskBased);
    ASSERT_NE(generator, nullptr);
    // This test case of T is replaced by the generator's two step-coverage cases, leaving 2, not
    // 3.
    project.AddTestCase(1, kTestCaseGraphCoverage, task);  // replaced
    GenerationRequest request;
    request.project = &app;
    request.task = task;
    request.methodCode = kMethodStepCoverage;
    int count = 0;
    ASSERT_EQ(generator->Generate(request, progress, count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(app.GetTestCases().size(), 2u);
    // One task was generated, so completed is 1.
    EXPECT_EQ(progress.Counts().completed, 1);

    // A task that fails is counted and logged; the run goes on.
    CTaskKav* single = project.AddTask("Single");
    Step(*single, "Only");
    request.task = single;
    // Single fails because it has one step, yet Generate returns 1; the failure is counted and no
    // test case is added or removed.
    EXPECT_EQ(generator->Generate(request, progress, count), 1);
    EXPECT_EQ(progress.Counts().failures, 1);
    EXPECT_EQ(app.GetTestCases().size(), 2u);
}
