// Building a tree of task folders one child at a time, as the readers and VORNAK's test
// structure build theirs: n folders in a chain (n levels) or below one folder (n siblings). The
// time per folder should not grow with n.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "model/TaskKav.h"

namespace {

std::vector<std::unique_ptr<CTaskKav>> Folders(std::int64_t count) {
    std::vector<std::unique_ptr<CTaskKav>> folders;
    folders.reserve(static_cast<std::size_t>(count) + 1);
    for (std::int64_t i = 0; i <= count; ++i) folders.push_back(std::make_unique<CTaskKav>("Folder", kTaskFolder));
    return folders;
}

void Build(benchmark::State& state, bool nested) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<CTaskKav>> folders = Folders(state.range(0));
        state.ResumeTiming();
        for (std::size_t i = 1; i < folders.size(); ++i)
            if (!folders[nested ? i - 1 : 0]->AddChild(folders[i].get())) throw std::runtime_error("refused");
        state.PauseTiming();
        folders.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TaskTreeLevels(benchmark::State& state) { Build(state, true); }
BENCHMARK(BM_TaskTreeLevels)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TaskTreeSiblings(benchmark::State& state) { Build(state, false); }
BENCHMARK(BM_TaskTreeSiblings)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
