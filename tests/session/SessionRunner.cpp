// Runs seeded sessions for as long as asked: one seed, or one seed after another from a start
// seed until the time is up. A failing seed is shrunk to a shortest failing sequence, which is
// printed with the seed and then replayed with its full output (a sanitizer's report too).
// Every run is a child process of its own, so that a crash ends only that run.
//
//   session_runner [--seed N | --first N] [--actions M] [--seconds S] [--shrink 0] [--mix edits]
//
// --first starts the seeds at N instead of a seed of the clock. --replay FILE runs the actions of
// the file, one as the runner prints it on each line (a shortest sequence), on the project of
// the seed, with its full output.
// With --shrink 0 every failing seed is reported by its first failure and the run goes on with
// the next seed: a scan for seeds that find a fault. A seed draws from everything a user does on
// one of the session projects in turn; --mix edits draws the frame's edits on the sample alone,
// as the first seeds of the table do.
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tests/support/GlobalState.h"
#include "SessionRun.h"

namespace {

struct Options {
    bool oneSeed = false;
    bool firstGiven = false;
    std::uint64_t seed = 0;
    std::size_t actions = 60;
    double seconds = 60;
    bool shrink = true;
    ActionMix mix = ActionMix::Everything;
    std::string replay;
};

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--seed" || name == "--first") {
            (name == "--seed" ? options.oneSeed : options.firstGiven) = true;
            options.seed = std::strtoull(value, nullptr, 10);
        } else if (name == "--actions") {
            options.actions = std::strtoull(value, nullptr, 10);
        } else if (name == "--shrink") {
            options.shrink = std::strtoul(value, nullptr, 10) != 0;
        } else if (name == "--replay") {
            options.replay = value;
        } else if (name == "--mix") {
            if (std::string(value) != "edits" && std::string(value) != "all") return false;
            options.mix = std::string(value) == "edits" ? ActionMix::FrameEdits : ActionMix::Everything;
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

// How a run ended, and which invariant it broke; a shrunk sequence must end the same way, so
// that it shows the same fault.
struct Ending {
    enum Kind { Passed, InvariantBroken, Crashed } kind = Passed;
    std::string invariant;
    bool operator==(const Ending&) const = default;
};

// The invariant a failure names: its text before the first colon.
std::string InvariantOf(const std::string& failure) { return failure.substr(0, failure.find(':')); }

// Runs the actions in a child: whether the session passed, broke an invariant (which one the
// child writes into a pipe), or crashed (a sanitizer's report or a signal).
Ending Run(const std::vector<Action>& actions, SessionProjectKind project, Shown shown) {
    const bool quiet = shown != Shown::Everything;
    std::cout.flush();
    int broken[2];
    if (pipe(broken) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (child == 0) {
        close(broken[0]);
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            // A scan keeps the sanitizer's reports, which name where a crash starts.
            if (shown == Shown::Nothing) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
        }
        ResetGlobalState();
        SessionResult result;
        {
            const SessionFolder folder("run");
            result = RunSession(actions, folder.Path(), project, [quiet](const std::string& line) {
                if (!quiet) std::cout << "  " << line << std::endl;
            });
        }
        if (shown != Shown::Nothing && result.Failed())
            std::cout << "  FAILED at action " << result.failedAt + 1 << ": " << result.failure << std::endl;
        const std::string invariant = InvariantOf(result.failure);
        if (write(broken[1], invariant.data(), invariant.size()) < 0) std::_Exit(2);
        std::_Exit(result.Failed() ? kInvariantBroken : 0);
    }
    close(broken[1]);
    std::string invariant;
    char buffer[256];
    for (ssize_t got; (got = read(broken[0], buffer, sizeof buffer)) > 0;) invariant.append(buffer, static_cast<std::size_t>(got));
    close(broken[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    if (WIFEXITED(status) && WEXITSTATUS(status) == kInvariantBroken) return {Ending::InvariantBroken, invariant};
    // A sanitizer's report or a signal ends the child before it could say more.
    if (shown == Shown::Failure) std::cout << "  CRASHED (a sanitizer's report or a signal)" << std::endl;
    return {Ending::Crashed, ""};
}

int Report(std::uint64_t seed, const std::vector<Action>& actions, SessionProjectKind project, Ending ending) {
    std::cout << "seed " << seed << (ending.kind == Ending::Crashed ? " crashes" : " breaks an invariant") << " on "
              << ProjectName(project) << "; shrinking its " << actions.size() << " actions..." << std::endl;
    const std::vector<Action> shortest = ShrinkFailingSequence(actions, [ending, project](const std::vector<Action>& candidate) {
        return Run(candidate, project, Shown::Nothing) == ending;
    });
    std::cout << "seed " << seed << ": shortest failing sequence, " << shortest.size() << " action(s):" << std::endl;
    for (const Action& action : shortest) std::cout << "  " << ActionText(action) << std::endl;
    std::cout << "its replay:" << std::endl;
    Run(shortest, project, Shown::Everything);
    return 1;
}

// The actions of the file, one on each line; false when a line names none.
bool ReadReplay(const std::string& path, std::vector<Action>& actions) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const std::optional<Action> action = ParseAction(line);
        if (!action) return false;
        actions.push_back(*action);
    }
    return static_cast<bool>(in.eof());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::cerr << "usage: session_runner [--seed N | --first N] [--actions M] [--seconds S] [--shrink 0] [--mix edits]"
                     " [--replay FILE]\n";
        return 2;
    }
    if (!options.replay.empty()) {
        std::vector<Action> actions;
        if (!ReadReplay(options.replay, actions)) {
            std::cerr << "the file names no actions: " << options.replay << "\n";
            return 2;
        }
        return Run(actions, ProjectOfSeed(options.seed, options.mix), Shown::Everything).kind == Ending::Passed ? 0 : 1;
    }
    if (!options.oneSeed && !options.firstGiven)
        options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
    int failures = 0;
    for (std::uint64_t seed = options.seed;; ++seed) {
        const std::vector<Action> actions = MakeActions(seed, options.actions, options.mix);
        const SessionProjectKind project = ProjectOfSeed(seed, options.mix);
        std::cout << "seed " << seed << std::endl;
        if (const Ending ending = Run(actions, project, options.shrink ? Shown::Nothing : Shown::Failure);
            ending.kind != Ending::Passed) {
            if (options.shrink) return Report(seed, actions, project, ending);
            ++failures;
        }
        if (options.oneSeed || std::chrono::steady_clock::now() >= end) break;
    }
    std::cout << (failures ? std::to_string(failures) + " failing seed(s)" : std::string("no failure")) << std::endl;
    return failures ? 1 : 0;
}
