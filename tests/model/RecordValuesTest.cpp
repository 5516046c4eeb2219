#include "model/RecordValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string Listed(const RecordValues& values) {
    std::string text;
    for (const auto& [key, value] : values) text += key + "=" + value + " ";
    return text;
}

}  // namespace

TEST(RecordValuesTest, KeepsOneValuePerKeyInKeyOrderWhateverTheOrderOfSetting) {
    RecordValues values;
    for (const char* key : {"m", "b", "z", "a", "m", "c"}) values.Set(key, std::string(key) + "1");
    values.Set("b", "replaced");
    EXPECT_EQ(Listed(values), "a=a1 b=replaced c=c1 m=m1 z=z1 ");
    EXPECT_EQ(values.size(), 5u);
    EXPECT_EQ(values.at("c"), "c1");
    EXPECT_EQ(values.find("d"), values.end());
    EXPECT_EQ(values.count("zz"), 0u);
    EXPECT_THROW(values.at(""), std::out_of_range);

    EXPECT_EQ(values.erase("c"), 1u);
    EXPECT_EQ(values.erase("c"), 0u);
    EXPECT_EQ(values.erase("0"), 0u);
    EXPECT_EQ(Listed(values), "a=a1 b=replaced m=m1 z=z1 ");
}

TEST(RecordValuesTest, ComparesByKeysAndValuesAndAListKeepsAKeysFirstValue) {
    const RecordValues listed = {{"f2", "x"}, {"f1", ""}, {"f2", "y"}};
    EXPECT_EQ(Listed(listed), "f1= f2=x ");
    RecordValues same;
    same.Set("f1", "");
    same.Set("f2", "x");
    EXPECT_EQ(listed, same);
    same.Set("f2", "y");
    EXPECT_NE(listed, same);
    EXPECT_NE(listed, (RecordValues{{"f1", ""}, {"f3", "x"}}));
    EXPECT_NE(listed, (RecordValues{{"f1", ""}}));
    EXPECT_TRUE(RecordValues().empty());

    // Keys alone, whatever the values.
    EXPECT_TRUE(listed.SameKeys(same));
    EXPECT_FALSE(listed.SameKeys(RecordValues{{"f1", ""}, {"f3", "x"}}));
    EXPECT_FALSE(listed.SameKeys(RecordValues{{"f1", ""}}));
    EXPECT_FALSE(RecordValues().SameKeys(listed));
    RecordValues emptied = {{"f1", ""}};
    emptied.erase("f1");
    EXPECT_TRUE(emptied.SameKeys(RecordValues()));
}

TEST(RecordValuesTest, ACopyKeepsItsOwnValuesWhenTheOriginalChangesOrGoes) {
    auto original = std::make_unique<RecordValues>(RecordValues{{"k", "v1"}, {"j", "w"}});
    RecordValues copy = *original;
    copy.Set("k", "v2");
    EXPECT_EQ(Listed(*original), "j=w k=v1 ");
    original->Set("j", "changed");
    original->erase("k");
    EXPECT_EQ(Listed(copy), "j=w k=v2 ");
    original.reset();
    // Texts no record holds any longer may be stored anew for others.
    const RecordValues others = {{"a", "b"}, {"c", "d"}, {"e", "f"}};
    EXPECT_EQ(Listed(copy), "j=w k=v2 ");
    copy = others;
    EXPECT_EQ(Listed(copy), "a=b c=d e=f ");
    EXPECT_EQ(copy, others);
}

