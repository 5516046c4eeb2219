// The window view in the main frame: the sample's dialog drawn, a control drawn with the
// palette and the mouse, printing and the documentation's bitmap.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/mstream.h>
#include <wx/settings.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include "model/ApplicationKav.h"
#include "model/TransitionKav.h"
#include "model/windows/WindowTypes.h"
#include "model/ShellServices.h"
#include "platform/Coordinates.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/wx/MainFrameUi.h"
#include "shell/wx/controls/XStatusBarUi.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/gui/MainFrameTest.h"
#include "tests/support/gui/ToolkitCriticals.h"
#include "tests/views/gui/PrintOnPaper.h"
#include "views/window/DialogPrintoutUi.h"
#include "views/drawing/ControlParts.h"
#include "views/drawing/WxSurface.h"
#include "views/pictures/ViewPicturesUi.h"
#include "views/window/DialogViewUi.h"

namespace {

const std::string kSample = std::string(KAVRO_SOURCE_DIR) + "/examples/insurance/Insurance.xml";
constexpr int kPushButtonTool = 32862;

class DialogViewUiTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        InstallDialogView();
    }
    void TearDown() override {
        MainFrameTest::TearDown();
        InstallViewFactory(PaneKind::WindowView, nullptr);
    }

    // The frame with the sample and the window view of its dialog "Insurance".
    CDialogViewUi* OpenInsurance() {
        window_ = Start({"-p", kSample});
        if (!window_ || !ShowAndActivate(window_)) return nullptr;
        CMainFrame& frame = window_->GetMainFrame();
        CWindowKav* insurance = frame.Root().GetWindowList().FindByName("Insurance", nullptr);
        auto* view = dynamic_cast<CDialogViewUi*>(frame.ShowView(PaneKind::WindowView, insurance));
        if (view) DrainEvents();
        return view;
    }
    // Presses, moves and releases the left button over the canvas, between logical points.
    void DragOn(DialogCanvas* canvas, ViewPoint from, ViewPoint to) {
        const auto screen = [canvas](ViewPoint p) { return canvas->ClientToScreen(canvas->CalcScrolledPosition(wxPoint(p.x, p.y))); };
        wxUIActionSimulator input;
        input.MouseMove(screen(from));
        DrainEvents();
        input.MouseDown();
        DrainEvents();
        input.MouseMove(screen({(from.x + to.x) / 2, (from.y + to.y) / 2}));
        DrainEvents();
        input.MouseMove(screen(to));
        DrainEvents();
        input.MouseUp();
        DrainEvents();
    }

    // Presses and releases the left button at the centre of the window's box in the view.
    void ClickOn(CDialogViewUi& view, const CWindowKav& target) {
        const ViewRect box = view.GetLogic().GetViewRect(&target);
        const wxPoint centre((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        DialogCanvas* canvas = view.GetCanvas();
        wxUIActionSimulator input;
        input.MouseMove(canvas->ClientToScreen(canvas->CalcScrolledPosition(centre)));
        DrainEvents();
        input.MouseClick();
        DrainEvents();
    }

    CMainFrameUi* window_ = nullptr;
};

std::string Html(const wxColour& colour) { return colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString(); }

// The colour that the canvas shows at the logical point, as last painted.
std::string ShownAt(wxScrolledWindow& canvas, ViewPoint point) {
    const wxPoint at = canvas.CalcScrolledPosition(wxPoint(point.x, point.y));
    wxBitmap pixel(1, 1);
    {
        wxWindowDC shown(&canvas);
        wxMemoryDC into(pixel);
        into.Blit(0, 0, 1, 1, &shown, at.x, at.y);
    }
    const wxImage image = pixel.ConvertToImage();
    return Html({image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)});
}

struct ControlSpec {
    int type;
    std::string caption;
    WindowRect rect;
};

