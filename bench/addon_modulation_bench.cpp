// The phaser editors (Zintel9, Ferrowave, Tandrel) and the Turnsonde editor in the running
// editor: how long each takes from the shell's opener to its first complete paint, attached at
// a unit that holds its effect. Wall and the GUI thread's CPU time are reported, with the
// machine's load.
//
// Goals: a phaser editor open under 60 ms, Turnsonde under 120 ms.

#include "NullPort.h"
#include "QtBenchMain.h"
#include "WindowBench.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/EditorWindowTypes.h"
#include "shell/ModulationEditors.h"
#include "tests/support/ShellRig.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void openEditor(benchmark::State& state, int effectType, int windowType, int unit)
{
    BenchEditor editor;
    joinPhaserEditors(*editor.shell);
    joinTurnsonde(*editor.shell);
    editor.api->setValue(kEffect, EffectParam::kEffectType, unit, effectType, TMemAPIBasic::allCellFlags(), 1);
    editor.api->setValue(kEffect, EffectParam::kEffectUtility, unit, 1, TMemAPIBasic::allCellFlags(), 1);
    QCoreApplication::processEvents();
    WindowTiming timing;
    for (auto _ : state) {
        timing.start();
        if (!paintWindow(editor.shell->openAddOnEditor(windowType, kOpenOrRaise, unit), state))
            break;
        timing.stop(state);
        editor.shell->closeAllWindows();
        deliverDeletes();
    }
    timing.report(state);
}

void BM_OpenZintel9(benchmark::State& state) { openEditor(state, 65, kWindowZintel9, 1); }
void BM_OpenFerrowave(benchmark::State& state) { openEditor(state, 66, kWindowFerrowave, 1); }
void BM_OpenTandrel(benchmark::State& state) { openEditor(state, 67, kWindowTandrel, 1); }
void BM_OpenTurnsonde(benchmark::State& state) { openEditor(state, 64, kWindowTurnsonde, 0); }

BENCHMARK(BM_OpenZintel9)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_OpenFerrowave)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_OpenTandrel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_OpenTurnsonde)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
