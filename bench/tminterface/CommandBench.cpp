// The commands' work on the user-interface thread: a CMD_DATA_KAVRO of 5,000 windows and 2,000
// tasks parsed, copied and installed as the project; a test structure of 1,000 folders
// synchronised with a project of 2,000, deleting 1,000; and a test structure of packages nested
// n deep taken into VORNAK mode.
#include <benchmark/benchmark.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "bench/support/PeakMemory.h"
#include "bench/tminterface/TestStructureSync.h"
#include "model/ShellServices.h"
#include "model/windows/WindowTypes.h"
#include "persistence/XMLDataManager.h"
#include "tests/tminterface/LoopbackPeer.h"
#include "tminterface/VornakIF.h"

namespace {

constexpr int kWindows = 5000;
constexpr int kTopWindows = 50;
constexpr int kTasks = 2000;
constexpr int kProjectFolders = 2000;
constexpr int kStructureFolders = 1000;

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

std::string Numbered(const char* prefix, int number) {
    std::string text = prefix;
    text += std::to_string(number);
    return text;
}

// VORNAK's project: dialogs with rows of controls, and plain tasks of one start step each.
std::string ProjectMessage() {
    CApplicationKav project;
    project.GetFiles().Add(new CFileKav("Bench"));
    project.SetId("P");
    project.SetName("Bench");
    std::vector<CWindowKav*> tops;
    for (int i = 0; i < kWindows; ++i) {
        const bool top = i < kTopWindows;
        WindowFields fields{.id = Numbered("W", i), .numId = 1000 + i, .guiId = 999, .caption = Numbered("Caption ", i)};
        CWindowKav* window = CreateWindowOfType(top ? kWndDialogBox : kWndPushButton, fields);
        window->SetFile(project.GetMainFile());
        Require(project.GetWindowList().Add(window), "window");
        if (top)
            tops.push_back(window);
        else
            tops[i % kTopWindows]->AddChild(window);
    }
    CTaskKav* root = AddStructureTask(project, "Project Bench", "root", kTaskFolder, nullptr);
    project.SetRootTask(root);
    for (int t = 0; t < kTasks; ++t) {
        CTaskKav* task = AddStructureTask(project, Numbered("Task", t), Numbered("t", t), kTaskPlain, root);
        auto* start = new CTaskStep("Start", "", "", "Pr\xC3\xBC" "fung", "", "", nullptr, nullptr, 0, nullptr, 2, "", 1);
        start->SetId(Numbered("s", t));
        task->GetSteps().Add(start);
        task->SetStartStep(start);
    }
    std::string text;
    CXMLDataManager writer;
    Require(writer.SaveProject(false, "", project, text) == 1, "write");
    return VornakMessage("<CMD_DATA_KAVRO><KAVRO_DATA Version=\"12.4\">" + text + "</KAVRO_DATA></CMD_DATA_KAVRO>");
}

// The interface connected to a peer, with VORNAK's test structure received.
class Connection {
public:
    Connection() {
        VornakMode = true;
        VornakSocketOptions options;
        options.localPort = 0;
        vornak.emplace(posts, options, &host);
        Require(vornak->StartThread(peer.Port()) == 1 && peer.Accept(), "connect");
        Require(peer.ReadMessage() && peer.ReadMessage(), "first commands");
        vornak->OwnProject().GetTasks().Add(new CTaskKav("Release", kTaskFolder))->SetID("R1");
    }

    HostDouble host;
    LoopbackPeer peer;
    VornakPostQueue posts;
    std::optional<CVornakIF> vornak;
};

void BM_ProjectDataTaken(benchmark::State& state) {
    const std::string message = ProjectMessage();
    Connection connection;
    for (auto _ : state) {
        connection.vornak->SetState(kVornakHasStructure);
        connection.vornak->OnCommandFromManager(message);
        Require(connection.peer.ReadMessage().has_value(), "acknowledgement");
        Require(connection.host.Project().GetTasks().size() == kTasks + 1, "installed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(message.size()));
    state.counters["peak_MB"] = static_cast<double>(PeakMegabytes());
}
BENCHMARK(BM_ProjectDataTaken)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TestStructureSynchronised(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto sync = std::make_unique<TestStructureSync>(kProjectFolders, 2);
        state.ResumeTiming();
        Require(sync->vornak->SynchronizeTestStructure() == 1, "synchronised");
        state.PauseTiming();
        Require(sync->host.Project().GetTasks().size() == 2 + 2 * kStructureFolders, "deleted");
        sync.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = static_cast<double>(PeakMegabytes());
}
BENCHMARK(BM_TestStructureSynchronised)->Unit(benchmark::kMillisecond)->UseRealTime();

// VORNAK's project: its root task and the package at the top of the test structure.
std::string ReleaseMessage() {
    CApplicationKav project;
    project.GetFiles().Add(new CFileKav("Release"));
    project.SetId("P");
    project.SetName("Release");
    CTaskKav* root = AddStructureTask(project, "Project Release", "root", kTaskFolder, nullptr);
    project.SetRootTask(root);
    AddStructureTask(project, "Release", "R1", kTaskFolder, root)->SetQuVornakTask(1);
    std::string text;
    CXMLDataManager writer;
    Require(writer.SaveProject(false, "", project, text) == 1, "write");
    return VornakMessage("<CMD_DATA_KAVRO><KAVRO_DATA Version=\"12.4\">" + text + "</KAVRO_DATA></CMD_DATA_KAVRO>");
}

// The test structure: packages d0 to d(n-1), each inside the one before, below the release.
std::string NestedStructureMessage(int levels) {
    std::string structure = "<CMD_DATA_TS RestoreFromFile=\"0\"><VORNAK_EXCHANGE><PROJECT name=\"Release\"><TS>"
                            "<TP name=\"Release\" user_defined_id=\"R1\">";
    for (int level = 0; level < levels; ++level)
        structure += "<TP name=\"Level " + std::to_string(level) + "\" user_defined_id=\"d" + std::to_string(level) + "\">";
    for (int level = 0; level < levels; ++level) structure += "</TP>";
    return VornakMessage(structure + "</TP></TS></PROJECT></VORNAK_EXCHANGE></CMD_DATA_TS>");
}

// The packages nested n deep below the release arrive, then the project, then the task to show:
// VORNAK mode begins with the folders as deep and a use case in the deepest.
void BM_NestedTestStructureTaken(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    const std::string structure = NestedStructureMessage(levels);
    const std::string data = ReleaseMessage();
    const std::string show = VornakMessage("<CMD_SHOW_TASK TaskID=\"d" + std::to_string(levels - 1) + "\"/>");
    Connection connection;
    for (auto _ : state) {
        connection.vornak->SetState(kVornakConnected);
        for (const std::string* message : {&structure, &data, &show}) {
            connection.vornak->OnCommandFromManager(*message);
            Require(connection.peer.ReadMessage().has_value(), "acknowledgement");
        }
        Require(connection.vornak->IsIdle() && connection.host.Project().GetTasks().size() == levels + 3u, "taken");
    }
    state.SetItemsProcessed(state.iterations() * levels);
}
BENCHMARK(BM_NestedTestStructureTaken)->Arg(10000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
