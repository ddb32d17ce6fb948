/*
 * Keeps a library of equally sized images in numbered slots and moves them between the slots and
 * the current mixer data. Slot 0 is the undo slot, presets follow it, and the remaining slots have
 * storage of their own. Reads go through slotData, writes through slotImage, and hasData decides
 * by checksum whether a slot counts as filled. Store and recall first prepare an image in the work
 * or undo buffer, so a refusal there leaves the slots alone; then they move the data, update the
 * backup record and notify. allocBuffers has to run before a slot can be written.
 */
#include "memory/store/CLibraryBase.h"

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/store/ItemImage.h"

#include <cstring>

namespace {

// Parameters of the kBackupMemory...Library records.
constexpr uint32_t kBackupUndoKind = 4;
constexpr uint32_t kBackupUndoNum = 5;

// An emptied slot carries the empty title and a zero checksum word; that must never verify.
constexpr uint16_t emptyTitleSum()
{
    uint16_t sum = 0;
    // Pairs of characters are added as 16-bit words, high byte first and modulo 65536: "AB" adds
    // 0x4142. The loop reads two characters per step, so it needs an even kTitleChars.
    for (uint32_t i = 0; i < kTitleChars; i += 2)
        sum = uint16_t(sum + (uint8_t(kEmptySlotTitle[i]) << 8 | uint8_t(kEmptySlotTitle[i + 1])));
    return sum;
}
// A title summing to 0xFFFF would have the complement 0 and match the zero checksum word. A change
// of kEmptySlotTitle that hits this value stops the build here.
static_assert(uint16_t(~emptyTitleSum()) != 0);

} // namespace

CLibraryBase::CLibraryBase(CMixerMemory& owner) : CCollectionBase(owner) {}

// Both buffers come from the owner's allocator and go back to it, so the owner has to outlive the
// library.
CLibraryBase::~CLibraryBase()
{
    owner().release(m_undoBuffer);
    owner().release(m_storage);
}

void CLibraryBase::init() { CCollectionBase::init(); }

void CLibraryBase::markItemCells(uint32_t item, uint32_t flags) { CCollectionBase::markItemCells(item, flags); }

void CLibraryBase::allocBuffers()
{
    // One item for the undo slot and one for each slot behind the presets, plus the storage
    // offset; presets take no room. With offset 0, 10 slots and 3 presets that is 7 items, indices
    // 0 to 6. storageIndex must stay in step with this count.
    const uint32_t items = m_settings.storageOffset + m_settings.slotCount - m_settings.presetCount;
    const uint32_t storageBytes = items * itemSize();
    // The allocator is asked for 32-bit units, so the byte count is rounded up: 10 bytes ask for 3
    // units.
    m_storage =
        static_cast<uint8_t*>(owner().allocate((storageBytes + 3) / 4, kAllocU32, regionTag(kRegionLibrarySlots)));
    std::memset(m_storage, 0, storageBytes);
    // Holds exactly one item: the state before a recall, kept here until saveUndoSlot moves it to
    // slot 0.
    m_undoBuffer = static_cast<uint8_t*>(owner().allocate((itemSize() + 3) / 4, kAllocU32, regionTag(kRegionWork)));
    CCollectionBase::allocBuffers();
}

// Valid for slot 0 and the slots behind the presets. With offset 0 and 3 presets, slot 4 maps to
// item 1 and slot 9 to item 6. A preset slot would make the subtraction land on another item or
// wrap, so slotImage filters presets out first.
uint32_t CLibraryBase::storageIndex(uint32_t slot) const
{
    return slot == 0 ? 0 : m_settings.storageOffset + slot - m_settings.presetCount;
}

// The one way to a writable image. Null means the slot has no storage here: buffers not allocated
// yet, number out of range, or a preset. Callers turn the null into their own status; a filled
// slot is not implied by a non-null answer.
uint8_t* CLibraryBase::slotImage(uint32_t slot) const
{
    if (!m_storage || slot >= m_settings.slotCount || isPresetSlot(slot))
        return nullptr;
    return m_storage + storageIndex(slot) * itemSize();
}

// Finds the bytes of a slot for reading, from own storage or from the preset table. kStatusOk says
// only that there are bytes, not that they form a valid item; use hasData for that. On failure
// `data` is null.
ModelStatus CLibraryBase::slotData(uint32_t slot, const uint8_t*& data) const
{
    data = nullptr;
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= m_settings.slotCount)
        return kStatusBadIndex;
    if (rawMode())
        return kStatusNotInitialised; // the scene memory keeps its own storage
    if (!isPresetSlot(slot))
        data = slotImage(slot);
    else if (m_settings.presetData)
        data = m_settings.presetData + presetIndex(slot) * itemSize();
    return data ? kStatusOk : kStatusNotInitialised;
}

