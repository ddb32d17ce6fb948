/*
 * Stores scenes as images in a block file store and reads, checks, converts, retitles, links and
 * reorders them there. A slot number passes through the order table to a physical number and from
 * there to a file, so reordering rewrites the table and leaves the files alone. File 0, the undo
 * image, is kept plain while the other files hold compressed images, and readScene and writeScene
 * hide that difference from their callers. A put is checked and expanded on trial before its bytes
 * reach the store. The methods share four work buffers, so bytes left in one last only until the
 * next call that fills it.
 */
#include "memory/store/CSceneMemory.h"

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/ItemImage.h"
#include "memory/store/ItemLayouts.h"
#include "memory/store/LzhCodec.h"
#include "memory/store/StoreStatus.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// A stored scene: the header, the stream's length word, and the checksum at least.
constexpr uint32_t kStoredMinimumBytes = kSceneHeaderBytes + kLzhHeaderBytes + 2;
// The plain bytes a stored scene does not compress: the header and the checksum word.
constexpr uint32_t kUncompressedBytes = kSceneHeaderBytes + 2;
// Physical scene 0 is file 0 whichever bank is switched in; physicalOf also answers it when it has
// no table or gets a slot out of range.
constexpr uint16_t kPhysicalUndo = 0;
constexpr uint32_t kAutomixSceneLast = 0; // kAutomixScene
// The change callback told of each renumbered slot.
constexpr uint32_t kOrderCallbackType = 8;

// Big-endian whatever the host: bytes 00 01 00 02 read as 65538.
uint32_t readLength32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// Rounds up to whole blocks: 0 stays 0, an exact multiple stays itself, one byte more costs a
// further block. The 64-bit sum cannot wrap for a 32-bit length.
uint64_t roundToBlocks(uint64_t length) { return (length + kSceneBlockSize - 1) / kSceneBlockSize * kSceneBlockSize; }

// Room the undo image must always find: one work buffer, in whole blocks.
constexpr uint32_t kUndoReserve =
    uint32_t((kSceneWorkBufferBytes + kSceneBlockSize - 1) / kSceneBlockSize) * kSceneBlockSize;

// A link above the limit in a stored word reads as 0, so callers never see a number out of range.
uint8_t decodedLink(uint32_t link) { return link > kScenePatchLinkLimit ? 0 : uint8_t(link); }

} // namespace

CSceneMemory::CSceneMemory(CMixerMemory& owner) : CLibraryBase(owner), m_store(owner)
{
    LibrarySettings settings;
    settings.slotCount = kSceneSlotCount;
    settings.presetCount = 1; // slots 0 and 1 are the read-only range
    settings.firstNumber = 0;
    settings.backupElement = kBackupMemoryScene;
    settings.backupParam = BackupMemoryParam::kLast;
    settings.titleElement = kSceneTitle;
    configure(settings);
}

CSceneMemory::~CSceneMemory()
{
    for (uint8_t* buffer : {m_recallBuffer, m_storeBuffer, m_expandBuffer, m_packBuffer})
        owner().release(buffer);
    owner().release(m_order);
    m_store.release();
}

void CSceneMemory::init()
{
    setVariants(kSceneLayoutVariants, kSceneCurrentVariant);
    // One item only in the base collection, since the stored scenes lie in m_store's files and not
    // in item memory.
    setItemCount(1);
    setRawMode(true);
    setDirectWriteAllowed(true);
    finishInit();
}

void CSceneMemory::allocBuffers()
{
    CCollectionBase::allocBuffers();
    m_order = static_cast<uint16_t*>(owner().allocate(kSceneSlotCount, kAllocU16, regionTag(kRegionSceneOrder)));
    // allocate counts in 32-bit words here, hence the division; the four buffers have equal size,
    // so a full scene fits whichever one a method uses.
    for (uint8_t** buffer : {&m_recallBuffer, &m_storeBuffer, &m_expandBuffer, &m_packBuffer})
        *buffer = static_cast<uint8_t*>(
            owner().allocate(kSceneWorkBufferBytes / sizeof(uint32_t), kAllocU32, regionTag(kRegionWork)));
    m_store.format(kSceneBlockSize, kSceneBlockCount, kSceneFileCount, false);
}

void CSceneMemory::formatStore() { m_store.format(kSceneBlockSize, kSceneBlockCount, kSceneFileCount, true); }

// Sets slot n to physical scene n. Entries are written with writeWord, so read them back with
// readWord and not as plain uint16_t.
void CSceneMemory::resetOrder()
{
    if (!m_order)
        return;
    for (uint32_t slot = 0; slot < kSceneSlotCount; ++slot)
        writeWord(reinterpret_cast<uint8_t*>(m_order + slot), uint16_t(slot));
}

// --- bookkeeping ---------------------------------------------------------------------------

int32_t CSceneMemory::backupValue(uint32_t param) const
{
    // A missing element reads as 0, which for kLast is the same answer as slot 0.
    const CElement* el = element(kBackupMemoryScene);
    return el ? el->getValue(0, param) : 0;
}

void CSceneMemory::setBackupValue(uint32_t param, int32_t value)
{
    if (CElement* el = element(kBackupMemoryScene))
        el->setValue(0, param, value, kFlagsBackupRecord);
}

void CSceneMemory::setEditFlag(bool edited) { setBackupValue(BackupMemoryParam::kEditFlag, edited ? 1 : 0); }

// Just the value 1 counts as edited; other values read as not edited.
bool CSceneMemory::editFlag() const { return backupValue(BackupMemoryParam::kEditFlag) == 1; }

