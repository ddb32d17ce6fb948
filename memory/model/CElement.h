#pragma once
// One console element: a table of parameters (rows) by channels (columns) whose cells hold
// integers stored in the console's byte order inside the memory image's regions. The element
// clamps and refuses writes, runs its link rule before a store, and keeps the per-cell marks
// that tell the memory API what to show and what to send. No locks here: every entry from
// outside the model comes under the memory API's mutex.

#include "memory/model/CElementDescParser.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementTables.h"
#include "memory/model/LinkRule.h"
#include "memory/model/ModelStatus.h"
#include "memory/model/PairTable.h"

#include <bit>
#include <cstdint>

class IMemoryLibrary;

inline constexpr uint32_t kFlagKindCount = 13; // kinds 1, 2, 4 ... 4096

class CElement
{
public:
    CElement(ElementDesc description, CMixerMemory* owner, uint32_t index);
    ~CElement();
    CElement(const CElement&) = delete;
    CElement& operator=(const CElement&) = delete;

    uint32_t elementCount() const;
    uint32_t index() const { return m_index; }
    // Kind names are eight blanks and a NUL; out must hold nine characters.
    void name(char* out) const;
    uint32_t channelCount() const { return m_desc.channelCount(); }
    uint32_t groupCount() const { return m_desc.groupCount(); }
    uint32_t paramCount() const { return m_desc.paramCount(); }
    const ElementDesc& description() const { return m_desc; }

    int32_t minValueFor(uint32_t param, uint32_t channel) const;
    int32_t minValue(uint32_t param) const { return param < paramCount() ? type(param).min : 0; }
    int32_t maxValueFor(uint32_t param, uint32_t channel) const;
    int32_t maxValue(uint32_t param) const { return param < paramCount() ? type(param).max : 0; }
    // The value as a store keeps it: clamped to the cell's range, but a 32-bit cell holds any
    // pattern it is sent (its type has no usable range). Every store and the console
    // emulator's check of what a received cell kept go through this one rule.
    int32_t valueAsStored(uint32_t channel, uint32_t param, int32_t value) const;
    int32_t defaultValue(uint32_t param) const { return param < paramCount() ? type(param).defaultValue : 0; }
    uint32_t paramType(uint32_t param) const { return param < paramCount() ? m_desc.paramType(param) : 0; }

    ModelStatus setValue(uint32_t channel, uint32_t param, int32_t value, uint32_t flags);
    ModelStatus setValueCore(uint32_t channel, uint32_t param, int32_t value, uint32_t flags);
    int32_t getValue(uint32_t channel, uint32_t param) const;
    uint32_t storageWidth(uint32_t param) const { return storageKind(param) & 0x7; }
    uint32_t storageKind(uint32_t param) const { return param < paramCount() ? type(param).storageKind : 0; }
    ModelStatus typeName(uint32_t param, char* out) const;
    uint32_t groupOf(uint32_t param) const { return param < paramCount() ? m_desc.paramGroup(param) : 0; }
    ModelStatus readArray(uint32_t param, uint32_t bufferBytes, void* out) const;
    uint32_t bytesPerParam(uint32_t param) const;
    static ModelStatus copyParams(CElement* src, uint32_t srcParam, CElement* dst, uint32_t dstParam);

    ModelStatus mark(uint32_t channel, uint32_t param, uint32_t flags);
    ModelStatus markUnchecked(uint32_t channel, uint32_t param, uint32_t flags);
    ModelStatus markAll(uint32_t flags);
    bool testFlags(uint32_t channel, uint32_t param, uint32_t flags, bool clear);
    ModelStatus clearFlags(uint32_t channel, uint32_t param, uint32_t flags);
    ModelStatus clearAllFlags(uint32_t flags);
    uint32_t valueSpan() const { return m_valueSpan; }
    uint32_t maxGroupSize() const { return m_maxGroupSize; }
    // out receives 1 + maxGroupSize() integers: the group's parameter count, then their values.
    ModelStatus groupValues(uint32_t group, uint32_t channel, uint32_t& firstParam, int32_t* out) const;