// A slot is filled when its checksum verifies; there is no separate flag. Any edit of an image
// therefore has to end with a corrected checksum, or the slot turns empty for the rest of the
// class.
bool CLibraryBase::hasData(uint32_t slot) const
{
    const uint8_t* data;
    return slotData(slot, data) == kStatusOk && verifyChecksum(data, 0, itemSize());
}

// The range includes slot 0, so with presets locked the undo slot refuses store, rename and clear
// even in a library with no presets. The internal undo writes use slotImage directly and are not
// held up by this.
bool CLibraryBase::isReadOnlySlot(uint32_t slot) const { return !m_presetsWritable && slot <= m_settings.presetCount; }

void CLibraryBase::setNotifyEnabled(bool on) { owner().setLibraryNotify(on); }

bool CLibraryBase::notifyEnabled() const { return owner().libraryNotify(); }

// --- checksums and attributes -------------------------------------------------------------

uint16_t CLibraryBase::slotChecksum(uint32_t slot) const
{
    const uint8_t* data;
    return slotData(slot, data) == kStatusOk ? computeChecksum(data, 0, itemSize()) : 0;
}

uint16_t CLibraryBase::storedSlotChecksum(uint32_t slot) const
{
    const uint8_t* data;
    return slotData(slot, data) == kStatusOk ? storedChecksum(data, itemSize()) : 0;
}

bool CLibraryBase::verifySlotChecksum(uint32_t slot) const { return hasData(slot); }

// Makes the present bytes of a slot count as data, whatever they are. Slots without own storage
// are skipped silently.
void CLibraryBase::fixSlotChecksum(uint32_t slot)
{
    if (uint8_t* image = slotImage(slot))
        fixChecksum(image, itemSize());
}

ModelStatus CLibraryBase::slotVariant(uint32_t slot, uint16_t& variant) const
{
    const uint8_t* data;
    const ModelStatus status = slotData(slot, data);
    return status == kStatusOk ? imageVariant(data, itemSize(), variant) : status;
}

// Needs only enough bytes to reach the attribute byte, while setImageAttributes asks for
// kImageMinimumBytes because it also rewrites the checksum.
ModelStatus CLibraryBase::imageAttributes(const uint8_t* image, uint32_t length, uint8_t& attributes)
{
    if (!image || length <= kImageAttributeOffset)
        return kStatusBadImage;
    attributes = image[kImageAttributeOffset] & kAttributeMask;
    return kStatusOk;
}

ModelStatus CLibraryBase::setImageAttributes(uint8_t attributes, uint8_t* image, uint32_t length)
{
    if (!image || length < kImageMinimumBytes)
        return kStatusBadImage;
    uint8_t& byte = image[kImageAttributeOffset];
    // Bits outside kAttributeMask share the byte and keep their value; excess bits in `attributes`
    // are dropped.
    byte = uint8_t((byte & ~kAttributeMask) | (attributes & kAttributeMask));
    fixChecksum(image, length);
    return kStatusOk;
}

ModelStatus CLibraryBase::slotAttributes(uint32_t slot, uint8_t& attributes) const
{
    const uint8_t* data;
    const ModelStatus status = slotData(slot, data);
    return status == kStatusOk ? imageAttributes(data, itemSize(), attributes) : status;
}

ModelStatus CLibraryBase::setSlotAttributes(uint32_t slot, uint8_t attributes)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= m_settings.slotCount)
        return kStatusBadIndex;
    if (isReadOnlySlot(slot))
        return kStatusReadOnly;
    // While presets are writable a preset gets past the read-only test, but it has no own image
    // and is refused here.
    uint8_t* image = slotImage(slot);
    if (!image || !hasData(slot))
        return kStatusNotInitialised;
    return setImageAttributes(attributes, image, itemSize());
}

bool CLibraryBase::protectBitOfImage(const uint8_t* image) { return image[kImageAttributeOffset] & kAttributeProtect; }

// Works on any image, not just a slot, and corrects the checksum after the change. An image that
// is too short is left untouched without a report; the caller must pass a non-null pointer.
void CLibraryBase::setProtectBit(uint8_t* image, uint32_t length, bool on)
{
    if (length < kImageMinimumBytes)
        return;
    uint8_t& byte = image[kImageAttributeOffset];
    byte = uint8_t(on ? byte | kAttributeProtect : byte & ~kAttributeProtect);
    fixChecksum(image, length);
}

bool CLibraryBase::isProtected(uint32_t slot) const
{
    if (!isInitialised())
        return false;
    uint8_t attributes = 0;
    if (rawMode()) {
        // The scene memory: its 100 scenes and the second copies behind them.
        if (slot >= 201)
            return true;
        if (slot > 100 || !hasData(slot))
            return false;
    } else {
        if (slot >= m_settings.slotCount)
            return true;
        // An empty slot has no attributes worth reading and is free to be written.
        if (!hasData(slot))
            return false;
    }
    return slotAttributes(slot, attributes) == kStatusOk && (attributes & kAttributeProtect);
}

