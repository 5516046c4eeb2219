/*
 * Checks SparseText and SparseTextOr<T>, which hold one text each: the value read back must be the
 * last one assigned, whether it came by copy, by move or from another text. A copy must not share
 * storage with its source, and self-assignment must be harmless. The reference Get returns must
 * keep one address while the text changes. For SparseTextOr, T::kText is read until something else
 * is set or the text is cleared. A last test makes and frees thousands of texts in random order
 * and checks each keeps its own bytes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/StepKavSparseText.h"

TEST(StepKavSparseText, KeepsTheLastTextAssignedByEveryRoad) {
    struct Case {
        const char* name;
        std::vector<std::string> assigned;
        std::string expected;
    };
    // The byte case is built with an explicit length of 6 so the embedded NUL survives
    // construction; from a plain C string it would stop after "a".
    const Case cases[] = {
        {"never set", {}, ""},
        {"set", {"x"}, "x"},
        {"set empty", {""}, ""},
        {"set then emptied", {"x", ""}, ""},
        {"emptied then set again", {"x", "", "y"}, "y"},
        {"a long text", {std::string(100, 'a')}, std::string(100, 'a')},
        {"bytes of every kind", {std::string("a\0\r\n\xC3\xA4", 6)}, std::string("a\0\r\n\xC3\xA4", 6)},
    };
    // Each case is applied by three roads: assigning a string, assigning a moved temporary, and
    // assigning another SparseText. For {"x", "", "y"}, each road ends at "y" because every
    // assignment replaces the one before.
    for (const Case& c : cases) {
        SparseText byCopy, byMove, byClone;
        for (const std::string& text : c.assigned) {
            byCopy = text;
            byMove = std::string(text);
            // A fresh source each pass means byClone always takes its value from a separate
            // SparseText, never from a string.
            SparseText source(std::string{text});
            byClone = source;
        }
        EXPECT_EQ(byCopy.Get(), c.expected) << c.name;
        EXPECT_EQ(byMove.Get(), c.expected) << c.name;
        if (!c.assigned.empty()) {
            EXPECT_EQ(byClone.Get(), c.expected) << c.name;
        }
        // Copy construction must give the same text too, including "" for a text never set.
        EXPECT_EQ(SparseText(byCopy).Get(), c.expected) << c.name;
    }
}

TEST(StepKavSparseText, ACopyIsIndependentOfItsSource) {
    SparseText source(std::string("first"));
    SparseText copy(source);
    SparseText assigned;
    assigned = source;
    source = std::string("changed");
    EXPECT_EQ(copy.Get(), "first");
    EXPECT_EQ(assigned.Get(), "first");
    copy.clear();
    EXPECT_EQ(source.Get(), "changed");
    EXPECT_EQ(assigned.Get(), "first");
    assigned = assigned;  // a text assigned to itself stays
    EXPECT_EQ(assigned.Get(), "first");
    // Get returns a reference into assigned itself, so the setter receives an alias of its own
    // storage and must not lose it while replacing it.
    assigned = assigned.Get();  // and so does its own text, as a setter is given it
    EXPECT_EQ(assigned.Get(), "first");
    SparseText unset;
    // An unset text still gives a readable "" that can be assigned back without changing what it
    // reads.
    unset = unset.Get();
    EXPECT_EQ(unset.Get(), "");
}

// Callers hold the reference a step gives while they change the step, as they did when the
// text was a plain member.
TEST(StepKavSparseText, ASetTextKeepsItsPlaceWhileItChanges) {
    SparseText text(std::string("one"));
    const std::string& held = text.Get();
    text = std::string("two");
    EXPECT_EQ(held, "two");
    text.clear();
    EXPECT_EQ(held, "");
    text = std::string("three");
    // After being set, emptied and set again, Get must still return the same address the caller
    // holds.
    EXPECT_EQ(&text.Get(), &held);
}

// A text whose usual value is not empty: only an emptied text is told apart from one never set.
namespace {
// One supplies "1" as the value SparseTextOr<One> reads before anything else is set.
struct One {
    static constexpr const char* kText = "1";
};
}  // namespace

TEST(StepKavSparseText, AUsualValueHoldsUntilAnotherIsSet) {
    struct Case {
        const char* name;
        std::vector<std::string> assigned;
        bool cleared;
        std::string expected;
    };
    const Case cases[] = {
        {"never set", {}, false, "1"},
        {"set to the usual value", {"1"}, false, "1"},
        {"set empty", {""}, false, ""},
        {"cleared", {}, true, ""},
        {"set, then back to the usual value", {"2", "1"}, false, "1"},
        {"set and cleared", {"2"}, true, ""},
    };
    for (const Case& c : cases) {
        SparseTextOr<One> text;
        for (const std::string& value : c.assigned) text = value;
        if (c.cleared) text.clear();
        EXPECT_EQ(text.Get(), c.expected) << c.name;
        const SparseTextOr<One> copy(text);
        EXPECT_EQ(copy.Get(), c.expected) << c.name;
        SparseTextOr<One> assigned(std::string("9"));
        assigned = text;
        EXPECT_EQ(assigned.Get(), c.expected) << c.name;
        EXPECT_TRUE(assigned == text) << c.name;
    }
    // Never set reads "1" and set empty reads "", so the two must compare unequal.
    EXPECT_FALSE(SparseTextOr<One>() == SparseTextOr<One>(std::string("")));
}

// A generation makes and frees texts by the thousand, in no order: each keeps its own bytes,
// short or long, while the others come and go around it.
TEST(StepKavSparseText, ThousandsOfTextsMadeAndFreedInAnyOrderKeepTheirBytes) {
    // A fixed seed makes each run replay the same sequence of actions.
    std::mt19937 random(7);
    std::vector<std::unique_ptr<SparseText>> texts(5000);
    std::vector<std::string> expected(texts.size());
    const auto newText = [&](size_t slot, int round) {
        std::string text = std::to_string(slot) + ":" + std::to_string(round);
        // One time in three a run of 0 to 39 repeated letters is appended, so the texts mix short
        // and long lengths.
        if (random() % 3 == 0) text += std::string(random() % 40, static_cast<char>('a' + slot % 26));
        return text;
    };
    for (int round = 0; round < 6; ++round) {
        for (size_t slot = 0; slot < texts.size(); ++slot) {
            // The four actions are: free the slot, replace it with a new object, reassign the
            // existing object in place (only if there is one), or swap with a random slot, which
            // may be the slot itself.
            switch (random() % 4) {
                case 0:
                    texts[slot].reset();
                    expected[slot].clear();
                    break;
                case 1:
                    expected[slot] = newText(slot, round);
                    texts[slot] = std::make_unique<SparseText>(std::string(expected[slot]));
                    break;
                case 2:
                    if (!texts[slot]) break;
                    expected[slot] = newText(slot, round);
                    *texts[slot] = expected[slot];
                    break;
                default: {
                    const size_t other = random() % texts.size();
                    std::swap(texts[slot], texts[other]);
                    std::swap(expected[slot], expected[other]);
                }
            }
        }
        // An empty slot is compared as "", which matches the cleared expected text.
        for (size_t slot = 0; slot < texts.size(); ++slot)
            ASSERT_EQ(texts[slot] ? texts[slot]->Get() : std::string(), expected[slot]) << slot << " " << round;
    }
}
