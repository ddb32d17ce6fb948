#pragma once
// The scene memory, library 0: the console's 99 scenes, scene 00 ("Initial Data") and the undo
// slot. Unlike the other libraries it keeps no item buffers: every stored scene is compressed
// and kept as one file of a block store, so that 100 scenes of very different compressed sizes
// fit into 1026 blocks of 512 bytes, and an order table renumbers scenes without moving them.
//
// Slot s (0-100) holds physical scene order[s], kept in file order[s] of the store; file 0 is
// the undo image, uncompressed; files 101-200 are the second copies of scenes 1-100, used while
// console preference 17 is on (and read by a recall during automix playback). Item indexes
// 101-200 of the item operations address those second copies.
//
// The stored form of a scene (files 1-200, bulk transfers, files on disk): the 20 header bytes
// of the plain image (title, layout variant, attribute and patch-link word), the LZH stream of
// the rest but the checksum, a pad byte to an even length, and a checksum over all of it. So
// titles, attributes and links are read and changed without expanding a scene.
//
// No locking: callers hold the memory API's mutex around every call.

#include "memory/model/ChannelParams.h"
#include "memory/model/MemoryServices.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/CMemFile.h"
#include "memory/store/IStoredScenes.h"

#include <cstdint>
#include <span>

inline constexpr uint32_t kSceneSlotCount = 101;
inline constexpr uint32_t kSceneItemCount = 201; // the slots, then the second copies of slots 1-100
inline constexpr uint32_t kSceneSecondCopyOffset = 100;
inline constexpr uint16_t kSceneBlockSize = 512;
inline constexpr uint16_t kSceneBlockCount = 1026;
inline constexpr uint16_t kSceneFileCount = 201;
inline constexpr uint32_t kSceneStoreCapacity = uint32_t(kSceneBlockSize) * kSceneBlockCount;
inline constexpr uint32_t kSceneOrderTableBytes = 2 * kSceneSlotCount;
// The header bytes a stored scene keeps uncompressed.
inline constexpr uint32_t kSceneHeaderBytes = 20;
inline constexpr uint32_t kSceneLinkWordOffset = 18;
inline constexpr uint8_t kScenePatchLinkLimit = 33; // links name patch slots 1-33; 0 is none
inline constexpr char kInitialDataTitle[] = "Initial Data    ";
// Scene 00 with console preference 15 on: every input fader at this level.
inline constexpr int32_t kInitialFaderLevel = FaderParam::kNominalLevel;

// Notification kinds the scene memory adds to those of the library base.
inline constexpr uint16_t kChangeMoved = 4;
inline constexpr uint16_t kChangePatchLinks = 7;

class CSceneMemory : public CLibraryBase, public IMemorySceneMemory, public IStoredScenes
{
public:
    explicit CSceneMemory(CMixerMemory& owner);
    ~CSceneMemory() override;

    // --- the memory image's view (IMemorySceneMemory) ------------------------------------------
    void init() override;
    void markItemCells(uint32_t item, uint32_t flags) override { CLibraryBase::markItemCells(item, flags); }
    uint32_t slotCount() const override { return CLibraryBase::slotCount(); }
    void setPresetsWritable(bool on) override { CLibraryBase::setPresetsWritable(on); }
    void markTarget(uint32_t index, uint32_t flags) override { CLibraryBase::markTarget(index, flags); }
    // Nothing to do: formatting the store emptied every slot.
    void resetTitles() override {}
    void formatStore() override;
    void resetOrder() override;
    int32_t freeStorePercent() override;
    ModelStatus copyScenesToSecondBank(bool reverse) override { return copySecondCopies(reverse); }
    void dropSecondBank() override { emptySecondCopies(); }

    // The scene region of the live memory, whose bytes are the current scene image.
    void setCurrentImage(uint8_t* image) { m_currentImage = image; }
    const CMemFile& store() const { return m_store; }

