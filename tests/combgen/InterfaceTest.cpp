// Uses libmirvane.so as the main program does: its one header and its exported classes only.
#include <gtest/gtest.h>

#include <set>

#include "combgen/Mirvane.h"

namespace {

using Names = std::vector<std::string>;

// Each test drives one CExportQZ through its exported calls only. The calls return 1 on success
// and -1 on failure. After a failure GetErrorMessage holds the reason, and after a successful
// AddEffect it holds the normalised condition.
class InterfaceTest : public ::testing::Test {
protected:
    // Clearing before and after means each test starts and ends on an empty configuration.
    void SetUp() override { mirvane_.ClearConfiguration(); }
    void TearDown() override { mirvane_.ClearConfiguration(); }

    // Sets up two effect variables: Age has two valid effects that split the range at 18, and
    // Income has one for incomes up to 50. Valid generation therefore yields 2 × 1 = 2
    // combinations.
    void AddAgeAndIncome() {
        ASSERT_EQ(mirvane_.AddVariable("age", 0, 120), 1);
        ASSERT_EQ(mirvane_.AddVariable("income", 0, 100), 1);
        ASSERT_EQ(mirvane_.AddEffectVariable("Age", "class"), 1);
        ASSERT_EQ(mirvane_.AddEffectVariable("Income", "class"), 1);
        ASSERT_EQ(mirvane_.AddEffect("A1", 1, "#age# < 18", "Age", "young"), 1);
        ASSERT_EQ(mirvane_.AddEffect("A2", 1, "#age# >= 18", "Age", "adult"), 1);
        ASSERT_EQ(mirvane_.AddEffect("I1", 1, "#income# <= 50", "Income", "low"), 1);
    }

