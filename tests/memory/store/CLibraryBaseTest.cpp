#include "memory/model/CElement.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/ItemImage.h"
#include "memory/store/ItemLayouts.h"
#include "memory/store/StoreStatus.h"
#include "tests/memory/store/ChannelKinds.h"
#include "tests/memory/store/StoreFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kStoredChannel = 3;

class LibraryTest : public ::testing::Test
{
protected:
    LibraryTest()
    {
        // Two presets: the live input channel 0 under two titles.
        LayoutCollection packer(memory, kChannelLayoutVariants[kInputKind], kChannelCurrentVariant, 48, true);
        packer.init();
        const uint32_t size = packer.itemSize();
        presets.resize(2 * size);
        for (uint32_t i = 0; i < 2; ++i) {
            uint8_t* image = presets.data() + i * size;
            packer.readItem(0, 0, image, false);
            std::memcpy(image, i == 0 ? "Preset One      " : "Preset Two      ", 16);
            fixChecksum(image, size);
        }
        LibrarySettings settings;
        settings.slotCount = 201;
        settings.presetCount = 2;
        settings.presetData = presets.data();
        settings.firstNumber = 1;
        settings.backupElement = kBackupMemoryChLibrary;
        settings.titleElement = kBackupChLibraryTitle;
        library = std::make_unique<LayoutLibrary>(memory, kChannelLayoutVariants[kInputKind], kChannelCurrentVariant,
                                                  settings, true);
        library->init();
    }

    CElement* fader() const { return memory.element(kInputFader); }
    void setFader(int32_t value) { fader()->setValueCore(kStoredChannel, 0, value, kFlagsAll); }
    int32_t backup(uint32_t param) const { return memory.element(kBackupMemoryChLibrary)->getValue(0, param); }
    int32_t slotFader(uint32_t slot) const
    {
        int32_t value = -1;
        EXPECT_EQ(library->recallToElementsVariant(slot, kInputFader, 0, 0, value), kStatusOk);
        return value;
    }
    std::string title(uint32_t slot) const
    {
        char text[kTitleTextBytes];
        library->title(slot, text);
        return text;
    }
    ModelStatus store(uint32_t slot) { return library->store(kInputKind, kStoredChannel, slot, kFlagsAll); }
    ModelStatus recall(uint32_t slot) { return library->recall(kInputKind, kStoredChannel, slot, kFlagsAll); }

    BuiltMemory built;
    CMixerMemory& memory = *built.memory;
    std::vector<uint8_t> presets;
    std::unique_ptr<LayoutLibrary> library;
};

TEST_F(LibraryTest, StoreOverAnOccupiedSlotMovesItToTheUndoSlot)
{
    setFader(100);
    ASSERT_EQ(store(5), kStatusOk);
    EXPECT_FALSE(library->hasData(0));
    setFader(200);
    ASSERT_EQ(store(5), kStatusOk);
    EXPECT_EQ(slotFader(5), 200);
    EXPECT_EQ(slotFader(0), 100);
    EXPECT_EQ(title(0), kUndoSlotTitle);
    EXPECT_EQ(backup(BackupMemoryParam::kNow), 5);
    EXPECT_EQ(backup(BackupMemoryParam::kLast), 5);
    EXPECT_EQ(backup(BackupMemoryParam::kUndoKind), kUndoStore);
    EXPECT_EQ(backup(BackupMemoryParam::kUndoNum), 5);
    // Recalling the undo slot brings the overwritten content back and keeps the state it replaced.
    ASSERT_EQ(recall(0), kStatusOk);
    EXPECT_EQ(fader()->getValue(kStoredChannel, 0), 100);
    EXPECT_EQ(slotFader(0), 200);
}

