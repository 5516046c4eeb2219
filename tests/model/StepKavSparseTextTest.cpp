#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/StepKavSparseText.h"

TEST(StepKavSparseText, KeepsTheLastTextAssignedByEveryRoad) {
    struct Case {
        const char* name;
        std::vector<std::string> assigned;
        std::string expected;
    };
    const Case cases[] = {
        {"never set", {}, ""},
        {"set", {"x"}, "x"},
        {"set empty", {""}, ""},
        {"set then emptied", {"x", ""}, ""},
        {"emptied then set again", {"x", "", "y"}, "y"},
        {"a long text", {std::string(100, 'a')}, std::string(100, 'a')},
        {"bytes of every kind", {std::string("a\0\r\n\xC3\xA4", 6)}, std::string("a\0\r\n\xC3\xA4", 6)},
    };
    for (const Case& c : cases) {
        SparseText byCopy, byMove, byClone;
        for (const std::string& text : c.assigned) {
            byCopy = text;
            byMove = std::string(text);
            SparseText source(std::string{text});
            byClone = source;
        }
        EXPECT_EQ(byCopy.Get(), c.expected) << c.name;
        EXPECT_EQ(byMove.Get(), c.expected) << c.name;
        if (!c.assigned.empty()) {
            EXPECT_EQ(byClone.Get(), c.expected) << c.name;
        }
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
    EXPECT_EQ(&text.Get(), &held);
}