int32_t CSceneMemory::preference(uint32_t channel) const
{
    const CElement* el = element(kSetupPreference);
    return el ? el->getValue(channel, 0) : 0;
}

bool CSceneMemory::secondCopiesEnabled() const { return preference(PreferenceChannel::kSecondSceneBank) == 1; }

void CSceneMemory::dropPasteBuffers()
{
    if (IMemoryCopyBuffer* copy = owner().globalCopy())
        copy->dropBuffers();
}

// Kind and channel are ignored: a scene covers the whole mixer, so there is one record. It is
// marked only after setValue has accepted the slot.
void CSceneMemory::recordAutomixLast(uint32_t, uint32_t, uint32_t slot)
{
    CElement* el = element(kAutomixScene);
    if (el && el->setValue(0, kAutomixSceneLast, int32_t(slot), kFlagsAll) == kStatusOk)
        el->mark(0, kAutomixSceneLast, kFlagsAutomixLast);
}

// --- files -----------------------------------------------------------------------------------

uint16_t CSceneMemory::physicalOf(uint32_t slot) const
{
    // Physical 0 is the answer for a missing table or a slot out of range, so callers that must
    // not touch the undo image check the slot themselves first.
    if (!m_order || slot >= kSceneSlotCount)
        return kPhysicalUndo;
    const uint16_t physical = readWord(reinterpret_cast<const uint8_t*>(m_order + slot));
    // An entry out of range falls back to the slot's own number, which keeps a damaged table from
    // leading outside the scene files.
    return physical < kSceneSlotCount ? physical : uint16_t(slot);
}

uint32_t CSceneMemory::fileOf(uint32_t physical) const
{
    if (physical == kPhysicalUndo)
        return 0;
    // With the switch on, physical 5 is read and written at 5 + kSceneSecondCopyOffset; the undo
    // image was answered above because it has no second copy.
    return m_secondCopySwitch ? physical + kSceneSecondCopyOffset : physical;
}

// Items below kSceneSlotCount are slots and follow m_secondCopySwitch. Higher items name second
// copies directly and ignore it: item kSceneSecondCopyOffset + 5, with slot 5 on physical 9, is
// file kSceneSecondCopyOffset + 9.
uint32_t CSceneMemory::itemFile(uint32_t item) const
{
    if (item < kSceneSlotCount)
        return fileOf(physicalOf(item));
    return physicalOf(item - kSceneSecondCopyOffset) + kSceneSecondCopyOffset;
}

// `out` must hold kSceneWorkBufferBytes. `length` is set before the file is opened, so it can be
// nonzero although the read failed.
ModelStatus CSceneMemory::readFile(uint32_t file, uint32_t& length, uint8_t* out) const
{
    auto& store = const_cast<CMemFile&>(m_store);
    length = store.fileSize(file);
    if (length > kSceneWorkBufferBytes)
        return kStatusBadIndex; // no scene is that large: the store was written by something else
    if (const MemFileStatus status = store.open(file, kMemFileRead); status != kStatusOk)
        return status;
    const MemFileStatus status = store.read(file, length, out);
    store.close(file);
    return status;
}

ModelStatus CSceneMemory::writeFile(uint32_t file, uint32_t length, const uint8_t* data)
{
    if (const MemFileStatus status = m_store.open(file, kMemFileWrite); status != kStatusOk)
        return status;
    // Checked before the old bytes go, so a scene that does not fit leaves the file as it was.
    const uint64_t room = (file == 0 ? freeBytes() : usableFreeBytes()) + uint64_t(fileAllocation(file));
    // The file's own blocks count as room because the rewrite gives them back, and only file 0 may
    // use the undo reserve. The comparison is strict: with room for 10 blocks a scene of 9 is
    // written and one of 10 is refused.
    if (roundToBlocks(length) >= room) {
        m_store.close(file);
        return kMemFileNoSpace;
    }
    // The old content is cut first because the file size is what readFile takes as the scene's
    // length and hasData as its presence.
    MemFileStatus status = kStatusOk;
    if (m_store.fileSize(file) > 0)
        status = m_store.truncate(file, 0);
    if (status == kStatusOk) {
        uint32_t written = length;
        status = m_store.write(file, written, data);
    }
    m_store.close(file);
    return status;
}

// A size of 0 is how the store says "no scene", so emptying a file is how a scene is removed.
ModelStatus CSceneMemory::emptyFile(uint32_t file)
{
    if (const MemFileStatus status = m_store.open(file, kMemFileWrite); status != kStatusOk)
        return status;
    const MemFileStatus status = m_store.fileSize(file) > 0 ? m_store.truncate(file, 0) : kStatusOk;
    m_store.close(file);
    return status;
}

// Builds header, stream, optional pad byte and checksum, and returns the total or 0 on failure.
// The plain image's own checksum is left out, as expandImage computes it anew. `plain` must not
// overlap `out`, which is filled while `plain` is still being read.
uint32_t CSceneMemory::compressImage(const uint8_t* plain, uint8_t* out, uint32_t capacity) const
{
    // Also keeps the subtraction in the capacity handed to lzhCompress from wrapping below zero.
    if (capacity < kStoredMinimumBytes + 1)
        return 0;
    std::memcpy(out, plain, kSceneHeaderBytes);
    // Room is kept for the pad byte and the checksum.
    const uint32_t stream = lzhCompress(plain + kSceneHeaderBytes, itemSize() - kUncompressedBytes,
                                        out + kSceneHeaderBytes, capacity - kSceneHeaderBytes - 3);
    if (stream == 0)
        return 0;
    // The pad makes the length even, which expandImage insists on: header and stream of 1001 bytes
    // become 1002, and 1004 with the checksum.
    uint32_t length = kSceneHeaderBytes + stream;
    if (length & 1)
        out[length++] = 0;
    length += 2;
    fixChecksum(out, length);
    return length;
}

