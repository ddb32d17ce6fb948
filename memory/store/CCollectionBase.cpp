/*
 * Moves mixer settings between element cells and packed byte images, using layout tables to decide
 * which parameters an image holds and where. The packing, unpacking, conversion and lookup code
 * shares one template, walk, which computes the byte position of each parameter run, so they agree
 * on offsets. An incoming image is validated, converted to the current variant if it is older, and
 * then written cell by cell through writeCell. Raw mode treats an image as a byte copy of the
 * scene region and skips blocks that already match. The variants have to be set before finishInit,
 * which sizes the work buffer that reading, validation, conversion and raw recall share.
 */
#include "memory/store/CCollectionBase.h"

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/CellAccessRecording.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/EffectPlacementCheck.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/ItemImage.h"

#include <algorithm>
#include <cstring>

namespace {

// kNumModules of this console: inputs, buses, AUX, matrix, stereo, GEQ, effect, plug-in,
// remote and converter units.
constexpr std::array<uint16_t, kModuleCountCount> kDefaultModuleCounts = {48, 8, 8, 0, 2, 0, 4, 2, 2, 4};

// Inclusive: prepareRawRecall copies parameters 0 to 54, so 55 values, when a unit keeps its live
// effect.
constexpr uint32_t kEffectLastParam = 54;
// The scene-edited mark after a raw recall is shown but not sent or counted.
constexpr uint32_t kSceneEditMarkDrop = 0x64;

// Switches that must be in place before the rest of a scene lands, so that the pairing and
// link rules see the new state while the other cells are written.
struct RawSwitch
{
    uint32_t element;
    uint32_t param;
};
// The table order is the write order: prepareRawRecall goes through it from the front, so the pair
// switches land before the gate, compressor and surround ones.
constexpr RawSwitch kRawRecallSwitches[] = {
    {kInputPair, 0}, {kBusPair, 0},       {kAUXPair, 0}, {kInputGate, 1},
    {kInputComp, 2}, {kInputSurround, 1}, {kBusComp, 2}, {kAUXComp, 2},
};

// Turns an item number into the first element channel its entry covers. For item 3 and an entry of
// 2 channels, kModeBaseItem gives 3, kModeBaseItemRun gives 6, and other modes give 0, so that
// every item shares the same channels.
uint32_t channelBase(const LayoutEntry& entry, uint32_t item)
{
    switch (entry.mode & kModeChannelBase) {
    case kModeBaseItem: return item;
    case kModeBaseItemRun: return item * entry.channelCount;
    default: return 0;
    }
}

// The low three bits of a storage kind are the value width in bytes, with 0 for packed bits. From
// position 5 a two-byte run moves to 6 and a four-byte run to 8, while bits and single bytes stay
// at 5. A run without channels gets no padding.
uint32_t alignRun(uint32_t position, uint32_t kind, uint32_t channels)
{
    if (channels == 0)
        return position;
    switch (kind & 7) {
    case 2: return (position + 1) & ~1u;
    case 4: return (position + 3) & ~3u;
    default: return position;
    }
}

} // namespace

// Leaves the work buffer to finishInit, since its size depends on variants that are set later.
CCollectionBase::CCollectionBase(CMixerMemory& owner) : m_owner(owner) { resetModuleCounts(); }

// The work buffer came from the owner's allocator and goes back to it, so the owner has to outlive
// this object.
CCollectionBase::~CCollectionBase() { m_owner.release(m_workBuffer); }

void CCollectionBase::init() {}

CElement* const* CCollectionBase::elements() const { return m_owner.elements(); }

CElement* CCollectionBase::element(uint32_t index) const { return m_owner.element(index); }

// An empty table gives highest variant 0, yet layoutOf(0) still returns null, so callers test
// both. The item size and buffer are not touched here; finishInit derives them from the table.
void CCollectionBase::setVariants(VariantTable table, uint16_t current)
{
    m_variants = table;
    m_highestVariant = table.empty() ? 0 : uint16_t(table.size() - 1);
    m_currentVariant = current;
}

// Null stands for an index past the table as well as for an entry without a layout.
const ItemLayout* CCollectionBase::layoutOf(uint16_t variant) const
{
    return variant < m_variants.size() ? m_variants[variant].layout : nullptr;
}

// Null tells storageKindIn to use the element's own storage kind.
const ConversionTable* CCollectionBase::conversionOf(uint16_t variant) const
{
    // Today's layout is read with today's storage kinds.
    return variant < m_variants.size() && variant != m_currentVariant ? m_variants[variant].conversion : nullptr;
}

