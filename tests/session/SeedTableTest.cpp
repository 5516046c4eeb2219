// Seeded random sessions of the frame's commands on the sample with a writable library: every
// action keeps every reference resolvable, Undo and Redo bring back the project of their step,
// and a save reopens and saves to the same bytes. scripts/run-sessions.sh runs any seed for as
// long as asked and shrinks a failure to its shortest sequence.
#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"
#include "SessionRun.h"

namespace {

// Long enough to reach deletes after a generation and undo runs over the library, short
// enough that the table stays within a minute of the suite's time.
constexpr std::size_t kActionsPerSeed = 60;

class SessionSeeds : public ::testing::TestWithParam<std::uint64_t> {};

// Seeds 1 to 16, and beside them seeds that found faults when they were chosen: 1 and 23 a
// task deleted after a generation, 25 a window deleted after one, 20 and 26 Undo beside a
// writable library's unsaved change.

}  // namespace

TEST_P(SessionSeeds, EveryActionKeepsTheProjectWhole) {
    ScratchFolder folder;
    const SessionResult result = RunSession(MakeActions(GetParam(), kActionsPerSeed), folder.Path());
    EXPECT_FALSE(result.Failed()) << "seed " << GetParam() << ", action " << result.failedAt + 1 << ":\n"
                                  << TranscriptText(result) << "The shortest failing sequence: scripts/run-sessions.sh --seed "
                                  << GetParam() << " --actions " << kActionsPerSeed;
}

INSTANTIATE_TEST_SUITE_P(Table, SessionSeeds, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 23, 25, 26),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });
