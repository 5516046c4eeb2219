#pragma once
// The one way a converter writes a file: text collects as UTF-8 and is encoded in the target's
// encoding as it goes out, and the file is replaced atomically on Commit, so a failed conversion
// leaves the previous script as it was. A large text goes out to the temporary file piece by
// piece while it is built: no file is ever held whole in memory, which keeps a conversion's
// cost in step with the size of its file. Line ends are never translated: WriteLine adds the
// file's own line end, Write puts the text as it is.
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "persistence/AppendedText.h"
#include "platform/AtomicFile.h"

class Progress;

enum class ScriptEncoding {
    Utf16LeWithBom,  // byte-order mark FF FE, then UTF-16 little endian
    Windows1252,     // one byte per character of the code page; "?" for any other
    Utf8,            // no byte-order mark; invalid sequences become U+FFFD
};

enum class LineEnd { CrLf, Lf };

// Puts the line end at out; gives the end.
inline char* PutLineEnd(char* out, LineEnd lineEnd) {
    if (lineEnd == LineEnd::CrLf) *out++ = '\r';
    *out++ = '\n';
    return out;
}

// Appends the text's bytes in the encoding, without byte-order mark; gives the number of
// characters that the encoding cannot hold and that were written as "?".
int AppendEncoded(std::string& bytes, std::string_view text, ScriptEncoding encoding);

class ScriptFile {
public:
    ScriptFile(std::filesystem::path path, ScriptEncoding encoding, LineEnd lineEnd)
        : path_(std::move(path)), encoding_(encoding), lineEnd_(lineEnd) {}

    const std::filesystem::path& Path() const { return path_; }
    LineEnd GetLineEnd() const { return lineEnd_; }

    void Write(std::string_view text) {
        char* out = Room(text.size());
        if (!text.empty()) std::memcpy(out, text.data(), text.size());
        Filled(out + text.size());
    }
    void WriteLine(std::string_view text = {}) {
        char* out = Room(text.size() + 2);
        if (!text.empty()) std::memcpy(out, text.data(), text.size());
        Filled(PutLineEnd(out + text.size(), lineEnd_));
    }
    // Room for at least size bytes at the end of the text, for a writer that fills it in place;
    // Filled then keeps the text up to end (at most the room's end) and takes back the rest of
    // the room. Nothing else may be written in between.
    char* Room(size_t size) { return text_.Room(size); }
    void Filled(const char* end) {
        text_.Filled(end);
        WriteOutWhenFull();
    }
    // The text with each line feed written as the file's line end.
    void WriteText(std::string_view text);
    // The number of bytes of text written so far.
    size_t Size() const { return writtenOut_ + text_.size(); }

    // Replaces the file with the text; false (nothing changed on disk) when it cannot be.
    // replaced (when given) receives the number of characters that the encoding cannot hold and
    // that were written as "?".
    bool Commit(int* replaced = nullptr);
    // Hands the file, written whole, to the batch, which replaces it together with the run's
    // other files and tells the failure message when it cannot; false when it could not be
    // written.
    bool CommitTo(ReplacementBatch& batch, std::string failureMessage);

private:
    // The size of the pieces that go out: small enough to stay in the cache, large enough to
    // take few system calls.
    static constexpr size_t kPieceSize = size_t{1} << 18;

    void WriteOutWhenFull() {
        if (text_.size() >= kPieceSize && !holdWhole_) WriteOut(false);
    }
    // Encodes and writes the text held (all of it, or the whole characters ahead of the last).
    void WriteOut(bool all);

    std::filesystem::path path_;
    ScriptEncoding encoding_;
    LineEnd lineEnd_;
    // The text not yet written out; its room is used again piece after piece.
    AppendedText text_;
    std::string bytes_;  // the encoded piece, its buffer used again for the next
    AppendedText wide_;  // the UTF-16 piece, its room used again for the next
    std::unique_ptr<AtomicFileWriter> writer_;
    size_t writtenOut_ = 0;
    int replaced_ = 0;
    // The temporary file could not be made before Commit (its folder may come later): the text
    // stays until then.
    bool holdWhole_ = false;
};

// Commits the file; characters written as "?" are reported to the progress (may be null).
bool CommitReportingReplacements(ScriptFile& file, Progress* progress);
