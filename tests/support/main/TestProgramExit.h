#pragma once
// How a test program ends, for CTest, which counts a test as skipped by its exit code alone and
// never by what the test printed (a failing test may well print another program's banner).

// The exit code for what RUN_ALL_TESTS returned: KAVRO_SKIPPED_EXIT_CODE when any test the run
// selected was skipped, so that a program run whole passes only when every test of it ran and
// passed; a failure when the filter selected none, so that a test that vanished from its program
// cannot pass.
int TestProgramExitCode(int runResult);
