/*
 * Checks the static element and parameter-type tables, and the byte layouts that follow from them,
 * against expected figures. CElementDescParser turns an element number into its record, the record
 * gives a type index for each parameter, and typeOf follows that index to the storage kind, range
 * and default. The tests that walk the raw table and bound the indexes cover what the other
 * lookups rely on. Offsets in the scene image come from a CMixerMemory, while those in item images
 * are worked out by packOffsets from the storage kinds alone.
 */
#include "memory/model/CElement.h"
#include "memory/model/CElementDescParser.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ElementTables.h"
#include "tests/support/FakePlacementRule.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Goes from a parameter to its type in two steps, as a record keeps only an index into the shared
// type table. Neither step checks its index here, so param must be below desc.paramCount().
const ParamTypeDesc& typeOf(const ElementDesc& desc, uint32_t param) { return kParamTypeTable[desc.paramType(param)]; }

// Walks the raw words without the parser, so that a wrong parameter count shows by itself. Word 0
// holds the element count and the first record starts at word 1. A record is three words plus one
// per parameter, so a first record with 2 parameters puts the next one at word 6.
TEST(ElementTables, RecordsWalkToTheEndOfTheTable)
{
    ASSERT_EQ(kElementDescTable[0], kElementCount);
    uint32_t word = 1;
    uint32_t params = 0;
    for (uint32_t e = 0; e < kElementCount; ++e) {
        // The count sits in the low 16 bits of the record's third word. Without the mask, whatever
        // the upper half holds would throw off the start of the next record.
        const uint32_t paramCount = kElementDescTable[word + 2] & 0xFFFF;
        params += paramCount;
        word += paramCount + 3;
        // After the last record the position may equal the table's length, hence less-or-equal.
        // Each start depends on the counts before it, so the walk stops at the first overrun.
        ASSERT_LE(word, kElementDescTableWords) << e;
    }
    // The walk has to end exactly at the table's end; the check in the loop alone would let it
    // pass with words left over behind the last record.
    EXPECT_EQ(word * 4, kElementDescTableBytes);
    // StorageKindCounts arrives at the same total: 1090 + 868 + 750 + 406 + 103 + 6 + 70 = 3293. A
    // parameter added or removed has to be entered in both tests.
    EXPECT_EQ(params, 3293u);
}

// Bounds the two indexes that a record keeps for each parameter. typeOf trusts the first of them,
// so a type number of kParamTypeCount or more would lead it past the types that the table counts.
TEST(ElementTables, EveryParameterHasAValidTypeAndGroup)
{
    const CElementDescParser parser;
    for (uint32_t e = 0; e < kElementCount; ++e) {
        SCOPED_TRACE(e);
        const ElementDesc desc = parser.record(e);
        // Group numbers count from 0, so a parameter of an element without groups could not have a
        // valid one; with a single group the only number accepted is 0.
        ASSERT_GE(desc.groupCount(), 1);
        for (uint32_t p = 0; p < desc.paramCount(); ++p) {
            EXPECT_LT(desc.paramType(p), kParamTypeCount);
            EXPECT_LT(desc.paramGroup(p), desc.groupCount());
        }
        const uint32_t flags = desc.flags();
        EXPECT_EQ(flags & 0x03FFE000u, 0u) << "bits 13-25 are zero";
        EXPECT_EQ(flags & (1u << 10), 0u) << "no element keeps flag kind 1024";
    }
}

// Counts storage kinds in two ways: once per parameter of each element, and once per entry of the
// type table. The two move separately. Giving a parameter another existing type of the same kind
// changes neither map, but it can change how many types are left unreferenced.
TEST(ElementTables, StorageKindCounts)
{
    // The moving source's four offsets hold 32 bits, and the gain-reduction source and the input
    // meters' kind each have a type of their own (types no element used before), so four
    // parameters moved from 16 to 32 bits and two from a bit to 8 bits; the input delay's mix,
    // which runs negative, took a signed 8-bit type no element used, of the same width; and
    // cells whose windows draw them narrower than the type they shared (insert positions,
    // gate key-in, patch sources) took unused types of the same width.
    const std::map<uint32_t, uint32_t> paramsExpected = {
        {kStorageBit, 1090}, {kStorageU8, 868}, {kStorageS8, 750}, {kStorageU16, 406},
        {kStorageS16, 103},  {kStorageU32, 6},  {kStorageS32, 70},
    };
    const std::map<uint32_t, uint32_t> typesExpected = {
        {kStorageBit, 360}, {kStorageU8, 391}, {kStorageS8, 112}, {kStorageU16, 98},
        {kStorageS16, 27},  {kStorageU32, 2},  {kStorageS32, 17},
    };
    const CElementDescParser parser;
    // A kind gets its entry at its first use, starting from 0, so a kind that the expected map
    // lacks makes the comparison fail too.
    std::map<uint32_t, uint32_t> params;
    // A set, because a type counts as used once, however many parameters name it.
    std::set<uint32_t> referenced;
    for (uint32_t e = 0; e < kElementCount; ++e) {
        const ElementDesc desc = parser.record(e);
        for (uint32_t p = 0; p < desc.paramCount(); ++p) {
            ++params[typeOf(desc, p).storageKind];
            referenced.insert(desc.paramType(p));
        }
    }
    std::map<uint32_t, uint32_t> types;
    uint32_t constants = 0;
    for (const ParamTypeDesc& type : kParamTypeTable) {
        ++types[type.storageKind];
        // The comparison adds 1 or 0. A type whose minimum equals its maximum allows a single
        // value, as the scene version's 6 to 6 does.
        constants += type.min == type.max;
    }
    EXPECT_EQ(params, paramsExpected);
    EXPECT_EQ(types, typesExpected);
    // A parameter that takes over a spare type lowers this figure, and one that gives up the last
    // use of its type raises it, even when both maps above stay the same.
    EXPECT_EQ(kParamTypeCount - referenced.size(), 11u);
    EXPECT_EQ(constants, 25u);
}

