// An edit and the undo step recorded after it, as the frame records one: a rename in the bundled
// sample beside a library of 10,000 steps (none, read-only, writable), deletes and the bare
// snapshot on the sample after a generation and on a project of 10,000 steps. Each round times
// the edit with its snapshot; Undo, untimed, brings the project back for the next round.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench/persistence/BenchProject.h"
#include "conditions/LibraryQualification.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "persistence/XMLDataManager.h"
#include "shell/BatchSteps.h"
#include "shell/CommandLine.h"
#include "shell/ProjectSession.h"
#include "shell/StartUp.h"
#include "shell/UndoManager.h"

namespace {

namespace fs = std::filesystem;

enum class Library { None, ReadOnly, Writable };

// 500 tasks of 20 steps beside 500 windows.
constexpr BenchProjectSize kTenThousandSteps{
    .windows = 500, .topWindows = 50, .tasks = 500, .stepsPerTask = 20, .dataSets = 10};

// The run's own settings, user folders and project files.
class Scratch {
public:
    Scratch() : folder_(fs::temp_directory_path() / ("kavro-bench-undo-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        ::setenv("XDG_DOCUMENTS_DIR", (folder_ / "Documents").c_str(), 1);
        InstallProgramSettings();
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    fs::path Path(const std::string& name) const { return folder_ / name; }

private:
    fs::path folder_;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    Require(static_cast<bool>(out), "write");
}

// A project of 10,000 steps, saved as a file of its own; ids gives its objects identifiers of
// their own.
void SaveTenThousandSteps(const fs::path& path, const std::string& name, const std::string& ids) {
    CApplicationKav source;
    source.GetFiles().Add(new CFileKav(name, path.string(), path.string()));
    source.SetId(ids + "P");
    source.SetName(name);
    FillBenchProject(source, source.GetMainFile(), kTenThousandSteps, ids);
    CApplicationKav* const before = CurrentApplication;
    CurrentApplication = &source;
    std::string unused;
    const bool saved = CXMLDataManager().SaveProject(true, path.string(), source, unused) == 1;
    CurrentApplication = before;
    Require(saved, "save");
}

// The sample, beside a library of 10,000 steps when asked.
std::string WriteSample(const Scratch& scratch, Library library) {
    std::string text = ReadText(KAVRO_SAMPLE_PROJECT);
    if (library != Library::None) {
        SaveTenThousandSteps(scratch.Path("Lib.xml"), "Lib", "L");
        const std::string header = "ExePath=\"insurance\"/>";
        const std::size_t at = text.find(header);
        Require(at != std::string::npos, "the sample's header");
        text.replace(at, header.size(),
                     "ExePath=\"insurance\"><FILE ID=\"flib\" Path=\"Lib.xml\"" +
                         std::string(library == Library::ReadOnly ? " ReadOnly=\"1\"" : "") + "/></PROJECT>");
    }
    const fs::path path = scratch.Path("Insurance.xml");
    WriteText(path, text);
    return path.string();
}

std::string WriteTenThousandSteps(const Scratch& scratch) {
    const fs::path path = scratch.Path("Bench.xml");
    SaveTenThousandSteps(path, "Bench", "");
    return path.string();
}

// The project open as the frame holds it, with its undo history.
class OpenProject {
public:
    explicit OpenProject(const std::string& path) {
        Require(session_.LoadProject(path, false, nullptr) == 1, "load");
        undo_.Reset();
    }
    ~OpenProject() {
        undo_.Clear();
        session_.CloseProject();
    }
    OpenProject(const OpenProject&) = delete;
    OpenProject& operator=(const OpenProject&) = delete;

    CApplicationKav& Root() { return session_.Root(); }
    // As the frame marks a change.
    void Record(const std::string& name) {
        Root().SetModified(1);
        RequalifyProjectDesignators(&Root());
        undo_.Record(name);
    }
    void Undo() { Require(undo_.Undo() == 1, "undo"); }

    void Generate() {
        Require(GenerateInBatch(kMethodStepCoverage, nullptr) == 1, "generation");
        Record("Generate Test Cases");
    }

    CWindowKav& Window(const std::string& name) {
        CWindowKav* window = Root().GetWindowList().FindByName(name, nullptr);
        Require(window && window->IsEditable(false), "window");
        return *window;
    }
    CTaskKav& Task(const std::string& name) {
        CTaskKav* task = Root().FindTask(name, false);
        Require(task && task->IsEditable(false), "task");
        return *task;
    }

    // The frame's delete of a task and its snapshot.
    void DeleteTask(const std::string& name) {
        CTaskKav& task = Task(name);
        CApplicationKav& project = Root();
        project.RemoveReferencesFromTasks(nullptr, nullptr, &task, nullptr, nullptr);
        project.RemoveReferencesFromTestCases(nullptr, nullptr, &task, 0);
        project.DeleteTestScripts(nullptr, &task);
        Require(project.DeleteTask(&task), "task delete");
        Record("Delete Task");
    }
    // The frame's delete of a window with everything below it, and its snapshot.
    void DeleteWindow(const std::string& name) {
        CWindowKav& window = Window(name);
        CApplicationKav& project = Root();
        project.RemoveReferencesFromTasks(&window, nullptr, nullptr, nullptr, nullptr);
        project.RemoveReferencesFromTestCases(&window, nullptr, nullptr, 0);
        project.DeleteTestScripts(&window, nullptr);
        Require(project.GetWindowList().DeleteWindow(window.GetName(), window.GetFile()), "window delete");
        Record("Delete Window");
    }
    // The rename of the Windows page, back and forth between two names.
    void Rename(const std::string& name, const std::string& other) {
        CWindowKav& window = Window(renamed_ ? other : name);
        Require(Root().GetWindowList().RenameWindow(&window, renamed_ ? name : other), "rename");
        renamed_ = !renamed_;
        Record("Edit Window ID");
    }

private:
    CProjectSession session_;
    CUndoManager undo_{session_, nullptr};
    bool renamed_ = false;
};

// Rounds of the edit, each followed by an untimed Undo when asked.
void Rounds(benchmark::State& state, OpenProject& project, const std::function<void()>& edit, bool undo) {
    for (auto _ : state) {
        edit();
        if (!undo) continue;
        state.PauseTiming();
        project.Undo();
        state.ResumeTiming();
    }
}

void BM_RenameInTheSample(benchmark::State& state) {
    const Scratch scratch;
    OpenProject project(WriteSample(scratch, static_cast<Library>(state.range(0))));
    Rounds(state, project, [&] { project.Rename("Error", "ErrorRenamed"); }, false);
}
BENCHMARK(BM_RenameInTheSample)
    ->ArgName("library")
    ->Arg(static_cast<int>(Library::None))
    ->Arg(static_cast<int>(Library::ReadOnly))
    ->Arg(static_cast<int>(Library::Writable))
    ->Unit(benchmark::kMillisecond);

// The edit is the library's own: its file is what the snapshot takes.
void BM_RenameInTheWritableLibrary(benchmark::State& state) {
    const Scratch scratch;
    OpenProject project(WriteSample(scratch, Library::Writable));
    Rounds(state, project, [&] { project.Rename("W7", "W7Renamed"); }, false);
}
BENCHMARK(BM_RenameInTheWritableLibrary)->Unit(benchmark::kMillisecond);

void BM_SampleAfterGeneration(benchmark::State& state) {
    const Scratch scratch;
    OpenProject project(WriteSample(scratch, Library::None));
    project.Generate();
    switch (state.range(0)) {
        case 0: Rounds(state, project, [&] { project.Record("Edit Step"); }, false); break;
        case 1: Rounds(state, project, [&] { project.DeleteTask("EnterClientAndCalculate"); }, true); break;
        default: Rounds(state, project, [&] { project.DeleteWindow("Error"); }, true); break;
    }
}
// 0 the snapshot alone, 1 a building block's delete, 2 a window's delete.
BENCHMARK(BM_SampleAfterGeneration)->ArgName("edit")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_TenThousandSteps(benchmark::State& state) {
    const Scratch scratch;
    OpenProject project(WriteTenThousandSteps(scratch));
    switch (state.range(0)) {
        case 0: Rounds(state, project, [&] { project.Record("Edit Step"); }, false); break;
        case 1: Rounds(state, project, [&] { project.DeleteTask("Task250"); }, true); break;
        default: Rounds(state, project, [&] { project.DeleteWindow("W7"); }, true); break;
    }
}
BENCHMARK(BM_TenThousandSteps)->ArgName("edit")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
