/*
 * Tests how the application deletes, pastes and moves whole trees of tasks, requirements, windows
 * and data objects. Each test builds objects through the fixture's project, acts through app, then
 * compares list snapshots, parent and child links, names and the global message buffer. A delete
 * either finishes or leaves every list and link as it was. A paste gives each inserted object the
 * first free name and rewrites the references that named it. A move rebinds both file pointer and
 * file id. Two tests run on a small stack to show that hierarchies deeper than that stack are
 * still entered in full.
 */
#include <gtest/gtest.h>

#include "model/CloneFlags.h"
#include "model/GUIBuilderList.h"
#include "platform/MessageBuffer.h"
#include "model/PreOrder.h"
#include "model/TaskTreeDeletion.h"
#include "tests/import/SmallStack.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/TaskChain.h"

using ApplicationTree = ProjectTest;

// Deleting order also removes its child Pay from the task list. Root keeps only other, and the
// snapshot keeps the remaining tasks in the order they were added.
TEST_F(ApplicationTree, DeletingATaskDeletesItsChildrenAndDetachesIt) {
    CTaskKav* root = project.AddTask("Root", nullptr, kTaskFolder);
    CTaskKav* order = project.AddTask("Order", root);
    project.AddTask("Pay", order);
    CTaskKav* other = project.AddTask("Other", root);

    EXPECT_TRUE(app.DeleteTask(order));
    EXPECT_EQ(root->GetChildren(), std::vector<CTaskKav*>{other});
    EXPECT_EQ(app.GetTasks().Snapshot(), (std::vector<CTaskKav*>{root, other}));
}

// A refused delete is refused before anything goes: the check beside it answers the same.
TEST_F(ApplicationTree, DeletingATaskOutsideTheListIsRefusedWithNothingChanged) {
    CTaskKav* root = project.AddTask("Root");
    // stray is a local that is never entered in the project, so it is outside the task list even
    // though root holds it as a child.
    CTaskKav stray("Stray", kTaskPlain);
    // child is in the task list but hangs under stray, so a delete that went ahead would remove a
    // listed task.
    CTaskKav* child = project.AddTask("Child");
    stray.AddChild(child);
    root->AddChild(&stray);

    EXPECT_FALSE(app.CanDeleteTask(&stray));
    EXPECT_FALSE(app.DeleteTask(&stray));
    EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: Task Structure corrupted! [F0036]");
    EXPECT_EQ(app.GetTasks().Snapshot(), (std::vector<CTaskKav*>{root, child}));
    EXPECT_EQ(root->GetChildren(), std::vector<CTaskKav*>{&stray});
    EXPECT_EQ(stray.GetChildren(), std::vector<CTaskKav*>{child});
    // root holds the address of stray, which goes out of scope when the test ends; detaching it
    // leaves root without that pointer.
    root->RemoveChild(&stray);
}

TEST_F(ApplicationTree, DeletingARequirementWorksTheSameWay) {
    CRequirement* parent = project.AddRequirement("R1");
    CRequirement* child = project.AddRequirement("R1.1", parent);
    project.AddRequirement("R1.1.1", child);
    // The check agrees with the delete beforehand, and R1.1.1 goes with its parent.
    EXPECT_TRUE(app.CanDeleteRequirement(child));
    EXPECT_TRUE(app.DeleteRequirement(child));
    EXPECT_TRUE(parent->GetChildren().empty());
    EXPECT_EQ(app.GetRequirements().Snapshot(), std::vector<CRequirement*>{parent});

    // A requirement never entered in the project is refused with its own message, as a stray task
    // is.
    CRequirement stray("R9");
    EXPECT_FALSE(app.DeleteRequirement(&stray));
    EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: Requirement Structure corrupted! [F0162]");
}

