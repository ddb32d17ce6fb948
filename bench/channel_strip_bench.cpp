// The mixer layer window with its 16 channel strips: how long the window takes from the request
// to its first complete paint, how long a layer change takes until every strip is rebound and
// repainted, the GUI thread's share of a core while the strips' 16 level meters and 16 gate
// meters follow the console's meter traffic, and the process's resident memory with the window
// open. Counters carry the window's widgets and bound objects and the machine's load.
//
// Goals: open under 150 ms, layer change under 30 ms, meters under 3 % of one core, RSS under
// 80 MB.

#include "BurstTiming.h"
#include "GuiBenchApi.h"
#include "QtBenchMain.h"
#include "ResidentMemory.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/binding/TMemProxy.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "memory/wire/SysexMessage.h"
#include "shell/MainMixerLayerWindow.h"
#include "windows/channel/ChannelStrip.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kPeriodSeconds = TMeterObserverProxy::kRefreshPeriodMs / 1000.0;
// Levels one segment apart on the 12-segment scale: every meter redraws every period.
constexpr int kMovingLevels[] = {2052, 2563, 2819, 3074, 3329, 3436, 3585, 3691, 3840, 3946, 4095};

// The API's timers unregister from its clock when the API goes: the clock is a base constructed
// before the API's and destroyed after it.
struct ManualClock
{
    TManualApiClock clock;
};

class Editor : public ManualClock, public GuiBenchApi
{
public:
    Editor()
    {
        api->setApiClock(&clock);
        QCoreApplication::processEvents();
    }
    ~Editor() { window.reset(); }

    std::unique_ptr<MainMixerLayerWindow> open()
    {
        auto layer = std::make_unique<MainMixerLayerWindow>(nullptr, "KR7310;23");
        layer->postInitialize(*api);
        layer->show();
        return layer;
    }
    // Every strip shows the layer's channel; posted bindings run meanwhile.
    static bool bound(MainMixerLayerWindow& layer)
    {
        for (ChannelStrip* strip : layer.channelGroup()->strips()) {
            if (strip->pendingLayerEvents() != 0 || strip->currentChannel() < 0)
                return false;
        }
        return true;
    }
    static void bindAndPaint(MainMixerLayerWindow& layer)
    {
        QCoreApplication::processEvents();
        while (!bound(layer))
            QCoreApplication::processEvents();
        layer.repaint();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<MainMixerLayerWindow> window;
};

int boundObjects(QObject* root)
{
    int count = 0;
    for (QObject* object : root->findChildren<QObject*>()) {
        if (dynamic_cast<TMemProxy*>(object))
            ++count;
    }
    return count;
}

void BM_OpenTheLayerWindow(benchmark::State& state)
{
    Editor editor;
    double rss = 0;
    int widgets = 0;
    int bound = 0;
    for (auto _ : state) {
        auto layer = editor.open();
        Editor::bindAndPaint(*layer);
        state.PauseTiming();
        rss = residentMegabytes();
        widgets = int(layer->findChildren<QWidget*>().size());
        bound = boundObjects(layer.get());
        layer.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["widgets"] = widgets;
    state.counters["bound"] = bound;
    state.counters["rss_MB"] = rss;
    state.counters["load"] = BurstTiming::loadAverage();
}

void BM_ChangeTheLayer(benchmark::State& state)
{
    Editor editor;
    editor.window = editor.open();
    Editor::bindAndPaint(*editor.window);
    int layer = 0;
    for (auto _ : state) {
        layer = (layer + 1) % MainMixerLayerWindow::kLayerCount;
        editor.window->setLayer(layer);
        Editor::bindAndPaint(*editor.window);
    }
    state.counters["load"] = BurstTiming::loadAverage();
}

// The console's meter messages of one period for the strips' meters, sent from another thread
// as the host's MIDI thread does; the meter service's update runs on the GUI thread.
void BM_MeterTrafficOfALayer(benchmark::State& state)
{
    Editor editor;
    editor.window = editor.open();
    Editor::bindAndPaint(*editor.window);
    ParamAddress level;
    ParamAddress gate;
    resolveParamName(level, "kMeterInputRaw", "kMeterChannel");
    resolveParamName(gate, "kMeterInputRaw", "kMeterGateGR");
    std::set<int> words;
    for (int channel = 0; channel < ChannelGroup::kStripCount; ++channel) {
        for (const ParamAddress& point : {level, gate})
            words.insert(TMeterObserverProxy::requestWord(kMeterInputRaw, int(point.param), channel));
    }
    std::vector<NS_Sysex::MeterRequest> requests;
    for (int word : words)
        requests.push_back({word >> 24 & 0x7F, word >> 16 & 0x7F, word >> 8 & 0x7F, word & 0x7F});

    size_t step = 0;
    double guiCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int value = kMovingLevels[step++ % std::size(kMovingLevels)];
        std::thread midi([&] {
            for (const NS_Sysex::MeterRequest& block : requests) {
                std::vector<uint8_t> pairs;
                for (int k = 0; k < block.count; ++k) {
                    pairs.push_back(uint8_t(value >> 7 & 0x7F));
                    pairs.push_back(uint8_t(value & 0x7F));
                }
                std::vector<uint8_t> message(size_t(NS_Sysex::meterDataMessageLength(block.count)));
                const int length = NS_Sysex::buildMeterData(message.data(), 0, block.group, block.point,
                                                            block.firstChannel, pairs.data(), block.count);
                editor.api->receive(length, message.data());
            }
        });
        midi.join();
        state.ResumeTiming();
        const double before = BurstTiming::threadCpuSeconds();
        editor.clock.advance(TMeterObserverProxy::kRefreshPeriodMs);
        QCoreApplication::processEvents();
        guiCpu += BurstTiming::threadCpuSeconds() - before;
    }
    state.counters["meter_blocks"] = double(requests.size());
    state.counters["gui_core_%"] = 100.0 * guiCpu / (double(state.iterations()) * kPeriodSeconds);
    state.counters["load"] = BurstTiming::loadAverage();
}

BENCHMARK(BM_OpenTheLayerWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeTheLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeterTrafficOfALayer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
