// How the readers and the model operations behind them grow: each runs at 100, 1,000 and 10,000
// objects, and the counter objects_per_s shows whether the work per object stays flat (linear) or
// grows with the size. Windows of one name from a UFT object repository and from a recorded Java
// GUI description, UFT objects each nested in the one before, a project import of tasks of one
// name, of tasks all new and of tasks that update the open project's, the import dialog opened on
// a chain of new requirements and its deepest one checked, the masters synchronised with building
// blocks of one name, and VORNAK's test structure synchronised into a project that holds it. The
// project import of requirements (flat and in one chain, which also runs at 100,000), of new data
// sets, and of requirements, data sets, global attributes, meta-conditions and windows of one
// name; VORNAK's use cases of n packages and of n empty folders of one name, and its test
// structure answered (CMD_DATA_TS) for n packages; a test data file of n columns. The reading of an API step's text
// grows in bench_editors (ApiStepTextBench).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/import/EmptyProjectImports.h"
#include "bench/import/ImportTexts.h"
#include "bench/tminterface/TestStructureSync.h"
#include "conversion/uft/QTP.h"
#include "editors/data/DataImportDlg.h"
#include "import/ProjectDataImportDlg.h"
#include "import/java/JavaGuiImport.h"
#include "import/repository/RepositoryReaders.h"
#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/FileKav.h"
#include "model/ShellServices.h"
#include "model/windows/WindowTypes.h"
#include "persistence/XMLDataManager.h"
#include "platform/Interaction.h"
#include "platform/MessageLog.h"
#include "platform/Progress.h"
#include "platform/Registry.h"
#include "platform/Settings.h"

namespace {

using namespace import_texts;

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
}

void CountObjects(benchmark::State& state) {
    const double objects = static_cast<double>(state.range(0));
    state.counters["objects"] = objects;
    state.counters["objects_per_s"] = benchmark::Counter(objects, benchmark::Counter::kIsRate);
}

// ---- Readers into an empty project

void RunUftImport(benchmark::State& state, const std::string& name, const std::string& objects, size_t windows) {
    const std::string path = WriteTemporary(name, UftRepositoryText(objects));
    InstallRepositoryReaders();
    RunImportsIntoEmptyProject(state, windows, [&] {
        Progress progress;
        CQTP converter(0, &progress);
        return converter.ImportRepository(path) == 1;
    });
    std::filesystem::remove(path);
    CountObjects(state);
}

// One dialog holding n buttons of one name, which the import numbers apart.
void BM_UftButtonsOfOneName(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string buttons;
    for (int i = 0; i < count; ++i) buttons += UftObject("WinButton", "OK", "OK", 10, 10 + 25 * (i % 10), 80, 20, "");
    RunUftImport(state, "kavro_bench_uft_one_name.xml", UftObject("Dialog", "Dialog", "Dialog", 0, 0, 340, 380, buttons),
                 static_cast<size_t>(count) + 1);
}
BENCHMARK(BM_UftButtonsOfOneName)->Apply(Sizes);

// n panels, each inside the one before and sticking out of it, so that every ancestor grows.
void BM_UftNestedObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string nested;
    std::vector<std::string> ends;
    for (int i = 0; i < count; ++i) {
        const std::string panel = UftObject("WinObject", "Panel " + N(i), "", 5, 5, 100, 100, "");
        const size_t children = panel.find("</qtpRep:ChildObjects>");
        nested += panel.substr(0, children);
        ends.push_back(panel.substr(children));
    }
    for (auto end = ends.rbegin(); end != ends.rend(); ++end) nested += *end;
    RunUftImport(state, "kavro_bench_uft_nested.xml", nested, static_cast<size_t>(count));
}
BENCHMARK(BM_UftNestedObjects)->Apply(Sizes);

// One dialog holding n buttons of one caption.
void BM_KvjButtonsOfOneCaption(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string text = "KAVRO Java GUI Spy\r\n" + KvjLine("dialogbox", "Dialog", 0, 0, "\xB6" "0");
    for (int i = 0; i < count; ++i) text += KvjLine("pushbutton", "OK", 1, 25 * (i % 10), "\xB6" "0");
    const std::string path = WriteTemporary("kavro_bench_one_caption.kvj", text);
    RunImportsIntoEmptyProject(state, static_cast<size_t>(count) + 1, [&] { return ImportJavaGuiFile(path); });
    std::filesystem::remove(path);
    CountObjects(state);
}
BENCHMARK(BM_KvjButtonsOfOneCaption)->Apply(Sizes);

// ---- The project data import

