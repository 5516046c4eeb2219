/*
 * Gives each session a scratch folder and runs a sequence through a Session, recording one
 * transcript line per action. It stops at the first failure or exception. ShrinkFailingSequence
 * replays shorter candidates through the caller's predicate.
 */
#include "SessionRun.h"

#include <algorithm>
#include <exception>

#include <unistd.h>

#include "Session.h"

namespace {

std::filesystem::path ScratchRoot() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    // The error_code keeps a missing /dev/shm from throwing.
    if (std::filesystem::is_directory(memory, error) && access(memory.c_str(), W_OK) == 0) return memory;
    return std::filesystem::temp_directory_path();
}

}  // namespace

SessionFolder::SessionFolder(std::string name) {
    // A slash would make nested folders; the process id keeps processes apart, and remove_all
    // clears leftovers of an earlier process with that id.
    std::replace(name.begin(), name.end(), '/', '_');
    path_ = ScratchRoot() / ("kavro_session_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

SessionFolder::~SessionFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

SessionResult RunSession(const std::vector<Action>& actions, const std::filesystem::path& folder,
                         SessionProjectKind project, const std::function<void(const std::string&)>& listener) {
    SessionResult result;
    const auto note = [&](const std::string& line) {
        result.transcript.push_back(line);
        if (listener) listener(line);
    };
    try {
        Session session(folder, project);
        // A project failing its check returns with failedAt 0 and no transcript.
        if (result.failure = session.CheckState(); result.Failed()) return result;
        for (; result.failedAt < actions.size(); ++result.failedAt) {
            const Action& action = actions[result.failedAt];
            // Named before it runs, so a crash inside Apply leaves this line last.
            note(std::to_string(result.failedAt + 1) + ". " + ActionText(action) + ": ...");
            const Session::Outcome outcome = session.Apply(action);
            result.transcript.back() = std::to_string(result.failedAt + 1) + ". " + ActionText(action) + ": " + outcome.done;
            if (listener) listener("   " + outcome.done);
            result.failure = outcome.failure;
            if (result.Failed()) return result;
        }
    } catch (const std::exception& error) {
        // failedAt stays at the action that threw, or 0 when the Session could not be made.
        result.failure = std::string("an exception: ") + error.what();
    }
    return result;
}

std::string TranscriptText(const SessionResult& result) {
    std::string text;
    for (const std::string& line : result.transcript) text += "  " + line + "\n";
    if (result.Failed()) text += "  FAILED: " + result.failure + "\n";
    return text;
}

std::vector<Action> ShrinkFailingSequence(std::vector<Action> failing,
                                          const std::function<bool(const std::vector<Action>&)>& fails) {
    std::size_t parts = 2;
    while (failing.size() >= 2) {
        const std::size_t size = failing.size();
        // Example: 10 actions in 2 parts make chunks of 5; if none can go, 4 parts make chunks of
        // 3, 3, 3 and 1.
        const std::size_t chunk = (size + parts - 1) / parts;
        bool reduced = false;
        for (std::size_t start = 0; start < size && !reduced; start += chunk) {
            std::vector<Action> rest(failing.begin(), failing.begin() + static_cast<std::ptrdiff_t>(start));
            rest.insert(rest.end(), failing.begin() + static_cast<std::ptrdiff_t>(std::min(size, start + chunk)),
                        failing.end());
            // The input must fail already; neither it nor an empty sequence is ever passed to the
            // predicate.
            if (fails(rest)) {
                failing = std::move(rest);
                parts = std::max<std::size_t>(parts - 1, 2);
                reduced = true;
            }
        }
        if (reduced) continue;
        // Each single action was tried and none could go.
        if (parts >= size) break;
        parts = std::min(size, parts * 2);
    }
    return failing;
}
