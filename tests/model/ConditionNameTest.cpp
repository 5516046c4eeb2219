/*
 * Checks that a condition's id follows each way of setting it, and that a clone keeps the id it
 * had when copied, apart from later changes to its source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/ConditionKav.h"

// Only meta-conditions are named; a condition keeps whatever name it was last given, and a copy
// keeps it too, apart from its source.
TEST(ConditionName, KeepsTheLastNameByEveryRoadAndCopiesIt) {
    struct Case {
        const char* what;
        std::string made;
        std::vector<std::string> set;
        std::string expected;
    };
    const Case cases[] = {
        {"unnamed", "", {}, ""},
        {"named when made", "Ready", {}, "Ready"},
        {"named later", "", {"Ready"}, "Ready"},
        {"renamed", "Ready", {"Done"}, "Done"},
        {"name taken away", "Ready", {""}, ""},
        {"taken away and named again", "Ready", {"", "Again"}, "Again"},
        {"a name longer than a short text", "", {std::string(40, 'n')}, std::string(40, 'n')},
    };
    // Each case builds a fresh condition, applies its names in order, then checks the id and the
    // unchanged text. It also checks a clone taken before the source is renamed.
    for (const Case& c : cases) {
        CConditionKav condition(c.made, "#W:$Enabled# = TRUE");
        for (const std::string& name : c.set) EXPECT_TRUE(condition.SetId(name)) << c.what;
        EXPECT_EQ(condition.GetId(), c.expected) << c.what;
        EXPECT_EQ(condition.GetTextRef(), "#W:$Enabled# = TRUE") << c.what;
        const std::unique_ptr<CConditionKav> copy(condition.Clone(0));
        condition.SetId("changed after the copy");
        EXPECT_EQ(copy->GetId(), c.expected) << c.what;
    }
}
