// The window program's start-up and its main frame on the toolkit.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include "model/ApplicationKav.h"
#include "model/WindowKav.h"
#include "conversion/framework/TestcaseConverterDlg.h"
#include "platform/Interaction.h"
#include "platform/Progress.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "shell/CommandIds.h"
#include "shell/ConversionLog.h"
#include "shell/FrameMenus.h"
#include "shell/MainFrame.h"
#include "shell/MessageLogDlg.h"
#include "shell/wx/KavroApp.h"
#include "shell/wx/KavroDoc.h"
#include "shell/wx/MainFrameUi.h"
#include "shell/wx/MessageLogDlgUi.h"
#include "shell/wx/ToolkitCalls.h"
#include "shell/wx/WorkspacePaneUi.h"
#include "shell/wx/WxInteraction.h"
#include "shell/wx/controls/XStatusBarUi.h"
#include "tests/support/gui/MainFrameTest.h"

namespace {

const std::string kSample = std::string(KAVRO_SOURCE_DIR) + "/examples/insurance/Insurance.xml";

using MainFrameUiTest = MainFrameTest;

// A window view as the views' folder will make one, without its drawing.
class BlankWindowView : public CEmptyView {
public:
    PaneKind Kind() const override { return PaneKind::WindowView; }
    bool Prints() const override { return true; }
};

// Window views open blank while it lives, so a test does not depend on the drawing.
struct BlankWindowViews {
    BlankWindowViews() { InstallViewFactory(PaneKind::WindowView, [] { return new BlankWindowView; }); }
    ~BlankWindowViews() { InstallViewFactory(PaneKind::WindowView, nullptr); }
};

// The lines that the message log window on screen lists; empty when there is none.
std::vector<std::string> LinesOfShownLog() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* log = dynamic_cast<CMessageLogDlgUi*>(window); log && log->IsShown()) {
            std::vector<std::string> lines;
            auto* list = FindControl<wxListBox>(log, CMessageLogDlgUi::kListId);
            for (unsigned i = 0; list && i < list->GetCount(); ++i) lines.push_back(list->GetString(i).utf8_string());
            return lines;
        }
    return {};
}

// Reports its start as the UFT converter does, and notes what the log window lists by its end.
class ReportingConverter : public CTestcaseConverter {
public:
    ReportingConverter(Progress* progress, std::vector<std::string>& shownAtFinish)
        : progress_(progress), shownAtFinish_(shownAtFinish) {}
    int Init(std::string projectName, std::string scriptFolder, std::string exePath, std::string workingFolder,
             std::string parameters) override {
        progress_->AddLogText("Starting UFT");
        return CTestcaseConverter::Init(projectName, scriptFolder, exePath, workingFolder, parameters);
    }
    int CheckTestCases(TestCaseList&) override { return 1; }
    int Finish() override {
        shownAtFinish_ = LinesOfShownLog();
        return 1;
    }

private:
    Progress* progress_;
    std::vector<std::string>& shownAtFinish_;
};

// Every item of the menu table, sub-menus included.
void CollectItems(const std::vector<FrameMenuItem>& items, std::vector<const FrameMenuItem*>& found) {
    for (const FrameMenuItem& item : items) {
        if (item.kind == MenuItemKind::SubMenu) CollectItems(item.items, found);
        else if (item.kind != MenuItemKind::Separator) found.push_back(&item);
    }
}

std::vector<std::string> TabCaptions(CXTabCtrl& strip) {
    std::vector<std::string> captions;
    for (int i = 0; i < strip.GetItemCount(); ++i) captions.push_back(strip.GetItem(i)->caption);
    return captions;
}

}  // namespace

