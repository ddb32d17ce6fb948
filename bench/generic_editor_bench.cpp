// The generic effect editor: how long the editor takes from the menu's request to the window's
// first complete paint on a delay in unit 0, how long a rebuild for a new effect type takes until
// the window is rebound and repainted, and what 100 effect-loaded signals from a worker thread
// cost the GUI thread (rebuilds run and the GUI thread's time to deliver them). Wall and the GUI
// thread's CPU time are reported, with the machine's load.
//
// Goals: open under 150 ms; a rebuild under 30 ms; the 100 signals at most one rebuild per turn
// of the GUI thread and under 30 ms in all.

#include "BurstTiming.h"
#include "QtBenchMain.h"
#include "WindowBench.h"
#include "editors/effect/genericEditor.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/GenericEditorWindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <thread>

namespace {

constexpr int kMonoDelay = 7;
constexpr int kReverbHall = 0;
constexpr int kSignals = 100;

struct Editor : BenchEditor
{
    Editor()
    {
        joinGenericEditor(*shell);
        load(kMonoDelay);
        QCoreApplication::processEvents();
    }
    void load(int type)
    {
        const uint32_t flags = TMemAPIBasic::allFlagsButTransmit();
        api->setValue(kEffect, EffectParam::kEffectType, 0, type, flags, 0);
        api->setValue(kEffect, EffectParam::kEffectUtility, 0, 1, flags, 0);
    }
};

void BM_OpenOnADelay(benchmark::State& state)
{
    Editor editor;
    WindowTiming timing;
    for (auto _ : state) {
        timing.start();
        QWidget* window = editor.shell->editor_generic();
        if (!paintWindow(window, state))
            break;
        timing.stop(state);
        editor.shell->closeAllWindows();
        deliverDeletes();
    }
    timing.report(state);
}

void BM_RebuildForANewType(benchmark::State& state)
{
    Editor editor;
    auto* window = qobject_cast<genericEditor*>(editor.shell->editor_generic());
    if (!paintWindow(window, state))
        return;
    WindowTiming timing;
    int round = 0;
    for (auto _ : state) {
        const int type = ++round % 2 != 0 ? kReverbHall : kMonoDelay;
        timing.start();
        // The type notifier rebuilds inside the write on the GUI thread.
        editor.load(type);
        paintWindow(window);
        timing.stop(state);
    }
    timing.report(state);
}

void BM_EffectLoadedFromAWorker(benchmark::State& state)
{
    Editor editor;
    auto* window = qobject_cast<genericEditor*>(editor.shell->editor_generic());
    if (!paintWindow(window, state))
        return;
    WindowTiming timing;
    double rebuilds = 0;
    for (auto _ : state) {
        std::thread worker([&] {
            for (int i = 0; i < kSignals; ++i)
                emit editor.api->effectLoaded(0);
        });
        worker.join();
        const int before = window->rebuildCount();
        timing.start();
        QCoreApplication::processEvents();
        paintWindow(window);
        timing.stop(state);
        rebuilds += window->rebuildCount() - before;
    }
    timing.report(state);
    state.counters["rebuilds_per_burst"] = rebuilds / double(state.iterations());
}

} // namespace

BENCHMARK(BM_OpenOnADelay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(BM_RebuildForANewType)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);
BENCHMARK(BM_EffectLoadedFromAWorker)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
