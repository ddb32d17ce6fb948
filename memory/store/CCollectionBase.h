#pragma once
// The engine of every item image: packs the live cells of one item into the console's image
// layout, validates images and converts those written under an older layout, and unpacks an
// image back into the cells through the recall filter, with either the direct store or the
// element's checked setter. A collection has a fixed number of items and no storage of its
// own: getting an item packs the live values, putting one unpacks into them.
//
// No locking: every caller holds the memory API's mutex for the whole operation. Every image
// that comes in is accompanied by its length, and nothing is read past it.

#include "memory/model/MemoryServices.h"
#include "memory/model/ModelStatus.h"
#include "memory/model/ScopedSwitch.h"
#include "memory/store/ItemLayout.h"

#include <array>
#include <cstdint>
#include <vector>

class CElement;
class CMixerMemory;

// Says whether one cell may be written by an unpack.
using RecallFilter = bool (*)(CElement* const* elements, uint32_t element, uint32_t param, uint32_t channel,
                              int32_t value, uint32_t flags);

inline constexpr uint32_t kModuleCountCount = 10;

class CCollectionBase : public IMemoryCollection
{
public:
    explicit CCollectionBase(CMixerMemory& owner);
    ~CCollectionBase() override;
    CCollectionBase(const CCollectionBase&) = delete;
    CCollectionBase& operator=(const CCollectionBase&) = delete;

    // Empty in the base: a plain collection stays uninitialised and refuses every item.
    void init() override;
    uint32_t layoutSize(const ItemLayout& layout) const;
    uint32_t maxItemSize() const;
    virtual void allocBuffers();
    uint16_t itemCount() const { return m_itemCount; }
    uint32_t itemSize() const { return m_itemSize; }
    bool isInitialised() const { return m_initialised; }

    // Packs the live item with its checksum into the work buffer.
    virtual ModelStatus getItem(uint32_t item, const uint8_t*& data, uint32_t& length);
    virtual ModelStatus copyItem(uint32_t item, uint8_t* out, uint32_t outLength);
    // Validates, converts and unpacks an image into the item's cells with the given cell flags.
    virtual ModelStatus putItem(uint32_t item, const uint8_t* image, uint32_t length, uint32_t flags, bool force);
    // Whether putItem would take the image; nothing of the item changes (only the work buffer
    // is written).
    virtual ModelStatus checkItem(uint32_t item, const uint8_t* image, uint32_t length);

    // One value at its place in the image's own layout variant; the checksum is not touched.
    virtual ModelStatus setImageValue(uint32_t element, uint32_t param, uint32_t channel, int32_t value, uint8_t* image,
                                      uint32_t length) const;
    virtual ModelStatus imageValue(uint32_t element, uint32_t param, uint32_t channel, int32_t& value,
                                   const uint8_t* image, uint32_t length) const;

    void setRecallFilter(RecallFilter filter) { m_filter = filter; }
    RecallFilter recallFilter() const { return m_filter; }
    void setPairSwap(bool on);
    // Raw mode: one parameter of all channels from a byte copy of the scene region.
    virtual ModelStatus applyRawParameter(uint32_t element, uint32_t param, uint32_t flags, const uint8_t* image);

    // `out` holds itemSize() bytes.
    virtual ModelStatus readItem(uint32_t kind, uint32_t item, uint8_t* out, bool withChecksum);
    virtual ModelStatus pack(uint32_t item, uint8_t* out);
    virtual ModelStatus recallItem(uint32_t kind, uint32_t item, uint32_t flags, const uint8_t* image, uint32_t length);
    virtual ModelStatus unpack(uint32_t item, uint32_t flags, bool apply, const uint8_t* image, uint32_t length);
    virtual ModelStatus prepareRawRecall(uint32_t flags, uint8_t* image);
    void markItemCells(uint32_t item, uint32_t flags) override;
    void resetModuleCounts();
    uint16_t moduleCount(uint32_t index) const { return index < kModuleCountCount ? m_moduleCounts[index] : 0; }

    static ModelStatus imageVariant(const uint8_t* image, uint32_t length, uint16_t& variant);
    virtual ModelStatus validateImage(const uint8_t* image, uint32_t length, uint8_t* out, uint32_t outLength,
                                      uint32_t item, bool& converted);
    virtual ModelStatus convertVariant(const uint8_t* image, uint32_t length, uint8_t* out, uint32_t outLength,
                                       uint32_t item);
    ModelStatus findConversion(uint32_t element, uint32_t param, uint16_t variant, uint32_t& storageKind,
                               ValueConverter& converter) const;
    // Fills the target of a conversion before the old image's values are laid over it.
    virtual ModelStatus conversionBase(uint8_t* out, uint32_t length, uint32_t item);
    // The place of channel `channel` (counted from 0 within the entry) of a parameter in a
    // variant's layout.
    ModelStatus locate(uint16_t variant, uint32_t element, uint32_t param, uint32_t channel, uint32_t& byteOffset,
                       uint32_t& bitIndex, uint32_t& channelCount) const;

