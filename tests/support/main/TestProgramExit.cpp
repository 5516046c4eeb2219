#include "TestProgramExit.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// What the process that runs the tests leaves for its parent: _exit and _Exit run no handler of
// the process, so only a process outside it can tell that its tests never finished.
struct RunReport {
    std::atomic<bool> testsFinished;
    char currentTest[512];
};

RunReport* report = nullptr;

class CurrentTestRecorder : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override {
        std::snprintf(report->currentTest, sizeof report->currentTest, "%s.%s", test.test_suite_name(),
                      test.name());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { report->currentTest[0] = '\0'; }
};

int ExitCode(int runResult) {
    if (runResult != 0 || GTEST_FLAG_GET(list_tests)) return runResult;
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (run.test_to_run_count() == 0) {
        std::fprintf(stderr, "No test matches the filter '%s'.\n", GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    return run.skipped_test_count() > 0 ? KAVRO_SKIPPED_EXIT_CODE : 0;
}

int RunTests(pid_t parent) {
    // A parent killed by CTest's time limit takes its tests with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) std::_Exit(EXIT_FAILURE);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CurrentTestRecorder);
    const int code = ExitCode(RUN_ALL_TESTS());
    report->testsFinished = true;
    return code;
}

// The parent ends as its child did, except that a child that ended before its tests finished
// fails, whatever status it gave.
[[noreturn]] void EndAsTheTests(pid_t tests) {
    int status = 0;
    while (::waitpid(tests, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("waiting for the tests");
            std::_Exit(EXIT_FAILURE);
        }
    }
    if (WIFSIGNALED(status)) {
        std::signal(WTERMSIG(status), SIG_DFL);
        std::raise(WTERMSIG(status));
        std::_Exit(128 + WTERMSIG(status));
    }
    const int code = WEXITSTATUS(status);
    if (report->testsFinished) std::_Exit(code);
    const std::string during = report->currentTest[0] ? std::string(" during ") + report->currentTest : "";
    std::fprintf(stderr, "The test program ended%s, before its tests finished.\n", during.c_str());
    std::fflush(nullptr);
    std::_Exit(code != 0 ? code : EXIT_FAILURE);
}

}  // namespace

int RunTestProgram() {
    // A death test's child ends inside its test by design.
    if (!GTEST_FLAG_GET(internal_run_death_test).empty()) return ExitCode(RUN_ALL_TESTS());
    void* shared = ::mmap(nullptr, sizeof(RunReport), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("sharing the run's report");
        return EXIT_FAILURE;
    }
    report = new (shared) RunReport{};
    const pid_t parent = ::getpid();
    std::fflush(nullptr);
    const pid_t tests = ::fork();
    if (tests < 0) {
        std::perror("starting the tests");
        return EXIT_FAILURE;
    }
    if (tests == 0) return RunTests(parent);
    EndAsTheTests(tests);
}
