#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/Collections.h"
#include "memory/store/ItemImage.h"
#include "memory/store/ItemLayouts.h"
#include "tests/memory/store/MemoryImageTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

class CollectionsTest : public MemoryImageTest
{
protected:
    CCollectionBase& collection(uint32_t index) const
    {
        return *dynamic_cast<CCollectionBase*>(memory.collection(index));
    }
    Bytes item(uint32_t index, uint32_t number) const
    {
        CCollectionBase& c = collection(index);
        Bytes image(c.itemSize());
        EXPECT_EQ(c.copyItem(number, image.data(), uint32_t(image.size())), kStatusOk);
        return image;
    }
};

TEST_F(CollectionsTest, TheFactoryBuildsTheSixCollectionsAtTheirPositions)
{
    struct Case
    {
        const char* what;
        uint32_t index;
        uint16_t items;
        uint16_t variant;
        uint16_t highest;
        uint32_t size;
    };
    const Case kCases[] = {
        {"program changes", kCollectionProgram, 1, 0, 0, 150},
        {"control changes", kCollectionControl, 1, 1, 4, 5494},
        {"user-defined layers", kCollectionUdefLayer, 4, 1, 1, 1894},
        {"user-defined keys", kCollectionUdefKey, 8, 1, 3, 62},
        {"setup memory", kCollectionSetup, 1, 6, 7, 3562},
        {"user-assignable layers", kCollectionAsgnLayer, 4, 0, 1, 54},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CCollectionBase& target = collection(c.index);
        EXPECT_TRUE(target.isInitialised());
        EXPECT_EQ(target.itemCount(), c.items);
        EXPECT_EQ(target.currentVariant(), c.variant);
        EXPECT_EQ(target.highestVariant(), c.highest);
        EXPECT_EQ(target.itemSize(), c.size);
        const Bytes image = item(c.index, c.items - 1u);
        EXPECT_EQ(readWord(image.data() + kImageVariantOffset), c.variant);
        EXPECT_TRUE(verifyChecksum(image.data(), 0, uint32_t(image.size())));
        // A collection's title run is never filled from a cell.
        EXPECT_EQ(std::string(image.begin(), image.begin() + 16), std::string(16, ' '));
        EXPECT_EQ(target.copyItem(c.items, Bytes(c.size).data(), c.size), kStatusBadIndex);
    }
    EXPECT_EQ(collection(kCollectionUdefLayer).variantSize(0), 2822u);
    EXPECT_EQ(collection(kCollectionAsgnLayer).variantSize(1), 62u);
    for (uint32_t index : {0u, 1u, 2u, 3u, 7u, 10u}) {
        SCOPED_TRACE(index);
        Bytes image(64);
        EXPECT_EQ(collection(index).copyItem(0, image.data(), 64), kStatusNotInitialised);
        EXPECT_EQ(collection(index).putItem(0, image.data(), 64, kFlagsAll, false), kStatusNotInitialised);
    }
}