TEST_F(MainFrameUiTest, StartUpOpensTheCommandLinesProjectInTheMainFrame) {
    CMainFrameUi* window = Start({"-p", kSample});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ShowAndActivate(window));
    EXPECT_EQ(window->GetTitle(), "VORNAK Designer (KAVRO) - Insurance");
    EXPECT_TRUE(window->GetMainFrame().IsProjectOpen());
    for (FrameBar bar : {FrameBar::Application, FrameBar::General, FrameBar::Editors, FrameBar::Drawing})
        EXPECT_TRUE(window->IsBarShown(bar)) << CMainFrameUi::PaneName(bar);
    EXPECT_FALSE(window->IsBarShown(FrameBar::WindowPalette));
    CXTabCtrl& tabs = window->GetWorkspacePane().GetSheet().GetStrip();
    EXPECT_EQ(TabCaptions(tabs), (std::vector<std::string>{"Tasks", "Requirements", "Windows", "Test Data"}));
    // At the frame's default size every tab reads whole.
    for (int i = 0; i < tabs.GetItemCount(); ++i) EXPECT_EQ(tabs.GetShownCaption(i), tabs.GetItem(i)->caption);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(window->GetStatusBarUi().GetLogic().GetStatusText(), "");
    EXPECT_TRUE(dialogs_.Shown().empty());
    EXPECT_TRUE(SaveScreenshot(window, "main_frame"));

    window->Close();
    EXPECT_TRUE(WaitUntil([] { return wxTopLevelWindows.empty(); }));
    EXPECT_EQ(ReadRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "ViewMode"), "25");
}

TEST_F(MainFrameUiTest, AMissingProjectEndsStartUpAndQuitEndsItAfterTheSteps) {
    EXPECT_EQ(Start({"-p", documents_ + "/missing.xml"}), nullptr);
    EXPECT_EQ(exitCode_, 2);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].title, "File not found");

    // With -q the window program ends after the steps (the road of VORNAK's start-up data with
    // -q); a warning of -w does not fail it.
    dialogs_.Clear();
    EXPECT_EQ(Start({"-p", kSample, "-w", "Nowhere", "-q"}), nullptr);
    EXPECT_EQ(exitCode_, 0);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_NE(dialogs_.Shown()[0].message.find("[W0985]"), std::string::npos);
}

TEST_F(MainFrameUiTest, ViewsOpenAsTabsAndTheBarsHideAndShowAgain) {
    CMainFrameUi* window = Start({"-p", kSample});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ShowAndActivate(window));
    CMainFrame& frame = window->GetMainFrame();
    for (PaneKind kind : kViewKinds) ASSERT_NE(window->OpenView(kind, nullptr, frame.GetViewMode()), nullptr);
    DrainEvents();
    EXPECT_EQ(frame.GetViews().size(), 4u);
    ASSERT_NE(window->GetActiveView(), nullptr);
    // Views of the templates whose views are not there yet: no command acts on them.
    EXPECT_EQ(frame.GetActivePane().kind, PaneKind::None);
    frame.CloseAllViews();
    DrainEvents();
    EXPECT_TRUE(frame.GetViews().empty());
    EXPECT_EQ(window->GetActiveView(), nullptr);

    ASSERT_TRUE(ChooseMenuItem(window, CommandToWindowId(command::kWorkspace)));
    EXPECT_FALSE(window->IsBarShown(FrameBar::Application));
    ASSERT_TRUE(ChooseMenuItem(window, CommandToWindowId(command::kWorkspace)));
    EXPECT_TRUE(window->IsBarShown(FrameBar::Application));
    EXPECT_GE(window->GetWorkspacePane().GetSize().x, 32);

    // The language items: English in force, so only German can be chosen.
    window->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuItem* german = window->GetMenuBar()->FindItem(CommandToWindowId(command::kGerman));
    wxMenuItem* english = window->GetMenuBar()->FindItem(CommandToWindowId(command::kEnglish));
    ASSERT_TRUE(german && english);
    EXPECT_TRUE(german->IsEnabled());
    EXPECT_FALSE(english->IsEnabled());
    EXPECT_TRUE(english->IsChecked());

    // The view mode's items: coverage takes the place of transitions, and the checks follow.
    const int before = frame.GetViewMode();
    ASSERT_TRUE(ChooseMenuItem(window, CommandToWindowId(command::kShowCoverage)));
    EXPECT_EQ(frame.GetViewMode(), (before & ~CMainFrame::kShowTransitions) | CMainFrame::kShowCoverage);
    window->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(window->GetMenuBar()->FindItem(CommandToWindowId(command::kShowCoverage))->IsChecked());
    EXPECT_FALSE(window->GetMenuBar()->FindItem(CommandToWindowId(command::kShowTransitions))->IsChecked());
}

