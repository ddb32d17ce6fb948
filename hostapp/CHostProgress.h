#pragma once
// The stand-in host's progress handler for the synchronise command: the editor reports each
// step of a transfer through it, on any thread; the host hands the reports to a function of
// its own (the command line prints them, the window moves its progress dialog).

#include "platform/com/CComObjectRoot.h"
#include "platform/host/MPInterfaces.h"

#include <QString>

#include <functional>
#include <mutex>

class CHostProgress final : public CComObjectRoot, public IMPClientProgressHandler
{
public:
    using Report = std::function<void(int done, int total, const QString& label)>;

    explicit CHostProgress(Report report);

    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }

    HRESULT update(DWORD reserved, int done, int total, LPCOLESTR label) override;
    HRESULT cancel(DWORD reserved, HRESULT code) override;

    // The failure code the editor reported with cancel, S_OK while none.
    HRESULT cancelCode() const;
    int lastDone() const;
    int lastTotal() const;
    // The step the editor reported last: after a failed transfer, where it stopped.
    QString lastLabel() const;
    // The transfer's result as the host shows it: the code, and for a failure where it stopped
    // ("0x000005b4 (stopped at Scene Memory Library, item 256)").
    QString resultText(HRESULT result) const;
    // A failed transfer as its user reads it: the editor's own words for a failed synchronisation,
    // why in words for the codes known, where it stopped, and the code for support.
    QString failureText(HRESULT result) const;
    // How the transfer ended, in the words the host window shows: what the memories hold now, a
    // cancel, or the failure (with its code).
    QString outcomeText(HRESULT result, bool toConsole) const;
    // The outcome on one line, as the headless run prints it and the host log keeps it: the
    // words, where a cancel or a failure stopped, and the code.
    QString outcomeLine(HRESULT result, bool toConsole) const;
    // Whether the result is a cancel, by the user or by the host.
    static bool isCancel(HRESULT result);
    // The code as support reads it: "0x000005b4".
    static QString codeText(HRESULT result);

private:
    ~CHostProgress() override = default;
    IUnknown* findInterface(REFIID iid) override;

    Report m_report;
    mutable std::mutex m_mutex;
    HRESULT m_cancelCode = S_OK;
    int m_done = 0;
    int m_total = 0;
    QString m_label;
};
