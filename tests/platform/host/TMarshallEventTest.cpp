/*
 * Checks that calls posted as TMarshallEvent objects run later on the GUI thread, in order and
 * with their arguments, and what becomes of them when an object they name is destroyed first. The
 * free functions are the callbacks: each appends a record to the Recorder it gets as target. The
 * fixture makes the CAppServer before each test and releases it after, and the tests turn the
 * event loop with qWaitFor before they read the records.
 */
#include "platform/host/TMarshallEvent.h"

#include "platform/host/CAppServer.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {
// Records what each callback saw, on the thread it ran on.
class Recorder : public QObject
{
public:
    struct Call
    {
        const char* kind;
        std::vector<int> values;
        QObject* other;
        QThread* thread;
    };
    // Has no lock: the callbacks append and the tests read on the one thread that turns the event
    // loop.
    std::vector<Call> calls;

    // The cast is unchecked, so these callbacks may only be posted with a Recorder as target.
    static Recorder* of(QObject* target) { return static_cast<Recorder*>(target); }
};

void plain(QObject* target) { Recorder::of(target)->calls.push_back({"plain", {}, nullptr, QThread::currentThread()}); }

void oneInt(QObject* target, int value)
{
    Recorder::of(target)->calls.push_back({"one", {value}, nullptr, QThread::currentThread()});
}

void threeInts(QObject* target, int a, int b, int c)
{
    Recorder::of(target)->calls.push_back({"three", {a, b, c}, nullptr, QThread::currentThread()});
}

void withObject(QObject* target, QObject* other)
{
    Recorder::of(target)->calls.push_back({"object", {}, other, QThread::currentThread()});
}

class TMarshallEventTest : public ::testing::Test
{
protected:
    void SetUp() override { CAppServer::Instance(); }
    void TearDown() override { CAppServer::release(); }
};
} // namespace

TEST_F(TMarshallEventTest, WorkerPostsRunOnTheGuiThreadWithTheirArguments)
{
    Recorder recorder;
    QObject second;
    std::thread worker([&] {
        // The event built and posted by hand, beside the post() helper used below; postEvent takes
        // ownership of it.
        QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(&recorder, &plain));
        TMarshallEvent::post(&recorder, &oneInt, -5);
        TMarshallEvent::post(&recorder, &threeInts, 266, 24, 7);
        TMarshallEvent::post(&recorder, &withObject, &second);
    });
    worker.join();
    EXPECT_TRUE(recorder.calls.empty()); // nothing runs before the GUI thread turns its loop

    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.calls.size() == 4; }, 5000));
    struct Expected
    {
        const char* kind;
        std::vector<int> values;
        QObject* other;
    };
    const Expected expected[] = {
        {"plain", {}, nullptr}, {"one", {-5}, nullptr}, {"three", {266, 24, 7}, nullptr}, {"object", {}, &second}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].kind);
        EXPECT_STREQ(recorder.calls[i].kind, expected[i].kind);
        EXPECT_EQ(recorder.calls[i].values, expected[i].values);
        EXPECT_EQ(recorder.calls[i].other, expected[i].other);
        EXPECT_EQ(recorder.calls[i].thread, CAppServer::guiThread());
    }
}

TEST_F(TMarshallEventTest, ManyWorkersEachGetEveryCallRunOnce)
{
    Recorder recorder;
    constexpr int kThreads = 4;
    constexpr int kPosts = 250;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&recorder, t] {
            // Thread t posts the numbers from t * 250 up, so a value tells its poster: 517 is 2 *
            // 250 + 17, from thread 2.
            for (int i = 0; i < kPosts; ++i)
                TMarshallEvent::post(&recorder, &oneInt, t * kPosts + i);
        });
    for (std::thread& worker : workers)
        worker.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.calls.size() == kThreads * kPosts; }, 10000));
    // -1 lies below every posted value, so the first call of each thread passes the order check.
    std::vector<int> last(kThreads, -1);
    for (const Recorder::Call& call : recorder.calls) {
        const int thread = call.values[0] / kPosts;
        EXPECT_GT(call.values[0], last[thread]); // each poster's order is kept
        last[thread] = call.values[0];
    }
}

TEST_F(TMarshallEventTest, DestroyedTargetCancelsAndDestroyedSecondObjectArrivesNull)
{
    Recorder survivor;
    auto* doomedTarget = new Recorder;
    auto* doomedOther = new QObject;
    TMarshallEvent::post(doomedTarget, &plain);
    TMarshallEvent::post(&survivor, &withObject, doomedOther);
    // Marks the end of the queue: once the survivor has two calls, the turn of the cancelled first
    // post is over too.
    TMarshallEvent::post(&survivor, &plain);
    // Both objects go while their events are still queued, as no loop has turned since the posts.
    delete doomedTarget;
    delete doomedOther;
    ASSERT_TRUE(QTest::qWaitFor([&] { return survivor.calls.size() == 2; }, 5000));
    EXPECT_STREQ(survivor.calls[0].kind, "object");
    EXPECT_EQ(survivor.calls[0].other, nullptr);
}

TEST_F(TMarshallEventTest, NullTargetIsPassedOn)
{
    // Static, so that the lambda reaches them without a capture.
    static int calls = 0;
    // Starts as something other than null, so the last check passes only if the callback stored
    // the null it was given.
    static QObject* seen = reinterpret_cast<QObject*>(1);
    calls = 0;
    TMarshallEvent::post(nullptr, TMarshallEvent::Callback([](QObject* target) {
                             seen = target;
                             ++calls;
                         }));
    ASSERT_TRUE(QTest::qWaitFor([] { return calls == 1; }, 5000));
    EXPECT_EQ(seen, nullptr);
}
