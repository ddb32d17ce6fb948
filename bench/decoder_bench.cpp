// A scene recall at the console: a burst of 3,000 parameter changes through the host's event
// list, the event filter, the port object, the memory API's decoder, the memory image and the
// notification of one observer per written cell, on a thread of its own as the host's MIDI
// thread delivers them. Reported per message beside the 4.48 ms one 14-byte message occupies a
// DIN MIDI cable (3,125 bytes/s): the MIDI thread's wall time and CPU time, the CPU time of the
// whole process meanwhile (the change worker's included), the MIDI thread's context switches
// (blocked: it waited for a lock or another thread; preempted: it waited for a core) and the
// machine's load.
//
// Two forms. untilRefreshed:0 times the MIDI thread alone (the benchmark's time is its wall
// time) and runs the GUI thread's refresh of the bound controls after each burst, apart.
// untilRefreshed:1 times the whole recall as the user sees it: the GUI thread waits in its event
// loop while the MIDI thread delivers, as the host's does, and a burst runs from its first
// message to the refresh of the last bound control; the GUI thread's wall and CPU time over
// the burst are reported beside the MIDI thread's.

#include "BurstTiming.h"
#include "CountingWatcher.h"
#include "QtBenchMain.h"
#include "memory/api/link/CompIMPEventFilter.h"
#include "memory/api/cells/MemAPITask.h"
#include "memory/api/link/TInputOutput.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/binding/TMemProxyBasic.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CAppServer.h"
#include "platform/host/CMPEventList.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/GuidConversion.h"
#include "platform/host/TLoopbackEndpoint.h"
#include "tests/memory/api/LinkTestSupport.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kMessages = 3000;
constexpr int kInputHandle = 12;
constexpr double kDinMicrosPerMessage = 14 * 1e6 / 3125.0;
constexpr GUID kInputId{0x31111111, 0x2222, 0x4333, {0x84, 0x44, 0x55, 0x55, 0x66, 0x66, 0x77, 0x02}};

struct Cell
{
    int element;
    int param;
    int channel;
    int low;
    int high;
};

// The channel parameters a scene recall reports, element by element, every channel of each.
std::vector<Cell> sceneCells(TMemAPI& api)
{
    std::vector<Cell> cells;
    for (int element = int(kInputPhase); element < 105 && int(cells.size()) < kMessages; ++element) {
        if (element == kEffect)
            continue;
        for (int param = 0; param < api.parameterCount(element) && int(cells.size()) < kMessages; ++param) {
            for (int channel = 0; channel < api.channelCount(element) && int(cells.size()) < kMessages; ++channel) {
                const int low = api.getMin(element, param, channel);
                const int high = api.getMax(element, param, channel);
                if (low < high)
                    cells.push_back({element, param, channel, low, high});
            }
        }
    }
    return cells;
}

// One host event list carrying the burst, each message behind its F0 as the host hands it.
CMPEventList* burst(const std::vector<Cell>& cells, bool high)
{
    std::vector<MPEventRecord> records(cells.size());
    uint8_t message[NS_Sysex::parameterMessageCapacity(1)];
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        const int length =
            NS_Sysex::buildParameterChange(message, 0, c.element, c.param, c.channel, high ? c.high : c.low);
        MPEventRecord& record = records[i];
        record.type = kMPEventSysEx;
        record.portHandle = kInputHandle;
        record.count = 1;
        record.payloadLength = DWORD(length - 1);
        record.payload = static_cast<BYTE*>(CoTaskMemAlloc(size_t(length - 1)));
        std::memcpy(record.payload, message + 1, size_t(length - 1));
    }
    return new CMPEventList(std::move(records));
}

