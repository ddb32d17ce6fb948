// The patch matrix's cursor as the user moves it across the input patch (86 x 68 cells, a
// 1,245 x 1,050 grid): each move redraws the grid bands the cursor cross leaves and enters,
// moves the two title highlights and repaints at once. Reported per move: the time and the
// area of the grid repainted (pixels). For comparison, the whole grid drawn afresh from white,
// which is what a move would cost if it repainted the canvas.

#include "NullPort.h"
#include "QtBenchMain.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CAppServer.h"
#include "widgets/composite/CMatrixCanvas.h"
#include "widgets/composite/CMatrixMetrics.h"
#include "widgets/composite/CPatchMatrix.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct InputPatch
{
    InputPatch()
    {
        CAppServer::Instance();
        api.reset(createMemAPI(nullptr));
        api->setMidiPort(new NullPort);
        window.resize(1420, 1200);
        matrix = new CPatchMatrix(&window, "cPatchMatrix1");
        matrix->setGeometry(0, 0, 1420, 1200);
        matrix->setRowTitlesTableId(140);
        matrix->setColTitlesTableId(150);
        matrix->setMatrixTableId(160);
        matrix->setSignalDirection(CPatchMatrix::ColToRow);
        matrix->setNamedAddress(QStringLiteral("00kChannelInput/kChannelIn"));
        QPixmap ball(9, 9);
        ball.fill(Qt::white);
        {
            QPainter p(&ball);
            p.setBrush(Qt::red);
            p.drawEllipse(1, 1, 6, 6);
        }
        matrix->setBallImg(ball);
        api->attach(&window, 0);
        window.show();
        QCoreApplication::processEvents();
    }
    ~InputPatch()
    {
        window.hide();
        delete matrix;
        api.reset();
        QCoreApplication::processEvents();
        CAppServer::release();
    }

    std::unique_ptr<TMemAPI> api;
    QWidget window;
    CPatchMatrix* matrix = nullptr;
};

void BM_CursorMoveAcrossInputPatch(benchmark::State& state)
{
    InputPatch patch;
    CMatrixCanvas* canvas = patch.matrix->canvas();
    const CMatrixMetrics& m = *patch.matrix->metrics();
    qint64 area = 0;
    for (auto _ : state) {
        // Diagonally across the grid, and back to the corner at the end.
        if (m.cursorColumn + 1 >= m.columnCount || m.cursorRow + 1 >= m.rowCount)
            canvas->moveCursor(-m.cursorColumn, -m.cursorRow, true);
        else
            canvas->moveCursor(1, 1, true);
        area += canvas->lastRepaintArea();
    }
    state.counters["grid_px_per_move"] = benchmark::Counter(double(area) / double(state.iterations()));
    state.counters["grid_px"] = double(canvas->width()) * canvas->height();
}
BENCHMARK(BM_CursorMoveAcrossInputPatch)->Unit(benchmark::kMicrosecond);

void BM_WholeGridRepaint(benchmark::State& state)
{
    InputPatch patch;
    CMatrixCanvas* canvas = patch.matrix->canvas();
    for (auto _ : state) {
        canvas->invalidate();
        canvas->repaint();
    }
    state.counters["grid_px_per_move"] = double(canvas->width()) * canvas->height();
}
BENCHMARK(BM_WholeGridRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
