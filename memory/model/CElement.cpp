/*
 * Holds one element of the console's memory: a table of parameters by channels, with a bitmap for
 * each kind of change mark, optional locks and an optional second set of values. A change normally
 * enters through setValue, is ranged and checked against locks in setValueCore, may be redirected
 * or refused by the element's link rule, and is then written by storeRaw and marked. Readers later
 * collect the marks with nextFlaggedCell, testFlags and clearFlags. Switches such as ready, item
 * recall and the mark switch live in the owner, so the elements share them. The pairing and
 * link-group methods build on these stores to make channels equal.
 */
#include "memory/model/CElement.h"

#include "memory/model/CMixerMemory.h"
#include "memory/model/CellAccessRecording.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/GroupOperations.h"
#include "memory/model/ModelUtilities.h"
#include "memory/model/PatchRules.h"
#include "memory/model/ScopedSwitch.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Bits of the description's flags word: the low 13 name the mark kinds the element keeps, bit 26
// asks for a lock bitmap and bit 27 for the second set of values.
constexpr uint32_t kDescLockBit = 1u << 26;
constexpr uint32_t kDescSecondSetBit = 1u << 27;
constexpr uint32_t kDescFlagKinds = 0x1FFF;

// The band gains' range set by the GEQ's limit type; an unknown type ranges as type 0. (An item
// recall takes the whole range of every type.)
const GeqParam::GainRange& geqGainRange(const CElement& geq, uint32_t channel)
{
    const int32_t type = geq.getValue(channel, GeqParam::kGEQLimitType);
    return GeqParam::kGainRanges[type > 0 && type < int32_t(std::size(GeqParam::kGainRanges)) ? type : 0];
}

uint32_t widthOf(uint32_t kind) { return kind & 0x7; }
bool isSigned(uint32_t kind) { return (kind & kStorageSigned) != 0; }

// Width 0 packs one bit per channel and rounds up to whole bytes, so 9 channels take 2 bytes; with
// width 2 they take 18.
uint32_t bytesFor(uint32_t kind, uint32_t channels)
{
    const uint32_t width = widthOf(kind);
    return width == 0 ? (channels + 7) / 8 : width * channels;
}

// The mark kinds an element keeps. The console describes its solo state without notify marks,
// yet the solo rules change that state along with the solo keys and the editor's channel strips
// show it, so its observers must hear of those changes.
uint32_t markKinds(const ElementDesc& description, uint32_t index)
{
    const uint32_t kinds = description.flags() & kDescFlagKinds;
    return index == kBackupSolo ? kinds | kFlagNotify : kinds;
}

} // namespace

CElement::CElement(ElementDesc description, CMixerMemory* owner, uint32_t index)
    : m_index(index),
      m_enabledFlags(markKinds(description, index)),
      m_desc(description),
      m_owner(owner),
      m_types(owner->typeTable()),
      m_inScene(description.region() == kRegionScene)
{
    const uint32_t params = paramCount();
    const uint32_t channels = channelCount();
    const uint32_t regionOfValues = regionTag(m_desc.region());
    const bool second = (description.flags() & kDescSecondSetBit) != 0;

    // The arrays come from the owner and the destructor frees none of them. The owner must outlive
    // the element, which also calls it while being destroyed.
    m_valueArrays = static_cast<uint8_t**>(owner->allocate(params, kAllocPointers, regionTag(kRegionValueTables)));
    if (second)
        m_secondArrays = static_cast<uint8_t**>(owner->allocate(params, kAllocPointers, regionTag(kRegionValueTables)));

    uint8_t* first = nullptr;
    uint8_t* lastEnd = nullptr;
    for (uint32_t p = 0; p < params; ++p) {
        const uint32_t kind = storageKind(p);
        const uint32_t width = widthOf(kind);
        // The count is in units of the allocation kind: a 16-bit parameter asks for one unit per
        // channel, not for two bytes per channel. Only the packed bits are counted in bytes.
        uint32_t count = channels;
        uint32_t allocKind = kAllocBytes;
        if (width == 0)
            count = (channels + 7) / 8;
        else if (width == 2)
            allocKind = kAllocU16;
        else if (width == 4)
            allocKind = kAllocU32;
        m_valueArrays[p] = static_cast<uint8_t*>(owner->allocate(count, allocKind, regionOfValues));
        if (second)
            m_secondArrays[p] =
                static_cast<uint8_t*>(owner->allocate(count, allocKind, regionTag(kRegionSecondValues)));
        if (p == 0)
            first = m_valueArrays[p];
        if (p + 1 == params)
            lastEnd = m_valueArrays[p] + bytesFor(kind, channels);
    }
    // The span runs from the start of the first parameter's array to the end of the last one's, so
    // it includes any gaps between them. It relies on the owner handing out these arrays at rising
    // addresses.
    if (params > 0 && channels > 0 && first && lastEnd)
        m_valueSpan = uint32_t(lastEnd - first);

    // Mark kind 0 keeps one bit per parameter group and channel, the other kinds one bit per cell.
    // The two sizes must not be mixed up when a bitmap is cleared or scanned.
    m_groupBitmapBytes = (groupCount() * channels + 7) / 8;
    m_cellBitmapBytes = (params * channels + 7) / 8;
    const uint32_t bitmapRegion = regionTag(kRegionBitmaps);
    if (m_enabledFlags & kFlagGroup) {
        m_bitmaps[0] = static_cast<uint8_t*>(owner->allocate(m_groupBitmapBytes, kAllocBytes, bitmapRegion));
        std::memset(m_bitmaps[0], 0, m_groupBitmapBytes);
    }
    for (uint32_t k = 1; k < kFlagKindCount; ++k) {
        if (m_enabledFlags & (1u << k)) {
            m_bitmaps[k] = static_cast<uint8_t*>(owner->allocate(m_cellBitmapBytes, kAllocBytes, bitmapRegion));
            std::memset(m_bitmaps[k], 0, m_cellBitmapBytes);
        }
    }
    // Remembers which kinds really have a bitmap, since a kind the description does not enable
    // keeps a null pointer.
    for (uint32_t k = 0; k < kFlagKindCount; ++k)
        m_bitmapKinds |= m_bitmaps[k] ? 1u << k : 0;
    if (description.flags() & kDescLockBit) {
        m_lockBitmap = static_cast<uint8_t*>(owner->allocate(m_cellBitmapBytes, kAllocBytes, bitmapRegion));
        std::memset(m_lockBitmap, 0, m_cellBitmapBytes);
    }

    // The largest group's size tells how long a buffer groupValues needs: one entry for the count
    // and one for each value.
    for (uint32_t g = 0; g < groupCount(); ++g) {
        uint32_t size = 0;
        for (uint32_t p = 0; p < params; ++p)
            size += m_desc.paramGroup(p) == g ? 1 : 0;
        m_maxGroupSize = std::max(m_maxGroupSize, size);
    }
}

