// Calls deferred by an object run once, in order, from the event loop, and go with the object
// that deferred them: no timer of theirs is left to the event dispatcher.

#include "memory/api/cells/TDeferredCalls.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(DeferredCalls, RunOnceInOrderAndGoWithTheirOwner)
{
    std::vector<int> ran;
    {
        QObject owner;
        auto* calls = new TDeferredCalls(&owner);
        calls->defer(std::chrono::milliseconds(20), [&] { ran.push_back(1); });
        calls->defer(std::chrono::milliseconds(20), [&] { ran.push_back(2); });
        calls->defer(std::chrono::milliseconds(0), [&] { ran.push_back(0); });
        EXPECT_EQ(calls->pending(), 3);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() == 3; }));
        EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(calls->pending(), 0);
        QTest::qWait(40);
        EXPECT_EQ(ran.size(), 3u) << "each ran once";
    }
    // The owner goes with a call still waiting: the call and its timer go with it.
    auto owner = std::make_unique<QObject>();
    auto* calls = new TDeferredCalls(owner.get());
    calls->defer(std::chrono::milliseconds(20), [&] { ran.push_back(3); });
    const int timersBefore = QAbstractEventDispatcher::instance()->registeredTimers(calls).size();
    EXPECT_EQ(timersBefore, 1);
    owner.reset();
    QTest::qWait(40);
    EXPECT_EQ(ran.size(), 3u);
}
