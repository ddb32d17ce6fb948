#pragma once
// An in-memory MIDI device: it keeps every message the host sends it and, while echo is on,
// sends each straight back, so a port pair on it answers every output on its input. inject()
// plays a message as if the device had sent it.

#include "platform/host/TMidiEndpoint.h"

#include <chrono>
#include <condition_variable>
#include <vector>

class TLoopbackEndpoint final : public TMidiEndpoint
{
public:
    using Message = std::vector<std::uint8_t>;

    explicit TLoopbackEndpoint(bool echo = true);

    void send(std::span<const std::uint8_t> message) override;
    // False when no input port listens.
    bool inject(std::span<const std::uint8_t> message);

    void setEcho(bool echo);
    std::vector<Message> sentMessages() const;
    // Waits until at least count messages were sent, or the timeout passed.
    bool waitForSent(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_sent;
    std::vector<Message> m_messages;
    bool m_echo;
};
