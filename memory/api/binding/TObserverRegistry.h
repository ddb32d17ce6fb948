#pragma once
// The memory API's observer registry: at most one TObserverProxy per observer key, created by
// the first registration at the key and kept until the registry is cleared at shutdown, so that
// a notifier never finds a key's proxy gone while the API lives. Every look-up, insertion and
// removal runs under the API mutex. The meter hub is registered here but owned by the API.

#include "memory/api/binding/IObserverRegistry.h"

#include <QHash>

#include <memory>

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

private:
    using ProxyRef = std::shared_ptr<TObserverProxy>;

    ProxyRef find(UInt32 key) const;

    TMemAPIBasic& m_api;
    QHash<UInt32, ProxyRef> m_proxies; // guarded by the API mutex
};
