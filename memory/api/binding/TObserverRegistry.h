#pragma once
// The memory API's observer registry: at most one TObserverProxy per observer key, created by
// the first registration at the key and kept until the registry is cleared at shutdown, so that
// a notifier never finds a key's proxy gone while the API lives. Every look-up, insertion and
// removal runs under the API mutex. The meter hub is registered here but owned by the API.

#include "memory/api/binding/IObserverRegistry.h"

#include <QHash>

#include <memory>
#include <vector>

class TMemAPIBasic;
class TMemProxyBasic;
class TObserverProxy;

// Keys no cell produces.
inline constexpr UInt32 kMeterHubKey = 0xbeafdead;
inline constexpr UInt32 kClockKey = 0xdeadbeef;

class TObserverRegistry : public IObserverRegistry
{
public:
    explicit TObserverRegistry(TMemAPIBasic& api);
    ~TObserverRegistry() override;

    bool hasObserver(UInt32 key) const override;
    // The proxy is held while it runs, so clearing the registry meanwhile cannot destroy it.
    void notifyObserver(UInt32 key, const UINT8* data) override;
    bool notifyIfObserved(UInt32 key, const UINT8* data) override;
    // Every key looked up under one hold of the API mutex: a burst of writes meets the GUI
    // thread's reads at that mutex once per write, not once per notified cell.
    void notifyEach(const UInt32* keys, size_t count) override;
    void clear() override;

    // Makes sure a proxy exists at the key (the given one when the key is free, else a new one
    // that is direct when asked) and connects a Qt watcher's process() to its trigger().
    // Nothing while the API is closing.
    void addObserver(TMemProxyBasic* watcher, UInt32 key, TObserverProxy* proxy, bool direct) override;
    // Disconnects the watcher; the proxy stays registered, except the meter hub, which leaves
    // the registry (and lives on with its owner).
    void removeObserver(TMemProxyBasic* watcher, UInt32 key) override;
    TObserverProxy* findObserver(UInt32 key) const override;
    int proxyCount() const;

    // One proxy per distinct range, kept like the keys' proxies; the watcher's connection to it
    // is held under the range's own key (kRangeKeyBase + its number), which no cell produces.
    // A change of a cell reaches its key's proxy first, then the proxies of the ranges that
    // hold it.
    void addRangeObserver(TMemProxyBasic* watcher, const TCellRange& range) override;
    void removeRangeObserver(TMemProxyBasic* watcher, const TCellRange& range) override;
    static constexpr UInt32 kRangeKeyBase = 0xF0000000u;

private:
    using ProxyRef = std::shared_ptr<TObserverProxy>;
    struct RangeEntry
    {
        TCellRange range;
        ProxyRef proxy;
    };

    ProxyRef find(UInt32 key) const;
    // Under the API mutex: the proxies of the ranges that hold the key, appended.
    void collectRanges(UInt32 key, std::vector<ProxyRef>& proxies) const;
    // Under the API mutex: connects the watcher's process() to the proxy, once per key.
    void connectWatcher(TMemProxyBasic* watcher, UInt32 key, TObserverProxy* proxy);

    TMemAPIBasic& m_api;
    QHash<UInt32, ProxyRef> m_proxies; // guarded by the API mutex
    std::vector<RangeEntry> m_ranges;  // guarded by the API mutex; never shrinks while the API lives
};
