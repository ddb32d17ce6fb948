#pragma once
// The observer registry as the memory API sees it: whether a cell's observer key has an
// observer proxy, notifying that proxy, and connecting watchers to it. TObserverRegistry is the
// memory API's own; tests may install one that only counts notifications.

#include "memory/api/cells/ApiTypes.h"

#include <cstddef>
#include <cstdint>

class TMemProxyBasic;
class TObserverProxy;

// Observer key of a cell: element << 20 | channel << 12 | parameter.
constexpr UInt32 makeMemAddress(int element, int param, int channel)
{
    return UInt32(element) << 20 | UInt32(channel) << 12 | UInt32(param);
}

// A block of cells of one element: the parameters first .. first + params - 1 of the channels
// firstChannel .. firstChannel + channels - 1.
struct TCellRange
{
    int element = 0;
    int firstParam = 0;
    int params = 0;
    int firstChannel = 0;
    int channels = 0;

    bool contains(UInt32 key) const
    {
        const int e = int(key >> 20), c = int(key >> 12 & 0xFF), p = int(key & 0xFFF);
        return e == element && p >= firstParam && p < firstParam + params && c >= firstChannel
            && c < firstChannel + channels;
    }
    bool operator==(const TCellRange&) const = default;
};

class IObserverRegistry
{
public:
    virtual ~IObserverRegistry() = default;
    // Called from any thread without the API mutex.
    virtual bool hasObserver(UInt32 key) const = 0;
    // Notifies the proxy at the key: at once, or re-posted to the GUI thread. Nothing when the
    // key has none. Called from any thread without the API mutex.
    virtual void notifyObserver(UInt32 key, const UINT8* data) = 0;
    // Both in one: notifies the key's proxy when there is one, and says whether there is.
    virtual bool notifyIfObserved(UInt32 key, const UINT8* data)
    {
        if (!hasObserver(key))
            return false;
        notifyObserver(key, data);
        return true;
    }
    // Notifies the proxies of the keys in the order given, as notifyIfObserved would one by one.
    // Called from any thread without the API mutex.
    virtual void notifyEach(const UInt32* keys, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            notifyIfObserved(keys[i], nullptr);
    }
    // Drops every proxy; the memory API calls it while it shuts down.
    virtual void clear() = 0;
    // A registry that only counts notifications connects no watcher.
    virtual void addObserver(TMemProxyBasic*, UInt32, TObserverProxy*, bool) {}
    virtual void removeObserver(TMemProxyBasic*, UInt32) {}
    virtual TObserverProxy* findObserver(UInt32) const { return nullptr; }
    // Watches every cell of the range, as addObserver at each of its keys would, through one
    // proxy for the whole range (a watcher of many cells, such as a block of stored names, costs
    // one connection). The watcher's process() runs for a change of any of the cells.
    virtual void addRangeObserver(TMemProxyBasic* watcher, const TCellRange& range)
    {
        forEachKey(range, [&](UInt32 key) { addObserver(watcher, key, nullptr, false); });
    }
    virtual void removeRangeObserver(TMemProxyBasic* watcher, const TCellRange& range)
    {
        forEachKey(range, [&](UInt32 key) { removeObserver(watcher, key); });
    }

protected:
    template <class Visit>
    static void forEachKey(const TCellRange& range, Visit visit)
    {
        for (int channel = range.firstChannel; channel < range.firstChannel + range.channels; ++channel) {
            for (int p = range.firstParam; p < range.firstParam + range.params; ++p)
                visit(makeMemAddress(range.element, p, channel));
        }
    }
};
