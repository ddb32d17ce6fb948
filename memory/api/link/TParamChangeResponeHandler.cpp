/*
 * Turns a console answer that arrives on another thread into a blocking call. The sender sleeps on
 * a condition variable until complete() stores a code or the deadline passes. Flag, code and
 * values change together under one mutex. An object serves one request, as its completed flag is
 * never reset.
 */
#include "memory/api/link/TParamChangeResponeHandler.h"

#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/link/TransferResult.h"

TParamChangeResponeHandler::TParamChangeResponeHandler(TMemAPIBasic* api, int key1, int key2, int key3, int mode)
    : m_api(api),
      m_key1(key1),
      m_key2(key2),
      m_key3(key3),
      m_mode(mode),
      m_result(kTransferTimedOut)
{
    if (m_api)
        m_api->setResponseWaiter(this);
}

TParamChangeResponeHandler::~TParamChangeResponeHandler()
{
    if (m_api)
        m_api->withdrawResponseWaiter(this);
}

int TParamChangeResponeHandler::sendAndWait(const uint8_t* message, int length, int timeoutMs)
{
    if (!m_api)
        return kTransferTimedOut;
    IApiClock& clock = m_api->apiClock();
    // Taken before sending, so time spent in sendMessage counts against timeoutMs.
    const int64_t deadline = clock.nowMs() + timeoutMs;
    m_api->sendMessage(length, message);
    int result = kTransferTimedOut;
    {
        std::unique_lock lock(m_mutex);
        clock.waitUntil(m_answered, lock, deadline, [this] { return m_completed; });
        // Copied under the lock: a completion between here and the withdrawal can still change
        // result(), not the code returned.
        result = m_result;
    }
    // One request, one answer: a late answer finds no waiter.
    m_api->withdrawResponseWaiter(this);
    return result;
}

void TParamChangeResponeHandler::complete(int code, std::span<const int32_t> values)
{
    {
        std::lock_guard lock(m_mutex);
        // An answer (0) followed by a cancel (1223) stays 0 and keeps its values.
        if (m_completed)
            return;
        m_completed = true;
        m_result = code;
        m_values.assign(values.begin(), values.end());
    }
    // Notified after unlocking, so the woken thread need not block on m_mutex.
    m_answered.notify_all();
}

bool TParamChangeResponeHandler::waitsFor(int mode, int key1, int key2, int key3) const
{
    return mode == m_mode && key1 == m_key1 && key2 == m_key2 && key3 == m_key3;
}

int TParamChangeResponeHandler::result() const
{
    std::lock_guard lock(m_mutex);
    return m_result;
}

std::vector<int32_t> TParamChangeResponeHandler::values() const
{
    std::lock_guard lock(m_mutex);
    return m_values;
}
