#include "ApiTestDoubles.h"
#include "DecoderTestSupport.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

class Dispatch : public ::testing::Test
{
protected:
    ApiFixture f;
    TMemAPI& api = *f.api;
};

TEST_F(Dispatch, EveryFlagIsConsumedOnceUnderConcurrentWritersAndScans)
{
    constexpr int kWriters = 4;
    constexpr int kCellsPerWriter = 3;
    constexpr int kWrites = 600;
    api.memory()->element(kInputFader)->setLinkRule(nullptr);
    f.registry->observeAll();

    std::atomic<bool> writing{true};
    std::vector<std::thread> scanners;
    for (int s = 0; s < 2; ++s) {
        scanners.emplace_back([&] {
            while (writing.load())
                api.scanElement(kInputFader);
        });
    }
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            for (int value = 1; value <= kWrites; ++value)
                for (int c = 0; c < kCellsPerWriter; ++c)
                    api.setValue(kInputFader, 0, w * kCellsPerWriter + c, value, TMemAPIBasic::allCellFlags(), 1);
        });
    }
    for (std::thread& t : writers)
        t.join();
    writing = false;
    for (std::thread& t : scanners)
        t.join();
    ASSERT_TRUE(f.settle());

    for (int channel = 0; channel < kWriters * kCellsPerWriter; ++channel) {
        SCOPED_TRACE(channel);
        const Cell cell{kInputFader, 0, channel};
        const std::vector<int32_t> sent = f.port->valuesSentFor(cell);
        ASSERT_FALSE(sent.empty());
        EXPECT_LE(sent.size(), size_t(kWrites));
        // Each value left once at most, in the order it was written, and the last one is there.
        for (size_t i = 1; i < sent.size(); ++i)
            ASSERT_LT(sent[i - 1], sent[i]);
        EXPECT_EQ(sent.back(), kWrites);
        EXPECT_GE(f.registry->count(cell), 1);
        EXPECT_FALSE(api.testAndClearFlags(kInputFader, 0, channel, TMemAPIBasic::transmitFlag(), false));
        EXPECT_FALSE(api.testAndClearFlags(kInputFader, 0, channel, TMemAPIBasic::notifyFlag(), false));
    }
    EXPECT_EQ(f.port->otherMessages(), 0);
}

TEST_F(Dispatch, WhileBatchedSendsGoOutAndNobodyIsNotified)
{
    f.registry->observeAll();
    api.raiseBatchCount();
    std::thread writer([&] {
        for (int channel = 0; channel < 8; ++channel)
            api.setValue(kInputFader, 0, channel, 100 + channel, TMemAPIBasic::allCellFlags(), 1);
    });
    writer.join();
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.port->sent().size(), 8u);
    EXPECT_EQ(f.registry->total(), 0);
    EXPECT_TRUE(api.lowerBatchCount());
    // The batch's writer notifies its first cell itself once the counts are back at 0.
    EXPECT_TRUE(api.changeDispatcher()->notify(kInputFader, 0, 0));
    EXPECT_EQ(f.registry->count({kInputFader, 0, 0}), 1);
}

TEST_F(Dispatch, WorkerSweepsCellsFlaggedWithoutDispatch)
{
    f.registry->observeAll();
    {
        api.lock();
        api.memory()->element(kBusFader)->mark(3, 0, TMemAPIBasic::allCellFlags());
        api.unlock();
    }
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.port->valuesSentFor({kBusFader, 0, 3}).size(), 1u);
    EXPECT_EQ(f.registry->count({kBusFader, 0, 3}), 1);
}

TEST_F(Dispatch, StopWhileTheCallerHoldsTheApiMutex)
{
    api.lock();
    api.stopMemAPITask();
    EXPECT_EQ(api.changeDispatcher(), nullptr);
    api.unlock();
}

// Reaches the API mutex, which only the API's own classes see.
struct ApiMutex : TMemAPIBasic
{
    static TApiMutex& of(TMemAPIBasic& api) { return api.*(&ApiMutex::m_mutex); }
};

