// The spy's window over a scripted desktop: the real pointer drags the cross-hair.
#include <chrono>
#include <limits>

#include <wx/listbox.h>
#include <wx/utils.h>
#include <wx/popupwin.h>
#include <wx/uiaction.h>

#include "capture/wx/GuiSpyDlgUi.h"
#include "tests/capture/SpyFixture.h"
#include "tests/capture/gui/RecorderPause.h"
#include "tests/support/gui/GuiTest.h"

namespace {

// Every scripted window in these tests is added with this style.
constexpr std::uint32_t kShown = kVisibleWindowStyle;

// Reads the spy's information list box, found by its control id, as plain strings in list order,
// so tests can compare the whole contents or search them.
std::vector<std::string> Lines(wxWindow* dialog) {
    std::vector<std::string> lines;
    auto* list = FindControl<wxListBox>(dialog, CGuiSpyDlg::kWindowInformation);
    for (const wxString& line : list->GetStrings()) lines.push_back(line.ToStdString());
    return lines;
}

// Exact match against any one line; used as a WaitUntil predicate, since the list changes only
// after the event loop has handled the pointer's moves.
bool Lists(wxWindow* dialog, const std::string& line) {
    const std::vector<std::string> lines = Lines(dialog);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Integer midpoint of a screen rectangle: searchRect {700, 400, 800, 440} gives (750, 420), a
// point inside the Search button.
wxPoint Centre(const ScreenRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A program whose read goes on until it is stopped (or 20 s pass): Escape comes to the spy's
// window once the read has told its first count.
class EndlessRead : public ScriptedLocator {
public:
    // Reports counts 0, 100, 200, ... every 10 ms until the progress callback returns false or 20
    // s pass, and returns an empty result either way. Right after reporting 100 it copies the list
    // and sends Escape, so the next report is the one expected to be refused.
    PointedWindow WindowAt(int, int, const WindowReadProgress& progress) override {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (std::size_t count = 0; std::chrono::steady_clock::now() < end; count += 100) {
            // A false return is the spy asking the read to stop; stopped lets the test check that
            // the request arrived.
            if (!progress({.controls = count, .secondsWaited = 0})) {
                stopped = true;
                return {};
            }
            // The copy is taken after the count of 100 has been reported, so the list should show
            // that count rather than 0.
            if (count == 100) {
                listed = lines();
                pressEscape();
            }
            wxMilliSleep(10);
        }
        return {};
    }

    // Set by the test once the dialog exists, since both need the dialog; listed holds the lines
    // copied mid-read.
    std::function<std::vector<std::string>()> lines;
    std::function<void()> pressEscape;
    std::vector<std::string> listed;
    bool stopped = false;
};

class GuiSpyDlgUiTest : public GuiTest {
protected:
    // Builders are loaded before the dialog is made, and the global message buffer is shown if
    // loading fails. Each test destroys dialog_ itself; the fixture never does.
    void SetUp() override {
        ASSERT_TRUE(CXMLDataManager().LoadPredefinedGuiBuilders()) << GetGlobalMessageBuffer();
        dialog_ = new GuiSpyDlgUi(nullptr, locator_, pages_, project_.App(), GetGuiBuilderDatabase());
        dialog_->SetPosition({20, 20});
    }

    TestProject project_;
    // The scripted desktop the spy reads: tests add windows to its source and fill topWindowIds
    // and own.
    ScriptedLocator locator_;
    HtmlTreeSource pages_;
    GuiSpyDlgUi* dialog_ = nullptr;
};

}  // namespace

// Checks the title and every child control in creation order, each described as class, id and
// label.
TEST_F(GuiSpyDlgUiTest, TheDialogShowsItsControls) {
    EXPECT_EQ(dialog_->GetTitle(), "GUI Spy");
    const std::vector<std::string> expected{
        "wxStaticText - Drag this image over the window you want to record, then release the mouse button:",
        "wxWindow 1280 ", "wxStaticText - Window Information:", "wxListBox 1279 ",
        "wxCheckBox 1338 Record complete webpage", "wxButton 5100 OK", "wxButton 5101 Cancel"};
    EXPECT_EQ(DescribeChildren(dialog_), expected);
    dialog_->Destroy();
}

// The pointer drags the cross-hair over a window (framed in red and listed), over the spy
// itself (nothing), and is released over the window's free part; OK puts the capture into the
// project.
TEST_F(GuiSpyDlgUiTest, DraggingTheCrossHairFramesListsAndCaptures) {
    // Search lies inside Finder, so (650, 350) is on Finder but off the button.
    const ScreenRect finderRect{600, 300, 1000, 600}, searchRect{700, 400, 800, 440};
    const WindowHandle finder =
        locator_.source.Add({.className = "#32770", .text = "Finder", .rect = finderRect, .style = kShown});
    locator_.source.Add({.className = "Button", .text = "Search", .rect = searchRect, .style = kShown}, finder);
    // The list shows this id as the Handle, in hex without prefix, even when the pointer is on the
    // Search child.
    locator_.topWindowIds[finder] = 0x1E00005;

    const RecorderPause pause(dialogs_);
    CWindowKav* captured = nullptr;
    // Queued for the event loop that RunCapture runs, because RunCapture returns only after OK or
    // Cancel; the body ends by pressing OK.
    dialog_->CallAfter([&] {
        // The spy itself is a window of this program.
        const wxRect spyRect = dialog_->GetScreenRect();
        // ScreenRect's right and bottom lie one past the last pixel, while wxRect::GetRight is the
        // last pixel itself, hence the + 1: a spy at x 20 and 300 wide gives right 320.
        locator_.own.insert(locator_.source.Add(
            {.rect = {spyRect.x, spyRect.y, spyRect.GetRight() + 1, spyRect.GetBottom() + 1}, .style = kShown}));
        wxUIActionSimulator input;
        const wxRect target = dialog_->TargetImage()->GetScreenRect();
        // A press on the target image's centre starts the drag; the wait is needed because
        // simulated input reaches the dialog asynchronously.
        input.MouseMove(target.GetPosition() + target.GetSize() / 2);
        input.MouseDown();
        ASSERT_TRUE(WaitUntil([&] { return dialog_->Spy().IsDragging(); }));
        input.MouseMove(Centre(searchRect));
        ASSERT_TRUE(WaitUntil([&] { return Lists(dialog_, "Caption: Search"); })) << testing::PrintToString(Lines(dialog_));
        EXPECT_EQ(Lines(dialog_), (std::vector<std::string>{"ID: 0", "Handle: 1E00005", "Class: Button", "Caption: Search",
                                                            "Rect: (700/400), (800/440)"}));
        ASSERT_TRUE(dialog_->Highlight().IsShown());
        // Bars go top, bottom, left, right, each 3 px thick and drawn inside the window's rect:
        // the bottom one starts at 440 - 3 = 437 and the right one at 800 - 3 = 797.
        const auto& bars = dialog_->Highlight().Bars();
        EXPECT_EQ(bars[0]->GetScreenRect(), wxRect(700, 400, 100, 3));
        EXPECT_EQ(bars[1]->GetScreenRect(), wxRect(700, 437, 100, 3));
        EXPECT_EQ(bars[2]->GetScreenRect(), wxRect(700, 400, 3, 40));
        EXPECT_EQ(bars[3]->GetScreenRect(), wxRect(797, 400, 3, 40));

        // The spy's own rect is in locator_.own, so pointing at it must hide the frame.
        input.MouseMove(spyRect.GetPosition() + wxPoint(30, 10));
        EXPECT_TRUE(WaitUntil([&] { return !dialog_->Highlight().IsShown(); }));
        input.MouseMove(wxPoint(650, 350));
        ASSERT_TRUE(WaitUntil([&] { return Lists(dialog_, "Caption: Finder"); }));
        // Releasing ends the drag with Finder as the captured window and the frame hidden.
        input.MouseUp();
        ASSERT_TRUE(WaitUntil([&] { return !dialog_->Spy().IsDragging(); }));
        EXPECT_FALSE(dialog_->Highlight().IsShown());
        ASSERT_NE(dialog_->Spy().GetCapturedWindow(), nullptr);
        EXPECT_TRUE(PressButton(dialog_, wxID_OK));
    });
    // Blocks until the queued body presses OK; the capture then holds Finder with Search as its
    // only child, and that child is the window the project lists under Search.
    captured = dialog_->Spy().RunCapture();
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->GetName(), "Finder");
    ASSERT_EQ(captured->GetChildren().size(), 1u);
    EXPECT_EQ(project_.App().GetWindowList().FindByName("Search", nullptr), captured->GetChildren()[0]);
    dialog_->Destroy();
}

// A program may say its window reaches from one end of int's range to the other: the frame round
// it is drawn as far as the display reaches.
TEST_F(GuiSpyDlgUiTest, TheFrameRoundAWindowBeyondTheDisplayEndsWithTheDisplay) {
    // The window spans -INT_MAX to INT_MAX across and rows 100 to 200, so (900, 150) is inside it.
    constexpr int kFar = std::numeric_limits<int>::max();
    const WindowHandle wide = locator_.source.Add({.className = "Wide", .rect = {-kFar, 100, kFar, 200}, .style = kShown});
    locator_.topWindowIds[wide] = 0x1E00007;
    // Shown and waited on, because here the spy's handlers are called directly rather than through
    // RunCapture's loop.
    dialog_->Show();
    ASSERT_TRUE(WaitUntil([&] { return dialog_->IsShownOnScreen(); }));
    dialog_->Spy().OnLButtonDown(true);
    dialog_->Spy().OnMouseMove(900, 150);
    ASSERT_TRUE(dialog_->Highlight().IsShown());
    // The top bar is clipped to the display and overhangs it by one bar width on each side: on a
    // display 1920 wide it starts at -kWidth and is 1920 + 2 * kWidth pixels long.
    const int width = wxGetDisplaySize().x;
    EXPECT_EQ(dialog_->Highlight().Bars()[0]->GetScreenRect(),
              wxRect(-HighlightFrame::kWidth, 100, width + 2 * HighlightFrame::kWidth, 3));
    // Ends the drag begun above before the dialog is destroyed.
    dialog_->Spy().OnLButtonUp();
    dialog_->Destroy();
}

TEST_F(GuiSpyDlgUiTest, CancelDiscardsTheCapture) {
    // (750, 720) is inside this button's rect, so a capture exists before Cancel is pressed.
    locator_.source.Add({.className = "Button", .text = "Alone", .rect = {700, 700, 800, 740}, .style = kShown});
    const RecorderPause pause(dialogs_);
    dialog_->CallAfter([&] {
        dialog_->Spy().OnLButtonDown(true);
        dialog_->Spy().OnMouseMove(750, 720);
        dialog_->Spy().OnLButtonUp();
        EXPECT_NE(dialog_->Spy().GetCapturedWindow(), nullptr);
        EXPECT_TRUE(PressButton(dialog_, wxID_CANCEL));
    });
    // Cancel makes RunCapture return null and adds nothing to the project's window list, even
    // though a window was captured.
    EXPECT_EQ(dialog_->Spy().RunCapture(), nullptr);
    EXPECT_EQ(project_.App().GetWindowList().GetCount(), 0u);
    dialog_->Destroy();
}

// While a program's windows are read the list tells how far the read got; Escape stops the read
// and leaves the spy open.
TEST_F(GuiSpyDlgUiTest, EscapeStopsALongReadAndKeepsTheSpyOpen) {
    EndlessRead reading;
    // A second dialog that reads through EndlessRead; dialog_ from SetUp is unused here but is
    // still destroyed at the end.
    auto* dialog = new GuiSpyDlgUi(nullptr, reading, pages_, project_.App(), GetGuiBuilderDatabase());
    reading.lines = [dialog] { return Lines(dialog); };
    // As the toolkit hands the key to the window, whichever control has the focus.
    reading.pressEscape = [dialog] {
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        dialog->ProcessWindowEvent(escape);
    };
    const RecorderPause pause(dialogs_);
    dialog->CallAfter([&] {
        dialog->Spy().OnLButtonDown(true);
        // The move runs WindowAt synchronously, so when it returns Escape has already stopped the
        // read, and the checks below see the final state: the copied progress line, an emptied
        // list and the spy still shown.
        dialog->Spy().OnMouseMove(750, 720);
        EXPECT_TRUE(reading.stopped);
        EXPECT_EQ(reading.listed, (std::vector<std::string>{"Reading windows: 100 controls (Esc stops)"}));
        EXPECT_TRUE(Lines(dialog).empty());
        EXPECT_TRUE(dialog->IsShown());
        dialog->Spy().OnLButtonUp();
        EXPECT_TRUE(PressButton(dialog, wxID_CANCEL));
    });
    EXPECT_EQ(dialog->Spy().RunCapture(), nullptr);
    dialog->Destroy();
    dialog_->Destroy();
}
