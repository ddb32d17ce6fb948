#pragma once
// The host's MIDI services, in process: the host connection a client receives in MPConnect
// (port enumerator, port manager, option word, notification connection point) and the MIDI
// output, all in one reference-counted object.
//
// Ports are registered by the host program, one direction each or as a pair on one endpoint
// (the console emulator). Output events go synchronously, on the sender's thread, to the
// endpoint of their port. Messages an endpoint delivers are queued and handed, on the services'
// own MIDI thread, in batches to every registered event filter; each filter receives its own
// list, whose payloads it frees as IMPEventList says. Only ports that some client has open
// carry traffic.
//
// A client gets the services as its host connection (controllingUnknown()) and its MIDI output
// (the IMPMidiOutput side) in MPConnect; the host program then registers the client's
// IMPEventFilter with the flags MPConnect left.
//
// The services are created with one reference. The last Release must not happen on the MIDI
// thread (the host program holds its reference until it shuts down).

#include "platform/com/CComObjectRoot.h"
#include "platform/com/CConnectionPoint.h"
#include "platform/com/IConnectionPoint.h"
#include "platform/host/MPInterfaces.h"
#include "platform/host/TMidiEndpoint.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

class CMidiServices final : public CComObjectRoot,
                            public IMPPortEnumerator,
                            public IMPPortManager,
                            public IMPMidiOutput,
                            public IMPOptions,
                            public IConnectionPointContainer
{
public:
    struct PortInfo
    {
        UINT64 handle;
        GUID id;
        QString name;
        DWORD direction;
    };
    struct PortPair
    {
        UINT64 input;
        UINT64 output;
    };

    CMidiServices();
    CMidiServices(const CMidiServices&) = delete;
    CMidiServices& operator=(const CMidiServices&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }

    HRESULT getPorts(DWORD direction, MPPortList* ports) override;
    HRESULT portOperation(DWORD code, REFGUID portId, DWORD reserved1, REFCLSID clientId, IUnknown* client,
                          DWORD_PTR reserved2) override;
    HRESULT sendEvents(const MPEventRecord* events, ULONG count) override;
    HRESULT getOptions(DWORD* options) override;
    HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

    // ---- The host program's side ----
    // Registers a port; handle 0 picks the next free one, a null id makes a new one. Answers
    // the handle, or 0 when the handle or id is taken or the direction is unknown. An endpoint
    // feeds at most one input port. Advised sinks hear MPNOTIFY_MidiPortsChanged, on this thread.
    UINT64 addPort(DWORD direction, const QString& name, std::shared_ptr<TMidiEndpoint> endpoint, UINT64 handle = 0,
                   const GUID& id = GUID_NULL);
    // An input and an output port of one name on one endpoint: what the endpoint delivers comes
    // in on the input, what is sent to the output goes to the endpoint.
    PortPair addPortPair(const QString& name, std::shared_ptr<TMidiEndpoint> endpoint);
    bool removePort(UINT64 handle);
    std::optional<PortInfo> port(UINT64 handle) const;
    bool isPortOpen(UINT64 handle) const;

    void setOptions(DWORD options);
    // While withheld, QueryInterface refuses that interface (E_NOINTERFACE), as a host without
    // it would: lets a client's handling of a missing enumerator, port manager or connection
    // point container be tried.
    void setInterfaceWithheld(REFIID iid, bool withheld);

    // Registers a filter for the kMPConnect* messages in flags (as MPConnect left them); the
    // filter is asked acceptsClasses first and its refusal is returned. Registering again
    // changes the flags (S_FALSE).
    HRESULT addEventFilter(IMPEventFilter* filter, DWORD flags);
    // Once this returns, the filter is not called again. Must not be called while holding a
    // lock the filter takes.
    bool removeEventFilter(IMPEventFilter* filter);

    // Waits until every message queued so far has been handed to the filters.
    bool waitForIdle(std::chrono::milliseconds timeout);
    std::thread::id midiThreadId() const { return m_thread.get_id(); }

private:
    struct Port
    {
        PortInfo info;
        std::shared_ptr<TMidiEndpoint> endpoint;
        std::set<IUnknown*> openers;
        std::mutex sendMutex; // one message at a time to the endpoint
    };
    struct Incoming
    {
        UINT64 handle;
        UINT64 time;
        std::vector<BYTE> bytes;
    };
    struct Filter
    {
        IMPEventFilter* filter;
        DWORD flags;
    };

    ~CMidiServices() override;
    IUnknown* findInterface(REFIID iid) override;

    std::shared_ptr<Port> findPort(UINT64 handle) const;
    void notifyPortsChanged();
    void enqueue(UINT64 handle, std::span<const std::uint8_t> message);
    void run();
    void deliver(std::deque<Incoming>& batch);
    UINT64 now() const;

    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    CConnectionPoint m_notifications;

    mutable std::mutex m_portMutex;
    std::map<UINT64, std::shared_ptr<Port>> m_ports;
    UINT64 m_nextHandle = 1;
    std::atomic<DWORD> m_options{0};
    std::set<GUID> m_withheld; // guarded by m_portMutex

    std::recursive_mutex m_filterMutex; // held while a batch is handed out
    std::vector<Filter> m_filters;
    UINT64 m_batchNumber = 0;
    UINT64 m_sequence = 0;

    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<Incoming> m_queue;
    bool m_delivering = false;
    bool m_stop = false;
    std::thread m_thread;
};
