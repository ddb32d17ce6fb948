#pragma once
// The editor's complete copy of the console memory: two arenas cut into 16 regions, the 416
// elements whose values lie in them in the console's byte layout, and the libraries,
// collections and copy buffers of the layer above. No locks: the memory API holds its mutex
// around every call.
//
// The layers above plug in through interfaces this layer owns: the effect placement rule is
// handed to the constructor, the library layer's factory (IMemoryServices) is set before init.

#include "memory/model/CElementDescParser.h"
#include "memory/model/EffectPlacementCheck.h"
#include "memory/model/ElementTables.h"
#include "memory/model/MemoryServices.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CElement;

inline constexpr uint32_t kRegionCount = 16;
inline constexpr uint32_t kArenaABytes = 741632;
inline constexpr uint32_t kArenaBBytes = 119124;
inline constexpr uint32_t kSceneImageBytes = 6788;

// Region numbers; a region's tag is its number shifted left by 28 bits, as in the
// element description flags.
enum MemoryRegion : uint32_t {
    kRegionScene = 0,
    kRegionInputPatch = 1,
    kRegionOutputPatch = 2,
    kRegionSetup = 3,
    kRegionBackup = 4,
    kRegionSceneOrder = 5,
    kRegionSceneStore = 6,
    kRegionLibrarySlots = 7,
    kRegionValueTables = 8,
    kRegionSecondValues = 9,
    kRegionRuntime = 10,
    kRegionElementTable = 11,
    kRegionLibraryTable = 12,
    kRegionCollectionTable = 13,
    kRegionWork = 14,
    kRegionBitmaps = 15,
};
constexpr uint32_t regionTag(uint32_t region) { return region << 28; }

// Allocation unit kinds.
enum AllocKind : uint32_t { kAllocBytes = 0, kAllocU16 = 1, kAllocU32 = 2, kAllocPointers = 3 };

using MemoryHook = void (*)(uint16_t value);

class CMixerMemory
{
public:
    // The rule outlives the memory image; effect types are placed by it alone.
    explicit CMixerMemory(const IEffectPlacementRule& effectPlacement);
    virtual ~CMixerMemory();
    CMixerMemory(const CMixerMemory&) = delete;
    CMixerMemory& operator=(const CMixerMemory&) = delete;

    // The library layer; without it the memory image holds elements only.
    void setServices(IMemoryServices* services) { m_services = services; }
    const IEffectPlacementRule& effectPlacement() const { return m_effectPlacement; }

    void init(const uint32_t* descTable = kElementDescTable, const ParamTypeDesc* typeTable = kParamTypeTable);
    void resetAll();

    void* allocate(uint32_t count, uint32_t kind, uint32_t tag);
    void* allocateFrom(uint32_t count, uint32_t kind, uint32_t region);
    int release(void*) { return 0; }
    uint32_t regionUsed(uint32_t tag) const;
    uint32_t regionCapacity(uint32_t region) const;
    uint8_t* regionData(uint32_t region) const;
    uint32_t overflowBytes(uint32_t region) const { return m_overflow[region]; }
    uint32_t totalOverflowBytes() const;

    // Element, library and collection tables.
    CElement* const* elements() const { return m_elementTable; }
    CElement* element(uint32_t index) const
    {
        return index < kElementCount && m_elementTable ? m_elementTable[index] : nullptr;
    }
    uint32_t elementCount() const { return m_elementCount; }
    IMemoryLibrary* const* libraryTable() const { return m_libraryTable; }
    IMemoryLibrary* library(uint32_t kind) const { return kind < m_libraryCount ? m_libraryTable[kind] : nullptr; }
    IMemorySceneMemory* sceneMemory() const { return m_sceneMemory; }
    IMemoryCollection* collection(uint32_t index) const
    {
        return index < m_collectionCount ? m_collectionTable[index] : nullptr;
    }
    IMemoryCopyBuffer* channelCopy() const { return m_channelCopy.get(); }
    IMemoryCopyBuffer* globalCopy() const { return m_globalCopy.get(); }
    uint32_t libraryCount() const { return m_libraryCount; }
    uint32_t collectionCount() const { return m_collectionCount; }
    const ParamTypeDesc* typeTable() const { return m_typeTable; }

    // Scene image and its redirect.
    uint8_t* sceneImageStart() const { return m_sceneImage; }
    uint8_t* redirectedSceneImage() const { return m_redirectedSceneImage; }
    void setRedirectedSceneImage(uint8_t* image) { m_redirectedSceneImage = image ? image : m_sceneImage; }
    bool isSceneRedirected() const { return m_redirectedSceneImage != m_sceneImage; }
    uint8_t* secondImageStart() const { return m_secondImage; }

    // Elements that may hold cells marked for notifying or sending (kFlagNotify, kFlagTransmit),
    // so that a sweep for such cells visits these alone: every such mark notes its element, and
    // the sweep forgets an element it finds without one.
    void noteDispatchMark(uint32_t element)
    {
        if (element < kElementCount)
            m_dispatchMarks[element / 64] |= uint64_t(1) << (element % 64);
    }
    void forgetDispatchMark(uint32_t element)
    {
        if (element < kElementCount)
            m_dispatchMarks[element / 64] &= ~(uint64_t(1) << (element % 64));
    }
    // The first element noted at or after `from`; kElementCount when there is none.
    uint32_t nextDispatchMark(uint32_t from) const;

