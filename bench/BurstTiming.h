#pragma once
// Wall time and CPU time of a burst of work that runs on several threads, and what the machine
// was doing meanwhile. A burst's wall time beyond the CPU time of the thread that waits for it
// is time that thread spent blocked (a lock, a hand-off to another thread) or waiting for a
// core; its voluntary and involuntary context switches tell the two apart, and the load average
// says how busy the machine was.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

namespace BurstTiming {

inline double cpuSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The calling thread's CPU time, and the whole process's (every thread, the workers included).
inline double threadCpuSeconds() { return cpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
inline double processCpuSeconds() { return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

// Context switches of the calling thread so far: voluntary ones (it blocked) and involuntary
// ones (another thread took its core).
struct Switches
{
    long voluntary = 0;
    long involuntary = 0;

    static Switches ofThisThread()
    {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {usage.ru_nvcsw, usage.ru_nivcsw};
    }
    Switches operator-(const Switches& before) const
    {
        return {voluntary - before.voluntary, involuntary - before.involuntary};
    }
};

// The one-minute load average; -1 where it cannot be read.
inline double loadAverage()
{
    std::ifstream file("/proc/loadavg");
    double load = -1;
    file >> load;
    return load;
}

// What one thread did during a burst, measured on that thread.
class ThreadSpan
{
public:
    ThreadSpan()
        : m_wallStart(std::chrono::steady_clock::now()),
          m_cpuStart(threadCpuSeconds()),
          m_switchesStart(Switches::ofThisThread())
    {}
    // Call on the same thread at the end of its part.
    void finish()
    {
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wallStart).count();
        cpuSeconds = threadCpuSeconds() - m_cpuStart;
        switches = Switches::ofThisThread() - m_switchesStart;
    }

    double wallSeconds = 0;
    double cpuSeconds = 0;
    Switches switches;

private:
    std::chrono::steady_clock::time_point m_wallStart;
    double m_cpuStart;
    Switches m_switchesStart;
};

// Sums over the bursts of a run, reported per burst (or per item of a burst).
class Totals
{
public:
    void add(const ThreadSpan& span)
    {
        m_wall += span.wallSeconds;
        m_cpu += span.cpuSeconds;
        m_voluntary += double(span.switches.voluntary);
        m_involuntary += double(span.switches.involuntary);
    }
    // counters["<prefix>_wall_us"] and so on, each divided by `per` (bursts, or items).
    void report(benchmark::State& state, const std::string& prefix, double per) const
    {
        state.counters[prefix + "_wall_us"] = m_wall * 1e6 / per;
        state.counters[prefix + "_cpu_us"] = m_cpu * 1e6 / per;
        state.counters[prefix + "_blocked_switches"] = m_voluntary / per;
        state.counters[prefix + "_preempted_switches"] = m_involuntary / per;
    }

private:
    double m_wall = 0;
    double m_cpu = 0;
    double m_voluntary = 0;
    double m_involuntary = 0;
};

// The machine the figures came from: its cores and its load before and after the run.
class MachineLoad
{
public:
    MachineLoad() : m_before(loadAverage()) {}
    void report(benchmark::State& state) const
    {
        state.counters["cores"] = double(std::thread::hardware_concurrency());
        state.counters["load_before"] = m_before;
        state.counters["load_after"] = loadAverage();
    }

private:
    double m_before;
};

} // namespace BurstTiming
