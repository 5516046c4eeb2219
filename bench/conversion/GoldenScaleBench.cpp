// The whole conversion in batch mode, as `kavro -c` runs it, of a golden project whose test case
// is repeated until the project holds N of them (10,000 and 100,000), beside an atomic write of
// the bytes of the file it writes: plain text, the VORNAK exchange and the ESA EUD-ART test
// items. "x_atomic" is the figure to compare: the conversion's median over the write's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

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

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The largest file below the folder: the one file the conversion wrote.
std::filesystem::path LargestFileBelow(const std::filesystem::path& folder) {
    std::filesystem::path largest;
    std::uintmax_t size = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.file_size() >= size) {
            size = entry.file_size();
            largest = entry.path();
        }
    return largest;
}

// The golden case's project loaded from a scratch folder, its test cases repeated (with their
// steps as generation left them) to the count; conversions write below the folder.
class GoldenProject {
public:
    GoldenProject(const char* goldenCase, int testCases)
        : folder_(std::filesystem::temp_directory_path() /
                  ("kavro_bench_golden_" + std::string(goldenCase) + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "scripts");
        const std::filesystem::path source =
            std::filesystem::path(KAVRO_SOURCE_DIR) / "tests" / "golden" / "conversion" / goldenCase / "project.xml";
        std::filesystem::copy_file(source, folder_ / "project.xml");
        UserFolders folders;
        folders.scripts = folder_ / "scripts";
        SetUserFolders(folders);
        CurrentApplication = &project_;
        MessageLog log;
        CXMLDataManager reader;
        Require(reader.LoadProject((folder_ / "project.xml").string(), &log) == 1, "load");
        const std::vector<CTestCase*> originals(project_.GetTestCases().begin(), project_.GetTestCases().end());
        Require(!originals.empty(), "no test case");
        constexpr int kCopy = kCloneKeepFile | kCloneKeepReferences;
        for (int number = static_cast<int>(originals.size()) + 1; number <= testCases; ++number) {
            const CTestCase& original = *originals[static_cast<size_t>(number) % originals.size()];
            CTestCase* copy = project_.GetTestCases().Add(original.Clone(kCopy));
            for (size_t i = 0; i < copy->GetSteps().size(); ++i)
                copy->GetSteps()[i]->CopyFieldsFrom(original.GetSteps()[i]);
            copy->SetNumber(number);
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
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    CApplicationKav project_;
};

void GoldenConversion(benchmark::State& state, const char* goldenCase, int format) {
    InstallSettings(std::make_unique<MemorySettings>());
    InstallInteraction(std::make_unique<ScriptedInteraction>());
    GoldenProject project(goldenCase, static_cast<int>(state.range(0)));
    project.Convert(format);
    const std::string bytes = ReadBytes(LargestFileBelow(project.Folder()));
    const std::filesystem::path atomic = project.Folder() / "atomic";
    RunAnchored(state, [&] { project.Convert(format); },
                {{"atomic", [&] { Require(WriteFileAtomically(atomic, bytes).ok, "atomic write"); }}});
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_GoldenPlainText(benchmark::State& state) { GoldenConversion(state, "plain_text", kFormatPlainText); }
void BM_GoldenVornakExchange(benchmark::State& state) {
    GoldenConversion(state, "vornak_exchange", kFormatVornakXml);
}
void BM_GoldenEsaEudArt(benchmark::State& state) { GoldenConversion(state, "esa_eud_art", kFormatEsaEudArtXml); }

BENCHMARK(BM_GoldenPlainText)->Arg(10000)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoldenPlainText)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoldenVornakExchange)->Arg(10000)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoldenVornakExchange)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoldenEsaEudArt)->Arg(10000)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoldenEsaEudArt)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
