#include "TestProgramExit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The process that runs the tests: a child forked by a test may end as it likes.
pid_t testProcess = 0;
bool testsEnded = false;

// Without this a test that calls exit(0) would end its program in success, as if it passed.
void FailWhenEndedInsideTheTests() {
    if (testsEnded || ::getpid() != testProcess) return;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string during = test ? std::string(" during ") + test->test_suite_name() + "." + test->name() : "";
    std::fprintf(stderr, "The test program ended%s, before its tests finished.\n", during.c_str());
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

int ExitCode(int runResult) {
    if (runResult != 0 || GTEST_FLAG_GET(list_tests)) return runResult;
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (run.test_to_run_count() == 0) {
        std::fprintf(stderr, "No test matches the filter '%s'.\n", GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    return run.skipped_test_count() > 0 ? KAVRO_SKIPPED_EXIT_CODE : 0;
}

}  // namespace

int RunTestProgram() {
    // A death test's child ends inside its test by design.
    if (GTEST_FLAG_GET(internal_run_death_test).empty()) {
        testProcess = ::getpid();
        std::atexit(FailWhenEndedInsideTheTests);
        std::at_quick_exit(FailWhenEndedInsideTheTests);
    }
    const int runResult = RUN_ALL_TESTS();
    testsEnded = true;
    return ExitCode(runResult);
}
