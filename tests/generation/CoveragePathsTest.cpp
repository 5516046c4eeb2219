// The test cases that the coverage methods make of larger flows, pinned step for step: random
// flows of several sizes with ties and differences of priority, steps that loop, sub-tasks and
// looping building blocks, and conditions that only some ways in fulfil, so that the searches
// penalise, block and backtrack. A change of the searches' order of choice shows here as a
// changed fingerprint. The flows with many conditions on narrow ways are those whose searches
// came back to the same states over and over before they remembered their failures; their
// test cases are the ones made then, when it ended, and the last one did not end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "generation/GenerationSettings.h"
#include "generation/MethodCodes.h"
#include "generation/TaskCoverage.h"
#include "generation/TestCaseGenerator.h"
#include "model/ConditionKav.h"
#include "platform/Format.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"
#include "tests/generation/RandomFlows.h"
#include "tests/generation/TaskFlows.h"

namespace {

struct Outcome {
    int result;
    size_t testCases;
    size_t steps;
    std::string fingerprint;

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << "{" << outcome.result << ", " << outcome.testCases << ", " << outcome.steps << ", \""
               << outcome.fingerprint << "\"}";
}

// FNV-1a over lines, each ended by a line feed.
class LineHash {
public:
    void Add(const std::string& line) {
        for (unsigned char c : line + '\n') hash_ = (hash_ ^ c) * 1099511628211ULL;
    }
    std::string Hex() const { return Fmt("%016llx", static_cast<unsigned long long>(hash_)); }

private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

// The test cases: each one's name, then each step's name and description (and event).
std::string Fingerprint(const OwningList<CTestCase>& testCases, bool events = false) {
    LineHash hash;
    for (const CTestCase* testCase : testCases) {
        hash.Add(testCase->GetDisplayName());
        for (const CTestStep* step : testCase->GetSteps())
            hash.Add(step->GetName() + "|" + step->GetDescription() + (events ? "|" + step->GetEvent() : ""));
    }
    return hash.Hex();
}

class CoveragePathsTest : public TaskFlowTest {
protected:
    // The flow as the task T, with its sub-tasks.
    CTaskKav* Build(const FlowShape& shape) {
        const DrawnFlow flow = DrawFlow(shape);
        CTaskKav* task = project.AddTask("T");
        std::vector<CTaskStep*> steps{Blank(*task, "Start")};
        for (int i = 1; i < shape.steps; ++i) steps.push_back(Step(*task, "S" + std::to_string(i)));
        for (auto [from, to] : flow.connections) EXPECT_EQ(task->ConnectSteps(steps[from], steps[to]), 1);

        for (size_t i = 1; i < steps.size(); ++i) {
            if (shape.priorities > 1) steps[i]->SetPriority(flow.priorities[i]);
            if (shape.loopEvery && i % static_cast<size_t>(shape.loopEvery) == 0) {
                steps[i]->SetLoopMode(kLoopByCount);
                steps[i]->SetLoopCount("2");
            }
        }
        for (size_t gate = 0; gate < flow.gates.size(); ++gate) {
            const std::string name = "G" + std::to_string(gate);
            const FlowGate& at = flow.gates[gate];
            project.AddAttribute(name);
            steps[static_cast<size_t>(at.sets)]->GetActions().Add(Action(1, {"#:" + name + "#", "1"}));
            steps[static_cast<size_t>(at.clears)]->GetActions().Add(Action(1, {"#:" + name + "#", "0"}));
            steps[static_cast<size_t>(at.needs)]->GetConditions().Add(new CConditionKav(name, "#:" + name + "# = 1"));
        }
        if (shape.callEvery) AddCalls(steps, shape.callEvery);
        steps_ = steps;
        return task;
    }

    // Every other step types into the input field what a gate and the field hold, and says
    // what the field holds; each step that needs a gate needs the field filled too.
    void AddEvents(const FlowShape& shape) {
        const DrawnFlow flow = DrawFlow(shape);
        for (size_t i = 1; i < steps_.size(); i += 2) {
            const std::string gate = "#:G" + std::to_string(i % flow.gates.size()) + "#";
            steps_[i]->SetStartWindow(edit);
            steps_[i]->SetEvent("Input(" + gate + " & \"/\" & #Name# & \"" + std::to_string(i) + "\")");
            steps_[i]->SetDescription(steps_[i]->GetDescription() + " with #Name# at " + gate);
        }
        for (const FlowGate& at : flow.gates)
            steps_[static_cast<size_t>(at.needs)]->GetConditions().Add(new CConditionKav("filled", "#Name# != \"\""));
    }