// Looks at the type table directly, so types that no parameter uses are held to the rule as well.
TEST(ElementTables, DefaultsLieInTheirRangesButTheMeter)
{
    uint32_t unclamped = 0;
    for (uint32_t t = 0; t < kParamTypeCount; ++t) {
        const ParamTypeDesc& type = kParamTypeTable[t];
        // An unsigned 32-bit maximum with every bit set reads as -1 when taken as signed, and a
        // signed comparison would then put a default of 0 above it. Such a type is counted and
        // passed over.
        if (type.storageKind == kStorageU32 && type.max == -1) {
            ++unclamped;
            continue;
        }
        EXPECT_LE(type.min, type.defaultValue) << t;
        EXPECT_LE(type.defaultValue, type.max) << t;
    }
    // Fixing the count at one keeps the exemption from spreading: a second type with this maximum
    // would skip the range check, and fails here instead.
    EXPECT_EQ(unclamped, 1u);
}

// Spot-checks chosen parameters against their kind, range and default. Similar controls may differ
// in a single field: parameter 0 of the faders listed runs from 0 to 1023 each time, but its
// default is 0 for input and stereo, 1023 for bus, AUX and matrix, and 823 for the group masters.
TEST(ElementTables, TellingParameterTypes)
{
    struct Case
    {
        uint32_t element;
        uint32_t param;
        // One of the kStorage codes, whose low byte packOffsets takes as the width in bytes, with
        // 0 for a bit.
        uint32_t kind;
        // Both ends are inclusive, so a constant is written with equal ends, such as 48 to 48 for
        // kNumModules parameter 0.
        int32_t min;
        int32_t max;
        int32_t defaultValue;
    };
    // Characters are signed 8-bit numbers from 32 to 122, in ASCII the space to the lower-case z,
    // so a default can be written as a letter: 'I' is 73. The cells of kOperationLock are
    // narrower, 48 to 57, which are the digits '0' to '9'. Several elements have two rows, such as
    // kGEQ with 4 and 34, to check two parameters that should agree.
    const Case cases[] = {
        {kInputFader, 0, kStorageU16, 0, 1023, 0},
        {kStereoFader, 0, kStorageU16, 0, 1023, 0},
        {kBusFader, 0, kStorageU16, 0, 1023, 1023},
        {kAUXFader, 0, kStorageU16, 0, 1023, 1023},
        {kMatrixFader, 0, kStorageU16, 0, 1023, 1023},
        {kInFaderGrpMaster, 0, kStorageU16, 0, 1023, 823},
        {kOutFaderGrpMaster, 0, kStorageU16, 0, 1023, 823},
        {kInputFader, 1, kStorageU16, 0, 300, 0},
        {kInputChannelOn, 0, kStorageBit, 0, 1, 1},
        {kStereoChannelOn, 0, kStorageBit, 0, 1, 1},
        {kInputChannelPan, 0, kStorageS8, -63, 63, 0},
        {kInputEQ, 3, kStorageS16, -180, 180, 0},
        {kBusEQ, 13, kStorageS16, -180, 180, 0},
        {kInputEQ, 2, kStorageU8, 5, 124, 36},
        {kInputEQ, 6, kStorageU8, 5, 124, 72},
        {kInputEQ, 9, kStorageU8, 5, 124, 96},
        {kStereoEQ, 12, kStorageU8, 5, 124, 112},
        {kGEQ, 4, kStorageS16, -240, 150, 0},
        {kGEQ, 34, kStorageS16, -240, 150, 0},
        {kEffect, 16, kStorageU16, 0, 16383, 0},
        {kEffect, 47, kStorageU16, 0, 16383, 0},
        {kInputChannelName, 0, kStorageS8, 32, 122, 32},
        {kBusModuleName, 19, kStorageS8, 32, 122, 32},
        {kSceneTitle, 0, kStorageS8, 32, 122, 'I'},
        {kSceneTitle, 15, kStorageS8, 32, 122, ' '},
        {kEffect, 0, kStorageS8, 32, 122, 'R'},
        {kEffect, 7, kStorageS8, 32, 122, 'H'},
        {kSceneVersion, 0, kStorageU16, 6, 6, 6},
        {kNumModules, 0, kStorageU16, 48, 48, 48},
        {kNumModules, 3, kStorageU16, 0, 0, 0},
        {kNumModules, 9, kStorageU16, 4, 4, 4},
        {kSceneCheckSum, 0, kStorageU16, 0, 65535, 0},
        {kSetupCheckSum, 0, kStorageU16, 0, 65535, 0},
        {kAutomixInfo, 1, kStorageS32, 0, 3106816, 0},
        {kAutomixInfo, 2, kStorageS32, 0, 3106816, 3106816},
        {kAutomixInfo, 3, kStorageS32, 0, 3106816, 3106816},
        {kBackupMemoryScene, 0, kStorageU8, 0, 100, 1},
        {kBackupMemoryScene, 1, kStorageU8, 0, 100, 1},
        {kHlvxWindow, 0, kStorageU8, 0, 2, 0},
        {kHlvxWindow, 9, kStorageU8, 0, 2, 0},
        {kHlvxWindow, 10, kStorageBit, 0, 0, 0},
        {kHlvxWindow, 11, kStorageBit, 0, 0, 0},
        {kOperationLock, 0, kStorageS8, 48, 57, 48},
        {kOperationLock, 3, kStorageS8, 48, 57, 48},
        {kMeterInputRaw, 0, kStorageU16, 0, 16383, 0},
        {kInputEQ, 1, kStorageU8, 0, 44, 41},
        {kInputEQ, 11, kStorageU8, 0, 43, 42},
        {kInputComp, 6, kStorageU8, 0, 15, 6},
        {kBackupLCDCursorPos, 0, kStorageU16, 0, 65535, 0},
        {kSceneRecallSafeEnable, 2, kStorageS32, 0, 1023, 0},
        // What the effect units keep: the moving source's transit and end as differences of
        // 27-bit tick counts, any gain-reduction source and frame-rate code the console sends
        // (a frame-rate code above 5 means 30 fps, a source above 3 has no text), so none is
        // clamped to another; the bypass keeps on and off only.
        {kEffectAdditional, 0, kStorageS32, -134217727, 134217727, 0},
        {kEffectAdditional, 3, kStorageS32, -134217727, 134217727, 0},
        {kBackupEffect, 6, kStorageU8, 0, 255, 0},
        {kBackupEffect, 5, kStorageBit, 0, 1, 0},
        {kSetupTimeReference, 4, kStorageU8, 0, 255, 0},
        {kEffect, 52, kStorageBit, 0, 1, 0},
    };
    const CElementDescParser parser;
    for (const Case& c : cases) {
        // The rows share the four checks below, so the trace is what tells which row a failure
        // belongs to.
        SCOPED_TRACE(testing::Message() << "element " << c.element << " parameter " << c.param);
        const ParamTypeDesc& type = typeOf(parser.record(c.element), c.param);
        EXPECT_EQ(type.storageKind, c.kind);
        EXPECT_EQ(type.min, c.min);
        EXPECT_EQ(type.max, c.max);
        EXPECT_EQ(type.defaultValue, c.defaultValue);
    }
    // Every title character shares one value-kind id.
    EXPECT_EQ(typeOf(parser.record(kSceneTitle), 3).id, 0x40u);
    // The id is checked apart from the range: a port name's characters carry the same one as the
    // title's, though they belong to another element.
    EXPECT_EQ(typeOf(parser.record(kSetupPortNameAD), 7).id, 0x40u);
}

