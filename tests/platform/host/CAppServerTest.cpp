#include "platform/host/CAppServer.h"

#include "platform/host/TMarshallEvent.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(CAppServer, ExistsWhileReferenced)
{
    ASSERT_EQ(CAppServer::referenceCount(), 0);
    EXPECT_EQ(CAppServer::MS(), nullptr);

    CAppServer* first = CAppServer::Instance();
    CAppServer* second = CAppServer::Instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(CAppServer::referenceCount(), 2);
    QPointer<QObject> target = CAppServer::MS();
    ASSERT_TRUE(target);

    CAppServer::release();
    EXPECT_EQ(CAppServer::MS(), target.data());
    CAppServer::release();
    EXPECT_EQ(CAppServer::MS(), nullptr);
    EXPECT_TRUE(target.isNull());
    CAppServer::release();
    EXPECT_EQ(CAppServer::referenceCount(), 0);
}

TEST(CAppServer, TargetMadeOnAWorkerLivesOnTheGuiThread)
{
    EXPECT_EQ(CAppServer::guiThread(), QCoreApplication::instance()->thread());
    std::thread worker([] { CAppServer::Instance(); });
    worker.join();
    ASSERT_NE(CAppServer::MS(), nullptr);
    EXPECT_EQ(CAppServer::MS()->thread(), CAppServer::guiThread());

    // A release on another thread leaves the deletion to the GUI thread.
    QPointer<QObject> target = CAppServer::MS();
    std::thread releaser([] { CAppServer::release(); });
    releaser.join();
    EXPECT_EQ(CAppServer::MS(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return target.isNull(); }, 5000));
}

TEST(CAppServer, LastReleaseInsideAMarshalledCallIsSafe)
{
    CAppServer::Instance();
    QPointer<QObject> target = CAppServer::MS();
    static bool ran = false;
    ran = false;
    TMarshallEvent::post(nullptr, TMarshallEvent::Callback([](QObject*) {
                             CAppServer::release();
                             ran = true;
                         }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran && target.isNull(); }, 5000));
    EXPECT_EQ(CAppServer::referenceCount(), 0);
}

TEST(CAppServer, PostingRacesTheLastReleaseSafely)
{
    // A worker posts while the GUI thread keeps ending and restarting the server: each event
    // either reaches a live target or is dropped, never posted to a deleted one.
    static std::atomic<int> ran{0};
    ran = 0;
    std::atomic<bool> stop{false};
    std::thread poster([&] {
        while (!stop)
            TMarshallEvent::post(nullptr, TMarshallEvent::Callback([](QObject*) { ++ran; }));
    });
    for (int round = 0; round < 300; ++round) {
        CAppServer::Instance();
        QCoreApplication::processEvents();
        CAppServer::release();
    }
    stop = true;
    poster.join();
    EXPECT_EQ(CAppServer::referenceCount(), 0);
    CAppServer::Instance();
    TMarshallEvent::post(nullptr, TMarshallEvent::Callback([](QObject*) { ran = -1; }));
    EXPECT_TRUE(QTest::qWaitFor([] { return ran == -1; }, 5000));
    CAppServer::release();
}

TEST(CAppServer, BusyActionRunsTheHostsHandler)
{
    QObject starter;
    QObject* seen = nullptr;
    int calls = 0;
    CAppServer::PrepareForBusyAction(&starter); // no handler: nothing happens
    CAppServer::setBusyActionHandler([&](QObject* object) {
        seen = object;
        ++calls;
    });
    CAppServer::PrepareForBusyAction(&starter);
    EXPECT_EQ(seen, &starter);
    CAppServer::PrepareForBusyAction();
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(calls, 2);
    CAppServer::setBusyActionHandler(nullptr);
}
