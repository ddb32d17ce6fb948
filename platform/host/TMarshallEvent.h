#pragma once
// A posted event that calls a function with its target object, on the GUI thread.
//
// Post it to CAppServer::MS(), as every user does (post() does both steps, and unlike a bare
// postEvent cannot race a last CAppServer::release on another thread):
//   QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(api, &dispatchCallback, e, p, c));
// The callback runs once, later, on the GUI thread, with the target and the arguments the
// event was built with. The target and a second object are watched: a target destroyed before
// delivery cancels the call; a second object destroyed meanwhile arrives as null.

#include <QEvent>
#include <QPointer>

#include <utility>
#include <variant>

class TMarshallEvent : public QEvent
{
public:
    using Callback = void (*)(QObject* target);
    using IntCallback = void (*)(QObject* target, int value);
    using Int3Callback = void (*)(QObject* target, int first, int second, int third);
    using ObjectCallback = void (*)(QObject* target, QObject* other);

    TMarshallEvent(QObject* target, Callback callback);
    TMarshallEvent(QObject* target, IntCallback callback, int value);
    TMarshallEvent(QObject* target, Int3Callback callback, int first, int second, int third);
    TMarshallEvent(QObject* target, ObjectCallback callback, QObject* other);

    // Builds the event with these constructor arguments and posts it to CAppServer::MS().
    template <typename... Args>
    static void post(Args&&... args)
    {
        postToServer(new TMarshallEvent(std::forward<Args>(args)...));
    }

    static QEvent::Type eventType();

    // Calls the callback; the marshal target does this on the GUI thread.
    void run();

private:
    static void postToServer(TMarshallEvent* event);

    QPointer<QObject> m_target;
    bool m_hasTarget;
    QPointer<QObject> m_other;
    std::variant<Callback, IntCallback, Int3Callback, ObjectCallback> m_callback;
    int m_values[3] = {0, 0, 0};
};
