// The bulk items the console makes from its own memory and takes into it: the collections and
// the libraries of the memory image, read and written as the editor's accessors do. Types whose
// store this memory image does not have (or does not hold ready) travel as byte images.

#include "emulator/CConsoleEmulator.h"

#include "memory/model/CElement.h"
#include "memory/store/CLibraryBase.h"
#include "memory/wire/SysexCodec.h"

#include <array>

namespace {

struct ItemTarget
{
    char type;
    bool collection;
    uint32_t id; // collection index or library kind
};

// The bulk types a collection or library of the memory image holds.
constexpr std::array<ItemTarget, 16> kItemTargets{{
    {'S', true, 9},
    {'L', true, 6},
    {'V', true, 8},
    {'U', true, 11},
    {'P', true, 4},
    {'C', true, 5},
    {'m', false, 0},
    {'Q', false, 4},
    {'G', false, 2},
    {'Y', false, 3},
    {'H', false, 1},
    {'E', false, 6},
    {'J', false, 9},
    {'R', false, 7},
    {'O', false, 8},
    {'K', false, 10},
}};

constexpr int kCurrentItem = 256;
constexpr int kUndoItem = 8192;
constexpr int kKindStride = 128;

const ItemTarget* targetOf(char type)
{
    for (const ItemTarget& target : kItemTargets) {
        if (target.type == type)
            return &target;
    }
    return nullptr;
}

// Where an item lives: a slot (or collection item), or the current data of one channel kind
// and index.
struct ItemPlace
{
    bool current;
    uint32_t slot;
    uint32_t kind;
    uint32_t index;
};

ItemPlace placeOf(int item)
{
    if (item == kUndoItem)
        return {false, 0, 0, 0};
    if (item > kUndoItem)
        return {true, 0, uint32_t(item - kUndoItem - kCurrentItem) / kKindStride,
                uint32_t(item - kUndoItem - kCurrentItem) % kKindStride};
    if (item >= kCurrentItem)
        return {true, 0, uint32_t(item - kCurrentItem) / kKindStride, uint32_t(item - kCurrentItem) % kKindStride};
    return {false, uint32_t(item), 0, 0};
}

// The console's own writes are neither edits nor sent back.
constexpr uint32_t kItemFlags = kFlagsAll & ~kFlagTransmit;

} // namespace

std::optional<std::vector<uint8_t>> CConsoleEmulator::readMemoryItem(char type, int wireItem) const
{
    const ItemTarget* target = targetOf(type);
    if (!target)
        return std::nullopt;
    const int item = NS_Sysex::bulkItemFromWire(type, wireItem);
    const ItemPlace place = placeOf(item);
    std::vector<uint8_t> image;
    if (target->collection) {
        auto* collection = dynamic_cast<CCollectionBase*>(m_memory.collection(target->id));
        if (!collection || !collection->isInitialised())
            return std::nullopt;
        image.resize(collection->itemSize());
        const uint32_t index = place.current ? place.kind : place.slot;
        if (collection->copyItem(index, image.data(), uint32_t(image.size())) != kStatusOk)
            image.clear();
        return image;
    }
    auto* library = dynamic_cast<CLibraryBase*>(m_memory.library(target->id));
    if (!library || !library->isInitialised())
        return std::nullopt;
    image.resize(library->itemSize());
    const ModelStatus status = place.current
        ? library->readCurrent(place.kind, place.index, image.data(), uint32_t(image.size()))
        : library->hasData(place.slot) ? library->copyItem(place.slot, image.data(), uint32_t(image.size()))
                                       : kStatusNoItem;
    if (status != kStatusOk)
        image.clear();
    return image;
}

bool CConsoleEmulator::writeMemoryItem(char type, int wireItem, const std::vector<uint8_t>& image)
{
    const ItemTarget* target = targetOf(type);
    if (!target)
        return false;
    const int item = NS_Sysex::bulkItemFromWire(type, wireItem);
    const ItemPlace place = placeOf(item);
    ModelStatus status = kStatusNotInitialised;
    if (target->collection) {
        auto* collection = dynamic_cast<CCollectionBase*>(m_memory.collection(target->id));
        if (collection && collection->isInitialised() && !image.empty())
            status = collection->putItem(place.current ? place.kind : place.slot, image.data(), uint32_t(image.size()),
                                         kItemFlags, true);
    } else if (auto* library = dynamic_cast<CLibraryBase*>(m_memory.library(target->id));
               library && library->isInitialised()) {
        if (place.current)
            status = image.empty() ? kStatusNoItem
                                   : library->writeCurrent(place.kind, place.index, kItemFlags, image.data(),
                                                           uint32_t(image.size()), false);
        else if (image.empty())
            status = library->hasData(place.slot) ? library->clear(place.slot, kItemFlags) : kStatusOk;
        else
            status = library->putItem(place.slot, image.data(), uint32_t(image.size()), kItemFlags, true);
    }
    // The item came from the editor: the console reports none of its cells back.
    clearMarks();
    takeSnapshot();
    return status == kStatusOk;
}
