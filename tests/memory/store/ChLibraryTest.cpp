#include "memory/model/LevelCurves.h"
#include "memory/store/CChLibrary.h"
#include "memory/store/ItemImage.h"
#include "memory/store/StoreStatus.h"
#include "tests/memory/store/ChannelKinds.h"
#include "tests/memory/store/MemoryImageTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kImageBytes = 200;
constexpr uint32_t kLevelParam = 24; // kInputGroup: the level the fader group moves relative to

class ChLibrary : public MemoryImageTest
{
protected:
    CChLibrary& library() const { return *dynamic_cast<CChLibrary*>(memory.library(kLibraryChannel)); }
    Bytes slot(uint32_t number) const
    {
        Bytes image(library().itemSize());
        EXPECT_EQ(library().copyItem(number, image.data(), uint32_t(image.size())), kStatusOk);
        return image;
    }
    ModelStatus store(uint32_t kind, uint32_t index, uint32_t number)
    {
        return library().store(kind, index, number, kFlagsAll);
    }
    ModelStatus recall(uint32_t kind, uint32_t index, uint32_t number)
    {
        return library().recall(kind, index, number, kFlagsAll);
    }
    Bytes scene() const
    {
        return Bytes(memory.regionData(kRegionScene), memory.regionData(kRegionScene) + kSceneImageBytes);
    }
};

TEST_F(ChLibrary, ABusEntryIsAsLongAsAnInputEntryAndRecordsItsChannel)
{
    set(kBusFader, 0, 2, 900);
    set(kBusOutGroup, 16, 2, 77); // the last cell of the bus layout
    ASSERT_EQ(store(kBusKind, 2, 10), kStatusOk);
    const Bytes image = slot(10);
    ASSERT_EQ(image.size(), kImageBytes);
    EXPECT_EQ(image[19], kBusKind);
    EXPECT_EQ(image[20], 2);
    EXPECT_EQ(readWord(image.data() + kImageVariantOffset), kChannelCurrentVariant);
    int32_t value = 0;
    ASSERT_EQ(library().slotValue(10, kBusOutGroup, 16, value), kStatusOk);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(Bytes(image.begin() + 132, image.begin() + 198), Bytes(66, 0));
    EXPECT_EQ(readWord(image.data() + 198), computeChecksum(image.data(), 0, kImageBytes));
    EXPECT_EQ(library().kindOfSlot(10), kBusKind);
    EXPECT_EQ(library().indexOfSlot(10), 2);
}

TEST_F(ChLibrary, AnEntryRecallsOnlyOntoItsOwnKind)
{
    set(kBusFader, 0, 2, 900);
    ASSERT_EQ(store(kBusKind, 2, 10), kStatusOk);
    Bytes before = scene();
    const Bytes undo = slot(0);
    EXPECT_EQ(recall(kInputKind, 4, 10), kStatusWrongChannelKind);
    EXPECT_EQ(scene(), before);
    EXPECT_EQ(slot(0), undo);
    EXPECT_EQ(recall(kBusKind, 7, 10), kStatusOk);
    EXPECT_EQ(get(kBusFader, 0, 7), 900);
    before = scene();

    // Current data of another kind is refused as well, with or without undo.
    const Bytes image = slot(10);
    for (bool withUndo : {false, true}) {
        SCOPED_TRACE(withUndo);
        EXPECT_EQ(library().writeCurrent(kInputKind, 4, kFlagsAll, image.data(), kImageBytes, withUndo),
                  kStatusWrongChannelKind);
        EXPECT_EQ(scene(), before);
    }
    set(kBusFader, 0, 5, 100);
    EXPECT_EQ(library().writeCurrent(kBusKind, 5, kFlagsAll, image.data(), kImageBytes, false), kStatusOk);
    EXPECT_EQ(get(kBusFader, 0, 5), 900);
}

