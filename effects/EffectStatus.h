#pragma once
// Status and result codes of the effect catalogue.

#include "memory/model/ModelStatus.h"

// Placement answers are the memory model's statuses: kStatusOk, kStatusEffectNotAllowed (the
// type may not run in this unit) and kStatusUnitOccupied (the type in unit 0 takes the unit over).

// Usability of a unit for an editor.
inline constexpr int kEffectUsable = 0;
inline constexpr int kEffectNotUsable = 1;
inline constexpr int kEffectUsableAllUnits = 2; // usable, and occupies all four units

// Result bits of the catalogue's lookups and writes.
inline constexpr int kEffectResultOk = 1;
inline constexpr int kEffectResultBadType = 2; // the effect type is above 67
inline constexpr int kEffectResultNotUsed = 4; // the type does not use the parameter or control