// `out` must hold kSceneWorkBufferBytes and must not overlap `stored`. On success it has the
// current layout whatever the stored one was, and `converted` tells whether a conversion was
// needed.
ModelStatus CSceneMemory::expandImage(const uint8_t* stored, uint32_t length, uint8_t* out, bool& converted)
{
    converted = false;
    if (length < kStoredMinimumBytes || (length & 1))
        return kStatusBadImage;
    // In 64 bits: a length near 2^32 must not wrap into a small one.
    const uint64_t plainLength = uint64_t(readLength32(stored + kSceneHeaderBytes)) + kUncompressedBytes;
    // Bounds the plain size before anything is written, so the expansion and the checksum after it
    // stay inside a work buffer.
    if (plainLength > kSceneWorkBufferBytes)
        return kStatusBadIndex;
    uint16_t variant = 0;
    imageVariant(stored, length, variant);
    if (variant > highestVariant() || !layoutOf(variant))
        return kStatusBadLayout;
    // The stream must hold exactly the image its header's layout describes. Checked before the
    // checksum, as for every item image: a truncated item then reads as one, not as a corrupted one.
    if (plainLength != variantSize(variant))
        return kStatusBadImage;
    if (!verifyChecksum(stored, 0, length))
        return kStatusNoData;
    // An image of another layout is expanded aside and converted into the output.
    std::vector<uint8_t> aside(variant == currentVariant() ? 0 : kSceneWorkBufferBytes);
    // Only an image already in the current layout may go straight into the output; an aside image
    // must stay apart, since convertVariant reads it while filling `out`.
    uint8_t* target = aside.empty() ? out : aside.data();
    std::memcpy(target, stored, kSceneHeaderBytes);
    uint32_t expanded = 0;
    // Only the checksum is cut off the end; the decoder may still be handed the pad byte after the
    // stream.
    if (lzhDecompress(stored + kSceneHeaderBytes, length - kSceneHeaderBytes - 2, target + kSceneHeaderBytes,
                      kSceneWorkBufferBytes - kSceneHeaderBytes, expanded)
        != LzhStatus::Ok)
        return kStatusNoData;
    // The stream carries no checksum for the plain image, so its last two bytes are made here,
    // before the image is returned or converted.
    fixChecksum(target, uint32_t(plainLength));
    if (variant == currentVariant())
        return kStatusOk;
    const ModelStatus status = convertVariant(target, uint32_t(plainLength), out, kSceneWorkBufferBytes, 0);
    converted = status == kStatusOk;
    return status;
}

// An empty file gives kStatusOk with `present` false and no scene in `out`, so callers must look
// at both. For a file other than 0, `out` must not be m_storeBuffer, which holds the compressed
// bytes being expanded.
ModelStatus CSceneMemory::readScene(uint32_t file, uint8_t* out, bool& converted, bool& present)
{
    converted = false;
    uint32_t length = 0;
    uint8_t* target = file == 0 ? out : m_storeBuffer;
    const ModelStatus status = readFile(file, length, target);
    present = length > 0;
    if (status != kStatusOk || !present)
        return status;
    // The plain undo image is not converted, so it must have exactly the current item size.
    if (file == 0)
        return length == itemSize() ? kStatusOk : kStatusBadImage;
    return expandImage(m_storeBuffer, length, out, converted);
}

// Stores an image of the current layout. For files other than 0, `plain` must not be
// m_storeBuffer, because the compressed image is built there.
ModelStatus CSceneMemory::writeScene(uint32_t file, const uint8_t* plain)
{
    if (file == 0) {
        // The checksum is fixed in a copy, so the caller's image stays unchanged. A caller that
        // already worked in m_storeBuffer skips the copy.
        if (plain != m_storeBuffer)
            std::memcpy(m_storeBuffer, plain, itemSize());
        fixChecksum(m_storeBuffer, itemSize());
        return writeFile(0, itemSize(), m_storeBuffer);
    }
    const uint32_t length = compressImage(plain, m_storeBuffer, kSceneWorkBufferBytes);
    return length == 0 ? kStatusBadIndex : writeFile(file, length, m_storeBuffer);
}

// Takes file numbers, not slots, so neither the order table nor the second copy switch plays a
// part.
ModelStatus CSceneMemory::copyFile(uint32_t from, uint32_t to)
{
    if (from >= kSceneFileCount || to >= kSceneFileCount)
        return kStatusBadIndex;
    // An empty source counts as done and leaves the target as it was; it does not empty the
    // target.
    if (m_store.fileSize(from) == 0)
        return kStatusOk;
    // File 0 is plain and the others are compressed, so a copy from or to it must go through the
    // expanded form. Between two compressed files the bytes are copied unchanged, in whatever
    // layout they have.
    if (from == 0 || to == 0) {
        bool converted = false, present = false;
        const ModelStatus status = readScene(from, m_expandBuffer, converted, present);
        return status == kStatusOk ? writeScene(to, m_expandBuffer) : status;
    }
    uint32_t length = 0;
    const ModelStatus status = readFile(from, length, m_storeBuffer);
    return status == kStatusOk ? writeFile(to, length, m_storeBuffer) : status;
}

