/*
 * Tests the UTF-8 text helpers: GUID text from code units, line splitting, wrapping, word
 * separators, UTF-8 and UTF-16 conversion and validation, case folding, separator replacement,
 * tooltip length, case-blind replacement and integer parsing. The two Utf tests place a multibyte,
 * truncated or invalid sequence at every offset within a run of ASCII, so any fast path that reads
 * ASCII in groups of bytes is checked at every alignment.
 */
#include <gtest/gtest.h>

#include "platform/TextUtil.h"

// Each of the first sixteen UTF-16 units gives one byte, written as two hex digits in the
// 8-4-4-4-12 grouping. Shorter text pads with zeros, so "A" gives 41 followed by zeros.
TEST(MakeGuidText, FillsPairsFromTheFirstSixteenCodeUnits) {
    const std::pair<std::string, std::string> cases[] = {
        {"A", "41000000-0000-0000-0000-000000000000"},
        {"0000000mI4I3", "30303030-3030-306d-4934-493300000000"},
        {"", "00000000-0000-0000-0000-000000000000"},
        {"abcdefghijklmnopqrst", "61626364-6566-6768-696a-6b6c6d6e6f70"},  // 20 characters: the first 16 count
        {"\xC3\xA4", "e4000000-0000-0000-0000-000000000000"},                  // U+00E4
        {"\xE4\xB8\xAD", "4e000000-0000-0000-0000-000000000000"},              // U+4E2D: first two digits
    };
    for (const auto& [text, guid] : cases) EXPECT_EQ(MakeGuidText(text), guid) << text;
}

TEST(SplitFirstLine, AcceptsCrLfAndBareLf) {
    struct Case {
        std::string text, line, rest;
        bool last;
    };
    const Case cases[] = {
        {"ab\r\ncd", "ab", "cd", false},
        {"ab\ncd", "ab", "cd", false},  // a bare LF keeps every character of the line
        {"x\nrest", "x", "rest", false},
        {"\nrest", "", "rest", false},
        {"only", "only", "", true},
        {"", "", "", true},
    };
    for (const auto& c : cases) {
        std::string_view text = c.text;
        // last starts as the opposite of the expected value, so the check proves SplitFirstLine
        // wrote it rather than leaving it alone.
        bool last = !c.last;
        // The line comes back without its break, and text is advanced past the line and its CR LF
        // or LF.
        EXPECT_EQ(SplitFirstLine(text, last), c.line) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
        EXPECT_EQ(last, c.last) << c.text;
    }
}

TEST(WrapText, BreaksAfterTheLastSeparatorOrAtTheWidth) {
    // With no separator, each line is cut at exactly 10 characters.
    EXPECT_EQ(WrapText("abcdefghijklmnopqrstuvwxy", 10), "abcdefghij\r\nklmnopqrst\r\nuvwxy");
    // The cut falls after the last blank within the width, and the blank stays at the end of the
    // first line.
    EXPECT_EQ(WrapText("abc def ghijkl", 10), "abc def \r\nghijkl");
    EXPECT_EQ(WrapText("a-b-c-d-e-f-g", 4), "a-b-\r\nc-d-\r\ne-f-\r\ng");
    // Existing line breaks start a new count, and a bare LF comes out as CR LF.
    EXPECT_EQ(WrapText("short\r\nlines\nhere", 10), "short\r\nlines\r\nhere");
    EXPECT_EQ(WrapText("", 10), "");
    // Width counts characters, not bytes.
    EXPECT_EQ(WrapText("\xC3\xA4\xC3\xB6\xC3\xBC", 2), "\xC3\xA4\xC3\xB6\r\n\xC3\xBC");
}

TEST(WordSeparators, AreBlankTabAndTheListedPunctuation) {
    for (char c : std::string(" \t,;:_-/\\=+*&<>|")) EXPECT_TRUE(IsWordSeparator(c)) << c;
    for (char c : std::string("a0.!?()\"'")) EXPECT_FALSE(IsWordSeparator(c)) << c;
}

