#pragma once
// The far side of a MIDI port as the host's MIDI services see it: a device, the console
// emulator or an in-memory loopback.
//
// The services call send() with one complete message at a time (system-exclusive F0 ... F7, or
// a channel or system message of 1-3 bytes), on the sending client's thread but never twice at
// once for one endpoint. The device hands its own complete messages to deliver(), on any
// thread; they reach the input port the endpoint is attached to, and are dropped while it is
// attached to none.

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>

class TMidiEndpoint
{
public:
    using Receiver = std::function<void(std::span<const std::uint8_t> message)>;

    TMidiEndpoint() = default;
    TMidiEndpoint(const TMidiEndpoint&) = delete;
    TMidiEndpoint& operator=(const TMidiEndpoint&) = delete;
    virtual ~TMidiEndpoint() = default;

    // One complete message from the host to the device.
    virtual void send(std::span<const std::uint8_t> message) = 0;

    // Set by the services when they attach the endpoint to an input port, cleared (an empty
    // receiver) when they detach it; once this returns, the old receiver is not called again.
    void setReceiver(Receiver receiver);

protected:
    // One complete message from the device to the host; false when no input port listens.
    bool deliver(std::span<const std::uint8_t> message);

private:
    std::mutex m_mutex; // held while the receiver runs, so detaching waits for a delivery
    Receiver m_receiver;
};
