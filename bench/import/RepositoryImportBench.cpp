// Importing object repositories of 10,000 objects into an empty project: UFT's XML form and a
// Ranorex repository, each read, completed and added to the window table. Each repository holds
// 100 windows of 9 panels of 10 controls each. With argument 1 the panels' and controls' names
// repeat from window to window, as they do in real repositories, and the import numbers them
// apart; with 0 every name is unique.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/import/EmptyProjectImports.h"
#include "bench/import/ImportTexts.h"
#include "conversion/ranorex/Ranorex.h"
#include "conversion/uft/QTP.h"
#include "import/repository/RepositoryReaders.h"
#include "model/WindowList.h"
#include "platform/Progress.h"

namespace {

// 100 dialogs, each with 9 panels of 10 buttons, make 9,000 buttons, 900 panels and 100 dialogs,
// which is the 10,000 objects each import expects.
constexpr int kWindows = 100;
constexpr int kPanels = 9;
constexpr int kControls = 10;

using namespace import_texts;

// The name of a panel or control in window w.
std::string Named(const std::string& name, int w, bool repeatNames) {
    // With repeatNames off, window 7's "Panel 3" becomes "Panel 3 of 7", so no name occurs twice
    // in the repository.
    return repeatNames ? name : name + " of " + N(w);
}

std::string UftRepository(bool repeatNames) {
    std::string objects;
    for (int w = 0; w < kWindows; ++w) {
        std::string panels;
        for (int p = 0; p < kPanels; ++p) {
            std::string controls;
            for (int c = 0; c < kControls; ++c) {
                // The name carries both the button and panel numbers (for example "Button 2 3"),
                // so names within one window stay distinct even when they repeat across windows.
                const std::string name = Named("Button " + N(c) + " " + N(p), w, repeatNames);
                // Buttons are 30 apart, from x 10 to 280; the last one, 25 wide, ends at 305,
                // inside its panel's width of 320.
                controls += UftObject("WinButton", name, "Button " + N(c), 10 + 30 * c, 5, 25, 20, "");
            }
            // Panels are stacked 40 apart, from y 10 to 330; the last one, 35 high, ends at 365,
            // inside the dialog's height of 380.
            panels += UftObject("WinObject", Named("Panel " + N(p), w, repeatNames), "", 10, 10 + 40 * p, 320, 35,
                                controls);
        }
        // Dialog names never take the repeat, so windows stay distinct under either argument.
        objects += UftObject("Dialog", "Dialog " + N(w), "Dialog " + N(w), 0, 0, 340, 380, panels);
    }
    return UftRepositoryText(objects);
}

std::string RanorexPath(const std::string& step, const std::string& attribute, const std::string& value, int x, int y,
                        int width, int height) {
    // For example, RanorexPath("button", "text", "Button 2", 80, 15, 25, 20) gives
    // button[@text='Button 2' and @x='80' and @y='15' and @width='25' and @height='20'].
    return step + "[@" + attribute + "='" + value + "' and @x='" + N(x) + "' and @y='" + N(y) + "' and @width='" +
           N(width) + "' and @height='" + N(height) + "']";
}

std::string RanorexRepository(bool repeatNames) {
    std::string folders;
    for (int w = 0; w < kWindows; ++w) {
        folders += "<appfolder name=\"Dialog" + N(w) + "\" capname=\"form\" addcaps=\"form,nativewindow\">\n";
        for (int p = 0; p < kPanels; ++p) {
            folders += "<folder name=\"" + Named("Panel " + N(p), w, repeatNames) +
                       "\" capname=\"container\" addcaps=\"container,nativewindow\">\n";
            // A button's x and y here equal its panel's offset (10, 10 + 40p) plus the UFT
            // button's (10 + 30c, 5), so both repositories place every button at the same spot.
            for (int c = 0; c < kControls; ++c)
                folders += "<item name=\"" + Named("Button " + N(c) + " " + N(p), w, repeatNames) +
                           "\" capname=\"button\" addcaps=\"button,nativewindow\">" +
                           RanorexPath("button", "text", "Button " + N(c), 20 + 30 * c, 15 + 40 * p, 25, 20) + "</item>\n";
            folders += "<basepath>" + RanorexPath("container", "caption", "Panel " + N(p), 10, 10 + 40 * p, 320, 35) +
                       "</basepath>\n</folder>\n";
        }
        folders += "<basepath>" + RanorexPath("/form", "title", "Dialog " + N(w), 100, 100, 340, 380) +
                   "</basepath>\n</appfolder>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<repository name=\"Bench\" id=\"1\">\n"
           "<rootfolder name=\"Root\" capname=\"unknown\">\n" + folders + "</rootfolder>\n</repository>\n";
}

template <class Import>
void RunImports(benchmark::State& state, Import import) {
    InstallRepositoryReaders();
    // An import counts as done only when it returns 1.
    RunImportsIntoEmptyProject(state, 10000, [&] { return import() == 1; });
}

void BM_UftRepositoryImport(benchmark::State& state) {
    const bool repeatNames = state.range(0) != 0;
    // The argument is part of the file name, so the two variants write separate files, each
    // written once before any timing.
    const std::string path = WriteTemporary("kavro_bench_uft_repository" + N(repeatNames) + ".xml", UftRepository(repeatNames));
    RunImports(state, [&] {
        Progress progress;
        // Each round builds a new converter with its own Progress, so no state carries over from
        // the round before.
        CQTP converter(0, &progress);
        return converter.ImportRepository(path);
    });
}
BENCHMARK(BM_UftRepositoryImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RanorexRepositoryImport(benchmark::State& state) {
    const bool repeatNames = state.range(0) != 0;
    const std::string path =
        WriteTemporary("kavro_bench_ranorex_repository" + N(repeatNames) + ".rxrep", RanorexRepository(repeatNames));
    RunImports(state, [&] {
        MessageLog log;
        CRanorex converter(0, &log);
        return converter.ImportRepository(path);
    });
}
BENCHMARK(BM_RanorexRepositoryImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
