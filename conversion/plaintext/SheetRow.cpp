#include "conversion/plaintext/SheetRow.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "persistence/AppendedText.h"

namespace {

using Bytes = unsigned char __attribute__((vector_size(16)));

// The place among the sixteen bytes of the first that is one of Set; 16 when none is.
template <char... Set>
size_t FirstOf(const Bytes& bytes) {
    const auto found = ((bytes == static_cast<unsigned char>(Set)) | ...);
#ifdef __SSE2__
    // One bit a byte: a single test, and its lowest set bit is the place.
    const auto bits = static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(found)));
    return bits ? static_cast<size_t>(std::countr_zero(bits)) : sizeof(Bytes);
#else
    std::uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    if (halves[0]) return static_cast<size_t>(std::countr_zero(halves[0])) / 8;
    if (halves[1]) return 8 + static_cast<size_t>(std::countr_zero(halves[1])) / 8;
    return sizeof(Bytes);
#endif
}

constexpr size_t kChunk = sizeof(Bytes);

// The length (under sixteen) bytes at in, padded with NUL: in overlapping loads of the first and
// the last bytes, as most fields are short and a call to copy them costs more than the field.
Bytes LoadShort(const char* in, size_t length) {
    std::uint64_t halves[2] = {0, 0};
    if (length >= 8) {
        std::memcpy(&halves[0], in, 8);
        // The last eight hold the bytes from the ninth on at their top.
        std::uint64_t last;
        std::memcpy(&last, in + length - 8, 8);
        if (length > 8) halves[1] = last >> (8 * (16 - length));
    } else if (length >= 4) {
        // Where the two overlap, they hold the same bytes.
        std::uint32_t first, last;
        std::memcpy(&first, in, 4);
        std::memcpy(&last, in + length - 4, 4);
        halves[0] = first | (std::uint64_t{last} << (8 * (length - 4)));
    } else {
        for (size_t i = 0; i < length; ++i) halves[0] |= std::uint64_t{static_cast<unsigned char>(in[i])} << (8 * i);
    }
    Bytes bytes;
    std::memcpy(&bytes, halves, sizeof bytes);
    return bytes;
}

// Copies the text to out sixteen bytes at a time (out has room for a whole sixteen past the
// text's end) up to the first of the bytes Set; gives its place, or the text's size when there
// is none. Fields run long (whole step texts), so they are searched as they are copied; the bytes
// after the last whole sixteen are read through a copy padded with NUL, which no set holds.
// Inlined by force: most fields are short, and a call costs about as much as their copy.
template <char... Set>
[[gnu::always_inline]] inline size_t CopyUpTo(std::string_view text, char* out) {
    static_assert(((Set != '\0') && ...));
    Bytes bytes;
    for (size_t at = 0; at < text.size(); at += kChunk) {
        if (at + kChunk <= text.size()) {
            std::memcpy(&bytes, text.data() + at, kChunk);
        } else {
            bytes = LoadShort(text.data() + at, text.size() - at);
        }
        std::memcpy(out + at, &bytes, kChunk);
        if (const size_t found = FirstOf<Set...>(bytes); found < kChunk) return at + found;
    }
    return text.size();
}

// Bytes that would break the columns, and those a quoted field changes.
constexpr auto CopyUpToColumnBreak = CopyUpTo<'\t', '"', '\r', '\n'>;
constexpr auto CopyUpToQuoteOrCr = CopyUpTo<'"', '\r'>;

}  // namespace

// Each field is filled in place in the text, after its tab when it is not the row's first.

template <class Sink>
BasicSheetRow<Sink>& BasicSheetRow<Sink>::Text(std::string_view text) {
    char* out = sink_.Room(1 + text.size() + kChunk);
    char* field = fields_ ? out + 1 : out;
    if (CopyUpToColumnBreak(text, field) < text.size()) {
        sink_.Filled(out);
        return Quoted(text);
    }
    if (fields_++) *out = '\t';
    sink_.Filled(field + text.size());
    return *this;
}

template <class Sink>
BasicSheetRow<Sink>& BasicSheetRow<Sink>::Quoted(std::string_view text) {
    // Room for a text all of quotes, each written twice.
    char* out = sink_.Room(3 + 2 * text.size() + kChunk);
    if (fields_++) *out++ = '\t';
    *out++ = '"';
    // Copied in runs up to each quote, which is written twice, and each CR right before a LF,
    // which is left out.
    for (size_t at; (at = CopyUpToQuoteOrCr(text, out)) < text.size(); text.remove_prefix(at + 1)) {
        out += at;
        if (text[at] == '"') {
            *out++ = '"';
            *out++ = '"';
        } else if (at + 1 == text.size() || text[at + 1] != '\n') {
            *out++ = '\r';
        }
    }
    out += text.size();
    *out++ = '"';
    sink_.Filled(out);
    return *this;
}

template <class Sink>
BasicSheetRow<Sink>& BasicSheetRow<Sink>::Label(std::string_view text) {
    char* out = sink_.Room(1 + text.size());
    if (fields_++) *out++ = '\t';
    sink_.Filled(PutPiece(out, text));
    return *this;
}

template <class Sink>
BasicSheetRow<Sink>& BasicSheetRow<Sink>::Number(int value) {
    constexpr size_t kDigits = 11;  // "-2147483648"
    char* out = sink_.Room(1 + kDigits);
    if (fields_++) *out++ = '\t';
    sink_.Filled(std::to_chars(out, out + kDigits, value).ptr);
    return *this;
}

template <class Sink>
BasicSheetRow<Sink>& BasicSheetRow<Sink>::Empty(int count) {
    if (count <= 0) return *this;
    // Each field but a row's first is preceded by its tab.
    if (const size_t tabs = static_cast<size_t>(fields_ ? count : count - 1)) {
        // Sixteen at a time: a row leaves a few fields empty.
        char* out = sink_.Room(tabs + kChunk);
        for (size_t at = 0; at < tabs; at += kChunk) std::memset(out + at, '\t', kChunk);
        sink_.Filled(out + tabs);
    }
    fields_ += count;
    return *this;
}

template class BasicSheetRow<ScriptFile>;
template class BasicSheetRow<SheetText>;

void WriteSheetHeader(ScriptFile& file, const std::vector<std::string_view>& names) {
    SheetRow row(file);
    for (std::string_view name : names) row.Label(name);
    row.End();
}