void BM_SceneRecallAtTheConsole(benchmark::State& state)
{
    CAppServer::Instance();
    auto* services = new CMidiServices;
    services->addPort(kMPDirectionInput, "KR7310 In", std::make_shared<TLoopbackEndpoint>(false), kInputHandle,
                      kInputId);
    std::unique_ptr<TMemAPI> api(createMemAPI(nullptr));
    FakeEditorObject editor;
    editor.host = static_cast<IMPPortEnumerator*>(services);
    editor.api = api.get();
    auto* port = new TInputOutput(&editor, nullptr);
    port->setReader(api.get(), api.get());
    port->selectPort(toQUuid(kInputId), false);
    api->setMidiPort(port);
    auto* filter = new CompIMPEventFilter(nullptr, &editor);
    filter->init();
    filter->setReceiver(port);
    QCoreApplication::processEvents();

    const std::vector<Cell> cells = sceneCells(*api);
    std::vector<std::unique_ptr<CountingWatcher>> watchers;
    for (const Cell& c : cells) {
        watchers.push_back(std::make_unique<CountingWatcher>());
        api->addObserver(watchers.back().get(), makeMemAddress(c.element, c.param, c.channel), nullptr, false);
    }

    MPBatchContext context{};
    context.flags = kMPConnectSysEx;
    const bool untilRefreshed = state.range(0) == 1;
    // Every cell at its low value first, off the clock, so that each burst changes every cell
    // and refreshes every bound control once.
    CMPEventList* warmUp = burst(cells, false);
    filter->filterEvents(warmUp, &context);
    warmUp->Release();
    QCoreApplication::processEvents();
    bool high = true;
    const int64_t refreshesBefore = CountingWatcher::refreshes.load();
    const BurstTiming::MachineLoad machine;
    BurstTiming::Totals midiTotals;
    BurstTiming::Totals guiTotals;
    double processCpuSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        CMPEventList* list = burst(cells, high);
        high = !high;
        const int64_t before = CountingWatcher::refreshes.load();
        BurstTiming::ThreadSpan midiSpan;
        double processCpu = 0;
        std::atomic<bool> delivered{false};
        std::chrono::steady_clock::time_point firstMessage;
        std::thread midi([&] {
            const double processBefore = BurstTiming::processCpuSeconds();
            firstMessage = std::chrono::steady_clock::now();
            BurstTiming::ThreadSpan span;
            filter->filterEvents(list, &context);
            span.finish();
            processCpu = BurstTiming::processCpuSeconds() - processBefore;
            midiSpan = span;
            delivered.store(true, std::memory_order_release);
            // The GUI thread may be waiting with every refresh done: one more event wakes it.
            if (untilRefreshed)
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
        });
        double seconds = 0;
        if (untilRefreshed) {
            BurstTiming::ThreadSpan guiSpan;
            QTimer watchdog;
            watchdog.start(10000);
            while ((CountingWatcher::refreshes.load() - before < int64_t(cells.size())
                    || !delivered.load(std::memory_order_acquire))
                   && watchdog.isActive())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const auto lastRefresh = std::chrono::steady_clock::now();
            guiSpan.finish();
            midi.join();
            seconds = std::chrono::duration<double>(lastRefresh - firstMessage).count();
            guiTotals.add(guiSpan);
        } else {
            midi.join();
            seconds = midiSpan.wallSeconds;
        }
        list->Release();
        state.SetIterationTime(seconds);
        wallSeconds += seconds;
        midiTotals.add(midiSpan);
        processCpuSeconds += processCpu;
        // The GUI thread refreshes what is left, off the clock (with untilRefreshed:0, every
        // bound control).
        BurstTiming::ThreadSpan guiSpan;
        QCoreApplication::processEvents();
        guiSpan.finish();
        if (!untilRefreshed)
            guiTotals.add(guiSpan);
    }
    const double bursts = double(state.iterations());
    const double messages = bursts * double(cells.size());
    midiTotals.report(state, "midi", messages);
    // The benchmark's time per message: the MIDI thread's, or the whole recall's.
    const double usPerMessage = wallSeconds * 1e6 / messages;
    state.counters["wall_us_per_message"] = usPerMessage;
    state.counters["process_cpu_us"] = processCpuSeconds * 1e6 / messages;
    guiTotals.report(state, untilRefreshed ? "gui_per_burst" : "gui_refresh_per_burst", bursts);
    state.counters["messages"] = double(cells.size());
    state.counters["din_us_per_message"] = kDinMicrosPerMessage;
    // How many DIN cables' worth of parameter changes one MIDI thread keeps up with.
    state.counters["din_ratio"] = kDinMicrosPerMessage / usPerMessage;
    state.counters["refreshes_per_burst"] = double(CountingWatcher::refreshes.load() - refreshesBefore) / bursts;
    machine.report(state);

    filter->setReceiver(nullptr);
    filter->Release();
    api.reset();
    watchers.clear();
    services->Release();
    QCoreApplication::processEvents();
    CAppServer::release();
}
// 300 bursts of 3,000 messages, five times over: the spread of the five shows how stable the
// figures are on this machine at its load.
BENCHMARK(BM_SceneRecallAtTheConsole)
    ->ArgName("untilRefreshed")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
