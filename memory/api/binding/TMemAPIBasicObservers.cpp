#include "memory/api/cells/TMemAPIBasic.h"

#include "memory/api/binding/TMemProxy.h"
#include "memory/api/binding/TObserverEvent.h"
#include "memory/api/binding/TObserverProxy.h"
#include "memory/api/binding/TObserverRegistry.h"
#include "platform/host/ThreadSanitizer.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// Carries nothing: the GUI thread runs every refresh queued when it handles it.
class TRefreshBatchEvent : public QEvent
{
public:
    TRefreshBatchEvent() : QEvent(TObserverProxy::kRefreshEventType) {}
};

} // namespace

void TMemAPIBasic::addObserver(TMemProxyBasic* watcher, UInt32 key, TObserverProxy* proxy, bool direct)
{
    std::lock_guard lock(m_mutex);
    if (m_observers && !isClosing())
        m_observers->addObserver(watcher, key, proxy, direct);
}

void TMemAPIBasic::removeObserver(TMemProxyBasic* watcher, UInt32 key)
{
    std::lock_guard lock(m_mutex);
    if (m_observers)
        m_observers->removeObserver(watcher, key);
}

void TMemAPIBasic::addRangeObserver(TMemProxyBasic* watcher, const TCellRange& range)
{
    std::lock_guard lock(m_mutex);
    if (m_observers && !isClosing())
        m_observers->addRangeObserver(watcher, range);
}

void TMemAPIBasic::removeRangeObserver(TMemProxyBasic* watcher, const TCellRange& range)
{
    std::lock_guard lock(m_mutex);
    if (m_observers)
        m_observers->removeRangeObserver(watcher, range);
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
    // One refresh per watcher at a time, however many threads ask.
    if (!watcher->pendingRefreshes().compare_exchange_strong(idle, 1, std::memory_order_acq_rel))
        return;
    QueuedRefresh refresh;
    refresh.watcher = std::make_unique<TObserverEvent>(watcher);
    queueRefresh(std::move(refresh));
}

void TMemAPIBasic::queueProxyRefresh(TObserverProxy* proxy, const std::array<UINT8, 2>& bytes)
{
    QueuedRefresh refresh;
    refresh.proxy = proxy;
    refresh.bytes = bytes;
    queueRefresh(std::move(refresh));
}

void TMemAPIBasic::queueRefresh(QueuedRefresh refresh)
{
    bool post = false;
    {
        std::lock_guard lock(m_refreshLock);
        m_refreshes.push_back(std::move(refresh));
        post = !m_refreshPosted;
        m_refreshPosted = true;
    }
    if (post)
        postRefreshBatch();
}

void TMemAPIBasic::postRefreshBatch()
{
    // Qt's event queue hands the batch over unseen by ThreadSanitizer.
    auto* batch = new TRefreshBatchEvent;
    markHandOver(batch);
    QCoreApplication::postEvent(this, batch);
}

void TMemAPIBasic::changeWorkerWoken()
{
    std::lock_guard lock(m_refreshLock);
    m_workerSweeping = true;
}

bool TMemAPIBasic::changeWorkerSettled()
{
    std::lock_guard lock(m_refreshLock);
    m_workerSweeping = false;
    const bool post = m_batchHeld && m_receiveBursts == 0;
    if (post)
        m_batchHeld = false;
    return post;
}

void TMemAPIBasic::beginReceiveBurst()
{
    std::lock_guard lock(m_refreshLock);
    ++m_receiveBursts;
}

void TMemAPIBasic::endReceiveBurst()
{
    bool post = false;
    {
        std::lock_guard lock(m_refreshLock);
        if (m_receiveBursts > 0)
            --m_receiveBursts;
        post = m_batchHeld && m_receiveBursts == 0 && !m_workerSweeping;
        if (post)
            m_batchHeld = false;
    }
    if (post)
        postRefreshBatch();
}

