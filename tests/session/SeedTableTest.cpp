// Seeded random sessions: every action keeps every reference resolvable and records its change
// as an undo step, Undo and Redo bring back the project of their step, the project counts as
// modified exactly when the model differs from its files, Close and Exit ask exactly then, and
// a save reopens and saves to the same bytes. scripts/run-sessions.sh runs any seed for as long
// as asked and shrinks a failure to its shortest sequence.
#include <gtest/gtest.h>

#include "SessionRun.h"

namespace {

struct Seed {
    std::uint64_t seed;
    std::size_t actions;
    ActionMix mix;
};

// The frame's edits on the sample, 60 actions each: long enough to reach deletes after a
// generation and undo runs over the library. Seeds 1 to 16, and beside them seeds that found
// faults when they were chosen: 1 and 23 a task deleted after a generation, 25 a window deleted
// after one, 20 and 26 Undo beside a writable library's unsaved change. Since the sessions
// compare the project's modified state with its files, 4, 5 and 15 find an Undo that reaches
// back past a save (Generate Test Cases saves first) and leaves the project counted unmodified,
// or one that reaches the saved project and leaves it counted modified.
constexpr std::size_t kEditActions = 60;

// Everything a user does, on the project of the seed (seed modulo 3: the sample with a writable
// library, a project on the read-only sample with that library, the sample with a library of
// data sets and requirements besides).
const Seed kEverything[] = {
    // Seeds that found faults when they were chosen: an Undo past the user's Save (14) and past
    // the save that generation asks for, of a library's change (27), each leaving the project
    // counted unmodified though it differs from its files; the revert of a failed import, which
    // left the project counted modified though its files hold it (33); a window delete that the
    // window list refuses, which still cleared the steps' references to the window: through the
    // Windows page after a drag put a library control below it (20), and through a window
    // view's control delete (1160).
    {14, 60, ActionMix::Everything},
    {20, 60, ActionMix::Everything},
    {27, 60, ActionMix::Everything},
    {33, 30, ActionMix::Everything},
    {1160, 60, ActionMix::Everything},
    // Import Project Data freed the transitions of the windows it replaced while steps of tasks it
    // left alone still performed them: a building block deleted before the import came back with
    // the windows its steps use (3), and a window renamed before the import was replaced by the
    // copy under its old name (5).
    {3, 40, ActionMix::Everything},
    {5, 40, ActionMix::Everything},
    // Controls copied before a step field was added pasted without it, so that the project
    // opened again from the file VORNAK took gave the pasted transitions a field the window had
    // not shown (160012).
    {160012, 1000, ActionMix::Everything},
    // A cut freed a dialog dragged below the control it cut, into which a transition of the cut
    // control's copy on the clipboard led: the paste brought that transition into the project,
    // and the undo step read the freed dialog (100041).
    {100041, 500, ActionMix::Everything},
    // A change that made an unqualified designator of the main file name a library's object (a
    // data set deleted, a library's renamed to its name) left the text unqualified, while a
    // reopen (110000) and an Undo's restore (80111) qualify it.
    {110000, 500, ActionMix::Everything},
    {80111, 500, ActionMix::Everything},
    // Long sessions, one on each project.
    {30012, 400, ActionMix::Everything},
    {30011, 400, ActionMix::Everything},
    {30001, 400, ActionMix::Everything},
    {40008, 1000, ActionMix::Everything},
    {40034, 1000, ActionMix::Everything},
    {40000, 1000, ActionMix::Everything},
};

std::vector<Seed> Table() {
    std::vector<Seed> table;
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 23, 25, 26})
        table.push_back({seed, kEditActions, ActionMix::FrameEdits});
    table.insert(table.end(), std::begin(kEverything), std::end(kEverything));
    return table;
}

class SessionSeeds : public ::testing::TestWithParam<Seed> {};

}  // namespace

TEST_P(SessionSeeds, EveryActionKeepsTheProjectWhole) {
    const Seed& row = GetParam();
    const SessionFolder folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const SessionResult result =
        RunSession(MakeActions(row.seed, row.actions, row.mix), folder.Path(), ProjectOfSeed(row.seed, row.mix));
    EXPECT_FALSE(result.Failed()) << "seed " << row.seed << ", action " << result.failedAt + 1 << ":\n"
                                  << TranscriptText(result) << "The shortest failing sequence: scripts/run-sessions.sh --seed "
                                  << row.seed << " --actions " << row.actions
                                  << (row.mix == ActionMix::FrameEdits ? " --mix edits" : "");
}

INSTANTIATE_TEST_SUITE_P(Table, SessionSeeds, ::testing::ValuesIn(Table()), [](const ::testing::TestParamInfo<Seed>& info) {
    return std::string(info.param.mix == ActionMix::FrameEdits ? "Edits" : "Everything") + "Seed" +
           std::to_string(info.param.seed) + "Of" + std::to_string(info.param.actions);
});

namespace {

// VORNAK's rounds by every road: the project VORNAK sends first (the session's or the other),
// whether the second arrives under Generate Test Cases, and how the user leaves VORNAK mode
// (Exit, a send that VORNAK ends, a save as XML, Project Properties with VORNAK's library list).
std::vector<Action> EveryVornakRound() {
    std::vector<Action> rounds;
    for (std::uint32_t first = 0; first < 2; ++first)
        for (std::uint32_t underDialog = 0; underDialog < 2; ++underDialog)
            for (std::uint32_t leave = 0; leave < 4; ++leave)
                rounds.push_back({ActionKind::VornakReplace, first, underDialog, leave});
    return rounds;
}

class VornakRounds : public ::testing::TestWithParam<SessionProjectKind> {};

}  // namespace

TEST_P(VornakRounds, EveryRoadLeavesTheProjectWhole) {
    const SessionFolder folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const SessionResult result = RunSession(EveryVornakRound(), folder.Path(), GetParam());
    EXPECT_FALSE(result.Failed()) << "action " << result.failedAt + 1 << ":\n" << TranscriptText(result);
}

INSTANTIATE_TEST_SUITE_P(Projects, VornakRounds,
                         ::testing::Values(SessionProjectKind::SampleWithLibrary, SessionProjectKind::ReadOnlyMaster,
                                           SessionProjectKind::DataLibrary));
