// New, Open, Save, Save As, Close and Project Properties of the main frame, with the project
// dialog and the VORNAK interface as doubles.
#include <gtest/gtest.h>

#include "model/FileKav.h"
#include "model/TaskKav.h"
#include "platform/AtomicFile.h"
#include "platform/UserFolders.h"
#include "shell/CommandIds.h"
#include "shell/MainFrameVornakHost.h"
#include "shell/StartUp.h"
#include "FrameFixture.h"

namespace {

class ProjectCommandsTest : public FrameFixture {
protected:
    void SetUp() override {
        UserFolders folders;
        folders.projects = folder_.Path() / "Projects";
        SetUserFolders(folders);
        frame_.SetProjectDialog([this](CApplicationKav& project) {
            ++dialogRuns;
            if (!confirmDialog) return 0;
            if (!newName.empty()) project.SetName(newName);
            return 1;
        });
    }

    const MessageRequest& Message(std::size_t index) const { return TestInteraction().messages.at(index); }

    int dialogRuns = 0;
    bool confirmDialog = true;
    std::string newName;
};

}  // namespace

// The frame's only view is closed and removed even when the user cancels, so a Cancel only keeps
// the project, its undo history and its modified state.
TEST_F(ProjectCommandsTest, ClosingAChangedProjectAsksAndCancelKeepsItWithItsViewsClosed) {
    ASSERT_EQ(frame_.LoadProject(SampleCopy(), true), 1);
    frame_.SetModified("Create Window");
    FakeView view(PaneKind::WindowView);
    view.frame = &frame_;
    frame_.AddView(&view);

    // One queued Cancel answers the Q0016 save question; the project stays open and Undo stays
    // enabled, yet the view has already had one close request and the frame lists no views.
    TestInteraction().answers = {MessageAnswer::Cancel};
    frame_.OnCommand(command::kCloseProject);
    EXPECT_EQ(Shown(), std::vector<std::string>{" Warning! Project Insurance has not been saved! Save changes? [Q0016]"});
    EXPECT_EQ(Message(0).caption, "Save Changes");
    EXPECT_TRUE(frame_.IsProjectOpen());
    EXPECT_TRUE(frame_.GetCommandState(command::kUndo).enabled);
    EXPECT_EQ(view.closeRequests, 1);
    EXPECT_TRUE(frame_.GetViews().empty());

    // The file is read before the No answer so the check below can show that discarding writes
    // nothing.
    const std::string saved = ScratchFolder::Read(folder_.Path() / "Insurance.xml");
    // No closes without saving: the title falls back to the bare program name, Undo and Close
    // Project are disabled, and CurrentApplication still exists but reports no changes.
    TestInteraction().answers = {MessageAnswer::No};
    frame_.OnCommand(command::kCloseProject);
    EXPECT_FALSE(frame_.IsProjectOpen());
    EXPECT_EQ(window_.title, "VORNAK Designer (KAVRO)");
    EXPECT_FALSE(frame_.GetCommandState(command::kUndo).enabled);
    EXPECT_FALSE(frame_.GetCommandState(command::kCloseProject).enabled);
    EXPECT_EQ(ScratchFolder::Read(folder_.Path() / "Insurance.xml"), saved);
    EXPECT_EQ(CurrentApplication->IsModified(), 0);
}

