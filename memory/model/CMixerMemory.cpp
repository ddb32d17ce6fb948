#include "memory/model/CMixerMemory.h"

#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/FactoryData.h"
#include "memory/model/LinkRule.h"
#include "memory/model/ScopedSwitch.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

struct RegionLayout
{
    bool arenaB;
    uint32_t descriptor;
    uint32_t capacity;
};

// Descriptor word (bytes used) followed by the data area, back to back in two arenas.
constexpr RegionLayout kRegionLayout[kRegionCount] = {
    {false, 0, 7040},        // 0 scene image
    {false, 7044, 1536},     // 1 input patch
    {false, 8584, 768},      // 2 output patch
    {false, 9356, 18944},    // 3 setup
    {false, 28304, 2912},    // 4 backup
    {false, 31220, 512},     // 5 scene order table
    {false, 31736, 534784},  // 6 scene store blocks
    {false, 566524, 175104}, // 7 library slots
    {true, 0, 14752},        // 8 value-array tables
    {true, 14756, 4352},     // 9 second value sets
    {true, 19112, 3312},     // 10 run-time status
    {true, 22428, 1696},     // 11 element table
    {true, 24128, 64},       // 12 library table
    {true, 24196, 64},       // 13 collection table
    {true, 24264, 81664},    // 14 work buffers
    {true, 105932, 13184},   // 15 flag and lock bitmaps
};
// Arena B ends with the total of all bytes that went to the heap.
constexpr uint32_t kTotalOverflowOffset = kArenaBBytes - 4;

constexpr std::array<uint16_t, kElementCount> makeCreationOrder()
{
    // Ranges of element indices in creation order; this order is the layout of every region
    // image, and so part of the scene data format.
    constexpr uint16_t ranges[][2] = {
        {0, 13},  {96, 102}, {14, 21}, {51, 51}, {54, 54}, {37, 37}, {22, 36}, {50, 50}, {38, 49},
        {63, 63}, {52, 53},  {55, 62}, {73, 73}, {64, 72}, {85, 85}, {74, 84}, {86, 95}, {103, 415},
    };
    std::array<uint16_t, kElementCount> order{};
    uint32_t n = 0;
    for (const auto& r : ranges)
        for (uint32_t e = r[0]; e <= r[1]; ++e)
            order[n++] = uint16_t(e);
    return order;
}

constexpr std::array<uint16_t, kElementCount> kCreationOrder = makeCreationOrder();

// Cells the console fills with its module counts on every start.
constexpr int32_t kModuleCounts[10] = {48, 8, 8, 0, 2, 0, 4, 2, 2, 4};

} // namespace

const std::array<uint16_t, kElementCount>& CMixerMemory::creationOrder() { return kCreationOrder; }

CMixerMemory::CMixerMemory(const IEffectPlacementRule& effectPlacement)
    : m_effectPlacement(effectPlacement),
      m_arenaA(new uint8_t[kArenaABytes]()),
      m_arenaB(new uint8_t[kArenaBBytes]())
{
    for (uint32_t r = 0; r < kRegionCount; ++r) {
        const RegionLayout& l = kRegionLayout[r];
        m_regions[r] = {l.arenaB ? m_arenaB.get() : m_arenaA.get(), l.descriptor, l.capacity};
    }
}

CMixerMemory::~CMixerMemory()
{
    m_valid = false;
    m_hooksEnabled = false;
    destroyChildren();
}

void CMixerMemory::destroyChildren()
{
    m_channelCopy.reset();
    m_globalCopy.reset();
    m_ownedCollections.clear();
    m_ownedLibraries.clear();
    m_sceneMemory = nullptr;
    m_ownedElements.clear();
    m_elementTable = nullptr;
    m_libraryTable = nullptr;
    m_collectionTable = nullptr;
    m_elementCount = m_libraryCount = m_collectionCount = 0;
}

uint32_t& CMixerMemory::usedWord(uint32_t region) const
{
    const RegionInfo& r = m_regions[region];
    return *reinterpret_cast<uint32_t*>(r.arena + r.descriptor);
}

uint32_t& CMixerMemory::totalOverflowWord() const
{
    return *reinterpret_cast<uint32_t*>(m_arenaB.get() + kTotalOverflowOffset);
}

uint32_t CMixerMemory::totalOverflowBytes() const { return totalOverflowWord(); }

uint32_t CMixerMemory::nextDispatchMark(uint32_t from) const
{
    for (uint32_t word = from / 64; word < m_dispatchMarks.size(); ++word) {
        uint64_t marks = m_dispatchMarks[word];
        if (word == from / 64)
            marks &= ~uint64_t(0) << (from % 64);
        if (marks)
            return std::min(word * 64 + uint32_t(std::countr_zero(marks)), kElementCount);
    }
    return kElementCount;
}