TEST(RecordValuesTest, CopiesShareTheirKeysUntilOneOfThemAddsOrRemovesOne) {
    const RecordValues blank = {{"b", ""}, {"a", ""}, {"c", ""}};
    RecordValues first = blank;
    RecordValues second = blank;
    first.SetAt(static_cast<std::size_t>(first.find("b") - first.begin()), "1");
    second.Set("d", "4");
    second.erase("a");
    RecordValues third = second;
    third.Set("a", "x");
    EXPECT_EQ(Listed(blank), "a= b= c= ");
    EXPECT_EQ(Listed(first), "a= b=1 c= ");
    EXPECT_EQ(Listed(second), "b= c= d=4 ");
    EXPECT_EQ(Listed(third), "a=x b= c= d=4 ");
    // The same keys reached apart compare as equal as shared ones.
    RecordValues rebuilt = {{"a", ""}, {"b", "1"}, {"c", ""}};
    EXPECT_EQ(first, rebuilt);
    EXPECT_NE(first, blank);
    EXPECT_THROW(first.SetAt(3, "out"), std::out_of_range);
}

TEST(RecordValuesTest, ValuesKeepTheirTextsWhenTheRecordNeedsWiderNumbers) {
    const RecordValues small = {{"a", "first"}, {"b", "second"}};
    // Enough texts held at once that their numbers pass one and then two bytes.
    RecordValues many;
    many.reserve(70000);
    for (int i = 0; i < 70000; ++i) many.Set("k" + std::to_string(100000 + i), "v" + std::to_string(i));
    RecordValues wide = small;
    wide.Set("c", "v69999");
    EXPECT_EQ(Listed(wide), "a=first b=second c=v69999 ");
    wide.erase("c");
    EXPECT_EQ(wide, small);
    EXPECT_EQ(wide.HashOfValues(), small.HashOfValues());
    wide.Set("a", "v300");
    EXPECT_EQ(Listed(wide), "a=v300 b=second ");
    // Room to spare but not the width: a key added between the others widens the values in place.
    RecordValues roomy = {{"a", "first"}, {"c", "second"}};
    roomy.Set("b", "v69998");
    EXPECT_EQ(Listed(roomy), "a=first b=v69998 c=second ");
    EXPECT_EQ(many.size(), 70000u);
    EXPECT_EQ(many.at("k100000"), "v0");
    EXPECT_EQ(many.at("k169999"), "v69999");
    EXPECT_EQ(Listed(small), "a=first b=second ");
}

TEST(RecordValuesTest, ABlankGivesEveryKeyItsPlaceThoughAKeyComeTwice) {
    const BlankValues blank({"c", "a", "c", "b"});
    EXPECT_EQ(Listed(blank.values), "a= b= c= ");
    EXPECT_EQ(blank.places, (std::vector<std::size_t>{2, 0, 2, 1}));
    RecordValues filled = blank.values;
    filled.SetAt(blank.places[3], "2");
    filled.SetAt(blank.places[0], "3");
    EXPECT_EQ(Listed(filled), "a= b=2 c=3 ");
    EXPECT_EQ(Listed(blank.values), "a= b= c= ");
}

TEST(RecordValuesTest, AFilledBlankKeepsItsTextsWhenTheHeldOnesGo) {
    const BlankValues blank({"c", "a", "c", "b"});
    RecordValues filled;
    {
        const HeldText one("1");
        const HeldText two("2");
        const HeldText three("3");
        const HeldText own("held by the filled record alone");
        filled = blank.Filled({&one, &two, &three, &own});
    }
    // A key that comes twice takes its later column's text.
    EXPECT_EQ(Listed(filled), "a=2 b=held by the filled record alone c=3 ");
    EXPECT_EQ(filled, (RecordValues{{"a", "2"}, {"b", "held by the filled record alone"}, {"c", "3"}}));
    EXPECT_TRUE(filled.SameKeys(blank.values));
    EXPECT_EQ(Listed(blank.values), "a= b= c= ");

    // Texts enough that some number needs more than a byte.
    std::vector<std::string> keys;
    std::vector<HeldText> texts;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        keys.push_back("k" + std::to_string(1000 + i));
        texts.emplace_back("w" + std::to_string(i));
        expected += keys.back() + "=w" + std::to_string(i) + " ";
    }
    std::vector<const HeldText*> columns;
    for (const HeldText& text : texts) columns.push_back(&text);
    EXPECT_EQ(Listed(BlankValues(keys).Filled(columns)), expected);
}

