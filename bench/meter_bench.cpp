// The meters' share of the GUI thread. Every one of the meter service's 488 addresses has one
// CMeter on a shown window; the console's meter messages for all of them arrive on another
// thread (as on the host's MIDI thread), and the meter service's 100 ms update hands the values
// to the meters, which redraw. One iteration is one meter period (100 ms of console traffic);
// the benchmark's time is the GUI thread's part of it (the feeding thread is off the clock).
// Counters: the GUI thread's CPU time per second of traffic as a share of one core (goal: under
// 5 %), the meters that redrew per period, and the machine's load.
//
// Two traffic forms: every level moves by a segment each period (the worst case: every meter
// redraws every period), and levels that stay within their segment (no redraw, the lookup only).

#include "BurstTiming.h"
#include "NullPort.h"
#include "QtBenchMain.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CAppServer.h"
#include "platform/host/CImageServer.h"
#include "widgets/controls/CMeter.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

constexpr int kMeterElements[] = {kMeterInputRaw,  kMeterBusRaw,    kMeterAUXRaw,
                                  kMeterMatrixRaw, kMeterStereoRaw, kMeterEffectRaw};
constexpr int kMaxPoints = 32;
constexpr int kMaxChannels = 128;
constexpr int kMetersPerRow = 61;
constexpr double kPeriodSeconds = TMeterObserverProxy::kRefreshPeriodMs / 1000.0;
// Levels one segment apart on the 12-segment scale, and two within one segment.
constexpr int kMovingLevels[] = {2052, 2563, 2819, 3074, 3329, 3436, 3585, 3691, 3840, 3946, 4095};
constexpr int kSteadyLevels[] = {3074, 3100};

struct MeterAddress
{
    int element;
    int point;
    int channel;
};

// One address per slot of the meter service.
std::vector<MeterAddress> everySlot()
{
    std::map<int, MeterAddress> bySlot;
    for (int element : kMeterElements)
        for (int point = 0; point < kMaxPoints; ++point)
            for (int channel = 0; channel < kMaxChannels; ++channel) {
                const int slot = TMeterObserverProxy::slotOf(element, point, channel);
                if (slot >= 0 && !bySlot.contains(slot))
                    bySlot[slot] = {element, point, channel};
            }
    std::vector<MeterAddress> addresses;
    for (const auto& [slot, address] : bySlot)
        addresses.push_back(address);
    return addresses;
}

QString namedAddressOf(const MeterAddress& meter)
{
    ParamAddress address;
    TMemAPIBasic::splitElementIndex(meter.element, meter.point, address);
    const char* element = nullptr;
    const char* param = nullptr;
    if (!paramNameOf(address, element, param))
        return {};
    return QStringLiteral("FE%1/%2").arg(QLatin1String(element), QLatin1String(param));
}

class MeterWall
{
public:
    MeterWall()
    {
        CAppServer::Instance();
        CImageServer::Instance();
        api.reset(createMemAPI(nullptr));
        api->setApiClock(&clock);
        api->setMidiPort(new NullPort);
        const QPixmap picture = loadPixmap(QStringLiteral("CS_MeterLevel.png"));
        const std::vector<MeterAddress> addresses = everySlot();
        std::set<int> words;
        for (size_t i = 0; i < addresses.size(); ++i) {
            auto* meter = new CMeter(&window, "meter");
            meter->setMeterImage(picture);
            meter->setNamedAddress(namedAddressOf(addresses[i]));
            meter->move(int(i % kMetersPerRow) * 7, int(i / kMetersPerRow) * 97);
            api->attach(meter, addresses[i].channel);
            meters.push_back(meter);
            words.insert(
                TMeterObserverProxy::requestWord(addresses[i].element, addresses[i].point, addresses[i].channel));
        }
        for (int word : words)
            requests.push_back({word >> 24 & 0x7F, word >> 16 & 0x7F, word >> 8 & 0x7F, word & 0x7F});
        window.resize(kMetersPerRow * 7, (int(addresses.size()) / kMetersPerRow + 1) * 97);
        if (!qEnvironmentVariableIsSet("KR_METER_HIDDEN"))
            window.show();
        QCoreApplication::processEvents();
    }
    ~MeterWall()
    {
        qDeleteAll(meters);
        api.reset();
        QCoreApplication::processEvents();
        CImageServer::release();
        CAppServer::release();
    }

    // The console's messages of one period, every meter at level, from another thread.
    void consoleSends(int level)
    {
        std::thread midi([this, level] {
            for (const NS_Sysex::MeterRequest& block : requests) {
                std::vector<uint8_t> pairs;
                for (int k = 0; k < block.count; ++k) {
                    pairs.push_back(uint8_t(level >> 7 & 0x7F));
                    pairs.push_back(uint8_t(level & 0x7F));
                }
                std::vector<uint8_t> message(size_t(NS_Sysex::meterDataMessageLength(block.count)));
                const int length = NS_Sysex::buildMeterData(message.data(), 0, block.group, block.point,
                                                            block.firstChannel, pairs.data(), block.count);
                api->receive(length, message.data());
            }
        });
        midi.join();
    }
    // The meter service's update and the repaints it causes, on the GUI thread.
    void updatePeriod()
    {
        clock.advance(TMeterObserverProxy::kRefreshPeriodMs);
        QCoreApplication::processEvents();
    }

    TManualApiClock clock;
    std::unique_ptr<TMemAPI> api;
    QWidget window;
    std::vector<CMeter*> meters;
    std::vector<NS_Sysex::MeterRequest> requests;
};

template <size_t N>
void runTraffic(benchmark::State& state, const int (&levels)[N])
{
    MeterWall wall;
    size_t step = 0;
    double guiCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        wall.consoleSends(levels[step++ % N]);
        state.ResumeTiming();
        const double before = BurstTiming::threadCpuSeconds();
        wall.updatePeriod();
        guiCpu += BurstTiming::threadCpuSeconds() - before;
    }
    const double periods = double(state.iterations());
    state.counters["meters"] = double(wall.meters.size());
    state.counters["gui_core_%"] = 100.0 * guiCpu / (periods * kPeriodSeconds);
    state.counters["load"] = BurstTiming::loadAverage();
}

void BM_MeterTrafficEverySegmentMoves(benchmark::State& state) { runTraffic(state, kMovingLevels); }
void BM_MeterTrafficWithinASegment(benchmark::State& state) { runTraffic(state, kSteadyLevels); }

BENCHMARK(BM_MeterTrafficEverySegmentMoves)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeterTrafficWithinASegment)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
