// Undo, redo and a failed command's revert on a project with a writable library beside its
// read-only master: the library's unsaved changes are kept as the main file's are.
#include <gtest/gtest.h>

#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "shell/CommandIds.h"
#include "tests/support/ProjectFileText.h"
#include "FrameFixture.h"

namespace {

class WritableLibraryUndoTest : public FrameFixture {
protected:
    void SetUp() override {
        folder_.Write("Master.xml", ProjectFileText("pa", "Master", ">", "<WND ID=\"aw\" Name=\"MasterWnd\" Type=\"8\"/>"));
        folder_.Write("Lib.xml", ProjectFileText("pl", "Lib", ">", "<WND ID=\"lw\" Name=\"LibWnd\" Type=\"8\"/>"));
        path_ = folder_.Write(
            "Main.xml", ProjectFileText("pm", "Main",
                                    " MasterProjectID=\"fa\"><FILE ID=\"fa\" Path=\"Master.xml\" ReadOnly=\"1\"/>"
                                    "<FILE ID=\"fl\" Path=\"Lib.xml\"/>",
                                    "<TASK ID=\"root\" Name=\"Root\" Type=\"2\"/>"
                                    "<WND ID=\"mw\" Name=\"MainWnd\" Type=\"8\"/>"));
        ASSERT_EQ(frame_.LoadProject(path_, true, true), 1) << ShownText();
        ASSERT_FALSE(Window("lw").GetFile()->IsReadOnly());
    }

    static CWindowKav& Window(const std::string& id) {
        CWindowKav* window = CurrentApplication->GetWindowList().FindByID(id);
        EXPECT_NE(window, nullptr) << id;
        return *window;
    }
    // As the Windows page renames a window: it asks first whether the window may change.
    void Rename(const std::string& id, const std::string& name) {
        ASSERT_TRUE(Window(id).IsEditable(false));
        ASSERT_TRUE(CurrentApplication->GetWindowList().RenameWindow(&Window(id), name));
        frame_.SetModified("Rename Window");
    }
    // The names of the library's, the main file's and the master's window, and the library
    // window's file.
    static std::vector<std::string> Names() {
        return {Window("lw").GetName(), Window("mw").GetName(), Window("aw").GetName(),
                Window("lw").GetFile()->GetName()};
    }

    std::string path_;
};

}  // namespace

TEST_F(WritableLibraryUndoTest, UndoAndRedoTakeTheLibrarysRenameBackAndForthAsTheMainFilesOne) {
    const std::vector<std::string> loaded{"LibWnd", "MainWnd", "MasterWnd", "Lib"};
    const std::vector<std::string> libraryRenamed{"LibRenamed", "MainWnd", "MasterWnd", "Lib"};
    const std::vector<std::string> bothRenamed{"LibRenamed", "MainRenamed", "MasterWnd", "Lib"};
    Rename("lw", "LibRenamed");
    Rename("mw", "MainRenamed");
    ASSERT_EQ(Names(), bothRenamed);

    const struct {
        int command;
        const std::vector<std::string>& names;
    } steps[] = {
        {command::kUndo, libraryRenamed}, {command::kRedo, bothRenamed}, {command::kUndo, libraryRenamed},
        {command::kUndo, loaded},         {command::kRedo, libraryRenamed}, {command::kRedo, bothRenamed},
    };
    for (const auto& step : steps) {
        frame_.OnCommand(step.command);
        EXPECT_EQ(Names(), step.names) << (step.command == command::kUndo ? "undo" : "redo");
        EXPECT_TRUE(Shown().empty()) << ShownText();
    }
}

// A command that fails half-way takes back only what it changed itself.
TEST_F(WritableLibraryUndoTest, AFailedImportKeepsTheLibrarysUnsavedRename) {
    Rename("lw", "LibRenamed");
    Rename("mw", "MainRenamed");
    frame_.Services().importers.importProjectData = [](const std::string&, MessageLog&) {
        Window("lw").SetCaption("half imported");
        return 0;
    };
    TestInteraction().paths = {folder_.Write("Other.xml", ScratchFolder::Read(path_))};
    frame_.OnCommand(command::kImportProjectData);
    EXPECT_EQ(Names(), (std::vector<std::string>{"LibRenamed", "MainRenamed", "MasterWnd", "Lib"}));
    EXPECT_EQ(Window("lw").GetCaption(), "");
}

// The library's rename is saved to the library, which stays one.
TEST_F(WritableLibraryUndoTest, ASavedRenameGoesToTheLibrarysOwnFileAndOpensAgain) {
    Rename("lw", "LibRenamed");
    Rename("mw", "MainRenamed");
    ASSERT_EQ(frame_.SaveOrSendProject(0), 1) << ShownText();
    const std::string main = ScratchFolder::Read(path_);
    EXPECT_NE(main.find("Path=\"Lib.xml\""), std::string::npos) << main;
    EXPECT_EQ(main.find("LibRenamed"), std::string::npos) << main;
    EXPECT_NE(ScratchFolder::Read(folder_.Path() / "Lib.xml").find("Name=\"LibRenamed\""), std::string::npos);
    ASSERT_EQ(Reopen(path_), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"LibRenamed", "MainRenamed", "MasterWnd", "Lib"}));
}