    void setReady(bool on);
    bool isReady() const;
    void setGroupLink(bool on);
    bool groupLink() const;
    void setPairLink(bool on);
    bool pairLink() const;
    void setLinkSwitch3(bool on);
    bool linkSwitch3() const;

    uint32_t enabledFlags() const { return m_enabledFlags; }
    ModelStatus setLock(uint32_t channel, uint32_t param, bool on);
    bool lockBit(uint32_t channel, uint32_t param) const;
    bool isLocked(uint32_t channel, uint32_t param) const;
    bool hasFlags(uint32_t flags) const;
    // The cell bit (param + channel * paramCount) of the first cell at or after `from` that
    // carries any of the asked cell kinds (not the group kind), or kNoFlaggedCell. Lets a scan
    // skip the unmarked cells of a large element a byte at a time.
    static constexpr uint32_t kNoFlaggedCell = 0xFFFFFFFF;
    uint32_t nextFlaggedCell(uint32_t flags, uint32_t from) const;
    void setAllFlags(uint32_t flags);
    uint32_t pendingFlags() const { return m_pending; }

    ModelStatus setSecondValue(uint32_t channel, uint32_t param, int32_t value);
    int32_t secondValue(uint32_t channel, uint32_t param) const;
    ModelStatus snapshotChannel(uint32_t channel);
    ModelStatus snapshotAll();
    bool hasSecondValues() const { return m_secondArrays != nullptr; }

    ModelStatus cellAddress(uint32_t channel, uint32_t param, uint8_t*& address, uint32_t& width, uint32_t& bit) const;
    uint8_t* valueArray(uint32_t param) const;
    bool isWriteRefused() const { return !m_inScene && m_owner->isSceneRedirected(); }
    // Every store marks its cell: inline, once per kind the element keeps and the flags ask for.
    ModelStatus markCell(uint32_t channel, uint32_t param, uint32_t flags)
    {
        uint32_t kinds = flags & m_bitmapKinds;
        if (kinds == 0)
            return kStatusOk;
        m_pending |= kinds;
        if (kinds & kFlagGroup) {
            const uint32_t groupBit = flagBit(0, channel, param);
            m_bitmaps[0][groupBit / 8] |= uint8_t(1u << (groupBit % 8));
            kinds &= ~kFlagGroup;
        }
        // Every cell kind keeps the cell at the same bit.
        const uint32_t bit = flagBit(1, channel, param);
        const uint8_t mask = uint8_t(1u << (bit % 8));
        for (; kinds != 0; kinds &= kinds - 1)
            m_bitmaps[std::countr_zero(kinds)][bit / 8] |= mask;
        if (flags & m_bitmapKinds & kDispatchFlags)
            m_owner->noteDispatchMark(m_index);
        return kStatusOk;
    }
    ModelStatus sceneImageOffset(uint32_t channel, uint32_t param, uint32_t& offset, uint32_t& width,
                                 uint32_t& bit) const;
    uint8_t* sceneImageBase() const;
    ModelStatus secondImageOffset(uint32_t channel, uint32_t param, uint32_t& offset, uint32_t& width,
                                  uint32_t& bit) const;
    uint8_t* secondImageBase() const;
    bool isItemRecall() const;
    bool isSceneRecall() const;
    bool isPairing() const;
    void setSceneEditSuppressed(bool on);
    bool isSceneEditSuppressed() const;
    // The memory region the element's cells live in (MemoryRegion).
    uint32_t region() const { return m_desc.region(); }
    bool isRuntimeElement() const { return m_desc.region() == 10; }
    bool livesInSceneImage() const { return m_inScene; }

    void setHooksEnabled(bool on);
    void setHookA(void (*hook)(uint16_t));
    void setHookB(void (*hook)(uint16_t));
    void setHookC(void (*hook)(uint16_t));
    void callHookA(uint16_t value) const;
    void callHookB(uint16_t value) const;
    void callHookC(uint16_t value) const;

    IMemoryLibrary* const* libraryTable() const;
    CElement* const* elementTable() const;
    CMixerMemory* owner() const { return m_owner; }

