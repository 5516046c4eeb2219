// The exports that read the windows' tool data, over N windows (dialogs of 49 push buttons)
// tagged for UFT: the SMURF object maps and the UFT repository of a project whose windows carry
// SMURF data with the UFT description beside it, and the UFT repository of the same windows
// without SMURF data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/conversion/BenchTestCases.h"
#include "conversion/uft/QTP.h"
#include "conversion/xml/XMLConverter.h"
#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "model/Win32Styles.h"
#include "model/windows/WindowTypes.h"
#include "platform/Interaction.h"
#include "platform/Settings.h"

namespace {

using bench::Numbered;

// Each dialog plus its buttons makes 50 windows, so 1,000 windows are 20 dialogs and 10,000 are
// 200.
constexpr int kButtonsPerDialog = 49;

// windows windows in dialogs of kButtonsPerDialog buttons, tagged for UFT; with SMURF data, each
// dialog's application, description and a locator reach every window of it.
std::unique_ptr<CApplicationKav> MakeProject(int windows, bool smurf) {
    // The project becomes current here and stays current after the return; each benchmark sets
    // CurrentApplication back to nullptr at its end, before the project it owns is freed.
    auto project = std::make_unique<CApplicationKav>();
    project->SetName("Bench");
    CFileKav* file = project->GetFiles().Add(new CFileKav("Bench", "Bench.xml", "/bench/Bench.xml"));
    CurrentApplication = project.get();
    // Every window gets the one file and its ID and joins the project's window list; only buttons
    // are given a parent.
    const auto add = [&](int type, CWindowKav* parent, const WindowFields& fields) {
        CWindowKav* window = CreateWindowOfType(type, fields);
        window->SetFile(file);
        window->SetFileId(file->GetID());
        project->GetWindowList().Add(window);
        if (parent) parent->AddChild(window);
        return window;
    };
    // count covers dialogs and buttons alike, so the total is exact and the last dialog may be
    // partial: for 120 windows, dialogs 0 and 1 take 50 each and dialog 2 takes itself plus 19
    // buttons.
    for (int d = 0, count = 0; count < windows; ++d) {
        CWindowKav* dialog = add(kWndDialogBox, nullptr,
                                 {.id = Numbered("Dialog", d), .className = "#32770", .caption = Numbered("Dialog ", d),
                                  .style = win32::WS_CAPTION});
        dialog->SetRect({0, 0, 800, 600});
        ++count;
        for (int b = 0; b < kButtonsPerDialog && count < windows; ++b, ++count) {
            CWindowKav* button = add(kWndPushButton, dialog,
                                     {.id = Numbered("Button", count), .className = "Button", .caption = Numbered("Press ", b)});
            // Buttons sit 10 apart and are 8 wide, so the 49th spans 480 to 488, inside the
            // dialog's 800.
            button->SetRect({10 * b, 10, 10 * b + 8, 30});
        }
        if (smurf) {
            // Only ten application names exist, so dialogs 0, 10, 20 and so on share "App0".
            dialog->SetSmurfValue("application", Numbered("App", d % 10), nullptr, true);
            dialog->SetSmurfValue("description", "A dialog of buttons", nullptr, true);
            dialog->SetSmurfValue("locator", Numbered("name=dialog", d), nullptr, true);
        }
        // This runs once per dialog, after its buttons and any SMURF values are in place.
        GenerateUftTags(*dialog, 1);
    }
    return project;
}

std::filesystem::path ScratchFolder(const char* what) {
    // The process ID in the name keeps the folders of concurrent runs apart.
    return std::filesystem::temp_directory_path() / ("kavro_bench_" + std::string(what) + "_" + std::to_string(::getpid()));
}

void BM_SmurfObjectMaps(benchmark::State& state) {
    InstallSettings(std::make_unique<MemorySettings>());
    InstallInteraction(std::make_unique<ScriptedInteraction>());
    const int windows = static_cast<int>(state.range(0));
    // The project is built once, untimed; each iteration exports it with a new converter.
    const std::unique_ptr<CApplicationKav> project = MakeProject(windows, true);
    const std::filesystem::path folder = ScratchFolder("maps");
    for (auto _ : state) {
        CXMLConverter converter(XmlConverterMode::SmurfObjectMaps);
        int count = 0;
        if (converter.ExportSmurfObjectMaps(folder, count, "") != 1) throw std::runtime_error("export failed");
    }
    // One item per window, whatever the number of dialogs.
    state.SetItemsProcessed(state.iterations() * windows);
    std::filesystem::remove_all(folder);
    CurrentApplication = nullptr;
}

// Both repository benchmarks share this; smurf only decides whether the dialogs carry SMURF
// values.
void UftRepository(benchmark::State& state, bool smurf) {
    InstallSettings(std::make_unique<MemorySettings>());
    InstallInteraction(std::make_unique<ScriptedInteraction>());
    const int windows = static_cast<int>(state.range(0));
    const std::unique_ptr<CApplicationKav> project = MakeProject(windows, smurf);
    const std::filesystem::path folder = ScratchFolder("repository");
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        CXMLConverter converter(XmlConverterMode::UftRepository);
        if (converter.ExportUftRepository(folder / "repository.xml") != 1) throw std::runtime_error("export failed");
    }
    // The size comes from the file the last iteration wrote.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder / "repository.xml"));
    state.SetItemsProcessed(state.iterations() * windows);
    // The scratch folder is removed only after its file has been measured.
    std::filesystem::remove_all(folder);
    CurrentApplication = nullptr;
}

void BM_UftRepository(benchmark::State& state) { UftRepository(state, false); }
void BM_UftRepositoryBesideSmurfData(benchmark::State& state) { UftRepository(state, true); }

BENCHMARK(BM_SmurfObjectMaps)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UftRepository)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UftRepositoryBesideSmurfData)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