// Byte offsets the console's own images fix: where a cell lies in the scene image (the scene
// region of the memory image) and where a run of cells starts in an item image.
struct SceneCell
{
    uint32_t element;
    // Parameter comes before channel here, the reverse of the order in which sceneImageOffset
    // takes them.
    uint32_t param;
    uint32_t channel;
    uint32_t offset;
};
// The rows can be followed by hand. Parameter 0 of kInputFader holds 48 channels of 2 bytes from
// 608, so parameter 1 starts at 704 and its channel 47 lies at 704 + 94 = 798. Parameter 9 of
// kNumModules lies 9 * 2 bytes after 20, at 38. Channel 137 of kSceneReserved is at 6785, the byte
// right before the checksum.
const SceneCell kSceneCells[] = {
    {kSceneTitle, 0, 0, 0},         {kSceneTitle, 15, 0, 15},     {kSceneVersion, 0, 0, 16},
    {kSceneAttribute, 0, 0, 18},    {kNumModules, 0, 0, 20},      {kNumModules, 9, 0, 38},
    {kScenePairMode, 0, 0, 40},     {kInputFader, 0, 0, 608},     {kInputFader, 1, 47, 798},
    {kEffect, 0, 0, 5854},          {kEffect, 54, 3, 6202},       {kSceneReserved, 0, 0, 6648},
    {kSceneReserved, 0, 137, 6785}, {kSceneCheckSum, 0, 0, 6786},
};

// One run of an item layout: channel count and parameter range of one element, and the offset
// of its first value.
struct Run
{
    uint32_t element;
    // The channels stored in this image, which may be fewer than the element has: the input
    // channel library keeps 1 channel of kInputFader, while the scene image has a channel 47 of
    // it.
    uint32_t channels;
    uint32_t firstParam;
    // Inclusive, so a run of one parameter repeats its number. It may not lie below firstParam:
    // packOffsets would record no offset for such a run, and the offsets after it would be
    // compared with the wrong runs.
    uint32_t lastParam;
    // Counted after alignment. In the program change table 128 one-byte values from 19 end at 147,
    // but the 16-bit checksum starts at 148.
    uint32_t offset;
};
struct ItemLayout
{
    const char* name;
    // The whole image with its checksum, which makes it the last run's offset plus 2 in each
    // layout below.
    uint32_t size;
    // In image order. Packing carries its position from run to run, so moving one shifts those
    // behind it.
    std::vector<Run> runs;
};

