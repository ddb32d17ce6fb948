// Store, recall, undo and clear of the scene memory, and what the live console memory goes
// through around a recall: the undo slot, the bookkeeping cells, the recall-safe filter, the
// changes that follow every recall, the patch links and the automix second copies.

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/GroupOperations.h"
#include "memory/model/GroupTable.h"
#include "memory/model/ModelUtilities.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/ItemImage.h"
#include "memory/store/RecallSafe.h"

#include <array>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

// A recall marks no cell for transmission; the caller tells the console with the library
// function. Patch recalls that follow a scene recall keep their cells unsent as well.
constexpr uint32_t kPatchRecallDropFlags = 0x24;
// Flags bit 1 of a recall: keep the automix second copies.
constexpr uint32_t kAutomixSecondCopies = 0x02;
// Solo releases of a recall are shown and counted as edits by the console's own rule.
constexpr uint32_t kSoloReleaseFlags = 0x40;
constexpr uint32_t kUndoSlot = 0;
constexpr uint32_t kInputChannels = 48;
constexpr uint32_t kInputFaderMasters = 8;
constexpr uint32_t kRemoteFunction = 0;            // kSetupRemoteFunc
constexpr int32_t kRemoteFunctionFaderMasters = 7; // the remotes drive the fader-group masters
constexpr uint32_t kSurroundModeParam = 0;         // kSceneSurroundMode
constexpr uint32_t kPatchUndoKind = BackupMemoryParam::kUndoKind;

// Runs a function when the scope ends, however it ends.
template <class F>
class ScopeExit
{
public:
    // Takes the function by value and moves it in, so a lambda written in place lives as long as
    // the guard. What it captures by reference or through this must outlive the scope.
    explicit ScopeExit(F f) : m_f(std::move(f)) {}
    ~ScopeExit() { m_f(); }
    // Copying is ruled out because two guards holding the same function would run it twice.
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F m_f;
};

// The group level and master parameters, which a recall does not restore: an undone recall
// is not called edited for them.
struct LevelRange
{
    uint16_t element;
    // The range runs from this parameter through the element's last one, over all its channels;
    // undoneRecallDiffers turns it into byte offsets of the scene image.
    uint16_t firstParam;
};
// A row added here is picked up without further change, since undoneRecallDiffers sizes its range
// array from this table. Every parameter from the named one to the end of the element is then left
// out of the comparison.
constexpr LevelRange kLevelRanges[] = {
    {kSceneInputGroup, SceneInGroupParam::kLevelIndex},
    {kSceneOutputGroup, SceneOutGroupParam::kLevel},
    {kInputGroup, InGroupParam::kLevel},
    {kBusOutGroup, OutGroupParam::kLevel},
    {kAUXOutGroup, OutGroupParam::kLevel},
    {kStereoOutGroup, OutGroupParam::kLevel},
};

} // namespace

// Packs with a valid checksum, so the result can go straight to compressImage or writeScene. The
// buffer must have room for itemSize() bytes.
ModelStatus CSceneMemory::packLive(uint8_t* out) { return readItem(0, 0, out, true); }

ModelStatus CSceneMemory::readItem(uint32_t kind, uint32_t index, uint8_t* out, bool withChecksum)
{
    // The base is asked for no checksum, because the link byte is still to be patched below and a
    // sum taken now would not cover the final bytes.
    const ModelStatus status = CLibraryBase::readItem(kind, index, out, false);
    if (status != kStatusOk)
        return status;
    // The image being packed: the live scene, or the stored scene a paste works on.
    if (const uint8_t* image = owner().redirectedSceneImage())
        out[kSceneLinkWordOffset + 1] = image[kSceneLinkWordOffset + 1];
    // Must stay the last change to the image: any byte written after it would make the checksum
    // wrong.
    if (withChecksum)
        fixChecksum(out, itemSize());
    return kStatusOk;
}

ModelStatus CSceneMemory::snapshotToUndoBuffer(uint32_t, uint32_t, const uint8_t*, uint32_t)
{
    // The scene memory keeps its undo image in the block store.
    return kStatusNotInitialised;
}

// Puts a plain image into file 0 and records which operation it undoes. The image is written
// first, so a failed write leaves the kind and number as they were.
ModelStatus CSceneMemory::writeUndoImage(const uint8_t* plain, int32_t undoKind, int32_t undoNumber, uint32_t flags)
{
    const ModelStatus status = writeScene(0, plain);
    if (status != kStatusOk)
        return status;
    setBackupValue(BackupMemoryParam::kUndoKind, undoKind);
    setBackupValue(BackupMemoryParam::kUndoNum, undoNumber);
    // Only the notify bit of the caller's flags is passed on. The record names slot 0, whose
    // content has just changed along with its title.
    notifyChange(kChangeTitle, LibraryChangeRecord{nullptr, 0, uint16_t(kUndoSlot), 0, 0}, flags & kFlagNotify);
    return kStatusOk;
}

