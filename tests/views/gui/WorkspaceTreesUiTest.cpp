// The application pane in the main frame with the sample: its Tasks and Windows pages, a window
// dragged onto another with the mouse and taken back by Undo, and the reference picker that the
// frame serves the editors with.
#include <tuple>
#include <vector>

#include <wx/menu.h>
#include <wx/uiaction.h>

#include "model/ApplicationKav.h"
#include "model/WindowKav.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/wx/MainFrameUi.h"
#include "tests/support/gui/MainFrameTest.h"
#include "views/pane/ApplicationDlgUi.h"
#include "views/picker/WindowSelectDlgUi.h"
#include "views/trees/TreePagesUi.h"

namespace {

// Each test starts the frame on this project with "-p"; the window names "Insurance", "Error" and
// "OK" and the task tree's contents that the tests check come from it.
const std::string kSample = std::string(KAVRO_SOURCE_DIR) + "/examples/insurance/Insurance.xml";

class WorkspaceTreesUiTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        InstallApplicationPane();
        InstallReferencePickerDialog();
    }
    // The base is torn down first, then the pane and the "picker" part that SetUp installed are
    // reset to nullptr, so the next fixture does not start with these installs left in place.
    void TearDown() override {
        MainFrameTest::TearDown();
        InstallWorkspacePane(nullptr);
        InstallFrameParts("picker", nullptr);
    }

    // The frame with the sample, and its pane.
    CApplicationDlgUi* Open() {
        window_ = Start({"-p", kSample});
        if (!window_ || !ShowAndActivate(window_)) return nullptr;
        // The cast gives nullptr when the frame's workspace pane is not a CApplicationDlgUi, and
        // the caller's ASSERT_NE stops the test there. DrainEvents runs the queued events before
        // the pane is returned, so the trees are filled when the test reads them.
        auto* pane = dynamic_cast<CApplicationDlgUi*>(&window_->GetWorkspacePane());
        DrainEvents();
        return pane;
    }
    // Looks the name up in the started project's window list; it may give nullptr, and the callers
    // compare or assert on the result.
    CWindowKav* WindowNamed(const std::string& name) {
        return window_->GetMainFrame().Root().GetWindowList().FindByName(name, nullptr);
    }
    // The middle of the item's label on the screen.
    static wxPoint OnScreen(ItemTreeUi& tree, const wxTreeItemId& item) {
        // GetBoundingRect with textOnly true gives the label's rectangle in client coordinates.
        // The result is converted to the screen because wxUIActionSimulator moves the real
        // pointer; for example, a label at (20, 40) of 60 x 16 gives the client point (50, 48).
        // EXPECT rather than ASSERT is used because the helper must return a point.
        wxRect rect;
        EXPECT_TRUE(tree.GetBoundingRect(item, rect, true));
        return tree.ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    }

    CMainFrameUi* window_ = nullptr;
};

}  // namespace

TEST_F(WorkspaceTreesUiTest, TheSamplesTasksAndWindowsPagesFillThePane) {
    CApplicationDlgUi* pane = Open();
    ASSERT_NE(pane, nullptr);
    CMainFrame& frame = window_->GetMainFrame();
    CTaskDlgUi& tasks = pane->GetTaskTree();
    EXPECT_EQ(tasks.GetId(), 1303);
    EXPECT_TRUE(tasks.IsShownOnScreen());
    EXPECT_TRUE(tasks.IsEnabled());
    // WindowItem turns the page's own item number into the control's wxTreeItemId; an invalid id
    // means the control shows no such item.
    const wxTreeItemId project = tasks.WindowItem(tasks.Page().Tree().GetProjectItem());
    ASSERT_TRUE(project.IsOk());
    EXPECT_EQ(tasks.GetItemText(project), "Project Insurance");
    EXPECT_TRUE(tasks.IsBold(project));
    // false counts only the project's direct children, not their descendants.
    EXPECT_EQ(tasks.GetChildrenCount(project, false), 5u);
    EXPECT_TRUE(tasks.IsExpanded(project));
    EXPECT_TRUE(SaveScreenshot(window_, "tasks_page"));

    // The frame brings the Windows page to the front; the tree's focus makes it the active pane.
    window_->SelectWorkspacePage(WorkspacePageIndex::Windows);
    DrainEvents();
    CWindowDlgUi& windows = pane->GetWindowTree();
    // The pane's logic reports the Windows page as page 2.
    EXPECT_EQ(pane->GetLogic().GetActivePage(), 2);
    EXPECT_TRUE(windows.IsShownOnScreen());
    EXPECT_FALSE(tasks.IsShownOnScreen());
    const wxTreeItemId insurance = windows.WindowItem(windows.Page().Tree().ItemOf(WindowNamed("Insurance")));
    ASSERT_TRUE(insurance.IsOk());
    EXPECT_TRUE(windows.IsBold(insurance)) << "the start window";
    windows.Expand(insurance);
    windows.SetFocus();
    // Focus reaches the frame through events, so the active pane is polled rather than read at
    // once.
    ASSERT_TRUE(WaitUntil([&] { return frame.GetActivePane().kind == PaneKind::WindowsPage; }));
    EXPECT_EQ(frame.GetActivePane().page, &windows.Page());
    EXPECT_TRUE(SaveScreenshot(window_, "windows_page"));
}

