// Connection coverage of one task on four flow shapes with a fixed successor order: a ladder,
// a chain of diamonds, a uniform random flow and a long narrow one. Besides the time, each run
// reports the total number of steps in the generated test cases and its ratio to the optimum:
// the least total length of start-to-end paths that together pass every connection, found by
// a min-cost flow with a lower bound of 1 on each connection. A narrow flow whose steps set,
// clear and require attributes is timed beside the same flow without them, and so are step and
// connection coverage of flows whose steps also type what they read into a field. The growth
// of step and connection coverage from 1x to 10x is printed beside the growth of the output,
// with the page faults of each size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>
#include <memory>
#include <queue>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/support/AnchoredRuns.h"
#include "bench/support/PeakMemory.h"
#include "generation/MethodCodes.h"
#include "generation/TCGTask.h"
#include "generation/TaskCoverage.h"
#include "model/ActionCatalogue.h"
#include "model/ApplicationKav.h"
#include "model/AttributeKav.h"
#include "model/ConditionKav.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/Win32Styles.h"
#include "model/windows/WindowTypes.h"
#include "platform/HeapSettings.h"
#include "platform/Progress.h"
#include "tests/generation/RandomFlows.h"

namespace {

// What some steps of a flow do beside leading on: nothing at all, call a building block of one
// step (looping callLoops times, "" for no loop), or set an input field, which a test case
// verifies after them.
struct StepKinds {
    std::vector<int> blanks;
    std::vector<int> calls;
    std::string callLoops;
    std::vector<int> verifies;
};

// A flow of steps 0 (the start) to steps - 1 (the end); connections in successor order.
struct Flow {
    int steps = 0;
    std::vector<std::pair<int, int>> connections;
    std::vector<FlowGate> gates;  // gate i is on the attribute "G<i>"
    StepKinds kinds;
};

// Two rails of steps with a rung from each left step to the right step beside it.
Flow Ladder(int rungs) {
    Flow flow{2 * rungs + 2, {}, {}, {}};
    auto left = [](int i) { return 1 + 2 * i; };
    auto right = [](int i) { return 2 + 2 * i; };
    flow.connections = {{0, left(0)}, {0, right(0)}};
    for (int i = 0; i < rungs; ++i) {
        const bool last = i + 1 == rungs;
        flow.connections.emplace_back(left(i), last ? flow.steps - 1 : left(i + 1));
        flow.connections.emplace_back(left(i), right(i));
        flow.connections.emplace_back(right(i), last ? flow.steps - 1 : right(i + 1));
    }
    return flow;
}

// Each diamond: its top leads to two steps that join at the next diamond's top.
Flow Diamonds(int count) {
    Flow flow{3 * count + 1, {}, {}, {}};
    for (int i = 0; i < count; ++i) {
        const int top = 3 * i;
        for (int side : {top + 1, top + 2}) {
            flow.connections.emplace_back(top, side);
            flow.connections.emplace_back(side, top + 3);
        }
    }
    std::sort(flow.connections.begin(), flow.connections.end());
    return flow;
}

// Diamonds whose joins do nothing: the graph bridges each of them.
Flow DiamondsWithBlankJoins(int count) {
    Flow flow = Diamonds(count);
    for (int i = 1; i < count; ++i) flow.kinds.blanks.push_back(3 * i);
    return flow;
}

// Diamonds whose sides call a building block: the graph puts the block's step in place of each.
Flow DiamondsWithCalls(int count) {
    Flow flow = Diamonds(count);
    for (int i = 0; i < count; ++i) flow.kinds.calls.insert(flow.kinds.calls.end(), {3 * i + 1, 3 * i + 2});
    return flow;
}

// Diamonds whose sides run a building block twice: the walks repeat each block along the path.
Flow DiamondsWithLoopingCalls(int count) {
    Flow flow = DiamondsWithCalls(count);
    flow.kinds.callLoops = "2";
    return flow;
}

// Diamonds whose sides fill an input field: each test step of a side is followed by a Verify step.
Flow DiamondsWithVerifies(int count) {
    Flow flow = Diamonds(count);
    for (int i = 0; i < count; ++i) flow.kinds.verifies.insert(flow.kinds.verifies.end(), {3 * i + 1, 3 * i + 2});
    return flow;
}

// Connections from lower to higher steps, no more than span apart (0: any distance), sorted.
Flow RandomFlow(int steps, int connections, int span, std::uint32_t seed) {
    std::mt19937 random(seed);
    return {steps, DrawConnections(random, steps, connections, span), {}, {}};
}

// The shape's connections in the order drawn, with its gates.
Flow GatedFlow(const FlowShape& shape) {
    DrawnFlow drawn = DrawFlow(shape);
    return {shape.steps, std::move(drawn.connections), std::move(drawn.gates), {}};
}

// Successive shortest paths with potentials on a graph of non-negative costs.
class MinCostFlow {
public:
    explicit MinCostFlow(int nodes) : edges_(static_cast<size_t>(nodes)) {}

