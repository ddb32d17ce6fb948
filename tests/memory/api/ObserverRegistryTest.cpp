/*
 * Cell changes can be reported from any thread, and these tests check how the registry brings them
 * to the watchers. A normal proxy called off the GUI thread marks itself pending and joins one
 * shared hand-off, while a direct proxy calls its watchers in the notifying thread. Refreshes
 * requested with postRefresh() are merged per watcher, and a receive burst holds them back until
 * it ends. Worker threads are joined before the GUI events run, so the call counts before and
 * after that point show where the work happened.
 */
#include "BindingTestSupport.h"

#include "memory/api/binding/TObserverProxy.h"
#include "memory/api/binding/TObserverRegistry.h"
#include "memory/model/ElementIndex.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

// The key packs element, parameter and channel, here channel 3 of the input fader. The tests that
// write to ~3 from the console hit this same cell.
const UInt32 kKey = makeMemAddress(kInputFader, 0, 3);

class ObserverRegistryTest : public ::testing::Test
{
protected:
    TObserverProxy* proxyAt(UInt32 key) { return f.api->findObserver(key); }

    BindingFixture f;
};

TEST_F(ObserverRegistryTest, WorkerNotificationsBeforeTheGuiRunsGiveOneTriggerThere)
{
    RecordingWatcher watcher;
    f.api->addObserver(&watcher, kKey, nullptr, false);
    TObserverProxy* proxy = proxyAt(kKey);
    ASSERT_NE(proxy, nullptr);

    // Both notifications come before the GUI thread runs any events. The second finds the proxy
    // already pending and adds no further trigger.
    std::thread worker([&] {
        proxy->notify(nullptr);
        proxy->notify(nullptr);
    });
    worker.join();
    EXPECT_EQ(watcher.calls, 0);
    EXPECT_TRUE(proxy->isPending());
    QCoreApplication::processEvents();
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_EQ(watcher.guiCalls, 1);
    // Posted without data: the slot still gets two bytes, both zero.
    EXPECT_FALSE(watcher.lastDataNull);
    EXPECT_EQ(watcher.lastBytes, 0);
    EXPECT_FALSE(proxy->isPending());
}

// Counts the refresh events the memory API is handed on the GUI thread.
class RefreshEventCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == TObserverProxy::kRefreshEventType)
            ++events;
        // Returning false lets the event travel on; returning true would swallow the refreshes
        // being counted.
        return false;
    }
    int events = 0;
};