// A German print dialog as the window wizard makes it: rectangles of a Windows dialog in its
// 8-point font, with texts that only just fit them.
CWindowKav* AddGermanDialog(CWindowList& windows) {
    auto* dialog = CreateWindowOfType(kWndDialogBox, {.id = "Drucken", .caption = "Drucken", .style = 0x90C80080});
    dialog->SetRect({0, 0, 455, 200});
    windows.Add(dialog);
    const std::vector<ControlSpec> controls = {
        {kWndStaticText, "Speichern in:", {13, 30, 78, 42}},
        {kWndComboBox, "", {83, 27, 283, 44}},
        {kWndPushButton, "Eigenschaften", {333, 52, 433, 74}},
        {kWndGroupBox, "Druckbereich", {18, 80, 233, 150}},
        {kWndRadioButton, "Markierung", {29, 120, 103, 135}},
        {kWndCheckBox, "Ausgabe in Datei", {333, 142, 433, 157}},
        {kWndPushButton, "Abbrechen", {373, 165, 443, 187}},
    };
    int number = 0;
    for (const ControlSpec& spec : controls) {
        CWindowKav* control =
            CreateWindowOfType(spec.type, {.id = "Control" + std::to_string(++number), .caption = spec.caption});
        control->SetRect(spec.rect);
        windows.Add(control);
        dialog->AddChild(control);
    }
    return dialog;
}

}  // namespace

