// What the Turnsonde's two pictures cost on the GUI thread. The field scope while the effect
// plays: one repaint of the 312 x 312 scope on its 45 ms tick (the field, the ellipse and its
// handles, six speaker icons, the mask outside the field), with the pointer inside the field;
// its share of the tick is the part of one core the playing scope takes. The rotation preview:
// the GUI thread's CPU time while an open preview plays nothing (it still repaints every 45 ms),
// over two seconds of the event loop; and the rebuild of its eight 3600-entry path tables after
// a key changes. Counters: the machine's load.

#include "BurstTiming.h"
#include "GuiBenchApi.h"
#include "QtBenchMain.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/model/ElementIndex.h"
#include "widgets/graphics/fieldscope/CTrsdFieldScope.h"
#include "widgets/graphics/fieldscope/CTrsdPreview.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace TrsdGeometry;

constexpr int kUnit = 0;
constexpr int kTurnsondeType = 64;
constexpr int kSixOne = 3;
constexpr int kStill = 64;

void edit(TMemAPI& api, int param, int value)
{
    api.setValue(kEffect, Param::cell(param), kUnit, value, TMemAPIBasic::allCellFlags(), 1);
}

// An editor form with its picture, on unit 0 loaded with the Turnsonde.
class Form
{
public:
    Form()
    {
        api().setValue(kEffect, kEffectType, kUnit, kTurnsondeType, TMemAPIBasic::allCellFlags(), 1);
        QPixmap picture(560, 330);
        picture.fill(QColor(46, 49, 56));
        setPaletteBackgroundPixmap(&window, picture);
        window.resize(picture.size());
    }
    TMemAPI& api() { return *base.api; }
    void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    GuiBenchApi base;
    QWidget window;
};

void BM_TrsdScopePlayingRepaint(benchmark::State& state)
{
    Form form;
    auto* scope = new CTrsdFieldScope(&form.window, "fieldScope");
    form.api().attach(&form.window, kUnit);
    form.window.show();
    scope->setSurrMode(kSixOne);
    edit(form.api(), Param::kRadius, 40);
    edit(form.api(), Param::kRatio, 12);
    edit(form.api(), Param::kRunMode, kRunModePlay);
    // The pointer inside the field: the lit field and speaker icons.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 200), QPointF(scope->mapToGlobal(QPoint(200, 200))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(scope, &move);
    form.settle();
    int degree = 0;
    BurstTiming::Totals totals;
    for (auto _ : state) {
        // The console's stream moves the image; the tick shows it.
        degree = (degree + 7) % 360;
        edit(form.api(), Param::kDegree, degree);
        BurstTiming::ThreadSpan span;
        scope->repaint();
        span.finish();
        totals.add(span);
    }
    totals.report(state, "repaint", double(state.iterations()));
    state.counters["speakers"] = double(scope->speakerIcons().size());
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_TrsdScopePlayingRepaint)->Unit(benchmark::kMicrosecond);

// An open preview with every component still, on the real clock: two seconds of the event
// loop, and the GUI thread's CPU time in them.
void BM_TrsdPreviewIdleCpu(benchmark::State& state)
{
    Form form;
    for (int param : {Param::kSpeedRadius, Param::kSpeedRatio, Param::kSpeedOffset, Param::kSpeedDegree})
        edit(form.api(), param, kStill);
    auto* preview = new CTrsdPreview(&form.window, "prevScope");
    preview->move(400, 10);
    form.api().attach(&form.window, kUnit);
    form.window.show();
    form.settle();
    constexpr int kRunMs = 2000;
    double wall = 0;
    double cpu = 0;
    int steps = 0;
    for (auto _ : state) {
        const int before = preview->stepCount();
        BurstTiming::ThreadSpan span;
        QEventLoop loop;
        QTimer::singleShot(kRunMs, &loop, &QEventLoop::quit);
        loop.exec();
        span.finish();
        wall += span.wallSeconds;
        cpu += span.cpuSeconds;
        steps += preview->stepCount() - before;
    }
    state.counters["gui_cpu_percent"] = 100 * cpu / wall;
    state.counters["steps_per_s"] = steps / wall;
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_TrsdPreviewIdleCpu)->Iterations(3)->Unit(benchmark::kMillisecond);

// A key's change: the eight tables built again (and the cycle restarted).
void BM_TrsdPreviewTableRebuild(benchmark::State& state)
{
    CTrsdPreviewModel model;
    model.setKeyOffsetX(1, 20);
    model.setKeyOffsetY(1, 100);
    model.setKeyOffsetY(2, 10);
    model.setKeyRatio(1, 3);
    model.setKeyRatio(2, 15);
    model.setRotationMode(1);
    int value = 0;
    for (auto _ : state) {
        value = (value + 13) % 127;
        model.setKeyOffsetX(2, value);
        benchmark::DoNotOptimize(model.circleXAt(1234));
    }
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_TrsdPreviewTableRebuild)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
