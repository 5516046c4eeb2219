/*
 * Tests record generation by equivalence classes on a small two-field data set, checking the
 * records' values and names and how each run reports its outcome. A successful run shows exactly
 * one information message and returns 1. A failed run returns 0, leaves its warning in the global
 * message buffer and shows no message. Runs go through Generate, which clears the recorded
 * messages first, so Shown sees only the last run's message.
 */
#include <gtest/gtest.h>

#include "generation/DataGenSettings.h"
#include "generation/EqClassMethod.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"
#include "tests/generation/DataSetFixture.h"
#include "tests/support/GlobalState.h"

namespace {

// Every test starts from F1, with valid V1 and V2 and invalid I1, and F2, with the single valid
// class W1.
class EqClassMethodTest : public DataSetTest {
protected:
    void SetUp() override {
        AddField("F1", {{"V1"}, {"V2"}, Invalid("I1")});
        AddField("F2", {{"W1"}});
    }
    // The settings are valid, invalid, strategy, method and values, in that order; the defaults
    // ask for each class once with one representative value.
    int Generate(bool valid, bool invalid, int strategy = kEachClassOnce, int values = kOneRepresentative) {
        TestInteraction().messages.clear();
        return GenerateByEqClasses(dataSet, {valid, invalid, strategy, kEqClassMethod, values});
    }
    // The one message the run showed, with its caption.
    std::pair<std::string, std::string> Shown() const {
        // A count other than one fails the test, but the first message is still returned when
        // there is one.
        const auto& messages = TestInteraction().messages;
        EXPECT_EQ(messages.size(), 1u);
        if (messages.empty()) return {};
        EXPECT_EQ(messages[0].icon, MessageIcon::Information);
        return {messages[0].text, messages[0].caption};
    }
};

const std::pair<std::string, std::string> kNothingNew = {
    "No new records have been generated because the existing ones already fulfill the selected coverage criteria! "
    "[I0026]",
    "Nothing generated"};

}  // namespace

// Valid records come before invalid ones, and F2's only class W1 fills every row; the names
// coincide with the values here, but the next test shows names numbered V1, V2, V3 apart from
// values.
TEST_F(EqClassMethodTest, ValidAndInvalidRecordsEachClassOnce) {
    ASSERT_EQ(Generate(true, true), 1);
    EXPECT_EQ(AllValues(), (Rows{{"V1", "W1"}, {"V2", "W1"}, {"I1", "W1"}}));
    EXPECT_EQ(Names(), (Texts{"V1", "V2", "I1"}));
    EXPECT_EQ(Shown(), std::make_pair(std::string("3 new data records generated! [I0027]"),
                                      std::string("Generation successful")));
}

// The second identical run finds both classes of F1 and W1 already covered, so it adds nothing and
// says so.
TEST_F(EqClassMethodTest, ASecondRunFindsEveryRecordThereAlready) {
    ASSERT_EQ(Generate(true, false), 1);
    ASSERT_EQ(Generate(true, false), 1);
    EXPECT_EQ(Shown(), kNothingNew);
    EXPECT_EQ(Names(), (Texts{"V1", "V2"}));

    // A new class brings one new record, numbered after the others.
    dataSet.GetFields()[1]->GetEqClasses().Add(new CDataEqClass("W2", 1))->GetRepresentativeValues() = {"W2"};
    ASSERT_EQ(Generate(true, false), 1);
    EXPECT_EQ(AllValues(), (Rows{{"V1", "W1"}, {"V2", "W1"}, {"V2", "W2"}}));
    EXPECT_EQ(Names(), (Texts{"V1", "V2", "V3"}));
    EXPECT_EQ(Shown().first, "1 new data records generated! [I0027]");
}

