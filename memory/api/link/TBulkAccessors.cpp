/*
 * Carries one item image at a time between a transfer's buffer and the stores behind the memory
 * API. createBulkAccessor() picks the class from a table row and binds it to its store; from then
 * on dataSize() and largestItem() give sizes for a buffer, getData() fills it, checkData() tests
 * received bytes and setData() stores them. In getData(), `length` comes in as the room in the
 * buffer and goes out, on success, as the bytes delivered. A collection, library or scene store
 * that could not be resolved makes these calls answer kStatusNotInitialised, whereas a missing
 * automix library counts as success.
 */
#include "memory/api/link/TBulkAccessors.h"

#include "memory/api/cells/TMemAPI.h"
#include "memory/model/CMixerMemory.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/IAutomixLibrary.h"
#include "memory/store/ISceneMemory.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

constexpr uint32_t kFromConsole = kFlagsAllButTransmit;

// Callers such as TBulkDescriptor::heldImage() take any result but 0 as a failure.
int16_t status16(ModelStatus status) { return static_cast<int16_t>(status); }

// The length of the image a library slot holds; 0 when it holds none or cannot be read.
uint32_t storedLength(CLibraryBase& library, uint16_t slot)
{
    const uint8_t* data = nullptr;
    uint32_t length = 0;
    return library.getItem(slot, data, length) == kStatusOk ? length : 0;
}

} // namespace

// ---- collections

template <class Collection>
int16_t TCollectionAccessor<Collection>::getData(bool, uint16_t index, uint16_t, uint8_t* buffer, uint32_t& length,
                                                 bool)
{
    std::lock_guard lock(m_api);
    if (!m_target)
        return status16(kStatusNotInitialised);
    // The status decides the length reported: a whole itemSize() on success, 0 on failure, so that
    // leftovers in the buffer are not taken for an item.
    const ModelStatus status = m_target->copyItem(index, buffer, length);
    length = status == kStatusOk ? m_target->itemSize() : 0;
    return status16(status);
}

// The index plays no part, since the items of a collection share one size. Without a target the
// answer is 0, which heldImage() reads as "holds none" and stops before it calls getData().
template <class Collection>
uint32_t TCollectionAccessor<Collection>::dataSize(bool, uint16_t)
{
    std::lock_guard lock(m_api);
    return m_target ? m_target->itemSize() : 0;
}

template <class Collection>
int16_t TCollectionAccessor<Collection>::setData(bool, uint16_t index, uint16_t, const uint8_t* data, uint32_t length,
                                                 bool)
{
    std::lock_guard lock(m_api);
    if (!m_target)
        return status16(kStatusNotInitialised);
    return status16(m_target->putItem(index, data, length, kFromConsole, true));
}

// Takes the same index, bytes and length as setData(), so a caller can learn whether an item would
// be refused before it stores one.
template <class Collection>
int16_t TCollectionAccessor<Collection>::checkData(bool, uint16_t index, uint16_t, const uint8_t* data, uint32_t length,
                                                   bool)
{
    std::lock_guard lock(m_api);
    if (!m_target)
        return status16(kStatusNotInitialised);
    return status16(m_target->checkItem(index, data, length));
}

template <class Collection>
uint32_t TCollectionAccessor<Collection>::largestItem()
{
    std::lock_guard lock(m_api);
    return m_target ? m_target->maxItemSize() : 0;
}

// ---- libraries

template <class Library>
int16_t TNCAccessor<Library>::getData(bool current, uint16_t index, uint16_t sub, uint8_t* buffer, uint32_t& length,
                                      bool)
{
    std::lock_guard lock(m_api);
    if (!m_target)
        return status16(kStatusNotInitialised);
    // For current data, index is the channel kind and sub the channel within it, as
    // TBulkDescriptor works them out: item 8961 lies in the range starting at 8960, so index is
    // (8960 - 8448) / 128 = 4 and sub is 1. A stored slot needs the index alone.
    const ModelStatus status =
        current ? m_target->readCurrent(index, sub, buffer, length) : m_target->copyItem(index, buffer, length);
    length = status == kStatusOk ? m_target->itemSize() : 0;
    return status16(status);
}

