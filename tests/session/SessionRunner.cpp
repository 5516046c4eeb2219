// Runs seeded sessions for as long as asked: one seed, or one seed after another from a start
// seed until the time is up. A failing seed is shrunk to a shortest failing sequence, which is
// printed with the seed and then replayed with its full output (a sanitizer's report too).
// Every run is a child process of its own, so that a crash ends only that run.
//
//   session_runner [--seed N] [--actions M] [--seconds S] [--shrink 0]
//
// With --shrink 0 every failing seed is reported by its first failure and the run goes on with
// the next seed: a scan for seeds that find a fault.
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
    bool shrink = true;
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
        } else if (name == "--shrink") {
            options.shrink = std::strtoul(value, nullptr, 10) != 0;
        } else if (name == "--seconds") {
            options.seconds = std::strtod(value, nullptr);
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && options.actions > 0;
}

// The exit code of a child whose session broke an invariant; a sanitizer exits with 1.
constexpr int kInvariantBroken = 3;

// How much of a run's output is shown: nothing, the failure's line, everything.
enum class Shown { Nothing, Failure, Everything };

// How a run ended; a shrunk sequence must end the same way, so that it shows the same fault.
enum class Ending { Passed, InvariantBroken, Crashed };

// Runs the actions in a child: whether the session passed, broke an invariant, or crashed (a
// sanitizer's report or a signal).
Ending Run(const std::vector<Action>& actions, Shown shown) {
    const bool quiet = shown != Shown::Everything;
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (child == 0) {
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            // A scan keeps the sanitizer's reports, which name where a crash starts.
            if (shown == Shown::Nothing) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
        }
        ResetGlobalState();
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("kavro_session_" + std::to_string(getpid()));
        const SessionResult result =
            RunSession(actions, folder, [quiet](const std::string& line) {
                if (!quiet) std::cout << "  " << line << std::endl;
            });
        if (shown != Shown::Nothing && result.Failed())
            std::cout << "  FAILED at action " << result.failedAt + 1 << ": " << result.failure << std::endl;
        std::filesystem::remove_all(folder);
        std::_Exit(result.Failed() ? kInvariantBroken : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Ending::Passed;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kInvariantBroken) return Ending::InvariantBroken;
    // A sanitizer's report or a signal ends the child before it could say more.
    if (shown == Shown::Failure) std::cout << "  CRASHED (a sanitizer's report or a signal)" << std::endl;
    return Ending::Crashed;
}

int Report(std::uint64_t seed, const std::vector<Action>& actions, Ending ending) {
    std::cout << "seed " << seed << (ending == Ending::Crashed ? " crashes" : " breaks an invariant") << "; shrinking its "
              << actions.size() << " actions..." << std::endl;
    const std::vector<Action> shortest = ShrinkFailingSequence(
        actions, [ending](const std::vector<Action>& candidate) { return Run(candidate, Shown::Nothing) == ending; });
    std::cout << "seed " << seed << ": shortest failing sequence, " << shortest.size() << " action(s):" << std::endl;
    for (const Action& action : shortest) std::cout << "  " << ActionText(action) << std::endl;
    std::cout << "its replay:" << std::endl;
    Run(shortest, Shown::Everything);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::cerr << "usage: session_runner [--seed N] [--actions M] [--seconds S] [--shrink 0]\n";
        return 2;
    }
    if (!options.oneSeed)
        options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
    int failures = 0;
    for (std::uint64_t seed = options.seed;; ++seed) {
        const std::vector<Action> actions = MakeActions(seed, options.actions);
        std::cout << "seed " << seed << std::endl;
        if (const Ending ending = Run(actions, options.shrink ? Shown::Nothing : Shown::Failure);
            ending != Ending::Passed) {
            if (options.shrink) return Report(seed, actions, ending);
            ++failures;
        }
        if (options.oneSeed || std::chrono::steady_clock::now() >= end) break;
    }
    std::cout << (failures ? std::to_string(failures) + " failing seed(s)" : std::string("no failure")) << std::endl;
    return failures ? 1 : 0;
}