    // The scene image as the scene layout packs it, with the whole patch-link word: its low byte
    // (the output link and the input link's low bit) belongs to no element, so only the image
    // holds it.
    ModelStatus readItem(uint32_t kind, uint32_t index, uint8_t* out, bool withChecksum) override;

    // --- store, recall, undo, clear ----------------------------------------------------------
    ModelStatus store(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags) override;
    // Slot 0 is the undo. Flags bit 1 turns on the automix second copies.
    ModelStatus recall(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags) override;
    ModelStatus recallVia(uint32_t kind, uint32_t index, uint32_t slot, uint8_t* sceneImage) override;
    ModelStatus clear(uint32_t slot, uint32_t flags) override;
    ModelStatus resetToInitial(uint32_t slot) override;
    // The live scene in stored form; length: the capacity on entry, the stored length on return.
    ModelStatus readCurrentCompressed(uint32_t kind, uint32_t index, uint8_t* out, uint32_t& length);
    // A stored-form scene into the live scene. As a recall it keeps the recall-safe cells, the
    // undo slot takes the scene it replaced and the console's upkeep after a recall runs (group
    // levels, pan copies, solo release ...). Otherwise the scene is taken as the console that
    // sent it holds it (a synchronisation, a console file): every cell, no undo, no upkeep.
    ModelStatus writeCurrentCompressed(uint32_t kind, uint32_t index, uint32_t flags, const uint8_t* data,
                                       uint32_t length, bool asRecall);

    // --- slots -------------------------------------------------------------------------------
    bool hasData(uint32_t item) const override;
    void title(uint32_t slot, char* out) const override;
    ModelStatus setTitle(uint32_t slot, const char* title, uint32_t flags) override;
    ModelStatus slotAttributes(uint32_t slot, uint8_t& attributes) const override;
    ModelStatus setSlotAttributes(uint32_t slot, uint8_t attributes) override;
    ModelStatus slotVariant(uint32_t slot, uint16_t& variant) const override;
    ModelStatus slotValueAt(uint32_t slot, uint32_t element, uint32_t param, uint32_t channel, int32_t& value) override;
    ModelStatus readStoredScene(uint32_t slot, uint8_t* out) override;
    void recordAutomixLast(uint32_t kind, uint32_t channel, uint32_t slot) override;
    void emptyUndoSlot() override { emptyFile(0); }
    // The undo image lives in the block store; a current write with undo goes through
    // writeCurrentCompressed instead.
    ModelStatus snapshotToUndoBuffer(uint32_t kind, uint32_t index, const uint8_t* image, uint32_t length) override;

    // --- patch links ---------------------------------------------------------------------------
    ModelStatus setInPatchLink(uint32_t slot, uint8_t link, uint32_t flags)
    {
        return setPatchLink(slot, link, flags, true);
    }
    ModelStatus setOutPatchLink(uint32_t slot, uint8_t link, uint32_t flags)
    {
        return setPatchLink(slot, link, flags, false);
    }
    // Both links of a stored scene from one read of it; 0 when none or on failure.
    ModelStatus patchLinks(uint32_t slot, uint8_t& in, uint8_t& out) const;
    ModelStatus inPatchLink(uint32_t slot, uint8_t& link) const
    {
        uint8_t out = 0;
        return patchLinks(slot, link, out);
    }
    ModelStatus outPatchLink(uint32_t slot, uint8_t& link) const
    {
        uint8_t in = 0;
        return patchLinks(slot, in, link);
    }
    static uint8_t inLinkOfImage(const uint8_t* image);
    static uint8_t outLinkOfImage(const uint8_t* image);
    static uint16_t encodeInPatchLink(uint16_t word, uint8_t link);
    static uint16_t encodeOutPatchLink(uint16_t word, uint8_t link);
    // Also called by the patch libraries when a patch is stored or recalled.
    void setCurrentInLink(uint8_t link) override;
    void setCurrentOutLink(uint8_t link) override;
    uint8_t currentInLink() const;
    uint8_t currentOutLink() const;