CElement::~CElement()
{
    // The hooks belong to the owner; an element going away takes them down with it.
    m_owner->setHookA(nullptr);
    m_owner->setHookB(nullptr);
    m_owner->setHookC(nullptr);
}

uint32_t CElement::elementCount() const { return m_owner->elementCount(); }

void CElement::name(char* out) const { blankName8(m_desc.classId(), out); }

ModelStatus CElement::typeName(uint32_t param, char* out) const
{
    if (param >= paramCount())
        return kStatusBadIndex;
    blankName8(type(param).id & 0xFFFF, out);
    return kStatusOk;
}


// Only the GEQ's band gains have a range that depends on the channel, through its limit type.
// During an item recall the widest range is pieced together from two rows: the minimum of row 3
// here and the maximum of row 0 in maxValueFor.
int32_t CElement::minValueFor(uint32_t param, uint32_t channel) const
{
    if (m_index == kGEQ && param >= GeqParam::kGEQGain1 && param <= GeqParam::kGEQGain31)
        return m_owner->itemRecall() ? GeqParam::kGainRanges[3].min : geqGainRange(*this, channel).min;
    return minValue(param);
}

int32_t CElement::maxValueFor(uint32_t param, uint32_t channel) const
{
    if (m_index == kGEQ && param >= GeqParam::kGEQGain1 && param <= GeqParam::kGEQGain31)
        return m_owner->itemRecall() ? GeqParam::kGainRanges[0].max : geqGainRange(*this, channel).max;
    return maxValue(param);
}

// Brings a value into the cell's range before it is compared or written. A 32-bit cell takes its
// value as it is, just as visibleValue returns it without a range check.
int32_t CElement::valueAsStored(uint32_t channel, uint32_t param, int32_t value) const
{
    if (storageKind(param) == kStorageU32)
        return value;
    return std::clamp(value, minValueFor(param, channel), maxValueFor(param, channel));
}

uint8_t* CElement::valueArray(uint32_t param) const
{
    return param < paramCount() ? cellArray(m_valueArrays, param) : nullptr;
}

// Cells wider than a byte are stored high byte first and put together byte by byte, so neither the
// host's byte order nor alignment matters. The bytes FF 38 read as -200 in a signed 16-bit cell
// and as 65336 in an unsigned one. The caller must have checked the channel.
int32_t CElement::readCell(const uint8_t* array, uint32_t kind, uint32_t channel)
{
    switch (widthOf(kind)) {
    case 0: return (array[channel / 8] >> (channel % 8)) & 1;
    case 1: return isSigned(kind) ? int32_t(int8_t(array[channel])) : int32_t(array[channel]);
    case 2: {
        const uint8_t* p = array + 2 * channel;
        const uint16_t v = uint16_t(p[0] << 8 | p[1]);
        return isSigned(kind) ? int32_t(int16_t(v)) : int32_t(v);
    }
    default: {
        const uint8_t* p = array + 4 * channel;
        return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]));
    }
    }
}

