// Undo snapshots in parts, one per project file: an edit copies the main file and what it may
// have changed of the libraries, and every snapshot shares the part of a library that no edit
// reached. A project with a read-only master and a writable library, the master including the
// library.
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "platform/AtomicFile.h"
#include "shell/CommandIds.h"
#include "tests/support/ProjectFileText.h"
#include "FrameFixture.h"

namespace {

class UndoSnapshotPartsTest : public FrameFixture {
protected:
    void SetUp() override {
        window_.frame = &frame_;
        folder_.Write("Lib.xml", ProjectFileText("pl", "Lib", ">", "<WND ID=\"lw\" Name=\"LibWnd\" Type=\"2\"/>"
                                                                   "<WND ID=\"lw2\" Name=\"LibOther\" Type=\"2\"/>"));
        folder_.Write("Master.xml",
                      ProjectFileText("pa", "Master", "><FILE ID=\"fl\" Path=\"Lib.xml\"/>",
                                      "<WND ID=\"aw\" Name=\"MasterWnd\" Type=\"2\"/>"
                                      "<TASK ID=\"ar\" Name=\"Project Master\" Type=\"2\"/>"
                                      "<TASK ID=\"at\" ParentID=\"ar\" Name=\"MasterTask\" Type=\"0\" StartID=\"as\">"
                                      "<TASKSTEP ID=\"as\" StartWndID=\"lw\" DestWndID=\"lw\" Name=\"OnLib\"/></TASK>"));
        path_ = folder_.Write(
            "Main.xml", ProjectFileText("pm", "Main",
                                        " MasterProjectID=\"fa\"><FILE ID=\"fa\" Path=\"Master.xml\" ReadOnly=\"1\"/>"
                                        "<FILE ID=\"fl\" Path=\"Lib.xml\"/>",
                                        "<TASK ID=\"root\" Name=\"Root\" Type=\"2\"/>"
                                        "<WND ID=\"mw\" Name=\"MainWnd\" Type=\"2\"/>"));
        ASSERT_EQ(frame_.LoadProject(path_, true, true), 1) << ShownText();
        ASSERT_TRUE(Shown().empty()) << ShownText();
        library_ = Window("lw").GetFile()->GetID();
        master_ = Window("aw").GetFile()->GetID();
        ASSERT_FALSE(Window("lw").GetFile()->IsReadOnly());
        ASSERT_TRUE(Window("aw").GetFile()->IsReadOnly());
        loadedLibrary_ = Part(library_);
        loadedMaster_ = Part(master_);
        ASSERT_TRUE(loadedLibrary_ && loadedMaster_);
    }

    static CWindowKav& Window(const std::string& id) {
        CWindowKav* window = CurrentApplication->GetWindowList().FindByID(id);
        EXPECT_NE(window, nullptr) << id;
        return *window;
    }
    SharedFilePart Part(const std::string& fileId) const { return frame_.GetUndoManager().CurrentPart(fileId); }

    // As the Windows page renames a window: it asks first whether the window may change.
    void Rename(const std::string& id, const std::string& name) {
        ASSERT_TRUE(Window(id).IsEditable(false));
        ASSERT_TRUE(CurrentApplication->GetWindowList().RenameWindow(&Window(id), name));
        frame_.SetModified("Edit Window ID");
    }

    std::string path_;
    std::string library_;
    std::string master_;
    SharedFilePart loadedLibrary_;
    SharedFilePart loadedMaster_;
};

}  // namespace

// Five edits of the main file, and the steps back and forth: one copy of each library throughout.
TEST_F(UndoSnapshotPartsTest, EditsOfTheMainFileShareOneCopyOfEachLibrary) {
    for (const char* name : {"M1", "M2", "M3", "M4", "M5", "M6"}) {
        Rename("mw", name);
        EXPECT_EQ(Part(library_), loadedLibrary_) << name;
        EXPECT_EQ(Part(master_), loadedMaster_) << name;
    }
    for (int command : {command::kUndo, command::kUndo, command::kRedo, command::kUndo, command::kUndo}) {
        frame_.OnCommand(command);
        EXPECT_EQ(Part(library_), loadedLibrary_);
        EXPECT_EQ(Part(master_), loadedMaster_);
    }
    EXPECT_EQ(Window("mw").GetName(), "M3");
}