// With F2 gone, F1 alone forms no pair, so no records exist and none are needed.
TEST_F(EqClassMethodTest, PairsOfASingleFieldGiveNothing) {
    dataSet.GetFields().Delete(dataSet.GetFields()[1]);
    ASSERT_EQ(Generate(true, false, kEachPairOnce), 1);
    EXPECT_TRUE(dataSet.GetRecords().empty());
    EXPECT_EQ(Shown(), kNothingNew);
}

// Nothing generated is said only where the existing records hold what was asked: a set that no
// record of the mode fits fails as each class once fails, and a run that was stopped says how
// many records it made.
TEST_F(EqClassMethodTest, NothingGeneratedIsSaidOnlyWhenTheRecordsHoldWhatWasAsked) {
    // With W1 marked invalid, F2 has no valid class, and every strategy fails with W0440 before
    // any message is shown.
    dataSet.GetFields()[1]->GetEqClasses()[0]->SetValid(0);
    for (int strategy : {kEachClassOnce, kEachPairOnce, kAllCombinations}) {
        EXPECT_EQ(Generate(true, false, strategy), 0) << strategy;
        EXPECT_EQ(GetGlobalMessageBuffer(), "There are no valid equivalence classes defined for field 'F2'! [W0440]");
        EXPECT_TRUE(TestInteraction().messages.empty());
    }

    dataSet.GetFields()[1]->GetEqClasses()[0]->SetValid(1);
    // The stop is requested before the run starts, so nothing is made, yet the run counts as a
    // success with zero records instead of nothing new.
    Progress stopped;
    stopped.RequestStop();
    for (int strategy : {kEachPairOnce, kAllCombinations}) {
        TestInteraction().messages.clear();
        const DataGenSettings pairsOrAll{true, false, strategy, kEqClassMethod, kOneRepresentative};
        ASSERT_EQ(GenerateByEqClasses(dataSet, pairsOrAll, &stopped), 1);
        EXPECT_TRUE(dataSet.GetRecords().empty());
        EXPECT_EQ(Shown(), std::make_pair(std::string("0 new data records generated! [I0027]"),
                                          std::string("Generation successful")));
    }
}

TEST_F(EqClassMethodTest, AllCombinationsWithAllSpecifiedValues) {
    dataSet.GetFields().DeleteAll();
    // Words carries the representatives a and b plus the bounds 1 and 9, so it has four values to
    // place.
    AddField("Text", {{"Words", true, {"a", "b"}, "1", "9"}, {"Other", true, {"o"}}});
    AddField("Flag", {{"On", true, {"on"}}, {"Off", true, {"off"}}});
    ASSERT_EQ(Generate(true, false, kAllCombinations, kAllSpecifiedValues), 1);
    // Words needs four records for its values, but appears in only two combinations.
    EXPECT_EQ(AllValues(), (Rows{{"a", "on"}, {"1", "off"}, {"o", "on"}, {"o", "off"}, {"9", "on"}, {"b", "off"}}));
    EXPECT_EQ(Names(), (Texts{"V1", "V2", "V3", "V4", "V5", "V6"}));
}

TEST_F(EqClassMethodTest, AFailedRunLeavesTheRecordsAsTheyWere) {
    // Deleting I1 leaves neither field with an invalid class; Rec_V01's values match no class, and
    // only the record's name is checked afterwards.
    dataSet.GetFields()[0]->GetEqClasses().Delete(dataSet.GetFields()[0]->GetEqClasses()[2]);
    AddRecord("Rec_V01", {"x", "y"});
    EXPECT_EQ(Generate(true, true), 0);  // the valid records were made before the invalid ones failed
    EXPECT_EQ(GetGlobalMessageBuffer(), "There are no invalid equivalence classes defined for field 'F2'! [W0441]");
    EXPECT_EQ(Names(), (Texts{"Rec_V01"}));
    EXPECT_TRUE(TestInteraction().messages.empty());
}

TEST_F(EqClassMethodTest, NothingRequestedGivesNothing) {
    ASSERT_EQ(Generate(false, false), 1);
    EXPECT_EQ(Shown(), kNothingNew);
}