// Returns false only when the cell already holds the value and refuseUnchanged is set; otherwise
// it writes and returns true, even if nothing changed. Narrow cells keep just the low bytes of the
// value, so it must be ranged beforehand. In a bit cell anything but 0 sets the bit.
bool CElement::writeCell(uint8_t* array, uint32_t kind, uint32_t channel, int32_t value, bool refuseUnchanged)
{
    switch (widthOf(kind)) {
    case 0: {
        uint8_t& byte = array[channel / 8];
        const uint8_t bit = uint8_t(1u << (channel % 8));
        const uint8_t next = value != 0 ? uint8_t(byte | bit) : uint8_t(byte & ~bit);
        if (refuseUnchanged && next == byte)
            return false;
        byte = next;
        return true;
    }
    case 1: {
        const uint8_t next = uint8_t(value);
        if (refuseUnchanged && array[channel] == next)
            return false;
        array[channel] = next;
        return true;
    }
    case 2: {
        uint8_t* p = array + 2 * channel;
        const uint8_t hi = uint8_t(uint32_t(value) >> 8), lo = uint8_t(value);
        if (refuseUnchanged && p[0] == hi && p[1] == lo)
            return false;
        p[0] = hi;
        p[1] = lo;
        return true;
    }
    default: {
        uint8_t* p = array + 4 * channel;
        const uint32_t v = uint32_t(value);
        const uint8_t bytes[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
        if (refuseUnchanged && std::memcmp(p, bytes, 4) == 0)
            return false;
        std::memcpy(p, bytes, 4);
        return true;
    }
    }
}

int32_t CElement::getValue(uint32_t channel, uint32_t param) const
{
    // The channel is checked first: a bad channel reads as the parameter's default, a bad
    // parameter on a good channel as 0. Neither read is recorded.
    if (channel >= channelCount())
        return defaultValue(param);
    if (param >= paramCount())
        return 0;
    const int32_t value = visibleValue(channel, param);
    CellAccessRecording::noteRead(m_owner, m_index, param, channel, value);
    return value;
}

int32_t CElement::visibleValue(uint32_t channel, uint32_t param) const
{
    // The console hides the touch-sense preference while touch sense is selected.
    if (m_index == kSetupPreference && channel == 42 && param == 0) {
        const CElement* touch = m_owner->element(kTouchSenseSel);
        if (touch && touch->getValue(0, 0) == 1)
            return 0;
    }
    const uint32_t kind = storageKind(param);
    const int32_t value = readCell(cellArray(m_valueArrays, param), kind, channel);
    if (kind == kStorageU32 || m_owner->rawRead())
        return value;
    // A stored value outside the type's range reads as the default rather than as the nearest
    // bound, and the cell itself stays as it is. Raw reading lets the stored value through.
    const ParamTypeDesc& t = type(param);
    if (value > t.max || value < t.min)
        return t.defaultValue;
    return value;
}

bool CElement::nameCopyAllowsUnchanged(uint32_t param) const
{
    // The short name and the first four long-name characters copy into each other, so
    // rewriting one of them must still reach the rule that keeps the other in step.
    const int32_t autoCopyParam = nameAutoCopyParam(m_index);
    if (autoCopyParam < 0 || param > 7)
        return false;
    const CElement* autoCopy = m_owner->element(kSetupNameAutoCopy);
    return autoCopy && autoCopy->getValue(0, uint32_t(autoCopyParam)) == 1;
}

// Marks the cell only while the owner's mark switch is on. setValue turns it on first; a direct
// caller such as joinLinkGroup gets marks according to the switch as it stands.
ModelStatus CElement::setValueCore(uint32_t channel, uint32_t param, int32_t value, uint32_t flags)
{
    if (!inRange(channel, param))
        return kStatusBadIndex;
    // An item recall writes through the locks.
    if (!m_owner->itemRecall() && isLocked(channel, param))
        return kStatusLocked;
    if (storageKind(param) != kStorageU32) {
        // A value clamped to the bound the cell already holds is no change, even for the name
        // cells whose unchanged rewrite must still reach their copy rule.
        const int32_t stored = valueAsStored(channel, param, value);
        // With a cell at its upper bound of 100, a write of 120 becomes 100 and ends here. A write
        // of exactly 100 to a name cell under auto copy goes on to the rule.
        if (stored == getValue(channel, param) && (stored != value || !nameCopyAllowsUnchanged(param))) {
            CellAccessRecording::noteKept(m_owner, m_index, param, channel);
            return kStatusUnchanged;
        }
        value = stored;
    }

    // A rule may start a change of its own; when that ends, the outer change is again the
    // one in progress.
    const uint32_t outerFlags = m_owner->currentChangeFlags();
    m_owner->setCurrentChangeFlags(flags);
    // The link rule works on these copies and may point the change at another element, cell or
    // value. That is why the store below looks the target up again instead of writing to this
    // element.
    int32_t recElement = int32_t(m_index), recChannel = int32_t(channel), recParam = int32_t(param), recValue = value;
    ChangeRef change{recElement, recChannel, recParam, recValue};
    ModelStatus status;
    if (m_owner->ready() && m_linkRule) {
        // A rule that returns false has stopped the store, and the caller sees the change as
        // unchanged.
        if (!m_linkRule(m_owner->elements(), change, flags)) {
            CellAccessRecording::noteKept(m_owner, m_index, param, channel);
            status = kStatusUnchanged;
        } else {
            CElement* target = m_owner->element(uint32_t(recElement));
            // Unchanged values are not refused here, so a redirected change is marked even where
            // the target already held the value.
            status =
                target ? target->storeRaw(uint32_t(recChannel), uint32_t(recParam), recValue, false) : kStatusBadIndex;
            if (status == kStatusOk && m_owner->markSwitch())
                target->markCell(uint32_t(recChannel), uint32_t(recParam), flags);
        }
    } else {
        // Without a rule, or before the owner is ready, the change goes straight into this
        // element's own cell.
        status = storeRaw(channel, param, value, false);
        if (status == kStatusOk && m_owner->markSwitch())
            markCell(channel, param, flags);
    }
    m_owner->setCurrentChangeFlags(outerFlags);
    return status;
}

ModelStatus CElement::setValue(uint32_t channel, uint32_t param, int32_t value, uint32_t flags)
{
    // A rule may itself call setValue on another element; restoring (rather than clearing)
    // the switch keeps the outer store marked.
    const bool outer = m_owner->markSwitch();
    m_owner->setMarkSwitch(true);
    const ModelStatus status = setValueCore(channel, param, value, flags);
    m_owner->setMarkSwitch(outer);
    return status;
}

// Names the cells whose stores do not count as an edit of the scene: three elements as a whole,
// and in the others a single parameter or, for kEffect, parameters 0 to 15.
bool CElement::isSceneEditExempt(uint32_t param) const
{
    switch (m_index) {
    case kSceneTitle:
    case kSceneReserved:
    case kSceneCheckSum: return true;
    case kSceneInputGroup:
    case kInputGroup: return param == 24;
    case kSceneOutputGroup:
    case kBusOutGroup:
    case kAUXOutGroup:
    case kMatrixOutGroup:
    case kStereoOutGroup: return param == 16;
    case kGEQ: return param == 3;
    case kEffect: return param <= 15;
    case kXN520: return param == 0;
    case kRemote: return param == 72;
    default: return false;
    }
}

// The lowest store of a live value. It neither ranges the value, asks for locks, runs a rule nor
// marks the cell; callers see to those. What it does add is the scene's edit flag, so that a store
// to a scene cell is noticed whichever way it came.
ModelStatus CElement::storeRaw(uint32_t channel, uint32_t param, int32_t value, bool refuseUnchanged)
{
    if (isWriteRefused())
        return kStatusReadOnly;
    // Link rules may rewrite a change to any cell; a coordinate they got wrong must not
    // write outside the element's arrays.
    if (!inRange(channel, param))
        return kStatusBadIndex;
    uint8_t* array = cellArray(m_valueArrays, param);
    const uint32_t kind = storageKind(param);
    const bool recording = CellAccessRecording::active();
    // The raw cell is compared, not the visible value: two different values outside the range both
    // read as the default, and a change between them would be missed.
    const int32_t before = recording ? readCell(array, kind, channel) : 0;
    // Whether the store changes the cell is an answer a rule may go on from: the old value is read.
    if (recording)
        CellAccessRecording::noteRead(m_owner, m_index, param, channel, visibleValue(channel, param));
    if (!writeCell(array, kind, channel, value, refuseUnchanged)) {
        if (recording)
            CellAccessRecording::noteKept(m_owner, m_index, param, channel);
        return kStatusUnchanged;
    }
    if (recording && readCell(array, kind, channel) != before)
        CellAccessRecording::noteChange(m_owner, m_index, param, channel);
    else if (recording)
        CellAccessRecording::noteKept(m_owner, m_index, param, channel);
    if (m_inScene && !m_owner->sceneEditSuppressed() && !isSceneEditExempt(param)) {
        const CellAccessRecording::Pause upkeep;
        CElement* memoryScene = m_owner->element(kBackupMemoryScene);
        // An edit flag that is already 1 is refused as unchanged, so only the first edit after the
        // flag was cleared marks it. The stores that follow in a burst add no further marks.
        if (memoryScene && memoryScene->storeRaw(0, BackupMemoryParam::kEditFlag, 1, true) == kStatusOk)
            memoryScene->markCell(0, BackupMemoryParam::kEditFlag, kFlagsSceneEdited);
    }
    return kStatusOk;
}

// Changes no cell. The pairing steps call it where they decide to leave a cell alone, so that a
// recording learns of that decision too.
void CElement::keepAsStored(uint32_t element, uint32_t channel, uint32_t param) const
{
    const CElement* target = m_owner->element(element);
    if (!target || !target->inRange(channel, param))
        return;
    // Read as a store reads the value it replaces, then told as a store that left it.
    target->getValue(channel, param);
    CellAccessRecording::noteKept(m_owner, element, param, channel);
}

// Stores and marks a cell without ranging the value, asking for locks or running a link rule, so
// the value must already fit the target. A cell that already holds the value is neither written
// nor marked and returns the unchanged status.
ModelStatus CElement::setDirect(uint32_t element, uint32_t channel, uint32_t param, int32_t value, uint32_t flags)
{
    CElement* target = m_owner->element(element);
    if (!target || !target->inRange(channel, param))
        return kStatusBadIndex;
    const ModelStatus status = target->storeRaw(channel, param, value, true);
    if (status != kStatusOk)
        return status;
    return target->markCell(channel, param, flags);
}

// Asks the link rule without storing anything here. Changes the rule makes to the proposed
// element, cell or value are dropped on return; the caller learns just whether the change may go
// on, which it may when there is no rule.
bool CElement::runLinkRule(uint32_t channel, uint32_t param, int32_t value, uint32_t flags)
{
    if (!m_linkRule)
        return true;
    int32_t recElement = int32_t(m_index), recChannel = int32_t(channel), recParam = int32_t(param), recValue = value;
    ChangeRef change{recElement, recChannel, recParam, recValue};
    return m_linkRule(m_owner->elements(), change, flags);
}

uint32_t CElement::currentChangeFlags() const { return m_owner->currentChangeFlags(); }

ModelStatus CElement::readArray(uint32_t param, uint32_t bufferBytes, void* out) const
{
    if (param >= paramCount() || channelCount() == 0)
        return kStatusBadIndex;
    const uint32_t kind = storageKind(param);
    const uint32_t width = widthOf(kind);
    const uint32_t needed = bytesFor(kind, channelCount());
    if (bufferBytes < needed)
        return kStatusBufferTooSmall;
    // Bit parameters are copied as packed bytes, exactly as stored. Wider ones go through
    // getValue, so they arrive in the host's byte order with values outside the range replaced by
    // the default.
    if (width == 0) {
        std::memcpy(out, cellArray(m_valueArrays, param), needed);
        return kStatusOk;
    }
    auto* bytes = static_cast<uint8_t*>(out);
    for (uint32_t c = 0; c < channelCount(); ++c) {
        const int32_t v = getValue(c, param);
        if (width == 1) {
            bytes[c] = uint8_t(v);
        } else if (width == 2) {
            const uint16_t w = uint16_t(v);
            std::memcpy(bytes + 2 * c, &w, 2);
        } else {
            std::memcpy(bytes + 4 * c, &v, 4);
        }
    }
    return kStatusOk;
}

uint32_t CElement::bytesPerParam(uint32_t param) const
{
    return param < paramCount() ? bytesFor(storageKind(param), channelCount()) : 0;
}

// Copies a whole parameter as raw bytes, which is right only when both sides have the same channel
// count and storage kind. It runs no rule, checks no lock, sets no mark and leaves the scene's
// edit flag alone; a caller that needs these must do them itself.
ModelStatus CElement::copyParams(CElement* src, uint32_t srcParam, CElement* dst, uint32_t dstParam)
{
    if (!src || !dst || src->channelCount() == 0 || srcParam >= src->paramCount() || dstParam >= dst->paramCount()
        || src->channelCount() != dst->channelCount() || src->storageKind(srcParam) != dst->storageKind(dstParam))
        return kStatusShapesDiffer;
    std::memcpy(dst->cellArray(dst->m_valueArrays, dstParam), src->cellArray(src->m_valueArrays, srcParam),
                src->bytesPerParam(srcParam));
    return kStatusOk;
}

uint32_t CElement::bitmapBits(uint32_t kindSlot) const
{
    return kindSlot == 0 ? groupCount() * channelCount() : paramCount() * channelCount();
}

// The bitmap of this kind must exist; the clearing loops test for that before they ask. A map of
// 20 bytes is checked as two words and then four single bytes.
bool CElement::bitmapEmpty(uint32_t kindSlot) const
{
    const uint32_t bytes = kindSlot == 0 ? m_groupBitmapBytes : m_cellBitmapBytes;
    const uint8_t* map = m_bitmaps[kindSlot];
    // Eight bytes at a time: every clear of a flag asks whether its bitmap emptied.
    uint32_t at = 0;
    for (; at + sizeof(uint64_t) <= bytes; at += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, map + at, sizeof word);
        if (word != 0)
            return false;
    }
    return std::all_of(map + at, map + bytes, [](uint8_t b) { return b == 0; });
}

