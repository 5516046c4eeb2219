#pragma once
// A whole session: the actions in order on a fresh session project, stopped at the first one
// that breaks an invariant; and the shrinking of a failing sequence to a shortest one.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SessionActions.h"
#include "SessionProject.h"

struct SessionResult {
    // The failing action's index, or the count of actions when none failed.
    std::size_t failedAt = 0;
    std::string failure;
    // What each action run did, one line each.
    std::vector<std::string> transcript;
    bool Failed() const { return !failure.empty(); }
};

// A folder of its own for one session, removed with everything in it when it goes. It lies in
// memory where the system offers a folder there: the sessions save after nearly every action,
// and each save waits until its files are on the disk.
class SessionFolder {
public:
    explicit SessionFolder(std::string name);
    ~SessionFolder();
    SessionFolder(const SessionFolder&) = delete;
    SessionFolder& operator=(const SessionFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs the actions in the project written into the folder; each line of the transcript is also
// passed to the listener as it is made, so that a crash leaves the road behind.
SessionResult RunSession(const std::vector<Action>& actions, const std::filesystem::path& folder,
                         SessionProjectKind project = SessionProjectKind::SampleWithLibrary,
                         const std::function<void(const std::string&)>& listener = {});

// The transcript as the reports print it.
std::string TranscriptText(const SessionResult& result);

// A shortest sequence that still fails, found by leaving out parts of the failing one (delta
// debugging), each candidate replayed from the start by the predicate.
std::vector<Action> ShrinkFailingSequence(std::vector<Action> failing,
                                          const std::function<bool(const std::vector<Action>&)>& fails);
