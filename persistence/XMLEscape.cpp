// Text that goes into XML: escaped, and reduced to what XML 1.0 can carry.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "persistence/XMLInterface.h"
#include "platform/TextUtil.h"

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

size_t CountOf(std::string_view text, std::string_view piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size())) ++count;
    return count;
}

// CDATA sections back to back and nothing else (a text holding "]]>" needs two): safe to copy,
// since each section ends at its own end marker.
bool IsCompleteCdataSection(std::string_view text) {
    constexpr std::string_view open = "<![CDATA[", close = "]]>";
    do {
        if (!text.starts_with(open)) return false;
        const size_t end = text.find(close, open.size());
        if (end == std::string_view::npos) return false;
        text.remove_prefix(end + close.size());
    } while (!text.empty());
    return true;
}

const char* EntityFor(char c, bool forAttribute) {
    switch (c) {
        case '<': return "&lt;";
        case '&': return "&amp;";
        case '>': return "&gt;";
        default: break;
    }
    if (!forAttribute) return nullptr;
    switch (c) {
        case '\'': return "&apos;";
        case '"': return "&quot;";
        case '\r': return "&#xd;";
        case '\n': return "&#xa;";
        case '\t': return "&#x9;";
        default: return nullptr;
    }
}

// Bytes that need a closer look, per kind of text: most bytes need none, and the runs between
// them are copied whole. Text without any such byte and without non-ASCII ones (which need their
// UTF-8 checked) goes in as it is.
enum : unsigned char { kInText = 1, kInAttribute = 2, kInCdata = 4, kNonAscii = 8 };
constexpr std::array<unsigned char, 256> kNeedsLook = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0x80; c < 0x100; ++c) table[c] = kNonAscii;
    for (int c = 0; c < 0x20; ++c) table[c] = kInText | kInAttribute | kInCdata;
    table['\t'] = table['\n'] = table['\r'] = kInAttribute;
    table['<'] = table['&'] = table['>'] = kInText | kInAttribute;
    table['\''] = table['"'] = kInAttribute;
    table[0xEF] |= kInText | kInAttribute | kInCdata;  // may start U+FFFE or U+FFFF
    return table;
}();

// C0 controls other than TAB, LF and CR, and the non-characters U+FFFE and U+FFFF.
size_t ForbiddenLength(std::string_view text, size_t at) {
    unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r' ? 0 : 1;
    if (c == 0xEF && text.compare(at, 2, "\xEF\xBF") == 0 && at + 2 < text.size() &&
        (text[at + 2] == '\xBE' || text[at + 2] == '\xBF'))
        return 3;
    return 0;
}

bool NoByteMarked(std::string_view text, unsigned char look) {
    for (const char c : text)
        if (kNeedsLook[static_cast<unsigned char>(c)] & look) return false;
    return true;
}

// Bytes that the table marks for a look (printable ASCII) or leaves alone (controls).
struct ByteList {
    std::array<unsigned char, 0x60> bytes{};
    size_t count = 0;
};
constexpr ByteList ListBytes(int first, int last, unsigned char look, bool marked) {
    ByteList list;
    for (int c = first; c < last; ++c)
        if (static_cast<bool>(kNeedsLook[static_cast<size_t>(c)] & look) == marked)
            list.bytes[list.count++] = static_cast<unsigned char>(c);
    return list;
}

using Bytes = unsigned char __attribute__((vector_size(16)));

using SignedBytes = signed char __attribute__((vector_size(16)));

// Which of the sixteen bytes are a control the look marks (element text leaves line breaks and
// tabs alone), non-ASCII, or a printable byte the table marks: exactly those the table marks.
template <unsigned char Look>
Bytes Candidates(const Bytes& bytes) {
    static_assert(Look & kNonAscii);
    static constexpr ByteList kMarked = ListBytes(0x20, 0x80, Look, true);
    static constexpr ByteList kControlsLeft = ListBytes(0, 0x20, Look, false);
    const SignedBytes bytesSigned = std::bit_cast<SignedBytes>(bytes);
    // Read as signed, the bytes below 0x20 are the controls and the non-ASCII bytes together.
    SignedBytes left = {};
    for (size_t i = 0; i < kControlsLeft.count; ++i)
        left |= bytesSigned == static_cast<signed char>(kControlsLeft.bytes[i]);
    SignedBytes candidates = (bytesSigned < 0x20) & ~left;
    for (size_t i = 0; i < kMarked.count; ++i) candidates |= bytesSigned == static_cast<signed char>(kMarked.bytes[i]);
    return std::bit_cast<Bytes>(candidates);
}