// Supplies the scene of slot 1 as the base, or the initial data when that slot is empty. readScene
// works through m_storeBuffer here, so a conversion must not keep its source there.
ModelStatus CSceneMemory::conversionBase(uint8_t* out, uint32_t length, uint32_t)
{
    if (length != itemSize())
        return kStatusBadImage;
    bool converted = false, present = false;
    const ModelStatus status = readScene(itemFile(1), out, converted, present);
    if (status == kStatusOk && !present)
        return writeInitialData(1, out);
    return status;
}

// --- second copies --------------------------------------------------------------------------

ModelStatus CSceneMemory::copySecondCopies(bool fromSecond)
{
    // Runs over physical numbers, so the slot order does not matter. It starts at 1 because the
    // undo image has no second copy, and stops at the first failure with the earlier copies
    // already made.
    for (uint32_t n = 1; n < kSceneSlotCount; ++n) {
        const uint32_t second = n + kSceneSecondCopyOffset;
        if (const ModelStatus status = fromSecond ? copyFile(second, n) : copyFile(n, second); status != kStatusOk)
            return status;
    }
    return kStatusOk;
}

ModelStatus CSceneMemory::emptySecondCopies()
{
    for (uint32_t slot = 1; slot < kSceneSlotCount; ++slot) {
        const uint32_t physical = physicalOf(slot);
        // Looks at the first bank's file directly, whatever m_secondCopySwitch says; where that is
        // empty the second copy is left alone.
        if (m_store.fileSize(physical) == 0)
            continue;
        if (const ModelStatus status = emptyFile(physical + kSceneSecondCopyOffset); status != kStatusOk)
            return status;
    }
    return kStatusOk;
}

// --- space -----------------------------------------------------------------------------------

uint32_t CSceneMemory::freeBytes() const { return m_store.freeBlocks() * kSceneBlockSize; }

// The undo image's blocks are added back before the reserve is taken off, so storing or dropping
// that image does not change the answer. With 50 blocks free, 4 held by the undo image and a
// reserve of 10, 44 are usable; with the undo image gone it is 54 - 10, again 44.
uint32_t CSceneMemory::usableFreeBytes() const
{
    const uint64_t room = uint64_t(freeBytes()) + fileAllocation(0);
    return room > kUndoReserve ? uint32_t(room - kUndoReserve) : 0;
}

// Rounds down, and multiplies in 64 bits so that the factor 100 cannot overflow. With 100 blocks
// beside the reserve and 25 usable it reads 25.
uint32_t CSceneMemory::freePercent() const
{
    // The undo image's blocks are in the usable room already; the whole leaves out only the
    // reserve, so an empty store reads 100.
    return uint32_t(uint64_t(usableFreeBytes()) * 100 / (kSceneStoreCapacity - kUndoReserve));
}

// The same integer carries either a percentage or the not-formatted status.
int32_t CSceneMemory::freeStorePercent()
{
    if (!m_store.isFormatted())
        return kMemFileNotFormatted;
    return int32_t(freePercent());
}

// Refuses a put before anything is expanded or written; writeFile repeats the test for each file.
// Blocks held by the files about to be replaced count as room, and an exact fit is refused.
ModelStatus CSceneMemory::spaceCheck(uint32_t item, uint32_t storedLength) const
{
    const uint64_t rounded = roundToBlocks(storedLength);
    const uint64_t usable = usableFreeBytes();
    bool fits;
    if (item == 0) {
        // The undo image is kept plain and may use the reserve.
        fits = roundToBlocks(itemSize()) < uint64_t(freeBytes()) + fileAllocation(0);
    } else if (secondCopiesEnabled()) {
        // A put to a slot writes both banks, so it needs twice the blocks. At 3 blocks per copy,
        // with 5 usable and 1 held by each old file, 6 < 7 fits.
        if (item < kSceneSlotCount) {
            const uint32_t physical = physicalOf(item);
            fits = 2 * rounded < usable + fileAllocation(physical) + fileAllocation(physical + kSceneSecondCopyOffset);
        } else {
            fits = rounded < usable + fileAllocation(itemFile(item));
        }
    } else {
        // Second copy items cannot be put while the second bank is disabled.
        if (item >= kSceneSlotCount)
            return kStatusBadIndex;
        fits = rounded < usable + fileAllocation(physicalOf(item));
    }
    return fits ? kStatusOk : kStatusOutOfMemory;
}

// --- slots -----------------------------------------------------------------------------------

bool CSceneMemory::hasData(uint32_t item) const
{
    // Goes by the file size alone; whether the bytes expand is only found out when they are read.
    return isInitialised() && item < kSceneItemCount && m_store.fileSize(itemFile(item)) > 0;
}

void CSceneMemory::title(uint32_t slot, char* out) const
{
    uint32_t length = 0;
    // The header is stored uncompressed, so the title is read without expanding the scene. An
    // empty slot, a failed read or a short file all end in the empty slot title.
    if (slot < kSceneSlotCount && hasData(slot) && readFile(itemFile(slot), length, m_storeBuffer) == kStatusOk
        && length >= kSceneHeaderBytes) {
        titleOfImage(m_storeBuffer, out);
        return;
    }
    std::memcpy(out, kEmptySlotTitle, kTitleTextBytes);
}

