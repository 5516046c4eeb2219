// The main program of the test programs: GoogleTest's, with an exit code that tells CTest a
// skipped test from a passed one.
#include <gtest/gtest.h>

#include "TestProgramExit.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RunTestProgram();
}
