#include "memory/api/cells/TJoinedThread.h"

#include <pthread.h>

#include <chrono>
#include <system_error>

namespace {

// The kernel keeps 15 characters of a thread's name.
constexpr size_t kThreadNameChars = 15;

} // namespace

TJoinedThread::TJoinedThread(std::string name) : m_name(std::move(name)) {}

TJoinedThread::~TJoinedThread() { join(); }

bool TJoinedThread::start(std::function<void()> body)
{
    if (m_started)
        return false;
    try {
        m_thread = std::thread([this, body = std::move(body)] {
            // Named by itself, so the name is there before the body runs.
            ::pthread_setname_np(::pthread_self(), m_name.substr(0, kThreadNameChars).c_str());
            body();
            std::lock_guard lock(m_mutex);
            m_ended = true;
            m_endedCondition.notify_all();
        });
    } catch (const std::system_error&) {
        return false;
    }
    m_started = true;
    return true;
}

void TJoinedThread::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool TJoinedThread::joinFor(int timeoutMs)
{
    if (!m_thread.joinable())
        return true;
    {
        std::unique_lock lock(m_mutex);
        if (!m_endedCondition.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_ended; }))
            return false;
    }
    // The body has returned: what is left is the thread's own end, which takes no lock of ours.
    m_thread.join();
    return true;
}
