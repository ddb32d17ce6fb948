#pragma once
// The host's application server: the object that runs marshalled work on the GUI thread, the
// GUI thread itself and the host's busy-action hook.
//
// The server exists while at least one reference is held: Instance() takes one (creating the
// server on first use), release() gives one back, and the last release destroys it. Both may be
// called on any thread; the marshal target always lives on the GUI thread.

#include <QObject>

#include <functional>

class QEvent;
class QThread;
class TMarshallTarget;

class CAppServer
{
public:
    // Takes a reference and answers the server.
    static CAppServer* Instance();
    // Gives back one reference; the last one destroys the server and with it the marshal
    // target (work still posted to it is dropped). Extra calls are ignored.
    static void release();
    static int referenceCount();

    // The object that receives TMarshallEvents and runs them on the GUI thread; null while
    // no reference is held.
    static QObject* MS();
    // Posts event to MS(), or deletes it while no reference is held. Safe against a last
    // release on another thread, which a bare postEvent to MS() is not.
    static void postToMS(QEvent* event);
    // The thread that runs the application's event loop (the host's GUI thread).
    static QThread* guiThread();

    // Called before a long GUI action so the host can show that it is busy; object is the one
    // that starts the action, or null. Runs the handler the host installed, if any.
    static void PrepareForBusyAction(QObject* object = nullptr);
    static void setBusyActionHandler(std::function<void(QObject*)> handler);

private:
    CAppServer();
    ~CAppServer();

    TMarshallTarget* m_target;
};
