#include "memory/api/cells/MemAPITask.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "platform/host/TMarshallEvent.h"

#include <QtGlobal>

MemAPITask::~MemAPITask()
{
    requestStop();
    m_thread.join();
}

void MemAPITask::attach(TMemAPIBasic* api, int) { m_api = api; }

void MemAPITask::process(const UINT8*, int, UInt32) {}

void MemAPITask::startOrWake(TMemAPIBasic* api, int element)
{
    {
        std::lock_guard lock(api->m_mutex);
        if (api->isClosing())
            return;
        if (!api->m_task) {
            auto* task = new MemAPITask;
            task->attach(api, 0);
            MemAPITask* body = task;
            if (!api->startWorkerThread(task->m_thread, [body] { body->run(); })) {
                // Every path that hands its marks to a worker still does: the sweeps it asks for
                // run on the GUI thread, from its event loop, so no mark waits and rounds still leave.
                qWarning("MemAPITask: the system gave no thread for the change worker; "
                         "changes are swept on the GUI thread");
                task->m_threadless = true;
                task->m_sleeping.store(true, std::memory_order_release);
            }
            api->m_task = task;
        }
    }
    if (element >= 0)
        api->scanElement(element);
    api->wakeDispatcher();
}

void MemAPITask::startOrWakeCallback(QObject* api, int element)
{
    if (auto* memoryApi = qobject_cast<TMemAPIBasic*>(api))
        startOrWake(memoryApi, element);
}

void MemAPITask::scanElement(int element)
{
    if (m_api && !isStopping())
        m_api->scanElement(element, &m_stop);
}

bool MemAPITask::notify(int element, int param, int channel)
{
    return m_api && m_api->notifyCell(element, param, channel);
}

void MemAPITask::wake()
{
    // A wake still pending already asks for the sweep this one would: the worker clears the
    // flag before it sweeps, so that sweep takes the API mutex after the writer that sees the
    // flag still set released it, and finds its marks. A burst of writes takes neither the wait
    // mutex nor the condition, but for its first wake and the first after each sweep began.
    if (m_woken.load(std::memory_order_acquire))
        return;
    std::unique_lock lock(m_waitMutex);
    if (m_woken.exchange(true, std::memory_order_acq_rel))
        return;
    if (m_api)
        m_api->changeWorkerWoken();
    if (m_threadless) {
        if (m_api && !isStopping())
            TMarshallEvent::post(m_api, &MemAPITask::sweepCallback, 0);
        return;
    }
    m_wakeCondition.notify_all();
}

void MemAPITask::sweepCallback(QObject* api, int)
{
    auto* memoryApi = qobject_cast<TMemAPIBasic*>(api);
    if (!memoryApi)
        return;
    // The worker a wake was posted for may have been stopped meanwhile; the API's present one
    // is asked, under its mutex, and swept for only while nothing stops it. A stop that comes
    // from another thread during the sweep leaves the worker to be deleted here, at its end.
    MemAPITask* task = nullptr;
    {
        std::lock_guard lock(memoryApi->m_mutex);
        task = memoryApi->m_task;
        if (!task || !task->m_threadless || task->isStopping())
            return;
        ++task->m_sweepsInPlace;
    }
    task->sweepInPlace();
    bool abandoned = false;
    {
        std::lock_guard lock(memoryApi->m_mutex);
        abandoned = --task->m_sweepsInPlace == 0 && task->m_abandoned;
    }
    if (abandoned)
        delete task;
}

bool MemAPITask::abandonWhileSweeping()
{
    if (!m_threadless || m_sweepsInPlace == 0)
        return false;
    m_abandoned = true;
    requestStop();
    return true;
}

void MemAPITask::sweepInPlace()
{
    {
        std::lock_guard lock(m_waitMutex);
        m_sleeping.store(false, std::memory_order_release);
        m_woken.store(false, std::memory_order_release);
    }
    m_api->sweepElements(&m_stop);
    m_api->sweepElements(&m_stop);
    bool settled = false;
    {
        std::lock_guard lock(m_waitMutex);
        // A wake during the sweep has posted a sweep of its own.
        settled = !m_woken.load(std::memory_order_acquire) && m_api->changeWorkerSettled();
        m_sleeping.store(true, std::memory_order_release);
    }
    if (settled)
        m_api->postRefreshBatch();
}

void MemAPITask::requestStop()
{
    std::unique_lock lock(m_waitMutex);
    m_stop.store(true, std::memory_order_release);
    m_woken.store(true, std::memory_order_release);
    m_wakeCondition.notify_all();
}

void MemAPITask::run()
{
    m_woken.store(false, std::memory_order_release);
    if (!m_api)
        return;
    while (!isStopping()) {
        // Two sweeps: observers of the first may flag cells of elements already passed.
        m_api->sweepElements(&m_stop);
        m_api->sweepElements(&m_stop);
        // Every wake so far is swept for: the refreshes held back for the burst may run. Tested
        // under the wait mutex, so a wake that comes later marks the worker busy again.
        bool settled = false;
        {
            std::lock_guard lock(m_waitMutex);
            settled = !m_woken.load(std::memory_order_acquire) && m_api->changeWorkerSettled();
        }
        if (settled)
            m_api->postRefreshBatch();
        std::unique_lock lock(m_waitMutex);
        // The flag is tested and cleared under the wait mutex that every wake takes, so a wake
        // between the sweep and the sleep is not lost.
        while (!m_woken.load(std::memory_order_acquire)) {
            m_sleeping.store(true, std::memory_order_release);
            m_wakeCondition.wait(lock);
            m_sleeping.store(false, std::memory_order_release);
        }
        m_woken.store(false, std::memory_order_release);
    }
    // A batch held back for a sweep that a stop cut short runs without it.
    if (m_api->changeWorkerSettled())
        m_api->postRefreshBatch();
}