// An element has several runs where an image interleaves its parameters: the surround monitor
// library puts parameter 30 between 3 and 4, while its oldest variant stores 0 to 29 in one go.
// Variants of an image share their head and differ further on, often just in channel counts. In
// the user-defined layer, names of 20 characters take 320 bytes for 16 channels and lead from 36
// to 356; for 24 channels they take 480 bytes and lead to 516.
const ItemLayout kItemLayouts[] = {
    {"setup memory",
     3562,
     {
         {kSceneTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kSetupPreference, 48, 0, 0, 19},
         {kSetupDelayFunc, 1, 0, 2, 25},
         {kSetupGPIFunc, 8, 0, 1, 30},
         {kSetupEncoderFunc, 1, 0, 0, 54},
         {kSetupUserDefineBank, 1, 0, 0, 55},
         {kSetupXN520, 4, 0, 10, 56},
         {kSetupRemoteFunc, 1, 0, 0, 73},
         {kSetupTalkback, 1, 0, 3, 74},
         {kSetupTalkbackSlot, 2, 0, 15, 78},
         {kSetupTalkbackOmni, 1, 0, 15, 94},
         {kSetupMeterSetup, 1, 0, 8, 110},
         {kSetupMachineControl, 1, 0, 60, 119},
         {kAutomixCopyBank, 1, 0, 32, 215},
         {kAutomixEditBank, 1, 0, 40, 344},
         {kSetupMachineConfig, 1, 0, 7, 412},
         {kSetupTrackConfig, 24, 0, 1, 420},
         {kSetupMasterConfig, 24, 0, 1, 468},
         {kSetupPluginUDTPort, 2, 0, 5, 516},
         {kSetupRemote, 2, 0, 8, 526},
         {kSetupRemoteFreeChAss, 2, 0, 23, 539},
         {kSetupPortNameAD, 20, 0, 19, 587},
         {kSetupPortNameSlotIn, 32, 0, 19, 987},
         {kSetupPortNameD2TrIn, 4, 0, 19, 1627},
         {kSetupPortNameSlotOut, 32, 0, 19, 1707},
         {kSetupPortNameOmniOut, 12, 0, 19, 2347},
         {kSetupPortNameD2TrOut, 4, 0, 19, 2587},
         {kSetupDIOParam, 1, 0, 69, 2667},
         {kSetupDIODitherSlot, 2, 0, 7, 2737},
         {kSetupDIODitherD2Tr, 1, 0, 2, 2753},
         {kSetupDIOCascade, 1, 0, 46, 2756},
         {kSetupDIOTrackFormat, 2, 0, 0, 2803},
         {kSoloSafeInput, 48, 0, 0, 2805},
         {kSoloSafeBus, 8, 0, 0, 2811},
         {kSoloSafeAUX, 8, 0, 0, 2812},
         {kSoloSafeStereo, 1, 0, 0, 2813},
         {kSetupSolo, 1, 0, 9, 2814},
         {kSetupSoloChOn, 48, 0, 1, 2824},
         {kMuteSafeInput, 48, 0, 0, 2836},
         {kMuteSafeBus, 8, 0, 0, 2842},
         {kMuteSafeAUX, 8, 0, 0, 2843},
         {kMuteSafeStereo, 1, 0, 0, 2844},
         {kSetupAutomixSetup, 1, 0, 26, 2845},
         {kAutomixEditInput, 48, 0, 0, 2882},
         {kAutomixEditBus, 8, 0, 0, 2888},
         {kAutomixEditAUX, 8, 0, 0, 2889},
         {kAutomixEditStereo, 1, 0, 0, 2890},
         {kAutomixEditEffect, 4, 0, 0, 2891},
         {kAutomixEditRemote, 2, 0, 0, 2892},
         {kAutomixEditInputGroup, 8, 0, 0, 2893},
         {kAutomixEditOutputGroup, 4, 0, 0, 2894},
         {kAutomixEditParameter, 1, 0, 55, 2895},
         {kAutomixEdit, 1, 0, 13, 2952},
         {kAutomixSafeInput, 48, 0, 0, 2981},
         {kAutomixSafeBus, 8, 0, 0, 2987},
         {kAutomixSafeAUX, 8, 0, 0, 2988},
         {kAutomixSafeStereo, 1, 0, 0, 2989},
         {kAutomixSafeEffect, 4, 0, 0, 2990},
         {kAutomixSafeRemote, 2, 0, 0, 2991},
         {kAutomixSafeInputGroup, 8, 0, 0, 2992},
         {kAutomixSafeOutputGroup, 4, 0, 0, 2993},
         {kSetupNameAutoCopy, 1, 0, 3, 2994},
         {kSetupToHostSerial, 1, 0, 0, 2998},
         {kSetupMIDIRx, 1, 0, 2, 2999},
         {kSetupMIDITx, 1, 0, 2, 3002},
         {kSetupMIDIThruPort, 2, 0, 1, 3005},
         {kSetupDawCtrlPort, 1, 0, 1, 3009},
         {kSetupHlvxPort, 1, 0, 2, 3011},
         {kSetupTimeReference, 1, 0, 4, 3014},
         {kSetupTimeSignature, 56, 0, 1, 3020},
         {kSetupMIDITxEnable, 1, 0, 6, 3188},
         {kSetupMIDIRxEnable, 1, 0, 5, 3195},
         {kSetupMIDIOmniEnable, 1, 0, 5, 3201},
         {kSetupMIDIEchoEnable, 1, 0, 5, 3207},
         {kSetupMIDIControl, 1, 0, 0, 3213},
         {kBackupMonitor, 1, 0, 23, 3214},
         {kSetupMachineDaw, 1, 0, 0, 3238},
         {kSetupSurrBusAssign, 8, 0, 2, 3239},
         {kSetupGPIInFunc, 4, 0, 1, 3264},
         {kSetupMIDISetup, 1, 0, 0, 3276},
         {kSetupUserAssignLayer, 2, 0, 0, 3277},
         {kSetupMIDICasLink, 1, 0, 1, 3279},
         {kOutPortAttLevel, 48, 0, 0, 3281},
         {kGlobalRecallSafeIn, 48, 0, 0, 3329},
         {kGlobalRecallSafeBus, 8, 0, 0, 3335},
         {kGlobalRecallSafeAUX, 8, 0, 0, 3336},
         {kGlobalRecallSafeStereo, 1, 0, 0, 3337},
         {kGlobalRecallSafeEffect, 1, 0, 0, 3338},
         {kGlobalRecallSafeRemote, 1, 0, 0, 3339},
         {kGlobalRecallSafePlugIn, 1, 0, 0, 3340},
         {kGlobalRecallSafeXN520, 1, 0, 0, 3341},
         {kGlobalRecallSafeInMasterFader, 1, 0, 0, 3342},
         {kGlobalRecallSafeInMasterMute, 1, 0, 0, 3343},
         {kGlobalRecallSafeOutMasterFader, 1, 0, 0, 3344},
         {kGlobalRecallSafeOutMasterMute, 1, 0, 0, 3345},
         {kGlobalRecallSafeEnable, 1, 0, 2, 3346},
         {kGlobalInputFadeTime, 48, 0, 0, 3352},
         {kGlobalBusFadeTime, 8, 0, 0, 3448},
         {kGlobalAUXFadeTime, 8, 0, 0, 3464},
         {kGlobalStereoFadeTime, 2, 0, 0, 3480},
         {kGlobalInGroupFadeTime, 8, 0, 0, 3484},
         {kGlobalOutGroupFadeTime, 4, 0, 0, 3500},
         {kEsamSetup, 1, 0, 3, 3508},
         {kEsamMachine, 48, 0, 0, 3512},
         {kSetupCheckSum, 1, 0, 0, 3560},
     }},
    {"program change table",
     150,
     {
         {kSceneTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kSetupPGMChangeTable, 128, 0, 0, 19},
         {kSceneCheckSum, 1, 0, 0, 148},
     }},
    {"control change table",
     5494,
     {
         {kSceneTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kSetupCntrlChangeTable, 114, 0, 47, 19},
         {kSceneCheckSum, 1, 0, 0, 5492},
     }},
    {"user-defined layer",
     1894,
     {
         {kSceneTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kSetupRemoteUDFBank, 1, 16, 16, 19},
         {kSetupRemoteUDFBank, 1, 0, 15, 20},
         {kSetupRemoteUDFBCName, 16, 0, 19, 36},
         {kSetupRemoteUDFBDForm, 16, 0, 47, 356},
         {kSceneCheckSum, 1, 0, 0, 1892},
     }},
    {"user-defined layer, 24-channel variant",
     2822,
     {
         {kSceneTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kSetupRemoteUDFBank, 1, 16, 16, 19},
         {kSetupRemoteUDFBank, 1, 0, 15, 20},
         {kSetupRemoteUDFBCName, 24, 0, 19, 36},
         {kSetupRemoteUDFBDForm, 24, 0, 47, 516},
         {kSceneCheckSum, 1, 0, 0, 2820},
     }},
    {"user-defined keys",
     62,
     {
         {kSceneTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kSetupUserDefine, 1, 0, 11, 19},
         {kSetupUserDefine, 1, 16, 27, 31},
         {kSetupUserDefine, 1, 32, 47, 43},
         {kSceneCheckSum, 1, 0, 0, 60},
     }},
    {"user-assignable layer, 16-channel variant",
     54,
     {
         {kSceneTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kUserAssignableLayer, 1, 0, 15, 20},
         {kSceneCheckSum, 1, 0, 0, 52},
     }},
    {"user-assignable layer",
     62,
     {
         {kSceneTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kUserAssignableLayer, 1, 0, 23, 20},
         {kSceneCheckSum, 1, 0, 0, 60},
     }},
    {"channel library, input",
     200,
     {
         {kBackupChLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 4, 0, 0, 18},
         {kSceneSurroundMode, 1, 0, 0, 22},
         {kInputPhase, 1, 0, 0, 23},
         {kInputPair, 1, 0, 1, 24},
         {kInputInsert, 1, 0, 2, 26},
         {kInputChannelOn, 1, 0, 0, 29},
         {kInputChannelPan, 1, 0, 0, 30},
         {kInputFader, 1, 0, 1, 32},
         {kInputAttenuator, 1, 0, 1, 36},
         {kInputGate, 1, 0, 10, 39},
         {kInputComp, 1, 0, 9, 52},
         {kInputEQ, 1, 0, 15, 64},
         {kInputDelay, 1, 0, 3, 86},
         {kInputRouting, 1, 0, 10, 92},
         {kInputAUX, 1, 0, 35, 103},
         {kInputAUXPan, 1, 0, 5, 152},
         {kInputSurround, 1, 0, 12, 158},
         {kInputGroup, 1, 0, 24, 171},
         {kSceneCheckSum, 1, 0, 0, 198},
     }},
    {"channel library, bus",
     134,
     {
         {kBackupChLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 4, 0, 0, 18},
         {kBusPair, 1, 0, 0, 22},
         {kBusInsert, 1, 0, 2, 23},
         {kBusChannelOn, 1, 0, 0, 26},
         {kBusBalance, 1, 0, 0, 27},
         {kBusFader, 1, 0, 1, 28},
         {kBusAttenuator, 1, 0, 1, 32},
         {kBusComp, 1, 0, 9, 35},
         {kBusEQ, 1, 0, 15, 46},
         {kBusDelay, 1, 0, 1, 68},
         {kBusToMatrix, 1, 0, 15, 72},
         {kBusToMatrixPan, 1, 0, 3, 104},
         {kBusToStereo, 1, 0, 2, 108},
         {kBusOutGroup, 1, 0, 16, 113},
         {kSceneCheckSum, 1, 0, 0, 132},
     }},
    {"channel library, AUX",
     132,
     {
         {kBackupChLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 4, 0, 0, 18},
         {kAUXPair, 1, 0, 1, 22},
         {kAUXInsert, 1, 0, 2, 24},
         {kAUXChannelOn, 1, 0, 0, 27},
         {kAUXBalance, 1, 0, 0, 28},
         {kAUXFader, 1, 0, 1, 30},
         {kAUXAttenuator, 1, 0, 1, 34},
         {kAUXComp, 1, 0, 9, 37},
         {kAUXEQ, 1, 0, 15, 48},
         {kAUXDelay, 1, 0, 1, 70},
         {kAUXToMatrix, 1, 0, 15, 74},
         {kAUXToMatrixPan, 1, 0, 3, 106},
         {kAUXOutGroup, 1, 0, 16, 110},
         {kAUXType, 1, 0, 0, 128},
         {kAuxSendPrePoint, 1, 0, 0, 129},
         {kSceneCheckSum, 1, 0, 0, 130},
     }},
    {"channel library, stereo",
     128,
     {
         {kBackupChLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 4, 0, 0, 18},
         {kStereoPair, 1, 0, 0, 22},
         {kStereoInsert, 1, 0, 2, 23},
         {kStereoChannelOn, 1, 0, 0, 26},
         {kStereoBalance, 1, 0, 0, 27},
         {kStereoFader, 1, 0, 1, 28},
         {kStereoAttenuator, 1, 0, 1, 32},
         {kStereoComp, 1, 0, 9, 35},
         {kStereoEQ, 1, 0, 15, 46},
         {kStereoDelay, 1, 0, 1, 68},
         {kStereoToMatrix, 1, 0, 15, 72},
         {kStereoToMatrixPan, 1, 0, 3, 104},
         {kStereoOutGroup, 1, 0, 16, 108},
         {kSceneCheckSum, 1, 0, 0, 126},
     }},
    {"gate library",
     28,
     {
         {kBackupGtLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kInputGate, 1, 5, 10, 19},
         {kSceneCheckSum, 1, 0, 0, 26},
     }},
    {"compressor library, input layout",
     30,
     {
         {kBackupCoLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kInputComp, 1, 3, 9, 19},
         {kSceneCheckSum, 1, 0, 0, 28},
     }},
    {"EQ library, input layout",
     42,
     {
         {kBackupEQLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kInputEQ, 1, 0, 14, 19},
         {kSceneCheckSum, 1, 0, 0, 40},
     }},
    {"compressor library, bus layout",
     30,
     {
         {kBackupCoLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kBusComp, 1, 3, 9, 19},
         {kSceneCheckSum, 1, 0, 0, 28},
     }},
    {"EQ library, bus layout",
     42,
     {
         {kBackupEQLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kBusEQ, 1, 0, 14, 19},
         {kSceneCheckSum, 1, 0, 0, 40},
     }},
    {"compressor library, AUX layout",
     30,
     {
         {kBackupCoLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kAUXComp, 1, 3, 9, 19},
         {kSceneCheckSum, 1, 0, 0, 28},
     }},
    {"EQ library, AUX layout",
     42,
     {
         {kBackupEQLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kAUXEQ, 1, 0, 14, 19},
         {kSceneCheckSum, 1, 0, 0, 40},
     }},
    {"compressor library, stereo layout",
     30,
     {
         {kBackupCoLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kStereoComp, 1, 3, 9, 19},
         {kSceneCheckSum, 1, 0, 0, 28},
     }},
    {"EQ library, stereo layout",
     42,
     {
         {kBackupEQLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kStereoEQ, 1, 0, 14, 19},
         {kSceneCheckSum, 1, 0, 0, 40},
     }},
    {"effect library",
     88,
     {
         {kBackupEfLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kEffect, 1, 16, 49, 20},
         {kSceneCheckSum, 1, 0, 0, 86},
     }},
    {"input patch library",
     1278,
     {
         {kBackupInPatchTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kChannelInput, 48, 0, 0, 20},
         {kChannelInsertInput, 48, 0, 0, 116},
         {kEffectInput, 4, 0, 7, 212},
         {kBusCascadeInput, 8, 0, 0, 276},
         {kAUXCascadeInput, 8, 0, 0, 292},
         {kStereoCascadeInput, 2, 0, 0, 308},
         {kSoloCascadeInput, 2, 0, 0, 312},
         {kInputChannelName, 48, 0, 19, 316},
         {kSceneCheckSum, 1, 0, 0, 1276},
     }},
    {"output patch library",
     594,
     {
         {kBackupOutPatchTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kSlotOutput, 2, 0, 15, 20},
         {kOmniOutput, 12, 0, 0, 84},
         {kBusInsertInput, 8, 0, 0, 108},
         {kAUXInsertInput, 8, 0, 0, 124},
         {kStereoInsertInput, 2, 0, 0, 140},
         {kDirectOut, 48, 0, 0, 144},
         {kDigital2trOut, 4, 0, 0, 240},
         {kStereoOut, 2, 0, 0, 248},
         {kBusModuleName, 8, 0, 19, 252},
         {kAUXModuleName, 8, 0, 19, 412},
         {kStereoOutModuleName, 1, 0, 19, 572},
         {kSceneCheckSum, 1, 0, 0, 592},
     }},
    {"bus-to-stereo library",
     48,
     {
         {kBackupB2SLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kBusPair, 8, 0, 0, 19},
         {kBusToStereo, 8, 0, 2, 20},
         {kSceneCheckSum, 1, 0, 0, 46},
     }},
    {"surround monitor library",
     176,
     {
         {kBackupMonLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kSetupSurrMonitor, 1, 0, 3, 19},
         {kSetupSurrMonitor, 1, 30, 30, 23},
         {kSetupSurrMonitor, 1, 4, 12, 24},
         {kSetupSurrMonitor, 1, 31, 45, 33},
         {kSetupSurrMonitor, 1, 13, 15, 48},
         {kSetupSurrMonitor, 1, 46, 47, 51},
         {kSetupSurrMonitor, 1, 16, 18, 53},
         {kSetupSurrMonitor, 1, 48, 48, 56},
         {kSetupSurrMonitor, 1, 19, 29, 57},
         {kSetupSurrMonitor, 1, 49, 49, 68},
         {kSetupSurrMoniAssign, 2, 0, 1, 69},
         {kSetupSurrMoniBus, 8, 0, 5, 72},
         {kSetupSurrMonitorPatch, 2, 0, 32, 108},
         {kSceneCheckSum, 1, 0, 0, 174},
     }},
    {"surround monitor library, 6-channel variant",
     308,
     {
         {kBackupMonLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kSetupSurrMonitor, 1, 0, 3, 19},
         {kSetupSurrMonitor, 1, 30, 30, 23},
         {kSetupSurrMonitor, 1, 4, 12, 24},
         {kSetupSurrMonitor, 1, 31, 45, 33},
         {kSetupSurrMonitor, 1, 13, 15, 48},
         {kSetupSurrMonitor, 1, 46, 47, 51},
         {kSetupSurrMonitor, 1, 16, 18, 53},
         {kSetupSurrMonitor, 1, 48, 48, 56},
         {kSetupSurrMonitor, 1, 19, 29, 57},
         {kSetupSurrMonitor, 1, 49, 49, 68},
         {kSetupSurrMoniAssign, 6, 0, 1, 69},
         {kSetupSurrMoniBus, 8, 0, 5, 72},
         {kSetupSurrMonitorPatch, 6, 0, 32, 108},
         {kSceneCheckSum, 1, 0, 0, 306},
     }},
    {"surround monitor library, 4-channel variant",
     242,
     {
         {kBackupMonLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kSetupSurrMonitor, 1, 0, 3, 19},
         {kSetupSurrMonitor, 1, 30, 30, 23},
         {kSetupSurrMonitor, 1, 4, 12, 24},
         {kSetupSurrMonitor, 1, 31, 45, 33},
         {kSetupSurrMonitor, 1, 13, 15, 48},
         {kSetupSurrMonitor, 1, 46, 47, 51},
         {kSetupSurrMonitor, 1, 16, 18, 53},
         {kSetupSurrMonitor, 1, 48, 48, 56},
         {kSetupSurrMonitor, 1, 19, 29, 57},
         {kSetupSurrMonitor, 1, 49, 49, 68},
         {kSetupSurrMoniAssign, 4, 0, 1, 69},
         {kSetupSurrMoniBus, 8, 0, 5, 72},
         {kSetupSurrMonitorPatch, 4, 0, 32, 108},
         {kSceneCheckSum, 1, 0, 0, 240},
     }},
    {"surround monitor library, oldest variant",
     144,
     {
         {kBackupMonLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kSetupSurrMonitor, 1, 0, 29, 19},
         {kSetupSurrMoniAssign, 6, 0, 1, 49},
         {kSetupSurrMoniBus, 8, 0, 5, 52},
         {kSetupSurrMonitorPatch, 6, 0, 8, 88},
         {kSceneCheckSum, 1, 0, 0, 142},
     }},
    {"surround monitor library, first 4-channel variant",
     126,
     {
         {kBackupMonLibraryTitle, 1, 0, 15, 0},
         {kSceneVersion, 1, 0, 0, 16},
         {kSceneAttribute, 1, 0, 0, 18},
         {kSetupSurrMonitor, 1, 0, 29, 19},
         {kSetupSurrMoniAssign, 4, 0, 1, 49},
         {kSetupSurrMoniBus, 8, 0, 5, 52},
         {kSetupSurrMonitorPatch, 4, 0, 8, 88},
         {kSceneCheckSum, 1, 0, 0, 124},
     }},
};

