/*
 * Describes as constant data how one stored channel is laid out, for each channel kind and stored
 * variant, and how the levels of the oldest variant are converted. LayoutEntry rows form an
 * ItemLayout, a LayoutVariant pairs a layout with an optional conversion table, and
 * kChannelLayoutVariants holds one list of variants per kind. A lookup therefore goes by kind,
 * then by variant number, and ends at a layout pointer and a conversion pointer that is null when
 * nothing needs converting. The rows are the storage format, so editing one changes how existing
 * data is read.
 */
#include "memory/model/ElementIndex.h"
#include "memory/model/ElementTables.h"
#include "memory/model/LevelCurves.h"
#include "memory/store/ItemLayouts.h"

// A table keeps one row per line.
// clang-format off

namespace {

// Levels that older images kept in one byte, on the console's 256-step scale.
constexpr ConversionRecord kLevelConversionRows[] = {
    {kInputFader, 0, kStorageU8, levelCurveB8to10},
    {kInputAUX, 2, kStorageU8, levelCurveB8to10},
    {kInputAUX, 5, kStorageU8, levelCurveB8to10},
    {kInputAUX, 8, kStorageU8, levelCurveB8to10},
    {kInputAUX, 11, kStorageU8, levelCurveB8to10},
    {kInputAUX, 14, kStorageU8, levelCurveB8to10},
    {kInputAUX, 17, kStorageU8, levelCurveB8to10},
    {kInputAUX, 20, kStorageU8, levelCurveB8to10},
    {kInputAUX, 23, kStorageU8, levelCurveB8to10},
    {kInputAUX, 26, kStorageU8, levelCurveB8to10},
    {kInputAUX, 29, kStorageU8, levelCurveB8to10},
    {kInputAUX, 32, kStorageU8, levelCurveB8to10},
    {kInputAUX, 35, kStorageU8, levelCurveB8to10},
    {kInputGroup, 24, kStorageU8, levelCurveB8to10},
    {kSceneInputGroup, 24, kStorageU8, levelCurveB8to10},
    {kBusToMatrix, 1, kStorageU8, levelCurveB8to10},
    {kBusToMatrix, 3, kStorageU8, levelCurveB8to10},
    {kBusToMatrix, 5, kStorageU8, levelCurveB8to10},
    {kBusToMatrix, 7, kStorageU8, levelCurveB8to10},
    {kBusToMatrix, 9, kStorageU8, levelCurveB8to10},
    {kBusToMatrix, 11, kStorageU8, levelCurveB8to10},
    {kBusToMatrix, 13, kStorageU8, levelCurveB8to10},
    {kBusToMatrix, 15, kStorageU8, levelCurveB8to10},
    {kAUXToMatrix, 1, kStorageU8, levelCurveB8to10},
    {kAUXToMatrix, 3, kStorageU8, levelCurveB8to10},
    {kAUXToMatrix, 5, kStorageU8, levelCurveB8to10},
    {kAUXToMatrix, 7, kStorageU8, levelCurveB8to10},
    {kAUXToMatrix, 9, kStorageU8, levelCurveB8to10},
    {kAUXToMatrix, 11, kStorageU8, levelCurveB8to10},
    {kAUXToMatrix, 13, kStorageU8, levelCurveB8to10},
    {kAUXToMatrix, 15, kStorageU8, levelCurveB8to10},
    {kStereoToMatrix, 1, kStorageU8, levelCurveB8to10},
    {kStereoToMatrix, 3, kStorageU8, levelCurveB8to10},
    {kStereoToMatrix, 5, kStorageU8, levelCurveB8to10},
    {kStereoToMatrix, 7, kStorageU8, levelCurveB8to10},
    {kStereoToMatrix, 9, kStorageU8, levelCurveB8to10},
    {kStereoToMatrix, 11, kStorageU8, levelCurveB8to10},
    {kStereoToMatrix, 13, kStorageU8, levelCurveB8to10},
    {kStereoToMatrix, 15, kStorageU8, levelCurveB8to10},
    {kBusFader, 0, kStorageU8, levelCurveA8to10},
    {kAUXFader, 0, kStorageU8, levelCurveA8to10},
    {kMatrixFader, 0, kStorageU8, levelCurveA8to10},
    {kStereoFader, 0, kStorageU8, levelCurveA8to10},
    {kBusToStereo, 1, kStorageU8, levelCurveA8to10},
    {kBusOutGroup, 16, kStorageU8, levelCurveA8to10},
    {kAUXOutGroup, 16, kStorageU8, levelCurveA8to10},
    {kMatrixOutGroup, 16, kStorageU8, levelCurveA8to10},
    {kStereoOutGroup, 16, kStorageU8, levelCurveA8to10},
    {kSceneOutputGroup, 16, kStorageU8, levelCurveA8to10},
    {kSceneRecallSafeEnable, 2, kStorageU8, levelIdentity},
    {kPlugin, 3, kStorageU8, levelIdentityNoTwo},
};

} // namespace

