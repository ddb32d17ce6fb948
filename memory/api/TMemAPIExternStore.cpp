// The queue of items the console stored on its own, which the editor has to fetch.

#include "memory/api/TMemAPI.h"
#include "memory/wire/SysexCodec.h"

void TMemAPI::queueExternStoreItem(int library, int item)
{
    if (isClosing())
        return;
    const QChar letter = QLatin1Char(NS_Sysex::bulkTypeOfLibrary(library));
    std::lock_guard lock(m_externStoreMutex);
    // Stores that come while a fetch waits are fetched with it.
    if (!m_externStoreQueue.empty()) {
        m_externStoreQueue.front()[letter][item] = true;
        return;
    }
    auto subset = std::make_unique<TLibrarySubset>();
    (*subset)[letter][item] = true;
    queueExternStore(std::move(subset));
}

void TMemAPI::queueExternStore(std::unique_ptr<TLibrarySubset> subset)
{
    if (!subset)
        return;
    std::lock_guard lock(m_externStoreMutex);
    m_externStoreQueue.push_front(std::move(*subset));
}

std::vector<TLibrarySubset> TMemAPI::externStoreQueue() const
{
    std::lock_guard lock(m_externStoreMutex);
    return {m_externStoreQueue.begin(), m_externStoreQueue.end()};
}
