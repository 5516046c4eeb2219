// The project-wide check that tasks do not call themselves.
#include <gtest/gtest.h>

#include "tests/import/SmallStack.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/Refusal.h"
#include "tests/support/TaskChain.h"

namespace {

// Tasks made through AddTask sit under root, a folder task set as the app's root before each test.
// Call adds a step named after the called task and makes it call that task. Called lists names in
// the order GetCalledTasks holds them.
class SubtaskRecursion : public ProjectTest {
protected:
    CTaskKav* root = project.AddTask("Root", nullptr, kTaskFolder);

    void SetUp() override { app.SetRootTask(root); }

    CTaskKav* AddTask(const std::string& name, CTaskKav* parent = nullptr) {
        return project.AddTask(name, parent ? parent : root);
    }
    static void Call(CTaskKav* caller, CTaskKav* called) { AddStep(*caller, called->GetName())->SetSubTask(called); }
    static std::vector<std::string> Called(CTaskKav* task) {
        std::vector<std::string> names;
        for (const CTaskKav* called : task->GetCalledTasks()) names.push_back(called->GetName());
        return names;
    }
};

}  // namespace

TEST_F(SubtaskRecursion, ATaskCallingItsAncestorIsRefused) {
    CTaskKav* parent = AddTask("P");
    CTaskKav* middle = AddTask("M", parent);
    CTaskKav* child = AddTask("C", middle);
    AddStep(*child, "Start");
    Call(child, parent);
    // Refusal gives the message of the failed check; W0580 names the ancestor and then the
    // descendant that calls it.
    EXPECT_EQ(Refusal([&] { return app.CheckSubtaskRecursion(); }),
              "Illegal relationship: Task 'P' is used in the task flow of its descendant task 'C'! [W0580]");

    CTaskKav* self = AddTask("Self");
    Call(self, self);
    // The child's call is removed so the P refusal no longer comes first and the self-call is
    // reported, naming Self as its own descendant.
    child->GetSteps().DeleteAll();
    EXPECT_EQ(Refusal([&] { return app.CheckSubtaskRecursion(); }),
              "Illegal relationship: Task 'Self' is used in the task flow of its descendant task 'Self'! [W0580]");
}

TEST_F(SubtaskRecursion, TasksCallingEachOtherAreNamedByTheFirstInTheTaskList) {
    CTaskKav* x = AddTask("X");
    CTaskKav* y = AddTask("Y");
    Call(x, y);
    Call(y, x);
    // X comes first in the task list and calls Y, so the message names Y as sub task of X.
    EXPECT_EQ(Refusal([&] { return app.CheckSubtaskRecursion(); }),
              "Illegal relationship: Task 'Y' is sub task of 'X' and vice versa! [W0579]");

    // Through a third task, the message names the task whose call closes the cycle.
    y->GetSteps().DeleteAll();
    CTaskKav* z = AddTask("Z");
    Call(y, z);
    Call(z, x);
    EXPECT_EQ(Refusal([&] { return app.CheckSubtaskRecursion(); }),
              "Illegal relationship: Task 'Z' is sub task of 'X' and vice versa! [W0579]");
}

TEST_F(SubtaskRecursion, ListsEndUpWithEveryTaskCalledDirectlyOrNot) {
    CTaskKav* a = AddTask("A");
    CTaskKav* b = AddTask("B");
    CTaskKav* c = AddTask("C");
    CTaskKav* d = AddTask("D");
    Call(a, c);
    Call(a, b);
    Call(a, c);
    Call(b, d);
    Call(c, d);
    // The check must drop this stale self-entry and rebuild A's list as C, B, D: C once despite
    // two calls, in first-call order, and D reached through B and C.
    a->GetCalledTasks().push_back(a);  // left over from an earlier check
    EXPECT_EQ(Refusal([&] { return app.CheckSubtaskRecursion(); }), "");
    EXPECT_EQ(Called(a), (std::vector<std::string>{"C", "B", "D"}));
    EXPECT_EQ(Called(b), std::vector<std::string>{"D"});
    EXPECT_TRUE(Called(d).empty());
    EXPECT_TRUE(app.CheckSubtaskRecursion());  // without a root task only the calls are checked
    app.SetRootTask(nullptr);
    EXPECT_TRUE(app.CheckSubtaskRecursion());
}

TEST_F(SubtaskRecursion, LongChainsAreCheckedAtOnce) {
    constexpr int kTasks = 1000;
    // Each T calls its only child, so the hierarchy nests as deep as the chain; each F calls the
    // task listed before it, whose list is complete by then.
    std::vector<CTaskKav*> chain;
    // Each T is made under the one before, so the hierarchy is 1000 deep. Each T also calls the
    // next, giving T0 999 called tasks.
    for (int i = 0; i < kTasks; ++i) chain.push_back(AddTask("T" + std::to_string(i), i ? chain.back() : nullptr));
    for (int i = 1; i < kTasks; ++i) Call(chain[i - 1], chain[i]);
    std::vector<CTaskKav*> flat;
    for (int i = 0; i < kTasks; ++i) flat.push_back(AddTask("F" + std::to_string(i)));
    // F999 calls F998 and so on down to F0, so F999 reaches all 999 others.
    for (int i = kTasks - 1; i > 0; --i) Call(flat[i], flat[i - 1]);

    EXPECT_EQ(Refusal([&] { return app.CheckSubtaskRecursion(); }), "");
    EXPECT_EQ(flat.back()->GetCalledTasks().size(), static_cast<size_t>(kTasks - 1));
    EXPECT_EQ(chain.front()->GetCalledTasks().size(), static_cast<size_t>(kTasks - 1));

    // F0 calling F999 closes a 1000-task cycle, reported as F1 and F0.
    Call(flat.front(), flat.back());
    EXPECT_EQ(Refusal([&] { return app.CheckSubtaskRecursion(); }),
              "Illegal relationship: Task 'F1' is sub task of 'F0' and vice versa! [W0579]");
}

// A hierarchy nested as deep as VORNAK's packages may nest, checked on a small stack; a task
// beside the deep one is still checked after it.
TEST_F(SubtaskRecursion, AHierarchyDeeperThanTheStackIsCheckedWhole) {
    const TaskChain chain = AddTaskChain(project, kTaskPlain);
    root->AddChild(chain.top);
    CTaskKav* beside = AddTask("Beside");
    AddStep(*chain.deepest, "Start");
    bool checked = false;
    // On failure the global message buffer is printed to show why the check refused.
    RunOnSmallStack([&] { checked = app.CheckSubtaskRecursion(); });
    EXPECT_TRUE(checked) << GetGlobalMessageBuffer();

    Call(chain.deepest, chain.top);
    std::string refusal;
    RunOnSmallStack([&] { refusal = Refusal([&] { return app.CheckSubtaskRecursion(); }); });
    EXPECT_EQ(refusal, "Illegal relationship: Task 'Level0' is used in the task flow of its descendant task "
                       "'Level4999'! [W0580]");

    chain.deepest->GetSteps().DeleteAll();
    // Beside calling Root is refused after the 5000-level chain has been walked, showing the check
    // goes on to tasks beyond the deep one.
    Call(beside, root);
    RunOnSmallStack([&] { refusal = Refusal([&] { return app.CheckSubtaskRecursion(); }); });
    EXPECT_EQ(refusal, "Illegal relationship: Task 'Root' is used in the task flow of its descendant task "
                       "'Beside'! [W0580]");
}
