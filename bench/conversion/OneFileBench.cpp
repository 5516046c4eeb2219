// The conversion of N test cases (of five steps each, in one task of one folder) into one file,
// beside the same bytes written once (open, write, close) and written atomically (as every
// script file is): the ESA EUD-ART TESTITEM file, the VORNAK exchange file, the IBM quality
// manager's test case file that names a test script per test case, and a plain text script.
// The "Large" cases (100,000 test cases) take the same conversion at a tenth of the size as a
// further anchor, "x_tenth" being the growth per tenfold, and the atomic write of the tenth's
// bytes, over which "atomic_ms" gives the floor's own growth.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/conversion/BenchTestCases.h"
#include "bench/support/AnchoredRuns.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/framework/ScriptFile.h"
#include "conversion/ibmqm/RqmFiles.h"
#include "conversion/plaintext/PlainTextConverter.h"
#include "conversion/xml/XMLConverter.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/TestCase.h"
#include "platform/AtomicFile.h"

namespace {

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

using bench::AddTask;

// A root folder, a folder (an ESA test design) and a plain task with the test cases.
class Project {
public:
    explicit Project(int testCases) {
        project_.SetName("Bench");
        CTaskKav* root = AddTask(project_, "Root", kTaskFolder, nullptr);
        project_.SetRootTask(root);
        task_ = AddTask(project_, "All", kTaskPlain, AddTask(project_, "Folder", kTaskFolder, root));
        int number = 1;
        bench::AddTestCases(project_, task_, testCases, number,
                            [this](CTestCase* testCase) { list_.push_back(testCase); });
    }
    CApplicationKav& Get() { return project_; }
    TestCaseList& List() { return list_; }

private:
    CApplicationKav project_;
    CTaskKav* task_ = nullptr;
    TestCaseList list_;
};

class Scratch {
public:
    Scratch() : folder_(std::filesystem::temp_directory_path() / ("kavro_bench_onefile_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteOnce(const std::filesystem::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Require(fd >= 0, "open");
    Require(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
    Require(::close(fd) == 0, "close");
}

// One conversion of the project into a file in the folder; gives the file.
using Conversion = std::filesystem::path (*)(Project& project, const std::filesystem::path& folder);

std::filesystem::path EsaEudArt(Project&, const std::filesystem::path& folder) {
    const std::filesystem::path output = folder / "EUD-ART_Bench.xml";
    CXMLConverter converter(XmlConverterMode::EsaEudArt);
    int count = 0;
    Require(converter.ExportTestItems(output, count) == 1, "ESA export");
    return output;
}

std::filesystem::path VornakExchange(Project&, const std::filesystem::path& folder) {
    const std::filesystem::path output = folder / "vornak.xml";
    CXMLConverter converter(XmlConverterMode::VornakExchange);
    Require(converter.ExportVornakExchange(output, nullptr, nullptr) == 1, "VORNAK export");
    return output;
}

// The test case file alone: the test scripts are a small file each.
std::filesystem::path IbmQmTestCase(Project& project, const std::filesystem::path& folder) {
    std::vector<std::string> scriptFiles;
    scriptFiles.reserve(project.List().size());
    for (const CTestCase* testCase : project.List()) scriptFiles.push_back(testCase->GetDisplayName() + "_TS.xml");
    ScriptFile file(folder / "All_TC.xml", ScriptEncoding::Utf8, LineEnd::Lf);
    WriteRqmTestCase(file, "All", scriptFiles, {"Pre", "Design", "Expected"});
    Require(file.Commit(), "IBM QM commit");
    return file.Path();
}

std::filesystem::path PlainText(Project& project, const std::filesystem::path& folder) {
    CPlainTextConverter converter(kFormatPlainText);
    Require(converter.Init("Bench", folder.string(), "", "", "") == 1, "plain text init");
    TestCaseList list = project.List();
    int count = 0;
    std::string path;
    Require(converter.Convert(list, "All", count, path) == 1, "plain text");
    return path;
}

void OneFile(benchmark::State& state, Conversion convert, bool withTenth) {
    const int testCases = static_cast<int>(state.range(0));
    const Scratch scratch;
    Project project(testCases);
    std::unique_ptr<Project> tenth = withTenth ? std::make_unique<Project>(testCases / 10) : nullptr;
    std::string tenthBytes;
    if (tenth) {
        CurrentApplication = &tenth->Get();
        tenthBytes = ReadBytes(convert(*tenth, scratch.Folder()));
    }
    CurrentApplication = &project.Get();
    const std::string bytes = ReadBytes(convert(project, scratch.Folder()));
    const std::filesystem::path once = scratch.Folder() / "once", atomic = scratch.Folder() / "atomic";
    std::vector<Anchor> anchors{{"write", [&] { WriteOnce(once, bytes); }},
                                {"atomic", [&] { Require(WriteFileAtomically(atomic, bytes).ok, "atomic write"); }}};
    if (tenth) {
        anchors.push_back({"tenth", [&] {
                               CurrentApplication = &tenth->Get();
                               convert(*tenth, scratch.Folder());
                               CurrentApplication = &project.Get();
                           }});
        anchors.push_back(
            {"tenth_atomic", [&] { Require(WriteFileAtomically(atomic, tenthBytes).ok, "atomic write"); }});
    }
    RunAnchored(state, [&] { convert(project, scratch.Folder()); }, anchors);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    CurrentApplication = nullptr;
}

void BM_EsaEudArt(benchmark::State& state) { OneFile(state, EsaEudArt, false); }
void BM_VornakExchange(benchmark::State& state) { OneFile(state, VornakExchange, false); }
void BM_IbmQmTestCase(benchmark::State& state) { OneFile(state, IbmQmTestCase, false); }
void BM_PlainText(benchmark::State& state) { OneFile(state, PlainText, false); }
void BM_EsaEudArtLarge(benchmark::State& state) { OneFile(state, EsaEudArt, true); }
void BM_VornakExchangeLarge(benchmark::State& state) { OneFile(state, VornakExchange, true); }
void BM_IbmQmTestCaseLarge(benchmark::State& state) { OneFile(state, IbmQmTestCase, true); }
void BM_PlainTextLarge(benchmark::State& state) { OneFile(state, PlainText, true); }

BENCHMARK(BM_EsaEudArt)->Arg(10000)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VornakExchange)->Arg(10000)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IbmQmTestCase)->Arg(10000)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainText)->Arg(10000)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EsaEudArtLarge)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VornakExchangeLarge)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IbmQmTestCaseLarge)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTextLarge)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
