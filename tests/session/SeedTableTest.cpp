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
// after one, 20 and 26 Undo beside a writable library's unsaved change.
constexpr std::size_t kEditActions = 60;

std::vector<Seed> Table() {
    std::vector<Seed> table;
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 23, 25, 26})
        table.push_back({seed, kEditActions, ActionMix::FrameEdits});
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
