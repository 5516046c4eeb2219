#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conditions/ConditionEvaluator.h"
#include "conditions/ParsedConditions.h"
#include "conditions/ValueTypes.h"
#include "model/Combination.h"
#include "model/Variable.h"
#include "platform/MessageBuffer.h"
#include "tests/support/ProjectBuilder.h"

namespace {

class ParsedConditionsTest : public ProjectTest {
protected:
    ParsedConditionsTest() {
        project.AddAttribute("A");
        project.AddWindow("X");
    }

    // What the evaluation of the text on the value of A gives, with the message it leaves in a
    // buffer that held another one.
    static std::string Evaluation(const std::string& text, const std::string& a) {
        CCombination combination;
        combination.AddVariable(new CVariable(":A", kTypeNum, a, "SetAttribute"));
        SetGlobalMessage("earlier");
        std::string value = "stale";
        bool constant = false;
        int type = -1;
        const int result = EvaluateConditionText(InitConditionContext(), text, value, constant, type, combination);
        return std::to_string(result) + "|" + std::to_string(type) + "|" + value + "|" + std::to_string(constant) +
               "|" + GetGlobalMessageBuffer();
    }
};

// Each text is evaluated on changing values, once without kept trees and then with them, twice
// over: a kept tree gives the values, types, failures and messages of a fresh parse.
TEST_F(ParsedConditionsTest, AKeptTreeEvaluatesAsAFreshParse) {
    const std::vector<std::string> texts = {
        "#:A# * 2 + 1",        "(#:A#) = \"\"",        "#:A# > 3 AND #X:$Exist#", "\"a\" & #:A#",
        "10 / #:A#",           "#ActiveWnd# = \"x\"", "#:A# +",                  "#Nowhere# = 1",
        "(#:A# - 1) / #:A#", "7",
    };
    const std::vector<std::string> values = {"4", "0", "", "-2"};
    std::vector<std::string> fresh;
    for (const std::string& text : texts)
        for (const std::string& a : values) fresh.push_back(Evaluation(text, a));

    const ParsedConditionsScope scope;
    for (int round = 0; round < 2; ++round) {
        size_t at = 0;
        for (const std::string& text : texts)
            for (const std::string& a : values) EXPECT_EQ(Evaluation(text, a), fresh[at++]) << text << " on " << a;
    }
}

TEST_F(ParsedConditionsTest, OnlyTheProjectsContextKeepsTreesAndOnlyWhileTheOuterScopeLives) {
    {
        const ParsedConditionsScope scope;
        ParsedConditions* kept = ParsedConditions::Active(InitConditionContext());
        ASSERT_NE(kept, nullptr);
        {
            const ParsedConditionsScope inner;  // shares the outer one's trees
            EXPECT_EQ(ParsedConditions::Active(InitConditionContext()), kept);
        }
        EXPECT_EQ(ParsedConditions::Active(InitConditionContext()), kept);
        // Effect conditions name the fields of the data set at hand.
        EXPECT_EQ(ParsedConditions::Active(InitConditionContext(kEffectConditionMode)), nullptr);
    }
    EXPECT_EQ(ParsedConditions::Active(InitConditionContext()), nullptr);
}

}  // namespace
