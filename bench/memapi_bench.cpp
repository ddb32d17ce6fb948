// One editor-side edit through the whole memory API: link rule, store, the writer's own scan,
// the notification of one observer and the send into a port that swallows the message; a sweep
// of edits from one thread while another reads; and a long online drag of a grouped fader, whose
// edits stay unconfirmed while the console says nothing. The change worker runs throughout, as in
// the editor.

#include "NullPort.h"
#include "memory/api/binding/IObserverRegistry.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/binding/TMemProxyBasic.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CAppServer.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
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

// Input fader 1 dragged online through 4,000 steps while it leads an eight-member fader group,
// with no console answering: the cost of one edit around step 100 and around step 4,000. Each
// edit's rules write the seven other faders from what they read; what is kept of those edits
// until the console confirms them should not make a later edit dearer.
void BM_GroupedFaderDragOnline(benchmark::State& state)
{
    constexpr int kSteps = 4000;
    constexpr int kWindow = 100;
    double early = 0;
    double late = 0;
    for (auto _ : state) {
        std::unique_ptr<TMemAPI> api(createMemAPI(nullptr));
        api->setMidiPort(new NullPort);
        QCoreApplication::processEvents(); // starts the change worker
        {
            std::lock_guard lock(*api);
            CMixerMemory& memory = *api->memory();
            memory.element(kSceneInputGroup)->setValue(0, SceneInGroupParam::kFaderGroup1, 1, 0);
            for (uint32_t channel = 0; channel < 8; ++channel)
                memory.element(kInputGroup)->setValue(channel, InGroupParam::kFader1, 1, 0);
        }
        api->setOnline(true);
        const auto windowNs = [&](int from) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = from; i < from + kWindow; ++i)
                api->setValue(kInputFader, 0, 0, 100 + i % 800, TMemAPIBasic::allCellFlags(), 1);
            const auto spent = std::chrono::steady_clock::now() - start;
            return double(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count()) / kWindow;
        };
        early += windowNs(kWindow);
        for (int i = 2 * kWindow; i < kSteps - kWindow; ++i)
            api->setValue(kInputFader, 0, 0, 100 + i % 800, TMemAPIBasic::allCellFlags(), 1);
        late += windowNs(kSteps - kWindow);
        // A member that moved tells the group's rule ran.
        state.counters["member_fader"] = double(api->getValue(kInputFader, 0, 7));
        api->setOnline(false);
    }
    state.counters["ns_per_edit_at_100"] = early / double(state.iterations());
    state.counters["ns_per_edit_at_4000"] = late / double(state.iterations());
}
BENCHMARK(BM_GroupedFaderDragOnline)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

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