bool AnyOf(const Bytes& lanes) {
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

template <unsigned char Look>
bool AnyCandidate(const Bytes& bytes) {
    return AnyOf(Candidates<Look>(bytes));
}

Bytes Load(const char* at) {
    Bytes bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

// A short text's bytes spread over sixteen, each of them at least once and nothing else: two
// overlapping halves, or the first, middle and last byte of three or fewer.
Bytes Spread(std::string_view text) {
    const char* at = text.data();
    const size_t size = text.size();
    std::uint64_t halves[2];
    if (size >= 8) {
        std::memcpy(&halves[0], at, 8);
        std::memcpy(&halves[1], at + size - 8, 8);
    } else if (size >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, at, 4);
        std::memcpy(&last, at + size - 4, 4);
        halves[0] = halves[1] = first | std::uint64_t{last} << 32;
    } else {
        const auto byte = [&](size_t i) { return std::uint64_t{static_cast<unsigned char>(at[i])}; };
        halves[0] = halves[1] = byte(0) * 0x0101010101010101u ^ (byte(0) ^ byte(size / 2)) << 8 ^
                                (byte(0) ^ byte(size - 1)) << 16;
    }
    Bytes bytes;
    std::memcpy(&bytes, halves, sizeof bytes);
    return bytes;
}

// Most texts need no look at all: sixteen bytes at a time are let through unless one of them may
// need it, and only then does the table decide, for those sixteen (a line break in a long text
// leaves the rest to the quick test).
template <unsigned char Look>
bool NoByteNeedsLook(std::string_view text) {
    if (text.empty()) return true;
    if (text.size() < sizeof(Bytes)) return !AnyCandidate<Look>(Spread(text)) || NoByteMarked(text, Look);
    for (size_t at = 0;; at += sizeof(Bytes)) {
        // The last sixteen overlap the ones before them.
        const size_t start = std::min(at, text.size() - sizeof(Bytes));
        if (AnyCandidate<Look>(Load(text.data() + start)) && !NoByteMarked(text.substr(start, sizeof(Bytes)), Look))
            return false;
        if (start + sizeof(Bytes) == text.size()) return true;
    }
}

// The same test over bytes that may be read up to fifteen past their end: sixteen at a time,
// the lanes past the end left out.
template <unsigned char Look>
bool NoByteNeedsLookPadded(const char* at, size_t length) {
    // Sixteen lanes kept and sixteen left out: from sixteen before the middle, the first n kept.
    static constexpr std::array<unsigned char, 2 * sizeof(Bytes)> kKeep = [] {
        std::array<unsigned char, 2 * sizeof(Bytes)> keep{};
        for (size_t i = 0; i < sizeof(Bytes); ++i) keep[i] = 0xFF;
        return keep;
    }();
    size_t done = 0;
    for (; done + sizeof(Bytes) <= length; done += sizeof(Bytes))
        if (AnyCandidate<Look>(Load(at + done))) return false;
    if (done == length) return true;
    const Bytes keep = Load(reinterpret_cast<const char*>(kKeep.data()) + sizeof(Bytes) - (length - done));
    return !AnyOf(Candidates<Look>(Load(at + done)) & keep);
}

}  // namespace

bool CXMLInterface::NeedsNoEscapePadded(const char* at, size_t length, bool forAttribute) {
    return forAttribute ? NoByteNeedsLookPadded<kInAttribute | kNonAscii>(at, length)
                        : NoByteNeedsLookPadded<kInText | kNonAscii>(at, length);
}

bool CXMLInterface::NeedsNoEscape(std::string_view text, bool forAttribute) {
    return forAttribute ? NoByteNeedsLook<kInAttribute | kNonAscii>(text) : NoByteNeedsLook<kInText | kNonAscii>(text);
}

std::string CXMLInterface::EscapeText(std::string_view text, bool forAttribute, int* replaced) {
    std::string out;
    AppendEscaped(out, text, forAttribute, replaced);
    return out;
}

void CXMLInterface::AppendEscaped(std::string& out, std::string_view text, bool forAttribute, int* replaced) {
    std::string sanitized;
    if (!IsAscii(text) && !IsValidUtf8(text)) {
        sanitized = SanitizeUtf8(text);
        if (replaced)
            *replaced += static_cast<int>(CountOf(sanitized, kReplacementCharacter) - CountOf(text, kReplacementCharacter));
        text = sanitized;
    }
    const bool verbatim = !forAttribute && IsCompleteCdataSection(text);
    const unsigned char kind = verbatim ? kInCdata : forAttribute ? kInAttribute : kInText;

    size_t copied = 0;
    for (size_t at = 0; at < text.size();) {
        if (!(kNeedsLook[static_cast<unsigned char>(text[at])] & kind)) {
            ++at;
            continue;
        }
        const size_t forbidden = ForbiddenLength(text, at);
        const char* entity = forbidden || verbatim ? nullptr : EntityFor(text[at], forAttribute);
        if (!forbidden && !entity) {
            ++at;
            continue;
        }
        out.append(text.substr(copied, at - copied));
        if (forbidden) {
            out += ' ';
            if (replaced) ++*replaced;
            at += forbidden;
        } else {
            out += entity;
            ++at;
        }
        copied = at;
    }
    out.append(text.substr(copied));
}