    CExportQZ mirvane_;
};

// Names are compared without regard to case within each kind: the variable Size clashes with SIZE,
// yet the effect variable Size may share the variable's name.
TEST_F(InterfaceTest, AddsVariablesOnceWithOrderedBorders) {
    // A lower border above the upper one is refused; the call after it shows that equal borders, 3
    // and 3, are accepted.
    EXPECT_EQ(mirvane_.AddVariable("x", 5, 3), -1);
    EXPECT_EQ(mirvane_.GetErrorMessage(), "Lower border must not be larger than upper border!");
    EXPECT_EQ(mirvane_.AddVariable("x", 3, 3), 1);  // nothing was added by the failure
    EXPECT_EQ(mirvane_.AddVariable("Size", -5, 5), 1);
    EXPECT_EQ(mirvane_.AddVariable("SIZE", 0, 1), -1);
    EXPECT_EQ(mirvane_.GetErrorMessage(), "Variable SIZE already existing!");
    EXPECT_EQ(mirvane_.AddVariable("\xC3\xA4rger", 0, 1), 1);
    EXPECT_EQ(mirvane_.AddVariable("\xC3\x84RGER", 0, 1), -1);  // case ignored beyond ASCII

    EXPECT_EQ(mirvane_.AddEffectVariable("Size", ""), 1);
    EXPECT_EQ(mirvane_.AddEffectVariable("size", ""), -1);
    EXPECT_EQ(mirvane_.GetErrorMessage(), "Effect variable size already existing!");

    // Effect names clash in any case even when the conditions differ (> 2 against > 3).
    EXPECT_EQ(mirvane_.AddEffect("Big", 1, "#size# > 2", "Size", "b"), 1);
    EXPECT_EQ(mirvane_.AddEffect("BIG", 1, "#size# > 3", "Size", "b"), -1);
    EXPECT_EQ(mirvane_.GetErrorMessage(), "Effect BIG already existing!");
}

TEST_F(InterfaceTest, AddEffectChecksTheEffectVariableFirstAndReturnsTheNormalisedCondition) {
    ASSERT_EQ(mirvane_.AddVariable("A", 0, 9), 1);
    ASSERT_EQ(mirvane_.AddVariable("B", 0, 9), 1);
    // The effect variable V is looked up before the condition is parsed, so even an unbalanced
    // text gets the missing-variable message rather than a syntax error.
    EXPECT_EQ(mirvane_.AddEffect("E", 1, "#A# <= 3", "V", "v"), -1);
    EXPECT_EQ(mirvane_.GetErrorMessage(), "Effect variable V is not existing!");
    EXPECT_EQ(mirvane_.AddEffect("E", 1, "not even parsed (", "V", "v"), -1);
    EXPECT_EQ(mirvane_.GetErrorMessage(), "Effect variable V is not existing!");

    // With no effect variable the effect is accepted, and the buffer then holds the condition as
    // parsed, wrapped in parentheses.
    EXPECT_EQ(mirvane_.AddEffect("E", 1, "#A# <= 3", "", ""), 1);
    EXPECT_EQ(mirvane_.GetErrorMessage(), "(#A# <= 3)");
    // A strict comparison is rewritten as an inclusive one: #A# < 3 becomes #A# <= (3 - 1), and
    // each operand of OR gets its own parentheses.
    EXPECT_EQ(mirvane_.AddEffect("F", 0, "#A# < 3 OR #B# = 2", "", ""), 1);
    EXPECT_EQ(mirvane_.GetErrorMessage(), "((#A# <= (3 - 1)) OR (#B# = 2))");

    // A trailing AND leaves the right operand missing, so the whole effect is refused with a
    // syntax message.
    EXPECT_EQ(mirvane_.AddEffect("G", 0, "#A# = 1 AND", "", ""), -1);
    EXPECT_EQ(mirvane_.GetErrorMessage(), "Syntax Error: Missing Operand!");
    EXPECT_EQ(mirvane_.AddEffect("G", 0, "%E AND #B# > 1", "", ""), 1);  // the failure left no G behind
}

TEST_F(InterfaceTest, CutsMessagesToTheBuffer) {
    const std::string longName(20000, 'n');
    ASSERT_EQ(mirvane_.AddVariable(longName, 0, 1), 1);
    EXPECT_EQ(mirvane_.AddVariable(longName, 0, 1), -1);
    // The expected text is "Variable " (9 characters) plus 9990 of the name, 9999 in all. The
    // message is cut to that length, so the rest of the name and " already existing!" are lost.
    EXPECT_EQ(mirvane_.GetErrorMessage(), "Variable " + std::string(9990, 'n'));
}

TEST_F(InterfaceTest, GeneratesValidCombinationsInEnumerationOrder) {
    AddAgeAndIncome();
    QZResultList results;
    // Flags 1 and 0 ask for valid combinations only. Age's effect varies, A1 then A2, and each is
    // paired with the single Income effect.
    ASSERT_EQ(mirvane_.GenerateEffectCombinations(1, 0, &results), 1) << mirvane_.GetErrorMessage();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]->EffectNames(), (Names{"A1", "I1"}));
    EXPECT_EQ(results[1]->EffectNames(), (Names{"A2", "I1"}));
    for (const auto& result : results) {
        EXPECT_EQ(result->GetValid(), 1);
        ASSERT_FALSE(result->Solutions().empty());
        const bool young = result->EffectNames()[0] == "A1";
        // Every solution must satisfy all conditions of its combination: age is below 18 exactly
        // when A1 is in it, and income is at most 50 because of I1.
        for (const QZSolutionMap& solution : result->Solutions()) {
            EXPECT_EQ(solution.at("age") < 18, young);
            EXPECT_LE(solution.at("income"), 50);
        }
    }
}

TEST_F(InterfaceTest, InvalidCombinationsHoldOneInvalidEffectAndExcludeTheOthers) {
    AddAgeAndIncome();
    // X1 and X2 are invalid effects with no effect variable. Asking for both kinds appends one
    // combination for each invalid effect after the two valid ones.
    ASSERT_EQ(mirvane_.AddEffect("X1", 0, "#income# > 90", "", ""), 1);
    ASSERT_EQ(mirvane_.AddEffect("X2", 0, "#age# > 100", "", ""), 1);
    QZResultList results;
    ASSERT_EQ(mirvane_.GenerateEffectCombinations(1, 1, &results), 1) << mirvane_.GetErrorMessage();
    std::vector<Names> names;
    for (const auto& result : results) names.push_back(result->EffectNames());
    // X1 shares income with I1, and X2 age with A1: from there on the valid effects go.
    const std::vector<Names> expected = {{"A1", "I1"}, {"A2", "I1"}, {"X1", "A1"}, {"X2"}};
    EXPECT_EQ(names, expected);
    for (const auto& result : results) {
        // A combination reports valid exactly when it starts with a valid effect, here A1 or A2.
        EXPECT_EQ(result->GetValid(), result->EffectNames()[0][0] == 'A' ? 1 : 0);
        // Each invalid condition holds only in the combination that starts with its effect. Valid
        // combinations therefore satisfy neither, and in the X2 combination income stays at most
        // 90 because X1 is excluded.
        for (const QZSolutionMap& solution : result->Solutions()) {
            const bool x1 = solution.at("income") > 90, x2 = solution.at("age") > 100;
            EXPECT_EQ(x1, result->EffectNames()[0] == "X1");
            EXPECT_EQ(x2, result->EffectNames()[0] == "X2");
        }
    }
}

