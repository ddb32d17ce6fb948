#pragma once
// Constant tables of the memory API.

#include <array>
#include <cstdint>

struct NominalRow
{
    uint16_t element;
    uint16_t param;
    int16_t value;
};

// Unity-gain positions of the level cells on the 1024-step fader scale.
extern const std::array<NominalRow, 37> kNominalTable;

// Factory input patch of channels 0-47 (codes of the input-source labels).
extern const std::array<uint8_t, 48> kDefaultInputPatch;
// Factory patch of the omni outputs 0-11.
extern const std::array<uint8_t, 12> kDefaultOmniOutputPatch;
