// Random testing as a run uses it: random walks over the building blocks of the scope, the
// coverage goal and the other ends of a run, the report, and the directed searches.
#include <gtest/gtest.h>

#include <algorithm>

#include "generation/DefaultGenerators.h"
#include "generation/GenerationSettings.h"
#include "generation/RandomTesting.h"
#include "model/ConditionKav.h"
#include "platform/Clock.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"
#include "platform/Random.h"
#include "tests/generation/TaskFlows.h"
#include "tests/import/SmallStack.h"
#include "tests/support/TaskChain.h"

namespace {

using Names = std::vector<std::string>;

// Building blocks under the root folder R; Main is the start window.
class RandomTestingTest : public TaskFlowTest {
protected:
    // Making R the root task puts every block that Block builds into the whole-project scope, so a
    // run on a null task reaches them all; without a start window a run stops with W1041, as the
    // first test shows.
    RandomTestingTest() {
        app.SetRootTask(root);
        app.SetStartWindow(mainWindow);
    }

    // A building block whose steps follow each other after its blank start step.
    CTaskKav* Block(const std::string& name, const Names& steps) {
        // The block goes under R as a building block, so every whole-project run has it in scope.
        CTaskKav* block = project.AddTask(name, root, kTaskBuildingBlock);
        // Each new step is connected from the one before, so Block("B", {"A", "B"}) makes Start ->
        // A -> B; the coverage counts in the tests leave the blank Start step out.
        CTaskStep* previous = Blank(*block, "Start");
        for (const std::string& step : steps) previous = Step(*block, step, {previous});
        return block;
    }
    static CTaskStep* StepOf(CTaskKav* task, const std::string& name) {
        return task->GetSteps().FindIf([&](const CTaskStep* s) { return s->GetName() == name; });
    }

    static RandomTestSettings Settings(int goal, int percentage, int maxTestCases, int length, int iterations = 100,
                                       int method = 0) {
        // The arguments fill the aggregate in its field order, which puts iterations third, ahead
        // of maxTestCases and length; the two other values are the same for every test.
        return {goal, percentage, iterations, maxTestCases, length, 0, method, 6};
    }
    int Generate(const RandomTestSettings& settings, CTaskKav* task = nullptr) {
        // Clearing first means each expectation on the global message sees only this run's
        // message.
        ClearGlobalMessage();
        // The list always holds one entry, and a null task there means the whole project, unlike
        // the empty list of the first test, which is refused with F0136.
        return CTCRandomTesting(app, progress).Generate({task}, settings, count);
    }

