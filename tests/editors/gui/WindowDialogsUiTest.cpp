// The windows of the change window type, string selection, replace window, tag generation and
// missing tag dialogs on a small project.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <memory>

#include "conditions/EventParser.h"
#include "editors/windows/ChangeWintypeDlg.h"
#include "editors/windows/ReplaceWndDlg.h"
#include "editors/windows/StringSelectDlg.h"
#include "editors/windows/TagGenerationDlg.h"
#include "editors/windows/TagMissingDlg.h"
#include "shell/wx/WxInteraction.h"
#include "tests/editors/gui/EditorWindowTest.h"
#include "tests/support/ProjectBuilder.h"

namespace {

// Serves both as the project's output format and as the key of the one converter row, so the tag
// dialogs find that row.
constexpr int kWinRunner = 8;

class WindowDialogsUiTest : public GuiTest {
protected:
    void SetUp() override {
        InstallInteraction(std::make_unique<WxInteraction>());
        app.SetOutputFormat(kWinRunner);
        // One converter row keyed by that format; its tag function writes "by caption" or "by id"
        // according to its flag and returns 1, so the test can tell which option the dialog
        // passed.
        table = {{{kWinRunner}, ConversionRoad::PerPackage, nullptr, [] { return std::make_unique<CEventParser>(); },
                  [](CWindowKav& window, int preferCaption) {
                      window.SetTag(preferCaption ? "by caption" : "by id");
                      return 1;
                  }}};
    }

    TestProject project;
    CApplicationKav& app = project.App();
    // Members initialize in declaration order: project must come before app, login and button, and
    // login before button, whose parent it is.
    CWindowKav* login = project.AddWindow("Login");
    CWindowKav* button = project.AddWindow("OK", login, kWndPushButton);
    ConverterTable table;
    WindowHost host;
};

}  // namespace

// The choice starts on the window's current type, Push Button, among 20 types; SelectWindowType
// returns the type selected at OK.
TEST_F(WindowDialogsUiTest, TheTypeWindowHandsBackTheChosenType) {
    CChangeWintypeDlg dialog(host);
    host.steps = [&](EditorDialogUi& window) {
        auto* types = FindControl<wxChoice>(&window, kWintypeList);
        ASSERT_TRUE(types);
        EXPECT_EQ(window.GetTitle(), "Change Type of OK");
        EXPECT_EQ(types->GetCount(), 20u);
        EXPECT_EQ(types->GetStringSelection(), "Push Button");
        ASSERT_TRUE(types->SetStringSelection("Check Box"));
        EXPECT_TRUE(SaveScreenshot(&window, "change_window_type_dialog"));
        EXPECT_TRUE(PressButton(&window, wxID_OK));
    };
    EXPECT_EQ(dialog.SelectWindowType(*button), kWndCheckBox);
}

// The texts are given unsorted and the list shows Alpha first, so it sorts them; the synthesized
// double click carries the selection and ends the window with it, and SelectString returns 1.
TEST_F(WindowDialogsUiTest, ADoubleClickedTextIsChosen) {
    CStringSelectDlg dialog(host);
    const std::vector<std::string> texts{"Beta", "Alpha"};
    host.steps = [&](EditorDialogUi& window) {
        auto* list = FindControl<wxListBox>(&window, kStringList);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->GetString(0), "Alpha");
        ChooseEntry(list, "Beta");
        wxCommandEvent doubleClick(wxEVT_LISTBOX_DCLICK, list->GetId());
        doubleClick.SetEventObject(list);
        doubleClick.SetInt(list->GetSelection());
        list->HandleWindowEvent(doubleClick);
    };
    std::string chosen;
    EXPECT_EQ(dialog.SelectString(&texts, "Library Selection", chosen), 1);
    EXPECT_EQ(chosen, "Beta");
}