ModelStatus CElement::mark(uint32_t channel, uint32_t param, uint32_t flags)
{
    if (flags == 0 || !inRange(channel, param))
        return kStatusBadIndex;
    if (!(flags & m_enabledFlags))
        return kStatusOk;
    // A locked cell does not get the mark with value 2, except during an item recall. The other
    // requested kinds are still marked.
    if (!m_owner->itemRecall() && isLocked(channel, param))
        flags &= ~2u;
    return markCell(channel, param, flags);
}

// Does what mark does, but a lock does not hold back the mark with value 2.
ModelStatus CElement::markUnchecked(uint32_t channel, uint32_t param, uint32_t flags)
{
    if (flags == 0 || !inRange(channel, param))
        return kStatusBadIndex;
    return (flags & m_enabledFlags) ? markCell(channel, param, flags) : kStatusOk;
}

ModelStatus CElement::markAll(uint32_t flags)
{
    if (flags == 0)
        return kStatusBadIndex;
    if (flags & m_enabledFlags)
        setAllFlags(flags);
    return kStatusOk;
}

void CElement::setAllFlags(uint32_t flags)
{
    if (channelCount() == 0)
        return;
    for (uint32_t k = 0; k < kFlagKindCount; ++k) {
        if (!(flags & (1u << k)) || !m_bitmaps[k])
            continue;
        const uint32_t bits = bitmapBits(k);
        // Only bits that stand for a cell are set: 20 bits become FF FF 0F. Stray bits past the
        // end would keep the bitmap from ever becoming empty, and nextFlaggedCell would return
        // cells that do not exist.
        std::memset(m_bitmaps[k], 0xFF, bits / 8);
        if (bits % 8)
            m_bitmaps[k][bits / 8] = uint8_t((1u << (bits % 8)) - 1);
        // A bit of m_pending stands for a bitmap with at least one mark, which lets hasFlags
        // answer without a scan. The clearing methods take it back once the bitmap is empty.
        m_pending |= 1u << k;
        if ((1u << k) & kDispatchFlags)
            m_owner->noteDispatchMark(m_index);
    }
}