    // The memory image's item-recall switch, on for the length of the returned scope.
    [[nodiscard]] TScopedSwitch<CMixerMemory, bool> recallingScope() const;
    // The safe-recall switch, set for the length of the returned scope.
    [[nodiscard]] TScopedSwitch<CCollectionBase, bool> safeRecallScope(bool on);
    void setSafeRecall(bool on) { m_safeRecall = on; }
    bool safeRecall() const { return m_safeRecall; }
    bool rawMode() const { return m_rawMode; }
    bool directWriteAllowed() const { return m_directWrite; }
    uint16_t currentVariant() const { return m_currentVariant; }
    uint16_t highestVariant() const { return m_highestVariant; }
    const ItemLayout* currentLayout() const { return layoutOf(m_currentVariant); }
    // Packed size of a variant's layout; 0 when the variant has none.
    uint32_t variantSize(uint16_t variant) const;

    // Without a placement rule a raw recall leaves the effect units of the image as they are.

protected:
    // What a derived collection sets before finishInit(): the variant table and the current
    // variant, the item count and the switches.
    void setVariants(VariantTable table, uint16_t current);
    void setItemCount(uint16_t count) { m_itemCount = count; }
    void setDirectWriteAllowed(bool on) { m_directWrite = on; }
    void setRawMode(bool on) { m_rawMode = on; }
    // Item and buffer sizes from the layouts, buffers, initialised.
    void finishInit();

    CMixerMemory& owner() const { return m_owner; }
    CElement* const* elements() const;
    CElement* element(uint32_t index) const;
    uint8_t* workBuffer() const { return m_workBuffer; }
    uint32_t bufferSize() const { return m_bufferSize; }
    const ItemLayout* layoutOf(uint16_t variant) const;
    uint32_t storageKindIn(uint16_t variant, const CElement* element, uint32_t elementIndex, uint32_t param) const;
    const ConversionTable* conversionOf(uint16_t variant) const;
    // Packs every values entry with the element defaults, the others as zeros; no checksum.
    ModelStatus packDefaults(uint32_t item, uint8_t* out) const;

private:
    struct RunPlace
    {
        uint32_t offset;
        uint32_t storageKind;
        uint32_t channelCount;
    };
    // The first run of a parameter in a variant's layout.
    ModelStatus findRun(uint16_t variant, uint32_t element, uint32_t param, RunPlace& place) const;
    // Checks an image's variant and length against its layout.
    ModelStatus checkImage(const uint8_t* image, uint32_t length, uint16_t& variant) const;
    // Where one cell lies in a checked image: the image's status, or 0xFFFF for a cell its layout lacks.
    ModelStatus findCell(uint32_t element, uint32_t param, uint32_t channel, const uint8_t* image, uint32_t length,
                         RunPlace& place) const;
    // Walks a layout as packing places it: `onEntry`(entry, element, first channel) says whether
    // the entry's runs are wanted; `onRun`(entry, element, param, storage kind, byte offset,
    // first channel) sees each parameter run. Returns the packed size.
    template <class OnEntry, class OnRun>
    uint32_t walk(uint16_t variant, uint32_t item, OnEntry&& onEntry, OnRun&& onRun) const;
    template <class OnRun>
    uint32_t walk(uint16_t variant, uint32_t item, OnRun&& onRun) const;

    struct RawBlock
    {
        uint32_t begin;
        uint32_t end;
    };
    ModelStatus writeCell(CElement* element, uint32_t elementIndex, uint32_t param, uint32_t channel, int32_t value,
                          uint32_t flags, bool direct, bool& directChanged);
    RawBlock rawBlock(uint32_t elementIndex);

    CMixerMemory& m_owner;
    VariantTable m_variants;
    uint16_t m_currentVariant = 0;
    uint16_t m_highestVariant = 0;
    uint32_t m_itemSize = 0;
    uint32_t m_bufferSize = 0;
    uint16_t m_itemCount = 0;
    uint8_t* m_workBuffer = nullptr;
    std::array<uint16_t, kModuleCountCount> m_moduleCounts{};
    bool m_rawMode = false;
    bool m_directWrite = false;
    bool m_safeRecall = false;
    bool m_initialised = false;
    RecallFilter m_filter = nullptr;
    std::vector<RawBlock> m_rawBlocks;
};
