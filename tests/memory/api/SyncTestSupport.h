#pragma once
// Time for synchronisation tests against the console emulator.

#include "memory/api/cells/TApiClock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// Waits of up to kPauseLimitMs are the transfer's own pauses: they pass at once and are added
// up. Longer waits are waits for an answer and last until the test advances the clock.
class PacingClock final : public IApiClock
{
public:
    static constexpr int64_t kPauseLimitMs = 300;

    int64_t nowMs() const override { return m_manual.nowMs() + m_paused.load(); }
    std::unique_ptr<IApiTimer> createTimer(std::function<void()> expired) override
    {
        return m_manual.createTimer(std::move(expired));
    }
    bool waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, int64_t deadlineMs,
                   const std::function<bool()>& done) override
    {
        const int64_t left = deadlineMs - nowMs();
        if (left <= kPauseLimitMs) {
            if (!done() && left > 0)
                m_paused.fetch_add(left);
            return done();
        }
        while (!done()) {
            if (nowMs() >= deadlineMs)
                return false;
            condition.wait_for(lock, std::chrono::milliseconds(1));
        }
        return true;
    }
    // GUI thread.
    void advance(int64_t ms) { m_manual.advance(ms); }
    int64_t pausedMs() const { return m_paused.load(); }

private:
    TManualApiClock m_manual;
    std::atomic<int64_t> m_paused{0};
};