// A view repaints at once as its content changes, also right after its tab was added and before
// the toolkit laid the tab out: the tabs are drawn in their places, not with sizes below zero
// (which the toolkit's warning would tell).
TEST_F(MainFrameUiTest, AViewPaintedAsItsTabOpensFindsTheTabsLaidOut) {
    CMainFrameUi* window = Start({"-p", kSample});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ShowAndActivate(window));
    CMainFrame& frame = window->GetMainFrame();
    for (int round = 0; round < 2; ++round) {
        for (PaneKind kind : kViewKinds) {
            auto* view = dynamic_cast<CKavroView*>(window->OpenView(kind, nullptr, frame.GetViewMode()));
            ASSERT_NE(view, nullptr);
            view->GetFrame()->Refresh();
            PaintNow(*view->GetFrame());
        }
        DrainEvents();
    }
    EXPECT_EQ(frame.GetViews().size(), 8u);
    EXPECT_TRUE(SaveScreenshot(window, "views_painted_as_their_tabs_open"));
}

TEST_F(MainFrameUiTest, TheWorkspaceTabsFollowMouseAndKeys) {
    CMainFrameUi* window = Start({"-p", kSample});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ShowAndActivate(window));
    CXPropertySheetUi& sheet = window->GetWorkspacePane().GetSheet();
    int changes = 0;
    window->GetWorkspacePane().Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [&changes](wxBookCtrlEvent&) { ++changes; });

    const PixelRect tab = sheet.GetStrip().GetRect(2);
    wxUIActionSimulator input;
    input.MouseMove(sheet.ClientToScreen(wxPoint((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2)));
    input.MouseClick();
    ASSERT_TRUE(WaitUntil([&sheet] { return sheet.GetStrip().GetCurSel() == 2; }));
    EXPECT_TRUE(sheet.HasFocus());
    EXPECT_TRUE(window->GetWorkspacePane().GetPage(WorkspacePageIndex::Windows).IsShown());
    EXPECT_FALSE(window->GetWorkspacePane().GetPage(WorkspacePageIndex::Tasks).IsShown());
    PressKey(WXK_LEFT);
    ASSERT_TRUE(WaitUntil([&sheet] { return sheet.GetStrip().GetCurSel() == 1; }));
    EXPECT_EQ(changes, 2);
}

TEST_F(MainFrameUiTest, TheMessageLogShowsEachLineAndStaysUnlessItsResultClosesIt) {
    CMessageLogDlg logic(CMessageLogDlg::kGeneratedRecords, nullptr);
    {
        CMessageLogDlgUi dialog(nullptr, logic);
        logic.Log().AddMessage("2 new records generated!\n\nRecord R1:  ");
        auto* list = FindControl<wxListBox>(&dialog, CMessageLogDlgUi::kListId);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetCount(), 3u);
        EXPECT_EQ(list->GetSelection(), 2);
    }
    CMessageLogDlg loading(CMessageLogDlg::kLoadProject, [](MessageLog& log) {
        log.AddMessage("Opening Project");
        return 1;
    });
    EXPECT_EQ(CMessageLogDlgUi::ShowLog(nullptr, loading), 1);
    EXPECT_TRUE(dialogs_.Shown().empty());

    CMessageLogDlg failing(CMessageLogDlg::kLoadProject, [](MessageLog&) { return -2; });
    EXPECT_EQ(CMessageLogDlgUi::ShowLog(nullptr, failing), -2);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].title, "Loading Project");
}

