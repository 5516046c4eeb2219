// The capture of a big window read from the accessibility bus: the form of the capture tests'
// recording (form-host-slow.fixture: a GTK frame whose scrolled panel holds rows of a label, a
// field and a button) scaled to 12,000 and 40,000 controls, played by the tests' bus replay and
// read from the program's cache as the spy's reader reads it. The read happens once per size
// ("read_s"); the benchmark is the capture of that window into model windows, in seconds per
// million controls (microseconds per control). Instructions per control: run one size (the
// filter) under callgrind with --toggle-collect='CGuiSpyDlg::CaptureWindowTree*' and divide by
// the captures made and the controls. Needs a session bus (dbus-run-session); without one it
// measures nothing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "capture/GuiSpyDlg.h"
#include "model/GUIBuilderList.h"
#include "model/WindowKav.h"
#include "persistence/XMLDataManager.h"
#include "platform/atspi/AtspiWindowSource.h"
#include "tests/capture/atspi/ReplayedProgram.h"

namespace {

constexpr int kControlsPerRow = 3;
const char* const kBus = ":1.124";

std::string Reference(const std::string& path) {
    return "(':1.124', objectpath '/org/a11y/atspi/accessible/" + path + "')";
}

// An item of the cache's reply: object, application, parent, index in the parent, child count,
// interfaces, name, role, description and states, as the recording gives them.
std::string Item(const std::string& path, const std::string& parent, int index, int children, const std::string& name,
                 int role, std::uint32_t states) {
    return "(" + Reference(path) + ", " + Reference("root") + ", " + Reference(parent) + ", " + std::to_string(index) +
           ", " + std::to_string(children) +
           ", ['org.a11y.atspi.Accessible', 'org.a11y.atspi.Component'], '" + name + "', uint32 " +
           std::to_string(role) + ", '', [uint32 " + std::to_string(states) + ", uint32 0])";
}

std::string Call(const std::string& path, const std::string& member, const std::string& arguments,
                 const std::string& reply) {
    return std::string("call ") + kBus + " /org/a11y/atspi/accessible/" + path + " " + member + " " + arguments +
           "\nreply " + reply + "\n";
}

std::string Extents(const std::string& path, int x, int y, int width, int height) {
    return Call(path, "org.a11y.atspi.Component GetExtents", "(uint32 0,)",
                "((" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(width) + ", " +
                    std::to_string(height) + "),)");
}

// The recorded form with that many rows; its controls are objects 100 and on.
std::string FormFixture(int rows) {
    std::string items = "(" + Reference("root") + ", " + Reference("root") +
                        ", (':1.1', objectpath '/org/a11y/atspi/accessible/root'), -1, 1, "
                        "['org.a11y.atspi.Accessible', 'org.a11y.atspi.Application'], 'capture_form_host', uint32 75, "
                        "'', [uint32 0, uint32 0])";
    items += ", " + Item("13", "root", 0, 1, "Form Host", 23, 1126170880);
    items += ", " + Item("1", "13", 0, 1, "", 20, 1660944640);
    items += ", " + Item("2", "1", 0, 1, "", 39, 1124073728);
    items += ", " + Item("3", "2", 0, 3, "", 49, 1124073728);
    items += ", " + Item("4", "3", 0, rows * kControlsPerRow, "", 39, 1124073728);
    items += ", " + Item("5", "3", -1, 0, "", 48, 1090535680);
    items += ", " + Item("6", "3", -1, 0, "", 48, 1627390208);
    std::string extents = Extents("13", 0, 0, 400, 300);
    for (int row = 0; row < rows; ++row) {
        const std::string number = std::to_string(row);
        const int first = 100 + row * kControlsPerRow, top = 34 * row;
        const std::string label = std::to_string(first), field = std::to_string(first + 1),
                          button = std::to_string(first + 2);
        items += ", " + Item(label, "4", row * kControlsPerRow, 0, "Field " + number, 29, 1124204800);
        items += ", " + Item(field, "4", row * kControlsPerRow + 1, 0, "", 61, 1191184768);
        items += ", " + Item(button, "4", row * kControlsPerRow + 2, 0, "Check " + number, 43, 1124075776);
        extents += Extents(label, 0, top, 44, 17) + Extents(field, 44, top, 97, 27) + Extents(button, 141, top, 86, 34);
    }
    extents += Extents("5", -2147483648, -2147483648, 1, 1) + Extents("6", -2147483648, -2147483648, 1, 1);
    return std::string("name ") + kBus + "\n" +
           Call("root", "org.a11y.atspi.Application GetApplicationBusAddress", "()", "('',)") +
           std::string("call ") + kBus + " /org/a11y/atspi/cache org.a11y.atspi.Cache GetItems ()\nreply ([" + items +
           "],)\n" +
           Call("root", "org.freedesktop.DBus.Properties Get", "('org.a11y.atspi.Application', 'ToolkitName')",
                "(<'gtk'>,)") +
           Call("13", "org.a11y.atspi.Accessible GetAttributes", "()",
                "({'toolkit': 'gtk', 'window-type': 'normal'},)") +
           Call("3", "org.a11y.atspi.Accessible GetChildren", "()",
                "([" + Reference("4") + ", " + Reference("5") + ", " + Reference("6") + "],)") +
           Call("3", "org.freedesktop.DBus.Properties Get", "('org.a11y.atspi.Accessible', 'ChildCount')", "(<3>,)") +
           extents;
}

struct ReadForm {
    std::unique_ptr<AtspiWindowSource> windows;
    std::size_t controls = 0;
    double readSeconds = 0;
};
std::map<int, ReadForm> forms;

void BM_CaptureReplayedForm(benchmark::State& state) {
    const ReadForm& form = forms.at(static_cast<int>(state.range(0)));
    const CGuiSpyDlg spy(*form.windows, GetGuiBuilderDatabase(), nullptr);
    std::size_t captured = 0;
    for (auto _ : state) {
        CWindowKav* tree = spy.CaptureWindowTree(form.windows->GetTopWindows().at(0), nullptr, 0);
        benchmark::DoNotOptimize(tree);
        state.PauseTiming();
        captured = tree->GetChildren().size() + 1;
        CGuiSpyDlg::DeleteWindowTree(tree);
        state.ResumeTiming();
    }
    state.counters["windows"] = static_cast<double>(captured);
    state.counters["read_s"] = form.readSeconds;
    state.counters["s_per_1M_controls"] = benchmark::Counter(static_cast<double>(form.controls) / 1e6,
                                                          benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        std::puts("no session bus: nothing measured");
        return 0;
    }
    if (!CXMLDataManager().LoadPredefinedGuiBuilders()) return 1;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kavro-replayed-form-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const int controls : {12000, 40000}) {
        const std::string fixture = (folder / ("form-" + std::to_string(controls) + ".fixture")).string();
        std::ofstream(fixture) << FormFixture(controls / kControlsPerRow);
        const ReplayedProgram program(fixture);
        if (!program.Ready()) {
            std::printf("the replay of %d controls did not join the bus\n", controls);
            std::filesystem::remove_all(folder);
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        auto windows = std::make_unique<AtspiWindowSource>(program.Pid(), AtspiRead::Cached);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (windows->Result() != WindowRead::Done || windows->ReadBy() != AtspiRead::Cached ||
            windows->GetTopWindows().empty()) {
            std::printf("the form of %d controls was not read from the program's cache\n", controls);
            std::filesystem::remove_all(folder);
            return 1;
        }
        forms[controls] = {std::move(windows), static_cast<std::size_t>(controls), seconds};
    }
    std::filesystem::remove_all(folder);
    for (const int controls : {12000, 40000}) {
        benchmark::RegisterBenchmark("BM_CaptureReplayedForm", BM_CaptureReplayedForm)
            ->Arg(controls)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
