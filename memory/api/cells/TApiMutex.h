#pragma once

#include "memory/api/gui/GuiThread.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

// The API mutex: a recursive mutex that knows how many threads wait for it. The MIDI thread
// takes it for each message the console sends, and a burst of reports has the next message ready
// the moment the last one lets go: the thread woken for the mutex (the GUI thread with an edit)
// lost it to the next message, time after time, and one edit waited for dozens of reports. The
// MIDI thread gives way between its messages instead.
class TApiMutex
{
public:
    void lock()
    {
        if (!m_mutex.try_lock()) {
            m_waiting.fetch_add(1, std::memory_order_acq_rel);
            // The holds are short: a thread that sleeps for the mutex may wake milliseconds after
            // it was let go (a virtual machine's idle processor), so the GUI thread, which the
            // user waits on, tries a while first. The others sleep at once: their CPU time is the
            // machine's.
            bool taken = false;
            if (isGuiThread()) {
                const auto until = std::chrono::steady_clock::now() + kSpinAtMost;
                while (!(taken = m_mutex.try_lock()) && std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
            }
            if (!taken)
                m_mutex.lock();
            m_waiting.fetch_sub(1, std::memory_order_acq_rel);
        }
        entered();
    }
    bool try_lock()
    {
        if (!m_mutex.try_lock())
            return false;
        entered();
        return true;
    }
    void unlock()
    {
        if (--m_depth == 0)
            m_owner.store(std::thread::id(), std::memory_order_relaxed);
        m_mutex.unlock();
    }
    // The threads blocked in lock() now.
    int waiting() const { return m_waiting.load(std::memory_order_acquire); }
    // The most giveWay() waits (tests: long, so that only a hang fails them).
    void setGiveWayAtMost(std::chrono::microseconds most) { m_giveWayAtMost = most; }

    // How long lock() tries before it sleeps for the mutex.
    static constexpr std::chrono::microseconds kSpinAtMost{1000};
    // The most a thread gives way: one woken for the mutex runs within microseconds, or within
    // the scheduler's few milliseconds on a busy machine; the bound only keeps a thread that
    // waits for something else from holding the giver up for long.
    static constexpr std::chrono::microseconds kGiveWayAtMost{20'000};

    // Until the threads that wait for the mutex have had it, or `most` has passed: not while the
    // calling thread holds it, which they wait for.
    void giveWay() { giveWay(m_giveWayAtMost); }
    void giveWay(std::chrono::microseconds most)
    {
        if (m_waiting.load(std::memory_order_acquire) == 0
            || m_owner.load(std::memory_order_relaxed) == std::this_thread::get_id())
            return;
        // Only while the mutex is free: once one of them has it, the others queue as this one will.
        const auto until = std::chrono::steady_clock::now() + most;
        while (m_waiting.load(std::memory_order_acquire) > 0
               && m_owner.load(std::memory_order_relaxed) == std::thread::id()
               && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
    }

private:
    void entered()
    {
        if (m_depth++ == 0)
            m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    }

    // A standard recursive mutex inside: ThreadSanitizer sees its hand-overs.
    std::recursive_mutex m_mutex;
    std::atomic<int> m_waiting{0};
    // The thread that holds it, and how deep; changed only by that thread, while it holds it.
    std::atomic<std::thread::id> m_owner{};
    int m_depth = 0;
    std::atomic<std::chrono::microseconds> m_giveWayAtMost{kGiveWayAtMost};
};