TEST_F(LibraryTest, RecallingTheUndoSlotTwiceRedoes)
{
    setFader(100);
    ASSERT_EQ(store(5), kStatusOk);
    setFader(300);
    ASSERT_EQ(recall(5), kStatusOk);
    EXPECT_EQ(fader()->getValue(kStoredChannel, 0), 100);
    EXPECT_EQ(slotFader(0), 300);
    EXPECT_EQ(backup(BackupMemoryParam::kUndoKind), kUndoRecall);
    EXPECT_EQ(backup(BackupMemoryParam::kUndoNum), 5);

    ASSERT_EQ(recall(0), kStatusOk);
    EXPECT_EQ(fader()->getValue(kStoredChannel, 0), 300);
    EXPECT_EQ(backup(BackupMemoryParam::kUndoKind), kUndoRecallUndo);
    EXPECT_EQ(backup(BackupMemoryParam::kUndoNum), 0);
    ASSERT_EQ(recall(0), kStatusOk);
    EXPECT_EQ(fader()->getValue(kStoredChannel, 0), 100);
    EXPECT_EQ(backup(BackupMemoryParam::kLast), 0);
    // A recall marks nothing for transmission: the console hears a library function instead.
    EXPECT_FALSE(fader()->testFlags(kStoredChannel, 0, kFlagTransmit, false));
    EXPECT_TRUE(fader()->testFlags(kStoredChannel, 0, kFlagNotify, false));
}

