/*
 * Checks SmallPointerList<Item> against a std::vector<Item*> through random pushes, removals and
 * clears, comparing contents, size, ends, indexing and Contains after every change. A second test
 * checks that Remove takes out only the first of several equal entries, at two list sizes.
 */
#include "platform/SmallPointerList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Item is only declared, never defined, so the list can hold Item* values that are never
// dereferenced.
struct Item;
using List = SmallPointerList<Item>;

// Stand-ins: the list only stores and compares their addresses.
Item* Node(int i) { return reinterpret_cast<Item*>(static_cast<std::uintptr_t>(16 * (i + 1))); }

std::vector<Item*> Contents(const List& list) { return {list.begin(), list.end()}; }

// Random additions, removals and clearings, across the move from the list's own room to the heap
// and back down to none, against a vector doing the same.
TEST(SmallPointerList, KeepsTheOrderAndEntriesOfAVectorThroughAdditionsAndRemovals) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        List list;
        std::vector<Item*> model;
        // Every third round reserves 0 to 4 slots before the first push (rounds 0, 3, 6, 9 and 12
        // give 0, 3, 1, 4 and 2). Growth and removal then also run on a list that has reserved.
        if (round % 3 == 0) list.reserve(static_cast<size_t>(round % 5));
        for (int change = 0; change < 40; ++change) {
            // Only nine distinct addresses are drawn, so duplicates are common and Remove often
            // has several equal entries to choose from.
            Item* node = Node(static_cast<int>(random() % 9));
            // Of sixteen values, 0 clears, the ten not divisible by three push (1, 2, 4, 5, 7, 8,
            // 10, 11, 13, 14), and 3, 6, 9, 12 and 15 remove.
            const auto choice = random() % 16;
            if (choice == 0) {
                list.clear();
                model.clear();
            } else if (choice % 3 != 0) {
                list.push_back(node);
                model.push_back(node);
            } else {
                const auto at = std::find(model.begin(), model.end(), node);
                // Remove must report whether the address was present, exactly as std::find on the
                // model says, and must then leave the same order as erasing the first match.
                EXPECT_EQ(list.Remove(node), at != model.end());
                if (at != model.end()) model.erase(at);
            }
            ASSERT_EQ(Contents(list), model) << "round " << round << ", change " << change;
            ASSERT_TRUE(list == model);
            ASSERT_EQ(list.size(), model.size());
            ASSERT_EQ(list.empty(), model.empty());
            ASSERT_EQ(list.Contains(node), std::find(model.begin(), model.end(), node) != model.end());
            if (!model.empty()) {
                ASSERT_EQ(list.front(), model.front());
                ASSERT_EQ(list.back(), model.back());
            }
            for (size_t i = 0; i < model.size(); ++i) ASSERT_EQ(list[i], model[i]);
        }
    }
}

TEST(SmallPointerList, RemovesOnlyTheFirstOfEqualEntriesWhetherInPlaceOrOnTheHeap) {
    // An extra of 0 leaves three entries and 5 makes eight. The same removal of the first equal
    // entry therefore runs at both sizes the test's title names.
    for (int extra : {0, 5}) {
        List list;
        std::vector<Item*> model{Node(1), Node(2), Node(1)};
        for (int i = 0; i < extra; ++i) model.push_back(Node(10 + i));
        for (Item* node : model) list.push_back(node);
        EXPECT_TRUE(list.Remove(Node(1)));
        model.erase(model.begin());
        EXPECT_EQ(Contents(list), model);
        EXPECT_FALSE(list.Remove(Node(99)));
        EXPECT_EQ(Contents(list), model);
    }
}

}  // namespace
