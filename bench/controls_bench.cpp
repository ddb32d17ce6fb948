// A mixer layer's continuous controls, 48 faders and 48 knobs bound to their cells, refreshed
// after the console changed them: the GUI thread's time per control to take the new value and
// paint the control again, against the goal of 50 us a control (a layer's 96 within one 60 Hz
// frame). The single-control figures are the GUI thread's work alone (refresh and paint); the
// layer figure adds the way from the console's burst through the memory's change worker to the
// posted refreshes, and the window painted once.

#include "NullPort.h"
#include "QtBenchMain.h"
#include "memory/api/cells/MemAPITask.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CAppServer.h"
#include "platform/host/CImageServer.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CFader.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kStrips = 48;
constexpr int kDelayTime = 3;
constexpr int kStripWidth = 30;
// A burst that is not shown by then will never be.
constexpr qint64 kGiveUpMs = 10000;

class Layer
{
public:
    Layer()
    {
        CAppServer::Instance();
        CImageServer::Instance();
        api.reset(createMemAPI(nullptr));
        api->setMidiPort(new NullPort);
        window = std::make_unique<QWidget>();
        window->resize(kStrips * kStripWidth, 160);
        setPaletteBackgroundPixmap(window.get(), loadPixmap(QStringLiteral("EQBack.png")));
        for (int i = 0; i < kStrips; ++i) {
            auto* strip = new QWidget(window.get());
            strip->setGeometry(i * kStripWidth, 0, kStripWidth, 160);
            auto* knob = new CDial(strip, "delayKnob");
            knob->setImageList(QStringLiteral("CHgt_8_strip.png"));
            knob->setImageLookup(true);
            knob->setnSubImages(31);
            knob->setNamedAddress(QStringLiteral("FEkInputDelay/kInDelayTime"));
            auto* fader = new CFader(strip, "fader");
            fader->setThumbImage(loadPixmap(QStringLiteral("CS_FaderThumb.png")));
            fader->setGeometry(0, 40, 27, 114);
            fader->setFlipValues(true);
            fader->setNamedAddress(QStringLiteral("FEkInputFader"));
            api->attach(strip, i);
            faders.push_back(fader);
            knobs.push_back(knob);
        }
    }
    ~Layer()
    {
        window.reset();
        api.reset();
        QCoreApplication::processEvents();
        CImageServer::release();
        CAppServer::release();
    }

    // The console's own write of a cell: stored and flagged for the observers when notify is set.
    void consoleWrites(int element, int param, int channel, int value, bool notify)
    {
        api->setValueFromConsole(element, param, ~channel, value, notify ? TMemAPIBasic::allFlagsButTransmit() : 0);
    }

    std::unique_ptr<TMemAPI> api;
    std::unique_ptr<QWidget> window;
    std::vector<CFader*> faders;
    std::vector<CDial*> knobs;
};

// One control: the cell changes (untimed), the control refreshes from memory and paints itself.
template <class Control>
void refreshAndPaint(benchmark::State& state, std::vector<Control*> Layer::*controls, int element, int param, int low,
                     int high)
{
    Layer layer;
    QImage canvas(64, 160, QImage::Format_ARGB32_Premultiplied);
    int round = 0;
    for (auto _ : state) {
        const int strip = round % kStrips;
        Control* control = (layer.*controls)[size_t(strip)];
        // The memory's write is the console link's cost, not the control's.
        state.PauseTiming();
        layer.consoleWrites(element, param, strip, (round / kStrips) % 2 ? high : low, false);
        state.ResumeTiming();
        control->process(nullptr, TMemProxy::kRefresh, 0);
        // As a window repaints it: the control over what is already there.
        QPainter painter(&canvas);
        control->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        ++round;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["us_per_control"] = benchmark::Counter(double(state.iterations()) * 1e-6,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FaderRefreshAndPaint(benchmark::State& state)
{
    refreshAndPaint(state, &Layer::faders, kInputFader, 0, 100, 900);
}
BENCHMARK(BM_FaderRefreshAndPaint);

void BM_KnobRefreshAndPaint(benchmark::State& state)
{
    refreshAndPaint(state, &Layer::knobs, kInputDelay, kDelayTime, 100, 9000);
}
BENCHMARK(BM_KnobRefreshAndPaint);

// The layer: a burst of 96 console writes, the change worker notifies, the GUI thread runs the
// posted refreshes until every control shows its new value, and the window is painted once.
void BM_LayerAfterConsoleBurst(benchmark::State& state)
{
    Layer layer;
    QImage canvas(layer.window->size(), QImage::Format_ARGB32_Premultiplied);
    int round = 0;
    for (auto _ : state) {
        const bool high = round++ % 2 != 0;
        const int level = high ? 900 : 100;
        const int delay = high ? 9000 : 100;
        for (int strip = 0; strip < kStrips; ++strip) {
            layer.consoleWrites(kInputFader, 0, strip, level, true);
            layer.consoleWrites(kInputDelay, kDelayTime, strip, delay, true);
        }
        layer.api->wakeDispatcher();
        auto shown = [&] {
            for (int strip = 0; strip < kStrips; ++strip) {
                const CFader* fader = layer.faders[size_t(strip)];
                if (fader->mapValue(fader->value()) != level || layer.knobs[size_t(strip)]->value() != delay)
                    return false;
            }
            return true;
        };
        QElapsedTimer waited;
        waited.start();
        while (!shown()) {
            QCoreApplication::processEvents();
            if (waited.elapsed() > kGiveUpMs) {
                state.SkipWithError("the controls never showed the console's values");
                return;
            }
        }
        QPainter painter(&canvas);
        layer.window->render(&painter);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kStrips);
    state.counters["us_per_control"] = benchmark::Counter(double(state.iterations()) * 2 * kStrips * 1e-6,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LayerAfterConsoleBurst)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