// Where each setup parameter run lies in the console's setup dump.
TEST_F(CollectionsTest, TheSetupLayoutPlacesEveryRunAsTheConsoleDoes)
{
    struct Run
    {
        uint32_t element;
        uint32_t firstParam;
        uint32_t offset;
    };
    const Run kRuns[] = {
        {kSetupPreference, 0, 19},
        {kSetupDelayFunc, 0, 25},
        {kSetupGPIFunc, 0, 30},
        {kSetupEncoderFunc, 0, 54},
        {kSetupUserDefineBank, 0, 55},
        {kSetupXN520, 0, 56},
        {kSetupRemoteFunc, 0, 73},
        {kSetupTalkback, 0, 74},
        {kSetupTalkbackSlot, 0, 78},
        {kSetupTalkbackOmni, 0, 94},
        {kSetupMeterSetup, 0, 110},
        {kSetupMachineControl, 0, 119},
        {kAutomixCopyBank, 0, 215},
        {kAutomixEditBank, 0, 344},
        {kSetupMachineConfig, 0, 412},
        {kSetupTrackConfig, 0, 420},
        {kSetupMasterConfig, 0, 468},
        {kSetupPluginUDTPort, 0, 516},
        {kSetupRemote, 0, 526},
        {kSetupRemoteFreeChAss, 0, 539},
        {kSetupPortNameAD, 0, 587},
        {kSetupPortNameSlotIn, 0, 987},
        {kSetupPortNameD2TrIn, 0, 1627},
        {kSetupPortNameSlotOut, 0, 1707},
        {kSetupPortNameOmniOut, 0, 2347},
        {kSetupPortNameD2TrOut, 0, 2587},
        {kSetupDIOParam, 0, 2667},
        {kSetupDIODitherSlot, 0, 2737},
        {kSetupDIODitherD2Tr, 0, 2753},
        {kSetupDIOCascade, 0, 2756},
        {kSetupDIOTrackFormat, 0, 2803},
        {kSoloSafeInput, 0, 2805},
        {kSoloSafeBus, 0, 2811},
        {kSoloSafeAUX, 0, 2812},
        {kSoloSafeStereo, 0, 2813},
        {kSetupSolo, 0, 2814},
        {kSetupSoloChOn, 0, 2824},
        {kMuteSafeInput, 0, 2836},
        {kMuteSafeBus, 0, 2842},
        {kMuteSafeAUX, 0, 2843},
        {kMuteSafeStereo, 0, 2844},
        {kSetupAutomixSetup, 0, 2845},
        {kAutomixEditInput, 0, 2882},
        {kAutomixEditBus, 0, 2888},
        {kAutomixEditAUX, 0, 2889},
        {kAutomixEditStereo, 0, 2890},
        {kAutomixEditEffect, 0, 2891},
        {kAutomixEditRemote, 0, 2892},
        {kAutomixEditInputGroup, 0, 2893},
        {kAutomixEditOutputGroup, 0, 2894},
        {kAutomixEditParameter, 0, 2895},
        {kAutomixEdit, 0, 2952},
        {kAutomixSafeInput, 0, 2981},
        {kAutomixSafeBus, 0, 2987},
        {kAutomixSafeAUX, 0, 2988},
        {kAutomixSafeStereo, 0, 2989},
        {kAutomixSafeEffect, 0, 2990},
        {kAutomixSafeRemote, 0, 2991},
        {kAutomixSafeInputGroup, 0, 2992},
        {kAutomixSafeOutputGroup, 0, 2993},
        {kSetupNameAutoCopy, 0, 2994},
        {kSetupToHostSerial, 0, 2998},
        {kSetupMIDIRx, 0, 2999},
        {kSetupMIDITx, 0, 3002},
        {kSetupMIDIThruPort, 0, 3005},
        {kSetupDawCtrlPort, 0, 3009},
        {kSetupHlvxPort, 0, 3011},
        {kSetupTimeReference, 0, 3014},
        {kSetupTimeSignature, 0, 3020},
        {kSetupMIDITxEnable, 0, 3188},
        {kSetupMIDIRxEnable, 0, 3195},
        {kSetupMIDIOmniEnable, 0, 3201},
        {kSetupMIDIEchoEnable, 0, 3207},
        {kSetupMIDIControl, 0, 3213},
        {kBackupMonitor, 0, 3214},
        {kSetupMachineDaw, 0, 3238},
        {kSetupSurrBusAssign, 0, 3239},
        {kSetupGPIInFunc, 0, 3264},
        {kSetupMIDISetup, 0, 3276},
        {kSetupUserAssignLayer, 0, 3277},
        {kSetupMIDICasLink, 0, 3279},
        {kOutPortAttLevel, 0, 3281},
        {kGlobalRecallSafeIn, 0, 3329},
        {kGlobalRecallSafeBus, 0, 3335},
        {kGlobalRecallSafeAUX, 0, 3336},
        {kGlobalRecallSafeStereo, 0, 3337},
        {kGlobalRecallSafeEffect, 0, 3338},
        {kGlobalRecallSafeRemote, 0, 3339},
        {kGlobalRecallSafePlugIn, 0, 3340},
        {kGlobalRecallSafeXN520, 0, 3341},
        {kGlobalRecallSafeInMasterFader, 0, 3342},
        {kGlobalRecallSafeInMasterMute, 0, 3343},
        {kGlobalRecallSafeOutMasterFader, 0, 3344},
        {kGlobalRecallSafeOutMasterMute, 0, 3345},
        {kGlobalRecallSafeEnable, 0, 3346},
        {kGlobalInputFadeTime, 0, 3352},
        {kGlobalBusFadeTime, 0, 3448},
        {kGlobalAUXFadeTime, 0, 3464},
        {kGlobalStereoFadeTime, 0, 3480},
        {kGlobalInGroupFadeTime, 0, 3484},
        {kGlobalOutGroupFadeTime, 0, 3500},
        {kEsamSetup, 0, 3508},
        {kEsamMachine, 0, 3512},
        {kSetupCheckSum, 0, 3560},
    };
    const CCollectionBase& setup = collection(kCollectionSetup);
    for (const Run& r : kRuns) {
        SCOPED_TRACE(r.element);
        uint32_t offset = 0, bit = 0, channels = 0;
        ASSERT_EQ(setup.locate(6, r.element, r.firstParam, 0, offset, bit, channels), kStatusOk);
        EXPECT_EQ(offset, r.offset);
    }
}

