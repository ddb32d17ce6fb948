// The queue of library subsets to transfer later: items the console stored on its own, which
// the editor has to fetch, and transfers asked for while another one ran. The queue is worked
// off on the GUI thread kExternStoreDelayMs after its newest entry, so that stores in quick
// succession are fetched together; a take the console has just recorded is fetched at once.

#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/LibraryItems.h"
#include "memory/wire/SysexCodec.h"
#include "platform/host/TMarshallEvent.h"

#include <QScopeGuard>

namespace {

// The items of a subset where a move at the console put them; with `movedOnly`, only those it put
// elsewhere.
TLibrarySubset movedItems(const TLibrarySubset& subset, const NS_Sysex::LibraryFunction& move, bool movedOnly)
{
    TLibrarySubset moved;
    for (auto type = subset.cbegin(); type != subset.cend(); ++type) {
        const char letter = type.key().toLatin1();
        for (auto item = type->cbegin(); item != type->cend(); ++item) {
            const LibraryItems::Item at =
                LibraryItems::movedItem({letter, NS_Sysex::bulkWireItem(letter, item.key())}, move);
            const int number = NS_Sysex::bulkItemFromWire(letter, at.second);
            if (!movedOnly || number != item.key())
                moved[type.key()][number] = item.value();
        }
    }
    return moved;
}

} // namespace

void TMemAPI::queueExternStoreItem(int library, int item)
{
    if (isClosing())
        return;
    const char letter = NS_Sysex::bulkTypeOfLibrary(library);
    if (letter == 0)
        return;
    TLibrarySubset subset;
    subset[QLatin1Char(letter)][item] = true;
    queueReceive(std::move(subset));
}

void TMemAPI::queueReceive(TLibrarySubset subset)
{
    std::lock_guard lock(m_externStoreMutex);
    // Stores that come while a fetch waits are fetched with it; the timer already runs for it,
    // but it is made sure of, since the fetch must not be forgotten. Only the newest entry takes
    // them: the queue is worked off newest first, and a store joined to a receive behind a queued
    // transmit would let that transmit overwrite the console's new item with the editor's old one.
    if (!m_externStoreQueue.empty() && !m_externStoreQueue.front().transmit) {
        TLibrarySubset& front = m_externStoreQueue.front().subset;
        for (auto type = subset.cbegin(); type != subset.cend(); ++type) {
            for (auto item = type->cbegin(); item != type->cend(); ++item)
                front[type.key()][item.key()] = item.value();
        }
        TMarshallEvent::post(this, &TMemAPI::externStoreTimerCallback, 0);
        return;
    }
    queueExternStore(std::make_unique<TLibrarySubset>(std::move(subset)), false);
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
    // So is an item waiting to be sent: the editor repeats the move on its own copy, and the
    // item the user asked to send now stands where the move put it, at both ends.
    std::lock_guard lock(m_externStoreMutex);
    for (TQueuedSubset& queued : m_externStoreQueue)
        queued.subset = movedItems(queued.subset, move, false);
    // The receive under way asks by the numbers from before the move: an item the console answered
    // after the move came from the slot as the move left it, while the editor's copy had moved on.
    // Each item the move put elsewhere is asked for again there.
    if (!m_externStoreReceiving || isClosing())
        return;
    TLibrarySubset again = movedItems(*m_externStoreReceiving, move, true);
    if (!again.isEmpty())
        queueReceive(std::move(again));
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

void TMemAPI::externStoreNowCallback(QObject* api)
{
    if (auto* memoryApi = qobject_cast<TMemAPI*>(api))
        memoryApi->externStoreProcess();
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
        if (!queued.transmit)
            m_externStoreReceiving = queued.subset;
    }
    const auto received = qScopeGuard([this] {
        std::lock_guard queueLock(m_externStoreMutex);
        m_externStoreReceiving.reset();
    });
    if (isClosing())
        return;
    runSyncWithDialog(queued.transmit, std::make_unique<TLibrarySubset>(std::move(queued.subset)));
    repaintAll(nullptr);
    // Every waiting subset is worked off, not only the one a new entry would have started.
    startExternStoreTimer(false);
}
