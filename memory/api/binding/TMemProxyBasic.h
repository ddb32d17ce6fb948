#pragma once
// The observer interface: what every watcher of a cell implements (bound widgets, notifiers,
// the name observer) and what the change worker implements to be attached to the memory API.
// Not a Qt object; watchers that receive the trigger signal are Qt objects deriving from it.

#include "memory/api/cells/ApiTypes.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <vector>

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

    // The registry's connection of this watcher to the observer proxy at one key; the watcher
    // keeps its own so that a destroyed watcher takes them along. Under the API mutex.
    struct Watch
    {
        UInt32 key;
        const QObject* proxy;
        QMetaObject::Connection connection;
        bool kept; // false: let go when the re-keying ends
    };
    Watch* findWatch(UInt32 key)
    {
        for (Watch& watch : m_watches) {
            if (watch.key == key)
                return &watch;
        }
        return nullptr;
    }
    void addWatch(Watch watch) { m_watches.push_back(std::move(watch)); }
    // Disconnects the watch at the key; while re-keying it is only marked, and stays connected
    // when the new registration asks for the key again.
    void releaseWatch(UInt32 key)
    {
        Watch* watch = findWatch(key);
        if (!watch)
            return;
        if (m_rekeying) {
            watch->kept = false;
            return;
        }
        QObject::disconnect(watch->connection);
        m_watches.erase(m_watches.begin() + (watch - m_watches.data()));
    }
    // A watcher bound anew (a layer change) keeps the connections of the keys it registers
    // again and lets go of the others once endRekey runs.
    void beginRekey() { m_rekeying = true; }
    void endRekey()
    {
        m_rekeying = false;
        std::erase_if(m_watches, [](const Watch& watch) {
            if (!watch.kept)
                QObject::disconnect(watch.connection);
            return !watch.kept;
        });
    }
    // Refresh events posted for this watcher and not yet handled; changed only atomically.
    std::atomic<uint32_t>& pendingRefreshes() { return m_pendingRefreshes; }
    uint8_t proxyFlags() const { return m_proxyFlags; }

protected:
    TMemAPIBasic* m_api = nullptr;
    std::atomic<uint32_t> m_pendingRefreshes{0};
    uint8_t m_proxyFlags = 0;

private:
    std::vector<Watch> m_watches;
    bool m_rekeying = false;
};