// If the two texts were joined bare, x = 1 OR x = 2 AND y = 3 could group as x = 1 OR (x = 2 AND y
// = 3) and admit a y other than 3. Every solution here must have y = 3 and x of 1 or 2.
TEST_F(InterfaceTest, JoinedTextsKeepTheirOwnGrouping) {
    ASSERT_EQ(mirvane_.AddVariable("x", 0, 5), 1);
    ASSERT_EQ(mirvane_.AddVariable("y", 0, 5), 1);
    ASSERT_EQ(mirvane_.AddEffectVariable("A", ""), 1);
    ASSERT_EQ(mirvane_.AddEffectVariable("I", ""), 1);
    ASSERT_EQ(mirvane_.AddEffect("A1", 1, "#x# = 1 OR #x# = 2", "A", ""), 1);
    ASSERT_EQ(mirvane_.AddEffect("I1", 1, "#y# = 3", "I", ""), 1);
    QZResultList results;
    ASSERT_EQ(mirvane_.GenerateEffectCombinations(1, 0, &results), 1) << mirvane_.GetErrorMessage();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_FALSE(results[0]->Solutions().empty());
    for (const QZSolutionMap& solution : results[0]->Solutions()) {
        EXPECT_EQ(solution.at("y"), 3);
        EXPECT_TRUE(solution.at("x") == 1 || solution.at("x") == 2);
    }
}

TEST_F(InterfaceTest, CombinesEffectsWhoseJoinedNormalFormWouldBeTooLarge) {
    // Each effect alone has 16 conjunctions; joined they would have 4,096, of which 8 have a solution.
    const Names names = {"a", "b", "c"};
    for (const std::string& name : names) {
        ASSERT_EQ(mirvane_.AddVariable(name, 0, 30), 1);
        ASSERT_EQ(mirvane_.AddEffectVariable(name, ""), 1);
        const std::string v = "#" + name + "#";
        // Over 0 to 30 only two of each effect's conjunctions can be met, x < 1 and x > 4; across
        // three variables that gives 2 × 2 × 2 = 8.
        const std::string condition = v + " != 1 AND " + v + " != 2 AND " + v + " != 3 AND " + v + " != 4";
        ASSERT_EQ(mirvane_.AddEffect("Not" + name, 1, condition, name, ""), 1) << mirvane_.GetErrorMessage();
    }
    QZResultList results;
    ASSERT_EQ(mirvane_.GenerateEffectCombinations(1, 0, &results), 1) << mirvane_.GetErrorMessage();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->EffectNames(), (Names{"Nota", "Notb", "Notc"}));
    for (const std::string& name : names) {
        std::set<int> values;
        for (const QZSolutionMap& solution : results[0]->Solutions()) values.insert(solution.at(name));
        // the boundaries of both parts, x <= 0 and x >= 5, and nothing between
        EXPECT_TRUE(values.count(0) && values.count(5) && values.count(30)) << name;
        // Equal iterators mean the set holds nothing in [1, 5).
        EXPECT_EQ(values.lower_bound(1), values.lower_bound(5)) << name;
    }
}

