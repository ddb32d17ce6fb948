/*
 * Implements the two clocks behind IApiClock and the timers they create. The steady clock relies
 * on std::chrono, QTimer and the condition variable's own timed wait. The manual clock keeps a
 * list of its live timers and fires the due ones from advance, while its waits poll the time in
 * short slices. In both, a deadline is an absolute time on the scale of that clock's nowMs, not a
 * duration.
 */
#include "memory/api/cells/TApiClock.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {

using SteadyClock = std::chrono::steady_clock;

// A poll of the manual clock: short against any timeout a test uses, long against a spin.
constexpr std::chrono::milliseconds kManualWaitSlice{1};

class SteadyTimer final : public IApiTimer
{
public:
    explicit SteadyTimer(std::function<void()> expired)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(expired));
    }
    // QTimer takes an int here, so the 64-bit value is clamped before the cast: -5 becomes 0, and
    // 3000000000 becomes 2147483647 instead of wrapping to a negative interval.
    void start(int64_t ms) override { m_timer.start(static_cast<int>(std::clamp<int64_t>(ms, 0, INT32_MAX))); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

int64_t TSteadyApiClock::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now().time_since_epoch()).count();
}

std::unique_ptr<IApiTimer> TSteadyApiClock::createTimer(std::function<void()> expired)
{
    return std::make_unique<SteadyTimer>(std::move(expired));
}

bool TSteadyApiClock::waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                                int64_t deadlineMs, const std::function<bool()>& done)
{
    // nowMs counts from the steady clock's epoch, so the same number converts back to a time point
    // without an offset.
    const SteadyClock::time_point deadline{std::chrono::milliseconds(deadlineMs)};
    // The predicate form goes back to waiting after a spurious wake and answers done() once the
    // deadline has passed.
    return condition.wait_until(lock, deadline, done);
}

IApiClock& steadyApiClock()
{
    static TSteadyApiClock clock;
    return clock;
}

class TManualApiClock::Timer final : public IApiTimer
{
public:
    Timer(TManualApiClock& clock, std::function<void()> expired) : m_clock(&clock), m_expired(std::move(expired))
    {
        std::lock_guard lock(clock.m_mutex);
        clock.m_timers.push_back(this);
    }
    ~Timer() override
    {
        if (!m_clock)
            return;
        std::lock_guard lock(m_clock->m_mutex);
        std::erase(m_clock->m_timers, this);
    }
    void start(int64_t ms) override
    {
        if (!m_clock)
            return;
        std::lock_guard lock(m_clock->m_mutex);
        // The due time is absolute, and a restart replaces it: start(100) at time 0 and again at
        // time 60 leaves one expiry, due at 160.
        m_due = m_clock->nowMs() + std::max<int64_t>(ms, 0);
        m_active = true;
    }
    void stop() override
    {
        if (!m_clock)
            return;
        std::lock_guard lock(m_clock->m_mutex);
        m_active = false;
    }
    bool isActive() const override
    {
        if (!m_clock)
            return false;
        std::lock_guard lock(m_clock->m_mutex);
        return m_active;
    }

private:
    friend class TManualApiClock;

    // Null once the clock is gone: a fixture's clock may go before the API whose timers it ran.
    TManualApiClock* m_clock;
    std::function<void()> m_expired;
    int64_t m_due = 0;
    bool m_active = false;
};

// The timers belong to whoever called createTimer, so they are detached here and not deleted. A
// detached timer ignores start and stop, answers false to isActive and no longer touches the list
// when it is destroyed.
TManualApiClock::~TManualApiClock()
{
    std::lock_guard lock(m_mutex);
    for (Timer* timer : m_timers)
        timer->m_clock = nullptr;
}

std::unique_ptr<IApiTimer> TManualApiClock::createTimer(std::function<void()> expired)
{
    return std::make_unique<Timer>(*this, std::move(expired));
}

bool TManualApiClock::waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                                int64_t deadlineMs, const std::function<bool()>& done)
{
    // done() is tested before the deadline, so a condition that already holds gives true even when
    // the time is past.
    while (!done()) {
        if (nowMs() >= deadlineMs)
            return false;
        // Nothing in advance notifies this condition, so the wait must end by itself after each
        // slice to see that the clock has moved.
        condition.wait_for(lock, kManualWaitSlice);
    }
    return true;
}

void TManualApiClock::advance(int64_t ms)
{
    // fetch_add returns the old value, hence the second addition: 100 advanced by 50 gives 150,
    // and a timer due at exactly 150 expires.
    const int64_t now = m_now.fetch_add(ms, std::memory_order_acq_rel) + ms;
    // Expiries run without the clock's mutex: one may start or destroy a timer.
    std::vector<std::function<void()>> expired;
    {
        std::lock_guard lock(m_mutex);
        for (Timer* timer : m_timers) {
            if (timer->m_active && timer->m_due <= now) {
                // Cleared before the expiry runs, so the callback sees an inactive timer and can
                // start it again. Such a restart, even with 0 ms, waits for the next advance,
                // because the due timers are already collected.
                timer->m_active = false;
                expired.push_back(timer->m_expired);
            }
        }
    }
    // Expiries run in the order the timers were created, not in order of due time.
    for (const auto& expiry : expired)
        expiry();
}
