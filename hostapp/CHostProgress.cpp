#include "hostapp/CHostProgress.h"

CHostProgress::CHostProgress(Report report) : CComObjectRoot(nullptr), m_report(std::move(report)) {}

IUnknown* CHostProgress::findInterface(REFIID iid)
{
    return iid == IID_IMPClientProgressHandler ? static_cast<IMPClientProgressHandler*>(this) : nullptr;
}

HRESULT CHostProgress::update(DWORD, int done, int total, LPCOLESTR label)
{
    const QString text = label ? QString::fromUtf16(label) : QString();
    {
        std::lock_guard lock(m_mutex);
        m_done = done;
        m_total = total;
        if (!text.isEmpty())
            m_label = text;
    }
    if (m_report)
        m_report(done, total, text);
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

QString CHostProgress::lastLabel() const
{
    std::lock_guard lock(m_mutex);
    return m_label;
}

QString CHostProgress::resultText(HRESULT result) const
{
    const QString code = QStringLiteral("0x%1").arg(quint32(result), 8, 16, QLatin1Char('0'));
    const QString step = lastLabel();
    return result == S_OK || step.isEmpty() ? code : QStringLiteral("%1 (stopped at %2)").arg(code, step);
}
