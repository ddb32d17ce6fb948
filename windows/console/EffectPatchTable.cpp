#include "windows/console/EffectPatchTable.h"

#include "memory/model/ElementIndex.h"

// A table keeps one row per line.
// clang-format off

namespace EffectPatchData {

namespace {

constexpr int N = kNoPort;

// Output selectors: list positions of the lists 2100-2103 ("FX1-1" is 223, "FX5-1" 243).
constexpr TTrimRun kUnit1Stereo[] = {{238, 233}, {230, 223}};             // FX2-3..8, FX1-1..8
constexpr TTrimRun kUnit1Other[] = {{242, 239}, {238, 233}, {232, 223}};   // every effect input
constexpr TTrimRun kUnit2[] = {{238, 231}};                                // FX2-1..8
constexpr TTrimRun kUnit3[] = {{240, 233}};                                // FX2-3..8, FX3-1..2
constexpr TTrimRun kUnit4[] = {{242, 241}, {238, 233}};                    // FX4-1..2, FX2-3..8
constexpr TTrimRun kOutputAfter[] = {
    {220, 213}, // the matrix inserts
    {212, 209}, // INSAUX9-12
    {192, 145}, // INSCH49-96
    {96, 49},   // CH49-96
};
constexpr TTrimRun kOutputFirst[] = {{250, 243}}; // FX5-1..FX8-2

// Input selectors: positions of the lists 20-23.
constexpr TTrimRun kInputFirst[] = {{154, 147}};        // FX5-1..FX8-2
constexpr TTrimRun kInputAfter[] = {
    {136, 125}, // INSAUX9-12 and the matrix inserts
    {108, 61},  // INSCH49-96
    {12, 9},    // AUX9-12
};

} // namespace

const std::array<int, kPortCount> kEffectInputOfPort = {
    0, 1, N, N, N, N, N, N,
    2, 3, N, N, N, N, N, N,
    4, 5,
    6, 7,
    8, 9, 10, 11, 12, 13, 14, 15,
};

const std::array<int, kEffectInputCodes> kPortOfEffectInput = {
    0, 1, 8, 9, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
};

const std::array<int, kPortCount> kPortKind = {
    0, 1, 2, 3, 4, 5, 6, 7,
    10, 11, N, N, N, N, N, N,
    20, 21,
    30, 31,
    N, N, N, N, N, N, N, N,
};

// {entries, first channel, channels, element, first parameter, parameters}
const std::array<TDestinationGroup, 6> kPatchGroups = {{
    {96, 0, 96, kChannelInput, 0, 1},
    {96, 0, 96, kChannelInsertInput, 0, 1},
    {8, 0, 8, kBusInsertInput, 0, 1},
    {12, 0, 12, kAUXInsertInput, 0, 1},
    {8, 0, 8, kMatrixInsertInput, 0, 1},
    {2, 0, 2, kStereoInsertInput, 0, 1},
}};

const std::array<TDestinationGroup, 2> kEffectInputGroups = {{
    {16, 0, 2, kEffectInput, 0, 8},
    {12, 2, 6, kEffectInput, 0, 2},
}};

std::span<const TTrimRun> outputTrim(int unit, int port)
{
    switch (unit) {
    case 0: return port < 2 ? std::span<const TTrimRun>(kUnit1Stereo) : std::span<const TTrimRun>(kUnit1Other);
    case 1: return kUnit2;
    case 2: return kUnit3;
    case 3: return kUnit4;
    default: return {};
    }
}

std::span<const TTrimRun> outputTrimFirst() { return kOutputFirst; }
std::span<const TTrimRun> outputTrimAfter() { return kOutputAfter; }
std::span<const TTrimRun> inputTrimFirst() { return kInputFirst; }
std::span<const TTrimRun> inputTrimAfter() { return kInputAfter; }

} // namespace EffectPatchData
