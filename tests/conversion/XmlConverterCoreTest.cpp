// The core of the XML converters: paragraphs, element trees as text and back, legal names,
// and the UTF-8 files they write.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "ConversionFixture.h"
#include "XmlLint.h"
#include "conversion/framework/ScriptFile.h"
#include "conversion/xml/XMLConverter.h"
#include "model/XMLElement.h"
#include "platform/MessageBuffer.h"

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// An element that owns the children given.
CXMLElement* Element(const std::string& name, const std::string& text = {}, const Attributes& attributes = {},
                     const std::vector<CXMLElement*>& children = {}) {
    // The caller owns only the returned root; each child pointer passed in is added to this
    // element, so a child must not also be owned elsewhere or passed under two parents.
    auto* element = new CXMLElement(name);
    element->SetValue(text);
    for (const auto& [attribute, value] : attributes) element->GetAttributes().Add(new CXMLAttribute(attribute, value));
    for (CXMLElement* child : children) element->GetChildren().Add(child);
    return element;
}

class XmlConverterCoreTest : public ConversionTest {
protected:
    // Each TEST_F builds a fresh fixture, so this converter carries no state from one test into
    // the next.
    CXMLConverter converter{XmlConverterMode::SmurfObjectMaps};
};

TEST(XhtmlParagraphs, EscapeTheTextAndCloseOneParagraphPerLine) {
    // Both "\r\n" and "\n" end a paragraph, and the reserved characters become entities. A line
    // ending at the very end still opens one more paragraph: "end\r\n" gives "<p>end</p>" and then
    // "<p></p>". Empty text gives an empty string, not an empty paragraph.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a<b\r\nc", "<p>a&lt;b</p>\n<p>c</p>\n"},
        {"one", "<p>one</p>\n"},
        {"x\ny & z>", "<p>x</p>\n<p>y &amp; z&gt;</p>\n"},
        {"end\r\n", "<p>end</p>\n<p></p>\n"},
    };
    for (const auto& [text, paragraphs] : cases) EXPECT_EQ(CXMLConverter::ToXhtmlParagraphs(text), paragraphs) << text;
}

TEST_F(XmlConverterCoreTest, IndentedTreesLineUpClosingTagsWithTheirOpeningTags) {
    std::unique_ptr<CXMLElement> tree(
        Element("root", "", {{"a", "1"}, {"b", "x\"y"}},
                {Element("child", "text"), Element("empty"),
                 Element("group", "", {}, {Element("leaf", "", {{"k", "v"}}), Element("deeper", "", {}, {Element("z")})})}));
    // Each level indents by three spaces and every line ends in "\r\n". An element with neither
    // text nor children closes itself ("<empty/>"), and the double quote inside attribute b is
    // written as &quot;.
    EXPECT_EQ(converter.WriteElementTree(tree.get(), true),
              "<root a=\"1\" b=\"x&quot;y\">\r\n"
              "   <child>text</child>\r\n"
              "   <empty/>\r\n"
              "   <group>\r\n"
              "      <leaf k=\"v\"/>\r\n"
              "      <deeper>\r\n"
              "         <z/>\r\n"
              "      </deeper>\r\n"
              "   </group>\r\n"
              "</root>\r\n");
    // Only the unindented form is checked here, by the absence of a line break followed by a
    // three-space indent.
    EXPECT_EQ(converter.WriteElementTree(tree.get(), false).find("\r\n   <"), std::string::npos)
        << "without indent the document's lines stay as they are";

    std::unique_ptr<CXMLElement> single(Element("single"));
    // A lone element is one self-closing line; a null tree gives an empty string rather than
    // failing.
    EXPECT_EQ(converter.WriteElementTree(single.get(), true), "<single/>\r\n");
    EXPECT_EQ(converter.WriteElementTree(nullptr, true), "");
}

TEST_F(XmlConverterCoreTest, TextOverSeveralLinesKeepsItsBytesAndTheIndentOfWhatFollows) {
    std::unique_ptr<CXMLElement> tree(
        Element("root", "", {}, {Element("note", "first\r\n  second\nthird"), Element("after")}));
    // Text is copied byte for byte: its own "\r\n", bare "\n" and leading spaces stay, and no
    // indent is added inside it. The sibling after it still gets its three spaces.
    EXPECT_EQ(converter.WriteElementTree(tree.get(), true),
              "<root>\r\n"
              "   <note>first\r\n"
              "  second\nthird</note>\r\n"
              "   <after/>\r\n"
              "</root>\r\n");
}

TEST_F(XmlConverterCoreTest, TreesWithoutMixedContentReadBackEqual) {
    std::vector<std::unique_ptr<CXMLElement>> trees;
    // The values hold &, <, > and both quote marks, an attribute holds an apostrophe, and the last
    // value is UTF-8. All of them must survive escaping on the way out and unescaping on the way
    // in.
    trees.emplace_back(Element("smurfData", "", {},
                               {Element("application", "Calc & Co"), Element("description", "<sum> \"total\""),
                                Element("extra", "", {{"kind", "a'b"}, {"order", "2"}},
                                        {Element("x", "1"), Element("y", "")}),
                                Element("smurfType", "Ünïcode €")}));
    trees.emplace_back(Element("only", "a text"));
    // A reader that applies XML attribute-value normalization would read a literal tab or line
    // break in an attribute value as a space, so this case checks that "tab\there\r\nnext" comes
    // back unchanged. The empty attribute z checks that an empty value is kept.
    trees.emplace_back(Element("a", "", {{"z", ""}, {"y", "tab\there\r\nnext"}}, {Element("b", "", {}, {Element("c")})}));
    for (const auto& tree : trees) {
        for (const bool indent : {false, true}) {
            // Both the indented and the unindented text must read back equal, so indentation
            // whitespace must not end up in any value.
            const std::string text = converter.WriteElementTree(tree.get(), indent);
            std::unique_ptr<CXMLElement> back = converter.ParseElementTree(text);
            ASSERT_NE(back, nullptr) << text;
            EXPECT_TRUE(back->IsEqual(tree.get())) << text;
        }
    }
}

