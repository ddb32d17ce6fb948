// What the Vorbeil motion field costs on the GUI thread. The frame walk of the longest pass the
// time parameters hold (start at 0, transit half-way, end at the last time), at the slowest and
// the fastest speed, of the longest pass the console's rules allow, and of a typical ten-second
// pass: its time and the points it stores. One
// repaint of the field at the closest zoom, where the path's polyline is longest (1868 points).
// A drag of the offset handle: the GUI thread's time per pointer move, with the parameter
// writes, the walk and the repaint. Counters: the machine's load.

#include "BurstTiming.h"
#include "GuiBenchApi.h"
#include "QtBenchMain.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/model/ElementIndex.h"
#include "widgets/graphics/movingsource/CVorbeilField.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace VorbeilMaths;

constexpr int kUnit = 0;
constexpr int kVorbeilType = 63;

TScene longestPass(int speedIndex)
{
    TScene s;
    s.path = {{0, 200}, 0, decodeCurvature(70)};
    s.curvatureCode = 70;
    s.speedKmh = speedKmh(speedIndex);
    s.transit = {0, 200};
    s.startTime = 0;
    s.transitTime = kTimeMask / 2;
    s.endTime = kTimeMask;
    return s;
}

void runWalk(benchmark::State& state, const TScene& scene)
{
    CVorbeilFieldModel model;
    CFramePath path;
    BurstTiming::Totals totals;
    for (auto _ : state) {
        BurstTiming::ThreadSpan span;
        model.calcPoints(scene, path);
        span.finish();
        totals.add(span);
    }
    totals.report(state, "walk", double(state.iterations()));
    state.counters["points"] = double(path.pointCount());
    state.counters["frames"] = double(path.frameCount());
    state.counters["load"] = BurstTiming::loadAverage();
}

void BM_VorbeilWalkLongestSlowest(benchmark::State& state) { runWalk(state, longestPass(0)); }
BENCHMARK(BM_VorbeilWalkLongestSlowest)->Unit(benchmark::kMillisecond);
void BM_VorbeilWalkLongestFastest(benchmark::State& state) { runWalk(state, longestPass(127)); }
BENCHMARK(BM_VorbeilWalkLongestFastest)->Unit(benchmark::kMillisecond);
// The longest pass the console's own rules let through: the transit 20 minutes before the start,
// a pass of two minutes, at the fastest speed.
void BM_VorbeilWalkLongestConsoleAllows(benchmark::State& state)
{
    TScene s = longestPass(127);
    s.transitTime = 0;
    s.startTime = 1200 * kTimeUnitsPerSecond;
    s.endTime = 1320 * kTimeUnitsPerSecond;
    runWalk(state, s);
}
BENCHMARK(BM_VorbeilWalkLongestConsoleAllows)->Unit(benchmark::kMillisecond);
void BM_VorbeilWalkTypical(benchmark::State& state)
{
    TScene s = longestPass(58);
    s.startTime = 60 * kTimeUnitsPerSecond;
    s.transitTime = 65 * kTimeUnitsPerSecond;
    s.endTime = 70 * kTimeUnitsPerSecond;
    runWalk(state, s);
}
BENCHMARK(BM_VorbeilWalkTypical)->Unit(benchmark::kMillisecond);

void edit(TMemAPI& api, int param, int value)
{
    api.setValue(kEffect, VorbeilMaths::Param::cell(param), kUnit, value, TMemAPIBasic::allCellFlags(), 1);
}

// The editor form with the field on unit 0 loaded with the Vorbeil: a bent pass 20 m ahead at
// 93 km/h, 5 s either side of the transit, at the closest zoom.
class Form
{
public:
    Form()
    {
        api().setValue(kEffect, kEffectType, kUnit, kVorbeilType, TMemAPIBasic::allCellFlags(), 1);
        QPixmap picture(660, 300);
        picture.fill(QColor(34, 38, 48));
        setPaletteBackgroundPixmap(&window, picture);
        window.resize(picture.size());
        field = new CVorbeilField(&window, "cVorbeilField1");
        api().attach(&window, kUnit);
        edit(api(), VorbeilMaths::Param::kSpeed, 58);
        edit(api(), VorbeilMaths::Param::kVertexX, kVertexOffset);
        edit(api(), VorbeilMaths::Param::kVertexY, kVertexOffset + 20);
        edit(api(), VorbeilMaths::Param::kAngle, kAngleOffset);
        edit(api(), VorbeilMaths::Param::kCurvature, 70);
        field->setStartTime(5 * kTimeUnitsPerSecond);
        field->setTransitTime(10 * kTimeUnitsPerSecond);
        field->setEndTime(15 * kTimeUnitsPerSecond);
        window.show();
        field->recalculate();
        field->setZoom(100);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    TMemAPI& api() { return *base.api; }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), QPointF(field->mapToGlobal(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(field, &event);
    }

    GuiBenchApi base;
    QWidget window;
    CVorbeilField* field = nullptr;
};

void BM_VorbeilFieldRepaint(benchmark::State& state)
{
    Form form;
    BurstTiming::Totals totals;
    for (auto _ : state) {
        BurstTiming::ThreadSpan span;
        form.field->repaint();
        span.finish();
        totals.add(span);
    }
    totals.report(state, "repaint", double(state.iterations()));
    state.counters["polyline"] = double(form.field->model().polyline().size());
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_VorbeilFieldRepaint)->Unit(benchmark::kMicrosecond);

void BM_VorbeilDrag200Moves(benchmark::State& state)
{
    Form form;
    form.field->setZoom(50);
    constexpr int kMoves = 200;
    BurstTiming::Totals totals;
    for (auto _ : state) {
        const QPoint start = form.field->handlePixel(kOffsetHandle);
        form.send(QEvent::MouseMove, start, Qt::NoButton);
        form.send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        BurstTiming::ThreadSpan span;
        for (int i = 1; i <= kMoves; ++i)
            form.send(QEvent::MouseMove, start + QPoint(i % 40 - 20, i % 30 - 15), Qt::LeftButton);
        span.finish();
        form.send(QEvent::MouseButtonRelease, start, Qt::LeftButton);
        totals.add(span);
    }
    totals.report(state, "move", double(state.iterations()) * kMoves);
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_VorbeilDrag200Moves)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
