// The project data import on large projects: building the four selection trees and one click
// on the tasks page with every automatic selection on, and merging the checked objects. The
// other project holds as many objects as the open one: half of them duplicates by identifier
// (changed), half new objects whose names clash.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/PeakMemory.h"
#include "import/ProjectDataImportDlg.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "model/windows/WindowTypes.h"
#include "platform/MessageLog.h"
#include "platform/Registry.h"
#include "platform/Settings.h"

namespace {

// Counts of each kind of object made in both projects; steps is the number per task, so kSelection
// gives each project 2,000 tasks of 10 steps, or 20,000 steps.
struct Sizes {
    int windows, tasks, steps, requirements, dataSets;
};
// The selection run has requirements but no data sets, and the merge run has data sets but no
// requirements; the windows, tasks and steps are the same in both.
constexpr Sizes kSelection{5000, 2000, 10, 2000, 0};
constexpr Sizes kMerge{5000, 2000, 10, 0, 1000};

// Joins the prefix and the decimal number: ("W", 12) gives "W12". Both projects use the same
// names, which is what makes the odd objects clash.
std::string Numbered(const char* prefix, int number) {
    std::string text = prefix;
    text += std::to_string(number);
    return text;
}

// The file's identifier is always set, but the file object itself is attached only when linked is
// true, which is how the open project differs from the one being imported.
template <class T>
T* Place(T* object, CFileKav* file, bool linked) {
    object->SetFileId(file->GetID());
    if (linked) object->SetFile(file);
    return object;
}

CTaskStep* NewStep() { return new CTaskStep("S", "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 0); }

// The open project is linked as a loaded one; the other names its references by identifier
// texts, as the import reads it. Object i of the other project duplicates object i of the open
// one for even i and clashes with its name for odd i.
struct Projects {
    // The open project lives inside the struct and the other on the heap. CurrentApplication
    // points at the open one from the constructor until the destructor clears it.
    CApplicationKav open;
    std::unique_ptr<CApplicationKav> other = std::make_unique<CApplicationKav>();

    explicit Projects(const Sizes& sizes) {
        CFileKav* openFile = open.GetFiles().Add(new CFileKav("Open", "Open.xml", "/p/Open.xml"));
        CFileKav* otherFile = other->GetFiles().Add(new CFileKav("Other", "Other.xml", "/p/Other.xml"));
        CurrentApplication = &open;
        CTaskKav* openRoot = open.GetTasks().Add(Place(new CTaskKav("Open", kTaskFolder), openFile, true));
        open.SetRootTask(openRoot);
        CTaskKav* otherRoot = other->GetTasks().Add(Place(new CTaskKav("Other", kTaskFolder), otherFile, false));
        // With i = 4, the other project's object takes the open object's identifier and a
        // "changed" text. With i = 5, it keeps its own identifier but has the same name, "W5".
        auto duplicate = [](int i) { return i % 2 == 0; };

        // The other project's windows are kept in creation order so that its steps can point at
        // them by identifier.
        std::vector<CWindowKav*> otherWindows;
        for (int i = 0; i < sizes.windows; ++i) {
            CWindowKav* mine = Place(CreateWindowOfType(kWndMain, {.id = Numbered("W", i)}), openFile, true);
            open.GetWindowList().Add(mine);
            CWindowKav* theirs = Place(CreateWindowOfType(kWndMain, {.id = Numbered("W", i)}), otherFile, false);
            if (duplicate(i)) {
                theirs->SetInternalID(mine->GetInternalID());
                theirs->SetCaption("changed");
            }
            other->GetWindowList().Add(theirs);
            otherWindows.push_back(theirs);
        }
        for (int i = 0; i < sizes.requirements; ++i) {
            CRequirement* mine = open.GetRequirements().Add(Place(new CRequirement(Numbered("R", i)), openFile, true));
            CRequirement* theirs =
                other->GetRequirements().Add(Place(new CRequirement(Numbered("R", i)), otherFile, false));
            if (duplicate(i)) {
                theirs->SetUniqueId(mine->GetUniqueId());
                theirs->SetTitle("changed");
            }
        }
        for (int i = 0; i < sizes.dataSets; ++i) {
            CDataSet* mine = open.GetDataSets().Add(Place(new CDataSet(Numbered("D", i)), openFile, true));
            CDataSet* theirs = other->GetDataSets().Add(Place(new CDataSet(Numbered("D", i)), otherFile, false));
            if (duplicate(i)) theirs->SetId(mine->GetId());
        }
        for (int i = 0; i < sizes.tasks; ++i) {
            CTaskKav* mine = open.GetTasks().Add(Place(new CTaskKav(Numbered("T", i), kTaskPlain), openFile, true));
            openRoot->AddChild(mine);
            CTaskKav* theirs = other->GetTasks().Add(Place(new CTaskKav(Numbered("T", i), kTaskPlain), otherFile, false));
            theirs->SetParentId(otherRoot->GetID());
            if (duplicate(i)) {
                theirs->SetID(mine->GetID());
                theirs->SetDescription("changed");
            }
            CTaskStep* previous = nullptr;
            for (int s = 0; s < sizes.steps; ++s) {
                CTaskStep* step = mine->GetSteps().Add(NewStep());
                // The open project's steps are chained with ConnectSteps, and the first becomes
                // the start step. The other project's steps only hold identifier texts.
                if (previous) mine->ConnectSteps(previous, step); else mine->SetStartStep(step);
                previous = step;
                CTaskStep* copy = theirs->GetSteps().Add(NewStep());
                if (s == 0) theirs->SetStartId(copy->GetId());
                // "next" is only a placeholder; the loop below replaces it with the following
                // step's identifier. Only the last step is left without a successor.
                if (s + 1 < sizes.steps) copy->GetSuccessorIds().push_back("next");
                // Start windows are taken in turn over all tasks: with 10 steps, step 4 of task 3
                // gets window 34, modulo the number of windows.
                if (!otherWindows.empty())
                    copy->SetStartWndId(otherWindows[static_cast<size_t>(i * sizes.steps + s) % otherWindows.size()]
                                            ->GetInternalID());
            }
            // Successors name the following step by its identifier.
            for (size_t s = 0; s + 1 < theirs->GetSteps().size(); ++s)
                theirs->GetSteps()[s]->GetSuccessorIds() = {theirs->GetSteps()[s + 1]->GetId()};
            // The other task list holds the root folder first, so index i is task i-1. This means
            // the first step of T10 refers to T9, the first step of T20 to T19, and so on.
            if (i > 0 && i % 10 == 0) theirs->GetSteps()[0]->SetSubTaskId(other->GetTasks()[static_cast<size_t>(i)]->GetID());
        }
    }
    ~Projects() { CurrentApplication = nullptr; }
};

void InstallImportSettings() {
    InstallSettings(std::make_unique<MemorySettings>());
    // Turns on automatic selection of duplicate tasks, requirements, windows and data sets. These
    // are written before any dialog is built, so every benchmark sees them.
    for (const char* name : {"Import_Select_Dup_Tasks", "Import_Select_Dup_Reqs", "Import_Select_Dup_Wnds",
                             "Import_Select_Dup_Data"})
        WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), name, "1", kRegistryText);
}

// Each iteration builds a new dialog and all four trees from scratch, so only SelectObjects is
// measured against the same projects.
void BM_BuildSelectionTrees(benchmark::State& state) {
    InstallImportSettings();
    Projects projects(kSelection);
    for (auto _ : state) {
        CProjectDataImportDlg dialog(nullptr);
        benchmark::DoNotOptimize(dialog.SelectObjects(*projects.other));
    }
}
BENCHMARK(BM_BuildSelectionTrees)->Unit(benchmark::kMillisecond);

void BM_ClickTaskWithAutoselect(benchmark::State& state) {
    InstallImportSettings();
    Projects projects(kSelection);
    CProjectDataImportDlg dialog(nullptr);
    dialog.SelectObjects(*projects.other);
    // The trees are built once outside the loop. Index 2 is T1, an odd task, so it is a new object
    // whose name clashes.
    CImportTreeItem& item = *projects.other->GetTasks()[2]->GetImportItem();
    for (auto _ : state) dialog.GetTabs().tasks.OnCheckBoxClicked(item);
}
BENCHMARK(BM_ClickTaskWithAutoselect)->Unit(benchmark::kMillisecond);

void BM_MergeSelected(benchmark::State& state) {
    InstallImportSettings();
    // The merge changes the open project, so the projects and the dialog are rebuilt in every
    // iteration with the timer paused. Only ImportSelected is timed.
    for (auto _ : state) {
        state.PauseTiming();
        auto projects = std::make_unique<Projects>(kMerge);
        auto dialog = std::make_unique<CProjectDataImportDlg>([](CProjectDataImportDlg&) { return true; });
        dialog->SelectObjects(*projects->other);
        MessageLog log;
        state.ResumeTiming();
        if (!dialog->ImportSelected(&log)) state.SkipWithError(log.Lines().back().c_str());
        state.PauseTiming();
        // The dialog is destroyed before the projects its trees were built from, and both are
        // destroyed while the timer is paused.
        dialog.reset();
        projects.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = static_cast<double>(PeakMegabytes());
}
// Each iteration builds two projects of several thousand objects, so the run is held to three
// iterations.
BENCHMARK(BM_MergeSelected)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
