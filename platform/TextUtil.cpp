/*
 * Converts between UTF-8 and UTF-16, checks and repairs UTF-8, and folds case, compares, replaces,
 * wraps and splits UTF-8 text. UTF-8 is decoded only by DecodeUtf8, which turns each bad sequence
 * into U+FFFD and clears a flag that the caller started as true, so converters can report through
 * ok whether anything was replaced. Most functions first test for pure ASCII with AsciiRunEnd and
 * then work byte by byte. Case work maps UTF-16 units one for one through FoldCase and UpperCase,
 * so it never changes a text's length in units.
 */
#include "platform/TextUtil.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at pos; advances pos; returns kReplacement for an invalid sequence.
char32_t DecodeUtf8(std::string_view s, size_t& pos, bool& valid) {
    // Reads bytes as unsigned so that lead-byte tests against 0x80 hold where char is signed.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra;
    char32_t cp;
    char32_t min;
    // The lead byte gives the count of continuation bytes, its payload bits and the least code
    // point that length may carry: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    if ((b0 & 0xE0) == 0xC0) extra = 1, cp = b0 & 0x1F, min = 0x80;
    else if ((b0 & 0xF0) == 0xE0) extra = 2, cp = b0 & 0x0F, min = 0x800;
    else if ((b0 & 0xF8) == 0xF0) extra = 3, cp = b0 & 0x07, min = 0x10000;
    else {
        // A stray continuation byte, or a lead byte of F8 and up, costs one byte.
        ++pos;
        valid = false;
        return kReplacement;
    }
    size_t i = pos + 1;
    for (int k = 0; k < extra; ++k, ++i) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) {
            // A short or broken sequence stops at the offending byte, which the next call decodes
            // afresh; at the end of the text it stops at the text's size.
            pos = i;
            valid = false;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    pos = i;
    // Overlong forms (C0 80 gives 0, below 0x80), values past 0x10FFFF and surrogates are refused
    // after their whole sequence is consumed.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        valid = false;
        return kReplacement;
    }
    return cp;
}


char16_t UpperCase(char16_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // Latin-1 lowercase, leaving out the division sign at 0xF7.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    // In Latin Extended-A, upper and lower cases pair as even and odd, except in the two runs
    // where the pairs start on odd code points; the five excluded letters have no partner beside
    // them.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddPairs ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
        return c;
    }
    // Greek small letters, leaving out final sigma at 0x3C2.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    // Cyrillic 0x450..0x45F maps 0x50 down, to 0x400..0x40F.
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    // Picks 1 to 4 bytes by the code point's size: 0xE9 becomes C3 A9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u16string Utf8ToUtf16(std::string_view text, bool* ok) {
    std::u16string out;
    // A text never needs more UTF-16 units than it has UTF-8 bytes.
    out.reserve(text.size());
    bool valid = true;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = DecodeUtf8(text, pos, valid);
        // Supplementary points become a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving
        // 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    if (ok) *ok = valid;
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text, bool* ok) {
    std::string out;
    out.reserve(text.size());
    bool valid = true;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one makes one code point; any other surrogate becomes
        // U+FFFD and marks the text invalid.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
            valid = false;
        }
        AppendUtf8(out, c);
    }
    if (ok) *ok = valid;
    return out;
}

std::string Utf8ToUtf16LittleEndian(std::string_view text) {
    std::string bytes;
    AppendUtf16LittleEndian(bytes, text);
    return bytes;
}

void AppendUtf16LittleEndian(std::string& bytes, std::string_view text) {
    const size_t start = bytes.size();
    // Sizes for the worst case of two output bytes per input byte, writes, then shrinks to the end
    // pointer that comes back.
    bytes.resize(start + 2 * text.size());
    bytes.resize(static_cast<size_t>(WriteUtf16LittleEndian(text, bytes.data() + start) - bytes.data()));
}

namespace {

// The ASCII bytes from pos on, up to the first other byte, as UTF-16 little-endian units: each
// byte followed by a zero byte; pos is left at that other byte. Looked at and widened in one
// pass, sixteen bytes at a time.
char* WidenAsciiRun(std::string_view text, size_t& pos, char* out) {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; pos + 16 <= text.size(); pos += 16, out += 32) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + pos));
        // Any byte with its high bit set stops the block loop; the byte loop below finishes the
        // run up to that byte.
        if (_mm_movemask_epi8(bytes)) break;
        // Interleaving each byte with a zero gives units with the low byte first.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    for (; pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80; ++pos) {
        *out++ = text[pos];
        *out++ = 0;
    }
    return out;
}

}  // namespace

