#pragma once
// The process's peak resident memory so far: a benchmark that reads it runs alone (filtered) for
// the figure to be its own.
#include <sys/resource.h>

inline long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}
