// The menu view in the main frame: a menu bar built on the sample's dialog (the sample has
// none) with a drop-down opened and the open item's transitions drawn.
#include <memory>

#include <wx/aui/auibar.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/prntbase.h>
#include <wx/uiaction.h>

#include "model/ApplicationKav.h"
#include "model/TransitionKav.h"
#include "model/windows/MenuWindows.h"
#include "model/windows/WindowTypes.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/wx/MainFrameUi.h"
#include "shell/wx/PrintSetupUi.h"
#include "tests/support/gui/MainFrameTest.h"
#include "tests/views/gui/PrintOnPaper.h"
#include "views/menu/MenuScrollViewUi.h"

namespace {

// The sample opened with -p in both tests; it must contain the window Insurance, which the menus
// are built under.
const std::string kSample = std::string(KAVRO_SOURCE_DIR) + "/examples/insurance/Insurance.xml";

class MenuViewUiTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        InstallMenuView();
    }
    void TearDown() override {
        MainFrameTest::TearDown();
        // The menu-view factory that SetUp installed is cleared after the base tear-down.
        InstallViewFactory(PaneKind::MenuView, nullptr);
    }

    CWindowKav* Add(CApplicationKav& app, CWindowKav* parent, int type, const std::string& name,
                    std::uint32_t flags = 0) {
        // The new window takes the parent's file and is entered in both the window list and the
        // parent's children. The tests pass MF_POPUP for items that get children and MF_SEPARATOR
        // for a separator.
        CWindowKav* window = CreateWindowOfType(type, {.id = name});
        window->SetFile(parent->GetFile());
        window->SetCaption(name);
        window->SetStyle(flags);
        app.GetWindowList().Add(window);
        parent->AddChild(window);
        return window;
    }

    // Whether the menu bar's item and the general tool bar's button of the command are enabled
    // (the button only where the bar has one).
    bool MenuItemEnabled(int command) {
        // Runs the update-UI handlers now, so IsEnabled reflects the current views rather than the
        // last idle pass.
        window_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        wxMenuItem* item = window_->GetMenuBar()->FindItem(CommandToWindowId(command));
        // EXPECT rather than ASSERT, since this function returns a value; a missing item fails the
        // test, names the command and counts as disabled.
        EXPECT_NE(item, nullptr) << command;
        return item && item->IsEnabled();
    }
    bool PrintButtonEnabled() {
        // The cast gives null if the General pane's window is not a wxAuiToolBar, and the EXPECT
        // then fails.
        auto* bar = dynamic_cast<wxAuiToolBar*>(window_->GetAuiManager().GetPane(CMainFrameUi::PaneName(FrameBar::General)).window);
        EXPECT_NE(bar, nullptr);
        return bar && bar->GetToolEnabled(CommandToWindowId(command::kPrint));
    }

    CMainFrameUi* window_ = nullptr;
};

// The preview frame on screen, or null.
wxPreviewFrame* ShownPreview() {
    // The first shown preview frame among all top-level windows wins.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window); frame && frame->IsShown()) return frame;
    return nullptr;
}

// The printout that a preview frame shows.
wxPrintout* PreviewedPrintout(wxPreviewFrame& frame) {
    // The printout is reached through the frame's control bar; with no such child the result is
    // null.
    for (wxWindow* child : frame.GetChildren())
        if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child)) return bar->GetPrintPreview()->GetPrintout();
    return nullptr;
}

}  // namespace