// Answers for one kind only: the lowest requested kind that has a bitmap. With flags 6 and both
// bitmaps present, the mark with value 2 is tested and, if asked, cleared, while the one with
// value 4 is not looked at.
bool CElement::testFlags(uint32_t channel, uint32_t param, uint32_t flags, bool clear)
{
    if (flags == 0 || !inRange(channel, param))
        return false;
    for (uint32_t k = 0; k < kFlagKindCount; ++k) {
        if (!(flags & (1u << k)) || !m_bitmaps[k])
            continue;
        const uint32_t bit = flagBit(k, channel, param);
        uint8_t& byte = m_bitmaps[k][bit / 8];
        const uint8_t mask = uint8_t(1u << (bit % 8));
        if (!(byte & mask))
            return false;
        if (clear) {
            byte &= uint8_t(~mask);
            // The whole bitmap is scanned only when this byte became 0, since a byte with marks
            // left already proves it is not empty.
            if (byte == 0 && bitmapEmpty(k))
                m_pending &= ~(1u << k);
        }
        return true;
    }
    return false;
}

// Unlike testFlags, this clears each requested kind. Kind 0 has one bit for a whole parameter
// group on a channel, so clearing it through one parameter clears it for the others of that group.
ModelStatus CElement::clearFlags(uint32_t channel, uint32_t param, uint32_t flags)
{
    if (flags == 0 || !inRange(channel, param))
        return kStatusBadIndex;
    for (uint32_t k = 0; k < kFlagKindCount; ++k) {
        if (!(flags & (1u << k)) || !m_bitmaps[k])
            continue;
        const uint32_t bit = flagBit(k, channel, param);
        uint8_t& byte = m_bitmaps[k][bit / 8];
        byte &= uint8_t(~(1u << (bit % 8)));
        if (byte == 0 && bitmapEmpty(k))
            m_pending &= ~(1u << k);
    }
    return kStatusOk;
}

ModelStatus CElement::clearAllFlags(uint32_t flags)
{
    if (flags == 0 || channelCount() == 0)
        return kStatusBadIndex;
    for (uint32_t k = 0; k < kFlagKindCount; ++k) {
        if (!(flags & (1u << k)) || !m_bitmaps[k])
            continue;
        std::memset(m_bitmaps[k], 0, k == 0 ? m_groupBitmapBytes : m_cellBitmapBytes);
        m_pending &= ~(1u << k);
    }
    return kStatusOk;
}

bool CElement::hasFlags(uint32_t flags) const
{
    if (channelCount() == 0)
        return false;
    // Like testFlags, this answers for the lowest requested kind that has a bitmap, so kinds that
    // matter separately must be asked for one at a time.
    for (uint32_t k = 0; k < kFlagKindCount; ++k) {
        if ((flags & (1u << k)) && m_bitmaps[k])
            return (m_pending & (1u << k)) != 0;
    }
    return false;
}

// Returns the number of the first cell at or after from that carries at least one of the requested
// marks. Kind 0 is left out because its bits count groups, not cells. The result is kNoFlaggedCell
// when none of the kinds has a bitmap or no mark is left.
uint32_t CElement::nextFlaggedCell(uint32_t flags, uint32_t from) const
{
    // A bitmap's byte b holds cells 8b..8b+7 from its lowest bit, so eight bytes loaded as one
    // little-endian word hold 64 cells in order: the scan after every write of a burst reads
    // the element's bitmaps a word at a time.
    static_assert(std::endian::native == std::endian::little);
    const uint32_t bits = paramCount() * channelCount();
    const uint8_t* maps[kFlagKindCount];
    uint32_t mapCount = 0;
    for (uint32_t k = 1; k < kFlagKindCount; ++k)
        if ((flags & (1u << k)) && m_bitmaps[k])
            maps[mapCount++] = m_bitmaps[k];
    const uint32_t bytes = (bits + 7) / 8;
    for (uint32_t byte = from / 8; mapCount > 0 && byte < bytes;) {
        // The last chunk may be shorter than a word; just its bytes are read, and the rest of the
        // word stays 0.
        const uint32_t chunk = std::min<uint32_t>(sizeof(uint64_t), bytes - byte);
        uint64_t marks = 0;
        for (uint32_t m = 0; m < mapCount; ++m) {
            uint64_t word = 0;
            if (chunk == sizeof word)
                std::memcpy(&word, maps[m] + byte, sizeof word);
            else
                std::memcpy(&word, maps[m] + byte, chunk);
            marks |= word;
        }
        // Drops the cells before from in the first chunk. From 70, the scan starts at byte 8 and
        // clears the lowest 6 bits; a mark found at bit 9 then gives cell 8 * 8 + 9 = 73.
        if (byte == from / 8)
            marks &= ~uint64_t(0) << (from % 8);
        if (marks)
            return byte * 8 + uint32_t(std::countr_zero(marks));
        byte += chunk;
    }
    return kNoFlaggedCell;
}

// Writes the number of values first and the values after it: a group holding 5, 0 and 7 gives 3,
// 5, 0, 7. The buffer needs room for one entry more than the largest group, as a bad group number
// fills that much with zeros. firstParam is not written for a bad or empty group, and entries past
// the count keep what they held.
ModelStatus CElement::groupValues(uint32_t group, uint32_t channel, uint32_t& firstParam, int32_t* out) const
{
    if (group >= groupCount()) {
        std::fill(out, out + 1 + m_maxGroupSize, 0);
        return kStatusBadIndex;
    }
    int32_t n = 0;
    for (uint32_t p = 0; p < paramCount(); ++p) {
        if (m_desc.paramGroup(p) != group)
            continue;
        if (n == 0)
            firstParam = p;
        out[1 + n++] = getValue(channel, p);
    }
    out[0] = n;
    return kStatusOk;
}

// These switches belong to the owner, so setting one through an element sets it for the other
// elements as well.
void CElement::setReady(bool on) { m_owner->setReady(on); }
bool CElement::isReady() const { return m_owner->ready(); }
void CElement::setGroupLink(bool on) { m_owner->setGroupLink(on); }
bool CElement::groupLink() const { return m_owner->groupLink(); }
void CElement::setPairLink(bool on) { m_owner->setPairLink(on); }
bool CElement::pairLink() const { return m_owner->pairLink(); }
void CElement::setLinkSwitch3(bool on) { m_owner->setLinkSwitch3(on); }
bool CElement::linkSwitch3() const { return m_owner->linkSwitch3(); }

ModelStatus CElement::setLock(uint32_t channel, uint32_t param, bool on)
{
    if (!inRange(channel, param))
        return kStatusBadIndex;
    // An element without a lock bitmap accepts the call and ignores it, so success does not prove
    // that the cell is now locked.
    if (!m_lockBitmap)
        return kStatusOk;
    // Locks are numbered channel by channel: with 10 parameters, channel 3 and parameter 4 give
    // bit 34, which is bit 2 of byte 4. lockBit must use the same numbering.
    const uint32_t bit = param + channel * paramCount();
    if (on)
        m_lockBitmap[bit / 8] |= uint8_t(1u << (bit % 8));
    else
        m_lockBitmap[bit / 8] &= uint8_t(~(1u << (bit % 8)));
    return kStatusOk;
}

