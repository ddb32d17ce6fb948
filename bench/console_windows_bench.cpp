// The Patch Editor and the meter window in the running editor: how long each takes from the
// opener's request to its first complete paint; how long the factory reset of the input patch
// (48 cells, with the grids and the effect page following each write) keeps the GUI thread from
// the key's click to its answer; the GUI thread's share of one core while the meter window's
// input page takes the console's meter traffic (every input level moving every 100 ms period,
// sent from another thread as the host's MIDI thread does); and how long a change of the input
// meter kind takes until all 48 meters are rebound and the page repainted. Wall and the GUI
// thread's CPU time are reported, with the machine's load.
//
// Goals: each window open under 150 ms, the reset under 50 ms, the meter page under 3 % of a
// core, a kind change under 20 ms.

#include "BurstTiming.h"
#include "NullPort.h"
#include "QtBenchMain.h"
#include "WindowBench.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CImageServer.h"
#include "shell/MeterWindow.h"
#include "shell/PatchEditorWindow.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ShellRig.h"
#include "widgets/controls/CMeter.h"
#include "windows/console/KR7KMeterWindow.h"
#include "windows/console/PatchMatrix.h"

#include <QApplication>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

namespace {

constexpr int kInputs = 48;
constexpr int kInputMeterGroup = 0;
constexpr int kMeterChannelPoint = 0;

struct Editor : BenchEditor
{
    Editor()
    {
        api->setDialogRunner(&boxes);
        joinPatchEditor(*shell);
        joinMeterWindow(*shell);
        QCoreApplication::processEvents();
    }
    ~Editor() { api->setDialogRunner(nullptr); }
    static bool paint(QWidget* window, benchmark::State& state) { return paintWindow(window, state); }

    CScriptedMessageBoxes boxes;
};

using Timing = WindowTiming;

template <class Open>
void openWindow(benchmark::State& state, Open open)
{
    Editor editor;
    timeWindowOpens(state, *editor.shell, open);
}

void BM_OpenPatchEditor(benchmark::State& state)
{
    openWindow(state, [](TEditorShell& shell) { return shell.editor_patch(); });
}

void BM_OpenMeterWindow(benchmark::State& state)
{
    openWindow(state, [](TEditorShell& shell) { return shell.editor_meterWindow(); });
}

// From the reset key's slot to its return, the factory patch written, sent and shown.
void BM_FactoryInputReset(benchmark::State& state)
{
    Editor editor;
    auto* window = qobject_cast<PatchMatrix*>(editor.shell->editor_patch());
    if (!Editor::paint(window, state))
        return;
    Timing timing;
    for (auto _ : state) {
        state.PauseTiming();
        for (int channel = 0; channel < kInputs; ++channel)
            editor.api->setValue(kChannelInput, 0, channel, 0, TMemAPIBasic::allCellFlags(), 1);
        QCoreApplication::processEvents();
        editor.boxes.setNextAnswer(QMessageBox::Yes);
        state.ResumeTiming();
        timing.start();
        window->autoSetupInput();
        Editor::paint(window, state);
        timing.stop(state);
        if (editor.api->getValue(kChannelInput, 0, kInputs - 1) == 0)
            state.SkipWithError("the reset wrote nothing");
    }
    timing.report(state);
}

// One iteration is one meter period: the console's input meter messages from another thread,
// then the meter service's update and the repaints on the GUI thread (the part timed).
void BM_InputMeterPageTraffic(benchmark::State& state)
{
    Editor editor;
    auto* window = qobject_cast<KR7KMeterWindow*>(editor.shell->editor_meterWindow());
    if (!Editor::paint(window, state))
        return;
    size_t step = 0;
    double guiCpu = 0;
    const auto send = [&](int level) {
        std::thread midi([&] {
            const std::vector<uint8_t> message = movingMeterMessage(kInputMeterGroup, kMeterChannelPoint, kInputs, level);
            editor.api->receive(int(message.size()), message.data());
        });
        midi.join();
    };
    for (auto _ : state) {
        state.PauseTiming();
        send(kMovingMeterLevels[step++ % std::size(kMovingMeterLevels)]);
        state.ResumeTiming();
        const double before = BurstTiming::threadCpuSeconds();
        editor.clock.advance(TMeterObserverProxy::kRefreshPeriodMs);
        QCoreApplication::processEvents();
        guiCpu += BurstTiming::threadCpuSeconds() - before;
    }
    state.counters["meters"] = double(window->meters(KR7KMeterWindow::kInputPage).size());
    state.counters["gui_core_%"] = 100.0 * guiCpu / (double(state.iterations()) * kMeterPeriodSeconds);
    state.counters["load"] = BurstTiming::loadAverage();
}

// The console's input meter kind changes between level and compressor gain reduction: from
// the cell's change to the page repainted with its 48 meters rebound.
void BM_InputMeterKindChange(benchmark::State& state)
{
    Editor editor;
    auto* window = qobject_cast<KR7KMeterWindow*>(editor.shell->editor_meterWindow());
    if (!Editor::paint(window, state))
        return;
    ParamAddress mode;
    resolveParamName(mode, "kSetupMeterSetup", "kMeterSetupModeInput");
    Timing timing;
    int kind = 0;
    for (auto _ : state) {
        kind = 1 - kind;
        timing.start();
        editor.api->setValue(kSetupMeterSetup, mode.param, 0, kind, TMemAPIBasic::allCellFlags(), 1);
        Editor::paint(window, state);
        timing.stop(state);
        if (window->meters(KR7KMeterWindow::kInputPage).first()->reductionMode() != (kind != 0))
            state.SkipWithError("the meters did not follow the kind");
    }
    timing.report(state);
}

BENCHMARK(BM_OpenPatchEditor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_OpenMeterWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_FactoryInputReset)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(BM_InputMeterPageTraffic)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_InputMeterKindChange)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
