#include "memory/api/binding/TObserverProxy.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "platform/host/ThreadSanitizer.h"

#include <QCoreApplication>
#include <QThread>

#include <array>

namespace {

// The proxy's own refresh: the first two bytes of the notification travel with it.
class TProxyRefreshEvent : public QEvent
{
public:
    explicit TProxyRefreshEvent(const UINT8* data) : QEvent(TObserverProxy::kRefreshEventType)
    {
        if (data)
            m_bytes = {data[0], data[1]};
    }

    std::array<UINT8, 2> m_bytes{};
};

} // namespace

TObserverProxy::TObserverProxy(bool direct) : m_direct(direct)
{
    // Posted refreshes must arrive where the widgets live, whichever thread registered first.
    if (QThread* gui = guiThread(); gui && gui != thread())
        moveToThread(gui);
}

void TObserverProxy::notify(const UINT8* data)
{
    if (!m_direct && !isGuiThread()) {
        // One event in the queue serves every notification that arrives before it is handled.
        if (m_pending.exchange(true, std::memory_order_acq_rel))
            return;
        if (TMemAPIBasic* carrier = m_carrier.load(std::memory_order_acquire)) {
            std::array<UINT8, 2> bytes{};
            if (data)
                bytes = {data[0], data[1]};
            carrier->queueProxyRefresh(this, bytes);
        } else {
            auto* refresh = new TProxyRefreshEvent(data);
            markHandOver(refresh);
            QCoreApplication::postEvent(this, refresh);
        }
        return;
    }
    m_pending.store(false, std::memory_order_release);
    emit trigger(data, 0, 0);
}

void TObserverProxy::runQueuedRefresh(const std::array<UINT8, 2>& bytes)
{
    m_pending.store(false, std::memory_order_release);
    emit trigger(bytes.data(), 0, 0);
}

bool TObserverProxy::event(QEvent* e)
{
    markTakeOver(e);
    if (e->type() != kRefreshEventType)
        return QObject::event(e);
    std::array<UINT8, 2> bytes = static_cast<TProxyRefreshEvent*>(e)->m_bytes;
    m_pending.store(false, std::memory_order_release);
    emit trigger(bytes.data(), 0, 0);
    return true;
}