// Read-only slots are refused before the data is looked at, so slots 0 and 1 give kStatusReadOnly
// even when they hold no scene.
ModelStatus CSceneMemory::slotAttributes(uint32_t slot, uint8_t& attributes) const
{
    attributes = 0;
    if (slot >= kSceneSlotCount)
        return kStatusBadIndex;
    if (isReadOnlySlot(slot))
        return kStatusReadOnly;
    if (!hasData(slot))
        return kStatusNotInitialised;
    uint32_t length = 0;
    const ModelStatus status = readFile(itemFile(slot), length, m_storeBuffer);
    if (status != kStatusOk)
        return status;
    return imageAttributes(m_storeBuffer, length, attributes);
}

ModelStatus CSceneMemory::slotVariant(uint32_t slot, uint16_t& variant) const
{
    variant = 0;
    if (slot >= kSceneSlotCount)
        return kStatusBadIndex;
    if (isReadOnlySlot(slot))
        return kStatusReadOnly;
    if (!hasData(slot))
        return kStatusNotInitialised;
    uint32_t length = 0;
    const ModelStatus status = readFile(itemFile(slot), length, m_storeBuffer);
    return status == kStatusOk ? imageVariant(m_storeBuffer, length, variant) : status;
}

// Changes header bytes in place without expanding the scene, which works because compressed and
// plain files begin with the same header. The length stays the same, but the checksum covers the
// header and must be made again. `edit` may touch only bytes within kImageMinimumBytes.
template <class Edit>
ModelStatus CSceneMemory::editStoredHeader(uint32_t slot, bool secondToo, Edit&& edit)
{
    const auto editFile = [&](uint32_t file) {
        uint32_t length = 0;
        ModelStatus status = readFile(file, length, m_storeBuffer);
        if (status != kStatusOk)
            return status;
        if (length < kImageMinimumBytes)
            return kStatusBadImage;
        edit(m_storeBuffer);
        fixChecksum(m_storeBuffer, length);
        return writeFile(file, length, m_storeBuffer);
    };
    const ModelStatus status = editFile(itemFile(slot));
    if (status != kStatusOk || !secondToo || !secondCopiesEnabled())
        return status;
    // The second copy is edited only after the first edit succeeded, and only if it exists; a
    // missing one is no error.
    const uint32_t second = physicalOf(slot) + kSceneSecondCopyOffset;
    return m_store.fileSize(second) > 0 ? editFile(second) : kStatusOk;
}

ModelStatus CSceneMemory::setSlotAttributes(uint32_t slot, uint8_t attributes)
{
    if (slot >= kSceneSlotCount)
        return kStatusBadIndex;
    if (isReadOnlySlot(slot))
        return kStatusReadOnly;
    if (!hasData(slot))
        return kStatusNotInitialised;
    // The second copy keeps its own attributes, hence false.
    return editStoredHeader(slot, false, [attributes](uint8_t* header) {
        uint8_t& byte = header[kImageAttributeOffset];
        // Bits outside kAttributeMask keep their stored values whatever the caller passes.
        byte = uint8_t((byte & ~kAttributeMask) | (attributes & kAttributeMask));
    });
}

// `title` must have kTitleChars readable bytes, as the copy does not stop at a terminator.
ModelStatus CSceneMemory::setTitle(uint32_t slot, const char* title, uint32_t flags)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= kSceneSlotCount)
        return kStatusBadIndex;
    if (isReadOnlySlot(slot))
        return kStatusReadOnly;
    if (isProtected(slot))
        return kStatusProtected;
    if (!hasData(slot))
        return kStatusNotInitialised;
    const ModelStatus status =
        editStoredHeader(slot, slot != 0, [title](uint8_t* header) { std::memcpy(header, title, kTitleChars); });
    if (status != kStatusOk)
        return status;
    notifyChange(kChangeTitle, LibraryChangeRecord{nullptr, 0, uint16_t(slot), 0, 0}, flags);
    // When the renamed slot is the one recorded in kLast, the current title follows it.
    if (int32_t(slot) == backupValue(BackupMemoryParam::kLast))
        setCurrentTitle(0, 0, title, flags & ~kTitleDropFlags);
    return kStatusOk;
}

// Expands the whole scene into m_recallBuffer for a single value, so a run of calls repeats that
// work each time.
ModelStatus CSceneMemory::slotValueAt(uint32_t slot, uint32_t elementIndex, uint32_t param, uint32_t channel,
                                      int32_t& value)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= kSceneSlotCount)
        return kStatusBadIndex;
    if (!hasData(slot))
        return kStatusNoData;
    bool converted = false, present = false;
    const ModelStatus status = readScene(itemFile(slot), m_recallBuffer, converted, present);
    if (status != kStatusOk)
        return status;
    // With the initial faders preference set, slot 1 answers a fixed level for the input faders
    // instead of the stored one. This comes after the read, so an unreadable scene still reports
    // its error.
    if (slot == 1 && elementIndex == kInputFader && param == 0 && preference(PreferenceChannel::kInitialFaders) != 0) {
        value = kInitialFaderLevel;
        return kStatusOk;
    }
    return imageValue(elementIndex, param, channel, value, m_recallBuffer, itemSize());
}

// `out` needs kSceneWorkBufferBytes, more than the image itself may take, because the expansion is
// bounded by that size.
ModelStatus CSceneMemory::readStoredScene(uint32_t slot, uint8_t* out)
{
    if (slot >= kSceneSlotCount)
        return kStatusBadIndex;
    if (!hasData(slot))
        return kStatusNotInitialised;
    bool converted = false, present = false;
    return readScene(itemFile(slot), out, converted, present);
}

// --- patch links -------------------------------------------------------------------------------

