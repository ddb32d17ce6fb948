// A full mixer layer bound by named address (16 strips of 100 controls, 1,600 cells), then a
// burst of 3,000 console writes from a worker thread: how many refreshes the GUI thread runs and
// how long the whole burst takes from the first write to the last refresh (the benchmark's
// time). The writes come as one receive burst, as the event filter hands over one event list
// from the host. Each bound object must refresh once, however often its cell changed. The
// second form sends the same burst as bare notifications of the written cells, which is the
// observer path alone without the stores and element scans of the writes.
//
// Beside the wall time of a burst: the writing thread's wall and CPU time and its context
// switches (blocked: it waited for a lock or another thread; preempted: it waited for a core),
// the GUI thread's wall and CPU time from the start of the burst to the last refresh and its
// switches, the CPU time of the whole process (the change worker's included), the time the
// change worker needs after the last refresh to settle (off the clock), and the machine's load.

#include "BurstTiming.h"
#include "NullPort.h"
#include "QtBenchMain.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/MemAPITask.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/binding/TMemProxy.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "platform/host/CAppServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kStrips = 16;
constexpr int kControlsPerStrip = 100;
constexpr int kWrites = 3000;

// A bound control without a picture: shows its cell's value on the GUI thread.
class BoundValue : public QObject, public TMemProxy
{
    Q_OBJECT

public:
    explicit BoundValue(QObject* parent, const QString& address) : QObject(parent)
    {
        TMemProxy::setNamedAddress(address);
    }
    void registerObserver() override { addSelfObserver(false); }

    int shown = 0;
    static inline int64_t refreshes = 0;

public slots:
    void process(const UINT8*, int, UInt32) override
    {
        if (!isResolved() || !isAttached())
            return;
        if (!isGuiThread()) {
            m_api->postRefresh(this);
            return;
        }
        shown = m_api->getValue(cellElement(), parameter(), channel());
        ++refreshes;
    }
};

struct Control
{
    int element;
    int param;
    int low;
    int high;
};

// The first controls of an input strip whose cells can take two values.
std::vector<Control> inputStripControls(TMemAPI& api, std::vector<QString>& addresses)
{
    std::vector<Control> controls;
    for (int element = int(kInputPhase); element <= int(kInputGroup) && int(controls.size()) < kControlsPerStrip;
         ++element) {
        for (int param = 0; param < api.parameterCount(element) && int(controls.size()) < kControlsPerStrip; ++param) {
            ParamAddress address{uint16_t(element), uint8_t(param), 1};
            const char* elementName = nullptr;
            const char* paramName = nullptr;
            const int low = api.getMin(element, param, 0);
            const int high = api.getMax(element, param, 0);
            if (low >= high || !paramNameOf(address, elementName, paramName))
                continue;
            controls.push_back({element, param, low, high});
            addresses.push_back(QStringLiteral("FE%1/%2").arg(QLatin1String(elementName), QLatin1String(paramName)));
        }
    }
    return controls;
}

bool waitIdle(TMemAPI& api)
{
    MemAPITask* task = api.changeDispatcher();
    while (task && !task->isIdle())
        QThread::yieldCurrentThread();
    return true;
}