// A line wider than the log: the list's scroll bar along its bottom shows, not only while the
// pointer moves over the list.
TEST_F(MainFrameUiTest, TheMessageLogShowsItsScrollBarForALongLine) {
    CMessageLogDlg logic(CMessageLogDlg::kGeneratedRecords, nullptr);
    CMessageLogDlgUi dialog(nullptr, logic);
    logic.Log().AddMessage("Record R1: " + std::string(300, 'x'));
    ASSERT_TRUE(ShowAndActivate(&dialog));
    ASSERT_TRUE(SaveScreenshot(&dialog, "message_log_long_line"));
    auto* list = FindControl<wxListBox>(&dialog, CMessageLogDlgUi::kListId);
    ASSERT_NE(list, nullptr);
    const wxRect rect = list->GetRect();
    wxBitmap picture(rect.GetSize());
    {
        wxWindowDC shown(&dialog);
        wxMemoryDC canvas(picture);
        canvas.Blit(0, 0, rect.width, rect.height, &shown, rect.x, rect.y);
    }
    // The list's background is white; a row of pixels just above its lower edge lies on the bar.
    const wxImage image = picture.ConvertToImage();
    int covered = 0;
    for (int x = 0; x < rect.width; ++x) covered += image.GetRed(x, rect.height - 5) < 240 ? 1 : 0;
    EXPECT_GT(covered, rect.width / 2);
}

TEST_F(MainFrameUiTest, AWindowViewBringsThePaletteAndClosingItEndsItsPick) {
    const BlankWindowViews blankWindowViews;
    CMainFrameUi* window = Start({"-p", kSample});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ShowAndActivate(window));
    CMainFrame& frame = window->GetMainFrame();
    FrameView* view = frame.ShowView(PaneKind::WindowView, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitUntil([window] { return window->IsBarShown(FrameBar::WindowPalette); }));
    EXPECT_EQ(frame.GetActivePane().kind, PaneKind::WindowView);
    EXPECT_EQ(frame.ShowView(PaneKind::WindowView, nullptr), view);

    // The palette's button of the drawing tool stays pressed.
    ASSERT_TRUE(ChooseMenuItem(window, CommandToWindowId(command::kWindowToolBar)));
    EXPECT_FALSE(window->IsBarShown(FrameBar::WindowPalette));
    frame.OnCommand(32862);
    window->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    auto* pushButton = FindControl<wxToggleButton>(window, CommandToWindowId(32862));
    ASSERT_NE(pushButton, nullptr);
    EXPECT_TRUE(pushButton->GetValue());
    EXPECT_FALSE(FindControl<wxToggleButton>(window, CommandToWindowId(32849))->GetValue());

    frame.Pick().mode = 2;
    frame.Pick().startView = view;
    view->RequestClose();
    ASSERT_TRUE(WaitUntil([&frame] { return frame.GetViews().empty(); }));
    EXPECT_EQ(frame.GetPickMode(), 0);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].title, "Draw Error");
}

TEST_F(MainFrameUiTest, ADroppedProjectLoadsAndJoinsTheRecentFiles) {
    CMainFrameUi* window = Start({});
    // Without a project on the line the Open File dialog comes at once; ended without a file, it
    // leaves the program without a project.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_FALSE(window->GetMainFrame().IsProjectOpen());
    EXPECT_EQ(window->GetTitle(), "VORNAK Designer (KAVRO)");
    auto* files = new wxString[1]{wxString::FromUTF8(kSample)};
    wxDropFilesEvent drop(wxEVT_DROP_FILES, 1, files);
    window->GetEventHandler()->ProcessEvent(drop);
    EXPECT_EQ(window->GetTitle(), "VORNAK Designer (KAVRO) - Insurance");
    EXPECT_EQ(window->GetMainFrame().GetRecentFileName(0), std::filesystem::path(kSample).lexically_normal().string());
}

