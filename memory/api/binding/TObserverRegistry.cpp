/*
 * Maps cell keys and cell ranges to shared proxies and fans each change out to the proxies that
 * match it. Registration fills the two tables and connects watchers under the API mutex; a
 * notification copies the matching references under that mutex, lets it go, and only then calls
 * the proxies.
 */
#include "memory/api/binding/TObserverRegistry.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/binding/TMemProxyBasic.h"
#include "memory/api/binding/TObserverProxy.h"

#include <QThread>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// A proxy may be let go by whichever thread notified it last; it is destroyed on its own thread.
void destroyProxy(TObserverProxy* proxy)
{
    // A proxy on another thread is deleted by that thread's event loop, since a direct delete
    // could collide with an event being delivered to it there.
    if (proxy->thread() == QThread::currentThread())
        delete proxy;
    else
        proxy->deleteLater();
}

// Deleter for the meter hub: dropping the last reference must leave the object to its owner.
void keepProxy(TObserverProxy*) {}

} // namespace

TObserverRegistry::TObserverRegistry(TMemAPIBasic& api) : m_api(api) {}

TObserverRegistry::~TObserverRegistry() { clear(); }

TObserverRegistry::ProxyRef TObserverRegistry::find(UInt32 key) const
{
    std::lock_guard lock(m_api);
    return m_proxies.value(key);
}

bool TObserverRegistry::hasObserver(UInt32 key) const
{
    std::lock_guard lock(m_api);
    // value() gives a null reference for an unknown key and inserts nothing, unlike operator[].
    if (m_proxies.value(key))
        return true;
    return std::any_of(m_ranges.begin(), m_ranges.end(), [key](const RangeEntry& r) { return r.range.contains(key); });
}

void TObserverRegistry::collectRanges(UInt32 key, std::vector<ProxyRef>& proxies) const
{
    for (const RangeEntry& entry : m_ranges) {
        if (entry.range.contains(key))
            proxies.push_back(entry.proxy);
    }
}

TObserverProxy* TObserverRegistry::findObserver(UInt32 key) const { return find(key).get(); }

int TObserverRegistry::proxyCount() const
{
    std::lock_guard lock(m_api);
    return int(m_proxies.size());
}

void TObserverRegistry::notifyObserver(UInt32 key, const UINT8* data) { notifyIfObserved(key, data); }

bool TObserverRegistry::notifyIfObserved(UInt32 key, const UINT8* data)
{
    std::vector<ProxyRef> proxies;
    {
        std::lock_guard lock(m_api);
        if (ProxyRef proxy = m_proxies.value(key))
            proxies.push_back(std::move(proxy));
        if (!m_ranges.empty())
            collectRanges(key, proxies);
    }
    // Notified outside the API mutex: a watcher's reaction may wait for work that needs it.
    for (const ProxyRef& proxy : proxies)
        proxy->notify(data);
    // True means a proxy is registered, not that a watcher is connected: removeObserver leaves
    // ordinary proxies in place.
    return !proxies.empty();
}

void TObserverRegistry::notifyEach(const UInt32* keys, size_t count)
{
    std::vector<ProxyRef> proxies;
    proxies.reserve(count);
    {
        std::lock_guard lock(m_api);
        for (size_t i = 0; i < count; ++i) {
            if (const auto it = m_proxies.constFind(keys[i]); it != m_proxies.cend() && *it)
                proxies.push_back(*it);
            // A range holding three of the keys is appended three times; off the GUI thread its
            // proxy's pending flag merges the calls made before the refresh is handled.
            if (!m_ranges.empty())
                collectRanges(keys[i], proxies);
        }
    }
    for (const ProxyRef& proxy : proxies)
        proxy->notify(nullptr);
}

void TObserverRegistry::clear()
{
    // The tables are swapped into locals that outlive the lock, so the references are dropped, and
    // proxies possibly destroyed, after the API mutex is released.
    QHash<UInt32, ProxyRef> released;
    std::vector<RangeEntry> releasedRanges;
    {
        std::lock_guard lock(m_api);
        released.swap(m_proxies);
        releasedRanges.swap(m_ranges);
    }
}

