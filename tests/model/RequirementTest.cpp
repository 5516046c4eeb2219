/*
 * Tests requirements built through the project builder: ID checks whose warnings are read back
 * from the global message buffer, and a parent–child hierarchy that refuses duplicates, cycles and
 * the removal of a child it does not have. Equality looks at texts alone. Cloning under clone
 * flags covers one node, a subtree, and a hierarchy deep enough that it is cloned on a small
 * stack.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/CloneFlags.h"
#include "model/PreOrder.h"
#include "platform/MessageBuffer.h"
#include "tests/import/SmallStack.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/TaskChain.h"

using Requirement = ProjectTest;

// IDs may hold up to 50 characters of any kind but may not be empty; each refusal writes its own
// warning.
TEST_F(Requirement, IdRules) {
    CRequirement* requirement = project.AddRequirement("R1");
    EXPECT_TRUE(requirement->SetID(std::string(50, 'x')));
    EXPECT_FALSE(requirement->SetID(std::string(51, 'x')));
    EXPECT_EQ(GetGlobalMessageBuffer(), "The ID must not be longer than 50 characters! [W0794]");
    EXPECT_FALSE(requirement->SetID(""));
    EXPECT_EQ(GetGlobalMessageBuffer(), "Please enter a valid requirement ID! [W0793]");
    EXPECT_TRUE(requirement->SetID("any chars: ä-/"));
    EXPECT_EQ(requirement->GetID(), "any chars: ä-/");
}

// Adding a child that is already there, the node itself or an ancestor is refused with a warning;
// adding under another parent moves the child out of its old one.
TEST_F(Requirement, HierarchyRefusesCyclesAndDuplicates) {
    CRequirement* r1 = project.AddRequirement("R1");
    CRequirement* r2 = project.AddRequirement("R2", r1);
    CRequirement* r3 = project.AddRequirement("R3", r2);
    CRequirement* other = project.AddRequirement("R9");

    EXPECT_FALSE(r1->AddChild(r2));
    EXPECT_EQ(GetGlobalMessageBuffer(), "Requirement R2 is already a child of requirement R1! [W1058]");
    for (CRequirement* selfOrAncestor : {r3, r1}) {
        // Cleared before each try, so the check sees this call's message.
        SetGlobalMessage("");
        EXPECT_FALSE(r3->AddChild(selfOrAncestor));
        EXPECT_EQ(GetGlobalMessageBuffer(),
                  "Illegal relationship: No cycles are allowed in the requirement hierarchy! [W0997]");
    }
    EXPECT_TRUE(other->AddChild(r3));
    EXPECT_TRUE(r2->GetChildren().empty());
    EXPECT_EQ(r3->GetParent(), other);
    // r3 has moved to other, so r2 can no longer let it go.
    EXPECT_FALSE(r2->RemoveChild(r3));
    EXPECT_EQ(GetGlobalMessageBuffer(),
              "Cannot delete relationship: Requirement R3 is not a child of requirement R2! [W0998]");
}

// Two requirements with one ID are equal whatever their children, until a text differs; a task
// with that ID never counts as equal.
TEST_F(Requirement, EqualityIgnoresIdentityAndHierarchy) {
    CRequirement* a = project.AddRequirement("R1");
    CRequirement* b = project.AddRequirement("R1");
    project.AddRequirement("child", b);
    EXPECT_TRUE(a->IsEqual(b));
    b->SetTitle("T");
    EXPECT_FALSE(a->IsEqual(b));
    EXPECT_FALSE(a->IsEqual(project.AddTask("R1")));
}

TEST_F(Requirement, CloneCopiesTheSubtreeWithFlag4) {
    CRequirement* root = project.AddRequirement("R1");
    CRequirement* child = project.AddRequirement("R2", root);
    project.AddRequirement("R3", child);
    child->SetDescription("d");

    // Without kCloneChildren the copy gets a new unique id and keeps its parent's id as text, but
    // no parent link and no children.
    std::unique_ptr<CRequirement> flat(child->Clone(kCloneTextsFromObjects));
    EXPECT_NE(flat->GetUniqueId(), child->GetUniqueId());
    EXPECT_EQ(flat->GetParentId(), root->GetUniqueId());
    EXPECT_EQ(flat->GetParent(), nullptr);
    EXPECT_TRUE(flat->GetChildren().empty());
    EXPECT_TRUE(flat->IsEqual(child));

    // With kCloneKeepId and kCloneChildren the subtree comes along with its unique ids, each copy
    // linked to its copied parent; each copy is freed under its own unique_ptr.
    std::unique_ptr<CRequirement> tree(root->Clone(kCloneKeepId | kCloneChildren));
    ASSERT_EQ(tree->GetChildren().size(), 1u);
    std::unique_ptr<CRequirement> childCopy(tree->GetChildren()[0]);
    ASSERT_EQ(childCopy->GetChildren().size(), 1u);
    std::unique_ptr<CRequirement> grandchildCopy(childCopy->GetChildren()[0]);
    EXPECT_EQ(childCopy->GetParent(), tree.get());
    EXPECT_EQ(grandchildCopy->GetParent(), childCopy.get());
    EXPECT_EQ(grandchildCopy->GetID(), "R3");
    EXPECT_EQ(childCopy->GetUniqueId(), child->GetUniqueId());
}

// A requirement hierarchy nested deeper than a small stack, as a file may give one, copied whole.
TEST_F(Requirement, CopiesOfHierarchiesDeeperThanTheStackTakeEveryLevel) {
    const Chain<CRequirement> chain =
        AddChain<CRequirement>(kDeepHierarchyLevels, [&](const std::string& id, CRequirement* parent, bool) {
            return project.AddRequirement(id, parent);
        });
    CRequirement* copy = nullptr;
    // The clone runs on a small stack, and every level must still be copied.
    RunOnSmallStack([&] { copy = chain.top->Clone(kCloneKeepId | kCloneChildren | kCloneTextsFromObjects); });
    // Preorder of a chain lists the levels top down, so the deepest comes last and its parent just
    // before it.
    const std::vector<CRequirement*> copied = PreOrder(*copy);
    ASSERT_EQ(copied.size(), static_cast<std::size_t>(kDeepHierarchyLevels));
    const CRequirement* deepest = copied.back();
    EXPECT_EQ(deepest->GetID(), "Level4999");
    EXPECT_EQ(deepest->GetUniqueId(), chain.deepest->GetUniqueId());
    EXPECT_EQ(deepest->GetParent(), copied[kDeepHierarchyLevels - 2]);
    EXPECT_EQ(deepest->GetParentId(), chain.deepest->GetParent()->GetUniqueId());
    // The copies are freed one by one.
    for (const CRequirement* each : copied) delete each;
}
