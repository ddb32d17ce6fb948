#pragma once
// The observer interface: what every watcher of a cell implements (bound widgets, notifiers,
// the name observer) and what the change worker implements to be attached to the memory API.
// Not a Qt object; watchers that receive the trigger signal are Qt objects deriving from it.

#include "memory/api/cells/ApiTypes.h"

#include <atomic>
#include <cstdint>

class TMemAPIBasic;

class TMemProxyBasic
{
public:
    // Bits of proxyFlags().
    static constexpr uint8_t kConnected = 1;
    static constexpr uint8_t kEventFilterInstalled = 2;

    TMemProxyBasic() = default;
    virtual ~TMemProxyBasic() = default;
    TMemProxyBasic(const TMemProxyBasic&) = delete;
    TMemProxyBasic& operator=(const TMemProxyBasic&) = delete;

    // Binds to the memory API at a channel, layer strip or effect unit.
    virtual void attach(TMemAPIBasic* api, int channel) = 0;
    // Reacts to the watched cell; kind 0 is a refresh from memory.
    virtual void process(const UINT8* data, int kind, UInt32 extra) = 0;

    TMemAPIBasic* memoryApi() const { return m_api; }
    // Refresh events posted for this watcher and not yet handled; changed only atomically.
    std::atomic<uint32_t>& pendingRefreshes() { return m_pendingRefreshes; }
    uint8_t proxyFlags() const { return m_proxyFlags; }

protected:
    TMemAPIBasic* m_api = nullptr;
    std::atomic<uint32_t> m_pendingRefreshes{0};
    uint8_t m_proxyFlags = 0;
};
