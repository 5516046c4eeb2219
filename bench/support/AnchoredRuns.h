#pragma once
// A measured piece of work beside its anchors (the floor it builds on: the same bytes written
// plainly, the same primitives drawn straight): each benchmark iteration runs the work and then
// every anchor once, so that all of them share the machine's load of that moment. The work's
// time is the benchmark's time; the counters give each median and the work's median over each
// anchor's, which is the figure to compare, as the machines are shared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct Anchor {
    std::string name;
    std::function<void()> run;
    // Untimed, before each run: brings the machine to the state the run starts from.
    std::function<void()> prepare = nullptr;
};

inline double SecondsOf(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Register with ->UseManualTime() and a fixed ->Iterations(n): n rounds. prepareWork, untimed,
// runs before each round of the work as an anchor's prepare before its run.
inline void RunAnchored(benchmark::State& state, const std::function<void()>& work, const std::vector<Anchor>& anchors,
                        const std::function<void()>& prepareWork = nullptr) {
    std::vector<double> workTimes;
    std::vector<std::vector<double>> anchorTimes(anchors.size());
    for (auto _ : state) {
        if (prepareWork) prepareWork();
        const double seconds = SecondsOf(work);
        workTimes.push_back(seconds);
        state.SetIterationTime(seconds);
        for (std::size_t i = 0; i < anchors.size(); ++i) {
            if (anchors[i].prepare) anchors[i].prepare();
            anchorTimes[i].push_back(SecondsOf(anchors[i].run));
        }
    }
    const double workMedian = Median(workTimes);
    state.counters["ms"] = workMedian * 1e3;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const double anchorMedian = Median(anchorTimes[i]);
        state.counters[anchors[i].name + "_ms"] = anchorMedian * 1e3;
        state.counters["x_" + anchors[i].name] = anchorMedian > 0 ? workMedian / anchorMedian : 0;
    }
}