// --- store ---------------------------------------------------------------------------------------

ModelStatus CSceneMemory::store(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= kSceneSlotCount)
        return kStatusBadIndex;
    const uint16_t physical = physicalOf(slot);
    if (isReadOnlySlot(physical))
        return kStatusReadOnly;
    // Remembered before anything is written, because the slot holds data afterwards in either
    // case. It decides the protection check, whether old bytes are saved for a rollback, and what
    // the undo slot gets.
    const bool occupied = hasData(slot);
    if (occupied && isProtected(slot))
        return kStatusProtected;
    // This names the slot being worked on; kLast follows only once the scene has been written.
    setBackupValue(BackupMemoryParam::kNow, int32_t(slot));

    ModelStatus status = packLive(m_packBuffer);
    if (status != kStatusOk)
        return status;
    // The stored length is needed before the space check, so the new scene is compressed first. It
    // stays in m_storeBuffer until it is written, so the steps between must leave that buffer
    // alone. A length of 0 means that it did not fit.
    const uint32_t length = compressImage(m_packBuffer, m_storeBuffer, kSceneWorkBufferBytes);
    if (length == 0)
        return kStatusBadIndex;
    status = spaceCheck(slot, length);
    if (status != kStatusOk)
        return status;
    // Nothing is written before the old scene is safe: its stored bytes to put back should the
    // second copy fail, and its plain image for the undo slot.
    const uint32_t file = fileOf(physical);
    // Two forms of the old scene are kept in two buffers: the stored bytes in m_recallBuffer for
    // the rollback, the plain image in m_expandBuffer for the undo slot.
    uint32_t oldLength = 0;
    if (occupied) {
        bool converted = false;
        status = readFile(file, oldLength, m_recallBuffer);
        if (status == kStatusOk)
            status = expandImage(m_recallBuffer, oldLength, m_expandBuffer, converted);
        if (status != kStatusOk)
            return status;
    }
    status = writeFile(file, length, m_storeBuffer);
    if (status != kStatusOk)
        return status;
    if (secondCopiesEnabled()) {
        // The second copy lies 100 files above the first: physical scene 7 is in file 7 and its
        // copy in file 107.
        status = copyFile(file, physical + kSceneSecondCopyOffset);
        if (status != kStatusOk) {
            // The scene and its second copy are replaced together or not at all: the first file
            // gets its old bytes back, or becomes empty again if the slot was empty.
            if (occupied)
                writeFile(file, oldLength, m_recallBuffer);
            else
                emptyFile(file);
            return status;
        }
    }
    // The undo slot is touched only now, after both writes have succeeded, so a store that failed
    // earlier does not cost the user the previous undo image.
    if (occupied) {
        status = writeUndoImage(m_expandBuffer, kUndoStore, int32_t(slot), flags);
        if (status != kStatusOk)
            return status;
    } else {
        // An empty slot had no scene to save, so only the kind and number are set and file 0 is
        // not written.
        setBackupValue(BackupMemoryParam::kUndoKind, kUndoStore);
        setBackupValue(BackupMemoryParam::kUndoNum, int32_t(slot));
    }
    setBackupValue(BackupMemoryParam::kLast, int32_t(slot));
    // The live scene and the stored one are now the same, so it no longer counts as edited.
    setEditFlag(false);
    notifyChange(kChangeStored, LibraryChangeRecord{nullptr, 0, uint16_t(slot), uint16_t(kind), uint16_t(index)},
                 flags);
    dropPasteBuffers();
    return kStatusOk;
}

// --- recall ---------------------------------------------------------------------------------------

ModelStatus CSceneMemory::recall(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    // Cleared at every recall and undo, so that the answer of lastRecallSavedSecondCopy concerns
    // the latest one; only saveAutomixEdits sets it.
    m_recallSavedSecondCopy = false;
    return slot == kUndoSlot ? undo(kind, index, flags) : recallScene(kind, index, slot, flags);
}

