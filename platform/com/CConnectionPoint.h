#pragma once
// One connection point of a container, for one sink interface. It lives inside its container
// and counts through it (AddRef and Release go to the container), so a reference to the point
// keeps the container alive. Sinks are held, queried for the sink interface, until Unadvise or
// the point's destruction.

#include "platform/com/IConnectionPoint.h"

#include <functional>
#include <map>
#include <mutex>

class CConnectionPoint final : public IConnectionPoint
{
public:
    CConnectionPoint(IConnectionPointContainer& container, REFIID sinkInterface);
    ~CConnectionPoint();
    CConnectionPoint(const CConnectionPoint&) = delete;
    CConnectionPoint& operator=(const CConnectionPoint&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    HRESULT GetConnectionInterface(IID* iid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    // CONNECT_E_CANNOTCONNECT when the sink lacks the sink interface; cookies start at 1.
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    // CONNECT_E_NOCONNECTION for a cookie that is not advised.
    HRESULT Unadvise(DWORD cookie) override;
    HRESULT EnumConnections(IEnumConnections** connections) override;

    REFIID sinkInterface() const { return m_iid; }
    // Calls f with every advised sink (as the sink interface, cast to IUnknown*) outside the
    // point's lock, so a sink may advise or unadvise meanwhile; each is referenced for the call.
    void forEachSink(const std::function<void(IUnknown*)>& f);
    int sinkCount() const;

private:
    IConnectionPointContainer& m_container;
    const IID m_iid;
    mutable std::mutex m_mutex;
    std::map<DWORD, IUnknown*> m_sinks;
    DWORD m_nextCookie = 1;
};