TEST_F(ApplicationTree, AnObjectItsParentDoesNotHoldIsRefusedBeforeItsChildrenGo) {
    CTaskKav* root = project.AddTask("Root");
    CTaskKav* order = project.AddTask("Order", root);
    CTaskKav* pay = project.AddTask("Pay", order);
    CTaskKav* ship = project.AddTask("Ship", order);
    root->GetChildren().clear();  // the parent's list disagrees with the child's parent
    // The mismatch stops the delete, and Pay and Ship stay both in the list and under order.
    EXPECT_FALSE(app.DeleteTask(order));
    EXPECT_EQ(GetGlobalMessageBuffer(), "Cannot delete relationship: Task Order is not a child of task Root! [W0587]");
    EXPECT_EQ(app.GetTasks().Snapshot(), (std::vector<CTaskKav*>{root, order, pay, ship}));
    EXPECT_EQ(order->GetChildren(), (std::vector<CTaskKav*>{pay, ship}));

    CRequirement* parent = project.AddRequirement("R1");
    CRequirement* child = project.AddRequirement("R1.1", parent);
    CRequirement* grandchild = project.AddRequirement("R1.1.1", child);
    // The same mismatch for requirements: R1 no longer lists R1.1, though R1.1 still has R1 as its
    // parent.
    parent->GetChildren().clear();
    EXPECT_FALSE(app.DeleteRequirement(child));
    EXPECT_EQ(GetGlobalMessageBuffer(),
              "Cannot delete relationship: Requirement R1.1 is not a child of requirement R1! [W0998]");
    EXPECT_EQ(app.GetRequirements().Snapshot(), (std::vector<CRequirement*>{parent, child, grandchild}));
    EXPECT_EQ(child->GetChildren(), std::vector<CRequirement*>{grandchild});
}

// As the test management interface deletes the tasks it no longer holds: all of them or none.
TEST_F(ApplicationTree, DeletingTaskTreesWithATaskOutsideTheProjectChangesNothing) {
    CTaskKav* root = project.AddTask("Root", nullptr, kTaskFolder);
    CTaskKav* order = project.AddTask("Order", root);
    CTaskKav* caller = project.AddTask("Caller", root);
    CTaskStep* call = AddStep(*caller, "CallOrder");
    // The step makes Caller call Order, so a delete of Order that succeeds must also clear this
    // subtask link, as checked at the end.
    ASSERT_TRUE(call->SetSubTask(order));
    CTaskKav stray("Stray", kTaskPlain);

    // One stray in the batch refuses the whole batch: order stays listed and under root, and the
    // call still points at it.
    EXPECT_FALSE(DeleteTaskTrees(app, {order, &stray}));
    EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: Task Structure corrupted! [F0036]");
    EXPECT_EQ(app.GetTasks().Snapshot(), (std::vector<CTaskKav*>{root, order, caller}));
    EXPECT_EQ(root->GetChildren(), (std::vector<CTaskKav*>{order, caller}));
    EXPECT_EQ(call->GetSubTask(), order);

    EXPECT_TRUE(DeleteTaskTrees(app, {order}));
    EXPECT_EQ(app.GetTasks().Snapshot(), (std::vector<CTaskKav*>{root, caller}));
    EXPECT_EQ(call->GetSubTask(), nullptr);
}