uint8_t CSceneMemory::inLinkOfImage(const uint8_t* image)
{
    // The link is split over the word: bit 7 is its lowest bit and bits 10-15 the upper six. Word
    // 0x0880 has bit 7 set and 2 in the upper field, so the link is 2 * 2 + 1 = 5.
    const uint16_t word = readWord(image + kSceneLinkWordOffset);
    return decodedLink((word >> 7 & 1) | (word >> 10 & 0x3F) << 1);
}

uint8_t CSceneMemory::outLinkOfImage(const uint8_t* image)
{
    return decodedLink(readWord(image + kSceneLinkWordOffset) & 0x7F);
}

uint16_t CSceneMemory::encodeInPatchLink(uint16_t word, uint8_t link)
{
    // 0x037F keeps bits 0-6, the output link, and bits 8 and 9, which belong to neither link. Word
    // 0x0003 with link 5 becomes 0x0003 | 0x0080 | 0x0800 = 0x0883.
    return uint16_t((word & 0x037F) | (link & 1) << 7 | (link >> 1 & 0x3F) << 10);
}

uint16_t CSceneMemory::encodeOutPatchLink(uint16_t word, uint8_t link)
{
    // 0xFF80 keeps the bits above the output link, the input link's among them: word 0x0883 with
    // link 9 becomes 0x0889.
    return uint16_t((word & 0xFF80) | (link & 0x7F));
}

ModelStatus CSceneMemory::setPatchLink(uint32_t slot, uint8_t link, uint32_t flags, bool input)
{
    if (link > kScenePatchLinkLimit || slot >= kSceneSlotCount)
        return kStatusBadIndex;
    // Slot 0 may have its links set although it lies in the read-only range; slot 1 may not.
    if (slot != 0 && isReadOnlySlot(slot))
        return kStatusReadOnly;
    if (!hasData(slot))
        return kStatusNotInitialised;
    if (isProtected(slot))
        return kStatusProtected;
    const ModelStatus status = editStoredHeader(slot, slot > 1, [link, input](uint8_t* header) {
        const uint16_t word = readWord(header + kSceneLinkWordOffset);
        writeWord(header + kSceneLinkWordOffset,
                  input ? encodeInPatchLink(word, link) : encodeOutPatchLink(word, link));
    });
    if (status != kStatusOk)
        return status;
    // The change record carries both links while only one was set, so both are read back from the
    // stored header.
    uint8_t in = 0, out = 0;
    patchLinks(slot, in, out);
    notifyChange(kChangePatchLinks, LibraryChangeRecord{nullptr, 0, uint16_t(slot), in, out}, flags);
    return kStatusOk;
}

ModelStatus CSceneMemory::patchLinks(uint32_t slot, uint8_t& in, uint8_t& out) const
{
    in = 0;
    out = 0;
    if (slot >= kSceneSlotCount)
        return kStatusBadIndex;
    if (!hasData(slot))
        return kStatusNotInitialised;
    uint32_t length = 0;
    const ModelStatus status = readFile(itemFile(slot), length, m_storeBuffer);
    // A file too short for a header leaves both links at 0 and still returns the read's status.
    if (status == kStatusOk && length >= kImageMinimumBytes) {
        in = inLinkOfImage(m_storeBuffer);
        out = outLinkOfImage(m_storeBuffer);
    }
    return status;
}

// Without a current image the setters do nothing and the getters answer 0.
void CSceneMemory::setCurrentInLink(uint8_t link)
{
    if (m_currentImage)
        writeWord(m_currentImage + kSceneLinkWordOffset,
                  encodeInPatchLink(readWord(m_currentImage + kSceneLinkWordOffset), link));
}

void CSceneMemory::setCurrentOutLink(uint8_t link)
{
    if (m_currentImage)
        writeWord(m_currentImage + kSceneLinkWordOffset,
                  encodeOutPatchLink(readWord(m_currentImage + kSceneLinkWordOffset), link));
}

uint8_t CSceneMemory::currentInLink() const { return m_currentImage ? inLinkOfImage(m_currentImage) : 0; }

uint8_t CSceneMemory::currentOutLink() const { return m_currentImage ? outLinkOfImage(m_currentImage) : 0; }

// --- order -------------------------------------------------------------------------------------

int CSceneMemory::checkMove(uint32_t start, uint32_t destination, uint32_t count, bool swap) const
{
    constexpr int kRefused = -1;
    constexpr int kReadOnly = -5;
    if (count == 0 || start == destination)
        return kRefused;
    // Summed in 64 bits so that a huge count cannot wrap past the range checks.
    const uint64_t startEnd = uint64_t(start) + count;
    const uint64_t destinationEnd = uint64_t(destination) + count;
    if (swap) {
        if (startEnd > kSceneSlotCount || destinationEnd > kSceneSlotCount)
            return kRefused;
        // Two runs to be swapped must not overlap, as swap_ranges requires.
        if (start < destinationEnd && destination < startEnd)
            return kRefused;
    } else {
        // A move may name kSceneSlotCount itself, meaning after the last slot.
        if (startEnd > kSceneSlotCount || destination > kSceneSlotCount)
            return kRefused;
        // A run cannot be inserted inside itself: start 5 and count 3 refuse destinations 6 and 7.
        // Destination 8 passes and leaves the order as it was.
        if (start < destination && startEnd > destination)
            return kRefused;
    }
    for (uint64_t i = 0; i < count; ++i)
        if (isReadOnlySlot(uint32_t(start + i)) || isReadOnlySlot(uint32_t(destination + i)))
            return kReadOnly;
    return 0;
}

