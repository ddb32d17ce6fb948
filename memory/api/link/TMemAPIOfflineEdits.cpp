// Edits made offline. The editor sends nothing while the user keeps it offline, and going
// online sends nothing later either: such edits live only in the editor until a transfer to the
// console takes them there. A transfer from the console would replace them without a trace, so
// it asks first.

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/IDialogRunner.h"

void TMemAPIBasic::noteOfflineEdit(int element, int param, int channel)
{
    if (!isOnline())
        m_offlineEdits.emplace(element, param, channel);
}

void TMemAPIBasic::noteOfflineAction()
{
    std::lock_guard lock(m_mutex);
    if (!isOnline())
        ++m_offlineActions;
}

int TMemAPIBasic::offlineEditCount()
{
    std::lock_guard lock(m_mutex);
    return int(m_offlineEdits.size()) + m_offlineActions;
}

void TMemAPIBasic::forgetOfflineEdits()
{
    std::lock_guard lock(m_mutex);
    m_offlineEdits.clear();
    m_offlineActions = 0;
}

bool TMemAPIBasic::mayReplaceOfflineEdits(QWidget* parent)
{
    const int edits = offlineEditCount();
    if (edits == 0)
        return true;
    const QString text = edits == 1
        ? QStringLiteral("1 edit made offline will be replaced by the console's values. Go on?")
        : QStringLiteral("%1 edits made offline will be replaced by the console's values. Go on?").arg(edits);
    return askMessageBox(dialogRunner(), parent, QMessageBox::Warning, windowTitle() + QStringLiteral(" - Synchronization"),
                         text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
