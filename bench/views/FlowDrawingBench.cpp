// The task-flow view of a task of 1,000 steps drawn into a bitmap through the view's drawing
// path (the drawing list replayed on the wx surface), beside the same rectangles, lines and
// texts, placed once, sent straight to the device context. Needs a display: run it under
// xvfb-run -a.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "bench/support/AnchoredRuns.h"
#include "bench/views/FlowBenchTasks.h"
#include "views/drawing/WxSurface.h"
#include "views/flow/TaskflowView.h"

namespace {

constexpr int kChains = 37;
constexpr int kChainLength = 27;  // with the start step, 1,000 steps

// Names as users write them: sentences that wrap at blanks, long identifiers that the view cuts,
// short words, and now and then an "&" that underlines the next character.
std::string StepName(int number) {
    const std::string n = std::to_string(number);
    switch (number % 6) {
        case 0: return "Enter the client's address " + n;
        case 1: return "CalculatePremiumForClient" + n;
        case 2: return "Check_Result_Of_Step_" + n;
        case 3: return "Close" + n;
        case 4: return "Open the policy &details of " + n;
        default: return "Print " + n;
    }
}

// The start step and the chains that leave it side by side: a wide and deep picture.
void BuildFanOfChains(CTaskKav& task) {
    CTaskStep* start = AddStep(task, "Start", {});
    int number = 1;
    for (int chain = 0; chain < kChains; ++chain) {
        CTaskStep* previous = start;
        for (int i = 0; i < kChainLength; ++i, ++number) {
            previous = AddStep(task, StepName(number), {previous});
            if (number % 7 == 0) previous->SetLoopMode(kLoopValidRecords);
        }
    }
}

// What the surface sends to the context for one primitive, made once.
struct StraightBox {
    wxPen pen;
    wxBrush brush;
    wxRect rect;
};
struct StraightLines {
    wxPen pen;
    std::vector<wxPoint> points;
};
struct StraightClip {
    std::optional<wxRect> rect;  // none ends the clipping
};
struct StraightText {
    wxFont font;
    wxColour colour;
    std::vector<PlacedLine> lines;
};
using StraightCall = std::variant<StraightBox, StraightLines, StraightClip, StraightText>;

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

// The flow view draws boxes, clipped texts without background and lines, nothing else.
std::vector<StraightCall> Record(const DrawList& list, WxSurface& placing) {
    std::vector<StraightCall> calls;
    for (const DrawPrimitive& primitive : list) {
        std::visit(Overloaded{
                       [&](const draw::Box& box) {
                           calls.push_back(StraightBox{wxPen(ToWxColour(box.pen.colour), box.pen.width),
                                                       box.fill ? wxBrush(ToWxColour(*box.fill)) : *wxTRANSPARENT_BRUSH,
                                                       ToWxRect(box.rect)});
                       },
                       [&](const draw::Lines& lines) {
                           StraightLines straight{wxPen(ToWxColour(lines.pen.colour), lines.pen.width), {}};
                           for (const ViewPoint& point : lines.points) straight.points.emplace_back(point.x, point.y);
                           calls.push_back(std::move(straight));
                       },
                       [&](const draw::Clip& clip) {
                           calls.push_back(StraightClip{clip.rect.IsEmpty() ? std::nullopt
                                                                            : std::optional(ToWxRect(clip.rect))});
                       },
                       [&](const draw::Text& text) {
                           calls.push_back(StraightText{ToWxFont(text.font), ToWxColour(text.colour), placing.PlaceText(text)});
                       },
                       [](const auto&) { std::abort(); },
                   },
                   primitive);
    }
    return calls;
}

void DrawStraight(wxDC& dc, const std::vector<StraightCall>& calls) {
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const StraightCall& call : calls) {
        std::visit(Overloaded{
                       [&](const StraightBox& box) {
                           dc.SetPen(box.pen);
                           dc.SetBrush(box.brush);
                           dc.DrawRectangle(box.rect);
                       },
                       [&](const StraightLines& lines) {
                           dc.SetPen(lines.pen);
                           dc.DrawLines(static_cast<int>(lines.points.size()), lines.points.data());
                       },
                       [&](const StraightClip& clip) {
                           if (clip.rect) dc.SetClippingRegion(*clip.rect);
                           else dc.DestroyClippingRegion();
                       },
                       [&](const StraightText& text) {
                           dc.SetFont(text.font);
                           dc.SetTextForeground(text.colour);
                           // wx underlines a line's marked character only through a label.
                           for (const PlacedLine& line : text.lines) {
                               if (line.accelerator < 0) dc.DrawText(line.text, line.at);
                               else dc.DrawLabel(line.text, wxRect(line.at, wxSize(line.width, line.height)),
                                                 wxALIGN_LEFT | wxALIGN_TOP, line.accelerator);
                           }
                       },
                   },
                   call);
    }
}

void BM_DrawTaskFlowOf1000Steps(benchmark::State& state) {
    CTaskKav task("Fan", kTaskPlain);
    BuildFanOfChains(task);
    SilentTaskflowHost host;
    CTaskflowView view(host);
    view.SetTask(&task, 0);
    view.LayoutSteps();
    const ViewSize size = view.GetBitmapSize().value();

    auto* frame = new wxFrame(nullptr, wxID_ANY, "Flow");
    wxBitmap bitmap(size.width, size.height);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    std::vector<StraightCall> straight;
    {
        WxSurface placing(dc, *frame);
        straight = Record(view.Draw(), placing);
    }
    RunAnchored(
        state,
        [&] {
            WxSurface surface(dc, *frame);
            Replay(view.Draw(), surface);
        },
        {{"straight", [&] { DrawStraight(dc, straight); }}});
    state.counters["steps"] = static_cast<double>(task.GetSteps().size());
    state.counters["primitives"] = static_cast<double>(straight.size());
    state.counters["width"] = size.width;
    state.counters["height"] = size.height;
    dc.SelectObject(wxNullBitmap);
    frame->Destroy();
}
BENCHMARK(BM_DrawTaskFlowOf1000Steps)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    // No accessibility bus under Xvfb; looking for it is slow.
    setenv("NO_AT_BRIDGE", "1", 0);
    wxApp::SetInstance(new BenchApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "no display: run the benchmark under xvfb-run -a\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