bool CSceneMemory::readsSecondCopy(uint32_t slot, uint32_t flags) const
{
    // All three must hold: the caller asks for second copies, the console keeps them, and the
    // automix is running.
    if (!(flags & kAutomixSecondCopies) || !secondCopiesEnabled() || isAutomixIdle(elements()))
        return false;
    // The scene being edited under automix is read as stored.
    if (int32_t(slot) == backupValue(BackupMemoryParam::kLast) && editFlag())
        return false;
    // An empty second copy gives false, and the recall then reads the first copy.
    return m_store.fileSize(physicalOf(slot) + kSceneSecondCopyOffset) > 0;
}

// Saves the live scene into the second copy of the scene it came from. It takes the image from
// m_packBuffer, so packLive must have filled that buffer just before.
ModelStatus CSceneMemory::saveAutomixEdits()
{
    const int32_t last = backupValue(BackupMemoryParam::kLast);
    // Slots 2-100 qualify; 0 is the undo and 1 is scene 00. Having nothing to save is a success,
    // so the recall goes on.
    if (last <= 1 || last >= int32_t(kSceneSlotCount) || !editFlag() || !hasData(uint32_t(last)))
        return kStatusOk;
    const ModelStatus status = writeScene(physicalOf(uint32_t(last)) + kSceneSecondCopyOffset, m_packBuffer);
    m_recallSavedSecondCopy = status == kStatusOk;
    return status;
}

// Relies on the recall filter being set by the caller, so it has to run inside the same block as
// the unpack.
void CSceneMemory::setInitialFaders(uint32_t flags)
{
    CElement* fader = element(kInputFader);
    const RecallFilter filter = recallFilter();
    for (uint32_t c = 0; c < kInputChannels && c < fader->channelCount(); ++c) {
        // A fader the filter refuses is recall-safe and keeps its level, just as it would for a
        // value coming from the scene. Without a filter, all faders are set.
        if (filter && !filter(elements(), kInputFader, 0, c, kInitialFaderLevel, flags))
            continue;
        // The value is written first and the cell marked separately with the caller's flags, and
        // only if the write was accepted.
        if (fader->setValueCore(c, 0, kInitialFaderLevel, kFlagsAll) == kStatusOk)
            fader->mark(c, 0, flags);
    }
}

// Link 0 means that the scene names no patch: the current link is cleared and the patch in use
// stays. Any other link recalls that slot of the patch library.
void CSceneMemory::applySlotPatchLinks(uint8_t inLink, uint8_t outLink, uint32_t flags)
{
    // Takes out bits 0x20 and 0x04 and keeps the rest: flags 0x2F become 0x0B.
    const uint32_t patchFlags = flags & ~kPatchRecallDropFlags;
    if (inLink == 0)
        setCurrentInLink(0);
    else if (IMemoryLibrary* patch = owner().library(kLibraryInputPatch))
        patch->recall(0, 0, inLink, patchFlags);
    if (outLink == 0)
        setCurrentOutLink(0);
    else if (IMemoryLibrary* patch = owner().library(kLibraryOutputPatch))
        patch->recall(0, 0, outLink, patchFlags);
}

// Brings the patches back to what they were before the undone recall. With link 5, a patch library
// whose last operation was a recall gets its own undo and then link 5; otherwise its slot 5 is
// recalled.
void CSceneMemory::applyUndoPatchLinks(uint8_t inLink, uint8_t outLink, uint32_t flags)
{
    const uint32_t patchFlags = flags & ~kPatchRecallDropFlags;
    struct Side
    {
        uint8_t link;
        uint32_t library;
        uint32_t backup;
        // A member pointer lets one loop serve both sides, which differ only in library, backup
        // element and link setter.
        void (CSceneMemory::*setCurrent)(uint8_t);
    };
    const Side sides[] = {
        {inLink, kLibraryInputPatch, kBackupMemoryInPatch, &CSceneMemory::setCurrentInLink},
        {outLink, kLibraryOutputPatch, kBackupMemoryOutPatch, &CSceneMemory::setCurrentOutLink},
    };
    for (const Side& side : sides) {
        if (side.link == 0) {
            (this->*side.setCurrent)(0);
            continue;
        }
        IMemoryLibrary* patch = owner().library(side.library);
        const CElement* backup = element(side.backup);
        // The patch library's last operation was a recall: its undo slot holds the patch the
        // undone scene recall replaced.
        if (backup && backup->getValue(0, kPatchUndoKind) == kUndoRecall) {
            // The patch undo comes before the link is set, so that the link of the restored scene
            // is the one that remains.
            if (patch)
                patch->recall(0, 0, kUndoSlot, patchFlags);
            (this->*side.setCurrent)(side.link);
        } else if (patch) {
            patch->recall(0, 0, side.link, patchFlags);
        }
    }
}