ModelStatus CLibraryBase::setProtect(uint32_t slot, bool on, uint32_t flags)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= m_settings.slotCount)
        return kStatusBadIndex;
    if (!hasData(slot))
        return kStatusNotInitialised;
    uint8_t attributes = 0;
    // The other attribute bits are read first and passed back, since setSlotAttributes replaces
    // the whole masked group. That call also refuses read-only slots, in which case no
    // notification goes out.
    slotAttributes(slot, attributes);
    attributes = uint8_t(on ? attributes | kAttributeProtect : attributes & ~kAttributeProtect);
    const ModelStatus status = setSlotAttributes(slot, attributes);
    if (status != kStatusOk)
        return status;
    // The null and the 0 in front are placeholders that notifyChange fills with the elements and
    // flags. The fourth value carries the new protect state here, where store and recall pass the
    // kind.
    notifyChange(kChangeProtect, LibraryChangeRecord{nullptr, 0, uint16_t(slot), uint16_t(on), 0}, flags);
    return kStatusOk;
}

// --- slots ---------------------------------------------------------------------------------

ModelStatus CLibraryBase::clearSlot(uint32_t slot)
{
    if (slot >= m_settings.slotCount)
        return kStatusBadIndex;
    uint8_t* image = slotImage(slot);
    if (!image)
        return kStatusNotInitialised;
    // Zeroes the bytes and nothing else: no protection test, no undo copy, no notification. clear
    // is the guarded way for a user's request.
    std::memset(image, 0, itemSize());
    return kStatusOk;
}

ModelStatus CLibraryBase::copySlot(uint32_t source, uint32_t target)
{
    const uint8_t* from;
    uint8_t* to = slotImage(target);
    if (source >= m_settings.slotCount || !to || slotData(source, from) != kStatusOk)
        return kStatusBadIndex;
    // memmove because source and target may be the same slot.
    std::memmove(to, from, itemSize());
    // The checksum of a preset is recomputed for the copy, so the copy verifies even where the
    // preset's own word did not. Copies from own storage keep their word, and with it their state:
    // an empty slot stays empty.
    if (isPresetSlot(source))
        fixChecksum(to, itemSize());
    return kStatusOk;
}

// Leaves slot 0 with a readable title but no valid checksum, so title shows it as empty and recall
// refuses it.
void CLibraryBase::emptyUndoSlot()
{
    if (uint8_t* image = slotImage(0)) {
        std::memset(image, 0, itemSize());
        std::memcpy(image, kEmptySlotTitle, kTitleChars);
    }
}

void CLibraryBase::resetTitles()
{
    if (!isInitialised())
        return;
    emptyUndoSlot();
    // Starts behind the presets. Slots whose checksum verifies are passed over, so stored items
    // survive; the others get the empty title and a zero checksum word.
    for (uint32_t slot = m_settings.presetCount + 1; slot < m_settings.slotCount; ++slot)
        if (uint8_t* image = slotImage(slot); image && !hasData(slot)) {
            std::memcpy(image, kEmptySlotTitle, kTitleChars);
            storeChecksum(0, image, itemSize());
        }
}

// Hands out a pointer into the library's storage or the preset table, not a copy; a later write to
// the slot changes the bytes behind it. Empty slots are handed out as well, so a caller that needs
// valid data has to ask hasData.
ModelStatus CLibraryBase::getItem(uint32_t slot, const uint8_t*& data, uint32_t& length)
{
    length = 0;
    if (!isInitialised() || slot >= m_settings.slotCount || slotData(slot, data) != kStatusOk) {
        data = nullptr;
        return kStatusBadIndex;
    }
    length = itemSize();
    return kStatusOk;
}

ModelStatus CLibraryBase::copyItem(uint32_t slot, uint8_t* out, uint32_t outLength)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    const uint8_t* data;
    // A larger output buffer is accepted; the bytes behind itemSize() stay as they were.
    if (slot >= m_settings.slotCount || outLength < itemSize() || slotData(slot, data) != kStatusOk)
        return kStatusBadIndex;
    std::memcpy(out, data, itemSize());
    return kStatusOk;
}

