#include "platform/HtmlBody.h"

#include <algorithm>

#include "platform/CodePage1252.h"
#include "platform/HtmlNamedReferences.h"
#include "platform/TextUtil.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kBeyondUnicode = 0x110000;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsHtmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// Just past the first ">" from pos on, or the end of the text.
size_t PastClose(std::string_view text, size_t pos, std::string_view close = ">") {
    const size_t at = text.find(close, pos);
    return at == std::string_view::npos ? text.size() : at + close.size();
}

// The end of the markup that starts with the "<" at pos, or pos when that "<" is text: a tag,
// which a ">" inside a quoted attribute value does not end; a comment; a declaration, a
// processing instruction or another "</" (which "</>" makes nothing). Markup left open takes the
// rest of the text.
size_t MarkupEnd(std::string_view text, size_t pos) {
    const std::string_view rest = text.substr(pos + 1);
    const bool endTag = rest.starts_with('/');
    if (rest.starts_with("!--")) return PastClose(text, pos + 2, "-->");  // "<!-->" ends at once
    if (rest.starts_with('!') || rest.starts_with('?') || (endTag && rest.size() > 1 && !IsAsciiLetter(rest[1])))
        return PastClose(text, pos + 1);
    if (rest.size() <= (endTag ? 1u : 0u) || !IsAsciiLetter(rest[endTag ? 1 : 0])) return pos;
    char quote = 0;
    bool afterEquals = false;
    for (size_t at = pos + 1; at < text.size(); ++at) {
        const char c = text[at];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '>') {
            return at + 1;
        } else if ((c == '"' || c == '\'') && afterEquals) {
            quote = c;
        } else if (c == '=' || !IsHtmlSpace(c)) {
            afterEquals = c == '=';
        }
    }
    return text.size();
}

// What a numeric reference stands for: no character, a surrogate or one beyond Unicode stands
// for U+FFFD, and 0x80 to 0x9F for the characters of code page 1252 there.
char32_t ReferencedCharacter(char32_t code) {
    if (code == 0 || code >= kBeyondUnicode || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    if (code >= 0x80 && code <= 0x9F) return Windows1252Char(static_cast<unsigned char>(code));
    return code;
}

int DigitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the reference that starts with the "&" at pos: appends what it stands for (the "&"
// itself when it starts none) and returns the position after it. The ";" may be missing.
size_t ReadReference(std::string_view text, size_t pos, std::string& out) {
    if (pos + 1 >= text.size() || text[pos + 1] != '#') {
        const size_t taken = ReadNamedReference(text.substr(pos + 1), out);
        if (taken == 0) out += '&';
        return pos + 1 + taken;
    }
    size_t at = pos + 2;
    const bool hex = at < text.size() && (text[at] == 'x' || text[at] == 'X');
    if (hex) ++at;
    const size_t digits = at;
    char32_t code = 0;
    for (int value; at < text.size() && (value = DigitValue(text[at], hex)) >= 0; ++at)
        code = std::min<char32_t>(code * (hex ? 16 : 10) + static_cast<char32_t>(value), kBeyondUnicode);
    if (at == digits) {
        out.append(text.substr(pos, at - pos));
        return at;
    }
    if (at < text.size() && text[at] == ';') ++at;
    AppendUtf8(out, ReferencedCharacter(code));
    return at;
}

// Whether the text before pos holds three characters (a UTF-8 character takes four bytes at most).
bool ThreeCharactersBefore(std::string_view text, size_t pos) {
    if (pos >= 12) return true;
    const auto lead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    return std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), lead) >= 3;
}

}  // namespace

std::string ExtractHtmlBody(std::string_view html) {
    std::string_view body = html;
    if (size_t open = body.find("<body>"); open != std::string_view::npos) body = body.substr(open + 6);
    if (size_t close = body.find("</body>"); close != std::string_view::npos) body = body.substr(0, close);

    std::string out;
    for (size_t pos = 0; pos < body.size();) {
        if (body[pos] == '&') {
            pos = ReadReference(body, pos, out);
            continue;
        }
        if (body[pos] == '<') {
            const size_t end = MarkupEnd(body, pos);
            if (end != pos) {
                if (body.substr(pos, end - pos) == "<p>" && ThreeCharactersBefore(body, pos)) out += "\r\n";
                pos = end;
                continue;
            }
        }
        out += body[pos++];
    }
    return out;
}