TEST(Utf, RoundTripsAndReplacesInvalidSequences) {
    std::string text = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";  // a, U+00E4, U+20AC, U+1F600
    bool ok = false;
    std::u16string wide = Utf8ToUtf16(text, &ok);
    EXPECT_TRUE(ok);
    // Five units: one each for a, U+00E4 and U+20AC, and two for the surrogate pair of U+1F600.
    EXPECT_EQ(wide.size(), 5u);
    EXPECT_EQ(Utf16ToUtf8(wide), text);
    EXPECT_EQ(Utf16Length(text), 5u);
    // A fourth unit would be half of U+1F600's pair, so the result stops after three units.
    EXPECT_EQ(Utf16Left(text, 4), "a\xC3\xA4\xE2\x82\xAC");  // the pair is not split

    // Cases: a byte that never starts a sequence, a lead byte with no continuation, an overlong
    // encoding, an encoded surrogate and a stray continuation byte between letters.
    const std::string invalid[] = {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "a\x80z"};
    for (const auto& bad : invalid) {
        EXPECT_FALSE(IsValidUtf8(bad));
        EXPECT_TRUE(IsValidUtf8(SanitizeUtf8(bad)));
        EXPECT_NE(SanitizeUtf8(bad).find("\xEF\xBF\xBD"), std::string::npos);
    }
    // A lone high surrogate is written as U+FFFD, and ok is cleared.
    std::u16string lone = {u'a', 0xD800};
    EXPECT_EQ(Utf16ToUtf8(lone, &ok), "a\xEF\xBF\xBD");
    EXPECT_FALSE(ok);
}

// ASCII is skipped many bytes at a time: a sequence reads alike wherever it stands in a word or
// in a group of words.
TEST(Utf, ValidityAndAsciiAreToldWhereverTheOtherBytesStand) {
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {{"\xC3\xA4", true}, {"\xF0\x9F\x98\x80", true}, {"\xC3", false}, {"\x80", false}, {"\xED\xA0\x80", false}};
    for (const auto& c : cases)
        for (size_t before = 0; before <= 70; ++before) {
            // The sequence is padded to 70 ASCII bytes in total, so it lands at every offset from
            // 0 to 70.
            const std::string text = std::string(before, 'a') + c.bytes + std::string(70 - before, 'z');
            EXPECT_EQ(IsValidUtf8(text), c.valid) << before;
            EXPECT_FALSE(IsAscii(text)) << before;
            // AsciiRunEnd from 0 stops exactly at the first non-ASCII byte, which is at index
            // before.
            EXPECT_EQ(AsciiRunEnd(text, 0), before);
        }
    EXPECT_TRUE(IsAscii(std::string(70, 'a')));
    EXPECT_TRUE(IsValidUtf8(""));
}

// The little-endian bytes are those of the UTF-16 units wherever a sequence (valid, invalid or
// cut off at the end) stands among the ASCII that is read many bytes at a time.
TEST(Utf, LittleEndianBytesAreTheUnitsWhereverTheOtherBytesStand) {
    for (const std::string bytes : {"\xC3\xA4", "\xF0\x9F\x98\x80", "\xC3", "\x80", "\xE2\x82"})
        for (size_t before = 0; before <= 40; ++before)
            for (const std::string& after : {std::string(), std::string("z"), std::string(40, 'z')}) {
                const std::string text = std::string(before, 'a') + bytes + after;
                std::string expected;
                // The expected bytes come from Utf8ToUtf16 itself, so the little-endian routine
                // must agree with it even where invalid input becomes replacement units.
                for (const char16_t unit : Utf8ToUtf16(text)) {
                    // Low byte first, then high byte, for each unit.
                    expected += static_cast<char>(unit & 0xFF);
                    expected += static_cast<char>(unit >> 8);
                }
                EXPECT_EQ(Utf8ToUtf16LittleEndian(text), expected) << before << " " << after.size();
            }
    EXPECT_EQ(Utf8ToUtf16LittleEndian(""), "");
}

TEST(CaseFolding, ComparesWithoutCaseBeyondAscii) {
    EXPECT_TRUE(EqualsNoCase("Main", "MAIN"));
    EXPECT_TRUE(EqualsNoCase("\xC3\x84pfel", "\xC3\xA4PFEL"));  // Äpfel
    EXPECT_FALSE(EqualsNoCase("Main", "Mai"));
    // Ignoring case, "a" sorts before "B", whereas a byte comparison would put 'B' first.
    EXPECT_LT(CompareNoCase("a_001", "B_001"), 0);
    EXPECT_EQ(ToLowerText("ABC\xC3\x96"), "abc\xC3\xB6");
    EXPECT_EQ(ToUpperText("abc\xC3\xB6"), "ABC\xC3\x96");
    EXPECT_EQ(FoldCase(u'\u0410'), u'\u0430');
}

