// The stereo master panel in the running editor: how long it takes from the Windows menu's
// request to its first complete paint inside its dock at the right of the main window, and the
// GUI thread's share of one core while its meters take the console's meter traffic (the stereo
// pair and the eight buses moving every 100 ms period, sent from another thread as the host's
// MIDI thread does). Wall and the GUI thread's CPU time are reported, with the machine's load.
//
// Goals: the panel open under 60 ms, its meters under 1 % of a core.

#include "BurstTiming.h"
#include "QtBenchMain.h"
#include "WindowBench.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/wire/SysexMessage.h"
#include "shell/StereoPanelWindow.h"
#include "shell/StereoTool.h"
#include "windows/console/KR7KStereoPanel.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

namespace {

using StereoWindow = TStereoTool<KR7KStereoPanel>;

constexpr int kBusMeterGroup = 1;
constexpr int kStereoMeterGroup = 4;
constexpr int kMeterChannelPoint = 0;

struct Editor : BenchEditor
{
    Editor()
    {
        joinStereoPanel(*shell);
        QCoreApplication::processEvents();
    }
    StereoWindow* open() { return dynamic_cast<StereoWindow*>(shell->editor_stereo()); }
};

void BM_OpenStereoPanel(benchmark::State& state)
{
    Editor editor;
    timeWindowOpens(state, *editor.shell, [](TEditorShell& shell) { return shell.editor_stereo(); });
}

// One iteration is one meter period: the console's stereo and bus meter messages from another
// thread, then the meter service's update and the repaints on the GUI thread (the part timed).
void BM_StereoPanelMeterTraffic(benchmark::State& state)
{
    Editor editor;
    StereoWindow* panel = editor.open();
    if (!paintWindow(panel, state))
        return;
    size_t step = 0;
    double guiCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int level = kMovingMeterLevels[step++ % std::size(kMovingMeterLevels)];
        std::thread midi([&] {
            for (const std::vector<uint8_t>& bytes :
                 {movingMeterMessage(kStereoMeterGroup, kMeterChannelPoint, 2, level),
                  movingMeterMessage(kBusMeterGroup, kMeterChannelPoint, KR7KStereoPanel::kBusCount, level)})
                editor.api->receive(int(bytes.size()), bytes.data());
        });
        midi.join();
        state.ResumeTiming();
        const double before = BurstTiming::threadCpuSeconds();
        editor.clock.advance(TMeterObserverProxy::kRefreshPeriodMs);
        QCoreApplication::processEvents();
        guiCpu += BurstTiming::threadCpuSeconds() - before;
    }
    state.counters["gui_core_%"] = 100.0 * guiCpu / (double(state.iterations()) * kMeterPeriodSeconds);
    state.counters["load"] = BurstTiming::loadAverage();
}

BENCHMARK(BM_OpenStereoPanel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_StereoPanelMeterTraffic)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
