// Which files an edit can have changed, as the undo history learns it: a road marks a file when
// it asks whether one of its objects may change, a pass that follows a change marks the files of
// the objects it changed, and nothing else marks a file.
#include <gtest/gtest.h>

#include <vector>

#include "model/TaskStep.h"
#include "model/TaskTreeDeletion.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"

namespace {

using Marks = std::vector<bool>;

class ChangeMarksTest : public ProjectTest {
protected:
    void SetUp() override {
        mainWindow = project.AddWindow("Error");
        libWindow = project.AddWindow("LibWnd", nullptr, kWndMain, project.Lib());
        mainTask = project.AddTask("MainTask");
        libTask = project.AddTask("LibTask", nullptr, kTaskPlain, project.Lib());
        mainStep = AddStep(*mainTask, "OnLib");
        mainStep->SetEvent("Click(#^Lib:LibWnd#)");
        mainStep->SetStartWindow(libWindow);
        libStep = AddStep(*libTask, "OnLib");
        libStep->SetEvent("Click(#^Lib:LibWnd#) Close(#Error#)");
        libStep->SetStartWindow(libWindow);
        ClearMarks();
    }

    void ClearMarks() {
        for (CFileKav* file : app.GetFiles()) file->ClearChangeMark();
    }
    // The main file's mark and the library's.
    Marks Marked() const { return {project.Main()->IsMarkedChanged(), project.Lib()->IsMarkedChanged()}; }

    CWindowKav* mainWindow = nullptr;
    CWindowKav* libWindow = nullptr;
    CTaskKav* mainTask = nullptr;
    CTaskKav* libTask = nullptr;
    CTaskStep* mainStep = nullptr;
    CTaskStep* libStep = nullptr;
};

}  // namespace

TEST_F(ChangeMarksTest, AskingWhetherAnObjectMayChangeMarksItsWritableFile) {
    EXPECT_TRUE(libWindow->IsChangeable(false));
    EXPECT_EQ(Marked(), (Marks{false, false})) << "showing or writing an object marks nothing";
    EXPECT_TRUE(libWindow->IsEditable(false));
    EXPECT_EQ(Marked(), (Marks{false, true}));

    ClearMarks();
    project.Lib()->SetReadOnly(true);
    EXPECT_FALSE(libWindow->IsEditable(false));
    EXPECT_EQ(Marked(), (Marks{false, false}));
}

// Texts name the objects of their own file and of the files it includes: a library does not
// include the main file, so its texts are out of a main window's reach.
TEST_F(ChangeMarksTest, ARenameMarksTheFilesWhoseTextsFollowedIt) {
    ASSERT_TRUE(app.GetWindowList().RenameWindow(mainWindow, "Failure"));
    EXPECT_EQ(libStep->GetEvent(), "Click(#^Lib:LibWnd#) Close(#Error#)");
    EXPECT_EQ(Marked(), (Marks{false, false}));

    mainStep->SetEvent("Close(#Failure#)");
    ASSERT_TRUE(app.GetWindowList().RenameWindow(mainWindow, "Error"));
    EXPECT_EQ(mainStep->GetEvent(), "Close(#Error#)");
    EXPECT_EQ(Marked(), (Marks{true, false}));

    ClearMarks();
    mainStep->SetEvent("Click(#^Lib:LibWnd#)");
    ASSERT_TRUE(app.GetWindowList().RenameWindow(libWindow, "LibRenamed"));
    EXPECT_EQ(mainStep->GetEvent(), "Click(#^Lib:LibRenamed#)");
    EXPECT_EQ(libStep->GetEvent(), "Click(#^Lib:LibRenamed#) Close(#Error#)");
    EXPECT_EQ(Marked(), (Marks{true, true}));
}

TEST_F(ChangeMarksTest, ThePassesOfADeleteMarkTheFilesOfWhatTheyClearOrRemove) {
    app.RemoveReferencesFromTasks(libWindow, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(mainStep->GetStartWindow(), nullptr);
    EXPECT_EQ(libStep->GetStartWindow(), nullptr);
    EXPECT_EQ(Marked(), (Marks{true, true}));

    ClearMarks();
    app.RemoveReferencesFromTasks(mainWindow, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Marked(), (Marks{false, false})) << "nothing referred to it";

    CTaskKav* called = project.AddTask("Called", nullptr, kTaskBuildingBlock, project.Lib());
    AddStep(*libTask, "Call")->SetSubTask(called);
    ClearMarks();
    ASSERT_TRUE(DeleteTaskTrees(app, {called}));
    EXPECT_EQ(Marked(), (Marks{false, true}));

    ClearMarks();
    ASSERT_TRUE(app.DeleteTask(mainTask));
    EXPECT_EQ(Marked(), (Marks{true, false}));

    // A window that leaves the table, whoever asked about which window.
    ClearMarks();
    ASSERT_TRUE(app.GetWindowList().DeleteWindow("LibWnd", project.Lib()));
    EXPECT_EQ(Marked(), (Marks{false, true}));
}

TEST_F(ChangeMarksTest, WholeProjectChangesMarkEveryFileTheyReach) {
    app.UpdateStepAttributes();
    EXPECT_EQ(Marked(), (Marks{true, true}));

    ClearMarks();
    ASSERT_TRUE(app.MoveObjectsToFile(project.Lib(), project.Main()));
    EXPECT_EQ(libWindow->GetFile(), project.Main());
    EXPECT_EQ(Marked(), (Marks{true, true}));
}
