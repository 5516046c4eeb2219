#pragma once
// Replacing a file so that a failure never leaves it half written: the bytes go to a temporary
// file in the same folder, which is renamed over the target only after every write and the
// close succeeded. On failure the old file is untouched and the temporary file is removed.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FileWriteResult {
    bool ok = false;
    std::string error;  // what failed, for the log; empty on success
};

FileWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// A replacement whose bytes are written as they come, so that a large file is never held whole:
// the first Write makes the temporary file, Replace flushes it and renames it over the target.
// Once a step failed, every later one fails with that failure. Destroyed before it replaced the
// target, the writer removes its temporary file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {}
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // ok until a step failed, then that failure.
    const FileWriteResult& Status() const { return status_; }
    FileWriteResult Write(std::string_view bytes);
    // Asks the system to start putting the bytes written so far on the disk, so that the flush
    // of Finish finds less to wait for; a hint, whose failure Finish would report.
    void StartWriteBack();
    // Every step but the rename: the file made if nothing was written, flushed and closed, with
    // the permissions of the file it will replace.
    FileWriteResult Finish();
    // Finish, then the rename.
    FileWriteResult Replace();

private:
    FileWriteResult Open();
    void Discard();
    FileWriteResult Abandon(const std::string& what, const std::filesystem::path& path, int err);

    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    bool finished_ = false;
    bool replaced_ = false;
    FileWriteResult status_{true, {}};  // the first failure, once a step failed
};

// The files of one run, flushed together: each comes whole, with the write-back of its bytes
// started, and ReplaceAll waits for them only once every file has come, then renames each over
// its target in the order they came. Each file keeps its own atomic replacement: one whose flush
// or rename fails leaves its target as it was, and the others are replaced all the same. Files
// left when the batch ends are not replaced.
class ReplacementBatch {
public:
    // failureMessage: what to tell when this file cannot be replaced.
    void Add(std::unique_ptr<AtomicFileWriter> writer, std::string failureMessage);
    // The failure messages, in the order the files came.
    std::vector<std::string> ReplaceAll();

private:
    struct Entry {
        std::unique_ptr<AtomicFileWriter> writer;
        std::string failureMessage;
    };
    std::vector<Entry> entries_;
};

// Several files that belong together: each is written to its temporary file before the first
// is renamed, and a rename that fails puts back the files replaced before it, so a failure
// leaves every one of them as it was. failed receives the position of the file that failed.
struct FileReplacement {
    std::filesystem::path target;
    std::string_view bytes;
};
FileWriteResult WriteFilesAtomically(const std::vector<FileReplacement>& files, std::size_t& failed);

// Test hook: called before each step of a write ("open", "write", "sync", "close", "rename");
// returning false makes that step fail as an I/O error would. Null removes the hook.
using FileFaultInjector = std::function<bool(std::string_view step, const std::filesystem::path& target)>;
void SetFileFaultInjector(FileFaultInjector injector);
