#pragma once
// What the MIDI port object and the event filter need of the editor object that owns them:
// the host connection through which they reach the host's port enumerator and port manager,
// the identity the port manager is told as the client, and the memory API once it exists.
// The editor object implements it.

#include "memory/api/link/TMIDIReaderRefConInterface.h"
#include "platform/com/ComBase.h"

class IMIDIEditorObject
{
public:
    // The host connection of the last MPConnect, not referenced for the caller; null when none.
    virtual IUnknown* hostConnection() = 0;
    // The editor object's class identifier and its unknown, as the port manager's client.
    virtual const CLSID& clientId() const = 0;
    virtual IUnknown* clientUnknown() = 0;
    // The memory API as the reader of console messages; null until it is created.
    virtual TMIDIReaderRefConInterface* memAPI() = 0;

protected:
    ~IMIDIEditorObject() = default;
};
