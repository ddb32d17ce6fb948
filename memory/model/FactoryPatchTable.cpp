#include "memory/model/FactoryDataTable.h"

// A table keeps one row per line.
// clang-format off

// Channels 0-15 AD1-AD16, 16-23 slot 1, 24-31 slot 2, 32-39 the effect returns FX1-1 to FX4-2,
// 40-43 the digital two-track inputs, 44-47 OMNI-1 to OMNI-4.
constexpr std::array<uint8_t, kFactoryInputPatchCount> kFactoryInputPatch = {
    1, 2, 3, 4, 5, 6, 7, 8,
    9, 10, 11, 12, 13, 14, 15, 16,
    25, 26, 27, 28, 29, 30, 31, 32,
    41, 42, 43, 44, 45, 46, 47, 48,
    121, 122, 129, 130, 137, 138, 139, 140,
    149, 150, 151, 152, 17, 18, 19, 20,
};

constexpr std::array<uint8_t, kFactoryOmniOutputCount> kFactoryOmniOutputPatch = {
    9, 10, 11, 12, 13, 14, 15, 16, 29, 30, 165, 166,
};