TEST_F(ApplicationTree, InsertingATaskTreeMakesNamesUniqueAndFollowsThem) {
    project.AddTask("Order");
    CTaskKav* caller = project.AddTask("Caller");

    // Both pasted tasks have names the project already uses, Order and Caller.
    auto* pasted = new CTaskKav("Order", kTaskPlain);
    auto* pastedChild = new CTaskKav("Caller", kTaskPlain);
    pasted->AddChild(pastedChild);
    auto* ownStep = pasted->GetSteps().Add(
        new CTaskStep("S", "#@ORDER:Amount# > 0", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 0));
    // The event writes the pasted task's name as ORDER and the condition as order. Both become the
    // exact new name Order1, so the reference is matched without regard to case.
    ownStep->GetConditions().Add(new CConditionKav("C", "#@order:x# = 1"));
    // call sits in the project's Caller, outside the pasted tree. Its step name Order is still
    // renamed to Order1, because its subtask is the pasted task.
    auto* call = caller->GetSteps().Add(
        new CTaskStep("Order", "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 0));
    call->SetSubTask(pasted);

    app.InsertTaskTree(caller, pasted);

    EXPECT_EQ(pasted->GetName(), "Order1");
    EXPECT_EQ(pastedChild->GetName(), "Caller1");
    EXPECT_EQ(call->GetName(), "Order1");
    EXPECT_EQ(ownStep->GetEvent(), "#@Order1:Amount# > 0");
    EXPECT_EQ(ownStep->GetConditions()[0]->GetText(), "#@Order1:x# = 1");
    // Inserted tasks take the main file, and the child ends the task list after its parent.
    EXPECT_EQ(pasted->GetFile(), project.Main());
    EXPECT_EQ(pastedChild->GetFile(), project.Main());
    EXPECT_EQ(app.GetTasks().back(), pastedChild);
}

TEST_F(ApplicationTree, InsertingAWindowTreeEntersEveryWindowUnderAFreeName) {
    project.AddWindow("Main");
    // The window, its child and the existing window are all called Main. Each pasted window takes
    // the next free number in turn, Main1 then Main2, so the parent's new name already counts as
    // taken.
    auto* window = new CMainWinKav({.id = "Main"});
    auto* child = new CPushButtonKav({.id = "Main"});
    window->AddChild(child);

    app.InsertWindowTree(window);
    EXPECT_EQ(window->GetName(), "Main1");
    EXPECT_EQ(child->GetName(), "Main2");
    // Looking up main2 finds the child, so the window list finds names without regard to case.
    EXPECT_EQ(app.GetWindowList().FindByName("main2", project.Main()), child);
    EXPECT_EQ(child->GetFile(), project.Main());
}

TEST_F(ApplicationTree, MovingObjectsToAFileTakesADataSetWithEverythingInIt) {
    CDataSet* dataSet = project.AddDataSet("Customer", project.Lib());
    auto* field = dataSet->GetFields().Add(new CDataField("Age", 2));
    auto* eqClass = field->GetEqClasses().Add(new CDataEqClass("V1", 1));
    auto* record = dataSet->GetRecords().Add(new CDataRecord("Rec_V01", 1, kOriginManual));
    auto* effect = dataSet->GetEffects().Add(new CDataEffect("E1", dataSet));
    field->SetFile(project.Main());  // contents go with the set, whatever their own file
    CTaskKav* task = project.AddTask("Order", nullptr, kTaskPlain, project.Lib());
    CWindowKav* window = project.AddWindow("Main", nullptr, kWndMain, project.Lib());
    // stays is already in the main file and must remain there.
    CTaskKav* stays = project.AddTask("Stays");
    // The GUI builder lives in the global builder database, not the project, yet it moves too
    // because its file is the library.
    auto* builder = GetGuiBuilderDatabase().Add(new CGUIBuilder("Custom", 1000, 0));
    builder->SetFile(project.Lib());
    CConditionKav* meta = project.AddMetaCondition("C1", "#X#", project.Lib());

    EXPECT_TRUE(app.MoveObjectsToFile(project.Lib(), project.Main()));

    const std::string mainId = project.Main()->GetID();
    // Every moved object must agree in both its file pointer and its stored file id.
    for (const CKavroObj* object : std::initializer_list<const CKavroObj*>{
             dataSet, field, eqClass, record, effect, task, window, builder, meta}) {
        EXPECT_EQ(object->GetFile(), project.Main());
        EXPECT_EQ(object->GetFileId(), mainId);
    }
    EXPECT_EQ(stays->GetFile(), project.Main());
    // A null source file is refused.
    EXPECT_FALSE(app.MoveObjectsToFile(nullptr, project.Main()));
}

// A reference inside a pasted task names the task as it was copied, so it follows that task's
// new name, even where another pasted task takes the name the first one gets.
TEST_F(ApplicationTree, InsertedReferencesFollowTheTaskTheyNamedBeforeThePaste) {
    project.AddTask("A");
    auto* pasted = new CTaskKav("A", kTaskPlain);
    auto* child = new CTaskKav("A1", kTaskPlain);
    pasted->AddChild(child);
    auto* step = child->GetSteps().Add(
        new CTaskStep("S", "#@A:x# = #@a1:y#", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 0));

    // The project has A, so the pasted A becomes A1. The child, already named A1, then finds A1
    // taken and becomes A11. The event's #@a1:y# named the child before the paste, so it becomes
    // #@A11:y#, not #@A1:y#.
    app.InsertTaskTree(pasted, pasted);

    EXPECT_EQ(pasted->GetName(), "A1");
    EXPECT_EQ(child->GetName(), "A11");
    EXPECT_EQ(step->GetEvent(), "#@A1:x# = #@A11:y#");
}

// A copied folder nested as deep as VORNAK's packages may nest, pasted on a small stack.
TEST_F(ApplicationTree, InsertingATaskTreeDeeperThanTheStackEntersAndRenamesEveryTask) {
    const TaskChain chain = AddTaskChain(project);
    CTaskKav* callee = project.AddTask("Callee", chain.deepest, kTaskBuildingBlock);
    CTaskKav* caller = project.AddTask("Caller", chain.deepest);
    // The event names the chain's top and deepest folders, the caller in lower case, and a task
    // that is not pasted. Only the caller reference changes, because copied folders keep their
    // names.
    CTaskStep* call = caller->GetSteps().Add(
        new CTaskStep("Callee", "#@Level0:a# #@caller:b# #@Level4999:c# #@Other:d#", "", "", "", "", nullptr,
                      nullptr, 0, nullptr, 2, "", 0));
    call->SetSubTask(callee);
    CTaskKav* copy = nullptr;
    RunOnSmallStack([&] {
        copy = chain.top->Clone(kCloneChildren | kCloneKeepReferences);
        // The copy is relinked within itself before insertion. Its call step is then renamed
        // Callee1 along with the copied callee.
        copy->RelinkSubTasks(copy);
        app.InsertTaskTree(copy, copy);
    });
    const std::vector<CTaskKav*> copied = PreOrder(*copy);
    ASSERT_EQ(copied.size(), static_cast<size_t>(kDeepHierarchyLevels + 2));
    // Folders need no names of their own.
    EXPECT_EQ(copied[kDeepHierarchyLevels - 1]->GetName(), "Level4999");
    CTaskKav* callerCopy = copied.back();
    EXPECT_EQ(callerCopy->GetName(), "Caller1");
    CTaskStep* callCopy = callerCopy->GetSteps()[0];
    EXPECT_EQ(callCopy->GetName(), "Callee1");
    EXPECT_EQ(callCopy->GetEvent(), "#@Level0:a# #@Caller1:b# #@Level4999:c# #@Other:d#");
    EXPECT_EQ(app.GetTasks().Snapshot().back(), callerCopy);
    // The original step keeps its text; only the copy is rewritten.
    EXPECT_EQ(call->GetEvent(), "#@Level0:a# #@caller:b# #@Level4999:c# #@Other:d#");
}

// Pasted tasks whose names collide with the project's tasks and with each other: each takes the
// first free number of its name, without regard to case, where neither folders nor another
// file's tasks hold a name.
TEST_F(ApplicationTree, InsertingManyTasksWhoseNamesCollideNumbersEachAfterTheOthers) {
    // Task and Task2 are plain main-file tasks. Task3 is a folder and Task4 is in the library, so
    // only the first two block a pasted name.
    project.AddTask("Task");
    project.AddTask("Task2");
    project.AddTask("Task3", nullptr, kTaskFolder);
    project.AddTask("Task4", nullptr, kTaskPlain, project.Lib());
    project.AddTask("Order");
    const struct {
        std::string name;
        std::string given;
    } named[] = {{"Task", "Task1"}, {"Task", "Task3"}, {"Task", "Task4"}, {"task", "task5"},
                 {"Task1", "Task11"}, {"Task1", "Task12"}, {"Fresh", "Fresh"}};
    auto* pasted = new CTaskKav("Task", kTaskFolder);
    std::vector<CTaskKav*> children;
    for (const auto& child : named) children.push_back(new CTaskKav(child.name, kTaskPlain));
    constexpr int kOrders = 200;
    // The project already has Order, so the 200 clashing children become Order1 through Order200
    // in order.
    for (int order = 0; order < kOrders; ++order) children.push_back(new CTaskKav("Order", kTaskPlain));
    for (CTaskKav* child : children) ASSERT_TRUE(pasted->AddChild(child));

    app.InsertTaskTree(pasted, pasted);

    EXPECT_EQ(pasted->GetName(), "Task1") << "a folder takes a free name too";
    for (std::size_t index = 0; index < std::size(named); ++index)
        EXPECT_EQ(children[index]->GetName(), named[index].given) << index;
    for (int order = 0; order < kOrders; ++order)
        ASSERT_EQ(children[std::size(named) + order]->GetName(), "Order" + std::to_string(order + 1));
}

// A copied window nested as deep as a captured program's windows may nest, pasted on a small stack.
TEST_F(ApplicationTree, InsertingAWindowTreeDeeperThanTheStackEntersEveryWindow) {
    const WindowChain chain = AddWindowChain(project, project.AddWindow("Main"));
    CWindowKav* copy = nullptr;
    RunOnSmallStack([&] {
        copy = chain.top->Clone(kCloneChildren);
        app.InsertWindowTree(copy);
    });
    const std::vector<CWindowKav*> copied = PreOrder(*copy);
    ASSERT_EQ(copied.size(), static_cast<size_t>(kDeepHierarchyLevels));
    // The original chain already holds Level0, so the top copy becomes Level01. The deepest copy,
    // Level4999, is entered as Level49991.
    EXPECT_EQ(copy->GetName(), "Level01");
    EXPECT_EQ(app.GetWindowList().FindByName("Level49991", project.Main()), copied.back());
}
