// The read of a big window from the accessibility bus: a scrolled form of 1,000 and 4,000 rows
// (about 3,000 and 12,000 controls), read from the program's cache and by the plain walk, in
// seconds per 1,000 controls of wall time. Needs an X display and a session bus (xvfb-run, dbus-run-session);
// without them it measures nothing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "tests/capture/atspi/DemoProgram.h"

namespace {

std::map<int, pid_t> hosts;

void BM_ReadBigWindow(benchmark::State& state, AtspiRead read) {
    const pid_t host = hosts.at(static_cast<int>(state.range(0)));
    std::size_t controls = 0;
    for (auto _ : state) {
        const AtspiWindowSource source(host, read);
        controls = CountWindows(source);
        if (source.ReadBy() != read) state.SkipWithError("the program's cache did not serve the read");
    }
    state.counters["controls"] = static_cast<double>(controls);
    state.counters["s_per_1000_controls"] = benchmark::Counter(
        static_cast<double>(controls) / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") || !std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        std::puts("no X display or session bus: nothing measured");
        return 0;
    }
    for (const int rows : {1000, 4000}) {
        pid_t pid = StartProgram(KAVRO_FORM_HOST, {std::to_string(rows)});
        if (!WaitForWindows(pid, std::chrono::seconds(300))) {
            std::printf("the form of %d rows did not show up on the accessibility bus\n", rows);
            for (const auto& [size, started] : hosts) StopProgram(started);
            StopProgram(pid);
            return 1;
        }
        hosts[rows] = pid;
    }
    for (const int rows : {1000, 4000}) {
        benchmark::RegisterBenchmark("BM_ReadBigWindow/cached", BM_ReadBigWindow, AtspiRead::Cached)
            ->Arg(rows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
        benchmark::RegisterBenchmark("BM_ReadBigWindow/plain", BM_ReadBigWindow, AtspiRead::Plain)
            ->Arg(rows)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [rows, pid] : hosts) StopProgram(pid);
    return 0;
}
