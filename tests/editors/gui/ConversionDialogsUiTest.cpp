// The conversion dialog's window, driven with real input, up to a conversion into plain text.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "conversion/framework/OutputFormats.h"
#include "conversion/framework/TestcaseConverterDlg.h"
#include "editors/conversion/ConversionViews.h"
#include "editors/conversion/TPImportDlgControls.h"
#include "model/DisplayTexts.h"
#include "model/TaskKav.h"
#include "platform/ToolRunner.h"
#include "shell/wx/WxInteraction.h"
#include "tests/editors/gui/EditorWindowTest.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Messages go through WxInteraction and are recorded in dialogs_. The host shows each editor's
// real window and runs host.steps in it.
class ConversionDialogsUiTest : public GuiTest {
protected:
    void SetUp() override { InstallInteraction(std::make_unique<WxInteraction>()); }

    // Chooses the format in the list as a click does.
    static void ChooseFormat(wxWindow* window, int format) {
        auto* list = FindControl<wxChoice>(window, kTccFormat);
        // SetStringSelection raises no event, so a wxEVT_CHOICE carrying the new index is handed
        // to the list, which runs the dialog's handler as a click would.
        ASSERT_TRUE(list->SetStringSelection(wxString::FromUTF8(GetConverterName(format))));
        wxCommandEvent choice(wxEVT_CHOICE, kTccFormat);
        choice.SetEventObject(list);
        choice.SetInt(list->GetSelection());
        list->HandleWindowEvent(choice);
    }

    // The room between the OK row and the window's lower edge: the row's border of 6 pixels,
    // neither empty space nor a cut-off row.
    static void ExpectFittedHeight(wxWindow& window) {
        const wxRect ok = FindControl<wxButton>(&window, wxID_OK)->GetRect();
        // GetBottom is the button's last pixel row, hence the minus 1: a button ending at row 293
        // in a client area 300 high leaves 300 - 293 - 1 = 6.
        const int room = window.GetClientSize().y - ok.GetBottom() - 1;
        EXPECT_GE(room, 0);
        EXPECT_LE(room, 6);
    }

    // The project that the conversion reads.
    TestProject project;
    WindowHost host;
};

}  // namespace

TEST_F(ConversionDialogsUiTest, EachFormatShowsItsOptionsTheTimeOutIsCheckedAndOKConverts) {
    ScratchFolder scratch;
    project.App().SetName("Demo");
    CTaskKav* root = project.AddTask("Root", nullptr, kTaskFolder);
    project.App().SetRootTask(root);
    CTaskKav* task = project.AddTask("Login", root);
    project.AddTestCase(1, 2, task);
    // With plain text as the starting format, the window opens with the options group hidden.
    project.App().SetOutputFormat(kFormatPlainText);
    host.steps = [&](EditorDialogUi& window) {
        auto* group = FindControl<wxStaticBox>(&window, kTccOptionsGroup);
        auto* timeout = FindControl<wxTextCtrl>(&window, kTccTimeout);
        EXPECT_FALSE(group->IsShown());
        ExpectFittedHeight(window);
        EXPECT_TRUE(SaveScreenshot(&window, "conversion_plain_text"));
        ChooseFormat(&window, kFormatUft);
        EXPECT_EQ(group->GetLabel(), "UFT Options");
        EXPECT_TRUE(FindControl<wxCheckBox>(&window, kTccShowUft)->IsShown());
        EXPECT_FALSE(timeout->IsShown());
        ExpectFittedHeight(window);
        EXPECT_TRUE(SaveScreenshot(&window, "conversion_uft_options"));

        ChooseFormat(&window, kFormatWinRunner);
        EXPECT_EQ(group->GetLabel(), "WinRunner Options");
        EXPECT_FALSE(FindControl<wxCheckBox>(&window, kTccShowUft)->IsShown());
        ASSERT_TRUE(timeout->IsShown());
        ExpectFittedHeight(window);
        // 3601 is one above the allowed maximum, so OK must refuse it with a warning and put focus
        // back in the time-out field.
        timeout->Clear();
        ASSERT_TRUE(TypeInto(timeout, "3601"));
        ASSERT_TRUE(PressButton(&window, wxID_OK));
        ASSERT_EQ(dialogs_.Shown().size(), 1u);
        EXPECT_EQ(dialogs_.Shown()[0].message, "Please enter a time-out between 0 and 3600! [W0278]");
        EXPECT_EQ(dialogs_.Shown()[0].title, "Invalid Time-Out");
        EXPECT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == timeout; }));

        // Plain text takes no time-out, so the same 3601 goes through. Earlier messages are
        // cleared so that only the conversion's own remain.
        ChooseFormat(&window, kFormatPlainText);
        auto* output = FindControl<wxTextCtrl>(&window, kTccOutputPath);
        output->ChangeValue(wxString::FromUTF8(scratch.Path().string()));
        dialogs_.Clear();
        ASSERT_TRUE(PressButton(&window, wxID_OK));
    };
    CTestcaseConverterDlg driver;
    // The driver shows its dialog through host, which runs the steps above; the conversion itself
    // runs afterwards.
    ShowConversionDialogsThrough(host, driver);
    EXPECT_EQ(driver.ConvertTestCases(nullptr, nullptr, false), 1);
    EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>{"1 Test Case(s) converted! [I0012]"});
    // The output lands in a folder named after the application, Demo, under the chosen path.
    EXPECT_TRUE(std::filesystem::exists(scratch.Path() / "Demo"));
    EXPECT_EQ(project.App().GetTimeout(), 3601) << "a format without time-out takes any number";
}

TEST_F(ConversionDialogsUiTest, TheTestPartnerImportEnablesItsFieldsWithTheImportAndFinishRunsTheTool) {
    auto owned = std::make_unique<RecordingToolRunner>();
    // The reference is taken before the move, while owned still holds the runner; it then reads
    // back the commands the installed runner recorded.
    RecordingToolRunner& runner = *owned;
    InstallToolRunner(std::move(owned));
    host.steps = [&](EditorDialogUi& window) {
        EXPECT_EQ(window.GetTitle(), "Interface to TestPartner Database");
        auto* user = FindControl<wxTextCtrl>(&window, kTpUser);
        EXPECT_FALSE(user->IsEnabled());
        EXPECT_FALSE(FindControl<wxCheckBox>(&window, kTpRun)->IsEnabled());
        // This click is real mouse input. The fields are enabled by the check box's own event,
        // which comes later, so the test waits for it.
        ClickWithMouse(FindControl<wxCheckBox>(&window, kTpImport));
        ASSERT_TRUE(WaitUntil([&] { return user->IsEnabled(); }));
        EXPECT_FALSE(FindControl<wxTextCtrl>(&window, kTpReportPath)->IsEnabled());
        ASSERT_TRUE(TypeInto(user, "tester"));
        EXPECT_TRUE(FindControl<wxTextCtrl>(&window, kTpPassword)->HasFlag(wxTE_PASSWORD));
        EXPECT_TRUE(SaveScreenshot(&window, "testpartner_import"));
        ASSERT_TRUE(PressButton(&window, wxID_OK));
    };
    EXPECT_EQ(RunTPImport(host, "Shop", "/scripts/Shop"), 1);
    ASSERT_EQ(runner.commands.size(), 1u);
    // The single command run carries, as its second argument, the user name typed into the dialog.
    EXPECT_EQ(runner.commands[0].arguments[1], "tester");
}