// Each row names an element, one parameter of it, its old storage and the curve to apply;
// parameters without a row are not converted by this table. kInputAUX has rows for 2, 5, 8 and so
// on to 35, so 12 of its 36 parameters are converted, while the matrix sends use the odd
// parameters 1 to 15, 8 of 16. Input faders and sends use levelCurveB8to10, output faders
// levelCurveA8to10, and mixing them up would give wrong levels. The variant lists below take only
// its address.
const ConversionTable kLevelConversion8to10{kLevelConversionRows};

namespace {

// The flags are bit sets: 0x8000 marks a packed entry, 0x4000 one that is recalled, and 0x2000
// takes the first channel from the item instead of channel 0. The title is therefore read from
// channel 0 whichever channel is stored.
constexpr uint16_t kTitle = 0xC000;      // packed and recalled, first channel 0
constexpr uint16_t kInfo = 0x8000;       // packed for information only
// Packed but without the recall bit 0x4000, so recalling a channel does not write the attributes
// back.
constexpr uint16_t kAttributes = 0x9000;
constexpr uint16_t kPairInfo = 0xA800;   // the pairing at store time, never recalled
// Differs from kDirect only by bit 0x0800. Changing an entry from this to kDirect would skip
// whatever the element's setter does besides storing the value.
constexpr uint16_t kChecked = 0xE800;    // recalled through the element's setter
constexpr uint16_t kDirect = 0xE000;     // recalled, stored directly
// Neither packed nor recalled. Only the checksum entry that closes each layout here uses it.
constexpr uint16_t kReserved = 0x0000;

// The arguments are element, channel count, first and last parameter, both inclusive, and flags:
// kInputEQ from 0 to 15 is 16 parameters of one channel. Entry order is storage order, so
// inserting or widening an entry moves all that follow. This is why the older layout is a full
// copy: its kInputSurround ends at 10, not 12, which makes 11 parameters instead of 13 and puts
// kInputGroup earlier.
constexpr LayoutEntry kInputV2[] = {
    layoutEntry(kBackupChLibraryTitle, 1, 0, 15, kTitle),
    layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 4, 0, 0, kAttributes),
    layoutEntry(kSceneSurroundMode, 1, 0, 0, kInfo),
    layoutEntry(kInputPhase, 1, 0, 0, kDirect),
    layoutEntry(kInputPair, 1, 0, 1, kPairInfo),
    layoutEntry(kInputInsert, 1, 0, 2, kChecked),
    layoutEntry(kInputChannelOn, 1, 0, 0, kChecked),
    layoutEntry(kInputChannelPan, 1, 0, 0, kChecked),
    layoutEntry(kInputFader, 1, 0, 1, kChecked),
    layoutEntry(kInputAttenuator, 1, 0, 1, kDirect),
    layoutEntry(kInputGate, 1, 0, 10, kChecked),
    layoutEntry(kInputComp, 1, 0, 9, kChecked),
    layoutEntry(kInputEQ, 1, 0, 15, kChecked),
    layoutEntry(kInputDelay, 1, 0, 3, kDirect),
    layoutEntry(kInputRouting, 1, 0, 10, kChecked),
    layoutEntry(kInputAUX, 1, 0, 35, kChecked),
    layoutEntry(kInputAUXPan, 1, 0, 5, kChecked),
    layoutEntry(kInputSurround, 1, 0, 12, kChecked),
    layoutEntry(kInputGroup, 1, 0, 24, kChecked),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// Before the surround divergence parameters.
constexpr LayoutEntry kInputV0[] = {
    layoutEntry(kBackupChLibraryTitle, 1, 0, 15, kTitle),
    layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 4, 0, 0, kAttributes),
    layoutEntry(kSceneSurroundMode, 1, 0, 0, kInfo),
    layoutEntry(kInputPhase, 1, 0, 0, kDirect),
    layoutEntry(kInputPair, 1, 0, 1, kPairInfo),
    layoutEntry(kInputInsert, 1, 0, 2, kChecked),
    layoutEntry(kInputChannelOn, 1, 0, 0, kChecked),
    layoutEntry(kInputChannelPan, 1, 0, 0, kChecked),
    layoutEntry(kInputFader, 1, 0, 1, kChecked),
    layoutEntry(kInputAttenuator, 1, 0, 1, kDirect),
    layoutEntry(kInputGate, 1, 0, 10, kChecked),
    layoutEntry(kInputComp, 1, 0, 9, kChecked),
    layoutEntry(kInputEQ, 1, 0, 15, kChecked),
    layoutEntry(kInputDelay, 1, 0, 3, kDirect),
    layoutEntry(kInputRouting, 1, 0, 10, kChecked),
    layoutEntry(kInputAUX, 1, 0, 35, kChecked),
    layoutEntry(kInputAUXPan, 1, 0, 5, kChecked),
    layoutEntry(kInputSurround, 1, 0, 10, kChecked),
    layoutEntry(kInputGroup, 1, 0, 24, kChecked),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// Has the output-side set of entries: no gate, phase or surround, but matrix sends and a stereo
// send. The matrix entries stay although the matrix kind itself has no layout, because dropping
// them would move kBusToStereo and kBusOutGroup in stored data.
constexpr LayoutEntry kBusV2[] = {
    layoutEntry(kBackupChLibraryTitle, 1, 0, 15, kTitle),
    layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 4, 0, 0, kAttributes),
    layoutEntry(kBusPair, 1, 0, 0, kPairInfo),
    layoutEntry(kBusInsert, 1, 0, 2, kChecked),
    layoutEntry(kBusChannelOn, 1, 0, 0, kChecked),
    layoutEntry(kBusBalance, 1, 0, 0, kDirect),
    layoutEntry(kBusFader, 1, 0, 1, kChecked),
    layoutEntry(kBusAttenuator, 1, 0, 1, kDirect),
    layoutEntry(kBusComp, 1, 0, 9, kChecked),
    layoutEntry(kBusEQ, 1, 0, 15, kChecked),
    layoutEntry(kBusDelay, 1, 0, 1, kDirect),
    layoutEntry(kBusToMatrix, 1, 0, 15, kChecked),
    layoutEntry(kBusToMatrixPan, 1, 0, 3, kDirect),
    layoutEntry(kBusToStereo, 1, 0, 2, kChecked),
    layoutEntry(kBusOutGroup, 1, 0, 16, kChecked),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// Differs from kAuxV1 by kAuxSendPrePoint alone. It sits just before the checksum, so every entry
// up to kAUXType has the same place in both layouts.
constexpr LayoutEntry kAuxV2[] = {
    layoutEntry(kBackupChLibraryTitle, 1, 0, 15, kTitle),
    layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 4, 0, 0, kAttributes),
    layoutEntry(kAUXPair, 1, 0, 1, kPairInfo),
    layoutEntry(kAUXInsert, 1, 0, 2, kChecked),
    layoutEntry(kAUXChannelOn, 1, 0, 0, kChecked),
    layoutEntry(kAUXBalance, 1, 0, 0, kDirect),
    layoutEntry(kAUXFader, 1, 0, 1, kChecked),
    layoutEntry(kAUXAttenuator, 1, 0, 1, kDirect),
    layoutEntry(kAUXComp, 1, 0, 9, kChecked),
    layoutEntry(kAUXEQ, 1, 0, 15, kChecked),
    layoutEntry(kAUXDelay, 1, 0, 1, kDirect),
    layoutEntry(kAUXToMatrix, 1, 0, 15, kChecked),
    layoutEntry(kAUXToMatrixPan, 1, 0, 3, kDirect),
    layoutEntry(kAUXOutGroup, 1, 0, 16, kChecked),
    layoutEntry(kAUXType, 1, 0, 0, kChecked),
    layoutEntry(kAuxSendPrePoint, 1, 0, 0, kChecked),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// Before the send pre point was kept per AUX.
constexpr LayoutEntry kAuxV1[] = {
    layoutEntry(kBackupChLibraryTitle, 1, 0, 15, kTitle),
    layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 4, 0, 0, kAttributes),
    layoutEntry(kAUXPair, 1, 0, 1, kPairInfo),
    layoutEntry(kAUXInsert, 1, 0, 2, kChecked),
    layoutEntry(kAUXChannelOn, 1, 0, 0, kChecked),
    layoutEntry(kAUXBalance, 1, 0, 0, kDirect),
    layoutEntry(kAUXFader, 1, 0, 1, kChecked),
    layoutEntry(kAUXAttenuator, 1, 0, 1, kDirect),
    layoutEntry(kAUXComp, 1, 0, 9, kChecked),
    layoutEntry(kAUXEQ, 1, 0, 15, kChecked),
    layoutEntry(kAUXDelay, 1, 0, 1, kDirect),
    layoutEntry(kAUXToMatrix, 1, 0, 15, kChecked),
    layoutEntry(kAUXToMatrixPan, 1, 0, 3, kDirect),
    layoutEntry(kAUXOutGroup, 1, 0, 16, kChecked),
    layoutEntry(kAUXType, 1, 0, 0, kChecked),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// Balance and attenuator go through the setter here, while the bus and AUX layouts store theirs
// directly; copying rows between the tables would lose that difference.
constexpr LayoutEntry kStereoV2[] = {
    layoutEntry(kBackupChLibraryTitle, 1, 0, 15, kTitle),
    layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 4, 0, 0, kAttributes),
    layoutEntry(kStereoPair, 1, 0, 0, kPairInfo),
    layoutEntry(kStereoInsert, 1, 0, 2, kChecked),
    layoutEntry(kStereoChannelOn, 1, 0, 0, kChecked),
    layoutEntry(kStereoBalance, 1, 0, 0, kChecked),
    layoutEntry(kStereoFader, 1, 0, 1, kChecked),
    layoutEntry(kStereoAttenuator, 1, 0, 1, kChecked),
    layoutEntry(kStereoComp, 1, 0, 9, kChecked),
    layoutEntry(kStereoEQ, 1, 0, 15, kChecked),
    layoutEntry(kStereoDelay, 1, 0, 1, kDirect),
    layoutEntry(kStereoToMatrix, 1, 0, 15, kChecked),
    layoutEntry(kStereoToMatrixPan, 1, 0, 3, kDirect),
    layoutEntry(kStereoOutGroup, 1, 0, 16, kChecked),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

constexpr ItemLayout kInputLayout{kInputV2};
constexpr ItemLayout kInputLayoutV0{kInputV0};
constexpr ItemLayout kBusLayout{kBusV2};
constexpr ItemLayout kAuxLayout{kAuxV2};
// Despite its suffix this layout serves variant 0 as well as variant 1; the two differ only in the
// level conversion.
constexpr ItemLayout kAuxLayoutV1{kAuxV1};
constexpr ItemLayout kStereoLayout{kStereoV2};

// Variant 0 kept its levels in a 256-step scale.
constexpr LayoutVariant kInputVariants[] = {
    {&kInputLayoutV0, &kLevelConversion8to10}, {&kInputLayout, nullptr}, {&kInputLayout, nullptr}};
constexpr LayoutVariant kBusVariants[] = {
    {&kBusLayout, &kLevelConversion8to10}, {&kBusLayout, nullptr}, {&kBusLayout, nullptr}};
// Variant 0 reads kAuxLayoutV1 and converts the levels, variant 1 reads the same layout with
// levels as they are, and variant 2 adds the send pre point. The position in the list is the
// variant number, so entries must not be reordered.
constexpr LayoutVariant kAuxVariants[] = {
    {&kAuxLayoutV1, &kLevelConversion8to10}, {&kAuxLayoutV1, nullptr}, {&kAuxLayout, nullptr}};
// This console has no matrix.
constexpr LayoutVariant kMatrixVariants[] = {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}};
constexpr LayoutVariant kStereoVariants[] = {
    {&kStereoLayout, &kLevelConversion8to10}, {&kStereoLayout, nullptr}, {&kStereoLayout, nullptr}};

} // namespace

// The slots are indexed by channel kind, so their order must match that numbering: input, bus,
// AUX, matrix, stereo. Swapping two would still compile but would read one kind with another's
// layout. For example, slot 4 with variant 0 gives kStereoLayout with kLevelConversion8to10, while
// slot 3 gives a null layout for each of its variants.
const std::array<VariantTable, kChannelKindCount> kChannelLayoutVariants = {
    VariantTable(kInputVariants), VariantTable(kBusVariants), VariantTable(kAuxVariants),
    VariantTable(kMatrixVariants), VariantTable(kStereoVariants),
};
