#pragma once
// A regular file open for reading, closed with the object.
#include <cstddef>
#include <string>

class ReadableFile {
public:
    enum class Opening { Opened, NotFound, AccessDenied, Failed };

    ReadableFile() = default;
    ReadableFile(ReadableFile&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;
    ~ReadableFile() { Close(); }

    // Closes a file that is open first; a folder or other non-regular file fails.
    Opening Open(const std::string& path);
    void Close();

    // The first bytes of the file, wherever reading stands.
    std::string Peek(std::size_t count) const;
    // Reads on from where reading stands until the room is full or the file ends: the count
    // read, or -1 on an error.
    long long Read(char* room, std::size_t size);
    // Everything from where reading stands to the end, a file that grew meanwhile included.
    bool ReadRest(std::string& text);

private:
    int fd_ = -1;
    // When opened, for a read of the rest in one piece.
    std::size_t size_ = 0;
};