    void AddEdge(int from, int to, long long capacity, long long cost) {
        edges_[from].push_back({to, static_cast<int>(edges_[to].size()), capacity, cost});
        edges_[to].push_back({from, static_cast<int>(edges_[from].size()) - 1, 0, -cost});
    }

    // The cost of sending amount from source to sink; throws when the graph cannot carry it.
    long long Run(int source, int sink, long long amount) {
        const size_t n = edges_.size();
        std::vector<long long> potential(n, 0);
        long long cost = 0;
        while (amount > 0) {
            std::vector<long long> distance(n, kInfinite);
            std::vector<std::pair<int, int>> via(n, {-1, -1});
            using Item = std::pair<long long, int>;
            std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
            distance[source] = 0;
            queue.emplace(0, source);
            while (!queue.empty()) {
                auto [d, node] = queue.top();
                queue.pop();
                if (d > distance[node]) continue;
                for (size_t i = 0; i < edges_[node].size(); ++i) {
                    const Edge& edge = edges_[node][i];
                    const long long next = d + edge.cost + potential[node] - potential[edge.to];
                    if (edge.capacity > 0 && next < distance[edge.to]) {
                        distance[edge.to] = next;
                        via[edge.to] = {node, static_cast<int>(i)};
                        queue.emplace(next, edge.to);
                    }
                }
            }
            if (distance[sink] == kInfinite) throw std::runtime_error("the flow cannot pass every connection");
            for (size_t v = 0; v < n; ++v)
                if (distance[v] < kInfinite) potential[v] += distance[v];
            long long push = amount;
            for (int v = sink; v != source; v = via[v].first)
                push = std::min(push, edges_[via[v].first][via[v].second].capacity);
            for (int v = sink; v != source; v = via[v].first) {
                Edge& edge = edges_[via[v].first][via[v].second];
                edge.capacity -= push;
                edges_[v][edge.reverse].capacity += push;
                cost += push * edge.cost;
            }
            amount -= push;
        }
        return cost;
    }

private:
    struct Edge {
        int to;
        int reverse;
        long long capacity;
        long long cost;
    };
    static constexpr long long kInfinite = std::numeric_limits<long long>::max() / 4;
    std::vector<std::vector<Edge>> edges_;
};

// The least number of steps (connections passed, the start not counted) of start-to-end paths
// that pass every connection: each connection carries one unit by force and more at cost 1;
// the paths return from the end to the start for free.
long long OptimalCoverLength(const Flow& flow) {
    const int source = flow.steps;
    const int sink = flow.steps + 1;
    MinCostFlow network(flow.steps + 2);
    std::vector<long long> excess(static_cast<size_t>(flow.steps), 0);
    constexpr long long kUnbounded = 1LL << 40;
    for (auto [from, to] : flow.connections) {
        network.AddEdge(from, to, kUnbounded, 1);
        --excess[from];
        ++excess[to];
    }
    network.AddEdge(flow.steps - 1, 0, kUnbounded, 0);
    long long amount = 0;
    for (int step = 0; step < flow.steps; ++step) {
        if (excess[step] > 0) {
            network.AddEdge(source, step, excess[step], 0);
            amount += excess[step];
        } else if (excess[step] < 0) {
            network.AddEdge(step, sink, -excess[step], 0);
        }
    }
    return static_cast<long long>(flow.connections.size()) + network.Run(source, sink, amount);
}

// The flow as a task of a project that is current while it lives. With events, every other
// step types into an input field what a gate and the field hold and describes it, and each
// step that needs a gate needs the field filled too.
class FlowProject {
public:
    explicit FlowProject(const Flow& flow, bool events = false) : app_(std::make_unique<CApplicationKav>()) {
        CFileKav* file = app_->GetFiles().Add(new CFileKav("Bench", "Bench.xml", "/bench/Bench.xml"));
        file_ = file;
        CurrentApplication = app_.get();
        task_ = app_->GetTasks().Add(new CTaskKav("Flow", kTaskPlain));
        std::vector<CTaskStep*> steps;
        for (int i = 0; i < flow.steps; ++i) {
            const std::string name = i == 0 ? "Start" : "S" + std::to_string(i);
            // Every step but the start does something, or it would be bridged.
            steps.push_back(task_->GetSteps().Add(new CTaskStep(name, "", "", i == 0 ? "" : "Do " + name, "", "",
                                                                nullptr, nullptr, 0, nullptr, 2, "", 1)));
        }
        task_->SetStartStep(steps.front());
        for (int blank : flow.kinds.blanks) steps[blank]->SetDescription("");
        if (!flow.kinds.calls.empty()) {
            CTaskKav* block = app_->GetTasks().Add(new CTaskKav("Block", kTaskBuildingBlock));
            block->SetStartStep(block->GetSteps().Add(
                new CTaskStep("B", "", "", "Do B", "", "", nullptr, nullptr, 0, nullptr, 2, "", 1)));
            for (int call : flow.kinds.calls) {
                steps[call]->SetSubTask(block);
                if (flow.kinds.callLoops.empty()) continue;
                steps[call]->SetLoopMode(kLoopBlockByCount);
                steps[call]->SetLoopCount(flow.kinds.callLoops);
            }
        }
        if (!flow.kinds.verifies.empty()) {
            constexpr int kFormatThatVerifies = 7;
            app_->SetOutputFormat(kFormatThatVerifies);
            AddWindow("Name", kWndInputField, 0, AddWindow("Dlg", kWndDialogBox, 1, nullptr));
            for (int verify : flow.kinds.verifies) steps[verify]->GetActions().Add(SetWindowValue("#Name#", "\"x\""));
        }
        for (auto [from, to] : flow.connections)
            if (task_->ConnectSteps(steps[from], steps[to]) != 1) throw std::runtime_error("a cycle in the flow");
        for (size_t gate = 0; gate < flow.gates.size(); ++gate) {
            const std::string name = "G" + std::to_string(gate);
            CAttributeKav* attribute = app_->GetAttributes().Add(new CAttributeKav(name, 2, "0"));
            attribute->SetFile(file);
            attribute->SetFileId(file->GetID());
            const FlowGate& at = flow.gates[gate];
            steps[at.sets]->GetActions().Add(SetAttribute(name, "1"));
            steps[at.clears]->GetActions().Add(SetAttribute(name, "0"));
            steps[at.needs]->GetConditions().Add(new CConditionKav(name, "#:" + name + "# = 1"));
        }
        if (events) AddEvents(flow, steps);
    }
    ~FlowProject() { CurrentApplication = nullptr; }

