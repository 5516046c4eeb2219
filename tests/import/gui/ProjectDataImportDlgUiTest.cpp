// The import dialog's window: its trees show the logic's checks, a click on a check box and
// the select buttons go to the logic, OK ends it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "editors/import/ProjectDataImportDlgUi.h"
#include "shell/wx/WxInteraction.h"
#include "tests/import/ImportFixture.h"
#include "tests/support/gui/GuiTest.h"

namespace {

// fixture_ is built in SetUp after the interaction is installed, and it is destroyed before
// GuiTest::TearDown runs.
class ProjectDataImportDlgUiTest : public GuiTest {
protected:
    void SetUp() override {
        InstallInteraction(std::make_unique<WxInteraction>());
        fixture_.emplace();
    }
    void TearDown() override {
        fixture_.reset();
        GuiTest::TearDown();
    }

    using Fixture = ImportProjects;

    // Shows the dialog on the import fixture and runs the steps in it.
    bool Show(const std::function<void(ProjectDataImportDlgUi&)>& steps) {
        // The window is built on the logic dialog that the fixture's Select passes in and has no
        // parent. The lambda is true only when the modal loop ends with wxID_OK, and Show returns
        // whatever Select gives back.
        return fixture_->Select([&](CProjectDataImportDlg& dialog) {
            ProjectDataImportDlgUi window(dialog, nullptr);
            return ::RunModal(window, [&] {
                // The steps wait until the window is on screen, because simulated input and item
                // rectangles need a window that is shown.
                EXPECT_TRUE(WaitUntil([&] { return window.IsShownOnScreen(); }));
                steps(window);
            }) == wxID_OK;
        });
    }

    // The tree item that shows the text, searched depth first.
    static wxTreeItemId Find(wxTreeCtrl* tree, const wxTreeItemId& from, const wxString& text) {
        // Pre-order search: each child is compared before its own subtree and before its next
        // sibling, and the first match wins. The starting item itself is never compared, and an
        // invalid id means no match. Each level has its own cookie, so the recursion does not
        // disturb the loop above it.
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(from, cookie); child.IsOk();
             child = tree->GetNextChild(from, cookie)) {
            if (tree->GetItemText(child) == text) return child;
            if (wxTreeItemId found = Find(tree, child, text); found.IsOk()) return found;
        }
        return {};
    }

    // Empty between tests; SetUp emplaces it and TearDown resets it.
    std::optional<Fixture> fixture_;
};

TEST_F(ProjectDataImportDlgUiTest, TheTreesShowTheChecksAndTheButtonsChangeThem) {
    // One new task and one new requirement in the other project, with new items selected by
    // default.
    fixture_->OtherTask("Fresh");
    fixture_->OtherRequirement("R1");
    const bool confirmed = Show([&](ProjectDataImportDlgUi& window) {
        wxTreeCtrl* tasks = window.GetTree(CProjectDataImportTabCtrl::kTasks);
        const wxTreeItemId fresh = Find(tasks, tasks->GetRootItem(), "Fresh");
        ASSERT_TRUE(fresh.IsOk());
        // State 2 is the checked state; after the click test further below, it is also what an
        // unchecked item becomes.
        EXPECT_EQ(tasks->GetItemState(fresh), 2);
        EXPECT_EQ(tasks->GetItemTextColour(fresh), wxColour(5, 130, 10));
        auto* selectNew = FindControl<wxButton>(&window, CProjectDataImportDlg::kIdSelectNew);
        EXPECT_EQ(selectNew->GetLabel(), "Deselect all New Items");
        EXPECT_TRUE(SaveScreenshot(&window, "project_data_import"));

        // With every new item checked, the button unchecks them all and its label turns into the
        // select label; state 1 below is unchecked.
        EXPECT_TRUE(PressButton(&window, CProjectDataImportDlg::kIdSelectNew));
        EXPECT_EQ(selectNew->GetLabel(), "Select all New Items");
        const wxTreeItemId unchecked = Find(tasks, tasks->GetRootItem(), "Fresh");
        EXPECT_EQ(tasks->GetItemState(unchecked), 1);
        EXPECT_TRUE(PressButton(&window, wxID_OK));
    });
    EXPECT_TRUE(confirmed);
    // OK stores the select-new setting as "0", taken from the button's last action.
    EXPECT_EQ(ImportProjects::Setting("Import_Select_New_Tasks"), "0");
    EXPECT_EQ(fixture_->other->GetTasks().size(), 0u) << "the unchecked task and the root task went";
}

// With the setting at "0", Fresh starts unchecked, so the click has to be what checks it.
TEST_F(ProjectDataImportDlgUiTest, AClickOnACheckBoxChecksTheItem) {
    ImportProjects::SetSetting("Import_Select_New_Tasks", "0");
    fixture_->OtherTask("Fresh");
    Show([&](ProjectDataImportDlgUi& window) {
        wxTreeCtrl* tasks = window.GetTree(CProjectDataImportTabCtrl::kTasks);
        const wxTreeItemId fresh = Find(tasks, tasks->GetRootItem(), "Fresh");
        ASSERT_TRUE(fresh.IsOk());
        wxRect text;
        // The true flag asks for the rectangle of the text only; 8 pixels to its left at mid
        // height is the check image in front of the text.
        ASSERT_TRUE(tasks->GetBoundingRect(fresh, text, true));
        wxUIActionSimulator input;
        input.MouseMove(tasks->ClientToScreen(wxPoint(text.x - 8, text.y + text.height / 2)));
        input.MouseClick();
        // The click is handled later by the event loop, so the state is polled, and the item is
        // looked up again each time.
        EXPECT_TRUE(WaitUntil([&] {
            const wxTreeItemId shown = Find(tasks, tasks->GetRootItem(), "Fresh");
            return shown.IsOk() && tasks->GetItemState(shown) == 2;
        }));
        EXPECT_TRUE(PressButton(&window, wxID_CANCEL));
    });
    // The setting is still the "0" written before the dialog, so Cancel did not save the dialog's
    // state.
    EXPECT_EQ(ImportProjects::Setting("Import_Select_New_Tasks"), "0") << "Cancel writes nothing";
}

