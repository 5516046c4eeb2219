/*
 * Builds the XML fragments of a Ranorex recording as strings, each item from the same pieces: a
 * start tag with its attributes, the empty comment and bindings lines, for most items an info
 * block that addresses the window, the item's own elements, and its end tag. Timed puts the
 * enabled, optional and duration attributes before each item's own, except for the close item,
 * which lists all of its attributes itself. Attribute values, element text and argument values are
 * each escaped for where they stand, and each info block takes a new id from MakeUniqueId.
 */
#include "conversion/ranorex/RecordingItems.h"

#include "persistence/XMLInterface.h"
#include "platform/TextUtil.h"
#include "platform/UniqueId.h"

namespace recording_items {

namespace {

using Attributes = std::vector<std::pair<const char*, std::string>>;

// A CDATA section holds everything but its end marker, so a "]]>" of the value ends one section
// and opens the next between "]]" and ">". Each section is escaped as a whole, which keeps its
// content and replaces only what XML cannot carry.
std::string CData(const std::string& value) {
    std::string sections;
    size_t start = 0;
    // For "a]]>b", the marker is found at 1, so the first section takes end + 2 - start = 3
    // characters, "a]]", and start moves to 3; the last section then takes ">b". An empty value
    // still gives one empty section.
    for (size_t end; (end = value.find("]]>", start)) != std::string::npos; start = end + 2)
        sections += CXMLInterface::EscapeText("<![CDATA[" + value.substr(start, end + 2 - start) + "]]>", false);
    return sections + CXMLInterface::EscapeText("<![CDATA[" + value.substr(start) + "]]>", false);
}

std::string Argument(const std::string& name, const std::string& value) {
    // The argument name is escaped as an attribute value, while the value goes into CDATA sections
    // on a line of its own between the argvalue tags.
    return StartTag("argument", {{"argname", name}}) + "<argvalue>\n" + CData(value) + "\n</argvalue>\n</argument>\n";
}

// The start tag of an item and its head lines.
std::string Head(const std::string& element, const Attributes& attributes) {
    return StartTag(element, attributes) + "<comment/>\n<bindings/>\n";
}

// The attributes every item but the close item begins with, then its own.
Attributes Timed(Attributes own) {
    // These three always come first, and the own attributes follow in the order given; an own
    // attribute with one of these names is added a second time, not merged.
    Attributes attributes = {{"enabled", "True"}, {"optional", "False"}, {"duration", "1000ms"}};
    attributes.insert(attributes.end(), own.begin(), own.end());
    return attributes;
}

// The block that addresses the window, with an id of its own.
std::string Info(const std::string& path) {
    // Each call draws a fresh unique id, so two info blocks for the same path still differ.
    return StartTag("info", {{"sourcename", "Recorder"}, {"id", MakeGuidText(MakeUniqueId())}}) +
           TextElement("path", path) + "</info>\n";
}

std::string End(const std::string& element) { return "</" + element + ">\n"; }

}  // namespace

// Element and attribute names are written as given; only the values are escaped. An empty list
// gives "<name>" or "<name/>".
std::string StartTag(const std::string& name, const Attributes& attributes, bool close) {
    std::string tag = "<" + name;
    for (const auto& [attribute, value] : attributes)
        tag += std::string(" ") + attribute + "=\"" + CXMLInterface::EscapeText(value, true) + "\"";
    return tag + (close ? "/>\n" : ">\n");
}

std::string TextElement(const std::string& name, const std::string& text) {
    // Only the text is escaped, here for element content rather than for an attribute.
    return "<" + name + ">" + CXMLInterface::EscapeText(text, false) + "</" + name + ">\n";
}

std::string UserCode(const std::string& method, const std::string& path, const std::vector<ItemArgument>& arguments) {
    // The path is always the first argument, named "path"; the further arguments follow in vector
    // order, and an empty vector leaves only the path.
    std::string item = Head("userrecorditem", Timed({{"methodname", method}})) + "<arguments>\n" + Argument("path", path);
    for (const auto& [name, value] : arguments) item += Argument(name, value);
    return item + "</arguments>\n" + End("userrecorditem");
}

std::string UserMethod(const std::string& method) {
    return Head("userrecorditem", Timed({{"methodname", method}})) + "<arguments/>\n" + End("userrecorditem");
}

std::string SetValue(const std::string& attribute, const std::string& path, const std::string& value) {
    return Head("setvaluerecorditem", Timed({{"attrname", attribute}})) + Info(path) + TextElement("attrvalue", value) +
           End("setvaluerecorditem");
}

std::string Mouse(const std::string& action, const std::string& button, const std::string& location,
                  const std::string& path) {
    return Head("mouseitem", Timed({{"action", action},
                                    {"button", button},
                                    {"movetime", "300ms"},
                                    {"sx", "1"},
                                    {"sy", "1"},
                                    {"loc", location}})) +
           Info(path) + End("mouseitem");
}

std::string KeySequence(const std::string& sequence, const std::string& path) {
    return Head("keysequenceitem", Timed({{"sequence", sequence}, {"presstime", "100ms"}})) + Info(path) +
           End("keysequenceitem");
}

std::string KeySequenceText(std::string_view text) {
    std::string literal;
    for (const char c : text) {
        // Each brace becomes three characters, so "a{b}" becomes "a{{}b{}}"; every other character
        // is copied unchanged.
        if (c == '{' || c == '}') literal += {'{', c, '}'};
        else literal += c;
    }
    return literal;
}

std::string InvokeAction(const std::string& action, const std::string& path) {
    return Head("invokeactionrecorditem", Timed({{"action", action}, {"actiontype", "Adaptor"}})) + Info(path) +
           "<arguments/>\n" + End("invokeactionrecorditem");
}

std::string Close(const std::string& path) {
    // Timed is not used here, so this item has no duration attribute, and a method and a grace
    // period stand in its place.
    return Head("closeapprecorditem",
                {{"enabled", "True"}, {"optional", "False"}, {"method", "CloseWindow"}, {"graceperiod", "0ms"}}) +
           Info(path) + End("closeapprecorditem");
}

std::string Validation(const std::string& action, const std::string& path, const std::string& matchName,
                       const std::string& matchValue) {
    return Head("validationitem", Timed({{"action", action}})) + Info(path) + TextElement("matchname", matchName) +
           TextElement("matchvalue", matchValue) + End("validationitem");
}

}  // namespace recording_items