int CSceneMemory::moveScenes(uint32_t start, uint32_t destination, uint32_t count)
{
    if (const int check = checkMove(start, destination, count, false); check != 0)
        return check;
    std::array<uint16_t, kSceneSlotCount> order;
    getOrderTable(reinterpret_cast<uint8_t*>(order.data()));
    // A move is a rotation of the stretch between the two places. Start 5, count 2, destination 9
    // rotates slots 5-8: the old 7 and 8 slide to 5 and 6, and the moved pair lands on 7 and 8. In
    // the other direction the run lands at the destination and the slots between shift up by
    // `count`.
    if (start < destination)
        std::rotate(order.begin() + start, order.begin() + start + count, order.begin() + destination);
    else
        std::rotate(order.begin() + destination, order.begin() + start, order.begin() + start + count);
    std::memcpy(m_order, order.data(), kSceneOrderTableBytes);
    return 0;
}

int CSceneMemory::swapScenes(uint32_t first, uint32_t second, uint32_t count)
{
    if (const int check = checkMove(first, second, count, true); check != 0)
        return check;
    // Entries are exchanged whole, so their stored byte order does not matter.
    std::swap_ranges(m_order + first, m_order + first + count, m_order + second);
    return 0;
}

// `to` is the slot the scene ends up in, while moveScenes takes an insertion position, so a move
// to a higher slot adds 1. From 5 to 8 inserts before 9 and lands on 8; from 8 to 5 inserts before
// 5.
ModelStatus CSceneMemory::moveScene(uint32_t from, uint32_t to, uint32_t flags)
{
    const int status = moveScenes(from, to >= from ? to + 1 : to, 1);
    if (status != 0)
        return ModelStatus(int16_t(status));
    notifyChange(kChangeMoved, LibraryChangeRecord{nullptr, 0, uint16_t(from), uint16_t(to), 0}, flags);
    dropPasteBuffers();
    return kStatusOk;
}

// Copies the entries in their stored byte order, the form setOrderTable takes. Without a table
// `out` is left untouched.
void CSceneMemory::getOrderTable(uint8_t* out) const
{
    if (m_order)
        std::memcpy(out, m_order, kSceneOrderTableBytes);
}

ModelStatus CSceneMemory::setOrderTable(const uint8_t* table)
{
    if (!m_order)
        return kStatusNotInitialised;
    // Two slots on one scene would share its file: only a true reordering is taken.
    std::array<bool, kSceneSlotCount> seen{};
    // The whole table is checked before an entry changes, so a refused table leaves the order
    // intact. Slots 0 and 1 must stay on their own scenes: a table starting 0, 1, 3, 2 passes this
    // far, while 0, 1, 3, 3 fails on the repeated 3.
    for (uint32_t slot = 0; slot < kSceneSlotCount; ++slot) {
        const uint16_t physical = readWord(table + 2 * slot);
        if (physical >= kSceneSlotCount || seen[physical] || (slot <= 1 && physical != slot))
            return kStatusBadIndex;
        seen[physical] = true;
    }
    for (uint32_t slot = 0; slot < kSceneSlotCount; ++slot) {
        auto* entry = reinterpret_cast<uint8_t*>(m_order + slot);
        // Unchanged slots are skipped, so the callback runs just for slots that now lead to
        // another scene.
        if (std::memcmp(entry, table + 2 * slot, 2) == 0)
            continue;
        std::memcpy(entry, table + 2 * slot, 2);
        invokeCallback(kOrderCallbackType, kChangeTitle,
                       LibraryChangeRecord{elements(), kFlagNotify, uint16_t(slot), 0, 0});
    }
    dropPasteBuffers();
    return kStatusOk;
}

// --- items -------------------------------------------------------------------------------------

ModelStatus CSceneMemory::getItem(uint32_t item, const uint8_t*& data, uint32_t& length)
{
    data = nullptr;
    length = 0;
    if (!isInitialised())
        return kStatusNotInitialised;
    if (item >= kSceneItemCount)
        return kStatusBadIndex;
    if (!hasData(item))
        return kStatusNotInitialised;
    ModelStatus status;
    if (item == 0) {
        // The undo image is kept plain; it travels compressed like every other scene.
        bool converted = false, present = false;
        status = readScene(0, m_expandBuffer, converted, present);
        if (status == kStatusOk) {
            length = compressImage(m_expandBuffer, m_storeBuffer, kSceneWorkBufferBytes);
            status = length ? kStatusOk : kStatusBadIndex;
        }
    } else {
        status = readFile(itemFile(item), length, m_storeBuffer);
    }
    // readFile may have set the length before it failed; it is cleared so that a failure never
    // comes with a size.
    if (status != kStatusOk) {
        length = 0;
        return status;
    }
    data = m_storeBuffer;
    return kStatusOk;
}

ModelStatus CSceneMemory::copyItem(uint32_t item, uint8_t* out, uint32_t outLength)
{
    const uint8_t* data = nullptr;
    uint32_t length = 0;
    const ModelStatus status = getItem(item, data, length);
    if (status != kStatusOk)
        return status;
    // Refused whole, never cut short: part of a compressed image could not be expanded.
    if (outLength < length)
        return kStatusBadIndex;
    std::memcpy(out, data, length);
    return kStatusOk;
}

ModelStatus CSceneMemory::putItem(uint32_t item, const uint8_t* data, uint32_t length, uint32_t flags, bool force)
{
    const ModelStatus status = putImage(item, data, length, flags, force);
    // The paste buffers go even when the put was refused.
    dropPasteBuffers();
    return status;
}

