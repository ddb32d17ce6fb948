#include "memory/api/cells/TDeferredCalls.h"

#include <QThread>
#include <QTimerEvent>

#include <utility>

TDeferredCalls::TDeferredCalls(QObject* owner) : QObject(owner) {}

void TDeferredCalls::defer(std::chrono::milliseconds delay, std::function<void()> call)
{
    if (QThread::currentThread() != thread()) {
        // The queued call is an event posted to this object: it goes with it too.
        QMetaObject::invokeMethod(
            this, [this, delay, call = std::move(call)]() mutable { defer(delay, std::move(call)); },
            Qt::QueuedConnection);
        return;
    }
    const int id = startTimer(delay, Qt::PreciseTimer);
    if (id != 0)
        m_calls.emplace(id, std::move(call));
}

void TDeferredCalls::timerEvent(QTimerEvent* event)
{
    const auto it = m_calls.find(event->timerId());
    if (it == m_calls.end())
        return QObject::timerEvent(event);
    killTimer(it->first);
    // Taken out first: the call may defer another, or delete the owner and this with it.
    const std::function<void()> call = std::move(it->second);
    m_calls.erase(it);
    call();
}
