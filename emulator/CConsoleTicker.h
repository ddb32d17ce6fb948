#pragma once
// Drives a console emulator in real time: a thread of its own calls poll every period until
// the ticker is destroyed. The stand-in host runs one beside each emulator; tests drive the
// emulator's poll themselves with a manual clock instead.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class CConsoleEmulator;

class CConsoleTicker
{
public:
    static constexpr std::chrono::microseconds kDefaultPeriod{1000};

    explicit CConsoleTicker(CConsoleEmulator& emulator, std::chrono::microseconds period = kDefaultPeriod);
    ~CConsoleTicker();
    CConsoleTicker(const CConsoleTicker&) = delete;
    CConsoleTicker& operator=(const CConsoleTicker&) = delete;

private:
    void run();

    CConsoleEmulator& m_emulator;
    const std::chrono::microseconds m_period;
    std::mutex m_lock;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::thread m_thread;
};