TEST_F(ProjectDataImportDlgUiTest, NestedItemsAreShownUnderTheirParentsSortedAndExpanded) {
    // Outer and b are folders; b is added before A, so the expected order A, b shows the tree
    // sorts rather than keeping the order of insertion.
    CTaskKav* outer = fixture_->OtherTask("Outer", nullptr, kTaskFolder);
    CTaskKav* b = fixture_->OtherTask("b", outer, kTaskFolder);
    fixture_->OtherTask("Inner", b);
    fixture_->OtherTask("A", outer);
    Show([&](ProjectDataImportDlgUi& window) {
        wxTreeCtrl* tasks = window.GetTree(CProjectDataImportTabCtrl::kTasks);
        const wxTreeItemId shownOuter = Find(tasks, tasks->GetRootItem(), "Outer");
        ASSERT_TRUE(shownOuter.IsOk());
        std::vector<std::string> outline;  // the items below Outer in the tree's order, indented
        // A std::function is used because the lambda calls itself; each level adds two spaces, so
        // Inner under b appears as "  Inner".
        const std::function<void(const wxTreeItemId&, const std::string&)> add = [&](const wxTreeItemId& parent,
                                                                                    const std::string& indent) {
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = tasks->GetFirstChild(parent, cookie); child.IsOk();
                 child = tasks->GetNextChild(parent, cookie)) {
                outline.push_back(indent + tasks->GetItemText(child).ToStdString());
                add(child, indent + "  ");
            }
        };
        add(shownOuter, "");
        EXPECT_EQ(outline, (std::vector<std::string>{"A", "b", "  Inner"}));
        EXPECT_TRUE(tasks->IsExpanded(shownOuter));
        EXPECT_TRUE(tasks->IsExpanded(Find(tasks, shownOuter, "b")));
        // The item above Outer is expanded too, so nested items are visible when the dialog opens.
        EXPECT_TRUE(tasks->IsExpanded(tasks->GetItemParent(shownOuter)));
        EXPECT_TRUE(PressButton(&window, wxID_CANCEL));
    });
}

// "-" and "*" on a tree with no item selected do nothing (the tree took its hidden root for the
// item and refused to collapse it); on a selected item "-", "+" and "*" collapse and expand it.
TEST_F(ProjectDataImportDlgUiTest, TheExpansionKeysActOnlyOnASelectedItem) {
    CTaskKav* outer = fixture_->OtherTask("Outer", nullptr, kTaskFolder);
    fixture_->OtherTask("Inner", outer);
    Show([&](ProjectDataImportDlgUi& window) {
        wxTreeCtrl* tasks = window.GetTree(CProjectDataImportTabCtrl::kTasks);
        const wxTreeItemId shownOuter = Find(tasks, tasks->GetRootItem(), "Outer");
        ASSERT_TRUE(shownOuter.IsOk());
        ASSERT_TRUE(tasks->IsExpanded(shownOuter));
        // Simulated keys go to the focused window, so the test waits until the tree has the focus.
        tasks->SetFocus();
        ASSERT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == tasks; }));
        // Types the keys and waits until the tree has handled them.
        std::size_t heard = 0;
        // Counts each char event. Skip lets the tree's own handling still run, so the counter only
        // tells when the keys have arrived.
        const auto hear = [&](wxKeyEvent& event) {
            ++heard;
            event.Skip();
        };
        tasks->Bind(wxEVT_CHAR, hear);
        // The counter is reset for each call and the wait ends once one char event per key has
        // been heard; strlen("*-") is 2.
        const auto type = [&](const char* keys) {
            heard = 0;
            wxUIActionSimulator().Text(keys);
            ASSERT_TRUE(WaitUntil([&] { return heard == std::strlen(keys); }));
        };
        // With no item selected, "*" and "-" leave Outer expanded.
        type("*-");
        EXPECT_TRUE(tasks->IsExpanded(shownOuter));
        tasks->SelectItem(shownOuter);
        type("-");
        EXPECT_FALSE(tasks->IsExpanded(shownOuter));
        type("+");
        EXPECT_TRUE(tasks->IsExpanded(shownOuter));
        // On a selected, expanded item, "*" collapses it.
        type("*");
        EXPECT_FALSE(tasks->IsExpanded(shownOuter));
        // Unbound before the dialog closes, because the handler refers to locals of this lambda.
        tasks->Unbind(wxEVT_CHAR, hear);
        EXPECT_TRUE(PressButton(&window, wxID_CANCEL));
    });
}

}  // namespace
