#pragma once
// Status and result codes of the effect catalogue.

#include <cstdint>

// Placement answers, in the console memory model's 16-bit status space.
inline constexpr std::uint16_t kEffectPlacementAllowed = 0;
inline constexpr std::uint16_t kStatusEffectTypeNotAllowed = 0xFFF4; // the type may not run in this unit
inline constexpr std::uint16_t kStatusEffectUnitOccupied = 0xFFF2; // the type in unit 0 takes the unit over

// Usability of a unit for an editor.
inline constexpr int kEffectUsable = 0;
inline constexpr int kEffectNotUsable = 1;
inline constexpr int kEffectUsableAllUnits = 2; // usable, and occupies all four units

// Result bits of the catalogue's lookups and writes.
inline constexpr int kEffectResultOk = 1;
inline constexpr int kEffectResultBadType = 2; // the effect type is above 67
inline constexpr int kEffectResultNotUsed = 4; // the type does not use the parameter or control
