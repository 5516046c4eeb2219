/*
 * Turns an import file's bytes into UTF-8 text. A UTF-16 little-endian or UTF-8 byte order mark
 * picks the decoding and is dropped. Unmarked bytes that are pure ASCII or valid UTF-8 pass
 * unchanged, and anything else is read as Windows-1252.
 */
#include "editors/data/ImportTextDecoding.h"

#include <algorithm>
#include <string_view>

#include "platform/CodePage1252.h"
#include "platform/TextUtil.h"

namespace {

constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// Shorter files carry no mark.
constexpr size_t kShortestMarkedFile = 3;
constexpr char16_t kReplacement = 0xFFFD;

std::string FromUtf16LittleEndian(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    // Low byte first: bytes 41 00 give unit 0x0041. A lone trailing byte becomes U+FFFD.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                       static_cast<unsigned char>(bytes[i + 1]) << 8);
    if (bytes.size() % 2) units += kReplacement;
    return Utf16ToUtf8(units);
}

std::string FromWindows1252(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size());
    for (char byte : bytes) units += Windows1252Char(static_cast<unsigned char>(byte));
    return Utf16ToUtf8(units);
}

}  // namespace

std::string DecodeImportText(std::string bytes) {
    const std::string_view view(bytes);
    // A file of only the two bytes FF FE is shorter than 3, so it skips both marks and ends up
    // read as Windows-1252.
    if (view.size() >= kShortestMarkedFile && view.starts_with(kUtf16LittleEndianMark))
        return FromUtf16LittleEndian(view.substr(kUtf16LittleEndianMark.size()));
    if (view.size() >= kShortestMarkedFile && view.starts_with(kUtf8Mark))
        return SanitizeUtf8(view.substr(kUtf8Mark.size()));
    const bool ascii = std::all_of(view.begin(), view.end(), [](char c) { return (c & 0x80) == 0; });
    if (ascii || IsValidUtf8(view)) return bytes;
    return FromWindows1252(view);
}
