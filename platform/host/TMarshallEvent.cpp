#include "platform/host/TMarshallEvent.h"

#include "platform/host/CAppServer.h"
#include "platform/host/ThreadSanitizer.h"

TMarshallEvent::TMarshallEvent(QObject* target, Callback callback)
    : QEvent(eventType()),
      m_target(target),
      m_hasTarget(target != nullptr),
      m_callback(callback)
{}

TMarshallEvent::TMarshallEvent(QObject* target, IntCallback callback, int value)
    : QEvent(eventType()),
      m_target(target),
      m_hasTarget(target != nullptr),
      m_callback(callback),
      m_values{value, 0, 0}
{}

TMarshallEvent::TMarshallEvent(QObject* target, Int3Callback callback, int first, int second, int third)
    : QEvent(eventType()),
      m_target(target),
      m_hasTarget(target != nullptr),
      m_callback(callback),
      m_values{first, second, third}
{}

TMarshallEvent::TMarshallEvent(QObject* target, ObjectCallback callback, QObject* other)
    : QEvent(eventType()),
      m_target(target),
      m_hasTarget(target != nullptr),
      m_other(other),
      m_callback(callback)
{}

QEvent::Type TMarshallEvent::eventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void TMarshallEvent::run()
{
    // A target that died while the event waited in the queue must not be called with.
    if (m_hasTarget && !m_target)
        return;
    QObject* target = m_target.data();
    if (auto callback = std::get_if<Callback>(&m_callback); callback && *callback)
        (*callback)(target);
    else if (auto callback = std::get_if<IntCallback>(&m_callback); callback && *callback)
        (*callback)(target, m_values[0]);
    else if (auto callback = std::get_if<Int3Callback>(&m_callback); callback && *callback)
        (*callback)(target, m_values[0], m_values[1], m_values[2]);
    else if (auto callback = std::get_if<ObjectCallback>(&m_callback); callback && *callback)
        (*callback)(target, m_other.data());
}

void TMarshallEvent::postToServer(TMarshallEvent* event)
{
    markHandOver(event);
    CAppServer::postToMS(event);
}

#ifdef KR_THREAD_SANITIZER
// Qt is not instrumented and its locks are futexes, so ThreadSanitizer sees the event queue
// that many threads post to as unguarded: reports whose frames lie inside Qt Core are Qt's own.
// Likewise Qt Gui splits a large image conversion of a widget's rendering over its pooled
// threads and joins them on a futex semaphore: the pooled thread then seems to free unguarded
// what the rendering thread allocated. GLib, under Qt's event dispatcher, does the same between
// two of those pooled threads with its own futex locks.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libQt6Core.so\nrace:libQt6Gui.so\nrace:libglib-2.0.so\n";
}
#endif
