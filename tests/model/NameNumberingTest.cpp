// Names numbered apart among the names in use: each must be the one a search from 1 finds at
// that moment, however the names came and went since the base was last numbered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/NameNumbering.h"

namespace {

struct Step {
    std::string what;  // add, remove, free
    std::string name;
    std::string expected = {};
};

std::string SearchFromOne(const TakenNames& names, const std::string& base) {
    for (int n = 1;; ++n)
        if (!names.Has(base + std::to_string(n))) return base + std::to_string(n);
}

TEST(NameNumbering, FreeNamesAreThoseOfASearchFromOne) {
    const std::vector<Step> steps = {
        {"free", "Block", "Block1"},
        {"add", "Block"},
        {"add", "block1"},
        {"add", "BLOCK3"},
        {"free", "Block", "Block2"},  // a gap
        {"add", "Block2"},
        {"free", "bLoCk", "bLoCk4"},  // case does not matter
        {"add", "Block4"},
        {"add", "Block4"},  // counted twice: one removal leaves it taken
        {"remove", "Block4"},
        {"free", "Block", "Block5"},
        {"remove", "BLOCK4"},
        {"free", "Block", "Block4"},
        {"remove", "Block1"},
        {"free", "Block", "Block1"},
        {"add", "Block1"},
        {"add", "Block4"},
        {"add", "Block5"},
        // Block12 is number 12 of Block and number 2 of Block1.
        {"add", "Block12"},
        {"free", "Block1", "Block11"},
        {"add", "Block11"},
        {"free", "Block1", "Block13"},
        {"add", "Block6"}, {"add", "Block7"}, {"add", "Block8"}, {"add", "Block9"}, {"add", "Block10"},
        {"free", "Block", "Block13"},
        {"remove", "Block12"},
        {"free", "Block1", "Block12"},
        {"free", "Block", "Block12"},
        // Leading zeros number nothing of Block, but 5 of Block0.
        {"add", "Block05"},
        {"free", "Block0", "Block01"},
        {"add", "Block01"}, {"add", "Block02"}, {"add", "Block03"}, {"add", "Block04"},
        {"free", "Block0", "Block06"},
        {"remove", "Block05"},
        {"free", "Block0", "Block05"},
        {"free", "Block", "Block12"},
        // A base of digits only, and an empty one.
        {"add", "71"},
        {"free", "7", "72"},
        {"remove", "71"},
        {"free", "7", "71"},
        {"add", "1"},
        {"free", "", "2"},
        {"remove", "1"},
        {"free", "", "1"},
    };
    TakenNames names;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what + " " + step.name);
        if (step.what == "add") {
            names.Add(step.name);
        } else if (step.what == "remove") {
            names.Remove(step.name);
        } else {
            const std::string expected = SearchFromOne(names, step.name);
            EXPECT_EQ(expected, step.expected);
            EXPECT_EQ(names.FirstFree(step.name), expected);
        }
    }
}

TEST(NameNumbering, ARenameGivesTheOldNameBack) {
    TakenNames names;
    names.Add("Task");
    names.Add("Task1");
    EXPECT_EQ(names.FirstFree("Task"), "Task2");
    names.Replace("Task1", "Task2");
    EXPECT_FALSE(names.Has("task1"));
    EXPECT_TRUE(names.Has("TASK2"));
    EXPECT_EQ(names.FirstFree("Task"), "Task1");
}

}  // namespace
