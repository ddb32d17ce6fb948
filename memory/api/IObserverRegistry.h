#pragma once
// The observer registry as the change dispatch sees it: whether a cell's observer key has an
// observer proxy, and notifying that proxy. The registry of observer proxies implements it and
// is installed on the memory API, which owns it; without one, no cell has observers.

#include "memory/api/ApiTypes.h"

#include <cstdint>

// Observer key of a cell: element << 20 | channel << 12 | parameter.
constexpr UInt32 makeMemAddress(int element, int param, int channel)
{
    return UInt32(element) << 20 | UInt32(channel) << 12 | UInt32(param);
}

class IObserverRegistry
{
public:
    virtual ~IObserverRegistry() = default;
    // Called from any thread without the API mutex.
    virtual bool hasObserver(UInt32 key) const = 0;
    // Notifies the proxy at the key: at once, or re-posted to the GUI thread. Nothing when the
    // key has none. Called from any thread without the API mutex.
    virtual void notifyObserver(UInt32 key, const UINT8* data) = 0;
    // Drops every proxy; the memory API calls it while it shuts down.
    virtual void clear() = 0;
};
