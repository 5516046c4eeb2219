#pragma once
// How a test program ends, for CTest, which counts a test as skipped by its exit code alone and
// never by what the test printed (a failing test may well print another program's banner).

// Runs the tests the command line selected and returns the program's exit code: a failure when
// a test failed, or when the filter selected none, so that a test that vanished from its program
// cannot pass; KAVRO_SKIPPED_EXIT_CODE when any selected test was skipped, so that a program run
// whole passes only when every test of it ran and passed. The tests run in a child process, so that
// a process that ends while they run (a test that calls exit, quick_exit, _exit or _Exit) fails,
// whatever status it was given.
int RunTestProgram();
