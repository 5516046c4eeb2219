#pragma once
// The process's peak resident memory so far: a benchmark that reads it runs alone (filtered) for
// the figure to be its own. The calling thread's minor page faults so far: first touches of
// fresh pages, which the clock counts and instruction counts do not.
#include <sys/resource.h>

inline long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

inline double MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_minflt);
}
