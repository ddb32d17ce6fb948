/*
 * Lists the cells of a stored scene in packing order, from the title to the checksum, with the
 * channel count, inclusive parameter range and treatment of each element. The rows feed one
 * ItemLayout, which a table of eight variants holds at index 6, and that table is the only name
 * outside the anonymous namespace. Since the order of rows is the order of the packed bytes,
 * inserting, removing or resizing a row moves everything behind it and breaks scenes already
 * stored. The data is constant and needs no set-up.
 */
#include "memory/model/ElementIndex.h"
#include "memory/store/ItemLayouts.h"

// A table keeps one row per line.
// clang-format off

namespace {

// Used by nearly all rows. A row covers channels times parameters: the input fader, 48 channels
// with parameters 0 to 1, is 96 cells. The reserved row has these flags too, so its 138 cells are
// packed and recalled like the others.
constexpr uint16_t kValues = 0xD000;  // packed and recalled
// Lacks only the 0x4000 of kValues. Version, attribute and module count use it: they are stored
// with the scene, but a recall leaves the live cells alone.
constexpr uint16_t kInfo = 0x9000;    // packed, not recalled
// kValues plus 0x0800. Only the effect row has it, so giving that row plain kValues would make its
// recall bypass the element's setter.
constexpr uint16_t kChecked = 0xD800; // recalled through the element's setter
// Has neither 0x8000 nor 0x4000, the bits that the packed and recalled rows carry. Only the
// checksum, the last row, uses it.
constexpr uint16_t kReserved = 0x1000;

// In the order of the scene region, so a packed scene is the region byte for byte.
constexpr LayoutEntry kSceneV6[] = {
    layoutEntry(kSceneTitle, 1, 0, 15, kValues),
    layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 2, 0, 0, kInfo),
    layoutEntry(kNumModules, 1, 0, 9, kInfo),
    layoutEntry(kScenePairMode, 2, 0, 0, kValues),
    layoutEntry(kSceneDirectOutPre, 1, 0, 0, kValues),
    layoutEntry(kSceneRecallSafeIn, 48, 0, 0, kValues),
    layoutEntry(kSceneRecallSafeBus, 8, 0, 0, kValues),
    layoutEntry(kSceneRecallSafeAUX, 8, 0, 0, kValues),
    layoutEntry(kSceneRecallSafeStereo, 1, 0, 0, kValues),
    layoutEntry(kSceneRecallSafeEffect, 1, 0, 0, kValues),
    layoutEntry(kSceneRecallSafeRemote, 1, 0, 0, kValues),
    layoutEntry(kSceneRecallSafePlugIn, 1, 0, 0, kValues),
    layoutEntry(kSceneRecallSafeXN520, 1, 0, 0, kValues),
    layoutEntry(kSceneRecallSafeInMasterFader, 1, 0, 0, kValues),
    layoutEntry(kSceneRecallSafeInMasterMute, 1, 0, 0, kValues),
    layoutEntry(kSceneRecallSafeOutMasterFader, 1, 0, 0, kValues),
    layoutEntry(kSceneRecallSafeOutMasterMute, 1, 0, 0, kValues),
    layoutEntry(kSceneRecallSafeEnable, 1, 0, 2, kValues),
    layoutEntry(kScenePatchLink, 1, 0, 3, kValues),
    layoutEntry(kScenePanMode, 1, 0, 6, kValues),
    layoutEntry(kScenePanLink, 1, 0, 5, kValues),
    layoutEntry(kSceneDelayMode, 1, 0, 0, kValues),
    layoutEntry(kSceneSurroundMode, 1, 0, 0, kValues),
    layoutEntry(kSceneInputGroup, 1, 0, 26, kValues),
    layoutEntry(kSceneOutputGroup, 1, 0, 18, kValues),
    layoutEntry(kAUXPair, 8, 0, 1, kValues),
    layoutEntry(kAUXType, 8, 0, 0, kValues),
    layoutEntry(kInputGroup, 48, 0, 26, kValues),
    layoutEntry(kInputPhase, 48, 0, 0, kValues),
    layoutEntry(kInputPair, 48, 0, 1, kValues),
    layoutEntry(kInputInsert, 48, 0, 2, kValues),
    layoutEntry(kInputChannelOn, 48, 0, 0, kValues),
    layoutEntry(kInputChannelPan, 48, 0, 0, kValues),
    layoutEntry(kInputFader, 48, 0, 1, kValues),
    layoutEntry(kInputAttenuator, 48, 0, 1, kValues),
    layoutEntry(kInputGate, 48, 0, 10, kValues),
    layoutEntry(kInputComp, 48, 0, 9, kValues),
    layoutEntry(kInputEQ, 48, 0, 15, kValues),
    layoutEntry(kInputDelay, 48, 0, 3, kValues),
    layoutEntry(kInputRouting, 48, 0, 10, kValues),
    layoutEntry(kInputAUX, 48, 0, 35, kValues),
    layoutEntry(kInputAUXPan, 48, 0, 5, kValues),
    layoutEntry(kInputSurround, 48, 0, 12, kValues),
    layoutEntry(kBusOutGroup, 8, 0, 18, kValues),
    layoutEntry(kBusPair, 8, 0, 0, kValues),
    layoutEntry(kBusInsert, 8, 0, 2, kValues),
    layoutEntry(kBusChannelOn, 8, 0, 0, kValues),
    layoutEntry(kBusBalance, 8, 0, 0, kValues),
    layoutEntry(kBusFader, 8, 0, 1, kValues),
    layoutEntry(kBusAttenuator, 8, 0, 1, kValues),
    layoutEntry(kBusComp, 8, 0, 9, kValues),
    layoutEntry(kBusEQ, 8, 0, 15, kValues),
    layoutEntry(kBusDelay, 8, 0, 1, kValues),
    layoutEntry(kBusToStereo, 8, 0, 2, kValues),
    layoutEntry(kAUXOutGroup, 8, 0, 18, kValues),
    layoutEntry(kAUXInsert, 8, 0, 2, kValues),
    layoutEntry(kAUXChannelOn, 8, 0, 0, kValues),
    layoutEntry(kAUXBalance, 8, 0, 0, kValues),
    layoutEntry(kAUXFader, 8, 0, 1, kValues),
    layoutEntry(kAUXAttenuator, 8, 0, 1, kValues),
    layoutEntry(kAUXComp, 8, 0, 9, kValues),
    layoutEntry(kAUXEQ, 8, 0, 15, kValues),
    layoutEntry(kAUXDelay, 8, 0, 1, kValues),
    layoutEntry(kStereoOutGroup, 2, 0, 18, kValues),
    layoutEntry(kStereoPair, 2, 0, 0, kValues),
    layoutEntry(kStereoInsert, 2, 0, 2, kValues),
    layoutEntry(kStereoChannelOn, 2, 0, 0, kValues),
    layoutEntry(kStereoBalance, 2, 0, 0, kValues),
    layoutEntry(kStereoFader, 2, 0, 1, kValues),
    layoutEntry(kStereoAttenuator, 2, 0, 1, kValues),
    layoutEntry(kStereoComp, 2, 0, 9, kValues),
    layoutEntry(kStereoEQ, 2, 0, 15, kValues),
    layoutEntry(kStereoDelay, 2, 0, 1, kValues),
    layoutEntry(kEffect, 4, 0, 54, kChecked),
    layoutEntry(kPlugin, 2, 0, 37, kValues),
    layoutEntry(kXN520, 4, 0, 33, kValues),
    layoutEntry(kRemote, 2, 0, 73, kValues),
    layoutEntry(kInFaderGrpMaster, 8, 0, 2, kValues),
    layoutEntry(kInMuteGrpMaster, 8, 0, 0, kValues),
    layoutEntry(kOutFaderGrpMaster, 4, 0, 2, kValues),
    layoutEntry(kOutMuteGrpMaster, 4, 0, 0, kValues),
    layoutEntry(kAuxSendPrePoint, 8, 0, 0, kValues),
    layoutEntry(kSceneReserved, 138, 0, 0, kValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// Covers the whole row list above. The library layouts take narrower ranges of the same elements:
// a scene holds gate parameters 0 to 10 for each of 48 inputs, a gate entry 5 to 10 of one.
constexpr ItemLayout kSceneLayout{kSceneV6};

// Variants 0-5 and 7 hold other channel counts and parameter sets; they are not accepted.
constexpr LayoutVariant kSceneVariants[] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr},
    {nullptr, nullptr}, {nullptr, nullptr}, {&kSceneLayout, nullptr}, {nullptr, nullptr},
};

} // namespace

// The position in the array is the variant number. The null slots must therefore stay: dropping
// one of the first six would move the accepted layout from 6 to 5. Another layout is added by
// filling the slot of its number, and code that looks up a variant has to treat a null layout as
// not accepted.
const VariantTable kSceneLayoutVariants{kSceneVariants};
