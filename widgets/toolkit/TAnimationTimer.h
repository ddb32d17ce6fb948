#pragma once
// A repeating timer for the animations of the picture controls (a lever finishing its throw, a
// drawer sliding): every interval ms it calls its tick until stopped. It runs on an IApiClock,
// the process's steady clock unless the control was given another, so a test steps an animation
// tick by tick with a manual clock. Created, started, stopped and destroyed on the GUI thread.

#include "memory/api/cells/TApiClock.h"

#include <functional>
#include <memory>

class TAnimationTimer
{
public:
    explicit TAnimationTimer(std::function<void()> tick) : m_tick(std::move(tick)) {}

    // The clock of the ticks from the next start on (a running timer stops).
    void setClock(IApiClock* clock);
    // (Re)starts the ticks, the first one interval ms from now.
    void start(int intervalMs);
    void stop();
    bool isActive() const { return m_running; }

private:
    void expired();

    std::function<void()> m_tick;
    IApiClock* m_clock = nullptr;
    std::unique_ptr<IApiTimer> m_timer;
    int m_interval = 0;
    bool m_running = false;
};
