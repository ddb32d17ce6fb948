/*
 * Exercises four slot libraries (input patch, output patch, bus to stereo, surround monitor)
 * inside a complete memory image: byte layouts, slot numbering, factory data, conversion of older
 * images and what a recall does to the live elements. A value normally goes from a live element
 * into a slot image by store and back by recall; the conversion tests instead build an image by
 * hand, fix its checksum and hand it to putItem. Slot 0 receives the state a recall replaced, slot
 * 1 is the read-only initial data, and the slots from there up to 33 hold entries. The second
 * fixture adds the scene memory, whose current scene keeps a link to the patch entry in use, moved
 * by successful stores and recalls.
 */
#include "memory/model/ConsoleParams.h"
#include "memory/model/FactoryDataTable.h"
#include "memory/model/LevelCurves.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/ConsoleLibraries.h"
#include "memory/store/ItemImage.h"
#include "memory/store/ItemLayouts.h"
#include "memory/store/StoreStatus.h"
#include "tests/memory/store/MemoryImageTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using namespace SurrMonitorParam;
using namespace MonitorPatchParam;

// The helpers look at a slot through its stored image, while the inherited get() and set() work on
// live elements, so a test can tell what was kept from what is in use.
class ConsoleLibraries : public MemoryImageTest
{
protected:
    // Precondition: kind names a library that is a CConsoleLibrary. The cast yields null for
    // another type, and the result is dereferenced at once.
    CConsoleLibrary& library(uint32_t kind) const { return *dynamic_cast<CConsoleLibrary*>(memory.library(kind)); }
    // The buffer has the size of the current layout, so an entry that came in as an older variant
    // is seen here in its converted form. A failed copy is reported but the test goes on with
    // whatever the buffer holds.
    Bytes slot(uint32_t kind, uint32_t number) const
    {
        Bytes image(library(kind).itemSize());
        EXPECT_EQ(library(kind).copyItem(number, image.data(), uint32_t(image.size())), kStatusOk);
        return image;
    }
    int32_t slotValue(uint32_t kind, uint32_t number, uint32_t element, uint32_t param, uint32_t channel) const
    {
        int32_t value = -1;
        EXPECT_EQ(library(kind).slotValueAt(number, element, param, channel, value), kStatusOk);
        return value;
    }
    std::string title(uint32_t kind, uint32_t number) const
    {
        char text[kTitleTextBytes];
        library(kind).title(number, text);
        return text;
    }
    // Both work on the live elements: store fills the slot from them, recall writes the slot back
    // over them and leaves the replaced state in slot 0.
    ModelStatus store(uint32_t kind, uint32_t number) { return library(kind).store(0, 0, number, kFlagsAll); }
    ModelStatus recall(uint32_t kind, uint32_t number) { return library(kind).recall(0, 0, number, kFlagsAll); }
    // An image of an older layout variant, laid out by that variant's own table.
    Bytes oldImage(uint32_t kind, uint16_t variant) const
    {
        // All cells except title and variant word start at zero, and no checksum is set. Callers
        // must run fixChecksum after their last change and before putItem.
        Bytes image(library(kind).variantSize(variant));
        std::memcpy(image.data(), "Older entry     ", kImageTitleBytes);
        writeWord(image.data() + kImageVariantOffset, variant);
        return image;
    }
    void setIn(uint32_t kind, Bytes& image, uint32_t element, uint32_t param, uint32_t channel, int32_t value) const
    {
        // No variant is passed, so the library can only take the layout from the image itself.
        // That is why oldImage writes the variant word first, and why a test that wants a
        // different word must change it after its last setIn.
        const ModelStatus status =
            library(kind).setImageValue(element, param, channel, value, image.data(), uint32_t(image.size()));
        // Unchanged counts as success because a test may write the value a cell already holds. The
        // assertion only leaves this helper; the calling test continues.
        ASSERT_TRUE(status == kStatusOk || status == kStatusUnchanged) << status;
    }
};