void TObserverRegistry::addObserver(TMemProxyBasic* watcher, UInt32 key, TObserverProxy* proxy, bool direct)
{
    std::lock_guard lock(m_api);
    if (m_api.isClosing())
        return;
    ProxyRef& entry = m_proxies[key];
    if (!entry) {
        // The registry takes ownership of a given proxy, except at the meter hub's key; direct
        // matters only when a new proxy is made here.
        if (proxy)
            entry = ProxyRef(proxy, key == kMeterHubKey ? &keepProxy : &destroyProxy);
        else
            entry = ProxyRef(new TObserverProxy(direct), &destroyProxy);
        entry->setRefreshCarrier(&m_api);
    }
    connectWatcher(watcher, key, entry.get());
}

void TObserverRegistry::connectWatcher(TMemProxyBasic* watcher, UInt32 key, TObserverProxy* proxy)
{
    // A watcher that is no QObject still gets its key's proxy registered, but no connection.
    auto* object = dynamic_cast<QObject*>(watcher);
    if (!object)
        return;
    // One connection per watcher and proxy, whatever the number of registrations.
    TMemProxyBasic::Watch* watch = watcher->findWatch(key);
    if (watch && watch->proxy == proxy && watch->connection) {
        watch->kept = true;
        return;
    }
    // Direct: a direct proxy calls its watchers in the notifying thread, and the others emit on
    // the GUI thread, where the watchers live.
    QMetaObject::Connection connection = QObject::connect(
        proxy, &TObserverProxy::trigger, object,
        [watcher](const UINT8* data, int kind, UInt32 extra) { watcher->process(data, kind, extra); },
        Qt::DirectConnection);
    // The key's watch names another proxy or a dead connection: it is replaced in place, so the
    // watcher keeps one watch per key.
    if (watch) {
        QObject::disconnect(watch->connection);
        *watch = {key, proxy, std::move(connection), true};
    } else {
        watcher->addWatch({key, proxy, std::move(connection), true});
    }
}

void TObserverRegistry::addRangeObserver(TMemProxyBasic* watcher, const TCellRange& range)
{
    std::lock_guard lock(m_api);
    if (m_api.isClosing() || range.params <= 0 || range.channels <= 0)
        return;
    // Equal ranges share one entry. Entries are only appended until clear(), so a position stays
    // valid as a key: the third range gives 0xF0000002.
    auto it = std::find_if(m_ranges.begin(), m_ranges.end(), [&](const RangeEntry& r) { return r.range == range; });
    if (it == m_ranges.end()) {
        ProxyRef proxy(new TObserverProxy(false), &destroyProxy);
        proxy->setRefreshCarrier(&m_api);
        it = m_ranges.insert(m_ranges.end(), RangeEntry{range, std::move(proxy)});
    }
    connectWatcher(watcher, kRangeKeyBase + UInt32(it - m_ranges.begin()), it->proxy.get());
}

void TObserverRegistry::removeRangeObserver(TMemProxyBasic* watcher, const TCellRange& range)
{
    std::lock_guard lock(m_api);
    // The position found here rebuilds the key that addRangeObserver connected under.
    const auto it = std::find_if(m_ranges.begin(), m_ranges.end(), [&](const RangeEntry& r) { return r.range == range; });
    if (watcher && it != m_ranges.end())
        watcher->releaseWatch(kRangeKeyBase + UInt32(it - m_ranges.begin()));
}

void TObserverRegistry::removeObserver(TMemProxyBasic* watcher, UInt32 key)
{
    std::lock_guard lock(m_api);
    if (watcher)
        watcher->releaseWatch(key);
    // Runs even without a watcher, and frees the key for another hub.
    if (key == kMeterHubKey)
        m_proxies.remove(key);
}
