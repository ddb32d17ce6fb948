// What one repaint of a curve display costs on the GUI thread: the EQ response display (read
// fifteen cells, assemble the response from the band shapes, fill 127 polygons), in mode 0 (a
// saturated sum per step) and mode 1 (powers and a logarithm per step), the response alone, and
// the compressor curve (read fourteen values, plot up to 90 segments). The channel strip shows
// one EQ curve per strip; a recall of a layer redraws sixteen of them. Counters: the machine's
// load.

#include "BurstTiming.h"
#include "NullPort.h"
#include "QtBenchMain.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CAppServer.h"
#include "widgets/controls/CCompCurve.h"
#include "widgets/controls/CEqCurve.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kChannel = 3;

class CurveFixture
{
public:
    CurveFixture()
    {
        CAppServer::Instance();
        api.reset(createMemAPI(nullptr));
        api->setMidiPort(new NullPort);
        eq = new CEqCurve(&window, "eqCurve");
        eq->resize(128, 48);
        eq->setNamedAddress(QStringLiteral("FEkInputEQ"));
        comp = new CCompCurve(&window, "compCurve");
        comp->resize(91, 91);
        comp->setNamedAddress(QStringLiteral("FEkInputComp/kCompThreshold"));
        api->attach(&window, kChannel);
        // Four bands at work.
        const int gains[] = {-60, 120, -90, 45};
        for (int band = 0; band < TEqResponse::kBands; ++band)
            set(kInputEQ, CEqCurve::kGParams[size_t(band)], gains[band]);
        set(kInputComp, int(CompParam::kCompKnee), 4);
        QCoreApplication::processEvents();
    }
    ~CurveFixture()
    {
        delete eq;
        delete comp;
        api.reset();
        QCoreApplication::processEvents();
        CAppServer::release();
    }
    void set(int element, int param, int value)
    {
        api->setValue(element, param, kChannel, value, TMemAPIBasic::allCellFlags(), 1);
    }

    std::unique_ptr<TMemAPI> api;
    QWidget window;
    CEqCurve* eq = nullptr;
    CCompCurve* comp = nullptr;
};

void BM_EqCurveRepaint(benchmark::State& state)
{
    CurveFixture fixture;
    fixture.set(kInputEQ, int(EqParam::kEQMode), int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.eq->render());
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_EqCurveRepaint)->Arg(0)->Arg(1)->ArgName("mode")->Unit(benchmark::kMicrosecond);

void BM_EqResponseOnly(benchmark::State& state)
{
    CurveFixture fixture;
    fixture.set(kInputEQ, int(EqParam::kEQMode), int(state.range(0)));
    fixture.eq->render();
    TEqResponse response = fixture.eq->response();
    for (auto _ : state) {
        response.compute();
        benchmark::DoNotOptimize(response.curve.data());
    }
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_EqResponseOnly)->Arg(0)->Arg(1)->ArgName("mode")->Unit(benchmark::kMicrosecond);

void BM_CompCurveRepaint(benchmark::State& state)
{
    CurveFixture fixture;
    TCompTransfer transfer = fixture.comp->transfer();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.comp->render(transfer));
    state.counters["load"] = BurstTiming::loadAverage();
}
BENCHMARK(BM_CompCurveRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
