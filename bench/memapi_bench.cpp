// One editor-side edit through the whole memory API: link rule, store, the writer's own scan,
// the notification of one observer and the send into a port that swallows the message; and a
// sweep of edits from one thread while another reads. The change worker runs throughout, as in
// the editor.

#include "NullPort.h"
#include "memory/api/binding/IObserverRegistry.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/binding/TMemProxyBasic.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CAppServer.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

class CountingObserver : public TMemProxyBasic
{
public:
    void attach(TMemAPIBasic* api, int) override { m_api = api; }
    void process(const UINT8*, int, UInt32) override { calls.fetch_add(1, std::memory_order_relaxed); }
    std::atomic<int64_t> calls{0};
};

// One observer, reached directly in the notifying thread.
class OneObserverRegistry : public IObserverRegistry
{
public:
    OneObserverRegistry(UInt32 key, TMemProxyBasic* observer) : m_key(key), m_observer(observer) {}
    bool hasObserver(UInt32 key) const override { return key == m_key; }
    void notifyObserver(UInt32 key, const UINT8* data) override
    {
        if (key == m_key)
            m_observer->process(data, 0, 0);
    }
    void clear() override {}

private:
    UInt32 m_key;
    TMemProxyBasic* m_observer;
};

// Accepts every change unaltered: the rule call without a rule's own work.
bool acceptChange(CElement* const*, ChangeRef&, uint32_t) { return true; }

constexpr int kChannel = 4;

struct Editor
{
    Editor()
    {
        api.reset(createMemAPI(nullptr));
        api->setMidiPort(new NullPort);
        api->setObserverRegistry(
            std::make_unique<OneObserverRegistry>(makeMemAddress(kInputFader, 0, kChannel), &observer));
        api->memory()->element(kInputFader)->setLinkRule(&acceptChange);
        QCoreApplication::processEvents(); // starts the change worker
    }
    CountingObserver observer;
    std::unique_ptr<TMemAPI> api;
};

void BM_SetValueDispatch(benchmark::State& state)
{
    Editor editor;
    int value = 0;
    for (auto _ : state) {
        value = value == 600 ? 601 : 600;
        benchmark::DoNotOptimize(
            editor.api->setValue(kInputFader, 0, kChannel, value, TMemAPIBasic::allCellFlags(), 1));
    }
    state.counters["ns_per_edit"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["notifications_per_edit"] = double(editor.observer.calls.load()) / double(state.iterations());
}
BENCHMARK(BM_SetValueDispatch)->UseRealTime();

// 10,000 edits over the 48 input faders from this thread while a second thread keeps reading.
void BM_EditSweepWithReader(benchmark::State& state)
{
    Editor editor;
    std::atomic<bool> reading{true};
    std::atomic<int64_t> reads{0};
    std::thread reader([&] {
        int64_t n = 0;
        while (reading.load(std::memory_order_relaxed)) {
            benchmark::DoNotOptimize(editor.api->getValue(kInputFader, 0, int(n % 48)));
            ++n;
        }
        reads.store(n);
    });
    constexpr int kEdits = 10000;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kEdits; ++i)
            editor.api->setValue(kInputFader, 0, i % 48, (i + round) % 1000, TMemAPIBasic::allCellFlags(), 1);
    }
    reading = false;
    reader.join();
    state.counters["ns_per_edit"] = benchmark::Counter(double(state.iterations()) * kEdits,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["reads"] = double(reads.load());
}
BENCHMARK(BM_EditSweepWithReader)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CAppServer::Instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CAppServer::release();
    return 0;
}