// The replaced field starts with the old window's name; "LOGIN" is refused as the same window as
// Login, so the match ignores case, then Browse fills in the host's reference OK, which is
// accepted and handed back as the button.
TEST_F(WindowDialogsUiTest, TheReplaceWindowRefusesTheSameWindowAndTakesAnother) {
    CReplaceWndDlg dialog(host);
    host.reference = "OK";
    host.steps = [&](EditorDialogUi& window) {
        auto* replaced = FindControl<wxTextCtrl>(&window, kReplaceOldWindow);
        auto* replacement = FindControl<wxTextCtrl>(&window, kReplaceNewWindow);
        ASSERT_TRUE(replaced && replacement);
        EXPECT_EQ(window.GetTitle(), "Replace Window");
        EXPECT_EQ(replaced->GetValue(), "Login");
        replacement->SetFocus();
        ASSERT_TRUE(TypeInto(replacement, "LOGIN"));
        ASSERT_TRUE(PressButton(&window, wxID_OK));
        EXPECT_EQ(dialogs_.Messages(),
                  std::vector<std::string>{"The new window must not be the same as the replaced one! [W0887]"});
        ASSERT_TRUE(PressButton(&window, kReplaceBrowseNew));
        EXPECT_EQ(replacement->GetValue(), "OK");
        EXPECT_TRUE(PressButton(&window, wxID_OK));
    };
    CWindowKav* oldWindow = login;
    CWindowKav* newWindow = nullptr;
    EXPECT_EQ(dialog.SelectWindows(oldWindow, newWindow), 1);
    EXPECT_EQ(newWindow, button);
}

// Choosing Prefer Caption makes generation call the row's tag function with a nonzero flag, so
// Login gets "by caption" and an info message is shown.
TEST_F(WindowDialogsUiTest, TagGenerationByCaptionThenTheMissingTagsOfAnotherWindow) {
    CTagGenerationDlg generation(host, app, table);
    host.steps = [&](EditorDialogUi& window) {
        auto* tool = FindControl<wxChoice>(&window, kTagTool);
        auto* caption = FindControl<wxRadioButton>(&window, kTagPreferCaption);
        ASSERT_TRUE(tool && caption);
        EXPECT_EQ(tool->GetStringSelection(), "HP WinRunner");
        ClickWithMouse(caption);
        ASSERT_TRUE(WaitUntil([&] { return caption->GetValue(); }));
        EXPECT_TRUE(PressButton(&window, wxID_OK));
    };
    EXPECT_EQ(generation.Execute(login), 1);
    EXPECT_EQ(login->GetTag(), "by caption");
    EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>{"Tag Generation successful! [I0011]"});

    // Login was tagged above and the button is tagged here, so About, added without a tag, is the
    // only window the missing-tags list shows.
    button->SetTag("tagged");
    CWindowKav* about = project.AddWindow("About");
    CTagMissingDlg missing(host, app, table);
    host.steps = [&](EditorDialogUi& window) {
        auto* list = FindControl<wxListBox>(&window, kMissingWindows);
        auto* tag = FindControl<wxTextCtrl>(&window, kMissingTag);
        ASSERT_TRUE(list && tag);
        EXPECT_EQ(list->GetCount(), 1u);
        EXPECT_FALSE(tag->IsEnabled());
        EXPECT_EQ(window.FindWindow(wxID_CANCEL), nullptr);
        ChooseEntry(list, "About");
        // Choosing a window enables the tag field and moves focus into it; Set Tag then removes
        // the window from the list, and the window offers no Cancel button.
        ASSERT_TRUE(WaitUntil([&] { return tag->IsEnabled() && wxWindow::FindFocus() == tag; }));
        ASSERT_TRUE(TypeInto(tag, "{class: window}"));
        ASSERT_TRUE(PressButton(&window, kMissingSetTag));
        EXPECT_EQ(list->GetCount(), 0u);
        EXPECT_TRUE(SaveScreenshot(&window, "missing_tags_dialog"));
        EXPECT_TRUE(PressButton(&window, wxID_OK));
    };
    missing.CheckMissingTags();
    EXPECT_EQ(about->GetTag(), "{class: window}");
    // Setting the tag through the dialog records one undo step with the host.
    EXPECT_EQ(host.undoSteps, std::vector<std::string>{"Edit Window Tag"});
}
