/*
 * Checks PackedTextList against a std::vector<std::string> that gets the same operations. A seeded
 * random test runs pushes, pops, copies and clears, and after every step compares contents, size,
 * emptiness and operator==. A fixed test pins down when two lists, or a list and a vector, compare
 * equal. Order, count and each text's bytes all count.
 */
#include "platform/PackedTextList.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Copies the texts in iteration order into a vector, so a failed ASSERT_EQ can print both sides as
// plain strings.
std::vector<std::string> Texts(const PackedTextList& list) { return {list.begin(), list.end()}; }

}  // namespace

// Random pushes, pops, clears and copies against a vector of strings: texts empty, with a zero
// byte, short and longer than a block's first room, so that the block grows and moves.
TEST(PackedTextList, KeepsTextsInOrderAsAVectorOfStrings) {
    // A fixed seed replays the same 2000 operations on every run, so the round number in a failure
    // message can be reproduced.
    std::mt19937 random(7);
    const std::string samples[] = {"", "s1", std::string("a\0b", 3), "0123456789AB", std::string(300, 'x')};
    PackedTextList list;
    std::vector<std::string> expected;
    for (int round = 0; round < 2000; ++round) {
        // Values 0 to 5 push, 6 and 7 pop, 8 copies, and 9 clears only one time in eight. Pushes
        // therefore outnumber removals and the list keeps growing. A pop drawn on an empty list
        // falls through to the clear branch, where clearing an empty list changes nothing.
        const unsigned what = random() % 10;
        if (what < 6) {
            const std::string& text = samples[random() % std::size(samples)];
            list.push_back(text);
            expected.push_back(text);
        } else if (what < 8 && !expected.empty()) {
            list.pop_back();
            expected.pop_back();
        } else if (what == 8) {
            // Both copy construction and assignment from a temporary copy must reproduce the same
            // texts in the same order.
            const PackedTextList copy = list;
            ASSERT_EQ(Texts(copy), expected);
            list = PackedTextList(copy);
        } else if (random() % 8 == 0) {
            list.clear();
            expected.clear();
        }
        ASSERT_EQ(Texts(list), expected) << "round " << round;
        ASSERT_EQ(list.size(), expected.size());
        ASSERT_EQ(list.empty(), expected.empty());
        // Equality with a vector is checked every round as well, not only the element-wise
        // contents.
        ASSERT_TRUE(list == expected);
    }
}

TEST(PackedTextList, EqualsOnlyTheSameTextsInTheSameOrder) {
    const PackedTextList ab = {"a", "b"};
    EXPECT_TRUE(ab == (PackedTextList{"a", "b"}));
    EXPECT_FALSE(ab == (PackedTextList{"b", "a"}));
    EXPECT_FALSE(ab == (PackedTextList{"ab"}));
    EXPECT_FALSE(ab == (PackedTextList{"a", "b", ""}));
    EXPECT_TRUE(ab == (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(ab == (std::vector<std::string>{"a"}));
    EXPECT_FALSE(ab == (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(PackedTextList() == std::vector<std::string>());
    PackedTextList emptied = ab;
    emptied.clear();
    EXPECT_TRUE(emptied == PackedTextList());
    EXPECT_TRUE(emptied.begin() == emptied.end());
}
