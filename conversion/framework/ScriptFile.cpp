#include "conversion/framework/ScriptFile.h"

#include "platform/CodePage1252.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"
#include "platform/TextUtil.h"

namespace {

bool IsAsciiByte(char c) { return static_cast<unsigned char>(c) < 0x80; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t OtherRunEnd(std::string_view text, size_t pos) {
    while (pos < text.size() && !IsAsciiByte(text[pos])) ++pos;
    return pos;
}

// Hands each run of ASCII bytes to ascii as it stands and each run of other bytes to units as
// the shared decoder reads it: an ASCII byte always ends a sequence, so the runs read as the
// whole text does.
template <typename Ascii, typename Units>
void ForEachRun(std::string_view text, Ascii ascii, Units units) {
    for (size_t pos = 0; pos < text.size();) {
        const bool isAscii = IsAsciiByte(text[pos]);
        const size_t end = isAscii ? AsciiRunEnd(text, pos) : OtherRunEnd(text, pos);
        if (isAscii) ascii(text.substr(pos, end - pos));
        else units(Utf8ToUtf16(text.substr(pos, end - pos)));
        pos = end;
    }
}

int AppendWindows1252(std::string& bytes, std::string_view text) {
    int replaced = 0;
    ForEachRun(
        text, [&](std::string_view ascii) { bytes.append(ascii); },
        [&](const std::u16string& units) {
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
        });
    return replaced;
}

// Where the text ends in whole characters that no later byte can change: after an ASCII byte,
// else before the last byte that starts a sequence (the decoder reads afresh from there).
size_t WholeCharactersEnd(std::string_view text) {
    if (text.empty() || IsAsciiByte(text.back())) return text.size();
    size_t end = text.size() - 1;
    while (end > 0 && IsContinuationByte(text[end])) --end;
    return IsContinuationByte(text[end]) ? 0 : end;
}

}  // namespace

int AppendEncoded(std::string& bytes, std::string_view text, ScriptEncoding encoding) {
    switch (encoding) {
        case ScriptEncoding::Utf16LeWithBom: AppendUtf16LittleEndian(bytes, text); break;
        case ScriptEncoding::Windows1252: return AppendWindows1252(bytes, text);
        case ScriptEncoding::Utf8:
            if (IsValidUtf8(text)) bytes.append(text);
            else bytes.append(SanitizeUtf8(text));
            break;
    }
    return 0;
}

void ScriptFile::WriteText(std::string_view text) {
    for (size_t lineFeed; (lineFeed = text.find('\n')) != std::string_view::npos; text.remove_prefix(lineFeed + 1))
        WriteLine(text.substr(0, lineFeed));
    Write(text);
}

void ScriptFile::WriteOut(bool all) {
    const std::string_view text(text_.data(), text_.size());
    const size_t end = all ? text.size() : WholeCharactersEnd(text);
    if (end == 0 && !all) return;
    const bool first = !writer_;
    if (first) writer_ = std::make_unique<AtomicFileWriter>(path_);
    const std::string_view piece = text.substr(0, end);
    int replaced = 0;
    std::string_view bytes = piece;
    if (encoding_ == ScriptEncoding::Utf16LeWithBom) {
        wide_.clear();
        char* out = wide_.Extend((first ? 2 : 0) + 2 * piece.size());
        if (first) out = PutPiece(out, "\xFF\xFE");
        const char* written = WriteUtf16LittleEndian(piece, out);
        bytes = std::string_view(wide_.data(), static_cast<size_t>(written - wide_.data()));
    } else if (encoding_ == ScriptEncoding::Utf8 ? !IsValidUtf8(piece) : !IsAscii(piece)) {
        // Valid UTF-8, and ASCII in the code page, go out as they stand.
        bytes_.clear();
        replaced = AppendEncoded(bytes_, piece, encoding_);
        bytes = bytes_;
    }
    if (!writer_->Write(bytes).ok && first && !all) {
        // The file cannot be made yet: its folder may come before the commit.
        writer_.reset();
        holdWhole_ = true;
        return;
    }
    // The disk takes the piece while the next is made, so the flush at the commit finds only
    // the last to wait for.
    if (!all) writer_->StartWriteBack();
    replaced_ += replaced;
    // The partial character at the end, if any, starts the next piece.
    text_.DropFront(end);
    writtenOut_ += end;
}

bool ScriptFile::Commit(int* replaced) {
    WriteOut(true);
    if (replaced) *replaced = replaced_;
    return writer_->Replace().ok;
}

bool ScriptFile::CommitTo(ReplacementBatch& batch, std::string failureMessage) {
    WriteOut(true);
    if (!writer_->Status().ok) return false;
    batch.Add(std::move(writer_), std::move(failureMessage));
    return true;
}

bool CommitReportingReplacements(ScriptFile& file, Progress* progress) {
    int replaced = 0;
    if (!file.Commit(&replaced)) return false;
    if (replaced > 0 && progress) progress->AddLogText(FormatMessageId(49911, replaced, file.Path().string()));
    return true;
}