ModelStatus CLibraryBase::putItem(uint32_t slot, const uint8_t* image, uint32_t length, uint32_t flags, bool force)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= m_settings.slotCount)
        return kStatusBadIndex;
    // Read-only here means no own storage. The undo slot has some and can be written, unlike in
    // store, which also asks isReadOnlySlot.
    uint8_t* target = slotImage(slot);
    if (!target)
        return kStatusReadOnly;
    // `force` lifts the protection only; the image still has to pass validation.
    if (!force && hasData(slot) && isProtected(slot))
        return kStatusProtected;
    // Validated in the work buffer first, so a refused image leaves the slot as it was.
    bool converted = false;
    const ModelStatus status = validateImage(image, length, workBuffer(), bufferSize(), slot, converted);
    if (status != kStatusOk)
        return status;
    std::memcpy(target, workBuffer(), itemSize());
    notifyChange(kChangeItemPut, LibraryChangeRecord{nullptr, 0, uint16_t(slot), 0, 0}, flags);
    return kStatusOk;
}

// A trial run of putItem: same validation, same target rules except protection, and no write to
// the slot. It does overwrite the work buffer.
ModelStatus CLibraryBase::checkItem(uint32_t slot, const uint8_t* image, uint32_t length)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= m_settings.slotCount)
        return kStatusBadIndex;
    if (!slotImage(slot))
        return kStatusReadOnly;
    bool converted = false;
    return validateImage(image, length, workBuffer(), bufferSize(), slot, converted);
}

ModelStatus CLibraryBase::slotValueAt(uint32_t slot, uint32_t element, uint32_t param, uint32_t channel, int32_t& value)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= m_settings.slotCount)
        return kStatusBadIndex;
    if (!hasData(slot))
        return kStatusNoData;
    const uint8_t* data;
    // The status needs no test: hasData has just read the same slot successfully.
    slotData(slot, data);
    return imageValue(element, param, channel, value, data, itemSize());
}

ModelStatus CLibraryBase::slotValue(uint32_t slot, uint32_t element, uint32_t param, int32_t& value)
{
    return slotValueAt(slot, element, param, 0, value);
}

// --- titles --------------------------------------------------------------------------------

void CLibraryBase::titleOfImage(const uint8_t* image, char* out)
{
    std::memcpy(out, image, kTitleChars);
    out[kTitleChars] = '\0';
}

void CLibraryBase::title(uint32_t slot, char* out) const
{
    const uint8_t* data;
    // An empty slot shows the fixed empty title rather than its bytes, and a filled undo slot
    // shows kUndoSlotTitle rather than the title of the state it holds. `out` needs
    // kTitleTextBytes in each case.
    if (!hasData(slot) || slotData(slot, data) != kStatusOk)
        std::memcpy(out, kEmptySlotTitle, kTitleTextBytes);
    else if (slot == 0)
        std::memcpy(out, kUndoSlotTitle, kTitleTextBytes);
    else
        titleOfImage(data, out);
}

void CLibraryBase::setTitleRaw(uint8_t* image, const char* title) const
{
    // Copies exactly kTitleChars characters and does not stop at a terminator, so a shorter title
    // must be padded by the caller. setCurrentTitle reads its title the same way.
    std::memcpy(image, title, kTitleChars);
    fixChecksum(image, itemSize());
}

void CLibraryBase::currentTitleOf(uint32_t, uint32_t, char* out) const { currentTitle(out); }

void CLibraryBase::currentTitle(char* out) const
{
    out[0] = '\0';
    const CElement* el = element(m_settings.titleElement);
    if (!el)
        return;
    // The current title lives as one parameter per character in the title element. Without that
    // element the result is the empty string set above.
    for (uint32_t p = 0; p < kTitleChars; ++p)
        out[p] = char(el->getValue(0, p));
    out[kTitleChars] = '\0';
}

ModelStatus CLibraryBase::setCurrentTitle(uint32_t, uint32_t, const char* title, uint32_t flags)
{
    CElement* el = element(m_settings.titleElement);
    // A library without a title element has nothing to rename, which counts as success so that
    // store and recall can call this unconditionally.
    if (!el)
        return kStatusOk;
    // The cast gives the same signed value whether char is signed or not: code 0xE0 becomes -32 on
    // every platform.
    for (uint32_t p = 0; p < kTitleChars; ++p)
        el->setValue(0, p, int8_t(title[p]), flags);
    return kStatusOk;
}

ModelStatus CLibraryBase::setSlotTitle(uint32_t slot, const char* title, uint32_t flags)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= m_settings.slotCount)
        return kStatusBadIndex;
    if (isReadOnlySlot(slot))
        return kStatusReadOnly;
    if (hasData(slot) && isProtected(slot))
        return kStatusProtected;
    uint8_t* image = slotImage(slot);
    if (!image || !hasData(slot))
        return kStatusNotInitialised;
    // From here the slot is known to be filled, so renaming cannot turn an empty slot into a valid
    // one through the new checksum.
    setTitleRaw(image, title);
    notifyChange(kChangeTitle, LibraryChangeRecord{nullptr, 0, uint16_t(slot), 0, 0}, flags);
    return kStatusOk;
}

