#include "widgets/toolkit/TAnimationTimer.h"

#include <algorithm>

void TAnimationTimer::setClock(IApiClock* clock)
{
    stop();
    m_timer.reset();
    m_clock = clock;
}

void TAnimationTimer::stop()
{
    m_running = false;
    if (m_timer)
        m_timer->stop();
}

void TAnimationTimer::start(int intervalMs)
{
    if (!m_timer)
        m_timer = (m_clock ? *m_clock : steadyApiClock()).createTimer([this] { expired(); });
    m_interval = std::max(intervalMs, 0);
    m_running = true;
    m_timer->start(m_interval);
}

void TAnimationTimer::expired()
{
    if (!m_running)
        return;
    // The next tick is due before this one runs, so a tick that stops the timer stops it for good.
    m_timer->start(m_interval);
    m_tick();
}
