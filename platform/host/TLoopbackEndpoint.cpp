/*
 * Records each sent message under one mutex, wakes the threads waiting on the count, and with echo
 * on passes the message to the receiver on the sending thread.
 */
#include "platform/host/TLoopbackEndpoint.h"

TLoopbackEndpoint::TLoopbackEndpoint(bool echo) : m_echo(echo) {}

void TLoopbackEndpoint::send(std::span<const std::uint8_t> message)
{
    bool echo = false;
    {
        std::lock_guard lock(m_mutex);
        m_messages.emplace_back(message.begin(), message.end());
        echo = m_echo;
    }
    m_sent.notify_all();
    // Called with m_mutex released, so the receiver can call sentMessages() or setEcho() without
    // deadlocking on it.
    if (echo)
        deliver(message);
}

bool TLoopbackEndpoint::inject(std::span<const std::uint8_t> message) { return deliver(message); }

void TLoopbackEndpoint::setEcho(bool echo)
{
    std::lock_guard lock(m_mutex);
    m_echo = echo;
}

std::vector<TLoopbackEndpoint::Message> TLoopbackEndpoint::sentMessages() const
{
    std::lock_guard lock(m_mutex);
    return m_messages;
}

bool TLoopbackEndpoint::waitForSent(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_sent.wait_for(lock, timeout, [&] { return m_messages.size() >= count; });
}