void InstallImportSettings() {
    InstallSettings(std::make_unique<MemorySettings>());
    for (const char* name : {"Import_Select_New_Tasks", "Import_Select_New_Reqs", "Import_Select_Dup_Tasks",
                             "Import_Select_New_Data", "Import_Select_New_Wnds"})
        WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), name, "1", kRegistryText);
}

// The open project as loaded (objects linked to the main file), the other as the import reads
// it (files and parents named by identifier).
struct ImportProjects {
    CApplicationKav open;
    std::unique_ptr<CApplicationKav> other = std::make_unique<CApplicationKav>();
    CFileKav* openFile = open.GetFiles().Add(new CFileKav("Open", "Open.xml", "/p/Open.xml"));
    CFileKav* otherFile = other->GetFiles().Add(new CFileKav("Other", "Other.xml", "/p/Other.xml"));
    CTaskKav* openRoot = OpenTask("Open", kTaskFolder);
    CTaskKav* otherRoot = OtherTask("Other", kTaskFolder);

    ImportProjects() {
        CurrentApplication = &open;
        open.SetRootTask(openRoot);
    }
    ~ImportProjects() { CurrentApplication = nullptr; }

    CTaskKav* OpenTask(const std::string& name, int type = kTaskPlain) {
        CTaskKav* task = open.GetTasks().Add(new CTaskKav(name, type));
        task->SetFile(openFile);
        task->SetFileId(openFile->GetID());
        if (type != kTaskFolder) openRoot->AddChild(task);
        return task;
    }
    // An object of the open project's main file, or of the other project's file.
    template <class T, class List>
    T* Open(T* object, List& list) {
        object->SetFile(openFile);
        object->SetFileId(openFile->GetID());
        list.Add(object);
        return object;
    }
    template <class T, class List>
    T* Other(T* object, List& list) {
        object->SetFileId(otherFile->GetID());
        list.Add(object);
        return object;
    }
    CRequirement* OtherRequirement(const std::string& name) {
        return Other(new CRequirement(name), other->GetRequirements());
    }
    // A plain task has one start step.
    CTaskKav* OtherTask(const std::string& name, int type = kTaskPlain) {
        CTaskKav* task = other->GetTasks().Add(new CTaskKav(name, type));
        task->SetFileId(otherFile->GetID());
        if (type == kTaskFolder) return task;
        task->SetParentId(otherRoot->GetID());
        CTaskStep* step =
            task->GetSteps().Add(new CTaskStep("S", "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 0));
        task->SetStartId(step->GetId());
        return task;
    }
};

void RunMerge(benchmark::State& state, const std::function<void(ImportProjects&, int)>& fill) {
    InstallImportSettings();
    for (auto _ : state) {
        state.PauseTiming();
        auto projects = std::make_unique<ImportProjects>();
        fill(*projects, static_cast<int>(state.range(0)));
        CProjectDataImportDlg dialog([](CProjectDataImportDlg&) { return true; });
        dialog.SelectObjects(*projects->other);
        MessageLog log;
        state.ResumeTiming();
        if (!dialog.ImportSelected(&log)) state.SkipWithError("merge failed");
        state.PauseTiming();
        projects.reset();
        state.ResumeTiming();
    }
    CountObjects(state);
}

// The open project has a task of the name; each of the n imported ones gets the next number.
void BM_ImportTasksOfOneName(benchmark::State& state) {
    RunMerge(state, [](ImportProjects& projects, int count) {
        projects.OpenTask("Login");
        for (int i = 0; i < count; ++i) projects.OtherTask("Login");
    });
}
BENCHMARK(BM_ImportTasksOfOneName)->Apply(Sizes);

// n new tasks of their own names into a project of n tasks.
void BM_ImportNewTasks(benchmark::State& state) {
    RunMerge(state, [](ImportProjects& projects, int count) {
        for (int i = 0; i < count; ++i) {
            projects.OpenTask("Open" + N(i));
            projects.OtherTask("Imported" + N(i));
        }
    });
}
BENCHMARK(BM_ImportNewTasks)->Apply(Sizes);

// n tasks of a project of n tasks updated: each imported one has the identifier of one of them.
void BM_ImportUpdatedTasks(benchmark::State& state) {
    RunMerge(state, [](ImportProjects& projects, int count) {
        for (int i = 0; i < count; ++i)
            projects.OtherTask("Task" + N(i))->SetID(projects.OpenTask("Task" + N(i))->GetID());
    });
}
BENCHMARK(BM_ImportUpdatedTasks)->Apply(Sizes);

// n new requirements, each the child of the one before when chained.
void ImportRequirements(benchmark::State& state, bool chained) {
    RunMerge(state, [chained](ImportProjects& projects, int count) {
        std::string parent;
        for (int i = 0; i < count; ++i) {
            CRequirement* requirement = projects.OtherRequirement("R" + N(i));
            if (chained) requirement->SetParentId(parent);
            parent = requirement->GetUniqueId();
        }
    });
}
void BM_ImportRequirements(benchmark::State& state) { ImportRequirements(state, false); }
BENCHMARK(BM_ImportRequirements)->Apply(Sizes);
void BM_ImportRequirementChain(benchmark::State& state) { ImportRequirements(state, true); }
BENCHMARK(BM_ImportRequirementChain)->Apply(Sizes)->Arg(100000);

// n new data sets of their own names into a project of n data sets.
void BM_ImportNewDataSets(benchmark::State& state) {
    RunMerge(state, [](ImportProjects& projects, int count) {
        for (int i = 0; i < count; ++i) {
            projects.Open(new CDataSet("Open" + N(i)), projects.open.GetDataSets());
            projects.Other(new CDataSet("Imported" + N(i)), projects.other->GetDataSets());
        }
    });
}
BENCHMARK(BM_ImportNewDataSets)->Apply(Sizes);

// The open project has one object of the name; each of the n imported ones gets the next number.
void BM_ImportRequirementsOfOneName(benchmark::State& state) {
    RunMerge(state, [](ImportProjects& projects, int count) {
        projects.Open(new CRequirement("Req"), projects.open.GetRequirements());
        for (int i = 0; i < count; ++i) projects.OtherRequirement("Req");
    });
}
BENCHMARK(BM_ImportRequirementsOfOneName)->Apply(Sizes);

void BM_ImportDataSetsOfOneName(benchmark::State& state) {
    RunMerge(state, [](ImportProjects& projects, int count) {
        projects.Open(new CDataSet("Data"), projects.open.GetDataSets());
        for (int i = 0; i < count; ++i) projects.Other(new CDataSet("Data"), projects.other->GetDataSets());
    });
}
BENCHMARK(BM_ImportDataSetsOfOneName)->Apply(Sizes);

void BM_ImportAttributesOfOneName(benchmark::State& state) {
    RunMerge(state, [](ImportProjects& projects, int count) {
        projects.Open(new CAttributeKav("Attribute", 0, ""), projects.open.GetAttributes());
        for (int i = 0; i < count; ++i)
            projects.Other(new CAttributeKav("Attribute", 0, ""), projects.other->GetAttributes());
    });
}
BENCHMARK(BM_ImportAttributesOfOneName)->Apply(Sizes);

void BM_ImportMetaConditionsOfOneName(benchmark::State& state) {
    RunMerge(state, [](ImportProjects& projects, int count) {
        projects.Open(new CConditionKav("Condition", "TRUE"), projects.open.GetMetaConditions());
        for (int i = 0; i < count; ++i)
            projects.Other(new CConditionKav("Condition", "TRUE"), projects.other->GetMetaConditions());
    });
}
BENCHMARK(BM_ImportMetaConditionsOfOneName)->Apply(Sizes);

// The other project's windows come as from several files: its table holds them all.
void BM_ImportWindowsOfOneName(benchmark::State& state) {
    RunMerge(state, [](ImportProjects& projects, int count) {
        projects.Open(CreateWindowOfType(kWndMain, {.id = "Window"}), projects.open.GetWindowList());
        for (int i = 0; i < count; ++i) {
            CWindowKav* window = CreateWindowOfType(kWndMain, {.id = "Window"});
            window->SetFileId(projects.otherFile->GetID());
            projects.other->GetWindowList().AddUnchecked(window);
        }
    });
}
BENCHMARK(BM_ImportWindowsOfOneName)->Apply(Sizes);

// n new requirements each below the one before: the dialog is built, then the deepest is checked,
// which checks every one above it.
void BM_ImportRequirementChainChecked(benchmark::State& state) {
    InstallImportSettings();
    WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "Import_Select_New_Reqs", "0",
                        kRegistryText);
    for (auto _ : state) {
        state.PauseTiming();
        auto projects = std::make_unique<ImportProjects>();
        CRequirement* deepest = nullptr;
        for (int i = 0; i < state.range(0); ++i) {
            auto* requirement = projects->other->GetRequirements().Add(new CRequirement("R" + N(i)));
            requirement->SetFileId(projects->otherFile->GetID());
            if (deepest) requirement->SetParentId(deepest->GetUniqueId());
            deepest = requirement;
        }
        state.ResumeTiming();
        CProjectDataImportDlg dialog(nullptr);
        dialog.SelectObjects(*projects->other);
        dialog.GetTabs().requirements.OnCheckBoxClicked(*deepest->GetImportItem());
        if (projects->other->GetRequirements()[0]->GetImportItem()->look.checkState != 2)
            state.SkipWithError("the chain is not checked");
        state.PauseTiming();
        projects.reset();
        state.ResumeTiming();
    }
    CountObjects(state);
}
BENCHMARK(BM_ImportRequirementChainChecked)->Apply(Sizes);

// ---- Synchronising the masters

std::string MasterTask(const std::string& id, const std::string& parent, const std::string& name, int type,
                       const std::string& stepAttributes = {}) {
    const std::string step =
        stepAttributes.empty() && type == 2 ? "" : "<TASKSTEP ID=\"s" + id + "\" Name=\"S\"" + stepAttributes + "/>";
    return "<TASK ID=\"" + id + "\"" + (parent.empty() ? "" : " ParentID=\"" + parent + "\"") +
           (step.empty() ? "" : " StartID=\"s" + id + "\"") + " Name=\"" + name + "\" Type=\"" + N(type) + "\">" +
           step + "</TASK>";
}

std::string ProjectFile(const std::string& id, const std::string& name, const std::string& master,
                        const std::string& tasks) {
    const std::string masterFile =
        master.empty() ? "" : " MasterProjectID=\"m" + id + "\"><FILE ID=\"m" + id + "\" Path=\"" + master + "\"/";
    return "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"" + id + "\" Name=\"" + name + "\"" + masterFile +
           "></PROJECT>" + tasks + "</KAVRO_DATA>";
}

// The open sub project's master has a building block Block; the other sub project's n tasks each
// call one of n blocks of its master, all named Block, which come over numbered Block1 to Blockn.
void BM_MasterSyncBlocksOfOneName(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kavro_bench_masters" + N(count));
    std::filesystem::create_directories(folder);
    std::string blocks = MasterTask("mb", "", "MasterB", 2);
    std::string users = MasterTask("rb", "", "SubB", 2);
    for (int i = 0; i < count; ++i) {
        blocks += MasterTask("b" + N(i), "mb", "Block", 1);
        users += MasterTask("u" + N(i), "rb", "User" + N(i), 0, " SubTaskID=\"b" + N(i) + "\"");
    }
    const std::string masterB = ProjectFile("pb", "MasterB", "", blocks);
    const std::string subB = ProjectFile("pSubB", "SubB", "MasterB.xml", users);
    const std::string masterA =
        ProjectFile("pa", "MasterA", "", MasterTask("ma", "", "MasterA", 2) + MasterTask("ba", "ma", "Block", 1));
    const std::string subA = ProjectFile("pSubA", "SubA", "MasterA.xml", MasterTask("ra", "", "SubA", 2));
    auto write = [&](const char* name, const std::string& text) {
        std::ofstream((folder / name).string(), std::ios::binary) << text;
        return (folder / name).string();
    };
    InstallSettings(std::make_unique<MemorySettings>());
    WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "Import_SyncMaster", "1", kRegistryText);
    InstallInteraction(std::make_unique<ScriptedInteraction>());
    for (auto _ : state) {
        state.PauseTiming();
        write("MasterA.xml", masterA);
        write("MasterB.xml", masterB);
        const std::string other = write("SubB.xml", subB);
        auto open = std::make_unique<CApplicationKav>();
        CurrentApplication = open.get();
        MessageLog log;
        CXMLDataManager reader;
        if (reader.LoadProject(write("SubA.xml", subA), &log) != 1) state.SkipWithError("the sub project");
        CProjectDataImportDlg dialog([](CProjectDataImportDlg&) { return true; });
        state.ResumeTiming();
        if (reader.ImportProjectData(other, &log, dialog) != 1 ||
            std::find(log.Lines().begin(), log.Lines().end(), "Importing task Block" + N(count)) == log.Lines().end())
            state.SkipWithError("not synchronised");
        state.PauseTiming();
        CurrentApplication = nullptr;
        open.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    CountObjects(state);
}
BENCHMARK(BM_MasterSyncBlocksOfOneName)->Apply(Sizes);

// ---- VORNAK's test structure

// The project holds n folders of a release, each with its use case, and VORNAK sends them again
// (under the name given, when one is).
void SynchroniseStructure(benchmark::State& state, const std::string& sentName) {
    for (auto _ : state) {
        state.PauseTiming();
        auto sync = std::make_unique<TestStructureSync>(static_cast<int>(state.range(0)), 1);
        if (!sentName.empty())
            for (CTaskKav* package : sync->vornak->OwnProject().GetTasks())
                if (package->GetID() != "R1") package->SetName(sentName);
        state.ResumeTiming();
        if (sync->vornak->SynchronizeTestStructure() != 1) state.SkipWithError("not synchronised");
        state.PauseTiming();
        sync.reset();
        state.ResumeTiming();
    }
    CountObjects(state);
}
void BM_VornakStructureSynchronised(benchmark::State& state) { SynchroniseStructure(state, ""); }
BENCHMARK(BM_VornakStructureSynchronised)->Apply(Sizes);

// All n folders sent under one name: their use cases are numbered apart.
void BM_VornakUseCasesOfOneName(benchmark::State& state) { SynchroniseStructure(state, "Login"); }
BENCHMARK(BM_VornakUseCasesOfOneName)->Apply(Sizes);

// n empty folders of one name below VORNAK's release each get a use case, numbered apart.
void BM_VornakEmptyFoldersOfOneName(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto sync = std::make_unique<TestStructureSync>(0, 1);
        CApplicationKav& project = sync->host.Project();
        CTaskKav* release = project.FindTask("R1", true);
        for (int f = 0; f < state.range(0); ++f)
            AddStructureTask(project, "Login", "f" + N(f), kTaskFolder, release)->SetQuVornakTask(1);
        state.ResumeTiming();
        if (sync->vornak->CreateUseCaseTasks() != 1) state.SkipWithError("no use cases");
        state.PauseTiming();
        sync.reset();
        state.ResumeTiming();
    }
    CountObjects(state);
}
BENCHMARK(BM_VornakEmptyFoldersOfOneName)->Apply(Sizes);

