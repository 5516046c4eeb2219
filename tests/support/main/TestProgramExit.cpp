#include "TestProgramExit.h"

#include <gtest/gtest.h>

#include <cstdio>

int TestProgramExitCode(int runResult) {
    if (runResult != 0 || GTEST_FLAG_GET(list_tests)) return runResult;
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (run.test_to_run_count() == 0) {
        std::fprintf(stderr, "No test matches the filter '%s'.\n", GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    return run.skipped_test_count() > 0 ? KAVRO_SKIPPED_EXIT_CODE : 0;
}