// Keys of one long beginning, as identifiers made in one millisecond are, that differ in a byte
// of their own, in their length, in a zero byte or in a byte above 127: each finds its place as
// the keys' order of bytes has it.
TEST(RecordValuesTest, ABlankOrdersKeysOfALongCommonBeginningByTheirBytes) {
    using namespace std::string_literals;
    const std::vector<std::string> keys = {"2412141x",       "2412141xyzabcdefgh", "2412141xyzabcdefg", "2412141",
                                           "2412141\0z"s, "2412141\0"s,         "2412141\xC3x",       "2412141xyzabcdefgh",
                                           "2412141A",     "2412141xyzabcdefgi"};
    const BlankValues blank(keys);
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    ASSERT_EQ(blank.values.size(), sorted.size());
    std::size_t at = 0;
    for (const auto& [key, value] : blank.values) EXPECT_EQ(key, sorted[at++]);
    for (std::size_t column = 0; column < keys.size(); ++column) EXPECT_EQ(sorted[blank.places[column]], keys[column]) << column;
}

TEST(RecordValuesTest, SetAllGivesEachKeyTheValueAsSettingEachWould) {
    const RecordValues shared = {{"b", "1"}, {"d", "2"}, {"f", "3"}};
    struct Case {
        RecordValues start;
        std::vector<std::string_view> keys;
    };
    std::vector<Case> cases;
    cases.push_back({RecordValues(), {"a", "c"}});
    // Keys before, between, on and after those held.
    cases.push_back({shared, {"a", "b", "c", "e", "g"}});
    cases.push_back({shared, {"b", "f"}});
    cases.push_back({RecordValues{{"x", "9"}}, {"a"}});
    for (Case& c : cases) {
        RecordValues expected = c.start;
        for (std::string_view key : c.keys) expected.Set(key, "new");
        RecordValues merged = c.start;
        merged.SetAll(c.keys, "new");
        EXPECT_EQ(Listed(merged), Listed(expected));
        EXPECT_EQ(merged, expected);
        // A copy that shared its keys keeps them.
        EXPECT_EQ(Listed(shared), "b=1 d=2 f=3 ");
        merged.Set("zz", "later");
        EXPECT_EQ(merged.at("zz"), "later");
    }
    // A value whose number needs more room than those held.
    RecordValues many;
    for (int i = 0; i < 300; ++i) many.Set("k" + std::to_string(1000 + i), "v" + std::to_string(i));
    RecordValues narrow = {{"m", "v1"}};
    narrow.SetAll({"a", "n"}, "v299");
    EXPECT_EQ(Listed(narrow), "a=v299 m=v1 n=v299 ");
}

TEST(RecordValuesTest, EqualTextsStayOneTextWhileTheTextsComeAndGoByTheThousand) {
    // Records compare by the numbers of their texts: two records set alike are equal only while
    // each text is found again however many texts were held and let go in between.
    const auto fill = [](RecordValues& values, int from, int to) {
        for (int i = from; i < to; ++i) values.Set("key" + std::to_string(i), "value" + std::to_string(i % 1500));
    };
    RecordValues first, second;
    fill(first, 0, 3000);
    fill(second, 0, 3000);
    EXPECT_EQ(first, second);
    for (int i = 0; i < 3000; i += 2) {
        first.erase("key" + std::to_string(i));
        second.erase("key" + std::to_string(i));
    }
    first = RecordValues();
    fill(first, 0, 3000);
    for (int i = 0; i < 3000; i += 2) first.erase("key" + std::to_string(i));
    EXPECT_EQ(first, second);
    EXPECT_EQ(second.at("key2999"), "value1499");
    EXPECT_EQ(second.count("key2998"), 0u);
}