// The order matters: read the new scene, pack the live one, save automix edits, unpack, write the
// undo image, notify, recall the linked patches, then update the last scene and the edit flag.
// m_recallBuffer holds the new scene and m_packBuffer the replaced one until the end, so no step
// between may reuse them.
ModelStatus CSceneMemory::recallScene(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags)
{
    if (slot >= kSceneSlotCount)
        return kStatusBadIndex;
    if (!hasData(slot))
        return kStatusNoData;
    // The scene is read before anything changes: one that cannot be read or unpacked leaves
    // the live memory, the undo slot, the patch links and the bookkeeping as they were.
    const bool second = readsSecondCopy(slot, flags);
    bool converted = false, present = false;
    ModelStatus status;
    {
        // The switch is on for this one read only. The guard turns it off even when the read
        // fails, so later file lookups are not affected.
        m_secondCopySwitch = second;
        ScopeExit off([this] { m_secondCopySwitch = false; });
        status = readScene(itemFile(slot), m_recallBuffer, converted, present);
    }
    // An empty file reads without error and is told apart only by present being false.
    if (status == kStatusOk && !present)
        status = kStatusNoData;
    if (status != kStatusOk)
        return status;

    // Named whether or not this end saves: the console's settings may differ for a moment.
    const int32_t left = backupValue(BackupMemoryParam::kLast);
    // Slots 0 and 1 have no second copy to save into, so they give -1; a last scene of 7 gives 7.
    m_sceneLeftByRecall = left > 1 && left < int32_t(kSceneSlotCount) ? left : -1;
    setBackupValue(BackupMemoryParam::kNow, int32_t(slot));
    // Has to come before the unpack overwrites the live scene. The packed image serves twice, for
    // the automix second copy and for the undo slot.
    status = packLive(m_packBuffer);
    if (status != kStatusOk)
        return status;
    // The scene to recall is already in m_recallBuffer, so writing a second copy here cannot
    // change what is recalled. If the save fails, the recall ends with the live scene still
    // untouched.
    if (flags & kAutomixSecondCopies && secondCopiesEnabled() && !isAutomixIdle(elements())) {
        status = saveAutomixEdits();
        if (status != kStatusOk)
            return status;
    }

    const uint32_t unpackFlags = flags & ~kRecallDropFlags;
    ModelStatus unpacked;
    {
        // These modes cover the unpack and the initial faders only. The guard resets them before
        // the undo image, the notification and the patch recalls, so the scene's filter does not
        // act on the patches.
        owner().setItemRecall(true);
        owner().setSceneRecall(true);
        setRecallFilter(recallSafeFilter);
        setSafeRecall(converted);
        ScopeExit restore([this] {
            setSafeRecall(false);
            setRecallFilter(nullptr);
            owner().setSceneRecall(false);
            owner().setItemRecall(false);
        });
        unpacked = unpack(0, unpackFlags, true, m_recallBuffer, itemSize());
        // Slot 1 is scene 00. The faders are set after the unpack, which would otherwise overwrite
        // them.
        if (unpacked == kStatusOk && slot == 1 && preference(PreferenceChannel::kInitialFaders) != 0)
            setInitialFaders(unpackFlags);
    }
    if (unpacked != kStatusOk)
        return unpacked;

    // The undo number is the scene the live memory came from, so kLast must still hold its old
    // value here. Recalling 9 after 7 records 7, and an undo later compares the restored image
    // with scene 7.
    writeUndoImage(m_packBuffer, kUndoRecall, backupValue(BackupMemoryParam::kLast), flags);
    notifyChange(kChangeRecalled, LibraryChangeRecord{nullptr, 0, uint16_t(slot), uint16_t(kind), uint16_t(index)},
                 flags);
    applySlotPatchLinks(inLinkOfImage(m_recallBuffer), outLinkOfImage(m_recallBuffer), flags);
    setBackupValue(BackupMemoryParam::kLast, int32_t(slot));
    // Only a recall that read the second copy can leave the scene marked as edited: the live
    // memory then differs from the scene as stored.
    setEditFlag(second && secondCopyDiffers(slot));
    return kStatusOk;
}

