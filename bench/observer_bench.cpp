// A full mixer layer bound by named address (16 strips of 100 controls, 1,600 cells), then a
// burst of 3,000 console writes from a worker thread: how many refreshes the GUI thread runs and
// how long the whole burst takes from the first write to the last refresh. Each bound object
// must refresh once, however often its cell changed. The second form sends the same burst as
// bare notifications of the written cells, which is the observer path alone without the
// stores and element scans of the writes.

#include "NullPort.h"
#include "QtBenchMain.h"
#include "memory/api/GuiThread.h"
#include "memory/api/MemAPITask.h"
#include "memory/api/TMemAPI.h"
#include "memory/api/TMemProxy.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "platform/host/CAppServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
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
    double writeSeconds = 0;
    double idleSeconds = 0;
    for (auto _ : state) {
        const int64_t before = BoundValue::refreshes;
        const auto start = std::chrono::steady_clock::now();
        std::thread console([&] {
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
        });
        console.join();
        const auto written = std::chrono::steady_clock::now();
        waitIdle(*api);
        const auto idle = std::chrono::steady_clock::now();
        QElapsedTimer guard;
        guard.start();
        while (BoundValue::refreshes - before < bound && guard.elapsed() < 10000)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        refreshesSeen += BoundValue::refreshes - before;
        writeSeconds += std::chrono::duration<double>(written - start).count();
        idleSeconds += std::chrono::duration<double>(idle - written).count();
        ++pass;
    }
    state.counters["bound_objects"] = double(bound);
    state.counters["refreshes_per_burst"] = double(refreshesSeen) / double(pass);
    state.counters["writes_per_burst"] = kWrites;
    state.counters["us_writing"] = writeSeconds * 1e6 / double(pass);
    state.counters["us_worker_settling"] = idleSeconds * 1e6 / double(pass);
    layer.deleteLater();
    api.reset();
    QCoreApplication::processEvents();
    CAppServer::release();
}
BENCHMARK(BM_LayerRefreshAfterConsoleBurst)
    ->ArgName("notifyOnly")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }

#include "observer_bench.moc"
