/*
 * Constant tables that name the cells a gate, compressor, EQ or effect library entry holds and
 * which of them a recall writes back. Each layout has the same five rows: title, version,
 * attributes, one range of parameters and the checksum. An ItemLayout wraps the rows, a
 * LayoutVariant points at it, and the VariantTable constants at the end are the only names outside
 * the anonymous namespace. Gate and effect have a single table, while compressor and EQ have one
 * per channel kind.
 */
#include "memory/model/ElementIndex.h"
#include "memory/store/ItemLayouts.h"

// The libraries of one processing block: the gate of an input channel, the compressor and the
// EQ of any channel kind, and one whole effect unit. The compressor and EQ layouts of the
// channel kinds have the same shape, so a stored entry recalls onto any kind.

namespace {

// The two recalled kinds of row, 0xC000 and 0xE000, share the bit 0x4000; 0x8000 and 0x9000 lack
// it and are packed without being recalled.
constexpr uint16_t kTitle = 0xC000; // packed and recalled, first channel 0
constexpr uint16_t kInfo = 0x8000;  // packed for information only
constexpr uint16_t kAttributes = 0x9000;
// Differs from the title's flags by 0x2000 alone, the bit that moves a row from channel 0 to the
// channel or unit being stored.
constexpr uint16_t kItemValues = 0xE000; // the item is the channel or the effect unit
// Carries neither of the two top bits of the recalled rows; it marks the checksum that closes each
// layout.
constexpr uint16_t kReserved = 0x0000;

// Arguments are element, channel count, first and last parameter (inclusive), flags. Gate
// parameters 5 to 10 make six values; 0 to 4 are kept by a scene but not here, so recalling a gate
// entry leaves them as they are.
constexpr LayoutEntry kGateEntries[] = {
    layoutEntry(kBackupGtLibraryTitle, 1, 0, 15, kTitle), layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 1, 0, 0, kAttributes),   layoutEntry(kInputGate, 1, 5, 10, kItemValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// Parameters 3 to 9, seven values. A change of this range has to be made in the bus, aux and
// stereo tables too, or an entry stored from one kind no longer fits another.
constexpr LayoutEntry kInputCompEntries[] = {
    layoutEntry(kBackupCoLibraryTitle, 1, 0, 15, kTitle), layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 1, 0, 0, kAttributes),   layoutEntry(kInputComp, 1, 3, 9, kItemValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

constexpr LayoutEntry kBusCompEntries[] = {
    layoutEntry(kBackupCoLibraryTitle, 1, 0, 15, kTitle), layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 1, 0, 0, kAttributes),   layoutEntry(kBusComp, 1, 3, 9, kItemValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

constexpr LayoutEntry kAuxCompEntries[] = {
    layoutEntry(kBackupCoLibraryTitle, 1, 0, 15, kTitle), layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 1, 0, 0, kAttributes),   layoutEntry(kAUXComp, 1, 3, 9, kItemValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

constexpr LayoutEntry kStereoCompEntries[] = {
    layoutEntry(kBackupCoLibraryTitle, 1, 0, 15, kTitle), layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 1, 0, 0, kAttributes),   layoutEntry(kStereoComp, 1, 3, 9, kItemValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// Parameters 0 to 14, fifteen values. The scene layout also keeps parameter 15, which an EQ recall
// therefore leaves alone. The four EQ tables must change together.
constexpr LayoutEntry kInputEQEntries[] = {
    layoutEntry(kBackupEQLibraryTitle, 1, 0, 15, kTitle), layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 1, 0, 0, kAttributes),   layoutEntry(kInputEQ, 1, 0, 14, kItemValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

constexpr LayoutEntry kBusEQEntries[] = {
    layoutEntry(kBackupEQLibraryTitle, 1, 0, 15, kTitle), layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 1, 0, 0, kAttributes),   layoutEntry(kBusEQ, 1, 0, 14, kItemValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

constexpr LayoutEntry kAuxEQEntries[] = {
    layoutEntry(kBackupEQLibraryTitle, 1, 0, 15, kTitle), layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 1, 0, 0, kAttributes),   layoutEntry(kAUXEQ, 1, 0, 14, kItemValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

constexpr LayoutEntry kStereoEQEntries[] = {
    layoutEntry(kBackupEQLibraryTitle, 1, 0, 15, kTitle), layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 1, 0, 0, kAttributes),   layoutEntry(kStereoEQ, 1, 0, 14, kItemValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// The 32 algorithm parameters, the mix and the effect type; the title is the unit's own.
constexpr LayoutEntry kEffectEntries[] = {
    layoutEntry(kBackupEfLibraryTitle, 1, 0, 15, kTitle), layoutEntry(kSceneVersion, 1, 0, 0, kInfo),
    layoutEntry(kSceneAttribute, 1, 0, 0, kAttributes),   layoutEntry(kEffect, 1, 16, 49, kItemValues),
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),
};

// The layouts need static storage, because the constexpr variants below hold their addresses.
constexpr ItemLayout kGateLayout{kGateEntries};
constexpr ItemLayout kInputCompLayout{kInputCompEntries};
constexpr ItemLayout kBusCompLayout{kBusCompEntries};
constexpr ItemLayout kAuxCompLayout{kAuxCompEntries};
constexpr ItemLayout kStereoCompLayout{kStereoCompEntries};
constexpr ItemLayout kInputEQLayout{kInputEQEntries};
constexpr ItemLayout kBusEQLayout{kBusEQEntries};
constexpr ItemLayout kAuxEQLayout{kAuxEQEntries};
constexpr ItemLayout kStereoEQLayout{kStereoEQEntries};
constexpr ItemLayout kEffectLayout{kEffectEntries};

constexpr LayoutVariant kGateVariants[] = {{&kGateLayout, nullptr}};
constexpr LayoutVariant kInputCompVariants[] = {{&kInputCompLayout, nullptr}};
constexpr LayoutVariant kBusCompVariants[] = {{&kBusCompLayout, nullptr}};
constexpr LayoutVariant kAuxCompVariants[] = {{&kAuxCompLayout, nullptr}};
constexpr LayoutVariant kStereoCompVariants[] = {{&kStereoCompLayout, nullptr}};
constexpr LayoutVariant kInputEQVariants[] = {{&kInputEQLayout, nullptr}};
constexpr LayoutVariant kBusEQVariants[] = {{&kBusEQLayout, nullptr}};
constexpr LayoutVariant kAuxEQVariants[] = {{&kAuxEQLayout, nullptr}};
constexpr LayoutVariant kStereoEQVariants[] = {{&kStereoEQLayout, nullptr}};
// This console has no matrix.
constexpr LayoutVariant kMatrixVariants[] = {{nullptr, nullptr}};
constexpr LayoutVariant kEffectVariants[] = {{&kEffectLayout, nullptr}};

} // namespace

const VariantTable kGateLayoutVariants(kGateVariants);
// The order is input, bus, aux, matrix, stereo. The matrix entry holds a null layout and keeps
// stereo at index 4; without it stereo would slide to index 3. Code that picks a table by kind has
// to expect the null.
const std::array<VariantTable, kChannelKindCount> kCompLayoutVariants = {
    VariantTable(kInputCompVariants), VariantTable(kBusCompVariants),    VariantTable(kAuxCompVariants),
    VariantTable(kMatrixVariants),    VariantTable(kStereoCompVariants),
};
// Same order and same null matrix entry as the compressor array, so one kind index serves both.
const std::array<VariantTable, kChannelKindCount> kEQLayoutVariants = {
    VariantTable(kInputEQVariants), VariantTable(kBusEQVariants),    VariantTable(kAuxEQVariants),
    VariantTable(kMatrixVariants),  VariantTable(kStereoEQVariants),
};
// One table serves every effect unit: the flags of its parameter row let the item choose the unit.
const VariantTable kEffectLayoutVariants(kEffectVariants);