// Packs a layout the way item images are packed: every parameter starts on a fresh byte, bits
// fill a byte from the least significant bit, 16-bit runs start on an even offset and 32-bit
// runs on a multiple of 4; a parameter beyond the element's count packs as one bit run. The
// result is each run's first offset and the image size (rounded up to even).
std::vector<uint32_t> packOffsets(const ItemLayout& layout, uint32_t& size)
{
    const CElementDescParser parser;
    std::vector<uint32_t> offsets;
    // The next free byte. It starts at 0 once per image and not per run, since a run continues
    // where the one before it ended.
    uint32_t position = 0;
    for (const Run& run : layout.runs) {
        const ElementDesc desc = parser.record(run.element);
        bool first = true;
        for (uint32_t p = run.firstParam; p <= run.lastParam; ++p) {
            // The bound is tested first because typeOf has no type to look up past the element's
            // last parameter. One-byte packing shows in the two user-assignable layers: parameters
            // 0 to 15 fill bytes 20 to 51 in both, and 16 to 23 add 8 bytes more, which moves the
            // checksum from 52 to 60.
            const uint32_t kind = p < desc.paramCount() ? typeOf(desc, p).storageKind : kStorageBit;
            const uint32_t width = kind & 0xFF;
            // The length of a bit run, rounded up to whole bytes: 48 channels take (48 + 7) / 8 =
            // 6, and a single channel still takes 1. The setup memory's kSetupPreference shows it,
            // with 48 channels from 19 and the next run at 25.
            uint32_t bytes = (run.channels + 7) / 8;
            if (width) {
                // Integer division rounds down, so adding width - 1 first rounds up to the next
                // multiple: with width 2, position 147 gives 148 / 2 * 2 = 148, and 148 gives 149
                // / 2 * 2 = 148. Bits must not get here, as their width of 0 would be the divisor.
                position = (position + width - 1) / width * width;
                // Replaces the bit length. The channels lie side by side, and once the first is
                // aligned the others are too.
                bytes = width * run.channels;
            }
            // Recorded after the alignment and before the bytes are added, so it is where the
            // first value lies. Just the first parameter of a run records one, which keeps offsets
            // in step with layout.runs.
            if (first)
                offsets.push_back(position);
            first = false;
            position += bytes;
        }
    }
    // Rounds an odd end up, 147 to 148, and leaves an even one alone. The layouts above all end in
    // a 16-bit checksum at an even offset, so their ends are even already.
    size = (position + 1) / 2 * 2;
    return offsets;
}

