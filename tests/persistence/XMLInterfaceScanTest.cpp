/*
 * Checks how CXMLInterface reads a text given to SetDocument: what it passes over between
 * elements, which malformed texts it refuses and with what GetParseError reason, how element data
 * and attribute values are decoded, and how the cursor moves through children and levels. Each
 * check relies on where the previous FindElement, FindChildElement, EnterChild or LeaveElement
 * call left the cursor, so ResetPosition is called wherever a test must start again from before
 * the top element.
 */
#include <gtest/gtest.h>

#include <string>

#include "persistence/XMLInterface.h"

// The declaration, comments and processing instruction are skipped, and what follows the end tag
// of a, even an unclosed tag, is not parsed, so the document loads with no error.
TEST(XMLScanner, CommentsInstructionsAndTextBetweenElementsAreSkipped) {
    CXMLInterface xml;
    ASSERT_TRUE(xml.SetDocument("<?xml version=\"1.0\"?>\n<!-- lead -->\n<a><!-- c --><?pi x?><b/></a>trailing <junk"));
    ASSERT_TRUE(xml.FindElement("a"));
    ASSERT_TRUE(xml.FindChildElement());
    EXPECT_EQ(xml.GetCurrentChildName(), "b");
    EXPECT_FALSE(xml.FindChildElement());  // b is the only child
    EXPECT_EQ(xml.GetParseError(), "");
}

// A refused text is still kept as the document text, but the index stays empty, so no element can
// be found in it.
TEST(XMLScanner, MalformedDocumentsFailWithTheirReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<a></b>", "End tag does not correspond to a"},
        {"<a>", "Element tag not found"},
        {"<a b=\"1\"", "End of tag not found"},
        {"no tag at all", "Element tag not found"},
        {"<\"a\">", "Tag starts with quote"},
        {"<a><", "Abrupt end within tag"},
        {"<a>x<b", "End of tag not found"},
        {"<a></a", "End tag not completed for element a"},
        {"<a><b/>x", "Element tag not found"},
        {"<a><!-- open", "End of tag not found"},
        {"</a>", "Element tag not found"},
        {"<A></a>", "End tag does not correspond to A"},  // names compare with case
    };
    for (const auto& [text, reason] : cases) {
        CXMLInterface xml;
        EXPECT_FALSE(xml.SetDocument(text)) << text;
        EXPECT_EQ(xml.GetParseError(), reason) << text;
        EXPECT_EQ(xml.GetDocumentText(), text);
        EXPECT_FALSE(xml.FindElement()) << text;  // the index is empty
    }
}

// A CDATA section comes back as written, with no reference in it decoded; outside CDATA only the
// writer's references are turned back into characters.
TEST(XMLScanner, ElementDataDecodesTheWriterReferencesAndKeepsCdataVerbatim) {
    CXMLInterface xml;
    ASSERT_TRUE(xml.SetDocument(
        "<r>"
        "<cdata><![CDATA[a<b & &amp;]]></cdata>"
        "<refs> x&amp;y&lt;&gt;&apos;&quot;&#xd;&#xa;&#x9; </refs>"
        "<other>&#65;&#X41;&nbsp;&amp</other>"
        "<parent><child/></parent>"
        "<empty/>"
        "</r>"));
    ASSERT_TRUE(xml.FindElement());
    // Each lookup starts again from the top element, so every name is searched from the first
    // child on.
    auto dataOf = [&](const char* name) {
        xml.ResetPosition();
        xml.FindElement();
        return xml.FindChildElement(name) ? xml.GetCurrentChildData() : std::string("<missing>");
    };
    EXPECT_EQ(dataOf("cdata"), "a<b & &amp;");
    EXPECT_EQ(dataOf("refs"), " x&y<>'\"\r\n\t ");
    EXPECT_EQ(dataOf("other"), "&#65;&#X41;&nbsp;&amp");  // only the eight the writer uses
    EXPECT_EQ(dataOf("parent"), "");
    EXPECT_EQ(dataOf("empty"), "");
}

// A text that holds "]]>" is written as CDATA sections back to back; the reader joins what
// every section holds, and the text between sections, to the element's data.
TEST(XMLScanner, ElementDataJoinsEveryCdataSectionAndTheTextBetween) {
    // In the first case the first section holds a]] and the second holds >b; joined, they give
    // a]]>b.
    const std::pair<const char*, const char*> cases[] = {
        {"<![CDATA[a]]]]><![CDATA[>b]]>", "a]]>b"},
        {"<![CDATA[]]]]><![CDATA[>]]>", "]]>"},
        {"<![CDATA[x]]]]><![CDATA[>y]]]]><![CDATA[>z]]>", "x]]>y]]>z"},
        {"<![CDATA[a]]><![CDATA[]]><![CDATA[b]]>", "ab"},
        {"<![CDATA[a]]> &amp; <![CDATA[b]]>", "a & b"},
        {"x&lt;<![CDATA[<y>]]>&gt;", "x<<y>>"},
        {"\r\n  <![CDATA[a]]><![CDATA[b]]>\r\n", "ab"},  // the layout around the sections is no text
        {"<![CDATA[a]]>tail", "atail"},
        {" lead <![CDATA[a]]> ", " lead a "},
    };
    for (const auto& [content, data] : cases) {
        CXMLInterface xml;
        ASSERT_TRUE(xml.SetDocument(std::string("<v>") + content + "</v>")) << content;
        ASSERT_TRUE(xml.FindElement());
        EXPECT_EQ(xml.GetCurrentData(), data) << content;
    }
}

