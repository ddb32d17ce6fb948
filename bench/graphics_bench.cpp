// What the equaliser's response graph costs on the GUI thread: one repaint with every band on
// (seven curves over 473 columns, the scales and the handles); a recall of its unit, 26
// parameter changes arriving from the console on the host's MIDI thread, until the graph has
// repainted, with the repaints the burst caused; and a 200-move drag of a handle, per move
// (the gain and frequency writes, the refreshes they bring back and the repaint).
// What the reverb graph costs: one repaint after a parameter change (the three slices of 280
// columns and the curves of 90 points read again), a 200-move drag of a knob per move, and
// building a graph with its model's envelope tables and ten knobs. Counters: the machine's load.

#include "BurstTiming.h"
#include "GuiBenchApi.h"
#include "QtBenchMain.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexMessage.h"
#include "widgets/graphics/CPixmapSwitcher.h"
#include "widgets/graphics/common/GraphicsConstants.h"
#include "widgets/graphics/equaliser/CVEQGraph.h"
#include "widgets/graphics/reverb/CReverbGraph.h"
#include "widgets/graphics/reverb/ReverbKnob.h"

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

// A mouse event as the window system delivers it to the widget.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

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
        sendMouse(graph, type, at, button, held);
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

// ---- the reverb graph

constexpr int kReverbUnit = 1;
constexpr int kAmbraHall = 58;
constexpr int kReverbTimeParam = 16;
// The large hall, as the unit stores it: kEffectParam1-10.
constexpr std::array<int, 10> kHall = {26, 320, 7, 11, 10, 30, 51, 31, 0, 9};

class ReverbBench
{
public:
    ReverbBench()
    {
        api().setValue(kEffect, kEffectType, kReverbUnit, kAmbraHall, TMemAPIBasic::allCellFlags(), 1);
        for (size_t p = 0; p < kHall.size(); ++p)
            api().setValue(kEffect, int(kReverbTimeParam + p), kReverbUnit, kHall[p], TMemAPIBasic::allCellFlags(), 1);
        // The editor form's frame: the zoom grid whose picture the graph inherits.
        grid = new CPixmapSwitcher(&window, "Graph");
        grid->setGeometry(0, 0, CReverbGraph::kFormSize.width(), CReverbGraph::kFormSize.height());
        grid->setUsesPalleteBitmap(true);
        grid->setPathPrefix(QStringLiteral("images/"));
        grid->setImageList(QStringLiteral("ReverbGrid1.png;ReverbGrid2.png;ReverbGrid3.png;ReverbGrid4.png;"
                                          "ReverbGrid5.png;ReverbGrid6.png;ReverbGrid7.png;ReverbGrid8.png;"
                                          "ReverbGrid9.png"));
        graph = new CReverbGraph(grid, "ReverbGraph");
        graph->setGeometry(0, 0, CReverbGraph::kFormSize.width(), CReverbGraph::kFormSize.height());
        graph->setNamedAddress(QString::fromLatin1(CReverbGraph::kNamedAddress));
        QObject::connect(graph, &CReverbGraph::zoomUpdated, grid, &CPixmapSwitcher::setCurrentImage);
        api().attach(&window, kReverbUnit);
        graph->fitZoomToUnit(kReverbUnit);
        grid->setCurrentImage(graph->zoomLevel());
        window.resize(CReverbGraph::kFormSize);
        window.show();
        settle();
    }

    TMemAPI& api() { return *base.api; }
    static void settle()
    {
        for (int i = 0; i < 100; ++i)
            QCoreApplication::processEvents();
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        sendMouse(graph, type, at, button, held);
    }

    GuiBenchApi base;
    QWidget window;
    CPixmapSwitcher* grid = nullptr;
    CReverbGraph* graph = nullptr;
};

// One repaint: after a change of the reverb time (its refresh, the three slices and the time
// curve read again), after a change of the zoom (all five layers), and with nothing changed.
enum EReverbRepaintCase : int { kTimeChange = 0, kZoomChange = 1, kReverbNothingChanged = 2 };

void BM_ReverbGraphRepaint(benchmark::State& state)
{
    ReverbBench bench;
    int step = 0;
    for (auto _ : state) {
        ++step;
        if (state.range(0) == kTimeChange)
            bench.api().setValue(kEffect, kReverbTimeParam, kReverbUnit, 26 + step % 2, TMemAPIBasic::allCellFlags(), 1);
        else if (state.range(0) == kZoomChange)
            bench.graph->setZoom(3 + step % 2);
        benchmark::DoNotOptimize(bench.graph->render());
    }
    state.counters["slices"] = CReverbGraph::kSlices;
    state.counters["columns"] = bench.graph->slicePolygon(CReverbGraph::k100Hz).size() - 2;
    state.counters["curve_points"] = CReverbGraph::kCurvePoints;
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_ReverbGraphRepaint)
    ->Arg(kTimeChange)
    ->Arg(kZoomChange)
    ->Arg(kReverbNothingChanged)
    ->ArgName("case")
    ->Unit(benchmark::kMicrosecond);

// A drag of the time knob in 200 moves, each move painted before the next, auto zoom on: per
// move, the write, the refresh it brings back and the repaint, and the release's zoom fit.
void BM_ReverbGraphKnobDrag(benchmark::State& state)
{
    ReverbBench bench;
    BurstTiming::Totals totals;
    double fits = 0;
    for (auto _ : state) {
        // From the longest span, so that the release's fit changes the level.
        bench.graph->setAutoZoom(false);
        bench.api().setValue(kEffect, kReverbTimeParam, kReverbUnit, kHall[0], TMemAPIBasic::allCellFlags(), 1);
        bench.graph->setZoom(8);
        bench.graph->setAutoZoom(true);
        bench.graph->repaint();
        const QPoint start = bench.graph->knob(ReverbCode::kTime)->knobRect().topLeft() + QPoint(5, 4);
        const int zoomBefore = bench.graph->zoomLevel();
        BurstTiming::ThreadSpan span;
        bench.mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= kMoves; ++i) {
            // Right along the track, then back again.
            const int step = i <= kMoves / 2 ? i : kMoves - i;
            bench.mouse(QEvent::MouseMove, start + QPoint(step / 2, 0), Qt::NoButton, Qt::LeftButton);
            bench.graph->repaint();
        }
        bench.mouse(QEvent::MouseButtonRelease, start + QPoint(20, 0), Qt::LeftButton, Qt::NoButton);
        bench.graph->repaint();
        span.finish();
        totals.add(span);
        fits += bench.graph->zoomLevel() != zoomBefore;
        bench.settle();
    }
    totals.report(state, "move", double(state.iterations()) * kMoves);
    state.counters["zoom_fits"] = fits / double(state.iterations());
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_ReverbGraphKnobDrag)->Unit(benchmark::kMillisecond);

// A graph built and thrown away: its model (three envelopes of 517 to 2113 points, four
// filters), the ten knobs with their pictures (from the image library's cache after the first)
// and the large hall's presets.
void BM_ReverbGraphBuild(benchmark::State& state)
{
    ReverbBench bench;
    for (auto _ : state) {
        auto* made = new CReverbGraph(bench.grid);
        benchmark::DoNotOptimize(made);
        delete made;
    }
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_ReverbGraphBuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