    // Every n-th step calls, by turns, the plain sub-task Sub (a diamond), the building block
    // Blk (a chain with a branch) twice over, and Blk not at all.
    void AddCalls(const std::vector<CTaskStep*>& steps, int every) {
        CTaskKav* sub = project.AddTask("Sub");
        CTaskStep* top = Step(*sub, "Top");
        Step(*sub, "Bottom", {Step(*sub, "Left", {top}), Step(*sub, "Right", {top})});
        CTaskKav* block = project.AddTask("Blk", nullptr, kTaskBuildingBlock);
        CTaskStep* first = Step(*block, "B1", {Blank(*block, "Begin")});
        Step(*block, "B3", {Step(*block, "B2", {first}), first});
        int turn = 0;
        for (size_t i = static_cast<size_t>(every); i < steps.size(); i += static_cast<size_t>(every), ++turn) {
            steps[i]->SetLoopMode(0);
            steps[i]->SetSubTask(turn % 3 == 0 ? sub : block);
            if (turn % 3 == 0) continue;
            steps[i]->SetLoopMode(kLoopBlockByCount);
            steps[i]->SetLoopCount(turn % 3 == 1 ? "2" : "0");
        }
    }

    // The method's test cases of T. In the old task mode, on the one graph of the project: first
    // those of Sub's shallowest instance, then those of T, some of whose targets the first
    // ones covered.
    Outcome Cover(CTaskKav& task, int method, bool projectWide, bool events = false) {
        Progress progress;
        OwningList<CTestCase> made;
        int result = 0;
        if (projectWide) {
            app.SetOldTaskMode(1);
            app.SetRootTask(&task);
            CTCGTask projectGraph(app);
            CTaskCoverage coverage(projectGraph, progress);
            CTaskKav* sub = app.GetTasks().FindIf([](const CTaskKav* t) { return t->GetName() == "Sub"; });
            result = coverage.GenerateTestCases(*sub, method, made) * 10;
            result += coverage.GenerateTestCases(task, method, made);
        } else {
            CTaskCoverage coverage(graph, progress);
            result = coverage.GenerateTestCases(task, method, made);
        }
        Outcome outcome{result, made.size(), 0, Fingerprint(made, events)};
        for (const CTestCase* testCase : made) outcome.steps += testCase->GetSteps().size();
        return outcome;
    }