TEST_F(DialogViewUiTest, TheSamplesDialogOpensThroughTheFrame) {
    CDialogViewUi* view = OpenInsurance();
    ASSERT_NE(view, nullptr);
    auto* child = dynamic_cast<wxTopLevelWindow*>(view->GetFrame());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetTitle(), "Dialog Box Insurance");
    EXPECT_EQ(window_->GetMainFrame().GetActivePane().kind, PaneKind::WindowView);
    // The canvas scrolls over the whole view (the window with the margins and the boxes).
    const ViewSize extent = view->GetLogic().GetScrollExtent();
    EXPECT_GE(extent.width, 330 + 60);
    EXPECT_GE(extent.height, 250 + 90);
    EXPECT_GE(view->GetCanvas()->GetVirtualSize().x, extent.width);
    EXPECT_GE(view->GetCanvas()->GetVirtualSize().y, extent.height);

    // The documentation's picture of it, and the frame as it shows it.
    wxBitmap picture;
    ASSERT_TRUE(view->DrawToBitmap(picture));
    EXPECT_EQ(picture.GetWidth() % 4, 0);
    EXPECT_GE(picture.GetHeight(), 340);
    // It holds the boxes of the windows that transitions lead to.
    for (const auto& [name, box] : view->GetLogic().Arrows().GetBoxes())
        EXPECT_TRUE(ViewRect(0, 0, picture.GetWidth(), picture.GetHeight()).Encloses(box)) << name;
    const std::filesystem::path folder = KAVRO_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(picture.SaveFile((folder / "dialog_view_insurance.png").string(), wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(SaveScreenshot(window_, "dialog_view_in_frame"));

    // On paper: one page with the picture and the list of its transitions.
    wxBitmap page(595, 842);
    wxMemoryDC paper(page);
    DialogPrintoutUi printout(view->GetLogic(), *view->GetCanvas());
    PrepareOnPaper(printout, paper);
    EXPECT_GE(printout.GetPageCount(), 1);
    EXPECT_TRUE(printout.OnPrintPage(1));
    EXPECT_TRUE(dialogs_.Shown().empty());

    // A window too large for one bitmap leaves the caller's bitmap as it was.
    CWindowKav* insurance = view->GetLogic().GetDisplayedWindow();
    insurance->SetRect({0, 0, 16385, 250});
    view->GetLogic().RefreshWindow();
    wxBitmap untouched;
    EXPECT_FALSE(view->DrawToBitmap(untouched));
    EXPECT_FALSE(untouched.IsOk());

    // It still prints, shrunk to the page; its frame is too large for a bitmap of its own.
    insurance->SetRect({0, 0, 200000, 150000});
    view->GetLogic().RefreshWindow();
    DialogPrintoutUi large(view->GetLogic(), *view->GetCanvas());
    PrepareOnPaper(large, paper);
    EXPECT_TRUE(large.OnPrintPage(1));
}

// The documentation's picture of a window whose view is not open: the view opened for it has not
// been painted, yet the picture holds the box of the window its transitions lead to.
TEST_F(DialogViewUiTest, TheDocumentationsPictureOfAWindowHoldsItsArrowsToOtherWindows) {
    window_ = Start({"-p", kSample});
    ASSERT_TRUE(window_ && ShowAndActivate(window_));
    CMainFrame& frame = window_->GetMainFrame();
    CWindowKav* insurance = frame.Root().GetWindowList().FindByName("Insurance", nullptr);
    const std::optional<std::string> png = RenderWindowPng(*insurance);
    ASSERT_TRUE(png.has_value());
    wxMemoryInputStream stream(png->data(), png->size());
    const wxImage picture(stream, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(picture.IsOk());
    EXPECT_TRUE(picture.SaveFile(std::string(KAVRO_SCREENSHOT_DIR) + "/dialog_view_documentation_picture.png",
                                 wxBITMAP_TYPE_PNG));
    // The box of the message box "Error" lies 20 below the corner of the 330 x 250 dialog's view
    // (360, 340), and its name beside it.
    EXPECT_GE(picture.GetHeight(), 360);
    EXPECT_GT(picture.GetWidth(), 365 + 20);
    EXPECT_TRUE(frame.GetViews().empty());
}

// The texts of a German dialog of the window wizard fit the rectangles made for them, and a combo
// box shows its white field in its frame whether selected or not, on screen and in the
// documentation's picture.
TEST_F(DialogViewUiTest, ModelledControlsKeepTheirTextsAndLooksInTheirRectangles) {
    ASSERT_NE(OpenInsurance(), nullptr);
    CMainFrame& frame = window_->GetMainFrame();
    CWindowKav* dialog = AddGermanDialog(frame.Root().GetWindowList());
    auto* view = dynamic_cast<CDialogViewUi*>(frame.ShowView(PaneKind::WindowView, dialog));
    ASSERT_NE(view, nullptr);
    DrainEvents();
    CWindowKav* combo = frame.Root().GetWindowList().FindByName("Control2", nullptr);
    const ViewRect box = view->GetLogic().GetViewRect(combo);
    // Right of the name, left of the drop button.
    const ViewPoint field{box.right - 40, (box.top + box.bottom) / 2};
    const std::string white = Html(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));

    EXPECT_TRUE(SaveScreenshot(window_, "dialog_view_german_print"));
    wxClientDC measuring(view->GetCanvas());
    const WxSurface surface(measuring, *view->GetCanvas());
    std::size_t measured = 0;
    for (const DrawPrimitive& primitive : view->GetLogic().Paint(surface, false)) {
        if (const auto* text = std::get_if<draw::Text>(&primitive); text && !text->text.empty()) {
            ++measured;
            EXPECT_LE(surface.Measure(text->text, text->font, 0).width, text->rect.Width()) << text->text;
        }
        const auto* control = std::get_if<draw::Control>(&primitive);
        if (!control || control->label.empty() || control->kind == ControlKind::CaptionFrame) continue;
        ++measured;
        const bool checked = control->kind == ControlKind::CheckBox || control->kind == ControlKind::RadioButton;
        // A button's or a group's label keeps clear of its frame.
        const ViewRect room = checked ? CheckLabelRect(control->rect) : control->rect.Inflated(-8, 0);
        EXPECT_LE(surface.Measure(control->label, control->font, 0).width, room.Width()) << control->label;
    }
    EXPECT_GE(measured, 7u);
    // The server paints when it gets to it: a loaded machine shows the field a moment later.
    const auto fieldShowsWhite = [&] { return ShownAt(*view->GetCanvas(), field) == white; };
    EXPECT_TRUE(WaitUntil(fieldShowsWhite)) << ShownAt(*view->GetCanvas(), field);
    view->GetLogic().SelectObject(combo);
    EXPECT_TRUE(SaveScreenshot(window_, "dialog_view_german_print_combo_selected"));
    EXPECT_TRUE(WaitUntil(fieldShowsWhite)) << ShownAt(*view->GetCanvas(), field);

    view->GetLogic().SelectObject(nullptr);
    wxBitmap picture;
    ASSERT_TRUE(view->DrawToBitmap(picture));
    const wxImage image = picture.ConvertToImage();
    EXPECT_EQ(Html({image.GetRed(field.x, field.y), image.GetGreen(field.x, field.y), image.GetBlue(field.x, field.y)}),
              white);
}

// The frame asks whether it may paste at every idle time while the frame waits to be painted; a
// view opened next gets its tab laid out before anything draws it (GTK complains of a tab drawn
// with sizes below zero, which fails the test).
TEST_F(DialogViewUiTest, AViewOpenedAfterThePasteCommandWasCheckedIsLaidOutBeforeItIsDrawn) {
    ASSERT_NE(OpenInsurance(), nullptr);
    CMainFrame& frame = window_->GetMainFrame();
    ASSERT_EQ(frame.GetActivePane().kind, PaneKind::WindowView);
    // Longer than a few frames of the display, so that a paint falls due while the checks run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < until) {
        window_->Refresh();
        window_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    }
    CWindowKav* dialog = AddGermanDialog(frame.Root().GetWindowList());
    auto* view = dynamic_cast<CDialogViewUi*>(frame.ShowView(PaneKind::WindowView, dialog));
    ASSERT_NE(view, nullptr);
    DrainEvents();
    EXPECT_EQ(TakeToolkitCriticals(), std::vector<std::string>{});
}

