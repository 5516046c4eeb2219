// Opening the large project of the persistence benchmarks (about 3.7 MB) in a process of its own,
// beside expat's raw parse of the same file in one: each round runs both as children of this
// program, which is told on its command line what to do, in turn. Compared as medians of the
// rounds: the work's own processor time, the whole child's processor time, its peak resident
// memory and its minor page faults, which count the pages it touched first.
#include <benchmark/benchmark.h>
#include <expat.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/ShellServices.h"
#include "platform/HeapSettings.h"
#include "BenchLoading.h"
#include "BenchProject.h"

namespace {

constexpr char kOpen[] = "--open";
constexpr char kRawParse[] = "--raw-parse";
constexpr int kRounds = 9;

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The peak resident memory of this process image in KiB: the process's maximum would count the
// parent's image, which the child was forked from, too.
long PeakKilobytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kilobytes = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1) break;
    std::fclose(status);
    return kilobytes;
}

// ---- The children: each prints the processor seconds of its work and its peak memory, and
// ends without tearing down what it built, as a program keeps a project it opened.
void Report(double seconds) {
    std::printf("%.9f %ld\n", seconds, PeakKilobytes());
    std::fflush(stdout);
}

// As File > Open reads a project, in a program set up as the program sets itself up.
int OpenChild(const std::string& path) {
    CApplicationKav project;
    CurrentApplication = &project;
    const double start = ProcessCpuSeconds();
    const int result = GetProjectReader().LoadProject(path, nullptr);
    Report(ProcessCpuSeconds() - start);
    std::_Exit(result == 1 ? 0 : 1);
}

// The file read whole into a string, then expat over it with empty handlers.
int RawParseChild(const std::string& path) {
    const double start = ProcessCpuSeconds();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) return 1;
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n <= 0) return 1;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetElementHandler(parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
    XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
    const bool parsed = XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    Report(ProcessCpuSeconds() - start);
    std::_Exit(parsed ? 0 : 1);
}

// ---- The parent.

struct ChildFigures {
    double workSeconds = 0;
    double processSeconds = 0;  // user and system
    double peakMegabytes = 0;
    double minorFaults = 0;
};

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_usec); }

// Runs this program as a child in the mode and reads what it printed and what it used.
ChildFigures RunChild(const char* mode, const std::string& path) {
    int pipeEnds[2];
    Require(::pipe(pipeEnds) == 0, "pipe");
    const pid_t child = ::fork();
    Require(child >= 0, "fork");
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execl("/proc/self/exe", "bench_open_fresh", mode, path.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(pipeEnds[1]);
    std::string printed;
    char chunk[256];
    for (ssize_t n; (n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;) printed.append(chunk, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    Require(::wait4(child, &status, 0, &usage) == child, "wait");
    Require(WIFEXITED(status) && WEXITSTATUS(status) == 0, mode);
    ChildFigures figures;
    char* rest = nullptr;
    figures.workSeconds = std::strtod(printed.c_str(), &rest);
    figures.peakMegabytes = std::strtod(rest, nullptr) / 1024.0;
    figures.processSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    figures.minorFaults = static_cast<double>(usage.ru_minflt);
    return figures;
}

void BM_OpenInFreshProcess(benchmark::State& state) {
    const SavedBenchProject file("kavro_bench_fresh");
    std::vector<ChildFigures> opens, parses;
    for (auto _ : state) {
        double total = 0;
        for (int round = 0; round < kRounds; ++round) {
            parses.push_back(RunChild(kRawParse, file.Path()));
            opens.push_back(RunChild(kOpen, file.Path()));
            total += parses.back().processSeconds + opens.back().processSeconds;
        }
        state.SetIterationTime(total);
    }
    const auto median = [](const std::vector<ChildFigures>& runs, double ChildFigures::*figure) {
        std::vector<double> values;
        for (const ChildFigures& run : runs) values.push_back(run.*figure);
        return Median(values);
    };
    struct Figure {
        const char* name;
        double ChildFigures::*member;
        double scale;
    };
    for (const Figure& figure : {Figure{"work_ms", &ChildFigures::workSeconds, 1e3},
                                 Figure{"process_ms", &ChildFigures::processSeconds, 1e3},
                                 Figure{"peak_mb", &ChildFigures::peakMegabytes, 1},
                                 Figure{"minor_faults", &ChildFigures::minorFaults, 1}}) {
        const double open = median(opens, figure.member);
        const double parse = median(parses, figure.member);
        state.counters[std::string("open_") + figure.name] = figure.scale * open;
        state.counters[std::string("parse_") + figure.name] = figure.scale * parse;
        state.counters[std::string("x_") + figure.name] = parse > 0 ? open / parse : 0;
    }
    state.counters["file_mb"] = static_cast<double>(file.Size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_OpenInFreshProcess)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The program keeps freed memory for itself from its start; so do the children.
    if (argc == 3 && std::strcmp(argv[1], kOpen) == 0) {
        KeepFreedMemory();
        return OpenChild(argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], kRawParse) == 0) {
        KeepFreedMemory();
        return RawParseChild(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
