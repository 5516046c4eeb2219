#include "tminterface/InterfaceLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/TextUtil.h"
#include "platform/UserFolders.h"
#include "tminterface/VornakCommands.h"

namespace {

// A long text is converted and written a piece at a time: a message of many MiB costs no more
// than a piece.
constexpr std::size_t kPiece = 1 << 16;

// The end of the piece from the position: at most kPiece bytes, not cutting a UTF-8 sequence
// (a lead byte up to three bytes back starts the next piece).
std::size_t PieceEnd(std::string_view text, std::size_t from) {
    const std::size_t end = std::min(text.size(), from + kPiece);
    const auto continuation = [&text](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    for (std::size_t at = end; at < text.size() && at > from && end - at < 4; --at)
        if (!continuation(at)) return at;
    return end;
}

// The text with each line feed as CR LF, in UTF-16LE.
std::string Utf16WithCrLf(std::string_view text) {
    std::string lines;
    lines.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    return Utf8ToUtf16LittleEndian(lines);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string Banner(std::string_view text, int before, int after) {
    std::string banner(static_cast<size_t>(before), '*');
    banner += ' ';
    banner += text;
    banner += ' ';
    banner.append(static_cast<size_t>(after), '*');
    return banner;
}

}  // namespace

InterfaceLog::InterfaceLog(std::string_view fileName, int level) : level_(level) {
    const std::filesystem::path& logs = GetUserFolders().logs;
    if (!logs.empty()) path_ = logs / fileName;
}

void InterfaceLog::Write(std::initializer_list<std::string_view> texts, int level) const {
    if (level_ < level || level_ == kVornakLogOff || path_.empty()) return;
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    struct stat status {};
    std::string bytes = ::fstat(fd, &status) == 0 && status.st_size == 0 ? "\xFF\xFE" : "";
    const DateTime now = GetClock().LocalNow();
    bytes += Utf8ToUtf16LittleEndian(Fmt("%.2d:%.2d:%.2d ", now.hour, now.minute, now.second));
    // A log line that cannot be written is given up; the exchange goes on.
    bool written = WriteAll(fd, bytes);
    for (const std::string_view text : texts) {
        for (std::size_t from = 0; written && from < text.size();) {
            const std::size_t end = PieceEnd(text, from);
            written = WriteAll(fd, Utf16WithCrLf(text.substr(from, end - from)));
            from = end;
        }
    }
    if (written) WriteAll(fd, Utf16WithCrLf("\n"));
    ::close(fd);
}

void InterfaceLog::WriteBanner(std::string_view text, int level) const { Write(Banner(text, 21, 20), level); }

void InterfaceLog::WriteCommand(std::string_view banner, int command) const {
    Write(Banner(banner, 17, 16));
    std::string line = "Command: ";
    line += VornakCommandName(command);
    Write(line);
}
