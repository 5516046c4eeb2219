/*
 * Checks names against the identifier rule. Text is decoded from UTF-8 through UTF-16 to code
 * points only when needed, and each failure writes a message that can show the bad character.
 */
#include "model/ObjectNames.h"

#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

std::u32string CodePoints(std::string_view text) {
    std::u16string wide = Utf8ToUtf16(text);
    std::u32string points;
    for (size_t i = 0; i < wide.size(); ++i) {
        char32_t c = wide[i];
        // A valid surrogate pair becomes one code point, so D83D DE00 gives 1F600; an unpaired
        // surrogate is kept as its own unit.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
            ++i;
        }
        points += c;
    }
    return points;
}

// The wide-character white-space test of the runtime.
bool IsWhiteSpace(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

long Showable(char32_t c) { return c > 0xFFFF ? 0xFFFD : static_cast<long>(c); }

}  // namespace

long FindNonIdentifierChar(std::string_view text) {
    // Names are nearly always ASCII: answer those without decoding; up to the first byte >= 0x80
    // the decoded code points are the bytes themselves.
    size_t ascii = 0;
    for (; ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80; ++ascii)
        if (!IsIdentifierChar(static_cast<unsigned char>(text[ascii]))) return static_cast<unsigned char>(text[ascii]);
    // Past the first non-ASCII byte the whole text is decoded again from its start, so the ASCII
    // prefix is checked a second time.
    if (ascii == text.size()) return -1;
    for (char32_t c : CodePoints(text))
        if (!IsIdentifierChar(c)) return Showable(c);
    return -1;
}

bool CheckIdentifier(std::string_view text) {
    if (text.empty()) {
        SetMessage(44958);
        return false;
    }
    char32_t first = CodePoints(text).front();
    if (first >= '0' && first <= '9') {
        SetMessage(44959);
        return false;
    }
    // Leading white space is tested before the character scan, so it gets its own message rather
    // than the bad-character one.
    if (IsWhiteSpace(first)) {
        SetMessage(44960);
        return false;
    }
    if (long bad = FindNonIdentifierChar(text); bad >= 0) {
        SetMessage(44961, bad);
        return false;
    }
    return true;
}

bool CheckName(std::string_view name, const NameRule& rule) {
    if (name.empty()) {
        SetMessage(rule.emptyMessage);
        return false;
    }
    // Length counts UTF-16 units, so a character beyond the basic plane counts twice.
    if (Utf16Length(name) > rule.maxLength) {
        SetMessage(rule.tooLongMessage);
        return false;
    }
    if (rule.badCharMessage) {
        if (long bad = FindNonIdentifierChar(name); bad >= 0) {
            SetMessage(rule.badCharMessage, bad);
            return false;
        }
    }
    return true;
}
