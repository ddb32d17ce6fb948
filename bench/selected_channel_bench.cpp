// The Selected Channel window, complete with its gate, compressor, EQ, insert and group panels:
// how long the editor takes from the menu's request to the window's first complete paint on
// input 5, how long one channel change and a burst of 20 selection changes take from the last
// change to the repainted window (the 10 ms wait itself not counted: the assignment timer runs on
// a manual clock), how long a change of a patch point takes to reach the Insert OUT label through
// the scan of the 62 patch points, and the resident memory a second, locked view adds. Beside it
// the Surround Editor, from the request to its first paint. Wall and the GUI thread's CPU time
// are reported, with the machine's load.
//
// Goals: open under 120 ms, a channel change under 25 ms beyond the wait, a patch-point change
// under 200 us, a locked view under 15 MB, the Surround Editor under 60 ms.

#include "BurstTiming.h"
#include "NullPort.h"
#include "QtBenchMain.h"
#include "ResidentMemory.h"
#include "WindowBench.h"
#include "memory/api/cells/TApiClock.h"
#include "platform/host/CImageServer.h"
#include "memory/model/ElementIndex.h"
#include "shell/SelectedChannelWindow.h"
#include "shell/SurroundEditorWindow.h"
#include "widgets/composite/CPopup.h"
#include "tests/support/ShellRig.h"
#include "windows/channel/SelectedChannel.h"

#include <QApplication>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

namespace {

constexpr int kInput5 = 4;
constexpr int kBurst = 20;

struct Editor : BenchEditor
{
    Editor()
    {
        joinSelectedChannel(*shell);
        joinSurroundEditor(*shell);
        api->setSelectedChannel(kInput5);
        QCoreApplication::processEvents();
    }
    static bool paint(QWidget* window, benchmark::State& state) { return paintWindow(window, state); }
    static void paint(QWidget* window) { paintWindow(window); }
};

using Timing = WindowTiming;

void BM_OpenOnInput5(benchmark::State& state)
{
    Editor editor;
    Timing timing;
    for (auto _ : state) {
        timing.start();
        QWidget* window = editor.shell->editor_selectedChannel();
        if (!Editor::paint(window, state))
            break;
        timing.stop(state);
        editor.shell->closeAllWindows();
        deliverDeletes();
    }
    timing.report(state);
}

// Arg 0: the burst stays among the inputs, so only the binding runs; 1: it ends on another kind
// of channel each time, so the panels and the size change too.
void BM_BurstOfSelectionChanges(benchmark::State& state)
{
    Editor editor;
    auto* window = qobject_cast<SelectedChannel*>(editor.shell->editor_selectedChannel());
    if (!Editor::paint(window, state))
        return;
    const bool otherKind = state.range(0) != 0;
    constexpr int kOutputs[] = {49, 58, 64};
    Timing timing;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i = 0; i < kBurst - 1; ++i)
            editor.api->setSelectedChannel((round + i) % 40);
        state.ResumeTiming();
        const int last = otherKind && round % 2 != 0 ? kOutputs[round % 3] : 40 + round % 8;
        timing.start();
        editor.api->setSelectedChannel(last);
        editor.clock.advance(SelectedChannel::kAssignDelayMs);
        Editor::paint(window);
        timing.stop(state);
        if (window->editedChannel() != last)
            state.SkipWithError("the burst did not end on its last channel");
    }
    timing.report(state);
}

// One change of the selected channel: arg 0 to the next input, 1 to a channel of another kind
// and back in turn.
void BM_ChannelChange(benchmark::State& state)
{
    Editor editor;
    auto* window = qobject_cast<SelectedChannel*>(editor.shell->editor_selectedChannel());
    Editor::paint(window);
    const bool otherKind = state.range(0) != 0;
    Timing timing;
    int round = 0;
    for (auto _ : state) {
        ++round;
        const int next = otherKind ? (round % 2 != 0 ? 58 : kInput5) : round % 48;
        timing.start();
        editor.api->setSelectedChannel(next);
        editor.clock.advance(SelectedChannel::kAssignDelayMs);
        Editor::paint(window);
        timing.stop(state);
        if (window->editedChannel() != next)
            state.SkipWithError("the window did not take the channel");
    }
    timing.report(state);
}

// A patch point changes (omni output 4 takes and drops input 5's insert send): its notifier
// runs the scan of every patch point and the Insert OUT list shows the result.
void BM_PatchPointChange(benchmark::State& state)
{
    Editor editor;
    auto* window = qobject_cast<SelectedChannel*>(editor.shell->editor_selectedChannel());
    Editor::paint(window);
    auto* insertOut = window->findChild<CPopup*>(QStringLiteral("popupMenu_2_3"));
    constexpr int kOmni4 = 3;
    constexpr int kInput5Send = 35;
    Timing timing;
    int round = 0;
    for (auto _ : state) {
        const int value = ++round % 2 != 0 ? kInput5Send : 0;
        timing.start();
        editor.api->setValue(kOmniOutput, 0, kOmni4, value, TMemAPIBasic::allCellFlags(), 0);
        timing.stop(state);
        if (insertOut->text() != (value != 0 ? QStringLiteral("OMNI4") : QStringLiteral("NONE")))
            state.SkipWithError("the Insert OUT list did not follow");
    }
    timing.report(state);
    state.counters["wall_us"] = 1e6 * timing.wallSeconds / double(state.iterations());
    state.counters["gui_cpu_us"] = 1e6 * timing.cpuSeconds / double(state.iterations());
}

void BM_SurroundEditorOpen(benchmark::State& state)
{
    Editor editor;
    Timing timing;
    for (auto _ : state) {
        timing.start();
        QWidget* window = editor.shell->editor_surround();
        Editor::paint(window);
        timing.stop(state);
        editor.shell->closeAllWindows();
        deliverDeletes();
    }
    timing.report(state);
}

// The following window is open; each iteration opens one more locked view, kept open, at its own
// channel. The first of them is the second view; the mean covers the others as well.
void BM_LockedViewMemory(benchmark::State& state)
{
    Editor editor;
    if (!Editor::paint(editor.shell->editor_selectedChannel(), state))
        return;
    double first = -1;
    double total = 0;
    int channel = 0;
    Timing timing;
    for (auto _ : state) {
        const double before = residentMegabytes();
        timing.start();
        QWidget* view = editor.shell->editor_selectedChannel_additionalViewAt(channel++);
        if (!Editor::paint(view, state))
            break;
        timing.stop(state);
        const double added = residentMegabytes() - before;
        if (first < 0)
            first = added;
        total += added;
    }
    timing.report(state);
    state.counters["second_view_rss_MB"] = first;
    state.counters["mean_view_rss_MB"] = total / double(state.iterations());
    state.counters["rss_MB"] = residentMegabytes();
}

BENCHMARK(BM_OpenOnInput5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(BM_BurstOfSelectionChanges)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);
BENCHMARK(BM_ChannelChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);
BENCHMARK(BM_PatchPointChange)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(2000);
BENCHMARK(BM_SurroundEditorOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(BM_LockedViewMemory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