    // --- order ---------------------------------------------------------------------------------
    ModelStatus moveScene(uint32_t from, uint32_t to, uint32_t flags);
    int moveScenes(uint32_t start, uint32_t destination, uint32_t count);
    int swapScenes(uint32_t first, uint32_t second, uint32_t count);
    // 0 when the blocks may move; -1 for blocks out of range or overlapping where they must not;
    // -5 when either touches slot 0 or 1.
    int checkMove(uint32_t start, uint32_t destination, uint32_t count, bool swap) const;
    uint32_t orderTableSize() const { return kSceneOrderTableBytes; }
    void getOrderTable(uint8_t* out) const;
    // A table that is no permutation of 0-100 keeping slots 0 and 1 in place changes nothing
    // and answers kStatusBadIndex.
    ModelStatus setOrderTable(const uint8_t* table);
    uint16_t physicalOf(uint32_t slot) const;

    // --- items (bulk transfers, files, the Library window) -----------------------------------
    ModelStatus getItem(uint32_t item, const uint8_t*& data, uint32_t& length) override;
    ModelStatus copyItem(uint32_t item, uint8_t* out, uint32_t outLength) override;
    ModelStatus putItem(uint32_t item, const uint8_t* data, uint32_t length, uint32_t flags, bool force) override;
    ModelStatus putImage(uint32_t item, const uint8_t* data, uint32_t length, uint32_t flags, bool ignoreProtect);
    // A slot as the console holds it now, asked for to confirm edits that crossed: written as it
    // is, without the upkeep of an item brought in (no copy into its second copy, the last scene
    // and the edit flag left alone), since the console's own did not change either.
    ModelStatus putHeldItem(uint32_t item, const uint8_t* data, uint32_t length, uint32_t flags);
    // Whether putItem would take a stored-form scene into the item (room and protection aside),
    // and whether writeCurrentCompressed would take one; nothing changes.
    ModelStatus checkItem(uint32_t item, const uint8_t* data, uint32_t length) override;
    ModelStatus checkCurrentCompressed(const uint8_t* data, uint32_t length);
    // A plain image compressed and put with all flags.
    ModelStatus storeImage(uint32_t slot, const uint8_t* plain) override;

    // --- space, in bytes of whole blocks ----------------------------------------------------
    uint32_t freeBytes() const;
    // The free bytes less the room the undo image must always find.
    uint32_t usableFreeBytes() const;
    // The usable free bytes in percent of the room scenes can ever take; never above 100.
    uint32_t freePercent() const;
    ModelStatus spaceCheck(uint32_t item, uint32_t storedLength) const;

    // The elements outside the scene whose cells the upkeep after a recall writes (the surround
    // mode's monitor settings, the solo releases): what it writes depends on the memory before the
    // recall as well as on the scene.
    static std::span<const uint32_t> recallUpkeepElements();

    // --- second copies -----------------------------------------------------------------------
    // The scene the latest recall left, into whose second copy that recall may have saved the
    // live scene (the copies kept and the automix running); -1 when it left none that could be.
    int32_t sceneLeftByLastRecall() const { return m_sceneLeftByRecall; }
    // Whether the latest recall did save into that second copy, a library slot at this end.
    bool lastRecallSavedSecondCopy() const { return m_recallSavedSecondCopy; }
    bool secondCopiesEnabled() const;
    ModelStatus copySecondCopies(bool fromSecond);
    ModelStatus emptySecondCopies();

