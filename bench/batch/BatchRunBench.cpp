// The main job's batch run of the bundled sample, in-process and without the process start and
// exit: the road `kavro -p <sample> -q` takes (settings, user folders, installation data, the
// load), alone and then with generation and conversion into plain text scripts
// (`-g -c PLAINTEXT`), so that the two can be compared.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/AnchoredRuns.h"
#include "shell/BatchRoad.h"
#include "shell/CommandLine.h"
#include "shell/StartUp.h"

namespace {

// The run's own settings and user folders, as the main job gives it.
class Scratch {
public:
    Scratch()
        : folder_(std::filesystem::temp_directory_path() / ("kavro-bench-batch-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        ::setenv("XDG_DOCUMENTS_DIR", (folder_ / "Documents").c_str(), 1);
        InstallProgramSettings();
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

std::vector<std::string> SampleTokens(const Scratch& scratch, bool generateAndConvert) {
    std::vector<std::string> tokens{"-p", KAVRO_SAMPLE_PROJECT};
    if (generateAndConvert)
        tokens.insert(tokens.end(), {"-g", "-c", "PLAINTEXT", "-s", (scratch.Folder() / "scripts").string()});
    tokens.push_back("-q");
    return tokens;
}

void RunOnce(const std::vector<std::string>& tokens) {
    CommandLine line = ReadCommandLine(tokens);
    MakeCommandLinePathsAbsolute(line);
    std::ostringstream log;
    if (RunBatchRoad(line, ProgramFolder(), log) != kExitSucceeded)
        throw std::runtime_error("the batch run failed:\n" + log.str());
}

void SampleRun(benchmark::State& state, bool generateAndConvert) {
    const Scratch scratch;
    const std::vector<std::string> tokens = SampleTokens(scratch, generateAndConvert);
    for (auto _ : state) RunOnce(tokens);
}

// The plain text run beside the load alone, taken in turns: "x_load" is the run's cost over the
// load's, what the writing of the scripts adds to it shows there.
void BM_PlainTextBesideLoad(benchmark::State& state) {
    const Scratch scratch;
    const std::vector<std::string> run = SampleTokens(scratch, true), load = SampleTokens(scratch, false);
    RunAnchored(state, [&] { RunOnce(run); }, {{"load", [&] { RunOnce(load); }}});
}

BENCHMARK_CAPTURE(SampleRun, LoadOnly, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SampleRun, GenerateAndConvertPlainText, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTextBesideLoad)->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
