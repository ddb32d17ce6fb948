#pragma once
// Time as the console emulator sees it, in microseconds from an arbitrary start. The emulator
// never sleeps: whoever drives it reads the clock and calls its poll, so a test advances a
// manual clock instead of waiting.

#include <atomic>
#include <chrono>
#include <cstdint>

class IConsoleClock
{
public:
    virtual ~IConsoleClock() = default;
    virtual int64_t nowMicros() const = 0;
};

class CSteadyConsoleClock : public IConsoleClock
{
public:
    int64_t nowMicros() const override
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

// Moves only when told to; safe to read from any thread.
class CManualConsoleClock : public IConsoleClock
{
public:
    int64_t nowMicros() const override { return m_now.load(std::memory_order_acquire); }
    void advance(int64_t micros) { m_now.fetch_add(micros, std::memory_order_acq_rel); }
    void set(int64_t micros) { m_now.store(micros, std::memory_order_release); }

private:
    std::atomic<int64_t> m_now{0};
};
