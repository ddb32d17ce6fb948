// The tape-deck, equaliser and Ambra reverb editors in the running editor. Reported per
// benchmark: wall and GUI-thread CPU time, and the machine's load.
//  - opening each editor from the shell to its first complete paint (goal: under 100 ms);
//  - the held flat button's once-a-second defaults write, 27 cells (goal: under 5 ms);
//  - the tape reels at normal speed for one second of wall time, the event loop waiting between
//    frames: the GUI thread's CPU as a share of one core (goal: under 2 %) and the frames shown.

#include "QtBenchMain.h"
#include "WindowBench.h"
#include "editors/addon/AmbraReverbEditors.h"
#include "editors/addon/Spoolard.h"
#include "editors/addon/VeQ.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CImageLibrary.h"
#include "shell/EditorWindowTypes.h"
#include "shell/TapeEqReverbEditors.h"
#include "widgets/graphics/CMovieWidget.h"
#include "widgets/graphics/equaliser/CVEQGraph.h"

#include <QApplication>
#include <QEventLoop>
#include <QMovie>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int kUnit = 0;

void loadEffect(BenchEditor& editor, int type)
{
    editor.api->setValue(kEffect, EffectParam::kEffectType, kUnit, type, TMemAPIBasic::allCellFlags(), 1);
    editor.api->setValue(kEffect, EffectParam::kEffectUtility, kUnit, 1, TMemAPIBasic::allCellFlags(), 1);
}

void joinAll(BenchEditor& editor)
{
    joinVeq(*editor.shell);
    joinAmbraReverbs(*editor.shell);
    joinSpoolard(*editor.shell);
}

void BM_OpenToFirstPaint(benchmark::State& state)
{
    const int windowType = int(state.range(0));
    const int effectType = int(state.range(1));
    BenchEditor editor;
    joinAll(editor);
    loadEffect(editor, effectType);
    WindowTiming timing;
    for (auto _ : state) {
        timing.start();
        QWidget* window = editor.shell->openAddOnEditor(windowType, kOpenOrRaise, kUnit);
        if (!window) {
            state.SkipWithError("the window did not open");
            return;
        }
        paintWindow(window);
        timing.stop(state);
        editor.shell->closeAllWindows();
        deliverDeletes();
    }
    timing.report(state);
}

void BM_HeldFlatDefaultsWrite(benchmark::State& state)
{
    BenchEditor editor;
    joinAll(editor);
    loadEffect(editor, VeQ::kEffectType);
    auto* window = dynamic_cast<VeQ*>(editor.shell->openAddOnEditor(kWindowVeq, kOpenOrRaise, kUnit));
    if (!paintWindow(window, state))
        return;
    WindowTiming timing;
    int step = 0;
    for (auto _ : state) {
        // Something for the defaults to put back, as after the user's edits.
        for (int p = 0; p < 27; ++p)
            editor.api->setValue(kEffect, EffectParam::kEffectParam1 + p, kUnit, (step + p) % 2,
                                 TMemAPIBasic::allCellFlags(), 1);
        ++step;
        timing.start();
        window->graph()->doDefault(); // what one tick of the held button's timer runs
        QCoreApplication::sendPostedEvents();
        timing.stop(state);
    }
    timing.report(state);
}

void BM_TapeReelsOneSecond(benchmark::State& state)
{
    QTemporaryDir movies;
    BenchEditor editor;
    if (!CImageLibrary::builtIn().writeMovies(movies.path())) {
        state.SkipWithError("the movies could not be written");
        return;
    }
    editor.api->setResourceFolder(movies.path() + QLatin1Char('/'));
    joinAll(editor);
    loadEffect(editor, Spoolard::kEffectType);
    auto* window = dynamic_cast<Spoolard*>(editor.shell->openAddOnEditor(kWindowSpoolard, kOpenOrRaise, kUnit));
    if (!paintWindow(window, state))
        return;
    window->tapeMovie()->playBackSpeed(true);
    QMovie* reels = window->tapeMovie()->movieAt(window->tapeMovie()->currentMovie());
    if (!reels || reels->state() != QMovie::Running) {
        state.SkipWithError("the reels do not turn");
        return;
    }
    int frames = 0;
    QObject::connect(reels, &QMovie::frameChanged, [&frames] { ++frames; });
    WindowTiming timing;
    for (auto _ : state) {
        // The event loop sleeps between the movie's frames: the GUI thread's CPU is what turning
        // and painting the reels cost, not the waiting.
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        timing.start();
        loop.exec();
        timing.stop(state);
    }
    if (frames == 0) {
        state.SkipWithError("the reels showed no frame");
        return;
    }
    timing.report(state);
    state.counters["gui_cpu_percent"] = 100.0 * timing.cpuSeconds / timing.wallSeconds;
    state.counters["frames_per_s"] = double(frames) / timing.wallSeconds;
}

} // namespace

BENCHMARK(BM_OpenToFirstPaint)
    ->Args({kWindowVeq, VeQ::kEffectType})
    ->Args({kWindowReverbHall, reverbEffect::kEffectType})
    ->Args({kWindowReverbRoom, reverbRoomEffect::kEffectType})
    ->Args({kWindowReverbPlate, reverbPlateEffect::kEffectType})
    ->Args({kWindowSpoolard, Spoolard::kEffectType})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
BENCHMARK(BM_HeldFlatDefaultsWrite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_TapeReelsOneSecond)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
