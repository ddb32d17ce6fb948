/*
 * Puts an editor object and a simulated host together so that a test can connect them with an
 * emulated console on the first port. EditorHandle borrows the TestHost it is given and reaches
 * the services through it, so the host has to be made first and destroyed last. A successful
 * connection also registers the editor's event filter with those services, and disconnecting takes
 * it out. processUntil is the bounded wait for whatever the event loop does later.
 */
#pragma once
// A host around one editor object in tests: the host's MIDI services with the console emulator
// (manual clock, no heartbeat unless a test sends one) as the first port pair, and the verbs a
// host uses: connect, disconnect, release.

#include "memory/api/link/CompIMPEventFilter.h"
#include "memory/api/cells/TMemAPI.h"
#include "platform/com/CMemoryStream.h"
#include "emulator/CConsoleEndpoint.h"
#include "platform/host/CMidiServices.h"
#include "plugin/CompIMPInitialise.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Runs the GUI thread's events until the condition holds (at most 5 s).
inline bool processUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is asked before any event runs, so one that already holds returns true with
    // nothing processed.
    while (!done()) {
        if (timer.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

class TestHost
{
public:
    TestHost() : console(std::make_shared<CConsoleEndpoint>(clock)), services(new CMidiServices)
    {
        console->emulator().setHeartbeatPeriod(0);
        consolePorts = services->addPortPair(QStringLiteral("Console"), console);
    }
    ~TestHost() { services->Release(); }
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // Declared before console, which is built from it in the constructor's initialiser list.
    CManualConsoleClock clock;
    std::shared_ptr<CConsoleEndpoint> console;
    CMidiServices* services;
    CMidiServices::PortPair consolePorts;
};

class EditorHandle
{
public:
    explicit EditorHandle(TestHost& host) : m_host(host), object(new CompIMPInitialise(nullptr)) {}
    ~EditorHandle() { release(); }
    EditorHandle(const EditorHandle&) = delete;
    EditorHandle& operator=(const EditorHandle&) = delete;

    // A non-null result carries a reference that the caller must release; after release() the
    // answer is null.
    template <class Interface>
    Interface* query(REFIID iid)
    {
        void* found = nullptr;
        if (!object || FAILED(object->QueryInterface(iid, &found)))
            return nullptr;
        return static_cast<Interface*>(found);
    }

    HRESULT connect(DWORD* flagsOut = nullptr)
    {
        IMPMidiOutput* output = nullptr;
        m_host.services->QueryInterface(IID_IMPMidiOutput, reinterpret_cast<void**>(&output));
        // Goes in as the request; what MPConnect leaves in it is passed on to the event filter.
        DWORD flags = kMPConnectAll;
        const HRESULT result = object->MPConnect(m_host.services->controllingUnknown(), output, nullptr, 0, &flags);
        output->Release();
        if (flagsOut)
            *flagsOut = flags;
        // Connecting again without a disconnect must not register the same filter twice.
        if (SUCCEEDED(result) && !m_filterAdded) {
            m_host.services->addEventFilter(object->eventFilter(), flags);
            m_filterAdded = true;
        }
        return result;
    }
    void disconnect()
    {
        // The filter is taken out while the editor is still connected, so no event reaches it
        // during MPDisconnect.
        if (m_filterAdded)
            m_host.services->removeEventFilter(object->eventFilter());
        m_filterAdded = false;
        object->MPDisconnect();
    }
    void release()
    {
        // Makes a second call harmless, as when a test releases the editor and the destructor
        // follows.
        if (!object)
            return;
        disconnect();
        object->innerUnknown()->Release();
        object = nullptr;
        QCoreApplication::processEvents();
    }
    TMemAPI* api() const { return object->memoryAPI(); }

private:
    TestHost& m_host;
    bool m_filterAdded = false;

public:
    CompIMPInitialise* object;
};
