// VORNAK's test structure no longer has n of the project's VORNAK folders, each with its use
// case: side by side below the release, or each inside the one before. The synchronisation
// deletes them all; the system clipboard (a counting double here, a round trip to the display
// server in the window program) is counted as it is asked.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "bench/tminterface/TestStructureSync.h"
#include "tests/support/CountingClipboard.h"

namespace {

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

void BM_DroppedFoldersSynchronised(benchmark::State& state) {
    const int folders = static_cast<int>(state.range(0));
    const bool nested = state.range(1) != 0;
    CountingClipboard systemClipboard;
    for (auto _ : state) {
        state.PauseTiming();
        auto dropped = std::make_unique<TestStructureSync>(folders, 0, nested);
        state.ResumeTiming();
        Require(dropped->vornak->SynchronizeTestStructure() == 1, "synchronised");
        state.PauseTiming();
        Require(dropped->host.Project().GetTasks().size() == 2, "deleted");
        dropped.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * folders);
    state.counters["clipboard_reads"] =
        benchmark::Counter(systemClipboard.Reads(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DroppedFoldersSynchronised)
    ->ArgNames({"folders", "nested"})
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