    // The raw store of link rules and pairing: no clamp, no lock test, no rule.
    ModelStatus setDirect(uint32_t element, uint32_t channel, uint32_t param, int32_t value, uint32_t flags);
    // A cell a pairing leaves as it holds on the settings it read, where on other settings it
    // writes it: told to a recording as a store that kept its value (its read, then cellKept),
    // and nothing is written. Whoever records what a pairing wrote finds every cell it may write.
    void keepAsStored(uint32_t element, uint32_t channel, uint32_t param) const;
    void setLinkRule(LinkRule rule) { m_linkRule = rule; }
    LinkRule linkRule() const { return m_linkRule; }
    bool runLinkRule(uint32_t channel, uint32_t param, int32_t value, uint32_t flags);
    uint32_t currentChangeFlags() const;
    ModelStatus storeRaw(uint32_t channel, uint32_t param, int32_t value, bool refuseUnchanged);

    // Pairing and group joins: the bulk changes of making two channels a pair and of a
    // channel joining a dynamics or EQ link group. Writes go through setDirect unless a pair
    // table entry asks for the element's own rule.
    ModelStatus applyPairing(uint32_t pairElement, uint32_t channelA, uint32_t channelB, bool reset, uint32_t flags);
    // Whether the element is one of the pair elements applyPairing pairs channels of.
    static bool isPairElement(uint32_t element);
    void applyPairTable(PairTable table, uint32_t channelA, uint32_t channelB, bool reset, uint32_t flags);
    void pairAuxSends(uint32_t auxA, uint32_t auxB, bool reset, uint32_t flags);
    ModelStatus joinLinkGroup(uint32_t element, uint32_t channel, uint32_t group, uint32_t flags);
    // A store without marking through the channel-on group records (the DSP-on cell follows).
    ModelStatus setValueGrouped(uint32_t channel, uint32_t param, int32_t value);

private:
    // The marks the memory API's change dispatch consumes.
    static constexpr uint32_t kDispatchFlags = kFlagNotify | kFlagTransmit;

    const ParamTypeDesc& type(uint32_t param) const { return m_types[m_desc.paramType(param)]; }
    bool inRange(uint32_t channel, uint32_t param) const { return channel < channelCount() && param < paramCount(); }
    uint8_t* cellArray(uint8_t* const* arrays, uint32_t param) const
    {
        uint8_t* array = arrays[param];
        if (m_inScene && m_owner->isSceneRedirected())
            array += m_owner->redirectedSceneImage() - m_owner->sceneImageStart();
        return array;
    }
    static int32_t readCell(const uint8_t* array, uint32_t kind, uint32_t channel);
    static bool writeCell(uint8_t* array, uint32_t kind, uint32_t channel, int32_t value, bool refuseUnchanged);
    // getValue of a cell inside the element's ranges, as readers see it.
    int32_t visibleValue(uint32_t channel, uint32_t param) const;
    bool nameCopyAllowsUnchanged(uint32_t param) const;
    bool isSceneEditExempt(uint32_t param) const;
    uint32_t bitmapBits(uint32_t kindSlot) const;
    bool bitmapEmpty(uint32_t kindSlot) const;
    // Bit index of a cell in a kind's bitmap: its group's bit for the group kind (slot 0).
    uint32_t flagBit(uint32_t kindSlot, uint32_t channel, uint32_t param) const
    {
        return kindSlot == 0 ? groupOf(param) + channel * groupCount() : param + channel * paramCount();
    }

    uint8_t** m_valueArrays = nullptr;
    uint32_t m_index;
    uint32_t m_enabledFlags;
    ElementDesc m_desc;
    uint32_t m_valueSpan = 0;
    uint32_t m_maxGroupSize = 0;
    uint32_t m_groupBitmapBytes = 0;
    uint32_t m_cellBitmapBytes = 0;
    uint32_t m_pending = 0;
    CMixerMemory* m_owner;
    const ParamTypeDesc* m_types;
    // Slot 0 is the group bitmap (kind 1), slot k the cell bitmap of kind 1 << k.
    uint8_t* m_bitmaps[kFlagKindCount] = {};
    // Bit k set: the element keeps the bitmap of kind 1 << k.
    uint32_t m_bitmapKinds = 0;
    uint8_t* m_lockBitmap = nullptr;
    uint8_t** m_secondArrays = nullptr;
    bool m_inScene;
    LinkRule m_linkRule = nullptr;
};