// A value holding "]]>" that was written as two CDATA sections comes back whole, at the top and
// below it.
TEST_F(XmlConverterCoreTest, AValueInCdataSectionsReadsBackWhole) {
    // "]]>" cannot occur inside a single CDATA section, so it is split: "a]]" ends the first
    // section and ">b" opens the second.
    const std::string sections = "<![CDATA[a]]]]><![CDATA[>b]]>";
    std::unique_ptr<CXMLElement> top = converter.ParseElementTree("<top>" + sections + "</top>");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetValue(), "a]]>b");
    // Here the child's value is the section markup itself. After a write and a read, the child one
    // level down comes back as the joined text "a]]>b", the same as the top element did.
    std::unique_ptr<CXMLElement> tree(Element("root", "", {}, {Element("value", sections)}));
    std::unique_ptr<CXMLElement> back = converter.ParseElementTree(converter.WriteElementTree(tree.get(), true));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetChildren().size(), 1u);
    EXPECT_EQ(back->GetChildren()[0]->GetValue(), "a]]>b");
}

TEST_F(XmlConverterCoreTest, UnreadableTextGivesNoTreeAndTheReadersMessage) {
    // The message buffer is cleared first so that any text found afterwards comes from these
    // parses.
    ClearGlobalMessage();
    // The closing tag does not match the open <b>, so no tree is returned.
    EXPECT_EQ(converter.ParseElementTree("<a><b></a>"), nullptr);
    EXPECT_FALSE(GetGlobalMessageBuffer().empty());
    // The empty input leaves exactly this message, so the second failure replaces the first
    // message instead of appending to it.
    EXPECT_EQ(converter.ParseElementTree(""), nullptr);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Element tag not found");
}

TEST(XmlName, CharactersANameCannotHoldBecomeUnderscores) {
    // The name as XML takes it, and as readers that resolve namespaces take it.
    const struct {
        const char* name;
        const char* legal;
        const char* local;
    } cases[] = {
        {"smurfType", "smurfType", "smurfType"},
        {"a-b.c_d:e", "a-b.c_d:e", "a-b.c_d_e"},
        {"x:y:z", "x:y:z", "x_y_z"},
        {":lead", ":lead", "_lead"},
        {"1st", "_1st", "_1st"},
        {"-x", "_-x", "_-x"},
        {"two words", "two_words", "two_words"},
        {"a<b>", "a_b_", "a_b_"},
        {"", "_", "_"},
        {"<", "_", "_"},
        {"Größe", "Größe", "Größe"},
        {"a×b", "a_b", "a_b"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    // A character that a name cannot hold becomes "_". A valid character that cannot begin a name
    // gets "_" put in front: "1st" becomes "_1st", but "<" becomes "_". An empty name becomes "_".
    // The local form also turns every colon into "_". Letters outside ASCII and a four-byte UTF-8
    // sequence are kept, while "×" is replaced.
    for (const auto& c : cases) {
        EXPECT_EQ(MakeXmlName(c.name), c.legal) << c.name;
        EXPECT_EQ(MakeXmlLocalName(c.name), c.local) << c.name;
    }
}

TEST_F(XmlConverterCoreTest, TreesWithIllegalNamesStillWriteWellFormedXml) {
    std::unique_ptr<CXMLElement> tree(
        Element("my data", "", {{"1a", "v"}, {"ok", "w"}}, {Element("x\"><evil", "t"), Element("", "u")}));
    // The illegal names cover a space, a leading digit, quote and angle-bracket markup, and an
    // empty name. Writing the tree to a file lets the lint check the whole document.
    ScriptFile file(folder_ / "tree.xml", ScriptEncoding::Utf8, LineEnd::Lf);
    file.Write(converter.WriteElementTree(tree.get(), true));
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(PassesXmlLint(folder_ / "tree.xml"));
}

TEST_F(XmlConverterCoreTest, Utf8FilesHaveNoByteOrderMarkAndOnlyValidSequences) {
    // The file gets its bytes only on Commit, so it is read back only after Commit succeeds.
    ScriptFile file(folder_ / "a.xml", ScriptEncoding::Utf8, LineEnd::Lf);
    file.WriteLine("é€");
    file.Write("bad \xC3 byte");
    ASSERT_TRUE(file.Commit());
    // The file starts directly with the bytes of "é", with no byte order mark. WriteLine adds
    // "\n", Write adds no line ending, and the lone lead byte \xC3 is replaced by U+FFFD, written
    // as EF BF BD.
    EXPECT_EQ(ReadBytes(folder_ / "a.xml"), "é€\nbad \xEF\xBF\xBD byte");
}

}  // namespace
