#pragma once
// Status and result codes of the effect catalogue.

#include "memory/model/ModelStatus.h"

// Placement answers are the memory model's statuses: kStatusOk, kStatusEffectNotAllowed (the
// type may not run in this unit) and kStatusUnitOccupied (the type in unit 0 takes the unit over).

// Unchanged and locked cells are not failures of an effect write.
inline bool storeSucceeded(ModelStatus status)
{
    return status == kStatusOk || status == kStatusUnchanged || status == kStatusLocked;
}

// Usability of a unit for an editor.
inline constexpr int kEffectUsable = 0;
inline constexpr int kEffectNotUsable = 1;
inline constexpr int kEffectUsableAllUnits = 2; // usable, and occupies all four units

// Result bits of the catalogue's lookups and writes.
inline constexpr int kEffectResultOk = 1;
inline constexpr int kEffectResultBadType = 2; // the effect type is above 67
inline constexpr int kEffectResultNotUsed = 4; // the type does not use the parameter or control
inline constexpr int kEffectResultNotSupported = 8;
inline constexpr int kEffectResultWriteFailed = 16; // a cell refused a store or a mark
// Added to a success by value texts that show a picture instead of text: a note symbol, a note
// of the set that starts two notes later, the ratio symbol.
inline constexpr int kEffectResultNotePicture = 32;
inline constexpr int kEffectResultLateNotePicture = 64;
inline constexpr int kEffectResultRatioPicture = 128;
// Added to a success by a ratio at its infinite end, which has no text.
inline constexpr int kEffectResultInfiniteRatio = 512;

// A new type in unit 0 would take other units over (unitConflictText).
inline constexpr int kEffectResultUnitConflict = 2;

// Answers of the control and cell address maps besides kEffectResultOk and kEffectResultBadType.
inline constexpr int kEffectMapNone = 0;     // no control shows the cell, or the type has no such control
inline constexpr int kEffectMapNoCell = 256; // the control exists for the type but stands for no cell