TEST_F(LibraryTest, RefusalsChangeNothing)
{
    setFader(100);
    ASSERT_EQ(store(7), kStatusOk);
    ASSERT_EQ(library->setProtect(7, true, kFlagsAll), kStatusOk);
    EXPECT_TRUE(library->isProtected(7));
    setFader(400);
    // The undo slot and the user slots lie back to back in storage.
    const std::vector<uint8_t> slots(library->slotImage(0), library->slotImage(0) + (201 - 2) * library->itemSize());
    const int32_t undoKind = backup(BackupMemoryParam::kUndoKind), undoNum = backup(BackupMemoryParam::kUndoNum);
    const auto whilePresetsWritable = [this](auto operation) {
        library->setPresetsWritable(true);
        const ModelStatus status = operation();
        library->setPresetsWritable(false);
        return status;
    };
    int32_t value = 0;

    struct Case
    {
        const char* name;
        ModelStatus got;
        ModelStatus expected;
    };
    const Case cases[] = {
        {"store over a protected slot", store(7), kStatusProtected},
        {"clear a protected slot", library->clear(7, kFlagsAll), kStatusProtected},
        {"title a protected slot", library->setTitle(7, "Protected       ", kFlagsAll), kStatusProtected},
        {"store into a preset", store(1), kStatusReadOnly},
        {"store into the undo slot", store(0), kStatusReadOnly},
        {"store beyond the slots", store(201), kStatusBadIndex},
        {"recall an empty slot", recall(9), kStatusNoData},
        {"recall an empty undo slot", recall(0), kStatusNotInitialised},
        {"recall beyond the slots", recall(250), kStatusNoData},
        {"title an empty slot", library->setTitle(9, "Empty           ", kFlagsAll), kStatusNotInitialised},
        {"clear an empty slot", library->clear(9, kFlagsAll), kStatusNoData},
        {"protect an empty slot", library->setProtect(9, true, kFlagsAll), kStatusNotInitialised},
        {"put into a preset even with force", library->putItem(2, presets.data(), library->itemSize(), kFlagsAll, true),
         kStatusReadOnly},
        {"put over a protected slot", library->putItem(7, presets.data(), library->itemSize(), kFlagsAll, false),
         kStatusProtected},
        {"value out of an empty slot", library->recallToElementsVariant(9, kInputFader, 0, 0, value), kStatusNoData},
        {"clear a writable preset", whilePresetsWritable([this] { return library->clear(1, kFlagsAll); }),
         kStatusNotInitialised},
        {"store into a writable preset", whilePresetsWritable([this] { return store(2); }), kStatusReadOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
    EXPECT_EQ(std::vector<uint8_t>(library->slotImage(0), library->slotImage(0) + slots.size()), slots);
    EXPECT_EQ(fader()->getValue(kStoredChannel, 0), 400);
    EXPECT_EQ(backup(BackupMemoryParam::kUndoKind), undoKind);
    EXPECT_EQ(backup(BackupMemoryParam::kUndoNum), undoNum);
    EXPECT_TRUE(library->hasData(1));
    EXPECT_TRUE(library->isProtected(201)); // beyond the slots nothing may be written
    EXPECT_EQ(signedStatus(kStatusProtected), -11);

    CLibraryBase plain(memory);
    plain.init();
    EXPECT_EQ(plain.store(0, 0, 3, kFlagsAll), kStatusNotInitialised);
    EXPECT_EQ(plain.recall(0, 0, 3, kFlagsAll), kStatusNotInitialised);
    EXPECT_EQ(plain.clear(3, kFlagsAll), kStatusNotInitialised);
    EXPECT_EQ(plain.slotCount(), 0u);
}

TEST_F(LibraryTest, SlotTextsAndTitles)
{
    char text[kSlotNumberTextBytes];
    const std::pair<uint32_t, const char*> numbers[] = {{0, "  U."}, {1, "  1."}, {12, " 12."}, {200, "200."}};
    for (const auto& [slot, expected] : numbers) {
        SCOPED_TRACE(slot);
        ASSERT_EQ(library->slotNumberText(slot, text), 0);
        EXPECT_STREQ(text, expected);
    }
    EXPECT_EQ(library->slotNumberText(201, text), kSlotTextOutOfRange);
    CLibraryBase plain(memory);
    EXPECT_EQ(plain.slotNumberText(0, text), kSlotTextNotReady);

    EXPECT_EQ(title(9), kEmptySlotTitle);
    EXPECT_EQ(title(0), kEmptySlotTitle);
    EXPECT_EQ(title(2), "Preset Two      ");
    EXPECT_EQ(title(300), kEmptySlotTitle);
}

TEST_F(LibraryTest, StoreWithTitleNamesTheSlotOnlyWhenStored)
{
    ASSERT_EQ(library->storeWithTitle(kInputKind, kStoredChannel, 6, "Vocals          ", kFlagsAll), kStatusOk);
    EXPECT_EQ(title(6), "Vocals          ");
    // Per-channel libraries also rename the current title.
    char current[kTitleTextBytes];
    library->currentTitle(current);
    EXPECT_STREQ(current, "Vocals          ");
    EXPECT_EQ(library->storeWithTitle(kInputKind, kStoredChannel, 1, "Drums           ", kFlagsAll), kStatusReadOnly);
    EXPECT_EQ(title(1), "Preset One      ");
}

TEST_F(LibraryTest, CorruptedChecksumCountsAsEmpty)
{
    ASSERT_EQ(store(8), kStatusOk);
    ASSERT_EQ(library->setProtect(8, true, kFlagsAll), kStatusOk);
    library->slotImage(8)[30] ^= 0x40;
    EXPECT_FALSE(library->hasData(8));
    EXPECT_EQ(title(8), kEmptySlotTitle);
    EXPECT_EQ(recall(8), kStatusNoData);
    // Protection counts only for a slot that holds data.
    EXPECT_FALSE(library->isProtected(8));
    EXPECT_EQ(store(8), kStatusOk);
    EXPECT_TRUE(library->hasData(8));
}

TEST_F(LibraryTest, PutItemValidatesBeforeItTouchesTheSlot)
{
    setFader(250);
    ASSERT_EQ(store(10), kStatusOk);
    const std::vector<uint8_t> before(library->slotImage(10), library->slotImage(10) + library->itemSize());
    std::vector<uint8_t> bad(presets.begin(), presets.begin() + library->itemSize());
    bad[50] ^= 1;
    EXPECT_EQ(library->putItem(10, bad.data(), uint32_t(bad.size()), kFlagsAll, false), kStatusNoData);
    EXPECT_EQ(std::vector<uint8_t>(library->slotImage(10), library->slotImage(10) + library->itemSize()), before);

    EXPECT_EQ(library->putItem(0, presets.data(), library->itemSize(), kFlagsAll, false), kStatusOk);
    EXPECT_EQ(title(0), kUndoSlotTitle);
    EXPECT_EQ(library->putItem(10, presets.data(), library->itemSize(), kFlagsAll, false), kStatusOk);
    EXPECT_EQ(title(10), "Preset One      ");
    EXPECT_EQ(backup(BackupMemoryParam::kLast), 10); // put keeps the backup record as it was
}

TEST_F(LibraryTest, ClearMovesTheSlotToTheUndoSlot)
{
    setFader(90);
    ASSERT_EQ(store(11), kStatusOk);
    ASSERT_EQ(library->clear(11, kFlagsAll), kStatusOk);
    EXPECT_FALSE(library->hasData(11));
    EXPECT_EQ(slotFader(0), 90);
    EXPECT_EQ(backup(BackupMemoryParam::kUndoKind), kUndoClear);
    EXPECT_EQ(backup(BackupMemoryParam::kUndoNum), 11);
    EXPECT_EQ(backup(BackupMemoryParam::kLast), 11);
}

TEST_F(LibraryTest, NotificationsFollowTheFlagsInTheirOrder)
{
    std::vector<std::pair<uint32_t, uint16_t>> calls;
    for (uint32_t type : {2u, 8u, 32u, kCallbackAlways})
        ASSERT_TRUE(library->setCallback(type, [&calls, type](uint16_t kind, LibraryChangeRecord record) {
            calls.emplace_back(type, kind);
            EXPECT_EQ(record.slot, 12);
        }));
    EXPECT_FALSE(library->setCallback(3, {}));

    ASSERT_EQ(library->store(kInputKind, kStoredChannel, 12, kFlagNotify), kStatusOk);
    const std::vector<std::pair<uint32_t, uint16_t>> expected = {
        {kCallbackAlways, kChangeStored}, {8u, kChangeStored}, {2u, kChangeStored}};
    EXPECT_EQ(calls, expected);

    calls.clear();
    uint16_t protectSwitch = 0;
    library->setCallback(2, [&protectSwitch](uint16_t kind, LibraryChangeRecord record) {
        if (kind == kChangeProtect)
            protectSwitch = record.kind;
    });
    ASSERT_EQ(library->setProtect(12, true, kFlagNotify), kStatusOk);
    EXPECT_EQ(protectSwitch, 1);

    calls.clear();
    library->setNotifyEnabled(false);
    ASSERT_EQ(library->setProtect(12, false, kFlagsAll), kStatusOk);
    ASSERT_EQ(library->store(kInputKind, kStoredChannel, 12, kFlagsAll), kStatusOk);
    library->setNotifyEnabled(true);
    EXPECT_TRUE(calls.empty());
}

TEST_F(LibraryTest, ResetTitlesEmptiesTheUndoSlot)
{
    ASSERT_EQ(store(5), kStatusOk);
    ASSERT_EQ(store(5), kStatusOk);
    ASSERT_TRUE(library->hasData(0));
    library->resetTitles();
    EXPECT_FALSE(library->hasData(0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(library->slotImage(0)), 16), kEmptySlotTitle);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(library->slotImage(9)), 16), kEmptySlotTitle);
    EXPECT_FALSE(library->hasData(9));
    EXPECT_TRUE(library->hasData(5));
}