    CApplicationKav& App() { return *app_; }
    CTaskKav& Task() { return *task_; }

private:
    void AddEvents(const Flow& flow, const std::vector<CTaskStep*>& steps) {
        CWindowKav* dialog = AddWindow("Dlg", kWndDialogBox, 1, nullptr);
        CWindowKav* field = AddWindow("Name", kWndInputField, 0, dialog);
        for (size_t i = 1; i < steps.size(); i += 2) {
            const std::string gate = "#:G" + std::to_string(i % flow.gates.size()) + "#";
            steps[i]->SetStartWindow(field);
            steps[i]->SetEvent("Input(" + gate + " & \"/\" & #Name# & \"" + std::to_string(i) + "\")");
            steps[i]->SetDescription(steps[i]->GetDescription() + " with #Name# at " + gate);
        }
        for (const FlowGate& at : flow.gates)
            steps[at.needs]->GetConditions().Add(new CConditionKav("filled", "#Name# != \"\""));
    }

    CWindowKav* AddWindow(const std::string& name, int type, int method, CWindowKav* parent) {
        CWindowKav* window = CreateWindowOfType(type, {.id = name, .method = method, .style = win32::WS_VISIBLE});
        window->SetFile(file_);
        window->SetFileId(file_->GetID());
        app_->GetWindowList().Add(window);
        if (parent) parent->AddChild(window);
        return window;
    }

    static CActionKav* SetWindowValue(const std::string& designator, const std::string& value) {
        constexpr int kSet = 2;
        CActionKav* action = FindPredefinedAction(GetActionCatalogue(), kSet)->Clone(0);
        action->GetArguments()[0]->SetValue(designator);
        action->GetArguments()[1]->SetValue(value);
        return action;
    }

