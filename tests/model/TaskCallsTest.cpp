/*
 * Tests how a step that calls another task keeps up with that task: its parameters, replacements
 * and renames of the called task, the windows of GUI building-block calls, and the clearing of
 * references to deleted objects. Each test starts from one caller task holding a step whose
 * subtask is a building block named Called. Each test then changes the called task, a window, a
 * transition or a deleted object. It checks the step through its attributes, its start and
 * destination windows and its subtask.
 */
#include <gtest/gtest.h>

#include "platform/TextUtil.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"

using Names = std::vector<std::string>;

// Members are built in declaration order, so caller and called exist before AddStep makes the call
// step, which is named after the called task.
class TaskCalls : public ProjectTest {
protected:
    CTaskKav* caller = project.AddTask("Caller");
    CTaskKav* called = project.AddTask("Called", nullptr, kTaskBuildingBlock);
    CTaskStep* call = AddStep(*caller, "Called");

    // The call step refers to the called task from here on, before each test body runs.
    void SetUp() override { call->SetSubTask(called); }

    // name=value of each attribute of the step, in order.
    static Names Parameters(const CTaskStep& step) {
        Names texts;
        for (const CAttributeKav* a : step.GetAttributes()) texts.push_back(a->GetName() + "=" + a->GetValue());
        return texts;
    }
};

TEST_F(TaskCalls, ParametersFollowTheCalledTask) {
    called->GetParameters().Add(new CAttributeKav("P1", 4, "d1"));
    called->GetParameters().Add(new CAttributeKav("P2", 4, "d2"));
    // The call's p1 differs from the parameter P1 only in case, yet keeps its value v1 and its
    // identifier after the update; X matches no parameter and is dropped.
    const std::string keptId = call->GetAttributes().Add(new CAttributeKav("p1", 4, "v1"))->GetId();
    call->GetAttributes().Add(new CAttributeKav("X", 4, "vx"));

    // The update reports a change and lists the parameters in the called task's order, with P2
    // taking its default d2 because the call had no value for it.
    EXPECT_TRUE(call->UpdateSubtaskParameters(called));
    EXPECT_EQ(Parameters(*call), (Names{"P1=v1", "P2=d2"}));
    EXPECT_EQ(call->GetAttributes()[0]->GetId(), keptId);
    // Caller is not the step's subtask and has no parameters, and this update reports no change.
    EXPECT_FALSE(call->UpdateSubtaskParameters(caller));
}

TEST_F(TaskCalls, ARenamedParameterKeepsTheValueThroughItsFormerName) {
    CAttributeKav* parameter = called->GetParameters().Add(new CAttributeKav("Old", 4, "d"));
    call->UpdateSubtaskParameters(called);
    call->GetAttributes()[0]->SetValue("typed");
    parameter->SetName("New");
    // The note holds the former name, and through it the caller-wide update matches the call's
    // attribute Old, so the typed value survives under New.
    parameter->SetNote("Old");
    caller->UpdateSubtaskParameters(called, false);
    EXPECT_EQ(Parameters(*call), Names{"New=typed"});
}

TEST_F(TaskCalls, ReplacingAndRenamingCalls) {
    CTaskKav* folder = project.AddTask("Folder", nullptr, kTaskFolder);
    folder->AddChild(caller);
    CTaskKav* other = project.AddTask("Other", nullptr, kTaskBuildingBlock);
    other->GetParameters().Add(new CAttributeKav("Q", 4, "q"));

    folder->ReplaceSubtasks({{called, other}}, false);
    EXPECT_EQ(call->GetSubTask(), called);  // not recursive: the caller sits below
    // With the flag true the replacement reaches the child task's call, which takes the new task's
    // name and its parameter list with the default value.
    folder->ReplaceSubtasks({{called, other}}, true);
    EXPECT_EQ(call->GetSubTask(), other);
    EXPECT_EQ(call->GetName(), "Other");
    EXPECT_EQ(Parameters(*call), Names{"Q=q"});

    other->SetName("Renamed");
    // Renaming reports true once, when a call's name had to change; the second pass finds the name
    // already matching and reports false.
    EXPECT_TRUE(folder->RenameSubtaskCalls(other, true));
    EXPECT_EQ(call->GetName(), "Renamed");
    EXPECT_FALSE(folder->RenameSubtaskCalls(other, true));
}

TEST_F(TaskCalls, GuiBuildingBlocksNeedAnEsaFormat) {
    CWindowKav* oldWindow = project.AddWindow("Old");
    CWindowKav* newWindow = project.AddWindow("New");
    called->SetName("g_gui_Click");
    // The test object holds the old window's internal ID in upper case.
    call->GetAttributes().Add(new CAttributeKav("S_TestObject", 4, ToUpperText(oldWindow->GetInternalID())));
    call->SetStartWindow(oldWindow);

    const std::string testObject = call->GetAttributes()[0]->GetValue();
    app.SetOutputFormat(0);
    EXPECT_FALSE(called->IsGuiBuildingBlock());
    EXPECT_EQ(call->GetTestObjectAttribute(), nullptr);
    // Under output format 0 the call is not a GUI building-block call.
    caller->ReplaceWindow(newWindow, oldWindow, false);
    EXPECT_EQ(call->GetStartWindow(), newWindow);  // an ordinary call: its windows change
    EXPECT_EQ(call->GetAttributes()[0]->GetValue(), testObject);

    call->SetStartWindow(oldWindow);
    app.SetOutputFormat(14);
    EXPECT_TRUE(called->IsGuiBuildingBlock());
    EXPECT_TRUE(call->HasGuiBuildingBlock());
    // As a GUI building-block call, the replacement finds the upper-case old ID and writes the new
    // window's ID into the test-object attribute, leaving the start window as it was.
    EXPECT_TRUE(call->ReplaceWindow(newWindow, oldWindow));
    EXPECT_EQ(call->GetTestObjectAttribute()->GetValue(), newWindow->GetInternalID());
    EXPECT_EQ(call->GetStartWindow(), oldWindow);

    // The type counts as well: a plain task with the same name under the same output format is no
    // GUI building block.
    called->SetType(kTaskPlain);
    EXPECT_FALSE(called->IsGuiBuildingBlock());
}

