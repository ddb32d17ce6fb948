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
