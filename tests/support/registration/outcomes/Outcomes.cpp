// Tests whose outcome is known, for the check of how tests are registered with CTest.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <unistd.h>

TEST(Outcomes, Passes) { EXPECT_EQ(std::abs(-1), 1); }

TEST(Outcomes, IsSkipped) { GTEST_SKIP() << "on purpose"; }

// The output of a failing test may hold GoogleTest's banner of a skipped test, printed by a
// program that the test ran.
TEST(Outcomes, FailsAfterPrintingTheSkipBanner) {
    std::puts("[  SKIPPED ] Child.Test (0 ms)");
    ASSERT_TRUE(false) << "on purpose";
}

// Far beyond the default time limit, yet short enough that a run which lost that limit ends soon.
TEST(Outcomes, Hangs) { std::this_thread::sleep_for(std::chrono::minutes(1)); }

// Code under test that ends the process, in success, before the test finished.
TEST(Outcomes, EndsTheProcessByExit) { std::exit(0); }

TEST(Outcomes, EndsTheProcessByQuickExit) { std::quick_exit(0); }

// These two run no handler of the process at all.
TEST(Outcomes, EndsTheProcessByPosixExit) { ::_exit(0); }

TEST(Outcomes, EndsTheProcessByImmediateExit) { std::_Exit(0); }

TEST(Outcomes, DISABLED_RunsNothing) {}