// The first matching conversion record wins over the element's present kind. An element this
// console lacks counts as bits, so its runs still have a defined place in the image.
uint32_t CCollectionBase::storageKindIn(uint16_t variant, const CElement* element, uint32_t elementIndex,
                                        uint32_t param) const
{
    if (const ConversionTable* table = conversionOf(variant))
        for (const ConversionRecord& r : table->records)
            if (r.element == elementIndex && r.param == param)
                return r.storageKind;
    return element ? element->storageKind(param) : kStorageBit;
}

// onEntry runs once per layout entry and decides whether onRun is called for its parameters; the
// position advances either way, so skipping an entry never shifts the next one. The element
// pointer may be null, which the callbacks have to handle. The result is the image size rounded up
// to an even number, for example 7 becomes 8, and it is 0 when the variant has no layout.
template <class OnEntry, class OnRun>
uint32_t CCollectionBase::walk(uint16_t variant, uint32_t item, OnEntry&& onEntry, OnRun&& onRun) const
{
    const ItemLayout* layout = layoutOf(variant);
    if (!layout)
        return 0;
    uint32_t position = 0;
    for (const LayoutEntry& entry : layout->entries) {
        CElement* el = element(entry.element);
        const uint32_t base = channelBase(entry, item);
        const bool wanted = onEntry(entry, el, base);
        // Every parameter starts on a byte of its own, so an open bit byte is closed here. A run
        // keeps the place and width of today's storage kind in every variant; an older value
        // of a narrower kind is read from the start of that place.
        for (uint32_t param = entry.firstParam; param <= entry.lastParam; ++param) {
            // The place comes from today's kind and the decoding from the variant's kind. Using
            // the variant's kind for both would move every later run of an older image.
            const uint32_t placed = el ? el->storageKind(param) : kStorageBit;
            const uint32_t kind = storageKindIn(variant, el, entry.element, param);
            position = alignRun(position, placed, entry.channelCount);
            if (wanted)
                onRun(entry, el, param, kind, position, base);
            position += runBytes(placed, entry.channelCount);
        }
    }
    return (position + 1) & ~1u;
}

// Shorthand for callers that want every run; onRun still has to cope with a null element.
template <class OnRun>
uint32_t CCollectionBase::walk(uint16_t variant, uint32_t item, OnRun&& onRun) const
{
    return walk(
        variant, item, [](const LayoutEntry&, CElement*, uint32_t) { return true; }, onRun);
}

// Wants no runs and keeps only the returned end position. Item 0 serves for all items, because the
// item changes the channel base but not the byte positions.
uint32_t CCollectionBase::variantSize(uint16_t variant) const
{
    return walk(
        variant, 0, [](const LayoutEntry&, CElement*, uint32_t) { return false; },
        [](const LayoutEntry&, CElement*, uint32_t, uint32_t, uint32_t, uint32_t) {});
}

// Sizes a layout that need not be in the variant table. It repeats walk's alignment and rounding,
// so a change to either has to be made in both.
uint32_t CCollectionBase::layoutSize(const ItemLayout& layout) const
{
    uint32_t position = 0;
    for (const LayoutEntry& entry : layout.entries) {
        const CElement* el = element(entry.element);
        for (uint32_t param = entry.firstParam; param <= entry.lastParam; ++param) {
            const uint32_t kind = el ? el->storageKind(param) : kStorageBit;
            position = alignRun(position, kind, entry.channelCount) + runBytes(kind, entry.channelCount);
        }
    }
    return (position + 1) & ~1u;
}

// Starts from the current item size and raises it to the largest variant that has a layout, so the
// work buffer can take an item of any variant.
uint32_t CCollectionBase::maxItemSize() const
{
    uint32_t size = m_itemSize;
    for (uint16_t v = 0; v < m_variants.size(); ++v)
        if (layoutOf(v))
            size = std::max(size, variantSize(v));
    return size;
}

// The allocation is counted in 32-bit words, rounded up: 201 bytes take 51 words, which is 204
// bytes.
void CCollectionBase::allocBuffers()
{
    m_workBuffer = static_cast<uint8_t*>(m_owner.allocate((m_bufferSize + 3) / 4, kAllocU32, regionTag(kRegionWork)));
}

// The order matters: maxItemSize starts from m_itemSize, and allocBuffers reads m_bufferSize. The
// flag comes last because the item functions refuse to work until it is set, and they rely on the
// buffer and both sizes.
void CCollectionBase::finishInit()
{
    m_itemSize = variantSize(m_currentVariant);
    m_bufferSize = maxItemSize();
    allocBuffers();
    m_initialised = true;
}

// The switch lives in the owner, where unpack reads it to exchange the balance channels.
void CCollectionBase::setPairSwap(bool on) { m_owner.setPairSwap(on); }

