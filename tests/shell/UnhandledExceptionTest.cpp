// An exception nobody caught ends the program with its message and never with success.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "shell/BatchRoad.h"
#include "shell/UnhandledException.h"

TEST(UnhandledExceptionTest, TheProgramSaysWhatEndedItAndFails) {
    // Three cases: a standard exception shows its own message, while a thrown int and a null
    // pointer both fall back to the same unknown-exception line.
    const struct {
        std::exception_ptr exception;
        const char* shown;
    } cases[] = {
        {std::make_exception_ptr(std::runtime_error("heap use after free")), "Fatal Error: heap use after free\n"},
        {std::make_exception_ptr(42), "Fatal Error: unknown exception\n"},
        {nullptr, "Fatal Error: unknown exception\n"},
    };
    for (const auto& c : cases) {
        // A fresh stream per case, so each comparison sees only that case's text.
        std::ostringstream out;
        // Every case, null included, must end with the failed exit code.
        EXPECT_EQ(ReportUnhandledException(c.exception, out), kExitFailed);
        EXPECT_EQ(out.str(), c.shown);
    }
}