// Counts like CountingRegistry and, for every notification made on the worker, asks from
// another thread whether the API mutex could be taken just then.
class ProbingRegistry : public CountingRegistry
{
public:
    explicit ProbingRegistry(TMemAPIBasic& api) : m_api(api) {}

    void notifyObserver(UInt32 key, const UINT8* data) override
    {
        if (!isGuiThread()) {
            ++workerNotifications;
            std::thread([this] {
                TApiMutex& mutex = ApiMutex::of(m_api);
                for (int attempt = 0; attempt < 100 && !mutexWasFree; ++attempt) {
                    if (mutex.try_lock()) {
                        mutex.unlock();
                        mutexWasFree = true;
                    }
                    std::this_thread::yield();
                }
            }).join();
        }
        CountingRegistry::notifyObserver(key, data);
    }

    std::atomic<int> workerNotifications{0};
    std::atomic<bool> mutexWasFree{false};

private:
    TMemAPIBasic& m_api;
};

TEST_F(Dispatch, TheWorkerNotifiesWithinItsOwnHoldOfTheApiMutex)
{
    // A thread that holds the API mutex may be stopping the worker: a worker that waited for
    // the mutex to notify an observer would never end, and the stop would wait for it forever.
    auto probing = std::make_unique<ProbingRegistry>(api);
    ProbingRegistry& registry = *probing;
    api.setObserverRegistry(std::move(probing));
    registry.observeAll();
    api.lock();
    api.memory()->element(kBusFader)->mark(5, 0, TMemAPIBasic::notifyFlag());
    api.unlock();
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(registry.count({kBusFader, 0, 5}), 1);
    EXPECT_EQ(registry.workerNotifications, 1);
    EXPECT_FALSE(registry.mutexWasFree);
}

// Counts the worker's sweeps; the sweep numbered gate waits until it is let go.
class SweepCountingApi : public TMemAPI
{
public:
    using TMemAPI::TMemAPI;

    void sweepElements(const std::atomic<bool>* stop) override
    {
        const int number = ++sweeps;
        if (number == gate.load()) {
            inGate = true;
            while (!released.load() && !stop->load())
                std::this_thread::yield();
        }
        TMemAPI::sweepElements(stop);
    }

    std::atomic<int> sweeps{0};
    std::atomic<int> gate{-1};
    std::atomic<bool> inGate{false};
    std::atomic<bool> released{false};
};

TEST(Worker, AWakeDuringASweepGivesExactlyOneFurtherDoubleSweep)
{
    CAppServer::Instance();
    {
        SweepCountingApi api(nullptr);
        ASSERT_TRUE(waitFor([&] { return api.changeDispatcher() && api.changeDispatcher()->isIdle(); }));
        const int before = api.sweeps;
        api.gate = before + 1;
        api.wakeDispatcher();
        ASSERT_TRUE(waitFor([&] { return api.inGate.load(); }));
        api.wakeDispatcher();
        api.wakeDispatcher();
        api.released = true;
        ASSERT_TRUE(waitFor([&] { return api.changeDispatcher()->isIdle(); }));
        EXPECT_EQ(api.sweeps, before + 4);
    }
    QCoreApplication::processEvents();
    CAppServer::release();
}

