// The project data import of the large project file into an open project of the same names but
// other identifiers, so that every window and task is renamed on the way in, beside the load of
// the same file. Both sizes run in every round, load and import taking turns; the counters are
// the medians of the rounds: the import's ratio to the load, and the growth from a tenth of the
// project to the whole.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "import/ProjectDataImportDlg.h"
#include "model/ShellServices.h"
#include "platform/MessageLog.h"
#include "platform/Settings.h"
#include "BenchLoading.h"
#include "BenchProject.h"

namespace {

constexpr BenchProjectSize kWhole{};
constexpr BenchProjectSize kTenth{500, 5, 50, 20, 5, 10, 20};
constexpr int kRounds = 5;

// The project file of one size, written once.
class ProjectFile {
public:
    ProjectFile(const std::filesystem::path& folder, const char* name, const BenchProjectSize& size) : size_(size) {
        path_ = (folder / name).string();
        CApplicationKav source;
        source.GetFiles().Add(new CFileKav("Bench", path_, path_));
        source.SetId("P1");
        source.SetName("Bench");
        FillBenchProject(source, source.GetMainFile(), size);
        CurrentApplication = &source;
        CXMLDataManager writer;
        std::string unused;
        Require(writer.SaveProject(true, path_, source, unused) == 1, "save");
        CurrentApplication = nullptr;
    }
    const std::string& Path() const { return path_; }
    const BenchProjectSize& Size() const { return size_; }

private:
    std::string path_;
    BenchProjectSize size_;
};

double LoadSeconds(const ProjectFile& file) {
    CApplicationKav project;
    const double start = CpuSeconds();
    LoadInto(project, file.Path(), 1);
    return CpuSeconds() - start;
}

// Imports everything of the file into a fresh open project; making the open project is not timed.
double ImportSeconds(const ProjectFile& file) {
    auto open = std::make_unique<CApplicationKav>();
    open->GetFiles().Add(new CFileKav("Open", "Open.xml", "/bench/Open.xml"));
    FillBenchProject(*open, open->GetMainFile(), file.Size(), "o");
    CurrentApplication = open.get();
    CProjectDataImportDlg dialog([](CProjectDataImportDlg&) { return true; });
    MessageLog log;
    CXMLDataManager reader;
    const double start = CpuSeconds();
    Require(reader.ImportProjectData(file.Path(), &log, dialog) == 1, "import");
    const double seconds = CpuSeconds() - start;
    Require(open->GetWindowList().GetCount() == 2 * static_cast<size_t>(file.Size().windows), "imported windows");
    CurrentApplication = nullptr;
    return seconds;
}

void BM_ProjectDataImportBesideLoad(benchmark::State& state) {
    InstallSettings(std::make_unique<MemorySettings>());
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kavro_bench_project_import_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        const ProjectFile tenth(folder, "Tenth.xml", kTenth);
        const ProjectFile whole(folder, "Whole.xml", kWhole);
        std::vector<double> tenthLoad, tenthImport, wholeLoad, wholeImport;
        for (auto _ : state) {
            double total = 0;
            for (int round = 0; round < kRounds; ++round) {
                tenthLoad.push_back(LoadSeconds(tenth));
                tenthImport.push_back(ImportSeconds(tenth));
                wholeLoad.push_back(LoadSeconds(whole));
                wholeImport.push_back(ImportSeconds(whole));
                total += tenthLoad.back() + tenthImport.back() + wholeLoad.back() + wholeImport.back();
            }
            state.SetIterationTime(total);
        }
        const double msTenthLoad = 1e3 * Median(tenthLoad), msTenthImport = 1e3 * Median(tenthImport);
        const double msWholeLoad = 1e3 * Median(wholeLoad), msWholeImport = 1e3 * Median(wholeImport);
        state.counters["tenth_load_ms"] = msTenthLoad;
        state.counters["tenth_import_ms"] = msTenthImport;
        state.counters["whole_load_ms"] = msWholeLoad;
        state.counters["whole_import_ms"] = msWholeImport;
        state.counters["ratio_tenth"] = msTenthImport / msTenthLoad;
        state.counters["ratio_whole"] = msWholeImport / msWholeLoad;
        state.counters["growth_import"] = msWholeImport / msTenthImport;
        state.counters["growth_load"] = msWholeLoad / msTenthLoad;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProjectDataImportBesideLoad)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
