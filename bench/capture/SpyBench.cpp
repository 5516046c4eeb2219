// The GUI spy's own work: a complete web page captured, and a large capture put into the window
// table.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "capture/GuiSpyDlg.h"
#include "capture/HtmlCapture.h"
#include "model/ApplicationKav.h"
#include "model/GUIBuilderList.h"
#include "model/windows/WindowTypes.h"
#include "platform/HtmlTreeSource.h"

namespace {

// The handle the page is tied to by SetBrowser and asked for again in CaptureAt's options; the two
// must name the same window for the capture to find the page.
constexpr std::uint64_t kTopWindow = 1;

// A page of 10,000 elements below its body: 100 sections, each with a group of 10 radio buttons,
// 20 fields, 20 buttons, 20 links holding a SPAN each and 9 lists.
std::unique_ptr<HtmlTreeSource> MakePage() {
    auto pages = std::make_unique<HtmlTreeSource>();
    const HtmlDocument page = pages->AddDocument("Bench", "http://bench/");
    const HtmlElement body = pages->Add(page, {.tag = "BODY", .offsets = {0, 0, 4000, 40000}});
    for (int section = 0; section < 100; ++section) {
        // Each section is 400 pixels high, so the 100 sections fill the body's 40,000.
        const int top = section * 400;
        const HtmlElement div = pages->Add(page, {.tag = "DIV", .offsets = {0, top, 4000, 400}}, body);
        // Places each control on a grid of 20 a row, 150 pixels apart and rows 40 apart; index 45
        // gives left 10 + 5 × 150 = 760 and top = section top + 10 + 2 × 40 = section top + 90.
        const auto add = [&](TreeElement element, int index) {
            element.offsets.left = 10 + (index % 20) * 150;
            element.offsets.top = top + 10 + (index / 20) * 40;
            return pages->Add(page, std::move(element), div);
        };
        const std::string group = "group" + std::to_string(section);
        int index = 0;
        // The ten radio buttons share the section's group name, so they form one group; their
        // values tell them apart.
        for (int i = 0; i < 10; ++i) {
            add({.tag = "INPUT", .offsets = {0, 0, 13, 13}, .value = "choice" + std::to_string(i), .name = group,
                 .inputType = "radio"},
                index++);
        }
        for (int i = 0; i < 20; ++i) {
            add({.tag = "INPUT", .offsets = {0, 0, 120, 20}, .name = "field" + std::to_string(i), .inputType = "text"}, index++);
        }
        for (int i = 0; i < 20; ++i) add({.tag = "BUTTON", .offsets = {0, 0, 60, 24}, .innerText = "Press"}, index++);
        for (int i = 0; i < 20; ++i) {
            const HtmlElement link =
                add({.tag = "A", .offsets = {0, 0, 80, 18}, .innerText = "Link", .href = "http://bench/next"}, index++);
            // The SPAN is added below its link directly, not through add, so it keeps offsets 0, 0
            // and takes no grid index; 79 grid controls and 20 spans give 99 elements a section,
            // 100 with the DIV.
            pages->Add(page, {.tag = "SPAN", .offsets = {0, 0, 40, 16}, .innerText = "Link"}, link);
        }
        for (int i = 0; i < 9; ++i) add({.tag = "SELECT", .offsets = {0, 0, 100, 24 + i * 4}, .name = "list"}, index++);
    }
    pages->SetBrowser(kTopWindow, page);
    return pages;
}

void BM_CaptureCompletePage(benchmark::State& state) {
    const std::unique_ptr<HtmlTreeSource> pages = MakePage();
    CHtmlCapture capture(*pages, nullptr);
    capture.InitBrowserInterface();
    std::size_t windows = 0;
    for (auto _ : state) {
        CWindowKav* page = nullptr;
        WindowRect rect;
        // A result of 1 is the capture's success; page then holds the new tree and rect its place.
        if (capture.CaptureAt(0, 0, true, true, {.topWindow = kTopWindow}, page, rect) != 1) {
            state.SkipWithError("the page was not captured");
            return;
        }
        // Counting and deleting the tree are kept out of the timing, so only the capture is
        // measured.
        state.PauseTiming();
        windows = page->GetChildren().size();
        CGuiSpyDlg::DeleteWindowTree(page);
        state.ResumeTiming();
    }
    state.counters["windows"] = static_cast<double>(windows);
    // 10,000 is the number of elements MakePage puts below the body, so the rate is elements
    // captured per second.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CaptureCompletePage)->Unit(benchmark::kMillisecond);

// The rectangles of a chain of 10,000 elements, each the offset parent of the next: each offset
// parent's place is found once, so the time per element stays the same however long the chain.
void BM_RectanglesOfAnOffsetParentChain(benchmark::State& state) {
    const auto length = static_cast<int>(state.range(0));
    HtmlTreeSource pages;
    const HtmlDocument page = pages.AddDocument("Chain", "http://bench/");
    std::vector<HtmlElement> chain;
    HtmlElement parent = 0;
    for (int i = 0; i < length; ++i) {
        // Each new DIV is both the child and the offset parent of the one before, so the chain's
        // depth equals its length.
        parent = pages.Add(page, {.tag = "DIV", .offsets = {1, 1, 10, 10}, .offsetParent = parent}, parent);
        chain.push_back(parent);
    }
    const CHtmlCapture capture(pages, nullptr);
    for (auto _ : state) {
        // A page read anew: no place is known yet.
        pages.Element(chain.front());
        for (const HtmlElement element : chain) benchmark::DoNotOptimize(capture.GetElementRect(element));
    }
    // One item per element whose rectangle is asked for, length of them each round.
    state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(BM_RectanglesOfAnOffsetParentChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A spy host that shows nothing: RunModal answers kOk at once and no pointer position is known, so
// the spy works without a window or events.
class NoWindow : public GuiSpyHost {
public:
    void ShowMainWindow(bool) override {}
    int RunModal() override { return CGuiSpyDlg::kOk; }
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    void SetCursor(SpyCursor) override {}
    void ShowHighlight(const ScreenRect&) override {}
    void RemoveHighlight() override {}
    void ShowInformation(const std::vector<std::string>&) override {}
    void HandlePendingEvents() override {}
    std::optional<SpyPoint> PointerPosition() const override { return std::nullopt; }
};

// A desktop with no window at any point, so nothing is read from the screen.
class NoDesktop : public WindowLocator {
public:
    PointedWindow WindowAt(int, int, const WindowReadProgress&) override { return {}; }
    void Forget() override {}
};

// The window is created of the given type, placed, and handed to its parent when there is one;
// with no parent the caller keeps it.
CWindowKav* NewWindow(int type, const std::string& caption, const WindowRect& rect, CWindowKav* parent) {
    CWindowKav* window = CreateWindowOfType(type, {.caption = caption});
    window->SetRect(rect);
    if (parent) parent->AddChild(window);
    return window;
}

// A dialog of 20 group boxes, each with 33 labels, 33 fields named after them and 33 buttons all
// captioned "OK": 2,000 windows.
CWindowKav* MakeCapture() {
    // Rectangles run left, top, right, bottom: group 3's box spans 300 to 390, and label 2 inside
    // it runs from 120 to 150.
    CWindowKav* dialog = NewWindow(kWndDialogBox, "Bench", {0, 0, 2000, 2000}, nullptr);
    for (int group = 0; group < 20; ++group) {
        CWindowKav* box = NewWindow(kWndGroupBox, "Group " + std::to_string(group), {0, group * 100, 2000, group * 100 + 90}, dialog);
        for (int i = 0; i < 33; ++i) {
            NewWindow(kWndStaticText, "Label " + std::to_string(i), {i * 60, 10, i * 60 + 30, 22}, box);
            NewWindow(kWndInputField, "", {i * 60, 30, i * 60 + 50, 44}, box);
            NewWindow(kWndPushButton, "OK", {i * 60, 50, i * 60 + 50, 70}, box);
        }
    }
    return dialog;
}

void BM_InsertCaptureOfTwoThousandWindows(benchmark::State& state) {
    NoWindow host;
    NoDesktop desktop;
    HtmlTreeSource pages;
    CGUIBuilderList builders;
    for (auto _ : state) {
        // The project, its one file, the spy and the capture are all built with the clock stopped,
        // so only InsertCapture is timed.
        state.PauseTiming();
        auto project = std::make_unique<CApplicationKav>();
        project->GetFiles().Add(new CFileKav("Bench", "Bench.xml", "/bench/Bench.xml"));
        // The spy works on this round's project, so a new one is made after the project each
        // round.
        CGuiSpyDlg spy(host, desktop, pages, *project, builders);
        CWindowKav* capture = MakeCapture();
        state.ResumeTiming();
        if (!spy.InsertCapture(capture)) {
            state.SkipWithError("the capture was refused");
            return;
        }
        state.PauseTiming();
        // The project is dropped untimed, and the next round starts from an empty one.
        project.reset();
        state.ResumeTiming();
    }
    // 2,000 items a round, the window count given for MakeCapture.
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_InsertCaptureOfTwoThousandWindows)->Unit(benchmark::kMillisecond);

}  // namespace
