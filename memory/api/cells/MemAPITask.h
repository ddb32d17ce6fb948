#pragma once
// The change worker: a thread that sweeps the whole memory whenever it is woken, so that cells
// flagged by link rules or by writers that do not dispatch (library recalls, transfers, batched
// writes) are notified and sent. Writers scan their own element at once in their own thread;
// each flag is consumed by whichever scan finds it first, under the API mutex.
//
// Created on the GUI thread by startOrWake (or on the caller's thread for a direct scan
// request), stopped, joined and deleted by TMemAPIBasic::stopMemAPITask. Its thread is joined:
// nothing of it outlives the stop.

#include "memory/api/binding/TMemProxyBasic.h"
#include "memory/api/cells/TJoinedThread.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class QObject;

class MemAPITask : public TMemProxyBasic
{
public:
    MemAPITask() = default;
    ~MemAPITask() override;

    // Stores the memory API; called before the thread starts.
    void attach(TMemAPIBasic* api, int channel) override;
    void process(const UINT8* data, int kind, UInt32 extra) override;

    // Creates and starts the API's worker unless it has one (or is closing), scans the element
    // (when not negative) in the calling thread and wakes the worker. When the system gives no
    // thread, the failure is logged and the worker stays without one: each wake then posts its
    // double sweep to the GUI thread's event loop.
    static void startOrWake(TMemAPIBasic* api, int element);
    // The same, as the routine a marshal event runs on the GUI thread.
    static void startOrWakeCallback(QObject* api, int element);

    void scanElement(int element);
    bool notify(int element, int param, int channel);

    // A wake that arrives while the worker sweeps gives exactly one further double sweep.
    void wake();
    void requestStop();
    // A worker without a thread whose sweep runs on the GUI thread is stopped and left to that
    // sweep to delete: true then, and the caller must not delete it. Under the API mutex.
    bool abandonWhileSweeping();
    // Waits for the thread's end after requestStop.
    void join() { m_thread.join(); }
    bool isStopping() const { return m_stop.load(std::memory_order_acquire); }
    // Asleep with no wake pending: every wake so far has been swept for. The wake flag is read
    // first: the worker clears it after it has stopped sleeping, so a cleared flag read here
    // comes with the sleep already ended, never with a sleep seen from before the wake.
    bool isIdle() const
    {
        return !m_woken.load(std::memory_order_acquire) && m_sleeping.load(std::memory_order_acquire);
    }

private:
    void run();
    // A threadless worker's sweep, run from the GUI thread's event loop.
    static void sweepCallback(QObject* api, int);
    void sweepInPlace();

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_woken{false};
    std::atomic<bool> m_sleeping{false};
    // Set once, before the API holds the worker: the system gave it no thread.
    bool m_threadless = false;
    // A threadless worker's sweeps running on the GUI thread, and a stop that came meanwhile;
    // under the API mutex.
    int m_sweepsInPlace = 0;
    bool m_abandoned = false;
    std::mutex m_waitMutex;
    std::condition_variable m_wakeCondition;
    // Last: joined first of the members, while the state its loop reads is still there.
    TJoinedThread m_thread{"MemAPITask"};
};