// Runs of ASCII, which most text is, take no decoding.
char* WriteUtf16LittleEndian(std::string_view text, char* out) {
    // Writes each unit low byte first.
    const auto put = [&out](char16_t unit) {
        *out++ = static_cast<char>(unit & 0xFF);
        *out++ = static_cast<char>(unit >> 8);
    };
    bool valid = true;
    for (size_t pos = 0; pos < text.size();) {
        // Alternates a widened ASCII run with decoding the non-ASCII characters that follow it.
        out = WidenAsciiRun(text, pos, out);
        while (pos < text.size() && static_cast<unsigned char>(text[pos]) >= 0x80) {
            char32_t cp = DecodeUtf8(text, pos, valid);
            if (cp >= 0x10000) {
                cp -= 0x10000;
                put(static_cast<char16_t>(0xD800 + (cp >> 10)));
                put(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
            } else {
                put(static_cast<char16_t>(cp));
            }
        }
    }
    return out;
}

bool IsAscii(std::string_view text) { return AsciiRunEnd(text, 0) == text.size(); }

size_t AsciiRunEnd(std::string_view text, size_t pos) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    // Long runs (whole files go through here) are looked at four words a time.
    for (std::uint64_t words[4]; pos + sizeof words <= text.size(); pos += sizeof words) {
        std::memcpy(words, text.data() + pos, sizeof words);
        // The high bit of each byte marks non-ASCII; on a hit, the smaller loops below find the
        // byte. memcpy allows reads at any alignment.
        if ((words[0] | words[1] | words[2] | words[3]) & kHighBits) break;
    }
    for (std::uint64_t word; pos + sizeof word <= text.size(); pos += sizeof word) {
        std::memcpy(&word, text.data() + pos, sizeof word);
        if (word & kHighBits) break;
    }
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
    return pos;
}

// Runs of ASCII are skipped whole: an ASCII byte always ends a sequence, so decoding
// only the other bytes reads as decoding the whole text does.
bool IsValidUtf8(std::string_view text) {
    bool valid = true;
    // Stops at the first invalid sequence.
    for (size_t pos = AsciiRunEnd(text, 0); pos < text.size() && valid; pos = AsciiRunEnd(text, pos))
        DecodeUtf8(text, pos, valid);
    return valid;
}

std::string SanitizeUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    bool valid = true;
    // Each bad sequence becomes U+FFFD, which takes three bytes in UTF-8.
    for (size_t pos = 0; pos < text.size();) AppendUtf8(out, DecodeUtf8(text, pos, valid));
    return out;
}

size_t Utf16Length(std::string_view text) {
    if (IsAscii(text)) return text.size();
    size_t n = 0;
    bool valid = true;
    // Code points from 0x10000 up count as two units.
    for (size_t pos = 0; pos < text.size();) n += DecodeUtf8(text, pos, valid) >= 0x10000 ? 2 : 1;
    return n;
}

std::string Utf16Left(std::string_view text, size_t count) {
    size_t units = 0;
    bool valid = true;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t start = pos;
        size_t width = DecodeUtf8(text, pos, valid) >= 0x10000 ? 2 : 1;
        // Stops before a character that would pass the count, so a surrogate pair is never cut:
        // with count 1, a leading U+1F600 leaves nothing.
        if (units + width > count) {
            pos = start;
            break;
        }
        units += width;
    }
    return std::string(text.substr(0, pos));
}

