// What the Pelorum room plan costs on the GUI thread. One full repaint with every object shown
// and selected, the smoothed loop path with its handles and labels, the loudspeakers and two lit
// marks. One fade of 16 steps (the guides of the scale mode) on the real zero-interval timer,
// which repaints as fast as the event loop allows: its wall time, and the GUI thread's CPU time
// in it. A drag of a five-object selection: 200 moves, each writing up to seven cells and
// rebuilding the plan. Counters: the machine's load.

#include "BurstTiming.h"
#include "GuiBenchApi.h"
#include "QtBenchMain.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/model/ElementIndex.h"
#include "widgets/graphics/common/CPelorumPositionMark.h"
#include "widgets/graphics/roomplan/CPelorumPositionView.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

using View = CPelorumPositionView;

constexpr int kUnit = 0;
constexpr int kPelorumType = 62;

// An editor form with its picture, on unit 0 loaded with the Pelorum: every object shown, the
// loop path smoothed, 6.1 speakers.
class Form
{
public:
    Form()
    {
        api().setValue(kEffect, kEffectType, kUnit, kPelorumType, TMemAPIBasic::allCellFlags(), 1);
        QPixmap picture(340, 330);
        picture.fill(QColor(38, 40, 52));
        setPaletteBackgroundPixmap(&window, picture);
        window.resize(picture.size());
        view = new View(&window, "roomPlan");
        api().attach(&window, kUnit);
        const int values[][2] = {{View::kSrcLr, 40},  {View::kSrcFr, 60},      {View::kSrcDir, 180}, {View::kSrcType, 1},
                                 {View::kLisLr, 86},  {View::kLisFr, 63},      {View::kLisDir, 200}, {View::kScale, 120},
                                 {View::kAspect, 24}, {View::kAuto, 0},        {View::kPbMode, 2},   {View::kKey1Frame, 100},
                                 {View::kKey2Frame, 200}, {View::kSmooth, 1},  {View::kSrcMode, 1},  {View::kIniDir, 90},
                                 {View::kStartPos, 63 * 127 + 30}, {View::kKey1Pos, 30 * 127 + 90},
                                 {View::kKey2Pos, 96 * 127 + 90}};
        for (const auto& v : values)
            edit(v[0], v[1]);
        api().setValue(kSceneSurroundMode, 0, 0, 3, TMemAPIBasic::allCellFlags(), 1);
        window.show();
        settle();
    }
    TMemAPI& api() { return *base.api; }
    void edit(int param, int value)
    {
        api().setValue(kEffect, param + 15, kUnit, value, TMemAPIBasic::allCellFlags(), 1);
    }
    void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
    void key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(view, &event);
    }
    // A rubber band over the whole field selects all five objects.
    void selectAll()
    {
        mouse(QEvent::MouseButtonPress, QPoint(22, 22), Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, QPoint(300, 300), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, QPoint(300, 300), Qt::LeftButton, Qt::NoButton);
        settle();
    }

    GuiBenchApi base;
    QWidget window;
    View* view = nullptr;
};

void BM_RoomPlanFullRepaint(benchmark::State& state)
{
    Form form;
    form.selectAll();
    for (int mark : {0, 1}) {
        form.view->setMark(mark);
        form.view->lightsOnMark(mark);
    }
    form.view->highlightMark(1);
    BurstTiming::Totals totals;
    for (auto _ : state) {
        BurstTiming::ThreadSpan span;
        form.view->repaint();
        span.finish();
        totals.add(span);
    }
    totals.report(state, "repaint", double(state.iterations()));
    state.counters["selected"] = form.view->selectedCount();
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_RoomPlanFullRepaint)->Unit(benchmark::kMicrosecond);

// Control pressed with the selection: the scale guides fade in over 16 repaints of the
// zero-interval timer; released, they fade out again.
void BM_RoomPlanFade(benchmark::State& state)
{
    Form form;
    form.selectAll();
    form.mouse(QEvent::MouseMove, QPoint(150, 150), Qt::NoButton, Qt::NoButton);
    BurstTiming::Totals totals;
    bool in = true;
    for (auto _ : state) {
        BurstTiming::ThreadSpan span;
        form.key(in ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Control, in ? Qt::ControlModifier : Qt::NoModifier);
        QElapsedTimer guard;
        guard.start();
        while (form.view->isFadeTimerRunning() && guard.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        span.finish();
        totals.add(span);
        in = !in;
    }
    totals.report(state, "fade", double(state.iterations()));
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_RoomPlanFade)->Unit(benchmark::kMillisecond);

void BM_RoomPlanDragFiveObjects(benchmark::State& state)
{
    Form form;
    form.selectAll();
    constexpr int kMoves = 200;
    BurstTiming::Totals totals;
    for (auto _ : state) {
        const QPoint from = form.view->pixel(View::kSource);
        form.mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        BurstTiming::ThreadSpan span;
        for (int i = 1; i <= kMoves; ++i) {
            // Back and forth over 20 pixels, so every move writes.
            const int step = i % 40 < 20 ? i % 20 : 20 - i % 20;
            form.mouse(QEvent::MouseMove, from + QPoint(step, step / 2), Qt::NoButton, Qt::LeftButton);
        }
        span.finish();
        totals.add(span);
        form.mouse(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
        form.settle();
    }
    totals.report(state, "move", double(state.iterations()) * kMoves);
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_RoomPlanDragFiveObjects)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
