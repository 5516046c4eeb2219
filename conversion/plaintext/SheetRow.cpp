#include "conversion/plaintext/SheetRow.h"

#include <array>
#include <charconv>
#include <iterator>

namespace {

using ByteSet = std::array<bool, 256>;

constexpr ByteSet MakeByteSet(std::string_view bytes) {
    ByteSet set{};
    for (const char c : bytes) set[static_cast<unsigned char>(c)] = true;
    return set;
}

constexpr ByteSet kBreaksColumns = MakeByteSet("\t\"\r\n");
constexpr ByteSet kNeedsQuoting = MakeByteSet("\"\r");

// The first byte of the set, or npos: a look-up per byte (the library's find_first_of searches
// the set for each byte).
size_t FindAny(std::string_view text, const ByteSet& set) {
    for (size_t at = 0; at < text.size(); ++at)
        if (set[static_cast<unsigned char>(text[at])]) return at;
    return std::string_view::npos;
}

}  // namespace

SheetRow& SheetRow::Text(std::string_view text) {
    if (FindAny(text, kBreaksColumns) != std::string_view::npos) return Quoted(text);
    BeginField();
    file_.Write(text);
    return *this;
}

SheetRow& SheetRow::Quoted(std::string_view text) {
    BeginField();
    file_.Write("\"");
    // Copied in runs up to each quote, which is written twice, and each CR right before a LF,
    // which is left out.
    for (size_t at = FindAny(text, kNeedsQuoting); at != std::string_view::npos; at = FindAny(text, kNeedsQuoting)) {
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
    for (int i = 0; i < count; ++i) BeginField();
    return *this;
}

void WriteSheetHeader(ScriptFile& file, const std::vector<std::string_view>& names) {
    SheetRow row(file);
    for (std::string_view name : names) row.Text(name);
    row.End();
}
