// The Tasks page's tree filled for a project of n task folders, nested n levels deep or side by
// side below one folder, the last of them modelled and with a test case, so that its mark shows
// on every item above it; and for the sample project.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "bench/views/SilentTreePageHost.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageLog.h"
#include "views/trees/TaskDlg.h"

namespace {

// Appended piecewise: GCC 12 warns falsely on a literal plus std::to_string at -O2.
std::string Numbered(const char* prefix, std::int64_t number) {
    std::string text = prefix;
    text += std::to_string(number);
    return text;
}

CTaskKav* AddTask(CApplicationKav& project, const std::string& name, int type, CTaskKav* parent) {
    CTaskKav* task = project.GetTasks().Add(new CTaskKav(name, type));
    task->SetFile(project.GetMainFile());
    if (parent) parent->AddChildNoCycleCheck(task);
    return task;
}

std::unique_ptr<CApplicationKav> MakeProject(std::int64_t count, bool nested) {
    auto project = std::make_unique<CApplicationKav>();
    project->GetFiles().Add(new CFileKav("Bench", "Bench.xml", "/bench/Bench.xml"));
    CTaskKav* root = AddTask(*project, "Project Bench", kTaskFolder, nullptr);
    project->SetRootTask(root);
    CTaskKav* last = root;
    for (std::int64_t i = 0; i < count; ++i) last = AddTask(*project, Numbered("Folder", i), kTaskFolder, nested ? last : root);
    CTaskKav* useCase = AddTask(*project, "UseCase", kTaskPlain, last);
    for (const char* step : {"Start", "Step"})
        useCase->GetSteps().Add(new CTaskStep(step, "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 1));
    project->GetTestCases().Add(new CTestCase(1, 1, nullptr, nullptr, useCase, 0));
    return project;
}

void Fill(benchmark::State& state, CApplicationKav& project) {
    CurrentApplication = &project;
    SilentTreePageHost host;
    CTaskDlg page(host);
    // The items' room is taken once, as in a program that has filled its tree before.
    page.Fill();
    for (auto _ : state) {
        page.Fill();
        benchmark::DoNotOptimize(page.Tree().Children(kNoItem).data());
    }
    state.counters["tasks"] = static_cast<double>(project.GetTasks().size());
    CurrentApplication = nullptr;
}

void BM_TaskTreeNested(benchmark::State& state) { Fill(state, *MakeProject(state.range(0), true)); }
BENCHMARK(BM_TaskTreeNested)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TaskTreeSideBySide(benchmark::State& state) { Fill(state, *MakeProject(state.range(0), false)); }
BENCHMARK(BM_TaskTreeSideBySide)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TaskTreeSample(benchmark::State& state) {
    CApplicationKav sample;
    CurrentApplication = &sample;
    CXMLDataManager reader;
    MessageLog log;
    if (reader.LoadProject(KAVRO_SAMPLE_PROJECT, &log) != 1) throw std::runtime_error("the sample does not load");
    Fill(state, sample);
}
BENCHMARK(BM_TaskTreeSample)->Unit(benchmark::kMicrosecond);

}  // namespace
