#pragma once
// The effect units' compiled-in vocabulary: the 68 effect types, the 383 parameter
// descriptors, the descriptor of every algorithm parameter, the slot order in which editors
// lay the parameters out and the control that shows each parameter. Read-only for the life
// of the process; the accessors below are the bounds-checked way in.

#include "memory/model/ConsoleParams.h"

#include <array>
#include <cstdint>

inline constexpr int kEffectTypeCount = 68;
inline constexpr int kEffectUnitCount = EffectParam::kEffectUnitCount;
inline constexpr int kAlgorithmCount = 62;
inline constexpr int kAlgorithmParamCount = 32; // kEffect parameters 16-47
inline constexpr int kParamDescCount = 383;
inline constexpr int kWidthClassCount = 3;

// The effect types that rules and controls single out.
namespace EffectType {
enum : int {
    kFreeze = 41,
    kReverb51 = 43,
    kAutoPan51 = 45,
    kMultiBandDynamics = 49,
    kComp51 = 50,
    kCompand51 = 51,
    kDolvin53 = 54,
    kDolvin53s = 55,
    kQuenfil8 = 56,
    kSpoolard = 57,
    kAmbraHall = 58,
    kAmbraPlate = 60,
    kPelorum = 62,
    kVorbeil = 63,
    kTurnsonde = 64,
};
}

// The dynamics types, from the multi-band dynamics to Dolvin53s: their gain-reduction meters show
// how far they press the signal.
inline constexpr bool reducesGain(int type)
{
    return type >= EffectType::kMultiBandDynamics && type <= EffectType::kDolvin53s;
}

inline constexpr std::uint16_t kNoDescriptor = 0xFFFF;
// The sample-count half of the freeze type's start, end and loop times.
inline constexpr std::uint16_t kSampleCountDescriptor = 142;
inline constexpr std::uint16_t kNoValueTable = 255;
inline constexpr std::uint8_t kNoTempoRow = 255;
inline constexpr std::uint8_t kEmptySlot = 255;
inline constexpr std::uint8_t kNoControl = 255;
inline constexpr std::uint8_t kUnitReserved = 255;

// A console parameter carries 14 bits; a descriptor whose max reaches kWideParamMax describes
// a value spread over two consecutive parameters, high 14 bits first.
inline constexpr std::int32_t kWideParamMax = 0x4000;
inline constexpr int kParamBits = 14;
inline constexpr std::uint16_t kParamMask = 0x3FFF;
// A time of the surround add-ons kept in two cells: bit 13 of the high cell is a trigger flag,
// the rest of that cell the time's high bits.
inline constexpr std::uint16_t kTriggerBit = 0x2000;
inline constexpr std::uint16_t kTimeHighMask = 0x1FFF;
// The equaliser's highest band frequency on the frequency scale: 20.0 kHz at single rate,
// 40.0 kHz at double rate.
inline constexpr int kTopFrequencySingleRate = 124;
inline constexpr int kTopFrequencyDoubleRate = 136;

struct EffectTypeDesc
{
    char name[17];           // blank padded; displays use the first 12 characters
    std::uint8_t algorithm;  // row of algorithmParamTable
    std::uint8_t paramCount; // parameters used, counted from parameter 0
    std::uint8_t tempoRow;   // row of the tempo synchronisation map, or kNoTempoRow
    // Channel configuration: low nibble the channel count; high nibble 0 stereo pair or fixed
    // surround layout, 1 numbered channels, 0xE the scene's surround layout, 0xD the same
    // without the LFE.
    std::uint8_t inputConfig;
    std::uint8_t outputConfig;
    std::uint8_t unitWidth; // effect units the type occupies, 1 or 4
};

struct EffectParamDesc
{
    char name[9];        // blank padded
    char unit[3];        // two characters appended to value texts
    std::int32_t max;    // stored values run from 0 to max
    std::int16_t offset; // added to the stored value before display
    // Bits 0-2 value kind, bit 3 valueTable used, bits 4-7 text width, bits 8-11 decimals.
    std::uint16_t format;
    std::uint16_t valueTable; // or kNoValueTable
};

// The working copy of one effect unit.
struct EffectRecord
{
    std::array<std::uint16_t, kAlgorithmParamCount> params{}; // kEffect parameters 16-47
    std::uint8_t type = 0;                                    // parameter 49
    std::uint8_t bypass = 0;                                  // parameter 52
    std::uint8_t mix = 0;                                     // parameter 48
    std::uint8_t utility = 0;                                 // parameter 53, the unit is usable
    std::uint16_t bpm = 0;                                    // parameter 50
};

using AlgorithmParamRow = std::array<std::uint16_t, kAlgorithmParamCount>;
using EffectParamMapRow = std::array<std::uint8_t, kAlgorithmParamCount>;

extern const std::array<EffectTypeDesc, kEffectTypeCount> effectTypeTable;
extern const std::array<EffectParamDesc, kParamDescCount> paramDescTable;
// Descriptor per algorithm parameter; kNoDescriptor for the low half of a wide value and for
// every parameter past the type's paramCount.
extern const std::array<AlgorithmParamRow, kAlgorithmCount> algorithmParamTable;
// Per type: slot -> algorithm parameter, kEmptySlot for an empty slot.
extern const std::array<EffectParamMapRow, kEffectTypeCount> slotParamMap;
// Per type: algorithm parameter -> control index, kNoControl for none.
extern const std::array<EffectParamMapRow, kEffectTypeCount> paramControlMap;
// Per width class of the type in unit 0, per unit: kUnitReserved when that unit is taken over.
extern const std::array<std::array<std::uint8_t, kEffectUnitCount>, kWidthClassCount> unitWidthMap;

// Null for a type outside 0-67 (a console with a newer effect set).
const EffectTypeDesc* effectTypeDesc(int type);
// Null for kNoDescriptor and any index outside the table.
const EffectParamDesc* paramDesc(int index);
// The descriptor index of a type's algorithm parameter; kNoDescriptor outside the tables.
std::uint16_t algorithmDescriptor(int type, int param);
// The algorithm parameter shown in a slot; kEmptySlot for an empty slot, a slot outside 0-31
// or a type outside 0-67.
std::uint8_t paramNumber(int type, int slot);
// The control that shows an algorithm parameter; kNoControl outside the tables.
std::uint8_t paramControl(int type, int param);
// Row of unitWidthMap for a type: 1 for width 2, 2 for width 4, otherwise 0 (also for a type
// outside the table, which reserves nothing).
int unitWidthClass(int type);
// The add-on effects, which have editors of their own.
bool isAddOnEffectType(int type);
// The add-on reverbs (hall, room, plate) and their room size's algorithm parameter, which
// their reverb-time text and graph depend on.
inline constexpr int kAddOnReverbRoomSizeParam = 5;
inline bool isAddOnReverb(int type) { return type >= EffectType::kAmbraHall && type <= EffectType::kAmbraPlate; }
