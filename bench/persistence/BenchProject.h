#pragma once
// The large project of the persistence benchmarks: top windows with a row of controls each, a
// transition per window, a root folder of plain tasks with a chain of steps each, and data sets.
// A prefix on the identifiers makes a project of the same names whose objects are all others.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "model/windows/WindowTypes.h"
#include "BenchLoading.h"

struct BenchProjectSize {
    int windows = 5000;
    int topWindows = 50;
    int tasks = 500;
    int stepsPerTask = 20;
    int dataSets = 50;
    int fieldsPerSet = 10;
    int recordsPerSet = 20;
};

namespace bench_project {

inline std::string Numbered(const std::string& prefix, int number) { return prefix + std::to_string(number); }

// Appended piecewise: GCC 12 warns falsely on a literal plus a string at -O2.
inline std::string Wrapped(const char* before, const std::string& text, const char* after) {
    std::string wrapped = before;
    wrapped += text;
    wrapped += after;
    return wrapped;
}

// Every window has a transition to its parent (or to the next top window), with a condition
// and an action.
inline void AddWindows(CApplicationKav& project, CFileKav* file, const BenchProjectSize& size, const std::string& ids) {
    static constexpr int kControlTypes[] = {kWndInputField, kWndPushButton, kWndCheckBox, kWndComboBox,
                                            kWndListBox,    kWndStaticText, kWndRadioButton};
    std::vector<CWindowKav*> windows;
    for (int i = 0; i < size.windows; ++i) {
        const bool top = i < size.topWindows;
        const int type = top ? kWndDialogBox : kControlTypes[i % std::size(kControlTypes)];
        WindowFields fields{.id = Numbered("W", i), .numId = 1000 + i, .guiId = 999, .caption = Numbered("Caption ", i)};
        CWindowKav* window = CreateWindowOfType(type, fields);
        window->SetInternalID(Numbered(ids + "w", i));
        window->SetRect({i % 100, i % 70, i % 100 + 80, i % 70 + 20});
        window->SetFile(file);
        Require(project.GetWindowList().Add(window), "window");
        if (!top) windows[static_cast<size_t>(i % size.topWindows)]->AddChild(window);
        windows.push_back(window);
    }
    for (int i = 0; i < size.windows; ++i) {
        CWindowKav* window = windows[static_cast<size_t>(i)];
        CWindowKav* destination =
            window->GetParent() ? window->GetParent() : windows[static_cast<size_t>((i + 1) % size.topWindows)];
        auto* transition = window->GetTransitions().Add(new CTransitionKav(
            Numbered(ids + "T", i), Wrapped("Click(", window->GetName(), ")"), "", "goes back", "", "", window,
            destination, 0, nullptr, 2, "0", 0));
        transition->SetId(Numbered(ids + "tr", i));
        transition->GetConditions().Add(new CConditionKav("", Wrapped("#", window->GetName(), ":$Enabled# = TRUE")));
        CActionKav* action = transition->GetActions().Add(new CActionKav(6, "OpenWindow"));
        action->SetId(Numbered(ids + "a", i));
        action->GetArguments().Add(new CArgumentKav(0, destination->GetName()));
    }
}

// Every fifth step performs a transition.
inline void AddTasks(CApplicationKav& project, CFileKav* file, const BenchProjectSize& size, const std::string& ids) {
    CTaskKav* root = project.GetTasks().Add(new CTaskKav("Project Bench", kTaskFolder));
    root->SetID(ids + "t_root");
    root->SetFile(file);
    for (int t = 0; t < size.tasks; ++t) {
        CTaskKav* task = project.GetTasks().Add(new CTaskKav(Numbered("Task", t), kTaskPlain));
        task->SetID(Numbered(ids + "t", t));
        task->SetFile(file);
        root->AddChild(task);
        CTaskStep* previous = nullptr;
        for (int s = 0; s < size.stepsPerTask; ++s) {
            const int w = (t * size.stepsPerTask + s) % size.windows;
            CWindowKav* window = project.GetWindowList().FindByID(Numbered(ids + "w", w));
            auto* step = new CTaskStep(Numbered("Step", s), Wrapped("Click(", window->GetName(), ")"), "", "", "", "",
                                       window, window, 0, nullptr, 2, "0", 1);
            step->SetId(Numbered(ids + "s", t * size.stepsPerTask + s));
            if (s % 5 == 4) step->SetTransition(window->GetTransitions()[0]);
            task->GetSteps().Add(step);
            if (previous)
                Require(task->ConnectSteps(previous, step) == 1, "connection");
            else
                task->SetStartStep(step);
            previous = step;
        }
    }
}

inline void AddDataSets(CApplicationKav& project, CFileKav* file, const BenchProjectSize& size, const std::string& ids) {
    for (int d = 0; d < size.dataSets; ++d) {
        CDataSet* dataSet = project.GetDataSets().Add(new CDataSet(Numbered("Set", d)));
        dataSet->SetId(Numbered(ids + "d", d));
        dataSet->SetFile(file);
        for (int f = 0; f < size.fieldsPerSet; ++f)
            dataSet->GetFields()
                .Add(new CDataField(Numbered("Field", f), 2, 0, 1000))
                ->SetId(Numbered(ids + "f", d * 100 + f));
        for (int r = 0; r < size.recordsPerSet; ++r) {
            CDataRecord* record = dataSet->GetRecords().Add(new CDataRecord(Numbered("V", r), 1, 1));
            record->SetId(Numbered(ids + "r", d * 100 + r));
            for (const CDataField* field : dataSet->GetFields()) record->GetValues().Set(field->GetId(), std::to_string(r));
        }
    }
}

}  // namespace bench_project

// Fills the project; its objects belong to the file.
inline void FillBenchProject(CApplicationKav& project, CFileKav* file, const BenchProjectSize& size = {},
                             const std::string& ids = "") {
    bench_project::AddWindows(project, file, size, ids);
    bench_project::AddTasks(project, file, size, ids);
    bench_project::AddDataSets(project, file, size, ids);
}

// The large project saved at the path, as its main file.
inline void SaveBenchProject(const std::string& path) {
    CApplicationKav source;
    source.GetFiles().Add(new CFileKav("Bench", path, path));
    source.SetId("P1");
    source.SetName("Bench");
    FillBenchProject(source, source.GetMainFile());
    CurrentApplication = &source;
    std::string unused;
    const bool saved = CXMLDataManager().SaveProject(true, path, source, unused) == 1;
    CurrentApplication = nullptr;
    Require(saved, "save");
}

// The large project saved for a run, in a folder of its own that goes with the object.
class SavedBenchProject {
public:
    explicit SavedBenchProject(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        path_ = (folder_ / "Bench.xml").string();
        SaveBenchProject(path_);
    }
    SavedBenchProject(const SavedBenchProject&) = delete;
    SavedBenchProject& operator=(const SavedBenchProject&) = delete;
    ~SavedBenchProject() { std::filesystem::remove_all(folder_); }
    const std::string& Path() const { return path_; }
    std::uintmax_t Size() const { return std::filesystem::file_size(path_); }

private:
    std::filesystem::path folder_;
    std::string path_;
};
