#pragma once
// A collection whose items are stored: numbered slots with an undo slot (0), read-only
// compiled-in presets (1 .. presetCount) and user slots, each holding one item image. It adds
// titles, the protect bit, store, recall, clear, title and protect with their refusal codes,
// the console's backup record of the last operation, the undo slot that makes every recall
// and overwrite undoable, and change notification. A slot holds data exactly when its
// checksum verifies, so a zeroed slot is empty.
//
// The target of an operation is (kind, index): kind is the channel kind that chooses a layout
// set (channel, compressor and EQ libraries), index the item (the channel, the effect unit).
// No locking: callers hold the memory API's mutex.

#include "memory/model/MemoryServices.h"
#include "memory/store/CCollectionBase.h"

#include <array>
#include <cstdint>
#include <functional>

inline constexpr char kUndoSlotTitle[] = "   Undo Data    ";
inline constexpr char kEmptySlotTitle[] = "[   No Data!   ]";
inline constexpr uint32_t kTitleChars = 16;
inline constexpr uint32_t kTitleTextBytes = kTitleChars + 1; // and a terminator
inline constexpr uint32_t kSlotNumberTextBytes = 5;
inline constexpr uint32_t kNoElement = 0xFFFFFFFF;

// Results of slotNumberText.
inline constexpr int kSlotTextNotReady = -3;
inline constexpr int kSlotTextOutOfRange = -1;

// Backup record writes are shown, never sent: every flag kind but 4, 32 and 64.
inline constexpr uint32_t kFlagsBackupRecord = 8091;
// A recall marks no cell for transmission; the caller sends the library function instead.
inline constexpr uint32_t kRecallDropFlags = 0x2E6;
// Title writes that follow a library operation are not counted as edits.
inline constexpr uint32_t kTitleDropFlags = 0x64;

// What a change notification reports.
enum LibraryChangeKind : uint16_t {
    kChangeStored = 0,
    kChangeRecalled = 1, // also: current data written
    kChangeCleared = 2,
    kChangeTitle = 3, // also: the undo slot changed
    kChangeProtect = 5,
    kChangeItemPut = 8,
};

// Undo kinds of the backup record.
enum LibraryUndoKind : int32_t {
    kUndoStore = 0,
    kUndoRecall = 1,
    kUndoRecallUndo = 2,
    kUndoClear = 3,
};

struct LibraryChangeRecord
{
    CElement* const* elements = nullptr;
    uint32_t flags = 0;
    uint16_t slot = 0;
    uint16_t kind = 0; // or the switch value of a protect change
    uint16_t index = 0;
};

using LibraryCallback = std::function<void(uint16_t kind, LibraryChangeRecord record)>;

// Callback types, each called under its own flag condition.
inline constexpr uint32_t kCallbackAlways = 0x2000000;
inline constexpr std::array<uint32_t, 11> kCallbackTypes = {1, 2, 4, 8, 16, 32, 64, 128, 512, 1024, kCallbackAlways};

// What each library sets before its init.
struct LibrarySettings
{
    uint32_t slotCount = 0;
    uint32_t presetCount = 0;
    uint32_t storageOffset = 0;          // spare storage items kept after the undo item
    const uint8_t* presetData = nullptr; // presetCount images of itemSize bytes, in slot order
    uint16_t firstNumber = 0;            // the number shown for slot 1
    uint32_t backupElement = kNoElement; // kBackupMemory...Library
    uint32_t backupParam = 1;            // Last; Now is the parameter before it
    uint32_t titleElement = kNoElement;  // the current-title element, 16 characters at channel 0
};

class CLibraryBase : public CCollectionBase, public IMemoryLibrary
{
public:
    explicit CLibraryBase(CMixerMemory& owner);
    ~CLibraryBase() override;

    // Empty in the base: a plain library stays uninitialised and answers every slot operation
    // with kStatusNotInitialised.
    void init() override;
    void allocBuffers() override;
    void markItemCells(uint32_t item, uint32_t flags) override;

