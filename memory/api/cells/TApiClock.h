#pragma once
// Time as the console link sees it: the heartbeat watchdog and every wait for the console's
// answer run on an IApiClock, so a test moves a manual clock instead of waiting for seconds.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// A single-shot timer; its expiry runs on the GUI thread.
class IApiTimer
{
public:
    virtual ~IApiTimer() = default;
    // The expiry runs once, ms from now, unless the timer is stopped or started again first.
    virtual void start(int64_t ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

class IApiClock
{
public:
    virtual ~IApiClock() = default;
    virtual int64_t nowMs() const = 0;
    // Created, started, stopped and destroyed on the GUI thread.
    virtual std::unique_ptr<IApiTimer> createTimer(std::function<void()> expired) = 0;
    // Called and returns with lock held: waits on condition until done() holds or the clock has
    // reached deadlineMs, releasing lock while it waits. Answers done().
    virtual bool waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, int64_t deadlineMs,
                           const std::function<bool()>& done) = 0;
};

// Real time: the steady clock and QTimers of the GUI thread.
class TSteadyApiClock final : public IApiClock
{
public:
    int64_t nowMs() const override;
    std::unique_ptr<IApiTimer> createTimer(std::function<void()> expired) override;
    bool waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, int64_t deadlineMs,
                   const std::function<bool()>& done) override;
};

// The clock of the process unless a test injects another.
IApiClock& steadyApiClock();

// Moves only when advanced; any thread may read it. Timers expire inside advance, on the calling
// thread, which must be the GUI thread. A wait looks at the clock every millisecond.
class TManualApiClock final : public IApiClock
{
public:
    TManualApiClock() = default;
    TManualApiClock(const TManualApiClock&) = delete;
    TManualApiClock& operator=(const TManualApiClock&) = delete;
    ~TManualApiClock() override;

    int64_t nowMs() const override { return m_now.load(std::memory_order_acquire); }
    std::unique_ptr<IApiTimer> createTimer(std::function<void()> expired) override;
    bool waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, int64_t deadlineMs,
                   const std::function<bool()>& done) override;
    void advance(int64_t ms);

private:
    class Timer;
    friend class Timer;

    std::atomic<int64_t> m_now{0};
    std::mutex m_mutex; // guards the timer list and the timers' due times
    std::vector<Timer*> m_timers;
};
