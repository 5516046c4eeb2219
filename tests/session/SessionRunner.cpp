// Runs seeded sessions for as long as asked: one seed, or one seed after another from a start
// seed until the time is up. A failing seed is shrunk to a shortest failing sequence, which is
// printed with the seed and then replayed with its full output (a sanitizer's report too).
// Every run is a child process of its own, so that a crash ends only that run.
//
//   session_runner [--seed N] [--actions M] [--seconds S]
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "tests/support/GlobalState.h"
#include "SessionRun.h"

namespace {

struct Options {
    bool oneSeed = false;
    std::uint64_t seed = 0;
    std::size_t actions = 60;
    double seconds = 60;
};

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--seed") {
            options.oneSeed = true;
            options.seed = std::strtoull(value, nullptr, 10);
        } else if (name == "--actions") {
            options.actions = std::strtoull(value, nullptr, 10);
        } else if (name == "--seconds") {
            options.seconds = std::strtod(value, nullptr);
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && options.actions > 0;
}

// Runs the actions in a child; quiet, its output goes nowhere. True when the session failed
// (an invariant broken, a crash, a sanitizer's report).
bool Fails(const std::vector<Action>& actions, bool quiet) {
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (child == 0) {
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        ResetGlobalState();
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("kavro_session_" + std::to_string(getpid()));
        const SessionResult result =
            RunSession(actions, folder, [quiet](const std::string& line) {
                if (!quiet) std::cout << "  " << line << std::endl;
            });
        if (!quiet && result.Failed()) std::cout << "  FAILED: " << result.failure << std::endl;
        std::filesystem::remove_all(folder);
        std::_Exit(result.Failed() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return !WIFEXITED(status) || WEXITSTATUS(status) != 0;
}

int Report(std::uint64_t seed, const std::vector<Action>& actions) {
    std::cout << "seed " << seed << " fails; shrinking its " << actions.size() << " actions..." << std::endl;
    const std::vector<Action> shortest =
        ShrinkFailingSequence(actions, [](const std::vector<Action>& candidate) { return Fails(candidate, true); });
    std::cout << "seed " << seed << ": shortest failing sequence, " << shortest.size() << " action(s):" << std::endl;
    for (const Action& action : shortest) std::cout << "  " << ActionText(action) << std::endl;
    std::cout << "its replay:" << std::endl;
    Fails(shortest, false);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::cerr << "usage: session_runner [--seed N] [--actions M] [--seconds S]\n";
        return 2;
    }
    if (!options.oneSeed)
        options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
    for (std::uint64_t seed = options.seed;; ++seed) {
        const std::vector<Action> actions = MakeActions(seed, options.actions);
        std::cout << "seed " << seed << std::endl;
        if (Fails(actions, true)) return Report(seed, actions);
        if (options.oneSeed || std::chrono::steady_clock::now() >= end) break;
    }
    std::cout << "no failure" << std::endl;
    return 0;
}
