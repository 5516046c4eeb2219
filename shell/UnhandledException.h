#pragma once
// The end of a program that an exception left uncaught: a message and an exit code that is not
// success, whichever road the exception took (the batch road, the toolkit's main loop, start-up).
#include <exception>
#include <iosfwd>

// Writes "Fatal Error: " and the exception's text (or that it is unknown) and returns the exit
// code to end with.
int ReportUnhandledException(const std::exception_ptr& exception, std::ostream& out);
