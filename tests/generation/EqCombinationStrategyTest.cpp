#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "generation/DataGenSettings.h"
#include "generation/EqClassValues.h"
#include "generation/EqCombinationStrategy.h"
#include "platform/MessageBuffer.h"
#include "tests/generation/DataSetFixture.h"

namespace {

class UnservableSetTest : public DataSetTest {
protected:
    // The strategy's result and message on the fixture's set.
    std::pair<int, std::string> Combine(int strategy, int mode) {
        ClearGlobalMessage();
        EqCombinationList combinations;
        const int result = MakeEqCombinationStrategy(strategy)->Combine(dataSet, mode, combinations, nullptr);
        return {result, result ? std::string() : GetGlobalMessageBuffer()};
    }
};

struct UnservableCase {
    const char* what;
    int mode;
    std::function<void()> build;
    const char* message;
};

}  // namespace

// No record of the mode can be made from these sets: every strategy refuses them before it walks
// the choices, with the message each class once gives for its first record.
TEST_F(UnservableSetTest, EveryStrategyRefusesASetThatNoRecordOfTheModeFits) {
    const UnservableCase cases[] = {
        {"valid records, a field without a valid class", kValidMode,
         [this] {
             AddValidFields(12);
             AddField("Bad", {Invalid("X")});
         },
         "There are no valid equivalence classes defined for field 'Bad'! [W0440]"},
        {"valid records, the first of two such fields is named", kValidMode,
         [this] {
             AddField("Bad1", {Invalid("X")});
             AddValidFields(12);
             AddField("Bad2", {Invalid("X")});
         },
         "There are no valid equivalence classes defined for field 'Bad1'! [W0440]"},
        {"invalid records, two fields without a valid class", kInvalidMode,
         [this] {
             AddValidFields(12);
             AddField("Bad1", {Invalid("X")});
             AddField("Bad2", {Invalid("Y"), Invalid("Z")});
         },
         "There are no valid equivalence classes defined for field 'Bad2'! [W0440]"},
        // Each class once's first record takes the invalid class of the first field that has one.
        {"invalid records, two such fields after a field with an invalid class", kInvalidMode,
         [this] {
             AddField("Mixed", {{"V"}, Invalid("I")});
             AddValidFields(12);
             AddField("Bad1", {Invalid("X")});
             AddField("Bad2", {Invalid("Y")});
         },
         "There are no valid equivalence classes defined for field 'Bad1'! [W0440]"},
        {"invalid records, no invalid class", kInvalidMode, [this] { AddValidFields(12); },
         "There are no invalid equivalence classes defined for field 'F11'! [W0441]"},
    };
    for (const UnservableCase& c : cases) {
        SCOPED_TRACE(c.what);
        dataSet.GetFields().DeleteAll();
        c.build();
        const std::pair<int, std::string> refused = {0, c.message};
        EXPECT_EQ(Combine(kEachClassOnce, c.mode), refused);
        EXPECT_EQ(Combine(kEachPairOnce, c.mode), refused);
        EXPECT_EQ(Combine(kAllCombinations, c.mode), refused);
    }
}

// A field without classes is named by each strategy's own message before anything else.
TEST_F(UnservableSetTest, AFieldWithoutClassesKeepsEachStrategysOwnMessage) {
    AddField("Bad", {Invalid("X")});
    AddField("Bare", {});
    EXPECT_EQ(Combine(kEachPairOnce, kValidMode).second,
              "There are no valid equivalence classes defined for field 'Bare'! [W0442]");
    EXPECT_EQ(Combine(kAllCombinations, kValidMode).second,
              "There are no valid equivalence classes defined for field 'Bare'! [W0715]");
    EXPECT_EQ(Combine(kEachClassOnce, kValidMode).second,
              "There are no valid equivalence classes defined for field 'Bad'! [W0440]");
}
