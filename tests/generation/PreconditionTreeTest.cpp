#include <gtest/gtest.h>

#include "conditions/ParsedConditions.h"
#include "generation/SimulationSupport.h"
#include "model/ConditionKav.h"
#include "platform/MessageBuffer.h"
#include "tests/support/ProjectBuilder.h"

namespace {

class PreconditionTreeTest : public ProjectTest {};

// While a run keeps trees, conditions of one text share one, parsed with the messages of a
// parse of its own; a changed text has its own tree.
TEST_F(PreconditionTreeTest, AConditionParsesOnceForEachTextWhileTheScopeLives) {
    project.AddWindow("X");
    project.AddMetaCondition("M", "#X:$Exist#");
    CConditionKav condition("C", "%M AND TRUE");
    CConditionKav same("D", "%M AND TRUE");
    {
        const ParsedConditionsScope scope;
        SetGlobalMessage("earlier");
        CConditionTree* tree = PreconditionTree(condition);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(GetGlobalMessageBuffer(), "");
        SetGlobalMessage("earlier");
        EXPECT_EQ(PreconditionTree(same), tree);
        EXPECT_EQ(GetGlobalMessageBuffer(), "");

        condition.SetText("%Missing AND TRUE");
        for (int round = 0; round < 2; ++round) {
            ClearGlobalMessage();
            EXPECT_EQ(PreconditionTree(condition), nullptr);
            EXPECT_EQ(GetGlobalMessageBuffer(),
                      "One or more meta-IDs in condition '%Missing AND TRUE' are invalid! [W0055]");
        }
        condition.SetText("#X:$Exist# AND");
        for (int round = 0; round < 2; ++round) {
            SetGlobalMessage("earlier");
            EXPECT_EQ(PreconditionTree(condition), nullptr);
            EXPECT_EQ(GetGlobalMessageBuffer(), "Syntax Error: Missing Operand! [W0117]");
        }
        condition.SetText("#X:$Exist#");
        CConditionTree* changed = PreconditionTree(condition);
        ASSERT_NE(changed, nullptr);
        EXPECT_NE(changed, tree);
    }
    // Without a scope each call parses into the condition's own tree.
    CConditionTree* own = PreconditionTree(condition);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(condition.GetCachedTree(), own);
}

}  // namespace
