// The bulk items, order tables and library functions of the console, in the form the console
// keeps them: the collections and libraries of its memory image, the scenes in the scene
// memory's compressed stored form (the current scene included), the automix data in the automix
// library's compressed form. Types whose store the console has no model of travel as byte
// images.

#include "emulator/CConsoleEmulator.h"

#include "memory/model/CElement.h"
#include "memory/model/LibraryKind.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/CSceneMemory.h"
#include "memory/wire/SysexCodec.h"

#include <array>

namespace {

enum class Store : uint8_t { Collection, Library, Scenes, Automix };

struct ItemTarget
{
    char type;
    Store store;
    uint32_t id; // collection index or library kind
};

// The bulk types a store of the console holds.
constexpr std::array<ItemTarget, 17> kItemTargets{{
    {'S', Store::Collection, 9},
    {'L', Store::Collection, 6},
    {'V', Store::Collection, 8},
    {'U', Store::Collection, 11},
    {'P', Store::Collection, 4},
    {'C', Store::Collection, 5},
    {'m', Store::Scenes, kLibraryScene},
    {'Q', Store::Library, 4},
    {'G', Store::Library, 2},
    {'Y', Store::Library, 3},
    {'H', Store::Library, 1},
    {'E', Store::Library, 6},
    {'J', Store::Library, 9},
    {'R', Store::Library, 7},
    {'O', Store::Library, 8},
    {'K', Store::Library, 10},
    {'a', Store::Automix, kLibraryAutomix},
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

// Nothing to clear or to store is no refusal: the item already is as asked.
ModelStatus nothingToDoIsDone(ModelStatus status) { return status == kStatusNoItem ? kStatusOk : status; }

} // namespace

CLibraryBase* CConsoleEmulator::libraryOf(uint32_t kind) const
{
    return dynamic_cast<CLibraryBase*>(m_memory.library(kind));
}

CSceneMemory* CConsoleEmulator::sceneMemory() const { return dynamic_cast<CSceneMemory*>(m_memory.sceneMemory()); }

bool CConsoleEmulator::holdsStoreFor(char type) { return targetOf(type) != nullptr; }

std::optional<std::vector<uint8_t>> CConsoleEmulator::readMemoryItem(char type, int wireItem) const
{
    const ItemTarget* target = targetOf(type);
    if (!target)
        return std::nullopt;
    const int item = NS_Sysex::bulkItemFromWire(type, wireItem);
    const ItemPlace place = placeOf(item);
    std::vector<uint8_t> image;
    switch (target->store) {
    case Store::Collection: {
        auto* collection = dynamic_cast<CCollectionBase*>(m_memory.collection(target->id));
        if (!collection || !collection->isInitialised())
            return std::nullopt;
        image.resize(collection->itemSize());
        const uint32_t index = place.current ? place.kind : place.slot;
        if (collection->copyItem(index, image.data(), uint32_t(image.size())) != kStatusOk)
            image.clear();
        return image;
    }
    case Store::Automix: {
        ModelStatus status = kStatusOk;
        if (place.current) {
            image.resize(size_t(automixCompressedBound(m_automix.currentSize())));
            uint32_t length = 0;
            status = m_automix.currentSize() == 0
                ? kStatusNoItem
                : m_automix.getCurrentCompressed(image.data(), uint32_t(image.size()), length);
            image.resize(length);
        } else {
            image.resize(m_automix.itemLength(int(place.slot)));
            status = image.empty() ? kStatusNoItem
                                   : m_automix.getItem(int(place.slot), image.data(), uint32_t(image.size()));
        }
        if (status != kStatusOk)
            image.clear();
        return image;
    }
    case Store::Scenes:
        // The current scene travels in its stored form, like every stored scene.
        if (item == kCurrentItem) {
            CSceneMemory* scenes = sceneMemory();
            if (!scenes || !scenes->isInitialised())
                return std::nullopt;
            image.resize(2 * size_t(scenes->itemSize()));
            uint32_t length = uint32_t(image.size());
            if (scenes->readCurrentCompressed(0, 0, image.data(), length) != kStatusOk)
                length = 0;
            image.resize(length);
            return image;
        }
        [[fallthrough]];
    case Store::Library: {
        CLibraryBase* library = libraryOf(target->id);
        if (!library || !library->isInitialised())
            return std::nullopt;
        if (place.current) {
            image.resize(library->itemSize());
            if (library->readCurrent(place.kind, place.index, image.data(), uint32_t(image.size())) != kStatusOk)
                image.clear();
            return image;
        }
        // A slot as it is kept: a plain image, or a scene in stored form, whatever its length.
        const uint8_t* data = nullptr;
        uint32_t length = 0;
        if (library->hasData(place.slot) && library->getItem(place.slot, data, length) == kStatusOk && data)
            image.assign(data, data + length);
        return image;
    }
    }
    return std::nullopt;
}

ModelStatus CConsoleEmulator::writeMemoryItem(char type, int wireItem, const std::vector<uint8_t>& image)
{
    const ItemTarget* target = targetOf(type);
    if (!target)
        return kStatusNotInitialised;
    const int item = NS_Sysex::bulkItemFromWire(type, wireItem);
    const ItemPlace place = placeOf(item);
    const auto length = uint32_t(image.size());
    ModelStatus status = kStatusNotInitialised;
    switch (target->store) {
    case Store::Collection:
        if (auto* collection = dynamic_cast<CCollectionBase*>(m_memory.collection(target->id));
            collection && collection->isInitialised())
            status = image.empty()
                ? kStatusBadImage
                : collection->putItem(place.current ? place.kind : place.slot, image.data(), length, kItemFlags, true);
        break;
    case Store::Automix:
        if (place.current)
            status = image.empty() ? nothingToDoIsDone(m_automix.clearCurrent())
                                   : m_automix.putCurrentCompressed(image.data(), length, false);
        else
            status = image.empty() ? nothingToDoIsDone(m_automix.clear(int(place.slot)))
                                   : m_automix.putItem(int(place.slot), image.data(), length, false, true);
        break;
    case Store::Scenes:
        if (item == kCurrentItem) {
            CSceneMemory* scenes = sceneMemory();
            // Taken as the console's own scene, not as a recall: its undo stays as it was.
            status = !scenes    ? kStatusNotInitialised
                : image.empty() ? kStatusBadImage
                                : scenes->writeCurrentCompressed(0, 0, kItemFlags, image.data(), length, false);
            break;
        }
        [[fallthrough]];
    case Store::Library:
        if (CLibraryBase* library = libraryOf(target->id); library && library->isInitialised()) {
            if (place.current)
                status = image.empty()
                    ? kStatusBadImage
                    : library->writeCurrent(place.kind, place.index, kItemFlags, image.data(), length, false);
            else if (image.empty() && item == kUndoItem) {
                library->emptyUndoSlot();
                status = kStatusOk;
            } else if (image.empty())
                status = library->hasData(place.slot) ? library->clear(place.slot, kItemFlags) : kStatusOk;
            else
                status = library->putItem(place.slot, image.data(), length, kItemFlags, true);
        }
        break;
    }
    // The item came from the editor: the console reports none of its cells back.
    clearMarks();
    takeSnapshot();
    return status;
}

bool CConsoleEmulator::readStoreOrderTable(int table, std::vector<uint8_t>& raw) const
{
    if (table == NS_Sysex::kOrderTableScene) {
        const CSceneMemory* scenes = sceneMemory();
        if (!scenes || !scenes->isInitialised())
            return false;
        raw.resize(scenes->orderTableSize());
        scenes->getOrderTable(raw.data());
        return true;
    }
    if (table == NS_Sysex::kOrderTableAutomix) {
        raw.resize(m_automix.orderTableSize());
        m_automix.getOrderTable(raw.data());
        return true;
    }
    return false;
}

bool CConsoleEmulator::writeStoreOrderTable(int table, const std::vector<uint8_t>& raw)
{
    // A table of another size, or one that is no reordering, leaves the order as it was.
    if (table == NS_Sysex::kOrderTableScene) {
        CSceneMemory* scenes = sceneMemory();
        return scenes && raw.size() == scenes->orderTableSize() && scenes->setOrderTable(raw.data()) == kStatusOk;
    }
    if (table == NS_Sysex::kOrderTableAutomix)
        return raw.size() == m_automix.orderTableSize() && m_automix.setOrderTable(raw.data()) == kStatusOk;
    return false;
}

ModelStatus CConsoleEmulator::runLibraryFunction(const NS_Sysex::LibraryFunction& function)
{
    const int library = function.library;
    const bool automix = library == kLibraryAutomix;
    CLibraryBase* lib = automix ? nullptr : libraryOf(uint32_t(library));
    if (!automix && !lib)
        return kStatusNotInitialised;
    const int item = NS_Sysex::libraryItemFromWire(library, function.wireItem);
    int kind = 0;
    int unit = function.target;
    NS_Sysex::splitLibraryTargetChannel(library, kind, unit);
    std::array<char, kTitleTextBytes> title{};
    std::copy(function.title.begin(), function.title.end(), title.begin());
    const bool on = function.target != 0;
    ModelStatus status = kStatusBadIndex;
    switch (function.code) {
    case NS_Sysex::kFunctionRecall:
        status =
            automix ? m_automix.recall(item) : lib->recall(uint32_t(kind), uint32_t(unit), uint32_t(item), kItemFlags);
        break;
    case NS_Sysex::kFunctionStore:
        // Stores of the automix take the current take: it is the console that records it.
        if (!automix && function.target != NS_Sysex::kStoredOnConsole)
            status = lib->store(uint32_t(kind), uint32_t(unit), uint32_t(item), kItemFlags);
        break;
    case NS_Sysex::kFunctionTitle:
        status =
            automix ? m_automix.setTitle(item, title.data()) : lib->setTitle(uint32_t(item), title.data(), kItemFlags);
        break;
    case NS_Sysex::kFunctionClear:
        status = nothingToDoIsDone(automix ? m_automix.clear(item) : lib->clear(uint32_t(item), kItemFlags));
        break;
    case NS_Sysex::kFunctionProtect:
        status = automix ? m_automix.setProtect(item, on) : lib->setProtect(uint32_t(item), on, kItemFlags);
        break;
    case NS_Sysex::kFunctionPatchLink:
        if (CSceneMemory* scenes = library == kLibraryScene ? sceneMemory() : nullptr) {
            status = scenes->setInPatchLink(uint32_t(item), uint8_t(function.target), kItemFlags);
            if (status == kStatusOk)
                status = scenes->setOutPatchLink(uint32_t(item), uint8_t(function.outPatchLink), kItemFlags);
        }
        break;
    case NS_Sysex::kFunctionMove:
        // Moves name their wire numbers as they are.
        if (automix)
            status = m_automix.moveEntries(function.wireItem, function.target, 1);
        else if (CSceneMemory* scenes = library == kLibraryScene ? sceneMemory() : nullptr)
            status = scenes->moveScene(uint32_t(function.wireItem), uint32_t(function.target), kItemFlags);
        break;
    default: break;
    }
    // What the editor asked for, it has done itself: nothing of it is reported back.
    clearMarks();
    takeSnapshot();
    return status;
}
