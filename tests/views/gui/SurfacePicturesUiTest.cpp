// What the wx surface draws, pixel for pixel as its reference pictures: texts in every format,
// font and scale, with the boxes the surface measured for them, and the task-flow view of a
// small task as the documentation draws it.
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "model/TaskKav.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/gui/GuiTest.h"
#include "tests/views/FakeTaskflowViewHost.h"
#include "tests/views/gui/ReferencePictures.h"
#include "views/drawing/WxSurface.h"
#include "views/flow/TaskflowView.h"

namespace {

const TextFont kArial{"Arial", 14, 400};
const TextFont kArialBold{"Arial", 14, 700};
const TextFont kSmallItalic{"Arial", 11, 400, true};
const TextFont kUnderlined{"Courier New", 13, 400, false, true};
const TextFont kLarge{"Times New Roman", 20, 400};
constexpr ViewColour kGrey = ViewColour::Rgb(190, 190, 190);

struct TextCase {
    int width;
    int height;
    std::string text;
    TextFont font;
    unsigned format;
    ViewColour colour = kBlack;
    std::optional<ViewColour> background = std::nullopt;
};

// Each a row of its own; the same words come again in other fonts and formats, so that a width
// kept for one is never taken for another.
const std::vector<TextCase> kTexts = {
    {200, 20, "Plain words at the left", kArial, kTextLeft},
    {200, 20, "Plain words at the left", kArialBold, kTextLeft},
    {200, 24, "&Open the file", kArial, kTextCenter | kTextVCenter | kTextSingleLine},
    {200, 24, "Save &As...", kArialBold, kTextRight | kTextVCenter | kTextSingleLine},
    {200, 20, "Fish && Chips", kArial, kTextCenter},
    {200, 20, "R&D budget", kArial, kTextLeft | kTextNoPrefix},
    {200, 20, "On a coloured ground", kSmallItalic, kTextLeft, kWhite, ViewColour::Rgb(0, 0, 128)},
    {120, 80, "A sentence long enough to break over several lines", kArial, kTextCenter | kTextWordBreak},
    {120, 80, "A sentence long enough to break over several lines", kSmallItalic, kTextRight | kTextWordBreak},
    {60, 40, "Supercalifragilistic word", kArial, kTextLeft | kTextWordBreak},
    {200, 40, "First line\nsecond line with &mark", kUnderlined, kTextLeft},
    {200, 24, "Two\nlines made one", kLarge, kTextCenter | kTextVCenter | kTextSingleLine},
    {200, 20, "Desktop colours", kArial, kTextLeft, ViewColour::System(kColourWindowText),
     ViewColour::System(kColourButtonFace)},
    {200, 20, "", kArial, kTextLeft},
};

class SurfacePicturesUiTest : public GuiTest {
protected:
    wxFrame* Window() { return new wxFrame(nullptr, wxID_ANY, "Surface"); }
};

// Each text in its rectangle, outlined in grey, and beside it a box of the size the surface
// measures for it (broken at the rectangle's width where the text breaks words).
int DrawTexts(WxSurface& surface, int top) {
    for (const TextCase& text : kTexts) {
        const ViewRect rect{10, top, 10 + text.width, top + text.height};
        surface.Draw(draw::Box{rect.Inflated(1, 1), ViewPen{kGrey, 1}, std::nullopt});
        surface.Draw(draw::Text(rect, text.text, text.font, text.colour, text.format, text.background));
        const ViewSize measured =
            surface.Measure(text.text, text.font, (text.format & kTextWordBreak) ? text.width : 0);
        surface.Draw(draw::Box{{230, top, 230 + measured.width, top + measured.height}, ViewPen{kBlack, 1},
                               ViewColour::Rgb(255, 240, 200)});
        top += text.height + 6;
    }
    return top;
}

}  // namespace

TEST_F(SurfacePicturesUiTest, TextsInEveryFormatFontAndScaleDrawAsTheirReference) {
    wxFrame* window = Window();
    wxBitmap bitmap(480, 1100);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        WxSurface surface(dc, *window);
        int top = DrawTexts(surface, 10);
        // A control sets a font of its own on the context; the texts after it keep theirs.
        surface.Draw(draw::Control{ControlKind::PushButton, {10, top, 130, top + 30}, "&Control", {}, kLarge});
        surface.Draw(draw::Text({140, top, 400, top + 30}, "After the control", kArial, kBlack,
                                kTextLeft | kTextVCenter | kTextSingleLine));
        // At twice the units per inch the same texts take half the room.
        surface.SetUnitsPerInch(144);
        DrawTexts(surface, 2 * (top + 40));
    }
    ExpectPixelsMatchReference(bitmap.ConvertToImage(), "surface_texts");
}

TEST_F(SurfacePicturesUiTest, AFlowOfStepsOfEveryKindDrawsAsItsReference) {
    CTaskKav called("Called", kTaskPlain);
    AddStep(called, "CalledStart");
    AddStep(called, "CalledEnd");
    CTaskKav task("Flow", kTaskPlain);
    CTaskStep* start = AddStep(task, "Start");
    CTaskStep* identifier = AddStepAfter(task, "CalculatePremiumForTheClient", {start});
    CTaskStep* sentence = AddStepAfter(task, "Enter the client's name and address", {start});
    CTaskStep* marked = AddStepAfter(task, "Save & Close", {identifier, sentence});
    CTaskStep* underscores = AddStepAfter(task, "Check_Result_Of_The_Premium", {marked});
    underscores->SetLoopMode(kLoopValidRecords);
    CTaskStep* call = AddStepAfter(task, "Call", {marked});
    call->SetSubTask(&called);
    AddStepAfter(task, "End", {underscores, call});

    FakeTaskflowViewHost host;
    CTaskflowView view(host);
    view.SetTask(&task, 0);
    view.OnInitialUpdate();
    view.SetSelectedSteps({sentence});
    wxBitmap bitmap;
    ASSERT_TRUE(DrawPicture(view.GetBitmapSize(), *Window(), [&](TextSurface&) { return view.Draw(); }, bitmap));
    ExpectPixelsMatchReference(bitmap.ConvertToImage(), "task_flow");
}
