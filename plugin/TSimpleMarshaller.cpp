#include "plugin/TSimpleMarshaller.h"

#include "memory/api/gui/GuiThread.h"
#include "platform/host/TMarshallEvent.h"
#include "plugin/CompParts.h"
#include "plugin/PluginModule.h"

#include <QThread>
#include <QTimer>

namespace {

std::atomic<int> g_deferredDeleteMs{TSimpleMarshaller::kDeferredDeleteMs};

} // namespace

TSimpleMarshaller::TSimpleMarshaller(IUnknown* target, bool waits, bool referenceTarget)
    : m_target(target),
      m_referenced(referenceTarget && target),
      m_waits(waits)
{
    PluginModule::objectCreated();
    // Its callbacks and its deletion belong to the GUI thread's event loop.
    if (QThread* gui = guiThread(); gui && thread() != gui)
        moveToThread(gui);
    if (m_referenced)
        m_target->AddRef();
}

TSimpleMarshaller::~TSimpleMarshaller()
{
    if (m_referenced)
        m_target->Release();
    PluginModule::objectDestroyed();
}

void TSimpleMarshaller::setDeferredDeleteDelay(int ms) { g_deferredDeleteMs.store(ms); }

HRESULT TSimpleMarshaller::post()
{
    const bool waits = m_waits; // an asynchronous marshaller may be gone once posted
    TMarshallEvent::post(this, &TSimpleMarshaller::runCallback);
    if (!waits)
        return S_OK;
    while (m_done.fetch_add(0, std::memory_order_acq_rel) == 0)
        sleepMilliseconds(kPollMs);
    const HRESULT result = m_result;
    // Posted to the marshaller itself, not to the application server: an editor object
    // released on a worker gives back its server references right after this returns, and
    // work still posted to the server would then be dropped with the marshaller in it.
    QMetaObject::invokeMethod(
        this, [this] { deferredDelete(this); }, Qt::QueuedConnection);
    return result;
}

void TSimpleMarshaller::markDone(HRESULT result)
{
    m_result = result;
    m_done.fetch_add(1, std::memory_order_acq_rel);
    if (!m_waits)
        deleteLater();
}

void TSimpleMarshaller::runCallback(QObject* marshaller)
{
    if (auto* self = dynamic_cast<TSimpleMarshaller*>(marshaller))
        self->run();
}

void TSimpleMarshaller::deferredDelete(QObject* marshaller)
{
    if (!marshaller)
        return;
    QTimer::singleShot(g_deferredDeleteMs.load(), marshaller, &QObject::deleteLater);
}

IMPInitialise_MPDisconnect_params::IMPInitialise_MPDisconnect_params(IMPInitialise* target, bool referenceTarget)
    : TSimpleMarshaller(target, true, referenceTarget),
      m_initialise(target)
{}

void IMPInitialise_MPDisconnect_params::run() { markDone(m_initialise->MPDisconnect()); }

CompIMPServices_confirmReceive_params::CompIMPServices_confirmReceive_params(CompIMPServices* target,
                                                                           bool allLibraries)
    : TSimpleMarshaller(static_cast<IMPServices*>(target), true),
      m_services(target),
      m_allLibraries(allLibraries)
{}

void CompIMPServices_confirmReceive_params::run() { markDone(m_services->confirmReceive(m_allLibraries)); }
