/*
 * Moves the list of open editor windows between the window layer, the session stream and a locked
 * copy held here. A capture, or a parsed block passed to setRecords, fills the copy; write streams
 * it out, and loadPending posts a callback that later hands it to the windows.
 */
#include "memory/api/document/TEditorUIState.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/document/ISessionWindows.h"
#include "memory/api/document/SessionStream.h"
#include "memory/api/gui/GuiThread.h"
#include "platform/host/TMarshallEvent.h"

#include <QDataStream>

namespace {

constexpr int kValuesPerWindow = 4;

bool closesBlock(const QVariant& first) { return !first.isValid() || first.isNull(); }

} // namespace

void TEditorUIState::capture()
{
    ISessionWindows* windows = m_owner.sessionWindows();
    if (!windows || !m_owner.workspace() || !isGuiThread())
        return;
    QList<QVariant> records = windows->captureWindowStates();
    // Drops an incomplete last window, so 10 values become 8: parse reads in fours, and a stray
    // value would shift everything after it.
    records.resize(records.size() - records.size() % kValuesPerWindow);
    setRecords(records);
}

void TEditorUIState::write(QDataStream& stream) const
{
    for (const QVariant& value : records())
        stream << value;
    for (int i = 0; i < kValuesPerWindow; ++i)
        stream << QVariant();
}

bool TEditorUIState::parse(QDataStream& stream, QList<QVariant>& records)
{
    QList<QVariant> read;
    for (;;) {
        QVariant window[kValuesPerWindow];
        for (QVariant& value : window) {
            if (!readStoredVariant(stream, value))
                return false;
        }
        if (closesBlock(window[0]))
            break;
        // Windows past the limit are still read but not kept, so the stream ends up behind the
        // block, where the next part of the session starts.
        if (read.size() < kMaxWindows * kValuesPerWindow)
            read << window[0] << window[1] << window[2] << window[3];
    }
    records = std::move(read);
    return true;
}

void TEditorUIState::setRecords(const QList<QVariant>& records)
{
    std::lock_guard lock(m_owner.apiMutex());
    m_records = records;
}

QList<QVariant> TEditorUIState::records() const
{
    std::lock_guard lock(m_owner.apiMutex());
    return m_records;
}

bool TEditorUIState::loadPending()
{
    if (records().isEmpty())
        return false;
    if (!m_restorePosted.exchange(true))
        TMarshallEvent::post(&m_owner, &TEditorUIState::restoreCallback);
    return true;
}

void TEditorUIState::restoreCallback(QObject* api)
{
    auto* owner = qobject_cast<TMemAPIBasic*>(api);
    if (!owner)
        return;
    // Cleared before the restore and ahead of the early return, so that a later loadPending can
    // post again.
    owner->uiState().m_restorePosted.store(false);
    if (owner->isClosing() || !owner->workspace())
        return;
    if (ISessionWindows* windows = owner->sessionWindows())
        windows->restoreWindowStates(owner->uiState().records());
}