bool CElement::lockBit(uint32_t channel, uint32_t param) const
{
    // A cell outside the element counts as locked, even if the element keeps no locks at all.
    if (!inRange(channel, param))
        return true;
    if (!m_lockBitmap)
        return false;
    const uint32_t bit = param + channel * paramCount();
    return (m_lockBitmap[bit / 8] >> (bit % 8)) & 1;
}

bool CElement::isLocked(uint32_t channel, uint32_t param) const
{
    if (!lockBit(channel, param))
        return false;
    // Locks are lifted while the console's automix sequencer runs (kAutomixSeqStatus bit 0).
    const CElement* info = m_owner->element(kAutomixInfo);
    return !(info && (info->getValue(0, 0) & 1));
}

// Writes to the second set only, with the same ranging as a live value. No rule runs, no mark is
// set and the scene does not become edited.
ModelStatus CElement::setSecondValue(uint32_t channel, uint32_t param, int32_t value)
{
    if (!m_secondArrays || !inRange(channel, param))
        return kStatusBadIndex;
    if (!writeCell(m_secondArrays[param], storageKind(param), channel, valueAsStored(channel, param, value), true))
        return kStatusUnchanged;
    return kStatusOk;
}

int32_t CElement::secondValue(uint32_t channel, uint32_t param) const
{
    if (!m_secondArrays || !inRange(channel, param))
        return 0;
    return readCell(m_secondArrays[param], storageKind(param), channel);
}

// Copies one channel through getValue, so the second set receives the values as they read: a
// stored value outside its range is saved as the default.
ModelStatus CElement::snapshotChannel(uint32_t channel)
{
    if (!m_inScene || !m_secondArrays || channel >= channelCount())
        return kStatusBadIndex;
    for (uint32_t p = 0; p < paramCount(); ++p)
        setSecondValue(channel, p, getValue(channel, p));
    return kStatusOk;
}

// Copies the stored bytes as they are, which works because both sets share one layout. Unlike
// snapshotChannel, it carries values outside their range over unchanged.
ModelStatus CElement::snapshotAll()
{
    if (!m_inScene || !m_secondArrays || channelCount() == 0)
        return kStatusBadIndex;
    for (uint32_t p = 0; p < paramCount(); ++p)
        std::memcpy(m_secondArrays[p], cellArray(m_valueArrays, p), bytesPerParam(p));
    return kStatusOk;
}

// Gives the place of a cell in the live array. For a bit parameter, channel 13 is bit 5 of the
// byte at offset 1; for a 16-bit one it is at offset 26. Whoever writes there must keep the high
// byte first and gets no mark, rule or scene edit.
ModelStatus CElement::cellAddress(uint32_t channel, uint32_t param, uint8_t*& address, uint32_t& width,
                                  uint32_t& bit) const
{
    if (!inRange(channel, param))
        return kStatusBadIndex;
    width = storageWidth(param);
    bit = width == 0 ? channel % 8 : 0;
    address = cellArray(m_valueArrays, param) + (width == 0 ? channel / 8 : width * channel);
    return kStatusOk;
}


// Tells where a cell lies counted from the start of the scene image, which has a meaning only for
// elements in the scene region. The three results are set to 0 before the checks, so they are
// defined on failure too, whereas cellAddress leaves them untouched.
ModelStatus CElement::sceneImageOffset(uint32_t channel, uint32_t param, uint32_t& offset, uint32_t& width,
                                       uint32_t& bit) const
{
    offset = width = bit = 0;
    if (!m_inScene || !inRange(channel, param))
        return kStatusBadIndex;
    width = storageWidth(param);
    bit = width == 0 ? channel % 8 : 0;
    offset = uint32_t(m_valueArrays[param] - m_owner->sceneImageStart()) + (width == 0 ? channel / 8 : width * channel);
    return kStatusOk;
}

uint8_t* CElement::sceneImageBase() const { return m_owner->sceneImageStart(); }

// The same as sceneImageOffset for the second set of values, counted from the start of its own
// image.
ModelStatus CElement::secondImageOffset(uint32_t channel, uint32_t param, uint32_t& offset, uint32_t& width,
                                        uint32_t& bit) const
{
    offset = width = bit = 0;
    if (!m_inScene || !m_secondArrays || !inRange(channel, param))
        return kStatusBadIndex;
    width = storageWidth(param);
    bit = width == 0 ? channel % 8 : 0;
    offset =
        uint32_t(m_secondArrays[param] - m_owner->secondImageStart()) + (width == 0 ? channel / 8 : width * channel);
    return kStatusOk;
}

uint8_t* CElement::secondImageBase() const { return m_owner->secondImageStart(); }
bool CElement::isItemRecall() const { return m_owner->itemRecall(); }
bool CElement::isSceneRecall() const { return m_owner->sceneRecall(); }
bool CElement::isPairing() const { return m_owner->pairing(); }
void CElement::setSceneEditSuppressed(bool on) { m_owner->setSceneEditSuppressed(on); }
bool CElement::isSceneEditSuppressed() const { return m_owner->sceneEditSuppressed(); }

// The owner keeps a single set of hooks for its elements, so setting one here replaces what was
// set through another element. A hook is called only while hooks are enabled and it is not null.
void CElement::setHooksEnabled(bool on) { m_owner->setHooksEnabled(on); }
void CElement::setHookA(void (*hook)(uint16_t)) { m_owner->setHookA(hook); }
void CElement::setHookB(void (*hook)(uint16_t)) { m_owner->setHookB(hook); }
void CElement::setHookC(void (*hook)(uint16_t)) { m_owner->setHookC(hook); }

void CElement::callHookA(uint16_t value) const
{
    if (m_owner->hooksEnabled() && m_owner->hookA())
        m_owner->hookA()(value);
}

void CElement::callHookB(uint16_t value) const
{
    if (m_owner->hooksEnabled() && m_owner->hookB())
        m_owner->hookB()(value);
}

void CElement::callHookC(uint16_t value) const
{
    if (m_owner->hooksEnabled() && m_owner->hookC())
        m_owner->hookC()(value);
}

IMemoryLibrary* const* CElement::libraryTable() const { return m_owner->libraryTable(); }
CElement* const* CElement::elementTable() const { return m_owner->elements(); }

