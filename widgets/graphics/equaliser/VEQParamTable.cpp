#include "widgets/graphics/equaliser/VEQParam.h"

#include <array>

// A table keeps one row per line.
// clang-format off

namespace {

using enum EVEQMapping;

// The model index of kEffectParam1-26, in parameter order.
constexpr std::array<int, VEQParams::kObservedCount> kModelIndex = {
    3,  // kEffectParam1: band 1 type
    6,  // kEffectParam2: band 1 frequency
    5,  // kEffectParam3: band 1 gain
    4,  // kEffectParam4: band 1 on
    9,  // kEffectParam5: band 2 Q
    10, // kEffectParam6: band 2 frequency
    8,  // kEffectParam7: band 2 gain
    7,  // kEffectParam8: band 2 on
    13, // kEffectParam9: band 3 Q
    14, // kEffectParam10: band 3 frequency
    12, // kEffectParam11: band 3 gain
    11, // kEffectParam12: band 3 on
    17, // kEffectParam13: band 4 Q
    18, // kEffectParam14: band 4 frequency
    16, // kEffectParam15: band 4 gain
    15, // kEffectParam16: band 4 on
    21, // kEffectParam17: band 5 Q
    22, // kEffectParam18: band 5 frequency
    20, // kEffectParam19: band 5 gain
    19, // kEffectParam20: band 5 on
    23, // kEffectParam21: band 6 type
    26, // kEffectParam22: band 6 frequency
    25, // kEffectParam23: band 6 gain
    24, // kEffectParam24: band 6 on
    2,  // kEffectParam25: first level
    27, // kEffectParam26: second level
};

// {min, max, kind} by model index. The frequency rows' range and the type rows' range are not
// used by their mappers; rows no parameter maps to are never read.
constexpr std::array<VEQParams::TMapperDesc, VEQParams::kModelIndexCount> kMapperDesc = {{
    {0, 1, kNull},                // 0: redesign
    {0, 1, kNull},                // 1: reset
    {-18, 18, kLinear},           // 2: first level, dB
    {0, 1, kNull},                // 3: band 1 type
    {0, 1, kLinear},              // 4: band 1 on
    {-18, 18, kLinear},           // 5: band 1 gain, dB
    {16, 20000, kFrequencyTable}, // 6: band 1 frequency
    {0, 1, kLinear},              // 7: band 2 on
    {-18, 18, kLinear},           // 8: band 2 gain, dB
    {0.5f, 16, kLog},             // 9: band 2 Q
    {16, 20000, kFrequencyTable}, // 10: band 2 frequency
    {0, 1, kLinear},              // 11: band 3 on
    {-18, 18, kLinear},           // 12: band 3 gain, dB
    {0.5f, 16, kLog},             // 13: band 3 Q
    {16, 20000, kFrequencyTable}, // 14: band 3 frequency
    {0, 1, kLinear},              // 15: band 4 on
    {-18, 18, kLinear},           // 16: band 4 gain, dB
    {0.5f, 16, kLog},             // 17: band 4 Q
    {16, 20000, kFrequencyTable}, // 18: band 4 frequency
    {0, 1, kLinear},              // 19: band 5 on
    {-18, 18, kLinear},           // 20: band 5 gain, dB
    {0.5f, 16, kLog},             // 21: band 5 Q
    {16, 20000, kFrequencyTable}, // 22: band 5 frequency
    {0, 1, kNull},                // 23: band 6 type
    {0, 1, kLinear},              // 24: band 6 on
    {-18, 18, kLinear},           // 25: band 6 gain, dB
    {16, 20000, kFrequencyTable}, // 26: band 6 frequency
    {-18, 18, kLinear},           // 27: second level, dB
    {0, 1, kNull},                // 28
    {0, 1, kNull},                // 29
    {0, 1, kNull},                // 30
    {0, 1, kNull},                // 31
    {0, 1, kNull},                // 32
    {0, 1, kNull},                // 33
    {0, 1, kNull},                // 34
    {0, 1, kNull},                // 35
    {0, 1, kNull},                // 36
}};

} // namespace

// clang-format on

int VEQParams::modelIndex(int position)
{
    return position >= 0 && position < kObservedCount ? kModelIndex[size_t(position)] : -1;
}

int VEQParams::positionOfModelIndex(int modelIndex)
{
    for (int p = 0; p < kObservedCount; ++p)
        if (kModelIndex[size_t(p)] == modelIndex)
            return p;
    return -1;
}

const VEQParams::TMapperDesc& VEQParams::mapperDesc(int modelIndex)
{
    return modelIndex >= 0 && modelIndex < kModelIndexCount ? kMapperDesc[size_t(modelIndex)] : kMapperDesc[0];
}
