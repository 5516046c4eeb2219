// The tag generation and missing tag dialogs, with a converter table whose tool records what
// it is asked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conditions/EventParser.h"
#include "editors/windows/TagGenerationDlg.h"
#include "editors/windows/TagMissingDlg.h"
#include "model/ApplicationKav.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/editors/Refusals.h"
#include "tests/support/GlobalState.h"
#include "tests/support/ProjectBuilder.h"

namespace {

// Output format numbers. The one converter row below lists exactly these two, so any other format
// has no tool entry in the table.
constexpr int kWinRunner = 8;
constexpr int kRanorex = 10;

// The fixture gives each test a one-row converter table, a fake host whose session callback plays
// the user while a dialog is shown, and a window "Login" in the project.
class TagDialogsTest : public ProjectTest {
protected:
    TagDialogsTest() {
        // The single row serves both formats. Its tag generator records "name:preferCaption" for
        // each window it is handed and returns 1 as success, so tests read the dialog's choices
        // back from generated.
        table = {{{kWinRunner, kRanorex}, ConversionRoad::PerPackage, nullptr,
                  [] { return std::make_unique<CEventParser>(); },
                  [this](CWindowKav& window, int preferCaption) {
                      generated.push_back(window.GetName() + ":" + std::to_string(preferCaption));
                      return 1;
                  }}};
    }

    // Installs steps as what the host runs while a dialog is open. The value steps returns becomes
    // the dialog's result code, such as kIdOk or kIdCancel.
    void Session(const std::function<int()>& steps) {
        host.session = [steps](EditorDialog&) { return steps(); };
    }
    // Reads the first column of each row of the missing-windows list, which is the window name, in
    // displayed order.
    std::vector<std::string> ListedNames(const EditorDialog& dialog) {
        std::vector<std::string> names;
        const EditorList& list = dialog.List(kMissingWindows);
        for (int row = 0; row < list.RowCount(); ++row) names.push_back(list.RowTexts(row).front());
        return names;
    }

    FakeEditorHost host;
    ConverterTable table;
    std::vector<std::string> generated;
    // Base-class members are constructed before these members, so project already exists when this
    // initialiser runs.
    CWindowKav* login = project.AddWindow("Login");
};

}  // namespace

TEST_F(TagDialogsTest, TheToolListOffersTheFiveToolsAndChoosesWinRunnerForAnotherFormat) {
    // Format 2 has no row in the table, yet the dialog still opens with a preselected tool and the
    // numeric-id preference checked.
    app.SetOutputFormat(2);
    CTagGenerationDlg dialog(host, app, table);
    Session([&] {
        EXPECT_EQ(dialog.GetTitle(), "Tag Generation");
        EXPECT_EQ(dialog.Control(kTagTool).items, (std::vector<std::string>{"HP Functional Testing", "HP WinRunner",
                                                                             "Ranorex", "SilkTest", "TestPartner"}));
        EXPECT_EQ(dialog.GetText(kTagTool), "HP WinRunner");
        EXPECT_TRUE(dialog.IsChecked(kTagPreferNumericId));
        EXPECT_FALSE(dialog.IsChecked(kTagPreferCaption));
        return kIdCancel;
    });
    // Cancel makes Execute return 0 and leaves the generator uncalled.
    EXPECT_EQ(dialog.Execute(nullptr), 0);
    EXPECT_TRUE(generated.empty());

    // The same dialog object, shown again after the format changed, preselects the new format's
    // tool. So the selection is taken when Execute runs, not when the dialog is constructed.
    app.SetOutputFormat(kRanorex);
    Session([&] {
        EXPECT_EQ(dialog.GetText(kTagTool), "Ranorex");
        return kIdCancel;
    });
    dialog.Execute(nullptr);
}

TEST_F(TagDialogsTest, OkGeneratesWithThePreferenceAndSaysSo) {
    CTagGenerationDlg dialog(host, app, table);
    Session([&] {
        // Picking the second format's tool and swapping the two preferences makes the generator
        // receive preferCaption 1 for the window passed to Execute.
        dialog.SetText(kTagTool, "Ranorex");
        dialog.SetChecked(kTagPreferNumericId, false);
        dialog.SetChecked(kTagPreferCaption, true);
        return dialog.OnOK() ? kIdOk : kIdCancel;
    });
    // A successful OnOK closes with 1, and exactly one information message is recorded by the test
    // interaction.
    EXPECT_EQ(dialog.Execute(login), 1);
    EXPECT_EQ(generated, std::vector<std::string>{"Login:1"});
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(TestInteraction().messages[0].text, "Tag Generation successful! [I0011]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "Tag Generator");
    EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Information);
    // A dialog object never shown generates with the numeric id preferred.
    generated.clear();
    // This object is never executed, so GenerateTags uses its default preference and passes 0.
    CTagGenerationDlg unseen(host, app, table);
    EXPECT_EQ(unseen.GenerateTags(kWinRunner, login), 1);
    EXPECT_EQ(generated, std::vector<std::string>{"Login:0"});
}