TEST_F(LibraryTest, RecallViaWritesAnotherSceneImageOnly)
{
    setFader(100);
    ASSERT_EQ(store(5), kStatusOk);
    setFader(300);
    std::vector<uint8_t> side(memory.regionData(kRegionScene), memory.regionData(kRegionScene) + kSceneImageBytes);
    ASSERT_EQ(library->recallVia(kInputKind, kStoredChannel, 5, side.data()), kStatusOk);
    EXPECT_FALSE(memory.isSceneRedirected());
    EXPECT_EQ(fader()->getValue(kStoredChannel, 0), 300);
    EXPECT_FALSE(library->hasData(0));
    uint32_t offset, width, bit;
    ASSERT_EQ(fader()->sceneImageOffset(kStoredChannel, 0, offset, width, bit), kStatusOk);
    EXPECT_EQ(readRunValue(side.data() + offset, fader()->storageKind(0), 0), 100);
    EXPECT_EQ(library->recallVia(kInputKind, kStoredChannel, 9, side.data()), kStatusNoData);
    EXPECT_EQ(library->recallVia(kInputKind, kStoredChannel, 201, side.data()), kStatusBadIndex);
}

TEST_F(LibraryTest, WriteCurrentRecallsAnImageWithUndo)
{
    setFader(100);
    std::vector<uint8_t> image(library->itemSize());
    ASSERT_EQ(library->readCurrent(kInputKind, kStoredChannel, image.data(), uint32_t(image.size())), kStatusOk);
    EXPECT_EQ(library->readCurrent(kInputKind, kStoredChannel, image.data(), uint32_t(image.size()) - 1),
              kStatusBufferTooSmall);
    std::memcpy(image.data(), "From the console", 16);
    fixChecksum(image.data(), uint32_t(image.size()));
    setFader(600);
    std::vector<std::pair<uint16_t, uint16_t>> calls; // kind, index
    library->setCallback(kCallbackAlways, [&calls](uint16_t kind, LibraryChangeRecord record) {
        calls.emplace_back(kind, record.index);
    });
    // The undo slot's change, then the write itself.
    const std::vector<std::pair<uint16_t, uint16_t>> expected = {{kChangeTitle, 0}, {kChangeRecalled, kStoredChannel}};

    ASSERT_EQ(library->writeCurrent(kInputKind, kStoredChannel, kFlagsAll, image.data(), uint32_t(image.size()), true),
              kStatusOk);
    EXPECT_EQ(fader()->getValue(kStoredChannel, 0), 100);
    EXPECT_EQ(slotFader(0), 600);
    EXPECT_EQ(calls, expected);
    char current[kTitleTextBytes];
    library->currentTitle(current);
    EXPECT_STREQ(current, "From the console");
    image[60] ^= 1;
    EXPECT_EQ(library->writeCurrent(kInputKind, kStoredChannel, kFlagsAll, image.data(), uint32_t(image.size()), true),
              kStatusNoData);
    EXPECT_EQ(calls, expected);
}