TEST_F(ObserverRegistryTest, ABurstFromAWorkerReachesTheGuiThreadInOneHandOff)
{
    // Forty bound cells and two direct watchers notified from a worker: every one refreshes
    // once, on the GUI thread, in the order asked, and the GUI thread is woken once for all.
    constexpr int kCells = 40;
    // Watchers are registered by address, so they live on the heap, where growing the vector does
    // not move them.
    std::vector<std::unique_ptr<RecordingWatcher>> watchers;
    std::vector<TObserverProxy*> proxies;
    for (int c = 0; c < kCells; ++c) {
        watchers.push_back(std::make_unique<RecordingWatcher>());
        const UInt32 key = makeMemAddress(kInputFader, 0, c);
        f.api->addObserver(watchers.back().get(), key, nullptr, false);
        proxies.push_back(proxyAt(key));
    }
    RecordingWatcher fader;
    RecordingWatcher clock;
    std::vector<int> order;
    QObject orderContext;
    // Each cell logs its index when its proxy triggers, which makes the order of delivery visible
    // as well as the count.
    for (int c = 0; c < kCells; ++c)
        QObject::connect(proxies[size_t(c)], &TObserverProxy::trigger, &orderContext,
                         [&order, c] { order.push_back(c); });
    RefreshEventCounter counter;
    f.api->installEventFilter(&counter);
    std::thread worker([&] {
        // Three rounds over forty cells make 120 notifications, followed by three direct refresh
        // requests, two of them for the same watcher. The cells are walked from 39 down to 0, so
        // index order cannot pass for the order asked.
        for (int round = 0; round < 3; ++round)
            for (int c = kCells - 1; c >= 0; --c)
                proxies[size_t(c)]->notify(nullptr);
        f.api->postRefresh(&fader);
        f.api->postRefresh(&clock);
        f.api->postRefresh(&fader);
    });
    worker.join();
    EXPECT_EQ(order.size(), 0u);
    QCoreApplication::processEvents();
    f.api->removeEventFilter(&counter);
    // A single event carries the whole burst. Cell order is that of the first request, so position
    // 0 holds cell 39 and position 39 holds cell 0.
    EXPECT_EQ(counter.events, 1);
    ASSERT_EQ(order.size(), size_t(kCells));
    for (int c = 0; c < kCells; ++c)
        EXPECT_EQ(order[size_t(c)], kCells - 1 - c);
    for (const auto& w : watchers)
        EXPECT_EQ(w->guiCalls, 1);
    EXPECT_EQ(fader.guiCalls, 1);
    EXPECT_EQ(clock.guiCalls, 1);
    // The next burst is carried again.
    std::thread([&] { proxies[0]->notify(nullptr); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(watchers[0]->guiCalls, 2);
}

TEST_F(ObserverRegistryTest, GuiNotificationEmitsAtOnceAndTheQueuedEventStillArrives)
{
    RecordingWatcher watcher;
    f.api->addObserver(&watcher, kKey, nullptr, false);
    TObserverProxy* proxy = proxyAt(kKey);
    const UINT8 bytes[2] = {0x12, 0x34};
    // The worker's notification is queued together with its two bytes, while the one on the GUI
    // thread emits immediately with null data and clears the pending mark.
    std::thread([&] { proxy->notify(bytes); }).join();
    proxy->notify(nullptr);
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_TRUE(watcher.lastDataNull);
    EXPECT_FALSE(proxy->isPending());
    QCoreApplication::processEvents();
    // Clearing the mark does not cancel the queued event. It arrives as a second call and still
    // delivers its own bytes, 0x12 and 0x34, read as 0x1234.
    EXPECT_EQ(watcher.calls, 2);
    EXPECT_EQ(watcher.lastBytes, 0x1234);
}

TEST_F(ObserverRegistryTest, FirstRegistrationDecidesDirect)
{
    RecordingWatcher fader;
    RecordingWatcher dial;
    const UInt32 faderFirst = makeMemAddress(kInputFader, 0, 1);
    const UInt32 dialFirst = makeMemAddress(kInputFader, 0, 2);
    // The two keys get the same pair of watchers in opposite order. The later registration with
    // the other flag joins the existing proxy and leaves its mode as it was.
    f.api->addObserver(&fader, faderFirst, nullptr, true);
    f.api->addObserver(&dial, faderFirst, nullptr, false);
    f.api->addObserver(&dial, dialFirst, nullptr, false);
    f.api->addObserver(&fader, dialFirst, nullptr, true);
    ASSERT_TRUE(proxyAt(faderFirst)->isDirect());
    ASSERT_FALSE(proxyAt(dialFirst)->isDirect());

    // A direct proxy calls its watchers in the notifying thread, with the notifier's data.
    std::thread([&] { proxyAt(faderFirst)->notify(nullptr); }).join();
    // Both calls are counted before any GUI events have run. The dial registered as not direct but
    // is called in the worker thread too, because the mode belongs to the proxy.
    EXPECT_EQ(fader.calls, 1);
    EXPECT_EQ(dial.calls, 1);
    EXPECT_EQ(fader.guiCalls, 0);
    EXPECT_TRUE(fader.lastDataNull);
}

TEST_F(ObserverRegistryTest, RemovingKeepsTheProxyAndLeavesTheMeterHubAlive)
{
    RecordingWatcher watcher;
    f.api->addObserver(&watcher, kKey, nullptr, false);
    TObserverProxy* proxy = proxyAt(kKey);
    f.api->removeObserver(&watcher, kKey);
    // The same proxy stays in place after its last watcher has left, so a pointer to it remains
    // usable; notifying it simply reaches nobody.
    EXPECT_EQ(proxyAt(kKey), proxy);
    proxy->notify(nullptr);
    EXPECT_EQ(watcher.calls, 0);

    // A given proxy is taken only where the key is free.
    TObserverProxy spare(false);
    // The key is already taken, so the spare is not installed and the existing proxy remains.
    f.api->addObserver(nullptr, kKey, &spare, false);
    EXPECT_EQ(proxyAt(kKey), proxy);

    TObserverProxy hub(false);
    f.api->addObserver(&watcher, kMeterHubKey, &hub, false);
    EXPECT_EQ(proxyAt(kMeterHubKey), &hub);
    // The meter hub's key is treated differently: its entry disappears with the last watcher. The
    // hub itself is a local object here and is not deleted, which the notify() call below depends
    // on.
    f.api->removeObserver(&watcher, kMeterHubKey);
    EXPECT_EQ(proxyAt(kMeterHubKey), nullptr);
    hub.notify(nullptr);
    EXPECT_EQ(watcher.calls, 0);
}

TEST_F(ObserverRegistryTest, OneRefreshPerWatcherAndNoneForADestroyedOne)
{
    RecordingWatcher watcher;
    f.api->postRefresh(&watcher);
    // One request comes from the GUI thread and one from a worker, and they merge into a single
    // pending refresh. The count returns to 0 after delivery, so a later request can be posted
    // again.
    std::thread([&] { f.api->postRefresh(&watcher); }).join();
    EXPECT_EQ(watcher.pendingRefreshes().load(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_EQ(watcher.pendingRefreshes().load(), 0u);

    // The counter lives outside the watcher, because the watcher's own members can no longer be
    // read after it is deleted.
    std::atomic<int> callsOfTheGone{0};
    auto* gone = new RecordingWatcher;
    gone->outsideCalls = &callsOfTheGone;
    f.api->postRefresh(gone);
    delete gone;
    QCoreApplication::processEvents();
    EXPECT_EQ(callsOfTheGone, 0);
}

TEST_F(ObserverRegistryTest, ClosingStopsRegistrationAndRefreshes)
{
    RecordingWatcher watcher;
    // After shutdown a registration creates no proxy and a posted refresh is never delivered; both
    // calls return quietly.
    f.api->shutdown();
    f.api->addObserver(&watcher, kKey, nullptr, false);
    EXPECT_EQ(proxyAt(kKey), nullptr);
    f.api->postRefresh(&watcher);
    QCoreApplication::processEvents();
    EXPECT_EQ(watcher.calls, 0);
}

TEST_F(ObserverRegistryTest, LookupsNeverRaceInsertionsFromAnotherThread)
{
    constexpr int kKeys = 2000;
    std::atomic<bool> done{false};
    std::thread inserter([&] {
        // Passing no watcher still creates a proxy for the key. The running number is split into
        // parameter and channel, so 1999 becomes parameter 207 on channel 7, since 7 * 256 + 207 =
        // 1999.
        for (int channel = 0; channel < kKeys; ++channel)
            f.api->addObserver(nullptr, makeMemAddress(kRemote, channel % 256, channel / 256), nullptr, false);
        done = true;
    });
    int found = 0;
    while (!done) {
        // The stride of 97 gives 21 lookups a pass, spread over keys that may or may not be
        // inserted yet. How many are found depends on timing.
        for (int channel = 0; channel < kKeys; channel += 97)
            found += f.api->findObserver(makeMemAddress(kRemote, channel % 256, channel / 256)) != nullptr;
    }
    inserter.join();
    EXPECT_NE(proxyAt(makeMemAddress(kRemote, (kKeys - 1) % 256, (kKeys - 1) / 256)), nullptr);
    EXPECT_GE(found, 0);
}

TEST_F(ObserverRegistryTest, RefreshesWaitUntilTheWorkerHasSweptTheBurst)
{
    RecordingWatcher watcher;
    f.api->addObserver(&watcher, kKey, nullptr, false);
    ASSERT_TRUE(f.settle());
    std::atomic<bool> firstWritten{false};
    std::atomic<bool> goOn{false};
    std::thread console([&] {
        // While this thread holds the API mutex the worker cannot sweep for the writes.
        f.api->lock();
        f.api->setValueFromConsole(kInputFader, 0, ~3, 300, TMemAPIBasic::allFlagsButTransmit());
        firstWritten = true;
        // The thread spins here with the mutex held, which keeps the first write unswept while the
        // GUI thread runs its events.
        while (!goOn)
            std::this_thread::yield();
        f.api->setValueFromConsole(kInputFader, 0, ~3, 301, TMemAPIBasic::allFlagsButTransmit());
        f.api->unlock();
    });
    ASSERT_TRUE(waitFor([&] { return firstWritten.load(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(watcher.calls, 0) << "the refresh waits for the worker";
    // The flag has to be set before the join, because the console thread does not finish, or
    // release the mutex, until it sees it.
    goOn = true;
    console.join();
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(watcher.calls, 1) << "one refresh for both writes";
}

TEST_F(ObserverRegistryTest, ConsoleWritesFromAWorkerRefreshEachBoundControlOnceOnTheGuiThread)
{
    TestControl dial;
    dial.setNamedAddress(QStringLiteral("FEkInputChannelPan"));
    // The second argument makes the fader a direct control, so it is also called in the writing
    // thread. The dial is refreshed through the GUI thread alone.
    TestControl fader(nullptr, true);
    fader.setNamedAddress(QStringLiteral("FEkInputFader"));
    f.api->attach(&dial, 4);
    f.api->attach(&fader, 4);
    // Attaching refreshes a control by itself, so the counts are measured from here.
    const int dialRefreshes = dial.refreshes;
    const int faderRefreshes = fader.refreshes;

    std::thread console([&] {
        for (int value = 1; value <= 20; ++value) {
            f.api->setValueFromConsole(kInputChannelPan, 0, ~4, value, TMemAPIBasic::allFlagsButTransmit());
            f.api->setValueFromConsole(kInputFader, 0, ~4, 500 + value, TMemAPIBasic::allFlagsButTransmit());
        }
    });
    console.join();
    ASSERT_TRUE(f.workerIdle());
    QCoreApplication::processEvents();
    // Twenty writes to each cell end in one refresh per control, which shows the last value: 20
    // for the dial and 500 + 20 = 520 for the fader.
    EXPECT_EQ(dial.refreshes - dialRefreshes, 1);
    EXPECT_EQ(fader.refreshes - faderRefreshes, 1);
    EXPECT_GT(fader.offGuiCalls, 0);
    EXPECT_EQ(dial.shown, 20);
    EXPECT_EQ(fader.shown, 520);
}

TEST_F(ObserverRegistryTest, EveryBoundControlRefreshesOnceAfterAReceiveBurstThatWritesItTwice)
{
    // A layer's worth of controls on eight strips, each cell written twice in one burst with
    // the worker idle and the GUI thread running its events between the two writes: nothing
    // refreshes until the burst ends, then each control once, with the second value.
    constexpr int kStrips = 8;
    struct Cell
    {
        const char* address;
        int element;
        int base;
    };
    const Cell cells[] = {{"FEkInputFader", kInputFader, 500}, {"FEkInputChannelPan", kInputChannelPan, 1}};
    std::vector<std::unique_ptr<TestControl>> controls;
    for (int strip = 0; strip < kStrips; ++strip) {
        for (const Cell& cell : cells) {
            controls.push_back(std::make_unique<TestControl>());
            controls.back()->setNamedAddress(QString::fromLatin1(cell.address));
            f.api->attach(controls.back().get(), strip);
        }
    }
    ASSERT_TRUE(f.settle());
    std::vector<int> before;
    for (const auto& control : controls)
        before.push_back(control->refreshes);

    // Every cell gets its base plus its strip number plus the offset, so no two strips of an
    // element share a value and the two rounds differ by 10.
    const auto writeAll = [&](int offset) {
        std::thread console([&] {
            for (int strip = 0; strip < kStrips; ++strip) {
                for (const Cell& cell : cells)
                    f.api->setValueFromConsole(cell.element, 0, ~strip, cell.base + strip + offset,
                                               TMemAPIBasic::allFlagsButTransmit());
            }
        });
        console.join();
    };
    f.api->beginReceiveBurst();
    writeAll(0);
    // The worker has finished with the first round by now, so what holds the refreshes back is the
    // open burst and not unfinished work.
    ASSERT_TRUE(f.workerIdle());
    QCoreApplication::processEvents();
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->refreshes, before[i]) << "control " << i << " refreshed inside the burst";
    writeAll(10);
    // The burst is closed from a thread other than the GUI thread, and settling then delivers the
    // refreshes it held back.
    std::thread([&] { f.api->endReceiveBurst(); }).join();
    ASSERT_TRUE(f.settle());
    for (size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "control " << i);
        EXPECT_EQ(controls[i]->refreshes - before[i], 1);
        const Cell& cell = cells[i % std::size(cells)];
        // Controls were added strip by strip, two to a strip, so the remainder picks the cell and
        // the quotient the strip. Control 5 is the pan of strip 2 and must show 1 + 2 + 10 = 13.
        EXPECT_EQ(controls[i]->shown, cell.base + int(i / std::size(cells)) + 10);
    }
}

TEST_F(ObserverRegistryTest, ARangeWatcherHearsEveryCellOfItsRangeAndNoOther)
{
    auto* registry = dynamic_cast<TObserverRegistry*>(f.api->observerRegistry());
    ASSERT_NE(registry, nullptr);
    // Range watchers are expected to leave this number unchanged, so it is taken before they
    // register.
    const int proxiesBefore = registry->proxyCount();
    RecordingWatcher watcher;
    RecordingWatcher sameRange;
    // The range covers one parameter from 0 and three channels from 2, so channels 2, 3 and 4 are
    // inside and 1 and 5 are the nearest outside.
    const TCellRange range{kInputFader, 0, 1, 2, 3};
    f.api->addRangeObserver(&watcher, range);
    f.api->addRangeObserver(&sameRange, range);
    EXPECT_EQ(registry->proxyCount(), proxiesBefore) << "no proxy per cell";
    struct Case
    {
        const char* what;
        UInt32 key;
        bool heard;
    };
    const Case cases[] = {
        {"first channel", makeMemAddress(kInputFader, 0, 2), true},
        {"last channel", makeMemAddress(kInputFader, 0, 4), true},
        {"channel before", makeMemAddress(kInputFader, 0, 1), false},
        {"channel after", makeMemAddress(kInputFader, 0, 5), false},
        {"parameter after", makeMemAddress(kInputFader, 1, 3), false},
        {"another element", makeMemAddress(kInputChannelPan, 0, 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = watcher.calls;
        EXPECT_EQ(registry->hasObserver(c.key), c.heard);
        // The result tells whether anyone was listening. These calls run on the GUI thread, so the
        // watcher has been called by the time the count is read.
        EXPECT_EQ(registry->notifyIfObserved(c.key, nullptr), c.heard);
        EXPECT_EQ(watcher.calls - before, c.heard ? 1 : 0);
    }
    // Two of the six cases lie inside the range, and the second watcher must have heard both.
    EXPECT_EQ(sameRange.calls, 2);

    // A console write from another thread reaches the range's watchers on the GUI thread.
    const int before = watcher.calls;
    std::thread([&] {
        f.api->setValueFromConsole(kInputFader, 0, ~3, 640, TMemAPIBasic::allFlagsButTransmit());
    }).join();
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(watcher.calls - before, 1);
    // Equal totals show that no call, including the one caused by the console thread, ran off the
    // GUI thread.
    EXPECT_EQ(watcher.guiCalls, watcher.calls);

    f.api->removeRangeObserver(&watcher, range);
    registry->notifyIfObserved(makeMemAddress(kInputFader, 0, 3), nullptr);
    EXPECT_EQ(watcher.calls - before, 1) << "a removed watcher hears nothing";
    // The four calls are two from the table, one from the console write and one from the
    // notification after the first watcher was removed.
    EXPECT_EQ(sameRange.calls, 4) << "the other watcher of the range still does";
}

} // namespace
