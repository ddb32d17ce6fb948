/*
 * Connects watchers to cell keys and brings refreshes to the thread this object lives in. Registry
 * calls run under m_mutex, while postRefresh claims a per-watcher atomic and posts an event that
 * event() turns into a process() call without data. Attaching walks an object tree in separate
 * passes under the lock, then refreshes the proxies it found once the lock is released.
 */
#include "memory/api/TMemAPIBasic.h"

#include "memory/api/TMemProxy.h"
#include "memory/api/TObserverEvent.h"
#include "memory/api/TObserverProxy.h"
#include "memory/api/TObserverRegistry.h"

#include <QCoreApplication>
#include <QWidget>

void TMemAPIBasic::addObserver(TMemProxyBasic* watcher, UInt32 key, TObserverProxy* proxy, bool direct)
{
    std::lock_guard lock(m_mutex);
    // Closing stops new connections only; removeObserver has no such test, so watchers can still
    // disconnect during shutdown.
    if (m_observers && !isClosing())
        m_observers->addObserver(watcher, key, proxy, direct);
}

void TMemAPIBasic::removeObserver(TMemProxyBasic* watcher, UInt32 key)
{
    std::lock_guard lock(m_mutex);
    if (m_observers)
        m_observers->removeObserver(watcher, key);
}

TObserverProxy* TMemAPIBasic::findObserver(UInt32 key)
{
    std::lock_guard lock(m_mutex);
    return m_observers ? m_observers->findObserver(key) : nullptr;
}

void TMemAPIBasic::postRefresh(TMemProxyBasic* watcher)
{
    if (isClosing() || !watcher)
        return;
    uint32_t idle = 0;
    // One event per watcher at a time, however many threads ask.
    if (!watcher->pendingRefreshes().compare_exchange_strong(idle, 1, std::memory_order_acq_rel))
        return;
    QCoreApplication::postEvent(this, new TObserverEvent(watcher));
}

void TMemAPIBasic::setTimeDisplay(QObject* display) { m_timeDisplay = display; }

bool TMemAPIBasic::event(QEvent* e)
{
    auto* refresh = e->type() == TObserverProxy::kRefreshEventType ? dynamic_cast<TObserverEvent*>(e) : nullptr;
    if (!refresh)
        return QObject::event(e);
    if (!refresh->isAlive())
        return true;
    TMemProxyBasic* watcher = refresh->watcher();
    // Lowered before process() runs, so a change arriving meanwhile can post a new event instead
    // of being swallowed by this one.
    watcher->pendingRefreshes().fetch_sub(1, std::memory_order_acq_rel);
    watcher->process(nullptr, 0, 0);
    if (m_timeDisplay)
        QMetaObject::invokeMethod(m_timeDisplay, "updateIfNeeded");
    return true;
}

void TMemAPIBasic::visitOne(int step, TMemProxy* proxy, int channel)
{
    // Held for the whole step: a notifier's setValue tests busyDepth() and does not write the cell
    // while its proxy is busy.
    TMemProxy::TBusyScope busy(*proxy);
    auto* object = dynamic_cast<QObject*>(proxy);
    switch (step) {
    case kVisitBlock:
    case kVisitUnblock:
        if (object)
            object->blockSignals(step == kVisitBlock);
        break;
    case kVisitAttach:
        proxy->attach(this, channel);
        if (auto* widget = dynamic_cast<QWidget*>(proxy);
            widget && !(proxy->proxyFlags() & TMemProxyBasic::kEventFilterInstalled)) {
            proxy->markEventFilterInstalled();
            widget->installEventFilter(this);
        }
        break;
    case kVisitRefresh: proxy->process(nullptr, 0, 0); break;
    default: break;
    }
}

void TMemAPIBasic::visitProxies(int step, QObject* root, int channel)
{
    if (!root)
        return;
    for (QObject* child : root->children()) {
        // Descendants come before their parent, and root itself is not visited here, which is why
        // attach handles rootProxy separately.
        visitProxies(step, child, channel);
        if (auto* proxy = dynamic_cast<TMemProxy*>(child))
            visitOne(step, proxy, channel);
    }
}

void TMemAPIBasic::attach(QObject* root, int channel)
{
    if (isClosing() || !root)
        return;
    auto* rootProxy = dynamic_cast<TMemProxy*>(root);
    {
        std::lock_guard lock(m_mutex);
        const bool apiBlocked = blockSignals(true);
        // Each pass covers the whole tree before the next begins, so no proxy is attached while
        // another in the tree can still emit.
        for (int step : {kVisitBlock, kVisitAttach, kVisitUnblock}) {
            visitProxies(step, root, channel);
            if (rootProxy)
                visitOne(step, rootProxy, channel);
        }
        blockSignals(apiBlocked);
    }
    // Refreshing comes after unblocking, since signals emitted by process() would otherwise be
    // lost.
    visitProxies(kVisitRefresh, root, channel);
    if (rootProxy)
        visitOne(kVisitRefresh, rootProxy, channel);
}
