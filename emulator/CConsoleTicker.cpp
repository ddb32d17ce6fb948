/*
 * A worker thread alternates between polling the emulator and sleeping on a condition variable,
 * which wake or the destructor cuts short through two flags under one mutex.
 */
#include "emulator/CConsoleTicker.h"

#include "emulator/CConsoleEmulator.h"

#include <algorithm>

CConsoleTicker::CConsoleTicker(CConsoleEmulator& emulator, std::chrono::microseconds longestSleep)
    : m_emulator(emulator),
      m_longestSleep(longestSleep)
{
    m_emulator.setWakeListener([this] { wake(); });
    m_thread = std::thread([this] { run(); });
}

CConsoleTicker::~CConsoleTicker()
{
    // No wake reaches a ticker on its way out.
    m_emulator.setWakeListener({});
    {
        std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CConsoleTicker::wake()
{
    {
        std::lock_guard lock(m_lock);
        m_woken = true;
    }
    m_changed.notify_all();
}

void CConsoleTicker::run()
{
    std::unique_lock lock(m_lock);
    while (!m_stopping) {
        // Cleared before the mutex is released for poll: a wake that arrives during the poll sets
        // it again, so the wait below returns at once instead of sleeping past it.
        m_woken = false;
        lock.unlock();
        m_emulator.poll();
        const int64_t due = m_emulator.nextDueMicros();
        const int64_t now = m_emulator.nowMicros();
        lock.lock();
        // Nothing waiting: until woken, or the bound.
        const std::chrono::microseconds sleep =
            due < 0 ? m_longestSleep : std::clamp(std::chrono::microseconds(due - now), {}, m_longestSleep);
        // An overdue time was clamped to zero, so the loop polls again without sleeping.
        m_changed.wait_for(lock, sleep, [this] { return m_stopping || m_woken; });
    }
}