// Every path that hands its marks to the worker still reaches the console and the windows when
// the system gave the worker no thread: a write's own cell, a mark no writer dispatches, and a
// console report.
TEST(Worker, WithoutAThreadItsSweepsRunOnTheGuiThread)
{
    CAppServer::Instance();
    {
        CAnsweringDialogs dialogs;
        ThreadlessApi api(nullptr);
        api.setDialogRunner(&dialogs);
        auto* port = new RecordingPort;
        api.setMidiPort(port);
        auto counting = std::make_unique<CountingRegistry>();
        CountingRegistry& registry = *counting;
        api.setObserverRegistry(std::move(counting));
        registry.observeAll();
        QCoreApplication::processEvents();
        ASSERT_EQ(api.startsRefused, 1);
        ASSERT_NE(api.changeDispatcher(), nullptr);
        const auto swept = [&] {
            return waitFor([&] {
                QCoreApplication::processEvents();
                return api.changeDispatcher()->isIdle();
            });
        };

        api.lock();
        api.memory()->element(kBusFader)->mark(3, 0, TMemAPIBasic::allCellFlags());
        api.unlock();
        api.setValue(kInputFader, 0, 0, 200, TMemAPIBasic::allCellFlags(), 1);
        ASSERT_TRUE(swept());
        EXPECT_EQ(port->valuesSentFor({kInputFader, 0, 0}), std::vector<int32_t>{200});
        EXPECT_EQ(port->valuesSentFor({kBusFader, 0, 3}).size(), 1u);
        EXPECT_EQ(registry.count({kBusFader, 0, 3}), 1);
        EXPECT_GE(registry.count({kInputFader, 0, 0}), 1);

        const Bytes report = parameterChange(kInputFader, 0, 5, {333});
        std::thread midi([&] { api.receive(int(report.size()), report.data()); });
        midi.join();
        ASSERT_TRUE(swept());
        EXPECT_EQ(api.getRawValue(kInputFader, 0, 5), 333);
        EXPECT_GE(registry.count({kInputFader, 0, 5}), 1);
        EXPECT_EQ(api.startsRefused, 1) << "the start is not tried again on every write";
    }
    QCoreApplication::processEvents();
    CAppServer::release();
}

// Without a worker thread, and the worker is stopped from another thread (as the host's
// project load does) just as a sweep on the GUI thread begins.
class StoppedWhileSweepingApi : public ThreadlessApi
{
public:
    using ThreadlessApi::ThreadlessApi;

    void sweepElements(const std::atomic<bool>* stop) override
    {
        if (stopOnSweep.exchange(false))
            std::thread([this] { stopMemAPITask(); }).join();
        ThreadlessApi::sweepElements(stop);
    }

    std::atomic<bool> stopOnSweep{false};
};

// The sweep ends on a worker still there (the address sanitizer watches), which it then deletes.
TEST(Worker, WithoutAThreadAStopDuringItsSweepLeavesTheSweepAWorkerToEndOn)
{
    CAppServer::Instance();
    {
        CAnsweringDialogs dialogs;
        StoppedWhileSweepingApi api(nullptr);
        api.setDialogRunner(&dialogs);
        api.setMidiPort(new RecordingPort);
        api.setObserverRegistry(std::make_unique<CountingRegistry>());
        QCoreApplication::processEvents();
        ASSERT_NE(api.changeDispatcher(), nullptr);

        api.stopOnSweep = true;
        api.wakeDispatcher();
        ASSERT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            return !api.stopOnSweep;
        }));
        QCoreApplication::processEvents();
        EXPECT_EQ(api.changeDispatcher(), nullptr);
        // A later write starts a worker anew.
        api.setValue(kInputFader, 0, 0, 200, TMemAPIBasic::allCellFlags(), 1);
        QCoreApplication::processEvents();
        EXPECT_NE(api.changeDispatcher(), nullptr);
    }
    QCoreApplication::processEvents();
    CAppServer::release();
}

TEST(ChannelChangedSignal, TenRequestsFromAnotherThreadGiveOneSignal)
{
    ApiFixture f;
    QSignalSpy changed(f.api.get(), &TMemAPIBasic::channelChanged);
    std::thread midi([&] {
        EXPECT_FALSE(isGuiThread());
        for (int i = 0; i < 10; ++i)
            f.api->emitChannelChanged();
    });
    midi.join();
    EXPECT_EQ(changed.count(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), f.api->selectedChannel());
    f.api->emitChannelChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 2);
}

TEST(GuiThread, RecordedFromTheFirstApi)
{
    ApiFixture f;
    EXPECT_TRUE(isGuiThread());
    EXPECT_EQ(f.api->thread(), guiThread());
    std::thread other([] { EXPECT_FALSE(isGuiThread()); });
    other.join();
}

} // namespace
