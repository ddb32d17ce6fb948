#pragma once
// The memory API's per-watcher refresh: posted by TMemAPIBasic::postRefresh, handled by
// TMemAPIBasic::event on the GUI thread. A watcher destroyed while its event waits is not called.

#include "memory/api/binding/TObserverProxy.h"

#include <QEvent>
#include <QPointer>

class TMemProxyBasic;

class TObserverEvent : public QEvent
{
public:
    explicit TObserverEvent(TMemProxyBasic* watcher);

    TMemProxyBasic* watcher() const { return m_watcher; }
    // The watcher is a Qt object that still lives.
    bool isAlive() const { return m_isQtObject && !m_object.isNull(); }

private:
    TMemProxyBasic* m_watcher;
    QPointer<QObject> m_object;
    bool m_isQtObject;
};