TEST(ReplaceSeparators, ReplacesEachSeparatorAndTakesTheCarriageReturnWithALineFeed) {
    struct Case {
        std::string text, separators, replacement, expected;
    };
    const Case cases[] = {
        {"a\r\nb\nc", "\n", "<br>", "a<br>b<br>c"},
        {"a\rb", "\n", "<br>", "a\rb"},                      // a lone CR is no line break
        {"a\r\r\nb", "\n", " ", "a\r b"},                    // only the CR right before the LF goes
        {"Edit*Box", "*", ".*", "Edit.*Box"},
        {"a;b,c", ";,", "", "abc"},
        {"x\xC3\xA4y", "\xC3\xA4", "ae", "xaey"},            // separators are characters, not bytes
        {"", "\n", "-", ""},
        {"\r\n", "\n", "-", "-"},
        {"a\r\n", "\n", "", "a"},
        {"a\r\nb", "\r\n", "_", "a__b"},                  // a replaced CR is not taken again
        {"\xC3\xA4\n\xC3\xA4", "\n", "\r\n", "\xC3\xA4\r\n\xC3\xA4"},
        {"\xC3\r\n\xE2\x82\r\n", "\n", "|", "\xC3|\xE2\x82|"},  // invalid bytes stay as they are
    };
    // Each character of separators is replaced. A CR directly before a replaced LF is dropped with
    // it.
    for (const auto& c : cases) EXPECT_EQ(ReplaceSeparators(c.text, c.separators, c.replacement), c.expected) << c.text;
}

TEST(MakeToolTipText, KeepsTheFirstThousandCharacters) {
    // 1500 ASCII characters are cut to 1000.
    EXPECT_EQ(MakeToolTipText(std::string(1500, 'x')), std::string(1000, 'x'));
    EXPECT_EQ(MakeToolTipText("short"), "short");
    std::string umlauts;
    for (int i = 0; i < 1200; ++i) umlauts += "\xC3\xA4";
    // 1200 two-byte characters come back as 1000 UTF-16 units, that is 2000 bytes, so the limit
    // counts characters, not bytes.
    EXPECT_EQ(Utf16Length(MakeToolTipText(umlauts)), 1000u);
}

TEST(ReplaceNoCase, ReplacesEveryOccurrenceWithoutRescanning) {
    struct Case {
        std::string text, oldText, newText, result;
        bool replaced;
    };
    const Case cases[] = {
        {"#Login# and #LOGIN:$Enabled#", "#login", "#Logon", "#Logon# and #Logon:$Enabled#", true},
        {"#LoginDlg#", "#Login#", "#Logon#", "#LoginDlg#", false},
        {"aaa", "a", "aa", "aaaaaa", true},  // the inserted text is not searched again
        {"\xC3\x84pfel \xC3\xA4pfel", "\xC3\xA4", "e", "epfel epfel", true},
        {"text", "", "x", "text", false},
    };
    for (const Case& c : cases) {
        std::string result;
        // The new text goes to the result parameter; the return value says whether any occurrence
        // was replaced. An empty search text replaces nothing and returns false.
        EXPECT_EQ(ReplaceNoCase(c.text, result, c.oldText, c.newText), c.replaced) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
    }
}

TEST(ParseLeadingInt, ReadsLeadingDigitsAndSaturates) {
    struct Case {
        std::string text;
        int value;
        size_t end;
    };
    // Leading blanks are skipped and one sign is taken. end is the index after the last digit
    // read, or 0 when no digit follows. Out-of-range values saturate at INT_MAX or INT_MIN while
    // end still covers every digit, as in the 11- and 12-character cases.
    const Case cases[] = {
        {"42", 42, 2},         {"  -5", -5, 4},     {"5x", 5, 1},
        {"+7 ", 7, 2},         {"", 0, 0},          {"abc", 0, 0},
        {"-", 0, 0},           {"99999999999", 2147483647, 11},
        {"-99999999999", -2147483647 - 1, 12},
    };
    for (const Case& c : cases) {
        // end starts at 99, so the cases expecting 0 prove that the parser wrote it.
        size_t end = 99;
        EXPECT_EQ(ParseLeadingInt(c.text, &end), c.value) << c.text;
        EXPECT_EQ(end, c.end) << c.text;
    }
}
