#include <gtest/gtest.h>

#include <functional>

#include "generation/EachPairOnceStrategy.h"
#include "tests/generation/StrategyFixture.h"

namespace {

using EachPairOnceTest = StrategyTest<EachPairOnceStrategy>;

struct WalkCase {
    const char* what;
    int mode;
    std::function<void()> build;
};

}  // namespace

TEST_F(EachPairOnceTest, KeepsTheCombinationsThatBringANewPairInOdometerOrder) {
    AddField("A", {{"A1"}, {"A2"}});
    AddField("B", {{"B1"}, {"B2"}});
    AddField("C", {{"C1"}, {"C2"}});
    ASSERT_EQ(Combine(kValidMode), 1);
    // A2 B2 C2 comes last and brings no pair that an earlier one lacked.
    EXPECT_EQ(Combinations(), (Rows{{"A1", "B1", "C1"},
                                    {"A1", "B1", "C2"},
                                    {"A1", "B2", "C1"},
                                    {"A1", "B2", "C2"},
                                    {"A2", "B1", "C1"},
                                    {"A2", "B1", "C2"},
                                    {"A2", "B2", "C1"}}));
    EXPECT_EQ(UseCounts(), (std::vector<int>{4, 3, 4, 3, 4, 3}));
}

TEST_F(EachPairOnceTest, InvalidRecordsHoldExactlyOneInvalidClass) {
    AddField("A", {{"A1"}, Invalid("I1")});
    AddField("B", {{"B1"}, Invalid("J1")});
    ASSERT_EQ(Combine(kInvalidMode), 1);
    EXPECT_EQ(Combinations(), (Rows{{"A1", "J1", "!"}, {"I1", "B1", "!"}}));
}

TEST_F(EachPairOnceTest, ASingleFieldHasNoPairs) {
    AddField("A", {{"A1"}, {"A2"}});
    EXPECT_EQ(Combine(kValidMode), 1);
    EXPECT_TRUE(combinations.empty());
}

TEST_F(EachPairOnceTest, AFieldWithoutClassesFails) {
    AddField("A", {{"A1"}});
    AddField("Bare", {});
    EXPECT_EQ(Combine(kValidMode), 0);
    EXPECT_EQ(Message(), "There are no valid equivalence classes defined for field 'Bare'! [W0442]");
}

TEST_F(EachPairOnceTest, LeavesOutOnlyChoicesThatWouldNotBeKept) { ExpectReferenceCombinations(300, 6, true); }

// Where the mode leaves a field only some of its classes (invalid records: a field holds the
// invalid class or a valid one as the rest allows), the walk still steps into no prefix from
// which it keeps nothing: into no more prefixes than the fields times the combinations it keeps.
TEST_F(EachPairOnceTest, AWalkStepsIntoNoMorePrefixesThanTheFieldsTimesTheCombinationsItKeeps) {
    const WalkCase cases[] = {
        {"the one field with an invalid class before the last", kInvalidMode,
         [this] {
             AddValidFields(24);
             AddField("K", {{"V1"}, {"V2"}, Invalid("X")});
             AddField("L", {{"W1"}, {"W2"}});
         }},
        {"two fields with an invalid class, far apart", kInvalidMode,
         [this] {
             AddField("K1", {{"V"}, Invalid("X")});
             AddValidFields(24);
             AddField("K2", {{"V"}, Invalid("Y")});
             AddField("L", {{"W1"}, {"W2"}});
         }},
        {"three fields with an invalid class, the last two far apart", kInvalidMode,
         [this] {
             AddField("K1", {{"V"}, Invalid("X")});
             AddField("K2", {{"V"}, Invalid("X")});
             AddValidFields(24);
             AddField("K3", {{"V"}, Invalid("Y")});
             AddField("L", {{"W1"}, {"W2"}});
         }},
        {"a field of invalid classes only, which every record's invalid class goes to", kInvalidMode,
         [this] {
             for (int f = 0; f < 24; ++f) AddField("F" + std::to_string(f), {{"A"}, {"B"}, Invalid("X")});
             AddField("Bad", {Invalid("Y"), Invalid("Z")});
         }},
        {"valid records beside invalid classes", kValidMode,
         [this] {
             for (int f = 0; f < 24; ++f) AddField("F" + std::to_string(f), {{"A"}, Invalid("X"), {"B"}, {"C"}});
         }},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        dataSet.GetFields().DeleteAll();
        c.build();
        const std::size_t fields = dataSet.GetFields().size();
        // Each step polls for a stop; a walk that takes too many is stopped rather than left to run.
        constexpr std::size_t kMostSteps = 200000;
        Progress progress;
        std::size_t steps = 0;
        progress.SetPollHook([&] {
            if (++steps == kMostSteps) progress.RequestStop();
        }, 0);
        ASSERT_EQ(Combine(c.mode, &progress), 1) << Message();
        EXPECT_LT(steps, kMostSteps);
        EXPECT_FALSE(combinations.empty());
        EXPECT_LE(steps, 1 + fields * combinations.size()) << combinations.size() << " combinations";
    }
}