// A library's part is copied when a road marked the library, and shared as long as no road
// marks it; Undo leaves the copy and Redo takes it again. Showing whether a command may run on
// a library's object marks nothing.
TEST_F(UndoSnapshotPartsTest, ALibraryIsCopiedAfterARoadMarkedItAndSharedOtherwise) {
    windows_.focused = true;
    windows_.selectedWindow = &Window("lw");
    ASSERT_TRUE(frame_.ShownCommandState(command::kDelete).enabled);
    Rename("mw", "Shown");
    EXPECT_EQ(Part(library_), loadedLibrary_);

    Rename("lw", "LibRenamed");
    const SharedFilePart renamed = Part(library_);
    EXPECT_NE(renamed, loadedLibrary_);
    EXPECT_EQ(Part(master_), loadedMaster_);
    Rename("mw", "After");
    EXPECT_EQ(Part(library_), renamed);

    frame_.OnCommand(command::kUndo);
    frame_.OnCommand(command::kUndo);
    EXPECT_EQ(Part(library_), loadedLibrary_);
    EXPECT_EQ(Window("lw").GetName(), "LibWnd");
    frame_.OnCommand(command::kRedo);
    EXPECT_EQ(Part(library_), renamed);
    EXPECT_EQ(Window("lw").GetName(), "LibRenamed");
}

// A read-only file changes only by a pass that follows a change elsewhere: the delete of the
// library's window clears the master's step, and Undo and Redo take that back and forth.
TEST_F(UndoSnapshotPartsTest, AReadOnlyFileThatAPassChangedIsCopied) {
    CTaskStep* step = CurrentApplication->FindTaskStepById("as");
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->GetStartWindow(), &Window("lw"));
    windows_.focused = true;
    windows_.selectedWindow = &Window("lw");
    TestInteraction().answers = {MessageAnswer::Yes};
    frame_.OnCommand(command::kDelete);
    ASSERT_EQ(CurrentApplication->GetWindowList().FindByID("lw"), nullptr) << ShownText();
    EXPECT_EQ(CurrentApplication->FindTaskStepById("as")->GetStartWindow(), nullptr);
    EXPECT_NE(Part(master_), loadedMaster_);
    EXPECT_NE(Part(library_), loadedLibrary_);

    frame_.OnCommand(command::kUndo);
    EXPECT_EQ(CurrentApplication->FindTaskStepById("as")->GetStartWindow(), &Window("lw"));
    frame_.OnCommand(command::kRedo);
    EXPECT_EQ(CurrentApplication->FindTaskStepById("as")->GetStartWindow(), nullptr);
    EXPECT_EQ(CurrentApplication->FindTaskStepById("as")->GetStartWndId(), "");
}

// A library's change that no road marked is a fault of that road: the check that tests turn on
// finds it at the next snapshot.
TEST_F(UndoSnapshotPartsTest, AnUnmarkedChangeOfALibraryFailsTheSnapshotWhenChecked) {
    Window("lw").SetCaption("changed unasked");
    EXPECT_THROW(frame_.SetModified("Edit Window Properties"), std::logic_error);
}

// Save knows which library parts it wrote; Undo and Redo across it count as modified exactly when
// the library or the main file differs from its file.
TEST_F(UndoSnapshotPartsTest, ALibrarysSaveCountsForUndoAndRedo) {
    Rename("lw", "LibRenamed");
    ASSERT_EQ(frame_.SaveOrSendProject(0), 1) << ShownText();
    frame_.OnCommand(command::kUndo);
    EXPECT_TRUE(CurrentApplication->IsModified());
    frame_.OnCommand(command::kRedo);
    EXPECT_FALSE(CurrentApplication->IsModified());

    // A save that fails writes nothing: the files still hold the library's rename.
    Rename("mw", "MainRenamed");
    SetFileFaultInjector([](std::string_view step, const std::filesystem::path&) { return step != "rename"; });
    EXPECT_NE(frame_.SaveOrSendProject(0), 1);
    SetFileFaultInjector(nullptr);
    EXPECT_TRUE(CurrentApplication->IsModified());
    frame_.OnCommand(command::kUndo);
    EXPECT_FALSE(CurrentApplication->IsModified());
    frame_.OnCommand(command::kUndo);
    EXPECT_TRUE(CurrentApplication->IsModified());
}
