/*
 * Makes arbitrary names legal as XML names and turns plain text into XHTML paragraphs. MakeXmlName
 * and MakeXmlLocalName share one template that walks the name code point by code point, testing
 * each against the XML 1.0 name-character ranges; the local form treats a colon as illegal too.
 */
#include "conversion/xml/XMLConverter.h"

#include "platform/TextUtil.h"

namespace {

bool IsNameStartChar(char32_t c) {
    return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(char32_t c) {
    return IsNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

}  // namespace

std::string CXMLConverter::ToXhtmlParagraphs(std::string_view text) {
    if (text.empty()) return {};
    const std::string escaped = CXMLInterface::EscapeText(text, false);
    // Each LF in the escaped text closes one paragraph and opens the next, so "a\nb" gives
    // "<p>a</p>\n<p>b</p>\n".
    return "<p>" + ReplaceSeparators(escaped, "\n", "</p>\n<p>") + "</p>\n";
}

namespace {

// The name made legal as MakeXmlName says; without keepColons a colon counts among the characters
// a name may not hold. Fixed at compile time: the repositories make every name legal on the way.
template <bool keepColons>
std::string LegalXmlName(std::string_view name) {
    const std::u16string units = Utf8ToUtf16(name);
    std::u16string legal;
    legal.reserve(units.size() + 1);
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        size_t length = 1;
        // A surrogate pair is judged as one code point and, when legal, copied as both its units;
        // an unpaired surrogate is judged alone and becomes "_".
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            length = 2;
        }
        const bool nameChar = IsNameChar(c) && (keepColons || c != U':');
        // A first character that may not start a name gets a "_" in front, so "1a" gives "_1a"; an
        // illegal first character is replaced by that one "_", so local ":x" gives "_x".
        if (legal.empty() && (!nameChar || !IsNameStartChar(c))) {
            legal.push_back(u'_');
            if (!nameChar) {
                i += length - 1;
                continue;
            }
        }
        if (nameChar) legal.append(units, i, length);
        else legal.push_back(u'_');
        i += length - 1;
    }
    if (legal.empty()) legal.push_back(u'_');
    return Utf16ToUtf8(legal);
}

}  // namespace

std::string MakeXmlName(std::string_view name) { return LegalXmlName<true>(name); }

std::string MakeXmlLocalName(std::string_view name) { return LegalXmlName<false>(name); }