char16_t FoldCase(char16_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0x80) return c;
    // Latin-1 capitals, leaving out the multiplication sign at 0xD7.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // The mirror of UpperCase: the upper member of each pair moves up by one.
        if (oddPairs ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;
        return c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    // Cyrillic 0x400..0x40F maps 0x50 up, to 0x450..0x45F.
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

std::string ToLowerText(std::string_view text) {
    // Names and keywords are nearly always ASCII, where the round trip through UTF-16 changes
    // nothing but A..Z.
    if (IsAscii(text)) {
        std::string lower(text);
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return lower;
    }
    // Invalid bytes come back as U+FFFD after the round trip.
    std::u16string wide = Utf8ToUtf16(text);
    for (char16_t& c : wide) c = FoldCase(c);
    return Utf16ToUtf8(wide);
}

std::string ToUpperText(std::string_view text) {
    if (IsAscii(text)) {
        std::string upper(text);
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return upper;
    }
    std::u16string wide = Utf8ToUtf16(text);
    for (char16_t& c : wide) c = UpperCase(c);
    return Utf16ToUtf8(wide);
}

int CompareNoCase(std::string_view a, std::string_view b) {
    // ASCII fast path: most names are plain identifiers
    size_t n = a.size() < b.size() ? a.size() : b.size();
    bool ascii = true;
    // Compares folded ASCII bytes up to the shorter length or the first non-ASCII byte: "abc"
    // against "ABD" returns -1 at c and D.
    for (size_t i = 0; i < n && ascii; ++i) {
        unsigned char x = a[i], y = b[i];
        if (x >= 0x80 || y >= 0x80) {
            ascii = false;
            break;
        }
        if (x >= 'A' && x <= 'Z') x += 32;
        if (y >= 'A' && y <= 'Z') y += 32;
        if (x != y) return x < y ? -1 : 1;
    }
    if (ascii) {
        bool restAscii = true;
        for (size_t i = n; i < a.size(); ++i) restAscii = restAscii && static_cast<unsigned char>(a[i]) < 0x80;
        for (size_t i = n; i < b.size(); ++i) restAscii = restAscii && static_cast<unsigned char>(b[i]) < 0x80;
        // When the prefixes are equal and both texts are all ASCII, the shorter text sorts first.
        if (restAscii) return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }
    // Otherwise compares folded UTF-16 units, so supplementary characters order by their surrogate
    // values.
    std::u16string wa = Utf8ToUtf16(a), wb = Utf8ToUtf16(b);
    size_t m = wa.size() < wb.size() ? wa.size() : wb.size();
    for (size_t i = 0; i < m; ++i) {
        char16_t x = FoldCase(wa[i]), y = FoldCase(wb[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return wa.size() == wb.size() ? 0 : (wa.size() < wb.size() ? -1 : 1);
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

int ParseLeadingInt(std::string_view text, size_t* end) {
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    // The negative bound is one larger, so "-2147483648" is reached; digits past the bound clamp,
    // so "99999999999" gives 2147483647.
    const long long limit = negative ? -static_cast<long long>(INT32_MIN) : INT32_MAX;
    const size_t firstDigit = at;
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) value = std::min(value * 10 + (text[at] - '0'), limit);
    // end gets 0 when no digit follows the optional sign.
    if (end) *end = at > firstDigit ? at : 0;
    return static_cast<int>(negative ? -value : value);
}

bool ReplaceNoCase(std::string_view text, std::string& result, std::string_view oldText, std::string_view newText) {
    // A text without the first character of the old text cannot hold it; reference passes meet
    // this case for nearly every text and need not convert it. Only letters have other cases.
    if (!oldText.empty()) {
        const auto first = static_cast<unsigned char>(oldText.front());
        const bool letter = (first | 0x20) >= 'a' && (first | 0x20) <= 'z';
        // A non-ASCII first byte may stand for a letter with cases, so it too goes the long way.
        if (first < 0x80 && !letter && text.find(oldText.front()) == std::string_view::npos) {
            result = std::string(text);
            return false;
        }
    }
    std::u16string wide = Utf8ToUtf16(text);
    std::u16string needle = Utf8ToUtf16(oldText);
    if (needle.empty()) {
        result = std::string(text);
        return false;
    }
    // Matches are found in a folded copy but the unchanged text is copied out; folding maps unit
    // for unit, so positions agree in both.
    std::u16string folded = wide;
    for (char16_t& c : folded) c = FoldCase(c);
    for (char16_t& c : needle) c = FoldCase(c);

    std::u16string replacement = Utf8ToUtf16(newText);
    std::u16string out;
    bool replaced = false;
    size_t from = 0;
    // Matches do not overlap: the search resumes after each one.
    for (size_t hit = folded.find(needle); hit != std::u16string::npos; hit = folded.find(needle, from)) {
        out.append(wide, from, hit - from);
        out += replacement;
        from = hit + needle.size();
        replaced = true;
    }
    if (!replaced) {
        result = std::string(text);
        return false;
    }
    out.append(wide, from, std::u16string::npos);
    result = Utf16ToUtf8(out);
    return true;
}

std::string MakeGuidText(std::string_view text) {
    std::u16string wide = Utf8ToUtf16(text);
    std::string digits;
    // Each of the first 16 UTF-16 units gives the first two hex digits of its value; fewer are
    // padded with "0", so "AB" gives 41420000-0000-0000-0000-000000000000.
    for (size_t i = 0; i < wide.size() && i < 16; ++i) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(wide[i]));
        digits.append(hex, 2);
    }
    digits.resize(32, '0');
    return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
           digits.substr(16, 4) + "-" + digits.substr(20, 12);
}

std::string_view SplitFirstLine(std::string_view& text, bool& lastLine) {
    const size_t lf = text.find('\n');
    if (lf == std::string_view::npos) {
        const std::string_view line = text;
        text = {};
        lastLine = true;
        return line;
    }
    lastLine = false;
    // A CR before the line feed is dropped; a text ending in a line feed yields one last empty
    // line.
    const size_t end = (lf > 0 && text[lf - 1] == '\r') ? lf - 1 : lf;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(lf + 1);
    return line;
}

bool IsWordSeparator(char c) {
    static constexpr std::string_view kSeparators = " \t,;:_-/\\=+*&<>|";
    return kSeparators.find(c) != std::string_view::npos;
}

std::string WrapText(std::string_view text, size_t width) {
    std::string_view rest = text;
    std::string result;
    // A width of 0 would cut empty pieces forever, so it is raised to 1.
    if (width == 0) width = 1;
    for (;;) {
        bool last = false;
        std::u16string line = Utf8ToUtf16(SplitFirstLine(rest, last));
        while (line.size() > width) {
            // Cuts after the last separator within the first width units, keeping it at the line's
            // end, or at width when there is none: width 5 makes "ab cd ef" into "ab " and "cd
            // ef".
            size_t cut = width;
            for (size_t i = width; i-- > 0;) {
                if (line[i] < 0x80 && IsWordSeparator(static_cast<char>(line[i]))) {
                    cut = i + 1;
                    break;
                }
            }
            result += Utf16ToUtf8(line.substr(0, cut));
            // Lines are joined with CR LF.
            result += "\r\n";
            line.erase(0, cut);
        }
        result += Utf16ToUtf8(line);
        if (last) return result;
        result += "\r\n";
    }
}

namespace {

// ASCII separators can match only ASCII bytes, and an ASCII byte is always a character of its
// own, also within invalid UTF-8: the text is read byte by byte, without decoding.
std::string ReplaceAsciiSeparators(std::string_view text, std::string_view separators, std::string_view replacement) {
    std::array<bool, 128> isSeparator{};
    for (const char c : separators) isSeparator[static_cast<unsigned char>(c)] = true;
    const auto nextSeparator = [&](size_t from) {
        // A single separator is found with find; several use the table.
        if (separators.size() == 1) return text.find(separators.front(), from);
        for (; from < text.size(); ++from)
            if (static_cast<unsigned char>(text[from]) < 0x80 && isSeparator[static_cast<unsigned char>(text[from])])
                return from;
        return std::string_view::npos;
    };
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (size_t at = nextSeparator(0); at != std::string_view::npos; at = nextSeparator(copied)) {
        // A CR copied right before (not itself a replaced separator) goes with the line feed.
        const bool carriageReturnBefore = text[at] == '\n' && at > copied && text[at - 1] == '\r';
        // Leaves that CR out: "a\r\nb" with "\n" replaced by " " gives "a b".
        out.append(text.substr(copied, at - copied - (carriageReturnBefore ? 1 : 0)));
        out.append(replacement);
        copied = at + 1;
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace

std::string ReplaceSeparators(std::string_view text, std::string_view separators, std::string_view replacement) {
    if (IsAscii(separators)) return ReplaceAsciiSeparators(text, separators, replacement);
    std::u32string set;
    bool valid = true;
    // Non-ASCII separators are decoded into a set of code points; invalid bytes among them become
    // U+FFFD, which then matches invalid text too.
    for (size_t pos = 0; pos < separators.size();) set += DecodeUtf8(separators, pos, valid);
    std::string out;
    bool copiedCarriageReturn = false;
    for (size_t pos = 0; pos < text.size();) {
        size_t start = pos;
        char32_t c = DecodeUtf8(text, pos, valid);
        if (set.find(c) == std::u32string::npos) {
            // Copies the original bytes, so invalid text outside the separators passes through
            // unchanged.
            out.append(text.substr(start, pos - start));
            copiedCarriageReturn = c == '\r';
            continue;
        }
        // Drops the CR copied just before, as the ASCII path does.
        if (c == '\n' && copiedCarriageReturn) out.pop_back();
        out.append(replacement);
        copiedCarriageReturn = false;
    }
    return out;
}

// Keeps at most 1000 UTF-16 units, never ending inside a surrogate pair.
std::string MakeToolTipText(std::string_view text) { return Utf16Left(text, 1000); }
