// The dialog "HTML Generator": its refusals, the folder it proposes and stores, Browse, and the
// command around it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "DocsFixture.h"
#include "model/ShellServices.h"
#include "platform/UserFolders.h"
#include "tests/support/FileModes.h"

namespace {

class HTMLDlgTest : public DocsTest {
protected:
    // Every undo step the application records is collected by name, so a test can see whether a
    // folder change was stored.
    HTMLDlgTest() {
        SetUndoStepHook([this](const std::string& name) { undoSteps.push_back(name); });
    }

    // A script that types the folder into the dialog and presses OK.
    static std::function<bool(HtmlGeneratorDialog&)> ChooseFolder(const std::filesystem::path& chosen) {
        // The path is captured by value, so the script stays valid after the caller's argument is
        // gone. It returns whatever OnOK returns, and false means the folder was refused.
        return [chosen](HtmlGeneratorDialog& shown) {
            shown.SetTargetFolder(chosen.string());
            return shown.OnOK();
        };
    }

    // Names of the undo steps recorded since the fixture was built, in order; tests clear it
    // before a run they check.
    std::vector<std::string> undoSteps;
};

// One folder that OK must refuse, together with the single warning expected for it.
struct Refusal {
    const char* name;
    const char* folder;  // below the test's folder; "" for an empty edit
    const char* text;
    const char* caption;
};

TEST_F(HTMLDlgTest, OKRefusesFoldersThatCannotTakeThePages) {
    // A plain file is made so that a path naming a file, not a folder, can be offered as the
    // target.
    folder.Write("file.txt", "x");
    const Refusal refusals[] = {
        {"empty", "", "Please specify a valid target directory! [W0575]", "Invalid Directory"},
        {"two levels below an existing folder", "new/deeper", "Please specify a valid target directory! [W0576]",
         "Invalid Directory"},
        {"a file", "file.txt", "Please specify a valid target directory! [W0576]", "Invalid Directory"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // The list is cleared on each pass, so exactly one message must come from each refusal.
        TestInteraction().messages.clear();
        // An empty folder entry is passed as an empty edit; any other entry is joined onto the
        // test folder.
        dialog.SetTargetFolder(*refusal.folder ? (folder.Path() / refusal.folder).string() : "");
        EXPECT_FALSE(dialog.OnOK());
        ASSERT_EQ(TestInteraction().messages.size(), 1u);
        EXPECT_EQ(TestInteraction().messages[0].text, refusal.text);
        EXPECT_EQ(TestInteraction().messages[0].caption, refusal.caption);
        EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Warning);
    }
    // Refusing "new/deeper" creates nothing, not even the missing first level.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "new"));

    // One level is made; an existing folder is taken as it is.
    TestInteraction().messages.clear();
    // The first "new" is created, the second finds it already there, and the test folder itself
    // already exists. All three are accepted without any message.
    for (const std::filesystem::path& accepted : {folder.Path() / "new", folder.Path() / "new", folder.Path()}) {
        dialog.SetTargetFolder(accepted.string());
        EXPECT_TRUE(dialog.OnOK()) << accepted;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "new"));
    EXPECT_TRUE(TestInteraction().messages.empty());
}

TEST_F(HTMLDlgTest, AFolderThatCannotBeWrittenIsRefused) {
    const std::filesystem::path locked = folder.Path() / "locked";
    // Mode 0500 lets the owner read and enter the folder but not write to it.
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0500);
    dialog.SetTargetFolder(locked.string());
    BoundByFileModes([&] { EXPECT_FALSE(dialog.OnOK()); });
    ASSERT_EQ(TestInteraction().Texts(), std::vector<std::string>{"Cannot change into directory! [W0577]"});
    EXPECT_EQ(TestInteraction().messages[0].caption, "Directory Error");
    ::chmod(locked.c_str(), 0700);
}

TEST_F(HTMLDlgTest, AProjectWithoutFolderIsDocumentedIntoTheUsersFolderWhichItKeeps) {
    // The project has no HTML path of its own, so the folder proposed comes from the user folders
    // set here.
    UserFolders folders;
    folders.html = folder.Path() / "HTML";
    SetUserFolders(folders);
    std::filesystem::create_directory(folder.Path() / "HTML");
    dialog.Generate();
    // The window is offered the user's folder with screenshots turned on. After the run that
    // folder is stored in the project, with one undo step, and holds the title page and the logo.
    EXPECT_EQ(window.proposedFolder, (folder.Path() / "HTML").string());
    EXPECT_TRUE(window.proposedScreenshots);
    EXPECT_EQ(app.GetHtmlPath(), (folder.Path() / "HTML").string());
    EXPECT_EQ(undoSteps, std::vector<std::string>{"Change HTML Directory"});
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "HTML" / "KAVRO_Title.htm"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "HTML" / "Logo.png"));
    ASSERT_EQ(TestInteraction().Texts(), std::vector<std::string>{"HTML Generation successful! [I0004]"});
    EXPECT_EQ(TestInteraction().messages[0].caption, "HTML Export");
    EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Information);
}