// SaveOrSendProject returns 1 when the project was written or had nothing to write, 0 when the
// user stops, and 2 when the user declines in mode 2.
TEST_F(ProjectCommandsTest, SavingGivesOneResultPerAnswer) {
    const std::string path = SampleCopy();
    ASSERT_EQ(frame_.LoadProject(path, true), 1);
    const std::string original = ScratchFolder::Read(path);
    // Unchanged: nothing to save, the file untouched.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type{});
    // The write time was set to the file clock's epoch; if it is still the epoch afterwards,
    // saving an unchanged project did not touch the file.
    EXPECT_EQ(frame_.SaveOrSendProject(2), 1);
    EXPECT_EQ(std::filesystem::last_write_time(path), std::filesystem::file_time_type{});
    EXPECT_TRUE(Shown().empty());

    // Each row gives the mode, the single queued answer, the expected return and whether the file
    // text changes. For example, mode 2 with No returns 2 and keeps the project modified, while
    // mode 0 with Cancel queued still writes and returns 1, because mode 0 asks nothing.
    const struct {
        int mode;
        MessageAnswer answer;
        int result;
        bool written;
    } cases[] = {
        {2, MessageAnswer::Cancel, 0, false}, {2, MessageAnswer::No, 2, false}, {1, MessageAnswer::Cancel, 0, false},
        {1, MessageAnswer::Ok, 1, true},      {2, MessageAnswer::Yes, 1, true}, {0, MessageAnswer::Cancel, 1, true},
    };
    for (const auto& c : cases) {
        // Each case starts from the untouched sample, so "written" means the text differs from
        // what was loaded and not from an earlier case's save.
        std::filesystem::copy_file(kSample, path, std::filesystem::copy_options::overwrite_existing);
        // The changed description gives the save something to write, and SetModified marks the
        // project dirty so a question is asked.
        CurrentApplication->SetDescription("Changed");
        frame_.SetModified("Edit Project Properties");
        // Clearing the log makes Message(0) this case's own question.
        TestInteraction().messages.clear();
        TestInteraction().answers = {c.answer};
        EXPECT_EQ(frame_.SaveOrSendProject(c.mode), c.result) << c.mode;
        EXPECT_EQ(ScratchFolder::Read(path) != original, c.written) << c.mode;
        EXPECT_EQ(CurrentApplication->IsModified(), c.written ? 0 : 1) << c.mode;
        // Mode 1 confirms with the W0404 warning, which takes Ok and Cancel.
        if (c.mode == 1) {
            EXPECT_EQ(Message(0).text, "If you continue, all changes will be saved! [W0404]");
            EXPECT_EQ(Message(0).caption, "Confirm Changes");
        }
        if (c.mode == 0) {
            EXPECT_TRUE(Shown().empty());
        }
    }
}

// A write that fails at its last step must leave the previous file whole and the project still
// dirty.
TEST_F(ProjectCommandsTest, AFailedWriteKeepsTheOldFileAndTheChanges) {
    const std::string path = SampleCopy();
    ASSERT_EQ(frame_.LoadProject(path, true), 1);
    CurrentApplication->SetDescription("Changed");
    frame_.SetModified("Edit Project Properties");
    // The injector answers false only for the "rename" step. With it, the save returns -1, shows
    // one "Save Error" message, and the file keeps the sample's bytes.
    SetFileFaultInjector([](std::string_view step, const std::filesystem::path&) { return step != "rename"; });
    EXPECT_EQ(frame_.SaveOrSendProject(0), -1);
    // The injector is reset before the checks, so later file access in this process is not
    // affected.
    SetFileFaultInjector(nullptr);
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(Message(0).caption, "Save Error");
    EXPECT_EQ(ScratchFolder::Read(path), ScratchFolder::Read(kSample));
    EXPECT_EQ(CurrentApplication->IsModified(), 1);
}

// The task step names StartWndID "gone", and the file defines no window at all, so the load
// succeeds but records load errors.
TEST_F(ProjectCommandsTest, SavingOverLoadErrorsNeedsAYes) {
    const std::string path = folder_.Write(
        "Broken.xml", "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"pm\" Name=\"Main\"/>"
                      "<TASK ID=\"root\" Name=\"Root\" Type=\"2\"/>"
                      "<TASK ID=\"t\" ParentID=\"root\" Name=\"T\" Type=\"0\" StartID=\"s\">"
                      "<TASKSTEP ID=\"s\" StartWndID=\"gone\"/></TASK></KAVRO_DATA>");
    const std::string original = ScratchFolder::Read(path);
    ASSERT_EQ(frame_.LoadProject(path, true), 1);
    ASSERT_TRUE(frame_.HasLoadErrors());
    // The flagged task is marked on the Tasks page, brought to the front.
    ASSERT_EQ(tasks_.markedTasks.size(), 1u);
    EXPECT_EQ(tasks_.markedTasks[0]->GetName(), "T");
    EXPECT_EQ(window_.selectedPages.back(), WorkspacePageIndex::Tasks);

    // Without a change, the save would have nothing to write and would not ask Q0034.
    frame_.SetModified("Edit Task Properties");
    const std::string question =
        "WARNING: There have been errors while loading the project. If you save now, all invalid relations will be "
        "permanently deleted! Do you really want to save? [Q0034]";
    // No and Cancel both return 0 and leave the file as loaded. Only Yes writes over the file that
    // had errors.
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Cancel}) {
        TestInteraction().messages.clear();
        TestInteraction().answers = {answer};
        EXPECT_EQ(frame_.SaveOrSendProject(0), 0);
        EXPECT_EQ(Shown(), std::vector<std::string>{question});
        EXPECT_EQ(ScratchFolder::Read(path), original);
    }
    TestInteraction().answers = {MessageAnswer::Yes};
    EXPECT_EQ(frame_.SaveOrSendProject(0), 1);
    EXPECT_NE(ScratchFolder::Read(path), original);
}