// Current data has the fixed itemSize() whatever the channel. A slot is asked hasData() first and
// then gives the length of the image it holds; an empty one gives 0.
template <class Library>
uint32_t TNCAccessor<Library>::dataSize(bool current, uint16_t index)
{
    std::lock_guard lock(m_api);
    if (!m_target)
        return 0;
    if (current)
        return m_target->itemSize();
    return m_target->hasData(index) ? storedLength(*m_target, index) : 0;
}

template <class Library>
int16_t TNCAccessor<Library>::setData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                                      bool)
{
    std::lock_guard lock(m_api);
    if (!m_target)
        return status16(kStatusNotInitialised);
    // The console's own undo buffer travels as an item of its own: a received current item
    // must not overwrite it with the editor's state.
    if (current)
        return status16(m_target->writeCurrent(index, sub, kFromConsole, data, length, false));
    // The undo buffer comes this way too: TBulkDescriptor counts item 8192 as a library item and
    // maps it to index 0, so it is stored as slot 0.
    return status16(m_target->putItem(index, data, length, kFromConsole, true));
}

// Branches on `current` just as setData() does; the two must stay in step, or an item would be
// tested against one target and written to another.
template <class Library>
int16_t TNCAccessor<Library>::checkData(bool current, uint16_t index, uint16_t sub, const uint8_t* data,
                                        uint32_t length, bool)
{
    std::lock_guard lock(m_api);
    if (!m_target)
        return status16(kStatusNotInitialised);
    return status16(current ? m_target->checkCurrent(index, sub, data, length)
                            : m_target->checkItem(index, data, length));
}

template <class Library>
uint32_t TNCAccessor<Library>::largestItem()
{
    std::lock_guard lock(m_api);
    return m_target ? m_target->maxItemSize() : 0;
}

// Writes nothing: it runs the hooks of a current write for data that is in place already, with the
// same flags setData() uses for received data.
template <class Library>
void TNCAccessor<Library>::currentSent(uint16_t index, uint16_t sub)
{
    std::lock_guard lock(m_api);
    if (m_target)
        m_target->runCurrentWriteHooks(index, sub, kFromConsole);
}

// The member functions are defined in this source file alone, so other files can link only against
// the instantiations made here. A further target type needs its own line.
template class TCollectionAccessor<CCollectionBase>;
template class TNCAccessor<CLibraryBase>;

// ---- scene memory

int16_t TSceneMemoryAccessor::getData(bool current, uint16_t index, uint16_t sub, uint8_t* buffer, uint32_t& length,
                                      bool compressed)
{
    std::lock_guard lock(m_api);
    // `compressed` matters for the current scene alone; a stored slot is handled the same way with
    // or without it. This branch is also the one user of m_scenes, so a missing library does not
    // stop it.
    if (current && compressed) {
        if (!m_scenes)
            return status16(kStatusNotInitialised);
        return status16(m_scenes->readCurrentCompressed(index, sub, buffer, length));
    }
    if (!m_library)
        return status16(kStatusNotInitialised);
    if (current) {
        // The plain current scene is a single image, so index and sub are not passed on and 0, 0
        // stands in for them.
        const ModelStatus status = m_library->readCurrent(0, 0, buffer, length);
        length = status == kStatusOk ? m_library->itemSize() : 0;
        return status16(status);
    }
    // A stored scene is as long as its compressed form, not the plain image.
    const uint8_t* stored = nullptr;
    uint32_t storedLength = 0;
    const ModelStatus status = m_library->getItem(index, stored, storedLength);
    // The room is tested before the copy, as memcpy would run past the buffer: a scene of 900
    // bytes with room for 800 gives length 0 and kStatusBufferTooSmall, while one of exactly 800
    // fits.
    if (status != kStatusOk || storedLength > length) {
        length = 0;
        return status16(status != kStatusOk ? status : kStatusBufferTooSmall);
    }
    std::memcpy(buffer, stored, storedLength);
    length = storedLength;
    return 0;
}

