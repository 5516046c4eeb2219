#include "conversion/framework/ScriptFile.h"

#include "platform/AtomicFile.h"
#include "platform/CodePage1252.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"
#include "platform/TextUtil.h"

namespace {

std::string EncodeWindows1252(std::string_view text, int& replaced) {
    const std::u16string units = Utf8ToUtf16(text);
    std::string bytes;
    bytes.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (const int byte = Windows1252Byte(unit); byte >= 0) {
            bytes.push_back(static_cast<char>(byte));
            continue;
        }
        // A character outside the code page, a surrogate pair counting as one.
        bytes.push_back('?');
        ++replaced;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF)
            ++i;
    }
    return bytes;
}

// Sized once for the longest outcome (no UTF-8 byte gives more than one UTF-16 unit): ASCII goes
// unit by unit, every other run through the shared decoder, which an ASCII byte always stops.
std::string EncodeUtf16LittleEndianWithBom(std::string_view text) {
    std::string bytes(2 + 2 * text.size(), '\0');
    char* out = bytes.data();
    *out++ = '\xFF';
    *out++ = '\xFE';
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    for (size_t pos = 0; pos < text.size();) {
        if (isAscii(text[pos])) {
            *out++ = text[pos++];
            *out++ = '\0';
            continue;
        }
        size_t end = pos;
        while (end < text.size() && !isAscii(text[end])) ++end;
        for (const char16_t unit : Utf8ToUtf16(text.substr(pos, end - pos))) {
            *out++ = static_cast<char>(unit & 0xFF);
            *out++ = static_cast<char>(unit >> 8);
        }
        pos = end;
    }
    bytes.resize(static_cast<size_t>(out - bytes.data()));
    return bytes;
}

}  // namespace

void ScriptFile::WriteText(std::string_view text) {
    for (size_t lineFeed; (lineFeed = text.find('\n')) != std::string_view::npos; text.remove_prefix(lineFeed + 1))
        WriteLine(text.substr(0, lineFeed));
    Write(text);
}

std::string_view ScriptFile::Encode(std::string& scratch, int& replaced) const {
    replaced = 0;
    switch (encoding_) {
        case ScriptEncoding::Utf16LeWithBom: scratch = EncodeUtf16LittleEndianWithBom(text_); break;
        case ScriptEncoding::Windows1252: scratch = EncodeWindows1252(text_, replaced); break;
        case ScriptEncoding::Utf8:
            if (IsValidUtf8(text_)) return text_;
            scratch = SanitizeUtf8(text_);
            break;
    }
    return scratch;
}

std::string ScriptFile::EncodedBytes(int* replaced) const {
    std::string scratch;
    int unencodable = 0;
    std::string bytes(Encode(scratch, unencodable));
    if (replaced) *replaced = unencodable;
    return bytes;
}

bool ScriptFile::Commit(int* replaced) const {
    std::string scratch;
    int unencodable = 0;
    const bool written = WriteFileAtomically(path_, Encode(scratch, unencodable)).ok;
    if (replaced) *replaced = unencodable;
    return written;
}

bool CommitReportingReplacements(const ScriptFile& file, Progress* progress) {
    int replaced = 0;
    if (!file.Commit(&replaced)) return false;
    if (replaced > 0 && progress) progress->AddLogText(FormatMessageId(49911, replaced, file.Path().string()));
    return true;
}
