// The Pelorum editor in the running editor: how long it takes from the shell's opener to its
// first complete paint at effect unit 0, and what the console's clock costs the GUI thread while
// it is open: one clock message per frame of the console's clock data, each arriving on another
// thread as the MIDI input delivers it, the editor's four current-time displays following.
//
// Goals: open under 120 ms; the clock under 1 % of one core on the GUI thread.

#include "NullPort.h"
#include "QtBenchMain.h"
#include "WindowBench.h"
#include "editors/addon/Pelorum.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexMessage.h"
#include "shell/EditorWindowTypes.h"
#include "shell/PelorumEditorWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <thread>

namespace {

constexpr int kPelorumUnit = 0;
// The console sends its clock data every 40 ms while asked.
constexpr int kPeriodMs = 40;

void loadPelorum(BenchEditor& editor)
{
    joinPelorum(*editor.shell);
    editor.api->setValue(kEffect, EffectParam::kEffectType, kPelorumUnit, Pelorum::kEffectType,
                         TMemAPIBasic::allCellFlags(), 1);
    editor.api->setValue(kEffect, EffectParam::kEffectUtility, kPelorumUnit, 1, TMemAPIBasic::allCellFlags(), 1);
    QCoreApplication::processEvents();
}

void BM_OpenPelorum(benchmark::State& state)
{
    BenchEditor editor;
    loadPelorum(editor);
    timeWindowOpens(state, *editor.shell,
                    [](TEditorShell& shell) { return shell.openAddOnEditor(kWindowPelorum, kOpenOrRaise, kPelorumUnit); });
}

// One iteration is one period of the console's clock data, run in real time: the message from
// another thread, then the GUI thread's events until the period is over (the displays' own
// ticks included).
void BM_PelorumConsoleClock(benchmark::State& state)
{
    BenchEditor editor;
    loadPelorum(editor);
    QWidget* window = editor.shell->openAddOnEditor(kWindowPelorum, kOpenOrRaise, kPelorumUnit);
    if (!paintWindow(window, state))
        return;
    int frame = 0;
    double guiCpu = 0;
    double wall = 0;
    for (auto _ : state) {
        NS_Sysex::ClockData data;
        data.time = {1, 2, uint8_t(frame / 25 % 60), uint8_t(frame % 25)};
        ++frame;
        uint8_t message[NS_Sysex::kSysexShortCapacity];
        const int length = NS_Sysex::buildClockData(message, 0, data);
        const auto start = std::chrono::steady_clock::now();
        const double before = BurstTiming::threadCpuSeconds();
        if (state.range(0) != 0) {
            std::thread midi([&] { editor.api->receive(length, message); });
            midi.join();
        }
        QEventLoop period;
        QTimer::singleShot(kPeriodMs, &period, &QEventLoop::quit);
        period.exec();
        guiCpu += BurstTiming::threadCpuSeconds() - before;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (state.range(0) != 0 && qobject_cast<Pelorum*>(window)->currentTimeValue() == 0)
        state.SkipWithError("the clock did not arrive");
    state.counters["gui_core_%"] = 100.0 * guiCpu / wall;
    state.counters["load"] = BurstTiming::loadAverage();
}

BENCHMARK(BM_OpenPelorum)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
// Argument 0: the editor open with the clock silent, the idle part of the figure.
BENCHMARK(BM_PelorumConsoleClock)->Unit(benchmark::kMillisecond)->Iterations(150)->Arg(1)->Arg(0);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