TEST_F(DialogViewUiTest, APushButtonDrawnWithThePaletteIsCreatedAndRecorded) {
    CDialogViewUi* view = OpenInsurance();
    ASSERT_NE(view, nullptr);
    CMainFrame& frame = window_->GetMainFrame();
    std::vector<std::string> undoSteps;
    SetUndoStepHook([&](const std::string& name) {
        undoSteps.push_back(name);
        frame.SetModified(name);
    });
    ASSERT_TRUE(WaitUntil([this] { return window_->IsBarShown(FrameBar::WindowPalette); }));
    auto* pushButton = FindControl<wxToggleButton>(window_, CommandToWindowId(kPushButtonTool));
    ASSERT_NE(pushButton, nullptr);
    ClickWithMouse(pushButton);
    ASSERT_TRUE(WaitUntil([&frame] { return frame.GetDrawingTool() == 8; }));

    // Below the Close button, in the dialog's free lower right corner: model (243, 242)-(313, 265).
    DragOn(view->GetCanvas(), {273, 302}, {343, 325});
    CWindowKav* button = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        button = frame.Root().GetWindowList().FindByName("Button1", nullptr);
        return button != nullptr;
    }));
    EXPECT_EQ(button->GetParent(), view->GetLogic().GetDisplayedWindow());
    EXPECT_EQ(button->GetRect(), (WindowRect{243, 242, 313, 265}));
    EXPECT_EQ(undoSteps, std::vector<std::string>{"Create Window"});
    EXPECT_EQ(frame.GetDrawingTool(), 99);  // the palette is back on Select
    EXPECT_TRUE(frame.Root().IsModified());
    EXPECT_EQ(view->GetLogic().GetSelection(), std::vector<CWindowKav*>{button});
    EXPECT_TRUE(SaveScreenshot(window_, "dialog_view_new_button"));
}