// The caller keeps the returned object in a local for the length of the unpack, as recallItem
// does, so that the owner's item recall flag covers every cell written.
TScopedSwitch<CMixerMemory, bool> CCollectionBase::recallingScope() const
{
    return {m_owner, &CMixerMemory::itemRecall, &CMixerMemory::setItemRecall, true};
}

// While safe recall is on, unpack and applyRawParameter give up direct storing and send values
// through setValueCore.
TScopedSwitch<CCollectionBase, bool> CCollectionBase::safeRecallScope(bool on)
{
    return {*this, &CCollectionBase::safeRecall, &CCollectionBase::setSafeRecall, on};
}

// Unpack overwrites these counts with those of the image while it walks, then calls this to return
// to the console's own.
void CCollectionBase::resetModuleCounts() { m_moduleCounts = kDefaultModuleCounts; }

// Reads the variant word without judging it; checkImage and validateImage compare it with the
// table. The length test has to come first, as the word lies inside the minimum size.
ModelStatus CCollectionBase::imageVariant(const uint8_t* image, uint32_t length, uint16_t& variant)
{
    if (!image || length < kImageMinimumBytes)
        return kStatusBadImage;
    variant = readWord(image + kImageVariantOffset);
    return kStatusOk;
}

// Looser than validateImage: it takes an image longer than its variant needs and does not look at
// the checksum.
ModelStatus CCollectionBase::checkImage(const uint8_t* image, uint32_t length, uint16_t& variant) const
{
    if (imageVariant(image, length, variant) != kStatusOk)
        return kStatusBadImage;
    if (variant > m_highestVariant || !layoutOf(variant))
        return kStatusBadLayout;
    return length < variantSize(variant) ? kStatusBadImage : kStatusOk;
}

// Builds the image of a live item in out, which must hold m_itemSize bytes. Clearing it first
// gives padding, unused bits and skipped entries a defined zero. No checksum is written; readItem
// adds it.
ModelStatus CCollectionBase::pack(uint32_t item, uint8_t* out)
{
    if (!currentLayout())
        return kStatusBadIndex;
    std::memset(out, 0, m_itemSize);
    walk(m_currentVariant, item,
         [&](const LayoutEntry& entry, CElement* el, uint32_t param, uint32_t kind, uint32_t position, uint32_t base) {
             uint8_t* run = out + position;
             const uint32_t width = kind & 7;
             const uint32_t channels = entry.channelCount;
             // The version word is the variant number itself, not a cell value, and is written
             // even if the element is absent. Later reads of the image choose their layout by it.
             if (width == 2 && entry.element == kSceneVersion) {
                 for (uint32_t c = 0; c < channels; ++c)
                     writeWord(run + 2 * c, m_currentVariant);
                 return;
             }
             // Entries without values stay zero, except that a signed one-byte title run is filled
             // with spaces.
             if (!el || !(entry.mode & kModeHasValues)) {
                 if (width == 1 && entry.element == kSceneTitle && (kind & kStorageSigned))
                     std::memset(run, ' ', channels);
                 return;
             }
             uint32_t first = 0;
             // Bit runs are left out of the block copy and always go through getValue. The copy
             // stops at the element's last channel: with base 0, 8 channels in the entry and 6 in
             // the element, 6 are copied and the loop below handles the other 2.
             if (m_rawMode && width != 0 && base < el->channelCount()) {
                 // The stored bytes are already in image order.
                 first = std::min(channels, el->channelCount() - base);
                 std::memcpy(run, el->valueArray(param) + base * width, first * width);
             }
             for (uint32_t c = first; c < channels; ++c)
                 writeRunValue(run, kind, c, el->getValue(base + c, param));
         });
    return kStatusOk;
}

// Each parameter has one default for all its channels, so the channel base is ignored. Unlike
// pack, it gives the version and title runs no special treatment.
ModelStatus CCollectionBase::packDefaults(uint32_t item, uint8_t* out) const
{
    if (!currentLayout())
        return kStatusBadIndex;
    std::memset(out, 0, m_itemSize);
    walk(m_currentVariant, item,
         [&](const LayoutEntry& entry, CElement* el, uint32_t param, uint32_t kind, uint32_t position, uint32_t) {
             if (!el || !(entry.mode & kModeHasValues))
                 return;
             const int32_t value = el->defaultValue(param);
             for (uint32_t c = 0; c < entry.channelCount; ++c)
                 writeRunValue(out + position, kind, c, value);
         });
    return kStatusOk;
}

// The kind is ignored here and matters only to overrides. The checksum is computed last because it
// covers the packed bytes.
ModelStatus CCollectionBase::readItem(uint32_t, uint32_t item, uint8_t* out, bool withChecksum)
{
    const ModelStatus status = pack(item, out);
    if (status == kStatusOk && withChecksum)
        fixChecksum(out, m_itemSize);
    return status;
}

