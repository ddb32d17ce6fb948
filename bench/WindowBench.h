#pragma once
// What the window benchmarks share: the editor shell over a memory API whose port swallows
// every message and whose clock the benchmark moves, a window painted in its workspace frame now,
// and the wall and GUI-thread CPU time of the timed part of each iteration, reported per
// iteration with the machine's load.

#include "BurstTiming.h"
#include "NullPort.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CImageServer.h"
#include "tests/support/ShellRig.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

// The API's timers unregister from their clock when the API goes: the clock is built first.
struct ManualBenchClock
{
    TManualApiClock clock;
};

// The benchmark's editor; the benchmark joins the window classes it opens.
struct BenchEditor : ManualBenchClock, ShellRig
{
    BenchEditor()
    {
        CImageServer::Instance();
        api->setApiClock(&clock);
        api->setMidiPort(new NullPort);
    }
    ~BenchEditor()
    {
        shell->closeAllWindows();
        deliverDeletes();
        CImageServer::release();
    }
};

inline void paintWindow(QWidget* window)
{
    QWidget* frame = window->parentWidget() ? window->parentWidget() : window;
    frame->repaint();
}

// Whether there was a window to paint; a benchmark that got none skips with an error.
inline bool paintWindow(QWidget* window, benchmark::State& state)
{
    if (!window) {
        state.SkipWithError("the window did not open");
        return false;
    }
    paintWindow(window);
    return true;
}

struct WindowTiming
{
    void start()
    {
        m_wall = std::chrono::steady_clock::now();
        m_cpu = BurstTiming::threadCpuSeconds();
    }
    void stop(benchmark::State& state)
    {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wall).count();
        state.SetIterationTime(wall);
        wallSeconds += wall;
        cpuSeconds += BurstTiming::threadCpuSeconds() - m_cpu;
    }
    void report(benchmark::State& state) const
    {
        const double n = double(state.iterations());
        state.counters["wall_ms"] = 1000.0 * wallSeconds / n;
        state.counters["gui_cpu_ms"] = 1000.0 * cpuSeconds / n;
        state.counters["load"] = BurstTiming::loadAverage();
    }

    double wallSeconds = 0;
    double cpuSeconds = 0;

private:
    std::chrono::steady_clock::time_point m_wall;
    double m_cpu = 0;
};

// Times each iteration from the opener's request (open(shell) answers the window) to the
// window's first paint; every window is closed again between iterations.
template <class Open>
void timeWindowOpens(benchmark::State& state, TEditorShell& shell, Open open)
{
    WindowTiming timing;
    for (auto _ : state) {
        timing.start();
        if (!paintWindow(open(shell), state))
            break;
        timing.stop(state);
        shell.closeAllWindows();
        deliverDeletes();
    }
    timing.report(state);
}

// The console's meter traffic as the meter benchmarks feed it: one period every
// kMeterPeriodSeconds, its levels a segment apart from one period to the next, so that every
// meter redraws every period.
inline constexpr double kMeterPeriodSeconds = TMeterObserverProxy::kRefreshPeriodMs / 1000.0;
inline constexpr int kMovingMeterLevels[] = {600, 1400, 2600, 4000, 6000, 8000, 5000, 2000};

// One meter message of a group and point for count channels from 0: channel c at level + 97 c.
inline std::vector<uint8_t> movingMeterMessage(int group, int point, int count, int level)
{
    std::vector<uint8_t> pairs;
    for (int channel = 0; channel < count; ++channel) {
        const int value = (level + 97 * channel) % 8192;
        pairs.push_back(uint8_t(value >> 7 & 0x7F));
        pairs.push_back(uint8_t(value & 0x7F));
    }
    std::vector<uint8_t> message(size_t(NS_Sysex::meterDataMessageLength(count)));
    message.resize(size_t(NS_Sysex::buildMeterData(message.data(), 0, group, point, 0, pairs.data(), count)));
    return message;
}