TEST_F(TagDialogsTest, AFailedGenerationClosesWithoutTheSuccessMessage) {
    // This generator reports failure. OnOK still returns true, since Execute yields 1, but no
    // success message is recorded.
    table[0].generateTags = [](CWindowKav&, int) { return 0; };
    app.SetOutputFormat(kWinRunner);
    CTagGenerationDlg dialog(host, app, table);
    Session([&] { return dialog.OnOK() ? kIdOk : kIdCancel; });
    EXPECT_EQ(dialog.Execute(nullptr), 1);
    EXPECT_TRUE(TestInteraction().messages.empty());
}

TEST_F(TagDialogsTest, MissingTagsListsTheWindowsAndSetsTagsOneUndoStepEach) {
    app.SetOutputFormat(kWinRunner);
    // "Search" already has a tag and is left out. "About" is listed before "Login" although
    // "Login" was added first.
    project.AddWindow("Search")->SetTag("known");
    project.AddWindow("About");
    CTagMissingDlg dialog(host, app, table);
    Session([&] {
        EXPECT_EQ(dialog.GetTitle(), "Missing Tags");
        EXPECT_EQ(ListedNames(dialog), (std::vector<std::string>{"About", "Login"}));
        EXPECT_FALSE(dialog.IsEnabled(kMissingTag));
        EXPECT_FALSE(dialog.IsEnabled(kMissingSetTag));
        // The dialog offers no cancel button, only OK.
        EXPECT_FALSE(dialog.IsShown(kIdCancel));

        // Row 1 is "Login". Choosing it enables the tag edit and the set button, and asks for
        // focus on the edit.
        dialog.ChooseRow(kMissingWindows, 1);
        EXPECT_TRUE(dialog.IsEnabled(kMissingTag));
        EXPECT_TRUE(dialog.IsEnabled(kMissingSetTag));
        EXPECT_EQ(dialog.GetFocusRequest().control, kMissingTag);
        // An empty tag is refused with focus sent back to the tag edit, and both rows stay listed.
        EXPECT_EQ(Attempt(dialog, [&] { dialog.OnSetTag(); }),
                  (Refused{"Please enter a valid tag! [W0484]", "Empty Tag", kMissingTag}));
        EXPECT_EQ(ListedNames(dialog).size(), 2u);

        dialog.SetText(kMissingTag, "{class: window}");
        // A valid tag removes the window's row, clears the highlight and the edit, and disables
        // the set button until another row is chosen.
        dialog.OnSetTag();
        EXPECT_EQ(ListedNames(dialog), std::vector<std::string>{"About"});
        EXPECT_EQ(dialog.List(kMissingWindows).GetHighlighted(), -1);
        EXPECT_EQ(dialog.GetText(kMissingTag), "");
        EXPECT_FALSE(dialog.IsEnabled(kMissingSetTag));

        // Choosing row -1 deselects, which disables the tag edit again.
        dialog.ChooseRow(kMissingWindows, -1);
        EXPECT_FALSE(dialog.IsEnabled(kMissingTag));
        return kIdOk;
    });
    // CheckMissingTags runs the session. The tag set during it is on the model afterwards,
    // recorded as exactly one undo step.
    dialog.CheckMissingTags();
    EXPECT_EQ(login->GetTag(), "{class: window}");
    EXPECT_EQ(host.undoSteps, std::vector<std::string>{"Edit Window Tag"});
}

TEST_F(TagDialogsTest, ALibraryWindowNamedLikeOneOfTheMainFileGetsItsOwnTag) {
    app.SetOutputFormat(kWinRunner);
    // The main file's "Login" already has a tag. The library window of the same name has none, so
    // it is the only row listed.
    login->SetTag("main");
    CWindowKav* libraryLogin = project.AddWindow("Login", nullptr, kWndMain, project.Lib());
    CTagMissingDlg dialog(host, app, table);
    Session([&] {
        EXPECT_EQ(ListedNames(dialog), std::vector<std::string>{"Login"});
        dialog.ChooseRow(kMissingWindows, 0);
        dialog.SetText(kMissingTag, "lib");
        // Setting the library window's tag raises no message and leaves the main file's namesake
        // untouched.
        dialog.OnSetTag();
        EXPECT_TRUE(TestInteraction().messages.empty());
        return kIdOk;
    });
    dialog.CheckMissingTags();
    EXPECT_EQ(libraryLogin->GetTag(), "lib");
    EXPECT_EQ(login->GetTag(), "main");
}

TEST_F(TagDialogsTest, NoDialogOpensForAFormatOfNoToolOrWithoutMissingTags) {
    int runs = 0;
    // Counts sessions. Each of the two checks below must return without opening the dialog.
    host.session = [&](EditorDialog&) { return ++runs, kIdOk; };
    // Format 2 has no tool row. The second check uses a listed format but every window has a tag
    // by then.
    app.SetOutputFormat(2);
    CTagMissingDlg dialog(host, app, table);
    dialog.CheckMissingTags();
    app.SetOutputFormat(kWinRunner);
    login->SetTag("t");
    dialog.CheckMissingTags();
    EXPECT_EQ(runs, 0);
}