// The returned pointer refers to the shared work buffer, so the data lasts only until the next
// call that uses it, such as getItem, putItem or checkItem. On failure the pointer is null and the
// length 0.
ModelStatus CCollectionBase::getItem(uint32_t item, const uint8_t*& data, uint32_t& length)
{
    data = nullptr;
    length = 0;
    if (!m_initialised)
        return kStatusNotInitialised;
    if (item >= m_itemCount)
        return kStatusBadIndex;
    const ModelStatus status = readItem(0, item, m_workBuffer, true);
    if (status == kStatusOk) {
        data = m_workBuffer;
        length = m_itemSize;
    }
    return status;
}

// Packs straight into the caller's buffer, so the result outlives later calls. A buffer that is
// too short is reported with the same status as a bad item number.
ModelStatus CCollectionBase::copyItem(uint32_t item, uint8_t* out, uint32_t outLength)
{
    if (!m_initialised)
        return kStatusNotInitialised;
    if (item >= m_itemCount || outLength < m_itemSize)
        return kStatusBadIndex;
    return readItem(0, item, out, true);
}

// Nothing reaches the cells until the whole image has passed validation. The checked or converted
// copy is built in the work buffer, so image must not point into that buffer.
ModelStatus CCollectionBase::putItem(uint32_t item, const uint8_t* image, uint32_t length, uint32_t flags, bool)
{
    if (!m_initialised)
        return kStatusNotInitialised;
    if (item >= m_itemCount)
        return kStatusBadIndex;
    bool converted = false;
    const ModelStatus status = validateImage(image, length, m_workBuffer, m_bufferSize, item, converted);
    if (status != kStatusOk)
        return status;
    // Converted values came from another layout, so they take the setValueCore path instead of
    // being stored directly. The local has to live until recallItem returns.
    const auto safe = safeRecallScope(converted);
    return recallItem(0, item, flags, m_workBuffer, m_itemSize);
}

// A dry run of putItem: it validates and, for an older variant, converts, but writes no cell. It
// does overwrite the work buffer, and with it any data getItem returned earlier.
ModelStatus CCollectionBase::checkItem(uint32_t item, const uint8_t* image, uint32_t length)
{
    if (!m_initialised)
        return kStatusNotInitialised;
    if (item >= m_itemCount)
        return kStatusBadIndex;
    bool converted = false;
    return validateImage(image, length, m_workBuffer, m_bufferSize, item, converted);
}

// Expects an image that has been validated, since unpack tests only variant and length, not the
// checksum.
ModelStatus CCollectionBase::recallItem(uint32_t, uint32_t item, uint32_t flags, const uint8_t* image, uint32_t length)
{
    if (!m_initialised)
        return kStatusNotInitialised;
    const auto recalling = recallingScope();
    return unpack(item, flags, true, image, length);
}

// Marks every cell the item covers without changing a value; unpack uses it when asked not to
// apply. Channels beyond the element's count are passed over.
void CCollectionBase::markItemCells(uint32_t item, uint32_t flags)
{
    if (!m_initialised)
        return;
    walk(
        m_currentVariant, item,
        [](const LayoutEntry& entry, CElement* el, uint32_t) { return el && (entry.mode & kModeValues); },
        [&](const LayoutEntry& entry, CElement* el, uint32_t param, uint32_t, uint32_t, uint32_t base) {
            for (uint32_t c = 0; c < entry.channelCount && base + c < el->channelCount(); ++c)
                el->mark(base + c, param, flags);
        });
}

// Compares first, then filters, records, stores and marks. kStatusUnchanged means either that the
// cell already held the value or that the filter kept it, and in both cases nothing is written or
// marked.
ModelStatus CCollectionBase::writeCell(CElement* el, uint32_t elementIndex, uint32_t param, uint32_t channel,
                                       int32_t value, uint32_t flags, bool direct, bool& directChanged)
{
    // A bit cell reads back as 0 or 1, so an incoming 5 becomes 1 before the comparison; otherwise
    // it would look like a change on every recall.
    const uint32_t kind = el->storageKind(param);
    if ((kind & 7) == 0)
        value = value ? 1 : 0;
    // A cell the image holds as the memory does is the image's all the same: whoever recorded
    // the unpack learns that the image's source held it too.
    if (readRunValue(el->valueArray(param), kind, channel) == value) {
        CellAccessRecording::noteCarried(&m_owner, elementIndex, param, channel);
        return kStatusUnchanged;
    }
    // A filtered cell is not noted as carried, unlike one that already matches.
    if (m_filter && !m_filter(elements(), elementIndex, param, channel, value, flags))
        return kStatusUnchanged;
    CellAccessRecording::noteCarried(&m_owner, elementIndex, param, channel);
    ModelStatus status;
    // storeRaw bypasses setValueCore. directChanged only ever turns true, so after the walk it
    // tells whether at least one cell was stored directly.
    if (direct) {
        status = el->storeRaw(channel, param, value, false);
        directChanged |= status == kStatusOk;
    } else {
        status = el->setValueCore(channel, param, value, flags);
    }
    if (status == kStatusOk)
        el->mark(channel, param, flags);
    return status;
}