// Compares the stored forms without expanding them. It overwrites m_storeBuffer and
// m_expandBuffer, and a copy that cannot be read counts as different.
bool CSceneMemory::secondCopyDiffers(uint32_t slot)
{
    const uint32_t physical = physicalOf(slot);
    uint32_t primaryLength = 0, secondLength = 0;
    if (readFile(physical, primaryLength, m_storeBuffer) != kStatusOk
        || readFile(physical + kSceneSecondCopyOffset, secondLength, m_expandBuffer) != kStatusOk)
        return true;
    if (secondLength < primaryLength)
        return true;
    // The protect bit is not kept in second copies, nor is the checksum that covers it.
    const bool isProtectedSlot = protectBitOfImage(m_storeBuffer);
    for (uint32_t i = 0; i < primaryLength; ++i) {
        // For a protected scene the attribute byte and the last three bytes are skipped: with a
        // length of 1000 these are bytes 997 to 999, which hold the checksum.
        if (isProtectedSlot && (i == kImageAttributeOffset || i + 3 >= primaryLength))
            continue;
        if (m_storeBuffer[i] != m_expandBuffer[i])
            return true;
    }
    return false;
}

// --- unpack and the changes after a recall --------------------------------------------------------

ModelStatus CSceneMemory::unpack(uint32_t item, uint32_t flags, bool apply, const uint8_t* image, uint32_t length)
{
    // False while a paste works on a stored scene: the upkeep below belongs to the live console
    // and must not run for it.
    const bool live = apply && !owner().isSceneRedirected();
    CElement* surround = element(kSceneSurroundMode);
    // Read before the base unpack replaces the cell, because applyRecallChanges needs the old mode
    // to see a change.
    const int32_t surroundBefore = live && surround ? surround->getValue(0, kSurroundModeParam) : 0;
    const ModelStatus status = CLibraryBase::unpack(item, flags, apply, image, length);
    if (status != kStatusOk || !live)
        return status;
    if (m_recallUpkeep) {
        applyRecallChanges(image, surroundBefore, flags);
    } else {
        // A scene as another console holds it ran that console's upkeep already: only the link
        // bytes that no element holds are taken over.
        setCurrentInLink(inLinkOfImage(image));
        setCurrentOutLink(outLinkOfImage(image));
        // The DSP-on cells travel in no item: worked out again from the on keys and mute masters
        // taken, they show what that console's did, not what this memory held before.
        CElement* const* els = elements();
        refreshInputMuteGroups(els, flags);
        refreshOutputMuteGroups(els, flags);
    }
    return status;
}

std::span<const uint32_t> CSceneMemory::recallUpkeepElements()
{
    // Static, so the returned span stays valid after the function ends.
    static constexpr std::array<uint32_t, 4> kElements{kSetupSurrMonitor, kSetupSurrMoniBus, kSetupSoloChOn,
                                                      kSetupGroupSoloChOn};
    return kElements;
}