ModelStatus CLibraryBase::setTitle(uint32_t slot, const char* title, uint32_t flags)
{
    const ModelStatus status = setSlotTitle(slot, title, flags);
    if (status != kStatusOk)
        return status;
    // Per-channel libraries (no item count) always rename the current title; the others only
    // when the slot is the one last stored or recalled.
    if (m_settings.backupElement != kNoElement && (itemCount() == 0 || int32_t(slot) == lastNumber(0)))
        setCurrentTitle(0, 0, title, flags & ~kTitleDropFlags);
    return kStatusOk;
}

// User numbers start at firstNumber, slots at 1: with firstNumber 0, number 0 is slot 1. The
// number just below the first gives slot 0, and lower ones wrap to huge values that the slot count
// check refuses. The other ByNumber methods convert alike.
ModelStatus CLibraryBase::setTitleByNumber(uint32_t number, const char* title)
{
    return setTitle(number - m_settings.firstNumber + 1, title, kFlagsAll);
}

// Writes four characters and a terminator, so `out` needs five bytes; on an error code it is not
// touched.
int CLibraryBase::slotNumberText(uint32_t slot, char* out) const
{
    if (!isInitialised())
        return kSlotTextNotReady;
    if (slot >= m_settings.slotCount)
        return kSlotTextOutOfRange;
    if (slot == 0) {
        std::memcpy(out, "  U.", kSlotNumberTextBytes);
        return 0;
    }
    // The number wraps at 256, which keeps it within three digits: with firstNumber 1, slot 300
    // shows as 44. Digits are right-aligned with blanks: 7 gives "  7.", 42 gives " 42.", and 105
    // keeps its inner zero.
    const uint32_t n = (m_settings.firstNumber + slot - 1) % 256;
    out[0] = n >= 100 ? char('0' + n / 100) : ' ';
    out[1] = n >= 10 ? char('0' + n / 10 % 10) : ' ';
    out[2] = char('0' + n % 10);
    out[3] = '.';
    out[4] = '\0';
    return 0;
}

// --- backup record and notification --------------------------------------------------------

uint32_t CLibraryBase::backupChannel(uint32_t) const { return 0; }

// Without a backup element the value is dropped and readBackup answers 0, so a library can run
// without a backup record.
void CLibraryBase::writeBackup(uint32_t index, uint32_t param, int32_t value)
{
    if (CElement* el = element(m_settings.backupElement))
        el->setValue(backupChannel(index), param, value, kFlagsBackupRecord);
}

int32_t CLibraryBase::readBackup(uint32_t index, uint32_t param) const
{
    const CElement* el = element(m_settings.backupElement);
    return el ? el->getValue(backupChannel(index), param) : 0;
}

// Written at the start of a store or recall, in the parameter just before the last number, which
// follows only on success. A recall that fails in between leaves the two different.
void CLibraryBase::setNowNumber(uint32_t index, uint32_t slot)
{
    writeBackup(index, m_settings.backupParam - 1, int32_t(slot));
}

void CLibraryBase::setLastNumber(uint32_t index, uint32_t slot)
{
    writeBackup(index, m_settings.backupParam, int32_t(slot));
}

int32_t CLibraryBase::nowNumber(uint32_t index) const { return readBackup(index, m_settings.backupParam - 1); }

int32_t CLibraryBase::lastNumber(uint32_t index) const { return readBackup(index, m_settings.backupParam); }

void CLibraryBase::setUndoInfo(uint32_t index, int32_t undoKind, int32_t value)
{
    writeBackup(index, kBackupUndoKind, undoKind);
    // A recall records the slot that was current before it: with slot 3 last used and slot 7 being
    // recalled, the entry is 3. This works only while the last number is still the old one, so
    // setLastNumber must come after this call.
    const int32_t number = undoKind == kUndoRecall ? lastNumber(index) : undoKind == kUndoRecallUndo ? 0 : value;
    writeBackup(index, kBackupUndoNum, number);
}

// One callback per type; a second one replaces the first, and an empty one turns the type off.
// False for a type not in kCallbackTypes.
bool CLibraryBase::setCallback(uint32_t type, LibraryCallback callback)
{
    for (uint32_t i = 0; i < kCallbackTypes.size(); ++i)
        if (kCallbackTypes[i] == type) {
            m_callbacks[i] = std::move(callback);
            return true;
        }
    return false;
}

// Calls a single type whatever the flags say and passes the record as given, so the caller must
// fill in elements and flags itself; notifyChange does that for its callers.
void CLibraryBase::invokeCallback(uint32_t type, uint16_t kind, const LibraryChangeRecord& record) const
{
    if (!notifyEnabled())
        return;
    for (uint32_t i = 0; i < kCallbackTypes.size(); ++i)
        if (kCallbackTypes[i] == type && m_callbacks[i])
            m_callbacks[i](kind, record);
}