// Each row asks locate for the byte offset of channel 0 in one variant's layout. The numbers are
// written out instead of being computed, so inserting, dropping or widening a table entry shows up
// as a shift. For example, the bus pairs at 19 sit directly before the bus to stereo cells at 20,
// and in surround variant 2 the second HPF is at 51, ahead of the patch at 108.
TEST_F(ConsoleLibraries, LayoutsHaveTheConsoleSizesAndPlaces)
{
    struct Case
    {
        const char* what;
        uint32_t kind;
        uint16_t variant;
        uint32_t size;
        uint32_t element;
        uint32_t param;
        uint32_t offset;
    };
    const Case cases[] = {
        {"input channel names", kLibraryInputPatch, 2, 1278, kInputChannelName, 0, 316},
        {"solo cascade", kLibraryInputPatch, 2, 1278, kSoloCascadeInput, 0, 312},
        {"stereo outputs", kLibraryOutputPatch, 2, 594, kStereoOut, 0, 248},
        {"stereo module name", kLibraryOutputPatch, 2, 594, kStereoOutModuleName, 0, 572},
        {"bus to stereo", kLibraryBusToStereo, 1, 48, kBusToStereo, 0, 20},
        {"bus pairs", kLibraryBusToStereo, 1, 48, kBusPair, 0, 19},
        {"surround patch, variant 2", kLibrarySurroundMonitor, 2, 176, kSetupSurrMonitorPatch, 0, 108},
        {"snap to SPL 85", kLibrarySurroundMonitor, 2, 176, kSetupSurrMonitor, kSnapToSPL85, 68},
        {"second HPF", kLibrarySurroundMonitor, 2, 176, kSetupSurrMonitor, kBassManageHPF2, 51},
        {"surround buses, variant 3", kLibrarySurroundMonitor, 3, 308, kSetupSurrMoniBus, 0, 72},
        {"surround patch, variant 4", kLibrarySurroundMonitor, 4, 242, kSetupSurrMonitorPatch, 0, 108},
        {"surround buses, variant 0", kLibrarySurroundMonitor, 0, 144, kSetupSurrMoniBus, 0, 52},
        {"surround patch, variant 1", kLibrarySurroundMonitor, 1, 126, kSetupSurrMonitorPatch, 0, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CConsoleLibrary& lib = library(c.kind);
        EXPECT_EQ(lib.variantSize(c.variant), c.size);
        uint32_t offset = 0, bit = 0, channels = 0;
        ASSERT_EQ(lib.locate(c.variant, c.element, c.param, 0, offset, bit, channels), kStatusOk);
        EXPECT_EQ(offset, c.offset);
    }
    // itemSize belongs to the current variant, which need not be the highest numbered one:
    // surround reports 176, the size of variant 2, although variants 3 and 4 were located above.
    EXPECT_EQ(library(kLibraryInputPatch).itemSize(), 1278u);
    EXPECT_EQ(library(kLibraryOutputPatch).itemSize(), 594u);
    EXPECT_EQ(library(kLibraryBusToStereo).itemSize(), 48u);
    EXPECT_EQ(library(kLibrarySurroundMonitor).itemSize(), 176u);
}

// Runs the same checks on each library, as they share the slot rules. Slot 2 has not been written,
// so its title is the placeholder text.
TEST_F(ConsoleLibraries, SlotsNumberFromZeroWithInitialDataInSlotOne)
{
    for (uint32_t kind : {kLibraryInputPatch, kLibraryOutputPatch, kLibraryBusToStereo, kLibrarySurroundMonitor}) {
        SCOPED_TRACE(kind);
        CConsoleLibrary& lib = library(kind);
        EXPECT_EQ(lib.slotCount(), 34u);
        EXPECT_EQ(title(kind, 1), "Initial Data    ");
        EXPECT_EQ(title(kind, 2), "[   No Data!   ]");
        char number[kSlotNumberTextBytes];
        // The number shown is one less than the slot index, padded to a fixed width: slot 1 reads
        // 0 and slot 33 reads 32. Slot 0 has no number and shows U instead.
        for (auto [slot, text] : {std::pair{0u, "  U."}, {1u, "  0."}, {2u, "  1."}, {33u, " 32."}}) {
            lib.slotNumberText(slot, number);
            EXPECT_STREQ(number, text);
        }
        // With 34 slots the last valid index is 33. Slot 1 exists but refuses writing, so it
        // answers with another status than index 34, which does not exist.
        EXPECT_EQ(store(kind, 1), kStatusReadOnly);
        EXPECT_EQ(store(kind, 34), kStatusBadIndex);
        EXPECT_EQ(store(kind, 33), kStatusOk);
        // A stored image must be complete in itself: it carries the variant it was laid out with
        // and a checksum that holds over its full length.
        const Bytes image = slot(kind, 33);
        EXPECT_EQ(readWord(image.data() + kImageVariantOffset), lib.currentVariant());
        EXPECT_TRUE(verifyChecksum(image.data(), 0, uint32_t(image.size())));
    }
}

// Compares slot 1 with the factory tables cell by cell, then checks that the live patch already
// matches them without a recall by the test.
TEST_F(ConsoleLibraries, InitialDataIsTheFactoryPatch)
{
    for (uint32_t channel : {0u, 16u, 32u, 44u, 47u})
        EXPECT_EQ(slotValue(kLibraryInputPatch, 1, kChannelInput, 0, channel), kFactoryInputPatch[channel]);
    // The expected value depends on parameter 9 alone; channel 1 plays no part in it. For the
    // digital output below it is the other way round, and the channel is the argument.
    EXPECT_EQ(slotValue(kLibraryOutputPatch, 1, kSlotOutput, 9, 1), factorySlotOutput(9));
    EXPECT_EQ(slotValue(kLibraryOutputPatch, 1, kOmniOutput, 0, 11), kFactoryOmniOutputPatch[11]);
    EXPECT_EQ(slotValue(kLibraryOutputPatch, 1, kDigital2trOut, 0, 3), factoryDigital2trOutput(3));
    EXPECT_EQ(slotValue(kLibraryOutputPatch, 1, kStereoOut, 0, 1), 10);
    // Every reset recalls it into the current patch.
    EXPECT_EQ(get(kChannelInput, 0, 44), kFactoryInputPatch[44]);
    EXPECT_EQ(get(kOmniOutput, 0, 0), kFactoryOmniOutputPatch[0]);
    // The other libraries' factory state is the element defaults.
    EXPECT_EQ(slotValue(kLibraryBusToStereo, 1, kBusToStereo, 1, 5), el(kBusToStereo)->defaultValue(1));
    EXPECT_EQ(slotValue(kLibrarySurroundMonitor, 1, kSetupSurrMonitor, kBassManageHPF, 0),
              el(kSetupSurrMonitor)->defaultValue(kBassManageHPF));
}

// The live value must differ from the stored one at the moment of recall, or neither the recall
// nor the undo would prove anything. For the bus level, 600 is stored and 300 set afterwards;
// recalling slot 5 gives 600, and recalling slot 0 gives 300 again.
TEST_F(ConsoleLibraries, EntriesRecallWhatWasStored)
{
    struct Case
    {
        const char* what;
        uint32_t kind;
        uint32_t element;
        uint32_t param;
        uint32_t channel;
        int32_t stored;
        int32_t changed;
    };
    // Name cells hold one character per parameter, so parameter 5 of channel 47 is the sixth
    // letter of that channel's name.
    const Case cases[] = {
        {"input patch", kLibraryInputPatch, kChannelInput, 0, 7, 30, 31},
        {"input name", kLibraryInputPatch, kInputChannelName, 5, 47, 'K', 'Q'},
        {"output patch", kLibraryOutputPatch, kDirectOut, 0, 40, 12, 13},
        {"output module name", kLibraryOutputPatch, kAUXModuleName, 19, 7, 'Z', 'Y'},
        {"bus to stereo level", kLibraryBusToStereo, kBusToStereo, 1, 5, 600, 300},
        {"surround bus", kLibrarySurroundMonitor, kSetupSurrMoniBus, 0, 6, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(c.element, c.param, c.channel, c.stored);
        ASSERT_EQ(store(c.kind, 5), kStatusOk);
        set(c.element, c.param, c.channel, c.changed);
        ASSERT_EQ(recall(c.kind, 5), kStatusOk);
        EXPECT_EQ(get(c.element, c.param, c.channel), c.stored);
        // The undo slot holds what the recall replaced.
        ASSERT_EQ(recall(c.kind, 0), kStatusOk);
        EXPECT_EQ(get(c.element, c.param, c.channel), c.changed);
    }
}

// The entry holds 1 and 700 for bus 0, and 0 and 300 for bus 1. Unpaired, a recall gives each bus
// its own values. Paired, bus 1 must end with bus 0's 1 and 700, whatever the entry says for it.
TEST_F(ConsoleLibraries, PairedBusesEndAsTheFirstBusOfThePairWasStored)
{
    Bytes image = slot(kLibraryBusToStereo, 1);
    setIn(kLibraryBusToStereo, image, kBusToStereo, 0, 0, 1);
    setIn(kLibraryBusToStereo, image, kBusToStereo, 1, 0, 700);
    setIn(kLibraryBusToStereo, image, kBusToStereo, 0, 1, 0);
    setIn(kLibraryBusToStereo, image, kBusToStereo, 1, 1, 300);
    // The checksum covers the cells just edited, so it is recomputed after the last of them and
    // before the image is handed over.
    fixChecksum(image.data(), uint32_t(image.size()));
    ASSERT_EQ(library(kLibraryBusToStereo).putItem(5, image.data(), uint32_t(image.size()), kFlagsAll, false),
              kStatusOk);

    ASSERT_EQ(recall(kLibraryBusToStereo, 5), kStatusOk);
    EXPECT_EQ(get(kBusToStereo, 1, 0), 700);
    EXPECT_EQ(get(kBusToStereo, 1, 1), 300) << "unpaired, each bus keeps its own entry";

    // The pair is set on the live element, after the first recall; the entry in slot 5 stays as it
    // was.
    ASSERT_EQ(el(kBusPair)->setValue(0, 0, 1, kFlagsAll), kStatusOk);
    // Both buses are moved to 0 and 100, values the entry does not hold for the first bus, so the
    // results below cannot be left over from the first recall.
    for (uint32_t bus : {0u, 1u}) {
        set(kBusToStereo, 0, bus, 0);
        set(kBusToStereo, 1, bus, 100);
    }
    // Setting the pair and the buses may leave marks of its own. They are cleared so that the
    // flags tested below come from the recall.
    clearAllMarks();
    ASSERT_EQ(recall(kLibraryBusToStereo, 5), kStatusOk);
    for (uint32_t bus : {0u, 1u}) {
        SCOPED_TRACE(bus);
        EXPECT_EQ(get(kBusToStereo, 0, bus), 1);
        EXPECT_EQ(get(kBusToStereo, 1, bus), 700);
    }
    EXPECT_FALSE(el(kBusToStereo)->testFlags(0, 1, kFlagTransmit, false)) << "a recall sends nothing";
    // The level of bus 1 went from 100 to 700, so the change is still marked for notification even
    // though it is not marked for sending.
    EXPECT_TRUE(el(kBusToStereo)->testFlags(0, 1, kFlagNotify, false));
}

// A level of 255 in a variant 0 image must come out of the slot as the value levelCurveA8to10
// gives for it, not as 255. The expected number is taken from the same curve, so this checks that
// the conversion is applied, not the curve's own figures. The title passes through unaltered.
TEST_F(ConsoleLibraries, BusToStereoLevelsOfTheOldestLayoutAreConverted)
{
    Bytes image = oldImage(kLibraryBusToStereo, 0);
    setIn(kLibraryBusToStereo, image, kBusToStereo, 1, 3, 255);
    fixChecksum(image.data(), uint32_t(image.size()));
    ASSERT_EQ(library(kLibraryBusToStereo).putItem(6, image.data(), uint32_t(image.size()), kFlagsAll, false),
              kStatusOk);
    int32_t expected = 0;
    ASSERT_EQ(levelCurveA8to10(255, expected), 0);
    EXPECT_EQ(slotValue(kLibraryBusToStereo, 6, kBusToStereo, 1, 3), expected);
    EXPECT_EQ(title(kLibraryBusToStereo, 6), "Older entry     ");
}

// A version word of 0 is ambiguous, and the length decides: 126 bytes means the variant 1 layout.
// The image is therefore built as variant 1, and only then is its word set to 0.
TEST_F(ConsoleLibraries, OldSurroundImageOfVersionZeroConvertsAsVariantOne)
{
    Bytes image = oldImage(kLibrarySurroundMonitor, 1);
    ASSERT_EQ(image.size(), 126u);
    // Channel 0 gets 1 to 6 in order, so each converted cell shows which source it came from.
    // Channel 1 gets a 4 in the first cell, to show that channels are converted separately.
    for (uint32_t k = 0; k < 6; ++k)
        setIn(kLibrarySurroundMonitor, image, kSetupSurrMonitorPatch, kSurrMonitorPatchCh1 + k, 0, int32_t(k + 1));
    setIn(kLibrarySurroundMonitor, image, kSetupSurrMonitorPatch, kSurrMonitorPatchCh1, 1, 4);
    setIn(kLibrarySurroundMonitor, image, kSetupSurrMonitor, kBassManageHPF, 0, 3);
    // This has to follow the setIn calls, which need the image to identify itself as variant 1,
    // and to precede the checksum, which covers this word.
    writeWord(image.data() + kImageVariantOffset, 0);
    fixChecksum(image.data(), uint32_t(image.size()));
    ASSERT_EQ(library(kLibrarySurroundMonitor).putItem(7, image.data(), uint32_t(image.size()), kFlagsAll, false),
              kStatusOk);

    const auto patch = [&](uint32_t param, uint32_t channel) {
        return slotValue(kLibrarySurroundMonitor, 7, kSetupSurrMonitorPatch, param, channel);
    };
    // The one patch of the old layout is copied into three patches of the current one, so its
    // first cell, 1 on channel 0 and 4 on channel 1, turns up in each.
    for (uint32_t target : {kSurrStMonitorPatchCh1, kSurr31MonitorPatchCh1, kSurr61MonitorPatchCh1}) {
        EXPECT_EQ(patch(target, 0), 1);
        EXPECT_EQ(patch(target, 1), 4);
    }
    // Cells keep their position: the fourth source cell held 4 and the sixth held 6.
    EXPECT_EQ(patch(kSurr31MonitorPatchCh1 + 3, 0), 4);
    EXPECT_EQ(patch(kSurr61MonitorPatchCh1 + 5, 0), 6);
    // The third stereo cell gets no value from the old patch and matches the initial data in slot
    // 1, not the 3 found at that position in the source.
    EXPECT_EQ(patch(kSurrStMonitorPatchCh1 + 2, 0),
              slotValue(kLibrarySurroundMonitor, 1, kSetupSurrMonitorPatch, kSurrStMonitorPatchCh1 + 2, 0))
        << "the stereo patch takes two channels only";
    // The old layout's single HPF value, 3, is likewise copied to the second and third HPF.
    EXPECT_EQ(slotValue(kLibrarySurroundMonitor, 7, kSetupSurrMonitor, kBassManageHPF2, 0), 3);
    EXPECT_EQ(slotValue(kLibrarySurroundMonitor, 7, kSetupSurrMonitor, kBassManageHPF3, 0), 3);
    // The slot keeps the converted image, not the one handed in: 126 bytes have become 176, with
    // the current variant word and a fresh checksum.
    const Bytes kept = slot(kLibrarySurroundMonitor, 7);
    EXPECT_EQ(kept.size(), 176u);
    EXPECT_EQ(readWord(kept.data() + kImageVariantOffset), kSurroundMonitorCurrentVariant);
    EXPECT_TRUE(verifyChecksum(kept.data(), 0, uint32_t(kept.size())));

    // Any other length of version 0 is read as variant 0, which is 144 bytes long.
    Bytes cut(image.begin(), image.end() - 2);
    // The cut image is 124 bytes long and gets a valid checksum, so the refusal comes from its
    // length and not from a bad sum.
    fixChecksum(cut.data(), uint32_t(cut.size()));
    EXPECT_EQ(library(kLibrarySurroundMonitor).putItem(8, cut.data(), uint32_t(cut.size()), kFlagsAll, false),
              kStatusBadImage);
}

// The patch cell returns to its stored 3, while the oscillator stays on at 1 although the entry
// was stored with it at 0. The rotation flag ends at 0, not at the 1 set before the store.
TEST_F(ConsoleLibraries, SurroundRecallLeavesTheSpeakerOscillatorAlone)
{
    set(kSetupSurrMonitor, kSpeakerOscOn, 0, 0);
    set(kSetupSurrMonitor, kSpeakerOscRotOn, 0, 1);
    set(kSetupSurrMonitorPatch, kSurr61MonitorPatchCh1, 1, 3);
    ASSERT_EQ(store(kLibrarySurroundMonitor, 4), kStatusOk);
    set(kSetupSurrMonitor, kSpeakerOscOn, 0, 1);
    set(kSetupSurrMonitorPatch, kSurr61MonitorPatchCh1, 1, 5);
    ASSERT_EQ(recall(kLibrarySurroundMonitor, 4), kStatusOk);
    EXPECT_EQ(get(kSetupSurrMonitorPatch, kSurr61MonitorPatchCh1, 1), 3);
    EXPECT_EQ(get(kSetupSurrMonitor, kSpeakerOscOn, 0), 1);
    EXPECT_EQ(get(kSetupSurrMonitor, kSpeakerOscRotOn, 0), 0);

    struct Case
    {
        uint32_t element;
        uint32_t param;
        bool passes;
    };
    // The filter must look at element and parameter together: the parameter number of
    // kSpeakerOscOn is blocked on kSetupSurrMonitor but passes on kSetupSurrMoniBus.
    for (const Case& c :
         {Case{kSetupSurrMonitor, kSpeakerOscOn, false}, Case{kSetupSurrMonitor, kSpeakerOscRotOn, false},
          Case{kSetupSurrMonitor, kSnapToSPL85, true}, Case{kSetupSurrMoniBus, kSpeakerOscOn, true}}) {
        SCOPED_TRACE(c.param);
        EXPECT_EQ(CSurroundMonitorLibrary::surroundMonitorRecallFilter(memory.elements(), c.element, c.param, 0, 0,
                                                                       kFlagsAll),
                  c.passes);
    }
}

// After a recall the snap flag is worked out from the monitor level and the calibrated level,
// provided SPL 85 is on. Levels must match, as 90 and 90 do while 90 and 91 do not, except that
// 127 and 126 count as equal at the top.
TEST_F(ConsoleLibraries, SurroundRecallSnapsToSpl85WhenTheLevelIsCalibrated)
{
    struct Case
    {
        const char* what;
        int32_t spl85;
        int32_t level;
        int32_t calibrated;
        int32_t snap;
    };
    const Case cases[] = {
        {"level at the calibration", 1, 90, 90, 1},
        {"both at the top", 1, 127, 126, 1},
        {"level elsewhere", 1, 90, 91, 0},
        {"SPL 85 off", 0, 90, 90, 0},
    };
    // The snap flag is stored as 0, so a 1 after the recall was derived and not read from the
    // entry. The monitor level is set only after the store, so it is the live level that is
    // compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(kSetupSurrMonitor, kSurrMonitorSPL85, 0, c.spl85);
        set(kSetupSurrMonitor, kMonitorSurrSPL85Level, 0, c.calibrated);
        set(kSetupSurrMonitor, kSnapToSPL85, 0, 0);
        ASSERT_EQ(store(kLibrarySurroundMonitor, 9), kStatusOk);
        set(kBackupMonitor, MonitorParam::kMonitorSurrLevel, 0, c.level);
        ASSERT_EQ(recall(kLibrarySurroundMonitor, 9), kStatusOk);
        EXPECT_EQ(get(kSetupSurrMonitor, kSnapToSPL85, 0), c.snap);
    }
}

} // namespace

