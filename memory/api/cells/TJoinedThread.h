#pragma once
// A worker thread of the memory API that its owner joins. When join() returns, the thread has
// ended completely: its body, its thread-local destructors and the toolkit's per-thread data of a
// thread that used Qt are all gone, so the process may end right after and nothing of the worker
// is left for the leak check at exit. (A QThread's wait() returns before its thread has released
// that data.)
//
// The body runs at the scheduling priority of the thread that starts it, which for the editor's
// threads is the system's normal one, and under the name given (at most 15 characters show).
//
// Threads: constructed, started, joined and destroyed on one owning thread; the destructor joins.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class TJoinedThread
{
public:
    explicit TJoinedThread(std::string name);
    ~TJoinedThread();
    TJoinedThread(const TJoinedThread&) = delete;
    TJoinedThread& operator=(const TJoinedThread&) = delete;

    // Runs body on a new thread; false when the system gave no thread (nothing runs then) or the
    // thread was started before.
    bool start(std::function<void()> body);
    // Waits until the thread has ended completely; at once when it never started or was joined.
    void join();
    // The same, giving up after timeoutMs: true when the thread has ended and is joined.
    bool joinFor(int timeoutMs);

private:
    const std::string m_name;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_endedCondition;
    bool m_started = false; // owning thread only
    bool m_ended = false;   // guarded by m_mutex
};
