// Linking a large project once it is read (5,000 windows, 500 tasks of 20 steps, 50 data sets):
// the identifier texts the reader kept become links. Reading the file and freeing the model
// are not timed; the objects lie on the heap as the reader left them.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchLoading.h"
#include "BenchProject.h"

namespace {

void BM_LinkProject(benchmark::State& state) {
    static const SavedBenchProject saved("kavro_bench_linking");
    for (auto _ : state) {
        state.PauseTiming();
        auto project = std::make_unique<CApplicationKav>();
        project->GetFiles().Add(new CFileKav("", saved.Path(), saved.Path()));
        CXMLDataManager reader;
        reader.SetCurrentProject(project.get());
        Require(reader.ParseFile(project->GetMainFile(), "UTF-8", CXMLDataManager::StandardHandlers()), "parse");
        state.ResumeTiming();
        Require(reader.BuildRelations(project.get(), false) == 1, "relations");
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_LinkProject)->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