    ModelStatus getItem(uint32_t slot, const uint8_t*& data, uint32_t& length) override;
    ModelStatus copyItem(uint32_t slot, uint8_t* out, uint32_t outLength) override;
    // Validates an image into a slot; no backup record, no undo. Slot 0 may be written.
    ModelStatus putItem(uint32_t slot, const uint8_t* image, uint32_t length, uint32_t flags, bool force) override;
    ModelStatus checkItem(uint32_t slot, const uint8_t* image, uint32_t length) override;
    ModelStatus readItem(uint32_t kind, uint32_t index, uint8_t* out, bool withChecksum) override;
    ModelStatus recallItem(uint32_t kind, uint32_t index, uint32_t flags, const uint8_t* image,
                           uint32_t length) override;
    ModelStatus conversionBase(uint8_t* out, uint32_t length, uint32_t item) override;

    void setNotifyEnabled(bool on);
    bool notifyEnabled() const;
    // The undo slot without data (a reset; a console whose undo holds nothing).
    virtual void emptyUndoSlot();
    void setPresetsWritable(bool on) override { m_presetsWritable = on; }
    void markTarget(uint32_t index, uint32_t flags) override { markItemCells(index, flags); }
    uint32_t slotCount() const override { return m_settings.slotCount; }
    uint32_t presetCount() const { return m_settings.presetCount; }
    uint16_t firstNumber() const { return m_settings.firstNumber; }

    virtual ModelStatus slotValueAt(uint32_t slot, uint32_t element, uint32_t param, uint32_t channel, int32_t& value);
    ModelStatus slotValue(uint32_t slot, uint32_t element, uint32_t param, int32_t& value);
    // The memory API's name for reading one cell out of a stored item.
    ModelStatus recallToElementsVariant(uint32_t slot, uint32_t element, uint32_t param, uint32_t channel,
                                        int32_t& value)
    {
        return slotValueAt(slot, element, param, channel, value);
    }

    ModelStatus storeByNumber(uint32_t kind, uint32_t index, uint32_t number);
    ModelStatus storeWithTitle(uint32_t kind, uint32_t index, uint32_t slot, const char* title, uint32_t flags);
    ModelStatus store(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags) override;
    ModelStatus recallByNumber(uint32_t kind, uint32_t index, uint32_t number, uint32_t flags);
    ModelStatus recall(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags) override;
    // Unpacks a slot into another copy of the scene region; the live memory, the undo slot and
    // the backup record stay as they are.
    virtual ModelStatus recallVia(uint32_t kind, uint32_t index, uint32_t slot, uint8_t* sceneImage);
    ModelStatus clear(uint32_t slot, uint32_t flags) override;
    // Empties the undo slot and gives every empty slot the empty title.
    void resetTitles() override;

    ModelStatus setTitleByNumber(uint32_t number, const char* title);
    // Renames a slot, then the current title when it names that slot.
    virtual ModelStatus setTitle(uint32_t slot, const char* title, uint32_t flags);
    // Copies 16 characters into an image of itemSize bytes and recomputes its checksum.
    void setTitleRaw(uint8_t* image, const char* title) const;
    // `out` receives kTitleTextBytes.
    virtual void title(uint32_t slot, char* out) const;
    static void titleOfImage(const uint8_t* image, char* out);
    virtual void currentTitleOf(uint32_t kind, uint32_t index, char* out) const;
    virtual void currentTitle(char* out) const;
    virtual ModelStatus setCurrentTitle(uint32_t kind, uint32_t index, const char* title, uint32_t flags);

    ModelStatus setProtect(uint32_t slot, bool on, uint32_t flags);
    bool isProtected(uint32_t slot) const;
    static bool protectBitOfImage(const uint8_t* image);
    static void setProtectBit(uint8_t* image, uint32_t length, bool on);
    bool isReadOnlySlot(uint32_t slot) const;
    virtual bool hasData(uint32_t slot) const;
    // "  U.", "  1.", "200." into kSlotNumberTextBytes; 0, kSlotTextNotReady or kSlotTextOutOfRange.
    int slotNumberText(uint32_t slot, char* out) const;

    ModelStatus readCurrent(uint32_t kind, uint32_t index, uint8_t* out, uint32_t length);
    ModelStatus writeCurrent(uint32_t kind, uint32_t index, uint32_t flags, const uint8_t* image, uint32_t length,
                             bool withUndo);
    // Runs what a write of the current item runs after it (the hooks that keep derived cells) on
    // the item as it stands, for the end that sent its item to one that writes it.
    void runCurrentWriteHooks(uint32_t kind, uint32_t index, uint32_t flags);
    // Whether writeCurrent would take the image; the current data stays as it is.
    ModelStatus checkCurrent(uint32_t kind, uint32_t index, const uint8_t* image, uint32_t length);
    virtual void recordAutomixLast(uint32_t kind, uint32_t channel, uint32_t slot);
    // False for a type outside kCallbackTypes.
    bool setCallback(uint32_t type, LibraryCallback callback);