// A normal load opens one log window titled "Loading Project", whose first line is "Checking
// Include Hierarchy". The third argument, true, suppresses the log window, so the title count
// stays at 1.
TEST_F(ProjectCommandsTest, TheProjectLoadsInTheMessageLogWindowUnlessDirect) {
    ASSERT_EQ(frame_.LoadProject(kSample, true), 1);
    EXPECT_EQ(window_.logTitles, std::vector<std::string>{"Loading Project"});
    ASSERT_FALSE(window_.logLines.empty());
    EXPECT_EQ(window_.logLines.front(), "Checking Include Hierarchy");
    ASSERT_EQ(frame_.LoadProject(kSample, true, true), 1);
    EXPECT_EQ(window_.logTitles.size(), 1u);
}

TEST_F(ProjectCommandsTest, NewSavesTheDialogsProjectWhereTheUserChoosesAndLoadsIt) {
    EXPECT_TRUE(frame_.GetCommandState(command::kNewProject).enabled);
    // A cancelled dialog leaves no project and asks for no file.
    confirmDialog = false;
    frame_.OnCommand(command::kNewProject);
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_FALSE(frame_.IsProjectOpen());
    EXPECT_TRUE(CurrentApplication->GetFiles().empty());
    EXPECT_TRUE(TestInteraction().pathRequests.empty());

    confirmDialog = true;
    newName = "Shop";
    const std::string path = (folder_.Path() / "Shop.xml").string();
    // The queued path answers the Save File dialog that New opens after a confirmed project
    // dialog.
    TestInteraction().paths = {path};
    ASSERT_EQ(frame_.NewProject(), 1);
    ASSERT_EQ(TestInteraction().pathRequests.size(), 1u);
    const FileDialogRequest& request = TestInteraction().pathRequests[0];
    EXPECT_EQ(request.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(request.title, "Save File");
    EXPECT_EQ(request.filter, "XML Files (*.xml)|*.xml|All files (*.*)|*.*||");
    // The suggested file is the projects folder plus "Project_" plus the name plus ".xml". For
    // example, "Shop" gives Projects/Project_Shop.xml.
    EXPECT_EQ(request.initialPath, (folder_.Path() / "Projects" / "Project_Shop.xml").string());
    EXPECT_TRUE(frame_.IsProjectOpen());
    EXPECT_EQ(window_.title, "VORNAK Designer (KAVRO) - Shop");
    EXPECT_EQ(CurrentApplication->GetName(), "Shop");
    ASSERT_NE(CurrentApplication->GetRootTask(), nullptr);
    // The new project's root task is named "Project " followed by the project name.
    EXPECT_EQ(CurrentApplication->GetRootTask()->GetName(), "Project Shop");
    EXPECT_EQ(CurrentApplication->IsModified(), 0);
    EXPECT_FALSE(frame_.GetCommandState(command::kUndo).enabled);
    EXPECT_EQ(frame_.GetRecentFileName(0), path);
    EXPECT_TRUE(Shown().empty());

    // A new project whose file the user does not choose is not made.
    TestInteraction().paths = {std::nullopt};
    EXPECT_EQ(frame_.NewProject(), 0);
    EXPECT_FALSE(frame_.IsProjectOpen());
}

// A frame built here has no project dialog, so New and Project Properties stay disabled while Save
// and Save As work. NewProject returns 0 and keeps the loaded project.
TEST_F(ProjectCommandsTest, NewAndPropertiesNeedTheProjectDialog) {
    FakeWindow window;
    CMainFrame frame(window);
    EXPECT_FALSE(frame.GetCommandState(command::kNewProject).enabled);
    ASSERT_EQ(frame.LoadProject(kSample, true), 1);
    EXPECT_FALSE(frame.GetCommandState(command::kProjectProperties).enabled);
    EXPECT_TRUE(frame.GetCommandState(command::kSaveProject).enabled);
    EXPECT_TRUE(frame.GetCommandState(command::kSaveProjectAs).enabled);
    EXPECT_EQ(frame.NewProject(), 0);
    EXPECT_TRUE(frame.IsProjectOpen());
    // The local frame's project is closed before the frame leaves scope.
    frame.CloseProject(false);
}

// The program's project administration comes from start-up: New and Properties run it as
// edits, loading as the correction of a project's libraries.
TEST_F(ProjectCommandsTest, TheInstalledProjectAdministrationServesNewPropertiesAndLoading) {
    FakeWindow window;
    CMainFrame frame(window);
    std::vector<bool> runs;
    // The installed editor records the duringLoading flag of each run. A New counts as false and a
    // library correction during loading counts as true.
    InstalledProjectEditor() = [&runs](CApplicationKav&, bool duringLoading, const VornakLibraryMap*) {
        runs.push_back(duringLoading);
        return 1;
    };
    ConnectProjectEditor(frame);
    EXPECT_TRUE(frame.GetCommandState(command::kNewProject).enabled);
    // The file dialog is cancelled, so New runs only the editor.
    TestInteraction().paths = {std::nullopt};
    frame.OnCommand(command::kNewProject);
    CApplicationKav project;
    TestInteraction().answers = {MessageAnswer::Yes};
    // The Yes answer lets the project reader's library question run the editor as part of loading.
    EXPECT_TRUE(GetProjectReader().AskEditLibraries(43001, &project));
    EXPECT_EQ(runs, (std::vector<bool>{false, true}));

    // Both hooks are global, so they are cleared to keep the editor out of later tests.
    InstalledProjectEditor() = nullptr;
    GetProjectReader().SetLibraryListEditor(nullptr);
}

// In VORNAK mode the administration chooses among the libraries of the frame's interface,
// whether the frame or the interface opens it.
TEST_F(ProjectCommandsTest, TheProjectAdministrationGetsTheLibrariesOfTheFramesInterface) {
    FakeWindow window;
    CMainFrame frame(window);
    std::vector<const VornakLibraryMap*> given;
    InstalledProjectEditor() = [&given](CApplicationKav&, bool, const VornakLibraryMap* libraries) {
        given.push_back(libraries);
        return 0;
    };
    ConnectProjectEditor(frame);
    // Outside VORNAK mode, the editor gets no library map: nullptr.
    frame.OnCommand(command::kNewProject);

    VornakMode = true;
    auto link = std::make_unique<FakeVornakLink>();
    // The map's address is taken before the link moves into the frame. Moving the unique_ptr does
    // not move the object, so the address stays valid.
    const VornakLibraryMap* libraries = &link->Libraries();
    // The starter captures link by reference and hands it over on its first call. Any later call
    // would return an empty pointer.
    frame.SetVornakStarter([&link](long) { return std::move(link); });
    // An empty path with 1 makes the frame start the interface through the starter.
    ASSERT_EQ(frame.OpenProjectFromCommandLine("", 1), 1);
    frame.OnCommand(command::kNewProject);
    CApplicationKav project;
    MainFrameVornakHost(frame).EditProject(project, false);
    // The New command and the host's EditProject both pass the same map that the fake link owns.
    EXPECT_EQ(given, (std::vector<const VornakLibraryMap*>{nullptr, libraries, libraries}));

    InstalledProjectEditor() = nullptr;
    GetProjectReader().SetLibraryListEditor(nullptr);
}

TEST_F(ProjectCommandsTest, PropertiesSaveFirstThenRenameSaveAndLoadAgain) {
    const std::string path = SampleCopy();
    ASSERT_EQ(frame_.LoadProject(path, true), 1);
    frame_.SetModified("Create Window");
    // Cancel on the W0404 warning ends Properties before the dialog is shown.
    TestInteraction().answers = {MessageAnswer::Cancel};
    frame_.OnCommand(command::kProjectProperties);
    EXPECT_EQ(Shown(), std::vector<std::string>{"If you continue, all changes will be saved! [W0404]"});
    EXPECT_EQ(dialogRuns, 0);

    newName = "Renamed";
    TestInteraction().messages.clear();
    TestInteraction().answers = {MessageAnswer::Ok};
    // The pointer is kept only to be compared. After the rename, the project is loaded again into
    // a new object.
    const CApplicationKav* before = CurrentApplication;
    frame_.OnCommand(command::kProjectProperties);
    EXPECT_EQ(dialogRuns, 1);
    // One confirmation, and no question when the project closes for the new load.
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_NE(CurrentApplication, before);
    EXPECT_TRUE(frame_.IsProjectOpen());
    EXPECT_EQ(CurrentApplication->GetName(), "Renamed");
    EXPECT_EQ(window_.title, "VORNAK Designer (KAVRO) - Renamed");
    // The saved file already carries the renamed root task, which shows the save happened after
    // the dialog renamed the project.
    EXPECT_NE(ScratchFolder::Read(path).find("<TASK ID=\"K_Root\" Name=\"Project Renamed\"/>"), std::string::npos);
    EXPECT_EQ(CurrentApplication->IsModified(), 0);
}

TEST_F(ProjectCommandsTest, ASaveAsAlwaysAsksForTheFile) {
    ASSERT_EQ(frame_.LoadProject(SampleCopy(), true), 1);
    const std::string copy = (folder_.Path() / "Copy.xml").string();
    // The first Save As is cancelled and writes nothing. The second writes the copy, which then
    // becomes the main file and heads the recent list.
    TestInteraction().paths = {std::nullopt, copy};
    frame_.OnCommand(command::kSaveProjectAs);
    EXPECT_FALSE(std::filesystem::exists(copy));
    frame_.OnCommand(command::kSaveProjectAs);
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(CurrentApplication->GetMainFilePath(), copy);
    EXPECT_EQ(frame_.GetRecentFileName(0), copy);
}

// With no files loaded, saving a dirty project fails with F0150, returns -1 and keeps the modified
// flag.
TEST_F(ProjectCommandsTest, AProjectWithoutFilesCannotBeSaved) {
    CurrentApplication->SetModified(1);
    EXPECT_EQ(frame_.SaveOrSendProject(0), -1);
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(Message(0).text, "Fatal Error: Internal file list is empty! [F0150]");
    EXPECT_EQ(Message(0).caption, "Fatal Error");
    EXPECT_EQ(CurrentApplication->IsModified(), 1);
}

TEST_F(ProjectCommandsTest, VornakModeOffersToSendAndAsksVornakForItsLibraries) {
    VornakMode = true;
    auto link = std::make_unique<FakeVornakLink>();
    // The test keeps its own handle to the fake's command log, which stays readable after the link
    // moves into the frame.
    const auto commands = link->commands;
    // The reference stays valid because the frame keeps the object alive, so the test can change
    // the fake's state later.
    FakeVornakLink& vornak = *link;
    frame_.SetVornakStarter([&link](long) { return std::move(link); });
    ASSERT_EQ(frame_.OpenProjectFromCommandLine("", 1), 1);
    ASSERT_EQ(frame_.LoadProject(SampleCopy(), true), 1);
    // Open Project is disabled while the VORNAK interface drives the frame.
    EXPECT_FALSE(frame_.GetCommandState(command::kOpenProject).enabled);

    // Yes on Q0044 sends instead of saving: the call returns 1 and the fake logs "send project".
    // Cancel returns 0.
    TestInteraction().answers = {MessageAnswer::Yes};
    EXPECT_EQ(frame_.SaveOrSendProject(0), 1);
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(Message(0).text, "The data can now be transmitted to VORNAK Test Manager - Proceed? [Q0044]\n Yes: "
                               "Send data\n No: Save data as XML file");
    EXPECT_EQ(Message(0).caption, "Send or Save");
    EXPECT_EQ(*commands, std::vector<std::string>{"send project"});
    TestInteraction().answers = {MessageAnswer::Cancel};
    EXPECT_EQ(frame_.SaveOrSendProject(0), 0);

    // Save As never sends; the interface must be active or lost for Save.
    vornak.state = 10;
    EXPECT_FALSE(frame_.GetCommandState(command::kSaveProject).enabled);
    vornak.connectionLost = true;
    EXPECT_TRUE(frame_.GetCommandState(command::kSaveProject).enabled);
    vornak.connectionLost = false;

    // VORNAK's libraries are asked for only while the interface is active.
    EXPECT_FALSE(frame_.GetCommandState(command::kProjectProperties).enabled);
    // In state 1, Properties asks the interface for its library list and shows the wait cursor.
    // The dialog has not run yet.
    vornak.state = 1;
    frame_.OnCommand(command::kProjectProperties);
    EXPECT_EQ(commands->back(), "request library list");
    EXPECT_TRUE(window_.waitCursor);
    EXPECT_EQ(dialogRuns, 0);
    // Close ends the program.
    frame_.OnCommand(command::kCloseProject);
    EXPECT_EQ(window_.closeRequests, 1);
    EXPECT_TRUE(frame_.IsProjectOpen());
}