// An unquoted or single-quoted value reads as the empty string, just like a missing name or an
// empty value, so an empty result cannot tell these cases apart.
TEST(XMLScanner, AttributesNeedDoubleQuotesAndMatchWithCase) {
    CXMLInterface xml;
    ASSERT_TRUE(xml.SetDocument("<e Name=\"a&lt;b&#xa;\" plain=b single='c' empty=\"\" last=\"x\"/>"));
    ASSERT_TRUE(xml.FindElement());
    EXPECT_EQ(xml.GetCurrentAttribute("Name"), "a<b\n");
    EXPECT_EQ(xml.GetCurrentAttribute("name"), "");
    EXPECT_EQ(xml.GetCurrentAttribute("plain"), "");
    EXPECT_EQ(xml.GetCurrentAttribute("single"), "");
    EXPECT_EQ(xml.GetCurrentAttribute("empty"), "");
    EXPECT_EQ(xml.GetCurrentAttribute("last"), "x");
    EXPECT_EQ(xml.GetCurrentAttribute("e"), "");  // the tag name is no attribute
}

// With a name as second argument, GetNextChildAttributeName returns that attribute's raw,
// undecoded value. The loop looks up each name right after getting it, and the following call
// still returns the next name.
TEST(XMLScanner, AttributeIterationGivesNamesInOrderAndRawValuesByName) {
    CXMLInterface xml;
    ASSERT_TRUE(xml.SetDocument("<r><e a=\"1\" b=\"x&amp;y\" c=\"3\">t</e></r>"));
    ASSERT_TRUE(xml.FindElement() && xml.FindChildElement("e"));

    std::string names;
    for (std::string n = xml.GetNextChildAttributeName(true); !n.empty(); n = xml.GetNextChildAttributeName(false))
        names += n + ":" + xml.GetNextChildAttributeName(false, n) + " ";
    EXPECT_EQ(names, "a:1 b:x&amp;y c:3 ");
    EXPECT_EQ(xml.GetNextChildAttributeName(false), "");  // stays at the end of the start tag

    // Restarting with true searches from the first attribute, so c is found; after that, a lies
    // behind the cursor and is not found.
    EXPECT_EQ(xml.GetNextChildAttributeName(true, "c"), "3");
    EXPECT_EQ(xml.GetNextChildAttributeName(false, "a"), "");  // searched from the cursor on
}

// With no current element, LeaveElement fails, and FindChildElement first settles on the top
// element r before it searches r's children.
TEST(XMLScanner, NavigationWalksChildrenByNameAndKeepsTheDepth) {
    CXMLInterface xml;
    ASSERT_TRUE(xml.SetDocument("<r><w id=\"1\"><t/></w><x/><w id=\"2\"/></r>"));
    EXPECT_FALSE(xml.LeaveElement());
    ASSERT_TRUE(xml.FindChildElement("w"));  // finds the top element first
    EXPECT_EQ(xml.GetCurrentName(), "r");
    EXPECT_EQ(xml.GetCurrentChildAttribute("id"), "1");
    ASSERT_TRUE(xml.FindChildElement("w"));
    EXPECT_EQ(xml.GetCurrentChildAttribute("id"), "2");
    EXPECT_FALSE(xml.FindChildElement("w"));
    EXPECT_EQ(xml.GetCurrentChildAttribute("id"), "2");  // a failed search keeps the cursor

    xml.ResetPosition();
    ASSERT_TRUE(xml.FindElement("r"));
    ASSERT_TRUE(xml.EnterChild());
    EXPECT_EQ(xml.GetCurrentName(), "w");
    ASSERT_TRUE(xml.EnterChild());
    EXPECT_EQ(xml.GetCurrentName(), "t");
    EXPECT_FALSE(xml.EnterChild());  // t is empty
    ASSERT_TRUE(xml.LeaveElement());
    ASSERT_TRUE(xml.LeaveElement());
    EXPECT_EQ(xml.GetCurrentName(), "r");
    EXPECT_FALSE(xml.LeaveElement());
    EXPECT_FALSE(xml.FindElement());  // one top element
}

// FindElement settles on the outermost n, so EnterChild succeeds for each of the 199999 levels
// below it and fails only at the innermost, empty n.
TEST(XMLScanner, DeepAndLargeDocumentsParseWithoutExhaustingTheStack) {
    constexpr int kDepth = 200000;
    std::string text;
    for (int i = 0; i < kDepth; ++i) text += "<n>";
    for (int i = 0; i < kDepth; ++i) text += "</n>";
    CXMLInterface xml;
    ASSERT_TRUE(xml.SetDocument(text)) << xml.GetParseError();
    int depth = 0;
    ASSERT_TRUE(xml.FindElement());
    while (xml.EnterChild()) ++depth;
    EXPECT_EQ(depth, kDepth - 1);
}
