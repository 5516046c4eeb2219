/*
 * Runs dbus-monitor on the accessibility bus with its output sent to a file, waits until the
 * monitor is watching, and on Stop ends it and turns the file's method-call lines into BusCalls.
 * The constructor and Stop share monitor_: above zero means a running monitor, -1 means none.
 */
#include "BusCallLog.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "LiveDesktop.h"

namespace {

// A missing file reads as "".
std::string Contents(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of "name=value" among the words of a line.
std::string Field(const std::string& line, const std::string& name) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        if (word.starts_with(name + "=")) {
            std::string value = word.substr(name.size() + 1);
            // A trailing ';' is dropped, so "path=/a;" gives "/a".
            if (!value.empty() && value.back() == ';') value.pop_back();
            return value;
        }
    }
    // No word carries the name, so the value is "".
    return {};
}

}  // namespace

BusCallLog::BusCallLog(std::string file) : file_(std::move(file)) {
    std::string address = AccessibilityBusAddress();
    // With no address, monitor_ stays -1 and Watching reports false.
    if (address.empty()) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC makes the file hold only this watch's output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string program = "dbus-monitor", option = "--address";
    char* argv[] = {program.data(), option.data(), address.data(), nullptr};
    pid_t pid = 0;
    const bool started = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return;
    monitor_ = pid;
    // A monitor gives up its name as it starts to watch.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls every 50 ms for up to 20 s; if the monitor exits or time runs out, Stop leaves
    // monitor_ at -1.
    while (Contents(file_).find("member=NameLost") == std::string::npos) {
        const bool ended = waitpid(monitor_, nullptr, WNOHANG) == monitor_;
        // The exited process is already reaped, so Stop must not signal or wait on it again.
        if (ended) monitor_ = -1;
        if (ended || std::chrono::steady_clock::now() > deadline) {
            Stop();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

BusCallLog::~BusCallLog() { Stop(); }

// The file is parsed even when no monitor ran.
std::vector<BusCall> BusCallLog::Stop() {
    if (monitor_ > 0) {
        kill(monitor_, SIGTERM);
        // The process is reaped before the file is read.
        waitpid(monitor_, nullptr, 0);
        monitor_ = -1;
    }
    std::vector<BusCall> calls;
    std::istringstream lines(Contents(file_));
    for (std::string line; std::getline(lines, line);) {
        // Signals, replies and errors are skipped.
        if (line.starts_with("method call ")) {
            calls.push_back({Field(line, "sender"), Field(line, "destination"), Field(line, "member")});
        }
    }
    return calls;
}