TEST_F(ChLibrary, PresetsRecallOntoEveryKindWithThatKindsReset)
{
    struct Case
    {
        const char* what;
        uint32_t kind;
        uint32_t index;
        uint32_t slot;
        uint32_t fader;
        int32_t level;
    };
    const Case kCases[] = {
        {"input at unity", kInputKind, 3, 2, kInputFader, 823},
        {"bus at full scale", kBusKind, 4, 2, kBusFader, 1023},
        {"AUX at the bottom", kAuxKind, 1, 1, kAUXFader, 0},
        {"stereo at full scale", kStereoKind, 1, 2, kStereoFader, 1023},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        set(c.fader, 0, c.index, 500);
        ASSERT_EQ(recall(c.kind, c.index, c.slot), kStatusOk);
        EXPECT_EQ(get(c.fader, 0, c.index), c.level);
    }
    char text[kTitleTextBytes];
    library().title(1, text);
    EXPECT_STREQ(text, "Reset(-oodB)    ");
    library().title(2, text);
    EXPECT_STREQ(text, "Reset (0dB)     ");
    char number[kSlotNumberTextBytes];
    for (const auto& [slotNumber, shown] : {std::pair{1u, "  0."}, {3u, "  2."}, {129u, "128."}}) {
        ASSERT_EQ(library().slotNumberText(slotNumber, number), 0);
        EXPECT_STREQ(number, shown);
    }
    // The matrix presets exist, but this console has no matrix to recall them onto.
    EXPECT_EQ(recall(kMatrixKind, 0, 1), kStatusBadIndex);
    EXPECT_EQ(store(kMatrixKind, 0, 20), kStatusBadIndex);
}

TEST_F(ChLibrary, AStereoEntryOnTheOtherSideSwapsTheBalance)
{
    set(kStereoBalance, 0, 0, 20);
    set(kStereoBalance, 0, 1, -20);
    ASSERT_EQ(store(kStereoKind, 0, 11), kStatusOk);
    set(kStereoBalance, 0, 0, 5);
    set(kStereoBalance, 0, 1, 6);
    ASSERT_EQ(recall(kStereoKind, 1, 11), kStatusOk);
    // The stored left balance lands on the partner of the right channel, the left one.
    EXPECT_EQ(get(kStereoBalance, 0, 0), 20);
    EXPECT_NE(get(kStereoBalance, 0, 1), 20);
    EXPECT_FALSE(memory.pairSwap());
    // Onto its own side it lands where it was stored.
    set(kStereoBalance, 0, 0, 5);
    ASSERT_EQ(recall(kStereoKind, 0, 11), kStatusOk);
    EXPECT_EQ(get(kStereoBalance, 0, 0), 20);
}

TEST_F(ChLibrary, LinksKeysAndLinkedPansAreNeverRecalled)
{
    struct Cell
    {
        const char* what;
        uint32_t element;
        uint32_t param;
    };
    const Cell kKept[] = {
        {"gate link", kInputGate, 1},       {"gate key in", kInputGate, 2},
        {"gate key AUX", kInputGate, 3},    {"gate key channel", kInputGate, 4},
        {"compressor link", kInputComp, 2}, {"pan of linked AUX 1/2", kInputAUXPan, 0},
    };
    const Cell kTaken[] = {
        {"gate on", kInputGate, 0}, {"gate type", kInputGate, 5}, {"pan of AUX 3/4", kInputAUXPan, 1}};
    constexpr uint32_t kStored = 6, kTarget = 9;
    // AUX 1/2 and 3/4 are pairs, whose pans the inputs carry; only the first is pan-linked.
    for (uint32_t aux = 0; aux < 4; ++aux)
        set(kAUXPair, 0, aux, 1);
    for (const Cell& c : kKept)
        set(c.element, c.param, kStored, 1);
    for (const Cell& c : kTaken)
        set(c.element, c.param, kStored, 1);
    ASSERT_EQ(store(kInputKind, kStored, 12), kStatusOk);
    set(kScenePanLink, 0, 0, 1);
    ASSERT_EQ(recall(kInputKind, kTarget, 12), kStatusOk);
    for (const Cell& c : kKept) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(get(c.element, c.param, kTarget), 0);
    }
    // A linked AUX pan follows the channel pan, which a refused AUX pan leaves alone.
    EXPECT_EQ(get(kInputChannelPan, 0, kTarget), get(kInputChannelPan, 0, kStored));
    for (const Cell& c : kTaken) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(get(c.element, c.param, kTarget), 1);
    }
    // The filter is installed for the recall only.
    EXPECT_EQ(library().recallFilter(), nullptr);
}

