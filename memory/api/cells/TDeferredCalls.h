#pragma once
// Calls run once from the event loop a little later, held by the object that defers them: when
// it goes, the calls still waiting go with it, and their timers with them. A QTimer::singleShot
// belongs to the event dispatcher instead and keeps its call (code of the module that started
// it) until it fires: a host that unloads the plug-in in between would make the application
// call into code no longer there.
//
// Threads: lives on the thread of its owner, which runs an event loop (the GUI thread for the
// memory API); defer may be called from any thread and is then handed to that one.

#include <QObject>

#include <chrono>
#include <functional>
#include <map>

class TDeferredCalls : public QObject
{
public:
    explicit TDeferredCalls(QObject* owner);

    // Runs call once after delay; calls of one delay run in the order they were deferred.
    void defer(std::chrono::milliseconds delay, std::function<void()> call);
    // Calls deferred that have not run yet.
    int pending() const { return int(m_calls.size()); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::map<int, std::function<void()>> m_calls; // by timer id
};
