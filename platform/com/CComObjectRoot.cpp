#include "platform/com/CComObjectRoot.h"

CComObjectRoot::CComObjectRoot(IUnknown* outer) : m_inner(*this), m_outer(outer) {}

HRESULT CComObjectRoot::Inner::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown) {
        *object = this;
        AddRef();
        return S_OK;
    }
    IUnknown* found = m_owner.findInterface(iid);
    *object = found;
    if (!found)
        return E_NOINTERFACE;
    found->AddRef();
    return S_OK;
}

ULONG CComObjectRoot::Inner::AddRef() { return ++m_owner.m_count; }

ULONG CComObjectRoot::Inner::Release()
{
    const ULONG count = --m_owner.m_count;
    if (count == 0)
        delete &m_owner;
    return count;
}