TEST_F(ChLibrary, ARecalledGroupMemberReCapturesItsGroupsLevels)
{
    // Inputs 3 and 8 in fader group 1, which is on.
    set(kSceneInputGroup, 0, 0, 1);
    set(kInputGroup, 0, 2, 1);
    set(kInputGroup, 0, 7, 1);
    set(kInputFader, 0, 2, 300);
    set(kInputGroup, kLevelParam, 2, 100);
    ASSERT_EQ(store(kInputKind, 2, 13), kStatusOk);
    set(kInputFader, 0, 2, 700);
    set(kInputFader, 0, 7, 400);
    ASSERT_EQ(recall(kInputKind, 2, 13), kStatusOk);
    EXPECT_EQ(get(kInputFader, 0, 2), 300);
    EXPECT_EQ(get(kInputGroup, kLevelParam, 2), 300);
    EXPECT_EQ(get(kInputGroup, kLevelParam, 7), get(kInputFader, 0, 7));
}

TEST_F(ChLibrary, AnEntryRecordsTheAuxPairing)
{
    set(kAUXPair, 0, 0, 1);
    set(kAUXPair, 0, 1, 1);
    set(kAUXPair, 0, 6, 1);
    set(kAUXPair, 0, 7, 1);
    ASSERT_EQ(store(kAuxKind, 3, 14), kStatusOk);
    EXPECT_EQ(library().pairingOfSlot(14), 0x80 | 0x10);
    ASSERT_EQ(library().resetToInitial(15), kStatusOk);
    const uint8_t* initial = nullptr;
    ASSERT_EQ(library().slotData(15, initial), kStatusOk);
    EXPECT_EQ(initial[19], kInputKind);
    EXPECT_EQ(initial[21], 0x80 | 0x10);
}

TEST_F(ChLibrary, OlderEntriesWithOneByteLevelsAreConverted)
{
    struct Case
    {
        const char* what;
        uint32_t kind;
        uint32_t fader;
        LevelConverter curve;
    };
    const Case kCases[] = {
        {"input", kInputKind, kInputFader, levelCurveB8to10},
        {"bus", kBusKind, kBusFader, levelCurveA8to10},
        {"AUX", kAuxKind, kAUXFader, levelCurveA8to10},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        VariantTable variants;
        ASSERT_EQ(library().layoutsOfKind(c.kind, variants), kStatusOk);
        ASSERT_NE(variants[0].conversion, nullptr);
        Bytes image(kImageBytes, 0);
        writeWord(image.data() + kImageVariantOffset, 0);
        image[19] = uint8_t(c.kind);
        ASSERT_EQ(library().selectKind(c.kind), kStatusOk);
        ASSERT_EQ(library().setImageValue(c.fader, 0, 0, 255, image.data(), kImageBytes), kStatusOk);
        uint32_t offset = 0, bit = 0, channels = 0;
        ASSERT_EQ(library().locate(0, c.fader, 0, 0, offset, bit, channels), kStatusOk);
        EXPECT_EQ(image[offset], 255);
        fixChecksum(image.data(), kImageBytes);
        ASSERT_EQ(library().putItem(20, image.data(), kImageBytes, kFlagsAll, false), kStatusOk);
        EXPECT_EQ(readWord(slot(20).data() + kImageVariantOffset), kChannelCurrentVariant);
        ASSERT_EQ(recall(c.kind, 1, 20), kStatusOk);
        int32_t expected = 0;
        ASSERT_EQ(c.curve(255, expected), 0);
        EXPECT_EQ(get(c.fader, 0, 1), expected);
    }
}