TEST_F(WorkspaceTreesUiTest, AWindowDraggedOntoAnotherMovesThereAndUndoTakesItBack) {
    CApplicationDlgUi* pane = Open();
    ASSERT_NE(pane, nullptr);
    CMainFrame& frame = window_->GetMainFrame();
    window_->SelectWorkspacePage(WorkspacePageIndex::Windows);
    CWindowDlgUi& tree = pane->GetWindowTree();
    const CWindowTree& items = tree.Page().Tree();
    const wxTreeItemId error = tree.WindowItem(items.ItemOf(WindowNamed("Error")));
    ASSERT_TRUE(error.IsOk());
    // OK is looked up below Error, so Error is expanded first; the screen points are taken only
    // afterwards, once the labels have their final places.
    tree.Expand(error);
    DrainEvents();
    const wxTreeItemId ok = tree.WindowItem(items.ItemOf(WindowNamed("OK")));
    const wxTreeItemId insurance = tree.WindowItem(items.ItemOf(WindowNamed("Insurance")));
    ASSERT_TRUE(ok.IsOk() && insurance.IsOk());

    const wxPoint from = OnScreen(tree, ok);
    const wxPoint to = OnScreen(tree, insurance);
    wxUIActionSimulator input;
    input.MouseMove(from);
    DrainEvents();
    input.MouseDown();
    DrainEvents();
    // The pointer moves in four steps after the button goes down, so the tree sees motion while
    // the button is held; integer division lands step 4 exactly on the target. For example, from
    // (100, 200) to (100, 120) the steps pass (100, 180), (100, 160), (100, 140) and (100, 120).
    for (int step = 1; step <= 4; ++step) {
        input.MouseMove(from + (to - from) * step / 4);
        DrainEvents();
    }
    input.MouseUp();
    // The drop is handled through events, so the new parent is polled for.
    ASSERT_TRUE(WaitUntil([&] { return WindowNamed("OK")->GetParent() == WindowNamed("Insurance"); }));
    EXPECT_EQ(frame.GetUndoTip(), "Undo: Drag Window");
    const wxTreeItemId moved = tree.WindowItem(items.ItemOf(WindowNamed("OK")));
    ASSERT_TRUE(moved.IsOk());
    EXPECT_EQ(tree.GetItemParent(moved), tree.WindowItem(items.ItemOf(WindowNamed("Insurance"))));
    EXPECT_EQ(WindowNamed("OK")->GetRect().left, 0);

    // Undo must restore both the model's parent and the tree item's parent, which the next lines
    // check separately.
    frame.Undo();
    DrainEvents();
    EXPECT_EQ(WindowNamed("OK")->GetParent(), WindowNamed("Error"));
    const wxTreeItemId back = tree.WindowItem(items.ItemOf(WindowNamed("OK")));
    ASSERT_TRUE(back.IsOk());
    EXPECT_EQ(tree.GetItemParent(back), tree.WindowItem(items.ItemOf(WindowNamed("Error"))));
}

