#include <gtest/gtest.h>

#include <string>

#include "persistence/XMLInterface.h"

TEST(XMLEscape, AttributeValuesEscapeEightCharactersElementTextThree) {
    const std::string text = "a\"b\r\n\t'<>&";
    EXPECT_EQ(CXMLInterface::EscapeText(text, true), "a&quot;b&#xd;&#xa;&#x9;&apos;&lt;&gt;&amp;");
    EXPECT_EQ(CXMLInterface::EscapeText(text, false), "a\"b\r\n\t'&lt;&gt;&amp;");
    EXPECT_EQ(CXMLInterface::EscapeText("", true), "");
}

// A value that merely starts like a CDATA section used to be copied raw into the file, which
// then could not be read again.
TEST(XMLEscape, OnlyACompleteCdataSectionInElementTextStaysRaw) {
    EXPECT_EQ(CXMLInterface::EscapeText("<![CDATA[a<b]]>", true), "&lt;![CDATA[a&lt;b]]&gt;");
    EXPECT_EQ(CXMLInterface::EscapeText("<![CDATA[a<b]]>", false), "<![CDATA[a<b]]>");
    EXPECT_EQ(CXMLInterface::EscapeText("<![CDATA[a<b", false), "&lt;![CDATA[a&lt;b");
    EXPECT_EQ(CXMLInterface::EscapeText("<![CDATA[a]]>b<c]]>", false), "&lt;![CDATA[a]]&gt;b&lt;c]]&gt;");
    EXPECT_EQ(CXMLInterface::EscapeText("<![CDATA[a]]]]><![CDATA[>b]]>", false), "<![CDATA[a]]]]><![CDATA[>b]]>");
    EXPECT_EQ(CXMLInterface::EscapeText("<![CDATA", false), "&lt;![CDATA");
}

TEST(XMLEscape, CharactersXmlCannotCarryAreReplacedAndCounted) {
    struct Case {
        std::string text;
        std::string escaped;
        int replaced;
    };
    const Case cases[] = {
        {std::string("a\0b", 3), "a b", 1},
        {"\x01\x08\x0B\x0C\x1F", "     ", 5},
        {"\x7F", "\x7F", 0},                          // allowed in XML 1.0
        {"\xC2\x85", "\xC2\x85", 0},                  // C1 controls too
        {"x\xEF\xBF\xBEy\xEF\xBF\xBF", "x y ", 2},    // U+FFFE, U+FFFF
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD", 0},          // a real U+FFFD is kept and not counted
        {"ok\xFF\xC3", "ok\xEF\xBF\xBD\xEF\xBF\xBD", 2},
        {"\xED\xA0\x80", "\xEF\xBF\xBD", 1},           // an encoded surrogate is invalid UTF-8
        {"\xF0\x9F\x98\x80 \xC3\xA9", "\xF0\x9F\x98\x80 \xC3\xA9", 0},
    };
    for (const Case& c : cases) {
        for (bool forAttribute : {true, false}) {
            int replaced = 0;
            EXPECT_EQ(CXMLInterface::EscapeText(c.text, forAttribute, &replaced), c.escaped);
            EXPECT_EQ(replaced, c.replaced);
        }
    }
}

TEST(XMLEscape, TheBuilderCountsReplacementsUntilTheNextDocument) {
    CXMLInterface xml;
    ASSERT_TRUE(xml.AppendElement("A", "t\x01"));
    ASSERT_TRUE(xml.SetAttribute("v", "\x02\xFF"));
    EXPECT_EQ(xml.GetDocumentText(), "<A v=\" \xEF\xBF\xBD\">t </A>\r\n");
    EXPECT_EQ(xml.ReplacedCharacterCount(), 3);
    xml.SetDocument();
    EXPECT_EQ(xml.ReplacedCharacterCount(), 0);
}