// Gives the byte range of an element in the scene image, and 0 to 0 if it has none there. With
// offsets 16 and 40 and an item size of 100, the blocks are 16 to 40 and 40 to 100. This relies on
// the creation order following ascending offsets. The table is built on first use and kept, so
// m_itemSize must be final by then.
CCollectionBase::RawBlock CCollectionBase::rawBlock(uint32_t elementIndex)
{
    if (m_rawBlocks.empty()) {
        // Each scene element's bytes reach up to the next element present on this console.
        m_rawBlocks.assign(kElementCount, RawBlock{0, 0});
        // kElementCount means that no element has been placed yet, so there is no block to close.
        uint32_t previous = kElementCount;
        for (uint16_t e : CMixerMemory::creationOrder()) {
            const CElement* el = element(e);
            uint32_t offset, width, bit;
            if (!el || !el->livesInSceneImage() || el->sceneImageOffset(0, 0, offset, width, bit) != kStatusOk)
                continue;
            if (previous < kElementCount)
                m_rawBlocks[previous].end = offset;
            m_rawBlocks[e] = RawBlock{offset, m_itemSize};
            previous = e;
        }
    }
    return elementIndex < m_rawBlocks.size() ? m_rawBlocks[elementIndex] : RawBlock{0, 0};
}

// Writes an image into the cells, or only marks them when apply is false. Results of single cells
// are not passed on: kStatusOk means the image was accepted, even if the filter or a setter held
// some cells back.
ModelStatus CCollectionBase::unpack(uint32_t item, uint32_t flags, bool apply, const uint8_t* image, uint32_t length)
{
    if (!apply) {
        markItemCells(item, flags);
        return kStatusOk;
    }
    uint16_t variant;
    const ModelStatus checked = checkImage(image, length, variant);
    if (checked != kStatusOk)
        return checked;
    const uint8_t* source = image;
    if (m_rawMode) {
        // A raw image is a byte copy of the scene region; the pre-step edits it, so it is
        // worked on in the work buffer.
        if (variant != m_currentVariant || m_itemSize > m_bufferSize)
            return kStatusBadLayout;
        if (image != m_workBuffer)
            std::memcpy(m_workBuffer, image, m_itemSize);
        source = m_workBuffer;
    }
    // Safe recall overrides direct writing for the whole image.
    const bool direct = m_directWrite && !m_safeRecall;
    const bool swap = m_owner.pairSwap();
    const uint8_t* live = m_owner.redirectedSceneImage();
    bool directChanged = false;
    walk(
        variant, item,
        [&](const LayoutEntry& entry, CElement* el, uint32_t) {
            // The module count entry is let through even when it is only packed, because its
            // values are needed in m_moduleCounts during the walk.
            const bool used =
                (entry.mode & kModeValues) || (entry.element == kNumModules && (entry.mode & kModePacked));
            // The entry is skipped but its bytes are still counted, so the runs after it are read
            // from their right places.
            if (!used || !el || el->isWriteRefused())
                return false;
            if (m_rawMode) {
                // Runs when the walk reaches the AUX pair entry, before that entry is compared or
                // written. Its edits go into the work buffer, which is also the source here, so
                // this entry and those after it are read with the edits in place.
                if (entry.element == kAUXPair)
                    prepareRawRecall(flags, m_workBuffer);
                const RawBlock block = rawBlock(entry.element);
                // A block the live memory holds already is left alone; whoever records the
                // unpack still learns, cell by cell, that the image carried it.
                if (block.end > block.begin && block.end <= m_itemSize
                    && std::memcmp(source + block.begin, live + block.begin, block.end - block.begin) == 0)
                    return CellAccessRecording::active();
            }
            return true;
        },
        [&](const LayoutEntry& entry, CElement* el, uint32_t param, uint32_t kind, uint32_t position, uint32_t base) {
            if (param >= el->paramCount())
                return;
            // Only channel 0 carries a count, and only parameters below kModuleCountCount have a
            // slot in the array.
            const bool modules = entry.element == kNumModules && param < kModuleCountCount;
            // Flipping the lowest bit of the channel exchanges the two sides of a pair: 4 becomes
            // 5 and 5 becomes 4. Only the matrix and stereo balances are treated this way.
            const bool swapped = swap && (entry.element == kMatrixBalance || entry.element == kStereoBalance);
            // Entries marked kModeChecked go through setValueCore even when the rest of the image
            // is stored directly.
            const bool directHere = direct && !(entry.mode & kModeChecked);
            for (uint32_t c = 0; c < entry.channelCount; ++c) {
                const int32_t value = readRunValue(source + position, kind, c);
                if (modules && c == 0)
                    m_moduleCounts[param] = uint16_t(value);
                const uint32_t channel = swapped ? (base + c) ^ 1u : base + c;
                // Image channels the element does not have are dropped without an error.
                if (channel < el->channelCount())
                    writeCell(el, entry.element, param, channel, value, flags, directHere, directChanged);
            }
        });
    // The counts of the image apply only while its cells are being written.
    resetModuleCounts();
    // Direct stores skip setValueCore, so the scene's edit flag is set here, once, and only if a
    // cell really changed. Recording is paused because this write does not come from the image.
    // The mark loses the bits of kSceneEditMarkDrop: flags 0xFF become 0x9B.
    if (m_rawMode && directChanged) {
        const CellAccessRecording::Pause upkeep;
        CElement* memoryScene = element(kBackupMemoryScene);
        if (memoryScene && memoryScene->storeRaw(0, BackupMemoryParam::kEditFlag, 1, true) == kStatusOk)
            memoryScene->mark(0, BackupMemoryParam::kEditFlag, flags & ~kSceneEditMarkDrop);
    }
    return kStatusOk;
}

