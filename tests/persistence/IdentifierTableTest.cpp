// The table of values by identifier that linking looks references up in.
#include <gtest/gtest.h>

#include <string>

#include "persistence/IdentifierTable.h"

namespace {

// Entered without room made first and far beyond the room Reset made, so that the table grows
// from nothing and again while full of keys; the first value of an identifier stays.
TEST(IdentifierTableTest, KeepsTheFirstValueOfEachIdentifierWhileItGrows) {
    for (const std::size_t room : {std::size_t{0}, std::size_t{3}, std::size_t{5000}}) {
        IdentifierTable<int> table;
        if (room > 0) table.Reset(room);
        EXPECT_EQ(table.Find("w0"), nullptr);
        for (int i = 0; i < 5000; ++i) EXPECT_TRUE(table.AddFirst("w" + std::to_string(i), i));
        EXPECT_TRUE(table.AddFirst("", -1));
        for (int i = 0; i < 5000; i += 7) EXPECT_FALSE(table.AddFirst("w" + std::to_string(i), -i));
        for (int i = 0; i < 5000; ++i) {
            const int* value = table.Find("w" + std::to_string(i));
            ASSERT_NE(value, nullptr) << i;
            EXPECT_EQ(*value, i);
        }
        ASSERT_NE(table.Find(""), nullptr);
        EXPECT_EQ(*table.Find(""), -1);
        EXPECT_EQ(table.Find("w5000"), nullptr);
        EXPECT_EQ(table.Find("w1 "), nullptr);
        EXPECT_EQ(table.Find("W1"), nullptr);

        table.Reset(1);
        EXPECT_EQ(table.Find("w1"), nullptr);
        EXPECT_TRUE(table.AddFirst("w1", 9));
        ASSERT_NE(table.Find("w1"), nullptr);
        EXPECT_EQ(*table.Find("w1"), 9);
    }
}

}  // namespace