TEST_F(TaskCalls, GuiBuildingBlockCallsTakeTheirWindowsToolData) {
    CWindowKav* window = project.AddWindow("Login");
    CWindowKav* start = project.AddWindow("Start");
    // An upper-case name prefix under output format 3 also makes a GUI building block.
    called->SetName("G_GUI_Type");
    app.SetOutputFormat(3);
    call->SetStartWindow(start);
    for (const char* name : {"S_TestObject", "S_Application", "S_Description"})
        call->GetAttributes().Add(new CAttributeKav(name, 4, ""));
    EXPECT_EQ(call->GetTestObjectWindow(), nullptr);  // no window has the empty internal ID
    call->GetTestObjectAttribute()->SetValue(window->GetInternalID());
    EXPECT_EQ(call->GetTestObjectWindow(), window);

    window->SetSmurfValue("application", "App1", nullptr, false);
    window->SetSmurfValue("description", "The login", nullptr, false);
    // Updating from a window other than the test object's reports no change.
    EXPECT_FALSE(call->UpdateGuiBuildingBlockStep(start));
    // The caller-wide update maps internal IDs to windows and copies the window's application and
    // description into the step's attributes.
    caller->UpdateGuiBuildingBlockSteps({{window->GetInternalID(), window}}, false);
    EXPECT_EQ(call->GetApplicationAttribute()->GetValue(), "App1");
    EXPECT_EQ(call->GetDescriptionAttribute()->GetValue(), "The login");

    app.SetOutputFormat(0);  // an ordinary call acts on its start window
    EXPECT_EQ(call->GetTestObjectWindow(), start);
    // Under format 0 the call's window is its start window, so updating from the login window
    // changes nothing.
    EXPECT_FALSE(call->UpdateGuiBuildingBlockStep(window));
}

TEST_F(TaskCalls, RemovingADeletedWindowClearsTheStepsTransition) {
    CWindowKav* window = project.AddWindow("Dlg");
    CTransitionKav* transition = project.AddTransition(window, "OK");
    transition->SetDestWindow(window);
    CTaskStep* step = AddStep(*caller, "Step");
    step->SetTransition(transition);
    // Removing the window clears the step's transition and both its windows and reports true; the
    // second pass finds nothing left and reports false.
    EXPECT_TRUE(caller->RemoveReferences(window, nullptr, nullptr, nullptr, nullptr, false));
    EXPECT_EQ(step->GetStartWindow(), nullptr);
    EXPECT_EQ(step->GetDestWindow(), nullptr);
    EXPECT_EQ(step->GetTransition(), nullptr);
    EXPECT_FALSE(caller->RemoveReferences(window, nullptr, nullptr, nullptr, nullptr, false));
}

TEST_F(TaskCalls, RemovingOtherDeletedObjects) {
    // An app-wide step field, which later takes the place of the call's parameters once its called
    // task is gone.
    app.GetStepFields().Add(new CAttributeKav("Field", 4, "f"));
    call->GetAttributes().Add(new CAttributeKav("P", 4, "v"));
    CDataSet* data = project.AddDataSet("Data");
    CRequirement* requirement = project.AddRequirement("R1");
    caller->SetDataSet(data);
    caller->GetRequirements().push_back(requirement);
    CTaskStep* loop = AddStep(*caller, "Loop");
    loop->SetLoopDataSet(data);
    loop->SetLoopMode(2);

    // Removing the called task unlinks the call and replaces its parameter P with the app's step
    // fields.
    EXPECT_TRUE(caller->RemoveReferences(nullptr, nullptr, called, nullptr, nullptr, false));
    EXPECT_EQ(call->GetSubTask(), nullptr);
    EXPECT_EQ(Parameters(*call), Names{"Field=f"});

    // Requirement and data set go in one call: the task loses both, and the loop step loses its
    // data set, with its loop mode set back to 0.
    EXPECT_TRUE(caller->RemoveReferences(nullptr, nullptr, nullptr, requirement, data, false));
    EXPECT_TRUE(caller->GetRequirements().empty());
    EXPECT_EQ(caller->GetDataSet(), nullptr);
    EXPECT_EQ(loop->GetLoopDataSet(), nullptr);
    EXPECT_EQ(loop->GetLoopMode(), 0);
    EXPECT_FALSE(caller->RemoveReferences(nullptr, nullptr, nullptr, requirement, data, false));
}

TEST_F(TaskCalls, StepsFollowTheirTransitionsWindows) {
    CWindowKav* window = project.AddWindow("Dlg");
    CWindowKav* target = project.AddWindow("Target");
    CTransitionKav* transition = project.AddTransition(window, "OK");
    CTaskStep* step = AddStep(*caller, "Step");
    step->SetTransition(transition);
    transition->SetDestWindow(target);
    // Following the transition updates only the steps that use it: step takes the new destination,
    // while the call, with no transition, keeps none.
    caller->FollowTransition(transition, false);
    EXPECT_EQ(step->GetDestWindow(), target);
    EXPECT_EQ(call->GetDestWindow(), nullptr);
}