void TMemAPIBasic::runQueuedRefreshes()
{
    std::vector<QueuedRefresh> batch;
    {
        std::lock_guard lock(m_refreshLock);
        // While the worker sweeps for a burst, or a burst is being received, a refresh run now
        // would be followed by another for the next write of the same cell. The batch stays
        // posted for the worker or the burst's end to post again.
        if (m_workerSweeping || m_receiveBursts > 0) {
            m_batchHeld = true;
            return;
        }
        batch.swap(m_refreshes);
    }
    for (QueuedRefresh& refresh : batch) {
        if (refresh.watcher)
            refreshWatcher(*refresh.watcher);
        else if (refresh.proxy)
            refresh.proxy->runQueuedRefresh(refresh.bytes);
    }
    // Refreshes asked for meanwhile go in the next batch, posted from here: the notifying
    // threads post only while the GUI thread has none waiting, and other events run in between.
    bool more = false;
    {
        std::lock_guard lock(m_refreshLock);
        more = !m_refreshes.empty();
        m_refreshPosted = more;
    }
    if (more)
        postRefreshBatch();
}

void TMemAPIBasic::refreshWatcher(TObserverEvent& refresh)
{
    if (!refresh.isAlive())
        return;
    TMemProxyBasic* watcher = refresh.watcher();
    watcher->pendingRefreshes().fetch_sub(1, std::memory_order_acq_rel);
    watcher->process(nullptr, 0, 0);
    if (m_timeDisplay)
        QMetaObject::invokeMethod(m_timeDisplay, "updateIfNeeded");
}

void TMemAPIBasic::setTimeDisplay(QObject* display) { m_timeDisplay = display; }

bool TMemAPIBasic::event(QEvent* e)
{
    markTakeOver(e);
    if (e->type() != TObserverProxy::kRefreshEventType)
        return QObject::event(e);
    if (dynamic_cast<TRefreshBatchEvent*>(e))
        runQueuedRefreshes();
    else if (auto* refresh = dynamic_cast<TObserverEvent*>(e))
        refreshWatcher(*refresh);
    else
        return QObject::event(e);
    return true;
}

void TMemAPIBasic::visitOne(int step, TMemProxy* proxy, int channel)
{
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
        visitProxies(step, child, channel);
        if (auto* proxy = dynamic_cast<TMemProxy*>(child))
            visitOne(step, proxy, channel);
    }
}

namespace {

// The bound objects of a tree in the order the steps visit them: children first, each child's
// subtree before the child.
void collectProxies(QObject* root, std::vector<TMemProxy*>& proxies)
{
    for (QObject* child : root->children()) {
        collectProxies(child, proxies);
        if (auto* proxy = dynamic_cast<TMemProxy*>(child))
            proxies.push_back(proxy);
    }
}

} // namespace

void TMemAPIBasic::attach(QObject* root, int channel)
{
    if (isClosing() || !root)
        return;
    // One walk of the tree serves the four steps. A binding may delete objects of the tree (a
    // control replaces its notifiers): each listed object clears its entry when it goes.
    std::vector<TMemProxy*> proxies;
    collectProxies(root, proxies);
    if (auto* rootProxy = dynamic_cast<TMemProxy*>(root))
        proxies.push_back(rootProxy);
    std::vector<TMemProxy**> outerSlots(proxies.size());
    for (size_t i = 0; i < proxies.size(); ++i) {
        outerSlots[i] = proxies[i]->m_visitSlot;
        proxies[i]->m_visitSlot = &proxies[i];
    }
    const auto visitAll = [&](int step) {
        for (TMemProxy* proxy : proxies) {
            if (proxy)
                visitOne(step, proxy, channel);
        }
    };
    {
        std::lock_guard lock(m_mutex);
        const bool apiBlocked = blockSignals(true);
        for (int step : {kVisitBlock, kVisitAttach, kVisitUnblock})
            visitAll(step);
        blockSignals(apiBlocked);
    }
    visitAll(kVisitRefresh);
    // An attach inside another one's step hands the objects back; one that went meanwhile
    // leaves the outer list too.
    for (size_t i = 0; i < proxies.size(); ++i) {
        if (proxies[i])
            proxies[i]->m_visitSlot = outerSlots[i];
        else if (outerSlots[i])
            *outerSlots[i] = nullptr;
    }
}