namespace {

// The patch libraries and the scene memory: the current scene names the patch entries in use,
// a stored scene keeps them, and its recall and undo bring them back.
class PatchLinks : public MemoryImageTest
{
protected:
    // The base class is enough here, since these tests use only store, recall and protection. As
    // above, kind must name a library of that type.
    CLibraryBase& library(uint32_t kind) const { return *dynamic_cast<CLibraryBase*>(memory.library(kind)); }
    CLibraryBase& inPatch() const { return library(kLibraryInputPatch); }
    CLibraryBase& outPatch() const { return library(kLibraryOutputPatch); }
    // The cast is unchecked, so sceneMemory() must really return a CSceneMemory; a different type
    // would not show up as null.
    CSceneMemory& scenes() const { return *static_cast<CSceneMemory*>(memory.sceneMemory()); }
    int32_t source(uint32_t channel) const { return get(kChannelInput, 0, channel); }
    void setSource(uint32_t channel, int32_t value) { set(kChannelInput, 0, channel, value); }
};

// Both store and recall make their slot the current link: storing 3 and 5 gives 3, then 5, and
// recalling 3 gives 3 again. Source 30 belongs to entry 3 and 31 to entry 5, so link and patch
// data can be checked against each other.
TEST_F(PatchLinks, TheCurrentSceneNamesThePatchEntryInUseAndUndoGivesTheOneBefore)
{
    CLibraryBase& patches = inPatch();
    EXPECT_EQ(scenes().currentInLink(), 0) << "the reset links the current scene to nothing";
    setSource(7, 30);
    ASSERT_EQ(patches.store(0, 0, 3, kFlagsAll), kStatusOk);
    EXPECT_EQ(scenes().currentInLink(), 3);
    setSource(7, 31);
    ASSERT_EQ(patches.store(0, 0, 5, kFlagsAll), kStatusOk);
    EXPECT_EQ(scenes().currentInLink(), 5);
    ASSERT_EQ(patches.recall(0, 0, 3, kFlagsAll), kStatusOk);
    EXPECT_EQ(scenes().currentInLink(), 3);

    // Entry 3 is in use here, so this recall puts both its data and its link number into the undo
    // state that slot 0 returns below.
    ASSERT_EQ(patches.recall(0, 0, 5, kFlagsAll), kStatusOk);
    EXPECT_EQ(scenes().currentInLink(), 5);
    EXPECT_EQ(source(7), 31);
    ASSERT_EQ(patches.recall(0, 0, 0, kFlagsAll), kStatusOk);
    EXPECT_EQ(scenes().currentInLink(), 3) << "undo names the entry in use before slot 5 was recalled";
    EXPECT_EQ(source(7), 30);
    EXPECT_EQ(scenes().currentOutLink(), 0) << "the output link is the output patch's";
}

// Entry 6 must be stored before it is protected, and entry 4 recalled afterwards. Without that
// recall the link would already be 6, and a refused store to 6 that still moved it would go
// unnoticed.
TEST_F(PatchLinks, ARefusedOperationLeavesTheLinkAlone)
{
    CLibraryBase& patches = outPatch();
    ASSERT_EQ(patches.store(0, 0, 4, kFlagsAll), kStatusOk);
    ASSERT_EQ(scenes().currentOutLink(), 4);
    ASSERT_EQ(patches.store(0, 0, 6, kFlagsAll), kStatusOk);
    ASSERT_EQ(patches.setProtect(6, true, kFlagsAll), kStatusOk);
    ASSERT_EQ(patches.recall(0, 0, 4, kFlagsAll), kStatusOk);

    struct Case
    {
        const char* what;
        bool store;
        uint32_t slot;
        ModelStatus status;
    };
    const Case cases[] = {
        {"store onto the preset", true, 1, kStatusReadOnly},
        {"store onto a protected entry", true, 6, kStatusProtected},
        {"store past the last slot", true, 34, kStatusBadIndex},
        {"recall of an empty slot", false, 20, kStatusNoData},
    };
    // The link is not set again between cases, so one that moved it would also fail the cases
    // after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.store ? patches.store(0, 0, c.slot, kFlagsAll) : patches.recall(0, 0, c.slot, kFlagsAll), c.status);
        EXPECT_EQ(scenes().currentOutLink(), 4);
    }
    EXPECT_EQ(scenes().currentInLink(), 0);
}