    std::vector<CTaskStep*> steps_;
};

struct Case {
    const char* name;
    FlowShape shape;
    int method;
    Outcome expected;
    bool projectWide = false;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CoveragePathsCases : public CoveragePathsTest, public ::testing::WithParamInterface<Case> {};

const Case kCases[] = {
    {"Tiny", {6, 8, 0, 1}, kMethodConnectionCoverage, {1, 4, 10, "0f574f5ec0924b2f"}},
    {"TinySteps", {6, 8, 0, 1}, kMethodStepCoverage, {1, 2, 6, "79b8a246e26b4294"}},
    {"TinySingle", {6, 8, 0, 1}, kMethodSingleTestCase, {1, 1, 2, "b96d6ff3ef62b535"}},
    {"Uniform", {60, 120, 0, 7}, kMethodConnectionCoverage, {1, 42, 352, "fb442673f0475f9c"}},
    {"UniformPriorities", {60, 120, 0, 7, 3}, kMethodConnectionCoverage, {1, 42, 353, "4092be88600de1a5"}},
    {"UniformPrioritiesSteps", {60, 120, 0, 7, 3}, kMethodStepCoverage, {1, 24, 211, "eb1c1005419f8718"}},
    {"Narrow", {80, 160, 4, 11}, kMethodConnectionCoverage, {1, 33, 905, "5af16ee39e0d5714"}},
    {"NarrowPriorities", {80, 160, 4, 12, 2}, kMethodConnectionCoverage, {1, 21, 683, "052f862b6a3c23ba"}},
    {"Loops", {50, 100, 6, 3, 2, 5}, kMethodConnectionCoverage, {1, 16, 286, "5037ae579770fbd8"}},
    {"Gates", {60, 130, 0, 5, 1, 0, 4}, kMethodConnectionCoverage, {1, 46, 327, "dffc77e580b7e2ab"}},
    {"GatesNarrow", {70, 140, 5, 9, 2, 0, 6}, kMethodConnectionCoverage, {1, 33, 745, "b479c072760fde78"}},
    {"GatesSteps", {70, 140, 5, 9, 2, 0, 6}, kMethodStepCoverage, {1, 16, 366, "bf4b1dd2a2807de6"}},
    {"Calls", {40, 80, 5, 21, 2, 0, 0, 6}, kMethodConnectionCoverage, {1, 18, 267, "c23fc12e90d7dd4c"}},
    {"CallsSteps", {40, 80, 5, 21, 2, 0, 0, 6}, kMethodStepCoverage, {1, 8, 126, "bceee658704f677b"}},
    {"CallsProjectWide", {40, 80, 5, 21, 2, 0, 0, 6}, kMethodConnectionCoverage, {11, 18, 267, "e5b628b1133003c0"},
     true},
    {"Everything", {90, 190, 8, 33, 3, 7, 5, 11}, kMethodConnectionCoverage, {1, 40, 1156, "40dae372b3139529"}},
    {"EverythingProjectWide", {90, 190, 8, 33, 3, 7, 5, 11}, kMethodStepCoverage, {11, 15, 469, "3b8c82e07ac6e8ed"},
     true},
    {"LargeUniform", {600, 1200, 0, 2024}, kMethodConnectionCoverage, {1, 455, 5864, "1a965a3744819bb0"}},
    {"LargeNarrow", {600, 1200, 4, 2025, 2}, kMethodConnectionCoverage, {1, 158, 35745, "a42113a1d456466d"}},
    {"LargeLoopsAndCalls", {400, 900, 10, 77, 3, 9, 0, 13}, kMethodConnectionCoverage,
     {1, 141, 11546, "109adb99317b8dc7"}},
    {"LargeGates", {300, 600, 0, 79, 2, 0, 5}, kMethodConnectionCoverage, {1, 211, 2425, "37f864d6a95a5e31"}},
    {"ManyGatesSteps", {100, 150, 5, 6567, 2, 0, 6}, kMethodStepCoverage, {1, 16, 500, "fabed22442ff7858"}},
    {"ManyGatesNarrowSteps", {60, 120, 5, 5590, 1, 0, 6}, kMethodStepCoverage, {1, 7, 159, "8e5d53f9432dc1cb"}},
    {"ManyGatesSparseSteps", {80, 120, 4, 4413, 1, 0, 6}, kMethodStepCoverage, {1, 9, 274, "50aa978182849eb3"}},
    {"GatesLoopsSteps", {100, 150, 3, 9162, 1, 5, 4}, kMethodStepCoverage, {1, 12, 681, "e586ff7909fb17b5"}},
    {"GatesLoops", {100, 150, 5, 5455, 3, 7, 5}, kMethodConnectionCoverage, {1, 28, 1157, "b1a8744d2a6af75c"}},
    {"GatesLoopsCalls", {40, 100, 3, 5222, 2, 5, 4, 11}, kMethodConnectionCoverage,
     {1, 15, 331, "0874b99f8bc09b33"}},
    {"GatesLoopsCallsWide", {60, 120, 5, 4929, 1, 7, 2, 11}, kMethodConnectionCoverage,
     {1, 24, 555, "0993fe2f0f9cfcf0"}},
    {"GatesEverythingProjectWide", {150, 300, 6, 3181, 3, 7, 4, 6}, kMethodConnectionCoverage,
     {11, 51, 3079, "dc882b580c3cd233"}, true},
    {"LargeGatesNarrow", {300, 600, 6, 78, 1, 0, 3}, kMethodConnectionCoverage, {1, 102, 8515, "3060f5dec9c2b430"}},
};

}  // namespace

TEST_P(CoveragePathsCases, TheTestCasesOfTheFlowStayTheSameStepForStep) {
    const Case& c = GetParam();
    CTaskKav* task = Build(c.shape);
    EXPECT_EQ(Cover(*task, c.method, c.projectWide), c.expected) << GetGlobalMessageBuffer();
}

INSTANTIATE_TEST_SUITE_P(Flows, CoveragePathsCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Flows whose steps also type into a field what the gates hold and describe it: the events,
// descriptions and conditions read values along every path searched.
class EventFlowCases : public CoveragePathsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EventFlowCases, TheTestCasesOfTheFlowStayTheSameStepForStep) {
    const Case& c = GetParam();
    CTaskKav* task = Build(c.shape);
    AddEvents(c.shape);
    EXPECT_EQ(Cover(*task, c.method, c.projectWide, true), c.expected) << GetGlobalMessageBuffer();
}

const Case kEventCases[] = {
    {"Gates", {60, 130, 0, 5, 1, 0, 4}, kMethodConnectionCoverage, {1, 46, 327, "da181228a5705466"}},
    {"GatesNarrowSteps", {70, 140, 5, 9, 2, 0, 6}, kMethodStepCoverage, {1, 16, 366, "6be8e4878170460d"}},
    {"GatesLoopsCalls", {40, 100, 3, 5222, 2, 5, 4, 11}, kMethodConnectionCoverage,
     {1, 15, 331, "b2bb96e6b4600b5a"}},
};

INSTANTIATE_TEST_SUITE_P(Flows, EventFlowCases, ::testing::ValuesIn(kEventCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The searches poll for a stop as they go: a stop asked for in the middle of the long search of
// this flow ends it there, and the test cases made so far stay.
TEST_F(CoveragePathsTest, AStopAskedForDuringTheSearchEndsIt) {
    CTaskKav* task = Build({300, 600, 6, 78, 1, 0, 3});
    Progress progress;
    int polls = 0;
    constexpr int kStopAt = 1000;
    progress.SetPollHook([&] {
        if (++polls == kStopAt) progress.RequestStop();
    }, 0);
    OwningList<CTestCase> made;
    CTaskCoverage coverage(graph, progress);
    EXPECT_EQ(coverage.GenerateTestCases(*task, kMethodConnectionCoverage, made), kGenerationStopped);
    EXPECT_EQ(polls, kStopAt);
    EXPECT_GT(made.size(), 0u);
    EXPECT_LT(made.size(), 102u);
}

// The searches pass over what failed before only without the detailed log, whose lines each
// search writes: with it, the log reads line for line as when every search ran. These flows'
// logs were taken so, before the searches remembered anything.
struct LoggedCase {
    const char* name;
    FlowShape shape;
    size_t lines;
    const char* digest;
};

void PrintTo(const LoggedCase& c, std::ostream* out) { *out << c.name; }

class DetailedLogCases : public CoveragePathsTest, public ::testing::WithParamInterface<LoggedCase> {};

TEST_P(DetailedLogCases, EverySearchWritesItsLines) {
    const LoggedCase& c = GetParam();
    CTaskKav* task = Build(c.shape);
    GetGenerationSettings().detailedLog = true;
    Progress progress;
    OwningList<CTestCase> made;
    CTaskCoverage coverage(graph, progress);
    EXPECT_EQ(coverage.GenerateTestCases(*task, kMethodConnectionCoverage, made), 1);
    GetGenerationSettings().detailedLog = false;
    LineHash log;
    for (const std::string& line : progress.Log().Lines()) log.Add(line);
    EXPECT_EQ(progress.Log().Lines().size(), c.lines);
    EXPECT_EQ(log.Hex(), c.digest);
}

const LoggedCase kLoggedCases[] = {
    {"GatesNarrow", {70, 140, 5, 9, 2, 0, 6}, 1696, "a30a031c082648b6"},
    {"GatesLoopsCalls", {40, 100, 3, 5222, 2, 5, 4, 11}, 60649, "02d961bf40d06137"},
};

INSTANTIATE_TEST_SUITE_P(Flows, DetailedLogCases, ::testing::ValuesIn(kLoggedCases),
                         [](const ::testing::TestParamInfo<LoggedCase>& info) { return std::string(info.param.name); });
