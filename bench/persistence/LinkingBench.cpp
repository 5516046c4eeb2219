// Linking a large project once it is read (5,000 windows, 500 tasks of 20 steps, 50 data sets):
// the identifier texts the reader kept become links. Reading the file and freeing the model
// are not timed; the objects lie on the heap as the reader left them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "BenchLoading.h"
#include "BenchProject.h"

namespace {

class SavedProject {
public:
    SavedProject()
        : path_((std::filesystem::temp_directory_path() / ("kavro_bench_linking_" + std::to_string(::getpid()) + ".xml"))
                    .string()) {
        SaveBenchProject(path_);
    }
    ~SavedProject() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void BM_LinkProject(benchmark::State& state) {
    static const SavedProject saved;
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
