/*
 * Runs the reader program as a child process joined by a Unix socket pair, and trades one request
 * line for one length-prefixed reply. Ask starts the child when none runs and sets a deadline.
 * ReceiveLength then reads number lines byte by byte: lines marked '+' or '~' report progress and
 * push the deadline back, until a bare length arrives. Receive then reads exactly that many bytes,
 * waiting in slices of at most a tenth of a second. Any failure kills and reaps the child, so the
 * next Ask starts afresh; deadline_, progress_ and soFar_ belong only to the request under way.
 */
#include "platform/atspi/AtspiReaderProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <limits>

#include "platform/InstallationData.h"

extern char** environ;

namespace {

// Far above any tree a program shows; a longer length is garbage.
constexpr std::size_t kMaxReply = std::size_t{1} << 30;
// Ten digits hold any length up to kMaxReply, which is 1073741824; ReceiveNumberLine allows one
// character more for a progress mark.
constexpr std::size_t kMaxLengthDigits = 10;

// How often a waiting request asks its progress whether to go on.
constexpr std::chrono::milliseconds kProgressPoll{100};

}  // namespace

// Nothing is started here; the child starts at the first Ask.
AtspiReaderProcess::AtspiReaderProcess(std::filesystem::path program, std::chrono::milliseconds replyLimit)
    : program_(std::move(program)), replyLimit_(replyLimit) {}

AtspiReaderProcess::~AtspiReaderProcess() { Stop(); }

std::filesystem::path AtspiReaderProcess::InstalledProgram() { return RunningProgram().parent_path() / kProgramName; }

std::optional<std::string> AtspiReaderProcess::Ask(std::string_view request, const ReaderProgress& progress) {
    if (process_ < 0 && !Start()) return std::nullopt;
    deadline_ = std::chrono::steady_clock::now() + replyLimit_;
    // progress_ points at the caller's argument, so it is cleared before Ask returns.
    progress_ = progress ? &progress : nullptr;
    soFar_ = {};
    std::string line(request);
    line += '\n';
    std::size_t size = 0;
    std::string reply;
    const bool answered = Send(line) && ReceiveLength(size) && Receive(reply, size);
    progress_ = nullptr;
    if (!answered) {
        // Stopping after a partly read exchange keeps its leftover bytes out of the next request's
        // reply.
        Stop();
        return std::nullopt;
    }
    return reply;
}

bool AtspiReaderProcess::Start() {
    std::array<int, 2> ends{-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) return false;
    // The reader's end becomes its standard input and output; no other program gets either end.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // One socket end serves as the child's standard input and standard output.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const std::string program = program_.string();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t process = -1;
    const int failure = posix_spawn(&process, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (failure != 0) {
        ::close(ends[0]);
        return false;
    }
    process_ = process;
    socket_ = ends[0];
    return true;
}

void AtspiReaderProcess::Stop() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
    if (process_ < 0) return;
    // It may hang in a call to a program that does not answer: it is not waited for.
    ::kill(process_, SIGKILL);
    // Reaping the killed child, with retries on EINTR, leaves no zombie behind.
    while (::waitpid(process_, nullptr, 0) < 0 && errno == EINTR) {
    }
    process_ = -1;
}

bool AtspiReaderProcess::Send(std::string_view data) {
    while (!data.empty()) {
        // A reader that ended must not end this program with SIGPIPE.
        const ssize_t sent = ::send(socket_, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool AtspiReaderProcess::ReceiveLength(std::size_t& size) {
    std::string digits;
    for (;;) {
        if (!ReceiveNumberLine(digits)) return false;
        if (digits.empty() || (digits[0] != kProgressMark && digits[0] != kWaitingMark)) break;
        std::size_t value = 0;
        const auto [end, error] = std::from_chars(digits.data() + 1, digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size()) return false;
        if (digits[0] == kProgressMark) {
            // A '+' line replaces the count and clears the seconds waited; a '~' line such as "~5"
            // sets only the seconds, clamped to int, and keeps the count.
            soFar_ = {.controls = value, .secondsWaited = 0};
        } else {
            soFar_.secondsWaited = static_cast<int>(std::min<std::size_t>(value, std::numeric_limits<int>::max()));
        }
        // The limit counts from the last sign of life.
        deadline_ = std::chrono::steady_clock::now() + replyLimit_;
        if (progress_ && !(*progress_)(soFar_)) return false;
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // "123" gives a size of 123; an empty line, a non-digit or a size above kMaxReply fails the
    // request.
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size() && size <= kMaxReply;
}

bool AtspiReaderProcess::ReceiveNumberLine(std::string& digits) {
    digits.clear();
    for (;;) {
        std::string next;
        // Reading one byte at a time consumes nothing of the reply that follows the line break.
        if (!Receive(next, 1)) return false;
        if (next[0] == '\n') return true;
        digits += next;
        // A line longer than eleven characters without a line break fails.
        if (digits.size() > kMaxLengthDigits + 1) return false;
    }
}

bool AtspiReaderProcess::Receive(std::string& data, std::size_t size) {
    data.clear();
    std::array<char, 65536> buffer;
    while (data.size() < size) {
        if (!WaitReadable()) return false;
        // Never asks for more than the reply still needs, so nothing past the reply is taken.
        const ssize_t received = ::recv(socket_, buffer.data(), std::min(buffer.size(), size - data.size()), 0);
        if (received < 0 && errno == EINTR) continue;
        if (received <= 0) return false;
        data.append(buffer.data(), static_cast<std::size_t>(received));
    }
    return true;
}

bool AtspiReaderProcess::WaitReadable() {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd watch{.fd = socket_, .events = POLLIN, .revents = 0};
        // The poll waits at most 100 ms: with 250 ms left it waits 100, 100 and then 50.
        const int ready = ::poll(&watch, 1, static_cast<int>(std::min(left, kProgressPoll).count()));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
        // Both a timeout and an interruption reach the progress, and false from it ends the
        // request.
        if (progress_ && !(*progress_)(soFar_)) return false;
    }
}