uint8_t* CMixerMemory::regionData(uint32_t region) const
{
    const RegionInfo& r = m_regions[region];
    return r.arena + r.descriptor + 4;
}

uint32_t CMixerMemory::regionCapacity(uint32_t region) const { return m_regions[region].capacity; }

uint32_t CMixerMemory::regionUsed(uint32_t tag) const
{
    if (tag & 0x0FFFFFFF)
        return 0;
    return usedWord(tag >> 28);
}

void* CMixerMemory::allocate(uint32_t count, uint32_t kind, uint32_t tag)
{
    if ((tag & 0x0FFFFFFF) || kind > kAllocPointers)
        return nullptr;
    return allocateFrom(count, kind, tag >> 28);
}

void* CMixerMemory::allocateFrom(uint32_t count, uint32_t kind, uint32_t region)
{
    if (region >= kRegionCount || kind > kAllocPointers)
        return nullptr;
    uint32_t& used = usedWord(region);
    if (count == 0)
        return regionData(region) + used;
    static constexpr uint32_t kUnit[4] = {1, 2, 4, 8};
    const uint32_t unit = kUnit[kind];
    if (kind == kAllocPointers) {
        // Pointer tables are aligned by address, not by offset: the data areas start 4 bytes
        // after their descriptor word, and a pointer must sit on its own alignment.
        const uintptr_t start = reinterpret_cast<uintptr_t>(regionData(region));
        used = uint32_t((start + used + unit - 1) / unit * unit - start);
    } else {
        used = (used + unit - 1) / unit * unit;
    }
    const uint64_t size = uint64_t(count) * unit;
    if (used + size < m_regions[region].capacity) {
        uint8_t* block = regionData(region) + used;
        used += uint32_t(size);
        return block;
    }
    m_heapBlocks.emplace_back(new uint64_t[(size + 7) / 8]());
    m_overflow[region] += uint32_t(size);
    totalOverflowWord() += uint32_t(size);
    return m_heapBlocks.back().get();
}

void CMixerMemory::init(const uint32_t* descTable, const ParamTypeDesc* typeTable)
{
    destroyChildren();
    m_heapBlocks.clear();

    m_descTable = descTable;
    m_typeTable = typeTable;
    m_rawRead = m_itemRecall = m_sceneRecall = m_pairSwap = m_libraryNotify = false;
    m_currentChangeFlags = kFlagsAll;
    m_sceneImage = m_redirectedSceneImage = m_secondImage = nullptr;
    m_ready = m_markSwitch = m_pairing = m_sceneEditSuppressed = m_hooksEnabled = m_valid = m_auxSwitch = false;
    m_link[0] = m_link[1] = m_link[2] = true;
    for (uint32_t r = 0; r < kRegionCount; ++r)
        usedWord(r) = 0;
    totalOverflowWord() = 0;
    m_overflow.fill(0);

    {
        const CElementDescParser parser(descTable);
        m_elementTable =
            static_cast<CElement**>(allocate(kElementCount, kAllocPointers, regionTag(kRegionElementTable)));
        m_libraryTable =
            static_cast<IMemoryLibrary**>(allocate(kLibraryCount, kAllocPointers, regionTag(kRegionLibraryTable)));
        std::fill(m_elementTable, m_elementTable + kElementCount, nullptr);
        std::fill(m_libraryTable, m_libraryTable + kLibraryCount, nullptr);
        m_ownedElements.reserve(kElementCount);
        for (uint16_t e : kCreationOrder) {
            ++m_elementCount;
            m_ownedElements.emplace_back(new CElement(parser.record(e), this, e));
            m_elementTable[e] = m_ownedElements.back().get();
        }
    }

    m_sceneImage = m_redirectedSceneImage = regionData(kRegionScene);
    m_secondImage = regionData(kRegionSecondValues);

    if (m_services) {
        auto scene = m_services->createSceneMemory(*this, m_sceneImage);
        m_sceneMemory = scene.get();
        m_ownedLibraries.push_back(std::move(scene));
        m_libraryTable[kLibraryScene] = m_sceneMemory;
        if (m_sceneMemory)
            m_sceneMemory->init();
        for (uint32_t kind = 1; kind < kLibraryCount; ++kind) {
            m_ownedLibraries.push_back(m_services->createLibrary(kind, *this));
            m_libraryTable[kind] = m_ownedLibraries.back().get();
            if (m_libraryTable[kind])
                m_libraryTable[kind]->init();
        }
        m_libraryCount = kLibraryCount;

        m_channelCopy = m_services->createChannelCopy(*this);
        if (m_channelCopy)
            m_channelCopy->init();
        m_globalCopy = m_services->createGlobalCopy(*this);
        if (m_globalCopy)
            m_globalCopy->init();

        m_collectionCount = kCollectionCount;
        m_collectionTable = static_cast<IMemoryCollection**>(
            allocate(kCollectionCount, kAllocPointers, regionTag(kRegionCollectionTable)));
        for (uint32_t i = 0; i < kCollectionCount; ++i) {
            m_ownedCollections.push_back(m_services->createCollection(i, *this));
            m_collectionTable[i] = m_ownedCollections.back().get();
            if (m_collectionTable[i])
                m_collectionTable[i]->init();
        }
    }

    CElement* modules = m_elementTable[kNumModules];
    for (uint32_t p = 0; p < 10; ++p)
        modules->setValueCore(0, p, kModuleCounts[p], kFlagsAll);

    if (m_sceneMemory)
        m_sceneMemory->markItemCells(0, kFlagsFreshItem);
    m_valid = true;
    m_hooksEnabled = true;
    m_sceneEditSuppressed = m_itemRecall = m_sceneRecall = m_rawRead = false;

    registerLinkRules(m_elementTable);
    initFactoryState(m_elementTable);
    m_ready = true;
    m_libraryNotify = true;
}

