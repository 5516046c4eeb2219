/*
 * Writes files through a temporary file beside each target, which is flushed, closed and then
 * renamed over the target. An AtomicFileWriter creates its temporary file on the first Write or
 * Finish. Once a step fails, the writer records the status, removes the temporary file, and
 * returns that same status from every later call. A process-wide injector can veto any step by
 * name. ReplacementBatch and WriteFilesAtomically finish every file before renaming any of them,
 * and the latter restores the already renamed files from hard links when a later rename fails.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <random>
#include <utility>

#include "platform/TextPath.h"

namespace {

// Built on first use; an empty injector lets every step through.
FileFaultInjector& Injector() {
    static FileFaultInjector injector;
    return injector;
}

// A veto makes the step fail with err 0, which Fail reports as "injected failure".
bool Allowed(std::string_view step, const std::filesystem::path& target) {
    return !Injector() || Injector()(step, target);
}

// Example: "data.xml" in process 4321 gives "data.xml.tmp4321_" plus a number below 1000000.
// O_EXCL in Open turns a remaining name clash into a failure rather than a shared file.
std::string TempName(std::string_view fileName) {
    static std::mt19937_64 rng{std::random_device{}()};
    std::string name(fileName);
    name += ".tmp";
    name += std::to_string(::getpid());
    name += '_';
    name += std::to_string(rng() % 1000000);
    return name;
}

// Beside the target, in its folder. A plain "folder/name" is cut as text rather than taken apart
// as a path, which is most of the cost of a small file; any other form goes the library's way.
std::string TempPath(const std::filesystem::path& target) {
    if (const auto halves = SplitPlainTextPath(target.native()))
        return JoinTextPath(halves->folder, TempName(halves->name));
    // A bare file name has an empty parent, so its temporary file goes in the working folder.
    const std::filesystem::path folder = target.parent_path();
    return ((folder.empty() ? std::filesystem::path(".") : folder) / TempName(target.filename().native())).native();
}

// err 0 stands for a step vetoed by the injector rather than a failed call.
FileWriteResult Fail(const std::string& what, const std::filesystem::path& path, int err) {
    return {false, what + " " + path.string() + ": " + (err ? std::strerror(err) : "injected failure")};
}

}  // namespace

void SetFileFaultInjector(FileFaultInjector injector) { Injector() = std::move(injector); }

// A writer destroyed before a successful Replace leaves no temporary file behind.
AtomicFileWriter::~AtomicFileWriter() {
    if (!replaced_) Discard();
}

void AtomicFileWriter::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

FileWriteResult AtomicFileWriter::Abandon(const std::string& what, const std::filesystem::path& path, int err) {
    status_ = Fail(what, path, err);
    Discard();
    return status_;
}

FileWriteResult AtomicFileWriter::Open() {
    std::string temp = TempPath(target_);
    if (!Allowed("open", target_)) return Abandon("cannot create", temp, 0);
    fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0) return Abandon("cannot create", temp, errno);
    // temp_ is set only once the file exists, so Discard never unlinks a file this writer did not
    // create.
    temp_ = std::move(temp);
    return status_;
}

FileWriteResult AtomicFileWriter::Write(std::string_view bytes) {
    if (!status_.ok) return status_;
    if (fd_ < 0 && !Open().ok) return status_;
    if (!Allowed("write", target_)) return Abandon("cannot write", temp_, 0);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            // A write interrupted by a signal is retried, and a short write loops on the remaining
            // bytes.
            if (errno == EINTR) continue;
            return Abandon("cannot write", temp_, errno);
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return status_;
}

void AtomicFileWriter::StartWriteBack() {
    // Only starts write-back without waiting, so the later fsync in Finish has less left to do;
    // its result is ignored.
    if (status_.ok && fd_ >= 0) ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

FileWriteResult AtomicFileWriter::Finish() {
    if (!status_.ok || finished_) return status_;
    if (fd_ < 0 && !Open().ok) return status_;
    if (!Allowed("sync", target_)) return Abandon("cannot flush", temp_, 0);
    if (::fsync(fd_) != 0) return Abandon("cannot flush", temp_, errno);
    if (!Allowed("close", target_)) return Abandon("cannot close", temp_, 0);
    // fd_ is cleared before close, so Discard does not close a descriptor that failed to close.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) return Abandon("cannot close", temp_, errno);
    // Keep the permissions of the file being replaced.
    struct stat old {};
    // Without an existing target, the temporary file keeps the 0644 mode given to open, less the
    // umask.
    if (::stat(target_.c_str(), &old) == 0) ::chmod(temp_.c_str(), old.st_mode & 07777);
    finished_ = true;
    return status_;
}

FileWriteResult AtomicFileWriter::Replace() {
    // finished_ makes a Finish already done a no-op here, so the file is not flushed twice.
    if (replaced_ || !Finish().ok) return status_;
    const bool allowed = Allowed("rename", target_);
    if (!allowed || ::rename(temp_.c_str(), target_.c_str()) != 0)
        return Abandon("cannot replace", target_, allowed ? errno : 0);
    replaced_ = true;
    return status_;
}

void ReplacementBatch::Add(std::unique_ptr<AtomicFileWriter> writer, std::string failureMessage) {
    writer->StartWriteBack();
    entries_.push_back({std::move(writer), std::move(failureMessage)});
}

std::vector<std::string> ReplacementBatch::ReplaceAll() {
    // Every file is flushed before any rename, so the renames follow one another closely.
    for (Entry& entry : entries_) entry.writer->Finish();
    std::vector<std::string> failures;
    for (Entry& entry : entries_)
        if (!entry.writer->Replace().ok) failures.push_back(std::move(entry.failureMessage));
    entries_.clear();
    return failures;
}

FileWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    std::size_t failed = 0;
    return WriteFilesAtomically({{target, bytes}}, failed);
}

FileWriteResult WriteFilesAtomically(const std::vector<FileReplacement>& files, std::size_t& failed) {
    std::vector<std::unique_ptr<AtomicFileWriter>> writers;
    writers.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto& writer = *writers.emplace_back(std::make_unique<AtomicFileWriter>(files[i].target));
        // On failure, failed holds the index of the file, and nothing has been renamed; the
        // writers built so far remove their temporary files as they are destroyed.
        if (FileWriteResult written = writer.Write(files[i].bytes); !written.ok || !(written = writer.Finish()).ok) {
            failed = i;
            return written;
        }
    }
    // Each file that exists keeps its bytes under a second name until all are replaced, so that
    // a rename that fails puts back the files replaced before it.
    std::vector<std::filesystem::path> kept(files.size());
    // A single file needs no backup, because a failed rename leaves the target untouched.
    if (files.size() > 1)
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::filesystem::path& target = files[i].target;
            kept[i] = target.parent_path() / (TempName(target.filename().native()) + ".old");
            // link fails when the target does not exist yet. The empty entry then marks a new
            // file, which a rollback unlinks.
            if (::link(target.c_str(), kept[i].c_str()) != 0) kept[i].clear();
        }
    auto dropKept = [&] {
        for (const std::filesystem::path& old : kept)
            if (!old.empty()) ::unlink(old.c_str());
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        FileWriteResult replaced = writers[i]->Replace();
        if (replaced.ok) continue;
        // Example: if the third of three renames fails, the first two targets get their linked old
        // bytes back, or are removed if they did not exist before.
        for (std::size_t j = 0; j < i; ++j) {
            if (kept[j].empty())
                ::unlink(files[j].target.c_str());
            else if (::rename(kept[j].c_str(), files[j].target.c_str()) == 0)
                kept[j].clear();
        }
        dropKept();
        failed = i;
        return replaced;
    }
    dropKept();
    return {true, {}};
}
