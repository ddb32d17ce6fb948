/*
 * Remembers the latest progress of a memory transfer and passes each report on to a function given
 * at construction, then turns the transfer's result code into text for the user. Reports and a
 * cancel code arrive through the handler interface, and one mutex guards what they leave behind.
 * The text methods combine the result passed to them with the step remembered last, so they belong
 * after the transfer has ended; called earlier, they name whatever step is current.
 */
#include "hostapp/CHostProgress.h"

#include "memory/api/link/TransferResult.h"
#include "memory/api/link/TransferTexts.h"

CHostProgress::CHostProgress(Report report) : CComObjectRoot(nullptr), m_report(std::move(report)) {}

IUnknown* CHostProgress::findInterface(REFIID iid)
{
    return iid == IID_IMPClientProgressHandler ? static_cast<IMPClientProgressHandler*>(this) : nullptr;
}

HRESULT CHostProgress::update(DWORD, int done, int total, LPCOLESTR label)
{
    const QString text = label ? QString::fromUtf16(label) : QString();
    {
        // The lock ends before the report function runs, so that function may call the getters
        // here without deadlocking on the mutex.
        std::lock_guard lock(m_mutex);
        m_done = done;
        m_total = total;
        // An unnamed step leaves the last name in place for the failure texts, while the report
        // function still receives the empty label.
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
    // Done and total are locked separately, so a pair read during a transfer may come from two
    // different reports.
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

namespace {

// Why a transfer ended, for the codes a transfer gives; empty where the editor's words say it.
QString reasonText(HRESULT result)
{
    switch (result) {
    case kTransferNoAutomixRoom:
    case kTransferKeptChanging: return {};
    // A console set to another device ID ignores every message, just as one not connected.
    case kTransferTimedOut:
        return QStringLiteral("The console did not answer in time: check that the Console Device ID in "
                              "File > System Setup is the console's.");
    case kTransferCancelled:
    case E_ABORT: return QStringLiteral("The synchronisation was cancelled.");
    case E_UNEXPECTED: return QStringLiteral("No MIDI port to the console is open.");
    case E_FAIL: return QStringLiteral("A message could not be sent to the console, or another transfer was running.");
    default: return QStringLiteral("The editor could not take or read an item of the memory.");
    }
}

} // namespace

QString CHostProgress::failureText(HRESULT result) const
{
    QString text;
    // Both codes named here get no reason from reasonText, since their opening sentence already
    // gives it.
    switch (result) {
    case kTransferNoAutomixRoom: text = QString::fromLatin1(kSyncFailedAutomixText); break;
    case kTransferKeptChanging: text = QString::fromLatin1(kSyncFailedChangingText); break;
    default: text = QString::fromLatin1(kSyncFailedCablesText); break;
    }
    text += QStringLiteral("\n\n");
    if (const QString reason = reasonText(result); !reason.isEmpty())
        text += reason + QLatin1Char(' ');
    if (const QString step = lastLabel(); !step.isEmpty())
        text += QStringLiteral("Stopped at %1. ").arg(step);
    return text + QStringLiteral("[code %1]").arg(codeText(result));
}

QString CHostProgress::codeText(HRESULT result)
{
    // The cast keeps 32 unsigned bits, so a failure code with its top bit set still prints eight
    // digits: E_ABORT gives "0x80004004".
    return QStringLiteral("0x%1").arg(quint32(result), 8, 16, QLatin1Char('0'));
}

bool CHostProgress::isCancel(HRESULT result) { return result == kTransferCancelled || result == E_ABORT; }

QString CHostProgress::outcomeText(HRESULT result, bool toConsole) const
{
    // Any code but S_OK, S_FALSE included, counts as a cancel or a failure.
    if (result == S_OK)
        return toConsole ? QStringLiteral("The console now holds the editor's memory.")
                         : QStringLiteral("The editor now holds the console's memory.");
    if (isCancel(result))
        return QStringLiteral("The synchronisation was cancelled.");
    return failureText(result);
}

QString CHostProgress::resultText(HRESULT result) const
{
    const QString code = codeText(result);
    const QString step = lastLabel();
    return result == S_OK || step.isEmpty() ? code : QStringLiteral("%1 (stopped at %2)").arg(code, step);
}

QString CHostProgress::outcomeLine(HRESULT result, bool toConsole) const
{
    QString line = outcomeText(result, toConsole).simplified();
    // failureText has already added the step and the code; a cancel's bare sentence gets both
    // below, a success only the code.
    if (result != S_OK && !isCancel(result))
        return line;
    if (const QString step = lastLabel(); isCancel(result) && !step.isEmpty())
        line += QStringLiteral(" Stopped at %1.").arg(step);
    return line + QStringLiteral(" [code %1]").arg(codeText(result));
}