// Runs after the cells have been unpacked, since each step works out further cells from the
// recalled ones.
void CSceneMemory::applyRecallChanges(const uint8_t* image, int32_t surroundBefore, uint32_t flags)
{
    setCurrentInLink(inLinkOfImage(image));
    setCurrentOutLink(outLinkOfImage(image));
    // What follows mirrors the console's own upkeep, not an edit of the recalled scene.
    const bool suppressed = owner().sceneEditSuppressed();
    // The earlier setting is kept and put back, rather than simply switched off, so a caller that
    // had already suppressed edits still finds them suppressed.
    owner().setSceneEditSuppressed(true);
    ScopeExit restore([this, suppressed] { owner().setSceneEditSuppressed(suppressed); });

    CElement* const* els = elements();
    CElement* panLink = element(kScenePanLink);
    // For each AUX pair whose pan link is 1, the channel pan is copied into that pair's AUX pan: a
    // link on pair 3 fills parameter 3.
    for (uint32_t pair = 0; pair < PanModeParam::kAuxPairCount; ++pair)
        if (panLink->getValue(0, pair) == 1)
            CElement::copyParams(element(kInputChannelPan), 0, element(kInputAUXPan), pair);

    refreshInputFaderGroups(els, flags);
    refreshOutputFaderGroups(els, flags);
    refreshInputMuteGroups(els, flags);
    refreshOutputMuteGroups(els, flags);

    CElement* surround = element(kSceneSurroundMode);
    const int32_t surroundNow = surround->getValue(0, kSurroundModeParam);
    // The rule runs only when the mode changed, so recalling a scene with the same mode leaves the
    // monitor settings as the user has them.
    if (surroundNow != surroundBefore)
        surround->runLinkRule(0, kSurroundModeParam, surroundNow, flags);

    CElement* keySelect = element(kBackupKeySelect);
    // Any channel pan mode other than 0 turns the pan link key selection off if it was on.
    if (element(kScenePanMode)->getValue(0, PanModeParam::kPanModeChannel) != 0
        && keySelect->getValue(0, KeySelectParam::kKeySelectPanLink) == 1)
        keySelect->setValue(0, KeySelectParam::kKeySelectPanLink, 0, flags);

    const CElement* solo = element(kSetupSolo);
    // Solos are released only if fader release is on and the solo status is 0. A channel or group
    // master whose fader is at 0 keeps its solo-on cell; any other level clears it.
    if (solo->getValue(0, SoloParam::kSoloFaderRelease) == 1 && solo->getValue(0, SoloParam::kSoloStatus) == 0) {
        const CElement* fader = element(kInputFader);
        CElement* soloOn = element(kSetupSoloChOn);
        for (uint32_t c = 0; c < kInputChannels; ++c)
            if (fader->getValue(c, 0) != 0)
                soloOn->setValue(c, SoloOnParam::kOn, 0, flags | kSoloReleaseFlags);
        const CElement* master = element(kInFaderGrpMaster);
        CElement* groupSoloOn = element(kSetupGroupSoloChOn);
        for (uint32_t g = 0; g < kInputFaderMasters; ++g)
            if (master->getValue(g, 0) != 0)
                groupSoloOn->setValue(g, SoloOnParam::kOn, 0, flags | kSoloReleaseFlags);
    }

    // While the remotes drive the group masters, the recalled scene may not leave the masters
    // enabled in the scene as well, so both enables are set to 0.
    if (element(kSetupRemoteFunc)->getValue(0, kRemoteFunction) == kRemoteFunctionFaderMasters) {
        element(kSceneInputGroup)->setValue(0, SceneInGroupParam::kFaderGrpMasterEnable, 0, flags);
        element(kSceneOutputGroup)->setValue(0, SceneOutGroupParam::kFaderGrpMasterEnable, 0, flags);
    }
}

// --- undo ------------------------------------------------------------------------------------------

ModelStatus CSceneMemory::undo(uint32_t kind, uint32_t index, uint32_t flags)
{
    if (!hasData(kUndoSlot))
        return kStatusNotInitialised;
    bool converted = false, present = false;
    ModelStatus status = readScene(0, m_recallBuffer, converted, present);
    if (status == kStatusOk && !present)
        status = kStatusNotInitialised;
    if (status != kStatusOk)
        return status;

    setBackupValue(BackupMemoryParam::kNow, int32_t(kUndoSlot));
    // The live state is packed before the unpack replaces it; it becomes the next undo image.
    status = packLive(m_packBuffer);
    if (status != kStatusOk)
        return status;
    const uint8_t inLink = inLinkOfImage(m_recallBuffer);
    const uint8_t outLink = outLinkOfImage(m_recallBuffer);
    // Kind and number have to be read here, because writeUndoImage below replaces both with those
    // of this undo.
    const int32_t undoneKind = backupValue(BackupMemoryParam::kUndoKind);
    const int32_t undoneSlot = backupValue(BackupMemoryParam::kUndoNum);

    ModelStatus unpacked;
    {
        // Unlike recallScene this sets no recall filter, so the undo also brings back recall-safe
        // cells.
        owner().setItemRecall(true);
        owner().setSceneRecall(true);
        setSafeRecall(converted);
        ScopeExit restore([this] {
            setSafeRecall(false);
            owner().setSceneRecall(false);
            owner().setItemRecall(false);
        });
        unpacked = unpack(0, flags & ~kRecallDropFlags, true, m_recallBuffer, itemSize());
    }
    if (unpacked != kStatusOk)
        return unpacked;

    // The state the undo replaced goes to the undo slot, so a second undo returns to it.
    writeUndoImage(m_packBuffer, kUndoRecallUndo, 0, flags);
    notifyChange(kChangeRecalled, LibraryChangeRecord{nullptr, 0, uint16_t(kUndoSlot), uint16_t(kind), uint16_t(index)},
                 flags);
    applyUndoPatchLinks(inLink, outLink, flags);
    // With 0 as the last scene, a following recall finds no scene to save automix edits into.
    setBackupValue(BackupMemoryParam::kLast, int32_t(kUndoSlot));
    // Only an undone recall names the scene the restored image came from. A second undo finds kind
    // kUndoRecallUndo and number 0, so it makes no comparison and leaves the edit flag off.
    const bool undidRecall = undoneKind == kUndoRecall && undoneSlot > 0 && undoneSlot < int32_t(kSceneSlotCount)
        && hasData(uint32_t(undoneSlot));
    setEditFlag(undidRecall && undoneRecallDiffers(uint32_t(undoneSlot), m_recallBuffer));
    return kStatusOk;
}

