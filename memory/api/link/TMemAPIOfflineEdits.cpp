// What the console does not hold. The editor sends nothing while the user keeps it offline, and
// going online sends nothing later either: such edits live only in the editor until a transfer
// to the console takes them there. Nor does opening a session send anything. A transfer from the
// console would replace them without a trace, so it asks first.
//
// A synchronisation with option Current carries the current memory alone: an action that
// changed only library slots (a store, a title, a move) stays recorded through it, and the
// question before it counts only what it replaces.

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/IDialogRunner.h"

namespace {

constexpr int carriedParts(bool allLibraries)
{
    return allLibraries ? TMemAPIBasic::kPartCurrentMemory | TMemAPIBasic::kPartLibraries
                        : TMemAPIBasic::kPartCurrentMemory;
}

// The opened session's parts the transfer would replace, each named, as the question says them.
QString sessionSubject(int parts, bool librariesEmpty)
{
    const QString empty = librariesEmpty ? QStringLiteral(" (it held no library entries, so they are empty)") : QString();
    switch (parts) {
    case TMemAPIBasic::kPartCurrentMemory: return QStringLiteral("The current memory of the opened session");
    case TMemAPIBasic::kPartLibraries: return QStringLiteral("The libraries of the opened session") + empty;
    default: return QStringLiteral("The current memory and the libraries of the opened session") + empty;
    }
}

} // namespace

void TMemAPIBasic::noteOfflineEdit(int element, int param, int channel, int before)
{
    if (!isOnline())
        m_offlineEdits.try_emplace({element, param, channel}, before);
}

void TMemAPIBasic::noteOfflineAction(int parts)
{
    std::lock_guard lock(m_mutex);
    parts &= kPartCurrentMemory | kPartLibraries;
    if (!isOnline() && parts != 0)
        ++m_offlineActions[size_t(parts)];
    // The opened session's libraries are empty no more.
    if (parts & kPartLibraries)
        m_unsentLibrariesEmpty = false;
}

void TMemAPIBasic::noteSessionOpened(int parts, bool librariesEmpty)
{
    parts &= kPartCurrentMemory | kPartLibraries;
    std::lock_guard lock(m_mutex);
    dropRecordedParts(parts);
    m_unsentSessionParts |= parts;
    if (parts & kPartLibraries)
        m_unsentLibrariesEmpty = librariesEmpty;
}

int TMemAPIBasic::offlineEditCount(bool allLibraries)
{
    const int carried = carriedParts(allLibraries);
    std::lock_guard lock(m_mutex);
    int count = 0;
    for (const auto& [cell, before] : m_offlineEdits) {
        const auto& [element, param, channel] = cell;
        if (getValue(element, param, channel) != before)
            ++count;
    }
    for (size_t parts = 1; parts < m_offlineActions.size(); ++parts) {
        if ((int(parts) & carried) != 0)
            count += m_offlineActions[parts];
    }
    return count;
}

void TMemAPIBasic::forgetOfflineEdits()
{
    std::lock_guard lock(m_mutex);
    m_offlineEdits.clear();
    m_offlineActions.fill(0);
    m_unsentSessionParts = 0;
    m_unsentLibrariesEmpty = false;
}

void TMemAPIBasic::forgetTransferred(bool allLibraries)
{
    std::lock_guard lock(m_mutex);
    dropRecordedParts(carriedParts(allLibraries));
}

void TMemAPIBasic::dropRecordedParts(int parts)
{
    if (parts & kPartCurrentMemory)
        m_offlineEdits.clear();
    // An action keeps the parts left alone.
    std::array<int, 4> kept{};
    for (size_t changed = 1; changed < m_offlineActions.size(); ++changed)
        kept[size_t(int(changed) & ~parts)] += m_offlineActions[changed];
    kept[0] = 0;
    m_offlineActions = kept;
    m_unsentSessionParts &= ~parts;
    if (parts & kPartLibraries)
        m_unsentLibrariesEmpty = false;
}

bool TMemAPIBasic::hasUnsentWork(bool allLibraries)
{
    if (offlineEditCount(allLibraries) > 0)
        return true;
    std::lock_guard lock(m_mutex);
    return (m_unsentSessionParts & carriedParts(allLibraries)) != 0;
}

bool TMemAPIBasic::mayReplaceUnsentWork(QWidget* parent, bool allLibraries)
{
    const int edits = offlineEditCount(allLibraries);
    int session = 0;
    bool librariesEmpty = false;
    {
        std::lock_guard lock(m_mutex);
        session = m_unsentSessionParts & carriedParts(allLibraries);
        librariesEmpty = m_unsentLibrariesEmpty;
    }
    if (edits == 0 && session == 0)
        return true;
    QString replaced = edits == 1 ? QStringLiteral("1 edit made offline")
                                  : QStringLiteral("%1 edits made offline").arg(edits);
    if (session != 0) {
        const QString unsent = sessionSubject(session, librariesEmpty) + QStringLiteral(", never sent to the console,");
        replaced = edits == 0 ? unsent : unsent + QStringLiteral(" and ") + replaced;
    }
    const QString text = replaced + QStringLiteral(" will be replaced by the console's values. Go on?");
    return askMessageBox(dialogRunner(), parent, QMessageBox::Warning, windowTitle() + QStringLiteral(" - Synchronization"),
                         text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
