// The Vorbeil editor in the running editor: from the shell's opener to its first complete paint;
// a start time entered until the motion field and the pitch graph are recomputed and painted
// again; and the GUI thread's CPU while the console clock runs at full rate (30 frames a second,
// one clock message a frame from another thread, as the MIDI thread delivers them) with the
// editor open. Wall and the GUI thread's CPU time are reported, with the machine's load.
//
// Goals: open under 120 ms; a start entered under 30 ms; the clock under 1 % of one core.

#include "BurstTiming.h"
#include "NullPort.h"
#include "QtBenchMain.h"
#include "WindowBench.h"
#include "editors/addon/Vorbeil.h"
#include "memory/api/link/CCurrentTime.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/EditorWindowTypes.h"
#include "shell/VorbeilEditorWindow.h"
#include "tests/support/ShellRig.h"
#include "widgets/controls/CEditDigit.h"
#include "widgets/graphics/movingsource/CPitchGraph.h"
#include "widgets/graphics/movingsource/CVorbeilField.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

constexpr int kVorbeilBenchUnit = 0;

struct VorbeilBench : BenchEditor
{
    VorbeilBench()
    {
        joinVorbeil(*shell);
        sets(EffectParam::kEffectType, Vorbeil::kEffectType);
        sets(EffectParam::kEffectUtility, 1);
        // A bent path 20 s long with the transit in the middle.
        sets(EffectParam::kEffectParam1 + 0, 61);
        sets(EffectParam::kEffectParam1 + 7, 72);
        sets(EffectParam::kEffectParam1 + 19, 6000);
        sets(EffectParam::kEffectParam1 + 21, 12000);
        QCoreApplication::processEvents();
    }
    void sets(int param, int value)
    {
        api->setValue(kEffect, param, kVorbeilBenchUnit, value, TMemAPIBasic::allCellFlags(), 1);
    }
    Vorbeil* open()
    {
        return qobject_cast<Vorbeil*>(shell->openAddOnEditor(kWindowVorbeil, kOpenOrRaise, kVorbeilBenchUnit));
    }
};

void BM_OpenVorbeil(benchmark::State& state)
{
    VorbeilBench editor;
    timeWindowOpens(state, *editor.shell, [&](TEditorShell&) { return editor.open(); });
}

void BM_VorbeilStartEntered(benchmark::State& state)
{
    VorbeilBench editor;
    Vorbeil* vorbeil = editor.open();
    if (!paintWindow(vorbeil, state))
        return;
    WindowTiming timing;
    int second = 0;
    for (auto _ : state) {
        second = (second + 1) % 50;
        timing.start();
        vorbeil->StartS->setValue(second);
        vorbeil->cVorbeilField1->repaint();
        vorbeil->PitchGraph->repaint();
        timing.stop(state);
    }
    timing.report(state);
}

// A clock message as the console sends it: F0 mk 1n md 0C 22 f t0 t1 t2 t3 F7.
std::array<UINT8, 12> clockMessage(int frame)
{
    const int f = frame % 30;
    const int s = frame / 30 % 60;
    const int m = frame / 1800 % 60;
    return {0xF0, 0x43, 0x10, 0x3E, 0x0C, 0x22, 0, 1, UINT8(m), UINT8(s), UINT8(f), 0xF7};
}

void BM_VorbeilClockAtFullRate(benchmark::State& state)
{
    VorbeilBench editor;
    Vorbeil* vorbeil = editor.open();
    if (!paintWindow(vorbeil, state))
        return;
    auto* clock = vorbeil->findChild<CCurrentTime*>();
    if (!clock) {
        state.SkipWithError("the editor has no console clock");
        return;
    }
    // Argument 2: the clock's messages reach a clock object of no window, the editor closed.
    std::unique_ptr<CCurrentTime> bare;
    if (state.range(0) == 2) {
        bare = std::make_unique<CCurrentTime>(editor.api.get(), nullptr, nullptr);
        clock = bare.get();
        editor.shell->closeAllWindows();
        deliverDeletes();
    }
    constexpr auto kFrame = std::chrono::microseconds(1000000 / 30);
    constexpr auto kRun = std::chrono::seconds(2);
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        std::atomic<bool> done{false};
        std::thread midi([&] {
            auto next = std::chrono::steady_clock::now();
            for (int frame = 0; !done.load(); ++frame) {
                const auto message = clockMessage(frame);
                if (state.range(0) != 0)
                    clock->process(message.data(), 0, 0);
                next += kFrame;
                std::this_thread::sleep_until(next);
            }
        });
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = BurstTiming::threadCpuSeconds();
        QEventLoop loop;
        QTimer::singleShot(kRun, &loop, &QEventLoop::quit);
        loop.exec();
        cpu += BurstTiming::threadCpuSeconds() - cpuBegin;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        done.store(true);
        midi.join();
        QCoreApplication::processEvents();
        state.SetIterationTime(wall);
    }
    state.counters["gui_cpu_percent"] = 100.0 * cpu / wall;
    state.counters["load"] = BurstTiming::loadAverage();
}

BENCHMARK(BM_OpenVorbeil)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_VorbeilStartEntered)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
// Argument 0: the editor open with a silent clock; 1: the clock at full rate; 2: the clock at
// full rate with the editor closed, the rig's own share.
BENCHMARK(BM_VorbeilClockAtFullRate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
