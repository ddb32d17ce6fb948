// The bulk type table of the memory API and the data it holds for the plug-in effect card.

#include "memory/api/link/TBulkAccessors.h"
#include "memory/api/cells/TMemAPI.h"

// Builds the bulk type table on first use, one entry per row keyed by its letter, and hands it out
// by reference, while plug-in card data is copied in and out under the same mutex.
TBulkDescriptorMap& TMemAPI::bulkDescriptors(bool resetBuffers)
{
    std::lock_guard lock(m_mutex);
    if (!m_bulkTypes) {
        m_bulkTypes = std::make_unique<TBulkDescriptorMap>();
        // If two rows shared a letter, the first would stay, since try_emplace leaves an existing
        // entry alone.
        for (const TBulkTypeRow& row : kBulkTypeTable)
            m_bulkTypes->try_emplace(row.letter, row, createBulkAccessor(*this, row));
    }
    if (resetBuffers) {
        for (auto& [letter, type] : *m_bulkTypes)
            type.reset();
    }
    return *m_bulkTypes;
}

void TMemAPI::setBulkProgress(IBulkProgress* progress)
{
    std::lock_guard lock(m_mutex);
    m_bulkProgress = progress;
}

std::vector<uint8_t> TMemAPI::pluginCardData(int index)
{
    std::lock_guard lock(m_mutex);
    // An index out of range gives the same empty result as a card without data.
    return index >= 0 && index < kPluginCardCount ? m_pluginCards[index] : std::vector<uint8_t>{};
}

void TMemAPI::setPluginCardData(int index, const uint8_t* data, uint32_t length)
{
    std::lock_guard lock(m_mutex);
    // Replaces the card's whole content, so length 0 empties it; an index out of range changes
    // nothing.
    if (index >= 0 && index < kPluginCardCount)
        m_pluginCards[index].assign(data, data + length);
}
