// The memory API's joined worker thread: nothing of the thread outlives its join, its thread-local
// data included; a bounded join gives up while the body runs; it runs once, under its name.

#include "memory/api/cells/TJoinedThread.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace {

std::atomic<bool> g_releaseEnd{false};
std::atomic<bool> g_threadDataGone{false};

// Thread-local data whose release at the thread's end waits until the test lets it go: a join
// that returned before it would find it still there.
struct SlowThreadData
{
    ~SlowThreadData()
    {
        while (!g_releaseEnd.load())
            std::this_thread::yield();
        g_threadDataGone.store(true);
    }
    int touched = 0;
};
thread_local SlowThreadData t_slowData;

TEST(JoinedThread, AJoinReturnsOnlyOnceTheThreadsOwnDataIsReleased)
{
    g_releaseEnd.store(false);
    g_threadDataGone.store(false);
    TJoinedThread thread("slow end");
    ASSERT_TRUE(thread.start([] { ++t_slowData.touched; }));
    // Lets the thread's end go on a little later, from elsewhere.
    std::thread releaser([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        g_releaseEnd.store(true);
    });
    thread.join();
    EXPECT_TRUE(g_threadDataGone.load());
    releaser.join();
}

TEST(JoinedThread, ABoundedJoinGivesUpWhileTheBodyRunsAndJoinsOnceItHasReturned)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool finish = false;
    std::atomic<bool> returned{false};
    TJoinedThread thread("bounded");
    ASSERT_TRUE(thread.start([&] {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return finish; });
        returned = true;
    }));
    EXPECT_FALSE(thread.joinFor(10));
    EXPECT_FALSE(returned);
    {
        std::lock_guard lock(mutex);
        finish = true;
    }
    changed.notify_all();
    // A bound only to catch a hang.
    EXPECT_TRUE(thread.joinFor(60000));
    EXPECT_TRUE(returned);
    EXPECT_TRUE(thread.joinFor(0)) << "joined already";
}

TEST(JoinedThread, TheBodyRunsOnceOnAThreadOfItsNameAndTheDestructorWaitsForIt)
{
    std::string name;
    std::atomic<int> runs{0};
    {
        TJoinedThread thread("TBulkTaskThread");
        ASSERT_TRUE(thread.start([&] {
            char buffer[32] = {};
            ::pthread_getname_np(::pthread_self(), buffer, sizeof buffer);
            name = buffer;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            runs.fetch_add(1);
        }));
        EXPECT_FALSE(thread.start([&] { runs.fetch_add(100); })) << "a second start";
    }
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(name, "TBulkTaskThread");
}

TEST(JoinedThread, AThreadNeverStartedJoinsAtOnce)
{
    TJoinedThread thread("idle");
    thread.join();
    EXPECT_TRUE(thread.joinFor(0));
}

} // namespace
