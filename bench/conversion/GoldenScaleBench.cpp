// The whole conversion in batch mode, as `kavro -c` runs it, of a golden project whose test case
// is repeated until the project holds N of them (10,000 and 100,000), beside an atomic write of
// the bytes it writes: every file of the run, written as the conversion writes them, into a
// folder as empty as the conversion's at the start of each round. One benchmark per output
// format (the block information sheet twice, plain and ESA).
// "x_atomic" is the figure to compare: the conversion's median over the writes'. The single
// round at 1,000 test cases is there for instruction counts (callgrind's --toggle-collect on
// CTestcaseConverterDlg::ConvertTestCases), as the clock is doubtful on a shared machine.
// "cpu_ms" and "atomic_cpu_ms" are the processor time (user and system) of each side, which
// leaves out the wait for the disk: "x_atomic_cpu" tells the conversion's own work from it.
// "UftOneName" repeats only the first test case, number and all, so that every test case but one
// shares its display name and UFT's test folders take their suffixes one after another.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/AnchoredRuns.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/framework/TestcaseConverterDlg.h"
#include "model/ApplicationKav.h"
#include "model/CloneFlags.h"
#include "model/ShellServices.h"
#include "model/TestCase.h"
#include "persistence/XMLDataManager.h"
#include "platform/AtomicFile.h"
#include "platform/CommandLineSettings.h"
#include "platform/Interaction.h"
#include "platform/MessageLog.h"
#include "platform/Settings.h"
#include "platform/UserFolders.h"