    ModelStatus clearSlot(uint32_t slot);
    ModelStatus copySlot(uint32_t source, uint32_t target);
    uint16_t slotChecksum(uint32_t slot) const;
    void fixSlotChecksum(uint32_t slot);
    uint16_t storedSlotChecksum(uint32_t slot) const;
    bool verifySlotChecksum(uint32_t slot) const;
    bool isPresetSlot(uint32_t slot) const { return slot >= 1 && slot <= m_settings.presetCount; }
    uint32_t presetIndex(uint32_t slot) const { return slot - 1; }
    uint32_t storageIndex(uint32_t slot) const;
    // The image of a slot: a preset's compiled-in data or the storage item.
    virtual ModelStatus slotData(uint32_t slot, const uint8_t*& data) const;
    virtual ModelStatus slotVariant(uint32_t slot, uint16_t& variant) const;
    virtual ModelStatus setSlotAttributes(uint32_t slot, uint8_t attributes);
    static ModelStatus setImageAttributes(uint8_t attributes, uint8_t* image, uint32_t length);
    virtual ModelStatus slotAttributes(uint32_t slot, uint8_t& attributes) const;
    static ModelStatus imageAttributes(const uint8_t* image, uint32_t length, uint8_t& attributes);

    ModelStatus storeCurrentInto(uint32_t kind, uint32_t index, uint32_t slot);
    virtual ModelStatus recallCore(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags);
    virtual ModelStatus recallSlotInto(uint32_t index, uint32_t slot, uint32_t flags, bool apply);
    virtual ModelStatus resetToInitial(uint32_t slot);
    // Every values entry at the element defaults, the others zero; no checksum.
    ModelStatus writeInitialData(uint32_t slot, uint8_t* image);
    virtual ModelStatus selectKind(uint32_t kind);
    void notifyChange(uint16_t kind, LibraryChangeRecord record, uint32_t flags);

    // The backup record; libraries without one skip these writes.
    virtual void setNowNumber(uint32_t index, uint32_t slot);
    virtual void setLastNumber(uint32_t index, uint32_t slot);
    virtual void setUndoInfo(uint32_t index, int32_t undoKind, int32_t value);
    virtual int32_t lastNumber(uint32_t index) const;
    virtual int32_t nowNumber(uint32_t index) const;

    void saveUndoSlot();
    // Packs the target into the undo buffer before `image` (length bytes) lands on it.
    virtual ModelStatus snapshotToUndoBuffer(uint32_t kind, uint32_t index, const uint8_t* image, uint32_t length);
    const uint8_t* undoBuffer() const { return m_undoBuffer; }

protected:
    void configure(const LibrarySettings& settings) { m_settings = settings; }
    const LibrarySettings& settings() const { return m_settings; }
    // Presets built at init, once the layout is known.
    void setPresetData(const uint8_t* presets) { m_settings.presetData = presets; }
    // The refusal tests of a title change and the slot's new title, without the current title.
    ModelStatus setSlotTitle(uint32_t slot, const char* title, uint32_t flags);
    // The writable image of a slot: null for presets and out-of-range slots.
    virtual uint8_t* slotImage(uint32_t slot) const;
    virtual uint32_t backupChannel(uint32_t index) const;
    // Calls the callback registered for one type, when there is one and notifications are on.
    void invokeCallback(uint32_t type, uint16_t kind, const LibraryChangeRecord& record) const;

private:
    void writeBackup(uint32_t index, uint32_t param, int32_t value);
    int32_t readBackup(uint32_t index, uint32_t param) const;
    void finishCurrentWrite(ModelStatus status, uint32_t kind, uint32_t index, const uint8_t* image, uint32_t flags,
                            bool withUndo);

    LibrarySettings m_settings;
    bool m_presetsWritable = false;
    uint8_t* m_storage = nullptr;
    uint8_t* m_undoBuffer = nullptr;
    std::array<LibraryCallback, kCallbackTypes.size()> m_callbacks;
};