// Ctrl+V takes Paste exactly where the menu and the tool bar offer it, whatever the menu showed
// when it was last opened: not on the project's item, which is no window to paste into; on a
// window, even after the menu last showed Paste disabled.
TEST_F(WorkspaceTreesUiTest, CtrlVPastesOnlyWhereTheMenuOffersPaste) {
    CApplicationDlgUi* pane = Open();
    ASSERT_NE(pane, nullptr);
    CMainFrame& frame = window_->GetMainFrame();
    window_->SelectWorkspacePage(WorkspacePageIndex::Windows);
    CWindowDlgUi& tree = pane->GetWindowTree();
    const CWindowTree& items = tree.Page().Tree();
    const wxTreeItemId error = tree.WindowItem(items.ItemOf(WindowNamed("Error")));
    ASSERT_TRUE(error.IsOk());
    tree.Expand(error);
    DrainEvents();
    const wxTreeItemId project = tree.WindowItem(items.GetProjectItem());
    const wxTreeItemId ok = tree.WindowItem(items.ItemOf(WindowNamed("OK")));
    const wxTreeItemId insurance = tree.WindowItem(items.ItemOf(WindowNamed("Insurance")));
    ASSERT_TRUE(project.IsOk() && ok.IsOk() && insurance.IsOk());
    tree.SetFocus();
    ASSERT_TRUE(WaitUntil([&] { return frame.GetActivePane().kind == PaneKind::WindowsPage; }));
    auto choose = [&](const wxTreeItemId& item) {
        tree.SelectItem(item);
        DrainEvents();
    };
    // Paste is checked through the menu bar, which knows the command by its window id and not by
    // the command's own id.
    const int paste = CommandToWindowId(command::kPaste);
    wxMenuBar& menus = *window_->GetMenuBar();

    choose(ok);
    ASSERT_TRUE(frame.GetCommandState(command::kCopy).enabled);
    frame.OnCommand(command::kCopy);
    // DoMenuUpdates refreshes the menu after Copy, so at this point the menu shows Paste enabled
    // while OK is selected.
    window_->DoMenuUpdates();
    ASSERT_TRUE(menus.IsEnabled(paste));
    // On the project the frame's state disables Paste, but the menu was last updated while OK was
    // selected, so it still offers Paste when Ctrl+V arrives.
    choose(project);
    EXPECT_FALSE(frame.GetCommandState(command::kPaste).enabled);
    wxUIActionSimulator().Char('v', wxMOD_CONTROL);
    DrainEvents();
    EXPECT_FALSE(menus.IsEnabled(paste)) << "the key took a command the menu no longer offers";

    // Here the menu last showed Paste disabled, yet Ctrl+V must paste into Insurance; the Undo tip
    // shows that the paste took place.
    choose(insurance);
    wxUIActionSimulator().Char('v', wxMOD_CONTROL);
    EXPECT_TRUE(WaitUntil([&] { return frame.GetUndoTip() == "Undo: Paste Window"; }));
    // dialogs_ records every dialog shown; an empty record means no dialog, such as an error
    // message, was raised by either key press.
    EXPECT_TRUE(dialogs_.Shown().empty());
}

