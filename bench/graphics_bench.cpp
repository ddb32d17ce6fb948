// What the equaliser's response graph costs on the GUI thread: one repaint with every band on
// (seven curves over 473 columns, the scales and the handles); a recall of its unit, 26
// parameter changes arriving from the console on the host's MIDI thread, until the graph has
// repainted, with the repaints the burst caused; and a 200-move drag of a handle, per move
// (the gain and frequency writes, the refreshes they bring back and the repaint). Counters:
// the machine's load.

#include "BurstTiming.h"
#include "GuiBenchApi.h"
#include "QtBenchMain.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexMessage.h"
#include "widgets/graphics/common/GraphicsConstants.h"
#include "widgets/graphics/equaliser/CVEQGraph.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <thread>
#include <vector>

namespace {

constexpr int kUnit = 0;
constexpr int kMoves = 200;
constexpr int kEqualiserType = 56;

// Two settings of the 26 parameters (types, frequencies, gains, switches, Q, levels), every
// band on and away from 0 dB, so that a recall of one after the other changes every band.
// Gains and levels run 0-360 for -18..+18 dB.
constexpr std::array<int, 26> kSettingA = {3,  40,  225, 1,  20,  52,  90, 1, 30,  72,  270, 1,   10,
                                           88, 135, 1,   40, 100, 240, 1,  3, 112, 105, 1,   180, 180};
constexpr std::array<int, 26> kSettingB = {2,  36,  120, 1,  25,  56,  255, 1, 15,  76,  75, 1,   35,
                                           92, 300, 1,   12, 104, 150, 1,   2, 116, 225, 1,  170, 190};

class GraphBench
{
public:
    GraphBench()
    {
        api().setValue(kEffect, kEffectType, kUnit, kEqualiserType, TMemAPIBasic::allCellFlags(), 1);
        graph = new CVEQGraph(&window, "VEQGraphBG");
        graph->setGeometry(0, 0, 512, 179);
        graph->setPixmap(loadPixmap(QString::fromLatin1(CVEQGraph::kBackgroundImage), kGraphicsImageFolder));
        graph->setNamedAddress(QString::fromLatin1(CVEQGraph::kNamedAddress));
        api().attach(&window, kUnit);
        window.resize(520, 190);
        window.show();
        for (size_t p = 0; p < kSettingA.size(); ++p)
            api().setValue(kEffect, int(16 + p), kUnit, kSettingA[p], TMemAPIBasic::allCellFlags(), 1);
        settle();
    }
    ~GraphBench() { delete graph; }

    TMemAPI& api() { return *base.api; }
    // Runs the GUI's events until the graph has painted since paints, or gives up.
    void settle(int paints = -1)
    {
        for (int i = 0; i < 1000; ++i) {
            QCoreApplication::processEvents();
            if (paints >= 0 && graph->paintCount() > paints)
                return;
        }
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), QPointF(graph->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(graph, &event);
    }

    GuiBenchApi base;
    QWidget window;
    CVEQGraph* graph = nullptr;
};

// One repaint: after a change of the sample rate (every curve read again), after a change of
// one band's gain (its curve and the whole one read again), and with nothing changed (an
// expose). The writes' own refreshes are part of the first two.
enum ERepaintCase : int { kEveryCurve = 0, kOneBand = 1, kNothingChanged = 2 };

void BM_VEQGraphRepaint(benchmark::State& state)
{
    GraphBench bench;
    int step = 0;
    for (auto _ : state) {
        ++step;
        if (state.range(0) == kEveryCurve)
            bench.api().setValue(kBackupCurrentFs, kCurrentFs, 0, step % 2, TMemAPIBasic::allFlagsButTransmit(), 0);
        else if (state.range(0) == kOneBand)
            bench.api().setValue(kEffect, 22, kUnit, 90 + step % 2, TMemAPIBasic::allCellFlags(), 1);
        benchmark::DoNotOptimize(bench.graph->render());
    }
    state.counters["curves"] = 7;
    state.counters["columns"] = bench.graph->graphRect().width() - 1;
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_VEQGraphRepaint)
    ->Arg(kEveryCurve)
    ->Arg(kOneBand)
    ->Arg(kNothingChanged)
    ->ArgName("case")
    ->Unit(benchmark::kMicrosecond);

// The console's messages of one unit recall, delivered on a thread of their own as the host's
// MIDI thread delivers them; timed from the first message to the repainted graph.
void BM_VEQGraphUnitRecall(benchmark::State& state)
{
    GraphBench bench;
    // Each setting as the console sends it, one message per parameter.
    std::array<std::vector<std::vector<uint8_t>>, 2> bursts;
    for (int which = 0; which < 2; ++which) {
        const auto& setting = which == 0 ? kSettingB : kSettingA;
        for (size_t p = 0; p < setting.size(); ++p) {
            std::vector<uint8_t> message(NS_Sysex::kSysexShortCapacity);
            message.resize(
                size_t(NS_Sysex::buildParameterChange(message.data(), 0, kEffect, int(16 + p), kUnit, setting[p])));
            bursts[size_t(which)].push_back(std::move(message));
        }
    }
    double repaints = 0;
    double refreshes = 0;
    double guiCpu = 0;
    size_t which = 0;
    for (auto _ : state) {
        const int paints = bench.graph->paintCount();
        const int refreshed = bench.graph->refreshCount();
        const std::vector<std::vector<uint8_t>>& burst = bursts[which];
        which ^= 1;
        std::thread midi([&] {
            for (const std::vector<uint8_t>& message : burst)
                bench.api().receive(int(message.size()), message.data());
        });
        midi.join();
        const double before = BurstTiming::threadCpuSeconds();
        bench.settle(paints);
        guiCpu += BurstTiming::threadCpuSeconds() - before;
        // Whatever the burst still had queued would be a further repaint.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        repaints += bench.graph->paintCount() - paints;
        refreshes += bench.graph->refreshCount() - refreshed;
    }
    const double n = double(state.iterations());
    state.counters["repaints_per_recall"] = repaints / n;
    state.counters["refreshes_per_recall"] = refreshes / n;
    state.counters["gui_cpu_us"] = guiCpu * 1e6 / n;
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_VEQGraphUnitRecall)->Unit(benchmark::kMillisecond);

// A drag of band 3's handle in 200 moves, each move painted before the next.
void BM_VEQGraphHandleDrag(benchmark::State& state)
{
    GraphBench bench;
    BurstTiming::Totals totals;
    for (auto _ : state) {
        const QPoint start = bench.graph->handlePosition(3);
        bench.mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        BurstTiming::ThreadSpan span;
        for (int i = 1; i <= kMoves; ++i) {
            // Up and to the right, then back again.
            const int step = i <= kMoves / 2 ? i : kMoves - i;
            bench.mouse(QEvent::MouseMove, start + QPoint(step, -step / 2), Qt::NoButton, Qt::LeftButton);
            bench.graph->repaint();
        }
        span.finish();
        totals.add(span);
        bench.mouse(QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
        bench.settle();
    }
    totals.report(state, "move", double(state.iterations()) * kMoves);
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_VEQGraphHandleDrag)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
