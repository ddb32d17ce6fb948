/*
 * Pairs a watcher with a guarded QObject pointer, so its destruction shows before delivery.
 */
#include "memory/api/binding/TObserverEvent.h"

#include "memory/api/binding/TMemProxyBasic.h"

TObserverEvent::TObserverEvent(TMemProxyBasic* watcher)
    : QEvent(TObserverProxy::kRefreshEventType),
      m_watcher(watcher),
      m_object(dynamic_cast<QObject*>(watcher)),
      m_isQtObject(!m_object.isNull())
{}
