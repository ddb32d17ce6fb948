/*
 * Holds the storage format of six collections as constant tables. Rows of LayoutEntry form an
 * ItemLayout, and each collection has a list of LayoutVariant whose position is the variant number
 * found in the stored data. The program, control change and setup layouts cover a whole table in
 * one item, while the layer and key layouts use the item number to choose the channels. Variants
 * with no layout hold null pointers so that the later ones keep their numbers. The six
 * VariantTable objects at the end are what the rest of the program uses.
 */
#include "memory/model/ElementIndex.h"
#include "memory/model/ElementTables.h"
#include "memory/model/LevelCurves.h"
#include "memory/store/ItemLayouts.h"

// The layouts of the collections are the byte layouts of the console's bulk dumps of the
// program and control change tables, the user-defined layers and keys, the setup memory and
// the user-assignable layers.

namespace {

// Title, attribute and checksum carry this flag in each layout here, so their space is kept and
// the entries behind them stay in place. The value differs from the constant of the same name in
// the channel layout tables; both are in unnamed namespaces and do not clash.
constexpr uint16_t kReserved = 0x1000;   // bytes kept, never filled from a cell
// Packed but not recalled, as bit 0x4000 is clear. Each layout here has the version second, behind
// the same 16-parameter title, so its place does not depend on the variant and it can be read
// before a layout is chosen.
constexpr uint16_t kVersion = 0x9000;    // the layout variant
constexpr uint16_t kValues = 0xD000;     // packed and recalled, first channel 0
// Item 3 covers channel 3 of the element, and with a channel count of 1 nothing else.
constexpr uint16_t kItemValues = 0xE000; // first channel = item
// Item 2 with a channel count of 16 starts at channel 2 x 16 = 32 and covers 32 to 47. With a
// count of 24 the same item starts at 48 and ends at 71, so the count sets both the length and the
// start.
constexpr uint16_t kItemRun = 0xF000;    // first channel = item x channel count

// The single item holds the full table: 128 channels with one parameter each, one for each MIDI
// program number.
constexpr LayoutEntry kProgramV0[] = {
    layoutEntry(kSceneTitle, 1, 0, 15, kReserved),    layoutEntry(kSceneVersion, 1, 0, 0, kVersion),
    layoutEntry(kSceneAttribute, 1, 0, 0, kReserved), layoutEntry(kSetupPGMChangeTable, 128, 0, 0, kValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// Also a single item, of 114 channels with parameters 0 to 47, which makes 114 x 48 = 5472 values.
// Changing either number resizes the dump and moves the checksum.
constexpr LayoutEntry kControlV1[] = {
    layoutEntry(kSceneTitle, 1, 0, 15, kReserved),    layoutEntry(kSceneVersion, 1, 0, 0, kVersion),
    layoutEntry(kSceneAttribute, 1, 0, 0, kReserved), layoutEntry(kSetupCntrlChangeTable, 114, 0, 47, kValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// Item i: bank i with its names and display formats, 16 strips each.
constexpr LayoutEntry kUdefLayerV1[] = {
    layoutEntry(kSceneTitle, 1, 0, 15, kReserved),           layoutEntry(kSceneVersion, 1, 0, 0, kVersion),
    layoutEntry(kSceneAttribute, 1, 0, 0, kReserved),        layoutEntry(kSetupRemoteUDFBank, 1, 16, 16, kItemValues),
    layoutEntry(kSetupRemoteUDFBank, 1, 0, 15, kItemValues), layoutEntry(kSetupRemoteUDFBCName, 16, 0, 19, kItemRun),
    layoutEntry(kSetupRemoteUDFBDForm, 16, 0, 47, kItemRun), layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// Banks of 24 strips; the strips this console lacks are dropped on conversion.
constexpr LayoutEntry kUdefLayerV0[] = {
    layoutEntry(kSceneTitle, 1, 0, 15, kReserved),           layoutEntry(kSceneVersion, 1, 0, 0, kVersion),
    layoutEntry(kSceneAttribute, 1, 0, 0, kReserved),        layoutEntry(kSetupRemoteUDFBank, 1, 16, 16, kItemValues),
    layoutEntry(kSetupRemoteUDFBank, 1, 0, 15, kItemValues), layoutEntry(kSetupRemoteUDFBCName, 24, 0, 19, kItemRun),
    layoutEntry(kSetupRemoteUDFBDForm, 24, 0, 47, kItemRun), layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// One element is split into three ranges, 0 to 11, 16 to 27 and 32 to 47, which gives 12 + 12 + 16
// = 40 values for each item. Parameters 12 to 15 and 28 to 31 are left out of the stored data.
// Joining the ranges into 0 to 47 would give 48 values and shift everything after the first 12.
constexpr LayoutEntry kUdefKeyV1[] = {
    layoutEntry(kSceneTitle, 1, 0, 15, kReserved),         layoutEntry(kSceneVersion, 1, 0, 0, kVersion),
    layoutEntry(kSceneAttribute, 1, 0, 0, kReserved),      layoutEntry(kSetupUserDefine, 1, 0, 11, kItemValues),
    layoutEntry(kSetupUserDefine, 1, 16, 27, kItemValues), layoutEntry(kSetupUserDefine, 1, 32, 47, kItemValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// The layout for this console's own 16 strips, although it is variant 0. Here the higher variant
// number marks the 24-strip format and not a successor, so do not take the highest number as the
// native one.
constexpr LayoutEntry kAsgnLayerV0[] = {
    layoutEntry(kSceneTitle, 1, 0, 15, kReserved),    layoutEntry(kSceneVersion, 1, 0, 0, kVersion),
    layoutEntry(kSceneAttribute, 1, 0, 0, kReserved), layoutEntry(kUserAssignableLayer, 1, 0, 15, kItemValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// Written by consoles with 24 assignable strips; strips 16-23 do not exist here, so each
// takes one byte as a one-channel bit run and is dropped on conversion.
constexpr LayoutEntry kAsgnLayerV1[] = {
    layoutEntry(kSceneTitle, 1, 0, 15, kReserved),    layoutEntry(kSceneVersion, 1, 0, 0, kVersion),
    layoutEntry(kSceneAttribute, 1, 0, 0, kReserved), layoutEntry(kUserAssignableLayer, 1, 0, 23, kItemValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// One item holds the whole setup, and each kValues entry starts at channel 0 and runs for its
// channel count. The six port name entries, for example, have 20 + 32 + 4 + 32 + 12 + 4 = 104
// channels of 20 parameters, or 2080 values. Inserting an entry or changing a count moves
// everything behind it, so a changed format needs a layout of its own, as kSetupV2 has. The table
// ends with kSetupCheckSum, where the other collections use kSceneCheckSum.
constexpr LayoutEntry kSetupV6[] = {
    layoutEntry(kSceneTitle, 1, 0, 15, kReserved),
    layoutEntry(kSceneVersion, 1, 0, 0, kVersion),
    layoutEntry(kSceneAttribute, 1, 0, 0, kReserved),
    layoutEntry(kSetupPreference, 48, 0, 0, kValues),
    layoutEntry(kSetupDelayFunc, 1, 0, 2, kValues),
    layoutEntry(kSetupGPIFunc, 8, 0, 1, kValues),
    layoutEntry(kSetupEncoderFunc, 1, 0, 0, kValues),
    layoutEntry(kSetupUserDefineBank, 1, 0, 0, kValues),
    layoutEntry(kSetupXN520, 4, 0, 10, kValues),
    layoutEntry(kSetupRemoteFunc, 1, 0, 0, kValues),
    layoutEntry(kSetupTalkback, 1, 0, 3, kValues),
    layoutEntry(kSetupTalkbackSlot, 2, 0, 15, kValues),
    layoutEntry(kSetupTalkbackOmni, 1, 0, 15, kValues),
    layoutEntry(kSetupMeterSetup, 1, 0, 8, kValues),
    layoutEntry(kSetupMachineControl, 1, 0, 60, kValues),
    layoutEntry(kAutomixCopyBank, 1, 0, 32, kValues),
    layoutEntry(kAutomixEditBank, 1, 0, 40, kValues),
    layoutEntry(kSetupMachineConfig, 1, 0, 7, kValues),
    layoutEntry(kSetupTrackConfig, 24, 0, 1, kValues),
    layoutEntry(kSetupMasterConfig, 24, 0, 1, kValues),
    layoutEntry(kSetupPluginUDTPort, 2, 0, 5, kValues),
    layoutEntry(kSetupRemote, 2, 0, 8, kValues),
    layoutEntry(kSetupRemoteFreeChAss, 2, 0, 23, kValues),
    layoutEntry(kSetupPortNameAD, 20, 0, 19, kValues),
    layoutEntry(kSetupPortNameSlotIn, 32, 0, 19, kValues),
    layoutEntry(kSetupPortNameD2TrIn, 4, 0, 19, kValues),
    layoutEntry(kSetupPortNameSlotOut, 32, 0, 19, kValues),
    layoutEntry(kSetupPortNameOmniOut, 12, 0, 19, kValues),
    layoutEntry(kSetupPortNameD2TrOut, 4, 0, 19, kValues),
    layoutEntry(kSetupDIOParam, 1, 0, 69, kValues),
    layoutEntry(kSetupDIODitherSlot, 2, 0, 7, kValues),
    layoutEntry(kSetupDIODitherD2Tr, 1, 0, 2, kValues),
    layoutEntry(kSetupDIOCascade, 1, 0, 46, kValues),
    layoutEntry(kSetupDIOTrackFormat, 2, 0, 0, kValues),
    layoutEntry(kSoloSafeInput, 48, 0, 0, kValues),
    layoutEntry(kSoloSafeBus, 8, 0, 0, kValues),
    layoutEntry(kSoloSafeAUX, 8, 0, 0, kValues),
    layoutEntry(kSoloSafeStereo, 1, 0, 0, kValues),
    layoutEntry(kSetupSolo, 1, 0, 9, kValues),
    layoutEntry(kSetupSoloChOn, 48, 0, 1, kValues),
    layoutEntry(kMuteSafeInput, 48, 0, 0, kValues),
    layoutEntry(kMuteSafeBus, 8, 0, 0, kValues),
    layoutEntry(kMuteSafeAUX, 8, 0, 0, kValues),
    layoutEntry(kMuteSafeStereo, 1, 0, 0, kValues),
    layoutEntry(kSetupAutomixSetup, 1, 0, 26, kValues),
    layoutEntry(kAutomixEditInput, 48, 0, 0, kValues),
    layoutEntry(kAutomixEditBus, 8, 0, 0, kValues),
    layoutEntry(kAutomixEditAUX, 8, 0, 0, kValues),
    layoutEntry(kAutomixEditStereo, 1, 0, 0, kValues),
    layoutEntry(kAutomixEditEffect, 4, 0, 0, kValues),
    layoutEntry(kAutomixEditRemote, 2, 0, 0, kValues),
    layoutEntry(kAutomixEditInputGroup, 8, 0, 0, kValues),
    layoutEntry(kAutomixEditOutputGroup, 4, 0, 0, kValues),
    layoutEntry(kAutomixEditParameter, 1, 0, 55, kValues),
    layoutEntry(kAutomixEdit, 1, 0, 13, kValues),
    layoutEntry(kAutomixSafeInput, 48, 0, 0, kValues),
    layoutEntry(kAutomixSafeBus, 8, 0, 0, kValues),
    layoutEntry(kAutomixSafeAUX, 8, 0, 0, kValues),
    layoutEntry(kAutomixSafeStereo, 1, 0, 0, kValues),
    layoutEntry(kAutomixSafeEffect, 4, 0, 0, kValues),
    layoutEntry(kAutomixSafeRemote, 2, 0, 0, kValues),
    layoutEntry(kAutomixSafeInputGroup, 8, 0, 0, kValues),
    layoutEntry(kAutomixSafeOutputGroup, 4, 0, 0, kValues),
    layoutEntry(kSetupNameAutoCopy, 1, 0, 3, kValues),
    layoutEntry(kSetupToHostSerial, 1, 0, 0, kValues),
    layoutEntry(kSetupMIDIRx, 1, 0, 2, kValues),
    layoutEntry(kSetupMIDITx, 1, 0, 2, kValues),
    layoutEntry(kSetupMIDIThruPort, 2, 0, 1, kValues),
    layoutEntry(kSetupDawCtrlPort, 1, 0, 1, kValues),
    layoutEntry(kSetupHlvxPort, 1, 0, 2, kValues),
    layoutEntry(kSetupTimeReference, 1, 0, 4, kValues),
    layoutEntry(kSetupTimeSignature, 56, 0, 1, kValues),
    layoutEntry(kSetupMIDITxEnable, 1, 0, 6, kValues),
    layoutEntry(kSetupMIDIRxEnable, 1, 0, 5, kValues),
    layoutEntry(kSetupMIDIOmniEnable, 1, 0, 5, kValues),
    layoutEntry(kSetupMIDIEchoEnable, 1, 0, 5, kValues),
    layoutEntry(kSetupMIDIControl, 1, 0, 0, kValues),
    layoutEntry(kBackupMonitor, 1, 0, 23, kValues),
    layoutEntry(kSetupMachineDaw, 1, 0, 0, kValues),
    layoutEntry(kSetupSurrBusAssign, 8, 0, 2, kValues),
    layoutEntry(kSetupGPIInFunc, 4, 0, 1, kValues),
    layoutEntry(kSetupMIDISetup, 1, 0, 0, kValues),
    layoutEntry(kSetupUserAssignLayer, 2, 0, 0, kValues),
    layoutEntry(kSetupMIDICasLink, 1, 0, 1, kValues),
    layoutEntry(kOutPortAttLevel, 48, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeIn, 48, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeBus, 8, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeAUX, 8, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeStereo, 1, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeEffect, 1, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeRemote, 1, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafePlugIn, 1, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeXN520, 1, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeInMasterFader, 1, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeInMasterMute, 1, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeOutMasterFader, 1, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeOutMasterMute, 1, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeEnable, 1, 0, 2, kValues),
    layoutEntry(kGlobalInputFadeTime, 48, 0, 0, kValues),
    layoutEntry(kGlobalBusFadeTime, 8, 0, 0, kValues),
    layoutEntry(kGlobalAUXFadeTime, 8, 0, 0, kValues),
    layoutEntry(kGlobalStereoFadeTime, 2, 0, 0, kValues),
    layoutEntry(kGlobalInGroupFadeTime, 8, 0, 0, kValues),
    layoutEntry(kGlobalOutGroupFadeTime, 4, 0, 0, kValues),
    layoutEntry(kEsamSetup, 1, 0, 3, kValues),
    layoutEntry(kEsamMachine, 48, 0, 0, kValues),
    layoutEntry(kSetupCheckSum, 1, 0, 0, kReserved),
};

// Before the converter units, the group fade times, the further recall-safe kinds and the
// machine list; the recall-safe group mask was one byte.
constexpr LayoutEntry kSetupV2[] = {
    layoutEntry(kSceneTitle, 1, 0, 15, kReserved),
    layoutEntry(kSceneVersion, 1, 0, 0, kVersion),
    layoutEntry(kSceneAttribute, 1, 0, 0, kReserved),
    layoutEntry(kSetupPreference, 46, 0, 0, kValues),
    layoutEntry(kSetupDelayFunc, 1, 0, 2, kValues),
    layoutEntry(kSetupGPIFunc, 8, 0, 1, kValues),
    layoutEntry(kSetupEncoderFunc, 1, 0, 0, kValues),
    layoutEntry(kSetupUserDefineBank, 1, 0, 0, kValues),
    layoutEntry(kSetupRemoteFunc, 1, 0, 0, kValues),
    layoutEntry(kSetupTalkback, 1, 0, 3, kValues),
    layoutEntry(kSetupTalkbackSlot, 2, 0, 15, kValues),
    layoutEntry(kSetupTalkbackOmni, 1, 0, 15, kValues),
    layoutEntry(kSetupMeterSetup, 1, 0, 8, kValues),
    layoutEntry(kSetupMachineControl, 1, 0, 60, kValues),
    layoutEntry(kAutomixCopyBank, 1, 0, 32, kValues),
    layoutEntry(kAutomixEditBank, 1, 0, 40, kValues),
    layoutEntry(kSetupMachineConfig, 1, 0, 7, kValues),
    layoutEntry(kSetupTrackConfig, 24, 0, 1, kValues),
    layoutEntry(kSetupMasterConfig, 24, 0, 1, kValues),
    layoutEntry(kSetupPluginUDTPort, 2, 0, 5, kValues),
    layoutEntry(kSetupRemote, 2, 0, 8, kValues),
    layoutEntry(kSetupRemoteFreeChAss, 2, 0, 23, kValues),
    layoutEntry(kSetupPortNameAD, 20, 0, 19, kValues),
    layoutEntry(kSetupPortNameSlotIn, 32, 0, 19, kValues),
    layoutEntry(kSetupPortNameD2TrIn, 4, 0, 19, kValues),
    layoutEntry(kSetupPortNameA2Tr, 0, 0, 19, kValues),
    layoutEntry(kSetupPortNameSlotOut, 32, 0, 19, kValues),
    layoutEntry(kSetupPortNameOmniOut, 12, 0, 19, kValues),
    layoutEntry(kSetupPortNameD2TrOut, 4, 0, 19, kValues),
    layoutEntry(kSetupDIOParam, 1, 0, 69, kValues),
    layoutEntry(kSetupDIODitherSlot, 2, 0, 7, kValues),
    layoutEntry(kSetupDIODitherD2Tr, 1, 0, 2, kValues),
    layoutEntry(kSetupDIOCascade, 1, 0, 46, kValues),
    layoutEntry(kSetupDIOTrackFormat, 2, 0, 0, kValues),
    layoutEntry(kSoloSafeInput, 48, 0, 0, kValues),
    layoutEntry(kSoloSafeBus, 8, 0, 0, kValues),
    layoutEntry(kSoloSafeAUX, 8, 0, 0, kValues),
    layoutEntry(kSoloSafeStereo, 1, 0, 0, kValues),
    layoutEntry(kSetupSolo, 1, 0, 6, kValues),
    layoutEntry(kSetupSoloChOn, 48, 0, 1, kValues),
    layoutEntry(kMuteSafeInput, 48, 0, 0, kValues),
    layoutEntry(kMuteSafeBus, 8, 0, 0, kValues),
    layoutEntry(kMuteSafeAUX, 8, 0, 0, kValues),
    layoutEntry(kMuteSafeStereo, 1, 0, 0, kValues),
    layoutEntry(kSetupAutomixSetup, 1, 0, 25, kValues),
    layoutEntry(kAutomixEditInput, 48, 0, 0, kValues),
    layoutEntry(kAutomixEditBus, 8, 0, 0, kValues),
    layoutEntry(kAutomixEditAUX, 8, 0, 0, kValues),
    layoutEntry(kAutomixEditStereo, 1, 0, 0, kValues),
    layoutEntry(kAutomixEditEffect, 4, 0, 0, kValues),
    layoutEntry(kAutomixEditPlugIn, 0, 0, 0, kValues),
    layoutEntry(kAutomixEditRemote, 2, 0, 0, kValues),
    layoutEntry(kAutomixEditParameter, 1, 0, 55, kValues),
    layoutEntry(kAutomixEdit, 1, 0, 13, kValues),
    layoutEntry(kAutomixSafeInput, 48, 0, 0, kValues),
    layoutEntry(kAutomixSafeBus, 8, 0, 0, kValues),
    layoutEntry(kAutomixSafeAUX, 8, 0, 0, kValues),
    layoutEntry(kAutomixSafeStereo, 1, 0, 0, kValues),
    layoutEntry(kAutomixSafeEffect, 4, 0, 0, kValues),
    layoutEntry(kAutomixSafePlugIn, 0, 0, 0, kValues),
    layoutEntry(kAutomixSafeRemote, 2, 0, 0, kValues),
    layoutEntry(kSetupNameAutoCopy, 1, 0, 3, kValues),
    layoutEntry(kSetupToHostSerial, 1, 0, 0, kValues),
    layoutEntry(kSetupMIDIRx, 1, 0, 2, kValues),
    layoutEntry(kSetupMIDITx, 1, 0, 2, kValues),
    layoutEntry(kSetupMIDIThruPort, 2, 0, 1, kValues),
    layoutEntry(kSetupDawCtrlPort, 1, 0, 1, kValues),
    layoutEntry(kSetupHlvxPort, 1, 0, 2, kValues),
    layoutEntry(kSetupTimeReference, 1, 0, 4, kValues),
    layoutEntry(kSetupTimeSignature, 56, 0, 1, kValues),
    layoutEntry(kSetupMIDITxEnable, 1, 0, 6, kValues),
    layoutEntry(kSetupMIDIRxEnable, 1, 0, 5, kValues),
    layoutEntry(kSetupMIDIOmniEnable, 1, 0, 5, kValues),
    layoutEntry(kSetupMIDIEchoEnable, 1, 0, 5, kValues),
    layoutEntry(kSetupMIDIControl, 1, 0, 0, kValues),
    layoutEntry(kBackupMonitor, 1, 0, 23, kValues),
    layoutEntry(kSetupMachineDaw, 1, 0, 0, kValues),
    layoutEntry(kSetupSurrBusAssign, 8, 0, 2, kValues),
    layoutEntry(kSetupGPIInFunc, 4, 0, 1, kValues),
    layoutEntry(kSetupMIDISetup, 1, 0, 0, kValues),
    layoutEntry(kSetupUserAssignLayer, 2, 0, 0, kValues),
    layoutEntry(kSetupMIDICasLink, 1, 0, 1, kValues),
    layoutEntry(kOutPortAttLevel, 48, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeIn, 48, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeBus, 8, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeAUX, 8, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeStereo, 1, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeEffect, 1, 0, 0, kValues),
    layoutEntry(kGlobalRecallSafeEnable, 1, 0, 2, kValues),
    layoutEntry(kGlobalInputFadeTime, 48, 0, 0, kValues),
    layoutEntry(kGlobalBusFadeTime, 8, 0, 0, kValues),
    layoutEntry(kGlobalAUXFadeTime, 8, 0, 0, kValues),
    layoutEntry(kGlobalStereoFadeTime, 2, 0, 0, kValues),
    layoutEntry(kSetupCheckSum, 1, 0, 0, kReserved),
};

// A record is matched by element and parameter. The entry kGlobalRecallSafeEnable covers
// parameters 0 to 2, and only parameter 2, the group mask, is read as one byte; 0 and 1 have no
// record. The mask goes through levelIdentity because it is a set of bits, which a level curve
// would scramble.
constexpr ConversionRecord kSetupV2Conversions[] = {
    {kSceneRecallSafeEnable, 2, kStorageU8, levelIdentity},
    {kGlobalRecallSafeEnable, 2, kStorageU8, levelIdentity},
};
constexpr ConversionTable kSetupV2Conversion{kSetupV2Conversions};

// Each ItemLayout is built from one entry array, and the variant lists store its address. Both
// must therefore outlive every lookup, which holds because they are constants at namespace scope.
constexpr ItemLayout kProgramLayout{kProgramV0};
constexpr ItemLayout kControlLayout{kControlV1};
constexpr ItemLayout kUdefLayerLayout{kUdefLayerV1};
constexpr ItemLayout kUdefLayerLayoutV0{kUdefLayerV0};
constexpr ItemLayout kUdefKeyLayout{kUdefKeyV1};
constexpr ItemLayout kAsgnLayerLayout{kAsgnLayerV0};
constexpr ItemLayout kAsgnLayerLayoutV1{kAsgnLayerV1};
constexpr ItemLayout kSetupLayout{kSetupV6};
// Beyond the entries it lacks, this layout has shorter ones: kSetupPreference has 46 channels
// instead of 48, kSetupSolo ends at 6 instead of 9 and kSetupAutomixSetup at 25 instead of 26.
// Three entries, such as kSetupPortNameA2Tr, have a channel count of 0 and so cover no values: 0 x
// 20 = 0.
constexpr ItemLayout kSetupLayoutV2{kSetupV2};

// Fills the place of a variant number that has no layout in these tables. The layout pointer is
// null, so code that looks up a variant has to test it before use.
constexpr LayoutVariant kNone{nullptr, nullptr};
constexpr LayoutVariant kProgramVariants[] = {{&kProgramLayout, nullptr}};
// Only variant 1 has a layout. The leading kNone is needed to keep it at position 1, and the
// trailing ones keep 2, 3 and 4 within the list as numbers without a layout.
constexpr LayoutVariant kControlVariants[] = {kNone, {&kControlLayout, nullptr}, kNone, kNone, kNone};
// Both variants have a layout. For item 1, variant 0 takes names from channels 24 to 47 and
// variant 1 from channels 16 to 31, so using the wrong variant would put names on the wrong
// strips.
constexpr LayoutVariant kUdefLayerVariants[] = {{&kUdefLayerLayoutV0, nullptr}, {&kUdefLayerLayout, nullptr}};
constexpr LayoutVariant kUdefKeyVariants[] = {kNone, {&kUdefKeyLayout, nullptr}, kNone, kNone};
// The numbers follow the stored format, not the console: 0 is the 16-strip layout and 1 the
// 24-strip one, and neither needs a value conversion.
constexpr LayoutVariant kAsgnLayerVariants[] = {{&kAsgnLayerLayout, nullptr}, {&kAsgnLayerLayoutV1, nullptr}};
// Variants 2 and 6 are the only ones with a layout among the eight positions, 0 to 7. Variant 2
// also carries a conversion for its one-byte mask, while variant 6 is read as stored. A new layout
// must replace the kNone at its own number; inserting it would renumber those behind it.
constexpr LayoutVariant kSetupVariants[] = {
    kNone, kNone, {&kSetupLayoutV2, &kSetupV2Conversion}, kNone, kNone, kNone, {&kSetupLayout, nullptr}, kNone,
};

} // namespace

// These six are outside the unnamed namespace so that other source files can use them. A const at
// namespace scope is local to its file unless an extern declaration comes first, so each needs one
// in an included header. The arrays they are built from are constexpr and thus ready before any
// run-time initialisation, and the order of the six does not matter.
const VariantTable kProgramLayoutVariants(kProgramVariants);
const VariantTable kControlLayoutVariants(kControlVariants);
const VariantTable kUdefLayerLayoutVariants(kUdefLayerVariants);
const VariantTable kUdefKeyLayoutVariants(kUdefKeyVariants);
const VariantTable kAsgnLayerLayoutVariants(kAsgnLayerVariants);
// Keeps the variants without a layout in its list, so variant 6 is still found at position 6.
const VariantTable kSetupLayoutVariants(kSetupVariants);
