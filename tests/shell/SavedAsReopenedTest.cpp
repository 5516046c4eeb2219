// The frame's edits on the sample project with a user-defined step field: what each leaves is
// saved so that the project opens again as it was saved.
#include <gtest/gtest.h>

#include "model/TaskStep.h"
#include "platform/Clipboard.h"
#include "shell/ClipboardObjects.h"
#include "shell/CommandIds.h"
#include "CommandFixture.h"

namespace {

class SavedAsReopenedTest : public CommandFixture {
protected:
    // The sample with the step field Tester, saved and opened again, as the user has it after
    // defining the field.
    void SetUp() override {
        CommandFixture::SetUp();
        CAttributeKav* field = Project().GetStepFields().Add(new CAttributeKav("Tester", 4, "nobody"));
        field->SetFile(Project().GetMainFile());
        field->SetFileId(Project().GetMainFile()->GetID());
        Project().UpdateStepAttributes();
        frame_.SetModified("Edit User-Defined Step Fields");
        ASSERT_EQ(frame_.SaveOrSendProject(0), 1);
        ASSERT_EQ(Reopen(path_), 1);
    }

    void TearDown() override { ClearClipboardObjects(); }

    // Saves, opens the file again and compares what the project would save then.
    void ExpectSavedAsReopened() {
        const std::string saved = ProjectText();
        frame_.SetModified("Change");
        ASSERT_EQ(frame_.SaveOrSendProject(0), 1);
        ASSERT_EQ(Reopen(path_), 1);
        EXPECT_EQ(ProjectText(), saved);
    }
};

}  // namespace

TEST_F(SavedAsReopenedTest, DeletingTheWindowThatAStepsTransitionLeaves) {
    Focus(windows_).selectedWindow = Window("Close");
    ASSERT_NE(windows_.selectedWindow, nullptr);
    TestInteraction().answers = {MessageAnswer::Yes};
    frame_.OnCommand(command::kDelete);
    ASSERT_EQ(Window("Close"), nullptr);
    ExpectSavedAsReopened();
}

TEST_F(SavedAsReopenedTest, PastingAStepWithAFieldValue) {
    CTaskKav* task = Task("EnterClientAndCalculate");
    CTaskStep* step = task->FindStepByID("S_Vehicle");
    ASSERT_EQ(step->GetAttributes().size(), 1u);
    step->GetAttributes()[0]->SetValue("bob");
    const std::size_t steps = task->GetSteps().size();
    FakeView& flow = ActiveView(PaneKind::TaskFlowView, task);
    flow.startStep = task->GetStartStep();
    flow.selectedSteps = {step};
    frame_.OnCommand(command::kCopy);
    frame_.OnCommand(command::kPaste);
    ASSERT_EQ(task->GetSteps().size(), steps + 1);
    ASSERT_EQ(task->GetSteps().back()->GetAttributes().size(), 1u);
    EXPECT_EQ(task->GetSteps().back()->GetAttributes()[0]->GetValue(), "bob");
    ExpectSavedAsReopened();
    EXPECT_EQ(Task("EnterClientAndCalculate")->GetSteps().back()->GetAttributes()[0]->GetValue(), "bob");
}
