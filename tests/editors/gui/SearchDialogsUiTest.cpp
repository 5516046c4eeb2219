/*
 * Drives the four project search dialogs through their own windows on a small project. Each test
 * sets the host's steps, which run inside the dialog's modal window, then calls the dialog's entry
 * method and checks what it returns or what the host recorded. The fixture builds a window Main
 * with a push button Ok whose transition Go names Ok in a condition, and a task Login whose step
 * Press names Ok too, so every search has known objects to find. ExpectRefusalAndHelp is shared by
 * the three prompt tests and clears what it recorded, so the steps after it start with no messages
 * and no help topics.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "editors/project/FoundTransDlg.h"
#include "editors/project/SearchTaskDlg.h"
#include "editors/project/SearchTransDlg.h"
#include "editors/project/SearchWndDlg.h"
#include "model/DisplayTexts.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "platform/Interaction.h"
#include "shell/wx/WxInteraction.h"
#include "tests/editors/gui/EditorWindowTest.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"

using ::testing::ElementsAre;

namespace {

// The frame of the found references, which also opens task flows.
class ReferencesWindowHost : public WindowHost {
public:
    // The tasks the references window asked to open, in the order asked; the last test expects
    // exactly Login here after a double click on its step.
    std::vector<CTaskKav*> openedFlows;
    // Records the task instead of opening a flow window, so the test can check which task the
    // dialog passed.
    void OpenTaskFlow(CTaskKav* task) override { openedFlows.push_back(task); }
};

// The window Main with the push button Ok and its transition Go, which names Ok; the task
// Login with the step Press, which names Ok too.
class SearchDialogsUiTest : public GuiTest {
protected:
    void SetUp() override {
        InstallInteraction(std::make_unique<WxInteraction>());
        mainWindow = project.AddWindow("Main");
        ok = project.AddWindow("Ok", mainWindow, kWndPushButton);
        CTransitionKav* go = project.AddTransition(ok, "Go");
        go->SetDestWindow(mainWindow);
        // The #Ok:...# reference in Go's condition is what makes Go a transition referring to Ok
        // in the found-references test.
        go->GetConditions().Add(new CConditionKav("", "#Ok:$Enabled# = TRUE"));
        login = project.AddTask("Login");
        // The step's condition names Ok as well, which gives the references window its second kind
        // of entry.
        AddStep(*login, "Press")->GetConditions().Add(new CConditionKav("", "#Ok:$Visible# = TRUE"));
    }

    // Presses OK on an empty field: the refusal's message, its caption, and the field back in
    // focus with its text selected. Then F1 asks for the topic.
    void ExpectRefusalAndHelp(EditorDialogUi& window, int field, const std::string& message, const std::string& caption,
                              int topic) {
        // Looked up before OK is pressed, so the focus check below can compare this pointer with
        // the focused window.
        auto* edit = FindControl<wxTextCtrl>(&window, field);
        ASSERT_TRUE(PressButton(&window, wxID_OK));
        // The refusal arrives through the event loop, hence the wait; index 0 holds because
        // nothing else was recorded since the window opened.
        ASSERT_TRUE(WaitUntil([&] { return !dialogs_.Shown().empty(); }));
        EXPECT_EQ(dialogs_.Shown()[0].message, message);
        EXPECT_EQ(dialogs_.Shown()[0].title, caption);
        // The refusal puts focus back on the empty field, and IsModal shows it did not close the
        // window.
        EXPECT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == edit; }));
        EXPECT_TRUE(window.IsModal());
        PressKey(WXK_F1);
        EXPECT_TRUE(WaitUntil([&] { return !host.helpTopics.empty(); }));
        EXPECT_THAT(host.helpTopics, ElementsAre(topic));
        // Both records are cleared so a later help check or message check sees only what came
        // after the refusal.
        host.helpTopics.clear();
        dialogs_.Clear();
    }

    TestProject project;
    ReferencesWindowHost host;
    CWindowKav* mainWindow;
    CWindowKav* ok;
    CTaskKav* login;
};

}  // namespace

// The selected-scope label is built from the task passed to Search, and "GIN" finds Login, so a
// part of the name in another case matches.
TEST_F(SearchDialogsUiTest, TheTaskSearchNeedsANameAndSearchesTheChosenScope) {
    CSearchTaskDlg dialog{host, project.App()};
    host.steps = [&](EditorDialogUi& window) {
        EXPECT_EQ(window.GetTitle(), "Search Task");
        EXPECT_TRUE(SaveScreenshot(&window, "search_task"));
        EXPECT_EQ(FindControl<wxRadioButton>(&window, kSearchTaskSelected)->GetLabel(), "Task 'Login'");
        ExpectRefusalAndHelp(window, kSearchTaskName, "Please specify a task name! [W0595]", "Missing Search Criteria",
                             0x20114);
        ASSERT_TRUE(TypeInto(FindControl<wxTextCtrl>(&window, kSearchTaskName), "GIN"));
        ASSERT_TRUE(PressButton(&window, wxID_OK));
    };
    const auto found = dialog.Search(login, nullptr);
    ASSERT_TRUE(found.has_value());
    // A value in the optional means OK was accepted; it holds exactly the one matching task.
    EXPECT_THAT(*found, ElementsAre(login));
}

// With no selection passed, the Selected scope is disabled and Whole is checked; choosing the Push
// Button type alone finds Ok and not Main.
TEST_F(SearchDialogsUiTest, TheWindowSearchNeedsACriterionAndTakesTheChosenType) {
    CSearchWndDlg dialog{host, project.App()};
    host.steps = [&](EditorDialogUi& window) {
        EXPECT_EQ(window.GetTitle(), "Search Window");
        EXPECT_TRUE(SaveScreenshot(&window, "search_window"));
        auto* whole = FindControl<wxRadioButton>(&window, kSearchWndWhole);
        EXPECT_TRUE(whole->GetValue());
        EXPECT_FALSE(FindControl<wxRadioButton>(&window, kSearchWndSelected)->IsEnabled());
        ExpectRefusalAndHelp(window, kSearchWndId, "Please specify one or more search criteria! [W0562]",
                             "Missing Search Criteria", 0x20104);
        ChooseInChoice(FindControl<wxChoice>(&window, kSearchWndType), GetWindowTypeName(kWndPushButton));
        ASSERT_TRUE(PressButton(&window, wxID_OK));
    };
    // Both arguments are null, which is why the Selected radio button starts disabled.
    const auto found = dialog.Search(nullptr, nullptr);
    ASSERT_TRUE(found.has_value());
    EXPECT_THAT(*found, ElementsAre(ok));
}

TEST_F(SearchDialogsUiTest, TheReferencePromptNeedsAWindowWhichBrowseWindowsCanChoose) {
    CSearchTransDlg dialog{host, project.App()};
    // The name the host hands back when Browse is pressed; the steps wait until it appears in the
    // field.
    host.reference = "Ok";
    host.steps = [&](EditorDialogUi& window) {
        EXPECT_EQ(window.GetTitle(), "Search Window References");
        EXPECT_TRUE(SaveScreenshot(&window, "search_window_references"));
        ExpectRefusalAndHelp(window, kSearchTransWindow, "Please enter a window ID! [W0582]", "Missing Window ID",
                             0x2010C);
        ClickWithMouse(FindControl<wxButton>(&window, kSearchTransBrowse));
        auto* field = FindControl<wxTextCtrl>(&window, kSearchTransWindow);
        ASSERT_TRUE(WaitUntil([&] { return field->GetValue() == "Ok"; }));
        ASSERT_TRUE(PressButton(&window, wxID_OK));
    };
    // AskWindowId returns the field's text once OK is accepted.
    EXPECT_EQ(dialog.AskWindowId(nullptr), "Ok");
}

// Column 1 of the transitions list holds the source window and column 2 the transition; Edit
// Transition stays disabled until a transition row is clicked.
TEST_F(SearchDialogsUiTest, TheFoundReferencesListBothKindsAndADoubleClickedStepOpensItsTaskFlow) {
    CFoundTransDlg dialog{host, project.App()};
    bool shown = false;
    host.steps = [&](EditorDialogUi& window) {
        shown = true;
        EXPECT_EQ(window.GetTitle(), "Objects referring to Ok");
        auto* transitions = FindControl<wxListCtrl>(&window, kFoundTransitions);
        auto* steps = FindControl<wxListCtrl>(&window, kFoundTaskSteps);
        ASSERT_EQ(transitions->GetItemCount(), 1);
        EXPECT_EQ(transitions->GetItemText(0, 1), "Main");
        EXPECT_EQ(transitions->GetItemText(0, 2), "Go");
        ASSERT_EQ(steps->GetItemCount(), 1);
        EXPECT_EQ(steps->GetItemText(0, 1), "Press");
        EXPECT_FALSE(FindControl<wxButton>(&window, kFoundEditTransition)->IsEnabled());

        PressKey(WXK_F1);
        EXPECT_TRUE(WaitUntil([&] { return !host.helpTopics.empty(); }));
        EXPECT_THAT(host.helpTopics, ElementsAre(0x2010D));
        ClickRow(transitions, 0);
        EXPECT_TRUE(WaitUntil([&] { return FindControl<wxButton>(&window, kFoundEditTransition)->IsEnabled(); }));
        EXPECT_TRUE(SaveScreenshot(&window, "found_references"));
        // A double click on the step row ends the modal window and asks the host to open Login's
        // flow, which the last check reads from openedFlows.
        ClickRow(steps, 0, true);
        EXPECT_TRUE(WaitUntil([&] { return !window.IsModal(); }));
    };
    dialog.ShowReferences("Ok");
    // Guards against the steps never running, in which case none of the checks inside them could
    // fail.
    EXPECT_TRUE(shown);
    EXPECT_THAT(host.openedFlows, ElementsAre(login));
}