// VORNAK asks for its test structure back (CMD_DATA_TS): the n folders it sent, each a package
// again, written from the project.
void BM_VornakStructureAnswered(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string packages;
    for (int f = 0; f < count; ++f)
        packages += "<TP name=\"Folder" + N(f) + "\" user_defined_id=\"f" + N(f) + "\"><DESCRIPTION>kept</DESCRIPTION></TP>";
    const std::string message =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VORNAK_KAVRO_INTERFACE ProcessID=\"42\" Tool=\"VORNAK\">"
        "<COMMAND><CMD_DATA_TS RestoreFromFile=\"0\"><VORNAK_EXCHANGE><PROJECT name=\"Release\"><TS>"
        "<TP name=\"Release\" user_defined_id=\"R1\">" +
        packages + "</TP></TS></PROJECT></VORNAK_EXCHANGE></CMD_DATA_TS></COMMAND></VORNAK_KAVRO_INTERFACE>";
    for (auto _ : state) {
        state.PauseTiming();
        auto sync = std::make_unique<TestStructureSync>(count, 1);
        sync->vornak->SetTestStructureMessage(message);
        state.ResumeTiming();
        if (sync->vornak->WriteCmdDataTS().empty()) state.SkipWithError("no answer");
        state.PauseTiming();
        sync.reset();
        state.ResumeTiming();
    }
    CountObjects(state);
}
BENCHMARK(BM_VornakStructureAnswered)->Apply(Sizes);

// ---- Test data import

// A file of n columns (one name each) and ten records into an empty data set.
void BM_TestDataColumns(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string header, record;
    for (int i = 0; i < count; ++i) {
        header += (i ? ";Field" : "Field") + N(i);
        record += (i ? ";" : "") + N(i);
    }
    std::string text = header + "\r\n";
    for (int r = 0; r < 10; ++r) text += record + "\r\n";
    const std::string path = WriteTemporary("kavro_bench_columns.csv", text);
    CApplicationKav project;
    CFileKav* mainFile = project.GetFiles().Add(new CFileKav("Proj"));
    CurrentApplication = &project;
    for (auto _ : state) {
        state.PauseTiming();
        auto dataSet = std::make_unique<CDataSet>("Imported");
        dataSet->SetFile(mainFile);
        state.ResumeTiming();
        if (CDataImportDlg::ImportFile(path, ";", *dataSet) != 1) state.SkipWithError("import failed");
        state.PauseTiming();
        dataSet.reset();
        state.ResumeTiming();
    }
    CurrentApplication = nullptr;
    std::filesystem::remove(path);
    CountObjects(state);
}
BENCHMARK(BM_TestDataColumns)->Apply(Sizes);

}  // namespace