// "+", "-" and "*", typed or on the keypad, expand and collapse the selected item as the tree
// control does; with no item selected, before any was or after the page let go of it, they do
// nothing (the control took its hidden root for the item and refused to collapse it).
TEST_F(WorkspaceTreesUiTest, TheExpansionKeysActOnTheSelectedItemAndWithoutOneDoNothing) {
    CApplicationDlgUi* pane = Open();
    ASSERT_NE(pane, nullptr);
    window_->SelectWorkspacePage(WorkspacePageIndex::Windows);
    CWindowDlgUi& tree = pane->GetWindowTree();
    CWindowTree& items = tree.Page().Tree();
    const int projectItem = items.GetProjectItem();
    const int errorItem = items.ItemOf(WindowNamed("Error"));
    const wxTreeItemId project = tree.WindowItem(projectItem);
    const wxTreeItemId error = tree.WindowItem(errorItem);
    ASSERT_TRUE(project.IsOk() && error.IsOk());
    ASSERT_TRUE(tree.IsExpanded(project));
    ASSERT_FALSE(tree.IsExpanded(error));
    // The page starts with no selection, which the first round of key presses relies on.
    ASSERT_EQ(items.GetCaret(), kNoItem);
    tree.SetFocus();
    // The simulated keys go to whichever window has the focus, so the test waits until the tree
    // has it.
    ASSERT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == &tree; }));

    struct Key {
        const char* typed;  // as typed on the keyboard, or
        int keypad;         // on the keypad
    };
    const Key plus{"+", 0}, minus{"-", 0}, star{"*", 0};
    const Key keypadPlus{nullptr, WXK_NUMPAD_ADD}, keypadMinus{nullptr, WXK_NUMPAD_SUBTRACT},
        keypadStar{nullptr, WXK_NUMPAD_MULTIPLY};
    // Typed keys go through Text as characters; keypad keys are sent as their key codes through
    // Char.
    const auto press = [](const Key& key) {
        if (key.typed) wxUIActionSimulator().Text(key.typed);
        else wxUIActionSimulator().Char(key.keypad);
    };
    // The window and the page's items agree on the item's expansion.
    const auto expanded = [&](const wxTreeItemId& shown, int item) {
        EXPECT_EQ(tree.IsExpanded(shown), items.Find(item)->expanded);
        return tree.IsExpanded(shown);
    };
    // The keys the tree heard (the keypad's as the characters they type) and the items they
    // expanded or collapsed.
    std::vector<int> heard;
    std::vector<wxTreeItemId> toggled;
    // Skip lets the tree still handle the key after it is recorded.
    const auto hear = [&](wxKeyEvent& event) {
        heard.push_back(event.GetKeyCode());
        event.Skip();
    };
    const auto record = [&](wxTreeEvent& event) {
        toggled.push_back(event.GetItem());
        event.Skip();
    };
    tree.Bind(wxEVT_CHAR, hear);
    tree.Bind(wxEVT_TREE_ITEM_EXPANDED, record);
    tree.Bind(wxEVT_TREE_ITEM_COLLAPSED, record);
    // Six keys are sent and all six are waited for, so the check that nothing was toggled runs
    // after the tree has handled every one; the keypad's codes arrive as '*', '-' and '+'.
    const auto pressWithoutSelection = [&] {
        heard.clear();
        toggled.clear();
        for (const Key& key : {star, minus, plus, keypadStar, keypadMinus, keypadPlus}) press(key);
        ASSERT_TRUE(WaitUntil([&] { return heard.size() == 6; }));
        EXPECT_EQ(heard, (std::vector<int>{'*', '-', '+', '*', '-', '+'}));
        EXPECT_EQ(toggled, std::vector<wxTreeItemId>{});
    };
    pressWithoutSelection();

    // Presses the key and waits until the tree has handled it.
    const auto type = [&](const Key& key) {
        const std::size_t before = heard.size();
        press(key);
        ASSERT_TRUE(WaitUntil([&] { return heard.size() > before; }));
    };
    // The same sequence runs with typed keys and then with keypad keys; the second pass starts
    // from what the first left, with the project and Error both expanded.
    for (const auto& [collapse, expand, expandAll] :
         {std::tuple{minus, plus, star}, std::tuple{keypadMinus, keypadPlus, keypadStar}}) {
        tree.SelectItem(error);
        type(collapse);
        EXPECT_FALSE(expanded(error, errorItem));
        type(expand);
        EXPECT_TRUE(expanded(error, errorItem));
        // Error is collapsed again so that expanding all from the project must reopen it, which
        // the check below the item confirms.
        type(collapse);
        tree.SelectItem(project);
        type(collapse);
        EXPECT_FALSE(expanded(project, projectItem));
        type(expandAll);
        EXPECT_TRUE(expanded(project, projectItem));
        EXPECT_TRUE(expanded(error, errorItem)) << "below the item";
    }

    // The page lets go of its selection; the control's current item stays where it was.
    tree.SelectItem(project);
    DrainEvents();
    // Only the page's selection is dropped; the control keeps the project as its current item, and
    // the keys must still do nothing.
    items.Select(kNoItem);
    ASSERT_FALSE(tree.IsSelected(project));
    ASSERT_EQ(items.GetCaret(), kNoItem);
    pressWithoutSelection();
    // The handlers capture this test's local vectors, so they are unbound before those go out of
    // scope.
    tree.Unbind(wxEVT_CHAR, hear);
    tree.Unbind(wxEVT_TREE_ITEM_EXPANDED, record);
    tree.Unbind(wxEVT_TREE_ITEM_COLLAPSED, record);
    EXPECT_TRUE(dialogs_.Shown().empty());
}