TEST_F(CollectionsTest, EachCollectionTakesBackWhatItGave)
{
    struct Case
    {
        const char* what;
        uint32_t index;
        uint32_t item;
        uint32_t element;
        uint32_t param;
        uint32_t channel;
        int32_t value;
    };
    const Case kCases[] = {
        {"program change 100", kCollectionProgram, 0, kSetupPGMChangeTable, 0, 99, 17},
        {"control change of the last row", kCollectionControl, 0, kSetupCntrlChangeTable, 47, 113, 5},
        {"strip name of layer 3", kCollectionUdefLayer, 2, kSetupRemoteUDFBCName, 4, 2 * 16 + 7, 'K'},
        {"display format of layer 4", kCollectionUdefLayer, 3, kSetupRemoteUDFBDForm, 40, 3 * 16 + 15, 2},
        {"bank name of user key 8", kCollectionUdefKey, 7, kSetupUserDefine, 33, 7, 'M'},
        {"port name", kCollectionSetup, 0, kSetupPortNameSlotOut, 19, 31, 'x'},
        {"machine list", kCollectionSetup, 0, kEsamMachine, 0, 47, 1},
        {"assignable layer 4", kCollectionAsgnLayer, 3, kUserAssignableLayer, 15, 3, 33},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CElement* target = el(c.element);
        const int32_t before = target->getValue(c.channel, c.param);
        ASSERT_NE(before, c.value);
        set(c.element, c.param, c.channel, c.value);
        const Bytes image = item(c.index, c.item);
        set(c.element, c.param, c.channel, before);
        clearAllMarks();
        ASSERT_EQ(
            collection(c.index).putItem(c.item, image.data(), uint32_t(image.size()), kFlagsAllButTransmit, false),
            kStatusOk);
        EXPECT_EQ(get(c.element, c.param, c.channel), c.value);
        EXPECT_TRUE(target->testFlags(c.channel, c.param, kFlagNotify, false));
        EXPECT_FALSE(target->testFlags(c.channel, c.param, kFlagTransmit, false));
        EXPECT_EQ(item(c.index, c.item), image);
    }
}