// Writes all channels of one parameter ahead of the main walk, finding them by scene image offset
// instead of by layout. The later walk then sees those cells as equal and leaves them alone. The
// filter still applies, and a missing element or one outside the scene image gives
// kStatusBadIndex.
ModelStatus CCollectionBase::applyRawParameter(uint32_t elementIndex, uint32_t param, uint32_t flags,
                                               const uint8_t* image)
{
    CElement* el = element(elementIndex);
    uint32_t offset, width, bit;
    if (!el || !el->livesInSceneImage() || el->sceneImageOffset(0, param, offset, width, bit) != kStatusOk)
        return kStatusBadIndex;
    const uint32_t kind = el->storageKind(param);
    // The whole run must lie within the item, which is tested before a byte of it is read.
    if (offset + runBytes(kind, el->channelCount()) > m_itemSize)
        return kStatusBadIndex;
    const bool direct = m_directWrite && !m_safeRecall;
    for (uint32_t c = 0; c < el->channelCount(); ++c) {
        const int32_t value = readRunValue(image + offset, kind, c);
        if (readRunValue(el->valueArray(param), kind, c) == value)
            continue;
        if (m_filter && !m_filter(elements(), elementIndex, param, c, value, flags))
            continue;
        // The checked path sets the value with kFlagsAll; the caller's flags apply only to the
        // filter and the mark.
        const ModelStatus status =
            direct ? el->storeRaw(c, param, value, false) : el->setValueCore(c, param, value, kFlagsAll);
        if (status == kStatusOk)
            el->mark(c, param, flags);
    }
    return kStatusOk;
}

// Applies the early switches to the live cells, then adjusts the effect units in the image, not in
// memory; the walk in unpack writes those edits afterwards.
ModelStatus CCollectionBase::prepareRawRecall(uint32_t flags, uint8_t* image)
{
    for (const RawSwitch& s : kRawRecallSwitches)
        applyRawParameter(s.element, s.param, flags, image);
    // The types of all units are gathered before the first check, because each check is given the
    // full set. A type that cannot be read counts as 0.
    uint8_t types[EffectParam::kEffectUnitCount];
    for (uint32_t unit = 0; unit < EffectParam::kEffectUnitCount; ++unit) {
        int32_t type = 0;
        if (imageValue(kEffect, EffectParam::kEffectType, unit, type, image, m_itemSize) != kStatusOk)
            type = 0;
        types[unit] = uint8_t(type);
    }
    const CElement* effect = element(kEffect);
    for (uint32_t unit = 0; unit < EffectParam::kEffectUnitCount; ++unit) {
        switch (checkEffectTypeInImage(m_owner, unit, types)) {
        // An occupied unit keeps its type in the image but has kEffectUtility cleared; the default
        // case sets it to 1.
        case kStatusUnitOccupied:
            setImageValue(kEffect, EffectParam::kEffectUtility, unit, 0, image, m_itemSize);
            break;
        case kStatusEffectNotAllowed:
            // The type may not run here: the unit keeps what it has.
            for (uint32_t p = 0; p <= kEffectLastParam; ++p)
                setImageValue(kEffect, p, unit, effect->getValue(unit, p), image, m_itemSize);
            break;
        default: setImageValue(kEffect, EffectParam::kEffectUtility, unit, 1, image, m_itemSize); break;
        }
    }
    return kStatusOk;
}