// For the current scene this is the plain size, even though getData() may deliver the compressed
// form, which can be longer. A buffer for either form has to allow for largestItem() as well, as
// heldImage() does.
uint32_t TSceneMemoryAccessor::dataSize(bool current, uint16_t index)
{
    std::lock_guard lock(m_api);
    if (!m_library)
        return 0;
    return current ? m_library->itemSize() : storedLength(*m_library, index);
}

int16_t TSceneMemoryAccessor::setData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                                      bool compressed)
{
    std::lock_guard lock(m_api);
    if (current && compressed) {
        if (!m_scenes)
            return status16(kStatusNotInitialised);
        // The console's scene as it is, not recalled: the recall-safe cells take its values too,
        // and the undo stays the console's (it travels as an item of its own).
        return status16(m_scenes->writeCurrentCompressed(index, sub, kFromConsole, data, length, false));
    }
    if (!m_library)
        return status16(kStatusNotInitialised);
    if (current)
        return status16(m_library->writeCurrent(0, 0, kFromConsole, data, length, false));
    // The slot takes the bytes as they came; nothing is unpacked here, matching getData(), which
    // hands out the stored form.
    return status16(m_library->putItem(index, data, length, kFromConsole, true));
}

int16_t TSceneMemoryAccessor::checkData(bool current, uint16_t index, uint16_t, const uint8_t* data, uint32_t length,
                                        bool compressed)
{
    std::lock_guard lock(m_api);
    if (current && compressed)
        return status16(m_scenes ? m_scenes->checkCurrentCompressed(data, length) : kStatusNotInitialised);
    if (!m_library)
        return status16(kStatusNotInitialised);
    return status16(current ? m_library->checkCurrent(0, 0, data, length) : m_library->checkItem(index, data, length));
}

uint32_t TSceneMemoryAccessor::largestItem()
{
    std::lock_guard lock(m_api);
    // Scenes travel compressed, and an image that does not compress comes out longer. The
    // current scene goes to the scene memory, not the library: the scene image bounds it too.
    const uint32_t item = m_library ? std::max(m_library->maxItemSize(), kSceneImageBytes) : kSceneImageBytes;
    // Doubling leaves the room for an image that grows. With a library maximum of 1000 bytes and a
    // scene image of 1500, the larger counts and the result is 3000.
    return 2 * item;
}

// ---- automix library

int16_t TAutomixAccessor::getData(bool current, uint16_t index, uint16_t, uint8_t* buffer, uint32_t& length,
                                  bool compressed)
{
    std::lock_guard lock(m_api);
    IAutomixLibrary* automix = m_api.automix();
    // An absent library reads as an empty item, not as an error, so a transfer can pass over this
    // type.
    if (!automix) {
        length = 0;
        return 0;
    }
    if (current && compressed)
        return status16(automix->getItemArray(buffer, length));
    // The buffer may be longer than the item, so the length reported is cut to the item's size:
    // 500 stored bytes read into a buffer of 2000 report 500. For current data that size is the
    // full capacity().
    const uint32_t size = current ? automix->capacity() : automix->itemLength(index);
    const ModelStatus status = current ? automix->getCurrent(buffer, length) : automix->getItem(index, buffer, length);
    length = status == kStatusOk ? std::min(size, length) : 0;
    return status16(status);
}

uint32_t TAutomixAccessor::dataSize(bool current, uint16_t index)
{
    std::lock_guard lock(m_api);
    IAutomixLibrary* automix = m_api.automix();
    if (!automix)
        return 0;
    return current ? automix->capacity() : automix->itemLength(index);
}

int16_t TAutomixAccessor::setData(bool current, uint16_t index, uint16_t, const uint8_t* data, uint32_t length,
                                  bool compressed)
{
    std::lock_guard lock(m_api);
    IAutomixLibrary* automix = m_api.automix();
    if (!automix)
        return 0;
    // Each branch below leaves its result here, so the mapping of kStatusNoItem to 0 at the end
    // covers clearing and storing alike. Other failures reach the caller.
    ModelStatus status = kStatusOk;
    // An empty image means "clear". Its length has to be tested ahead of the write in both the
    // current and the slot case, or the store would be handed zero bytes to write.
    if (current && length == 0)
        status = automix->clearCurrent();
    else if (current)
        status = compressed ? automix->setItemArray(data, length, kFromConsole, true)
                            : automix->putCurrent(data, length, kFromConsole, true);
    else if (length == 0)
        status = ModelStatus(m_api.libraryClear(kLibraryAutomix, index, kFromConsole));
    else
        status = automix->putItem(index, data, length, kFromConsole, true);
    // Nothing to store, or nothing to clear in a slot that is empty already, is no failure of
    // the transfer.
    return status == kStatusNoItem ? 0 : status16(status);
}

