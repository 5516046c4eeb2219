/*
 * Tests the handling of records that generation appends after a data set's existing ones:
 * RemoveDuplicateRecords, RenumberRecords, SettleNewRecords and DiscardNewRecords. As the tests
 * use it, the count argument is the number of leading records that are old. Old records are kept
 * as they are, while new ones are compared against the old records and against earlier new ones,
 * by field values only. DataSetTest supplies the set, AddField, AddRecord and Names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generation/NewRecords.h"
#include "model/RecordValues.h"
#include "tests/generation/DataSetFixture.h"

namespace {
using NewRecordsTest = DataSetTest;
}

TEST_F(NewRecordsTest, DropsNewRecordsThatRepeatAnEarlierOneAndKeepsTheOldOnes) {
    AddField("F1", {});
    AddField("F2", {});
    AddRecord("Old1", {"a", "b"});
    AddRecord("Old2", {"a", "b"});  // a duplicate the user made stays
    AddRecord("New1", {"a", "b"});
    AddRecord("New2", {"ab", "c"});
    AddRecord("New3", {"a", "bc"});  // the same characters, other values
    AddRecord("New4", {"ab", "c"});
    AddRecord("New5", {"x"})->GetValues().Set(dataSet.GetFields()[1]->GetId(), "");
    AddRecord("New6", {"x"});  // a missing value equals the empty one
    // With two old records, only the new ones can go. New1 repeats Old1, New4 repeats New2 and
    // New6 repeats New5, so 3 are dropped.
    EXPECT_EQ(RemoveDuplicateRecords(dataSet, 2), 3);
    EXPECT_EQ(Names(), (Texts{"Old1", "Old2", "New2", "New3", "New5"}));
}

TEST_F(NewRecordsTest, ComparesTheFieldsValuesOnlyWhateverOtherKeysARecordHolds) {
    for (const char* name : {"F1", "F2", "F3"}) AddField(name, {});
    std::vector<std::string> ids;
    for (const CDataField* field : dataSet.GetFields()) ids.push_back(field->GetId());
    std::sort(ids.begin(), ids.end());
    AddRecord("Old", {"a", "b", "c"});
    // Keys of no field before, between and after the fields' own.
    CDataRecord* other = AddRecord("New1", {"a", "b", "c"});
    for (const std::string& key : {std::string(), ids[0] + "!", ids[1] + "!", ids[2] + "!"})
        other->GetValues().Set(key, "other");
    AddRecord("New2", {"a", "b"})->GetValues().Set(ids[0] + "!", "c");
    AddRecord("New3", {"a", "b"});
    // New1 matches Old once its keys of no field are ignored, and New3 matches New2, whose "c"
    // sits under no field's key; 2 are dropped.
    EXPECT_EQ(RemoveDuplicateRecords(dataSet, 1), 2);
    EXPECT_EQ(Names(), (Texts{"Old", "New2"}));
}

// Records that hold every field and no other key, as generated ones do.
TEST_F(NewRecordsTest, RecordsOfTheFieldsKeysAloneAreComparedByTheirValues) {
    AddField("F1", {});
    AddField("F2", {});
    AddRecord("Old", {"a", "b"});
    AddRecord("New1", {"a", "b"});
    AddRecord("New2", {"b", "a"});
    // Its numbers grow wide on the way to the values it ends with.
    CDataRecord* wide = AddRecord("New3", {"a", "c"});
    RecordValues many;
    for (int i = 0; i < 300; ++i) many.Set("k" + std::to_string(1000 + i), "w" + std::to_string(i));
    // The same field key is overwritten 300 times before it ends at "c".
    for (const auto& [key, value] : many) wide->GetValues().Set(dataSet.GetFields()[1]->GetId(), value);
    wide->GetValues().Set(dataSet.GetFields()[1]->GetId(), "c");
    AddRecord("New4", {"a", "c"});
    AddRecord("New5", {"", "b"});
    AddRecord("New6", {"a", ""});
    AddRecord("New7", {"", "b"});
    // New1 repeats Old, New4 repeats New3 and New7 repeats New5; New2 has the same values in
    // another order and stays.
    EXPECT_EQ(RemoveDuplicateRecords(dataSet, 1), 3);
    EXPECT_EQ(Names(), (Texts{"Old", "New2", "New3", "New5", "New6"}));
}

TEST_F(NewRecordsTest, RenumbersTheOriginsRecordsAroundNamesThatStay) {
    AddRecord("V1", {}, kOriginEqClassMethod);
    AddRecord("V5", {}, kOriginEqClassMethod);
    AddRecord("v3", {}, kOriginManual);
    AddRecord("V2", {}, kOriginDeltra);
    AddRecord("Custom", {}, kOriginEqClassMethod);  // no "V": keeps its name
    AddRecord("V1", {}, kOriginEqClassMethod);
    AddRecord("I7", {}, kOriginEqClassMethod, 0);
    AddRecord("Invalid", {}, kOriginEqClassMethod, 0);
    RenumberRecords(dataSet, kOriginEqClassMethod);
    // Valid records of the origin get V numbers, skipping numbers that other names hold: v3 counts
    // whatever its case, and so does V2. So V1, V5 and V1 become V1, V4 and V5, and the invalid I7
    // and Invalid become I1 and I2.
    EXPECT_EQ(Names(), (Texts{"V1", "V4", "v3", "V2", "Custom", "V5", "I1", "I2"}));
}

TEST_F(NewRecordsTest, SettlingCountsTheNewRecordsLeftAndDiscardingRestoresTheList) {
    AddField("F", {});
    AddRecord("Rec_V01", {"a"});
    AddRecord("V0", {"a"}, kOriginDeltra);
    AddRecord("V0", {"b"}, kOriginDeltra);
    // The first new record repeats Rec_V01 and is dropped; the second is renamed V1, so 1 new
    // record remains.
    EXPECT_EQ(SettleNewRecords(dataSet, 1, kOriginDeltra), 1);
    EXPECT_EQ(Names(), (Texts{"Rec_V01", "V1"}));
    AddRecord("V0", {"c"}, kOriginDeltra);
    // Every record after the first is removed.
    DiscardNewRecords(dataSet, 1);
    EXPECT_EQ(Names(), (Texts{"Rec_V01"}));
}