TEST_F(ChLibrary, ImagesAreCheckedBeforeTheirKindIsRead)
{
    set(kInputFader, 0, 0, 321);
    ASSERT_EQ(store(kInputKind, 0, 30), kStatusOk);
    const Bytes image = slot(30);
    struct Case
    {
        const char* what;
        Bytes bytes;
        ModelStatus status;
    };
    Bytes unknownKind = image;
    unknownKind[19] = 5;
    fixChecksum(unknownKind.data(), kImageBytes);
    Bytes matrix = image;
    matrix[19] = kMatrixKind;
    fixChecksum(matrix.data(), kImageBytes);
    Bytes header(image.begin(), image.begin() + 22);
    fixChecksum(header.data(), uint32_t(header.size()));
    const Case kCases[] = {
        {"shorter than the kind byte", Bytes(image.begin(), image.begin() + 19), kStatusBadImage},
        {"only the header", header, kStatusBadImage},
        {"a kind this console does not know", unknownKind, kStatusBadIndex},
        {"the matrix kind", matrix, kStatusBadLayout},
    };
    const Bytes before = slot(31);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each image gets its own allocation, so a read past its end is seen.
        const std::vector<uint8_t> bytes = c.bytes;
        EXPECT_EQ(library().putItem(31, bytes.data(), uint32_t(bytes.size()), kFlagsAll, false), c.status);
        EXPECT_EQ(library().writeCurrent(kInputKind, 0, kFlagsAll, bytes.data(), uint32_t(bytes.size()), false),
                  c.status);
        EXPECT_EQ(slot(31), before);
    }
    EXPECT_EQ(get(kInputFader, 0, 0), 321);
}

// A target the library cannot pack is refused before the slot's old content moves into the
// undo slot and before the backup record changes.
TEST_F(ChLibrary, AStoreThatCannotPackItsTargetChangesNothing)
{
    constexpr uint32_t kNow = 0, kUndoKind = 4, kUndoNum = 5;
    CLibraryBase& comp = *dynamic_cast<CLibraryBase*>(memory.library(kLibraryCompressor));
    struct Case
    {
        const char* what;
        CLibraryBase& library;
        uint32_t kind;
        uint32_t index;
        uint32_t backup;
    };
    const Case kCases[] = {
        {"a matrix channel", library(), kMatrixKind, 0, kBackupMemoryChLibrary},
        {"a kind beyond the stereo", library(), 5, 0, kBackupMemoryChLibrary},
        {"an input this console lacks", library(), kInputKind, 48, kBackupMemoryChLibrary},
        {"a matrix compressor", comp, kMatrixKind, 0, kBackupMemoryCoLibrary},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Slot 50 and the undo slot both hold entries.
        set(kInputFader, 0, 0, 100);
        ASSERT_EQ(c.library.store(kInputKind, 0, 50, kFlagsAll), kStatusOk);
        set(kInputFader, 0, 0, 200);
        ASSERT_EQ(c.library.store(kInputKind, 0, 50, kFlagsAll), kStatusOk);
        ASSERT_EQ(c.library.store(kInputKind, 0, 51, kFlagsAll), kStatusOk);
        const uint32_t size = c.library.itemSize();
        Bytes undo(size), stored(size);
        ASSERT_EQ(c.library.copyItem(0, undo.data(), size), kStatusOk);
        ASSERT_EQ(c.library.copyItem(50, stored.data(), size), kStatusOk);
        const int32_t now = get(c.backup, kNow, 0), undoKind = get(c.backup, kUndoKind, 0);
        const int32_t undoNum = get(c.backup, kUndoNum, 0);

        EXPECT_EQ(c.library.store(c.kind, c.index, 50, kFlagsAll), kStatusBadIndex);
        Bytes after(size);
        ASSERT_EQ(c.library.copyItem(0, after.data(), size), kStatusOk);
        EXPECT_EQ(after, undo);
        ASSERT_EQ(c.library.copyItem(50, after.data(), size), kStatusOk);
        EXPECT_EQ(after, stored);
        EXPECT_EQ(get(c.backup, kNow, 0), now);
        EXPECT_EQ(get(c.backup, kUndoKind, 0), undoKind);
        EXPECT_EQ(get(c.backup, kUndoNum, 0), undoNum);
    }
}

TEST_F(ChLibrary, TheLastRecallIsRecordedForTheAutomix)
{
    library().recordAutomixLast(kBusKind, 6, 44);
    EXPECT_EQ(get(kAutomixBusLib, 0, 6), 44);
    EXPECT_TRUE(el(kAutomixBusLib)->testFlags(6, 0, 2, false));
}

} // namespace
