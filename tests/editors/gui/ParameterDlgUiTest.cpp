/*
 * Drives the parameter window with real keys and clicks. The fixture fills an owned list of
 * CAttributeKav, sets host.steps and calls CParameterDlg::EditParameters. The steps act on the
 * shown window while it is modal, and once it closes the test checks the return value and the
 * list. The tests cover refused names, with the focus and selection they leave behind, loading a
 * row into the edit boxes by click or arrow key, Enter adding a row through the default Set
 * button, OK writing the loaded row back, and a read-only run that hides the editing buttons.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "editors/steps/ParameterDlg.h"
#include "platform/Interaction.h"
#include "shell/wx/controls/ListCtrlExtendedUi.h"
#include "shell/wx/WxInteraction.h"
#include "tests/editors/gui/EditorWindowTest.h"
#include "tests/support/ProjectBuilder.h"

using ::testing::ElementsAre;

namespace {

class ParameterDlgUiTest : public GuiTest {
protected:
    void SetUp() override { InstallInteraction(std::make_unique<WxInteraction>()); }

    // Each parameter gets the project's main file as its file before the window opens; the type is
    // passed as the number the model uses.
    CAttributeKav* Param(const std::string& name, int type, const std::string& value) {
        auto* parameter = list.Add(new CAttributeKav(name, type, value));
        parameter->SetFile(project.Main());
        return parameter;
    }

    // Steps must be set before EditParameters, because the window is modal and the steps run only
    // while it is shown. The title given here is the one the read-only test expects with "
    // (Read-Only)" appended.
    int Run(ParameterListKind kind, bool readOnly, const std::function<void(EditorDialogUi&)>& steps) {
        host.steps = steps;
        return dialog.EditParameters(list, kind, readOnly, "Attributes of Main Window Main");
    }

    static wxTextCtrl* Edit(wxWindow* window, int id) { return FindControl<wxTextCtrl>(window, id); }

    TestProject project;
    WindowHost host;
    // Declared after project and host, so both exist when the dialog is built from them; members
    // are constructed in declaration order.
    CParameterDlg dialog{host, project.App()};
    OwningList<CAttributeKav> list;
};

}  // namespace

TEST_F(ParameterDlgUiTest, ARefusedNameIsSelectedForTheUserToTypeOver) {
    Run(TaskParameters, false, [&](EditorDialogUi& window) {
        wxTextCtrl* name = Edit(&window, kParamName);
        // Set on an empty name is refused with W0739.
        ASSERT_TRUE(PressButton(&window, kParamSet));
        ASSERT_EQ(dialogs_.Shown().size(), 1u);
        EXPECT_EQ(dialogs_.Shown()[0].message, "Please enter a valid name! [W0739]");
        EXPECT_EQ(dialogs_.Shown()[0].title, "Invalid Name");
        // Masking keeps only the icon and button bits, so the check asks for an exclamation icon
        // with a lone OK and ignores any other style flags.
        EXPECT_EQ(dialogs_.Shown()[0].style & (wxICON_MASK | wxOK | wxYES_NO), wxICON_EXCLAMATION | wxOK);
        EXPECT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == name; }));

        // "1a" starts with a digit, so the second Set is refused with W0959.
        ASSERT_TRUE(TypeInto(name, "1a"));
        ASSERT_TRUE(PressButton(&window, kParamSet));
        EXPECT_EQ(dialogs_.Messages().back(), "The ID must not begin with a digit! [W0959]");
        EXPECT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == name; }));
        // After the refusal the whole of "1a" is selected, from 0 to 2, so the next typing
        // replaces it instead of appending.
        long from = 0, to = 0;
        name->GetSelection(&from, &to);
        EXPECT_EQ(from, 0);
        EXPECT_EQ(to, 2);

        PressKey(WXK_F1);
        // F1 asks the host for help; the topic is recorded asynchronously, so it is awaited.
        EXPECT_TRUE(WaitUntil([&] { return !host.helpTopics.empty(); }));
        EXPECT_THAT(host.helpTopics, ElementsAre(0x20088));
        EXPECT_TRUE(SaveScreenshot(&window, "parameter_dialog_refusal"));
    });
}

TEST_F(ParameterDlgUiTest, EnterSetsANewRowAClickLoadsOneAndOKWritesTheList) {
    // One existing row: a of the number type with value 5, which the choice later shows as "Num".
    Param("a", 2, "5");
    const int result = Run(WindowAttributes, false, [&](EditorDialogUi& window) {
        auto* rows = FindControl<wxListCtrl>(&window, kParamList);
        auto* type = FindControl<wxChoice>(&window, kParamType);
        ASSERT_EQ(rows->GetColumnCount(), 3);
        wxListItem header;
        rows->GetColumn(2, header);
        EXPECT_EQ(header.GetText(), "Default Value");
        EXPECT_THAT(type->GetStrings(), ElementsAre("Bool", "Date", "Num", "String"));
        // A new entry starts as String, the last entry of the choice.
        EXPECT_EQ(type->GetStringSelection(), "String");

        ASSERT_TRUE(TypeInto(Edit(&window, kParamName), "Ab"));
        PressKey(WXK_RETURN);  // Set is the default button
        // Enter appends Ab after a and empties the name box for the next entry.
        ASSERT_TRUE(WaitUntil([&] { return rows->GetItemCount() == 2; }));
        EXPECT_EQ(rows->GetItemText(0), "a");
        EXPECT_EQ(rows->GetItemText(1), "Ab");
        EXPECT_TRUE(Edit(&window, kParamName)->IsEmpty());

        ClickRow(rows, 1);
        ASSERT_TRUE(WaitUntil([&] { return Edit(&window, kParamName)->GetValue() == "Ab"; }));
        ClickWithMouse(rows);  // beside the rows: a new entry again
        ASSERT_TRUE(WaitUntil([&] { return Edit(&window, kParamName)->IsEmpty(); }));
        // A click beside the rows also clears the selection, not only the boxes.
        EXPECT_EQ(rows->GetSelectedItemCount(), 0);

        ClickRow(rows, 0);
        ASSERT_TRUE(WaitUntil([&] { return Edit(&window, kParamName)->GetValue() == "a"; }));
        EXPECT_EQ(type->GetStringSelection(), "Num");
        EXPECT_TRUE(FindControl<wxButton>(&window, kParamDelete)->IsEnabled());
        // The insertion point goes to the end so the typed 6 follows the loaded 5, giving the "56"
        // checked after the window closes.
        Edit(&window, kParamValue)->SetInsertionPointEnd();
        ASSERT_TRUE(TypeInto(Edit(&window, kParamValue), "6"));
        ASSERT_TRUE(PressButton(&window, wxID_OK));  // applies the loaded row
        EXPECT_TRUE(dialogs_.Shown().empty());
    });
    // 1 is the return value after OK; the list then holds a with the new value and the added Ab.
    EXPECT_EQ(result, 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetValue(), "56");
    EXPECT_EQ(list[1]->GetName(), "Ab");
}

TEST_F(ParameterDlgUiTest, EveryClickOnARowAndEveryArrowKeyLoadsTheRow) {
    Param("a", 2, "5");
    Param("b", 4, "x");
    Run(WindowAttributes, false, [&](EditorDialogUi& window) {
        auto* rows = FindControl<wxListCtrl>(&window, kParamList);
        // The list is the extended list control, which the row-loading behaviour below relies on.
        EXPECT_NE(dynamic_cast<CListCtrlExtendedUi*>(rows), nullptr);
        wxTextCtrl* name = Edit(&window, kParamName);
        ClickRow(rows, 0);
        ASSERT_TRUE(WaitUntil([&] { return name->GetValue() == "a"; }));
        wxTextCtrl* value = Edit(&window, kParamValue);
        ASSERT_TRUE(TypeInto(value, "6"));
        // The row already chosen: a click loads it again over what was typed. Away from the
        // first click, lest the two make a double click.
        wxRect first;
        ASSERT_TRUE(rows->GetItemRect(0, first));
        wxUIActionSimulator input;
        // The point lies 10 pixels inside the right edge and halfway down row 0, away from the
        // first click near the row's start.
        input.MouseMove(rows->ClientToScreen(wxPoint(first.GetRight() - 10, first.GetTop() + first.height / 2)));
        input.MouseClick();
        EXPECT_TRUE(WaitUntil([&] { return value->GetValue() == "5"; }));
        // Keys go to the focused window, so the list is focused and the focus awaited before each
        // key.
        const auto press = [rows](int key) {
            rows->SetFocus();
            ASSERT_TRUE(WaitUntil([rows] { return wxWindow::FindFocus() == rows; }));
            PressKey(key);
        };
        // End moves to the last row, b, and Up back to a; both loads happen on the key, and the
        // selection follows to index 0.
        press(WXK_END);
        EXPECT_TRUE(WaitUntil([&] { return name->GetValue() == "b"; }));
        press(WXK_UP);
        EXPECT_TRUE(WaitUntil([&] { return name->GetValue() == "a"; }));
        EXPECT_EQ(rows->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
    });
}

// A read-only run adds " (Read-Only)" to the title, hides New, Set and Delete, disables the name
// box and makes OK the default button in place of the hidden Set.
TEST_F(ParameterDlgUiTest, AReadOnlyRunHidesTheButtonsThatChange) {
    Param("a", 4, "x");
    Run(WindowAttributes, true, [&](EditorDialogUi& window) {
        EXPECT_EQ(window.GetTitle(), "Attributes of Main Window Main (Read-Only)");
        for (int button : {kParamNew, kParamSet, kParamDelete})
            EXPECT_FALSE(FindControl<wxButton>(&window, button)->IsShown()) << button;
        EXPECT_FALSE(Edit(&window, kParamName)->IsEnabled());
        EXPECT_EQ(window.GetDefaultItem(), FindControl<wxButton>(&window, wxID_OK));
        EXPECT_TRUE(SaveScreenshot(&window, "parameter_dialog_read_only"));
    });
}