namespace {

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The run, its processor time added to the times.
std::function<void()> CpuTimed(std::vector<double>& times, std::function<void()> run) {
    return [&times, run = std::move(run)] {
        const double before = CpuSeconds();
        run();
        times.push_back(CpuSeconds() - before);
    };
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a run wrote: each file's place below the folder and its bytes.
struct WrittenFile {
    std::filesystem::path relative;
    std::string bytes;
};

std::vector<WrittenFile> FilesBelow(const std::filesystem::path& folder) {
    std::vector<WrittenFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back({std::filesystem::relative(entry.path(), folder), ReadBytes(entry.path())});
    return files;
}

// The golden case's project loaded from a scratch folder, its test cases repeated (with their
// steps as generation left them) to the count, each copy with the next number or, with oneName,
// each a copy of the first test case keeping its number; conversions write below the folder.
class GoldenProject {
public:
    GoldenProject(const char* goldenCase, int testCases, bool oneName)
        : folder_(std::filesystem::temp_directory_path() /
                  ("kavro_bench_golden_" + std::string(goldenCase) + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(Scripts());
        const std::filesystem::path source =
            std::filesystem::path(KAVRO_SOURCE_DIR) / "tests" / "golden" / "conversion" / goldenCase / "project.xml";
        std::filesystem::copy_file(source, folder_ / "project.xml");
        UserFolders folders;
        folders.scripts = Scripts();
        SetUserFolders(folders);
        CurrentApplication = &project_;
        MessageLog log;
        CXMLDataManager reader;
        Require(reader.LoadProject((folder_ / "project.xml").string(), &log) == 1, "load");
        const std::vector<CTestCase*> originals(project_.GetTestCases().begin(), project_.GetTestCases().end());
        Require(!originals.empty(), "no test case");
        constexpr int kCopy = kCloneKeepFile | kCloneKeepReferences;
        for (int number = static_cast<int>(originals.size()) + 1; number <= testCases; ++number) {
            const CTestCase& original = *originals[oneName ? 0 : static_cast<size_t>(number) % originals.size()];
            CTestCase* copy = project_.GetTestCases().Add(original.Clone(kCopy));
            for (size_t i = 0; i < copy->GetSteps().size(); ++i)
                copy->GetSteps()[i]->CopyFieldsFrom(original.GetSteps()[i]);
            copy->SetNumber(oneName ? original.GetNumber() : number);
            copy->SetUniqueId("tc" + std::to_string(number));
        }
    }
    ~GoldenProject() {
        CurrentApplication = nullptr;
        SetUserFolders({});
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    GoldenProject(const GoldenProject&) = delete;
    GoldenProject& operator=(const GoldenProject&) = delete;

    void Convert(int format) {
        GetCommandLineSettings().outputFormat = format;
        Require(CTestcaseConverterDlg().ConvertTestCases(nullptr, nullptr, true) == 1, "conversion");
    }
    std::filesystem::path Scripts() const { return folder_ / "scripts"; }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    CApplicationKav project_;
};

// Takes out everything below the folder: each side of a round starts from an empty one.
void Empty(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
}

// The files written as the conversion writes its run: folders made as needed, each file through
// an atomic writer of its own, replaced at once or, where the format batches its files, all
// flushed together before their renames.
void WriteAsTheConversion(const std::filesystem::path& folder, const std::vector<WrittenFile>& files, bool batched) {
    ReplacementBatch batch;
    for (const WrittenFile& file : files) {
        const std::filesystem::path target = folder / file.relative;
        std::filesystem::create_directories(target.parent_path());
        if (!batched) {
            Require(WriteFileAtomically(target, file.bytes).ok, "atomic write");
            continue;
        }
        auto writer = std::make_unique<AtomicFileWriter>(target);
        Require(writer->Write(file.bytes).ok, "atomic write");
        batch.Add(std::move(writer), "atomic write");
    }
    Require(batch.ReplaceAll().empty(), "atomic rename");
}

struct GoldenCase {
    const char* name;
    const char* goldenCase;
    int format;
    bool batched = false;  // the run's files flushed together (a ReplacementBatch)
    bool oneName = false;  // the test cases share one display name
};

void GoldenConversion(benchmark::State& state, const GoldenCase& golden) {
    const char* goldenCase = golden.goldenCase;
    const int format = golden.format;
    InstallSettings(std::make_unique<MemorySettings>());
    InstallInteraction(std::make_unique<ScriptedInteraction>());
    GoldenProject project(goldenCase, static_cast<int>(state.range(0)), golden.oneName);
    project.Convert(format);
    const std::vector<WrittenFile> files = FilesBelow(project.Scripts());
    // The same files again, at the same places below a folder of their own.
    const std::filesystem::path atomic = project.Folder() / "atomic";
    std::filesystem::create_directories(atomic);
    double bytes = 0;
    for (const WrittenFile& file : files) bytes += static_cast<double>(file.bytes.size());
    std::vector<double> convertCpu, atomicCpu;
    RunAnchored(
        state, CpuTimed(convertCpu, [&] { project.Convert(format); }),
        {{"atomic", CpuTimed(atomicCpu, [&] { WriteAsTheConversion(atomic, files, golden.batched); }), [&] { Empty(atomic); }}},
        [&] { Empty(project.Scripts()); });
    state.counters["cpu_ms"] = Median(convertCpu) * 1e3;
    state.counters["atomic_cpu_ms"] = Median(atomicCpu) * 1e3;
    state.counters["x_atomic_cpu"] = Median(atomicCpu) > 0 ? Median(convertCpu) / Median(atomicCpu) : 0;
    state.counters["bytes"] = bytes;
    state.counters["files"] = static_cast<double>(files.size());
}

constexpr GoldenCase kCases[] = {
    {"SilkTest", "silktest", kFormatSilkTest},
    {"PlainText", "plain_text", kFormatPlainText, true},
    {"EsaDova", "esa_dova", kFormatEsaDovaXml},
    {"VornakExchange", "vornak_exchange", kFormatVornakXml},
    {"TestPartner", "testpartner", kFormatTestPartner},
    {"UniversalFile", "universal_file", kFormatUniversalFile},
    {"Uft", "uft", kFormatUft},
    {"UftOneName", "uft", kFormatUft, false, true},
    {"WinRunner", "winrunner", kFormatWinRunner},
    {"AlmSheet", "alm_sheet", kFormatAlmSheet},
    {"Ranorex", "ranorex_tree", kFormatRanorex},
    {"IbmQm", "ibm_qm", kFormatIbmQmXml},
    {"BlockInfoSheet", "block_info_sheet", kFormatBlockInfoSheet},
    {"EsaBlockInfoSheet", "esa_block_info_sheet", kFormatBlockInfoSheet},
    {"EsaEudArt", "esa_eud_art", kFormatEsaEudArtXml},
};

}  // namespace

int main(int argc, char** argv) {
    for (const GoldenCase& golden : kCases)
        for (const auto& [testCases, rounds] : {std::pair{1000, 1}, std::pair{10000, 7}, std::pair{100000, 3}})
            benchmark::RegisterBenchmark((std::string("BM_Golden") + golden.name).c_str(),
                                         [golden](benchmark::State& state) {
                                             GoldenConversion(state, golden);
                                         })
                ->Arg(testCases)
                ->Iterations(rounds)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