// Compares two separate sources with the expected offsets: the memory object for the scene image,
// and packOffsets for the item images. The second half never asks the memory, so a fault in its
// scene layout does not disturb the item results.
TEST(ElementTables, SceneImageAndItemLayoutsPutEachCellAtItsOffset)
{
    CMixerMemory memory{allowEveryPlacement()};
    memory.init();
    // The region's total catches bytes added behind the last listed cell, which would move none of
    // the offsets checked below.
    EXPECT_EQ(memory.regionUsed(regionTag(kRegionScene)), kSceneImageBytes);
    for (const SceneCell& cell : kSceneCells) {
        SCOPED_TRACE(testing::Message() << "scene image, element " << cell.element << " parameter " << cell.param
                                        << " channel " << cell.channel);
        uint32_t offset = 0, width = 0, bit = 0;
        // A refused cell ends the test, because offset might still hold its starting 0, which
        // would pass for the first title character.
        ASSERT_EQ(memory.element(cell.element)->sceneImageOffset(cell.channel, cell.param, offset, width, bit),
                  kStatusOk);
        EXPECT_EQ(offset, cell.offset);
    }
    for (const ItemLayout& layout : kItemLayouts) {
        uint32_t size = 0;
        const std::vector<uint32_t> offsets = packOffsets(layout, size);
        for (std::size_t r = 0; r < layout.runs.size(); ++r) {
            // A run that packs too long or too short can move the runs behind it as well, so one
            // wrong width may fail many of them. The lowest run number reported is the place to
            // start, and the cause usually lies in the run before it.
            SCOPED_TRACE(testing::Message()
                         << layout.name << ", run " << r << " (element " << layout.runs[r].element << ")");
            EXPECT_EQ(offsets[r], layout.runs[r].offset);
        }
        // Needed besides the offsets, since a wrong width in the last run moves no later run and
        // shows only in the size. The name is added by hand because the trace above ended with its
        // loop.
        EXPECT_EQ(size, layout.size) << layout.name;
    }
}

} // namespace
