#include "hostapp/CHostProgress.h"

CHostProgress::CHostProgress(Report report) : CComObjectRoot(nullptr), m_report(std::move(report)) {}

IUnknown* CHostProgress::findInterface(REFIID iid)
{
    return iid == IID_IMPClientProgressHandler ? static_cast<IMPClientProgressHandler*>(this) : nullptr;
}

HRESULT CHostProgress::update(DWORD, int done, int total, LPCOLESTR label)
{
    {
        std::lock_guard lock(m_mutex);
        m_done = done;
        m_total = total;
    }
    if (m_report)
        m_report(done, total, label ? QString::fromUtf16(label) : QString());
    return S_OK;
}

HRESULT CHostProgress::cancel(DWORD, HRESULT code)
{
    std::lock_guard lock(m_mutex);
    m_cancelCode = code;
    return S_OK;
}

HRESULT CHostProgress::cancelCode() const
{
    std::lock_guard lock(m_mutex);
    return m_cancelCode;
}

int CHostProgress::lastDone() const
{
    std::lock_guard lock(m_mutex);
    return m_done;
}

int CHostProgress::lastTotal() const
{
    std::lock_guard lock(m_mutex);
    return m_total;
}