void CLibraryBase::notifyChange(uint16_t kind, LibraryChangeRecord record, uint32_t flags)
{
    if (!notifyEnabled())
        return;
    record.elements = elements();
    record.flags = flags;
    // The order the console's own notifications take: flag-bound types first, the type that
    // every change reaches, then notify, then the final always-called type.
    struct Call
    {
        uint32_t type;
        uint32_t condition; // 0: always
    };
    static constexpr Call kOrder[] = {
        {4, 4}, {32, 0x20},           {64, 0x40}, {128, 0x80}, {512, 0x200}, {1024, 0x400},
        {1, 1}, {kCallbackAlways, 0}, {16, 0x10}, {8, 8},      {2, 0},
    };
    // With flags 0x21 the types called are 32, 1, kCallbackAlways and 2, in this order, as far as
    // a callback is set. With flags 0 the last two still run.
    for (const Call& call : kOrder) {
        if (call.condition && !(flags & call.condition))
            continue;
        for (uint32_t i = 0; i < kCallbackTypes.size(); ++i)
            if (kCallbackTypes[i] == call.type && m_callbacks[i])
                m_callbacks[i](kind, record);
    }
}

void CLibraryBase::recordAutomixLast(uint32_t, uint32_t, uint32_t) {}

// --- store, recall, clear ------------------------------------------------------------------

ModelStatus CLibraryBase::selectKind(uint32_t) { return kStatusOk; }

ModelStatus CLibraryBase::readItem(uint32_t kind, uint32_t index, uint8_t* out, bool withChecksum)
{
    const ModelStatus selected = selectKind(kind);
    if (selected != kStatusOk)
        return selected;
    return CCollectionBase::readItem(kind, index, out, withChecksum);
}

ModelStatus CLibraryBase::recallItem(uint32_t kind, uint32_t index, uint32_t flags, const uint8_t* image,
                                     uint32_t length)
{
    const ModelStatus selected = selectKind(kind);
    if (selected != kStatusOk)
        return selected;
    return CCollectionBase::recallItem(kind, index, flags, image, length);
}

ModelStatus CLibraryBase::storeCurrentInto(uint32_t kind, uint32_t index, uint32_t slot)
{
    uint8_t* image = slotImage(slot);
    if (!image)
        return kStatusBadIndex;
    // Writes straight into the slot without tests for protection and without an undo copy. The
    // checksum is not requested, so the caller has to complete it, for example with
    // fixSlotChecksum.
    return readItem(kind, index, image, false);
}

ModelStatus CLibraryBase::store(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= m_settings.slotCount)
        return kStatusBadIndex;
    uint8_t* image = slotImage(slot);
    if (isReadOnlySlot(slot) || !image)
        return kStatusReadOnly;
    const bool occupied = hasData(slot);
    if (occupied && isProtected(slot))
        return kStatusProtected;
    // A target without a layout or beyond its kind's channels is refused before the slot's
    // old content replaces the undo slot.
    const ModelStatus status = readItem(kind, index, workBuffer(), true);
    if (status != kStatusOk)
        return status;
    setNowNumber(index, slot);
    // Storing into an empty slot destroys nothing, so the undo slot and its entry keep describing
    // the earlier action.
    if (occupied) {
        copySlot(slot, 0);
        setUndoInfo(index, kUndoStore, int32_t(slot));
        // The new image still waits in the work buffer while these callbacks run. A callback must
        // not call anything that fills that buffer, such as checkItem or putItem, or the wrong
        // bytes are stored below.
        notifyChange(kChangeTitle, LibraryChangeRecord{nullptr, 0, 0, 0, 0}, flags & kFlagNotify);
    }
    std::memcpy(image, workBuffer(), itemSize());
    notifyChange(kChangeStored, LibraryChangeRecord{nullptr, 0, uint16_t(slot), uint16_t(kind), uint16_t(index)},
                 flags);
    // Comes last, so callbacks of the store still see the previous last number.
    setLastNumber(index, slot);
    return kStatusOk;
}

ModelStatus CLibraryBase::storeByNumber(uint32_t kind, uint32_t index, uint32_t number)
{
    return store(kind, index, number - m_settings.firstNumber + 1, kFlagsAll);
}

ModelStatus CLibraryBase::storeWithTitle(uint32_t kind, uint32_t index, uint32_t slot, const char* title,
                                         uint32_t flags)
{
    const ModelStatus status = store(kind, index, slot, flags);
    // The result reports the store alone; whether the title was accepted is not passed on.
    if (status == kStatusOk)
        setTitle(slot, title, flags);
    return status;
}

