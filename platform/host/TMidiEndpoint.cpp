/*
 * Holds one mutex while replacing or running the receiver, so the receiver must not call either
 * method.
 */
#include "platform/host/TMidiEndpoint.h"

void TMidiEndpoint::setReceiver(Receiver receiver)
{
    std::lock_guard lock(m_mutex);
    m_receiver = std::move(receiver);
}

bool TMidiEndpoint::deliver(std::span<const std::uint8_t> message)
{
    std::lock_guard lock(m_mutex);
    if (!m_receiver)
        return false;
    m_receiver(message);
    return true;
}