// The menu bar is the menu table: each item with its text, and an item whose command has a tool
// bar button is enabled exactly when the button is, whatever pane is active and what waits.
TEST_F(MainFrameUiTest, EveryCommandOfTheMenuTableIsOnTheMenuBarAndEnabledAsItsButton) {
    const BlankWindowViews blankWindowViews;
    CMainFrameUi* window = Start({"-p", kSample});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ShowAndActivate(window));
    wxMenuBar* bar = window->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), FrameMenus().size());
    std::vector<const FrameMenuItem*> items;
    for (std::size_t i = 0; i < FrameMenus().size(); ++i) {
        EXPECT_EQ(bar->GetMenuLabel(i), wxString::FromUTF8(FrameMenus()[i].title));
        CollectItems(FrameMenus()[i].items, items);
    }
    for (const FrameMenuItem* expected : items) {
        wxMenuItem* item = bar->FindItem(CommandToWindowId(expected->command));
        ASSERT_NE(item, nullptr) << expected->text;
        EXPECT_EQ(item->GetItemLabel(), wxString::FromUTF8(expected->text));
        EXPECT_EQ(item->IsCheckable(), expected->kind == MenuItemKind::Check) << expected->text;
    }

    CMainFrame& frame = window->GetMainFrame();
    const auto expectSameEnabling = [&](const std::string& situation) {
        window->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        for (FrameBar pane : {FrameBar::General, FrameBar::Editors, FrameBar::Drawing}) {
            auto* tools = dynamic_cast<wxAuiToolBar*>(window->GetAuiManager().GetPane(CMainFrameUi::PaneName(pane)).window);
            ASSERT_NE(tools, nullptr);
            // A tool bar follows the updates of idle time only.
            tools->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
            for (std::size_t i = 0; i < tools->GetToolCount(); ++i) {
                const wxAuiToolBarItem* tool = tools->FindToolByIndex(static_cast<int>(i));
                if (tool->GetKind() == wxITEM_SEPARATOR) continue;
                const int id = tool->GetId();
                wxMenuItem* item = bar->FindItem(id);
                ASSERT_NE(item, nullptr) << WindowIdToCommand(id) << " has no menu item";
                EXPECT_EQ(item->IsEnabled(), tools->GetToolEnabled(id)) << situation << ": " << item->GetItemLabel();
            }
        }
    };
    expectSameEnabling("the project open");
    CWindowKav* insurance = frame.Root().GetWindowList().FindByName("Insurance", nullptr);
    ASSERT_NE(frame.ShowView(PaneKind::WindowView, insurance), nullptr);
    DrainEvents();
    expectSameEnabling("a window view active");
    EXPECT_TRUE(bar->FindItem(CommandToWindowId(command::kPrint))->IsEnabled());
    frame.Pick().mode = 4;
    expectSameEnabling("Connect Steps waiting");
    frame.RefreshAll();
    frame.CloseAllViews();
    DrainEvents();
    ASSERT_TRUE(ChooseMenuItem(window, CommandToWindowId(command::kCloseProject)));
    expectSameEnabling("no project");
}

// The UFT conversion runs inside the message log window, whose list shows its lines while it
// runs; the window stays for the user to read.
TEST_F(MainFrameUiTest, TheUftConversionShowsItsLinesInTheMessageLogWhileItRuns) {
    CMainFrameUi* window = Start({"-p", kSample});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ShowAndActivate(window));
    std::vector<std::string> shownAtFinish;
    const ConverterTable table = {{{7},
                                   ConversionRoad::PerPackage,
                                   [&shownAtFinish](const ConverterSettings& settings) {
                                       return std::make_unique<ReportingConverter>(settings.progress, shownAtFinish);
                                   },
                                   nullptr, nullptr, true}};
    WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "TCC_OUTPUT_FORMAT", "7", kRegistryText);
    CTestcaseConverterDlg driver(table);
    const ShowMessageLog showLog = [window](CMessageLogDlg& log) { return window->RunMessageLog(log); };
    EXPECT_EQ(ConvertWithMessageLog(driver, showLog, nullptr, nullptr), 1);
    ASSERT_GE(shownAtFinish.size(), 2u);
    EXPECT_EQ(shownAtFinish.front(), "Starting UFT");
    // The closing report came before the end, into the window too.
    EXPECT_NE(shownAtFinish.back().find("[W0516]"), std::string::npos);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].title, "UFT Export Status");
}