int16_t TAutomixAccessor::checkData(bool current, uint16_t index, uint16_t, const uint8_t* data, uint32_t length,
                                    bool compressed)
{
    std::lock_guard lock(m_api);
    IAutomixLibrary* automix = m_api.automix();
    // Nothing stored, or an empty item (which clears), is always taken.
    if (!automix || length == 0)
        return 0;
    // The plain current form is accepted without a test, so a refusal by putCurrent() shows up
    // first in the result of setData().
    if (current)
        return compressed ? status16(automix->checkItemArray(data, length)) : 0;
    return status16(automix->checkItem(index, data, length));
}

// ---- plug-in effect card data

int16_t TPluginEffectCardAccessor::getData(bool, uint16_t index, uint16_t, uint8_t* buffer, uint32_t& length, bool)
{
    // An index beyond the cards reads as an empty card with success, in line with setData(), which
    // passes over such an index.
    if (index >= kPluginCardCount) {
        length = 0;
        return 0;
    }
    const std::vector<uint8_t> card = m_api.pluginCardData(index);
    // A card longer than the buffer is cut to fit and still reported as success: 300 bytes with
    // room for 200 give length 200. With a null buffer the incoming length is ignored and the full
    // 300 is returned.
    if (buffer)
        std::memcpy(buffer, card.data(), std::min<size_t>(card.size(), length));
    length = buffer ? static_cast<uint32_t>(std::min<size_t>(card.size(), length)) : static_cast<uint32_t>(card.size());
    return 0;
}

// Goes through the null-buffer form of getData(), so the starting length of 0 does not act as a
// limit.
uint32_t TPluginEffectCardAccessor::dataSize(bool current, uint16_t index)
{
    uint32_t length = 0;
    getData(current, index, 0, nullptr, length, false);
    return length;
}

int16_t TPluginEffectCardAccessor::setData(bool, uint16_t index, uint16_t, const uint8_t* data, uint32_t length, bool)
{
    if (index < kPluginCardCount)
        m_api.setPluginCardData(index, data, length);
    return 0;
}

int16_t TPluginEffectCardAccessor::checkData(bool, uint16_t, uint16_t, const uint8_t*, uint32_t, bool)
{
    // Any bytes are card data, and an index beyond the cards is passed over.
    return 0;
}

// ---- the table's accessors

std::unique_ptr<TGetSetDataInterface> createBulkAccessor(TMemAPI& api, const TBulkTypeRow& row)
{
    std::lock_guard lock(api);
    CMixerMemory* memory = api.memory();
    switch (row.accessor) {
    case EBulkAccessor::Collection:
        // dynamic_cast gives null for a collection of another class, as does missing memory. The
        // accessor is created all the same and answers for the missing target at each call.
        return std::make_unique<TCollectionAccessor<CCollectionBase>>(
            api, memory ? dynamic_cast<CCollectionBase*>(memory->collection(row.id)) : nullptr);
    // The id counts library kinds here but collections in the case above: rows 'S' and 'J' both
    // carry 9 and reach different stores.
    case EBulkAccessor::Library: return std::make_unique<TNCAccessor<CLibraryBase>>(api, api.libraryOf(int(row.id)));
    case EBulkAccessor::Scene:
        return std::make_unique<TSceneMemoryAccessor>(api, api.libraryOf(int(row.id)), api.sceneMemory());
    case EBulkAccessor::Automix: return std::make_unique<TAutomixAccessor>(api);
    case EBulkAccessor::PluginCard: return std::make_unique<TPluginEffectCardAccessor>(api);
    }
    // Reached only by a value outside the enumeration, since the cases above return for each of
    // its five members.
    return nullptr;
}
