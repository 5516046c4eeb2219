/*
 * Wraps a POSIX descriptor opened read-only, turning open errors into Opening values and recording
 * the size at open time. Peek reads from offset zero with pread, so the read position stays put;
 * Read and ReadRest read on from the current position and retry when a signal interrupts them.
 * Close resets the descriptor to -1 and the size to zero.
 */
#include "persistence/ReadableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

ReadableFile::Opening ReadableFile::Open(const std::string& path) {
    Close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing path or a path through a non-folder counts as not found; a permission error
        // counts as denied; any other error is Failed.
        if (errno == ENOENT || errno == ENOTDIR) return Opening::NotFound;
        return errno == EACCES || errno == EPERM ? Opening::AccessDenied : Opening::Failed;
    }
    struct stat info {};
    // A folder opens read-only without error, so only fstat catches it; the descriptor is closed
    // here because it was never stored.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Opening::Failed;
    }
    fd_ = fd;
    size_ = static_cast<std::size_t>(info.st_size);
    return Opening::Opened;
}

void ReadableFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
}

std::string ReadableFile::Peek(std::size_t count) const {
    std::string bytes(count, '\0');
    ssize_t n = -1;
    do n = ::pread(fd_, bytes.data(), count, 0);
    while (n < 0 && errno == EINTR);
    // An error gives an empty string, and a file shorter than count gives fewer bytes.
    bytes.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return bytes;
}

long long ReadableFile::Read(char* room, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd_, room + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(done);
}

// With a byte to spare for the read that finds the end.
bool ReadableFile::ReadRest(std::string& text) {
    std::string content(size_ + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        const long long n = Read(content.data() + done, content.size() - done);
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
        // For example, size_ 10 gives a buffer of 11: reading 10 stops here; if the file grew and
        // all 11 were read, the buffer doubles to 22 and reading goes on from 11.
        if (done < content.size()) break;
        content.resize(2 * done);
    }
    content.resize(done);
    text = std::move(content);
    return true;
}
