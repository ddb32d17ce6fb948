#pragma once
// One core of the machine made as busy as a user's can be (a build or a DAW beside the editor).
//
// TPinnedToOneCore pins the calling thread to the core it runs on for the scope's length:
// threads it starts meanwhile, and programs it starts (they inherit its cores), run on that core
// alone. TLoadedCore does the same and has threads that spin at the normal priority share that
// core for the scope's length. The calling thread's cores are given back at the end. TBusyThreads
// are the spinning threads alone, on whatever cores the caller may run on.

#include <atomic>
#include <thread>
#include <vector>

#include <sched.h>

class TPinnedToOneCore
{
public:
    TPinnedToOneCore()
    {
        ::sched_getaffinity(0, sizeof m_before, &m_before);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(::sched_getcpu(), &one);
        ::sched_setaffinity(0, sizeof one, &one);
    }
    ~TPinnedToOneCore() { ::sched_setaffinity(0, sizeof m_before, &m_before); }
    TPinnedToOneCore(const TPinnedToOneCore&) = delete;
    TPinnedToOneCore& operator=(const TPinnedToOneCore&) = delete;

private:
    cpu_set_t m_before{};
};

// Threads that spin at the normal priority until they are destroyed, where they were started.
class TBusyThreads
{
public:
    explicit TBusyThreads(int count)
    {
        for (int i = 0; i < count; ++i)
            m_busy.emplace_back([this] {
                while (!m_done.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~TBusyThreads()
    {
        m_done.store(true);
        for (std::thread& thread : m_busy)
            thread.join();
    }
    TBusyThreads(const TBusyThreads&) = delete;
    TBusyThreads& operator=(const TBusyThreads&) = delete;

private:
    std::atomic<bool> m_done{false};
    std::vector<std::thread> m_busy;
};

class TLoadedCore
{
public:
    explicit TLoadedCore(int busyThreads) : m_busy(busyThreads) {}

private:
    TPinnedToOneCore m_pinned; // first: the busy threads start on the one core
    TBusyThreads m_busy;
};