TEST_F(LibraryTest, RenamingFollowsTheCurrentTitleByItemCount)
{
    struct Case
    {
        uint16_t items;
        uint32_t slot;
        const char* current;
    };
    // Slot 6 was stored last. A per-channel library always renames the current title; a
    // library of one item only when the renamed slot is the last one.
    const Case cases[] = {
        {0, 5, "Renamed         "},
        {0, 6, "Renamed         "},
        {1, 5, "Before          "},
        {1, 6, "Renamed         "},
    };
    LibrarySettings settings;
    settings.slotCount = 10;
    settings.backupElement = kBackupMemoryChLibrary;
    settings.titleElement = kBackupChLibraryTitle;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "items " << c.items << " slot " << c.slot);
        LayoutLibrary lib(memory, kChannelLayoutVariants[kInputKind], kChannelCurrentVariant, settings, true, c.items);
        lib.init();
        ASSERT_EQ(lib.store(kInputKind, 0, 5, kFlagsAll), kStatusOk);
        ASSERT_EQ(lib.store(kInputKind, 0, 6, kFlagsAll), kStatusOk);
        lib.setCurrentTitle(kInputKind, 0, "Before          ", kFlagsAll);
        ASSERT_EQ(lib.setTitle(c.slot, "Renamed         ", kFlagsAll), kStatusOk);
        char current[kTitleTextBytes];
        lib.currentTitle(current);
        EXPECT_STREQ(current, c.current);
    }
}