TEST_F(MenuViewUiTest, AMenuBarShowsItsOpenDropDownAndTheArrowsOfTheSelectedItem) {
    window_ = Start({"-p", kSample});
    ASSERT_TRUE(window_ && ShowAndActivate(window_));
    CMainFrame& frame = window_->GetMainFrame();
    CApplicationKav& app = frame.Root();
    CWindowKav* insurance = app.GetWindowList().FindByName("Insurance", nullptr);
    ASSERT_NE(insurance, nullptr);
    CWindowKav* menu = Add(app, insurance, kWndMenu, "InsuranceMenu");
    CWindowKav* file = Add(app, menu, kWndMenuItem, "File", win32::MF_POPUP);
    Add(app, menu, kWndMenuItem, "Help", win32::MF_POPUP);
    Add(app, file, kWndMenuItem, "New");
    Add(app, file, kWndMenuItem, "Sep", win32::MF_SEPARATOR);
    auto* quit = static_cast<CMenuItemKav*>(Add(app, file, kWndMenuItem, "Quit"));
    // Quit gets two Click transitions, one to the Insurance window and one back to Quit itself.
    quit->GetTransitions().Add(
        new CTransitionKav("QuitIt", "Click", "", "", "", "", quit, insurance, 0, nullptr, 0, "", 0));
    quit->GetTransitions().Add(new CTransitionKav("Stay", "Click", "", "", "", "", quit, quit, 0, nullptr, 0, "", 0));

    auto* view = dynamic_cast<CMenuScrollViewUi*>(frame.ShowView(PaneKind::MenuView, menu));
    ASSERT_NE(view, nullptr);
    // The view is created and painted before its display flags and selection change.
    DrainEvents();
    view->GetLogic().SetDisplayFlags(CMenuScrollView::kShowTransitions);
    // Selecting Quit opens the items above it: File becomes the menu's open child and Quit the
    // open child of File.
    view->GetLogic().SelectMenuItem(quit);
    DrainEvents();
    EXPECT_EQ(OpenChildOf(menu), file);
    EXPECT_EQ(OpenChildOf(file), quit);
    EXPECT_EQ(quit->GetTransitions()[0]->GetPolyline().size(), 6u);  // laid out by the paint
    EXPECT_TRUE(SaveScreenshot(window_, "menu_view_open_popup"));

    // On paper: one A4 page with the tree and the transition lists.
    wxBitmap page(595, 842);
    // The 595 by 842 bitmap is A4 in points (210 by 297 mm at 72 per inch), cleared to white like
    // paper.
    wxMemoryDC paper(page);
    paper.SetBackground(*wxWHITE_BRUSH);
    paper.Clear();
    std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
    // The reference cast throws std::bad_cast if the view's printout is not a ViewPrintoutUi.
    auto& pages = dynamic_cast<ViewPrintoutUi&>(*printout);
    PrepareOnPaper(pages, paper);
    EXPECT_EQ(pages.GetPageCount(), 1);
    EXPECT_TRUE(pages.OnPrintPage(1));
    // The bitmap is released from the memory DC before it is saved.
    paper.SelectObject(wxNullBitmap);
    EXPECT_TRUE(page.SaveFile(std::string(KAVRO_SCREENSHOT_DIR) + "/menu_view_printed.png", wxBITMAP_TYPE_PNG));

    // A click on the bar's other item opens its drop-down instead.
    MenuCanvas* canvas = view->GetCanvas();
    // Help is the menu's second child. The centre of its rectangle is in unscrolled view
    // coordinates, so it is scrolled and then made a screen point for the simulator; a rectangle
    // of 40..80 by 0..20 gives (60, 10).
    const WindowRect help = static_cast<CMenuItemKav*>(menu->GetChildren()[1])->GetDrawRect(0);
    const wxPoint at = canvas->ClientToScreen(
        canvas->CalcScrolledPosition(wxPoint((help.left + help.right) / 2, (help.top + help.bottom) / 2)));
    wxUIActionSimulator input;
    input.MouseMove(at);
    // The pointer must arrive at the point before the click is sent.
    DrainEvents();
    input.MouseClick();
    DrainEvents();
    EXPECT_EQ(OpenChildOf(menu), menu->GetChildren()[1]);
}

TEST_F(MenuViewUiTest, TheProjectMenuPrintsTheActiveMenuViewOnThePaperOfThePrintSetup) {
    window_ = Start({"-p", kSample});
    ASSERT_TRUE(window_ && ShowAndActivate(window_));
    CMainFrame& frame = window_->GetMainFrame();
    const int printing[] = {command::kPrint, command::kPrintPreview, command::kPrintDirect};
    // With no view open, all three print commands are disabled, while Printer Set Up stays
    // enabled.
    for (int command : printing) EXPECT_FALSE(MenuItemEnabled(command)) << command;
    EXPECT_FALSE(PrintButtonEnabled());
    EXPECT_TRUE(MenuItemEnabled(command::kPrinterSetUp));

    CApplicationKav& app = frame.Root();
    CWindowKav* menu = Add(app, app.GetWindowList().FindByName("Insurance", nullptr), kWndMenu, "InsuranceMenu");
    Add(app, Add(app, menu, kWndMenuItem, "File", win32::MF_POPUP), kWndMenuItem, "Quit");
    ASSERT_NE(frame.ShowView(PaneKind::MenuView, menu), nullptr);
    DrainEvents();
    // The active menu view enables the print commands and the tool bar's print button.
    for (int command : printing) EXPECT_TRUE(MenuItemEnabled(command)) << command;
    EXPECT_TRUE(PrintButtonEnabled());

    // As Print Setup leaves it: landscape A5.
    ChosenPrintData().SetOrientation(wxLANDSCAPE);
    ChosenPrintData().SetPaperId(wxPAPER_A5);
    struct ForgetSetup {
        // The destructor restores the default print data even when an ASSERT below leaves early,
        // so later tests do not inherit landscape A5.
        ~ForgetSetup() { ChosenPrintData() = wxPrintData(); }
    } forget;
    ASSERT_TRUE(ChooseMenuItem(window_, CommandToWindowId(command::kPrintPreview)));
    // The preview frame appears through the event loop, so the test waits for it.
    ASSERT_TRUE(WaitUntil([] { return ShownPreview() != nullptr; }));
    wxPreviewFrame* preview = ShownPreview();
    preview->Update();
    DrainEvents();
    EXPECT_TRUE(SaveScreenshot(preview, "menu_view_print_preview"));
    wxPrintout* printout = PreviewedPrintout(*preview);
    ASSERT_NE(printout, nullptr);
    int width = 0, height = 0;
    // A5 is 148 by 210 mm; in landscape it is 210 wide by 148 high, which shows the preview took
    // the print setup's paper and orientation.
    printout->GetPageSizeMM(&width, &height);
    EXPECT_EQ(width, 210);
    EXPECT_EQ(height, 148);
    preview->Close(true);
    // The test waits until the preview frame is gone, so it does not outlive the test.
    ASSERT_TRUE(WaitUntil([] { return ShownPreview() == nullptr; }));
}
