#pragma once
// The host's progress handler as a test's double: it keeps every report and every cancel, and a
// hook runs inside each report. Reports come on the transfer's thread: the lists are locked;
// the hook is set while no transfer runs and must be safe to call from that thread.

#include "platform/host/MPInterfaces.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <vector>

class RecordingProgress final : public IMPClientProgressHandler
{
public:
    struct Report
    {
        int done;
        int total;
        QString label;
    };

    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT update(DWORD, int done, int total, LPCOLESTR label) override
    {
        const QString text = QString::fromUtf16(label);
        {
            std::lock_guard lock(m_mutex);
            m_reports.push_back({done, total, text});
        }
        if (onUpdate)
            onUpdate(done, total, text);
        return S_OK;
    }
    HRESULT cancel(DWORD, HRESULT code) override
    {
        std::lock_guard lock(m_mutex);
        m_cancels.push_back(code);
        return S_OK;
    }

    std::vector<Report> reports() const
    {
        std::lock_guard lock(m_mutex);
        return m_reports;
    }
    std::vector<HRESULT> cancels() const
    {
        std::lock_guard lock(m_mutex);
        return m_cancels;
    }
    // The labels in the order they first showed.
    QStringList labels() const
    {
        QStringList out;
        for (const Report& report : reports()) {
            if (out.isEmpty() || out.back() != report.label)
                out.push_back(report.label);
        }
        return out;
    }

    std::function<void(int, int, const QString&)> onUpdate;

private:
    mutable std::mutex m_mutex;
    std::vector<Report> m_reports;
    std::vector<HRESULT> m_cancels;
};
