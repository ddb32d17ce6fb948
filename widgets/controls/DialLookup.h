#pragma once
// The knob's fixed lookup tables between cell values and knob positions, for parameters whose
// console order differs from the order on the knob (a value the console keeps at the end of its
// list that the knob shows first). Each table is one array: the cell-to-position part at
// index cell - minimum (0-44), the position-to-cell part from kDialPositionToCell on.

inline constexpr int kDialCellEntries = 45;
inline constexpr int kDialPositionToCell = kDialCellEntries;
inline constexpr int kDialPositions = 43; // positions 0-42
inline constexpr int kDialTableSize = kDialCellEntries + kDialPositions;
// The knob's maximum with a table of kind 1 or 2, and with kind 3 (no table, only a limit).
inline constexpr int kDialTableMaximum = 42;
inline constexpr int kDialLimitedMaximum = 40;

// The table of lookup kind 1 or 2; null for any other kind.
const int* dialLookupTable(int kind);