    static CActionKav* SetAttribute(const std::string& name, const std::string& value) {
        constexpr int kSetAttribute = 1;
        CActionKav* action = FindPredefinedAction(GetActionCatalogue(), kSetAttribute)->Clone(0);
        action->GetArguments()[0]->SetValue("#:" + name + "#");
        action->GetArguments()[1]->SetValue(value);
        return action;
    }

    std::unique_ptr<CApplicationKav> app_;
    CFileKav* file_;
    CTaskKav* task_;
};

void CheckOptimum() {
    // One diamond: two paths of two connections; a ladder of one rung: the rung's path has three.
    if (OptimalCoverLength(Diamonds(1)) != 4 || OptimalCoverLength(Ladder(1)) != 2 + 2 + 3)
        throw std::runtime_error("the optimum of the small shapes is wrong");
}

void ConnectionCoverage(benchmark::State& state, const Flow& flow) {
    CheckOptimum();
    const long long optimum = OptimalCoverLength(flow);
    FlowProject project(flow);
    long long steps = 0;
    long long allSteps = 0;
    size_t testCases = 0;
    for (auto _ : state) {
        Progress progress;
        CTCGTask graph(project.App());
        CTaskCoverage coverage(graph, progress);
        OwningList<CTestCase> made;
        if (coverage.GenerateTestCases(project.Task(), kMethodConnectionCoverage, made) != 1)
            throw std::runtime_error("connection coverage failed");
        steps = 0;
        for (const CTestCase* testCase : made) steps += static_cast<long long>(testCase->GetSteps().size());
        testCases = made.size();
        allSteps += steps;
    }
    state.counters["connections"] = static_cast<double>(flow.connections.size());
    state.counters["testCases"] = static_cast<double>(testCases);
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["stepsPerSecond"] = benchmark::Counter(static_cast<double>(allSteps), benchmark::Counter::kIsRate);
    state.counters["optimum"] = static_cast<double>(optimum);
    state.counters["ratio"] = static_cast<double>(steps) / static_cast<double>(optimum);
}

// The thread's processor time: the machines are shared, and waiting for them is not the work's.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The total steps of the test cases that the method (connection coverage) makes of the
// project's task.
long long CoverSteps(FlowProject& project, int method = kMethodConnectionCoverage) {
    Progress progress;
    CTCGTask graph(project.App());
    CTaskCoverage coverage(graph, progress);
    OwningList<CTestCase> made;
    if (coverage.GenerateTestCases(project.Task(), method, made) != 1)
        throw std::runtime_error("coverage failed");
    long long steps = 0;
    for (const CTestCase* testCase : made) steps += static_cast<long long>(testCase->GetSteps().size());
    return steps;
}

// The method's coverage of a flow at 1x and 10x, taking turns in each round: the growth of the
// time beside the growth of the output (medians of the rounds).
void CoverageGrowth(benchmark::State& state, int method, const Flow& smallFlow, const Flow& largeFlow) {
    FlowProject small(smallFlow);
    FlowProject large(largeFlow);
    std::vector<double> smallTimes, largeTimes, smallFaults, largeFaults;
    long long smallSteps = 0, largeSteps = 0;
    for (auto _ : state) {
        double total = 0;
        for (int round = 0; round < 3; ++round) {
            for (auto [project, times, faults, steps] :
                 {std::tuple{&small, &smallTimes, &smallFaults, &smallSteps},
                  std::tuple{&large, &largeTimes, &largeFaults, &largeSteps}}) {
                CurrentApplication = &project->App();
                const double faultsBefore = MinorFaults();
                const double start = CpuSeconds();
                *steps = CoverSteps(*project, method);
                times->push_back(CpuSeconds() - start);
                faults->push_back(MinorFaults() - faultsBefore);
                total += times->back();
            }
        }
        state.SetIterationTime(total);
    }
    state.counters["small_ms"] = 1e3 * Median(smallTimes);
    state.counters["large_ms"] = 1e3 * Median(largeTimes);
    state.counters["growth_time"] = Median(largeTimes) / Median(smallTimes);
    state.counters["growth_steps"] = static_cast<double>(largeSteps) / static_cast<double>(smallSteps);
    state.counters["small_faults"] = Median(smallFaults);
    state.counters["large_faults"] = Median(largeFaults);
}

// Building a task by connecting its steps one by one: the ladder of 2,002 steps and the one of
// 20,002, taking turns in each round.
void ConnectStepsGrowth(benchmark::State& state) {
    const Flow small = Ladder(1000);
    const Flow large = Ladder(10000);
    std::vector<double> smallTimes, largeTimes;
    for (auto _ : state) {
        double total = 0;
        for (int round = 0; round < 3; ++round) {
            for (auto [flow, times] : {std::pair{&small, &smallTimes}, std::pair{&large, &largeTimes}}) {
                const double start = CpuSeconds();
                FlowProject project(*flow);
                times->push_back(CpuSeconds() - start);
                total += times->back();
            }
        }
        state.SetIterationTime(total);
    }
    state.counters["small_ms"] = 1e3 * Median(smallTimes);
    state.counters["large_ms"] = 1e3 * Median(largeTimes);
    state.counters["growth_time"] = Median(largeTimes) / Median(smallTimes);
}

// The method's coverage of a narrow flow whose steps set, clear and require attributes, type
// them into a field and describe it, beside the same flow without conditions and events: what
// reading the steps' texts costs the simulation of each path searched.
void CoverageWithEvents(benchmark::State& state, int method, const FlowShape& shape) {
    const Flow gated = GatedFlow(shape);
    FlowProject events(gated, true);
    FlowProject plain({gated.steps, gated.connections, {}, {}});
    long long steps = 0, plainSteps = 0;
    RunAnchored(
        state,
        [&] {
            CurrentApplication = &events.App();
            steps = CoverSteps(events, method);
        },
        {{"without_conditions", [&] {
              CurrentApplication = &plain.App();
              plainSteps = CoverSteps(plain, method);
          }}});
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["steps_without"] = static_cast<double>(plainSteps);
}

// Connection coverage of a narrow flow with three attributes that steps set, clear and require,
// beside the same flow without them: what the conditions cost the searches.
void ConnectionCoverageWithConditions(benchmark::State& state) {
    const Flow gated = GatedFlow({300, 600, 6, 78, 1, 0, 3});
    FlowProject conditions(gated);
    FlowProject plain({gated.steps, gated.connections, {}, {}});
    long long steps = 0;
    RunAnchored(
        state,
        [&] {
            CurrentApplication = &conditions.App();
            steps = CoverSteps(conditions);
        },
        {{"without_conditions", [&] {
              CurrentApplication = &plain.App();
              CoverSteps(plain);
          }}});
    state.counters["steps"] = static_cast<double>(steps);
}

BENCHMARK_CAPTURE(ConnectionCoverage, Ladder500, Ladder(500))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConnectionCoverage, Diamonds500, Diamonds(500))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConnectionCoverage, UniformRandom2000x4000, RandomFlow(2000, 4000, 0, 2024))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConnectionCoverage, Narrow2000x4000Span4, RandomFlow(2000, 4000, 4, 2024))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CoverageGrowth, ConnectionsUniform, kMethodConnectionCoverage, RandomFlow(2000, 4000, 0, 2024),
                  RandomFlow(20000, 40000, 0, 2024))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// Step coverage of each shape at 1x and 10x.
