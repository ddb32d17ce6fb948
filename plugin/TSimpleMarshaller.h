#pragma once
// Hands a COM call that arrived off the GUI thread over to the GUI thread: the marshaller
// carries the call's target and arguments, is posted to CAppServer::MS() in a TMarshallEvent,
// and re-runs the same COM method there. A waiting caller polls every 50 ms until the GUI
// thread ran it and then takes its result; a caller that does not wait returns S_OK at once.
//
// Lifetime: created with new, on the calling thread; it deletes itself. An asynchronous one
// goes at the next turn of the event loop after its callback ran; a synchronous one lives
// until kDeferredDeleteMs after the caller took the result, and keeps its target referenced
// that long. Every marshaller also holds the module in memory while it lives: its deletion
// runs code of the module.
//
// Never post a synchronous marshaller from the GUI thread itself: it would wait for ever.

#include "platform/com/ComBase.h"
#include "platform/host/MPInterfaces.h"

#include <QObject>

#include <atomic>

class TSimpleMarshaller : public QObject
{
public:
    static constexpr int kPollMs = 50;
    static constexpr int kDeferredDeleteMs = 2000;

    // Posts the marshaller and, when it waits, waits for the GUI thread; the re-run call's
    // result, or S_OK for a marshaller that does not wait.
    HRESULT post();

    // The delay of the deferred deletion of a synchronous marshaller; tests shorten it.
    static void setDeferredDeleteDelay(int ms);

protected:
    // target: referenced for the marshaller's life unless referenceTarget is false (a target
    // whose destructor is running).
    TSimpleMarshaller(IUnknown* target, bool waits, bool referenceTarget = true);
    ~TSimpleMarshaller() override;

    // GUI side: stores the result and counts the call done; an asynchronous marshaller then
    // schedules its own deletion.
    void markDone(HRESULT result);
    virtual void run() = 0;

private:
    static void runCallback(QObject* marshaller);
    static void deferredDelete(QObject* marshaller);

    IUnknown* m_target;
    const bool m_referenced;
    const bool m_waits;
    HRESULT m_result = S_OK;
    std::atomic<int> m_done{0};
};

// MPDisconnect of the editor object, waited for.
class IMPInitialise_MPDisconnect_params final : public TSimpleMarshaller
{
public:
    IMPInitialise_MPDisconnect_params(IMPInitialise* target, bool referenceTarget);

private:
    void run() override;

    IMPInitialise* m_initialise;
};

class CompIMPServices;

// The question before a transfer from the console replaces what the console does not hold, for
// a caller of synchronize on another thread: waited for.
class CompIMPServices_confirmReceive_params final : public TSimpleMarshaller
{
public:
    CompIMPServices_confirmReceive_params(CompIMPServices* target, bool allLibraries);

private:
    void run() override;

    CompIMPServices* m_services;
    bool m_allLibraries;
};