void CMixerMemory::resetAll()
{
    m_valid = false;
    for (uint32_t r : {kRegionScene, kRegionInputPatch, kRegionOutputPatch, kRegionSetup, kRegionBackup,
                       kRegionSceneOrder, kRegionLibrarySlots})
        std::memset(regionData(r), 0, m_regions[r].capacity);
    if (m_sceneMemory) {
        m_sceneMemory->formatStore();
        m_sceneMemory->resetOrder();
    }
    m_ready = false;
    m_rawRead = true;

    // The regions were zeroed whatever the locks say; a lock must not keep a cell at that zero
    // instead of its factory value, so these writes pass the lock test as a recall does.
    const auto writeFactory = [this](CElement* element, uint32_t channel, uint32_t param, int32_t value) {
        const TScopedSwitch recalling(*this, &CMixerMemory::itemRecall, &CMixerMemory::setItemRecall, true);
        element->setValueCore(channel, param, value, kFlagsAll);
    };
    for (uint32_t e = 0; e < kElementCount; ++e) {
        CElement* element = m_elementTable[e];
        for (uint32_t p = 0; p < element->paramCount(); ++p) {
            const int32_t value = element->defaultValue(p);
            for (uint32_t c = 0; c < element->channelCount(); ++c)
                writeFactory(element, c, p, value);
        }
    }
    writeFactory(m_elementTable[kRemote], 0, 72, 2); // kRemoteTarget

    for (uint32_t kind = 0; kind < m_libraryCount; ++kind) {
        IMemoryLibrary* lib = m_libraryTable[kind];
        if (!lib)
            continue;
        for (uint32_t slot = 0; slot < lib->slotCount(); ++slot)
            lib->clear(slot, kFlagsAll);
        lib->resetTitles();
    }

    // The library clears above may have moved the Now and Last records of the backup.
    for (uint32_t e = kBackupMemoryScene; e <= kBackupMemoryMonLibrary; ++e) {
        CElement* element = m_elementTable[e];
        for (uint32_t c = 0; c < element->channelCount(); ++c)
            for (uint32_t p = 0; p < 2; ++p)
                writeFactory(element, c, p, element->defaultValue(p));
    }

    if (IMemoryLibrary* effects = library(kLibraryEffect)) {
        for (uint32_t unit = 0; unit < 4; ++unit)
            effects->recall(0, unit, unit + 1, 0);
        effects->resetTitles();
    }
    if (m_sceneMemory) {
        m_sceneMemory->setPresetsWritable(true);
        m_sceneMemory->store(0, 0, 1, kFlagsAll);
        m_sceneMemory->setPresetsWritable(false);
    }
    for (uint32_t kind : {kLibraryInputPatch, kLibraryOutputPatch}) {
        if (IMemoryLibrary* patch = library(kind)) {
            patch->recall(0, 0, 1, kFlagsFreshItem);
            patch->resetTitles();
        }
    }
    for (uint32_t kind : {kLibraryScene, kLibraryInputPatch, kLibraryOutputPatch})
        if (IMemoryLibrary* lib = library(kind))
            lib->markTarget(0, kFlagsFreshItem);

    loadFactoryData(m_elementTable);

    if (m_sceneMemory) {
        m_sceneMemory->setCurrentInLink(0);
        m_sceneMemory->setCurrentOutLink(0);
    }
    m_rawRead = false;
    m_ready = true;
    m_valid = true;
}