// Leaves a current-variant image with a good checksum in out, converting an older one on the way.
// An image of the current variant must have exactly the item size, while an older one may be
// longer than its layout. converted turns true only after a successful conversion, and putItem
// uses it to choose safe recall.
ModelStatus CCollectionBase::validateImage(const uint8_t* image, uint32_t length, uint8_t* out, uint32_t outLength,
                                           uint32_t item, bool& converted)
{
    converted = false;
    uint16_t variant;
    if (imageVariant(image, length, variant) != kStatusOk)
        return kStatusBadImage;
    if (variant > m_highestVariant || !layoutOf(variant))
        return kStatusBadLayout;
    // The length is checked first: in an image of the wrong length the checksum word is not where it is
    // looked for, so a checksum failure would name the wrong fault.
    if (variant == m_currentVariant ? length != m_itemSize : length < variantSize(variant))
        return kStatusBadImage;
    // The checksum is tested over the full given length, before a byte is copied or converted.
    if (!verifyChecksum(image, 0, length))
        return kStatusNoData;
    if (variant == m_currentVariant) {
        if (outLength < length)
            return kStatusBufferTooSmall;
        std::memcpy(out, image, length);
        return kStatusOk;
    }
    if (outLength < m_itemSize)
        return kStatusBufferTooSmall;
    std::memset(out, 0, outLength);
    const ModelStatus status = convertVariant(image, length, out, outLength, item);
    converted = status == kStatusOk;
    return status;
}

// Lays the old image's runs over a base made from the live item. Parameters the old layout lacks
// therefore keep their live values instead of turning to zero.
ModelStatus CCollectionBase::convertVariant(const uint8_t* image, uint32_t length, uint8_t* out, uint32_t outLength,
                                            uint32_t item)
{
    uint16_t variant;
    const ModelStatus checked = checkImage(image, length, variant);
    if (checked != kStatusOk)
        return checked;
    if (!currentLayout())
        return kStatusBadLayout;
    if (outLength < m_itemSize)
        return kStatusBufferTooSmall;
    const ModelStatus base = conversionBase(out, m_itemSize, item);
    if (base != kStatusOk)
        return base;
    walk(variant, item,
         [&](const LayoutEntry& entry, CElement*, uint32_t param, uint32_t kind, uint32_t position, uint32_t) {
             RunPlace target;
             // A parameter that the current layout no longer has is dropped.
             if (findRun(m_currentVariant, entry.element, param, target) != kStatusOk)
                 return;
             uint32_t oldKind;
             ValueConverter convert = nullptr;
             if (variant == m_currentVariant
                 || findConversion(entry.element, param, variant, oldKind, convert) != kStatusOk)
                 convert = nullptr;
             if (convert) {
                 // Only channels present in both layouts are converted: going from 8 to 12, the
                 // last 4 keep the base value. A channel whose converter returns non-zero keeps
                 // its base value too.
                 const uint32_t channels = std::min<uint32_t>(entry.channelCount, target.channelCount);
                 for (uint32_t c = 0; c < channels; ++c) {
                     int32_t value;
                     if (convert(readRunValue(image + position, kind, c), value) == 0)
                         writeRunValue(out + target.offset, target.storageKind, c, value);
                 }
                 return;
             }
             if ((kind & 7) == 0 && (target.storageKind & 7) == 0) {
                 // A shorter bit run must not clear the channels it does not carry, which share its
                 // last byte.
                 const uint32_t channels = std::min<uint32_t>(entry.channelCount, target.channelCount);
                 // With 10 old channels and 16 new ones, the second byte is shared: bits 0 and 1
                 // are replaced, and bits 2 to 7 keep the base.
                 for (uint32_t c = 0; c < channels; ++c)
                     writeRunValue(out + target.offset, kStorageBit, c, readRunValue(image + position, kStorageBit, c));
                 return;
             }
             // Bytes are copied undecoded, so a parameter whose width or meaning has changed needs
             // a converter. The shorter of the two runs sets the limit, which keeps the copy
             // inside the target run.
             std::memcpy(
                 out + target.offset, image + position,
                 std::min(runBytes(kind, entry.channelCount), runBytes(target.storageKind, target.channelCount)));
         });
    // The walk may have copied the old variant number into this word, so it is set afterwards. The
    // checksum covers it and therefore comes last.
    writeWord(out + kImageVariantOffset, m_currentVariant);
    fixChecksum(out, m_itemSize);
    return kStatusOk;
}

