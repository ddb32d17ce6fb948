#pragma once
// Drives a console emulator in real time: a thread of its own calls poll when the emulator's
// next timed work is due (a heartbeat, a message arriving at the end of the wire), and sleeps
// until then; a message the emulator takes wakes it at once, since its answer may be due
// sooner. It never sleeps longer than the given bound. The stand-in host runs one beside each
// emulator; tests drive the emulator's poll themselves with a manual clock instead.
//
// Lock order: the emulator's mutex, then the ticker's (the emulator wakes it while it holds its
// own); the ticker never calls the emulator while it holds its own.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class CConsoleEmulator;

class CConsoleTicker
{
public:
    static constexpr std::chrono::microseconds kDefaultLongestSleep{100'000};

    explicit CConsoleTicker(CConsoleEmulator& emulator, std::chrono::microseconds longestSleep = kDefaultLongestSleep);
    ~CConsoleTicker();
    CConsoleTicker(const CConsoleTicker&) = delete;
    CConsoleTicker& operator=(const CConsoleTicker&) = delete;

private:
    void run();
    void wake();

    CConsoleEmulator& m_emulator;
    const std::chrono::microseconds m_longestSleep;
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_stopping = false; // guarded by m_lock
    bool m_woken = false;    // guarded by m_lock
    std::thread m_thread;
};