TEST_F(CollectionsTest, ASetupImageNeverChangesTheCellsOfThisDesk)
{
    CCollectionBase& setup = collection(kCollectionSetup);
    Bytes image = item(kCollectionSetup, 0);
    const uint32_t length = uint32_t(image.size());
    struct Cell
    {
        uint32_t element;
        uint32_t param;
    };
    const Cell kKept[] = {{kSetupDIOParam, 46}, {kSetupDIOParam, 69}, {kSetupMeterSetup, 2},
                          {kSetupRemote, 2},    {kSetupSoloChOn, 0},  {kSetupAutomixSetup, 5},
                          {kBackupMonitor, 0},  {kBackupMonitor, 13}, {kBackupMonitor, 21}};
    const Cell kTaken[] = {{kSetupDIOParam, 45}, {kSetupSoloChOn, 1}, {kBackupMonitor, 14}, {kBackupMonitor, 20}};
    std::vector<int32_t> before;
    for (const Cell& c : kKept) {
        before.push_back(get(c.element, c.param, 0));
        const int32_t other = before.back() == el(c.element)->maxValue(c.param) ? el(c.element)->minValue(c.param)
                                                                                : el(c.element)->maxValue(c.param);
        ASSERT_EQ(setup.setImageValue(c.element, c.param, 0, other, image.data(), length), kStatusOk);
    }
    for (const Cell& c : kTaken) {
        const int32_t other = get(c.element, c.param, 0) == el(c.element)->maxValue(c.param)
            ? el(c.element)->minValue(c.param)
            : el(c.element)->maxValue(c.param);
        ASSERT_EQ(setup.setImageValue(c.element, c.param, 0, other, image.data(), length), kStatusOk);
    }
    fixChecksum(image.data(), length);
    ASSERT_EQ(setup.putItem(0, image.data(), length, kFlagsAllButTransmit, false), kStatusOk);
    for (size_t i = 0; i < std::size(kKept); ++i) {
        SCOPED_TRACE(testing::Message() << kKept[i].element << " p" << kKept[i].param);
        EXPECT_EQ(get(kKept[i].element, kKept[i].param, 0), before[i]);
    }
    for (const Cell& c : kTaken) {
        SCOPED_TRACE(testing::Message() << c.element << " p" << c.param);
        int32_t wanted = 0;
        ASSERT_EQ(setup.imageValue(c.element, c.param, 0, wanted, image.data(), length), kStatusOk);
        EXPECT_EQ(get(c.element, c.param, 0), wanted);
    }
}

TEST_F(CollectionsTest, AnOlderSetupImageIsConverted)
{
    CCollectionBase& setup = collection(kCollectionSetup);
    // Cells that the older layout lacks keep their live values.
    set(kEsamMachine, 0, 40, 1);
    set(kGlobalInGroupFadeTime, 0, 3, 250);
    set(kSetupPreference, 0, 47, 1);
    Bytes image(3454, 0);
    writeWord(image.data() + kImageVariantOffset, 2);
    const uint32_t length = uint32_t(image.size());
    // The recall-safe group mask was one byte.
    ASSERT_EQ(setup.setImageValue(kGlobalRecallSafeEnable, 2, 0, 0x2A, image.data(), length), kStatusOk);
    uint32_t offset = 0, bit = 0, channels = 0;
    ASSERT_EQ(setup.locate(2, kGlobalRecallSafeEnable, 2, 0, offset, bit, channels), kStatusOk);
    EXPECT_EQ(image[offset], 0x2A);
    ASSERT_EQ(setup.setImageValue(kSetupPortNameAD, 3, 0, 'Q', image.data(), length), kStatusOk);
    // The one-byte mask still sits in a 32-bit field of the console's dump, so everything behind
    // it keeps its place: the right stereo fade time is the last word before the checksum.
    EXPECT_EQ(setup.variantSize(2), 3454u);
    writeWord(image.data() + length - 4, 250);
    fixChecksum(image.data(), length);

    ASSERT_EQ(setup.putItem(0, image.data(), length, kFlagsAllButTransmit, false), kStatusOk);
    EXPECT_EQ(get(kGlobalRecallSafeEnable, 2, 0), 0x2A);
    EXPECT_EQ(get(kSetupPortNameAD, 3, 0), 'Q');
    EXPECT_EQ(get(kGlobalStereoFadeTime, 0, 1), 250);
    EXPECT_EQ(get(kEsamMachine, 0, 40), 1);
    EXPECT_EQ(get(kGlobalInGroupFadeTime, 0, 3), 250);
    EXPECT_EQ(get(kSetupPreference, 0, 47), 1);
    // An image shorter than its layout is refused before any of it is read, and so is a
    // variant without a layout.
    const uint32_t shortLength = setup.variantSize(2) - 2;
    fixChecksum(image.data(), shortLength);
    EXPECT_EQ(setup.putItem(0, image.data(), shortLength, kFlagsAllButTransmit, false), kStatusBadImage);
    writeWord(image.data() + kImageVariantOffset, 5);
    fixChecksum(image.data(), length);
    EXPECT_EQ(setup.putItem(0, image.data(), length, kFlagsAllButTransmit, false), kStatusBadLayout);
}