// Tells whether the restored scene had been edited since it was recalled. It expands the stored
// scene into m_expandBuffer, so image must not be in that buffer. A scene that cannot be read
// counts as different.
bool CSceneMemory::undoneRecallDiffers(uint32_t slot, const uint8_t* image)
{
    bool converted = false, present = false;
    if (readScene(itemFile(slot), m_expandBuffer, converted, present) != kStatusOk || !present)
        return true;
    struct Range
    {
        uint32_t begin;
        uint32_t end;
    };
    Range ranges[std::size(kLevelRanges)] = {};
    uint32_t rangeCount = 0;
    for (const LevelRange& r : kLevelRanges) {
        const CElement* el = element(r.element);
        const uint32_t last = el->paramCount() - 1;
        uint32_t begin, end, width, bit;
        if (el->sceneImageOffset(0, r.firstParam, begin, width, bit) != kStatusOk
            || el->sceneImageOffset(0, last, end, width, bit) != kStatusOk)
            continue;
        // The end is the offset of the last parameter plus its run over all channels, so the range
        // covers whole runs. Elements without a place in the scene image were skipped above and do
        // not take up an entry.
        ranges[rangeCount++] = Range{begin, end + runBytes(el->storageKind(last), el->channelCount())};
    }
    // Stops before the last word, the checksum, which would differ as soon as an ignored level
    // did.
    for (uint32_t at = 0; at + 2 < itemSize(); at += 2) {
        if (readWord(image + at) == readWord(m_expandBuffer + at))
            continue;
        bool ignored = false;
        // A word is ignored if it overlaps a range at all. For a range of 101 to 110, end
        // excluded, the word at 100 is ignored because it holds byte 101, while those at 98 and
        // 110 count.
        for (uint32_t i = 0; i < rangeCount && !ignored; ++i)
            ignored = at + 2 > ranges[i].begin && at < ranges[i].end;
        if (!ignored)
            return true;
    }
    return false;
}

// --- clear, initial data, recall into another image -----------------------------------------------

ModelStatus CSceneMemory::clear(uint32_t slot, uint32_t flags)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= kSceneSlotCount)
        return kStatusBadIndex;
    if (!hasData(slot))
        return kStatusNoData;
    if (isReadOnlySlot(slot))
        return kStatusReadOnly;
    if (isProtected(slot))
        return kStatusProtected;
    setBackupValue(BackupMemoryParam::kNow, int32_t(slot));
    const uint32_t physical = physicalOf(slot);
    bool converted = false, present = false;
    // Read before the file is emptied. A scene that cannot be read does not stop the clear, so a
    // damaged one can still be removed.
    const bool saved = readScene(physical, m_packBuffer, converted, present) == kStatusOk && present;
    ModelStatus status = emptyFile(physical);
    if (status == kStatusOk && secondCopiesEnabled())
        status = emptyFile(physical + kSceneSecondCopyOffset);
    if (status != kStatusOk)
        return status;
    // Only a scene that could be read goes to the undo slot; the undo slot keeps its own else.
    if (saved) {
        status = writeUndoImage(m_packBuffer, kUndoClear, int32_t(slot), flags);
        if (status != kStatusOk)
            return status;
    }
    notifyChange(kChangeCleared, LibraryChangeRecord{nullptr, 0, uint16_t(slot), 0, 0}, flags);
    dropPasteBuffers();
    return kStatusOk;
}

ModelStatus CSceneMemory::resetToInitial(uint32_t slot)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    if (slot >= kSceneSlotCount)
        return kStatusBadIndex;
    if (isReadOnlySlot(slot))
        return kStatusReadOnly;
    const ModelStatus status = writeInitialData(slot, m_packBuffer);
    if (status != kStatusOk)
        return status;
    std::memcpy(m_packBuffer, kInitialDataTitle, kImageTitleBytes);
    // Only the attribute bits are cleared; the other bits of this byte keep what writeInitialData
    // put there.
    m_packBuffer[kImageAttributeOffset] &= uint8_t(~kAttributeMask);
    // Comes after the title and attribute changes, which the checksum covers.
    fixChecksum(m_packBuffer, itemSize());
    // Writes the scene directly, with no undo image, no notification and no change to the last
    // scene.
    return writeScene(fileOf(physicalOf(slot)), m_packBuffer);
}

