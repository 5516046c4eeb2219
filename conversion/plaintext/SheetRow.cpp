#include "conversion/plaintext/SheetRow.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

using Bytes = unsigned char __attribute__((vector_size(16)));

// The place among the sixteen bytes of the first that is one of Set; 16 when none is.
template <char... Set>
size_t FirstOf(const Bytes& bytes) {
    const auto found = ((bytes == static_cast<unsigned char>(Set)) | ...);
    std::uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    if (halves[0]) return static_cast<size_t>(std::countr_zero(halves[0])) / 8;
    if (halves[1]) return 8 + static_cast<size_t>(std::countr_zero(halves[1])) / 8;
    return sizeof(Bytes);
}

// The first of the bytes Set, or npos. Fields run long (whole step texts), so sixteen bytes are
// looked at a time; the bytes after the last whole sixteen are looked at through a copy padded
// with NUL, which no set holds.
template <char... Set>
size_t FindAny(std::string_view text) {
    static_assert(((Set != '\0') && ...));
    size_t at = 0;
    Bytes bytes{};
    for (; at + sizeof bytes <= text.size(); at += sizeof bytes) {
        std::memcpy(&bytes, text.data() + at, sizeof bytes);
        if (const size_t found = FirstOf<Set...>(bytes); found < sizeof bytes) return at + found;
    }
    if (at == text.size()) return std::string_view::npos;
    bytes = Bytes{};
    std::memcpy(&bytes, text.data() + at, text.size() - at);
    const size_t found = FirstOf<Set...>(bytes);
    return found < sizeof bytes ? at + found : std::string_view::npos;
}

// Bytes that would break the columns, and those a quoted field changes.
constexpr auto FindColumnBreak = FindAny<'\t', '"', '\r', '\n'>;
constexpr auto FindQuoteOrCr = FindAny<'"', '\r'>;

}  // namespace

SheetRow& SheetRow::Text(std::string_view text) {
    if (FindColumnBreak(text) != std::string_view::npos) return Quoted(text);
    BeginField();
    file_.Write(text);
    return *this;
}

SheetRow& SheetRow::Quoted(std::string_view text) {
    BeginField();
    file_.Write("\"");
    // Copied in runs up to each quote, which is written twice, and each CR right before a LF,
    // which is left out.
    for (size_t at = FindQuoteOrCr(text); at != std::string_view::npos; at = FindQuoteOrCr(text)) {
        const bool quote = text[at] == '"';
        if (quote || (at + 1 < text.size() && text[at + 1] == '\n')) {
            file_.Write(text.substr(0, quote ? at + 1 : at));
            if (quote) file_.Write("\"");
        } else {
            file_.Write(text.substr(0, at + 1));
        }
        text.remove_prefix(at + 1);
    }
    file_.Write(text);
    file_.Write("\"");
    return *this;
}

SheetRow& SheetRow::Number(int value) {
    BeginField();
    char digits[12];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    file_.Write(std::string_view(digits, static_cast<size_t>(end - digits)));
    return *this;
}

SheetRow& SheetRow::Empty(int count) {
    // Each field but a row's first is preceded by its tab.
    static constexpr std::string_view kTabs = "\t\t\t\t\t\t\t\t";
    for (int tabs = fields_ ? count : count - 1; tabs > 0; tabs -= static_cast<int>(kTabs.size()))
        file_.Write(kTabs.substr(0, static_cast<size_t>(tabs)));
    fields_ += count > 0 ? count : 0;
    return *this;
}

void WriteSheetHeader(ScriptFile& file, const std::vector<std::string_view>& names) {
    SheetRow row(file);
    for (std::string_view name : names) row.Text(name);
    row.End();
}