// Carries a pair's listed parameters over. A reset puts both channels to the default; otherwise
// channel B takes the values of channel A, which stays as it is. Both ends of an entry's parameter
// range are included.
void CElement::applyPairTable(PairTable table, uint32_t channelA, uint32_t channelB, bool reset, uint32_t flags)
{
    for (const PairTableEntry& entry : table) {
        CElement* element = m_owner->element(entry.element);
        for (uint32_t p = entry.firstParam; p <= entry.lastParam; ++p) {
            // The entry's mode decides how a value is stored: through setValue it is ranged, held
            // back by locks and passed to the link rule, while setDirect writes it as it is.
            const auto write = [&](uint32_t channel, int32_t value) {
                if (entry.mode == kPairWriteThroughRule)
                    element->setValue(channel, p, value, flags);
                else
                    setDirect(entry.element, channel, p, value, flags);
            };
            if (reset) {
                write(channelA, element->defaultValue(p));
                write(channelB, element->defaultValue(p));
            } else {
                write(channelB, element->getValue(channelA, p));
            }
        }
    }
}

// Makes two AUXes a pair across all input channels. The pair switch is set, then each input's
// sends to AUX B are copied from AUX A, or both are reset, and last the input's pan for the pair
// is settled.
void CElement::pairAuxSends(uint32_t auxA, uint32_t auxB, bool reset, uint32_t flags)
{
    CElement* const* elements = elementTable();
    setDirect(kAUXPair, auxA, PairParam::kPair, 1, flags);
    // The pan of an AUX pair and its pan link are parameter k of kInputAUXPan and kScenePanLink.
    const uint32_t k = (auxA + auxB) / 4;
    const CElement* sends = elements[kInputAUX];
    const CElement* auxPan = elements[kInputAUXPan];
    const uint32_t sendA = AuxSendParam::kPerAux * auxA;
    const uint32_t sendB = AuxSendParam::kPerAux * auxB;
    if (reset)
        setDirect(kScenePanLink, 0, k, 0, flags);
    const bool panLinked = cellValue(elements, kScenePanLink, 0, k) != 0;
    for (uint32_t i = 0; i < sends->channelCount(); ++i) {
        for (uint32_t s = 0; s < AuxSendParam::kPerAux; ++s) {
            if (reset) {
                // The defaults are taken from the first AUX's parameters, so both sends of the
                // pair start out alike.
                setDirect(kInputAUX, i, sendA + s, sends->defaultValue(s), flags);
                setDirect(kInputAUX, i, sendB + s, sends->defaultValue(s), flags);
            } else {
                setDirect(kInputAUX, i, sendB + s, sends->getValue(i, sendA + s), flags);
            }
        }
        if (reset) {
            int32_t pan = 0;
            // On a reset, paired inputs are spread, the even channel to the minimum and the odd
            // one to the maximum; an input that is not paired stands at 0.
            if (isPaired(elements, kInputPair, i))
                pan = i % 2 ? auxPan->maxValue(k) : auxPan->minValue(k);
            setDirect(kInputAUXPan, i, k, pan, flags);
        } else if (panLinked) {
            // A pan-linked pair keeps its pans; the same pairing without the pan link centres them.
            keepAsStored(kInputAUXPan, i, k);
        } else {
            setDirect(kInputAUXPan, i, k, 0, flags);
        }
    }
}

bool CElement::isPairElement(uint32_t element)
{
    switch (element) {
    case kInputPair:
    case kBusPair:
    case kAUXPair:
    case kMatrixPair:
    case kStereoPair: return true;
    default: return false;
    }
}

// Makes two channels equal for the given kind of pair. Channel A is the source and channel B the
// copy, whichever of them is the left one; a reset takes defaults instead. Stores that fail or
// change nothing are not reported: the result is kStatusOk for each known kind of pair.
ModelStatus CElement::applyPairing(uint32_t pairElement, uint32_t channelA, uint32_t channelB, bool reset,
                                   uint32_t flags)
{
    if (!isPairElement(pairElement))
        return kStatusBadIndex;
    CElement* const* elements = elementTable();
    // Left and right go by channel number, not by who is copied: with A = 5 and B = 4, channel 4
    // is still panned to the minimum.
    const uint32_t even = evenChannelOf(channelA);
    const uint32_t odd = even + 1;
    // A fresh pair is spread hard left and right.
    const auto spread = [&](uint32_t element, uint32_t param, uint32_t rangeElement, uint32_t rangeParam) {
        setDirect(element, even, param, elements[rangeElement]->minValue(rangeParam), flags);
        setDirect(element, odd, param, elements[rangeElement]->maxValue(rangeParam), flags);
    };
    const auto setOnBoth = [&](uint32_t element, uint32_t param, int32_t value) {
        setDirect(element, channelA, param, value, flags);
        setDirect(element, channelB, param, value, flags);
    };
    constexpr uint32_t kAuxCount = 8;

    // Raised before the first store, because table entries written through setValue run link
    // rules, which can ask the owner whether a pairing is in progress.
    const TScopedSwitch pairing(*m_owner, &CMixerMemory::pairing, &CMixerMemory::setPairing, true);
    switch (pairElement) {
    case kInputPair: {
        applyPairTable(inputPairTable(), channelA, channelB, reset, flags);
        const CElement* sends = elements[kInputAUX];
        for (uint32_t aux = 0; aux < kAuxCount; ++aux) {
            const uint32_t on = AuxSendParam::kPerAux * aux;
            // For an AUX of type 0 the send's on switch is copied or reset like other paired
            // values. For another type a reset turns it off on both channels, and a plain pairing
            // leaves channel B's switch alone.
            if (cellValue(elements, kAUXType, aux, 0) == 0) {
                if (reset)
                    setOnBoth(kInputAUX, on, sends->defaultValue(on));
                else
                    setDirect(kInputAUX, channelB, on, sends->getValue(channelA, on), flags);
            } else if (reset) {
                setOnBoth(kInputAUX, on, 0);
            } else {
                keepAsStored(kInputAUX, channelB, on);
            }
        }
        if (reset) {
            spread(kInputChannelPan, 0, kInputChannelPan, 0);
            // The two AUXes of a pair share one pan parameter and each turn serves one side: AUX 4
            // sets parameter 2 of the even channel to the minimum, AUX 5 sets it on the odd
            // channel to the maximum. This happens only where the AUXes are paired and their pan
            // link is on.
            for (uint32_t aux = 0; aux < kAuxCount; ++aux) {
                const uint32_t channel = aux % 2 == 0 ? even : odd;
                if (cellValue(elements, kAUXPair, aux, PairParam::kPair) != 1
                    || cellValue(elements, kScenePanLink, 0, aux / 2) != 1)
                    keepAsStored(kInputAUXPan, channel, aux / 2);
                else if (aux % 2 == 0)
                    setDirect(kInputAUXPan, even, aux / 2, elements[kInputChannelPan]->minValue(0), flags);
                else
                    setDirect(kInputAUXPan, odd, aux / 2, elements[kInputChannelPan]->maxValue(0), flags);
            }
        }
        // Set after the pair table has been applied, so both channels end up linked whatever
        // defaults or copies the table wrote.
        setOnBoth(kInputGate, GateParam::kGateLink, 1);
        setOnBoth(kInputComp, CompParam::kCompLink, 1);
        // The stereo routing is carried over to channel B only when the preference asks for it.
        if (cellValue(elements, kSetupPreference, PreferenceChannel::kPairRouting, 0) == 1)
            setDirect(kInputRouting, channelB, PatchParam::kRoutingStereo,
                      cellValue(elements, kInputRouting, channelA, PatchParam::kRoutingStereo), flags);
        else
            keepAsStored(kInputRouting, channelB, PatchParam::kRoutingStereo);
        break;
    }
    case kBusPair:
        applyPairTable(busPairTable(), channelA, channelB, reset, flags);
        if (reset)
            spread(kBusBalance, 0, kBusBalance, 0);
        setOnBoth(kBusComp, CompParam::kCompLink, 1);
        break;
    case kAUXPair: {
        constexpr uint32_t kAuxSoloOffset = SoloOnParam::kAuxMasterChannel;
        const uint32_t levelB = AuxSendParam::kPerAux * channelB + AuxSendParam::kLevel;
        // The sends to B that stand at the nominal level are marked beforehand. setDirect does not
        // mark a cell that already holds the value it is given, so a send copied from an equal
        // level would otherwise go unnoticed. The types must be read before the pair table is
        // applied.
        if (cellValue(elements, kAUXType, channelA, 0) == 0 && cellValue(elements, kAUXType, channelB, 0) == 1) {
            CElement* sends = elements[kInputAUX];
            for (uint32_t i = 0; i < sends->channelCount(); ++i)
                if (sends->getValue(i, levelB) == FaderParam::kNominalLevel)
                    sends->mark(i, levelB, kFlagsAll);
        }
        applyPairTable(auxPairTable(), channelA, channelB, reset, flags);
        pairAuxSends(channelA, channelB, reset, flags);
        // The solo switches go through setValue and not setDirect, so their link rule runs. The
        // AUX masters sit at an offset among that element's channels.
        CElement* solo = elements[kSetupSoloMasterOn];
        if (reset) {
            solo->setValue(channelA + kAuxSoloOffset, 0, solo->defaultValue(0), flags);
            solo->setValue(channelB + kAuxSoloOffset, 0, solo->defaultValue(0), flags);
            spread(kAUXBalance, 0, kAUXBalance, 0);
        } else {
            solo->setValue(channelB + kAuxSoloOffset, 0, solo->getValue(channelA + kAuxSoloOffset, 0), flags);
        }
        setOnBoth(kAUXComp, CompParam::kCompLink, 1);
        break;
    }
    default:
        // Matrix and stereo pairs only have their balance spread, and only on a reset; without one
        // nothing is stored.
        if (reset)
            spread(pairElement == kMatrixPair ? kMatrixBalance : kStereoBalance, 0,
                   pairElement == kMatrixPair ? kMatrixBalance : kStereoBalance, 0);
        break;
    }
    return kStatusOk;
}