// Recalls a scene into an image given by the caller instead of the live memory. The undo slot, the
// last scene and the patches stay as they are.
ModelStatus CSceneMemory::recallVia(uint32_t kind, uint32_t index, uint32_t slot, uint8_t* sceneImage)
{
    if (!isInitialised() || !sceneImage)
        return kStatusNotInitialised;
    if (slot == kUndoSlot || slot >= kSceneSlotCount)
        return kStatusBadIndex;
    if (!hasData(slot))
        return kStatusNoData;
    bool converted = false, present = false;
    ModelStatus status = readScene(itemFile(slot), m_recallBuffer, converted, present);
    if (status != kStatusOk)
        return status;
    // Must be taken back on every way out: a redirect left in place would make later packs and
    // unpacks work on the caller's image.
    owner().setRedirectedSceneImage(sceneImage);
    setSafeRecall(converted);
    ScopeExit restore([this] {
        setSafeRecall(false);
        owner().setRedirectedSceneImage(nullptr);
    });
    status = recallItem(kind, index, 0, m_recallBuffer, itemSize());
    if (status == kStatusOk && slot == 1 && preference(PreferenceChannel::kInitialFaders) != 0) {
        const CElement* fader = element(kInputFader);
        uint32_t offset, width, bit;
        // The faders are written straight into the image, at the offset of the fader run, since
        // the live fader cells must not change here.
        if (fader->sceneImageOffset(0, 0, offset, width, bit) == kStatusOk)
            for (uint32_t c = 0; c < kInputChannels && c < fader->channelCount(); ++c)
                writeRunValue(sceneImage + offset, fader->storageKind(0), c, kInitialFaderLevel);
    }
    return status;
}

// --- the current scene in stored form --------------------------------------------------------------

ModelStatus CSceneMemory::readCurrentCompressed(uint32_t, uint32_t, uint8_t* out, uint32_t& length)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    ModelStatus status = packLive(m_packBuffer);
    if (status != kStatusOk)
        return status;
    // Compressed into the class's own buffer first, because the length is not known beforehand. If
    // the caller's buffer is too small, neither it nor length is changed.
    const uint32_t stored = compressImage(m_packBuffer, m_storeBuffer, kSceneWorkBufferBytes);
    if (stored == 0)
        return kStatusBadIndex;
    if (length < stored)
        return kStatusBufferTooSmall;
    std::memcpy(out, m_storeBuffer, stored);
    length = stored;
    return kStatusOk;
}

ModelStatus CSceneMemory::writeCurrentCompressed(uint32_t kind, uint32_t index, uint32_t flags, const uint8_t* data,
                                                 uint32_t length, bool asRecall)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    // Keeps the copy below within m_storeBuffer.
    if (!data || length > kSceneWorkBufferBytes)
        return kStatusBadIndex;
    std::memcpy(m_storeBuffer, data, length);
    bool converted = false;
    // Expanded before the live scene is touched, so data that does not expand changes nothing
    // there.
    ModelStatus status = expandImage(m_storeBuffer, length, m_recallBuffer, converted);
    if (status != kStatusOk)
        return status;
    if (asRecall) {
        status = packLive(m_packBuffer);
        if (status != kStatusOk)
            return status;
    }
    {
        setRecallFilter(asRecall ? recallSafeFilter : nullptr);
        setSafeRecall(converted);
        // unpack reads this to choose between the full upkeep and taking over just the link bytes
        // and mute states. The guard sets it back to true, the state every other recall expects.
        m_recallUpkeep = asRecall;
        ScopeExit restore([this] {
            setSafeRecall(false);
            setRecallFilter(nullptr);
            m_recallUpkeep = true;
        });
        status = recallItem(kind, index, flags, m_recallBuffer, itemSize());
    }
    if (asRecall && status == kStatusOk) {
        // The number is the last scene, which this path leaves unchanged: the data came from
        // outside and belongs to no slot.
        writeUndoImage(m_packBuffer, kUndoRecall, backupValue(BackupMemoryParam::kLast), flags);
        applySlotPatchLinks(inLinkOfImage(m_recallBuffer), outLinkOfImage(m_recallBuffer), flags);
    }
    // A scene taken as the console holds it ran the console's upkeep there already: the recall
    // upkeep (the effect units' tempo mirror in the backup region among it) is not run again.
    if (asRecall)
        invokeCallback(kCallbackAlways, kChangeRecalled,
                       LibraryChangeRecord{elements(), flags, 0, uint16_t(kind), uint16_t(index)});
    return status;
}
