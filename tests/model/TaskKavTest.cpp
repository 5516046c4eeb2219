/*
 * Tests the task tree and copies of tasks: name rules, the parent-child hierarchy and queries over
 * it, sorting and relinking of children, cloning under combinations of clone flags, and equality
 * of a task and its copy. Several tests build hierarchies deeper than a small stack allows and run
 * the passes inside RunOnSmallStack, so the passes must not take a call frame per level. The
 * TaskCopy fixture gives one task a three-step graph, a data set, a requirement, a parameter, a
 * window and a called task, so that each clone test can see which of these a flag carries over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/CloneFlags.h"
#include "model/PreOrder.h"
#include "model/SubtreeMarks.h"
#include "model/TaskClipboard.h"
#include "platform/Clipboard.h"
#include "platform/MessageBuffer.h"
#include "tests/import/SmallStack.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/TaskChain.h"

using Names = std::vector<std::string>;
using TaskKav = ProjectTest;

TEST_F(TaskKav, NameRules) {
    CTaskKav* task = project.AddTask("T");
    CTaskKav* folder = project.AddTask("F", nullptr, kTaskFolder);
    EXPECT_TRUE(task->SetName(std::string(100, 'a')));
    // 100 characters are accepted and 101 refused, so the limit is inclusive.
    EXPECT_FALSE(task->SetName(std::string(101, 'a')));
    EXPECT_EQ(GetGlobalMessageBuffer(), "The task name must not be longer than 100 characters! [W0584]");
    EXPECT_FALSE(task->SetName("a b"));
    EXPECT_EQ(GetGlobalMessageBuffer(), "Illegal character ' ' in task name! [W0009]");
    // The refused names left the 100-character name in place.
    EXPECT_EQ(task->GetName(), std::string(100, 'a'));
    // Folders accept a space, but not an empty name.
    EXPECT_TRUE(folder->SetName("a b"));
    EXPECT_FALSE(folder->SetName(""));
    EXPECT_EQ(GetGlobalMessageBuffer(), "The task name must not be empty! [W0583]");
}

TEST_F(TaskKav, HierarchyRefusesCyclesAndDuplicates) {
    CTaskKav* root = project.AddTask("Root", nullptr, kTaskFolder);
    CTaskKav* child = project.AddTask("Child", root);
    CTaskKav* grandchild = project.AddTask("Grand", child);
    CTaskKav* other = project.AddTask("Other", nullptr, kTaskFolder);

    // Adding a task that is already a child is refused with W0585 rather than moving it.
    EXPECT_FALSE(root->AddChild(child));
    EXPECT_EQ(GetGlobalMessageBuffer(), "Task Child is already a child of task Root! [W0585]");
    for (CTaskKav* selfOrAncestor : {grandchild, root}) {
        SetGlobalMessage("");
        // Neither the grandchild itself nor its ancestor Root may become its child; both give
        // W0586.
        EXPECT_FALSE(grandchild->AddChild(selfOrAncestor));
        EXPECT_EQ(GetGlobalMessageBuffer(), "Illegal relationship: No cycles are allowed in the task hierarchy! [W0586]");
    }
    // Adding to another parent moves the child: the old parent's list empties and the stored
    // parent id changes.
    EXPECT_TRUE(other->AddChild(child));
    EXPECT_TRUE(root->GetChildren().empty());
    EXPECT_EQ(child->GetParentId(), other->GetID());
    // Depth counts the ancestors above the task, so Grand, under Child under Other, has depth 2.
    EXPECT_EQ(grandchild->GetDepth(), 2);
    // The search by name is case-sensitive: grand finds nothing.
    EXPECT_EQ(other->FindInHierarchy("Grand"), grandchild);
    EXPECT_EQ(other->FindInHierarchy("grand"), nullptr);
}

TEST_F(TaskKav, QueriesOverTheHierarchy) {
    CTaskKav* root = project.AddTask("Root", nullptr, kTaskFolder);
    CTaskKav* blocks = project.AddTask("Blocks", root, kTaskFolder);
    CTaskKav* block = project.AddTask("Block", blocks, kTaskBuildingBlock);
    CTaskKav* plain = project.AddTask("Plain", root);
    CTaskKav* emptyFolder = project.AddTask("Empty", nullptr, kTaskFolder);

    // Only Plain is counted below Root: the folder Blocks and the building block Block are not.
    EXPECT_EQ(root->CountTasks(), 1);
    EXPECT_TRUE(root->ContainsTask());
    EXPECT_TRUE(root->ContainsBuildingBlock());
    // ContainsTask is false for a folder holding only a building block, and for a building block
    // itself.
    EXPECT_FALSE(blocks->ContainsTask());
    EXPECT_FALSE(block->ContainsTask());
    EXPECT_FALSE(plain->ContainsBuildingBlock());
    EXPECT_FALSE(emptyFolder->ContainsTask());

    // HasModelledSteps needs a task below with at least two steps, so one step is not enough; the
    // collected set shows that every ancestor of that task counts too.
    EXPECT_FALSE(root->HasModelledSteps());
    AddStep(*block, "S1");
    EXPECT_FALSE(root->HasModelledSteps());
    AddStep(*block, "S2");
    EXPECT_TRUE(root->HasModelledSteps());
    // The same for every task at once.
    EXPECT_EQ(CollectModelledTasks(app.GetTasks()), (TaskSet{root, blocks, block}));

    // Flag 1 spreads to every task below: clearing it leaves Plain unmarked, setting it marks
    // Block.
    root->SetFlagRecursive(1, false);
    EXPECT_FALSE(plain->IsQuVornakTask());
    root->SetFlagRecursive(1, true);
    EXPECT_TRUE(block->IsQuVornakTask());
}

// A folder nested as deep as VORNAK's packages may nest, on a stack too small for a call per level:
// dropped into a VORNAK folder, every task below it becomes a VORNAK task. A call with a frame as
// small as this walk's needs some tens of thousands of levels to overflow.
TEST_F(TaskKav, MarkingAHierarchyDeeperThanTheStackReachesTheDeepestTask) {
    const TaskChain chain = AddTaskChain(project, kTaskPlain, 8 * kDeepHierarchyLevels);
    // Both passes run on the small stack, so they must walk the chain without one call frame per
    // level.
    RunOnSmallStack([&] {
        EXPECT_EQ(chain.top->CountTasks(), 1);
        chain.top->SetFlagRecursive(1, true);
    });
    // Checked after the small-stack run: the flag reached the last task of the chain.
    EXPECT_TRUE(chain.deepest->IsQuVornakTask());
}

// The clipboard may hold a copy of such a folder: the passes that follow a renamed or deleted
// called task over the project's tasks take the copy whole.
TEST_F(TaskKav, PassesOverACopiedHierarchyDeeperThanTheStackReachTheDeepestStep) {
    // The copied folders are owned here and never added to the project.
    std::vector<std::unique_ptr<CTaskKav>> copied;
    for (int level = 0; level < kDeepHierarchyLevels; ++level) {
        copied.push_back(std::make_unique<CTaskKav>("Copied" + std::to_string(level), kTaskFolder));
        if (level > 0) {
            // Each level is a folder under the one before; the last one holds the call step.
            ASSERT_TRUE(copied[level - 1]->AddChild(copied[level].get()));
        }
    }
    CTaskKav* callee = project.AddTask("Callee", nullptr, kTaskBuildingBlock);
    CTaskStep* call = AddStep(*copied.back(), "Callee");
    call->SetSubTask(callee);
    // The event names the called task, and the rename rewrites that part as well.
    call->SetEvent("#Callee:P#");
    PutClipboardObject(kTaskCopyFormat, copied.front().get());
    RunOnSmallStack([&] {
        ASSERT_TRUE(callee->SetName("Renamed"));
        // Renaming the references changes both the call's name and the task name inside its event.
        app.RenameTaskReferences(callee, "Callee", "Renamed");
        EXPECT_EQ(call->GetName(), "Renamed");
        EXPECT_EQ(call->GetEvent(), "#Renamed:P#");
        app.UpdateStepAttributes();
        app.UpdateSubtaskCalls(callee);
        // Removing the callee from all tasks unlinks the call in the deepest level of the
        // clipboard copy.
        app.RemoveReferencesFromTasks(nullptr, nullptr, callee, nullptr, nullptr);
        EXPECT_EQ(call->GetSubTask(), nullptr);
    });
}

TEST_F(TaskKav, SortingChildrenIsCaseSensitiveAndStable) {
    CTaskKav* root = project.AddTask("Root", nullptr, kTaskFolder);
    for (const char* name : {"b", "B", "a", "A"}) project.AddTask(name, root, kTaskFolder);
    CTaskKav* twin = project.AddTask("a", root, kTaskFolder);
    root->SortChildrenByName();
    Names names;
    for (const CTaskKav* child : root->GetChildren()) names.push_back(child->GetName());
    // Upper case sorts before lower case, and the two tasks named a keep the order they were added
    // in, so twin stays second of them.
    EXPECT_EQ(names, (Names{"A", "B", "a", "a", "b"}));
    EXPECT_EQ(root->GetChildren()[3], twin);
}

TEST_F(TaskKav, RelinkingFindsCalledTasksByName) {
    CTaskKav* root = project.AddTask("Root", nullptr, kTaskFolder);
    CTaskKav* caller = project.AddTask("Caller", root);
    CTaskKav* callee = project.AddTask("Callee", root, kTaskBuildingBlock);
    // A stack-held task with the callee's name, outside the project, serves as a stale link.
    CTaskKav stale("Callee", kTaskBuildingBlock);
    AddStep(*caller, "Call")->SetSubTask(&stale);
    // Relinking looks under root by name and replaces the stale subtask with the project's Callee.
    root->RelinkSubTasks(root);
    EXPECT_EQ(caller->GetSteps()[0]->GetSubTask(), callee);
}

class TaskCopy : public ProjectTest {
protected:
    // Start leads to A and B, and A to B, so B has two predecessors; the steps are listed in the
    // order Start, A, B, which the clone tests index by.
    CTaskKav* task = project.AddTask("Order");
    CTaskStep* start = AddStep(*task, "Start");
    CTaskStep* a = AddStepAfter(*task, "A", {start});
    CTaskStep* b = AddStepAfter(*task, "B", {start, a});
    CDataSet* data = project.AddDataSet("Customers");
    CRequirement* requirement = project.AddRequirement("R1");

    // Each kind of reference a clone may keep or drop is set here: data set, requirement,
    // parameter, start window, condition, loop data set and called task.
    void SetUp() override {
        task->SetDataSet(data);
        task->GetRequirements().push_back(requirement);
        task->GetParameters().Add(new CAttributeKav("P", 4, "d"));
        CWindowKav* window = project.AddWindow("Main");
        a->SetStartWindow(window);
        a->GetConditions().Add(new CConditionKav("C", "#Main# = 1"));
        b->SetLoopDataSet(data);
        b->SetSubTask(project.AddTask("Called", nullptr, kTaskBuildingBlock));
    }
};

TEST_F(TaskCopy, WithoutReferencesACopyHasStepsButNoGraph) {
    // Flag 0 copies the steps but none of the references: a new ID, no start step, connections,
    // data set, requirements or windows.
    std::unique_ptr<CTaskKav> copy(task->Clone(0));
    EXPECT_NE(copy->GetID(), task->GetID());
    EXPECT_EQ(copy->GetSteps().size(), 3u);
    EXPECT_EQ(copy->GetStartStep(), nullptr);
    EXPECT_EQ(copy->GetDataSet(), nullptr);
    EXPECT_TRUE(copy->GetRequirements().empty());
    for (const CTaskStep* step : copy->GetSteps()) {
        EXPECT_TRUE(step->GetSuccessors().empty());
        EXPECT_EQ(step->GetStartWindow(), nullptr);
    }
}

TEST_F(TaskCopy, WithReferencesTheGraphHasTheSameShape) {
    // kCloneKeepReferences rebuilds the connections between the copied steps and keeps the
    // references to the shared data set and requirement.
    std::unique_ptr<CTaskKav> copy(task->Clone(kCloneKeepReferences));
    const auto& steps = copy->GetSteps();
    EXPECT_EQ(copy->GetStartStep(), steps[0]);
    EXPECT_EQ(SuccessorNames(*steps[0]), (Names{"A", "B"}));
    EXPECT_EQ(SuccessorNames(*steps[1]), Names{"B"});
    EXPECT_EQ(PredecessorNames(*steps[2]), (Names{"Start", "A"}));
    // The successor is the copied B, not the source's.
    EXPECT_NE(steps[1]->GetSuccessors()[0], b);
    EXPECT_EQ(copy->GetDataSet(), data);
    EXPECT_EQ(copy->GetRequirements(), std::vector<CRequirement*>{requirement});
    EXPECT_EQ(steps[2]->GetLoopDataSet(), data);
}

TEST_F(TaskCopy, ACopyWithReferenceTextsEqualsItsSource) {
    // With the ID kept and the reference texts filled from the linked objects, the copy compares
    // equal to its source.
    std::unique_ptr<CTaskKav> copy(task->Clone(kCloneKeepId | kCloneKeepReferences | kCloneTextsFromObjects));
    EXPECT_TRUE(task->IsEqual(copy.get()));
    // The texts are the requirement's unique ID and the successor step IDs.
    EXPECT_EQ(copy->GetRequirementIds(), std::vector<std::string>{requirement->GetUniqueId()});
    EXPECT_EQ(copy->GetSteps()[1]->GetSuccessorIds(), std::vector<std::string>{b->GetId()});

    // Without flag 8 the copy refers to no requirement, so it equals only a task without one.
    std::unique_ptr<CTaskKav> unlinked(task->Clone(kCloneKeepId | kCloneTextsFromObjects));
    EXPECT_FALSE(task->IsEqual(unlinked.get()));
    // Once the source has no requirements either, the two compare equal, so equality takes the
    // requirements into account.
    task->GetRequirements().clear();
    EXPECT_TRUE(task->IsEqual(unlinked.get()));
}

// Linking a loaded task consumes its steps' successor texts: then its connections count.
TEST_F(TaskCopy, ALinkedTaskIsComparedByItsConnections) {
    std::unique_ptr<CTaskKav> copy(task->Clone(kCloneKeepId | kCloneKeepReferences | kCloneTextsFromObjects));
    // With the successor texts cleared, equality goes by the connections, which still match.
    for (CTaskStep* step : copy->GetSteps()) step->GetSuccessorIds().clear();
    EXPECT_TRUE(task->IsEqual(copy.get()));
    // Removing the copied A to B connection then makes the two differ.
    ASSERT_EQ(copy->DisconnectSteps(copy->GetSteps()[1], copy->GetSteps()[2]), 1);  // A -> B
    EXPECT_FALSE(task->IsEqual(copy.get()));
}

TEST_F(TaskCopy, EqualityNoticesEachKindOfDifference) {
    struct Change {
        const char* what;
        std::function<void(CTaskKav&)> apply;
    };
    const Change changes[] = {
        {"type", [](CTaskKav& t) { t.SetType(kTaskBuildingBlock); }},
        {"postcondition", [](CTaskKav& t) { t.SetPostcondition("x"); }},
        {"data set text", [](CTaskKav& t) { t.SetDataSetId("other"); }},
        {"start text", [](CTaskKav& t) { t.SetStartId("other"); }},
        {"step", [](CTaskKav& t) { t.GetSteps()[1]->SetPriority(5); }},
        {"successor text", [](CTaskKav& t) { t.GetSteps()[0]->GetSuccessorIds().pop_back(); }},
        {"parameter value", [](CTaskKav& t) { t.GetParameters()[0]->SetValue("D"); }},
        {"requirement text", [](CTaskKav& t) { t.GetRequirementIds()[0] = "other"; }},
    };
    // Each change is applied to a fresh copy that would otherwise compare equal, so a failure
    // names the one difference that equality missed.
    for (const Change& change : changes) {
        std::unique_ptr<CTaskKav> copy(task->Clone(kCloneKeepId | kCloneKeepReferences | kCloneTextsFromObjects));
        change.apply(*copy);
        EXPECT_FALSE(task->IsEqual(copy.get())) << change.what;
    }
    std::unique_ptr<CTaskKav> copy(task->Clone(kCloneKeepId | kCloneKeepReferences | kCloneTextsFromObjects));
    // The QuVornak flag and the children are not compared: a copy that differs only in these is
    // still equal.
    copy->SetQuVornakTask(1);
    copy->GetChildren().push_back(project.AddTask("Child"));
    EXPECT_TRUE(task->IsEqual(copy.get()));
}

TEST_F(TaskCopy, StoredTextsAndChildren) {
    task->SetParentId("stored-parent");
    task->GetRequirementIds().push_back("stored-req");
    project.AddTask("Sub", task);
    // Stored texts keep the stored requirement text, and the children flag copies Sub under the
    // copy with its parent and parent id set to the copy.
    std::unique_ptr<CTaskKav> copy(task->Clone(kCloneTextsAsStored | kCloneChildren));
    EXPECT_EQ(copy->GetRequirementIds(), std::vector<std::string>{"stored-req"});
    ASSERT_EQ(copy->GetChildren().size(), 1u);
    std::unique_ptr<CTaskKav> child(copy->GetChildren()[0]);
    EXPECT_EQ(child->GetName(), "Sub");
    EXPECT_EQ(child->GetParent(), copy.get());
    EXPECT_EQ(child->GetParentId(), copy->GetID());
}

// A copy of a folder nested as deep as VORNAK's packages may nest, on a stack too small for a call
// per level, as Copy and Paste make it: the children in their order, each level's copy its own,
// and a call inside the copy relinked to the copied task it calls.
TEST_F(TaskCopy, ACopyOfAHierarchyDeeperThanTheStackIsWholeAndRelinked) {
    const TaskChain chain = AddTaskChain(project);
    // Callee and Caller both sit under the deepest task, Callee first.
    CTaskKav* callee = project.AddTask("Callee", chain.deepest, kTaskBuildingBlock);
    CTaskKav* caller = project.AddTask("Caller", chain.deepest);
    AddStep(*caller, "Callee")->SetSubTask(callee);
    CTaskKav* copy = nullptr;
    RunOnSmallStack([&] {
        // Cloning with children and references, then relinking within the copy, both on the small
        // stack.
        copy = chain.top->Clone(kCloneChildren | kCloneKeepReferences);
        copy->RelinkSubTasks(copy);
    });
    // PreOrder lists the copy from the top down, so the deepest chain level is at index levels
    // minus 1, with its two children after it: levels plus 2 tasks in all.
    const std::vector<CTaskKav*> copied = PreOrder(*copy);
    // Each copied task is put under a unique_ptr so that it is deleted at the end of the test.
    std::vector<std::unique_ptr<CTaskKav>> owned(copied.begin(), copied.end());
    ASSERT_EQ(copied.size(), static_cast<size_t>(kDeepHierarchyLevels + 2));
    CTaskKav* deepestCopy = copied[kDeepHierarchyLevels - 1];
    EXPECT_EQ(deepestCopy->GetName(), chain.deepest->GetName());
    EXPECT_NE(deepestCopy, chain.deepest);
    ASSERT_EQ(deepestCopy->GetChildren().size(), 2u);
    CTaskKav* callerCopy = deepestCopy->GetChildren()[1];
    EXPECT_EQ(callerCopy->GetName(), "Caller");
    // Relinking pointed the copied call at the copied Callee, not at the original.
    EXPECT_EQ(callerCopy->GetSteps()[0]->GetSubTask(), deepestCopy->GetChildren()[0]);
}

TEST_F(TaskCopy, AFolderCopyKeepsNoGraph) {
    CTaskKav* folder = project.AddTask("Folder", nullptr, kTaskFolder);
    AddStep(*folder, "S");
    // Even with references kept, a copy of a folder gets no start step.
    std::unique_ptr<CTaskKav> copy(folder->Clone(kCloneKeepReferences));
    EXPECT_EQ(copy->GetStartStep(), nullptr);
}

TEST_F(TaskCopy, StepCopyFollowsItsTransition) {
    CWindowKav* window = project.AddWindow("Dlg");
    CTransitionKav* transition = project.AddTransition(window, "OK");
    transition->SetEvent("{Click}");
    a->SetTransition(transition);
    // Setting the transition renamed the step to the transition's name and cleared the condition
    // added in SetUp.
    EXPECT_EQ(a->GetName(), "OK");
    EXPECT_TRUE(a->GetConditions().empty());
    // The copy keeps the transition and takes its event, and its window as the start window.
    std::unique_ptr<CTaskStep> copy(a->Clone(kCloneKeepReferences));
    EXPECT_EQ(copy->GetTransition(), transition);
    EXPECT_EQ(copy->GetEvent(), "{Click}");
    EXPECT_EQ(copy->GetStartWindow(), window);
}

TEST(TaskStep, ABlankStepIsNotDefined) {
    std::unique_ptr<CTaskStep> step(MakeStep("s"));
    EXPECT_FALSE(step->IsDefined());
    step->SetEvent("{Click}");
    EXPECT_FALSE(step->IsDefined());  // an event needs its window
    // A description alone makes the step defined.
    step->SetDescription("d");
    EXPECT_TRUE(step->IsDefined());
}
