#pragma once
// The record the effect catalogue fills for one control of an effect unit (CEffectDisp::getInfo);
// the mask given to getInfo says which fields it fills.

#include <cstdint>

inline constexpr uint32_t kEffectMaskValueText = 0x10;
inline constexpr uint32_t kEffectMaskAll = 0x1FFF;
inline constexpr int kEffectValueTextLength = 9;
inline constexpr int kEffectNameLength = 16;

struct EffectParamInfo
{
    int32_t value = 0;                               // mask 0x1
    int32_t maximum = 0;                             // mask 0x2
    int32_t minimum = 0;                             // mask 0x4; 0 for algorithm parameters
    char name[kEffectNameLength + 1] = {};           // mask 0x8
    char valueText[kEffectValueTextLength + 1] = {}; // mask 0x10
    uint8_t valid = 0;                               // mask 0x100
    int32_t defaultValue = 0;                        // mask 0x1000
};
