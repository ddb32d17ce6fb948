#pragma once
// The reader of incoming console messages: the memory API implements it as a secondary base
// and the MIDI port object hands it every complete system-exclusive message.

#include <cstdint>

class TMIDIReaderRefConInterface
{
public:
    // One complete message, F0 included, exactly length bytes; returns the length taken.
    // Called on the host's MIDI thread inside the event filter's mutex.
    virtual int receive(int length, const uint8_t* message) = 0;
    // Around the messages of one event list from the host: a reader may hold back work that
    // every message of the list would repeat (refreshes of what they write) until its end.
    // Called in pairs on the MIDI thread.
    virtual void beginReceiveBurst() {}
    virtual void endReceiveBurst() {}
    // The port object's selection changed: the messages come from, and go to, other ports now.
    // Any thread (a host's project open may select the ports from its own), without the reader's
    // locks held.
    virtual void portsChanged() {}
    // The same, just before the port object reaches the other ports, so that nothing the reader
    // decides about the ports before is taken for them after.
    virtual void portsChanging() {}

protected:
    ~TMIDIReaderRefConInterface() = default;
};

// The user's choice to work online, as the MIDI port object reads it before every send.
// The memory API implements it; the flag is read without a lock from any sending thread.
class IMIDIOnlineSwitch
{
public:
    virtual bool isOnline() const = 0;

protected:
    ~IMIDIOnlineSwitch() = default;
};