TEST_F(HTMLDlgTest, OnlyAnotherFolderIsStoredWithAnUndoStep) {
    const std::filesystem::path stored = folder.Path() / "Docs";
    app.SetHtmlPath(stored.string());
    struct Case {
        std::filesystem::path chosen;
        std::vector<std::string> undoSteps;
    };
    // The stored path is reset before each run and is always the folder proposed. Choosing it
    // again records no undo step. "docs" differs from "Docs" only in case and still counts as
    // another folder, with a step of its own.
    const Case cases[] = {
        {stored, {}},
        {folder.Path() / "docs", {"Change HTML Directory"}},
        {folder.Path() / "Other", {"Change HTML Directory"}},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(run.chosen.string());
        undoSteps.clear();
        app.SetHtmlPath(stored.string());
        window.script = ChooseFolder(run.chosen);
        dialog.Generate();
        EXPECT_EQ(window.proposedFolder, stored.string());
        EXPECT_EQ(app.GetHtmlPath(), run.chosen.string());
        EXPECT_EQ(undoSteps, run.undoSteps);
        EXPECT_TRUE(std::filesystem::exists(run.chosen / "KAVRO_Project.htm"));
    }
}

TEST_F(HTMLDlgTest, CancelWritesAndChangesNothing) {
    app.SetHtmlPath((folder.Path() / "Docs").string());
    // Returning false stands for Cancel: the folder typed is dropped before any generation starts.
    window.script = [this](HtmlGeneratorDialog& shown) {
        shown.SetTargetFolder((folder.Path() / "Other").string());
        return false;
    };
    dialog.Generate();
    EXPECT_EQ(window.runs, 0);
    EXPECT_EQ(app.GetHtmlPath(), (folder.Path() / "Docs").string());
    EXPECT_TRUE(undoSteps.empty());
    // No generation ran and nothing was marked modified or written, so the test folder stays
    // empty.
    EXPECT_EQ(app.IsModified(), 0);
    EXPECT_TRUE(TestInteraction().messages.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 0);
}

TEST_F(HTMLDlgTest, ARefusedFolderKeepsTheDialogOpenUntilAGoodOneIsChosen) {
    // The first OK fails on the empty edit, and the dialog stays usable for a second try with a
    // valid folder.
    window.script = [this](HtmlGeneratorDialog& shown) {
        shown.SetTargetFolder("");
        if (shown.OnOK()) return true;
        shown.SetTargetFolder(folder.Path().string());
        return shown.OnOK();
    };
    dialog.Generate();
    // The refusal's warning is followed by the success notice, and the folder finally stored is
    // the one accepted.
    EXPECT_EQ(TestInteraction().Texts(), (std::vector<std::string>{"Please specify a valid target directory! [W0575]",
                                                                   "HTML Generation successful! [I0004]"}));
    EXPECT_EQ(app.GetHtmlPath(), folder.Path().string());
}

TEST_F(HTMLDlgTest, AStoppedRunIsNotAnnouncedAsSuccessful) {
    app.SetHtmlPath(folder.Path().string());
    // The generation starts once but is stopped, so neither the success notice nor the title page
    // appears.
    window.stopAtStart = true;
    dialog.Generate();
    EXPECT_EQ(window.runs, 1);
    EXPECT_TRUE(TestInteraction().messages.empty());
    EXPECT_FALSE(Exists("KAVRO_Title.htm"));
}

TEST_F(HTMLDlgTest, BrowseTakesTheChosenFolderOrTheFolderOfAChosenFile) {
    const std::string typed = (folder.Path() / "typed").string();
    // Write returns the full path of the file it created, here inside the Docs folder.
    const std::string file = folder.Write("Docs/x", "x");
    // The answers are queued for three Browse calls: a folder, a file, and then no choice, as a
    // cancelled dialog gives.
    TestInteraction().paths = {(folder.Path() / "Chosen").string(), file, std::nullopt};
    // A chosen folder is taken as it is, a chosen file gives its folder, and no choice leaves the
    // typed text. Each pass types the text again first.
    for (const std::string& expected : {(folder.Path() / "Chosen").string(), (folder.Path() / "Docs").string(), typed}) {
        dialog.SetTargetFolder(typed);
        dialog.OnBrowse();
        EXPECT_EQ(dialog.GetTargetFolder(), expected);
    }
    ASSERT_EQ(TestInteraction().pathRequests.size(), 3u);
    EXPECT_EQ(TestInteraction().pathRequests[0].kind, FileDialogRequest::Kind::Folder);
    EXPECT_EQ(TestInteraction().pathRequests[0].title, "Select a Target Directory");
    // The folder dialog starts from the text currently in the edit.
    EXPECT_EQ(TestInteraction().pathRequests[0].initialPath, typed);
}

TEST_F(HTMLDlgTest, ARelativeFolderLiesBesideTheProjectFile) {
    project.Main()->SetFullPath((folder.Path() / "Proj.xml").string());
    dialog.SetTargetFolder("HTML");
    // A relative target is resolved against the folder of the main project file, not the working
    // directory.
    EXPECT_EQ(dialog.TargetPath(), folder.Path() / "HTML");
    EXPECT_TRUE(dialog.OnOK());
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "HTML"));
}

TEST_F(HTMLDlgTest, TheInstalledCommandDocumentsTheCurrentProjectInAWindowOfItsOwn) {
    app.SetHtmlPath(folder.Path().string());
    int windowsMade = 0;
    // The factory counts the windows made, so the test can check that one call of the command
    // opens exactly one window.
    InstallHtmlDocumentation([&] {
        ++windowsMade;
        return std::make_unique<ScriptedGeneratorWindow>();
    }, nullptr);
    ASSERT_TRUE(HtmlDocumentationCommand());
    HtmlDocumentationCommand()();
    // The command is cleared again, so it does not outlive this test.
    HtmlDocumentationCommand() = nullptr;
    EXPECT_EQ(windowsMade, 1);
    EXPECT_TRUE(Exists("KAVRO_Metacond.htm"));
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{"HTML Generation successful! [I0004]"});
}

}  // namespace
