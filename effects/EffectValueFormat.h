#pragma once
// Effect parameter values as the console shows them: an eight-character field of a six-character
// value, right-aligned, and the two unit characters of the parameter's descriptor. The
// descriptor's value kind, decimals, offset and value table drive the text; a few kinds show a
// picture instead (their result bits say which) and write no text. Pure functions of the tables,
// the given record and the console state in the context; any thread.
//
// Results are kEffectResultOk, with kEffectResultNotePicture, kEffectResultLateNotePicture,
// kEffectResultRatioPicture or kEffectResultInfiniteRatio added where they apply;
// kEffectResultBadType for a record of a type above 67; kEffectResultNotUsed for a parameter the
// type does not use or a value table without a rule for the kind that names it (the text is
// then empty).

#include "effects/EffectTables.h"

#include <cstdint>

class CElement;

inline constexpr int kEffectValueWidth = 6; // value characters before the unit
inline constexpr int kEffectTextLength = 8; // value and unit
using EffectText = char[kEffectTextLength + 1];

// What some value tables read from the console memory.
struct EffectFormatContext
{
    std::int32_t currentFs = 1;     // kCurrentFs: 0 44.1 kHz, 1 48 kHz, 2 88.2 kHz, 3 96 kHz
    std::int32_t timeRefFrames = 0; // kTimeRefFrames: 4 25 frames, 5 24 frames, else 30
};

// The context as the console memory holds it now; the defaults without an element table.
EffectFormatContext effectFormatContext(CElement* const* elements);

// n right-aligned in six characters with `decimals` decimals ("%6d", then the point moved in,
// zeros around it, minus signs dropped). Writes exactly six characters, no terminator.
void formatEffectNumber(std::int32_t n, int decimals, char* out);

// The text of an already offset value through the descriptor's value table: the value and the
// unit, or blanks where the table's rule drops the unit.
int formatEffectValue(std::int32_t value, EffectText& out, const EffectParamDesc& descriptor,
                      const EffectFormatContext& context);

// The reverb time of the add-on reverbs, which depends on the room size of the record's
// type; kEffectResultBadType for a record of any other type.
int formatExponential(std::int32_t value, EffectText& out, const EffectParamDesc& descriptor,
                      const EffectRecord& record);

// The text of algorithm parameter `param` of the unit held in `record`.
int effectValueText(int param, const EffectRecord& record, EffectText& out, const EffectFormatContext& context);

// The phaser add-ons' rates in thousandths of a Hz, from the tables the texts above use: the
// speed of types 65 and 66 for values 1-251, and the LFO rate of type 67 for values 1-251 (value
// table 89 for LFO 1, 91 for LFO 2; false for another table or a value past 251; value 0, the
// sync position, reads 0).
std::int32_t phaserSpeedMilliHz(std::int32_t value);
bool phaserLfoRateMilliHz(int valueTable, std::int32_t entry, std::int32_t& milliHz);
// A phaser rate as every window writes it: in thousandths below 10 Hz, from 10 Hz on in
// hundredths rounded half up ("9.817", "10.00"); decimals says which.
std::int32_t phaserRateShown(std::int32_t milliHz, int& decimals);
// The phaser add-ons' levels 0-250 in hundredths: manual, depth, feedback and colour of type 66
// and the feedback of type 67 run from 0.00; the depth of type 67 from 1.00. Both reach 10.00.
std::int32_t phaserLevelHundredths(std::int32_t value);
std::int32_t phaserDepthHundredths(std::int32_t value);
