#pragma once
// A child program's end as the test that started it times it: the child notes when its end
// begins, with the monotonic clock that the test reads once the child is gone.

#include "tests/support/LoadedCore.h"

#include <cstdio>
#include <ctime>

// The system's monotonic clock in nanoseconds.
inline long long monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The end begins now: busyThreads threads spin at the normal priority on the caller's core until
// the process is gone, and the time and the given count (what was in flight) go to the file.
inline void noteEndBegins(const char* path, int busyThreads, int inFlight)
{
    if (busyThreads > 0)
        new TLoadedCore(busyThreads);
    const long long now = monotonicNs();
    if (FILE* file = std::fopen(path, "w")) {
        std::fprintf(file, "%lld %d\n", now, inFlight);
        std::fclose(file);
    }
}