TEST_F(CollectionsTest, AnOlderUserLayerImageKeepsItsFirstSixteenStrips)
{
    CCollectionBase& layers = collection(kCollectionUdefLayer);
    Bytes image(2822, 0);
    writeWord(image.data() + kImageVariantOffset, 0);
    const uint32_t length = uint32_t(image.size());
    // Item 1 of the older layout: names of channels 24-47 of the old bank element.
    ASSERT_EQ(layers.setImageValue(kSetupRemoteUDFBCName, 0, 0, 'A', image.data(), length), kStatusOk);
    ASSERT_EQ(layers.setImageValue(kSetupRemoteUDFBCName, 0, 15, 'P', image.data(), length), kStatusOk);
    ASSERT_EQ(layers.setImageValue(kSetupRemoteUDFBCName, 0, 16, 'Z', image.data(), length), kStatusOk);
    ASSERT_EQ(layers.setImageValue(kSetupRemoteUDFBDForm, 47, 15, 3, image.data(), length), kStatusOk);
    fixChecksum(image.data(), length);
    const int32_t beyond = get(kSetupRemoteUDFBCName, 0, 32);
    ASSERT_EQ(layers.putItem(1, image.data(), length, kFlagsAllButTransmit, false), kStatusOk);
    EXPECT_EQ(get(kSetupRemoteUDFBCName, 0, 16), 'A');
    EXPECT_EQ(get(kSetupRemoteUDFBCName, 0, 31), 'P');
    EXPECT_EQ(get(kSetupRemoteUDFBDForm, 47, 31), 3);
    // Strip 17 of the old bank has no place: the next bank is untouched.
    EXPECT_EQ(get(kSetupRemoteUDFBCName, 0, 32), beyond);
}

TEST_F(CollectionsTest, AnAssignableLayerItemIsOneChannel)
{
    set(kUserAssignableLayer, 15, 3, 33);
    const Bytes image = item(kCollectionAsgnLayer, 3);
    int32_t value = 0;
    ASSERT_EQ(collection(kCollectionAsgnLayer)
                  .imageValue(kUserAssignableLayer, 15, 0, value, image.data(), uint32_t(image.size())),
              kStatusOk);
    EXPECT_EQ(value, 33);
    EXPECT_EQ(readWord(image.data() + 20 + 2 * 15), 33);
    // The older layout's strips 16-23 take one byte each and are dropped.
    Bytes old(62, 0);
    std::memcpy(old.data(), image.data(), 52);
    writeWord(old.data() + kImageVariantOffset, 1);
    writeWord(old.data() + 20 + 2 * 15, 34);
    std::memset(old.data() + 52, 0xFF, 8);
    fixChecksum(old.data(), 62);
    ASSERT_EQ(collection(kCollectionAsgnLayer).putItem(2, old.data(), 62, kFlagsAllButTransmit, false), kStatusOk);
    EXPECT_EQ(get(kUserAssignableLayer, 15, 2), 34);
    EXPECT_EQ(get(kUserAssignableLayer, 15, 3), 33);
}

} // namespace