TEST_F(WorkspaceTreesUiTest, ThePickerEndsOnlyOnAnItemThatNamesSomething) {
    ASSERT_NE(Open(), nullptr);
    CWindowSelectDlg logic;
    // Only windows are offered here; the next test adds kPickAttributes to bring in their
    // properties.
    logic.SetContext(kPickWindows, nullptr, nullptr, nullptr);
    CWindowSelectDlgUi dialog(window_, logic);
    EXPECT_EQ(dialog.GetTitle(), "Window Selection");
    ItemTreeUi& tree = dialog.GetTree();
    EXPECT_EQ(tree.GetId(), 1226);
    const auto itemWithText = [&](const std::string& text) {
        // Scans the page's item numbers 1 to 199 for the node with the text; when none matches, an
        // invalid id is returned.
        for (int item = 1; item < 200; ++item)
            if (const TreeNode* node = logic.Tree().Find(item); node && node->text == text) return tree.WindowItem(item);
        return wxTreeItemId();
    };
    bool stayedOpen = false;
    const int result = RunModal(dialog, [&] {
        // "WINDOWS" names no window, so OK there must leave the dialog open; stayedOpen records
        // this before the second OK ends it.
        tree.SelectItem(itemWithText("WINDOWS"));
        PressButton(&dialog, wxID_OK);
        DrainEvents();
        stayedOpen = dialog.IsModal();
        tree.SelectItem(itemWithText("Insurance (Dialog Box)"));
        PressButton(&dialog, wxID_OK);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, wxID_OK);
    // The result is the window's name alone, while the tree's text also carries its type.
    EXPECT_EQ(logic.GetResult(), "Insurance");
    EXPECT_EQ(logic.GetChosenObject(), static_cast<CKavroObj*>(WindowNamed("Insurance")));
}

TEST_F(WorkspaceTreesUiTest, ThePickerOffersAWindowsPredefinedProperties) {
    ASSERT_NE(Open(), nullptr);
    CWindowSelectDlg logic;
    // With kPickAttributes each window's node also lists its properties as children, which the
    // search below relies on.
    logic.SetContext(kPickWindows | kPickAttributes, nullptr, nullptr, nullptr);
    CWindowSelectDlgUi dialog(window_, logic);
    ItemTreeUi& tree = dialog.GetTree();
    int insurance = kNoItem;
    for (int item = 1; !insurance && item < 2000; ++item)
        if (const TreeNode* node = logic.Tree().Find(item); node && node->text == "Insurance (Dialog Box)")
            insurance = item;
    ASSERT_NE(insurance, kNoItem);
    int enabled = kNoItem;
    for (int child : logic.Tree().Children(insurance))
        if (logic.Tree().Find(child)->text == ":$Enabled (Bool)") enabled = child;
    ASSERT_NE(enabled, kNoItem);
    const int result = RunModal(dialog, [&] {
        tree.SelectItem(tree.WindowItem(enabled));
        PressButton(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    // A property's result joins the window's name and the property's text without its type.
    EXPECT_EQ(logic.GetResult(), "Insurance:$Enabled");
}

TEST_F(WorkspaceTreesUiTest, TheFrameServesTheEditorsWithThePicker) {
    ASSERT_NE(Open(), nullptr);
    // The recorder is cleared so that only the dialog opened by SelectReference is counted.
    dialogs_.Clear();
    // The recorder answers OK at once: nothing was chosen.
    EXPECT_EQ(window_->GetMainFrame().SelectReference(kPickOnlyDataSet, nullptr, nullptr, nullptr), "");
    // Exactly one dialog is shown, and kPickOnlyDataSet gives it the title "Data Selection".
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown().front().title, "Data Selection");
}
