#pragma once
// A child program's end as the test that started it times it: the child notes when its end
// begins, with the monotonic clock that the test reads once the child is gone.

#include "tests/support/LoadedCore.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

// The system's monotonic clock in nanoseconds.
inline long long monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The end begins now: busyThreads threads spin at the normal priority on the caller's core until
// the process is gone, and the time and the given count (what was in flight) go to the file. An
// end that hangs is cut short with status 4 after a minute, long before the test run's bound.
inline void noteEndBegins(const char* path, int busyThreads, int inFlight)
{
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::minutes(1));
        std::fputs("the end did not finish within a minute\n", stderr);
        std::_Exit(4);
    }).detach();
    if (busyThreads > 0)
        new TLoadedCore(busyThreads);
    const long long now = monotonicNs();
    if (FILE* file = std::fopen(path, "w")) {
        std::fprintf(file, "%lld %d\n", now, inFlight);
        std::fclose(file);
    }
}
