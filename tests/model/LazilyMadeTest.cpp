#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/LazilyMade.h"

using Texts = std::vector<std::string>;

TEST(LazilyMade, AnUnmadePartReadsAsNewUntilEdited) {
    LazilyMade<Texts> part;
    EXPECT_FALSE(part.IsMade());
    EXPECT_TRUE(part.Get().empty());
    part.Edit().push_back("a");
    EXPECT_TRUE(part.IsMade());
    EXPECT_EQ(part.Get(), Texts{"a"});
    part.Forget();
    EXPECT_FALSE(part.IsMade());
    EXPECT_TRUE(part.Get().empty());
    // Forgetting one part leaves what the others read as new untouched.
    LazilyMade<Texts> other;
    EXPECT_TRUE(other.Get().empty());
}

TEST(LazilyMade, ACopyHasAPartOfItsOwn) {
    LazilyMade<Texts> source, copy, unmade;
    source.Edit() = {"a", "b"};
    copy = source;
    copy.Edit().push_back("c");
    EXPECT_EQ(source.Get(), (Texts{"a", "b"}));
    EXPECT_EQ(copy.Get(), (Texts{"a", "b", "c"}));
    source.Forget();
    EXPECT_EQ(copy.Get(), (Texts{"a", "b", "c"}));
    // Taking an unmade part unmakes the copy's.
    copy = unmade;
    EXPECT_FALSE(copy.IsMade());
}

// A field set to the value a new part holds leaves an unmade part unmade; a made part stores
// every value, the new part's too.
TEST(LazilyMade, AFieldSetToItsNewValueMakesNoPart) {
    struct Part {
        int number = 2;
        std::string text;
    };
    LazilyMade<Part> part;
    part.Set(&Part::number, 2);
    part.Set(&Part::text, std::string());
    EXPECT_FALSE(part.IsMade());
    part.Set(&Part::text, std::string("a"));
    ASSERT_TRUE(part.IsMade());
    part.Set(&Part::number, 3);
    part.Set(&Part::text, std::string());
    EXPECT_EQ(part.Get().number, 3);
    EXPECT_EQ(part.Get().text, "");
    part.Set(&Part::number, 2);
    EXPECT_EQ(part.Get().number, 2);
}
