// Steps that the program makes new, by each road a user takes to them on the sample: the project
// saves, reopens and saves again to the same text.
#include <gtest/gtest.h>

#include <functional>

#include "editors/framework/EditorDialog.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "tests/shell/FrameFixture.h"
#include "tests/views/FakeTaskflowViewHost.h"
#include "tests/views/FakeTreePageHost.h"
#include "views/flow/TaskflowView.h"
#include "views/trees/TaskDlg.h"

namespace {

// One named way to make new steps; walk acts on the project that is already loaded.
struct Road {
    const char* name;
    std::function<void(CMainFrame&)> walk;
};

// Builds a task tree page over a fake host, chooses the root task and creates a task of the given
// type under it. A failing ASSERT leaves only this helper, not the test.
void NewTaskOfType(int type) {
    FakeTreePageHost host;
    CTaskDlg page{host};
    page.Fill();
    page.SelectTask(CurrentApplication->GetRootTask());
    ASSERT_NE(page.CreateTaskItem(type), nullptr);
}

const Road kRoads[] = {
    {"a new step in a task flow",
     [](CMainFrame&) {
         // CalculatePremiums is a task of the sample project.
         CTaskKav* task = CurrentApplication->FindTask("CalculatePremiums", false);
         ASSERT_NE(task, nullptr);
         FakeTaskflowViewHost host;
         CTaskflowView view{host};
         view.SetTask(task, 0);
         view.OnInitialUpdate();
         // Presses at the middle of the start step's box before inserting; a box from 10 to 50
         // wide gives x = 30.
         const ViewRect box = view.BoxOf(*task->GetStartStep());
         view.OnLeftButtonDown({(box.left + box.right) / 2, (box.top + box.bottom) / 2}, false);
         ASSERT_TRUE(view.InsertStep());
     }},
    {"a new task with its start step", [](CMainFrame&) { NewTaskOfType(kTaskPlain); }},
    {"a new building block with its start step", [](CMainFrame&) { NewTaskOfType(kTaskBuildingBlock); }},
};

class NewStepsReopenAsSavedTest : public FrameFixture {};

}  // namespace

TEST_F(NewStepsReopenAsSavedTest, EachRoadSavesWhatReopens) {
    // Any dialog opened along a road is confirmed unchanged.
    frame_.SetEditorWindows([](EditorDialog& dialog) {
        dialog.OnInitDialog();
        return dialog.OnOK() ? kIdOk : kIdCancel;
    });
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        // Each road gets a fresh copy of the sample, so no road sees another's save.
        const std::string path = SampleCopy();
        ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
        road.walk(frame_);
        frame_.SetModified("New Step");
        ASSERT_EQ(frame_.SaveOrSendProject(0), 1) << ShownText();
        // The text after the save is compared with the text after a reopen; any difference means
        // the save wrote something that did not reload the same way.
        const std::string saved = ProjectText();
        ASSERT_EQ(Reopen(path), 1);
        EXPECT_EQ(ProjectText(), saved);
        frame_.CloseProject(false);
    }
}