    // Owner switches read and written by the elements and the layers above.
    bool ready() const { return m_ready; }
    void setReady(bool on) { m_ready = on; }
    bool groupLink() const { return m_link[0]; }
    void setGroupLink(bool on) { m_link[0] = on; }
    bool pairLink() const { return m_link[1]; }
    void setPairLink(bool on) { m_link[1] = on; }
    bool linkSwitch3() const { return m_link[2]; }
    void setLinkSwitch3(bool on) { m_link[2] = on; }
    bool sceneEditSuppressed() const { return m_sceneEditSuppressed; }
    void setSceneEditSuppressed(bool on) { m_sceneEditSuppressed = on; }
    bool markSwitch() const { return m_markSwitch; }
    void setMarkSwitch(bool on) { m_markSwitch = on; }
    bool pairing() const { return m_pairing; }
    void setPairing(bool on) { m_pairing = on; }
    bool rawRead() const { return m_rawRead; }
    void setRawRead(bool on) { m_rawRead = on; }
    bool itemRecall() const { return m_itemRecall; }
    void setItemRecall(bool on) { m_itemRecall = on; }
    bool sceneRecall() const { return m_sceneRecall; }
    void setSceneRecall(bool on) { m_sceneRecall = on; }
    // While on, an item unpack writes kMatrixBalance and kStereoBalance to the partner channel.
    bool pairSwap() const { return m_pairSwap; }
    void setPairSwap(bool on) { m_pairSwap = on; }
    // Libraries report their changes only while on; on once the memory image is built.
    bool libraryNotify() const { return m_libraryNotify; }
    void setLibraryNotify(bool on) { m_libraryNotify = on; }
    uint32_t currentChangeFlags() const { return m_currentChangeFlags; }
    void setCurrentChangeFlags(uint32_t flags) { m_currentChangeFlags = flags; }

    bool isValid() const { return m_valid; }
    void setValid(bool on) { m_valid = on; }
    bool auxSwitch() const { return m_auxSwitch; }
    void setAuxSwitch(bool on) { m_auxSwitch = on; }
    bool hooksEnabled() const { return m_hooksEnabled; }
    void setHooksEnabled(bool on) { m_hooksEnabled = on; }
    MemoryHook hookA() const { return m_hooks[0]; }
    void setHookA(MemoryHook hook) { m_hooks[0] = hook; }
    MemoryHook hookB() const { return m_hooks[1]; }
    void setHookB(MemoryHook hook) { m_hooks[1] = hook; }
    MemoryHook hookC() const { return m_hooks[2]; }
    void setHookC(MemoryHook hook) { m_hooks[2] = hook; }

    // The order in which elements are created, and so the order of their values in a region.
    static const std::array<uint16_t, kElementCount>& creationOrder();

private:
    struct RegionInfo
    {
        uint8_t* arena;
        uint32_t descriptor; // offset of the used-bytes word in the arena
        uint32_t capacity;
    };

    uint32_t& usedWord(uint32_t region) const;
    uint32_t& totalOverflowWord() const;
    void destroyChildren();

    CElement** m_elementTable = nullptr;
    IMemoryLibrary** m_libraryTable = nullptr;
    IMemoryCollection** m_collectionTable = nullptr;
    IMemorySceneMemory* m_sceneMemory = nullptr;
    std::vector<std::unique_ptr<CElement>> m_ownedElements;
    std::vector<std::unique_ptr<IMemoryLibrary>> m_ownedLibraries;
    std::vector<std::unique_ptr<IMemoryCollection>> m_ownedCollections;
    std::unique_ptr<IMemoryCopyBuffer> m_channelCopy;
    std::unique_ptr<IMemoryCopyBuffer> m_globalCopy;
    IMemoryServices* m_services = nullptr;
    const IEffectPlacementRule& m_effectPlacement;

    uint32_t m_elementCount = 0;
    uint32_t m_currentChangeFlags = kFlagsAll;
    uint8_t* m_sceneImage = nullptr;
    uint8_t* m_redirectedSceneImage = nullptr;
    uint8_t* m_secondImage = nullptr;
    bool m_ready = false;
    bool m_link[3] = {true, true, true};
    bool m_sceneEditSuppressed = false;
    bool m_hooksEnabled = false;
    bool m_markSwitch = false;
    bool m_pairing = false;
    MemoryHook m_hooks[3] = {nullptr, nullptr, nullptr};
    uint32_t m_libraryCount = 0;
    bool m_valid = false;
    uint32_t m_collectionCount = 0;
    bool m_auxSwitch = false;
    const uint32_t* m_descTable = nullptr;
    const ParamTypeDesc* m_typeTable = nullptr;
    bool m_rawRead = false;
    bool m_itemRecall = false;
    std::array<uint64_t, (kElementCount + 63) / 64> m_dispatchMarks{};
    bool m_sceneRecall = false;
    bool m_pairSwap = false;
    bool m_libraryNotify = false;

    std::unique_ptr<uint8_t[]> m_arenaA;
    std::unique_ptr<uint8_t[]> m_arenaB;
    std::array<uint32_t, kRegionCount> m_overflow{};
    std::array<RegionInfo, kRegionCount> m_regions{};
    // Blocks that did not fit their region; freed with the memory image.
    std::vector<std::unique_ptr<uint64_t[]>> m_heapBlocks;
};
