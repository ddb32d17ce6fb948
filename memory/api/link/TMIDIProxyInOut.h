#pragma once
// The MIDI port object as the memory API holds it: incoming messages pass through receive to
// the reader, outgoing ones leave through send; the memory API owns it and deletes it through
// this interface.

#include "memory/api/link/TMIDIReaderRefConInterface.h"

#include <QUuid>

#include <cstdint>

class TMIDIProxyInOut : public TMIDIReaderRefConInterface
{
public:
    virtual ~TMIDIProxyInOut() = default;
    // One complete message F0 ... F7; false when it could not be handed to the host.
    virtual bool send(int length, const uint8_t* message) = 0;
    // Direction false is the input, true the output.
    virtual QUuid selectedPort(bool output) const = 0;
    virtual void setPorts(const QUuid& input, const QUuid& output) = 0;
};