// Puts with protection ignored. While m_puttingHeld is set, putImage also leaves the edit flag,
// the second copy and kLast alone, so it must be cleared again whatever the status.
ModelStatus CSceneMemory::putHeldItem(uint32_t item, const uint8_t* data, uint32_t length, uint32_t flags)
{
    m_puttingHeld = true;
    const ModelStatus status = putItem(item, data, length, flags, true);
    m_puttingHeld = false;
    return status;
}

ModelStatus CSceneMemory::checkStoredImage(uint32_t item, const uint8_t* data, uint32_t length) const
{
    if (!isInitialised())
        return kStatusNotInitialised;
    // The length first, so nothing is read past a short image.
    if (!data || length == 0 || length > 2 * itemSize())
        return kStatusBadImage;
    uint16_t variant = 0;
    if (imageVariant(data, length, variant) != kStatusOk)
        return kStatusBadImage;
    if (variant > highestVariant() || !layoutOf(variant))
        return kStatusBadLayout;
    // Tested last, so a bad image is reported ahead of a bad item number.
    return item < kSceneItemCount ? kStatusOk : kStatusBadIndex;
}

// Runs a put's image checks without storing anything. The expansion overwrites m_expandBuffer, so
// `data` must not lie there.
ModelStatus CSceneMemory::checkItem(uint32_t item, const uint8_t* data, uint32_t length)
{
    if (const ModelStatus status = checkStoredImage(item, data, length); status != kStatusOk)
        return status;
    bool converted = false;
    return expandImage(data, length, m_expandBuffer, converted);
}

ModelStatus CSceneMemory::checkCurrentCompressed(const uint8_t* data, uint32_t length)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    // With no item number to check, the length is bounded by the work buffer; images that are too
    // short are left to expandImage.
    if (!data || length > kSceneWorkBufferBytes)
        return kStatusBadIndex;
    bool converted = false;
    return expandImage(data, length, m_expandBuffer, converted);
}

// `data` must lie outside m_expandBuffer and m_recallBuffer, since both are filled while it is
// still needed.
ModelStatus CSceneMemory::putImage(uint32_t item, const uint8_t* data, uint32_t length, uint32_t flags,
                                   bool ignoreProtect)
{
    if (const ModelStatus status = checkStoredImage(item, data, length); status != kStatusOk)
        return status;
    if (const ModelStatus status = spaceCheck(item, length); status != kStatusOk)
        return status;
    // Protection belongs to slots; second copy items are not tested for it.
    if (!ignoreProtect && item < kSceneSlotCount && isProtected(item))
        return kStatusProtected;
    // Expanded once before it is kept, so that no scene is stored that a recall cannot read.
    bool converted = false;
    if (const ModelStatus status = expandImage(data, length, m_expandBuffer, converted); status != kStatusOk)
        return status;

    const uint32_t file = itemFile(item);
    const int32_t last = backupValue(BackupMemoryParam::kLast);
    bool edited = false;
    // The comparison must come before the write, which replaces the old bytes. It is made only for
    // the slot recorded in kLast, where a different image means the current scene no longer
    // matches what is stored.
    if (!m_puttingHeld && item < kSceneSlotCount && int32_t(item) == last && hasData(item)) {
        uint32_t oldLength = 0;
        if (item == 0) {
            bool present = false, oldConverted = false;
            readScene(0, m_recallBuffer, oldConverted, present);
            // The undo image is compared in plain form because that is how it is stored; the two
            // checksum bytes are left out.
            edited = std::memcmp(m_recallBuffer, m_expandBuffer, itemSize() - 2) != 0;
        } else if (readFile(file, oldLength, m_recallBuffer) == kStatusOk) {
            // Other scenes are compared as stored bytes. A different length settles it first, so
            // memcmp only runs on images of equal size.
            edited = oldLength != length || std::memcmp(m_recallBuffer, data, length - 2) != 0;
        }
    }

    // The undo image is written from the expanded copy and thus in the current layout. The others
    // keep the bytes and layout they came in and are converted when read.
    const ModelStatus status = item == 0 ? writeScene(0, m_expandBuffer) : writeFile(file, length, data);
    if (status != kStatusOk)
        return status;
    if (!m_puttingHeld && item >= 1 && item < kSceneSlotCount && secondCopiesEnabled())
        copyFile(file, physicalOf(item) + kSceneSecondCopyOffset);
    notifyChange(kChangeItemPut, LibraryChangeRecord{nullptr, 0, uint16_t(item), 0, 0}, flags);
    // Set only once the write has succeeded, so a failed put does not mark the scene as edited.
    if (edited)
        setEditFlag(true);
    // Replacing the second copy of the scene in kLast moves kLast to slot 1: with last 5, a put to
    // item kSceneSecondCopyOffset + 5 does so.
    if (!m_puttingHeld && item >= kSceneSlotCount && int32_t(item - kSceneSecondCopyOffset) == last)
        setBackupValue(BackupMemoryParam::kLast, 1);
    return kStatusOk;
}

// Compresses a plain image of the current layout and puts it like one from outside, with the same
// checks; a protected slot refuses it.
ModelStatus CSceneMemory::storeImage(uint32_t slot, const uint8_t* plain)
{
    // Kept in a buffer of its own because putImage works in the shared ones while it reads this
    // image.
    std::vector<uint8_t> stored(kSceneWorkBufferBytes);
    const uint32_t length = compressImage(plain, stored.data(), uint32_t(stored.size()));
    if (length == 0)
        return kStatusBadIndex;
    return putImage(slot, stored.data(), length, kFlagsAll, false);
}