// Saves the current state beside the slots, not in slot 0: when slot 0 itself is recalled, its
// content is still needed until the recall is done.
ModelStatus CLibraryBase::snapshotToUndoBuffer(uint32_t kind, uint32_t index, const uint8_t*, uint32_t)
{
    return readItem(kind, index, m_undoBuffer, true);
}

void CLibraryBase::saveUndoSlot()
{
    if (uint8_t* image = slotImage(0))
        std::memcpy(image, m_undoBuffer, itemSize());
}

ModelStatus CLibraryBase::recallSlotInto(uint32_t index, uint32_t slot, uint32_t flags, bool apply)
{
    if (slot >= m_settings.slotCount)
        return kStatusBadIndex;
    const uint8_t* data;
    if (!hasData(slot) || slotData(slot, data) != kStatusOk)
        return kStatusNoData;
    return unpack(index, flags, apply, data, itemSize());
}

// Recalls a slot's data with no undo, numbers, title or notification; recall and recallVia add
// what they need around it.
ModelStatus CLibraryBase::recallCore(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags)
{
    const ModelStatus selected = selectKind(kind);
    if (selected != kStatusOk)
        return selected;
    return recallSlotInto(index, slot, flags, true);
}

ModelStatus CLibraryBase::recall(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    // Covers numbers out of range too, since hasData answers false for them.
    if (!hasData(slot))
        return slot == 0 ? kStatusNotInitialised : kStatusNoData;
    setNowNumber(index, slot);
    const uint8_t* data;
    slotData(slot, data);
    // Has to run before recallCore changes the current data, or the undo state would already be
    // the new one.
    ModelStatus status = snapshotToUndoBuffer(kind, index, data, itemSize());
    if (status != kStatusOk)
        return status;
    {
        const auto recalling = recallingScope();
        // The unpacking gets reduced flags, while the notification below carries the caller's full
        // set. The braces end the recalling scope before the title is set and callbacks run.
        status = recallCore(kind, index, slot, flags & ~kRecallDropFlags);
    }
    if (status != kStatusOk)
        return status;

    char text[kTitleTextBytes];
    // `data` points into the slot. For slot 0 saveUndoSlot overwrites these bytes, so the title
    // has to be taken first.
    titleOfImage(data, text);
    setCurrentTitle(kind, index, text, flags & ~kTitleDropFlags);
    notifyChange(kChangeRecalled, LibraryChangeRecord{nullptr, 0, uint16_t(slot), uint16_t(kind), uint16_t(index)},
                 flags);

    // Recalling the undo slot swaps it with the current state, so a second recall redoes.
    setUndoInfo(index, slot == 0 ? kUndoRecallUndo : kUndoRecall, 0);
    saveUndoSlot();
    notifyChange(kChangeTitle, LibraryChangeRecord{nullptr, 0, 0, 0, 0}, flags & kFlagNotify);
    setLastNumber(index, slot);
    return kStatusOk;
}

ModelStatus CLibraryBase::recallByNumber(uint32_t kind, uint32_t index, uint32_t number, uint32_t flags)
{
    return recall(kind, index, number - m_settings.firstNumber + 1, flags);
}

ModelStatus CLibraryBase::recallVia(uint32_t kind, uint32_t index, uint32_t slot, uint8_t* sceneImage)
{
    if (!isInitialised() || !sceneImage)
        return kStatusNotInitialised;
    if (slot >= m_settings.slotCount)
        return kStatusBadIndex;
    if (!hasData(slot))
        return slot == 0 ? kStatusNotInitialised : kStatusNoData;
    // The scene image is redirected for the rest of this call. The switch is declared before the
    // recalling scope and so is undone after it.
    const TScopedSwitch redirected(owner(), &CMixerMemory::redirectedSceneImage, &CMixerMemory::setRedirectedSceneImage,
                                   sceneImage);
    const auto recalling = recallingScope();
    // Nothing of the library's own state changes on this path: no undo snapshot, no now or last
    // number, no title and no notification.
    return recallCore(kind, index, slot, 0);
}

ModelStatus CLibraryBase::clear(uint32_t slot, uint32_t flags)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= m_settings.slotCount)
        return kStatusBadIndex;
    if (!hasData(slot))
        return kStatusNoData;
    if (isReadOnlySlot(slot))
        return kStatusReadOnly;
    if (isProtected(slot))
        return kStatusProtected;
    // A preset (reachable while presets are writable) cannot be emptied; refused before the
    // undo slot and the backup record are touched.
    if (isPresetSlot(slot))
        return kStatusNotInitialised;
    // The copy must come before clearSlot, which wipes the only other instance of the item.
    copySlot(slot, 0);
    // Clearing concerns a slot and no particular target, so the entry goes to index 0.
    setUndoInfo(0, kUndoClear, int32_t(slot));
    clearSlot(slot);
    notifyChange(kChangeCleared, LibraryChangeRecord{nullptr, 0, uint16_t(slot), 0, 0}, flags);
    return kStatusOk;
}