// kStatusNotInitialised here means that no record exists for the parameter. A record may also
// carry a null converter, which convertVariant treats as a plain copy.
ModelStatus CCollectionBase::findConversion(uint32_t elementIndex, uint32_t param, uint16_t variant,
                                            uint32_t& storageKind, ValueConverter& converter) const
{
    if (variant > m_highestVariant || !layoutOf(variant))
        return kStatusBadLayout;
    if (const ConversionTable* table = m_variants[variant].conversion)
        for (const ConversionRecord& r : table->records)
            if (r.element == elementIndex && r.param == param) {
                storageKind = r.storageKind;
                converter = r.convert;
                return kStatusOk;
            }
    return kStatusNotInitialised;
}

// Packs the live item as the base, and accepts only the current item size because pack fills
// exactly that many bytes.
ModelStatus CCollectionBase::conversionBase(uint8_t* out, uint32_t length, uint32_t item)
{
    if (length != m_itemSize)
        return kStatusBadImage;
    return pack(item, out);
}

// Finds a run by walking the layout from its start, since a position depends on all runs before
// it. The first match wins, and place stays untouched on failure. Item 0 will do, as places are
// the same for every item.
ModelStatus CCollectionBase::findRun(uint16_t variant, uint32_t elementIndex, uint32_t param, RunPlace& place) const
{
    if (variant > m_highestVariant || !layoutOf(variant))
        return kStatusBadLayout;
    bool found = false;
    walk(
        variant, 0,
        [&](const LayoutEntry& entry, CElement*, uint32_t) {
            return !found && entry.element == elementIndex && param >= entry.firstParam && param <= entry.lastParam;
        },
        [&](const LayoutEntry& entry, CElement*, uint32_t p, uint32_t kind, uint32_t position, uint32_t) {
            if (!found && p == param) {
                place = RunPlace{position, kind, entry.channelCount};
                found = true;
            }
        });
    return found ? kStatusOk : kStatusBadIndex;
}

// Splits a cell's place into byte and bit. Channel 10 of a bit run lies one byte into the run at
// bit 2; channel 3 of a two-byte run lies 6 bytes in at bit 0.
ModelStatus CCollectionBase::locate(uint16_t variant, uint32_t elementIndex, uint32_t param, uint32_t channel,
                                    uint32_t& byteOffset, uint32_t& bitIndex, uint32_t& channelCount) const
{
    RunPlace place;
    const ModelStatus status = findRun(variant, elementIndex, param, place);
    if (status != kStatusOk)
        return status;
    if (channel >= place.channelCount)
        return kStatusBadIndex;
    const uint32_t width = place.storageKind & 7;
    byteOffset = place.offset + (width == 0 ? channel / 8 : channel * width);
    bitIndex = width == 0 ? channel % 8 : 0;
    channelCount = place.channelCount;
    return kStatusOk;
}

// Looks the cell up in the layout of the image's own variant, not the current one. Each call
// repeats the image check and the walk.
ModelStatus CCollectionBase::findCell(uint32_t elementIndex, uint32_t param, uint32_t channel, const uint8_t* image,
                                      uint32_t length, RunPlace& place) const
{
    uint16_t variant;
    const ModelStatus checked = checkImage(image, length, variant);
    if (checked != kStatusOk)
        return checked;
    if (findRun(variant, elementIndex, param, place) != kStatusOk || channel >= place.channelCount)
        return kStatusBadIndex;
    return kStatusOk;
}

// value is written only on success, so a caller's preset default survives a failed lookup.
ModelStatus CCollectionBase::imageValue(uint32_t elementIndex, uint32_t param, uint32_t channel, int32_t& value,
                                        const uint8_t* image, uint32_t length) const
{
    RunPlace place;
    const ModelStatus found = findCell(elementIndex, param, channel, image, length, place);
    if (found != kStatusOk)
        return found;
    value = readRunValue(image + place.offset, place.storageKind, channel);
    return kStatusOk;
}

// Changes one cell of an image in place. The checksum is not renewed, so it has to be fixed before
// the image is validated again.
ModelStatus CCollectionBase::setImageValue(uint32_t elementIndex, uint32_t param, uint32_t channel, int32_t value,
                                           uint8_t* image, uint32_t length) const
{
    RunPlace place;
    const ModelStatus found = findCell(elementIndex, param, channel, image, length, place);
    if (found != kStatusOk)
        return found;
    // Compare what the cell would read after the write, so truncation counts as unchanged.
    uint8_t cell[4] = {};
    // Writing to a scratch cell shows what the value becomes at this width: 256 in a one-byte cell
    // reads back as 0, which equals a stored 0. Four bytes hold the widest kind.
    writeRunValue(cell, place.storageKind, 0, value);
    if (readRunValue(cell, place.storageKind, 0) == readRunValue(image + place.offset, place.storageKind, channel))
        return kStatusUnchanged;
    writeRunValue(image + place.offset, place.storageKind, channel, value);
    return kStatusOk;
}