    // Each random test case's step names, the task names left out.
    std::vector<Names> Walks() const {
        std::vector<Names> walks;
        for (const CTestCase* testCase : app.GetTestCases()) {
            // Test cases of other types are skipped, so only random walks are listed.
            if (testCase->GetType() != kTestCaseRandom) continue;
            Names steps;
            for (const CTestStep* step : testCase->GetSteps()) {
                const std::string name = step->GetName();
                // Keeps the text after the last space, so "Task: B / Step: A" gives "A"; a name
                // with no space stays whole, because npos + 1 wraps to 0.
                steps.push_back(name.substr(name.rfind(' ') + 1));
            }
            walks.push_back(steps);
        }
        return walks;
    }
    bool Logged(const std::string& line) const {
        // Only whole lines match, so a caller must give the exact logged text.
        const Names& lines = progress.Log().Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Created before the constructor body runs, so the constructor can make it the root task.
    CTaskKav* root = project.AddTask("R", nullptr, kTaskFolder);
    Progress progress;
    // Receives the number of test cases that a run made.
    int count = 0;
};

}  // namespace

TEST_F(RandomTestingTest, SettingsAndModelsThatCannotRunFailWithTheirMessage) {
    Block("B", {"A"});
    // Percentages of 101 and -1 both fall outside 0 to 100 and are refused with F0138; each
    // refused run returns 0.
    EXPECT_EQ(Generate(Settings(1, 101, 1, 5)), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(),
              "Fatal Error: Percentage which must be covered is out of bounds (negative or greater than 1)! [F0138]");
    EXPECT_EQ(Generate(Settings(1, -1, 1, 5)), 0);
    EXPECT_NE(GetGlobalMessageBuffer().find("[F0138]"), std::string::npos);
    EXPECT_EQ(CTCRandomTesting(app, progress).Generate({}, Settings(1, 50, 1, 5), count), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: No Task list given for randomized testing! [F0136]");

    app.SetStartWindow(nullptr);
    EXPECT_EQ(Generate(Settings(1, 50, 1, 5)), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Warning: No Start Window defined! [W1041]");
    // The start window is put back so that the next check fails for its own reason.
    app.SetStartWindow(mainWindow);

    // The only first step lies in a window outside the start window.
    StepOf(app.GetTasks()[1], "A")->SetStartWindow(okButton);
    EXPECT_EQ(Generate(Settings(1, 50, 1, 5)), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(),
              "Warning: Cannot find a step which can act as a start step for randomized testing. [W1054]");
    EXPECT_TRUE(app.GetTestCases().empty());
}

TEST_F(RandomTestingTest, GoalBitsZeroMakeExactlyTheMaximumNumberOfTestCases) {
    // With Start -> A -> B and the blank Start left out of the counts, the log below shows 2
    // steps, 1 connection (A -> B) and 1 block pair, since B can only be followed by B.
    Block("B", {"A", "B"});
    // With goal 0 there is no coverage aim, so the run makes exactly maxTestCases, 3, and assigns
    // each one to the root task R.
    ASSERT_EQ(Generate(Settings(0, 100, 3, 5)), 1) << GetGlobalMessageBuffer();
    EXPECT_EQ(count, 3);
    ASSERT_EQ(app.GetTestCases().size(), 3u);
    for (const CTestCase* testCase : app.GetTestCases()) {
        EXPECT_EQ(testCase->GetType(), kTestCaseRandom);
        EXPECT_EQ(testCase->GetTask(), root);
    }
    // Progress is counted in test cases here: 3 planned and 3 completed.
    EXPECT_EQ(progress.Counts().total, 3);
    EXPECT_EQ(progress.Counts().completed, 3);
    EXPECT_TRUE(Logged("Generating random test cases for whole project"));
    EXPECT_TRUE(Logged("Covered Steps: 2 of 2"));
    EXPECT_TRUE(Logged("Covered Building Blocks 1 of 1"));
    EXPECT_TRUE(Logged("Covered Connections: 1 of 1"));
    EXPECT_TRUE(Logged("Covered Building Block Pairs: 1 of 1"));
    EXPECT_EQ(app.IsModified(), 1);

    // A second run replaces the random test cases of its scope.
    ASSERT_EQ(Generate(Settings(8, 100, 2, 5)), 1);
    EXPECT_EQ(app.GetTestCases().size(), 2u);
}

TEST_F(RandomTestingTest, AWalkEndsAtItsLengthAndGoesOnAtTheBeginningOfAnyBlock) {
    Block("B1", {"A"});
    Block("B2", {"X", "Y"});
    // Four walks of length 6 are asked for over the single step A and the pair X -> Y.
    ASSERT_EQ(Generate(Settings(kGoalTestCases, 100, 4, 6)), 1) << GetGlobalMessageBuffer();
    for (const Names& walk : Walks()) {
        ASSERT_EQ(walk.size(), 6u);
        // X is always followed by Y; A and Y end their blocks.
        for (size_t i = 0; i + 1 < walk.size(); ++i)
            EXPECT_EQ(walk[i] == "X", walk[i + 1] == "Y") << testing::PrintToString(walk);
    }
}

// The iterations without new coverage end a run of walks; given as 0 they are the length.
TEST_F(RandomTestingTest, TheIdleLimitIsTheLengthWhenGivenAsZero) {
    CTaskKav* block = Block("B", {"A"});
    // Never can only be reached through a condition that never holds, so step coverage stays at 1
    // of 2 and only the idle limit can end the walks.
    Step(*block, "Never", {block->GetStartStep()})->GetConditions().Add(new CConditionKav("c", "1 = 2"));
    ASSERT_EQ(Generate(Settings(kGoalSteps, 100, 3, 4, 0)), 1) << GetGlobalMessageBuffer();
    // As the expected walks show, the idle count carries across walks: the first walk covers A and
    // then idles three times, so the second walk's single A reaches 4 and ends that walk, and the
    // third walk runs to its length.
    EXPECT_EQ(Walks(), (std::vector<Names>{{"A", "A", "A", "A"}, {"A"}, {"A", "A", "A", "A"}}));
    EXPECT_TRUE(Logged("Covered Steps: 1 of 2"));

    app.GetTestCases().DeleteAll();
    // With 100 idle iterations the limit is never reached within walks of 4, so all three walks
    // run to their full length.
    ASSERT_EQ(Generate(Settings(kGoalSteps, 100, 3, 4, 100)), 1);
    EXPECT_EQ(Walks(), (std::vector<Names>{{"A", "A", "A", "A"}, {"A", "A", "A", "A"}, {"A", "A", "A", "A"}}));
}

TEST_F(RandomTestingTest, TheCoverageGoalEndsTheRun) {
    CTaskKav* block = Block("B", {"A", "B"});
    // C also follows A, so reaching all 3 steps needs walks through both branches.
    Step(*block, "C", {StepOf(block, "A")});
    ASSERT_EQ(Generate(Settings(kGoalSteps, 100, 50, 10)), 1) << GetGlobalMessageBuffer();
    EXPECT_TRUE(Logged("Covered Steps: 3 of 3"));
    EXPECT_LT(app.GetTestCases().size(), 50u);
    // The progress total is 3, the number of steps in the goal, not the 50 allowed by
    // maxTestCases.
    EXPECT_EQ(progress.Counts().total, 3);
}

TEST_F(RandomTestingTest, TheSameSeedAndClockGiveTheSameTestCases) {
    CTaskKav* block = Block("B1", {"A"});
    Step(*block, "B", {StepOf(block, "A")});
    Step(*block, "C", {StepOf(block, "A")});
    Step(*block, "D", {StepOf(block, "B"), StepOf(block, "C")});
    Block("B2", {"X"});
    auto run = [&](std::uint32_t seed) {
        // Each run reseeds and starts from an empty list, so equal seeds must give equal walks,
        // and seed 8 must give different ones over the branching block.
        SeedRandomSource({seed, seed});
        app.GetTestCases().DeleteAll();
        EXPECT_EQ(Generate(Settings(kGoalTestCases, 100, 6, 7)), 1);
        return Walks();
    };
    const std::vector<Names> first = run(7);
    EXPECT_EQ(first.size(), 6u);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(RandomTestingTest, APastTimeOutEndsTheRunNormally) {
    Block("B", {"A"});
    auto clock = std::make_unique<FixedClock>();
    clock->tickStep = 600;
    InstallClock(std::move(clock));
    RandomTestSettings settings = Settings(kGoalTestCases, 100, 100, 2);
    // With a tick step of 600 against a timeout of 1, the run times out early: it still returns 1,
    // logs the timeout and makes fewer than the 100 test cases allowed.
    settings.timeout = 1;
    ASSERT_EQ(Generate(settings), 1) << GetGlobalMessageBuffer();
    EXPECT_TRUE(Logged("Random Path Generation timed out"));
    EXPECT_LT(count, 100);
}

TEST_F(RandomTestingTest, AStopKeepsTheTestCasesAndIsReported) {
    Block("B", {"A"});
    progress.RequestStop();
    // The stop was requested before the run began, and the run returns 2 rather than 0 or 1.
    EXPECT_EQ(Generate(Settings(kGoalTestCases, 100, 5, 2)), 2);
    EXPECT_TRUE(Logged("Manually aborted Random Test Case Generation."));
}

TEST_F(RandomTestingTest, AVerifyingActionAddsItsVerifyStep) {
    CTaskKav* block = Block("B", {"Fill"});
    StepOf(block, "Fill")->GetActions().Add(Action(2, {"#Name#", "\"x\""}));
    // Length 1 makes a walk of Fill alone; the verify step from the action comes on top of it, so
    // the test case has 2 steps.
    ASSERT_EQ(Generate(Settings(kGoalTestCases, 100, 1, 1)), 1) << GetGlobalMessageBuffer();
    ASSERT_EQ(app.GetTestCases().size(), 1u);
    const CTestCase& testCase = *app.GetTestCases()[0];
    ASSERT_EQ(testCase.GetSteps().size(), 2u);
    EXPECT_EQ(testCase.GetSteps()[0]->GetName(), "Task: B / Step: Fill");
    EXPECT_EQ(testCase.GetSteps()[1]->GetName(), "Verify Step based on Action");
    EXPECT_EQ(testCase.GetSteps()[1]->GetEvent(), "Verify(Value, \"x\")");
}

// Fault: the weight 1000 minus a priority above the editors' range went negative and wrapped
// the sum, so that such a step was chosen almost always.
TEST_F(RandomTestingTest, PrioritiesOutsideTheEditorsRangeWeighAsItsEnds) {
    Block("B1", {"Heavy"});
    Block("B2", {"Light"});
    StepOf(app.GetTasks()[1], "Heavy")->SetPriority(5000);
    StepOf(app.GetTasks()[2], "Light")->SetPriority(999);
    // With length 1, each of the 100 walks is a single step, Heavy or Light. Since 5000 weighs as
    // the range's end, the two weigh about the same, and Heavy should appear between 30 and 70
    // times.
    ASSERT_EQ(Generate(Settings(kGoalTestCases, 100, 100, 1)), 1);
    const std::vector<Names> walks = Walks();
    const auto heavy = std::count(walks.begin(), walks.end(), Names{"Heavy"});
    EXPECT_GT(heavy, 30);
    EXPECT_LT(heavy, 70);
}

// Fault: a building block without a start step was entered through a null start node.
TEST_F(RandomTestingTest, ABlockWithoutStartStepIsLeftOutWithAMessage) {
    Block("Good", {"A"});
    CTaskKav* broken = Block("Broken", {"X"});
    // Broken's start step is cleared after Block set it, so the block keeps its steps but has no
    // start.
    broken->SetStartStep(nullptr);
    ASSERT_EQ(Generate(Settings(kGoalTestCases, 100, 2, 3)), 1) << GetGlobalMessageBuffer();
    // The run still succeeds: Broken is logged and left out, so only Good counts as a building
    // block.
    EXPECT_TRUE(Logged("Cannot generate test case for task 'Broken': Task is empty! [W0031]"));
    EXPECT_TRUE(Logged("Covered Building Blocks 1 of 1"));
}

TEST_F(RandomTestingTest, AChosenTaskLimitsTheBlocks) {
    CTaskKav* folder = project.AddTask("Sub", root, kTaskFolder);
    CTaskKav* inside = project.AddTask("In", folder, kTaskBuildingBlock);
    Step(*inside, "I", {Blank(*inside, "Start")});
    Block("Out", {"O"});
    // In lies in folder Sub below R, while Out lies directly below R, so a run on Sub must never
    // enter Out.
    ASSERT_EQ(Generate(Settings(kGoalTestCases, 100, 3, 2), folder), 1) << GetGlobalMessageBuffer();
    EXPECT_TRUE(Logged("Generating random test cases for Sub"));
    for (const Names& walk : Walks()) EXPECT_EQ(walk, (Names{"I", "I"}));
    // The test cases are assigned to the chosen folder, not to R.
    EXPECT_EQ(app.GetTestCases()[0]->GetTask(), folder);
}

TEST_F(RandomTestingTest, TheGeneratorTableServesRandomTests) {
    Block("B", {"A"});
    GenerationRequest request;
    request.project = &app;
    request.methodCode = 64;
    request.random = Settings(kGoalTestCases, 100, 2, 3);
    ASSERT_EQ(DefaultGeneratorTable().Create(GeneratorFamily::Random)->Generate(request, progress, count), 1);
    // The count equals the maxTestCases of request.random, which is 2.
    EXPECT_EQ(count, 2);
}

// X can only follow A, which sets what X needs; with one idle iteration random extension
// stops early for some seeds, and each search strategy still covers X.
TEST_F(RandomTestingTest, SearchStrategiesCoverWhatRandomExtensionMissed) {
    project.AddAttribute("Ready");
    CTaskKav* arm = Block("Arm", {"A"});
    StepOf(arm, "A")->GetActions().Add(Action(1, {"#:Ready#", "1"}));
    CTaskKav* fire = Block("Fire", {"X"});
    // A sets Ready to 1 and X needs Ready = 1, so a walk covers X only if it passes A first.
    StepOf(fire, "X")->GetConditions().Add(new CConditionKav("c", "#:Ready# = 1"));
    GetGenerationSettings().detailedLog = true;
    auto covers = [&](int method, std::uint32_t seed) {
        SeedRandomSource({seed, seed});
        app.GetTestCases().DeleteAll();
        progress.Log().Clear();
        // With 1 iteration, a single step without new coverage ends the walking, which lets random
        // extension (method 0) stop before reaching X.
        EXPECT_EQ(Generate(Settings(kGoalSteps, 100, 2, 10, 1, method)), 1) << GetGlobalMessageBuffer();
        // The log is cleared before each run, so this line comes from that run alone.
        return Logged("Covered Steps: 2 of 2");
    };
    bool missed = false;
    // Stops at the first seed from 1 to 20 where plain random extension misses X; at least one
    // seed must miss.
    for (std::uint32_t seed = 1; seed <= 20 && !missed; ++seed) missed = !covers(0, seed);
    EXPECT_TRUE(missed);
    for (int method : {kStrategyRandomSearch, kStrategyAdjacentBlocks, kStrategyConstructive}) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) EXPECT_TRUE(covers(method, seed)) << method << " " << seed;
    }
}

// The constructive search runs the steps that enable an uncovered step first: Y needs Ready,
// which A sets and R, A's only successor, resets; so no random walk reaches Y.
TEST_F(RandomTestingTest, TheConstructiveSearchRunsTheEnablingStepsFirst) {
    project.AddAttribute("Ready");
    Block("Idle", {"N"});
    CTaskKav* arm = Block("Arm", {"A", "R"});
    StepOf(arm, "A")->GetActions().Add(Action(1, {"#:Ready#", "1"}));
    StepOf(arm, "R")->GetActions().Add(Action(1, {"#:Ready#", "0"}));
    CTaskKav* fire = Block("Fire", {"Y"});
    StepOf(fire, "Y")->GetConditions().Add(new CConditionKav("c", "#:Ready# = 1"));
    GetGenerationSettings().detailedLog = true;
    // Method 0 must miss Y for every seed from 1 to 5, while the constructive search must cover
    // all four steps: N, A, R and Y.
    for (int method : {0, int{kStrategyConstructive}}) {
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            SeedRandomSource({seed, seed});
            progress.Log().Clear();
            ASSERT_EQ(Generate(Settings(kGoalSteps, 100, 3, 10, 2, method)), 1) << GetGlobalMessageBuffer();
            EXPECT_EQ(Logged("Covered Steps: 4 of 4"), method != 0) << seed;
        }
    }
    // The log is cleared on each run, so this checks the last constructive run, seed 5.
    EXPECT_TRUE(Logged("Constructive Path Search Method has uncovered an element."));
}

// A folder nested as deep as VORNAK's packages may nest, on a stack too small for a call per level.
TEST_F(RandomTestingTest, AFolderDeeperThanTheStackServesItsDeepestBlock) {
    const TaskChain chain = AddTaskChain(project, kTaskBuildingBlock);
    root->AddChild(chain.top);
    // Only the deepest level gets steps, so it is the one building block that can be covered.
    Step(*chain.deepest, "D", {Blank(*chain.deepest, "Start")});
    int result = 0;
    RunOnSmallStack([&] { result = Generate(Settings(kGoalTestCases, 100, 2, 2), chain.top); });
    ASSERT_EQ(result, 1) << GetGlobalMessageBuffer();
    EXPECT_TRUE(Logged("Covered Building Blocks 1 of 1"));
    // Both walks are D twice, given length 2, maxTestCases 2 and D as the only step in scope.
    EXPECT_EQ(Walks(), (std::vector<Names>{{"D", "D"}, {"D", "D"}}));
}