TEST_F(LibraryTest, OlderImagesConvertOverPresetOneOrTheInitialData)
{
    constexpr uint32_t kAux = 2, kAuxChannel = 1;
    LayoutCollection packer(memory, kChannelLayoutVariants[kAux], kChannelCurrentVariant, 8, true);
    packer.init();
    const uint32_t size = packer.itemSize();
    CElement* prePoint = memory.element(kAuxSendPrePoint);
    const int32_t presetPre = 7, defaultPre = prePoint->defaultValue(0);
    ASSERT_NE(defaultPre, presetPre);
    prePoint->setValueCore(kAuxChannel, 0, presetPre, kFlagsAll);
    std::vector<uint8_t> preset(size);
    packer.readItem(0, kAuxChannel, preset.data(), true);

    // A variant 1 image: today's cells without the send pre point, which it had not yet.
    prePoint->setValueCore(kAuxChannel, 0, 3, kFlagsAll);
    memory.element(kAUXFader)->setValueCore(kAuxChannel, 0, 321, kFlagsAll);
    std::vector<uint8_t> old(packer.variantSize(1));
    std::vector<uint8_t> today(size);
    packer.readItem(0, kAuxChannel, today.data(), false);
    uint32_t preOffset, bit, channels;
    ASSERT_EQ(packer.locate(kChannelCurrentVariant, kAuxSendPrePoint, 0, 0, preOffset, bit, channels), kStatusOk);
    std::memcpy(old.data(), today.data(), preOffset);
    writeWord(old.data() + kImageVariantOffset, 1);
    fixChecksum(old.data(), uint32_t(old.size()));

    struct Case
    {
        uint32_t presets;
        int32_t pre;
    };
    for (const Case& c : {Case{1, presetPre}, Case{0, defaultPre}}) {
        SCOPED_TRACE(c.presets);
        LibrarySettings settings;
        settings.slotCount = 4;
        settings.presetCount = c.presets;
        settings.presetData = preset.data();
        LayoutLibrary lib(memory, kChannelLayoutVariants[kAux], kChannelCurrentVariant, settings, true);
        lib.init();
        ASSERT_EQ(lib.putItem(2, old.data(), uint32_t(old.size()), kFlagsAll, false), kStatusOk);
        int32_t value = -1;
        ASSERT_EQ(lib.slotValue(2, kAuxSendPrePoint, 0, value), kStatusOk);
        EXPECT_EQ(value, c.pre);
        ASSERT_EQ(lib.slotValue(2, kAUXFader, 0, value), kStatusOk);
        EXPECT_EQ(value, 321);
        uint16_t variant = 0;
        ASSERT_EQ(lib.slotVariant(2, variant), kStatusOk);
        EXPECT_EQ(variant, kChannelCurrentVariant);
    }
}

TEST_F(LibraryTest, InitialDataHoldsTheDefaultsWithoutAChecksum)
{
    setFader(5);
    ASSERT_EQ(store(20), kStatusOk);
    ASSERT_EQ(library->resetToInitial(20), kStatusOk);
    const uint8_t* image = library->slotImage(20);
    EXPECT_FALSE(library->hasData(20));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image), 16), std::string(16, ' '));
    EXPECT_EQ(readWord(image + kImageVariantOffset), memory.element(kSceneVersion)->defaultValue(0));
    uint32_t offset, bit, channels;
    ASSERT_EQ(library->locate(kChannelCurrentVariant, kInputFader, 0, 0, offset, bit, channels), kStatusOk);
    EXPECT_EQ(readRunValue(image + offset, kStorageU16, 0), fader()->defaultValue(0));
    EXPECT_EQ(storedChecksum(image, library->itemSize()), 0);
    EXPECT_EQ(library->resetToInitial(1), kStatusNotInitialised);
    EXPECT_EQ(library->resetToInitial(201), kStatusBadIndex);
}

TEST(StoreServices, MemoryImageBuildsAndResetsWithThePlainObjects)
{
    BuiltMemory built;
    CMixerMemory& memory = *built.memory;
    EXPECT_TRUE(memory.isValid());
    ASSERT_NE(memory.sceneMemory(), nullptr);
    EXPECT_EQ(memory.library(kLibraryScene), static_cast<IMemoryLibrary*>(memory.sceneMemory()));
    EXPECT_EQ(memory.sceneMemory()->slotCount(), 101u);
    // This console has no GEQ library: its place holds the plain base.
    ASSERT_NE(memory.library(kLibraryGEQ), nullptr);
    EXPECT_EQ(memory.library(kLibraryGEQ)->slotCount(), 0u);
    EXPECT_EQ(memory.library(kLibraryGEQ)->store(0, 0, 1, kFlagsAll), kStatusNotInitialised);
    for (uint32_t index = 0; index < kCollectionCount; ++index)
        EXPECT_NE(memory.collection(index), nullptr);
    EXPECT_TRUE(memory.libraryNotify());
}

} // namespace
