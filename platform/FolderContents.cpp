#include "platform/FolderContents.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string name;
    bool folder = false;
};

// Reading through the descriptor and removing relative to it keeps each system call to one name,
// rather than resolving the whole path again for every file.
std::vector<Entry> ReadEntries(int fd) {
    std::vector<Entry> entries;
    alignas(dirent64) char buffer[32768];
    for (;;) {
        const ssize_t size = ::getdents64(fd, buffer, sizeof buffer);
        if (size <= 0) break;
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
            bool isFolder = entry->d_type == DT_DIR;
            if (entry->d_type == DT_UNKNOWN) {
                struct stat status {};
                isFolder = ::fstatat(fd, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
            }
            entries.push_back({name, isFolder});
        }
    }
    return entries;
}

// A folder being emptied: its descriptor, its entries and how far they were taken.
struct Level {
    int fd;
    std::vector<Entry> entries;
    std::size_t next = 0;
};

// Depth first without recursion, so that no tree on the disk sizes the stack.
void DeleteBelow(int folder) {
    std::vector<Level> levels;
    levels.push_back({folder, ReadEntries(folder)});
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.entries.size()) {
            const int fd = level.fd;
            levels.pop_back();
            if (levels.empty()) break;
            ::close(fd);
            Level& parent = levels.back();
            ::unlinkat(parent.fd, parent.entries[parent.next - 1].name.c_str(), AT_REMOVEDIR);
            continue;
        }
        const Entry& entry = level.entries[level.next++];
        if (!entry.folder) {
            ::unlinkat(level.fd, entry.name.c_str(), 0);
            continue;
        }
        const int sub = ::openat(level.fd, entry.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) {
            ::unlinkat(level.fd, entry.name.c_str(), AT_REMOVEDIR);
            continue;
        }
        levels.push_back({sub, ReadEntries(sub)});
    }
}

}  // namespace

int DeleteFolderContents(std::string_view folder) {
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.remove_suffix(1);
    if (folder.empty() || folder.front() != '/') return 1;
    const int fd = ::open(std::string(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 1;
    DeleteBelow(fd);
    ::close(fd);
    return 1;
}