void BM_LayerRefreshAfterConsoleBurst(benchmark::State& state)
{
    CAppServer::Instance();
    std::unique_ptr<TMemAPI> api(createMemAPI(nullptr));
    api->setMidiPort(new NullPort);
    QCoreApplication::processEvents();

    std::vector<QString> addresses;
    const std::vector<Control> controls = inputStripControls(*api, addresses);
    QObject layer;
    for (int strip = 0; strip < kStrips; ++strip) {
        auto* stripObject = new QObject(&layer);
        for (const QString& address : addresses)
            new BoundValue(stripObject, address);
        api->attach(stripObject, strip);
    }
    QCoreApplication::processEvents();
    waitIdle(*api);
    QCoreApplication::processEvents();

    const int64_t bound = int64_t(controls.size()) * kStrips;
    const bool notifyOnly = state.range(0) == 1;
    int64_t pass = 0;
    int64_t refreshesSeen = 0;
    double idleSeconds = 0;
    double processCpuSeconds = 0;
    const BurstTiming::MachineLoad machine;
    BurstTiming::Totals writerTotals;
    BurstTiming::Totals guiTotals;

    // The console's writes come from one thread that lives through the run, as the host's MIDI
    // thread does; the GUI thread waits in its event loop meanwhile, as the host's does. A burst
    // is timed from its first write to the refresh of the last bound object.
    std::mutex burstLock;
    std::condition_variable burstAsked;
    int64_t burstsAsked = 0;
    bool quit = false;
    std::atomic<bool> written{false};
    std::chrono::steady_clock::time_point firstWrite;
    BurstTiming::ThreadSpan writerSpan;
    std::thread console([&] {
        for (int64_t burst = 1;; ++burst) {
            {
                std::unique_lock lock(burstLock);
                burstAsked.wait(lock, [&] { return quit || burstsAsked >= burst; });
                if (quit)
                    return;
            }
            BurstTiming::ThreadSpan span;
            firstWrite = std::chrono::steady_clock::now();
            // The burst arrives as one event list from the host, which the event filter hands
            // over as one receive burst.
            api->beginReceiveBurst();
            for (int i = 0; i < kWrites; ++i) {
                const int strip = i % kStrips;
                const size_t index = size_t(i / kStrips) % controls.size();
                const Control& c = controls[index];
                const bool second = i >= kStrips * int(controls.size());
                const int value = ((pass + second) % 2 == 0) ? c.high : c.low;
                if (notifyOnly)
                    api->notifyCell(c.element, c.param, strip);
                else
                    api->setValueFromConsole(c.element, c.param, ~strip, value, TMemAPIBasic::allFlagsButTransmit());
            }
            api->endReceiveBurst();
            span.finish();
            writerSpan = span;
            written.store(true, std::memory_order_release);
            // The GUI thread may be waiting with every refresh done: one more event wakes it.
            QMetaObject::invokeMethod(
                &layer, [] {}, Qt::QueuedConnection);
        }
    });

    for (auto _ : state) {
        const int64_t before = BoundValue::refreshes;
        const double processBefore = BurstTiming::processCpuSeconds();
        written.store(false, std::memory_order_release);
        {
            std::lock_guard lock(burstLock);
            ++burstsAsked;
        }
        burstAsked.notify_one();
        BurstTiming::ThreadSpan guiSpan;
        QTimer watchdog;
        watchdog.start(10000);
        while ((BoundValue::refreshes - before < bound || !written.load(std::memory_order_acquire))
               && watchdog.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto lastRefresh = std::chrono::steady_clock::now();
        guiSpan.finish();
        state.SetIterationTime(std::chrono::duration<double>(lastRefresh - firstWrite).count());
        // The change worker's sweeps for the cells the writes flagged, off the clock.
        waitIdle(*api);
        idleSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - lastRefresh).count();
        QCoreApplication::processEvents();
        processCpuSeconds += BurstTiming::processCpuSeconds() - processBefore;
        writerTotals.add(writerSpan);
        guiTotals.add(guiSpan);
        refreshesSeen += BoundValue::refreshes - before;
        ++pass;
    }
    {
        std::lock_guard lock(burstLock);
        quit = true;
    }
    burstAsked.notify_one();
    console.join();
    const double bursts = double(pass);
    state.counters["bound_objects"] = double(bound);
    state.counters["refreshes_per_burst"] = double(refreshesSeen) / bursts;
    state.counters["writes_per_burst"] = kWrites;
    writerTotals.report(state, "writer", bursts);
    guiTotals.report(state, "gui", bursts);
    state.counters["process_cpu_us"] = processCpuSeconds * 1e6 / bursts;
    state.counters["us_worker_settling"] = idleSeconds * 1e6 / bursts;
    machine.report(state);
    layer.deleteLater();
    api.reset();
    QCoreApplication::processEvents();
    CAppServer::release();
}
// 200 bursts, five times over: the spread of the five shows how stable the figures are on this
// machine at its load.
BENCHMARK(BM_LayerRefreshAfterConsoleBurst)
    ->ArgName("notifyOnly")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }

#include "observer_bench.moc"
