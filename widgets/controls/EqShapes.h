#pragma once
// The band shapes of the channel EQ's response display: one value per twelfth-octave step
// around a band's frequency (the band's own frequency at position 127), in 1/512 of the band's
// gain (512: the full gain). Table A by Q code: 0-40 bells from the narrowest to the widest, 41
// low shelf, 42 high shelf, 43 low-pass filter, 44 high-pass filter. Table B: the bells that EQ
// mode 1 uses, codes 0-40. Compiled-in, read-only; any thread.

#include <cstdint>

namespace EqShape {
inline constexpr int kSteps = 256;
inline constexpr int kCentre = 127;
inline constexpr int kFullGain = 512;
inline constexpr int kBellCodes = 41;
inline constexpr int kLowShelf = 41;
inline constexpr int kHighShelf = 42;
inline constexpr int kLowPass = 43;
inline constexpr int kHighPass = 44;
inline constexpr int kCodes = 45;
} // namespace EqShape

// The row of a Q code (clamped into the table); mode-1 bells from table B.
const int16_t* eqShapeRow(int code, bool modeOneBell);
