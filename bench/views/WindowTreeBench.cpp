// The Windows page's tree of 5,000 windows (100 dialogs of 49 controls each, in the window
// table's order) filled and sorted at every level, by each sort order: by name, by window type,
// by UFT class.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/views/SilentTreePageHost.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/XMLElement.h"
#include "model/windows/WindowTypes.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "views/trees/WindowDlg.h"

namespace {

// 100 dialogs plus 100 × 49 = 4,900 controls make the 5,000 windows the "windows" counter reports.
constexpr int kDialogs = 100;
constexpr int kControlsPerDialog = 49;
// Indexed by the same kind as kUftClasses, so each control's type and class stay paired: kind 0 is
// a push button of class WinButton. Dialogs take index 7 of kUftClasses.
constexpr int kControlTypes[] = {kWndPushButton, kWndInputField, kWndStaticText, kWndCheckBox, kWndRadioButton,
                                 kWndComboBox,   kWndListBox,    kWndGroupBox};
const char* const kUftClasses[] = {"WinButton", "WinEdit", "Static", "WinCheckBox", "WinRadioButton",
                                   "WinComboBox", "WinList", "WinObject"};

// Appended piecewise: GCC 12 warns falsely on a literal plus std::to_string at -O2.
std::string Numbered(const char* prefix, int number) {
    std::string text = prefix;
    text += std::to_string(number);
    return text;
}

// Names in no order of their own: the number's digits reversed lead.
std::string Scrambled(const char* prefix, int number) {
    // Example: number 3 gives 3 × 7919 % 100003 = 23757, reversed to 75732, so Scrambled("D", 3)
    // is "75732_D3", and names sort apart from their creation order.
    std::string digits = std::to_string(number * 7919 % 100003);
    return Numbered(prefix, number).insert(0, std::string(digits.rbegin(), digits.rend()) + "_");
}

std::unique_ptr<CApplicationKav> MakeProject() {
    auto project = std::make_unique<CApplicationKav>();
    CFileKav* file = project->GetFiles().Add(new CFileKav("Bench", "Bench.xml", "/bench/Bench.xml"));
    // The global points at the project for the whole run and is set back to null at the end of
    // BM_FillWindowTree, before the unique_ptr destroys the project.
    CurrentApplication = project.get();
    const auto add = [&](const std::string& name, int type, CWindowKav* parent, int classIndex) {
        CWindowKav* window = CreateWindowOfType(type, {.id = name});
        window->SetFile(file);
        auto* description = new CXMLElement("qtpRep:Object");
        description->SetAttributeValue("Class", kUftClasses[classIndex]);
        window->SetToolData(description);
        // Windows enter the list in creation order, so the table holds each dialog followed by its
        // 49 controls.
        project->GetWindowList().Add(window);
        if (parent) parent->AddChild(window);
        return window;
    };
    int counter = 0;
    for (int d = 0; d < kDialogs; ++d) {
        CWindowKav* dialog = add(Scrambled("D", d), kWndDialogBox, nullptr, 7);
        for (int c = 0; c < kControlsPerDialog; ++c, ++counter) {
            // 5 and 8 share no factor, so kind cycles through all eight types every eight
            // controls: counters 0–7 give kinds 0, 5, 2, 7, 4, 1, 6, 3.
            const int kind = counter * 5 % 8;
            add(Scrambled("C", counter), kControlTypes[kind], dialog, kind);
        }
    }
    return project;
}

void BM_FillWindowTree(benchmark::State& state, const char* order) {
    InstallSettings(std::make_unique<MemorySettings>());
    // The sort order is stored in the in-memory settings before the page is constructed and
    // filled.
    WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), kSortOrderValue, order, kRegistryText);
    const std::unique_ptr<CApplicationKav> project = MakeProject();
    SilentTreePageHost host;
    CWindowDlg page(host);
    for (auto _ : state) {
        page.Fill();
        // Touching the root level's children keeps the fill's result from being optimised away.
        benchmark::DoNotOptimize(page.Tree().Children(kNoItem).data());
    }
    state.counters["windows"] = static_cast<double>(project->GetWindowList().GetCount());
    CurrentApplication = nullptr;
}

BENCHMARK_CAPTURE(BM_FillWindowTree, ByName, "Name")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillWindowTree, ByType, "Type")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillWindowTree, ByUftClass, "QTP")->Unit(benchmark::kMillisecond);

}  // namespace
