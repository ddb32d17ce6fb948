// The queue of library subsets to transfer later: items the console stored on its own, which
// the editor has to fetch, and transfers asked for while another one ran. The queue is worked
// off on the GUI thread kExternStoreDelayMs after its newest entry, so that stores in quick
// succession are fetched together; a take the console has just recorded is fetched at once.

#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/LibraryItems.h"
#include "memory/wire/SysexCodec.h"
#include "platform/host/TMarshallEvent.h"

#include <QScopeGuard>

#include <functional>

namespace {

// The items of a subset where a move at the console put them; with `movedOnly`, only the items it
// takes that the move put elsewhere, and then also, of those, the slots they left where
// `keepsSlotLeft` says so.
TLibrarySubset movedItems(const TLibrarySubset& subset, const NS_Sysex::LibraryFunction& move, bool movedOnly,
                          const std::function<bool(QChar, int)>& keepsSlotLeft = {})
{
    TLibrarySubset moved;
    for (auto type = subset.cbegin(); type != subset.cend(); ++type) {
        const char letter = type.key().toLatin1();
        for (auto item = type->cbegin(); item != type->cend(); ++item) {
            const LibraryItems::Item at =
                LibraryItems::movedItem({letter, NS_Sysex::bulkWireItem(letter, item.key())}, move);
            const int number = NS_Sysex::bulkItemFromWire(letter, at.second);
            // A slot a subset names as not taken is no item of it.
            if (movedOnly && (number == item.key() || !item.value()))
                continue;
            moved[type.key()][number] = item.value();
            if (movedOnly && keepsSlotLeft && keepsSlotLeft(type.key(), item.key()))
                moved[type.key()][item.key()] = item.value();
        }
    }
    return moved;
}

// Adds every slot `items` names to `into`, taken or not as `items` has it.
void addItems(TLibrarySubset& into, const TLibrarySubset& items)
{
    for (auto type = items.cbegin(); type != items.cend(); ++type) {
        for (auto item = type->cbegin(); item != type->cend(); ++item)
            into[type.key()][item.key()] = item.value();
    }
}

// Drops from `from` every slot `items` names, and a library left with none.
void dropItems(TLibrarySubset& from, const TLibrarySubset& items)
{
    for (auto type = items.cbegin(); type != items.cend(); ++type) {
        const auto found = from.find(type.key());
        if (found == from.end())
            continue;
        for (auto item = type->cbegin(); item != type->cend(); ++item)
            found->remove(item.key());
        if (found->isEmpty())
            from.erase(found);
    }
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
        addItems(m_externStoreQueue.front().subset, subset);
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

bool TMemAPI::noteSlotSending(char letter, int item)
{
    std::lock_guard lock(m_externStoreMutex);
    if (!m_externStoreSending)
        return true;
    if (!isPickedToSend(QLatin1Char(letter), item))
        return false;
    (*m_externStoreSending)[QLatin1Char(letter)][item] = true;
    return true;
}

bool TMemAPI::isPickedToSend(QChar letter, int item) const
{
    std::lock_guard lock(m_externStoreMutex);
    return !m_externStoreSendingPicked || m_externStoreSendingPicked->value(letter).value(item, false);
}

void TMemAPI::beginTransmitAcrossMoves(std::optional<TLibrarySubset> picked)
{
    std::lock_guard lock(m_externStoreMutex);
    m_externStoreSending.emplace();
    m_externStoreSendingPicked = std::move(picked);
    m_externStoreSendAgain.clear();
}

void TMemAPI::endTransmitAcrossMoves(bool completed)
{
    std::lock_guard lock(m_externStoreMutex);
    TLibrarySubset again = std::move(m_externStoreSendAgain);
    m_externStoreSendAgain.clear();
    m_externStoreSending.reset();
    m_externStoreSendingPicked.reset();
    // A transmit cancelled or failed sends nothing more: the user was told it did not go
    // through, and a slot a move left may hold an item it never reached.
    if (!completed || isClosing())
        return;
    // A slot a fetch waits for holds a store the console made meanwhile, newer than the editor's
    // copy: the fetch brings it to both ends, where a send first would overwrite it.
    for (const TQueuedSubset& queued : m_externStoreQueue) {
        if (!queued.transmit)
            dropItems(again, queued.subset);
    }
    if (!again.isEmpty())
        queueExternStore(std::make_unique<TLibrarySubset>(std::move(again)), true);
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
    // The transmit under way read each item it sent by the numbers from before the move, and the
    // console, which moved first, may have taken it after the move into the slot as the move left
    // it, over another item, while its own item of that slot went where the editor's copy went.
    // Once the transmit has gone through, each such item goes again where the move put it, and so
    // does the slot it left where the item standing there now is one the transmit was to send as
    // well (every slot, in a whole transmit): there the editor's copy is what the console is to
    // hold. Where the user did not pick that item the slot stays as it is: the item sent was more
    // likely taken before the move, and the slot then holds the console's own item, closed up
    // behind it, which a send would overwrite. A transmit of picked slots walks them by the
    // numbers it was given: it sends a slot only where a picked item stands now
    // (noteSlotSending), and each picked item the move renumbered goes again where the move put
    // it, since the walk may have passed there. The record of what was sent follows the move
    // too, and what goes again counts as sent, for a move reported later, which may have come
    // before this one's crossing was over.
    if (m_externStoreSending && !isClosing()) {
        TLibrarySubset crossed;
        if (m_externStoreSendingPicked) {
            crossed = movedItems(*m_externStoreSendingPicked, move, true);
            *m_externStoreSendingPicked = movedItems(*m_externStoreSendingPicked, move, false);
        }
        const auto picked = [this](QChar letter, int item) { return isPickedToSend(letter, item); };
        addItems(crossed, movedItems(*m_externStoreSending, move, true, picked));
        m_externStoreSendAgain = movedItems(m_externStoreSendAgain, move, false);
        *m_externStoreSending = movedItems(*m_externStoreSending, move, false);
        addItems(*m_externStoreSending, crossed);
        addItems(m_externStoreSendAgain, crossed);
    }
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
