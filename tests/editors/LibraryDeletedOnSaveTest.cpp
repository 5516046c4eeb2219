// A library that the user deletes in Project Administration: its objects belong to no file of the
// project from then on, so the save that follows, the undo history and the reload never reach
// the entry that the dialog dropped, and none of them writes the library's objects anywhere.
#include <gtest/gtest.h>

#include "editors/project/ProjectAdministrationDlg.h"
#include "model/GUIBuilderList.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "platform/AtomicFile.h"
#include "shell/CommandIds.h"
#include "tests/shell/FrameFixture.h"
#include "tests/support/ProjectFileText.h"

namespace {

class LibraryDeletedOnSaveTest : public FrameFixture {
protected:
    void SetUp() override {
        GetGuiBuilderDatabase().Add(new CGUIBuilder("Win32", 999, 1));
        library_ = folder_.Write("Lib.xml", ProjectFileText("pl", "Lib", ">", "<WND ID=\"lw\" Name=\"LibWnd\" Type=\"8\"/>"));
        path_ = folder_.Write("Main.xml",
                              ProjectFileText("pm", "Main", " MasterProjectID=\"fl\"><FILE ID=\"fl\" Path=\"Lib.xml\"/>",
                                              "<TASK ID=\"root\" Name=\"Root\" Type=\"2\"/>"
                                              "<WND ID=\"mw\" Name=\"MainWnd\" Type=\"8\"/>"));
        frame_.SetProjectDialog([this](CApplicationKav& project) {
            CProjectAdministrationDlg dialog(frame_, nullptr);
            const int result = dialog.EditProject(project, false);
            if (afterDialog_) afterDialog_();
            return result;
        });
        frame_.SetEditorWindows([](EditorDialog& dialog) {
            dialog.OnInitDialog();
            dialog.ChooseRow(kProjectLibraries, 0);
            TestInteraction().answers = {MessageAnswer::Yes};
            static_cast<CProjectAdministrationDlg&>(dialog).OnDelete();
            return dialog.OnOK() ? kIdOk : kIdCancel;
        });
    }
    void TearDown() override { SetFileFaultInjector(nullptr); }

    // Each file of the open project with the windows it holds; windows of no file come last.
    static std::vector<std::string> Files() {
        std::vector<std::string> files;
        const std::vector<CWindowKav*> windows = CurrentApplication->GetWindowList().Snapshot();
        for (const CFileKav* file : CurrentApplication->GetFiles()) {
            std::string entry = file->GetName() + ":";
            for (const CWindowKav* window : windows)
                if (window->GetFile() == file) entry += " " + window->GetName();
            files.push_back(entry);
        }
        std::string detached = "no file:";
        for (const CWindowKav* window : windows)
            if (!window->GetFile()) detached += " " + window->GetName() + (window->GetFileId().empty() ? "" : "@");
        files.push_back(detached);
        return files;
    }

    std::string path_, library_;
    std::function<void()> afterDialog_;
};

}  // namespace

TEST_F(LibraryDeletedOnSaveTest, TheSaveAfterTheDialogWritesTheMainFileWithoutTheLibrary) {
    ASSERT_EQ(frame_.LoadProject(path_, true, true), 1) << ShownText();
    const std::string libraryText = ScratchFolder::Read(library_);
    frame_.OnCommand(command::kProjectProperties);

    const std::string saved = ScratchFolder::Read(path_);
    EXPECT_EQ(saved.find("Lib.xml"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("LibWnd"), std::string::npos) << saved;
    EXPECT_EQ(ScratchFolder::Read(library_), libraryText);
    const std::vector<std::string> reloaded{"Main: MainWnd", "no file:"};
    EXPECT_EQ(Files(), reloaded) << ShownText();
    ASSERT_EQ(Reopen(path_), 1);
    EXPECT_EQ(Files(), reloaded);
}

// The save after the dialog fails: the project stays open with the library's objects in no file,
// through the snapshots of the edits that follow, their undo and redo, and the next save.
TEST_F(LibraryDeletedOnSaveTest, AfterAFailedSaveTheLibrarysObjectsStayInNoFile) {
    ASSERT_EQ(frame_.LoadProject(path_, true, true), 1) << ShownText();
    afterDialog_ = [] {
        SetFileFaultInjector([](std::string_view step, const std::filesystem::path&) { return step != "rename"; });
    };
    frame_.OnCommand(command::kProjectProperties);
    SetFileFaultInjector(nullptr);
    const std::vector<std::string> detached{"Main: MainWnd", "no file: LibWnd"};
    ASSERT_EQ(Files(), detached) << ShownText();
    EXPECT_FALSE(CurrentApplication->GetWindowList().FindByID("lw")->IsEditable(false));

    ASSERT_TRUE(CurrentApplication->GetWindowList().RenameWindow(CurrentApplication->GetWindowList().FindByID("mw"),
                                                                "Renamed"));
    frame_.SetModified("Rename Window");
    frame_.OnCommand(command::kUndo);
    EXPECT_EQ(Files(), detached) << ShownText();
    frame_.OnCommand(command::kRedo);
    EXPECT_EQ(Files(), (std::vector<std::string>{"Main: Renamed", "no file: LibWnd"})) << ShownText();

    ASSERT_EQ(frame_.SaveOrSendProject(0), 1) << ShownText();
    const std::string saved = ScratchFolder::Read(path_);
    EXPECT_EQ(saved.find("LibWnd"), std::string::npos) << saved;
    ASSERT_EQ(Reopen(path_), 1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"Main: Renamed", "no file:"}));
}