// The parser's caps on nodes and characters hold for each effect's own text: the effects of a
// combination and the invalid effects it excludes may together pass them.
TEST_F(InterfaceTest, CombinesEffectsWhoseJoinedTextsPassTheCapsOfOneText) {
    const struct {
        const char* what;
        int effects;
        std::size_t nameLength;
    } cases[] = {
        {"six effects of 15 nodes each", 6, 1},
        {"three effects of over 2,000 characters each", 3, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, since SetUp runs only once for both.
        mirvane_.ClearConfiguration();
        Names variables, effects;
        for (int k = 0; k < c.effects; ++k) {
            // With nameLength 500 the name has 501 characters and each #name# has 503, so the four
            // of them alone make 2012 characters in a condition.
            const std::string name = std::string(c.nameLength, 'v') + std::to_string(k);
            variables.push_back(name);
            effects.push_back("E" + std::to_string(k));
            ASSERT_EQ(mirvane_.AddVariable(name, 0, 30), 1);
            ASSERT_EQ(mirvane_.AddEffectVariable(name, ""), 1);
            const std::string v = "#" + name + "#";
            const std::string condition = v + " != 1 AND " + v + " != 2 AND " + v + " != 3 AND " + v + " != 4";
            ASSERT_EQ(mirvane_.AddEffect(effects.back(), 1, condition, name, ""), 1) << mirvane_.GetErrorMessage();
        }
        // Neither w nor X belongs to an effect variable. The valid combination must exclude w < 0,
        // and the invalid one holds X followed by every valid effect.
        ASSERT_EQ(mirvane_.AddVariable("w", -5, 5), 1);
        ASSERT_EQ(mirvane_.AddEffect("X", 0, "#w# < 0", "", ""), 1);

        QZResultList results;
        ASSERT_EQ(mirvane_.GenerateEffectCombinations(1, 1, &results), 1) << mirvane_.GetErrorMessage();
        ASSERT_EQ(results.size(), 2u);
        Names invalid = {"X"};
        invalid.insert(invalid.end(), effects.begin(), effects.end());
        EXPECT_EQ(results[0]->EffectNames(), effects);
        EXPECT_EQ(results[1]->EffectNames(), invalid);
        for (const auto& result : results) {
            ASSERT_FALSE(result->Solutions().empty());
            for (const QZSolutionMap& solution : result->Solutions())
                EXPECT_EQ(solution.at("w") < 0, result->GetValid() == 0);  // X is excluded from the valid one
            for (const std::string& name : variables) {
                std::set<int> values;
                for (const QZSolutionMap& solution : result->Solutions()) values.insert(solution.at(name));
                EXPECT_TRUE(values.count(0) && values.count(5) && values.count(30)) << name;
                EXPECT_EQ(values.lower_bound(1), values.lower_bound(5)) << name;
            }
        }
    }
}

TEST_F(InterfaceTest, GenerationFailuresLeaveTheirMessage) {
    QZResultList results;
    // A stale record shows that a failing call empties the list.
    results.push_back(std::make_unique<CResultQZ>(1));
    // Flags 0 and 0 ask for nothing and are refused; a null list is refused with its own message.
    EXPECT_EQ(mirvane_.GenerateEffectCombinations(0, 0, &results), -1);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(mirvane_.GetErrorMessage(), "Please specify if you wish valid or/and invalid effect combinations!");
    EXPECT_EQ(mirvane_.GenerateEffectCombinations(1, 0, nullptr), -1);
    EXPECT_EQ(mirvane_.GetErrorMessage(), "Parameter 'resultList' must be a valid pointer!");

    EXPECT_EQ(mirvane_.GenerateEffectCombinations(1, 0, &results), 1);  // nothing configured
    EXPECT_TRUE(results.empty());

    // The invalid run fails; the valid records stay.
    AddAgeAndIncome();
    EXPECT_EQ(mirvane_.GenerateEffectCombinations(1, 1, &results), -1);
    EXPECT_EQ(mirvane_.GetErrorMessage(),
              "It is impossible to generate invalid combinations because no invalid effects are defined!");
    // These two are the A1/I1 and A2/I1 combinations from AddAgeAndIncome.
    EXPECT_EQ(results.size(), 2u);

    // A valid effect without an effect variable has no place in a combination. Generation refuses
    // it by name and drops the two earlier records.
    ASSERT_EQ(mirvane_.AddEffect("E", 1, "#age# = 1", "", ""), 1);
    EXPECT_EQ(mirvane_.GenerateEffectCombinations(1, 0, &results), -1);
    EXPECT_EQ(mirvane_.GetErrorMessage(), "Valid effect 'E' does not have a variable!");
    EXPECT_TRUE(results.empty());
}

TEST_F(InterfaceTest, BoundaryValuesOfOneEffect) {
    ASSERT_EQ(mirvane_.AddVariable("x", -10, 10), 1);
    ASSERT_EQ(mirvane_.AddEffect("Low", 0, "#x# <= 4", "", ""), 1);
    QZSolutionList maps = {{{"x", 4}}};
    // "LOW" finds Low regardless of case. The call appends one map, x at its lower border -10,
    // after the map the caller already had.
    ASSERT_EQ(mirvane_.GenerateBoundaryValues("LOW", &maps), 1);
    EXPECT_EQ(maps, (QZSolutionList{{{"x", 4}}, {{"x", -10}}}));  // the caller's map counts

    EXPECT_EQ(mirvane_.GenerateBoundaryValues("High", &maps), -1);
    EXPECT_EQ(mirvane_.GetErrorMessage(), "Effect High not existing!");
    EXPECT_EQ(mirvane_.GenerateBoundaryValues("Low", nullptr), -1);
    EXPECT_EQ(mirvane_.GetErrorMessage(), "Parameter 'mapList' must be a valid pointer to 'CMapStringToPtr'!");
}

}  // namespace
