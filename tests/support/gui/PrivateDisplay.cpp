/*
 * Starts Xvfb as a child process and has it write its display number to a pipe with -displayfd,
 * reading that number one byte at a time with a timeout. It then opens and holds a client
 * connection, so that a -terminate server stays up, and points DISPLAY at the server. Start
 * retries StartOnce, calling Stop after each failed attempt so that a half-started server and its
 * connection are released. Stop closes the held connection before it ends and reaps the server.
 */
#include "tests/support/gui/PrivateDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>

extern char** environ;

namespace {

// The time allowed for each byte of the number, not for the whole reply.
constexpr int kStartTimeoutMs = 20000;
// A loaded machine can start a server that then refuses its first client; another one is tried.
constexpr int kStartAttempts = 3;

// Reads the display number Xvfb writes once it accepts clients; empty on failure.
std::string ReadDisplayNumber(int fd) {
    // Interrupted calls are retried; a timeout, an error or end of file gives empty. For example,
    // "99\n" gives "99", and a lone "\n" also gives empty, which the caller takes as failure.
    std::string number;
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, kStartTimeoutMs);
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return {};
        char c = 0;
        const ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return {};
        if (c == '\n') return number;
        number += c;
    }
}

}  // namespace

// why keeps the reasons of all earlier attempts, joined by "; ", even when a later attempt
// succeeds.
bool PrivateDisplay::Start(std::string& why) {
    for (int attempt = 1; attempt <= kStartAttempts; ++attempt) {
        std::string failure;
        if (StartOnce(failure)) return true;
        // A failed attempt may have left a running server or an open connection behind.
        Stop();
        why += (why.empty() ? "" : "; ") + failure;
    }
    return false;
}

bool PrivateDisplay::StartOnce(std::string& why) {
    int fds[2];
    // Close-on-exec keeps both ends of the pipe out of Xvfb; the child gets only the copy made at
    // descriptor 3.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        why = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    // The write end must survive the exec, so the child gets a copy without close-on-exec.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    constexpr int kChildFd = 3;
    posix_spawn_file_actions_adddup2(&actions, fds[1], kChildFd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string fdText = std::to_string(kChildFd);
    char* argv[] = {const_cast<char*>("Xvfb"), const_cast<char*>("-displayfd"), const_cast<char*>(fdText.c_str()),
                    const_cast<char*>("-screen"), const_cast<char*>("0"), const_cast<char*>("1280x1024x24"),
                    const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),
                    // Ends with its last client, so a test process that dies leaves no server.
                    const_cast<char*>("-terminate"), nullptr};
    const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without this, the parent's own write end would keep the pipe open, so an Xvfb that died
    // silently would be noticed only after the timeout, not at end of file.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        server_ = -1;
        why = std::string("Xvfb: ") + std::strerror(spawned);
        return false;
    }
    const std::string number = ReadDisplayNumber(fds[0]);
    close(fds[0]);
    if (number.empty()) {
        why = "Xvfb did not report a display";
        return false;
    }
    // Xvfb reports only the number, so 99 becomes ":99".
    const std::string display = ":" + number;
    held_ = XOpenDisplay(display.c_str());
    if (!held_) {
        why = "Xvfb on " + display + " refused a client";
        return false;
    }
    // DISPLAY changes only once a client has actually connected.
    setenv("DISPLAY", display.c_str(), 1);
    return true;
}

void PrivateDisplay::Stop() {
    if (held_) XCloseDisplay(held_);
    held_ = nullptr;
    // Guards kill against 0 or -1, which would signal the process group or every process.
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    int status = 0;
    // The server is reaped so that it leaves no zombie.
    while (waitpid(server_, &status, 0) < 0 && errno == EINTR) {
    }
    server_ = -1;
}

PrivateDisplay::~PrivateDisplay() { Stop(); }