TEST_F(DialogViewUiTest, NewTransitionTakesItsStartAndDestinationFromClicksInTheView) {
    CDialogViewUi* view = OpenInsurance();
    ASSERT_NE(view, nullptr);
    CMainFrame& frame = window_->GetMainFrame();
    // The step editor confirms what it is given.
    std::vector<CStepKav*> edited;
    frame.Services().editors.editStep = [&](CStepKav& step, bool isNew, CTaskKav*) {
        EXPECT_TRUE(isNew);
        edited.push_back(&step);
        return 1;
    };
    CWindowList& windows = frame.Root().GetWindowList();
    CWindowKav* calculate = windows.FindByName("Calculate", nullptr);
    CWindowKav* close = windows.FindByName("Close", nullptr);
    const std::size_t before = calculate->GetTransitions().size();

    ASSERT_TRUE(frame.OnCommand(command::kNewTransition));
    ASSERT_EQ(frame.GetPickMode(), 1);
    ClickOn(*view, *calculate);
    ASSERT_TRUE(WaitUntil([&] { return frame.GetPickMode() == 2; }));
    EXPECT_EQ(window_->GetStatusBarUi().GetLogic().GetStatusText(), "Select a Destination Window");
    ClickOn(*view, *close);
    ASSERT_TRUE(WaitUntil([&] { return frame.GetPickMode() == 0; }));

    ASSERT_EQ(calculate->GetTransitions().size(), before + 1);
    CTransitionKav* made = calculate->GetTransitions().back();
    EXPECT_EQ(edited, std::vector<CStepKav*>{made});
    EXPECT_EQ(made->GetDestWindow(), close);
    EXPECT_EQ(frame.GetUndoTip(), "Undo: Create Transition");
    // The view shows the new transition selected and picks nothing any more.
    EXPECT_EQ(view->GetSelectedTransition(), made);
    EXPECT_FALSE(view->GetLogic().IsPickMode());
    EXPECT_TRUE(dialogs_.Shown().empty());
}

// A project file from elsewhere whose control reaches to the integer limits: it loads within the
// model's range, and the window's view opens, draws (also scrolled to its far corner) and prints.
TEST_F(DialogViewUiTest, AWindowWithARectangleAtTheIntegerLimitsOpensDrawsAndPrints) {
    std::string text = ScratchFolder::Read(kSample);
    const std::string age = R"(PosL="183" PosR="313" PosT="157" PosB="177")";
    const std::size_t at = text.find(age);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, age.size(), R"(PosL="-2147483648" PosR="2147483647" PosT="157" PosB="2147483647")");
    ScratchFolder folder;
    window_ = Start({"-p", folder.Write("Far.xml", text)});
    ASSERT_TRUE(window_ && ShowAndActivate(window_));
    CMainFrame& frame = window_->GetMainFrame();
    const CWindowKav* far = frame.Root().GetWindowList().FindByName("Age", nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->GetRect(), (WindowRect{-kCoordinateLimit, 157, kCoordinateLimit, kCoordinateLimit}));

    CWindowKav* insurance = frame.Root().GetWindowList().FindByName("Insurance", nullptr);
    auto* view = dynamic_cast<CDialogViewUi*>(frame.ShowView(PaneKind::WindowView, insurance));
    ASSERT_NE(view, nullptr);
    DrainEvents();
    DialogCanvas* canvas = view->GetCanvas();
    canvas->Refresh();
    canvas->Update();
    canvas->Scroll(canvas->GetVirtualSize().x, canvas->GetVirtualSize().y);
    canvas->Refresh();
    canvas->Update();
    DrainEvents();

    wxBitmap page(595, 842);
    wxMemoryDC paper(page);
    DialogPrintoutUi printout(view->GetLogic(), *canvas);
    PrepareOnPaper(printout, paper);
    EXPECT_GE(printout.GetPageCount(), 1);
    EXPECT_TRUE(printout.OnPrintPage(1));
    EXPECT_TRUE(dialogs_.Shown().empty());
}
