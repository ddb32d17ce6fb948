#include "platform/host/CAppServer.h"

#include "platform/host/TMarshallEvent.h"
#include "platform/host/ThreadSanitizer.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <mutex>

// The marshal target: runs every TMarshallEvent it receives.
class TMarshallTarget final : public QObject
{
public:
    TMarshallTarget() { setObjectName(QStringLiteral("CAppServer::MS")); }

    bool event(QEvent* e) override
    {
        markTakeOver(e);
        if (e->type() == TMarshallEvent::eventType()) {
            ++m_running;
            static_cast<TMarshallEvent*>(e)->run();
            --m_running;
            return true;
        }
        return QObject::event(e);
    }

    // Deleted at once when that is safe: on its own thread and not inside one of its own
    // callbacks (which may well be what gives back the last reference); else by its thread.
    void retire()
    {
        if (QThread::currentThread() == thread() && m_running == 0)
            delete this;
        else
            deleteLater();
    }

private:
    int m_running = 0; // touched on the target's own thread only
};

namespace {
std::mutex g_mutex;
CAppServer* g_server = nullptr;
int g_references = 0;
std::atomic<QObject*> g_target{nullptr};
std::function<void(QObject*)> g_busyHandler;
} // namespace

CAppServer::CAppServer() : m_target(new TMarshallTarget)
{
    // Created on whatever thread asked first; its events must be handled by the GUI thread.
    if (QThread* gui = guiThread(); gui && m_target->thread() != gui)
        m_target->moveToThread(gui);
    g_target.store(m_target);
}

CAppServer::~CAppServer()
{
    g_target.store(nullptr);
    m_target->retire();
}

CAppServer* CAppServer::Instance()
{
    std::lock_guard lock(g_mutex);
    if (g_references++ == 0)
        g_server = new CAppServer;
    return g_server;
}

void CAppServer::release()
{
    std::lock_guard lock(g_mutex);
    if (g_references == 0)
        return;
    if (--g_references == 0) {
        delete g_server;
        g_server = nullptr;
    }
}

int CAppServer::referenceCount()
{
    std::lock_guard lock(g_mutex);
    return g_references;
}

QObject* CAppServer::MS() { return g_target.load(); }

void CAppServer::postToMS(QEvent* event)
{
    // The lock keeps the target from being deleted between reading and posting; once the
    // server is gone a target still awaiting deletion is no longer found.
    std::lock_guard lock(g_mutex);
    if (QObject* target = g_target.load())
        QCoreApplication::postEvent(target, event);
    else
        delete event;
}

QThread* CAppServer::guiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app ? app->thread() : nullptr;
}

void CAppServer::PrepareForBusyAction(QObject* object)
{
    std::function<void(QObject*)> handler;
    {
        std::lock_guard lock(g_mutex);
        handler = g_busyHandler;
    }
    if (handler)
        handler(object);
}

void CAppServer::setBusyActionHandler(std::function<void(QObject*)> handler)
{
    std::lock_guard lock(g_mutex);
    g_busyHandler = std::move(handler);
}