// Scene 10 is stored while input entry 5 and output entry 9 are in use. The links are then moved
// to 3 and 4, so the recall has to bring back both numbers and, for the input, the data of entry 5
// as well: source 7 goes from 30 to 31.
TEST_F(PatchLinks, ASceneRecallBringsBackThePatchEntriesItWasStoredWith)
{
    setSource(7, 30);
    ASSERT_EQ(inPatch().store(0, 0, 3, kFlagsAll), kStatusOk);
    setSource(7, 31);
    ASSERT_EQ(inPatch().store(0, 0, 5, kFlagsAll), kStatusOk);
    ASSERT_EQ(outPatch().store(0, 0, 9, kFlagsAll), kStatusOk);
    ASSERT_EQ(scenes().store(0, 0, 10, kFlagsAll), kStatusOk);
    ASSERT_EQ(inPatch().recall(0, 0, 3, kFlagsAll), kStatusOk);
    ASSERT_EQ(outPatch().store(0, 0, 4, kFlagsAll), kStatusOk);
    ASSERT_EQ(source(7), 30);

    ASSERT_EQ(scenes().recall(0, 0, 10, kFlagsAll), kStatusOk);
    EXPECT_EQ(scenes().currentInLink(), 5);
    EXPECT_EQ(scenes().currentOutLink(), 9);
    EXPECT_EQ(source(7), 31) << "the scene recalled input patch 5 with it";
    // Undoing the scene must reverse the patch recall it caused, so the link and the source value
    // both return to those of entry 3.
    ASSERT_EQ(scenes().recall(0, 0, 0, kFlagsAll), kStatusOk);
    EXPECT_EQ(scenes().currentInLink(), 3) << "the scene undo gives back the patch in use before";
    EXPECT_EQ(source(7), 30);
}

} // namespace
