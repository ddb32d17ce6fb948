#pragma once
// One per observed cell key, owned by the memory API's observer registry. Whoever changes the
// cell calls notify() in its own thread; the proxy forwards the notification through trigger()
// to the process() slot of every watcher connected to it.
//
// A direct proxy emits at once in the notifying thread: its watchers must be safe to call from
// any thread and re-queue their widget work with TMemAPIBasic::postRefresh. Every other proxy
// emits at once on the GUI thread and otherwise posts one refresh event to itself, so a burst
// of notifications from other threads gives one trigger on the GUI thread. The first
// registration at a key decides whether its proxy is direct. Lives on the GUI thread.
//
// A proxy of the memory API's registry hands its refresh to the API, which carries the
// refreshes of many proxies to the GUI thread in one event; a proxy on its own posts its own.

#include "memory/api/cells/ApiTypes.h"

#include <QEvent>
#include <QObject>

#include <array>
#include <atomic>
#include <cstdint>

class TMemAPIBasic;

class TObserverProxy : public QObject
{
    Q_OBJECT

public:
    // The type of the proxy's own refresh event and of TObserverEvent.
    static constexpr QEvent::Type kRefreshEventType = QEvent::User;

    explicit TObserverProxy(bool direct);

    bool isDirect() const { return m_direct; }
    // A refresh event of this proxy waits in the GUI thread's queue.
    bool isPending() const { return m_pending.load(std::memory_order_acquire); }

    // Any thread. Data, when given, is at least two bytes; posted refreshes carry those two.
    virtual void notify(const UINT8* data);
    // The memory API that carries this proxy's refreshes; set before the first notification.
    void setRefreshCarrier(TMemAPIBasic* api) { m_carrier.store(api, std::memory_order_release); }
    // GUI thread: the refresh asked for from another thread.
    void runQueuedRefresh(const std::array<UINT8, 2>& bytes);

    bool event(QEvent* e) override;

signals:
    void trigger(const UINT8* data, int kind, UInt32 extra);

private:
    const bool m_direct;
    std::atomic<bool> m_pending{false};
    std::atomic<TMemAPIBasic*> m_carrier{nullptr};
};
