#include "platform/com/CConnectionPoint.h"

#include <vector>

CConnectionPoint::CConnectionPoint(IConnectionPointContainer& container, REFIID sinkInterface)
    : m_container(container),
      m_iid(sinkInterface)
{}

CConnectionPoint::~CConnectionPoint()
{
    const std::map<DWORD, IUnknown*> sinks = std::move(m_sinks);
    m_sinks.clear();
    for (const auto& [cookie, sink] : sinks)
        sink->Release();
}

HRESULT CConnectionPoint::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IConnectionPoint) {
        *object = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CConnectionPoint::AddRef() { return m_container.AddRef(); }

ULONG CConnectionPoint::Release() { return m_container.Release(); }

HRESULT CConnectionPoint::GetConnectionInterface(IID* iid)
{
    if (!iid)
        return E_POINTER;
    *iid = m_iid;
    return S_OK;
}

HRESULT CConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    if (!container)
        return E_POINTER;
    *container = &m_container;
    m_container.AddRef();
    return S_OK;
}

HRESULT CConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!cookie)
        return E_POINTER;
    *cookie = 0;
    if (!sink)
        return E_POINTER;
    void* asSink = nullptr;
    if (FAILED(sink->QueryInterface(m_iid, &asSink)) || !asSink)
        return CONNECT_E_CANNOTCONNECT;
    std::lock_guard lock(m_mutex);
    *cookie = m_nextCookie++;
    m_sinks.emplace(*cookie, static_cast<IUnknown*>(asSink));
    return S_OK;
}

HRESULT CConnectionPoint::Unadvise(DWORD cookie)
{
    IUnknown* sink = nullptr;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_sinks.find(cookie);
        if (it == m_sinks.end())
            return CONNECT_E_NOCONNECTION;
        sink = it->second;
        m_sinks.erase(it);
    }
    // Released outside the lock: the last reference may run the sink's destructor, which may
    // come back to this point.
    sink->Release();
    return S_OK;
}

HRESULT CConnectionPoint::EnumConnections(IEnumConnections** connections)
{
    if (connections)
        *connections = nullptr;
    return E_NOTIMPL;
}

void CConnectionPoint::forEachSink(const std::function<void(IUnknown*)>& f)
{
    std::vector<IUnknown*> sinks;
    {
        std::lock_guard lock(m_mutex);
        for (auto& [cookie, sink] : m_sinks) {
            sink->AddRef();
            sinks.push_back(sink);
        }
    }
    for (IUnknown* sink : sinks) {
        f(sink);
        sink->Release();
    }
}

int CConnectionPoint::sinkCount() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_sinks.size());
}
