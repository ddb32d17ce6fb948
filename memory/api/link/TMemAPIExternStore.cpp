// The queue of library subsets to transfer later: items the console stored on its own, which
// the editor has to fetch, and transfers asked for while another one ran. The queue is worked
// off on the GUI thread kExternStoreDelayMs after its newest entry, so that stores in quick
// succession are fetched together.

#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/LibraryItems.h"
#include "memory/wire/SysexCodec.h"
#include "platform/host/TMarshallEvent.h"

void TMemAPI::queueExternStoreItem(int library, int item)
{
    if (isClosing())
        return;
    const char letter = NS_Sysex::bulkTypeOfLibrary(library);
    if (letter == 0)
        return;
    std::lock_guard lock(m_externStoreMutex);
    // Stores that come while a fetch waits are fetched with it; the timer already runs for it,
    // but it is made sure of, since the fetch must not be forgotten. Only the newest entry takes
    // them: the queue is worked off newest first, and a store joined to a receive behind a queued
    // transmit would let that transmit overwrite the console's new item with the editor's old one.
    if (!m_externStoreQueue.empty() && !m_externStoreQueue.front().transmit) {
        m_externStoreQueue.front().subset[QLatin1Char(letter)][item] = true;
        TMarshallEvent::post(this, &TMemAPI::externStoreTimerCallback, 0);
        return;
    }
    auto subset = std::make_unique<TLibrarySubset>();
    (*subset)[QLatin1Char(letter)][item] = true;
    queueExternStore(std::move(subset), false);
}

void TMemAPI::queueExternStore(std::unique_ptr<TLibrarySubset> subset, bool transmit)
{
    if (!subset)
        return;
    std::lock_guard lock(m_externStoreMutex);
    m_externStoreQueue.push_front({std::move(*subset), transmit});
    // The timer belongs to the GUI thread.
    TMarshallEvent::post(this, &TMemAPI::externStoreTimerCallback, 1);
}

void TMemAPI::carryQueuedFetchesAcross(const NS_Sysex::LibraryFunction& move)
{
    // The queue names the console's slots as its reports numbered them; every report up to this
    // move has been taken in order, so each waiting item is where the move put it, and only there.
    std::lock_guard lock(m_externStoreMutex);
    for (TQueuedSubset& queued : m_externStoreQueue) {
        if (queued.transmit)
            continue;
        TLibrarySubset carried;
        for (auto type = queued.subset.cbegin(); type != queued.subset.cend(); ++type) {
            const char letter = type.key().toLatin1();
            QMap<int, bool>& items = carried[type.key()];
            for (auto item = type->cbegin(); item != type->cend(); ++item) {
                const LibraryItems::Item moved =
                    LibraryItems::movedItem({letter, NS_Sysex::bulkWireItem(letter, item.key())}, move);
                items[NS_Sysex::bulkItemFromWire(letter, moved.second)] = item.value();
            }
        }
        queued.subset = std::move(carried);
    }
}

std::vector<TMemAPI::TQueuedSubset> TMemAPI::externStoreQueue() const
{
    std::lock_guard lock(m_externStoreMutex);
    return {m_externStoreQueue.begin(), m_externStoreQueue.end()};
}

bool TMemAPI::isExternStoreTimerActive() const
{
    std::lock_guard lock(m_externStoreMutex);
    return m_externStoreTimer && m_externStoreTimer->isActive();
}

void TMemAPI::externStoreTimerCallback(QObject* api, int restart)
{
    if (auto* memoryApi = qobject_cast<TMemAPI*>(api))
        memoryApi->startExternStoreTimer(restart != 0);
}

void TMemAPI::startExternStoreTimer(bool restart)
{
    if (isClosing())
        return;
    std::lock_guard lock(m_externStoreMutex);
    if (m_externStoreQueue.empty())
        return;
    if (!m_externStoreTimer)
        m_externStoreTimer = apiClock().createTimer([this] { externStoreProcess(); });
    if (!restart && m_externStoreTimer->isActive())
        return;
    m_externStoreTimer->stop();
    m_externStoreTimer->start(kExternStoreDelayMs);
}

void TMemAPI::externStoreProcess()
{
    TQueuedSubset queued;
    {
        std::lock_guard lock(m_mutex);
        std::lock_guard queueLock(m_externStoreMutex);
        if (m_externStoreQueue.empty())
            return;
        if (isBulkRunning()) {
            if (m_externStoreTimer)
                m_externStoreTimer->start(kExternStoreDelayMs);
            return;
        }
        queued = std::move(m_externStoreQueue.front());
        m_externStoreQueue.pop_front();
    }
    if (isClosing())
        return;
    runSyncWithDialog(queued.transmit, std::make_unique<TLibrarySubset>(std::move(queued.subset)));
    repaintAll(nullptr);
    // Every waiting subset is worked off, not only the one a new entry would have started.
    startExternStoreTimer(false);
}

void TMemAPI::fetchStoredItemCallback(QObject* api, int library, int item, int transmit)
{
    if (auto* memoryApi = qobject_cast<TMemAPI*>(api))
        memoryApi->fetchStoredItem(library, item, transmit != 0);
}

void TMemAPI::fetchStoredItem(int library, int item, bool transmit)
{
    if (isClosing())
        return;
    if (!isGuiThread()) {
        TMarshallEvent::post(this, &TMemAPI::fetchStoredItemCallback, library, item, transmit ? 1 : 0);
        return;
    }
    const char letter = NS_Sysex::bulkTypeOfLibrary(library);
    if (letter == 0)
        return;
    auto subset = std::make_unique<TLibrarySubset>();
    (*subset)[QLatin1Char(letter)][item] = true;
    runSyncWithDialog(transmit, std::move(subset));
    repaintAll(nullptr);
}