// Gives a channel that joins a link group the values the group already has. The element is looked
// up among the dynamics groups first and then among the EQ groups. It works on the element passed
// in, not on the one it is called on.
ModelStatus CElement::joinLinkGroup(uint32_t element, uint32_t channel, uint32_t group, uint32_t flags)
{
    std::optional<GroupKind> kind = findGroupKind(kDynamicsGroups, element);
    GroupFunction function = kDynamicsGroups;
    if (!kind) {
        kind = findGroupKind(kEqGroups, element);
        function = kEqGroups;
    }
    if (!kind || group >= groupTable(*kind, function).groupCount)
        return kStatusBadIndex;
    CElement* const* elements = elementTable();
    const auto member = firstGroupMember(elements, *kind, function, group, *kind, int32_t(channel));
    // A group without another member has nothing to copy from, so the channel keeps its own
    // values.
    if (!member)
        return kStatusOk;
    // The dynamics location stays with each output channel.
    const uint32_t first = function == kDynamicsGroups && *kind != kInputKind ? CompParam::kCompOn : 0;
    const uint32_t last = function == kDynamicsGroups ? CompParam::kCompLast : EqParam::kEQLast;
    CElement* target = elements[element];
    ModelStatus status = kStatusOk;
    for (uint32_t p = first; p <= last; ++p) {
        // The link rule is given all flags, while the marks the caller wants are set separately
        // below and only for cells that were really stored.
        status = target->setValueCore(channel, p, cellValue(elements, member->table->grouped, member->channel, p),
                                      kFlagsAll);
        if (status == kStatusOk && flags != 0)
            target->mark(channel, p, flags);
    }
    // For inputs the caller gets the status of the last parameter alone, so an unchanged result
    // does not mean that the earlier ones stayed the same.
    return *kind == kInputKind ? status : kStatusOk;
}

// Stores a value without asking for locks and, apart from two cases, without the link rule:
// channel on switches go through writeChannelOn, and parameters 5 to 8 of kPlugin run the rule
// with no flags. Plain stores set no mark on the cell itself.
ModelStatus CElement::setValueGrouped(uint32_t channel, uint32_t param, int32_t value)
{
    // Every kind but 2.
    constexpr uint32_t kGroupedOnFlags = 0x1FFD;
    constexpr uint32_t kPluginKnobFirst = 5;
    constexpr uint32_t kPluginKnobLast = 8;
    if (!inRange(channel, param))
        return kStatusBadIndex;
    value = valueAsStored(channel, param, value);
    // A 32-bit cell is rewritten even with the value it holds, as setValueCore rewrites it.
    if (storageKind(param) != kStorageU32 && value == getValue(channel, param))
        return kStatusUnchanged;
    if (const ChannelOnRecord* record = channelOnRecordOf(m_index); record && param == record->onParam)
        return writeChannelOn(elementTable(), *record, channel, value, kGroupedOnFlags);
    if (m_index == kPlugin && param >= kPluginKnobFirst && param <= kPluginKnobLast) {
        int32_t recElement = int32_t(m_index), recChannel = int32_t(channel), recParam = int32_t(param),
                recValue = value;
        ChangeRef change{recElement, recChannel, recParam, recValue};
        if (m_owner->ready() && m_linkRule && !m_linkRule(m_owner->elements(), change, 0))
            return kStatusUnchanged;
        // The rule may have redirected the knob's change, so the target is looked up again, as in
        // setValueCore.
        CElement* target = m_owner->element(uint32_t(recElement));
        return target ? target->storeRaw(uint32_t(recChannel), uint32_t(recParam), recValue, false) : kStatusBadIndex;
    }
    return storeRaw(channel, param, value, false);
}