// The builder copies a value that needs nothing done straight onto the start tag: a character
// that needs escaping must be found wherever it stands, in short texts and long ones and at
// either end.
TEST(XMLEscape, TheBuilderFindsACharacterToEscapeWhereverItStands) {
    const std::string specials[] = {"<", "&", ">", "'", "\"", "\t", "\n", "\r", "\x01", "\x1F",
                                    "\xC3\xA9", "\xEF\xBF\xBE", "\xFF"};
    for (const std::string& special : specials) {
        for (size_t length = 1; length <= 40; ++length) {
            for (size_t at = 0; at < length; ++at) {
                std::string value(length - 1, 'x');
                value.insert(at, special);
                CXMLInterface attribute;
                ASSERT_TRUE(attribute.AppendElement("e", ""));
                ASSERT_TRUE(attribute.SetAttribute("a", value));
                EXPECT_EQ(attribute.GetDocumentText(), "<e a=\"" + CXMLInterface::EscapeText(value, true) + "\"/>\r\n")
                    << "length " << length << " at " << at;
                CXMLInterface text;
                ASSERT_TRUE(text.AppendElement("e", value));
                EXPECT_EQ(text.GetDocumentText(), "<e>" + CXMLInterface::EscapeText(value, false) + "</e>\r\n")
                    << "length " << length << " at " << at;
            }
        }
    }
}

// A line break or tab in element text needs nothing done, yet makes the quick test look
// closer at its sixteen bytes: a character that needs escaping further on is still found.
TEST(XMLEscape, ElementTextIsLookedAtPastALineBreak) {
    for (const std::string special : {"<", "&", ">", "\x01", "\xC3\xA9"}) {
        for (size_t length = 17; length <= 60; ++length) {
            std::string value = "\r\n" + std::string(length, 'x') + "\t";
            value.insert(length, special);
            CXMLInterface text;
            ASSERT_TRUE(text.AppendElement("e", value));
            EXPECT_EQ(text.GetDocumentText(), "<e>" + CXMLInterface::EscapeText(value, false) + "</e>\r\n") << length;
        }
    }
    CXMLInterface plain;
    ASSERT_TRUE(plain.AppendElement("e", "a\r\nb\tc" + std::string(40, 'd') + "\r"));
    EXPECT_EQ(plain.GetDocumentText(), "<e>a\r\nb\tc" + std::string(40, 'd') + "\r</e>\r\n");
}

// Values are copied into the builder's room first and looked at there, sixteen bytes at a time:
// at every place around the end of its first room (256 bytes) and of the sixteen, each value
// comes out as EscapeText gives it, in attributes and in element text alike.
TEST(XMLEscape, TheBuilderEscapesAlikeWhereverItsRoomEnds) {
    const std::string values[] = {"",
                                  "\r",
                                  "\r\n",
                                  "a\rb\nc\r\n",
                                  "\xC3\xA9",
                                  "x\xE2\x82\xAC",
                                  "\xF0\x9F\x98\x80y",
                                  "ab\x01",
                                  "\xEF\xBF\xBE",
                                  "\xC3",
                                  "plain text of thirty-one bytes",
                                  "tab\tand <&> \"quotes\" 'here'"};
    for (const std::string& value : values) {
        for (size_t filler = 200; filler <= 270; ++filler) {
            const std::string before(filler, 'f');
            CXMLInterface xml;
            ASSERT_TRUE(xml.AppendElement("e", ""));
            ASSERT_TRUE(xml.SetAttribute("f", before));
            ASSERT_TRUE(xml.SetAttribute("a", value));
            ASSERT_TRUE(xml.AppendChildElement("c", value));
            const std::string child =
                value.empty() ? "<c/>\r\n" : "<c>" + CXMLInterface::EscapeText(value, false) + "</c>\r\n";
            EXPECT_EQ(xml.GetDocumentText(), "<e f=\"" + before + "\" a=\"" + CXMLInterface::EscapeText(value, true) +
                                                 "\">\r\n" + child + "</e>\r\n")
                << "filler " << filler;
        }
    }
    EXPECT_EQ(CXMLInterface::EscapeText("a\rb\nc\r\n", true), "a&#xd;b&#xa;c&#xd;&#xa;");
    EXPECT_EQ(CXMLInterface::EscapeText("a\rb\nc\r\n", false), "a\rb\nc\r\n");
}