// --- current data ------------------------------------------------------------------------

ModelStatus CLibraryBase::readCurrent(uint32_t kind, uint32_t index, uint8_t* out, uint32_t length)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (length < itemSize())
        return kStatusBufferTooSmall;
    // Clears the whole buffer, not just one item, so bytes behind the item are zero and not
    // leftovers.
    std::memset(out, 0, length);
    return readItem(kind, index, out, true);
}

// Applies an outside image to the current data. It is validated into the work buffer first, then
// the old state goes to the undo buffer, and only then is the data written; a failure in the first
// two steps leaves the current data unchanged.
ModelStatus CLibraryBase::writeCurrent(uint32_t kind, uint32_t index, uint32_t flags, const uint8_t* image,
                                       uint32_t length, bool withUndo)
{
    if (!isInitialised() || !workBuffer())
        return kStatusNotInitialised;
    ModelStatus status = selectKind(kind);
    if (status != kStatusOk)
        return status;
    bool converted = false;
    status = validateImage(image, length, workBuffer(), bufferSize(), index, converted);
    if (status != kStatusOk)
        return status;
    if (withUndo) {
        // Fills the undo buffer only; the validated image stays in the work buffer for the recall.
        status = snapshotToUndoBuffer(kind, index, workBuffer(), itemSize());
        if (status != kStatusOk)
            return status;
    }
    {
        const auto safe = safeRecallScope(converted);
        status = recallItem(kind, index, flags, workBuffer(), itemSize());
    }
    // Runs after a failed recall as well: the undo slot and title are then left alone, but the
    // hooks are still called.
    finishCurrentWrite(status, kind, index, workBuffer(), flags, withUndo);
    return status;
}

ModelStatus CLibraryBase::checkCurrent(uint32_t kind, uint32_t index, const uint8_t* image, uint32_t length)
{
    if (!isInitialised() || !workBuffer())
        return kStatusNotInitialised;
    if (const ModelStatus status = selectKind(kind); status != kStatusOk)
        return status;
    bool converted = false;
    return validateImage(image, length, workBuffer(), bufferSize(), index, converted);
}

void CLibraryBase::finishCurrentWrite(ModelStatus status, uint32_t kind, uint32_t index, const uint8_t* image,
                                      uint32_t flags, bool withUndo)
{
    if (withUndo && status == kStatusOk) {
        // No slot is involved, so now and last number stay as they are, and the undo entry names
        // the slot last stored or recalled.
        setUndoInfo(index, kUndoRecall, 0);
        saveUndoSlot();
        notifyChange(kChangeTitle, LibraryChangeRecord{nullptr, 0, 0, 0, 0}, flags & kFlagNotify);
        char text[kTitleTextBytes];
        titleOfImage(image, text);
        setCurrentTitle(kind, index, text, flags & ~kTitleDropFlags);
    }
    runCurrentWriteHooks(kind, index, flags);
}

// Goes through invokeCallback, so only kCallbackAlways hears of the write, whatever the flags;
// slot 0 in the record stands in for the absent slot.
void CLibraryBase::runCurrentWriteHooks(uint32_t kind, uint32_t index, uint32_t flags)
{
    invokeCallback(kCallbackAlways, kChangeRecalled,
                   LibraryChangeRecord{elements(), flags, 0, uint16_t(kind), uint16_t(index)});
}

// --- initial data --------------------------------------------------------------------------

ModelStatus CLibraryBase::writeInitialData(uint32_t slot, uint8_t* image)
{
    // The slot number is only checked for range; the defaults packed do not depend on it. A layout
    // must have been selected before.
    if (slot >= m_settings.slotCount || !currentLayout())
        return kStatusBadIndex;
    return packDefaults(0, image);
}

ModelStatus CLibraryBase::resetToInitial(uint32_t slot)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= m_settings.slotCount)
        return kStatusBadIndex;
    uint8_t* image = slotImage(slot);
    if (!image)
        return kStatusNotInitialised;
    // Selects the layout that writeInitialData requires. The slot is then overwritten without a
    // protection test, an undo copy or a notification.
    selectKind(0);
    return writeInitialData(slot, image);
}

ModelStatus CLibraryBase::conversionBase(uint8_t* out, uint32_t length, uint32_t)
{
    if (length != itemSize())
        return kStatusBadImage;
    // A single preset serves as the template. With none or several there is no obvious choice, and
    // the packed defaults are used instead.
    if (m_settings.presetCount == 1 && m_settings.presetData) {
        std::memcpy(out, m_settings.presetData, itemSize());
        return kStatusOk;
    }
    return writeInitialData(0, out);
}