    // --- files and images --------------------------------------------------------------------
    uint32_t fileOf(uint32_t physical) const;
    // The file of an item index: a slot's scene, or for 101-200 the second copy of a slot's.
    uint32_t itemFile(uint32_t item) const;
    // The stored length, or 0 when the image does not compress into `capacity` bytes.
    uint32_t compressImage(const uint8_t* plain, uint8_t* out, uint32_t capacity) const;
    ModelStatus expandImage(const uint8_t* stored, uint32_t length, uint8_t* out, bool& converted);
    virtual ModelStatus copyFile(uint32_t from, uint32_t to);
    // Reads a file whole (file 0 plain, the others in stored form); an empty file reads 0 bytes.
    ModelStatus readFile(uint32_t file, uint32_t& length, uint8_t* out) const;
    ModelStatus writeFile(uint32_t file, uint32_t length, const uint8_t* data);
    // A scene file into a plain image; `present` is false for an empty file.
    ModelStatus readScene(uint32_t file, uint8_t* out, bool& converted, bool& present);
    ModelStatus writeScene(uint32_t file, const uint8_t* plain);

    // The unpack of a scene; into the live memory it brings the rest of the console in step
    // with the recalled scene (links, pan copies, groups, surround mode, solo release).
    ModelStatus unpack(uint32_t item, uint32_t flags, bool apply, const uint8_t* image, uint32_t length) override;
    // Scene 00 in plain form.
    ModelStatus conversionBase(uint8_t* out, uint32_t length, uint32_t item) override;

protected:
    void allocBuffers() override;

private:
    // The stored bytes of a slot's file with one change to the header, checksum fixed and
    // written back; with `secondToo`, the same change in the second copy when it holds data.
    template <class Edit>
    ModelStatus editStoredHeader(uint32_t slot, bool secondToo, Edit&& edit);
    ModelStatus emptyFile(uint32_t file);
    // The checks of a stored-form scene that need neither room nor expansion.
    ModelStatus checkStoredImage(uint32_t item, const uint8_t* data, uint32_t length) const;
    // The notification carries the slot and both links after the change.
    ModelStatus setPatchLink(uint32_t slot, uint8_t link, uint32_t flags, bool input);
    uint32_t fileAllocation(uint32_t file) const { return m_store.allocatedBytes(file); }
    int32_t backupValue(uint32_t param) const;
    void setBackupValue(uint32_t param, int32_t value);
    void setEditFlag(bool edited);
    bool editFlag() const;
    int32_t preference(uint32_t channel) const;
    void dropPasteBuffers();

    // Store, recall and undo (CSceneMemoryRecall.cpp).
    ModelStatus recallScene(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags);
    ModelStatus undo(uint32_t kind, uint32_t index, uint32_t flags);
    ModelStatus packLive(uint8_t* out);
    ModelStatus saveAutomixEdits();
    bool readsSecondCopy(uint32_t slot, uint32_t flags) const;
    void setInitialFaders(uint32_t flags);
    void applyRecallChanges(const uint8_t* image, int32_t surroundBefore, uint32_t flags);
    void applySlotPatchLinks(uint8_t inLink, uint8_t outLink, uint32_t flags);
    void applyUndoPatchLinks(uint8_t inLink, uint8_t outLink, uint32_t flags);
    ModelStatus writeUndoImage(const uint8_t* plain, int32_t undoKind, int32_t undoNumber, uint32_t flags);
    bool secondCopyDiffers(uint32_t slot);
    bool undoneRecallDiffers(uint32_t slot, const uint8_t* image);

    CMemFile m_store;
    uint8_t* m_currentImage = nullptr;
    uint16_t* m_order = nullptr;       // big-endian entries in the scene-order region
    uint8_t* m_recallBuffer = nullptr; // the image being recalled
    uint8_t* m_storeBuffer = nullptr;  // stored forms on their way to or from the block store
    uint8_t* m_expandBuffer = nullptr; // an expanded image
    uint8_t* m_packBuffer = nullptr;   // the live scene packed for store and undo
    bool m_secondCopySwitch = false;
    int32_t m_sceneLeftByRecall = -1;
    bool m_recallSavedSecondCopy = false;
    bool m_puttingHeld = false;
    bool m_recallUpkeep = true; // off while a scene is taken as another console holds it
};
