#include "widgets/graphics/reverb/ReverbKnobTable.h"

// A table keeps one row per line.
// clang-format off

namespace ReverbKnobTable {

using namespace ReverbCode;

//                                    code        track start  track end   label       width picture                              three  object name                 display range
const std::array<TKnobSpec, kKnobCount> kKnobs = {{
    {kTime,         36, 317, 316, 317, 89, 0,  36, "ReverbTimeKnobWithAlpha.png",      false, "ReverbTineKnob",         0, 69},
    {kInitialDelay, 36, 331, 316, 331, 83, 0,  42, "ReverbInitialDelayWithAlpha.png",  false, "ReverbInitialDelayKnob", 0, 1250},
    {kHighRatio,    126, 94, 406, 94,  61, 0,  18, "ReverbHiRatioWithAlpha.png",       true,  "ReverbHiRatioKnob",      1, 10},
    {kLowRatio,     126, 108, 406, 108, 73, 0, 18, "ReverbLowRatioWithAlpha.png",      true,  "ReverbLowRatioKnob",     1, 14},
    {kDiffusion,    126, 122, 406, 122, 71, 0, 12, "ReverbDiffusionWithAlpha.png",     false, "ReverbDiffusionKnob",    0, 10},
    {kRoomSize,     36, 359, 316, 359, 75, 0,  12, "ReverbRoomSizeWithAlpha.png",      true,  "ReverbRoomSizeKnob",     0, 31},
    {kDelay,        36, 345, 316, 345, 54, 0,  12, "ReverbDelayWithAlpha.png",         false, "ReverbDelayKnob",        0, 63},
    {kLowFrequency, 320, 294, 410, 204, 30, 10, 36, "ReverbLowFreqWithAlpha.png",      false, "ReverbLowFreqKnob",      1, 59},
    {kHighPass,     36, 125, 126, 35,  4, 10,  36, "ReverbHPFWithAlpha.png",           false, "ReverbHPFKnob",          0, 52},
    {kLowPass,      0, 90, 90, 0,      4, 10,  36, "ReverbLPFWithAlpha.png",           false, "ReverbLPFKnob",          34, 60},
}};

// Large hall, medium hall, warm room, woody room, plate 1, plate 2 (plate 2 repeats plate 1),
// one value per code of kPresetCodes.
const std::array<int, kPresetCount> kPresetCodes = {
    kTime, kDiffusion, kInitialDelay, kHighPass, kLowPass, kRoomSize, kHighRatio, kLowRatio, kDelay, kDecayClass, kLowFrequency,
};
//                                                                time diff init hpf lpf size hi lo  delay class lowf
const std::array<std::array<float, kPresetCount>, kTypeCount> kPresets = {{
    {26, 10, 200, 0,  43, 30, 8, 12, 51, 0, 32},
    {17, 10, 15,  0,  47, 25, 8, 12, 51, 0, 32},
    {2,  9,  0,   8,  50, 19, 7, 10, 26, 1, 32},
    {7,  8,  0,   0,  52, 23, 8, 9,  47, 1, 32},
    {25, 10, 0,   15, 47, 15, 4, 7,  0,  2, 32},
    {25, 10, 0,   15, 47, 15, 4, 7,  0,  2, 32},
}};

} // namespace ReverbKnobTable