[[maybe_unused]] const bool kStepShapesRegistered = [] {
    const std::tuple<const char*, Flow, Flow> shapes[] = {
        {"StepsUniform", RandomFlow(2000, 4000, 0, 2024), RandomFlow(20000, 40000, 0, 2024)},
        {"StepsLadder", Ladder(1000), Ladder(10000)},
        {"StepsDiamonds", Diamonds(1000), Diamonds(10000)},
        {"StepsBlankJoins", DiamondsWithBlankJoins(1000), DiamondsWithBlankJoins(10000)},
        {"StepsCalls", DiamondsWithCalls(1000), DiamondsWithCalls(10000)},
        {"StepsLoopingCalls", DiamondsWithLoopingCalls(1000), DiamondsWithLoopingCalls(10000)},
        {"StepsVerifies", DiamondsWithVerifies(1000), DiamondsWithVerifies(10000)},
    };
    for (const auto& [name, small, large] : shapes)
        benchmark::RegisterBenchmark((std::string("CoverageGrowth/") + name).c_str(), CoverageGrowth,
                                     kMethodStepCoverage, small, large)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();
BENCHMARK(ConnectStepsGrowth)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ConnectionCoverageWithConditions)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CoverageWithEvents, Connections, kMethodConnectionCoverage, FlowShape{70, 140, 5, 9, 2, 0, 6})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CoverageWithEvents, Steps, kMethodStepCoverage, FlowShape{70, 140, 5, 9, 2, 0, 6})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    KeepFreedMemory();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
