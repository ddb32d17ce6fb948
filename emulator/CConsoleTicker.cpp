#include "emulator/CConsoleTicker.h"

#include "emulator/CConsoleEmulator.h"

CConsoleTicker::CConsoleTicker(CConsoleEmulator& emulator, std::chrono::microseconds period)
    : m_emulator(emulator),
      m_period(period),
      m_thread([this] { run(); })
{}

CConsoleTicker::~CConsoleTicker()
{
    {
        std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_stop.notify_all();
    m_thread.join();
}

void CConsoleTicker::run()
{
    std::unique_lock lock(m_lock);
    while (!m_stopping) {
        lock.unlock();
        m_emulator.poll();
        lock.lock();
        m_stop.wait_for(lock, m_period, [this] { return m_stopping; });
    }
}
