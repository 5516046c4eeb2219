// Saving and loading a large project (5,000 windows, 500 tasks of 20 steps, 50 data sets), beside
// the floors they build on: a bare expat parse of the same file, and one write of its bytes.
#include <benchmark/benchmark.h>
#include <expat.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "model/ShellServices.h"
#include "platform/AtomicFile.h"
#include "BenchLoading.h"
#include "BenchProject.h"

namespace {

// As the loader reads a file.
std::string ReadWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    Require(fd >= 0, "open");
    struct stat info {};
    Require(::fstat(fd, &info) == 0, "fstat");
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        Require(n > 0, "read");
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return text;
}

class Fixture {
public:
    Fixture() : folder_(std::filesystem::temp_directory_path() / ("kavro_bench_persistence_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        path_ = (folder_ / "Bench.xml").string();
        source_.GetFiles().Add(new CFileKav("Bench", path_, path_));
        source_.SetId("P1");
        source_.SetName("Bench");
        FillBenchProject(source_, source_.GetMainFile());
        CurrentApplication = &source_;
        Require(Save() == 1, "save");
        bytes_ = ReadWhole(path_);
    }
    ~Fixture() {
        CurrentApplication = nullptr;
        std::filesystem::remove_all(folder_);
    }

    int Save() {
        std::string unused;
        return writer_.SaveProject(true, path_, source_, unused);
    }
    const std::string& Path() const { return path_; }
    const std::string& Bytes() const { return bytes_; }

private:
    std::filesystem::path folder_;
    std::string path_;
    CApplicationKav source_;
    CXMLDataManager writer_;
    std::string bytes_;
};

Fixture& GetFixture() {
    static Fixture fixture;
    return fixture;
}

void RawParse(const std::string& path) {
    const std::string text = ReadWhole(path);
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetElementHandler(parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
    XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
    Require(XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK, "expat");
    XML_ParserFree(parser);
}

// Opening the file as File > Open does, into a project that is current; emptying it is not timed.
double OpenSeconds(const std::string& path) {
    CApplicationKav project;
    CApplicationKav* const previous = CurrentApplication;
    CurrentApplication = &project;
    CXMLDataManager reader;
    const double start = CpuSeconds();
    Require(reader.LoadProject(path, nullptr) == 1, "open");
    const double seconds = CpuSeconds() - start;
    CurrentApplication = previous;
    return seconds;
}

// The include check of opening, which reads the file's header only.
double IncludeCheckSeconds(const std::string& path) {
    CApplicationKav checking;
    checking.GetFiles().Add(new CFileKav("", path, path, false));
    CXMLDataManager reader;
    const double start = CpuSeconds();
    Require(reader.LoadLibraries(&checking, true) == 1, "include check");
    return CpuSeconds() - start;
}

// The work (its seconds) beside the raw parse, taking turns in each round: the medians and
// their ratio.
void BesideRawParse(benchmark::State& state, const std::string& name, double (*work)(const std::string&)) {
    Fixture& fixture = GetFixture();
    std::vector<double> parse, worked;
    for (auto _ : state) {
        double total = 0;
        for (int round = 0; round < 15; ++round) {
            const double start = CpuSeconds();
            RawParse(fixture.Path());
            parse.push_back(CpuSeconds() - start);
            worked.push_back(work(fixture.Path()));
            total += parse.back() + worked.back();
        }
        state.SetIterationTime(total);
    }
    state.counters["parse_ms"] = 1e3 * Median(parse);
    state.counters[name + "_ms"] = 1e3 * Median(worked);
    state.counters["ratio"] = Median(worked) / Median(parse);
}

void BM_OpenProjectBesideRawParse(benchmark::State& state) { BesideRawParse(state, "open", OpenSeconds); }

void BM_IncludeCheckBesideRawParse(benchmark::State& state) { BesideRawParse(state, "check", IncludeCheckSeconds); }

void BM_SaveProject(benchmark::State& state) {
    Fixture& fixture = GetFixture();
    for (auto _ : state) Require(fixture.Save() == 1, "save");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fixture.Bytes().size()));
}

// Reading and linking, as the loader does for a project without libraries.
void BM_LoadProject(benchmark::State& state) {
    Fixture& fixture = GetFixture();
    for (auto _ : state) LoadOnce(state, fixture.Path(), 1);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fixture.Bytes().size()));
}

// The floor of loading: the file read as the loader reads it (open, fstat, one reserved string)
// and expat over it with empty handlers.
void BM_RawExpatParse(benchmark::State& state) {
    Fixture& fixture = GetFixture();
    for (auto _ : state) RawParse(fixture.Path());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fixture.Bytes().size()));
}

// The floor of saving: the project's bytes in one fwrite to a file of their own.
void BM_RawWrite(benchmark::State& state) {
    Fixture& fixture = GetFixture();
    const std::string path = fixture.Path() + ".raw";
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        Require(file != nullptr, "open");
        Require(std::fwrite(fixture.Bytes().data(), 1, fixture.Bytes().size(), file) == fixture.Bytes().size(), "write");
        Require(std::fclose(file) == 0, "close");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fixture.Bytes().size()));
}

// The same bytes through the atomic replacement every save uses.
void BM_AtomicWrite(benchmark::State& state) {
    Fixture& fixture = GetFixture();
    const std::string path = fixture.Path() + ".atomic";
    for (auto _ : state) Require(WriteFileAtomically(path, fixture.Bytes()).ok, "atomic write");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fixture.Bytes().size()));
}

}  // namespace

// Each warms up first, so that none pays the fresh heap's first touch for the others; compare
// LoadProject with RawExpatParse and SaveProject with RawWrite and AtomicWrite. OpenProjectBesideRawParse
// reads the file as File > Open does, and IncludeCheckBesideRawParse the include check it begins
// with, each taking turns with the raw parse.
BENCHMARK(BM_RawExpatParse)->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWrite)->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtomicWrite)->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProject)->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProjectBesideRawParse)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncludeCheckBesideRawParse)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
